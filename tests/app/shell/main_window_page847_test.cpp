// The 847 page of the wrench tab on the real window offscreen, the wrench's device record in
// its real state machine as a complete read leaves it: what the page writes into the record
// before Save, and what its slots do while the user edits.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest/QTest>

#include <functional>
#include <string>
#include <vector>

#include "app/shell/direct_settings_window.h"
#include "support/modal_dialog_responder.h"
#include "support/qt_print.h"
#include "ui_MainWindow.h"

namespace {

using directtest::Access;
using directtest::WindowTest;
using testsupport::DeviceRecord;

// Builds a QString from a UTF-8 literal, so expected texts holding "ü", "·" or "°" compare equal
// to what the widgets show.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Compares the button's icon with the resource's icon by their rendered 32×32 images. The check
// therefore holds for any icon object the window built, as long as it draws the same picture.
bool showsPicture(const QAbstractButton* button, const char* resource) {
    const QSize size(32, 32);
    return button->icon().pixmap(size).toImage() ==
           QIcon(QString::fromLatin1(resource)).pixmap(size).toImage();
}

// A type-22 847 with firmware 1.4.0 (the window evaluation offered), size 22 (10 to 100 N·m):
// torque with angle, triggering, 50.00 N·m in a window of ±5 N·m, 30° with an absolute angle
// tolerance of 2°, snug torque 10 N·m.
DeviceRecord windowJoint847() {
    // Each test starts from this record through show(), so the page is filled as a complete read
    // would leave it.
    DeviceRecord record;
    record.typeCode = 22;
    record.firmware = {1, 4, 0};
    // typeCode and deviceType are both set to 22; the firmware check and the range selection may
    // read different fields.
    record.deviceType = 22;
    QXlib::QXlib_Joint& j = record.direct;
    j.unit = 0;
    j.mode = 3;
    j.method = 3;
    // Torque is held in hundredths: 5000 is shown as 50.00 in the target box.
    j.torque = 5000;
    j.tolerance_fun = 3;
    // With tolerance_fun 3 and the target at 50.00, 50 gives the limit boxes 55.0 and 45.0, as the
    // first test checks.
    j.tol_upper = 50;
    j.tol_lower = 50;
    j.angle = 300;
    // Angles are held in tenths: 300 is 30°, and 20 is a tolerance of 2° either side.
    j.tolerance_fun_angle = 2;
    j.tol_upper_angle = 20;
    j.tol_lower_angle = 20;
    // 1000 is a snug torque of 10.00 in the same hundredths as the target.
    j.joining_torque = 1000;
    j.extension = 17.5f;
    return record;
}

// Gives the tests the window's form and access to the device record. Every read or edit of the
// record happens while LockContent's guard is held.
class Page847Test : public WindowTest {
protected:
    Ui_MainWindow* ui() { return Access::form(*window); }

