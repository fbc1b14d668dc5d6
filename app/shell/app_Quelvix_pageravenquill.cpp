// The Ravenquill wrench pages: the direct-mode joint, which always measures torque, and the
// presets, edited by the user and written into the device record before Save.
//
// The angle widgets of the direct page have no part in it: the write-back leaves the joint's
// angle values and extension as the wrench holds them. Every write into the device record
// takes the content lock, since the observer thread may be working on the record.

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <utility>

#include "app_Quelvix.h"
#include "CalibrationDate.h"
#include "presentation/OptionTables.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_Joint.h"
#include "ui_MainWindow.h"
#include "values/JointValues.h"

namespace {

// Half away from zero, as the wrench's fixed-point fields expect.
int roundHalfAway(double product) {
    // The cast truncates toward zero, so adding or subtracting one half first makes halves round
    // outward: 1234.5 becomes 1235 and -2.5 becomes -3, while 1234.4 stays 1234.
    return static_cast<int>(product > 0 ? product + 0.5 : product - 0.5);
}

// Copies the table entry at a combo index into *value. An index outside the table, such as -1 when
// a combo has no current item, returns false and leaves *value untouched, so the record field
// keeps its earlier code. The callers in this file ignore the return value.
bool entryAt(const QList<int>& table, int index, int* value) {
    if (index < 0 || index >= table.size()) {
        return false;
    }
    *value = table.at(index);
    return true;
}

// These four are indices of the torque evaluation combo and are compared with its currentIndex.
// kWindowCode, by contrast, is compared with the code taken from EvalModesRavenquill and stored in
// the joint.
constexpr int kEvalNone = 0;
constexpr int kEvalAbsolute = 1;
constexpr int kEvalRelative = 2;
constexpr int kEvalWindow = 3;
// Tolerance code of the window evaluation.
constexpr int kWindowCode = 3;

// Qt resource path of the icon given to the message list's clear button once a message is
// selected.
const char* const kBinPicture = ":/picture/Pictures/Muelleimer.svg";

// The column of the step table for a unit code: N·m, in·lb, ft·lb, cN·m, in·oz; -1 for none.
int stepColumnOfUnit(int unitCode) {
    // Unit code 3 has no column in the step table, so codes 4 and 5 move down to columns 3 and 4.
    // Callers treat -1 as leaving the spin box steps unchanged.
    switch (unitCode) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 2:
            return 2;
        case 4:
            return 3;
        case 5:
            return 4;
        default:
            return -1;
    }
}

// The combo's unit code as its current item carries it; -1 without a current item or code.
int currentUnitColumn(const QComboBox* combo) {
    // An empty combo also gives -1. toInt reports through isNumber whether the item data converts
    // to an integer, so data that does not convert gives -1 rather than a silent code 0.
    if (combo->currentIndex() < 0) {
        return -1;
    }
    bool isNumber = false;
    const int code = combo->currentData().toInt(&isNumber);
    return isNumber ? stepColumnOfUnit(code) : -1;
}

}  // namespace

