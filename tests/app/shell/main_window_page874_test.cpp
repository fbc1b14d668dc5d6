// The 874 wrench pages of the real main window: torques on the grid of the unit and the
// wrench's size, whole-degree angle limits, the modes, and what the page writes into the
// device record before Save.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

#include "direct_settings_window.h"
#include "records/QXlib_DevicePresets.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"

namespace {

using directtest::Access;
using directtest::WindowTest;
using testsupport::DeviceRecord;

// A type-3 874 of size 40 whose direct-mode joint is a triggering torque joint of 100 N·m with
// absolute limits of 5 and 10 N·m and absolute angle limits of 3° and 2° about 30°.
DeviceRecord wrench874(QXlib::Device_Type deviceType = 40) {
    DeviceRecord record;
    record.typeCode = 3;
    record.deviceType = deviceType;
    QXlib::QXlib_Joint& j = record.direct;
    j.unit = 0;
    j.mode = 3;
    j.method = 1;
    // Torques are held in hundredths of the unit: 10000 is the 100 N·m target, and tol_lower 50
    // and tol_upper 100 are the 5 and 10 N·m limits.
    j.torque = 10000;
    // Angles are held in tenths of a degree: 300 is 30°, and the angle tolerances 30 and 20 are
    // the 3° and 2° around it.
    j.angle = 300;
    j.joining_torque = 4000;
    j.extension = 17.5f;
    // Code 2 is what the page shows as entry 1 of cmb_TorqueEvalMode874, the absolute-limit
    // evaluation the other tests assert on.
    j.tolerance_fun = 2;
    j.tol_lower = 50;
    j.tol_upper = 100;
    j.tolerance_fun_angle = 2;
    j.tol_upper_angle = 30;
    j.tol_lower_angle = 20;
    // The page has no field for this value, and TheWriteBackTakesWhatThePageShows checks that it
    // comes back as 77.
    j.attention = 77;
    return record;
}

// The helpers below read the machine's device record while a LockContent guard is held, and return
// copies so the tests can compare them after the guard is gone.
class Page874 : public WindowTest {
protected:
    // The joint is returned by value, so the caller's copy stays valid after the guard is released
    // at the end of the call.
    QXlib::QXlib_Joint directJoint() {
        auto content = window->machine().LockContent();
        return window->machine().get_Device().get_DirectJoint();
    }
    QXlib::QXlib_DevicePresets presets() {
        auto content = window->machine().LockContent();
        return window->machine().get_Device().get_Presets();
    }
    void writeBack() {
        // quiet lives for the whole write-back, so whatever the call prints on the captured stream
        // is caught and not shown in the test log.
        testsupport::CapturedStream quiet(2);
        Access::writeBack(*window);
    }
    // The user types a value and leaves the field.
    void typeAndLeave(QDoubleSpinBox* box, double value) {
        box->setValue(value);
        // setValue does not emit editingFinished, so the signal is raised by hand; the snapping
        // the tests check happens only on that signal.
        emit box->editingFinished();
    }
    QDoubleSpinBox* spin(const char* name) { return widget<QDoubleSpinBox>(QString::fromLatin1(name)); }
    QComboBox* combo(const char* name) { return widget<QComboBox>(QString::fromLatin1(name)); }
};

TEST_F(Page874, TorquesSnapToTheUnitGridWhenLeftAngleLimitsToWholeDegrees) {
    DeviceRecord record = wrench874(40);
    record.direct.unit = 1;  // in·lb: steps of 5 on this size
    show(record);

    QDoubleSpinBox* target = spin("dspn_TargetTorque874");
    // The minimum is lowered so that the box's own range does not clamp 23.7 before the page snaps
    // it.
    target->setMinimum(0);
    typeAndLeave(target, 23.7);
    // With steps of 5, 23.7 goes down to 20 rather than to the nearer 25, so a torque is cut to
    // the step below it.
    EXPECT_DOUBLE_EQ(target->value(), 20.0);
    QDoubleSpinBox* lower = spin("dspn_TorqueEvalLowerLimit874");
    lower->setMaximum(1000);
    typeAndLeave(lower, 23.7);
    EXPECT_DOUBLE_EQ(lower->value(), 20.0);

    // The torque grid would give 20; the wrench stores whole degrees.
    struct Case {
        double typed;
        double left;
    };
    // Angles round to the nearest whole degree, half up: 23.4 gives 23, 23.5 gives 24 and 17.9
    // gives 18.
    const Case angles[] = {{23, 23}, {23.4, 23}, {23.5, 24}, {17.9, 18}};
    for (const char* name : {"dspn_AngleEvalUpperLimit874", "dspn_AngleEvalLowerLimit874"}) {
        QDoubleSpinBox* angle = spin(name);
        // The maximum is raised so that each typed angle lies inside the box's range.
        angle->setMaximum(100);
        for (const Case& c : angles) {
            typeAndLeave(angle, c.typed);
            EXPECT_DOUBLE_EQ(angle->value(), c.left) << name << " typed " << c.typed;
        }
    }
}

TEST_F(Page874, TheUnitSetsTheStepsOfItsSizeAndAnUnknownSizeKeepsThem) {
    struct Case {
        int unit;
        QXlib::Device_Type deviceType;
        double target;  // also upper limit, snug point, extension
        double lower;
        double angle;
    };
    // Steps the page never sets itself; every box gets them first, so a size outside the table can
    // be seen to leave them untouched.
    const double kept = 0.7;
    const double keptAngle = 0.3;
    // Sizes 38, 46 and -1 are not in the page's table, so the last three rows expect the preset
    // steps back. The lower limit differs from the target group only for unit 0, where it is 1.0
    // at every listed size.
    const Case cases[] = {
        {0, 39, 0.2, 1.0, 1.0},         {0, 40, 0.5, 1.0, 1.0},         {0, 43, 1.0, 1.0, 1.0},
        {1, 39, 2.0, 2.0, 1.0},         {1, 40, 5.0, 5.0, 1.0},         {1, 45, 10.0, 10.0, 1.0},
        {2, 39, 0.5, 0.5, 1.0},         {2, 40, 2.0, 2.0, 1.0},         {2, 41, 2.0, 2.0, 1.0},
        {1, 38, kept, kept, keptAngle}, {0, 46, kept, kept, keptAngle}, {2, -1, kept, kept, keptAngle},
    };
    const char* const targetGroup[] = {"dspn_TargetTorque874", "dspn_TorqueEvalUpperLimit874",
                                       "dspn_SnugPoint874", "dspn_Extension874"};
    for (const Case& c : cases) {
        show(wrench874(c.deviceType));
        for (const char* name : targetGroup) spin(name)->setSingleStep(kept);
        spin("dspn_TorqueEvalLowerLimit874")->setSingleStep(kept);
        spin("dspn_AngleEvalUpperLimit874")->setSingleStep(keptAngle);
        spin("dspn_AngleEvalLowerLimit874")->setSingleStep(keptAngle);

        // As while the page is filled: the steps do not wait for an edit.
        Access::suppressChangeTracking(*window) = true;
        combo("cmb_DirectUnit874")->setCurrentIndex(c.unit);
        // setCurrentIndex emits nothing when the combo already sits on that index, as it does for
        // unit 0, so the slot is also called directly.
        window->on_cmb_DirectUnit874_currentIndexChanged(c.unit);
        Access::suppressChangeTracking(*window) = false;

        for (const char* name : targetGroup) {
            EXPECT_DOUBLE_EQ(spin(name)->singleStep(), c.target)
                << name << " unit " << c.unit << " Device_Type " << c.deviceType;
        }
        EXPECT_DOUBLE_EQ(spin("dspn_TorqueEvalLowerLimit874")->singleStep(), c.lower)
            << "unit " << c.unit << " Device_Type " << c.deviceType;
        EXPECT_DOUBLE_EQ(spin("dspn_AngleEvalUpperLimit874")->singleStep(), c.angle);
        EXPECT_DOUBLE_EQ(spin("dspn_AngleEvalLowerLimit874")->singleStep(), c.angle);
    }
}

TEST_F(Page874, AUnitChosenWhileThePageIsFilledReachesTheJointAtOnce) {
    show(wrench874());
    Access::suppressChangeTracking(*window) = true;
    combo("cmb_DirectUnit874")->setCurrentIndex(2);
    Access::suppressChangeTracking(*window) = false;
    // Even with tracking suppressed, the chosen unit is copied into the joint, yet the page is not
    // marked as modified.
    EXPECT_EQ(directJoint().unit, 2);
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));
}

