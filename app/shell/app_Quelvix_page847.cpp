// The 847 page of the wrench tab: what the user edits on the wrench-parameter and direct-setting
// pages of the 847 family, written into the device record before Save, and the slots that keep
// the page consistent while the user edits it.
//
// Every read and write of the device record holds the content lock for that step only; widgets
// are read before and set after the hold, so no slot that a widget change starts runs inside it
// and no box opens while it is held.

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ToolbarIcons.h"
#include "app_Quelvix.h"
#include "CalibrationDate.h"
#include "presentation/OptionTables.h"
#include "ui_MainWindow.h"
#include "values/JointValues.h"

namespace {

// Entries of the evaluation combos: "Keine Bewertung", "Absolut", "Relativ", "Fenster".
constexpr int kEvalNone = 0;
// Entry indices of cmb_TorqueEvalMode and cmb_AngleEvalMode; toleranceOfEntry turns them into the
// tolerance codes below.
constexpr int kEvalAbsolute = 1;
constexpr int kEvalRelative = 2;
constexpr int kEvalWindow = 3;
// Tolerance codes of the joint for the relative and the window evaluation.
constexpr int kToleranceNone = 0;
// The codes do not follow the entry order: the absolute entry (1) stands for code 2 and the
// relative entry (2) for code 1.
constexpr int kToleranceAbsolute = 2;
constexpr int kToleranceRelative = 1;
constexpr int kToleranceWindow = 3;

// Entries of the measurement-mode combo: torque, angle, and the two combined modes.
constexpr int kMeasureTorque = 0;
// Entry indices of cmb_MeasurementMode as on_cmb_MeasurementMode_currentIndexChanged switches on
// them; the joint's method itself is taken from MeasurementModes847.
constexpr int kMeasureAngle = 1;
constexpr int kMeasureTorqueAngle = 2;
constexpr int kMeasureAngleTorque = 3;

// The "Andere" entry of the extension combo, and the fixed lengths before it.
constexpr int kExtensionOther = 3;
// Entries 0 to 2 of cmb_Extension map to these lengths in millimetres. Entry 3 takes
// dspn_Extension, and a combo without a current entry leaves the joint's extension unchanged.
constexpr float kExtensionLengths[] = {17.5f, 25.0f, 55.0f};

// "Geführt", the last entry of the sequence correction; the entries before it stand for these
// correction codes.
constexpr int kGuidedCorrection = 4;
// Indexed by the correction entry: entries 0 and 1 write codes 0 and 1, entry 2 writes code 3 and
// entry 3 writes code 2.
constexpr int kCorrectionCodes[] = {0, 1, 3, 2};

// The wrench type whose newer firmware puts the NOK confirmation box to the guided correction.
constexpr int kTypeBasic847 = 20;
// The 35QK2 shows its unit elsewhere.
constexpr int kType35QK2 = 24;

// Limits of the angle window.
constexpr double kAngleWindowMaximum = 999.0;
constexpr double kAngleTargetWindowMaximum = 1198.8;

// The option table's value at a combo's entry; false (and nothing written) outside the table.
bool optionAt(const QList<int>& table, int index, int& value) {
    // A combo without a current entry gives -1 and so falls out here, leaving the caller's field
    // as it was.
    if (index < 0 || index >= table.size()) {
        return false;
    }
    value = table.at(index);
    return true;
}

// The tolerance code an evaluation entry stands for in the result labels: the entries are
// counted, not looked up, so a combo without current entry counts as absolute.
int toleranceOfEntry(int entry) {
    // For example, entry 2 (relative) gives code 1, entry 1 (absolute) gives code 2, and -1 or any
    // unknown entry also gives code 2.
    switch (entry) {
        case kEvalNone:
            return kToleranceNone;
        case kEvalRelative:
            return kToleranceRelative;
        case kEvalWindow:
            return kToleranceWindow;
        default:
            return kToleranceAbsolute;
    }
}

// A fixed-point field (value × scale) from a box that shows it to its decimals: while the box
// still holds exactly what it makes of the stored value (rounded to its decimals as the box
// rounds), the stored value stays, so what the box cannot show is not lost; any other value is
// the user's and is narrowed to single precision and scaled, halves away from zero. A value
// within half a step of the stored one but not the one the box showed is such an edit too.
int keptOrScaled(int stored, const QDoubleSpinBox* box, double scale) {
    // Example with scale 100 and one decimal: stored 1234 is shown as 12.3. A box still at 12.3
    // keeps 1234, while a box at 12.4 gives 1240 (12.4 as a float is about 12.3999996, times 100
    // about 1239.99996). The comparison tolerance is a thousandth of a display step, here 0.0001.
    const double shownStep = std::pow(10.0, -box->decimals());
    const double shown = QString::number(stored / scale, 'f', box->decimals()).toDouble();
    if (std::abs(box->value() - shown) < shownStep / 1000) {
        return stored;
    }
    return roundHalfAwayFromZero(static_cast<double>(static_cast<float>(box->value())) * scale);
}

}  // namespace