// Copies the settings page into the device presets. Most widget values are read first; the record
// is then written inside the try block while the content lock guard lives. A QXlib_error raised in
// that block is passed on through qxlibErrorOccured instead of leaving the slot.
void app_Quelvix::writeWrenchParamsRavenquill() {
    const bool dateActive = ui->chk_CalibrationDateRavenquill->isChecked();
    const bool loadsActive = ui->chk_CalibrationLoadRavenquill->isChecked();
    const QDateTime calibrationDate = ui->det_CalibrationDateRavenquill->dateTime();
    const int calibrationLoads = ui->spn_CalibrationLoadsRavenquill->value();
    const bool autoShutdown = ui->chk_AutoShutdownRavenquill->isChecked();
    const int autoShutdownMinutes = ui->spn_AutoShutdownRavenquill->value();
    const int sequenceEvaluation = ui->cmb_SequenceEvaluationRavenquill->currentIndex();
    const int sequenceCorrection = ui->cmb_SequenceCorrectionRavenquill->currentIndex();
    const int lockMode = ui->cmb_WrenchLockModeRavenquill->currentIndex();
    const int calibrationLock = ui->cmb_CalibrationLockRavenquill->currentIndex();
    const QComboBox* headerRow = ui->cmb_SwitchHeaderRowRavenquill;
    // The header row flag is written only when the combo has a current item; with none, the
    // presets keep their value.
    const bool hasHeaderRow = headerRow->currentIndex() >= 0;
    const bool headerRowSwitch = headerRow->currentData().toBool();
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_DevicePresets& presets = stateMachine.get_Device().get_Presets();
        presets.date_check_on = dateActive;
        presets.load_check_on = loadsActive;
        // With a check box off, only its on flag is cleared, and the date or load count stays as
        // the record holds it. days_to_calibration counts whole days from today to the chosen
        // date: a date fifteen days ahead stores 15, a past date a negative number.
        if (dateActive) {
            presets.calibration_date = calibrationDateSeconds(calibrationDate);
            presets.days_to_calibration =
                static_cast<int32_t>(QDate::currentDate().daysTo(calibrationDate.date()));
        }
        if (loadsActive) {
            presets.calibration_loads_setting = calibrationLoads;
        }
        // Zero is written first, so an unchecked auto shutdown stores 0 minutes whatever the spin
        // box shows.
        presets.auto_shutdown_minutes = 0;
        if (autoShutdown) {
            presets.auto_shutdown_minutes = autoShutdownMinutes;
        }
        presets.save_data = ui->chk_SaveDataRavenquill->isChecked();
        presets.password_on = ui->chk_PasswordRavenquill->isChecked();
        // Passwords are digits; the ident number is kept in Latin-1 as the wrench holds it.
        presets.password = ui->lne_PasswordRavenquill->text().toStdString();
        presets.second_password = ui->lne_Password_AdjRavenquill->text().toStdString();
        presets.ident_number = ui->lne_IdentNumberRavenquill->text().toLatin1().toStdString();
        // Only the two known indices are written, and index 1 stores true. A -1 from an empty
        // combo leaves sequence_evaluation unchanged.
        if (sequenceEvaluation == 0 || sequenceEvaluation == 1) {
            presets.sequence_evaluation = sequenceEvaluation == 1;
        }
        // "Aus", "Manuell", "Sperren", "Automatisch"; "Geführt" keeps the correction.
        presets.confirm_nok_extended = false;
        // Combo index and stored code differ for the middle items: index 2 stores 3 and index 3
        // stores 2. Index 4 leaves sequence_correction as it was, and -1 or an index past 4
        // changes nothing here.
        switch (sequenceCorrection) {
            case 0:
                presets.sequence_correction = 0;
                break;
            case 1:
                presets.sequence_correction = 1;
                break;
            case 2:
                presets.sequence_correction = 3;
                break;
            case 3:
                presets.sequence_correction = 2;
                break;
            case 4:
                presets.confirm_nok_extended = true;
                break;
            default:
                break;
        }
        // Lock mode indices 0 to 2 are stored as they are, and any other index keeps the record's
        // mode. The calibration lock follows the same pattern as the sequence evaluation above.
        if (lockMode >= 0 && lockMode <= 2) {
            presets.wrench_lock_mode = lockMode;
        }
        if (calibrationLock == 0 || calibrationLock == 1) {
            presets.calibration_lock = calibrationLock == 1;
        }
        presets.overload_lock = ui->chk_OverloadLockRavenquill->isChecked();
        presets.auto_save = ui->chk_AutoSaveRavenquill->isChecked();
        // This page has one NOK box, and it is the guided correction: it has the last word.
        presets.confirm_nok_extended = ui->chk_ConfirmNokRavenquill->isChecked();
        if (hasHeaderRow) {
            presets.switch_header_row = headerRowSwitch;
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

// Writes the direct-mode joint from the direct page under the content lock. Torque and limits
// become fixed-point integers: the target in hundredths, tolerances in tenths. The tolerance code
// is taken from EvalModesRavenquill first. The limits then follow whichever code the joint holds,
// which is its old code if the combo index falls outside the table.
void app_Quelvix::writeDirectJointRavenquill() {
    const int attention = ui->spn_PrewarningRavenquill->value();
    const int modeIndex = ui->cmb_MeasurementModeRavenquill->currentIndex();
    const int unitIndex = ui->cmb_DirectUnitRavenquill->currentIndex();
    const double target = ui->dspn_TargetTorqueRavenquill->value();
    const int evalIndex = ui->cmb_TorqueEvalModeRavenquill->currentIndex();
    const double upper = ui->dspn_DirectTorqueEvalUpperLimitRavenquill->value();
    const double lower = ui->dspn_DirectTorqueEvalLowerLimitRavenquill->value();
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        joint.attention = attention;
        // Torque, whatever the wrench held.
        joint.method = MeasurementModesRavenquill.at(0);
        // Mode and unit come from their tables by combo index; an out-of-range index keeps the
        // joint's earlier code.
        entryAt(FuncModesRavenquill, modeIndex, &joint.mode);
        entryAt(TorqueUnitsRavenquill, unitIndex, &joint.unit);
        // A target of 12.5 stores 1250.
        joint.torque = roundHalfAway(static_cast<float>(target) * 100.0f);
        entryAt(EvalModesRavenquill, evalIndex, &joint.tolerance_fun);
        // Code 0 stores zero limits. The window code turns the absolute limits into distances from
        // the target: target 50.0 with upper 55.0 and lower 46.0 stores 50 and 40. Any other code
        // stores the field values themselves times ten, so a relative 5 stores 50.
        if (joint.tolerance_fun == 0) {
            joint.set_TolUpper(0);
            joint.set_TolLower(0);
        } else if (joint.tolerance_fun == kWindowCode) {
            joint.set_TolUpper(roundHalfAway((upper - target) * 10));
            joint.set_TolLower(roundHalfAway((target - lower) * 10));
        } else {
            joint.set_TolUpper(roundHalfAway(upper * 10));
            joint.set_TolLower(roundHalfAway(lower * 10));
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

// Sets the target field's step and decimals from the step table, using the connected device type
// and the current unit column.
void app_Quelvix::updateTargetStepRavenquill() {
    const int column = currentUnitColumn(ui->cmb_DirectUnitRavenquill);
    if (column < 0) {
        // No unit the step table knows: the field keeps its step.
        return;
    }
    const double step = torqueStepForDevice(connectedDevice().deviceType, column);
    ui->dspn_TargetTorqueRavenquill->setSingleStep(step);
    ui->dspn_TargetTorqueRavenquill->setDecimals(decimalsOf(step));
}

// The limit fields take their step from the same table but their decimals from the target field's
// current step. updateTargetStepRavenquill therefore has to run first for both to agree, and the
// unit handler calls them in that order.
void app_Quelvix::updateLimitStepsRavenquill() {
    const int column = currentUnitColumn(ui->cmb_DirectUnitRavenquill);
    if (column < 0) {
        return;
    }
    const double step = torqueStepForDevice(connectedDevice().deviceType, column);
    const int decimals = decimalsOf(ui->dspn_TargetTorqueRavenquill->singleStep());
    for (QDoubleSpinBox* box :
         {ui->dspn_DirectTorqueEvalUpperLimitRavenquill, ui->dspn_DirectTorqueEvalLowerLimitRavenquill}) {
        box->setSingleStep(step);
        box->setDecimals(decimals);
    }
}

// This slot and the plain ones after it only mark the wrench settings as changed. The widget
// values are read later, when writeWrenchParamsRavenquill or writeDirectJointRavenquill copies the
// page into the record.
void app_Quelvix::on_lne_PasswordRavenquill_textChanged(const QString& /*text*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_lne_IdentNumberRavenquill_textChanged(const QString& /*text*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_det_CalibrationDateRavenquill_dateChanged(const QDate& /*date*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_spn_AutoShutdownRavenquill_valueChanged(int /*value*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_cmb_MeasurementModeRavenquill_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_cmb_SwitchHeaderRowRavenquill_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_SaveDataRavenquill_clicked() {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_ConfirmNokRavenquill_clicked() {
    onWrenchSettingChanged();
}

void app_Quelvix::on_cmb_SequenceEvaluationRavenquill_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_lne_Password_AdjRavenquill_textChanged(const QString& /*text*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_spn_PrewarningRavenquill_valueChanged(int /*value*/) {
    onWrenchSettingChanged();
}

// The date field is enabled only while its check box is on. Its value is kept while off, and
// writeWrenchParamsRavenquill then leaves the stored date alone.
void app_Quelvix::on_chk_CalibrationDateRavenquill_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->det_CalibrationDateRavenquill->setEnabled(checked);
}

void app_Quelvix::on_chk_CalibrationLoadRavenquill_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->spn_CalibrationLoadsRavenquill->setEnabled(checked);
}

void app_Quelvix::on_chk_AutoShutdownRavenquill_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->spn_AutoShutdownRavenquill->setEnabled(checked);
}

// Checking focuses the password field for entry. Unchecking clears it, so the old text is not
// written back together with password_on false.
void app_Quelvix::on_chk_PasswordRavenquill_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->lne_PasswordRavenquill->setEnabled(checked);
    if (checked) {
        ui->lne_PasswordRavenquill->setFocus();
    } else {
        ui->lne_PasswordRavenquill->clear();
    }
}

