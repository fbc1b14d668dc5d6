// Field rules of the joint editor's 847 page (also shown for "Alle"): limit result texts,
// unit, target, evaluation and measurement modes, fixed-fastener detection, multiplier and
// extension. None of them blocks signals: a range or value set here runs the changed field's
// own rule in turn.

#include <QComboBox>
#include <QDoubleSpinBox>

#include <algorithm>

#include "editors/JointEditorTables.h"
#include "editors/dlg_FastenerSettingCreation.h"
#include "presentation/OptionTables.h"
#include "ui_dlg_FastenerSettingCreation.h"
#include "values/JointValues.h"

using namespace jointeditor;

// ---- shared by the pages ------------------------------------------------------------------------

double dlg_FastenerSettingCreation::toleranceOfLimit(int evalIndex, double value, double target, bool upper) {
    // Relative mode gives a percentage of the target (10 of 20 gives 2). Window mode gives the
    // distance from the target (upper 23 or lower 18 around 20 give 3 and 2). Absolute mode and
    // any other index give the value unchanged.
    switch (evalIndex) {
        case kEvalEntryRelative:
            return value * target / 100;
        case kEvalEntryWindow:
            return upper ? value - target : target - value;
        default:
            return value;
    }
}

void dlg_FastenerSettingCreation::writeTorqueLimitText(QLabel* label, int evalIndex, double value,
                                                       double target, const QString& unit, int decimals,
                                                       bool upper) {
    // The side chooses how torqueToleranceText places the tolerance against the target.
    label->setText(torqueToleranceText(target, unit, decimals,
                                       toleranceOfLimit(evalIndex, value, target, upper),
                                       upper ? ToleranceSideUpper : ToleranceSideLower));
}

void dlg_FastenerSettingCreation::writeAngleLimitText(QLabel* label, int evalIndex, double value,
                                                      double target, bool upper) {
    // Angle texts carry no unit or decimals argument.
    label->setText(angleToleranceText(target, toleranceOfLimit(evalIndex, value, target, upper),
                                      upper ? ToleranceSideUpper : ToleranceSideLower));
}

// The window evaluation's upper limit: twice the target at most, and never beyond 1.2 times the
// largest target the field takes.
double dlg_FastenerSettingCreation::windowUpperBound(double target, double targetMaximum) {
    // For a target of 20 and a largest target of 50 the bound is min(40, 60) = 40; a target of 40
    // gives min(80, 60) = 60.
    return std::min(2 * target, 1.2 * targetMaximum);
}

// ---- limit result texts -------------------------------------------------------------------------

void dlg_FastenerSettingCreation::on_dspn_TorqueEvalUpperLimit847_valueChanged(double value) {
    // The 847 page always writes two decimals, whatever the unit.
    writeTorqueLimitText(ui->lbl_UpperTorqueLimitResult847, ui->cmb_TorqueEvalMode847->currentIndex(), value,
                         ui->dspn_TargetTorque847->value(), ui->cmb_TorqueUnit847->currentText(), 2, true);
}

void dlg_FastenerSettingCreation::on_dspn_TorqueEvalLowerLimit847_valueChanged(double value) {
    writeTorqueLimitText(ui->lbl_LowerTorqueLimitResult847, ui->cmb_TorqueEvalMode847->currentIndex(), value,
                         ui->dspn_TargetTorque847->value(), ui->cmb_TorqueUnit847->currentText(), 2, false);
}

void dlg_FastenerSettingCreation::on_dspn_AngleEvalUpperLimit847_valueChanged(double value) {
    // Upper angle text from the angle evaluation mode and the target angle.
    writeAngleLimitText(ui->lbl_UpperAngleLimitResult847, ui->cmb_AngleEvalMode847->currentIndex(), value,
                        ui->spn_TargetAngle847->value(), true);
}

