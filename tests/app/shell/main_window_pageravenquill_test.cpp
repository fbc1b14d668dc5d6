// The Ravenquill wrench pages of the real main window: a torque-only direct joint, steps and
// snapping by the wrench's size and unit, the visibility locks, the change tracking and what the
// pages write into the device record before Save.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "direct_settings_window.h"
#include "records/QXlib_DevicePresets.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"

namespace {

using directtest::Access;
using directtest::WindowTest;
using testsupport::DeviceRecord;

// A type-96 Ravenquill (size 22 unless given: 10 to 100 N·m) whose direct joint is a torque
// joint of 40 N·m, Peak, with relative limits of 10 % each; the angle values are what the
// wrench holds and never edits.
DeviceRecord ravenquill(QXlib::Device_Type deviceType = 22) {
    DeviceRecord record;
    record.typeCode = 96;
    record.deviceType = deviceType;
    QXlib::QXlib_Joint& j = record.direct;
    j.unit = 0;
    j.mode = 2;
    j.method = 1;
    // Torque in hundredths: 4000 is the 40 N·m target.
    j.torque = 4000;
    j.angle = 450;
    j.joining_torque = 1200;
    j.extension = 25.0f;
    j.tolerance_fun = 1;
    // Relative limits are in tenths of a percent: 100 is 10 % of 40 N·m, which gives the 4.0 N·m
    // the result label test shows.
    j.tol_upper = 100;
    j.tol_lower = 100;
    j.tolerance_fun_angle = 3;
    j.tol_upper_angle = 70;
    j.tol_lower_angle = 60;
    // The served pre-warning value; spn_PrewarningRavenquill must move away from it to mark the
    // page.
    j.attention = 80;
    return record;
}

class PageRavenquill : public WindowTest {
protected:
    QXlib::QXlib_Joint directJoint() {
        auto content = window->machine().LockContent();
        return window->machine().get_Device().get_DirectJoint();
    }
    QXlib::QXlib_DevicePresets presets() {
        auto content = window->machine().LockContent();
        return window->machine().get_Device().get_Presets();
    }
    void writeBack() {
        testsupport::CapturedStream quiet(2);
        Access::writeBack(*window);
    }
    void typeAndLeave(QDoubleSpinBox* box, double value) {
        box->setValue(value);
        emit box->editingFinished();
    }
    QDoubleSpinBox* spin(const char* name) { return widget<QDoubleSpinBox>(QString::fromLatin1(name)); }
    QComboBox* combo(const char* name) { return widget<QComboBox>(QString::fromLatin1(name)); }
    QCheckBox* check(const char* name) { return widget<QCheckBox>(QString::fromLatin1(name)); }
};

// The lock buttons of the six items that the make-visible and make-invisible buttons cover.
const char* const kLockButtons[] = {
    "tbtn_VisibilityMeasurementModeRavenquill",
    "tbtn_VisibilityFunctionModeRavenquill",
    "tbtn_VisibilityUnitRavenquill",
    "tbtn_VisibilityTargetTorqueRavenquill",
    "tbtn_VisibilitySnugPointRavenquill",
    "tbtn_VisibilityTorqueEvalRavenquill",
};

TEST_F(PageRavenquill, MakeAllVisibleShowsTheSixItemsAndOpensEveryLock) {
    DeviceRecord record = ravenquill();
    record.modeVisible = 0x1FFFFF;  // bits of other items too, which the button clears
    show(record);

    window->on_tbtn_MakeAllInvisibleRavenquill_clicked();
    EXPECT_EQ(presets().mode_visibility_mask, 0u);
    for (const char* name : kLockButtons) {
        auto* button = widget<QToolButton>(QString::fromLatin1(name));
        // Only buttons that can be checked are expected to show the closed lock after everything
        // is made invisible.
        if (button->isCheckable()) {
            EXPECT_TRUE(button->isChecked()) << name;
        }
    }

    window->on_tbtn_MakeAllVisibleRavenquill_clicked();
    // Bits 0, 1, 7, 12 to 16 and 20.
    EXPECT_EQ(presets().mode_visibility_mask, 0x11F083u);
    for (const char* name : kLockButtons) {
        EXPECT_FALSE(widget<QToolButton>(QString::fromLatin1(name))->isChecked()) << name;
    }
    // Making everything visible marks the wrench settings as modified.
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
}

TEST_F(PageRavenquill, OneLockClearsOnlyItsBits) {
    DeviceRecord record = ravenquill();
    record.modeVisible = 0x1FFFFF;
    show(record);
    const uint32_t before = presets().mode_visibility_mask;
    window->on_tbtn_VisibilityTorqueEvalRavenquill_clicked(true);
    // The torque evaluation item owns bits 13 to 15 and bit 20 of the mask.
    const uint32_t torqueEvalBits = (1u << 13) | (1u << 14) | (1u << 15) | (1u << 20);
    EXPECT_EQ(presets().mode_visibility_mask, before & ~torqueEvalBits);
    // Opening the lock sets the same four bits again, so closing and then opening it gives back
    // the original mask.
    window->on_tbtn_VisibilityTorqueEvalRavenquill_clicked(false);
    EXPECT_EQ(presets().mode_visibility_mask, before);
}

TEST_F(PageRavenquill, TheDirectJointStaysATorqueJointAndKeepsItsAngleValues) {
    DeviceRecord record = ravenquill();
    // A method other than torque, which the write-back must turn back into 1.
    record.direct.method = 3;
    show(record);
    writeBack();
    const QXlib::QXlib_Joint joint = directJoint();
    EXPECT_EQ(joint.method, 1);
    EXPECT_EQ(joint.angle, 450);
    EXPECT_EQ(joint.joining_torque, 1200);
    EXPECT_EQ(joint.tolerance_fun_angle, 3);
    EXPECT_EQ(joint.tol_upper_angle, 70);
    EXPECT_EQ(joint.tol_lower_angle, 60);
    EXPECT_FLOAT_EQ(joint.extension, 25.0f);
    // What the page shows unedited goes back as it came.
    EXPECT_EQ(joint.mode, 2);
    EXPECT_EQ(joint.unit, 0);
    EXPECT_EQ(joint.torque, 4000);
    EXPECT_EQ(joint.tolerance_fun, 1);
    EXPECT_EQ(joint.tol_upper, 100);
    EXPECT_EQ(joint.tol_lower, 100);
}

TEST_F(PageRavenquill, SaveCopiesBothPagesBeforeItWrites) {
    DeviceRecord record = ravenquill();
    // Method 4 is not a torque method; Save must store it as 1 before it writes.
    record.direct.method = 4;
    show(record);
    check("chk_ConfirmNokRavenquill")->setChecked(true);
    {
        // Without a wire the write itself may fail; what matters is what Save copied first.
        testsupport::ModalDialogResponder boxes;
        testsupport::CapturedStream quiet(2);
        window->on_tbtn_Save_clicked();
    }
    EXPECT_EQ(directJoint().method, 1);
    // The checkbox on the parameters page reached the presets, so Save copied both pages.
    EXPECT_TRUE(presets().confirm_nok_extended);
}

TEST_F(PageRavenquill, TheToleranceModesAreWrittenAsTheWrenchStoresThem) {
    struct Case {
        int entry;  // "Keine Bewertung", "Absolut", "Relativ", "Fenster"
        double lower;
        double upper;
        int code;
        int tolLower;
        int tolUpper;
    };
    // Window limits are stored as their distance from the 40 N·m target.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0}, {1, 2.5, 3.5, 2, 25, 35}, {2, 5, 12, 1, 50, 120}, {3, 36.5, 44.0, 3, 35, 40}};
    show(ravenquill());
    for (const Case& c : cases) {
        // The entry index is not the stored code: Absolut is code 2 and Relativ is code 1. Limits
        // are stored in tenths, so 2.5 becomes 25, and the window's 36.5 becomes 35, which is 3.5
        // below the target.
        combo("cmb_TorqueEvalModeRavenquill")->setCurrentIndex(c.entry);
        spin("dspn_DirectTorqueEvalLowerLimitRavenquill")->setValue(c.lower);
        spin("dspn_DirectTorqueEvalUpperLimitRavenquill")->setValue(c.upper);
        // Each case writes back over the previous case on the same page, so every row is checked
        // after its own write-back.
        writeBack();
        const QXlib::QXlib_Joint joint = directJoint();
        EXPECT_EQ(joint.tolerance_fun, c.code) << "entry " << c.entry;
        EXPECT_EQ(joint.tol_lower, c.tolLower) << "entry " << c.entry;
        EXPECT_EQ(joint.tol_upper, c.tolUpper) << "entry " << c.entry;
    }
}

TEST_F(PageRavenquill, TheGuidedCorrectionBoxHasTheLastWord) {
    show(ravenquill());
    combo("cmb_SequenceCorrectionRavenquill")->setCurrentIndex(0);  // "Aus"
    check("chk_ConfirmNokRavenquill")->setChecked(true);
    writeBack();
    EXPECT_TRUE(presets().confirm_nok_extended);
    // The "Aus" entry still gives code 0 while the checkbox sets the flag.
    EXPECT_EQ(presets().sequence_correction, 0);

    combo("cmb_SequenceCorrectionRavenquill")->setCurrentIndex(4);  // "Geführt"
    check("chk_ConfirmNokRavenquill")->setChecked(false);
    writeBack();
    // Even the guided entry does not force the flag; the checkbox alone decides
    // confirm_nok_extended.
    EXPECT_FALSE(presets().confirm_nok_extended);
}

TEST_F(PageRavenquill, TheParametersPageIsWrittenIntoThePresets) {
    show(ravenquill());
    check("chk_OverloadLockRavenquill")->setChecked(true);
    combo("cmb_WrenchLockModeRavenquill")->setCurrentIndex(2);  // "Ein, PC"
    check("chk_AutoSaveRavenquill")->setChecked(true);
    combo("cmb_SequenceCorrectionRavenquill")->setCurrentIndex(2);  // "Sperren"
    combo("cmb_SequenceEvaluationRavenquill")->setCurrentIndex(1);  // "Statistik"
    combo("cmb_CalibrationLockRavenquill")->setCurrentIndex(1);     // "Sperren"
    check("chk_AutoShutdownRavenquill")->setChecked(false);
    widget<QSpinBox>(QStringLiteral("spn_AutoShutdownRavenquill"))->setValue(30);
    widget<QLineEdit>(QStringLiteral("lne_IdentNumberRavenquill"))->setText(QString::fromUtf8("Prüfstand 7"));
    writeBack();
    const QXlib::QXlib_DevicePresets p = presets();
    EXPECT_TRUE(p.overload_lock);
    EXPECT_EQ(p.wrench_lock_mode, 2);
    EXPECT_TRUE(p.auto_save);
    // Entry 2 is stored as code 3, while entry 3 is stored as 2 (see the change-slot test), so the
    // list order is not the code order.
    EXPECT_EQ(p.sequence_correction, 3);
    EXPECT_TRUE(p.sequence_evaluation);
    EXPECT_TRUE(p.calibration_lock);
    // With the checkbox off, the stored minutes are 0 whatever the spin box holds.
    EXPECT_EQ(p.auto_shutdown_minutes, 0);
    // The wrench keeps its ident number in Latin-1.
    EXPECT_EQ(p.ident_number, std::string("Pr\xFC"
                                          "fstand 7"));
}

TEST_F(PageRavenquill, TheTargetStepFollowsTheUnitAndTheSize) {
    DeviceRecord record = ravenquill(29);
    record.direct.unit = 1;  // in·lb
    show(record);
    QDoubleSpinBox* target = spin("dspn_TargetTorqueRavenquill");
    // On size 29 in in·lb, the target steps by 0.05 and shows two decimals.
    EXPECT_DOUBLE_EQ(target->singleStep(), 0.05);
    EXPECT_EQ(target->decimals(), 2);

    combo("cmb_DirectUnitRavenquill")->setCurrentIndex(0);  // N·m
    // Switching to N·m gives a step ten times finer and one more decimal, and it writes the unit
    // into the joint at once.
    EXPECT_DOUBLE_EQ(target->singleStep(), 0.005);
    EXPECT_EQ(target->decimals(), 3);
    EXPECT_EQ(directJoint().unit, 0);
}

TEST_F(PageRavenquill, AbsoluteLimitsSnapToTheStepRelativeOnesDoNot) {
    show(ravenquill(29));  // N·m: step 0.005
    QDoubleSpinBox* lower = spin("dspn_DirectTorqueEvalLowerLimitRavenquill");
    combo("cmb_TorqueEvalModeRavenquill")->setCurrentIndex(1);  // "Absolut"
    ASSERT_DOUBLE_EQ(lower->singleStep(), 0.005);
    ASSERT_EQ(lower->decimals(), 3);
    typeAndLeave(lower, 0.233);
    // Absolute limits snap to the nearest multiple of 0.005: 0.233 goes up to 0.235 and 0.232 goes
    // down to 0.230.
    EXPECT_DOUBLE_EQ(lower->value(), 0.235);
    typeAndLeave(lower, 0.232);
    EXPECT_DOUBLE_EQ(lower->value(), 0.230);

    combo("cmb_TorqueEvalModeRavenquill")->setCurrentIndex(2);  // "Relativ"
    lower->setSingleStep(5);                                    // a step the value is not on
    typeAndLeave(lower, 7);
    // Relative limits are not snapped, so 7 stays even on a step of 5.
    EXPECT_DOUBLE_EQ(lower->value(), 7.0);
}

TEST_F(PageRavenquill, TheTargetSnapsHalfUp) {
    DeviceRecord record = ravenquill(31);
    record.direct.unit = 1;  // in·lb on size 31: step 0.2
    show(record);
    QDoubleSpinBox* target = spin("dspn_TargetTorqueRavenquill");
    ASSERT_DOUBLE_EQ(target->singleStep(), 0.2);
    // The range is widened so that only the snapping, not the box's limits, decides the value.
    target->setMinimum(0);
    target->setMaximum(1000);
    typeAndLeave(target, 10.1);
    // 10.1 lies exactly halfway between 10.0 and 10.2 and goes up; 10.3 likewise goes up to 10.4,
    // while 10.0 is already on the grid and stays.
    EXPECT_DOUBLE_EQ(target->value(), 10.2);
    typeAndLeave(target, 10.3);
    EXPECT_DOUBLE_EQ(target->value(), 10.4);
    typeAndLeave(target, 10.0);
    EXPECT_DOUBLE_EQ(target->value(), 10.0);
}

TEST_F(PageRavenquill, ResultLabelsShowOneDecimal) {
    show(ravenquill());  // relative, target 40
    spin("dspn_DirectTorqueEvalUpperLimitRavenquill")->setValue(11);
    // The box already holds the served 10 %, so it passes through 11 first; otherwise setting 10
    // would emit no valueChanged and leave the label untouched.
    spin("dspn_DirectTorqueEvalUpperLimitRavenquill")->setValue(10);
    EXPECT_EQ(widget<QLabel>(QStringLiteral("lbl_UpperTorqueLimitResultRavenquill"))->text(),
              QString::fromUtf8("40.0N·m + 4.0N·m = 44.0N·m"));
    spin("dspn_DirectTorqueEvalLowerLimitRavenquill")->setValue(5);
    // 5 % of the 40 N·m target gives the 2.0 N·m below it.
    EXPECT_EQ(widget<QLabel>(QStringLiteral("lbl_LowerTorqueLimitResultRavenquill"))->text(),
              QString::fromUtf8("40.0N·m - 2.0N·m = 38.0N·m"));
}

TEST_F(PageRavenquill, WidgetsWithoutAChangeSlotDoNotMarkButAreWrittenWithTheNextSave) {
    show(ravenquill());
    // This combo has no change slot, so choosing an entry does not mark the page.
    combo("cmb_SequenceCorrectionRavenquill")->setCurrentIndex(3);  // "Automatisch"
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));

    // 70 differs from the served 80, so valueChanged fires and marks the page.
    widget<QSpinBox>(QStringLiteral("spn_PrewarningRavenquill"))->setValue(70);
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
    writeBack();
    // The write-back still takes the unmarked combo: "Automatisch" is stored as code 2.
    EXPECT_EQ(presets().sequence_correction, 2);
    EXPECT_EQ(directJoint().attention, 70);
}