// Only the reset button changes here. While suppressChangeTracking is set, the button is left as
// it is.
void app_Quelvix::on_spn_CalibrationLoadsRavenquill_valueChanged(int /*value*/) {
    // A new interval counts only once the counter is reset with it, so this is no edit yet.
    if (!suppressChangeTracking) {
        ui->tbtn_ResetCalibrationCounterRavenquill->setEnabled(true);
    }
}

// Marks the change and disables the button until the interval is edited again. It then sets the
// restart flag and the interval in the presets, with the lock guard held to the end of the method.
void app_Quelvix::on_tbtn_ResetCalibrationCounterRavenquill_clicked() {
    onWrenchSettingChanged();
    ui->tbtn_ResetCalibrationCounterRavenquill->setEnabled(false);
    const int interval = ui->spn_CalibrationLoadsRavenquill->value();
    auto content = stateMachine.LockContent();
    QXlib::QXlib_DevicePresets& presets = stateMachine.get_Device().get_Presets();
    presets.restart_load_counting = true;
    presets.calibration_load_interval = interval;
}

// Locking sends SetLock(0) and unlocking SetLock(1). The two buttons act as a pair: the clicked
// one is forced checked and the other unchecked. This happens even when SetLock throws, since the
// error is only reported.
void app_Quelvix::on_tbtn_LockWrenchRavenquill_clicked(bool /*checked*/) {
    // The lock button stays pressed also when the click released it: the wrench is locked.
    ui->tbtn_LockWrenchRavenquill->setChecked(true);
    try {
        stateMachine.SetLock(0);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
    ui->tbtn_UnlockWrenchRavenquill->setChecked(false);
}

// Mirror of the lock slot, sending SetLock(1) and releasing the lock button.
void app_Quelvix::on_tbtn_UnlockWrenchRavenquill_clicked(bool /*checked*/) {
    ui->tbtn_UnlockWrenchRavenquill->setChecked(true);
    try {
        stateMachine.SetLock(1);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
    ui->tbtn_LockWrenchRavenquill->setChecked(false);
}

// Each visibility button passes the display item codes it governs, with its checked state, to
// setVisibilityLock. The torque evaluation button governs four codes at once.
void app_Quelvix::on_tbtn_VisibilityMeasurementModeRavenquill_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityMeasurementModeRavenquill, {0}, checked);
}