void dlg_FastenerSettingCreation::on_dspn_AngleEvalLowerLimit847_valueChanged(double value) {
    // Lower angle text; in window mode the tolerance is the target angle minus this value.
    writeAngleLimitText(ui->lbl_LowerAngleLimitResult847, ui->cmb_AngleEvalMode847->currentIndex(), value,
                        ui->spn_TargetAngle847->value(), false);
}

void dlg_FastenerSettingCreation::refreshTorqueTexts847() {
    // Lower, then upper torque text, from the current field values.
    on_dspn_TorqueEvalLowerLimit847_valueChanged(ui->dspn_TorqueEvalLowerLimit847->value());
    on_dspn_TorqueEvalUpperLimit847_valueChanged(ui->dspn_TorqueEvalUpperLimit847->value());
}

void dlg_FastenerSettingCreation::refreshAngleTexts847() {
    // Lower, then upper angle text, from the current field values.
    on_dspn_AngleEvalLowerLimit847_valueChanged(ui->dspn_AngleEvalLowerLimit847->value());
    on_dspn_AngleEvalUpperLimit847_valueChanged(ui->dspn_AngleEvalUpperLimit847->value());
}

// ---- torque -------------------------------------------------------------------------------------

void dlg_FastenerSettingCreation::on_cmb_TorqueUnit847_currentIndexChanged(int index) {
    // The "cN·m" entry of "Alle" lies outside the table: no range, label or unit changes.
    if (index < 0 || index >= TorqueUnits847.size())
        return;
    // The bounds check above lets the index take the unit code straight from the table.
    workingJoint.unit = TorqueUnits847.at(index);
    const int evalIndex = ui->cmb_TorqueEvalMode847->currentIndex();
    // Without a device type no ranges change; only the labels follow the unit.
    if (Device_Type != -1) {
        const std::pair<float, float> range = workingJoint.get_TorqueRange();
        ui->dspn_TargetTorque847->setRange(range.first, range.second);
        if (evalIndex == kEvalEntryWindow) {
            const double target = ui->dspn_TargetTorque847->value();
            // Same window ranges as on the 35QK2 page: 80 % of the smallest target up to the
            // target, and from the target to 1.2 times the largest.
            ui->dspn_TorqueEvalLowerLimit847->setRange(0.8 * range.first, target);
            ui->dspn_TorqueEvalUpperLimit847->setRange(target, 1.2 * range.second);
        }
        // The angle start torque and the fixed-fastener detection torque share the target's range.
        ui->dspn_SnugPoint847->setRange(range.first, range.second);
        ui->dspn_FFDTorque847->setRange(range.first, range.second);
    }
    const QString unit = ui->cmb_TorqueUnit847->itemText(index);
    ui->lbl_TargetTorqueUnit847->setText(unit);
    ui->lbl_SnugPointUnit847->setText(unit);
    ui->lbl_FFDTorqueUnit847->setText(unit);
    // Without evaluation the labels are emptied.
    if (evalIndex != kEvalEntryNone) {
        refreshTorqueTexts847();
    } else {
        ui->lbl_UpperTorqueLimitResult847->clear();
        ui->lbl_LowerTorqueLimitResult847->clear();
    }
    // The limit unit labels follow the unit only in absolute and window mode; relative mode keeps
    // "%".
    if (evalIndex == kEvalEntryAbsolute || evalIndex == kEvalEntryWindow) {
        ui->lbl_TorqueEvalUpperLimitUnit847->setText(unit);
        ui->lbl_TorqueEvalLowerLimitUnit847->setText(unit);
    }
    coupleWindowLimits(ui->cmb_TorqueEvalMode847, ui->dspn_TorqueEvalLowerLimit847,
                       ui->dspn_TorqueEvalUpperLimit847, ui->dspn_TargetTorque847);
}