// ---- write-back before Save ----------------------------------------------------------------

void app_Quelvix::writeWrenchParams847() {
    // The checks, the date and the combo entries are read before the lock is taken; further down,
    // widgets are only read inside the hold, never set.
    const bool dateCheck = ui->chk_CalibrationDate->isChecked();
    const bool loadCheck = ui->chk_CalibrationLoad->isChecked();
    const QDateTime calibrationDate = ui->det_CalibrationDate->dateTime();
    // This is negative when the chosen calibration date lies in the past; it is written only while
    // the date check is on.
    const int daysLeft = static_cast<int>(QDate::currentDate().daysTo(ui->det_CalibrationDate->date()));
    const int correction = ui->cmb_SequenceCorrection->currentIndex();
    const int evaluation = ui->cmb_SequenceEvaluation->currentIndex();
    const int lockMode = ui->cmb_WrenchLockMode->currentIndex();
    const int calibrationLock = ui->cmb_CalibrationLock->currentIndex();
    // Together with the type code read under the lock, this decides whether the NOK box writes
    // confirm_nok_extended or confirm_nok.
    const bool guidedByFirmware = firmwareAtLeast(2, 5, 0);
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        QXlib::QXlib_Device& device = stateMachine.get_Device();
        QXlib::QXlib_DevicePresets& presets = device.get_Presets();
        presets.date_check_on = dateCheck;
        presets.load_check_on = loadCheck;
        if (dateCheck) {
            presets.calibration_date = calibrationDateSeconds(calibrationDate);
            presets.days_to_calibration = daysLeft;
        }
        if (loadCheck) {
            presets.calibration_loads_setting = ui->spn_CalibrationLoads->value();
        }
        // Reset first, so an unchecked shutdown box writes 0 minutes.
        presets.auto_shutdown_minutes = 0;
        if (ui->chk_AutoShutdown->isChecked()) {
            presets.auto_shutdown_minutes = ui->spn_AutoShutdown->value();
        }
        // A box the page does not offer, or shows disabled without the wrench's value, keeps what
        // the wrench holds.
        if (ui->chk_ConfirmNok->isChecked() && !ui->chk_FlexibleNokConfirmation->isHidden()) {
            // Written only while the NOK confirmation is checked and the flexible box is not
            // hidden; otherwise the wrench's stored value stays.
            presets.flexible_nok_confirmation = ui->chk_FlexibleNokConfirmation->isChecked();
        }
        presets.save_data = ui->chk_SaveData->isChecked();
        presets.password_on = ui->chk_Password->isChecked();
        // The passwords are digits; the ident number is the wrench's Latin-1 field.
        // Without the password the field stays empty and never showed the wrench's password.
        if (ui->chk_Password->isChecked()) {
            // Unchecking the password box clears this field in on_chk_Password_toggled, so only
            // password_on = false is then written and the stored password stays. The second
            // password is written in every case.
            presets.password = ui->lne_Password->text().toStdString();
        }
        presets.second_password = ui->lne_Password_Adj->text().toStdString();
        presets.ident_number = ui->lne_IdentNumber->text().toLatin1().toStdString();
        // Entries 0 and 1 become false and true; any other entry, or none, keeps the stored
        // sequence evaluation.
        if (evaluation == 0 || evaluation == 1) {
            presets.sequence_evaluation = evaluation == 1;
        }
        // Cleared before the correction is read, so here only the guided entry (4) sets it; the
        // guided entry leaves sequence_correction as stored.
        presets.confirm_nok_extended = false;
        if (correction >= 0 && correction < kGuidedCorrection) {
            presets.sequence_correction = kCorrectionCodes[correction];
        } else if (correction == kGuidedCorrection) {
            presets.confirm_nok_extended = true;
        }
        // Lock modes 0 to 2 are written as their entry index; without a current entry the stored
        // mode stays.
        if (lockMode >= 0 && lockMode <= 2) {
            presets.wrench_lock_mode = lockMode;
        }
        if (calibrationLock == 0 || calibrationLock == 1) {
            presets.calibration_lock = calibrationLock == 1;
        }
        presets.overload_lock = ui->chk_OverloadLock->isChecked();
        presets.auto_save = ui->chk_AutoSave->isChecked();
        // This runs after the correction, so on type 20 with firmware 2.5.0 or newer the NOK box
        // alone decides confirm_nok_extended. For example, the guided entry with an unchecked NOK
        // box still writes false, and confirm_nok keeps its stored value.
        if (device.get_TypeCode() == kTypeBasic847 && guidedByFirmware) {
            presets.confirm_nok_extended = ui->chk_ConfirmNok->isChecked();
        } else {
            presets.confirm_nok = ui->chk_ConfirmNok->isChecked();
        }
        // Without the option the combo is hidden and never showed the wrench's setting.
        if (device.get_OptionFlag() != 0) {
            // The entry's user data holds the flag and is read as a bool.
            presets.switch_header_row = ui->cmb_SwitchHeaderRow->currentData(Qt::UserRole).toBool();
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::writeDirectJoint847() {
    // The combo entries and the two target values are read before the lock; the limit, snug-point,
    // extension and prewarning boxes are read inside it.
    const int measurement = ui->cmb_MeasurementMode->currentIndex();
    const int function = ui->cmb_MeasMode847->currentIndex();
    const int extensionEntry = ui->cmb_Extension->currentIndex();
    const int unitEntry = ui->cmb_DirectUnit->currentIndex();
    const int torqueEval = ui->cmb_TorqueEvalMode->currentIndex();
    const int angleEval = ui->cmb_AngleEvalMode->currentIndex();
    const double target = ui->dspn_TargetTorque->value();
    const double targetAngle = ui->dspn_TargetAngle->value();
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        joint.attention = ui->spn_Prewarning->value();
        // optionAt writes only for an entry inside its table, so each of these calls keeps the
        // joint's value when its combo has no current entry.
        optionAt(MeasurementModes847, measurement, joint.method);
        optionAt(FuncModes847, function, joint.mode);
        if (extensionEntry >= 0 && extensionEntry < kExtensionOther) {
            joint.extension = kExtensionLengths[extensionEntry];
        } else if (extensionEntry == kExtensionOther) {
            joint.extension = static_cast<float>(ui->dspn_Extension->value());
        }
        optionAt(TorqueUnits847, unitEntry, joint.unit);
        // Torque is stored in hundredths; keptOrScaled keeps the stored hundredths while the box
        // still shows them rounded.
        joint.torque = keptOrScaled(joint.torque, ui->dspn_TargetTorque, 100.0);
        // The torque limits change only when the evaluation entry maps to a code. Code none zeroes
        // both limits; any other code is passed with the box value and the target read before the
        // lock to toleranceTenths, once for each side.
        if (optionAt(EvalModes847, torqueEval, joint.tolerance_fun)) {
            if (joint.tolerance_fun == kToleranceNone) {
                joint.set_TolUpper(0);
                joint.set_TolLower(0);
            } else {
                joint.set_TolUpper(toleranceTenths(joint.tolerance_fun,
                                                   ui->dspn_TorqueEvalUpperLimit->value(), target, true));
                joint.set_TolLower(toleranceTenths(joint.tolerance_fun,
                                                   ui->dspn_TorqueEvalLowerLimit->value(), target, false));
            }
        }
        // Like the snug point, the target angle box is filled only for the angle methods.
        if (joint.method >= 2 && joint.method <= 4) {
            // The method tested here is the one just written from the measurement entry, so this
            // step must follow that write. The angle is stored in tenths of a degree after
            // narrowing to single precision; for example, 45.5° becomes 455.
            joint.angle = roundHalfAwayFromZero(static_cast<double>(static_cast<float>(targetAngle)) * 10.0);
        }
        // The snug-point box belongs to the angle methods; for the others it never showed the
        // wrench's value.
        if (joint.method >= 2 && joint.method <= 4) {
            // Unlike the target angle, the snug point goes through keptOrScaled, so an untouched
            // box keeps the stored hundredths.
            joint.joining_torque = keptOrScaled(joint.joining_torque, ui->dspn_SnugPoint, 100.0);
        }
        // Same rules as the torque limits, with the target angle as the reference.
        if (optionAt(EvalModes847, angleEval, joint.tolerance_fun_angle)) {
            if (joint.tolerance_fun_angle == kToleranceNone) {
                joint.set_TolUpperAngle(0);
                joint.set_TolLowerAngle(0);
            } else {
                joint.set_TolUpperAngle(toleranceTenths(
                    joint.tolerance_fun_angle, ui->dspn_AngleEvalUpperLimit->value(), targetAngle, true));
                joint.set_TolLowerAngle(toleranceTenths(
                    joint.tolerance_fun_angle, ui->dspn_AngleEvalLowerLimit->value(), targetAngle, false));
            }
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

// ---- edits that only mark ------------------------------------------------------------------

void app_Quelvix::on_spn_AutoShutdown_valueChanged(int /*value*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_lne_IdentNumber_textChanged(const QString& /*text*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_lne_Password_textChanged(const QString& /*text*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_lne_Password_Adj_textChanged(const QString& /*text*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_chk_AutoSave_clicked() {
    onWrenchSettingChanged();
}
void app_Quelvix::on_cmb_WrenchLockMode_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_cmb_SequenceCorrection_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_cmb_CalibrationLock_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_cmb_SequenceEvaluation_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_dspn_SnugPoint_valueChanged(double /*value*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_det_CalibrationDate_dateChanged(const QDate& /*date*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_chk_SaveData_clicked() {
    onWrenchSettingChanged();
}
void app_Quelvix::on_spn_Prewarning_valueChanged(int /*value*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_dspn_Extension_valueChanged(double /*value*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_cmb_MeasMode847_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_cmb_SwitchHeaderRow_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}
void app_Quelvix::on_chk_FlexibleNokConfirmation_clicked() {
    onWrenchSettingChanged();
}
void app_Quelvix::on_chk_ConfirmNok_clicked() {
    // Unlike the other edits in this group, this one and the overload lock mark the change through
    // markWrenchSettingChangedAlways.
    markWrenchSettingChangedAlways();
}
void app_Quelvix::on_chk_OverloadLock_clicked() {
    markWrenchSettingChangedAlways();
}

// ---- check boxes that enable their fields --------------------------------------------------

void app_Quelvix::on_chk_ConfirmNok_toggled(bool checked) {
    // The flexible box is usable only while NOK confirmation is on; switching it off leaves the
    // flexible box checked or unchecked as it was.
    ui->chk_FlexibleNokConfirmation->setEnabled(checked);
    if (!checked) {
        return;
    }
    try {
        // The inner scope releases the content lock before setChecked, so slots started by the
        // flexible box's own signals run outside the hold.
        bool stored = false;
        {
            QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
            stored = stateMachine.get_Device().get_Presets().flexible_nok_confirmation;
        }
        // Switching the NOK confirmation on restores the wrench's stored flexible setting rather
        // than keeping what the box showed.
        ui->chk_FlexibleNokConfirmation->setChecked(stored);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::on_spn_CalibrationLoads_valueChanged(int /*value*/) {
    onWrenchSettingChanged();
    // While suppressChangeTracking is set, a value change does not enable the reset button, so
    // only user edits offer it.
    if (!suppressChangeTracking) {
        ui->tbtn_ResetCalibrationCounter->setEnabled(true);
    }
}

void app_Quelvix::on_tbtn_ResetCalibrationCounter_clicked() {
    const int interval = ui->spn_CalibrationLoads->value();
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        QXlib::QXlib_DevicePresets& presets = stateMachine.get_Device().get_Presets();
        // Only here does the interval reach the record, together with the restart flag;
        // writeWrenchParams847 writes calibration_loads_setting, not the interval.
        presets.restart_load_counting = true;
        presets.calibration_load_interval = interval;
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        // On a failure the change is not marked and the button stays enabled for another try.
        return;
    }
    onWrenchSettingChanged();
    ui->tbtn_ResetCalibrationCounter->setEnabled(false);
}

void app_Quelvix::on_chk_CalibrationDate_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->det_CalibrationDate->setEnabled(checked);
}

void app_Quelvix::on_chk_CalibrationLoad_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->spn_CalibrationLoads->setEnabled(checked);
}

void app_Quelvix::on_chk_AutoShutdown_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->spn_AutoShutdown->setEnabled(checked);
}

