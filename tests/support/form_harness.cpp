#include "support/form_harness.h"

namespace testsupport {

FormHarness::FormHarness(QWidget* parent) : QMainWindow(parent) {}

int FormHarness::calls(const QString& slot) const {
    return calls_.value(slot);
}

int FormHarness::totalCalls() const {
    int total = 0;
    for (int count : calls_) {
        total += count;
    }
    return total;
}

QVariantList FormHarness::lastArguments(const QString& slot) const {
    return lastArguments_.value(slot);
}

void FormHarness::reset() {
    calls_.clear();
    lastArguments_.clear();
}

void FormHarness::record(const char* slot, const QVariantList& arguments) {
    const QString name = QString::fromLatin1(slot);
    ++calls_[name];
    lastArguments_[name] = arguments;
}

void FormHarness::on_btn_StartTab_clicked() {
    record(__func__);
}
void FormHarness::on_btn_WrenchTab_clicked() {
    record(__func__);
}
void FormHarness::on_btn_ProgramsTab_clicked() {
    record(__func__);
}
void FormHarness::on_btn_DataTab_clicked() {
    record(__func__);
}
void FormHarness::on_btn_Workflows_clicked() {
    record(__func__);
}
void FormHarness::on_btn_LiveMode_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_ProgramSettings_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_RadioConfig_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_Help_clicked() {
    record(__func__);
}

void FormHarness::on_tbtn_EditWrenchParams_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_EditDirectSettings_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_EditCalibration_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_EditMessages_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_Reload_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_Save_clicked() {
    record(__func__);
}

void FormHarness::on_tbtn_CopyFromDBToWrench_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_CopyFromWrenchToDB_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_MoveUpInWrench_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_MoveDownInWrench_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_UpdateOldVersionsInWrench_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_DeleteFromWrench_clicked() {
    record(__func__);
}
void FormHarness::on_tre_SequencesAndFastenersInDB_clicked(const QModelIndex& index) {
    record(__func__, {QVariant::fromValue(index)});
}
void FormHarness::on_tre_SequencesAndFastenersInDB_doubleClicked(const QModelIndex& index) {
    record(__func__, {QVariant::fromValue(index)});
}
void FormHarness::on_tre_SequencesAndFastenersInDB_customContextMenuRequested(const QPoint& pos) {
    record(__func__, {pos});
}
void FormHarness::on_tre_WrenchSequencesAndFasteners_clicked(const QModelIndex& index) {
    record(__func__, {QVariant::fromValue(index)});
}
void FormHarness::on_tre_WrenchSequencesAndFasteners_doubleClicked() {
    record(__func__);
}
void FormHarness::on_tre_WrenchSequencesAndFasteners_customContextMenuRequested(const QPoint& pos) {
    record(__func__, {pos});
}

void FormHarness::on_tbtn_NewFastenerSetting_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_EditFastenerSetting_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_CopyFastenerSetting_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_ShowFastenerHistory_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_DeleteFastenerSetting_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_NewSequence_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_EditSequence_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_CopySequence_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_ShowSequenceHistory_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_DeleteSequence_clicked() {
    record(__func__);
}
void FormHarness::on_chk_HideDirectJoints_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_lne_SearchFastenerSettings_textChanged(const QString& text) {
    record(__func__, {text});
}
void FormHarness::on_lne_SearchSequences_textChanged(const QString& text) {
    record(__func__, {text});
}
void FormHarness::on_tbl_FastenerSettings_clicked(const QModelIndex& index) {
    record(__func__, {QVariant::fromValue(index)});
}
void FormHarness::on_tbl_FastenerSettings_doubleClicked(const QModelIndex& index) {
    record(__func__, {QVariant::fromValue(index)});
}
void FormHarness::on_tbl_FastenerSettings_customContextMenuRequested(const QPoint& pos) {
    record(__func__, {pos});
}
void FormHarness::on_tre_SequencesDB_clicked(const QModelIndex& index) {
    record(__func__, {QVariant::fromValue(index)});
}
void FormHarness::on_tre_SequencesDB_doubleClicked(const QModelIndex& index) {
    record(__func__, {QVariant::fromValue(index)});
}
void FormHarness::on_tre_SequencesDB_customContextMenuRequested(const QPoint& pos) {
    record(__func__, {pos});
}

void FormHarness::on_tbtn_ExportToXLS_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_ExportToCSV_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_ExportToODT_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_PrintFastenerData_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_ColumnConfig_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_DeleteFastenerData_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_ShowOnlyConnectedFastenerData_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_ActivateDateFilter_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_virtualKeyboard_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_chk_ShowOnlyIO_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_chk_ShowOnlyNIO_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_lne_Search_textChanged(const QString& text) {
    record(__func__, {text});
}
void FormHarness::on_det_DateFilterStartDate_dateChanged() {
    record(__func__);
}
void FormHarness::on_det_DateFilterEndDate_dateChanged() {
    record(__func__);
}
void FormHarness::on_cmbSearch_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_tbl_FastenerDataView_clicked() {
    record(__func__);
}
void FormHarness::on_tbl_FastenerDataView_customContextMenuRequested(const QPoint& pos) {
    record(__func__, {pos});
}

}  // namespace testsupport
