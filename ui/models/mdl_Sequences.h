#pragma once
// The table of the sequences stored in the database: one top-level row per sequence, and under
// it one child row per step showing that step's joint setting (resolved through the joint
// settings model). Every write goes through the sequence store; store errors never leave a
// slot, they are emitted with qxlibErrorOccured.

#include <QList>
#include <QMap>
#include <QModelIndexList>
#include <QStandardItemModel>
#include <QVector>

#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"

class mdl_FastenerSettings;

class mdl_Sequences : public QStandardItemModel {
    Q_OBJECT

public:
    explicit mdl_Sequences(QObject* parent = nullptr);
    ~mdl_Sequences() override;

    void setFastenerSettingsModel(mdl_FastenerSettings* model);
    // Shows or hides the ID column and rebuilds the table.
    void setIdColumnHidden(bool hidden);
    // Entry `row` of the shown sequences.
    QXlib::QXlib_Seq& sequenceAt(int row);
    // The shown sequence with this store id; a default sequence kept by the model when none is.
    QXlib::QXlib_Seq& sequenceById(uint id);
    void createTableHeaders();
    // One sequence row with its step rows, then sequenceAdded.
    void appendSequenceRow(QXlib::QXlib_Seq& Sequence);
    // Deletes the shown sequence with this store id; nothing when none is shown.
    void removeSequenceById(uint id);

signals:
    void sequenceInserted(QXlib::QXlib_Seq& Sequence);
    void sequenceAdded(QXlib::QXlib_Seq& Sequence);
    void sequenceUpdated(QXlib::QXlib_Seq& Sequence);
    void sequenceRemoved();
    void sequenceDeleted(uint Id);
    void readingFromDatabaseFinished();
    void contentsCleared();
    void contentsChanged();
    void qxlibErrorOccured(QXlib_error err);

public slots:
    void addSequence(QXlib::QXlib_Seq& Sequence);
    void addSequenceToModelOnly(QXlib::QXlib_Seq& Sequence, bool CheckForDuplicates);
    void addSequenceToModelOnly(QXlib::QXlib_Seq& Sequence);
    // Stores first: only an edit the store took replaces the row (then the last one).
    void updateSequence(QXlib::QXlib_Seq& Sequence);
    void removeSequences(QModelIndexList SelectedRows);
    void removeSequences(QList<uint> SelectedIds);
    void deleteData();
    void clearModel();
    void readFromDatabase();
    void displaySequences();
    void reload();
    void refresh();
    bool isFastenerSettingUsed(uint Id);
    void onCopiedSequenceToDb(QXlib::QXlib_Seq& Sequence);

private:
    // The index of the shown sequence with this store id; -1 when none.
    int indexOfId(int32_t id) const;
    // appendSequenceRow, entry and the two signals of an added sequence.
    void showAdded(QXlib::QXlib_Seq& Sequence);

    bool idColumnShown = true;
    mdl_FastenerSettings* fastenerSettingsModel = nullptr;
    QVector<QXlib::QXlib_Seq> sequences;
    QMap<uint, QVector<int>> stepIdsBySequence;
    QXlib::QXlib_Seq missingSequence_;
};
