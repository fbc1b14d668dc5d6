// Field rules of the joint editor's 35QK2 page (device "356") and 846 page (devices "845" and
// "846"). The 35QK2 page follows the 847 torque rules; the 846 page has one absolute
// tolerance for torque and one for angle, each applied below and above the target alike.

#include <QComboBox>
#include <QDoubleSpinBox>

#include "editors/JointEditorTables.h"
#include "editors/dlg_FastenerSettingCreation.h"
#include "presentation/OptionTables.h"
#include "ui_dlg_FastenerSettingCreation.h"
#include "values/JointValues.h"

using namespace jointeditor;

namespace {

// The 35QK2 unit list's "cN·m" entry: whole numbers in the fields and the texts.
constexpr int kUnitEntryCentiNewton35QK2 = 3;

}  // namespace

// ---- 35QK2 --------------------------------------------------------------------------------------

int dlg_FastenerSettingCreation::textDecimals35QK2() const {
    // Two decimals in the limit texts, none when the unit list stands on its cN·m entry, which
    // matches the whole-number fields that the unit rule sets up for that unit.
    return ui->cmb_TorqueUnit35QK2->currentIndex() == kUnitEntryCentiNewton35QK2 ? 0 : 2;
}

void dlg_FastenerSettingCreation::on_dspn_TorqueEvalUpperLimit35QK2_valueChanged(double value) {
    // writeTorqueLimitText turns the field value into a tolerance through toleranceOfLimit and
    // writes it on the upper side; for example, relative mode with a value of 10 and a target of
    // 20 shows a tolerance of 2.
    writeTorqueLimitText(ui->lbl_UpperTorqueLimitResult35QK2, ui->cmb_TorqueEvalMode35QK2->currentIndex(),
                         value, ui->dspn_TargetTorque35QK2->value(), ui->cmb_TorqueUnit35QK2->currentText(),
                         textDecimals35QK2(), true);
}

void dlg_FastenerSettingCreation::on_dspn_TorqueEvalLowerLimit35QK2_valueChanged(double value) {
    // The lower side of the same text; in window mode the tolerance is target minus value, so a
    // target of 20 and a lower limit of 18 give 2.
    writeTorqueLimitText(ui->lbl_LowerTorqueLimitResult35QK2, ui->cmb_TorqueEvalMode35QK2->currentIndex(),
                         value, ui->dspn_TargetTorque35QK2->value(), ui->cmb_TorqueUnit35QK2->currentText(),
                         textDecimals35QK2(), false);
}

void dlg_FastenerSettingCreation::refreshTorqueTexts35QK2() {
    // Rewrites both labels from the fields' current values, lower first. The unit, target and mode
    // rules call it so that both texts follow any of their changes.
    on_dspn_TorqueEvalLowerLimit35QK2_valueChanged(ui->dspn_TorqueEvalLowerLimit35QK2->value());
    on_dspn_TorqueEvalUpperLimit35QK2_valueChanged(ui->dspn_TorqueEvalUpperLimit35QK2->value());
}

void dlg_FastenerSettingCreation::on_cmb_TorqueUnit35QK2_currentIndexChanged(int index) {
    QDoubleSpinBox* target = ui->dspn_TargetTorque35QK2;
    QDoubleSpinBox* lower = ui->dspn_TorqueEvalLowerLimit35QK2;
    QDoubleSpinBox* upper = ui->dspn_TorqueEvalUpperLimit35QK2;
    // Every unit change first puts all three fields back to one decimal and a step of 0.1. Without
    // this reset, leaving cN·m would keep the fields at whole numbers.
    for (QDoubleSpinBox* box : {target, lower, upper}) {
        box->setDecimals(1);
        box->setSingleStep(0.1);
    }
    const int evalIndex = ui->cmb_TorqueEvalMode35QK2->currentIndex();
    int code = 0;
    // optionAt maps the list index to a unit code. When it finds no code, workingJoint keeps its
    // previous unit, and the range below is taken for that unit.
    if (optionAt(TorqueUnits35QK2, index, code))
        workingJoint.unit = code;
    // With cN·m the target always takes whole numbers. Here the limits do so only in absolute
    // evaluation.
    if (index == kUnitEntryCentiNewton35QK2) {
        target->setDecimals(0);
        target->setSingleStep(1);
        if (evalIndex == kEvalEntryAbsolute) {
            for (QDoubleSpinBox* box : {lower, upper}) {
                box->setDecimals(0);
                box->setSingleStep(1);
            }
        }
    }
    // The range is read after the unit code is stored, so it is the range that workingJoint gives
    // for the unit just chosen.
    const std::pair<float, float> range = workingJoint.get_TorqueRange();
    target->setRange(range.first, range.second);
    // In window mode the limits are torques around the target. With a range of 5 to 50 and a
    // target of 20, the lower limit spans 4 to 20 and the upper limit 20 to 60. A value outside
    // its new range is clamped, and that clamping runs the field's own rule.
    if (evalIndex == kEvalEntryWindow) {
        lower->setRange(0.8 * range.first, target->value());
        upper->setRange(target->value(), 1.2 * range.second);
    }
    const QString unit = ui->cmb_TorqueUnit35QK2->itemText(index);
    ui->lbl_TargetTorqueUnit35QK2->setText(unit);
    // Without evaluation the result labels are emptied instead of written.
    if (evalIndex != kEvalEntryNone) {
        refreshTorqueTexts35QK2();
    } else {
        ui->lbl_UpperTorqueLimitResult35QK2->clear();
        ui->lbl_LowerTorqueLimitResult35QK2->clear();
    }
    // The limit unit labels follow the torque unit only in absolute and window mode; relative mode
    // keeps its "%".
    if (evalIndex == kEvalEntryAbsolute || evalIndex == kEvalEntryWindow) {
        ui->lbl_TorqueEvalUpperLimitUnit35QK2->setText(unit);
        ui->lbl_TorqueEvalLowerLimitUnit35QK2->setText(unit);
    }
    coupleWindowLimits(ui->cmb_TorqueEvalMode35QK2, lower, upper, target);
}

