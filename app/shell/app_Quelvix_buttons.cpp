// Button states of the main window: which tool buttons are usable follows from what is selected
// in the views, whether results are stored, the connected wrench and whether its settings were
// edited. Every button that can be greyed shows its coloured picture while usable and its grey one
// while not, set in the same step. Also the edit buttons of the left column and the manual.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <utility>

#include "ManualLocation.h"
#include "ProcessWide.h"
#include "app_Quelvix.h"
#include "presentation/hlp_contextmenu.h"
#include "ui_MainWindow.h"

namespace {

// The wrench page's tabs: the direct settings, and the wrench parameters with calibration and
// messages.
constexpr int kDirectSettingsTab = 0;
constexpr int kWrenchParametersTab = 1;

// Delay of the scheduled recomputation after a wrench-setting change.
constexpr int kRecomputeDelayMs = 100;

// The manual's file name ends in the language and ".pdf"; seven characters, removed again after
// each attempt so the base name stays "Manual".
const char* const kManualSuffixes[] = {"_de.pdf", "_en.pdf", "_fr.pdf", "_es.pdf",
                                       "_it.pdf", "_pl.pdf", "_en.pdf"};
constexpr int kManualSuffixLength = 7;

void setUsable(QToolButton* button, bool usable, const QIcon& normal, const QIcon& grey) {
    button->setEnabled(usable);
    button->setIcon(usable ? normal : grey);
}

// Rows with at least one selected cell; a row counts once however many of its cells are selected.
int selectedRowCount(const QAbstractItemView* view) {
    const QItemSelectionModel* selection = view->selectionModel();
    if (selection == nullptr) {
        return 0;
    }
    QSet<QPair<QPersistentModelIndex, int>> rows;
    for (const QModelIndex& index : selection->selectedIndexes()) {
        rows.insert(qMakePair(QPersistentModelIndex(index.parent()), index.row()));
    }
    return rows.size();
}

}  // namespace

void app_Quelvix::disableButtons() {
    // Joint settings: edit, copy and history need exactly one; deletion takes any number.
    const int joints = selectedRowCount(ui->tbl_FastenerSettings);
    setUsable(ui->tbtn_DeleteFastenerSetting, true, iconTrash, iconTrashGrey);
    const bool oneJoint = joints == 1;
    setUsable(ui->tbtn_EditFastenerSetting, oneJoint, iconEdit, iconEditGrey);
    setUsable(ui->tbtn_CopyFastenerSetting, oneJoint, iconCopy, iconCopyGrey);
    setUsable(ui->tbtn_ShowFastenerHistory, oneJoint, iconHistory, iconHistoryGrey);
    if (joints == 0) {
        setUsable(ui->tbtn_DeleteFastenerSetting, false, iconTrash, iconTrashGrey);
    }

    // Sequences, as joint settings: edit, copy and history need exactly one; deletion takes any
    // number. A step row stands for its sequence.
    const int sequences = selectedSequenceRows().size();
    const bool oneSequence = sequences == 1;
    setUsable(ui->tbtn_EditSequence, oneSequence, iconEdit, iconEditGrey);
    setUsable(ui->tbtn_CopySequence, oneSequence, iconCopy, iconCopyGrey);
    setUsable(ui->tbtn_ShowSequenceHistory, oneSequence, iconHistory, iconHistoryGrey);
    setUsable(ui->tbtn_DeleteSequence, sequences > 0, iconTrash, iconTrashGrey);

    // The start tab's trees only take buttons away here; their click slots give them back.
    if (selectedRowCount(ui->tre_SequencesAndFastenersInDB) == 0) {
        setUsable(ui->tbtn_CopyFromDBToWrench, false, iconArrowRight, iconArrowRightGrey);
        ui->tbtn_DeleteFastenerOrSequenceFromDB->setEnabled(false);
    }
    if (selectedRowCount(ui->tre_WrenchSequencesAndFasteners) != 1) {
        setUsable(ui->tbtn_CopyFromWrenchToDB, false, iconArrowLeft, iconArrowLeftGrey);
        setUsable(ui->tbtn_MoveUpInWrench, false, iconArrowUp, iconArrowUpGrey);
        setUsable(ui->tbtn_MoveDownInWrench, false, iconArrowDown, iconArrowDownGrey);
        setUsable(ui->tbtn_DeleteFromWrench, false, iconTrash, iconTrashGrey);
    }

    // The message lists of the wrench pages and their clear buttons, alike.
    const std::pair<QListWidget*, QToolButton*> messageLists[] = {
        {ui->lst_Messages, ui->tbtn_ClearMessages847},
        {ui->lst_Messages35QK2, ui->tbtn_ClearMessages35QK2},
        {ui->lst_MessagesRavenquill, ui->tbtn_ClearMessagesRavenquill},
    };
    for (const auto& [list, clear] : messageLists) {
        if (list->selectedItems().isEmpty()) {
            setUsable(clear, false, iconTrash, iconTrashGrey);
        }
    }

    if (selectedRowCount(ui->tbl_FastenerDataView) == 0) {
        setUsable(ui->tbtn_DeleteFastenerData, false, iconTrash, iconTrashGrey);
        setUsable(ui->tbtn_ColumnConfig, false, iconStatistics, iconStatisticsGrey);
    }

    // Saving needs an edit; reloading stays as the connection left it unless there is one.
    if (wrenchSettingsModified) {
        setUsable(ui->tbtn_Save, true, iconSave, iconSaveGrey);
        setUsable(ui->tbtn_Reload, true, iconReload, iconReloadGrey);
    } else {
        setUsable(ui->tbtn_Save, false, iconSave, iconSaveGrey);
    }

    // An editor was opened since the last run: its layout changes are stored now, once.
    if (headerSavePending) {
        headerSavePending = false;
        saveTableHeaderData();
    }

    // The data tab: filters, export and print need stored results.
    const bool results = fastenerDataModel.hasData();
    for (QWidget* filter : std::initializer_list<QWidget*>{
             ui->tbtn_ActivateDateFilter, ui->lbl_DateFilterEndDateText, ui->lbl_DateFilterStartDateText,
             ui->det_DateFilterEndDate, ui->det_DateFilterStartDate, ui->chk_ShowOnlyIO,
             ui->chk_ShowOnlyNIO}) {
        filter->setEnabled(results);
    }
    const bool wrench = connectedDevice().deviceType != -1;
    setUsable(ui->tbtn_ShowOnlyConnectedFastenerData, results && wrench, iconWrench, iconWrenchGrey);

    ui->tbtn_ExportToCSV->setEnabled(results);
    // Only the CSV export is offered.
    for (QToolButton* unoffered : {ui->tbtn_ExportToXLS, ui->tbtn_ExportToODT}) {
        unoffered->setEnabled(false);
        unoffered->hide();
    }
    ui->tbtn_PrintFastenerData->setEnabled(results);
    ui->tbtn_ExportToCSV->setIcon(results ? iconCsv : iconCsvGrey);
    ui->tbtn_ExportToXLS->setIcon(results ? iconXls : iconXlsGrey);
    ui->tbtn_ExportToODT->setIcon(results ? iconOds : iconOdsGrey);
    ui->tbtn_PrintFastenerData->setIcon(results ? iconPrint : iconPrintGrey);
    ui->tbtn_ActivateDateFilter->setIcon(results ? iconDate : iconDateGrey);
    // The menus find their entries by the text shown, in the current language.
    hlp_ContextMenu::setActionEnabled(fastenerDataViewContextMenu, tr("Exportieren"), results);
    hlp_ContextMenu::setActionEnabled(fastenerDataViewContextMenu, tr("Drucken"), results);

    hlp_ContextMenu::setActionEnabled(fastenerSettingsViewContextMenu, tr("Exportieren"), results);
}