void app_Quelvix::on_chk_Password_toggled(bool checked) {
    onWrenchSettingChanged();
    ui->lne_Password->setEnabled(checked);
    if (checked) {
        ui->lne_Password->setFocus();
    } else {
        ui->lne_Password->clear();
    }
}

// ---- passwords, lock commands, factory defaults --------------------------------------------

void app_Quelvix::on_lne_Password_editingFinished() {
    // Each password field is checked against the other: the edited field is passed first and its
    // partner second.
    checkPasswordLength(ui->lne_Password, ui->lne_Password_Adj);
}

void app_Quelvix::on_lne_Password_Adj_editingFinished() {
    checkPasswordLength(ui->lne_Password_Adj, ui->lne_Password);
}

void app_Quelvix::on_tbtn_LockWrench_clicked(bool /*checked*/) {
    // The pressed button comes first and its counterpart second; the flag is true for locking and
    // false for unlocking.
    sendWrenchLock(ui->tbtn_LockWrench, ui->tbtn_UnlockWrench, true);
}

void app_Quelvix::on_tbtn_UnlockWrench_clicked(bool /*checked*/) {
    sendWrenchLock(ui->tbtn_UnlockWrench, ui->tbtn_LockWrench, false);
}

void app_Quelvix::on_tbtn_FactoryDefaults_clicked() {
    resetWrenchToFactoryDefaults();
}

