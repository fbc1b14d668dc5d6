// Field rules of the joint editor's 874 page (device "874D") and Ravenquill page. On both the
// torque fields step and end on values the chosen wrench size takes in the chosen unit: the
// 874 re-rounds a finished entry to the unit's step, the Ravenquill snaps it to the field's
// single step. The Ravenquill's finest wrench steps (0.005 N·m) lie below what a joint keeps
// (hundredths of the target, tenths of a tolerance): its fields step at the coarser of the two,
// so what they show once finished is what is stored.

#include <QComboBox>
#include <QDoubleSpinBox>

#include <algorithm>
#include <array>
#include <cmath>

#include "editors/JointEditorTables.h"
#include "editors/dlg_FastenerSettingCreation.h"
#include "presentation/OptionTables.h"
#include "ui_dlg_FastenerSettingCreation.h"
#include "values/JointValues.h"

using namespace jointeditor;

namespace {

// Single steps of the 874 torque fields by unit entry (N·m, in·lb, ft·lb) for the sizes 39, 40
// and 41 to 45; other sizes keep their steps.
struct Steps874 {
    // Inclusive bounds matched against Device_Type in on_cmb_TorqueUnit874: a row applies when
    // Device_Type lies between them. For example, size 43 falls in the {41, 45} row.
    int firstDeviceType;
    int lastDeviceType;
    // Indexed by the 874 unit combo's index, so the order of the three entries must follow the
    // combo. For example, size 40 with ft·lb (index 2) takes a step of 2.
    std::array<double, 3> steps;
};
// The rows do not overlap, so at most one row matches a size. Sizes outside 39 to 45 match none,
// and the loop below leaves their fields' steps unchanged.
constexpr std::array<Steps874, 3> kSteps874{{
    {39, 39, {0.2, 2, 0.5}},
    {40, 40, {0.5, 5, 2}},
    {41, 45, {1, 10, 2}},
}};

// The Ravenquill unit names, in the order of the step columns.
const std::array<QString, 5> kRavenquillUnitNames{
    QString::fromUtf8("N·m"),  QString::fromUtf8("in·lb"), QString::fromUtf8("ft·lb"),
    QString::fromUtf8("cN·m"), QString::fromUtf8("in·oz"),
};

}  // namespace

// ---- 874 ----------------------------------------------------------------------------------------

void dlg_FastenerSettingCreation::on_cmb_MeasurementMode874_currentIndexChanged(int index) {
    // Fetched before any field changes. It may be null, and then the target torque, snug point and
    // target angle keep their values.
    const std::pair<float, float>* range = chosenSizeRange();
    // Index 0 is the torque mode; every other index counts as angle mode.
    const bool angle = index != 0;
    ui->grp_Angle874->setEnabled(angle);
    ui->grp_AngleEval874->setEnabled(angle);
    ui->grp_TorqueEval874->setEnabled(!angle);
    ui->lbl_TargetTorque874->setEnabled(!angle);
    ui->lbl_TargetTorqueUnit874->setEnabled(!angle);
    ui->dspn_TargetTorque874->setEnabled(!angle);
    // Angle mode zeroes the torque limits, turns torque evaluation off and parks the disabled
    // target torque at the range's upper value.
    if (angle) {
        ui->dspn_TorqueEvalLowerLimit874->setValue(0);
        ui->dspn_TorqueEvalUpperLimit874->setValue(0);
        ui->cmb_TorqueEvalMode874->setCurrentIndex(kEvalEntryNone);
        if (range != nullptr)
            ui->dspn_TargetTorque874->setValue(range->second);
        // The joint's method code follows the mode chosen here: 2 with angle mode, 1 with torque
        // mode.
        workingJoint.method = 2;
    } else {
        ui->dspn_AngleEvalLowerLimit874->setValue(0);
        ui->dspn_AngleEvalUpperLimit874->setValue(0);
        ui->cmb_AngleEvalMode874->setCurrentIndex(kEvalEntryNone);
        // In torque mode the snug point drops to the range's lower value and the target angle to
        // 0, but only when a range exists.
        if (range != nullptr) {
            ui->dspn_SnugPoint874->setValue(range->first);
            ui->spn_TargetAngle874->setValue(0);
        }
        workingJoint.method = 1;
    }
}

