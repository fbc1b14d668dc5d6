// The programs tab: the database's joint settings in tbl_FastenerSettings and its sequences in
// tre_SequencesDB, created, edited and copied through the two editors, their earlier versions
// shown in the history windows, deleted and filtered by name.
//
// The editors emit what the user accepted and the models store it (one new version per
// accepted run); the slots here only prepare and run the editors and arrange the views
// afterwards, newest first. Store errors never leave a slot: they are emitted with
// qxlibErrorOccured and end the slot.

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <vector>

#include "ToolbarIcons.h"
#include "app_Quelvix.h"
#include "records/QXlib_Device.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "store/SequenceStore.h"
#include "ui_MainWindow.h"

namespace {

// Source columns of the joint settings model.
constexpr int kJointIdColumn = 0;
constexpr int kJointNameColumn = 1;
constexpr int kJointCreationTimeColumn = 16;
// Columns of the sequences model from its name column to its end.
constexpr int kSequenceColumnsAfterName = 8;

// Device type codes whose firmware decides what the joint editor offers.
constexpr int kTypeCode847WithoutWindowBefore2_5 = 20;
constexpr int kTypeCode847WithoutWindowBefore1_4 = 22;
constexpr int kTypeCode356 = 24;

// Older than major.minor: the patch number never decides.
bool firmwareOlderThan(int major, int minor, int wantedMajor, int wantedMinor) {
    return major < wantedMajor || (major == wantedMajor && minor < wantedMinor);
}

void setToolButton(QToolButton* button, bool enabled, const QIcon& normal, const QIcon& grey) {
    button->setEnabled(enabled);
    button->setIcon(enabled ? normal : grey);
}

}  // namespace

// ---- shared steps ---------------------------------------------------------------------------

void app_Quelvix::requestHeaderSave() {
    // The next refresh of the button states stores the table layouts as the editor left them.
    headerSavePending = true;
    QTimer::singleShot(100, this, &app_Quelvix::disableButtons);
}

void app_Quelvix::sortFastenerSettingsByCreationTime() {
    // The proxy leaves hidden columns out, so the creation time moves left by one place for
    // each hidden column before it.
    int column = kJointCreationTimeColumn;
    const QStringList hidden =
        fastenerSettingsProxy.hiddenColumnsString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& source : hidden) {
        if (source.toInt() < kJointCreationTimeColumn) {
            --column;
        }
    }
    // Sorted even when the header already shows that order: a reload of the model has dropped
    // the proxy's sorting while the header kept its indicator.
    ui->tbl_FastenerSettings->sortByColumn(column, Qt::DescendingOrder);
}

void app_Quelvix::sortSequencesByCreationTime() {
    // The creation time is the column before the trailing blank one, wherever the model has
    // dropped its ID column.
    ui->tre_SequencesDB->sortByColumn(std::max(0, sequencesModel.columnCount() - 2), Qt::DescendingOrder);
}

void app_Quelvix::selectFastenerSettingRow(int row) {
    QTableView* table = ui->tbl_FastenerSettings;
    table->clearSelection();
    const QModelIndex index = table->model()->index(row, 0);
    if (!index.isValid()) {
        return;
    }
    table->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->scrollTo(index);
}

uint app_Quelvix::fastenerSettingIdAtViewRow(int row) const {
    const QModelIndex source = fastenerSettingsProxy.mapToSource(fastenerSettingsProxy.index(row, 0));
    return fastenerSettingsModel.index(source.row(), kJointIdColumn).data(Qt::EditRole).toUInt();
}

// ---- joint settings -------------------------------------------------------------------------

bool app_Quelvix::prepareFastenerSettingDialog() {
    try {
        const ConnectedDevice device = connectedDevice();
        const int major = QXlib::QXlib_Device::get_FirmwareVersionMajor();
        const int minor = QXlib::QXlib_Device::get_FirmwareVersionMinor();
        fastenerSettingDialog.selectWrenchModel(device.deviceType);
        fastenerSettingDialog.setExtension356Hidden(false);
        if (device.typeCode == kTypeCode356 && firmwareOlderThan(major, minor, 1, 3)) {
            fastenerSettingDialog.setExtension356Hidden(true);
        }
        // Older firmware cannot evaluate against a window; with any other wrench the entry
        // comes back.
        const bool noWindow =
            (device.typeCode == kTypeCode847WithoutWindowBefore1_4 &&
             firmwareOlderThan(major, minor, 1, 4)) ||
            (device.typeCode == kTypeCode847WithoutWindowBefore2_5 && firmwareOlderThan(major, minor, 2, 5));
        fastenerSettingDialog.removeWindowEvalMode847(noWindow);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return false;
    }
    return true;
}