void app_Quelvix::on_tbtn_RadioConfig_clicked() {}

// ---- visibility of the display items on the wrench -----------------------------------------

void app_Quelvix::on_tbtn_VisibilityMeasurementMode_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityMeasurementMode, {0}, checked);
}
void app_Quelvix::on_tbtn_VisibilityUnit_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityUnit, {1}, checked);
}
void app_Quelvix::on_tbtn_VisibilitySnuckPoint_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilitySnuckPoint, {7}, checked);
}
void app_Quelvix::on_tbtn_VisibilityTargetAngle_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityTargetAngle, {8}, checked);
}
void app_Quelvix::on_tbtn_VisibilityAngleEval_clicked(bool checked) {
    // The two evaluation buttons pass four display items each, and every other button passes one.
    setVisibilityLock(ui->tbtn_VisibilityAngleEval, {9, 11, 10, 19}, checked);
}
void app_Quelvix::on_tbtn_VisibilityTargetTorque_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityTargetTorque, {12}, checked);
}
void app_Quelvix::on_tbtn_VisibilityTorqueEval_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityTorqueEval, {13, 15, 14, 20}, checked);
}
void app_Quelvix::on_tbtn_VisibilityFunctionMode_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityFunctionMode, {16}, checked);
}
void app_Quelvix::on_tbtn_VisibilityExtension_clicked(bool checked) {
    setVisibilityLock(ui->tbtn_VisibilityExtension, {17}, checked);
}