void dlg_FastenerSettingCreation::on_dspn_TargetTorque847_valueChanged(double value) {
    const int evalIndex = ui->cmb_TorqueEvalMode847->currentIndex();
    int code = 0;
    // Stores the evaluation code, the unit code, the torque and the device type before the limits
    // are computed, so CalcToleranceLimits works on the current settings.
    if (optionAt(EvalModes847, evalIndex, code))
        workingJoint.tolerance_fun = code;
    if (optionAt(TorqueUnits847, ui->cmb_TorqueUnit847->currentIndex(), code))
        workingJoint.unit = code;
    workingJoint.torque = hundredthsOf(value);
    workingJoint.set_DeviceType(Device_Type);
    // Without evaluation the labels are cleared and nothing else changes.
    if (evalIndex == kEvalEntryNone) {
        ui->lbl_UpperTorqueLimitResult847->clear();
        ui->lbl_LowerTorqueLimitResult847->clear();
        return;
    }
    refreshTorqueTexts847();
    // Without a device type the texts are written but the limit maxima stay as they were.
    if (Device_Type == -1)
        return;
    // In window mode the lower limit is capped at the target, and the upper limit runs from the
    // target to windowUpperBound.
    if (evalIndex == kEvalEntryWindow) {
        ui->dspn_TorqueEvalLowerLimit847->setMaximum(value);
        ui->dspn_TorqueEvalUpperLimit847->setRange(
            value, windowUpperBound(value, ui->dspn_TargetTorque847->maximum()));
    } else {
        // The first value caps the upper field and the second caps the lower field.
        const std::pair<float, float> limits = workingJoint.CalcToleranceLimits(0, 0);
        ui->dspn_TorqueEvalLowerLimit847->setMaximum(limits.second);
        ui->dspn_TorqueEvalUpperLimit847->setMaximum(limits.first);
    }
}

void dlg_FastenerSettingCreation::on_cmb_TorqueEvalMode847_currentIndexChanged(int index) {
    QDoubleSpinBox* lower = ui->dspn_TorqueEvalLowerLimit847;
    QDoubleSpinBox* upper = ui->dspn_TorqueEvalUpperLimit847;
    // Both fields are enabled with a step of 0.1, one decimal and a minimum of 0 before each mode;
    // unlike on the 35QK2 page, no unit gives whole numbers here.
    lower->setEnabled(true);
    upper->setEnabled(true);
    refreshTorqueTexts847();
    int code = 0;
    for (QDoubleSpinBox* box : {lower, upper}) box->setSingleStep(0.1);
    if (optionAt(TorqueUnits847, ui->cmb_TorqueUnit847->currentIndex(), code))
        workingJoint.unit = code;
    for (QDoubleSpinBox* box : {lower, upper}) {
        box->setDecimals(1);
        box->setMinimum(0);
    }
    const QString unit = ui->cmb_TorqueUnit847->currentText();
    // The tolerance codes written are 0 for none, 2 absolute, 1 relative and 3 window.
    switch (index) {
        case kEvalEntryNone:
            lower->setEnabled(false);
            upper->setEnabled(false);
            ui->lbl_UpperTorqueLimitResult847->clear();
            ui->lbl_LowerTorqueLimitResult847->clear();
            ui->lbl_TorqueEvalUpperLimitUnit847->clear();
            ui->lbl_TorqueEvalLowerLimitUnit847->clear();
            workingJoint.tolerance_fun = 0;
            break;
        case kEvalEntryAbsolute:
            ui->lbl_TorqueEvalUpperLimitUnit847->setText(unit);
            ui->lbl_TorqueEvalLowerLimitUnit847->setText(unit);
            workingJoint.tolerance_fun = 2;
            break;
        case kEvalEntryRelative:
            ui->lbl_TorqueEvalUpperLimitUnit847->setText(QStringLiteral("%"));
            ui->lbl_TorqueEvalLowerLimitUnit847->setText(QStringLiteral("%"));
            // Relative limits become whole percentages, and the default values are set.
            for (QDoubleSpinBox* box : {lower, upper}) {
                box->setSingleStep(1);
                box->setDecimals(0);
            }
            lower->setValue(defaultTorqueLower);
            upper->setValue(defaultTorqueUpper);
            workingJoint.tolerance_fun = 1;
            break;
        case kEvalEntryWindow: {
            const double target = ui->dspn_TargetTorque847->value();
            // The window's lower limit starts at 80 % of the smallest target.
            lower->setRange(0.8 * ui->dspn_TargetTorque847->minimum(), target);
            upper->setRange(target, windowUpperBound(target, ui->dspn_TargetTorque847->maximum()));
            ui->lbl_TorqueEvalUpperLimitUnit847->setText(unit);
            ui->lbl_TorqueEvalLowerLimitUnit847->setText(unit);
            workingJoint.tolerance_fun = 3;
            break;
        }
        default:
            break;
    }
    // Ends in the target rule, so the codes, the labels and the limit maxima follow the new mode.
    on_dspn_TargetTorque847_valueChanged(ui->dspn_TargetTorque847->value());
}