    // Returns the joint by value, so the caller checks a copy taken under the lock rather than the
    // live record.
    QXlib::QXlib_Joint joint() {
        auto content = window->machine().LockContent();
        return window->machine().get_Device().get_DirectJoint();
    }
    QXlib::QXlib_DevicePresets presets() {
        auto content = window->machine().LockContent();
        return window->machine().get_Device().get_Presets();
    }
    // Runs the edit on the live presets while the lock is held; the guard releases it when the
    // function returns.
    void editPresets(const std::function<void(QXlib::QXlib_DevicePresets&)>& edit) {
        auto content = window->machine().LockContent();
        edit(window->machine().get_Device().get_Presets());
    }
    // Both write-backs, as Save runs them.
    void writeBack() {
        // Presets first and the direct joint second, the same order Save uses, so any dependency
        // between the two is exercised as in the product.
        window->writeWrenchParams847();
        window->writeDirectJoint847();
    }
};

// ---- write-back ------------------------------------------------------------------------------

TEST_F(Page847Test, WindowToleranceSurvivesAWriteBackWithoutEdits) {
    // Index 3 of the evaluation combo is the window evaluation, and the limit boxes show target ±
    // tolerance: 50.00 ± 5.0.
    show(windowJoint847());
    EXPECT_EQ(ui()->cmb_TorqueEvalMode->currentIndex(), 3);
    EXPECT_DOUBLE_EQ(ui()->dspn_TorqueEvalUpperLimit->value(), 55.0);
    EXPECT_DOUBLE_EQ(ui()->dspn_TorqueEvalLowerLimit->value(), 45.0);
    // With nothing edited, recomputing the joint from the boxes must give back each field exactly
    // as read.
    writeBack();
    const QXlib::QXlib_Joint j = joint();
    EXPECT_EQ(j.tolerance_fun, 3);
    EXPECT_EQ(j.tol_upper, 50);
    EXPECT_EQ(j.tol_lower, 50);
    EXPECT_EQ(j.torque, 5000);
    EXPECT_EQ(j.method, 3);
    EXPECT_EQ(j.mode, 3);
    EXPECT_EQ(j.angle, 300);
    EXPECT_EQ(j.tolerance_fun_angle, 2);
    EXPECT_EQ(j.tol_upper_angle, 20);
    EXPECT_EQ(j.tol_lower_angle, 20);
    EXPECT_EQ(j.joining_torque, 1000);
    EXPECT_FLOAT_EQ(j.extension, 17.5f);
}

// A torque the box shows only rounded (12.25 as 12.3) stays as read until the user types
// another value into that box; the value typed is then stored.
TEST_F(Page847Test, ATargetTheBoxShowsRoundedStaysUntilEdited) {
    DeviceRecord record = windowJoint847();
    // 1225 is 12.25, which a box with one decimal can only show rounded, as 12.3.
    record.direct.torque = 1225;
    record.direct.joining_torque = 1225;
    // Evaluation is switched off, so no tolerance is derived from the target and only the two
    // torque fields are under test.
    record.direct.tolerance_fun = 0;
    record.direct.tol_upper = 0;
    record.direct.tol_lower = 0;
    show(record);
    EXPECT_DOUBLE_EQ(ui()->dspn_TargetTorque->value(), 12.3);
    // The write-back must not turn the rounded 12.3 into 1230.
    writeBack();
    EXPECT_EQ(joint().torque, 1225);
    EXPECT_EQ(joint().joining_torque, 1225);

    // 12.4 differs from the 12.3 the box showed, so it counts as the user's value: 1240.
    ui()->dspn_TargetTorque->setValue(12.4);
    ui()->dspn_SnugPoint->setValue(12.4);
    // The target's value-changed slot already stores into the joint before any write-back runs.
    EXPECT_EQ(joint().torque, 1240) << "the target slot stores the typed value";
    writeBack();
    EXPECT_EQ(joint().torque, 1240);
    EXPECT_EQ(joint().joining_torque, 1240);
}

// One widget set, both write-backs run, one field checked.
TEST_F(Page847Test, EachWidgetReachesItsField) {
    // Each case sets widgets on a freshly shown page and checks fields after both write-backs. The
    // name shows up in failures through SCOPED_TRACE.
    struct Case {
        std::string name;
        std::function<void(Ui_MainWindow*)> set;
        std::function<void(const QXlib::QXlib_DevicePresets&, const QXlib::QXlib_Joint&)> check;
    };
    using P = QXlib::QXlib_DevicePresets;
    using J = QXlib::QXlib_Joint;
    const std::vector<Case> cases = {
        {"correction 0", [](Ui_MainWindow* f) { f->cmb_SequenceCorrection->setCurrentIndex(0); },
         [](const P& p, const J&) { EXPECT_EQ(p.sequence_correction, 0); }},
        {"correction 1", [](Ui_MainWindow* f) { f->cmb_SequenceCorrection->setCurrentIndex(1); },
         [](const P& p, const J&) { EXPECT_EQ(p.sequence_correction, 1); }},
        {"correction 2", [](Ui_MainWindow* f) { f->cmb_SequenceCorrection->setCurrentIndex(2); },
         [](const P& p, const J&) {
             // The combo order differs from the stored codes: index 2 stores 3 and index 3 stores
             // 2.
             EXPECT_EQ(p.sequence_correction, 3);
             EXPECT_FALSE(p.confirm_nok_extended);
         }},
        {"correction 3", [](Ui_MainWindow* f) { f->cmb_SequenceCorrection->setCurrentIndex(3); },
         [](const P& p, const J&) { EXPECT_EQ(p.sequence_correction, 2); }},
        {"correction guided", [](Ui_MainWindow* f) { f->cmb_SequenceCorrection->setCurrentIndex(4); },
         [](const P& p, const J&) {
             // The guided entry sets confirm_nok_extended and leaves sequence_correction at the 1
             // put into the presets before each case.
             EXPECT_TRUE(p.confirm_nok_extended);
             EXPECT_EQ(p.sequence_correction, 1) << "the guided entry changed the correction";
         }},
        {"lock mode", [](Ui_MainWindow* f) { f->cmb_WrenchLockMode->setCurrentIndex(2); },
         [](const P& p, const J&) { EXPECT_EQ(p.wrench_lock_mode, 2); }},
        {"calibration lock", [](Ui_MainWindow* f) { f->cmb_CalibrationLock->setCurrentIndex(1); },
         [](const P& p, const J&) { EXPECT_TRUE(p.calibration_lock); }},
        {"measurement mode", [](Ui_MainWindow* f) { f->cmb_MeasurementMode->setCurrentIndex(3); },
         [](const P&, const J& j) { EXPECT_EQ(j.method, 4); }},
        {"function mode", [](Ui_MainWindow* f) { f->cmb_MeasMode847->setCurrentIndex(0); },
         [](const P&, const J& j) { EXPECT_EQ(j.mode, 3); }},
        {"function mode track", [](Ui_MainWindow* f) { f->cmb_MeasMode847->setCurrentIndex(2); },
         [](const P&, const J& j) { EXPECT_EQ(j.mode, 1); }},
        {"absolute evaluation", [](Ui_MainWindow* f) { f->cmb_TorqueEvalMode->setCurrentIndex(1); },
         [](const P&, const J& j) { EXPECT_EQ(j.tolerance_fun, 2); }},
        {"no evaluation", [](Ui_MainWindow* f) { f->cmb_TorqueEvalMode->setCurrentIndex(0); },
         [](const P&, const J& j) {
             // Switching the evaluation off also zeroes both torque tolerances, not just the
             // function.
             EXPECT_EQ(j.tolerance_fun, 0);
             EXPECT_EQ(j.tol_upper, 0);
             EXPECT_EQ(j.tol_lower, 0);
         }},
        {"extension 55", [](Ui_MainWindow* f) { f->cmb_Extension->setCurrentIndex(2); },
         [](const P&, const J& j) { EXPECT_FLOAT_EQ(j.extension, 55.0f); }},
        {"user extension",
         [](Ui_MainWindow* f) {
             // Only index 3, the user entry, takes the length from dspn_Extension; 42.5 is on the
             // half-millimetre grid, so it is stored unchanged.
             f->cmb_Extension->setCurrentIndex(3);
             f->dspn_Extension->setValue(42.5);
         },
         [](const P&, const J& j) { EXPECT_FLOAT_EQ(j.extension, 42.5f); }},
        {"shutdown off",
         [](Ui_MainWindow* f) {
             // Unchecking the box stores 0 minutes whatever the spin holds.
             f->spn_AutoShutdown->setValue(20);
             f->chk_AutoShutdown->setChecked(false);
         },
         [](const P& p, const J&) { EXPECT_EQ(p.auto_shutdown_minutes, 0); }},
        {"shutdown on",
         [](Ui_MainWindow* f) {
             // The check comes before the value here, the reverse of the previous case, so the
             // stored minutes do not depend on the order of the two edits.
             f->chk_AutoShutdown->setChecked(true);
             f->spn_AutoShutdown->setValue(20);
         },
         [](const P& p, const J&) { EXPECT_EQ(p.auto_shutdown_minutes, 20); }},
        {"target", [](Ui_MainWindow* f) { f->dspn_TargetTorque->setValue(12.3); },
         [](const P&, const J& j) { EXPECT_EQ(j.torque, 1230); }},
        {"calibration date",
         [](Ui_MainWindow* f) {
             f->chk_CalibrationDate->setChecked(true);
             // The date is stored both as a day count from today (30) and as seconds since the
             // epoch whose local date is that day.
             f->det_CalibrationDate->setDate(QDate::currentDate().addDays(30));
         },
         [](const P& p, const J&) {
             EXPECT_TRUE(p.date_check_on);
             EXPECT_EQ(p.days_to_calibration, 30);
             EXPECT_EQ(QDateTime::fromSecsSinceEpoch(p.calibration_date).date(),
                       QDate::currentDate().addDays(30));
         }},
        {"calibration date past",
         [](Ui_MainWindow* f) {
             f->chk_CalibrationDate->setChecked(true);
             // A date already past gives a negative day count: -3.
             f->det_CalibrationDate->setDate(QDate::currentDate().addDays(-3));
         },
         [](const P& p, const J&) { EXPECT_EQ(p.days_to_calibration, -3); }},
        {"calibration loads",
         [](Ui_MainWindow* f) {
             f->chk_CalibrationLoad->setChecked(true);
             f->spn_CalibrationLoads->setValue(7);
         },
         [](const P& p, const J&) {
             EXPECT_TRUE(p.load_check_on);
             EXPECT_EQ(p.calibration_loads_setting, 7);
         }},
        {"ident and passwords",
         [](Ui_MainWindow* f) {
             // The ident is stored in Latin-1, so "ü" becomes the single byte 0xFC in the expected
             // string.
             f->lne_IdentNumber->setText(u("Müller"));
             f->chk_Password->setChecked(true);
             f->lne_Password->setText(QStringLiteral("0042"));
             f->lne_Password_Adj->setText(QStringLiteral("7315"));
         },
         [](const P& p, const J&) {
             EXPECT_EQ(p.ident_number, std::string("M\xFCller"));
             EXPECT_TRUE(p.password_on);
             EXPECT_EQ(p.password, "0042");
             EXPECT_EQ(p.second_password, "7315");
         }},
        {"header row", [](Ui_MainWindow* f) { f->cmb_SwitchHeaderRow->setCurrentIndex(1); },
         [](const P& p, const J&) { EXPECT_FALSE(p.switch_header_row); }},
        {"check boxes",
         [](Ui_MainWindow* f) {
             f->chk_OverloadLock->setChecked(true);
             f->chk_AutoSave->setChecked(false);
             f->chk_SaveData->setChecked(false);
             // Index 1 of the sequence-evaluation combo stores true.
             f->cmb_SequenceEvaluation->setCurrentIndex(1);
         },
         [](const P& p, const J&) {
             EXPECT_TRUE(p.overload_lock);
             EXPECT_FALSE(p.auto_save);
             EXPECT_FALSE(p.save_data);
             EXPECT_TRUE(p.sequence_evaluation);
         }},
    };
    // Each case shows a fresh record and clears the modified flag, so values set by one case
    // cannot carry over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Access::wrenchSettingsModified(*window) = false;
        show(windowJoint847());
        // Known non-default presets, so a case whose widget writes the opposite value is told
        // apart from one that writes nothing.
        editPresets([](QXlib::QXlib_DevicePresets& p) {
            p.sequence_correction = 1;
            p.switch_header_row = true;
            p.auto_save = true;
            p.save_data = true;
        });
        {
            // With the header-row option the page shows, and so writes back, the header-row combo.
            auto content = window->machine().LockContent();
            // Option flag 1 makes the page show the header-row combo and so write it back; the
            // combo is refilled afterwards to match the flag.
            window->machine().get_Device().set_OptionFlag(1);
        }
        window->fillHeaderRowCombo(ui()->cmb_SwitchHeaderRow);
        c.set(ui());
        writeBack();
        // Both records are read only after both write-backs, as copies taken under the lock.
        c.check(presets(), joint());
    }
}