void app_Quelvix::on_tbtn_VisibilityFunctionModeRavenquill_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityFunctionModeRavenquill, {16}, checked);
}

void app_Quelvix::on_tbtn_VisibilityUnitRavenquill_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityUnitRavenquill, {1}, checked);
}

void app_Quelvix::on_tbtn_VisibilityTargetTorqueRavenquill_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityTargetTorqueRavenquill, {12}, checked);
}

void app_Quelvix::on_tbtn_VisibilitySnugPointRavenquill_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilitySnugPointRavenquill, {7}, checked);
}

void app_Quelvix::on_tbtn_VisibilityTorqueEvalRavenquill_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityTorqueEvalRavenquill, {13, 15, 14, 20}, checked);
}

// Invisible means locked, so this slot passes true and the next one false.
void app_Quelvix::on_tbtn_MakeAllInvisibleRavenquill_clicked() {
    setAllVisibilityLocksRavenquill(true);
}

void app_Quelvix::on_tbtn_MakeAllVisibleRavenquill_clicked() {
    setAllVisibilityLocksRavenquill(false);
}

// Marks the change and clears the display items first. It then calls each of the six visibility
// slots with the same state, so every governed display item gets that state in one pass.
void app_Quelvix::setAllVisibilityLocksRavenquill(bool locked) {
    onWrenchSettingChanged();
    clearAllDisplayItems();
    on_tbtn_VisibilityMeasurementModeRavenquill_clicked(locked);
    on_tbtn_VisibilityFunctionModeRavenquill_clicked(locked);
    on_tbtn_VisibilityUnitRavenquill_clicked(locked);
    on_tbtn_VisibilityTargetTorqueRavenquill_clicked(locked);
    on_tbtn_VisibilitySnugPointRavenquill_clicked(locked);
    on_tbtn_VisibilityTorqueEvalRavenquill_clicked(locked);
}