// The step table is applied only for an index inside TorqueUnits874. The range, labels and
// rounding below run for any index.
void dlg_FastenerSettingCreation::on_cmb_TorqueUnit874_currentIndexChanged(int index) {
    if (index >= 0 && index < TorqueUnits874.size()) {
        workingJoint.unit = TorqueUnits874.at(index);
        // Only the row containing Device_Type sets steps. The five torque-valued fields get the
        // unit's step, and the angle limits are held at 1.
        for (const Steps874& row : kSteps874) {
            if (Device_Type < row.firstDeviceType || Device_Type > row.lastDeviceType)
                continue;
            // For example, size 39 with in·lb (index 1) gives a step of 2 on every listed field.
            const double step = row.steps[static_cast<std::size_t>(index)];
            for (QDoubleSpinBox* box :
                 {ui->dspn_TargetTorque874, ui->dspn_ExtensionUser874, ui->dspn_TorqueEvalLowerLimit874,
                  ui->dspn_TorqueEvalUpperLimit874, ui->dspn_SnugPoint874})
                box->setSingleStep(step);
            ui->dspn_AngleEvalLowerLimit874->setSingleStep(1);
            ui->dspn_AngleEvalUpperLimit874->setSingleStep(1);
        }
    }
    // The range is taken from workingJoint after its unit was updated above. It bounds the target
    // and the snug point but not the limit fields.
    const std::pair<float, float> range = workingJoint.get_TorqueRange();
    ui->dspn_TargetTorque874->setRange(range.first, range.second);
    ui->dspn_SnugPoint874->setRange(range.first, range.second);
    const QString unit = ui->cmb_TorqueUnit874->itemText(index);
    ui->lbl_TargetTorqueUnit874->setText(unit);
    ui->lbl_SnugPointUnit874->setText(unit);
    // The limit texts are recomputed in the new unit only while an evaluation mode is chosen. The
    // limit unit labels change only for absolute limits.
    const int evalIndex = ui->cmb_TorqueEvalMode874->currentIndex();
    if (evalIndex != kEvalEntryNone) {
        refreshTorqueTexts874();
    } else {
        ui->lbl_UpperTorqueLimitResult874->clear();
        ui->lbl_LowerTorqueLimitResult874->clear();
    }
    if (evalIndex == kEvalEntryAbsolute) {
        ui->lbl_TorqueEvalUpperLimitUnit874->setText(unit);
        ui->lbl_TorqueEvalLowerLimitUnit874->setText(unit);
    }
    // Every listed field, the angle limits included, is re-rounded through roundTorqueToUnitStep
    // with the torque unit combo. This brings values kept from the old unit onto the new unit's
    // steps.
    for (QDoubleSpinBox* box :
         {ui->dspn_AngleEvalLowerLimit874, ui->dspn_AngleEvalUpperLimit874, ui->dspn_SnugPoint874,
          ui->dspn_TargetTorque874, ui->dspn_TorqueEvalLowerLimit874, ui->dspn_TorqueEvalUpperLimit874})
        reRound874(box);
}

// QDoubleSpinBox::setValue also clamps the rounded value to the field's range and rounds it to the
// field's decimals.
void dlg_FastenerSettingCreation::reRound874(QDoubleSpinBox* box) {
    box->setValue(roundTorqueToUnitStep(box->value(), ui->cmb_TorqueUnit874, Device_Type));
}

// The joint keeps the torque through hundredthsOf. With no evaluation mode, the labels are cleared
// and the limit maxima are left untouched.
void dlg_FastenerSettingCreation::on_dspn_TargetTorque874_valueChanged(double value) {
    workingJoint.torque = hundredthsOf(value);
    if (ui->cmb_TorqueEvalMode874->currentIndex() == kEvalEntryNone) {
        ui->lbl_UpperTorqueLimitResult874->clear();
        ui->lbl_LowerTorqueLimitResult874->clear();
        return;
    }
    refreshTorqueTexts874();
    // The lower field's maximum takes limits.second and the upper field's maximum takes
    // limits.first.
    const std::pair<float, float> limits = workingJoint.CalcToleranceLimits(0, 0);
    ui->dspn_TorqueEvalLowerLimit874->setMaximum(limits.second);
    ui->dspn_TorqueEvalUpperLimit874->setMaximum(limits.first);
}

