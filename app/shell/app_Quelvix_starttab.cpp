// The start tab: the database's sequences and joint settings beside the entries of the connected
// wrench. Records go from the database into the wrench image, the wrench's entries are moved,
// deleted and brought to the newest version of their records, and an entry the database does
// not know is copied into it.
//
// Every edit goes through the wrench tree's model into the state machine's image of the wrench;
// nothing reaches the wrench before Save. Copying into the database is the exception: the
// database is written at once and the wrench is read again.
//
// Rows are turned into records by where they stand, never by their look: a database row by its
// branch ("Ablaufpläne" sequences, "Schraubfälle" joint settings), a wrench row by the tree's
// position maps (on an 846 by its branch as well); a step row stands for the record it belongs
// to. A row that no map names is skipped with a diagnostic line, never read as record 0.

#include <QItemSelectionModel>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <iostream>

#include "SQLerror.h"
#include "ToolbarIcons.h"
#include "app_Quelvix.h"
#include "ui_MainWindow.h"

namespace {

// Top-level rows of the database tree, and of an 846's wrench tree.
constexpr int kSequenceBranchRow = 0;
constexpr int kFastenerSettingBranchRow = 1;
// The first-column item of a branch row carries this under Qt::UserRole.
const char* const kBranchMarker = "ParentBranch";

constexpr int kBranchFamily = 846;
// Delay of the button refresh after a change of the wrench image.
constexpr int kRecomputeDelayMs = 100;

void setToolButton(QToolButton* button, bool enabled, const QIcon& normal, const QIcon& grey) {
    button->setEnabled(enabled);
    button->setIcon(enabled ? normal : grey);
}

bool isBranchRow(const QModelIndex& index) {
    return index.isValid() &&
           index.sibling(index.row(), 0).data(Qt::UserRole).toString() == QLatin1String(kBranchMarker);
}

bool hasChildRows(const QModelIndex& index) {
    return index.model() != nullptr && index.model()->rowCount(index.sibling(index.row(), 0)) > 0;
}

void noValidRow() {
    std::cout << "########" << '\t' << "No valid row selected" << '\n' << std::flush;
}

void select(QItemSelectionModel* selection, const QModelIndex& row, QItemSelectionModel::SelectionFlags how) {
    selection->select(row, how | QItemSelectionModel::Rows);
}

// A database record that a selected row of the database tree stands for.
struct DatabaseRecord {
    bool sequence = false;
    uint id = 0;
    bool operator==(const DatabaseRecord& other) const {
        return sequence == other.sequence && id == other.id;
    }
};

}  // namespace

// ---- shared steps ---------------------------------------------------------------------------

void app_Quelvix::markWrenchImageChanged() {
    wrenchSettingsModified = true;
    QTimer::singleShot(kRecomputeDelayMs, this, &app_Quelvix::disableButtons);
}

int app_Quelvix::connectedFamily() {
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
    return stateMachine.get_Device().get_ModelFamily();
}

int app_Quelvix::wrenchPositionOfRow(const QModelIndex& proxyIndex) {
    QModelIndex row = startTabWrenchTreeProxy.mapToSource(proxyIndex);
    if (!row.isValid() || isBranchRow(row)) {
        return -1;
    }
    row = row.sibling(row.row(), 0);
    const bool branches = connectedFamily() == kBranchFamily;
    // A step row: the entry is its parent. On an 846 the entries stand under a branch row, on
    // other wrenches at the top.
    const QModelIndex parent = row.parent();
    if (branches ? (parent.isValid() && !isBranchRow(parent)) : parent.isValid()) {
        row = parent;
    }
    const uint number = static_cast<uint>(row.row());
    if (branches) {
        const QModelIndex branch = row.parent();
        if (!isBranchRow(branch)) {
            return -1;
        }
        if (branch.row() == kSequenceBranchRow) {
            return startTabWrenchModel.positionOfSequenceRow(number);
        }
        if (branch.row() == kFastenerSettingBranchRow) {
            return startTabWrenchModel.positionOfFastenerSettingRow(number);
        }
        return -1;
    }
    return hasChildRows(row) ? startTabWrenchModel.positionOfSequenceRow(number)
                             : startTabWrenchModel.positionOfFastenerSettingRow(number);
}