// Type 20 from firmware 2.5.0 on: the NOK box is the guided correction; before, it is the
// NOK confirmation.
TEST_F(Page847Test, NokBoxGoesToGuidedCorrectionOrConfirmationByFirmware) {
    // Whether the NOK box writes the guided correction or the plain NOK confirmation depends on
    // the type code and the firmware.
    struct Case {
        int typeCode;
        std::array<uint8_t, 3> firmware;
        int correction;
        bool guided;
        bool confirm;
    };
    // Type 20 from 2.5.0 gives the guided flag whatever correction is selected (0 or 4); 2.4.9, or
    // type 22 even at 2.5.0, gives the confirmation instead.
    const std::vector<Case> cases = {
        {20, {2, 5, 0}, 0, true, false},
        {20, {2, 5, 0}, 4, true, false},
        {20, {2, 4, 9}, 0, false, true},
        {22, {2, 5, 0}, 1, false, true},
    };
    for (const Case& c : cases) {
        // Only the minor part of the firmware goes into the trace, since that is the only part the
        // cases vary.
        SCOPED_TRACE(std::to_string(c.typeCode) + " " + std::to_string(c.firmware[1]));
        DeviceRecord record = windowJoint847();
        record.typeCode = c.typeCode;
        record.firmware = c.firmware;
        Access::wrenchSettingsModified(*window) = false;
        show(record);
        editPresets([](QXlib::QXlib_DevicePresets& p) {
            // Both flags start false, so any flag found true afterwards was set by the write-back.
            p.confirm_nok = false;
            p.confirm_nok_extended = false;
        });
        ui()->cmb_SequenceCorrection->setCurrentIndex(c.correction);
        ui()->chk_ConfirmNok->setChecked(true);
        window->writeWrenchParams847();
        EXPECT_EQ(presets().confirm_nok_extended, c.guided);
        EXPECT_EQ(presets().confirm_nok, c.confirm);
    }
}