// Both limit fields are enabled first so every mode starts from the same state. Only the none case
// disables them again.
void dlg_FastenerSettingCreation::on_cmb_TorqueEvalMode874_currentIndexChanged(int index) {
    QDoubleSpinBox* lower = ui->dspn_TorqueEvalLowerLimit874;
    QDoubleSpinBox* upper = ui->dspn_TorqueEvalUpperLimit874;
    lower->setEnabled(true);
    upper->setEnabled(true);
    refreshTorqueTexts874();
    // This replaces the per-size step set by the unit handler. It stays at 0.1 until the unit
    // changes again.
    lower->setSingleStep(0.1);
    upper->setSingleStep(0.1);
    if (index == kEvalEntryNone) {
        lower->setEnabled(false);
        upper->setEnabled(false);
        ui->lbl_UpperTorqueLimitResult874->clear();
        ui->lbl_LowerTorqueLimitResult874->clear();
        ui->lbl_TorqueEvalUpperLimitUnit874->clear();
        ui->lbl_TorqueEvalLowerLimitUnit874->clear();
        // Tolerance codes set here: 0 for none, 2 for absolute. Any other index leaves
        // tolerance_fun as it was.
        workingJoint.tolerance_fun = 0;
    } else if (index == kEvalEntryAbsolute) {
        ui->lbl_TorqueEvalUpperLimitUnit874->setText(ui->cmb_TorqueUnit874->currentText());
        ui->lbl_TorqueEvalLowerLimitUnit874->setText(ui->cmb_TorqueUnit874->currentText());
        workingJoint.tolerance_fun = 2;
    }
    // Runs after tolerance_fun is set, so the texts and limit maxima are worked out for the new
    // mode.
    on_dspn_TargetTorque874_valueChanged(ui->dspn_TargetTorque874->value());
}

// The 874 knows absolute tolerances only: the field holds the tolerance itself.
void dlg_FastenerSettingCreation::on_dspn_TorqueEvalUpperLimit874_valueChanged(double value) {
    // The mode is fixed to absolute, the text uses 2 decimals, and true marks the upper limit.
    writeTorqueLimitText(ui->lbl_UpperTorqueLimitResult874, kEvalEntryAbsolute, value,
                         ui->dspn_TargetTorque874->value(), ui->cmb_TorqueUnit874->currentText(), 2, true);
}

void dlg_FastenerSettingCreation::on_dspn_TorqueEvalLowerLimit874_valueChanged(double value) {
    writeTorqueLimitText(ui->lbl_LowerTorqueLimitResult874, kEvalEntryAbsolute, value,
                         ui->dspn_TargetTorque874->value(), ui->cmb_TorqueUnit874->currentText(), 2, false);
}

// Redraws both limit texts from the fields' current values without changing the fields, lower
// first.
void dlg_FastenerSettingCreation::refreshTorqueTexts874() {
    on_dspn_TorqueEvalLowerLimit874_valueChanged(ui->dspn_TorqueEvalLowerLimit874->value());
    on_dspn_TorqueEvalUpperLimit874_valueChanged(ui->dspn_TorqueEvalUpperLimit874->value());
}

// Mirrors the torque target: the joint keeps the angle through tenthsOf, and the labels are
// cleared when angle evaluation is off.
void dlg_FastenerSettingCreation::on_spn_TargetAngle874_valueChanged(double value) {
    workingJoint.angle = tenthsOf(value);
    if (ui->cmb_AngleEvalMode874->currentIndex() == kEvalEntryNone) {
        ui->lbl_UpperAngleLimitResult874->clear();
        ui->lbl_LowerAngleLimitResult874->clear();
        return;
    }
    refreshAngleTexts874();
    const std::pair<float, float> reference = workingJoint.get_AngleTolReference();
    // Maxima are crossed in the same way as for torque: the lower field takes reference.second and
    // the upper field takes reference.first.
    ui->dspn_AngleEvalLowerLimit874->setMaximum(reference.second);
    ui->dspn_AngleEvalUpperLimit874->setMaximum(reference.first);
}