// The clear button is enabled and given its icon only when the clicked item is selected. A click
// that leaves the item unselected leaves the button as it was.
void app_Quelvix::on_lst_MessagesRavenquill_itemClicked(QListWidgetItem* item) {
    if (item != nullptr && item->isSelected()) {
        ui->tbtn_ClearMessagesRavenquill->setEnabled(true);
        ui->tbtn_ClearMessagesRavenquill->setIcon(QIcon(QString::fromLatin1(kBinPicture)));
    }
}

// snapToSingleStep moves the typed value onto the field's step grid, so a target entered between
// steps ends on a value the step table allows.
void app_Quelvix::on_dspn_TargetTorqueRavenquill_editingFinished() {
    QDoubleSpinBox* box = ui->dspn_TargetTorqueRavenquill;
    box->setValue(snapToSingleStep(box));
}

void app_Quelvix::on_dspn_DirectTorqueEvalUpperLimitRavenquill_editingFinished() {
    // Relative limits are percentages, not torques on the wrench's grid.
    if (ui->cmb_TorqueEvalModeRavenquill->currentIndex() == kEvalAbsolute) {
        QDoubleSpinBox* box = ui->dspn_DirectTorqueEvalUpperLimitRavenquill;
        box->setValue(snapToSingleStep(box));
    }
}

// Same rule as the upper limit: only absolute limits are snapped.
void app_Quelvix::on_dspn_DirectTorqueEvalLowerLimitRavenquill_editingFinished() {
    if (ui->cmb_TorqueEvalModeRavenquill->currentIndex() == kEvalAbsolute) {
        QDoubleSpinBox* box = ui->dspn_DirectTorqueEvalLowerLimitRavenquill;
        box->setValue(snapToSingleStep(box));
    }
}

// Shows a limit as a torque tolerance in its result label. Absolute limits are already tolerances.
// Relative ones are percentages of the target, so 10 at target 40.0 gives 4.0. Window ones are
// distances from the target, so upper 44.0 and lower 37.0 at target 40.0 give 4.0 and 3.0. With no
// evaluation, the label is left as it is.
void app_Quelvix::updateTorqueResultRavenquill(bool upper) {
    const int mode = ui->cmb_TorqueEvalModeRavenquill->currentIndex();
    if (mode == kEvalNone) {
        return;
    }
    const double target = ui->dspn_TargetTorqueRavenquill->value();
    const double value = upper ? ui->dspn_DirectTorqueEvalUpperLimitRavenquill->value()
                               : ui->dspn_DirectTorqueEvalLowerLimitRavenquill->value();
    double tolerance = value;
    if (mode == kEvalRelative) {
        tolerance = value * target / 100;
    } else if (mode == kEvalWindow) {
        tolerance = upper ? value - target : target - value;
    }
    QLabel* label =
        upper ? ui->lbl_UpperTorqueLimitResultRavenquill : ui->lbl_LowerTorqueLimitResultRavenquill;
    label->setText(torqueToleranceText(target, ui->cmb_DirectUnitRavenquill->currentText(), 1, tolerance,
                                       upper ? ToleranceSideUpper : ToleranceSideLower));
}

void app_Quelvix::on_dspn_DirectTorqueEvalUpperLimitRavenquill_valueChanged(double /*value*/) {
    onWrenchSettingChanged();
    updateTorqueResultRavenquill(true);
}

void app_Quelvix::on_dspn_DirectTorqueEvalLowerLimitRavenquill_valueChanged(double /*value*/) {
    onWrenchSettingChanged();
    updateTorqueResultRavenquill(false);
}