void dlg_FastenerSettingCreation::on_dspn_TargetTorque35QK2_valueChanged(double value) {
    const int evalIndex = ui->cmb_TorqueEvalMode35QK2->currentIndex();
    int code = 0;
    // Stores the evaluation code and the unit code before the torque, so that CalcToleranceLimits
    // below works on the current settings. The codes for this page come from the 847 evaluation
    // table.
    if (optionAt(EvalModes847, evalIndex, code))
        workingJoint.tolerance_fun = code;
    if (optionAt(TorqueUnits35QK2, ui->cmb_TorqueUnit35QK2->currentIndex(), code))
        workingJoint.unit = code;
    workingJoint.torque = hundredthsOf(value);
    // Without evaluation the labels are cleared and the limit maxima stay as they were.
    if (evalIndex == kEvalEntryNone) {
        ui->lbl_UpperTorqueLimitResult35QK2->clear();
        ui->lbl_LowerTorqueLimitResult35QK2->clear();
        return;
    }
    refreshTorqueTexts35QK2();
    // In window mode the lower limit may reach up to the target, and the upper limit runs from the
    // target to windowUpperBound. For a target of 20 and a largest target of 50 that is min(40,
    // 60) = 40.
    if (evalIndex == kEvalEntryWindow) {
        ui->dspn_TorqueEvalLowerLimit35QK2->setMaximum(value);
        ui->dspn_TorqueEvalUpperLimit35QK2->setRange(
            value, windowUpperBound(value, ui->dspn_TargetTorque35QK2->maximum()));
    } else {
        // In the other modes the first value of the pair caps the upper field and the second caps
        // the lower field.
        const std::pair<float, float> limits = workingJoint.CalcToleranceLimits(0, 0);
        ui->dspn_TorqueEvalLowerLimit35QK2->setMaximum(limits.second);
        ui->dspn_TorqueEvalUpperLimit35QK2->setMaximum(limits.first);
    }
}

