// The 874 wrench pages: the direct-mode joint (torque or angle, absolute limits only) and the
// few presets of the family, edited by the user and written into the device record before Save.
//
// An 874 stores torques on a grid that depends on the unit and on the wrench's size, so the
// torque fields snap to that grid when the user leaves them; the angle limits are stored in
// whole degrees. Every write into the device record takes the content lock, since the
// observer thread may be working on the record.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <utility>

#include "app_Quelvix.h"
#include "presentation/OptionTables.h"
#include "records/QXlib_DevicePresets.h"
#include "records/QXlib_Joint.h"
#include "ui_MainWindow.h"
#include "values/JointValues.h"

namespace {

// Half away from zero, as the wrench's fixed-point fields expect.
int roundHalfAway(double product) {
    return static_cast<int>(product > 0 ? product + 0.5 : product - 0.5);
}

// Single steps of the torque fields, by unit index and the wrench's size: the target (with the
// upper limit, snug point and extension), the lower torque limit, the angle limits.
struct UnitSteps {
    double target;
    double lowerLimit;
    double angle;
};

// False for a size or unit the 874 does not know: the steps then stay as they are.
bool unitSteps874(int unitIndex, int deviceType, UnitSteps* steps) {
    const bool small = deviceType == 39;
    const bool middle = deviceType == 40;
    const bool large = deviceType >= 41 && deviceType <= 45;
    if (!small && !middle && !large) {
        return false;
    }
    switch (unitIndex) {
        case 0:
            *steps = {small ? 0.2 : middle ? 0.5 : 1.0, 1.0, 1.0};
            return true;
        case 1: {
            const double step = small ? 2.0 : middle ? 5.0 : 10.0;
            *steps = {step, step, 1.0};
            return true;
        }
        case 2: {
            const double step = small ? 0.5 : 2.0;
            *steps = {step, step, 1.0};
            return true;
        }
        default:
            return false;
    }
}

// The option-table entry at a combo's index; false (the field kept) for an index outside it.
bool entryAt(const QList<int>& table, int index, int* value) {
    if (index < 0 || index >= table.size()) {
        return false;
    }
    *value = table.at(index);
    return true;
}

constexpr double kExtensionShort = 17.5;
constexpr double kExtensionMiddle = 25.0;
constexpr double kExtensionLong = 55.0;

}  // namespace