TEST_F(Page847Test, ConfirmNokSwitchedOnOffersTheStoredFlexibleConfirmation) {
    show(windowJoint847());
    for (bool stored : {true, false}) {
        editPresets([stored](QXlib::QXlib_DevicePresets& p) { p.flexible_nok_confirmation = stored; });
        ui()->chk_ConfirmNok->setChecked(false);
        EXPECT_FALSE(ui()->chk_FlexibleNokConfirmation->isEnabled());
        // The box is set opposite to the stored value first, so the check below shows that
        // switching Confirm NOK on restores the stored value, not the box's previous state.
        ui()->chk_FlexibleNokConfirmation->setChecked(!stored);
        ui()->chk_ConfirmNok->setChecked(true);
        EXPECT_TRUE(ui()->chk_FlexibleNokConfirmation->isEnabled());
        EXPECT_EQ(ui()->chk_FlexibleNokConfirmation->isChecked(), stored);
    }
}

// A window-mode joint on a wrench whose firmware offers no "Fenster": the combo has no current
// entry, and the write-back keeps the evaluation and the tolerances as read.
TEST_F(Page847Test, AnEvaluationWithoutEntryKeepsTheReadTolerances) {
    DeviceRecord record = windowJoint847();
    // Firmware 1.3.0 has no window entry in the evaluation combo, so the read joint's mode 3
    // matches no item.
    record.firmware = {1, 3, 0};
    show(record);
    // With index -1 the write-back cannot take the evaluation from the combo; it must leave
    // tolerance_fun and both tolerances as read.
    ASSERT_EQ(ui()->cmb_TorqueEvalMode->currentIndex(), -1);
    writeBack();
    EXPECT_EQ(joint().tolerance_fun, 3);
    EXPECT_EQ(joint().tol_upper, 50);
    EXPECT_EQ(joint().tol_lower, 50);
}