void app_Quelvix::tre_WrenchSequencesAndFasteners_selectionChanged(const QItemSelection& /*selected*/,
                                                                   const QItemSelection& /*deselected*/) {
    disableButtons();
}

void app_Quelvix::onWrenchSettingChanged() {
    // The displays fill the pages with tracking suppressed: filling is not an edit.
    if (suppressChangeTracking) {
        return;
    }
    wrenchSettingsModified = true;
    QTimer::singleShot(kRecomputeDelayMs, this, &app_Quelvix::disableButtons);
}

void app_Quelvix::showWrenchTab(int wrenchTab) {
    try {
        const ConnectedDevice device = connectedDevice();
        if (device.deviceType == -1 || !isSupportedDeviceType(device.typeCode)) {
            return;
        }
        ui->tbw_Wrench->setCurrentIndex(wrenchTab);
        on_btn_WrenchTab_clicked();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::on_tbtn_EditDirectSettings_clicked() {
    showWrenchTab(kDirectSettingsTab);
}

void app_Quelvix::on_tbtn_EditCalibration_clicked() {
    showWrenchTab(kWrenchParametersTab);
}

void app_Quelvix::on_tbtn_EditWrenchParams_clicked() {
    showWrenchTab(kWrenchParametersTab);
}

void app_Quelvix::on_tbtn_EditMessages_clicked() {
    showWrenchTab(kWrenchParametersTab);
}

void app_Quelvix::on_tbtn_Help_clicked() {
    const bool known = languageIndex >= 0 && languageIndex < static_cast<int>(std::size(kManualSuffixes));
    manualFileName += QString::fromLatin1(known ? kManualSuffixes[languageIndex] : kManualSuffixes[0]);
    const QString path = QuelvixManual::locate(QCoreApplication::applicationDirPath(), manualFileName);
    // The desktop opener would start for a missing file and fail where the user cannot see it.
    const bool opened = !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    manualFileName.chop(kManualSuffixLength);
    if (!opened) {
        QMessageBox::critical(this, tr("Fehler"), tr("Die Bedienungsanleitung konnte nicht geöffnet werden"),
                              QMessageBox::Ok);
    }
}