// Copies the five wrench-setting widgets into the presets of the device record. All widget values
// are read before the content lock is taken, so the lock covers only the assignments into the
// record.
void app_Quelvix::writeWrenchParams874() {
    const bool saveData = ui->chk_SaveData874->isChecked();
    const bool autoTara = ui->chk_AutoTara874->isChecked();
    const bool passwordOn = ui->chk_Password874->isChecked();
    // Digits only: the same bytes in every codec the display may have read them with.
    const std::string password = ui->lne_Password874->text().toStdString();
    const std::string ident = ui->lne_IdentNo874->text().toStdString();
    try {
        // The content object lives to the end of the try block, so all five preset fields are
        // written under one lock.
        auto content = stateMachine.LockContent();
        QXlib::QXlib_DevicePresets& presets = stateMachine.get_Device().get_Presets();
        presets.save_data = saveData;
        presets.auto_tara = autoTara;
        presets.password_on = passwordOn;
        presets.password = password;
        presets.ident_number = ident;
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

// Copies the direct-mode page into the device's direct joint. Combo indices become option-table
// entries, the target torque and snug point become hundredths, the target angle becomes tenths,
// and every limit becomes tenths of the spin-box value.
void app_Quelvix::writeDirectJoint874() {
    const int methodIndex = ui->cmb_MeasurementMode874->currentIndex();
    const int modeIndex = ui->cmb_MeasMode874->currentIndex();
    const int extensionIndex = ui->cmb_Extension874->currentIndex();
    const double extensionValue = ui->dspn_Extension874->value();
    const int unitIndex = ui->cmb_DirectUnit874->currentIndex();
    const float target = static_cast<float>(ui->dspn_TargetTorque874->value());
    const int torqueEvalIndex = ui->cmb_TorqueEvalMode874->currentIndex();
    const double upper = ui->dspn_TorqueEvalUpperLimit874->value();
    const double lower = ui->dspn_TorqueEvalLowerLimit874->value();
    const float angle = static_cast<float>(ui->dspn_TargetAngle874->value());
    const float snug = static_cast<float>(ui->dspn_SnugPoint874->value());
    const int angleEvalIndex = ui->cmb_AngleEvalMode874->currentIndex();
    const double angleUpper = ui->dspn_AngleEvalUpperLimit874->value();
    const double angleLower = ui->dspn_AngleEvalLowerLimit874->value();
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        // A failed lookup leaves the field as it was, for example when a combo is empty and its
        // current index is -1.
        entryAt(MeasurementModes874, methodIndex, &joint.method);
        entryAt(FuncModes874, modeIndex, &joint.mode);
        // Indices 0 to 2 are the fixed extensions; index 3 takes the free spin box. Any other
        // index keeps the joint's extension.
        switch (extensionIndex) {
            case 0:
                joint.extension = static_cast<float>(kExtensionShort);
                break;
            case 1:
                joint.extension = static_cast<float>(kExtensionMiddle);
                break;
            case 2:
                joint.extension = static_cast<float>(kExtensionLong);
                break;
            case 3:
                joint.extension = static_cast<float>(extensionValue);
                break;
            default:
                break;
        }
        entryAt(TorqueUnits874, unitIndex, &joint.unit);
        // For example, a target of 12.5 gives a product of 1250 and a stored torque of 1250.
        joint.torque = roundHalfAway(target * 100.0f);
        entryAt(EvalModes874, torqueEvalIndex, &joint.tolerance_fun);
        // The choice rests on the joint's tolerance_fun after the lookup, so an index outside the
        // table decides by the previous mode. Mode 0 stores zero limits. Otherwise an upper limit
        // of 5.5 is stored as 55.
        if (joint.tolerance_fun == 0) {
            joint.set_TolUpper(0);
            joint.set_TolLower(0);
        } else {
            joint.set_TolUpper(roundHalfAway(upper * 10));
            joint.set_TolLower(roundHalfAway(lower * 10));
        }
        // A target angle of 90.0 is stored as 900, and a snug point of 3.25 as 325.
        joint.angle = roundHalfAway(angle * 10.0f);
        joint.joining_torque = roundHalfAway(snug * 100.0f);
        // The 874 knows absolute angle limits only; "none" is limits of 0.
        joint.tolerance_fun_angle = 2;
        // It starts at 0, so an angle-mode index outside the table also stores zero angle limits.
        // Only a found non-zero entry stores the spin-box limits, for example 15 as 150.
        int angleEval = 0;
        if (!entryAt(EvalModes874, angleEvalIndex, &angleEval) || angleEval == 0) {
            joint.set_TolUpperAngle(0);
            joint.set_TolLowerAngle(0);
        } else {
            joint.set_TolUpperAngle(roundHalfAway(angleUpper * 10));
            joint.set_TolLowerAngle(roundHalfAway(angleLower * 10));
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

// This handler and the ones below it only report the change. The values themselves are read from
// the widgets when the write methods run.
void app_Quelvix::on_chk_SaveData874_clicked() {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_AutoTara874_clicked() {
    onWrenchSettingChanged();
}

void app_Quelvix::on_lne_Password874_textChanged(const QString& /*text*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_dspn_Extension874_valueChanged(double /*value*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_dspn_SnugPoint874_valueChanged(double /*value*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_cmb_MeasMode874_currentIndexChanged(int /*index*/) {
    onWrenchSettingChanged();
}

void app_Quelvix::on_lne_IdentNo874_textChanged(const QString& /*text*/) {
    onWrenchSettingChanged();
}

// Both the per-keystroke signal and the end of editing report the change for the ident field.
void app_Quelvix::on_lne_IdentNo874_editingFinished() {
    onWrenchSettingChanged();
}

void app_Quelvix::on_chk_Password874_toggled(bool checked) {
    // Filling the page from the wrench neither marks nor clears the password.
    if (suppressChangeTracking) {
        return;
    }
    onWrenchSettingChanged();
    ui->lne_Password874->setEnabled(checked);
    if (checked) {
        ui->lne_Password874->setFocus();
    } else {
        // Clearing changes the text, so the text handler reports once more. The next write then
        // stores an empty password.
        ui->lne_Password874->clear();
    }
}

void app_Quelvix::on_cmb_Extension874_currentIndexChanged(int index) {
    onWrenchSettingChanged();
    // Index 3 is the free extension, the only one writeDirectJoint874 reads from the spin box. The
    // "mm" text moves to the second label and only then is the spin box enabled.
    const bool other = index == 3;
    ui->lbl_DirectExtensionUnit1874->setText(other ? QString() : QStringLiteral("mm"));
    ui->lbl_DirectExtensionUnit2874->setText(other ? QStringLiteral("mm") : QString());
    ui->dspn_Extension874->setEnabled(other);
}

void app_Quelvix::on_dspn_TargetTorque874_editingFinished() {
    QDoubleSpinBox* box = ui->dspn_TargetTorque874;
    // Snaps to the grid of the current unit combo and the connected device's type. If the snapped
    // value differs, setValue fires the value handler, which writes the torque into the record.
    box->setValue(roundTorqueToUnitStep(box->value(), ui->cmb_DirectUnit874, connectedDevice().deviceType));
}

void app_Quelvix::on_dspn_TorqueEvalUpperLimit874_editingFinished() {
    QDoubleSpinBox* box = ui->dspn_TorqueEvalUpperLimit874;
    box->setValue(roundTorqueToUnitStep(box->value(), ui->cmb_DirectUnit874, connectedDevice().deviceType));
}

void app_Quelvix::on_dspn_TorqueEvalLowerLimit874_editingFinished() {
    QDoubleSpinBox* box = ui->dspn_TorqueEvalLowerLimit874;
    box->setValue(roundTorqueToUnitStep(box->value(), ui->cmb_DirectUnit874, connectedDevice().deviceType));
}

void app_Quelvix::on_dspn_SnugPoint874_editingFinished() {
    QDoubleSpinBox* box = ui->dspn_SnugPoint874;
    box->setValue(roundTorqueToUnitStep(box->value(), ui->cmb_DirectUnit874, connectedDevice().deviceType));
}

// The wrench stores whole degrees: halves away from zero, whatever the torque unit.
void app_Quelvix::on_dspn_AngleEvalUpperLimit874_editingFinished() {
    QDoubleSpinBox* box = ui->dspn_AngleEvalUpperLimit874;
    // If rounding changes the value, the value handler runs and refreshes the limit's result
    // label.
    box->setValue(std::round(box->value()));
}

void app_Quelvix::on_dspn_AngleEvalLowerLimit874_editingFinished() {
    QDoubleSpinBox* box = ui->dspn_AngleEvalLowerLimit874;
    box->setValue(std::round(box->value()));
}

void app_Quelvix::updateTorqueResult874(bool upper) {
    // The flag picks both the spin box and its result label. The text is built from the target
    // torque, the unit combo's text and the chosen limit.
    QDoubleSpinBox* box = upper ? ui->dspn_TorqueEvalUpperLimit874 : ui->dspn_TorqueEvalLowerLimit874;
    QLabel* label = upper ? ui->lbl_UpperTorqueLimitResult874 : ui->lbl_LowerTorqueLimitResult874;
    label->setText(torqueToleranceText(ui->dspn_TargetTorque874->value(),
                                       ui->cmb_DirectUnit874->currentText(), 2, box->value(),
                                       upper ? ToleranceSideUpper : ToleranceSideLower));
}

void app_Quelvix::updateAngleResult874(bool upper) {
    QDoubleSpinBox* box = upper ? ui->dspn_AngleEvalUpperLimit874 : ui->dspn_AngleEvalLowerLimit874;
    QLabel* label = upper ? ui->lbl_UpperAngleLimitResult874 : ui->lbl_LowerAngleLimitResult874;
    label->setText(angleToleranceText(ui->dspn_TargetAngle874->value(), box->value(),
                                      upper ? ToleranceSideUpper : ToleranceSideLower));
}

void app_Quelvix::on_dspn_TorqueEvalUpperLimit874_valueChanged(double /*value*/) {
    // The result label is refreshed only while a torque evaluation mode is chosen. In mode 0 the
    // labels are cleared by the mode and target handlers.
    onWrenchSettingChanged();
    if (ui->cmb_TorqueEvalMode874->currentIndex() != 0) {
        updateTorqueResult874(true);
    }
}

void app_Quelvix::on_dspn_TorqueEvalLowerLimit874_valueChanged(double /*value*/) {
    onWrenchSettingChanged();
    if (ui->cmb_TorqueEvalMode874->currentIndex() != 0) {
        updateTorqueResult874(false);
    }
}

void app_Quelvix::on_dspn_AngleEvalUpperLimit874_valueChanged(double /*value*/) {
    // Same rule as for the torque limits, but keyed on the angle evaluation combo.
    onWrenchSettingChanged();
    if (ui->cmb_AngleEvalMode874->currentIndex() != 0) {
        updateAngleResult874(true);
    }
}

void app_Quelvix::on_dspn_AngleEvalLowerLimit874_valueChanged(double /*value*/) {
    onWrenchSettingChanged();
    if (ui->cmb_AngleEvalMode874->currentIndex() != 0) {
        updateAngleResult874(false);
    }
}

// Index 0 is torque and index 1 is angle; any other index only reports the change. The setValue
// and setCurrentIndex calls fire their own handlers whenever they change something. Setting an
// evaluation combo to 0 there also disables and zeroes its limit boxes.
void app_Quelvix::on_cmb_MeasurementMode874_currentIndexChanged(int index) {
    if (index == 0) {
        // Torque: the angle has neither a target nor limits.
        ui->grp_AngleEvaluation874->setEnabled(false);
        ui->grp_AngleSettings874->setEnabled(false);
        ui->grp_TorqueEvaluation874->setEnabled(true);
        ui->grp_TorqueSettings874->setEnabled(true);
        ui->dspn_AngleEvalUpperLimit874->setValue(0);
        ui->dspn_AngleEvalLowerLimit874->setValue(0);
        ui->cmb_AngleEvalMode874->setCurrentIndex(0);
        ui->lbl_DirectTargetTorque874->setEnabled(true);
        ui->dspn_TargetTorque874->setEnabled(true);
    } else if (index == 1) {
        // Angle: the torque is neither a target nor evaluated.
        ui->grp_AngleEvaluation874->setEnabled(true);
        ui->grp_AngleSettings874->setEnabled(true);
        ui->grp_TorqueEvaluation874->setEnabled(false);
        ui->lbl_DirectTargetTorque874->setEnabled(false);
        ui->dspn_TargetTorque874->setEnabled(false);
        ui->dspn_TorqueEvalUpperLimit874->setValue(0);
        ui->dspn_TorqueEvalLowerLimit874->setValue(0);
        ui->cmb_TorqueEvalMode874->setCurrentIndex(0);
    }
    onWrenchSettingChanged();
}

void app_Quelvix::on_dspn_TargetTorque874_valueChanged(double value) {
    // While the page is filled, neither the record nor the limit maxima are touched here.
    if (suppressChangeTracking) {
        return;
    }
    onWrenchSettingChanged();
    std::pair<float, float> limits;
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        // The new torque and evaluation mode go into the joint first, so the tolerance limits are
        // computed from the current page. The pair's first value bounds the upper box and its
        // second the lower box.
        joint.torque = roundHalfAway(static_cast<float>(value) * 100.0f);
        entryAt(EvalModes874, ui->cmb_TorqueEvalMode874->currentIndex(), &joint.tolerance_fun);
        limits = joint.CalcToleranceLimits(0, 0);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        // On an error the maxima and result labels keep their previous state.
        return;
    }
    ui->dspn_TorqueEvalLowerLimit874->setMaximum(limits.second);
    ui->dspn_TorqueEvalUpperLimit874->setMaximum(limits.first);
    if (ui->cmb_TorqueEvalMode874->currentIndex() != 0) {
        updateTorqueResult874(false);
        updateTorqueResult874(true);
    } else {
        ui->lbl_LowerTorqueLimitResult874->clear();
        ui->lbl_UpperTorqueLimitResult874->clear();
    }
}

void app_Quelvix::on_dspn_TargetAngle874_valueChanged(double value) {
    if (suppressChangeTracking) {
        return;
    }
    onWrenchSettingChanged();
    std::pair<float, float> reference;
    try {
        auto content = stateMachine.LockContent();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        // The angle goes in as tenths, and the combo's table entry becomes the angle mode, so the
        // reference pair is computed for the current selection.
        joint.angle = roundHalfAway(static_cast<float>(value) * 10.0f);
        entryAt(EvalModes874, ui->cmb_AngleEvalMode874->currentIndex(), &joint.tolerance_fun_angle);
        reference = joint.get_AngleTolReference();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    if (ui->cmb_AngleEvalMode874->currentIndex() != 0) {
        updateAngleResult874(false);
        updateAngleResult874(true);
    } else {
        ui->lbl_LowerAngleLimitResult874->clear();
        ui->lbl_UpperAngleLimitResult874->clear();
    }
    // The reference pair bounds the limit boxes: its first value the upper box, its second the
    // lower box.
    ui->dspn_AngleEvalLowerLimit874->setMaximum(reference.second);
    ui->dspn_AngleEvalUpperLimit874->setMaximum(reference.first);
}

void app_Quelvix::on_cmb_TorqueEvalMode874_currentIndexChanged(int index) {
    onWrenchSettingChanged();
    // The boxes are enabled first and the handlers are replayed for the new mode. The maxima are
    // recomputed with the new tolerance_fun, and the labels are filled or cleared.
    ui->dspn_TorqueEvalUpperLimit874->setEnabled(true);
    ui->dspn_TorqueEvalLowerLimit874->setEnabled(true);
    on_dspn_TargetTorque874_valueChanged(ui->dspn_TargetTorque874->value());
    on_dspn_TorqueEvalUpperLimit874_valueChanged(ui->dspn_TorqueEvalUpperLimit874->value());
    on_dspn_TorqueEvalLowerLimit874_valueChanged(ui->dspn_TorqueEvalLowerLimit874->value());
    // In mode 0 the boxes are disabled and zeroed after the replay. Their value handlers now see
    // mode 0 and do not refill the labels.
    if (index == 0) {
        ui->dspn_TorqueEvalUpperLimit874->setEnabled(false);
        ui->dspn_TorqueEvalLowerLimit874->setEnabled(false);
        ui->lbl_UpperTorqueLimitResult874->clear();
        ui->lbl_LowerTorqueLimitResult874->clear();
        ui->dspn_TorqueEvalUpperLimit874->setValue(0);
        ui->dspn_TorqueEvalLowerLimit874->setValue(0);
    }
    // Modes 0 and 1 get a step of 0.1. Any other mode keeps the step set by applyUnitSteps874.
    if (index == 0 || index == 1) {
        ui->dspn_TorqueEvalUpperLimit874->setSingleStep(0.1);
        ui->dspn_TorqueEvalLowerLimit874->setSingleStep(0.1);
    }
}

void app_Quelvix::on_cmb_AngleEvalMode874_currentIndexChanged(int index) {
    onWrenchSettingChanged();
    ui->dspn_AngleEvalUpperLimit874->setEnabled(true);
    ui->dspn_AngleEvalLowerLimit874->setEnabled(true);
    // Replaying the target handler stores the combo's table entry as the angle mode and resets the
    // limit maxima.
    on_dspn_TargetAngle874_valueChanged(ui->dspn_TargetAngle874->value());
    if (index != 0) {
        updateAngleResult874(false);
        updateAngleResult874(true);
    }
    // A value of -1 means the mode stored by the replay stays. Index 1 stores 2 and index 0 stores
    // 0, matching the absolute-only limits of writeDirectJoint874.
    int angleEval = -1;
    if (index == 1) {
        ui->lbl_AngleEvalLowerLimitUnit874->setText(QStringLiteral("°"));
        ui->lbl_AngleEvalUpperLimitUnit874->setText(QStringLiteral("°"));
        angleEval = 2;
    } else if (index == 0) {
        ui->dspn_AngleEvalUpperLimit874->setEnabled(false);
        ui->dspn_AngleEvalLowerLimit874->setEnabled(false);
        ui->lbl_UpperAngleLimitResult874->clear();
        ui->lbl_LowerAngleLimitResult874->clear();
        ui->dspn_AngleEvalUpperLimit874->setValue(0);
        ui->dspn_AngleEvalLowerLimit874->setValue(0);
        angleEval = 0;
    }
    // While the page is filled, the record's angle mode is left alone.
    if (angleEval >= 0 && !suppressChangeTracking) {
        auto content = stateMachine.LockContent();
        stateMachine.get_Device().get_DirectJoint().tolerance_fun_angle = angleEval;
    }
}

// For an unknown size or unit every step stays as it was. For example, unit 1 on type 39 gives the
// target, upper limit, snug point and extension a step of 2.0, the lower limit 2.0 and both angle
// limits 1.0.
void app_Quelvix::applyUnitSteps874(int unitIndex, int deviceType) {
    UnitSteps steps{};
    if (!unitSteps874(unitIndex, deviceType, &steps)) {
        return;
    }
    for (QDoubleSpinBox* box : {ui->dspn_TargetTorque874, ui->dspn_TorqueEvalUpperLimit874,
                                ui->dspn_SnugPoint874, ui->dspn_Extension874}) {
        box->setSingleStep(steps.target);
    }
    ui->dspn_TorqueEvalLowerLimit874->setSingleStep(steps.lowerLimit);
    ui->dspn_AngleEvalUpperLimit874->setSingleStep(steps.angle);
    ui->dspn_AngleEvalLowerLimit874->setSingleStep(steps.angle);
}

void app_Quelvix::on_cmb_DirectUnit874_currentIndexChanged(int index) {
    onWrenchSettingChanged();
    // For an index of -1 the item text is empty, and so are the labels.
    const QString unit = ui->cmb_DirectUnit874->itemText(index);
    ui->lbl_DirectTorqueSettingsUnit874->setText(unit);
    // The limit and snug-point unit labels follow the unit only in torque evaluation mode 1. In
    // other modes they keep their text.
    if (ui->cmb_TorqueEvalMode874->currentIndex() == 1) {
        ui->lbl_TorqueEvalLowerLimitUnit874->setText(unit);
        ui->lbl_TorqueEvalUpperLimitUnit874->setText(unit);
        ui->lbl_SnugPointUnit874->setText(unit);
    }
    if (ui->cmb_TorqueEvalMode874->currentIndex() != 0) {
        updateTorqueResult874(false);
        updateTorqueResult874(true);
    } else {
        ui->lbl_LowerTorqueLimitResult874->clear();
        ui->lbl_UpperTorqueLimitResult874->clear();
    }

    std::pair<float, float> range;
    int deviceType = -1;
    try {
        auto content = stateMachine.LockContent();
        // The size comes from the record here, while the editingFinished handlers ask the
        // connected device.
        deviceType = stateMachine.get_Device().get_DeviceType();
        QXlib::QXlib_Joint& joint = stateMachine.get_Device().get_DirectJoint();
        // The unit goes to the joint also while the page is filled: its range depends on it.
        entryAt(TorqueUnits874, index, &joint.unit);
        // The range is read after the new unit is stored in the joint, so it is the range of that
        // unit.
        range = joint.get_TorqueRange();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
        return;
    }
    // Steps and range are set before snapping. setRange first clamps the target and snug values
    // into the new range, and then they are snapped to the new grid.
    applyUnitSteps874(index, deviceType);
    ui->dspn_TargetTorque874->setRange(range.first, range.second);
    ui->dspn_SnugPoint874->setRange(range.first, range.second);

    // What the fields hold is brought onto the new unit's grid.
    on_dspn_AngleEvalUpperLimit874_editingFinished();
    on_dspn_AngleEvalLowerLimit874_editingFinished();
    // The snug point is snapped with the record's size. The three torque fields that follow are
    // snapped through their editingFinished handlers, which use the connected device's size.
    ui->dspn_SnugPoint874->setValue(
        roundTorqueToUnitStep(ui->dspn_SnugPoint874->value(), ui->cmb_DirectUnit874, deviceType));
    onWrenchSettingChanged();
    on_dspn_TargetTorque874_editingFinished();
    on_dspn_TorqueEvalLowerLimit874_editingFinished();
    on_dspn_TorqueEvalUpperLimit874_editingFinished();
}