void app_Quelvix::setAllVisibilityLocks847(bool locked) {
    onWrenchSettingChanged();
    // Clears all display items first, then calls each visibility slot directly with the same flag,
    // so no button's clicked signal fires.
    clearAllDisplayItems();
    on_tbtn_VisibilityMeasurementMode_clicked(locked);
    on_tbtn_VisibilityFunctionMode_clicked(locked);
    on_tbtn_VisibilityUnit_clicked(locked);
    on_tbtn_VisibilityTargetTorque_clicked(locked);
    on_tbtn_VisibilitySnuckPoint_clicked(locked);
    on_tbtn_VisibilityTargetAngle_clicked(locked);
    on_tbtn_VisibilityExtension_clicked(locked);
    on_tbtn_VisibilityTorqueEval_clicked(locked);
    on_tbtn_VisibilityAngleEval_clicked(locked);
}

void app_Quelvix::on_tbtn_MakeAllInvisible_clicked() {
    setAllVisibilityLocks847(true);
}

void app_Quelvix::on_tbtn_MakeAllVisible_clicked() {
    setAllVisibilityLocks847(false);
}

// ---- messages ------------------------------------------------------------------------------

void app_Quelvix::on_lst_Messages_itemClicked(QListWidgetItem* item) {
    // Only a click that leaves the item selected enables the clear button and gives it the trash
    // icon; the button is not disabled again here.
    if (item == nullptr || !item->isSelected()) {
        return;
    }
    ui->tbtn_ClearMessages847->setEnabled(true);
    ui->tbtn_ClearMessages847->setIcon(iconTrash);
}

// ---- extension -----------------------------------------------------------------------------

void app_Quelvix::on_dspn_Extension_editingFinished() {
    // When editing finishes, the box takes the value truncateToHalfStep returns for its
    // single-precision value; if that value differs, setValue fires on_dspn_Extension_valueChanged
    // and marks the change.
    ui->dspn_Extension->setValue(truncateToHalfStep(static_cast<float>(ui->dspn_Extension->value())));
}

void app_Quelvix::on_cmb_Extension_currentIndexChanged(int index) {
    onWrenchSettingChanged();
    const bool other = index == kExtensionOther;
    // With a fixed length the unit shows beside the combo; with "Andere" it moves beside the
    // user's box, which is enabled only then.
    ui->lbl_DirectExtensionUnit1->setText(other ? QString() : QStringLiteral("mm"));
    ui->lbl_DirectExtensionUnit2->setText(other ? QStringLiteral("mm") : QString());
    ui->dspn_Extension->setEnabled(other);
}

// ---- measurement mode ----------------------------------------------------------------------

void app_Quelvix::on_cmb_MeasurementMode_currentIndexChanged(int index) {
    onWrenchSettingChanged();
    const auto targetTorqueUsable = [this](bool usable) {
        ui->tbtn_VisibilityTargetTorque->setEnabled(usable);
        ui->lbl_DirectTargetTorque->setEnabled(usable);
        ui->dspn_TargetTorque->setEnabled(usable);
    };
    switch (index) {
        case kMeasureTorque:
            ui->grp_TorqueSettings->setEnabled(true);
            ui->grp_TorqueEvaluation->setEnabled(true);
            ui->grp_AngleSettings->setEnabled(false);
            ui->grp_AngleEvaluation->setEnabled(false);
            // Torque only: the angle evaluation is reset to none with zero limits, and setting the
            // combo to none runs its own slot when the entry changes.
            ui->dspn_AngleEvalLowerLimit->setValue(0);
            ui->dspn_AngleEvalUpperLimit->setValue(0);
            ui->cmb_AngleEvalMode->setCurrentIndex(kEvalNone);
            targetTorqueUsable(true);
            break;
        case kMeasureAngle:
            // Angle only: the torque evaluation is reset the same way, but grp_TorqueSettings
            // keeps its enabled state; only the target torque box, its label and its visibility
            // button are disabled.
            ui->grp_TorqueEvaluation->setEnabled(false);
            ui->grp_AngleSettings->setEnabled(true);
            ui->grp_AngleEvaluation->setEnabled(true);
            ui->dspn_TorqueEvalLowerLimit->setValue(0);
            ui->dspn_TorqueEvalUpperLimit->setValue(0);
            ui->cmb_TorqueEvalMode->setCurrentIndex(kEvalNone);
            targetTorqueUsable(false);
            break;
        case kMeasureTorqueAngle:
        // Both combined modes enable all four groups and leave every evaluation as it was; an
        // unknown or missing entry changes nothing.
        case kMeasureAngleTorque:
            ui->grp_TorqueSettings->setEnabled(true);
            ui->grp_TorqueEvaluation->setEnabled(true);
            ui->grp_AngleSettings->setEnabled(true);
            ui->grp_AngleEvaluation->setEnabled(true);
            targetTorqueUsable(true);
            break;
        default:
            break;
    }
}

