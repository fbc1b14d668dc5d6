#pragma once
// The start tab's tree of what the connected wrench holds: a copy of the state machine's image of
// the wrench (its joint settings and its entries in wrench order), shown as rows, and the user's
// edits of that image. Every edit goes through the state machine and changes only its image in
// memory; after an edit the model copies the image again and rebuilds its rows.
//
// An 846-family wrench shows two branch rows, "Ablaufpläne" and "Schraubfälle", with the
// entries under them; every other family shows the entries as top-level rows. The position
// maps turn a shown row back into a position in the entry list.
//
// The image is copied and every edit made under the state machine's content lock, one snapshot
// per rebuild; the lock is never held while a message box is open. No library error leaves a
// slot: it is emitted with qxlibErrorOccured.

#include <QBrush>
#include <QList>
#include <QMap>
#include <QStandardItemModel>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"

namespace QXlib {
class QuelvStateMachine;
}

class mdl_StartTabWrenchView : public QStandardItemModel {
    Q_OBJECT

public:
    explicit mdl_StartTabWrenchView(QObject* parent = nullptr);
    ~mdl_StartTabWrenchView() override;

    void createTableHeaders();
    // Hides or shows the ID column and rebuilds the rows from the lists held (the state machine
    // is not asked).
    void setIdColumnHidden(bool hidden);
    // Position in the entry list of a row under the sequence branch (846 family) or of a
    // top-level row (other families); -1 for a row not shown.
    int positionOfSequenceRow(uint row);
    // The same for a row under the joint branch (846 family) or a top-level row.
    int positionOfFastenerSettingRow(uint row);
    QXlib::QXlib_Seq& sequenceAt(int position);
    // The held joint setting with this number on the wrench; a default joint setting when there
    // is none (reported on standard output).
    QXlib::QXlib_Joint& fastenerSettingByDeviceId(int id);
    void appendBranchRow(const QString& title);
    void appendWrenchSequenceRow(QXlib::QXlib_Seq& Sequence);
    void appendWrenchFastenerSettingRow(QXlib::QXlib_Seq& Sequence);

    int idColumnHidden = 0;
    uint sequenceRowCount = 0;
    uint fastenerSettingRowCount = 0;
    QMap<uint, int> sequenceRowPositions;
    QMap<uint, int> fastenerSettingRowPositions;
    QMap<uint, int> rowPositions;
    QVector<QXlib::QXlib_Joint> fastenerSettings;
    QVector<QXlib::QXlib_Seq> sequences;
    QXlib::QXlib_Joint missingFastenerSetting;
    QXlib::QuelvStateMachine* stateMachine = nullptr;

signals:
    void contentsCleared();
    void contentsChanged();
    void columnHidden();
    void fastenerSettingAdded();
    void fastenerSettingsListAdded();
    void fastenerSettingRemoved();
    void sequenceAdded();
    void sequenceListAdded();
    void sequenceRemoved();
    void entryRemoved();
    void entryMoved();
    void wrenchUpdated();
    void readingFromWrenchFinished();
    void qxlibErrorOccured(QXlib_error err);
    void copiedFastenerSettingToDb(QXlib::QXlib_Joint& FastenerSetting);
    void copiedSequenceToDb(QXlib::QXlib_Seq& Sequence);
    void wrenchUpdateNecessary();

public slots:
    void addSequence(QXlib::QXlib_Seq& Sequence);
    void addSequences(QVector<QXlib::QXlib_Seq>& List);
    void addSequences(std::vector<QXlib::QXlib_Seq>& List);
    void addFastenerSetting(QXlib::QXlib_Joint& FastenerSetting);
    void addFastenerSettings(QVector<QXlib::QXlib_Joint>& List);
    void addFastenerSettings(const std::vector<QXlib::QXlib_Joint>& List);
    void copyToDb(int position);
    void moveUp(uint OldPos);
    void moveDown(uint OldPos);
    void removeFromWrench(QList<int> SelectedEntries);
    void removeFromWrench(uint position);
    void updateWrench();
    void readFromWrench();
    void refresh();
    void reload();
    void reset();
    void displayContent();
    void clearModel();
    void onCopiedSequenceToDb(QXlib::QXlib_Seq& Sequence);

private:
    // The family number of the connected wrench (255 without a state machine).
    int deviceFamily() const;
    bool branchLayout() const { return deviceFamily() == 846; }
    bool holdsPosition(int position) const { return position >= 0 && position < sequences.size(); }
    // Runs an edit of the image; a library or database error is emitted, never thrown.
    // Answers whether the edit ran to its end.
    bool guarded(const std::function<void()>& edit);
    // Adds a record of the database to the image; `refusal` is the warning text shown when it
    // does not fit the wrench's measuring range.
    bool addToWrench(int function, QXlib::QXlib_BaseDevAdapter& record, const std::vector<int32_t>& jointIds,
                     const QString& refusal);
    // Whether one of these stored joint settings lies outside the connected wrench's measuring
    // range (target torque or joining torque).
    bool outsideMeasuringRange(const std::vector<int32_t>& jointIds);
    void showRangeWarning(const QString& text);
    // The Name cell's colour by the entry's database state; an outdated entry reports itself.
    QBrush statusBrush(const QXlib::QXlib_Seq& Sequence);
    // Target, tolerance and unit texts of a joint setting, in the locale's decimal point.
    void jointTexts(const QXlib::QXlib_Joint& joint, QString& target, QString& tolerance,
                    QString& unit) const;
};