// ---- angle --------------------------------------------------------------------------------------

// 1.2 × 999, the largest target angle.
constexpr double kAngleWindowMaximum = 1198.8;

void dlg_FastenerSettingCreation::on_spn_TargetAngle847_valueChanged(int value) {
    // The spin box delivers whole degrees, which are stored through tenthsOf.
    workingJoint.angle = tenthsOf(value);
    const int evalIndex = ui->cmb_AngleEvalMode847->currentIndex();
    // Without angle evaluation the labels are cleared and nothing else changes.
    if (evalIndex == kEvalEntryNone) {
        ui->lbl_UpperAngleLimitResult847->clear();
        ui->lbl_LowerAngleLimitResult847->clear();
        return;
    }
    refreshAngleTexts847();
    // Without a device type only the texts are rewritten.
    if (Device_Type == -1)
        return;
    // In window mode the upper angle runs from the target to min(2 × target, 1198.8); a target of
    // 700 gives 700 to 1198.8.
    if (evalIndex == kEvalEntryWindow) {
        ui->dspn_AngleEvalLowerLimit847->setMaximum(value);
        ui->dspn_AngleEvalUpperLimit847->setRange(value, std::min(2.0 * value, kAngleWindowMaximum));
    } else {
        // The second value caps the lower field and the first caps the upper field.
        const std::pair<float, float> reference = workingJoint.get_AngleTolReference();
        ui->dspn_AngleEvalLowerLimit847->setMaximum(reference.second);
        ui->dspn_AngleEvalUpperLimit847->setMaximum(reference.first);
    }
}