// ---- slots -----------------------------------------------------------------------------------

TEST_F(Page847Test, ResultLabelsShowTargetToleranceAndLimit) {
    DeviceRecord record = windowJoint847();
    // 4000 is a target of 40.00.
    record.direct.torque = 4000;
    record.direct.angle = 300;
    show(record);
    ui()->cmb_TorqueEvalMode->setCurrentIndex(2);
    ui()->dspn_TorqueEvalUpperLimit->setValue(10);
    // Under index 2 the upper box is taken as a percentage: 10 of 40.00 is 4.00, so the limit is
    // 44.00.
    EXPECT_EQ(ui()->lbl_UpperTorqueLimitResult->text(), u("40.00N·m + 4.00N·m = 44.00N·m"));

    ui()->cmb_AngleEvalMode->setCurrentIndex(3);
    // Under index 3 the lower box is an absolute limit: 25° against a 30° target gives a tolerance
    // of 5.00°.
    ui()->dspn_AngleEvalLowerLimit->setValue(25);
    EXPECT_EQ(ui()->lbl_LowerAngleLimitResult->text(), u("30.00° - 5.00° = 25.00°"));

    // Switching the evaluation off empties the label and disables the limit box. The slot writes
    // tolerance_fun 0 at once, without a write-back.
    ui()->cmb_TorqueEvalMode->setCurrentIndex(0);
    EXPECT_EQ(ui()->lbl_UpperTorqueLimitResult->text(), QString());
    EXPECT_FALSE(ui()->dspn_TorqueEvalUpperLimit->isEnabled());
    EXPECT_EQ(joint().tolerance_fun, 0);
}