// ---- the database tree ----------------------------------------------------------------------

void app_Quelvix::on_tre_SequencesAndFastenersInDB_clicked(const QModelIndex& index) {
    const ConnectedDevice device = connectedDevice();
    if (!isSupportedDeviceType(device.typeCode)) {
        return;
    }
    ui->tre_WrenchSequencesAndFasteners->clearSelection();

    QItemSelectionModel* selection = ui->tre_SequencesAndFastenersInDB->selectionModel();
    if (!selection->selectedRows().isEmpty() && index.isValid()) {
        const QModelIndex row = index.sibling(index.row(), 0);
        const QModelIndex parent = row.parent();
        if (isBranchRow(row)) {
            // The branch stands for all its records; the branch row itself is no record.
            select(selection, row, QItemSelectionModel::Deselect);
            const QAbstractItemModel* model = row.model();
            for (int child = 0; child < model->rowCount(row); ++child) {
                select(selection, model->index(child, 0, row), QItemSelectionModel::Select);
            }
            return;
        }
        if (parent.isValid() && !hasChildRows(row) && !isBranchRow(parent)) {
            // A step stands for its sequence.
            select(selection, row, QItemSelectionModel::Deselect);
            select(selection, parent, QItemSelectionModel::Select);
        } else if (parent.isValid()) {
            // A sequence, or a record of a branch: it stays selected.
        } else {
            select(selection, row, QItemSelectionModel::Deselect);
        }
    }

    if (!selection->selectedRows().isEmpty() && device.deviceType != -1) {
        setToolButton(ui->tbtn_CopyFromDBToWrench, true, iconArrowRight, iconArrowRightGrey);
        ui->tbtn_DeleteFastenerOrSequenceFromDB->setEnabled(true);
    }
}

void app_Quelvix::on_tre_SequencesAndFastenersInDB_doubleClicked(const QModelIndex& index) {
    const ConnectedDevice device = connectedDevice();
    if (!isSupportedDeviceType(device.typeCode) || !index.isValid() || device.deviceType == -1) {
        return;
    }
    // A row the wrench cannot take is shown disabled and copies nothing.
    if (!(index.model()->flags(index) & Qt::ItemIsEnabled)) {
        return;
    }
    on_tbtn_CopyFromDBToWrench_clicked();
}

void app_Quelvix::on_tbtn_CopyFromDBToWrench_clicked() {
    const QModelIndexList selected = ui->tre_SequencesAndFastenersInDB->selectionModel()->selectedRows();
    if (!suppressChangeTracking) {
        markWrenchImageChanged();
    }

    // The records first, in selection order and each once: the adds rebuild the wrench tree
    // and may show boxes, while the database tree's maps stay as they are.
    QList<DatabaseRecord> records;
    for (const QModelIndex& selectedRow : selected) {
        QModelIndex row = startTabDbTreeProxy.mapToSource(selectedRow);
        if (!row.isValid() || !row.parent().isValid()) {
            continue;  // a branch row
        }
        if (row.parent().parent().isValid()) {
            row = row.parent();  // a step row stands for its sequence
        }
        const bool sequence = row.parent().row() == kSequenceBranchRow;
        const QMap<uint, uint>& ids =
            sequence ? startTabDbModel.sequenceIdByRow : startTabDbModel.fastenerSettingIdByRow;
        const auto found = ids.constFind(static_cast<uint>(row.row()));
        if (found == ids.constEnd()) {
            noValidRow();
            continue;
        }
        const DatabaseRecord record{sequence, found.value()};
        if (!records.contains(record)) {
            records.append(record);
        }
    }

    for (const DatabaseRecord& record : records) {
        try {
            // Copies: the state machine fills in the record it is handed, and the models'
            // records stay as the database holds them.
            if (record.sequence) {
                QXlib::QXlib_Seq sequence = sequencesModel.sequenceById(record.id);
                startTabWrenchModel.addSequence(sequence);
            } else {
                QXlib::QXlib_Joint joint =
                    fastenerSettingsModel.fastenerSettingById(static_cast<int>(record.id));
                startTabWrenchModel.addFastenerSetting(joint);
            }
        } catch (const QXlib_error& error) {
            emit qxlibErrorOccured(error);
        } catch (const SQLerror_base& error) {
            emit qxlibErrorOccured(QXlib_error(error, "Database error while copying to the wrench"));
        }
    }
}