void dlg_FastenerSettingCreation::on_cmb_AngleEvalMode847_currentIndexChanged(int index) {
    QDoubleSpinBox* lower = ui->dspn_AngleEvalLowerLimit847;
    QDoubleSpinBox* upper = ui->dspn_AngleEvalUpperLimit847;
    // Enabled with one decimal and a minimum of 0 before each mode; the texts are refreshed from
    // the current values.
    for (QDoubleSpinBox* box : {lower, upper}) {
        box->setEnabled(true);
        box->setDecimals(1);
    }
    refreshAngleTexts847();
    for (QDoubleSpinBox* box : {lower, upper}) box->setMinimum(0);
    const QString degree = QStringLiteral("°");
    // The angle tolerance codes match the torque ones: 0 none, 2 absolute, 1 relative and 3
    // window.
    switch (index) {
        case kEvalEntryNone:
            lower->setEnabled(false);
            upper->setEnabled(false);
            ui->lbl_UpperAngleLimitResult847->clear();
            ui->lbl_LowerAngleLimitResult847->clear();
            ui->lbl_AngleEvalUpperLimitUnit847->clear();
            ui->lbl_AngleEvalLowerLimitUnit847->clear();
            workingJoint.tolerance_fun_angle = 0;
            break;
        case kEvalEntryAbsolute:
            ui->lbl_AngleEvalUpperLimitUnit847->setText(degree);
            ui->lbl_AngleEvalLowerLimitUnit847->setText(degree);
            workingJoint.tolerance_fun_angle = 2;
            break;
        case kEvalEntryRelative:
            ui->lbl_AngleEvalUpperLimitUnit847->setText(QStringLiteral("%"));
            ui->lbl_AngleEvalLowerLimitUnit847->setText(QStringLiteral("%"));
            lower->setValue(defaultAngleLower);
            upper->setValue(defaultAngleUpper);
            // The decimals drop to 0 after the defaults are set, so QDoubleSpinBox rounds the
            // values to whole percentages.
            lower->setDecimals(0);
            upper->setDecimals(0);
            workingJoint.tolerance_fun_angle = 1;
            break;
        case kEvalEntryWindow: {
            const double target = ui->spn_TargetAngle847->value();
            // The window's lower angle starts at 0, not at a fraction of the smallest target.
            lower->setRange(0, target);
            upper->setRange(target, std::min(2 * target, kAngleWindowMaximum));
            ui->lbl_AngleEvalUpperLimitUnit847->setText(degree);
            ui->lbl_AngleEvalLowerLimitUnit847->setText(degree);
            workingJoint.tolerance_fun_angle = 3;
            break;
        }
        default:
            break;
    }
}

// ---- measurement mode, fixed-fastener detection, multiplier, extension ----------------------------

void dlg_FastenerSettingCreation::on_cmb_MeasurementMode847_currentIndexChanged(int index) {
    // With "Alle" chosen as device type a change of measurement mode is ignored.
    if (ui->cmb_DeviceType->currentIndex() == kDeviceAll)
        return;
    applyMeasurementMode847(index);
}

void dlg_FastenerSettingCreation::on_tbtn_FFDProposal847_clicked() {
    // The proposal always sets the detection angle to 3; a target of 20 and an angle start torque
    // of 10 give a detection torque of 15.
    ui->spn_FFDAngle847->setValue(3);
    // Halfway between the angle start torque and the target.
    ui->dspn_FFDTorque847->setValue(0.5 *
                                    (ui->dspn_TargetTorque847->value() + ui->dspn_SnugPoint847->value()));
}

void dlg_FastenerSettingCreation::on_chk_PowerMultiplier847_toggled(bool checked) {
    // An unchecked multiplier is disabled and put back to 1.
    ui->dspn_PowerMultiplier847->setEnabled(checked);
    if (!checked)
        ui->dspn_PowerMultiplier847->setValue(1);  // 1 means no multiplier
}

void dlg_FastenerSettingCreation::on_cmb_ExtensionDefault847_currentIndexChanged(int index) {
    // The fourth entry of the extension list enables the typed length.
    showExtensionChoice(index == 3, ui->dspn_ExtensionUser847, ui->lbl_ExtensionUnitDefaults847,
                        ui->lbl_ExtensionUnitUser847);
}

void dlg_FastenerSettingCreation::showExtensionChoice(bool other, QDoubleSpinBox* user, QLabel* defaultsUnit,
                                                      QLabel* userUnit) {
    // With the user entry chosen, "mm" moves to the typed field's label and the defaults label is
    // emptied; otherwise it is the other way round.
    user->setEnabled(other);
    defaultsUnit->setText(other ? QString() : QStringLiteral("mm"));
    userUnit->setText(other ? QStringLiteral("mm") : QString());
}

void dlg_FastenerSettingCreation::on_dspn_ExtensionUser847_editingFinished() {
    // Extensions come in half millimetres; a typed length is cut, never rounded up.
    const float value = static_cast<float>(ui->dspn_ExtensionUser847->value());
    ui->dspn_ExtensionUser847->setValue(truncateToHalfStep(value));
}
