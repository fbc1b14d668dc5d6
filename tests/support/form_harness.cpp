/*
 * A main window that records which form slots are reached and with what values, so tests can check
 * which slot each widget signal leads to. Every slot only passes its own name, through __func__,
 * and its parameters to record(). record() adds one to a per-name count and replaces that name's
 * stored argument list. Tests read calls, totalCalls, calledSlots and lastArguments, and call
 * reset to start a step from zero. Slot names follow the on_<object>_<signal> form that
 * QMetaObject::connectSlotsByName matches.
 */
#include "support/form_harness.h"

namespace testsupport {

// The constructor builds no widgets; the harness starts with empty call records.
FormHarness::FormHarness(QWidget* parent) : QMainWindow(parent) {}

// value() yields 0 for a name never recorded, including a misspelt one, so a typo in a test reads
// as "not called" rather than failing.
int FormHarness::calls(const QString& slot) const {
    return calls_.value(slot);
}

// Sums over every recorded name: two calls of one slot and one call of another give 3.
int FormHarness::totalCalls() const {
    int total = 0;
    for (int count : calls_) {
        total += count;
    }
    return total;
}

// Sorted so a test can compare against a fixed list whatever the container's order. Each name
// appears once, and only for slots called since the last reset. The sort is case-sensitive, so
// on_btn_ names come before on_chk_ and on_tbtn_ names.
QStringList FormHarness::calledSlots() const {
    QStringList names = calls_.keys();
    names.sort();
    return names;
}

// Empty for a slot never called and for slots that take no parameters; only the latest call's
// arguments are kept.
QVariantList FormHarness::lastArguments(const QString& slot) const {
    return lastArguments_.value(slot);
}

// Clears counts and arguments together, so afterwards calls reads 0 and lastArguments is empty for
// every slot.
void FormHarness::reset() {
    calls_.clear();
    lastArguments_.clear();
}

// __func__ gives the bare function name, for example "on_btn_StartTab_clicked" without the class
// prefix, and that is the key tests pass. Each call adds one to the count and overwrites the
// arguments: calls with 1 and then 5 leave a count of 2 and arguments {5}.
void FormHarness::record(const char* slot, const QVariantList& arguments) {
    const QString name = QString::fromLatin1(slot);
    ++calls_[name];
    lastArguments_[name] = arguments;
}

// A slot without parameters stores an empty argument list, so a test can only count it.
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
// Tool-button slots are keyed by their tbtn_ names and counted apart from the btn_ tab buttons
// above.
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
// The index is wrapped with QVariant::fromValue; a test reads it back with value<QModelIndex>()
// and compares row and column.
void FormHarness::on_tre_SequencesAndFastenersInDB_clicked(const QModelIndex& index) {
    record(__func__, {QVariant::fromValue(index)});
}
void FormHarness::on_tre_SequencesAndFastenersInDB_doubleClicked(const QModelIndex& index) {
    record(__func__, {QVariant::fromValue(index)});
}
// The point goes in through QVariant's QPoint constructor, so a test reads it with toPoint().
void FormHarness::on_tre_SequencesAndFastenersInDB_customContextMenuRequested(const QPoint& pos) {
    record(__func__, {pos});
}
void FormHarness::on_tre_WrenchSequencesAndFasteners_clicked(const QModelIndex& index) {
    record(__func__, {QVariant::fromValue(index)});
}
// Unlike the database tree's doubleClicked slot, this one takes no index, so its recorded
// arguments stay empty.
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
// The sequence buttons each have their own key, so a test can tell New, Edit, Copy, history and
// Delete apart even after several clicks.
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
// The checked state goes in as a bool, so lastArguments holds the box's state after the click.
void FormHarness::on_chk_HideDirectJoints_clicked(bool checked) {
    record(__func__, {checked});
}
// The full current text is stored each time. Typing "ab" one key at a time gives a count of 2 and
// arguments {"ab"}.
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

// The export and print buttons have no parameters, so a test learns only that and how often each
// was clicked.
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
// clicked(bool) carries the checked state of a checkable tool button; a button that is not
// checkable sends false.
void FormHarness::on_tbtn_ShowOnlyConnectedFastenerData_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_ActivateDateFilter_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_virtualKeyboard_clicked(bool checked) {
    record(__func__, {checked});
}
// toggled fires on every change of state, also from setChecked in code, while clicked comes only
// from a user click or click(). A test that sets these boxes programmatically therefore still sees
// a call.
void FormHarness::on_chk_ShowOnlyIO_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_chk_ShowOnlyNIO_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_lne_Search_textChanged(const QString& text) {
    record(__func__, {text});
}
// No date is stored because the slot takes no parameter; the end-date slot below is the same.
void FormHarness::on_det_DateFilterStartDate_dateChanged() {
    record(__func__);
}
void FormHarness::on_det_DateFilterEndDate_dateChanged() {
    record(__func__);
}
// The new index goes in as an int; a combo box sends -1 when it becomes empty.
void FormHarness::on_cmbSearch_currentIndexChanged(int index) {
    record(__func__, {index});
}
// Takes no index, unlike the other tables' clicked slots, so only the count is kept.
void FormHarness::on_tbl_FastenerDataView_clicked() {
    record(__func__);
}
void FormHarness::on_tbl_FastenerDataView_customContextMenuRequested(const QPoint& pos) {
    record(__func__, {pos});
}

// Wrench tab, 847 pages.
void FormHarness::on_tbtn_MakeAllInvisible_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_MakeAllVisible_clicked() {
    record(__func__);
}
// Each visibility toggle records its checked state, so a test can check the state a click left
// behind as well as the count.
void FormHarness::on_tbtn_VisibilityTorqueEval_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilitySnuckPoint_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilityTargetAngle_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilityMeasurementMode_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilityFunctionMode_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilityExtension_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilityTargetTorque_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilityUnit_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilityAngleEval_clicked(bool checked) {
    record(__func__, {checked});
}
// Combo-box slots on this page store the new index as an int, as for cmbSearch above.
void FormHarness::on_cmb_TorqueEvalMode_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_MeasurementMode_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_MeasMode847_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_Extension_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_DirectUnit_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_AngleEvalMode_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_dspn_TorqueEvalUpperLimit_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_TorqueEvalLowerLimit_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_SnugPoint_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_TargetAngle_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_TargetTorque_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_AngleEvalUpperLimit_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_AngleEvalLowerLimit_valueChanged(double value) {
    record(__func__, {value});
}
// With keyboard tracking on, valueChanged fires for each keystroke that changes the value and
// stores it. The editingFinished slot below fires once, on Enter or focus loss, and stores
// nothing.
void FormHarness::on_dspn_Extension_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_Extension_editingFinished() {
    record(__func__);
}
void FormHarness::on_spn_Prewarning_valueChanged(int value) {
    record(__func__, {value});
}
void FormHarness::on_chk_OverloadLock_clicked() {
    record(__func__);
}
void FormHarness::on_chk_AutoSave_clicked() {
    record(__func__);
}
void FormHarness::on_chk_SaveData_clicked() {
    record(__func__);
}
void FormHarness::on_chk_FlexibleNokConfirmation_clicked() {
    record(__func__);
}
// If both slots are connected, a user click on chk_ConfirmNok reaches this slot and the toggled
// one below, each under its own name, so totalCalls rises by 2. setChecked from code reaches only
// toggled.
void FormHarness::on_chk_ConfirmNok_clicked() {
    record(__func__);
}
void FormHarness::on_chk_ConfirmNok_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_chk_CalibrationDate_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_chk_CalibrationLoad_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_chk_AutoShutdown_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_chk_Password_toggled(bool checked) {
    record(__func__, {checked});
}
// The lock-mode and calibration-lock combos store their index like the other combo slots, under
// separate keys.
void FormHarness::on_cmb_WrenchLockMode_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_CalibrationLock_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_SequenceCorrection_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_SequenceEvaluation_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_SwitchHeaderRow_currentIndexChanged(int index) {
    record(__func__, {index});
}
// The lock and unlock buttons each store their checked state, so a test can see that one click
// left the button checked.
void FormHarness::on_tbtn_LockWrench_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_UnlockWrench_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_ResetCalibrationCounter_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_ClearMessages847_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_FactoryDefaults_clicked() {
    record(__func__);
}
void FormHarness::on_det_CalibrationDate_dateChanged() {
    record(__func__);
}
// Spin-box slots taking an int store it as an int, read back with toInt().
void FormHarness::on_spn_CalibrationLoads_valueChanged(int value) {
    record(__func__, {value});
}
void FormHarness::on_spn_AutoShutdown_valueChanged(int value) {
    record(__func__, {value});
}
// The item goes in as a raw void* address, so a test can match which item was clicked but cannot
// read its text from the stored value.
void FormHarness::on_lst_Messages_itemClicked(QListWidgetItem* item) {
    record(__func__, {QVariant::fromValue(static_cast<void*>(item))});
}
// The lne_Password slots store no text, only counts; the 846 password fields below store theirs.
void FormHarness::on_lne_Password_textChanged() {
    record(__func__);
}
void FormHarness::on_lne_Password_editingFinished() {
    record(__func__);
}
void FormHarness::on_lne_Password_Adj_textChanged() {
    record(__func__);
}
void FormHarness::on_lne_Password_Adj_editingFinished() {
    record(__func__);
}
// Only the count is kept for ident-number edits.
void FormHarness::on_lne_IdentNumber_textChanged() {
    record(__func__);
}

// Wrench tab, 356 and 35QK2 pages.
void FormHarness::on_cmb_DirectMeasUnit35QK2_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_MeasMode356_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_chk_CalibrationDate35QK2_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_chk_CalibrationLoad35QK2_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_det_CalibrationDate35QK2_dateChanged() {
    record(__func__);
}
// The set-counter button records no value; the count it sets is not passed here.
void FormHarness::on_tbtn_SetCalibrationLoadCounter35QK2_clicked() {
    record(__func__);
}
void FormHarness::on_spn_CalibrationLoads35QK2_valueChanged(int value) {
    record(__func__, {value});
}
// Stored by address only, as for lst_Messages.
void FormHarness::on_lst_Messages35QK2_itemClicked(QListWidgetItem* item) {
    record(__func__, {QVariant::fromValue(static_cast<void*>(item))});
}
void FormHarness::on_tbtn_ClearMessages35QK2_clicked() {
    record(__func__);
}
void FormHarness::on_spn_AutoPowerSave35QK2_valueChanged(int value) {
    record(__func__, {value});
}
void FormHarness::on_cmb_AutoTaraRange35QK2_currentIndexChanged(int index) {
    record(__func__, {index});
}
// The 35QK2 auto-shutdown box records its state on toggled, under a key separate from
// chk_AutoShutdown above.
void FormHarness::on_chk_AutoShutdown35QK2_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_spn_PeakDisplayTime35QK2_valueChanged(int value) {
    record(__func__, {value});
}
void FormHarness::on_chk_Vibrator35QK2_clicked() {
    record(__func__);
}
void FormHarness::on_chk_Buzzer35QK2_clicked() {
    record(__func__);
}
void FormHarness::on_spn_AutoShutdown35QK2_valueChanged(int value) {
    record(__func__, {value});
}
void FormHarness::on_chk_AutoPowerSaveTime35QK2_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_FactoryDefaults35QK2_clicked() {
    record(__func__);
}
void FormHarness::on_chk_LiIonBattery35QK2_clicked() {
    record(__func__);
}
void FormHarness::on_chk_AutoTara35QK2_clicked() {
    record(__func__);
}
void FormHarness::on_chk_ZeroForce35QK2_clicked() {
    record(__func__);
}
void FormHarness::on_lne_IdentNumber35QK2_textChanged() {
    record(__func__);
}
void FormHarness::on_chk_SaveData35QK2_clicked() {
    record(__func__);
}
void FormHarness::on_cmb_DefaultUnit35QK2_currentIndexChanged(int index) {
    record(__func__, {index});
}
// This key has no 35QK2 suffix and is recorded as spelt.
void FormHarness::on_chk_DefaultUnitActive_toggled(bool checked) {
    record(__func__, {checked});
}
// The four unit boxes record toggled without the state, so a test sees how often each changed but
// not whether it is now checked.
void FormHarness::on_chk_SelectNm35QK2_toggled() {
    record(__func__);
}
void FormHarness::on_chk_SelectmNm35QK2_toggled() {
    record(__func__);
}
void FormHarness::on_chk_SelectFtLb35QK2_toggled() {
    record(__func__);
}
void FormHarness::on_chk_SelectInLb35QK2_toggled() {
    record(__func__);
}

// Wrench tab, 846 pages.
void FormHarness::on_cmb_Extension846_currentIndexChanged(int index) {
    record(__func__, {index});
}
// The 846 extension box has only a valueChanged slot, so each change stores the number and no
// editingFinished is recorded.
void FormHarness::on_dspn_Extension846_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_cmb_DirectUnit846_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_chk_CalibrationDate846_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_det_CalibrationDate846_dateChanged() {
    record(__func__);
}
void FormHarness::on_chk_AutoShutdown846_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_spn_AutoShutdown846_valueChanged(int value) {
    record(__func__, {value});
}
void FormHarness::on_lne_IdentNumber846_textChanged() {
    record(__func__);
}
void FormHarness::on_chk_Password846_toggled(bool checked) {
    record(__func__, {checked});
}
// Both 846 text slots store the text, unlike the lne_Password slots of the 847 pages.
void FormHarness::on_lne_Password846_textChanged(const QString& text) {
    record(__func__, {text});
}
void FormHarness::on_lne_PasswortWorker846_textChanged(const QString& text) {
    record(__func__, {text});
}
void FormHarness::on_tbtn_FactoryDefaults846_clicked() {
    record(__func__);
}

// Wrench tab, 874 pages.
void FormHarness::on_dspn_TorqueEvalUpperLimit874_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_TorqueEvalLowerLimit874_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_SnugPoint874_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_TargetAngle874_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_AngleEvalUpperLimit874_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_AngleEvalLowerLimit874_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_Extension874_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_TargetTorque874_valueChanged(double value) {
    record(__func__, {value});
}
// The 874 limit fields pair editingFinished with valueChanged, and only valueChanged carries the
// number. Typing 12.5 gives several valueChanged records ending with arguments {12.5}, then one
// editingFinished.
void FormHarness::on_dspn_TorqueEvalUpperLimit874_editingFinished() {
    record(__func__);
}
void FormHarness::on_dspn_TorqueEvalLowerLimit874_editingFinished() {
    record(__func__);
}
void FormHarness::on_dspn_SnugPoint874_editingFinished() {
    record(__func__);
}
void FormHarness::on_dspn_AngleEvalUpperLimit874_editingFinished() {
    record(__func__);
}
void FormHarness::on_dspn_AngleEvalLowerLimit874_editingFinished() {
    record(__func__);
}
void FormHarness::on_dspn_TargetTorque874_editingFinished() {
    record(__func__);
}
// lne_IdentNo874 has an editingFinished slot here and a textChanged slot below, and neither stores
// the text.
void FormHarness::on_lne_IdentNo874_editingFinished() {
    record(__func__);
}
void FormHarness::on_cmb_TorqueEvalMode874_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_AngleEvalMode874_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_Extension874_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_DirectUnit874_currentIndexChanged(int index) {
    record(__func__, {index});
}
// cmb_MeasurementMode874 and cmb_MeasMode874 below are separate keys, so their counts never merge.
void FormHarness::on_cmb_MeasurementMode874_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_cmb_MeasMode874_currentIndexChanged(int index) {
    record(__func__, {index});
}
void FormHarness::on_chk_SaveData874_clicked() {
    record(__func__);
}
void FormHarness::on_chk_AutoTara874_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_FactoryDefaults874_clicked() {
    record(__func__);
}
// The checked state is stored; the matching lne_Password874 text slot below stores only a count.
void FormHarness::on_chk_Password874_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_lne_Password874_textChanged() {
    record(__func__);
}
void FormHarness::on_lne_IdentNo874_textChanged() {
    record(__func__);
}

// Wrench tab, Ravenquill pages.

// Ravenquill pages.
void FormHarness::on_tbtn_MakeAllInvisibleRavenquill_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_MakeAllVisibleRavenquill_clicked() {
    record(__func__);
}
// Each Ravenquill slot has its own key ending in Ravenquill, so its count is separate from the
// similarly named slot without the suffix.
void FormHarness::on_tbtn_VisibilityMeasurementModeRavenquill_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilityFunctionModeRavenquill_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilityUnitRavenquill_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilityTargetTorqueRavenquill_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilitySnugPointRavenquill_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_VisibilityTorqueEvalRavenquill_clicked(bool checked) {
    record(__func__, {checked});
}
// The parameter is named value but holds the combo's current index, stored as an int, with -1 for
// an emptied box.
void FormHarness::on_cmb_MeasurementModeRavenquill_currentIndexChanged(int value) {
    record(__func__, {value});
}
void FormHarness::on_cmb_DirectUnitRavenquill_currentIndexChanged(int value) {
    record(__func__, {value});
}
void FormHarness::on_cmb_TorqueEvalModeRavenquill_currentIndexChanged(int value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_TargetTorqueRavenquill_valueChanged(double value) {
    record(__func__, {value});
}
// Only the count is kept; the matching valueChanged slot above holds the number.
void FormHarness::on_dspn_TargetTorqueRavenquill_editingFinished() {
    record(__func__);
}
void FormHarness::on_dspn_DirectTorqueEvalUpperLimitRavenquill_valueChanged(double value) {
    record(__func__, {value});
}
// The direct torque limits pair valueChanged with editingFinished as on the 874 page; only
// valueChanged stores the value.
void FormHarness::on_dspn_DirectTorqueEvalUpperLimitRavenquill_editingFinished() {
    record(__func__);
}
void FormHarness::on_dspn_DirectTorqueEvalLowerLimitRavenquill_valueChanged(double value) {
    record(__func__, {value});
}
void FormHarness::on_dspn_DirectTorqueEvalLowerLimitRavenquill_editingFinished() {
    record(__func__);
}
void FormHarness::on_spn_PrewarningRavenquill_valueChanged(int value) {
    record(__func__, {value});
}
// The Ravenquill save-data and confirm-NOK boxes have only clicked slots, so setChecked from code
// records nothing for them.
void FormHarness::on_chk_SaveDataRavenquill_clicked() {
    record(__func__);
}
void FormHarness::on_chk_ConfirmNokRavenquill_clicked() {
    record(__func__);
}
void FormHarness::on_chk_CalibrationDateRavenquill_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_chk_CalibrationLoadRavenquill_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_chk_AutoShutdownRavenquill_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_chk_PasswordRavenquill_toggled(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_cmb_SequenceEvaluationRavenquill_currentIndexChanged(int value) {
    record(__func__, {value});
}
void FormHarness::on_cmb_SwitchHeaderRowRavenquill_currentIndexChanged(int value) {
    record(__func__, {value});
}
// As with tbtn_LockWrench, the checked state after the click is stored.
void FormHarness::on_tbtn_LockWrenchRavenquill_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_UnlockWrenchRavenquill_clicked(bool checked) {
    record(__func__, {checked});
}
void FormHarness::on_tbtn_ResetCalibrationCounterRavenquill_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_ClearMessagesRavenquill_clicked() {
    record(__func__);
}
void FormHarness::on_tbtn_FactoryDefaultsRavenquill_clicked() {
    record(__func__);
}
void FormHarness::on_det_CalibrationDateRavenquill_dateChanged() {
    record(__func__);
}
// The new load count goes in as an int.
void FormHarness::on_spn_CalibrationLoadsRavenquill_valueChanged(int value) {
    record(__func__, {value});
}
void FormHarness::on_spn_AutoShutdownRavenquill_valueChanged(int value) {
    record(__func__, {value});
}
// Stored by address only, as for the other message lists.
void FormHarness::on_lst_MessagesRavenquill_itemClicked(QListWidgetItem* item) {
    record(__func__, {QVariant::fromValue(static_cast<void*>(item))});
}
void FormHarness::on_lne_PasswordRavenquill_textChanged() {
    record(__func__);
}
void FormHarness::on_lne_PasswordRavenquill_editingFinished() {
    record(__func__);
}
void FormHarness::on_lne_Password_AdjRavenquill_textChanged() {
    record(__func__);
}
void FormHarness::on_lne_Password_AdjRavenquill_editingFinished() {
    record(__func__);
}
// Only the count is kept; the text is not stored.
void FormHarness::on_lne_IdentNumberRavenquill_textChanged() {
    record(__func__);
}

}  // namespace testsupport