// Unlike the torque mode handler, this one changes no steps. Indices other than absolute and none
// leave tolerance_fun_angle and the labels unchanged.
void dlg_FastenerSettingCreation::on_cmb_AngleEvalMode874_currentIndexChanged(int index) {
    ui->dspn_AngleEvalLowerLimit874->setEnabled(true);
    ui->dspn_AngleEvalUpperLimit874->setEnabled(true);
    refreshAngleTexts874();
    if (index == kEvalEntryAbsolute) {
        ui->lbl_AngleEvalUpperLimitUnit874->setText(QStringLiteral("°"));
        ui->lbl_AngleEvalLowerLimitUnit874->setText(QStringLiteral("°"));
        workingJoint.tolerance_fun_angle = 2;
    } else if (index == kEvalEntryNone) {
        ui->dspn_AngleEvalLowerLimit874->setEnabled(false);
        ui->dspn_AngleEvalUpperLimit874->setEnabled(false);
        ui->lbl_UpperAngleLimitResult874->clear();
        ui->lbl_LowerAngleLimitResult874->clear();
        ui->lbl_AngleEvalUpperLimitUnit874->clear();
        ui->lbl_AngleEvalLowerLimitUnit874->clear();
        workingJoint.tolerance_fun_angle = 0;
    }
}

// The angle text takes no unit or decimals. Only the mode, the limit, the target angle and the
// upper flag are passed.
void dlg_FastenerSettingCreation::on_dspn_AngleEvalUpperLimit874_valueChanged(double value) {
    writeAngleLimitText(ui->lbl_UpperAngleLimitResult874, kEvalEntryAbsolute, value,
                        ui->spn_TargetAngle874->value(), true);
}

void dlg_FastenerSettingCreation::on_dspn_AngleEvalLowerLimit874_valueChanged(double value) {
    writeAngleLimitText(ui->lbl_LowerAngleLimitResult874, kEvalEntryAbsolute, value,
                        ui->spn_TargetAngle874->value(), false);
}

void dlg_FastenerSettingCreation::refreshAngleTexts874() {
    on_dspn_AngleEvalLowerLimit874_valueChanged(ui->dspn_AngleEvalLowerLimit874->value());
    on_dspn_AngleEvalUpperLimit874_valueChanged(ui->dspn_AngleEvalUpperLimit874->value());
}

// Rounding waits for the finished entry, so typing is never cut off halfway.
void dlg_FastenerSettingCreation::on_dspn_TargetTorque874_editingFinished() {
    reRound874(ui->dspn_TargetTorque874);
}

void dlg_FastenerSettingCreation::on_dspn_SnugPoint874_editingFinished() {
    reRound874(ui->dspn_SnugPoint874);
}

void dlg_FastenerSettingCreation::on_dspn_TorqueEvalUpperLimit874_editingFinished() {
    reRound874(ui->dspn_TorqueEvalUpperLimit874);
}

void dlg_FastenerSettingCreation::on_dspn_TorqueEvalLowerLimit874_editingFinished() {
    reRound874(ui->dspn_TorqueEvalLowerLimit874);
}

// The angle limits go through the same torque-unit rounding as the torque fields.
void dlg_FastenerSettingCreation::on_dspn_AngleEvalUpperLimit874_editingFinished() {
    reRound874(ui->dspn_AngleEvalUpperLimit874);
}

void dlg_FastenerSettingCreation::on_dspn_AngleEvalLowerLimit874_editingFinished() {
    reRound874(ui->dspn_AngleEvalLowerLimit874);
}

// Entry 3 is the one that shows the user-entered extension field and its unit label instead of the
// default's label.
void dlg_FastenerSettingCreation::on_cmb_ExtensionDefault874_currentIndexChanged(int index) {
    showExtensionChoice(index == 3, ui->dspn_ExtensionUser874, ui->lbl_ExtensionUnitDefaults874,
                        ui->lbl_ExtensionUnitUser874);
}

void dlg_FastenerSettingCreation::on_dspn_ExtensionUser874_editingFinished() {
    // Cut to tenths, never rounded up.
    ui->dspn_ExtensionUser874->setValue(std::trunc(ui->dspn_ExtensionUser874->value() * 10) / 10);
}

// ---- Ravenquill ---------------------------------------------------------------------------------

int dlg_FastenerSettingCreation::unitStepIndexRavenquill() const {
    // Matched by the combo's text, not its index, so the step column follows the unit's name. Any
    // text missing from kRavenquillUnitNames, an empty combo included, yields -1.
    const QString text = ui->cmb_TorqueUnitRavenquill->currentText();
    const auto found = std::find(kRavenquillUnitNames.begin(), kRavenquillUnitNames.end(), text);
    // For example, "cN·m" is at position 3 and gives column 3.
    return found == kRavenquillUnitNames.end() ? -1 : static_cast<int>(found - kRavenquillUnitNames.begin());
}