TEST_F(Page847Test, UserExtensionInHalfMillimetres) {
    show(windowJoint847());
    // Index 3 is the user extension: the unit label moves to the second position and the length
    // box is enabled.
    ui()->cmb_Extension->setCurrentIndex(3);
    EXPECT_EQ(ui()->lbl_DirectExtensionUnit2->text(), QStringLiteral("mm"));
    EXPECT_EQ(ui()->lbl_DirectExtensionUnit1->text(), QString());
    EXPECT_TRUE(ui()->dspn_Extension->isEnabled());
    for (const auto& typed :
         std::vector<std::pair<double, double>>{{17.3, 17.0}, {17.5, 17.5}, {17.9, 17.5}}) {
        ui()->dspn_Extension->setValue(typed.first);
        // setValue does not emit editingFinished, so the slot is called directly. It rounds down
        // to the half millimetre: 17.3 gives 17.0 and 17.9 gives 17.5.
        window->on_dspn_Extension_editingFinished();
        EXPECT_DOUBLE_EQ(ui()->dspn_Extension->value(), typed.second) << typed.first;
    }
    ui()->cmb_Extension->setCurrentIndex(0);
    EXPECT_EQ(ui()->lbl_DirectExtensionUnit1->text(), QStringLiteral("mm"));
    EXPECT_FALSE(ui()->dspn_Extension->isEnabled());
}

TEST_F(Page847Test, VisibilityLocks) {
    DeviceRecord record = windowJoint847();
    // 0x1FFFFF sets bits 0 to 20, one for each of the 21 items.
    record.modeVisible = 0x1FFFFF;  // the 21 items, all shown
    show(record);
    // Make-all-visible does not set every bit: 0x1BFF83 leaves bits 2 to 6 and bit 18 clear.
    window->on_tbtn_MakeAllVisible_clicked();
    EXPECT_EQ(presets().mode_visibility_mask, 0x1BFF83u) << std::hex << presets().mode_visibility_mask;
    EXPECT_FALSE(ui()->tbtn_VisibilityTorqueEval->isChecked());
    // A checked visibility button goes with the item's bit being clear, as the unit button shows
    // once the mask is 0.
    window->on_tbtn_MakeAllInvisible_clicked();
    EXPECT_EQ(presets().mode_visibility_mask, 0u);
    EXPECT_TRUE(ui()->tbtn_VisibilityUnit->isChecked());

    window->on_tbtn_MakeAllVisible_clicked();
    // Locking the torque evaluation clears bits 13, 14, 15 and 20 together and shows the resource
    // named Schloss-zu. Unlocking sets exactly those bits again.
    window->on_tbtn_VisibilityTorqueEval_clicked(true);
    EXPECT_EQ(presets().mode_visibility_mask,
              0x1BFF83u & ~((1u << 13) | (1u << 15) | (1u << 14) | (1u << 20)));
    EXPECT_TRUE(ui()->tbtn_VisibilityTorqueEval->isChecked());
    EXPECT_TRUE(showsPicture(ui()->tbtn_VisibilityTorqueEval, ":/picture/Pictures/Schloss-zu.svg"));
    window->on_tbtn_VisibilityTorqueEval_clicked(false);
    EXPECT_TRUE(showsPicture(ui()->tbtn_VisibilityTorqueEval, ":/picture/Pictures/Schloss-auf.svg"));
    EXPECT_EQ(presets().mode_visibility_mask, 0x1BFF83u);
}

// An edit marks the settings; Save and Reload follow once the scheduled recomputation has run.
TEST_F(Page847Test, AnEditEnablesSaveAndReloadAfterTheRecomputation) {
    show(windowJoint847());
    // Both buttons are disabled first, so their enabling can be seen to come from the edit.
    window->setSaveButtonEnabled(false);
    window->setReloadButtonEnabled(false);
    ui()->spn_Prewarning->setValue(ui()->spn_Prewarning->value() + 1);
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
    // Save is enabled by a recomputation scheduled after the edit rather than by the edit itself,
    // hence the wait of up to 60 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui()->tbtn_Save->isEnabled(); }, 60000));
    EXPECT_TRUE(ui()->tbtn_Reload->isEnabled());
}

