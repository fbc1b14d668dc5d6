#pragma once
// The table of the joint settings stored in the database: one row per undeleted setting, 25
// columns, with the joint records kept in row order so that other views can fetch a setting
// by its database id. Every write goes through the joint-setting store; store errors never
// leave a slot, they are emitted with qxlibErrorOccured.

#include <QList>
#include <QMap>
#include <QModelIndexList>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QVector>

#include <map>
#include <utility>

#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "store/QXlib_StoreAdapter.h"

class mdl_FastenerSettings : public QStandardItemModel {
    Q_OBJECT

public:
    explicit mdl_FastenerSettings(QObject* parent = nullptr);
    ~mdl_FastenerSettings() override;

    // The 25 header items: the current set, or the set of files of earlier program versions.
    void createTableHeaders(bool oldVersion = false);
    // Columns 0 to 20 of the header, each on one line ("-\n" dropped, other breaks a blank).
    QStringList Headers();
    // Shows the old header set without rows and returns its 25 texts as they are; the joint list
    // keeps its entries.
    QStringList OldHeaders();
    // The untranslated texts of the old header set (25, the last a blank).
    static QStringList oldHeaderSources();

    // Reading joint tables back from files. A file's header row names its columns in the
    // language it was exported in; the texts of the method and mode cells are that language's.
    // The index of a language code in the program's language list; 0 (German) for any other.
    static int languageIndex(const QString& code);
    // The language code of a header row ("de", "en", "es", "fr", "it", "nl"), "" when no column
    // name is known.
    QString headerLanguage(QStringList& headers);
    // Column 0 to 20 -> position of its header text in the row in that language, -1 where absent.
    QMap<int, int> translatedHeaders(QStringList& headers, QString language);
    // The joint setting one data row of a file describes, not stored; false when the row cannot
    // be read back (no first cell, an unknown unit, a multiplier that is no number > 0, a
    // tolerance that is not a pair). The method and mode texts are read in the current language.
    static bool readFastenerSetting(const QStringList& row, bool oldVersion,
                                    const QMap<int, int>& positionsList, QXlib::QXlib_Joint& joint);

    // The listed joint setting with this store id, else the one loaded from the database (valid
    // until the next lookup that misses the list). A failed load is thrown.
    QXlib::QXlib_Joint& fastenerSettingById(int id);
    // One row for the joint, then fastenerSettingAdded.
    void appendFastenerSettingRow(QXlib::QXlib_Joint& FastenerSetting);
    // Deletes the listed joint setting with this store id; nothing when none is listed.
    void removeFastenerSettingById(uint Id);

    // Torque range in N·m by device type code and wrench size code; assigned once by the main
    // window from the state machine's table.
    std::map<int, std::map<int, std::pair<float, float>>> deviceTorqueRanges;

signals:
    void fastenerSettingInserted(QXlib::QXlib_Joint& FastenerSetting);
    void fastenerSettingAdded(QXlib::QXlib_Joint& FastenerSetting);
    void fastenerSettingUpdated(QXlib::QXlib_Joint& FastenerSetting);
    void fastenerSettingRemoved();
    void fastenerSettingDeleted(uint Id);
    void readingFromDatabaseFinished();
    void contentsCleared();
    void contentsChanged();
    void qxlibErrorOccured(QXlib_error err);

public slots:
    void AddFastenerSetting(QXlib::QXlib_Joint& FastenerSetting);
    // Builds a joint setting from one data row of a file (cells found through positionsList,
    // the old fixed positions when oldVersion) and stores it. False when the row is refused
    // (no first cell, a name in use, a text that cannot be read back) or the store refused it.
    bool AddFastenerSetting(QStringList& FastenerSetting, bool oldVersion, QMap<int, int>& positionsList);
    void addFastenerSettingToModelOnly(QXlib::QXlib_Joint& FastenerSetting, bool CheckForDuplicates);
    void addFastenerSettingToModelOnly(QXlib::QXlib_Joint& FastenerSetting);
    // Stores first: only an edit the store took replaces the row (then the last one).
    void updateFastenerSetting(QXlib::QXlib_Joint& FastenerSetting);
    void RemoveFastenerSetting(QModelIndexList SelectedRows);
    void RemoveFastenerSetting(QList<uint> SelectedIds);
    void DeleteData();
    void ClearModel();
    void Refresh();
    void ReadFromDatabase();
    void Reload();
    void onCopiedSequenceToDb(QXlib::QXlib_Seq& Sequence);
    void DisplayFastenerSettings();

private:
    // Fills the table of known header column names (FastenerSettingsImport.cpp).
    void fillHeaderLanguages();
    // The index of the listed joint setting with this store id; -1 when none.
    int indexOfId(int32_t id) const;
    // The store took the edit: the stored row of the joint's id holds its values.
    bool storedAsShown(const QXlib::QXlib_Joint& joint) const;

    // Column name of a joint table header in some language -> that language's code.
    QMap<QString, QString> headerLanguages_;
    QVector<QXlib::QXlib_StoreAdapter> identities_;
    QVector<QXlib::QXlib_Joint> joints_;
    QXlib::QXlib_StoreAdapter lookupStore_;
    QXlib::QXlib_Joint lookedUpJoint_;
};