app_Quelvix::EditorOutcome app_Quelvix::runFastenerSettingDialog() {
    // Runs ended with "Ok und Neu" or "Ok und Copy" have stored their joint setting already.
    int continuedRuns = 0;
    for (;;) {
        fastenerSettingDialog.focusNameField();
        const int result = fastenerSettingDialog.exec();
        if (result == dlg_FastenerSettingCreation::AcceptedNew) {
            ++continuedRuns;
            if (!prepareFastenerSettingDialog()) {
                return EditorOutcome::Failed;
            }
            continue;
        }
        if (result == dlg_FastenerSettingCreation::AcceptedCopy) {
            // The editor keeps the values as the start of the copy.
            ++continuedRuns;
            continue;
        }
        on_chk_HideDirectJoints_clicked(ui->chk_HideDirectJoints->isChecked());
        if (result == dlg_FastenerSettingCreation::Accepted || continuedRuns > 0) {
            return EditorOutcome::Stored;
        }
        return EditorOutcome::Nothing;
    }
}

void app_Quelvix::on_tbtn_NewFastenerSetting_clicked() {
    requestHeaderSave();
    fastenerSettingDialog.setWindowTitle(tr("Schraubfall erstellen"));
    if (!prepareFastenerSettingDialog()) {
        return;
    }
    const EditorOutcome outcome = runFastenerSettingDialog();
    if (outcome == EditorOutcome::Failed) {
        return;
    }
    // Sorted first, so that row 0 is the newest joint setting when it is selected.
    sortFastenerSettingsByCreationTime();
    if (outcome == EditorOutcome::Stored) {
        selectFastenerSettingRow(0);
    }
    emit fastenerSettingDialogClosedForGood();
}

void app_Quelvix::on_tbtn_EditFastenerSetting_clicked() {
    requestHeaderSave();
    const QModelIndexList cells = ui->tbl_FastenerSettings->selectionModel()->selectedIndexes();
    if (cells.isEmpty()) {
        return;
    }
    try {
        // A copy: the editor must not change the listed record behind the model's back.
        const QXlib::QXlib_Joint joint = fastenerSettingsModel.fastenerSettingById(
            static_cast<int>(fastenerSettingIdAtViewRow(cells.first().row())));
        fastenerSettingDialog.setEditMode(true);
        fastenerSettingDialog.setWindowTitle(tr("Schraubfall bearbeiten"));
        fastenerSettingDialog.loadFastenerSetting(joint);
    } catch (const QXlib_error& error) {
        fastenerSettingDialog.setEditMode(false);
        emit qxlibErrorOccured(error);
        return;
    }
    const int result = fastenerSettingDialog.exec();
    if (result == dlg_FastenerSettingCreation::Accepted) {
        // The stored new version is the model's last record; the view may show it anywhere.
        const QModelIndex newest = fastenerSettingsProxy.mapFromSource(
            fastenerSettingsModel.index(fastenerSettingsModel.rowCount() - 1, 0));
        ui->tbl_FastenerSettings->clearSelection();
        if (newest.isValid()) {
            selectFastenerSettingRow(newest.row());
        }
    }
    fastenerSettingDialog.setEditMode(false);
    on_chk_HideDirectJoints_clicked(ui->chk_HideDirectJoints->isChecked());
    sortFastenerSettingsByCreationTime();
    emit fastenerSettingDialogClosedForGood();
}

void app_Quelvix::on_tbl_FastenerSettings_doubleClicked(const QModelIndex& index) {
    if (index.isValid()) {
        on_tbtn_EditFastenerSetting_clicked();
    }
}