// The device's step for the unit column is passed through stepAtResolution with the target's
// resolution. The field's decimals then come from that step, so it shows exactly the digits the
// step uses.
void dlg_FastenerSettingCreation::applyTargetStepRavenquill() {
    const double step =
        stepAtResolution(torqueStepForDevice(Device_Type, unitStepIndexRavenquill()), kTorqueResolution);
    ui->dspn_TargetTorqueRavenquill->setSingleStep(step);
    ui->dspn_TargetTorqueRavenquill->setDecimals(decimalsOf(step));
}

// Reads the target's single step for its decimals, so applyTargetStepRavenquill must run first.
// The unit handler keeps that order.
void dlg_FastenerSettingCreation::applyLimitStepRavenquill() {
    const double step =
        stepAtResolution(torqueStepForDevice(Device_Type, unitStepIndexRavenquill()), kToleranceResolution);
    // The target's decimals: a window limit is the target plus or minus whole tolerance steps.
    const int decimals = decimalsOf(ui->dspn_TargetTorqueRavenquill->singleStep());
    for (QDoubleSpinBox* box :
         {ui->dspn_TorqueEvalUpperLimitRavenquill, ui->dspn_TorqueEvalLowerLimitRavenquill}) {
        box->setSingleStep(step);
        box->setDecimals(decimals);
    }
}

// The current evaluation mode is passed through, so one call serves absolute, relative and window
// limits. At least one decimal is used: a target with 0 decimals still yields texts with 1.
void dlg_FastenerSettingCreation::writeTorqueTextRavenquill(QLabel* label, double value, bool upper) {
    writeTorqueLimitText(label, ui->cmb_TorqueEvalModeRavenquill->currentIndex(), value,
                         ui->dspn_TargetTorqueRavenquill->value(),
                         ui->cmb_TorqueUnitRavenquill->currentText(),
                         std::max(1, ui->dspn_TargetTorqueRavenquill->decimals()), upper);
}

void dlg_FastenerSettingCreation::on_dspn_TorqueEvalUpperLimitRavenquill_valueChanged(double value) {
    writeTorqueTextRavenquill(ui->lbl_UpperTorqueLimitResultRavenquill, value, true);
}

void dlg_FastenerSettingCreation::on_dspn_TorqueEvalLowerLimitRavenquill_valueChanged(double value) {
    writeTorqueTextRavenquill(ui->lbl_LowerTorqueLimitResultRavenquill, value, false);
}

void dlg_FastenerSettingCreation::refreshTorqueTextsRavenquill() {
    on_dspn_TorqueEvalLowerLimitRavenquill_valueChanged(ui->dspn_TorqueEvalLowerLimitRavenquill->value());
    on_dspn_TorqueEvalUpperLimitRavenquill_valueChanged(ui->dspn_TorqueEvalUpperLimitRavenquill->value());
}

// On each change the tolerance and unit codes are re-read from the option tables. If optionAt
// fails, the joint keeps its old code.
void dlg_FastenerSettingCreation::on_dspn_TargetTorqueRavenquill_valueChanged(double value) {
    const int evalIndex = ui->cmb_TorqueEvalModeRavenquill->currentIndex();
    int code = 0;
    if (optionAt(EvalModesRavenquill, evalIndex, code))
        workingJoint.tolerance_fun = code;
    if (optionAt(TorqueUnitsRavenquill, ui->cmb_TorqueUnitRavenquill->currentIndex(), code))
        workingJoint.unit = code;
    workingJoint.torque = hundredthsOf(value);
    workingJoint.set_DeviceType(Device_Type);
    // With no evaluation mode the labels are cleared and nothing else is touched.
    if (evalIndex == kEvalEntryNone) {
        clearRavenquillResultTexts();
        return;
    }
    refreshTorqueTextsRavenquill();
    // With Device_Type -1 the texts are still redrawn, but the limit fields are not re-bounded.
    if (Device_Type == -1)
        return;
    // In window mode the limits are coupled to the target. Otherwise the maxima come from
    // CalcToleranceLimits, crossed as on the 874 page.
    if (evalIndex == kEvalEntryWindow) {
        coupleWindowLimits(ui->cmb_TorqueEvalModeRavenquill, ui->dspn_TorqueEvalLowerLimitRavenquill,
                           ui->dspn_TorqueEvalUpperLimitRavenquill, ui->dspn_TargetTorqueRavenquill);
    } else {
        const std::pair<float, float> limits = workingJoint.CalcToleranceLimits(0, 0);
        ui->dspn_TorqueEvalLowerLimitRavenquill->setMaximum(limits.second);
        ui->dspn_TorqueEvalUpperLimitRavenquill->setMaximum(limits.first);
    }
}