TEST_F(Page874, AngleMeasurementClearsTheTorqueEvaluationAndGreysTheTarget) {
    show(wrench874());
    ASSERT_EQ(combo("cmb_TorqueEvalMode874")->currentIndex(), 1);
    ASSERT_DOUBLE_EQ(spin("dspn_TorqueEvalUpperLimit874")->value(), 10.0);

    // Switching to angle measurement zeroes both torque limits, turns the torque evaluation off,
    // greys out the target and marks the page.
    combo("cmb_MeasurementMode874")->setCurrentIndex(1);  // "Drehwinkel"

    EXPECT_DOUBLE_EQ(spin("dspn_TorqueEvalUpperLimit874")->value(), 0.0);
    EXPECT_DOUBLE_EQ(spin("dspn_TorqueEvalLowerLimit874")->value(), 0.0);
    EXPECT_EQ(combo("cmb_TorqueEvalMode874")->currentIndex(), 0);
    EXPECT_FALSE(widget<QLabel>(QStringLiteral("lbl_DirectTargetTorque874"))->isEnabled());
    EXPECT_FALSE(spin("dspn_TargetTorque874")->isEnabled());
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));

    combo("cmb_MeasurementMode874")->setCurrentIndex(0);  // back to torque
    EXPECT_TRUE(spin("dspn_TargetTorque874")->isEnabled());
    // Going back to torque clears the angle evaluation in turn, so neither measurement mode keeps
    // the other one's evaluation.
    EXPECT_EQ(combo("cmb_AngleEvalMode874")->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(spin("dspn_AngleEvalUpperLimit874")->value(), 0.0);
}