// ---- targets, limits and their result labels -----------------------------------------------

void app_Quelvix::showTorqueLimitResult847(double value, bool upper) {
    const int entry = ui->cmb_TorqueEvalMode->currentIndex();
    // With no evaluation the label keeps its text; the callers that switch to none clear it
    // themselves.
    if (entry == kEvalNone) {
        return;
    }
    const double target = ui->dspn_TargetTorque->value();
    // The limit box value is turned into a tolerance against the target read from the box, and the
    // label shows it with two decimals in the unit shown in cmb_DirectUnit.
    const double tolerance = shownTolerance(toleranceOfEntry(entry), value, target, upper);
    QLabel* label = upper ? ui->lbl_UpperTorqueLimitResult : ui->lbl_LowerTorqueLimitResult;
    label->setText(torqueToleranceText(target, ui->cmb_DirectUnit->currentText(), 2, tolerance,
                                       upper ? ToleranceSideUpper : ToleranceSideLower));
}

void app_Quelvix::showAngleLimitResult847(double value, bool upper) {
    const int entry = ui->cmb_AngleEvalMode->currentIndex();
    if (entry == kEvalNone) {
        return;
    }
    const double target = ui->dspn_TargetAngle->value();
    const double tolerance = shownTolerance(toleranceOfEntry(entry), value, target, upper);
    QLabel* label = upper ? ui->lbl_UpperAngleLimitResult : ui->lbl_LowerAngleLimitResult;
    // angleToleranceText gets only the target, the tolerance and the side; no unit or decimal
    // count is passed.
    label->setText(angleToleranceText(target, tolerance, upper ? ToleranceSideUpper : ToleranceSideLower));
}

// Each limit change marks the page and redraws only its own result label.
void app_Quelvix::on_dspn_TorqueEvalUpperLimit_valueChanged(double value) {
    onWrenchSettingChanged();
    showTorqueLimitResult847(value, true);
}
void app_Quelvix::on_dspn_TorqueEvalLowerLimit_valueChanged(double value) {
    onWrenchSettingChanged();
    showTorqueLimitResult847(value, false);
}
void app_Quelvix::on_dspn_AngleEvalUpperLimit_valueChanged(double value) {
    onWrenchSettingChanged();
    showAngleLimitResult847(value, true);
}
void app_Quelvix::on_dspn_AngleEvalLowerLimit_valueChanged(double value) {
    onWrenchSettingChanged();
    showAngleLimitResult847(value, false);
}