void dlg_FastenerSettingCreation::on_cmb_TorqueEvalMode35QK2_currentIndexChanged(int index) {
    QDoubleSpinBox* target = ui->dspn_TargetTorque35QK2;
    QDoubleSpinBox* lower = ui->dspn_TorqueEvalLowerLimit35QK2;
    QDoubleSpinBox* upper = ui->dspn_TorqueEvalUpperLimit35QK2;
    // Both limit fields are enabled and reset to one decimal, a step of 0.1 and a minimum of 0
    // before the chosen mode adjusts them. The texts written here are written again by the target
    // rule at the end.
    lower->setEnabled(true);
    upper->setEnabled(true);
    refreshTorqueTexts35QK2();
    for (QDoubleSpinBox* box : {lower, upper}) {
        box->setSingleStep(0.1);
        box->setDecimals(1);
        box->setMinimum(0);
    }
    const bool centi = ui->cmb_TorqueUnit35QK2->currentIndex() == kUnitEntryCentiNewton35QK2;
    const QString unit = ui->cmb_TorqueUnit35QK2->currentText();
    // Switches both limit fields to whole numbers with a step of 1.
    const auto wholeNumbers = [lower, upper] {
        for (QDoubleSpinBox* box : {lower, upper}) {
            box->setDecimals(0);
            box->setSingleStep(1);
        }
    };
    // Each case writes its own tolerance code: 0 none, 2 absolute, 1 relative, 3 window. The
    // target rule at the end stores the code from the evaluation table again whenever that table
    // has an entry for this index.
    switch (index) {
        case kEvalEntryNone:
            lower->setEnabled(false);
            upper->setEnabled(false);
            ui->lbl_UpperTorqueLimitResult35QK2->clear();
            ui->lbl_LowerTorqueLimitResult35QK2->clear();
            ui->lbl_TorqueEvalUpperLimitUnit35QK2->clear();
            ui->lbl_TorqueEvalLowerLimitUnit35QK2->clear();
            workingJoint.tolerance_fun = 0;
            break;
        case kEvalEntryAbsolute:
            ui->lbl_TorqueEvalUpperLimitUnit35QK2->setText(unit);
            ui->lbl_TorqueEvalLowerLimitUnit35QK2->setText(unit);
            if (centi)
                wholeNumbers();
            workingJoint.tolerance_fun = 2;
            break;
        case kEvalEntryRelative:
            ui->lbl_TorqueEvalUpperLimitUnit35QK2->setText(QStringLiteral("%"));
            ui->lbl_TorqueEvalLowerLimitUnit35QK2->setText(QStringLiteral("%"));
            // Relative limits are whole percentages in every unit. Setting the defaults runs the
            // limit rules, which rewrite the labels.
            wholeNumbers();
            lower->setValue(defaultTorqueLower);
            upper->setValue(defaultTorqueUpper);
            workingJoint.tolerance_fun = 1;
            break;
        case kEvalEntryWindow:
            if (centi)
                wholeNumbers();
            // The window's lower limit starts at 80 % of the smallest target the field takes; the
            // upper limit is bounded by windowUpperBound.
            lower->setRange(0.8 * target->minimum(), target->value());
            upper->setRange(target->value(), windowUpperBound(target->value(), target->maximum()));
            ui->lbl_TorqueEvalUpperLimitUnit35QK2->setText(unit);
            ui->lbl_TorqueEvalLowerLimitUnit35QK2->setText(unit);
            workingJoint.tolerance_fun = 3;
            break;
        default:
            break;
    }
    // Ends in the target rule, which stores the codes and the torque, rewrites the labels and fits
    // the limit maxima to the new mode.
    on_dspn_TargetTorque35QK2_valueChanged(target->value());
}

void dlg_FastenerSettingCreation::on_cmb_Extension356_currentIndexChanged(int index) {
    // The fourth entry of this extension list enables the typed length.
    showExtensionChoice(index == 3, ui->dspn_ExtensionUser356, ui->lbl_ExtensionUnitDefaults356,
                        ui->lbl_ExtensionUnitUserDefaults356);
}

// ---- 846 ----------------------------------------------------------------------------------------

void dlg_FastenerSettingCreation::on_dspn_TorqueEval846_valueChanged(double value) {
    const double target = ui->dspn_TargetTorque846->value();
    const QString unit = ui->cmb_TorqueUnit846->currentText();
    // The 846 page has a single torque tolerance: both labels are written from the same value with
    // two decimals, one for each side.
    ui->lbl_UpperTorqueLimitResult846->setText(
        torqueToleranceText(target, unit, 2, value, ToleranceSideUpper));
    ui->lbl_LowerTorqueLimitResult846->setText(
        torqueToleranceText(target, unit, 2, value, ToleranceSideLower));
}

void dlg_FastenerSettingCreation::on_dspn_AngleEval846_valueChanged(double value) {
    const double target = ui->spn_TargetAngle846->value();
    // The angle tolerance likewise applies to both sides.
    ui->lbl_UpperAngleLimitResult846->setText(angleToleranceText(target, value, ToleranceSideUpper));
    ui->lbl_LowerAngleLimitResult846->setText(angleToleranceText(target, value, ToleranceSideLower));
}

void dlg_FastenerSettingCreation::on_dspn_TargetTorque846_valueChanged(double value) {
    // The torque is stored first, and the labels are rewritten before the tolerance code is forced
    // to 2. CalcToleranceLimits therefore runs with that code, and its first value caps the
    // tolerance field.
    workingJoint.torque = hundredthsOf(value);
    on_dspn_TorqueEval846_valueChanged(ui->dspn_TorqueEval846->value());
    workingJoint.tolerance_fun = 2;
    ui->dspn_TorqueEval846->setMaximum(workingJoint.CalcToleranceLimits(0, 0).first);
}