// ---- the wrench tree ------------------------------------------------------------------------

void app_Quelvix::on_tre_WrenchSequencesAndFasteners_clicked(const QModelIndex& index) {
    ui->tre_SequencesAndFastenersInDB->clearSelection();
    QItemSelectionModel* selection = ui->tre_WrenchSequencesAndFasteners->selectionModel();
    const int selectedCount = selection->selectedRows().size();
    const bool branches = connectedFamily() == kBranchFamily;

    if (selectedCount > 0 && index.isValid()) {
        const QModelIndex row = index.sibling(index.row(), 0);
        const QModelIndex parent = row.parent();
        if (branches) {
            if (isBranchRow(row)) {
                select(selection, row, QItemSelectionModel::Deselect);
                const QModelIndex first = row.model()->index(0, 0, row);
                if (first.isValid()) {
                    select(selection, first, QItemSelectionModel::Select);
                }
                return;
            }
            if (parent.isValid() && !hasChildRows(row) && !isBranchRow(parent)) {
                select(selection, row, QItemSelectionModel::Deselect);
                select(selection, parent, QItemSelectionModel::Select);
            } else if (!parent.isValid()) {
                select(selection, row, QItemSelectionModel::Deselect);
            }
        } else if (parent.isValid() && !hasChildRows(row)) {
            // A step stands for its entry.
            select(selection, row, QItemSelectionModel::Deselect);
            select(selection, parent, QItemSelectionModel::Select);
        }
    }

    if (selectedCount == 0) {
        setToolButton(ui->tbtn_CopyFromWrenchToDB, false, iconArrowLeft, iconArrowLeftGrey);
        setToolButton(ui->tbtn_DeleteFromWrench, false, iconTrash, iconTrashGrey);
        setToolButton(ui->tbtn_MoveUpInWrench, false, iconArrowUp, iconArrowUpGrey);
        setToolButton(ui->tbtn_MoveDownInWrench, false, iconArrowDown, iconArrowDownGrey);
        return;
    }
    const bool one = selectedCount == 1;
    // An 846 keeps its entries in its own order: they are never moved.
    const bool movable = one && !branches;
    setToolButton(ui->tbtn_CopyFromWrenchToDB, one, iconArrowLeft, iconArrowLeftGrey);
    setToolButton(ui->tbtn_DeleteFromWrench, true, iconTrash, iconTrashGrey);
    setToolButton(ui->tbtn_MoveUpInWrench, movable, iconArrowUp, iconArrowUpGrey);
    setToolButton(ui->tbtn_MoveDownInWrench, movable, iconArrowDown, iconArrowDownGrey);

    // Only an entry without a live record in the database can be copied into it.
    const QModelIndexList rows = selection->selectedRows();
    for (int i = 0; i < rows.size() && i < selectedCount; ++i) {
        const int position = wrenchPositionOfRow(rows[i]);
        if (position < 0 || position >= startTabWrenchModel.sequences.size()) {
            continue;
        }
        bool live = false;
        try {
            live = !startTabWrenchModel.sequenceAt(position).get_StoreAdapter().IsDeleted();
        } catch (const QXlib_error& error) {
            emit qxlibErrorOccured(error);
        }
        if (live) {
            setToolButton(ui->tbtn_CopyFromWrenchToDB, false, iconArrowLeft, iconArrowLeftGrey);
        }
    }
}