void app_Quelvix::on_tbtn_CopyFastenerSetting_clicked() {
    requestHeaderSave();
    const QModelIndexList rows = ui->tbl_FastenerSettings->selectionModel()->selectedRows(0);
    if (rows.isEmpty()) {
        return;
    }
    fastenerSettingDialog.setWindowTitle(tr("Schraubfall kopieren"));
    try {
        const QXlib::QXlib_Joint joint = fastenerSettingsModel.fastenerSettingById(
            static_cast<int>(fastenerSettingIdAtViewRow(rows.first().row())));
        fastenerSettingDialog.loadFastenerSetting(joint);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    const EditorOutcome outcome = runFastenerSettingDialog();
    if (outcome == EditorOutcome::Failed) {
        return;
    }
    // Sorted first, so that row 0 is the newest joint setting when it is selected.
    sortFastenerSettingsByCreationTime();
    if (outcome == EditorOutcome::Stored) {
        selectFastenerSettingRow(0);
    }
    on_chk_HideDirectJoints_clicked(ui->chk_HideDirectJoints->isChecked());
    emit fastenerSettingDialogClosedForGood();
}

void app_Quelvix::on_tbl_FastenerSettings_clicked(const QModelIndex& index) {
    const int selected = ui->tbl_FastenerSettings->selectionModel()->selectedRows(0).size();
    if (selected == 1 && index.row() >= 0) {
        setToolButton(ui->tbtn_EditFastenerSetting, true, iconEdit, iconEditGrey);
        setToolButton(ui->tbtn_CopyFastenerSetting, true, iconCopy, iconCopyGrey);
        setToolButton(ui->tbtn_DeleteFastenerSetting, true, iconTrash, iconTrashGrey);
        setToolButton(ui->tbtn_ShowFastenerHistory, true, iconHistory, iconHistoryGrey);
    } else if (selected > 1) {
        setToolButton(ui->tbtn_EditFastenerSetting, false, iconEdit, iconEditGrey);
        setToolButton(ui->tbtn_CopyFastenerSetting, false, iconCopy, iconCopyGrey);
        setToolButton(ui->tbtn_ShowFastenerHistory, false, iconHistory, iconHistoryGrey);
    }
}

void app_Quelvix::on_tbtn_ShowFastenerHistory_clicked() {
    fastenerSettingHistoryDialog.setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    fastenerSettingHistoryDialog.setWindowTitle(tr("Historie"));
    const QModelIndexList cells = ui->tbl_FastenerSettings->selectionModel()->selectedIndexes();
    if (cells.isEmpty()) {
        return;
    }
    try {
        const QXlib::QXlib_Joint current = fastenerSettingsModel.fastenerSettingById(
            static_cast<int>(fastenerSettingIdAtViewRow(cells.first().row())));
        const QString name = QString::fromStdString(current.name);
        QXlib::QXlib_StoreAdapter identity = current.get_StoreAdapter();
        // A copy: the store's list is refilled by the next version query.
        const std::vector<QXlib::QXlib_StoreAdapter> versions = QXlib::SelectJointVersions(identity);
        for (const QXlib::QXlib_StoreAdapter& version : versions) {
            QXlib::QXlib_Joint joint = QXlib::LoadJoint(version);
            fastenerSettingHistoryDialog.addVersion(name, joint);
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    readTableHeaderData();
    fastenerSettingHistoryDialog.show();
}

void app_Quelvix::on_tbtn_DeleteFastenerSetting_clicked() {
    const QModelIndexList rows = ui->tbl_FastenerSettings->selectionModel()->selectedRows(0);
    int remaining = rows.size();
    if (remaining == 0) {
        return;
    }
    const int firstRow = rows.first().row();
    QList<uint> ids;
    try {
        for (const QModelIndex& row : rows) {
            const uint id = fastenerSettingIdAtViewRow(row.row());
            if (!sequencesModel.isFastenerSettingUsed(id)) {
                ids.append(id);
                continue;
            }
            // A joint setting that a sequence uses stays; each one is named in its own box.
            const QString name =
                QString::fromStdString(fastenerSettingsModel.fastenerSettingById(static_cast<int>(id)).name);
            QMessageBox box(QMessageBox::Warning, tr("Warnung"),
                            tr("Der Schraubfall %1 wird in mindestens einem Ablaufplan verwendet. Der "
                               "Schraubfall kann nicht gelöscht werden.")
                                .arg(name),
                            QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            box.exec();
            --remaining;
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    if (remaining <= 0) {
        return;
    }
    if (!settingsDialog.isConfirmDelete() || confirmDelete(tr("Schraubfälle"))) {
        fastenerSettingsModel.RemoveFastenerSetting(ids);
    }
    const int shown = ui->tbl_FastenerSettings->model()->rowCount();
    if (shown > 0) {
        selectFastenerSettingRow(std::min(firstRow, shown - 1));
    }
}

void app_Quelvix::on_lne_SearchFastenerSettings_textChanged(const QString& text) {
    if (text.isEmpty()) {
        fastenerSettingsProxy.removeColumnFilter(kJointNameColumn);
    } else {
        fastenerSettingsProxy.setColumnFilter(kJointNameColumn, text);
    }
    fastenerSettingsProxy.invalidate();
}

void app_Quelvix::on_chk_HideDirectJoints_clicked(bool checked) {
    if (checked) {
        hideDirectFastenerSettings();
        return;
    }
    for (int row = 0; row < fastenerSettingsModel.rowCount(); ++row) {
        fastenerSettingsProxy.showRow(row);
    }
    fastenerSettingsProxy.invalidate();
}

void app_Quelvix::hideDirectFastenerSettings() {
    try {
        for (int row = 0; row < fastenerSettingsModel.rowCount(); ++row) {
            const int id = fastenerSettingsModel.index(row, kJointIdColumn).data(Qt::EditRole).toInt();
            if (fastenerSettingsModel.fastenerSettingById(id).is_direct) {
                fastenerSettingsProxy.hideRow(row);
            } else {
                fastenerSettingsProxy.showRow(row);
            }
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
    fastenerSettingsProxy.invalidate();
}

// ---- sequences ------------------------------------------------------------------------------

QList<int> app_Quelvix::selectedSequenceRows() const {
    // A selected step row stands for its sequence; a sequence selected through several of its
    // rows counts once. Model rows, in selection order.
    QList<int> rows;
    for (const QModelIndex& cell : ui->tre_SequencesDB->selectionModel()->selectedIndexes()) {
        QModelIndex top = cell;
        while (top.parent().isValid()) {
            top = top.parent();
        }
        const int row = sequencesTreeProxy.mapToSource(top).row();
        if (row >= 0 && !rows.contains(row)) {
            rows.append(row);
        }
    }
    return rows;
}

void app_Quelvix::runSequenceDialogLoop(bool* stored) {
    int continuedRuns = 0;
    for (;;) {
        sequenceDialog.focusNameField();
        sequenceDialog.deviceType = connectedDevice().deviceType;
        const int result = sequenceDialog.exec();
        if (result == dlg_SequenceCreation::AcceptedAndNew ||
            result == dlg_SequenceCreation::AcceptedAndCopy) {
            ++continuedRuns;
            continue;
        }
        *stored = result == dlg_SequenceCreation::Accepted || continuedRuns > 0;
        return;
    }
}

void app_Quelvix::selectFirstSequence() {
    QTreeView* tree = ui->tre_SequencesDB;
    const QModelIndex first = tree->model()->index(0, 0);
    if (!first.isValid()) {
        return;
    }
    tree->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tree->scrollTo(first);
}

void app_Quelvix::on_tbtn_NewSequence_clicked() {
    requestHeaderSave();
    sequenceDialog.setWindowTitle(tr("Ablaufplan erstellen"));
    hideDirectFastenerSettings();
    bool stored = false;
    runSequenceDialogLoop(&stored);
    // Sorted first, so that row 0 is the newest sequence when it is selected.
    sortSequencesByCreationTime();
    if (stored) {
        selectFirstSequence();
    }
}

void app_Quelvix::on_tbtn_EditSequence_clicked() {
    requestHeaderSave();
    const QList<int> rows = selectedSequenceRows();
    if (rows.isEmpty()) {
        return;
    }
    hideDirectFastenerSettings();
    sequenceDialog.setWindowTitle(tr("Ablaufplan bearbeiten"));
    sequenceDialog.setEditMode(true);
    try {
        sequenceDialog.loadSequence(sequencesModel.sequenceAt(rows.first()));
    } catch (const QXlib_error& error) {
        sequenceDialog.setEditMode(false);
        emit qxlibErrorOccured(error);
        return;
    }
    sequenceDialog.focusNameField();
    sequenceDialog.deviceType = connectedDevice().deviceType;
    const int result = sequenceDialog.exec();
    sequenceDialog.setEditMode(false);
    sortSequencesByCreationTime();
    if (result != dlg_SequenceCreation::Rejected) {
        selectFirstSequence();
    }
}

void app_Quelvix::on_tbtn_CopySequence_clicked() {
    requestHeaderSave();
    const QList<int> rows = selectedSequenceRows();
    if (rows.isEmpty()) {
        return;
    }
    sequenceDialog.setWindowTitle(tr("Ablaufplan kopieren"));
    try {
        sequenceDialog.loadSequence(sequencesModel.sequenceAt(rows.first()));
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    hideDirectFastenerSettings();
    bool stored = false;
    runSequenceDialogLoop(&stored);
    // Sorted first, so that row 0 is the newest sequence when it is selected.
    sortSequencesByCreationTime();
    if (stored) {
        selectFirstSequence();
    }
}

void app_Quelvix::on_tre_SequencesDB_clicked(const QModelIndex& index) {
    QTreeView* tree = ui->tre_SequencesDB;
    QItemSelectionModel* selection = tree->selectionModel();
    // A step row stands for its sequence: the click selects the sequence instead.
    if (index.isValid() && !tree->model()->hasChildren(index) && index.parent().isValid()) {
        selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        selection->select(index.parent(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    const int selected = selectedSequenceRows().size();
    if (selected == 1) {
        setToolButton(ui->tbtn_EditSequence, true, iconEdit, iconEditGrey);
        setToolButton(ui->tbtn_CopySequence, true, iconCopy, iconCopyGrey);
        setToolButton(ui->tbtn_ShowSequenceHistory, true, iconHistory, iconHistoryGrey);
        setToolButton(ui->tbtn_DeleteSequence, true, iconTrash, iconTrashGrey);
    } else if (selected > 1) {
        setToolButton(ui->tbtn_EditSequence, false, iconEdit, iconEditGrey);
        setToolButton(ui->tbtn_CopySequence, false, iconCopy, iconCopyGrey);
        setToolButton(ui->tbtn_ShowSequenceHistory, false, iconHistory, iconHistoryGrey);
    }
}

void app_Quelvix::on_tre_SequencesDB_doubleClicked(const QModelIndex& index) {
    on_tre_SequencesDB_clicked(index);
    on_tbtn_EditSequence_clicked();
}

void app_Quelvix::on_tbtn_ShowSequenceHistory_clicked() {
    sequenceHistoryDialog.setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sequenceHistoryDialog.setWindowTitle(tr("Historie"));
    sequenceHistoryDialog.setFastenerSettingsModel(&fastenerSettingsModel);
    const QList<int> rows = selectedSequenceRows();
    if (rows.isEmpty()) {
        return;
    }
    try {
        const QXlib::QXlib_Seq& current = sequencesModel.sequenceAt(rows.first());
        const QString name = QString::fromStdString(current.seq_name);
        QXlib::QXlib_StoreAdapter identity = current.get_StoreAdapter();
        const std::vector<QXlib::QXlib_StoreAdapter> versions = QXlib::SelectSequenceVersions(identity);
        for (const QXlib::QXlib_StoreAdapter& version : versions) {
            QXlib::QXlib_Seq sequence = QXlib::LoadSequence(version);
            sequenceHistoryDialog.addVersion(name, sequence);
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    readTableHeaderData();
    sequenceHistoryDialog.show();
}

void app_Quelvix::on_tbtn_DeleteSequence_clicked() {
    QList<uint> ids;
    for (const int row : selectedSequenceRows()) {
        ids.append(static_cast<uint>(sequencesModel.sequenceAt(row).get_StoreAdapter().id));
    }
    if (ids.isEmpty()) {
        return;
    }
    if (!settingsDialog.isConfirmDelete() || confirmDelete(tr("Ablaufpläne"))) {
        sequencesModel.removeSequences(ids);
    }
}

void app_Quelvix::on_lne_SearchSequences_textChanged(const QString& text) {
    // The name is the first column after the ID column, when the model shows one.
    const int nameColumn = std::max(0, sequencesModel.columnCount() - kSequenceColumnsAfterName);
    if (text.isEmpty()) {
        sequencesTreeProxy.removeColumnFilter(nameColumn);
    } else {
        sequencesTreeProxy.setColumnFilter(nameColumn, text);
    }
    sequencesTreeProxy.invalidate();
}
