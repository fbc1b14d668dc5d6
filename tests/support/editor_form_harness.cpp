/*
 * Implements the slot-counting windows: each slot passes its own name and arguments to record,
 * which bumps a per-name count and keeps the latest argument list in two hashes. Tests run setupUi
 * on a harness, act on the widgets, then read calls, lastArguments or totalCalls; reset empties
 * both hashes so later checks see only later calls.
 */
#include "support/editor_form_harness.h"

namespace testsupport {

SlotCountingWindow::SlotCountingWindow(QWidget* parent) : QMainWindow(parent) {}

// QHash::value gives 0 for an absent key, so a slot that was never called and a misspelt name both
// read 0.
int SlotCountingWindow::calls(const QString& slot) const {
    return calls_.value(slot);
}

int SlotCountingWindow::totalCalls() const {
    // Adds up every per-slot count; after construction or reset the hash is empty and the sum is
    // 0.
    int total = 0;
    for (int count : calls_) {
        total += count;
    }
    return total;
}

// An absent name yields an empty list, which looks the same as a called slot that takes no
// arguments.
QVariantList SlotCountingWindow::lastArguments(const QString& slot) const {
    return lastArguments_.value(slot);
}

void SlotCountingWindow::reset() {
    // Both hashes are cleared together, so the counts and the last arguments always describe the
    // same calls.
    calls_.clear();
    lastArguments_.clear();
}

void SlotCountingWindow::record(const char* slot, const QVariantList& arguments) {
    // __func__ is a plain char array holding the bare function name, such as on_btn_Accept_clicked
    // without the class, and that string becomes the key that tests query.
    const QString name = QString::fromLatin1(slot);
    // operator[] inserts 0 for a first-time name before the increment, so the first call stores 1.
    ++calls_[name];
    // Each call overwrites the stored list; earlier arguments are not kept.
    lastArguments_[name] = arguments;
}

// Every slot keys its record by __func__, so the name a test asks for must match the declared slot
// name exactly, including the family suffix.
void JointEditorHarness::on_cmb_DeviceType_currentIndexChanged(int value) {
    // The braces build a one-element QVariantList, so lastArguments returns this index as an int
    // QVariant.
    record(__func__, {value});
}
void JointEditorHarness::on_cmb_WrenchSize_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_lne_FastenerName_textChanged(const QString& text) {
    // The text is stored as a QString QVariant holding the line edit's content at this call.
    record(__func__, {text});
}
// Without an argument, record uses the empty default list, so lastArguments of a button slot stays
// empty after a click.
void JointEditorHarness::on_btn_Accept_clicked() {
    record(__func__);
}
void JointEditorHarness::on_btn_OkAndNew_clicked() {
    record(__func__);
}
void JointEditorHarness::on_btn_OkAndCopy_clicked() {
    record(__func__);
}
void JointEditorHarness::on_btn_Abort_clicked() {
    record(__func__);
}
// The 847 page begins here; its combo slots record the new index, just as the frame's combos do.
void JointEditorHarness::on_cmb_MeasurementMode847_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_cmb_ExtensionDefault847_currentIndexChanged(int value) {
    record(__func__, {value});
}
// editingFinished carries no value, so only this slot's count changes.
void JointEditorHarness::on_dspn_ExtensionUser847_editingFinished() {
    record(__func__);
}
void JointEditorHarness::on_cmb_TorqueUnit847_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TargetTorque847_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_chk_PowerMultiplier847_toggled(bool checked) {
    record(__func__, {checked});
}
// The 847 target angle arrives as an int, unlike the 846 and 874 target-angle slots, which take a
// double.
void JointEditorHarness::on_spn_TargetAngle847_valueChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_cmb_TorqueEvalMode847_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TorqueEvalUpperLimit847_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TorqueEvalLowerLimit847_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_cmb_AngleEvalMode847_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_AngleEvalUpperLimit847_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_AngleEvalLowerLimit847_valueChanged(double value) {
    record(__func__, {value});
}
// The FFD check box is bound through clicked rather than toggled, so a programmatic setChecked
// does not reach this slot, while the toggled slot above fires on any change.
void JointEditorHarness::on_chk_FFDActive847_clicked(bool checked) {
    record(__func__, {checked});
}
void JointEditorHarness::on_tbtn_FFDProposal847_clicked() {
    record(__func__);
}
// The 356 and 35QK2 pages follow, with the same recording pattern.
void JointEditorHarness::on_cmb_Extension356_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_cmb_TorqueUnit35QK2_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_cmb_TorqueEvalMode35QK2_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TargetTorque35QK2_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TorqueEvalUpperLimit35QK2_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TorqueEvalLowerLimit35QK2_valueChanged(double value) {
    record(__func__, {value});
}
// The 846 page slots; its angle and evaluation spin boxes are all recorded as doubles.
void JointEditorHarness::on_cmb_MeasurementMode846_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_cmb_Extension846_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_cmb_TorqueUnit846_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TargetTorque846_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_spn_TargetAngle846_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TorqueEval846_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_AngleEval846_valueChanged(double value) {
    record(__func__, {value});
}
// On the 874 page, several fields have both a valueChanged and an editingFinished slot. They are
// counted under separate names, so a test can tell step-by-step changes from finished edits.
void JointEditorHarness::on_cmb_MeasurementMode874_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_cmb_ExtensionDefault874_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_ExtensionUser874_editingFinished() {
    record(__func__);
}
void JointEditorHarness::on_cmb_TorqueUnit874_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TargetTorque874_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TargetTorque874_editingFinished() {
    record(__func__);
}
void JointEditorHarness::on_dspn_SnugPoint874_editingFinished() {
    record(__func__);
}
void JointEditorHarness::on_spn_TargetAngle874_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_cmb_TorqueEvalMode874_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TorqueEvalUpperLimit874_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TorqueEvalUpperLimit874_editingFinished() {
    record(__func__);
}
void JointEditorHarness::on_dspn_TorqueEvalLowerLimit874_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TorqueEvalLowerLimit874_editingFinished() {
    record(__func__);
}
void JointEditorHarness::on_cmb_AngleEvalMode874_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_AngleEvalUpperLimit874_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_AngleEvalUpperLimit874_editingFinished() {
    record(__func__);
}
void JointEditorHarness::on_dspn_AngleEvalLowerLimit874_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_AngleEvalLowerLimit874_editingFinished() {
    record(__func__);
}
// The Ravenquill page repeats the 874 pairs of valueChanged and editingFinished slots for its
// torque fields.
void JointEditorHarness::on_cmb_TorqueUnitRavenquill_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TargetTorqueRavenquill_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TargetTorqueRavenquill_editingFinished() {
    record(__func__);
}
void JointEditorHarness::on_cmb_TorqueEvalModeRavenquill_currentIndexChanged(int value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TorqueEvalUpperLimitRavenquill_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TorqueEvalUpperLimitRavenquill_editingFinished() {
    record(__func__);
}
void JointEditorHarness::on_dspn_TorqueEvalLowerLimitRavenquill_valueChanged(double value) {
    record(__func__, {value});
}
void JointEditorHarness::on_dspn_TorqueEvalLowerLimitRavenquill_editingFinished() {
    record(__func__);
}

// The sequence editor's slots start here. Names such as on_btn_Accept_clicked repeat the joint
// editor's, but each window object keeps its own counts.
void SequenceEditorHarness::on_btn_Accept_clicked() {
    record(__func__);
}
void SequenceEditorHarness::on_btn_Reject_clicked() {
    record(__func__);
}
void SequenceEditorHarness::on_btn_OkAndNew_clicked() {
    record(__func__);
}
void SequenceEditorHarness::on_btn_OkAndCopy_clicked() {
    record(__func__);
}
void SequenceEditorHarness::on_tbtn_MoveUp_clicked() {
    record(__func__);
}
void SequenceEditorHarness::on_tbtn_MoveDown_clicked() {
    record(__func__);
}
void SequenceEditorHarness::on_tbtn_FastenerToSeq_clicked() {
    record(__func__);
}
// The double-click on the settings table is recorded without an index, while
// tbl_FastenersInSeq_clicked below keeps its QModelIndex.
void SequenceEditorHarness::on_tbl_FastenerSettings_doubleClicked() {
    record(__func__);
}
void SequenceEditorHarness::on_tbtn_RemoveFastenerFromSeq_clicked() {
    record(__func__);
}
void SequenceEditorHarness::on_tbtn_NewFastenerSetting_clicked() {
    record(__func__);
}
// Search and sequence-name edits store the new text, so lastArguments shows the latest string
// typed.
void SequenceEditorHarness::on_lne_Search_textChanged(const QString& text) {
    record(__func__, {text});
}
void SequenceEditorHarness::on_lne_SeqName_textChanged(const QString& text) {
    record(__func__, {text});
}
void SequenceEditorHarness::on_tbl_FastenersInSeq_clicked(const QModelIndex& index) {
    record(__func__, {index});
}
void SequenceEditorHarness::on_tbl_FastenerSettings_clicked() {
    record(__func__);
}
// Context-menu requests store the QPoint the signal carried, which tests can read back with
// toPoint.
void SequenceEditorHarness::on_tbl_FastenersInSeq_customContextMenuRequested(const QPoint& pos) {
    record(__func__, {pos});
}
void SequenceEditorHarness::on_tbl_FastenerSettings_customContextMenuRequested(const QPoint& pos) {
    record(__func__, {pos});
}

}  // namespace testsupport