// Stores the unit code first, so get_TorqueRange below is read with the new unit in the joint.
void dlg_FastenerSettingCreation::on_cmb_TorqueUnitRavenquill_currentIndexChanged(int index) {
    int code = 0;
    if (optionAt(TorqueUnitsRavenquill, index, code))
        workingJoint.unit = code;
    const int evalIndex = ui->cmb_TorqueEvalModeRavenquill->currentIndex();
    QDoubleSpinBox* target = ui->dspn_TargetTorqueRavenquill;
    // For example, a range of 2 to 20 with a target of 10 gives a lower window of 1.6 to 10 and an
    // upper window of 10 to 24. The target is read after setRange may have clamped it.
    if (Device_Type != -1) {
        const std::pair<float, float> range = workingJoint.get_TorqueRange();
        target->setRange(range.first, range.second);
        if (evalIndex == kEvalEntryWindow) {
            ui->dspn_TorqueEvalLowerLimitRavenquill->setRange(0.8 * range.first, target->value());
            ui->dspn_TorqueEvalUpperLimitRavenquill->setRange(target->value(), 1.2 * range.second);
        }
    }
    const QString unit = ui->cmb_TorqueUnitRavenquill->itemText(index);
    ui->lbl_TargetTorqueUnitRavenquill->setText(unit);
    if (evalIndex != kEvalEntryNone) {
        refreshTorqueTextsRavenquill();
    } else {
        clearRavenquillResultTexts();
    }
    // Relative limits are percentages, so they take neither the unit label nor the unit's steps.
    const bool limitsInUnit = evalIndex == kEvalEntryAbsolute || evalIndex == kEvalEntryWindow;
    if (limitsInUnit) {
        ui->lbl_TorqueEvalUpperLimitUnitRavenquill->setText(unit);
        ui->lbl_TorqueEvalLowerLimitUnitRavenquill->setText(unit);
    }
    // The target step goes first because applyLimitStepRavenquill reads the target's single step
    // for its decimals.
    applyTargetStepRavenquill();
    if (limitsInUnit)
        applyLimitStepRavenquill();
    // Called in every mode, with the combo passed so coupleWindowLimits has the mode at hand.
    coupleWindowLimits(ui->cmb_TorqueEvalModeRavenquill, ui->dspn_TorqueEvalLowerLimitRavenquill,
                       ui->dspn_TorqueEvalUpperLimitRavenquill, target);
}