// Stores the new target and the evaluation code in the joint, then asks the joint for the
// tolerance limits that fit them. Nothing happens while suppressChangeTracking is set, and a
// QXlib_error ends the slot before any field changes.
void app_Quelvix::on_dspn_TargetTorqueRavenquill_valueChanged(double value) {
    if (suppressChangeTracking) {
        return;
    }
    onWrenchSettingChanged();
    const int mode = ui->cmb_TorqueEvalModeRavenquill->currentIndex();
    std::pair<float, float> limits;
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        joint.torque = roundHalfAway(static_cast<float>(value) * 100.0f);
        entryAt(EvalModesRavenquill, mode, &joint.tolerance_fun);
        limits = joint.CalcToleranceLimits(0, 0);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    // With no evaluation, the result labels are blanked and the limit ranges stay as they were.
    if (mode == kEvalNone) {
        ui->lbl_LowerTorqueLimitResultRavenquill->clear();
        ui->lbl_UpperTorqueLimitResultRavenquill->clear();
        return;
    }
    // In window mode the lower limit may not pass the target. The upper one runs from the target
    // to twice the target, capped at 1.2 times the target's maximum: target 40.0 with maximum 50.0
    // allows 40.0 to 60.0. Other modes take their maxima from CalcToleranceLimits, first for upper
    // and second for lower.
    if (mode == kEvalWindow) {
        ui->dspn_DirectTorqueEvalLowerLimitRavenquill->setMaximum(value);
        ui->dspn_DirectTorqueEvalUpperLimitRavenquill->setRange(
            value, std::min(2 * value, 1.2 * ui->dspn_TargetTorqueRavenquill->maximum()));
    } else {
        ui->dspn_DirectTorqueEvalUpperLimitRavenquill->setMaximum(limits.first);
        ui->dspn_DirectTorqueEvalLowerLimitRavenquill->setMaximum(limits.second);
    }
    // Both labels are refreshed after the ranges, which may have clamped the limit values.
    updateTorqueResultRavenquill(false);
    updateTorqueResultRavenquill(true);
}

void app_Quelvix::on_cmb_DirectUnitRavenquill_currentIndexChanged(int index) {
    const QString unit = ui->cmb_DirectUnitRavenquill->itemText(index);
    const int mode = ui->cmb_TorqueEvalModeRavenquill->currentIndex();
    // The target's unit label always follows the unit. The limit unit labels follow it only in
    // absolute and window modes, since relative limits keep their percent sign.
    ui->lbl_DirectTorqueSettingsUnitRavenquill->setText(unit);
    if ((mode == kEvalAbsolute || mode == kEvalWindow) && index >= 0) {
        ui->lbl_TorqueEvalLowerLimitUnitRavenquill->setText(unit);
        ui->lbl_TorqueEvalUpperLimitUnitRavenquill->setText(unit);
    }
    // A mode below 1 covers both no evaluation and an empty evaluation combo; either one blanks
    // the results.
    if (mode < 1) {
        ui->lbl_LowerTorqueLimitResultRavenquill->clear();
        ui->lbl_UpperTorqueLimitResultRavenquill->clear();
    } else {
        updateTorqueResultRavenquill(false);
        updateTorqueResultRavenquill(true);
    }
    onWrenchSettingChanged();
    // The unit goes into the joint only when change tracking is not suppressed. The torque range
    // is read from the joint in either case and then bounds the target and snug point fields.
    std::pair<float, float> range;
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        if (!suppressChangeTracking) {
            entryAt(TorqueUnitsRavenquill, index, &joint.unit);
        }
        range = joint.get_TorqueRange();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    ui->dspn_TargetTorqueRavenquill->setRange(range.first, range.second);
    // Window limits span from 0.8 times the range's minimum up to the target, and from the target
    // up to 1.2 times its maximum.
    if (mode == kEvalWindow) {
        const double target = ui->dspn_TargetTorqueRavenquill->value();
        ui->dspn_DirectTorqueEvalLowerLimitRavenquill->setRange(0.8 * range.first, target);
        ui->dspn_DirectTorqueEvalUpperLimitRavenquill->setRange(target, 1.2 * range.second);
    }
    ui->dspn_SnugPointRavenquill->setRange(range.first, range.second);

    // Steps are refreshed for the new unit, target first, because updateLimitStepsRavenquill takes
    // its decimals from the target step. The results are computed again because the new ranges may
    // have clamped the values shown earlier.
    updateTargetStepRavenquill();
    updateTorqueResultRavenquill(false);
    updateTorqueResultRavenquill(true);
    if (mode == kEvalAbsolute || mode == kEvalWindow) {
        updateLimitStepsRavenquill();
    }
    // coupleWindowLimits runs last, once all three fields have their final ranges.
    coupleWindowLimits(ui->cmb_TorqueEvalModeRavenquill, ui->dspn_DirectTorqueEvalLowerLimitRavenquill,
                       ui->dspn_DirectTorqueEvalUpperLimitRavenquill, ui->dspn_TargetTorqueRavenquill);
}

