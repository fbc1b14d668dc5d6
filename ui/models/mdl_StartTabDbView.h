#pragma once
// The start tab's tree of the database records: the sequences under the branch "Ablaufpläne"
// (each with one child row per step) and the joint settings under "Schraubfälle". It does not
// read the database itself: it mirrors what the joint settings and sequences models announce.
//
// The records are sorted by the connected wrench: those it can take stand first in each branch
// and stay enabled, the others follow, disabled. The row-to-id maps are what the start-tab
// pages use to turn selected rows into records, so every placement and removal keeps the maps,
// the record lists (entry r = row r) and the rows of a branch in step.
//
// The connected device is read under the state machine's content lock, once per placement or
// rebuild. Errors met while rows are built are emitted with qxlibErrorOccured only when the
// whole operation is done, so a message box that opens for them finds the tree consistent.

#include <QMap>
#include <QStandardItemModel>
#include <QString>
#include <QVector>

#include <vector>

#include "records/QXlib_BaseDevice.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "store/QXlib_StoreAdapter.h"

namespace QXlib {
class QuelvStateMachine;
}

class mdl_StartTabDbView : public QStandardItemModel {
    Q_OBJECT

public:
    explicit mdl_StartTabDbView(QObject* parent = nullptr);
    ~mdl_StartTabDbView() override;

    // 1 while the ID column is hidden; the column numbers of a row with the ID shown are
    // lowered by it.
    int idColumnHidden = 0;
    // Rows at the top of each branch that passed the connected wrench's check: the row at
    // which the next passing record goes. Always 0 to the branch's row count.
    int enabledSequenceCount = 0;
    int enabledFastenerSettingCount = 0;
    // The records shown, entry r being the record of row r of its branch.
    QVector<QXlib::QXlib_Joint> fastenerSettings;
    QVector<QXlib::QXlib_Seq> sequences;
    // Row of a branch <-> database id of its record.
    QMap<uint, uint> sequenceIdByRow;
    QMap<uint, uint> fastenerSettingIdByRow;
    QMap<uint, uint> sequenceRowById;
    QMap<uint, uint> fastenerSettingRowById;
    // Not owned; the main window sets it before the first record arrives. Without it the tree
    // behaves as with no wrench connected.
    QXlib::QuelvStateMachine* stateMachine = nullptr;
    // The joint setting of a step that is not listed is loaded through this store part.
    QXlib::QXlib_StoreAdapter jointLookup;
    QXlib::QXlib_Joint loadedFastenerSetting;

    // Shows or hides the ID column; the rows are rebuilt (twice: once here, once through
    // columnHidden).
    void setIdColumnHidden(bool hidden);
    // Header items and the two branch rows.
    void createTableHeaders();
    void appendBranchRow(const QString& title);
    // Place one record's row (a sequence with its step rows) by the connected wrench's check
    // and keep the maps; return the row. The caller inserts the record into its list there.
    int appendStartTabFastenerSettingRow(QXlib::QXlib_Joint& FastenerSetting);
    int appendStartTabSequenceRow(QXlib::QXlib_Seq& Sequence);
    // The listed joint setting with this id, else the one loaded from the database (valid until
    // the next call). A failed load is thrown.
    QXlib::QXlib_Joint& fastenerSettingById(uint id);
    // Every value of the joint setting in an HTML table, green where the connected wrench takes
    // it and red where it does not; record texts are escaped. May renew the joint's check record.
    QString jointToolTip(QXlib::QXlib_Joint& FastenerSetting, const QString& unit);

signals:
    void contentsCleared();
    void contentsChanged();
    void columnHidden();
    void fastenerSettingAdded();
    void fastenerSettingRemoved();
    void sequenceAdded();
    void sequenceRemoved();
    void qxlibErrorOccured(QXlib_error err);

public slots:
    void updateSequence(QXlib::QXlib_Seq& Sequence);
    void updateFastenerSetting(QXlib::QXlib_Joint& FastenerSetting);
    void addSequence(QXlib::QXlib_Seq& Sequence);
    void addFastenerSetting(QXlib::QXlib_Joint& FastenerSetting);
    void removeSequence(uint Id);
    void removeFastenerSetting(uint Id);
    // Empties lists, maps and rows; only the branches stay until records are announced again.
    void reset();
    // Empties the sequence branch with its list and maps; the joint settings stay.
    void resetSequences();
    void refresh();
    // Rebuilds every row from the two lists under the wrench connected now.
    void displayContent();
    // Removes every row but keeps the lists; the rebuild follows through contentsCleared.
    void clearModel();
    void onCopiedSequenceToDb(QXlib::QXlib_Seq& Sequence);

private:
    // Collects the errors of one operation; the outermost batch emits them at its end.
    class ErrorBatch {
    public:
        explicit ErrorBatch(mdl_StartTabDbView& model);
        ~ErrorBatch();
        ErrorBatch(const ErrorBatch&) = delete;
        ErrorBatch& operator=(const ErrorBatch&) = delete;

    private:
        mdl_StartTabDbView& model_;
    };

    // The identity of the connected wrench, copied under the content lock; no device (type
    // code 255, Device_Type -1) without a state machine.
    QXlib::QXlib_BaseDevice connectedDevice() const;
    int placeFastenerSetting(QXlib::QXlib_Joint& FastenerSetting, const QXlib::QXlib_BaseDevice& device);
    int placeSequence(QXlib::QXlib_Seq& Sequence, const QXlib::QXlib_BaseDevice& device);
    QString jointToolTip(QXlib::QXlib_Joint& FastenerSetting, const QString& unit,
                         const QXlib::QXlib_BaseDevice& device);
    // The cells of a joint-setting row, and of a step row (with a gap at the step count).
    QList<QStandardItem*> fastenerSettingCells(const QXlib::QXlib_Joint& FastenerSetting,
                                               const QXlib::QXlib_BaseDevice& device, bool disabled);
    QList<QStandardItem*> stepCells(const QXlib::QXlib_Joint& FastenerSetting,
                                    const QXlib::QXlib_BaseDevice& device, bool disabled);
    // The joint setting of a step: listed, loaded, or (when loading fails) a default one
    // carrying the step's id, the failure noted for the batch.
    QXlib::QXlib_Joint stepFastenerSetting(int32_t id);
    QStandardItem* branch(int row) const;
    void report(const QXlib_error& error);

    int batchDepth_ = 0;
    std::vector<QXlib_error> pendingErrors_;
};