// Baseline for every mode: both fields enabled, step 0.1, 1 decimal and minimum 0. Each case then
// changes only what differs from it.
void dlg_FastenerSettingCreation::on_cmb_TorqueEvalModeRavenquill_currentIndexChanged(int index) {
    QDoubleSpinBox* target = ui->dspn_TargetTorqueRavenquill;
    QDoubleSpinBox* lower = ui->dspn_TorqueEvalLowerLimitRavenquill;
    QDoubleSpinBox* upper = ui->dspn_TorqueEvalUpperLimitRavenquill;
    lower->setEnabled(true);
    upper->setEnabled(true);
    // The texts are redrawn again by the target slot at the end, after the fields have their new
    // steps and values.
    refreshTorqueTextsRavenquill();
    int code = 0;
    for (QDoubleSpinBox* box : {lower, upper}) box->setSingleStep(0.1);
    if (optionAt(TorqueUnitsRavenquill, ui->cmb_TorqueUnitRavenquill->currentIndex(), code))
        workingJoint.unit = code;
    for (QDoubleSpinBox* box : {lower, upper}) {
        box->setDecimals(1);
        box->setMinimum(0);
    }
    const QString unit = ui->cmb_TorqueUnitRavenquill->currentText();
    switch (index) {
        case kEvalEntryNone:
            lower->setEnabled(false);
            upper->setEnabled(false);
            clearRavenquillResultTexts();
            ui->lbl_TorqueEvalUpperLimitUnitRavenquill->clear();
            ui->lbl_TorqueEvalLowerLimitUnitRavenquill->clear();
            workingJoint.tolerance_fun = 0;
            break;
        case kEvalEntryAbsolute:
            ui->lbl_TorqueEvalUpperLimitUnitRavenquill->setText(unit);
            ui->lbl_TorqueEvalLowerLimitUnitRavenquill->setText(unit);
            workingJoint.tolerance_fun = 2;
            applyLimitStepRavenquill();
            break;
        case kEvalEntryRelative:
            ui->lbl_TorqueEvalUpperLimitUnitRavenquill->setText(QStringLiteral("%"));
            ui->lbl_TorqueEvalLowerLimitUnitRavenquill->setText(QStringLiteral("%"));
            for (QDoubleSpinBox* box : {lower, upper}) {
                box->setSingleStep(1);
                box->setDecimals(0);
            }
            // Switching to relative always overwrites the limits with the defaults.
            lower->setValue(defaultTorqueLower);
            upper->setValue(defaultTorqueUpper);
            workingJoint.tolerance_fun = 1;
            break;
        case kEvalEntryWindow:
            // Steps and decimals first: a change of decimals rounds the ranges set after it.
            applyLimitStepRavenquill();
            lower->setRange(0.8 * target->minimum(), target->value());
            // The lower window starts at 80% of the target's minimum. The upper bound comes from
            // windowUpperBound using the target's value and maximum.
            upper->setRange(target->value(), windowUpperBound(target->value(), target->maximum()));
            ui->lbl_TorqueEvalUpperLimitUnitRavenquill->setText(unit);
            ui->lbl_TorqueEvalLowerLimitUnitRavenquill->setText(unit);
            workingJoint.tolerance_fun = 3;
            break;
        default:
            break;
    }
    // The target slot re-reads tolerance_fun from EvalModesRavenquill. Whenever optionAt finds the
    // index, it replaces the code set in the switch.
    on_dspn_TargetTorqueRavenquill_valueChanged(target->value());
    // Values the fields kept from the mode before are brought to the new mode's steps.
    snapLimitRavenquill(lower);
    snapLimitRavenquill(upper);
}

// The target is snapped to its own single step on a finished entry.
void dlg_FastenerSettingCreation::on_dspn_TargetTorqueRavenquill_editingFinished() {
    ui->dspn_TargetTorqueRavenquill->setValue(snapToSingleStep(ui->dspn_TargetTorqueRavenquill));
    // The window's limits stay where they were shown; their distances from the moved target
    // are brought back to whole tolerance steps, which is what the joint keeps of them.
    if (ui->cmb_TorqueEvalModeRavenquill->currentIndex() == kEvalEntryWindow) {
        snapLimitRavenquill(ui->dspn_TorqueEvalLowerLimitRavenquill);
        snapLimitRavenquill(ui->dspn_TorqueEvalUpperLimitRavenquill);
    }
}

void dlg_FastenerSettingCreation::snapLimitRavenquill(QDoubleSpinBox* box) {
    // Percentages are whole numbers as typed; only limits in the unit take the unit's step. An
    // absolute limit is the tolerance itself; a window limit keeps its distance from the target.
    double value = 0.0;
    // Only absolute and window limits are snapped. No mode and relative mode return with the field
    // untouched.
    switch (ui->cmb_TorqueEvalModeRavenquill->currentIndex()) {
        case kEvalEntryAbsolute:
            value = snapToSingleStep(box);
            break;
        case kEvalEntryWindow:
            value = snapDistanceToSingleStep(box, ui->dspn_TargetTorqueRavenquill->value());
            break;
        default:
            return;
    }
    // A step that leaves the field's range is taken back, so the field does not clamp the value
    // to a bound between two steps, which the joint would store rounded.
    if (value > box->maximum()) {
        // For example, with a step of 0.5 and a maximum of 12.2, a snapped 12.5 is taken back to
        // 12.0 rather than clamped to 12.2.
        value -= box->singleStep();
    } else if (value < box->minimum()) {
        value += box->singleStep();
    }
    box->setValue(value);
}

// A finished upper-limit entry is snapped by the current mode's rule.
void dlg_FastenerSettingCreation::on_dspn_TorqueEvalUpperLimitRavenquill_editingFinished() {
    snapLimitRavenquill(ui->dspn_TorqueEvalUpperLimitRavenquill);
}

// A finished lower-limit entry is snapped by the current mode's rule.
void dlg_FastenerSettingCreation::on_dspn_TorqueEvalLowerLimitRavenquill_editingFinished() {
    snapLimitRavenquill(ui->dspn_TorqueEvalLowerLimitRavenquill);
}