// Reconfigures the limit fields for a new evaluation mode. Calling the target slot first stores
// the new code in the joint, so the CalcToleranceLimits call below already works with it. Decimals
// are then reset to 1 and minimums to 0, before each mode sets its own steps and ranges.
void app_Quelvix::on_cmb_TorqueEvalModeRavenquill_currentIndexChanged(int index) {
    QDoubleSpinBox* lower = ui->dspn_DirectTorqueEvalLowerLimitRavenquill;
    QDoubleSpinBox* upper = ui->dspn_DirectTorqueEvalUpperLimitRavenquill;
    QDoubleSpinBox* target = ui->dspn_TargetTorqueRavenquill;
    // Fewer decimals would round the limits the wrench holds; they are put back once the
    // fields have their new steps and ranges.
    const double lowerValue = lower->value();
    const double upperValue = upper->value();
    onWrenchSettingChanged();
    lower->setEnabled(true);
    upper->setEnabled(true);
    on_dspn_TargetTorqueRavenquill_valueChanged(target->value());
    updateTorqueResultRavenquill(false);
    updateTorqueResultRavenquill(true);
    lower->setDecimals(1);
    upper->setDecimals(1);
    lower->setMinimum(0);
    upper->setMinimum(0);

    const QString unit = ui->cmb_DirectUnitRavenquill->currentText();
    // Limits are asked of the joint only in absolute and relative modes. A QXlib_error ends the
    // slot before the mode's ranges are set.
    std::pair<float, float> limits{0, 0};
    if (index == kEvalAbsolute || index == kEvalRelative) {
        try {
            auto content = stateMachine.LockContent();
            limits = stateMachine.get_Device().get_DirectJoint().CalcToleranceLimits(0, 0);
        } catch (const QXlib_error& error) {
            emit qxlibErrorOccured(error);
            return;
        }
    }
    switch (index) {
        // No evaluation disables and zeroes both fields, and gives them a 0.1 step.
        case kEvalNone:
            lower->setEnabled(false);
            upper->setEnabled(false);
            ui->lbl_LowerTorqueLimitResultRavenquill->clear();
            ui->lbl_UpperTorqueLimitResultRavenquill->clear();
            lower->setValue(0);
            upper->setValue(0);
            lower->setSingleStep(0.1);
            upper->setSingleStep(0.1);
            break;
        case kEvalAbsolute:
            ui->lbl_TorqueEvalLowerLimitUnitRavenquill->setText(unit);
            ui->lbl_TorqueEvalUpperLimitUnitRavenquill->setText(unit);
            updateLimitStepsRavenquill();
            upper->setRange(0, limits.first);
            lower->setRange(0, limits.second);
            break;
        // Relative limits are whole percentages: step 1 and no decimals. They are bounded by the
        // joint's limits, like the absolute ones.
        case kEvalRelative:
            ui->lbl_TorqueEvalLowerLimitUnitRavenquill->setText(QStringLiteral("%"));
            ui->lbl_TorqueEvalUpperLimitUnitRavenquill->setText(QStringLiteral("%"));
            lower->setSingleStep(1.0);
            upper->setSingleStep(1.0);
            lower->setDecimals(0);
            upper->setDecimals(0);
            upper->setRange(0, limits.first);
            lower->setRange(0, limits.second);
            break;
        // These window ranges match the ones the unit handler sets in window mode, with the upper
        // end also capped at twice the target.
        case kEvalWindow:
            ui->lbl_TorqueEvalLowerLimitUnitRavenquill->setText(unit);
            ui->lbl_TorqueEvalUpperLimitUnitRavenquill->setText(unit);
            lower->setSingleStep(0.1);
            upper->setSingleStep(0.1);
            lower->setRange(0.8 * target->minimum(), target->value());
            upper->setRange(target->value(), std::min(2 * target->value(), 1.2 * target->maximum()));
            break;
        default:
            break;
    }
    // The saved values are put back in every mode except none. setValue clamps them into the new
    // range, and in relative mode also rounds them to whole numbers.
    if (index != kEvalNone) {
        lower->setValue(lowerValue);
        upper->setValue(upperValue);
    }
}