void app_Quelvix::on_tre_WrenchSequencesAndFasteners_doubleClicked() {
    if (ui->tbtn_CopyFromWrenchToDB->isEnabled()) {
        on_tbtn_CopyFromWrenchToDB_clicked();
    }
}

void app_Quelvix::on_tbtn_CopyFromWrenchToDB_clicked() {
    const QModelIndexList selected = ui->tre_WrenchSequencesAndFasteners->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return;
    }
    const int position = selected.first().isValid() ? wrenchPositionOfRow(selected.first()) : -1;
    if (position < 0) {
        noValidRow();
        return;
    }
    // A refusal (a sequence name the database already uses) is shown by the model; the wrench
    // is read again all the same.
    startTabWrenchModel.copyToDb(position);

    on_tbtn_Reload_clicked();
    startTabDbModel.reset();
    fastenerSettingsModel.Reload();
    sequencesModel.reload();
    startTabWrenchModel.reload();
}

void app_Quelvix::moveSelectedWrenchEntry(bool up) {
    QTreeView* tree = ui->tre_WrenchSequencesAndFasteners;
    const QModelIndexList selected = tree->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return;
    }
    // A step row stands for its entry, which is a top-level row here.
    QModelIndex entry = selected.first();
    while (entry.parent().isValid()) {
        entry = entry.parent();
    }
    const int row = entry.row();
    const int topLevelRows = startTabWrenchTreeProxy.rowCount();
    int target = row;
    if (up) {
        target = row > 0 ? row - 1 : 0;
    } else if (row + 1 < topLevelRows) {
        target = row + 1;
    }
    markWrenchImageChanged();

    const int position = wrenchPositionOfRow(selected.first());
    if (position >= 0) {
        if (up) {
            startTabWrenchModel.moveUp(static_cast<uint>(position));
        } else {
            startTabWrenchModel.moveDown(static_cast<uint>(position));
        }
    }
    // The tree was built again: the moved entry is selected at its new place.
    const QModelIndex moved = startTabWrenchTreeProxy.index(target, 0);
    if (moved.isValid()) {
        select(tree->selectionModel(), moved, QItemSelectionModel::ClearAndSelect);
    }
}

void app_Quelvix::on_tbtn_MoveUpInWrench_clicked() {
    moveSelectedWrenchEntry(true);
}

void app_Quelvix::on_tbtn_MoveDownInWrench_clicked() {
    moveSelectedWrenchEntry(false);
}

void app_Quelvix::on_tbtn_DeleteFromWrench_clicked() {
    markWrenchImageChanged();

    QList<int> positions;
    if (!settingsDialog.isConfirmDelete() || confirmDelete(tr("Objekte"))) {
        // Read after the question: a read of the wrench may have rebuilt the tree meanwhile.
        const QModelIndexList selected =
            ui->tre_WrenchSequencesAndFasteners->selectionModel()->selectedRows();
        for (int i = selected.size() - 1; i >= 0; --i) {
            const int position = wrenchPositionOfRow(selected[i]);
            if (position >= 0 && !positions.contains(position)) {
                positions.append(position);
            }
        }
        std::sort(positions.begin(), positions.end());
    }
    startTabWrenchModel.removeFromWrench(positions);
}

void app_Quelvix::on_tbtn_UpdateOldVersionsInWrench_clicked() {
    markWrenchImageChanged();
    startTabWrenchModel.updateWrench();
    setToolButton(ui->tbtn_UpdateOldVersionsInWrench, false, iconUpdate, iconUpdateGrey);
}