TEST_F(Page847Test, ChangesWhileSuppressedMarkNothingExceptTheNokAndOverloadBoxes) {
    show(windowJoint847());
    // While tracking is suppressed, value changes from spins, combos and limit boxes leave the
    // page unmarked.
    Access::suppressChangeTracking(*window) = true;
    ui()->spn_Prewarning->setValue(ui()->spn_Prewarning->value() + 1);
    ui()->cmb_Extension->setCurrentIndex(1);
    ui()->dspn_TorqueEvalUpperLimit->setValue(60);
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));
    // The overload-lock and Confirm NOK click slots mark the settings even while tracking is
    // suppressed.
    window->on_chk_OverloadLock_clicked();
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
    Access::wrenchSettingsModified(*window) = false;
    window->on_chk_ConfirmNok_clicked();
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
    Access::suppressChangeTracking(*window) = false;
}

// While the page is filled, the unit slot shows the unit and sets the ranges but leaves the
// joint's unit; an edit stores it.
TEST_F(Page847Test, UnitWhileSuppressedUpdatesLabelsAndRangesOnly) {
    show(windowJoint847());
    Access::suppressChangeTracking(*window) = true;
    // With tracking suppressed, the unit slot only relabels and sets the ranges; the joint keeps
    // unit 0.
    ui()->cmb_DirectUnit->setCurrentIndex(2);
    EXPECT_EQ(ui()->lbl_DirectTorqueSettingsUnit->text(), ui()->cmb_DirectUnit->itemText(2));
    EXPECT_EQ(ui()->lbl_SnugPointUnit->text(), ui()->cmb_DirectUnit->itemText(2));
    EXPECT_EQ(joint().unit, 0);
    Access::suppressChangeTracking(*window) = false;
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));

    // Once tracking is back on, the unit is stored and both torque boxes take their maximum from
    // the joint's torque range for that unit.
    ui()->cmb_DirectUnit->setCurrentIndex(1);
    EXPECT_EQ(joint().unit, 1);
    const std::pair<float, float> range = joint().get_TorqueRange();
    EXPECT_FLOAT_EQ(static_cast<float>(ui()->dspn_TargetTorque->maximum()), range.second);
    EXPECT_FLOAT_EQ(static_cast<float>(ui()->dspn_SnugPoint->maximum()), range.second);
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
}

TEST_F(Page847Test, ResetCalibrationCounterAsksForARestartWithTheSpinsInterval) {
    show(windowJoint847());
    // Raising the load interval enables the reset button.
    ui()->spn_CalibrationLoads->setValue(ui()->spn_CalibrationLoads->value() + 3);
    EXPECT_TRUE(ui()->tbtn_ResetCalibrationCounter->isEnabled());
    Access::wrenchSettingsModified(*window) = false;
    // The reset asks for a restart of load counting with the spin's current interval, marks the
    // settings and disables the button again until the next change.
    window->on_tbtn_ResetCalibrationCounter_clicked();
    EXPECT_TRUE(presets().restart_load_counting);
    EXPECT_EQ(presets().calibration_load_interval, ui()->spn_CalibrationLoads->value());
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
    EXPECT_FALSE(ui()->tbtn_ResetCalibrationCounter->isEnabled());
}

TEST_F(Page847Test, PasswordBoxSwitchesItsField) {
    show(windowJoint847());
    ui()->lne_Password->setText(QStringLiteral("1234"));
    ui()->chk_Password->setChecked(true);
    // Unchecking empties and disables the field, so a password typed earlier is not kept.
    ui()->chk_Password->setChecked(false);
    EXPECT_FALSE(ui()->lne_Password->isEnabled());
    EXPECT_EQ(ui()->lne_Password->text(), QString());
    // Checking enables the field and moves the focus into it so the user can type straight away.
    ui()->chk_Password->setChecked(true);
    EXPECT_TRUE(ui()->lne_Password->isEnabled());
    EXPECT_EQ(window->focusWidget(), ui()->lne_Password);
    Access::wrenchSettingsModified(*window) = false;
    ui()->lne_Password->setText(QStringLiteral("12"));
    EXPECT_TRUE(Access::wrenchSettingsModified(*window)) << "typing marks the page";
}