TEST_F(Page874, ThePasswordBoxDoesNothingWhileThePageIsFilled) {
    show(wrench874());
    auto* box = widget<QCheckBox>(QStringLiteral("chk_Password874"));
    auto* field = widget<QLineEdit>(QStringLiteral("lne_Password874"));
    box->setChecked(true);
    field->setText(QStringLiteral("1234"));
    ASSERT_TRUE(field->isEnabled());

    // Filled as the display does.
    Access::suppressChangeTracking(*window) = true;
    box->setChecked(false);
    Access::suppressChangeTracking(*window) = false;
    EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(field->text(), QStringLiteral("1234"));

    // The box is checked again first, so the uncheck that follows is a real state change that
    // emits toggled while tracking is on.
    box->setChecked(true);
    box->setChecked(false);
    EXPECT_FALSE(field->isEnabled());
    // With tracking on, the uncheck both disables the field and empties it.
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(Page874, TheWriteBackTakesWhatThePageShows) {
    DeviceRecord record = wrench874();
    show(record);
    combo("cmb_AngleEvalMode874")->setCurrentIndex(0);    // "Keine Bewertung"
    combo("cmb_TorqueEvalMode874")->setCurrentIndex(0);   // "Keine Bewertung"
    combo("cmb_MeasMode874")->setCurrentIndex(1);         // "Track"
    combo("cmb_MeasurementMode874")->setCurrentIndex(1);  // "Drehwinkel"
    spin("dspn_TargetAngle874")->setValue(45.0);
    combo("cmb_Extension874")->setCurrentIndex(2);  // 55 mm

    writeBack();
    const QXlib::QXlib_Joint joint = directJoint();
    EXPECT_EQ(joint.tolerance_fun_angle, 2);
    EXPECT_EQ(joint.tol_upper_angle, 0);
    EXPECT_EQ(joint.tol_lower_angle, 0);
    EXPECT_EQ(joint.tolerance_fun, 0);
    EXPECT_EQ(joint.tol_upper, 0);
    EXPECT_EQ(joint.tol_lower, 0);
    // Entry 1 of cmb_MeasMode874 is stored as mode 1, but entry 1 of cmb_MeasurementMode874 is
    // stored as method 2.
    EXPECT_EQ(joint.mode, 1);
    EXPECT_EQ(joint.method, 2);
    // The target angle of 45.0° is stored in tenths of a degree as 450.
    EXPECT_EQ(joint.angle, 450);
    // Entry 2 of the extension list is stored as 55 mm.
    EXPECT_FLOAT_EQ(joint.extension, 55.0f);
    // The pre-warning is no 874 setting.
    EXPECT_EQ(joint.attention, 77);
}

TEST_F(Page874, SaveCopiesBothPagesBeforeItWrites) {
    show(wrench874());
    combo("cmb_MeasMode874")->setCurrentIndex(1);  // "Track"
    widget<QCheckBox>(QStringLiteral("chk_AutoTara874"))->setChecked(true);
    {
        // Without a wire the write itself may fail; what matters is what Save copied first.
        testsupport::ModalDialogResponder boxes;
        // The responder answers any message box that the failed write opens, so Save returns
        // instead of waiting on a modal dialog.
        testsupport::CapturedStream quiet(2);
        window->on_tbtn_Save_clicked();
    }
    // Mode 1 comes from the "Track" entry and auto_tara from the checkbox, so Save copied both the
    // direct page and the presets page.
    EXPECT_EQ(directJoint().mode, 1);
    EXPECT_TRUE(presets().auto_tara);
}

TEST_F(Page874, TheWriteBackOfUneditedLimitsKeepsThem) {
    show(wrench874());
    writeBack();
    const QXlib::QXlib_Joint joint = directJoint();
    EXPECT_EQ(joint.method, 1);
    EXPECT_EQ(joint.mode, 3);
    EXPECT_EQ(joint.unit, 0);
    // 10000 comes back through the shown 100 N·m, and the limits through 10 and 5 N·m, without
    // drifting from the display's decimals.
    EXPECT_EQ(joint.torque, 10000);
    EXPECT_EQ(joint.tolerance_fun, 2);
    EXPECT_EQ(joint.tol_upper, 100);
    EXPECT_EQ(joint.tol_lower, 50);
}

TEST_F(Page874, ThePresetsTakeTheirFiveFieldsAndNothingElse) {
    show(wrench874());
    {
        // The braces end the guard before presets() and the write-back lock the content again.
        auto content = window->machine().LockContent();
        QXlib::QXlib_DevicePresets& p = window->machine().get_Device().get_Presets();
        p.save_data = false;
        p.auto_tara = false;
        p.sequence_correction = 3;
        p.overload_lock = true;
        p.auto_shutdown_minutes = 12;
        p.wrench_lock_mode = 2;
        p.calibration_date = 1700000000;
    }
    // This snapshot holds the values set above, which the write-back must leave alone.
    const QXlib::QXlib_DevicePresets before = presets();
    widget<QCheckBox>(QStringLiteral("chk_AutoTara874"))->setChecked(true);
    widget<QCheckBox>(QStringLiteral("chk_SaveData874"))->setChecked(true);
    widget<QCheckBox>(QStringLiteral("chk_Password874"))->setChecked(true);
    widget<QLineEdit>(QStringLiteral("lne_Password874"))->setText(QStringLiteral("4321"));
    widget<QLineEdit>(QStringLiteral("lne_IdentNo874"))->setText(QStringLiteral("0815"));

    writeBack();
    const QXlib::QXlib_DevicePresets after = presets();
    EXPECT_TRUE(after.auto_tara);
    EXPECT_TRUE(after.save_data);
    EXPECT_TRUE(after.password_on);
    EXPECT_EQ(after.password, "4321");
    EXPECT_EQ(after.ident_number, "0815");
    // These fields have no widget on the page; each of them must equal the snapshot taken before
    // the edits.
    EXPECT_EQ(after.sequence_correction, before.sequence_correction);
    EXPECT_EQ(after.overload_lock, before.overload_lock);
    EXPECT_EQ(after.auto_shutdown_minutes, before.auto_shutdown_minutes);
    EXPECT_EQ(after.wrench_lock_mode, before.wrench_lock_mode);
    EXPECT_EQ(after.calibration_date, before.calibration_date);
    EXPECT_EQ(after.mode_visibility_mask, before.mode_visibility_mask);
    EXPECT_EQ(after.auto_save, before.auto_save);
    EXPECT_EQ(after.switch_header_row, before.switch_header_row);
}

TEST_F(Page874, ResultLabelsFollowTheLimits) {
    show(wrench874());
    Access::suppressChangeTracking(*window) = true;
    spin("dspn_TargetAngle874")->setValue(30.0);
    Access::suppressChangeTracking(*window) = false;
    // The upper limit is added to the 100 N·m target, and the label shows two decimals.
    spin("dspn_TorqueEvalUpperLimit874")->setValue(8.0);
    EXPECT_EQ(widget<QLabel>(QStringLiteral("lbl_UpperTorqueLimitResult874"))->text(),
              QString::fromUtf8("100.00N·m + 8.00N·m = 108.00N·m"));
    // The lower angle limit is subtracted from the 30° target angle.
    spin("dspn_AngleEvalLowerLimit874")->setValue(4.0);
    EXPECT_EQ(widget<QLabel>(QStringLiteral("lbl_LowerAngleLimitResult874"))->text(),
              QString::fromUtf8("30.00° - 4.00° = 26.00°"));
    combo("cmb_TorqueEvalMode874")->setCurrentIndex(0);
    // With no evaluation, the result label is emptied and the limit box is disabled.
    EXPECT_TRUE(widget<QLabel>(QStringLiteral("lbl_UpperTorqueLimitResult874"))->text().isEmpty());
    EXPECT_FALSE(spin("dspn_TorqueEvalUpperLimit874")->isEnabled());
}

}  // namespace