void dlg_FastenerSettingCreation::on_cmb_TorqueUnit846_currentIndexChanged(int index) {
    int code = 0;
    // The unit code is stored before the range is read. The target and the angle start torque
    // share that range, and all three unit labels show the chosen entry.
    if (optionAt(TorqueUnits846, index, code))
        workingJoint.unit = code;
    const std::pair<float, float> range = workingJoint.get_TorqueRange();
    ui->dspn_TargetTorque846->setRange(range.first, range.second);
    ui->dspn_SnugPoint846->setRange(range.first, range.second);
    const QString unit = ui->cmb_TorqueUnit846->itemText(index);
    ui->lbl_TargetTorqueUnit846->setText(unit);
    ui->lbl_SnugPointUnit846->setText(unit);
    ui->lbl_TorqueEvalUnit846->setText(unit);
    on_dspn_TorqueEval846_valueChanged(ui->dspn_TorqueEval846->value());
}

void dlg_FastenerSettingCreation::on_spn_TargetAngle846_valueChanged(double value) {
    // Stores the angle, rewrites both angle labels and forces tolerance_fun_angle to 2. The
    // maximum of the angle tolerance is then taken from get_AngleTolReference.
    workingJoint.angle = tenthsOf(value);
    on_dspn_AngleEval846_valueChanged(ui->dspn_AngleEval846->value());
    workingJoint.tolerance_fun_angle = 2;
    ui->dspn_AngleEval846->setMaximum(workingJoint.get_AngleTolReference().second);
}

void dlg_FastenerSettingCreation::on_cmb_MeasurementMode846_currentIndexChanged(int index) {
    // Only entry 0 (torque) and entry 1 (angle) are handled; any other index changes nothing.
    if (index != 0 && index != 1)
        return;
    const bool angle = index == 1;
    // Angle mode enables the angle groups and disables the torque evaluation and the target
    // torque; torque mode does the reverse.
    ui->grp_Angle846->setEnabled(angle);
    ui->grp_AngleEval846->setEnabled(angle);
    ui->grp_TorqueEval846->setEnabled(!angle);
    ui->lbl_TargetTorque846->setEnabled(!angle);
    ui->lbl_TargetTorqueUnit846->setEnabled(!angle);
    ui->dspn_TargetTorque846->setEnabled(!angle);
    // When no size range is found, the mode switch still sets the method and zeroes the tolerance,
    // but leaves the target values alone.
    const std::pair<float, float>* range = chosenSizeRange();
    // Angle mode sets method 2, zeroes the torque tolerance and puts the now-disabled target
    // torque at the smallest torque of the chosen size.
    if (angle) {
        on_dspn_AngleEval846_valueChanged(ui->dspn_AngleEval846->value());
        ui->lbl_UpperTorqueLimitResult846->clear();
        ui->lbl_LowerTorqueLimitResult846->clear();
        workingJoint.method = 2;
        ui->dspn_TorqueEval846->setValue(0);
        if (range != nullptr)
            ui->dspn_TargetTorque846->setValue(range->first);
    } else {
        // Torque mode sets method 1, zeroes the angle tolerance and, given a size range, sets the
        // angle start torque to its smallest value and the target angle to 0.
        on_dspn_TorqueEval846_valueChanged(ui->dspn_TorqueEval846->value());
        ui->lbl_UpperAngleLimitResult846->clear();
        ui->lbl_LowerAngleLimitResult846->clear();
        workingJoint.method = 1;
        ui->dspn_AngleEval846->setValue(0);
        if (range != nullptr) {
            ui->dspn_SnugPoint846->setValue(range->first);
            ui->spn_TargetAngle846->setValue(0);
        }
    }
}

void dlg_FastenerSettingCreation::on_cmb_Extension846_currentIndexChanged(int index) {
    // On this page the user entry of the extension list is the third (index 2), not the fourth.
    showExtensionChoice(index == 2, ui->dspn_ExtensionUser846, ui->lbl_ExtensionUnitDefaults846,
                        ui->lbl_ExtensionUnitUserDefaults846);
}

const std::pair<float, float>* dlg_FastenerSettingCreation::chosenSizeRange() const {
    // Returns null when there is no device type or no device code, or when either lookup finds
    // nothing. Otherwise it points at deviceTorqueRanges' own entry.
    if (Device_Type == -1 || deviceTypeCode == QXlib::QXlib_BaseDevice::kNoDevice)
        return nullptr;
    const auto device = deviceTorqueRanges.find(deviceTypeCode);
    if (device == deviceTorqueRanges.end())
        return nullptr;
    const auto size = device->second.find(Device_Type);
    return size == device->second.end() ? nullptr : &size->second;
}