TEST_F(PageRavenquill, ANewCalibrationIntervalEnablesTheResetWithoutMarking) {
    show(ravenquill());
    auto* reset = widget<QToolButton>(QStringLiteral("tbtn_ResetCalibrationCounterRavenquill"));
    auto* loads = widget<QSpinBox>(QStringLiteral("spn_CalibrationLoadsRavenquill"));
    reset->setEnabled(false);
    // The value is chosen to differ from the current one, so the spin box always emits a change.
    loads->setValue(loads->value() == 2500 ? 2600 : 2500);
    EXPECT_TRUE(reset->isEnabled());
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));

    const int interval = loads->value();
    // The reset marks the page, arms the restart of load counting and takes the interval the spin
    // box shows.
    window->on_tbtn_ResetCalibrationCounterRavenquill_clicked();
    EXPECT_FALSE(reset->isEnabled());
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
    EXPECT_TRUE(presets().restart_load_counting);
    EXPECT_EQ(presets().calibration_load_interval, interval);
}

TEST_F(PageRavenquill, TheTargetWhileThePageIsFilledChangesNothing) {
    show(ravenquill());
    Access::suppressChangeTracking(*window) = true;
    // A target set while the page is filled reaches neither the joint nor the modified flag.
    spin("dspn_TargetTorqueRavenquill")->setValue(55);
    Access::suppressChangeTracking(*window) = false;
    EXPECT_EQ(directJoint().torque, 4000);
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));

    spin("dspn_TargetTorqueRavenquill")->setValue(60);
    // Once tracking is back on, 60 N·m is stored at once in hundredths as 6000.
    EXPECT_EQ(directJoint().torque, 6000);
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
}

