/*
 * Counts each call of the slots a settings window binds by name. Every slot passes its own
 * __func__ and its arguments to record(), which counts the call and keeps the latest arguments.
 * calls, totalCalls and lastArguments read those two hashes, and reset empties them.
 */
#include "support/settings_form_harness.h"

namespace testsupport {

SettingsFormHarness::SettingsFormHarness(QWidget* parent) : QMainWindow(parent) {}

int SettingsFormHarness::calls(const QString& slot) const {
    // value() gives 0 for a slot never called, so a misspelt name reads as zero calls.
    return calls_.value(slot);
}

int SettingsFormHarness::totalCalls() const {
    int total = 0;
    // Iterating a QHash visits its values, which here are each slot's count.
    for (int count : calls_) {
        total += count;
    }
    return total;
}

QVariantList SettingsFormHarness::lastArguments(const QString& slot) const {
    return lastArguments_.value(slot);
}

void SettingsFormHarness::reset() {
    // Both hashes are cleared together, so lastArguments is empty again for every slot.
    calls_.clear();
    lastArguments_.clear();
}

void SettingsFormHarness::record(const char* slot, const QVariantList& arguments) {
    // __func__ is the bare function name, for example "on_btn_Accept_clicked", which is the same
    // text tests pass to calls().
    const QString name = QString::fromLatin1(slot);
    ++calls_[name];
    // Only the latest arguments are kept: two toggles, true then false, leave {false} with a count
    // of 2.
    lastArguments_[name] = arguments;
}

void SettingsFormHarness::on_btn_Accept_clicked() {
    // Slots without parameters record an empty list.
    record(__func__);
}
void SettingsFormHarness::on_btn_Reject_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_OpenDatabasePath_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_ResetTorqueTolUpperLimit_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_ResetTorqueTolLowerLimit_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_ResetAngleTolUpperLimit_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_ResetAngleTolLowerLimit_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetProgramLanguageGerman_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetProgramLanguageEnglish_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetProgramLanguageFrench_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetProgramLanguageSpanish_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetProgramLanguageItalian_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetProgramLanguagePolish_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetProgramLanguageDutch_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_grp_LogOutput_toggled(bool on) {
    // Each argument goes into the list as a QVariant, in signal order.
    record(__func__, {on});
}
void SettingsFormHarness::on_btn_grp_LogOutput_idToggled(int id, bool checked) {
    // idToggled gives the button's id before its state, so the list reads {id, checked}.
    record(__func__, {id, checked});
}
void SettingsFormHarness::on_chk_AutoExport_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_rad_CreateCsv_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_rad_CreateOds_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_rad_CreateXls_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_rad_CreateXlsx_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_lne_AutoExportFileName_textChanged(const QString& text) {
    // Each textChanged is one call; the list holds only the newest text.
    record(__func__, {text});
}
void SettingsFormHarness::on_lne_AutoExportFileName_editingFinished() {
    // editingFinished is counted under its own name, apart from textChanged, and carries no
    // arguments.
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetSN_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetTimestamp_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetUserInput1_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetUserInput2_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetUserInput3_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_SetUserInput4_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_FlexibleClearFileName_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_tbtn_FlexibleOpenExportPath_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_btn_Configure_clicked() {
    record(__func__);
}
void SettingsFormHarness::on_chk_ShowImportDialog_toggled(bool checked) {
    // chk_ShowImportDialog and chk_AutoExport appear in the general page's object table, though
    // their slots are grouped with the import and export controls.
    record(__func__, {checked});
}
void SettingsFormHarness::on_chk_UseLabel1_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_chk_UseLabel2_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_chk_UseLabel3_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_chk_UseLabel4_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_tbtn_EditUserText1_toggled(bool checked) {
    // The edit-text buttons report toggled, so they record their checked state rather than a
    // click.
    record(__func__, {checked});
}
void SettingsFormHarness::on_tbtn_EditUserText2_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_tbtn_EditUserText3_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_tbtn_EditUserText4_toggled(bool checked) {
    record(__func__, {checked});
}
void SettingsFormHarness::on_lne_UserText1_textChanged(const QString& text) {
    record(__func__, {text});
}
void SettingsFormHarness::on_lne_UserText2_textChanged(const QString& text) {
    record(__func__, {text});
}
void SettingsFormHarness::on_lne_UserText3_textChanged(const QString& text) {
    record(__func__, {text});
}
void SettingsFormHarness::on_lne_UserText4_textChanged(const QString& text) {
    // A new slot needs the same record(__func__, ...) call, or its calls go uncounted.
    record(__func__, {text});
}

}  // namespace testsupport