TEST_F(Page847Test, ASelectedMessageCanBeCleared) {
    show(windowJoint847());
    QListWidget* list = ui()->lst_Messages;
    list->addItem(QStringLiteral("Kalibrierung fällig"));
    ui()->tbtn_ClearMessages847->setEnabled(false);
    // The item just added is the last row.
    QListWidgetItem* item = list->item(list->count() - 1);
    item->setSelected(false);
    // The clear button follows the clicked item's selection: it stays disabled for an unselected
    // item and is enabled, with the Muelleimer picture, for a selected one.
    window->on_lst_Messages_itemClicked(item);
    EXPECT_FALSE(ui()->tbtn_ClearMessages847->isEnabled());
    item->setSelected(true);
    window->on_lst_Messages_itemClicked(item);
    EXPECT_TRUE(ui()->tbtn_ClearMessages847->isEnabled());
    EXPECT_TRUE(showsPicture(ui()->tbtn_ClearMessages847, ":/picture/Pictures/Muelleimer.svg"));
}

TEST_F(Page847Test, MeasurementModeSwitchesTheGroups) {
    show(windowJoint847());
    // Index 1 disables the torque evaluation and the target and resets the torque evaluation to
    // index 0, while the angle settings stay enabled.
    ui()->cmb_MeasurementMode->setCurrentIndex(1);
    EXPECT_FALSE(ui()->grp_TorqueEvaluation->isEnabled());
    EXPECT_TRUE(ui()->grp_AngleSettings->isEnabled());
    EXPECT_FALSE(ui()->dspn_TargetTorque->isEnabled());
    EXPECT_EQ(ui()->cmb_TorqueEvalMode->currentIndex(), 0);
    // Index 0 does the reverse: the angle groups are disabled and the angle evaluation is reset to
    // index 0.
    ui()->cmb_MeasurementMode->setCurrentIndex(0);
    EXPECT_TRUE(ui()->grp_TorqueEvaluation->isEnabled());
    EXPECT_FALSE(ui()->grp_AngleSettings->isEnabled());
    EXPECT_FALSE(ui()->grp_AngleEvaluation->isEnabled());
    EXPECT_TRUE(ui()->dspn_TargetTorque->isEnabled());
    EXPECT_EQ(ui()->cmb_AngleEvalMode->currentIndex(), 0);
    // Index 2 enables the angle settings and the torque evaluation together.
    ui()->cmb_MeasurementMode->setCurrentIndex(2);
    EXPECT_TRUE(ui()->grp_AngleSettings->isEnabled());
    EXPECT_TRUE(ui()->grp_TorqueEvaluation->isEnabled());
}

}  // namespace

namespace {

// A target or snug torque the box can show only rounded stays as read until the box holds
// another value than it showed; any other value is the user's, also one within half a step of
// the value read (1225 shown as 12.3, typed 12.2, is 12.2).
TEST_F(Page847Test, AnEditNearTheRoundedValueIsStored) {
    struct Case {
        int read;
        double typed;  // < 0: nothing typed
        int stored;
    };
    // 1225 and 1234 show as 12.3 and 1224 as 12.2. Typing exactly what the box showed keeps the
    // value read (1225 or 1224). Any other value is stored from the box: 1224 typed 12.3 gives
    // 1230, 1225 typed 12.2 gives 1220, 1275 typed 12.7 gives 1270, 1234 typed 12.4 gives 1240.
    const std::vector<Case> cases = {
        {1225, -1, 1225}, {1225, 12.2, 1220}, {1225, 12.3, 1225}, {1224, 12.3, 1230},
        {1224, 12.2, 1224}, {1275, 12.7, 1270}, {1234, 12.4, 1240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.read) + " typed " + std::to_string(c.typed));
        DeviceRecord record = windowJoint847();
        record.direct.torque = c.read;
        record.direct.joining_torque = c.read;
        // Evaluation is off, so only the two torque fields depend on what is typed.
        record.direct.tolerance_fun = 0;
        record.direct.tol_upper = 0;
        record.direct.tol_lower = 0;
        show(record);
        if (c.typed >= 0) {
            ui()->dspn_TargetTorque->setValue(c.typed);
            // The snug box gets the same value, so both fields follow the same rounding rule.
            ui()->dspn_SnugPoint->setValue(c.typed);
        }
        writeBack();
        EXPECT_EQ(joint().torque, c.stored);
        EXPECT_EQ(joint().joining_torque, c.stored);
    }
}

}  // namespace