void app_Quelvix::on_dspn_TargetTorque_valueChanged(double /*value*/) {
    onWrenchSettingChanged();
    // While the page is being filled, only the mark runs; the record, the labels and the limit
    // ranges are left as they are.
    if (suppressChangeTracking) {
        return;
    }
    const int entry = ui->cmb_TorqueEvalMode->currentIndex();
    std::pair<float, float> limits;
    try {
        // Torque and evaluation code go into the record first, so CalcToleranceLimits(0, 0) works
        // from the edited target. The limits are copied out so the boxes are set after the lock is
        // released.
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        joint.torque = keptOrScaled(joint.torque, ui->dspn_TargetTorque, 100.0);
        optionAt(EvalModes847, entry, joint.tolerance_fun);
        limits = joint.CalcToleranceLimits(0, 0);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    if (entry == kEvalNone) {
        ui->lbl_LowerTorqueLimitResult->clear();
        ui->lbl_UpperTorqueLimitResult->clear();
        return;
    }
    // Calling the limit slots redraws both labels against the new target; each call also marks the
    // change again.
    on_dspn_TorqueEvalLowerLimit_valueChanged(ui->dspn_TorqueEvalLowerLimit->value());
    on_dspn_TorqueEvalUpperLimit_valueChanged(ui->dspn_TorqueEvalUpperLimit->value());
    if (entry == kEvalWindow) {
        // A window takes its ranges from coupleWindowLimits. For absolute and relative, the second
        // value caps the lower box and the first value caps the upper box.
        coupleWindowLimits(ui->cmb_TorqueEvalMode, ui->dspn_TorqueEvalLowerLimit,
                           ui->dspn_TorqueEvalUpperLimit, ui->dspn_TargetTorque);
    } else {
        ui->dspn_TorqueEvalLowerLimit->setMaximum(limits.second);
        ui->dspn_TorqueEvalUpperLimit->setMaximum(limits.first);
    }
}

void app_Quelvix::on_dspn_TargetAngle_valueChanged(double value) {
    onWrenchSettingChanged();
    if (suppressChangeTracking) {
        return;
    }
    const int entry = ui->cmb_AngleEvalMode->currentIndex();
    std::pair<float, float> reference;
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        optionAt(EvalModes847, entry, joint.tolerance_fun_angle);
        // The angle is stored in tenths before get_AngleTolReference is read, so the reference
        // reflects the new target; the evaluation code is stored with it.
        joint.angle = roundHalfAwayFromZero(static_cast<double>(static_cast<float>(value)) * 10.0);
        reference = joint.get_AngleTolReference();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    if (entry == kEvalNone) {
        ui->lbl_LowerAngleLimitResult->clear();
        ui->lbl_UpperAngleLimitResult->clear();
        return;
    }
    on_dspn_AngleEvalLowerLimit_valueChanged(ui->dspn_AngleEvalLowerLimit->value());
    on_dspn_AngleEvalUpperLimit_valueChanged(ui->dspn_AngleEvalUpperLimit->value());
    if (entry == kEvalWindow) {
        // Window example: target 300 caps the lower limit at 300 and gives the upper limit
        // 300–600; target 700 gives the upper limit 700–1198.8.
        ui->dspn_AngleEvalLowerLimit->setMaximum(value);
        ui->dspn_AngleEvalUpperLimit->setRange(value, std::min(2 * value, kAngleTargetWindowMaximum));
    } else {
        // Otherwise the reference's second value caps the lower box and its first value caps the
        // upper box.
        ui->dspn_AngleEvalLowerLimit->setMaximum(reference.second);
        ui->dspn_AngleEvalUpperLimit->setMaximum(reference.first);
    }
}

void app_Quelvix::on_cmb_TorqueEvalMode_currentIndexChanged(int index) {
    onWrenchSettingChanged();
    QDoubleSpinBox* lower = ui->dspn_TorqueEvalLowerLimit;
    QDoubleSpinBox* upper = ui->dspn_TorqueEvalUpperLimit;
    lower->setEnabled(true);
    upper->setEnabled(true);
    // The target slot runs first, so the record holds the new evaluation code before limitRanges
    // reads CalcToleranceLimits. While suppressed it writes nothing, and the ranges come from the
    // stored code.
    on_dspn_TargetTorque_valueChanged(ui->dspn_TargetTorque->value());
    on_dspn_TorqueEvalLowerLimit_valueChanged(lower->value());
    on_dspn_TorqueEvalUpperLimit_valueChanged(upper->value());
    for (QDoubleSpinBox* box : {lower, upper}) {
        // Decimals and minimum are reset after those calls for every entry, and the relative entry
        // then drops to whole percent. A change of decimals or range can round or clamp a limit
        // and fire its valueChanged slot.
        box->setDecimals(1);
        box->setMinimum(0);
    }
    const QString unit = ui->cmb_DirectUnit->currentText();
    const auto limitRanges = [this, lower, upper] {
        std::pair<float, float> limits;
        try {
            QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
            // On a lock error the ranges are left as they were.
            limits = stateMachine.get_Device().get_DirectJoint().CalcToleranceLimits(0, 0);
        } catch (const QXlib_error& error) {
            emit qxlibErrorOccured(error);
            return;
        }
        upper->setRange(0, limits.first);
        lower->setRange(0, limits.second);
    };
    switch (index) {
        case kEvalNone:
            lower->setEnabled(false);
            upper->setEnabled(false);
            ui->lbl_LowerTorqueLimitResult->clear();
            ui->lbl_UpperTorqueLimitResult->clear();
            // None: both boxes are disabled at zero and both labels are cleared.
            lower->setValue(0);
            upper->setValue(0);
            lower->setSingleStep(0.1);
            upper->setSingleStep(0.1);
            break;
        case kEvalAbsolute:
            ui->lbl_TorqueEvalLowerLimitUnit->setText(unit);
            ui->lbl_TorqueEvalUpperLimitUnit->setText(unit);
            lower->setSingleStep(0.1);
            upper->setSingleStep(0.1);
            limitRanges();
            break;
        case kEvalRelative:
            ui->lbl_TorqueEvalLowerLimitUnit->setText(QStringLiteral("%"));
            ui->lbl_TorqueEvalUpperLimitUnit->setText(QStringLiteral("%"));
            lower->setSingleStep(1.0);
            upper->setSingleStep(1.0);
            lower->setDecimals(0);
            upper->setDecimals(0);
            limitRanges();
            break;
        case kEvalWindow: {
            ui->lbl_TorqueEvalLowerLimitUnit->setText(unit);
            ui->lbl_TorqueEvalUpperLimitUnit->setText(unit);
            lower->setSingleStep(0.1);
            upper->setSingleStep(0.1);
            const double target = ui->dspn_TargetTorque->value();
            // Window example: target 50 with a target range of 10–100 gives a lower limit of 8–50
            // and an upper limit of 50–100.
            lower->setRange(0.8 * ui->dspn_TargetTorque->minimum(), target);
            upper->setRange(target, std::min(2 * target, 1.2 * ui->dspn_TargetTorque->maximum()));
            break;
        }
        default:
            break;
    }
}

void app_Quelvix::on_cmb_AngleEvalMode_currentIndexChanged(int index) {
    onWrenchSettingChanged();
    QDoubleSpinBox* lower = ui->dspn_AngleEvalLowerLimit;
    QDoubleSpinBox* upper = ui->dspn_AngleEvalUpperLimit;
    // Unlike the torque slot, decimals, enabling and minimum are reset before the target and limit
    // slots run.
    for (QDoubleSpinBox* box : {lower, upper}) {
        box->setDecimals(1);
        box->setEnabled(true);
        box->setMinimum(0);
    }
    on_dspn_TargetAngle_valueChanged(ui->dspn_TargetAngle->value());
    on_dspn_AngleEvalLowerLimit_valueChanged(lower->value());
    on_dspn_AngleEvalUpperLimit_valueChanged(upper->value());
    const QString degrees = QString::fromUtf8("°");
    switch (index) {
        case kEvalNone:
            lower->setEnabled(false);
            upper->setEnabled(false);
            ui->lbl_LowerAngleLimitResult->clear();
            ui->lbl_UpperAngleLimitResult->clear();
            lower->setValue(0);
            upper->setValue(0);
            break;
        case kEvalAbsolute:
            ui->lbl_AngleEvalLowerLimitUnit->setText(degrees);
            ui->lbl_AngleEvalUpperLimitUnit->setText(degrees);
            break;
        case kEvalRelative:
            ui->lbl_AngleEvalLowerLimitUnit->setText(QStringLiteral("%"));
            ui->lbl_AngleEvalUpperLimitUnit->setText(QStringLiteral("%"));
            lower->setDecimals(0);
            upper->setDecimals(0);
            break;
        case kEvalWindow: {
            ui->lbl_AngleEvalLowerLimitUnit->setText(degrees);
            ui->lbl_AngleEvalUpperLimitUnit->setText(degrees);
            const double target = ui->dspn_TargetAngle->value();
            lower->setRange(0, target);
            upper->setRange(target, std::min(2 * target, kAngleWindowMaximum));
            break;
        }
        default:
            // An entry outside the four, or no entry, returns before anything is stored.
            return;
    }
    // While the page is being filled, the evaluation code is not written; otherwise it is stored
    // here as well as by the target slot above.
    if (suppressChangeTracking) {
        return;
    }
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        optionAt(EvalModes847, index, stateMachine.get_Device().get_DirectJoint().tolerance_fun_angle);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

// ---- unit ----------------------------------------------------------------------------------

void app_Quelvix::on_cmb_DirectUnit_currentIndexChanged(int index) {
    const QString unit = ui->cmb_DirectUnit->currentText();
    // The type code is read in its own short hold, so the labels can be set outside it.
    int typeCode = 0;
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        typeCode = stateMachine.get_Device().get_TypeCode();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    // For the 35QK2 these two labels are left untouched.
    if (typeCode != kType35QK2) {
        ui->lbl_DirectTorqueSettingsUnit->setText(unit);
        ui->lbl_SnugPointUnit->setText(unit);
    }
    const int evaluation = ui->cmb_TorqueEvalMode->currentIndex();
    // The limit units follow the torque unit only for absolute and window evaluation; relative
    // keeps "%".
    if ((evaluation == kEvalAbsolute || evaluation == kEvalWindow) && index >= 0) {
        ui->lbl_TorqueEvalLowerLimitUnit->setText(unit);
        ui->lbl_TorqueEvalUpperLimitUnit->setText(unit);
    }
    // Below absolute means none or no current entry, and both clear the result labels.
    if (evaluation < kEvalAbsolute) {
        ui->lbl_LowerTorqueLimitResult->clear();
        ui->lbl_UpperTorqueLimitResult->clear();
    } else {
        showTorqueLimitResult847(ui->dspn_TorqueEvalLowerLimit->value(), false);
        showTorqueLimitResult847(ui->dspn_TorqueEvalUpperLimit->value(), true);
    }
    onWrenchSettingChanged();
    std::pair<float, float> range;
    try {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        // During filling the record's unit stays as it is, but the torque range is still read from
        // the joint.
        if (!suppressChangeTracking) {
            optionAt(TorqueUnits847, index, joint.unit);
        }
        range = joint.get_TorqueRange();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    // The target range is set before coupling, so the window limits use the target as clamped by
    // the new range; the snug point gets the same range.
    ui->dspn_TargetTorque->setRange(range.first, range.second);
    coupleWindowLimits(ui->cmb_TorqueEvalMode, ui->dspn_TorqueEvalLowerLimit, ui->dspn_TorqueEvalUpperLimit,
                       ui->dspn_TargetTorque);
    ui->dspn_SnugPoint->setRange(range.first, range.second);
}