TEST_F(PageRavenquill, AUnitListWithoutCurrentEntryKeepsTheSteps) {
    show(ravenquill(29));
    QDoubleSpinBox* target = spin("dspn_TargetTorqueRavenquill");
    QDoubleSpinBox* upper = spin("dspn_DirectTorqueEvalUpperLimitRavenquill");
    target->setSingleStep(0.7);
    upper->setSingleStep(0.3);
    combo("cmb_TorqueEvalModeRavenquill")->setCurrentIndex(1);  // "Absolut" asks for the limit steps
    // Set again because choosing Absolut replaced it with the limit step.
    upper->setSingleStep(0.3);

    combo("cmb_DirectUnitRavenquill")->setCurrentIndex(-1);
    // Index -1 means no current entry; the slot is called directly with it, and the unit in the
    // joint stays 0.
    window->on_cmb_DirectUnitRavenquill_currentIndexChanged(-1);
    EXPECT_DOUBLE_EQ(target->singleStep(), 0.7);
    EXPECT_DOUBLE_EQ(upper->singleStep(), 0.3);
    EXPECT_EQ(directJoint().unit, 0);

    // An entry whose item data is no unit code of the table keeps them too.
    QComboBox* units = combo("cmb_DirectUnitRavenquill");
    // Item data 9 is not a unit code of the table, so selecting this entry must leave both steps
    // as they are.
    units->addItem(QStringLiteral("kp·m"), 9);
    units->setCurrentIndex(units->count() - 1);
    EXPECT_DOUBLE_EQ(target->singleStep(), 0.7);
    EXPECT_DOUBLE_EQ(upper->singleStep(), 0.3);
}

}  // namespace
