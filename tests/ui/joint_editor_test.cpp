// The joint setting editor on a store opened on a real SQLite file, with the range table of a
// real registered state machine. Runs of the window are driven by clicks from timers; message
// boxes are answered by the modal-dialog responder; a watchdog ends every run that hangs.

#include "joint_editor_fixture.h"

namespace {

using namespace jointeditortest;
using QXlib::QXlib_Joint;
using testsupport::ModalDialogResponder;

// ---- results and signals ------------------------------------------------------------------------

TEST_F(JointEditor, ButtonsEndTheRunWithTheirResultAndSignal) {
    // The responder answers every message box that opens, so a refused acceptance cannot block a
    // run; this test also expects that none opened during the copy run.
    ModalDialogResponder responder;
    // run returns the result the window ends with. Accept ends it with 1 and sends one joint to
    // the created list and none to the edited list, since edit mode is off.
    EXPECT_EQ(run([&] {
                  w<QLineEdit>("lne_FastenerName")->setText("A1");
                  chooseDevice("847", "6-60Nm");
                  click("btn_Accept");
              }),
              1);
    EXPECT_EQ(created.size(), 1u);
    EXPECT_TRUE(edited.empty());

    // OK and New ends with 2 and then resets the form: no device chosen, an empty name and the
    // blank page, as checked below.
    EXPECT_EQ(run([&] {
                  w<QLineEdit>("lne_FastenerName")->setText("A2");
                  chooseDevice("846", "3-60Nm");
                  click("btn_OkAndNew");
              }),
              2);
    EXPECT_EQ(created.size(), 2u);
    EXPECT_EQ(created.back().name, "A2");
    EXPECT_EQ(currentText("cmb_DeviceType"), "Auswählen...");
    EXPECT_TRUE(w<QLineEdit>("lne_FastenerName")->text().isEmpty());
    EXPECT_EQ(page(), "pag_Blank");

    // OK and Copy ends with 3. Unlike OK and New it keeps the form filled, so the next run can
    // read back name, author, size and target.
    EXPECT_EQ(run([&] {
                  w<QLineEdit>("lne_FastenerName")->setText("A3");
                  w<QLineEdit>("lne_Author")->setText("Ada");
                  chooseDevice("847", "10-100Nm");
                  dspn("dspn_TargetTorque847")->setValue(33.3);
                  click("btn_OkAndCopy");
              }),
              3);
    EXPECT_EQ(created.size(), 3u);
    EXPECT_TRUE(responder.boxes().empty());
    // The next run shows the form as it was left.
    QString name, author, size;
    double target = 0;
    // Abort ends with 0 and creates nothing. The values are read inside the run, because after it
    // ends the form is cleared back to the blank page.
    EXPECT_EQ(run([&] {
                  name = w<QLineEdit>("lne_FastenerName")->text();
                  author = w<QLineEdit>("lne_Author")->text();
                  size = currentText("cmb_WrenchSize");
                  target = dspn("dspn_TargetTorque847")->value();
                  click("btn_Abort");
              }),
              0);
    EXPECT_EQ(name, "A3");
    EXPECT_EQ(author, "Ada");
    EXPECT_EQ(size, "10-100Nm");
    EXPECT_DOUBLE_EQ(target, 33.3);
    EXPECT_EQ(created.size(), 3u);
    EXPECT_EQ(page(), "pag_Blank");
    EXPECT_TRUE(w<QLineEdit>("lne_FastenerName")->text().isEmpty());

    // Edit mode makes Accept send the loaded joint to the edited list instead of creating one. It
    // is switched off again so later acceptances go on creating.
    editor->setEditMode(true);
    QXlib_Joint joint = created.front();
    editor->loadFastenerSetting(joint);
    EXPECT_EQ(run([&] { click("btn_Accept"); }), 1);
    editor->setEditMode(false);
    EXPECT_EQ(edited.size(), 1u);
    EXPECT_EQ(created.size(), 3u);
}

TEST_F(JointEditor, AbbrechenAndEscCancelAlsoAfterARefusedOk) {
    ModalDialogResponder responder;
    // Each run first tries to accept a name of only blanks, which is refused with a box and keeps
    // the window open, then leaves by the given action. leave is copied into the closure because
    // run calls it later.
    const auto refusedThen = [&](const std::function<void()>& leave) {
        return run([&, leave] {
            w<QLineEdit>("lne_FastenerName")->setText("   ");
            chooseDevice("847", "1-10Nm");
            click("btn_Accept");  // refused: a name of blanks
            leave();
        });
    };
    // Abort still ends the run with 0 after the refused Accept.
    EXPECT_EQ(refusedThen([&] { click("btn_Abort"); }), 0);
    EXPECT_EQ(refusedThen([&] {
                  // The key goes to the button's shortcut, which needs the window active.
                  editor->activateWindow();
                  // Without an active window the Escape key would not reach the shortcut, and the
                  // run would only end by the watchdog.
                  EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
                  QTest::keyClick(editor.get(), Qt::Key_Escape);
              }),
              0);
    // One box comes from each refused Accept, two in all. Neither cancel path creates a joint, and
    // both leave the form reset to no device and the blank page.
    EXPECT_EQ(responder.boxes().size(), 2u);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(currentText("cmb_DeviceType"), "Auswählen...");
    EXPECT_EQ(page(), "pag_Blank");
}

TEST_F(JointEditor, AFrameCloseEndsTheRunLikeAbbrechen) {
    // Closing the frame ends the run with 0, as Abbrechen does: nothing is created and the typed
    // name is cleared.
    EXPECT_EQ(run([&] {
                  w<QLineEdit>("lne_FastenerName")->setText("M8");
                  chooseDevice("847", "1-10Nm");
                  editor->close();
              }),
              0);
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(w<QLineEdit>("lne_FastenerName")->text().isEmpty());
}

// ---- saved through the real store ---------------------------------------------------------------

TEST_F(JointEditor, CreatesEditsAndCopiesThroughTheStore) {
    ModalDialogResponder responder;
    // model() is called before the first save; the later steps also read joints back through it by
    // id.
    model();
    EXPECT_EQ(run([&] {
                  // The name is typed key by key rather than set, as a user would enter it.
                  QTest::keyClicks(w<QLineEdit>("lne_FastenerName"), "M8 Flansch");
                  chooseDevice("847", "6-60Nm");
                  w<QLineEdit>("lne_Author")->setText("Ada");
                  w<QLineEdit>("lne_Remark")->setText("Linie 2");
                  dspn("dspn_TargetTorque847")->setValue(45.5);
                  combo("cmb_FuncMode847")->setCurrentText("Spitzenwertanzeige");
                  combo("cmb_ExtensionDefault847")->setCurrentText("25,0");
                  w<QSpinBox>("spn_Prewarning847")->setValue(85);
                  click("btn_Accept");
              }),
              1);
    ASSERT_EQ(rows("id").size(), 1u);
    // The columns come back joined by "|" in select order. The 45.5 N·m target shows as 45.50 and
    // the extension choice "25,0" as 25.00. Prewarning 85 lands in attention, author and remark in
    // created_by and created_hint, and the multiplier column holds 100.
    EXPECT_EQ(rows("name, device_id, device_type, unit, method, mode, printf('%.2f', torque), "
                   "printf('%.2f', joining_torque), printf('%.2f', extension), cast(attention as int), "
                   "torque_multiplier, created_by, created_hint"),
              std::vector<std::string>{"M8 Flansch|20|4|0|1|2|45.50|6.00|25.00|85|100|Ada|Linie 2"});
    // first is the row just created; the edit below must replace it.
    const int first = last_id("joint_setting");

    // Edited: a new version whose base is the first row; the first row goes.
    editor->setEditMode(true);
    // In edit mode a loaded joint locks its name field and hides both the copy and the new button.
    editor->loadFastenerSetting(model().fastenerSettingById(first));
    EXPECT_FALSE(w<QLineEdit>("lne_FastenerName")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("btn_OkAndCopy")->isVisible());
    EXPECT_FALSE(w<QPushButton>("btn_OkAndNew")->isVisible());
    // Changing the target in edit mode saves a new row rather than overwriting the old one.
    EXPECT_EQ(run([&] {
                  dspn("dspn_TargetTorque847")->setValue(50.0);
                  click("btn_Accept");
              }),
              1);
    const int second = last_id("joint_setting");
    EXPECT_NE(second, first);
    // coalesce turns a null base_id into 0, so a new row with no base would show "0|50.0" here
    // instead of the first id.
    EXPECT_EQ(
        raw->one("select coalesce(base_id, 0), torque from joint_setting where id=" + std::to_string(second)),
        std::to_string(first) + "|50.0");
    // The replaced row stays in the table with deleted set to 1.
    EXPECT_EQ(raw->one("select deleted from joint_setting where id=" + std::to_string(first)), "1");

    // The new version accepted unchanged: no new row, only creator and hint renewed.
    editor->loadFastenerSetting(model().fastenerSettingById(second));
    // Only author and remark change here. The table keeps two rows, and the second row takes the
    // new creator and hint in place.
    EXPECT_EQ(run([&] {
                  w<QLineEdit>("lne_Author")->setText("Bea");
                  w<QLineEdit>("lne_Remark")->setText("Linie 3");
                  click("btn_Accept");
              }),
              1);
    editor->setEditMode(false);
    EXPECT_EQ(rows("id").size(), 2u);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(
        raw->one("select created_by, created_hint from joint_setting where id=" + std::to_string(second)),
        "Bea|Linie 3");

    // A copy under the same name is refused.
    editor->loadFastenerSetting(model().fastenerSettingById(second));
    // Clears the earlier boxes so only the one from the copy attempt is counted.
    responder.clear();
    // Copying under the loaded, unchanged name is refused with a box. Abort then ends the run with
    // 0, and the row count stays at two.
    EXPECT_EQ(run([&] {
                  click("btn_OkAndCopy");
                  click("btn_Abort");
              }),
              0);
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].title, "Name vergeben");
    EXPECT_EQ(rows("id").size(), 2u);

    // Abbrechen after changes leaves the table as it was.
    const std::vector<std::string> before = rows("*");
    editor->loadFastenerSetting(model().fastenerSettingById(second));
    // A changed torque and name followed by Abort leave every column of every row as in the
    // snapshot taken before.
    EXPECT_EQ(run([&] {
                  dspn("dspn_TargetTorque847")->setValue(20.0);
                  w<QLineEdit>("lne_FastenerName")->setText("Anders");
                  click("btn_Abort");
              }),
              0);
    EXPECT_EQ(rows("*"), before);
}

// ---- device choice ------------------------------------------------------------------------------

TEST_F(JointEditor, SelectWrenchModelPicksDeviceSizeAndPage) {
    // One device type passed to selectWrenchModel and what the editor is expected to show and emit
    // for it.
    struct Case {
        int deviceType;
        const char* device;
        const char* size;
        const char* page;
        int family;  // of the emitted joint; 0: nothing emitted (no device)
    };
    // Types 24 and 7 select nothing, like -1. 16 shows the 356 with an empty size text on the
    // 35QK2 page. 36 shows the 845 on the 846 page, and 29 shows Ravenquill but emits family 847.
    const Case cases[] = {
        {-1, "Auswählen...", "", "pag_Blank", 0},
        {0, "847", "1-10Nm", "pag_847", 847},
        {17, "847i", "1-10Nm", "pag_847", 847},
        {16, "356", "", "pag_35QK2", 847},
        {24, "Auswählen...", "", "pag_Blank", 0},
        {7, "Auswählen...", "", "pag_Blank", 0},
        {36, "845", "3-60Nm", "pag_846", 846},
        {40, "874D", "20-200Nm", "pag_874", 874},
        {29, "RAVENQUILL", "12-120cNm", "pag_Ravenquill", 847},
    };
    // SCOPED_TRACE tags each failure with the device type of the case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceType);
        editor->selectWrenchModel(c.deviceType);
        EXPECT_EQ(currentText("cmb_DeviceType"), QString::fromUtf8(c.device));
        EXPECT_EQ(currentText("cmb_WrenchSize"), QString::fromUtf8(c.size));
        EXPECT_EQ(page(), c.page);
        w<QLineEdit>("lne_FastenerName")->setText("X");
        // With no device chosen, the copy button stays disabled even though a name is set, so no
        // joint can be emitted.
        if (c.family == 0) {
            EXPECT_FALSE(w<QPushButton>("btn_OkAndCopy")->isEnabled());
            continue;
        }
        // acceptKeepingForm accepts without clearing the form, so the emitted joint still carries
        // the device type chosen by selectWrenchModel.
        const QXlib_Joint joint = acceptKeepingForm();
        EXPECT_EQ(joint.get_DeviceType(), c.deviceType);
        EXPECT_EQ(joint.get_ModelFamily(), c.family);
    }
    // The 356 defaults come from its one size, 1 to 20 N·m.
    editor->selectWrenchModel(16);
    // The 356 has a single size of 1 to 20 N·m: the target field's minimum is 1 and its default
    // value is the maximum, 20.
    EXPECT_DOUBLE_EQ(dspn("dspn_TargetTorque35QK2")->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(dspn("dspn_TargetTorque35QK2")->value(), 20.0);
    // An 874 size sets its extension and torque step.
    editor->selectWrenchModel(40);
    // Choosing type 40 applies the 874 size's extension default and a torque step of 0.5 to all
    // five torque fields.
    EXPECT_EQ(currentText("cmb_ExtensionDefault874"), "25,0");
    for (const char* name : {"dspn_TargetTorque874", "dspn_ExtensionUser874", "dspn_TorqueEvalLowerLimit874",
                             "dspn_TorqueEvalUpperLimit874", "dspn_SnugPoint874"})
        EXPECT_DOUBLE_EQ(dspn(name)->singleStep(), 0.5) << name;
}

TEST_F(JointEditor, TheSizesOfThe847List) {
    // The 847i sizes are the 847 sizes moved by 17.
    const int types847[] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 11};
    // The default extension entry for each of the ten list entries: 0 for the first five sizes, 1
    // for the next two, 2 for the last three.
    const int extensionEntries[] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 2};
    // The maximum of the user extension field for each entry, in the same order as the sizes.
    const double userMaxima[] = {94, 94, 107, 177.5, 214, 258, 328, 328, 328, 328};
    w<QLineEdit>("lne_FastenerName")->setText("X");
    for (const char* device : {"847", "847i"}) {
        chooseDevice(device);
        // The index loop walks both lists the same way, since the 847i offers the same ten sizes.
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(std::string(device) + " entry " + std::to_string(i));
            combo("cmb_WrenchSize")->setCurrentIndex(i);
            EXPECT_EQ(combo("cmb_ExtensionDefault847")->currentIndex(), extensionEntries[i]);
            EXPECT_DOUBLE_EQ(dspn("dspn_ExtensionUser847")->maximum(), userMaxima[i]);
            const QXlib_Joint joint = acceptKeepingForm();
            // Entry i emits types847[i] for the 847 and that number plus 17 for the 847i. For
            // example, entry 3 gives 4 and 21, and entry 9 gives 11 and 28.
            EXPECT_EQ(joint.get_DeviceType(), std::string(device) == "847" ? types847[i] : types847[i] + 17);
            // The type code tells the two devices apart: 20 for the 847, 22 for the 847i.
            EXPECT_EQ(joint.get_TypeCode(), std::string(device) == "847" ? 20 : 22);
        }
    }
}

TEST_F(JointEditor, ASizeAppliesItsDefaultsEveryTime) {
    // The 1-10Nm defaults: target 10, snug point and FFD torque 1, and FFD angle 3. Every family's
    // prewarning is 80 and every unit is N·m, and on the 847 only the angle evaluation is
    // disabled.
    chooseDevice("847", "1-10Nm");
    const auto checkDefaults = [&] {
        EXPECT_DOUBLE_EQ(dspn("dspn_TargetTorque847")->value(), 10.0);
        EXPECT_DOUBLE_EQ(dspn("dspn_SnugPoint847")->value(), 1.0);
        EXPECT_DOUBLE_EQ(dspn("dspn_FFDTorque847")->value(), 1.0);
        EXPECT_EQ(w<QSpinBox>("spn_FFDAngle847")->value(), 3);
        for (const char* name :
             {"spn_Prewarning847", "spn_Prewarning846", "spn_Prewarning35QK2", "spn_PrewarningRavenquill"})
            EXPECT_EQ(w<QSpinBox>(name)->value(), 80) << name;
        for (const char* name : {"cmb_TorqueUnit847", "cmb_TorqueUnit35QK2", "cmb_TorqueUnit846",
                                 "cmb_TorqueUnit874", "cmb_TorqueUnitRavenquill"})
            EXPECT_EQ(currentText(name), kNm) << name;
        EXPECT_TRUE(w<QWidget>("grp_Torque847")->isEnabled());
        EXPECT_TRUE(w<QWidget>("grp_TorqueEval847")->isEnabled());
        EXPECT_FALSE(w<QWidget>("grp_AngleEval847")->isEnabled());
    };
    // The defaults are checked once right after the first size choice.
    checkDefaults();
    // What was typed is overwritten by the next size's defaults.
    dspn("dspn_TargetTorque847")->setValue(7.5);
    w<QSpinBox>("spn_Prewarning847")->setValue(60);
    combo("cmb_TorqueUnit847")->setCurrentIndex(2);
    // Switching to another size and back to 1-10Nm brings back every default and overwrites target
    // 7.5, prewarning 60 and unit index 2.
    combo("cmb_WrenchSize")->setCurrentText("2-20Nm");
    combo("cmb_WrenchSize")->setCurrentText("1-10Nm");
    checkDefaults();
}

TEST_F(JointEditor, DeviceRules) {
    // The 846 page's measurement list is rebuilt for each device, so the same combo is checked
    // through several choices.
    QComboBox* measurement846 = combo("cmb_MeasurementMode846");
    // The 845 measures torque only: one entry, with both angle groups hidden.
    chooseDevice("845");
    EXPECT_EQ(measurement846->count(), 1);
    EXPECT_EQ(measurement846->itemText(0), "Drehmoment");
    EXPECT_TRUE(w<QWidget>("grp_Angle846")->isHidden());
    EXPECT_TRUE(w<QWidget>("grp_AngleEval846")->isHidden());
    // The 846 adds Drehwinkel as a second entry and shows the angle group.
    chooseDevice("846");
    EXPECT_EQ(measurement846->count(), 2);
    EXPECT_EQ(measurement846->itemText(1), "Drehwinkel");
    EXPECT_FALSE(w<QWidget>("grp_Angle846")->isHidden());
    // Choosing 845 again, even after another family's page, removes the angle entry once more.
    chooseDevice("845");
    chooseDevice("874D");
    chooseDevice("845");
    EXPECT_EQ(measurement846->count(), 1);

    // "Alle" uses the 847 page with an empty, disabled size list. Its torque fields take 0 to
    // 10000 instead of a size's range.
    chooseDevice("Alle");
    EXPECT_EQ(page(), "pag_847");
    EXPECT_EQ(combo("cmb_WrenchSize")->count(), 0);
    EXPECT_FALSE(combo("cmb_WrenchSize")->isEnabled());
    for (const char* name : {"dspn_TargetTorque847", "dspn_SnugPoint847", "dspn_FFDTorque847"}) {
        EXPECT_DOUBLE_EQ(dspn(name)->minimum(), 0) << name;
        EXPECT_DOUBLE_EQ(dspn(name)->maximum(), 10000) << name;
    }
    // "Alle" offers cN·m as a fourth unit, which the plain 847 list of three lacks.
    EXPECT_EQ(combo("cmb_TorqueUnit847")->count(), 4);
    EXPECT_EQ(combo("cmb_TorqueUnit847")->itemText(3), QString::fromUtf8("cN·m"));
    chooseDevice("847");
    EXPECT_EQ(combo("cmb_TorqueUnit847")->count(), 3);

    // Nothing chosen: no accepting, whatever the name.
    chooseDevice("Auswählen...");
    // A name alone does not enable any accepting button while no device is chosen.
    w<QLineEdit>("lne_FastenerName")->setText("M8");
    for (const char* name : {"btn_Accept", "btn_OkAndNew", "btn_OkAndCopy"})
        EXPECT_FALSE(w<QPushButton>(name)->isEnabled()) << name;
}

// ---- loading ------------------------------------------------------------------------------------

TEST_F(JointEditor, ALoadedJointShowsItsValues) {
    // Window torque evaluation on "10-100Nm": the limit fields show the limits.
    QXlib_Joint window = jointOf(20, 847, 5);
    // tolerance_fun 3 is the window mode. The tolerances are stored in tenths, 30 and 40 being 3.0
    // and 4.0 N·m, and the limit fields show them as absolute limits: 47 is 3.0 below the loaded
    // target and 54 is 4.0 above it.
    window.tolerance_fun = 3;
    window.tol_lower = 30;
    window.tol_upper = 40;
    editor->loadFastenerSetting(window);
    EXPECT_EQ(currentText("cmb_WrenchSize"), "10-100Nm");
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEvalLowerLimit847")->value(), 47.0);
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEvalUpperLimit847")->value(), 54.0);
    // Accepting turns the shown limits back into the same mode and tenths, 30 and 40, with no
    // rounding drift.
    QXlib_Joint back = acceptKeepingForm();
    EXPECT_EQ(back.tolerance_fun, 3);
    EXPECT_EQ(back.tol_lower, 30);
    EXPECT_EQ(back.tol_upper, 40);

    // A target above the size's maximum shows the maximum.
    QXlib_Joint high = jointOf(20, 847, 4);
    // 7500 hundredths is 75 N·m, above this size's maximum, so the field shows the 60 N·m maximum.
    high.torque = 7500;
    editor->loadFastenerSetting(high);
    EXPECT_DOUBLE_EQ(dspn("dspn_TargetTorque847")->value(), 60.0);

    // One stored unit can select a different index in each family's unit combo: unit 2 gives index
    // 2 for the 874 but index 1 for the 846.
    QXlib_Joint footPound = jointOf(3, 874, 40);
    footPound.unit = 2;
    editor->loadFastenerSetting(footPound);
    EXPECT_EQ(combo("cmb_TorqueUnit874")->currentIndex(), 2);
    EXPECT_EQ(combo("cmb_TorqueUnit846")->currentIndex(), 1);

    // Unit 4 selects index 3 in the Ravenquill and 35QK2 lists; below, unit 5 selects index 4 in
    // the Ravenquill list.
    QXlib_Joint centi = jointOf(96, 847, 29);
    centi.unit = 4;
    editor->loadFastenerSetting(centi);
    EXPECT_EQ(combo("cmb_TorqueUnitRavenquill")->currentIndex(), 3);
    EXPECT_EQ(combo("cmb_TorqueUnit35QK2")->currentIndex(), 3);
    centi.unit = 5;
    editor->loadFastenerSetting(centi);
    EXPECT_EQ(combo("cmb_TorqueUnitRavenquill")->currentIndex(), 4);

    // An extension of 0 shows "0,0" in the 356 list, while the other families' lists show "17,5".
    // Accepting keeps the stored 0.
    QXlib_Joint qk = jointOf(24, 847, 16);
    qk.extension = 0.0f;
    editor->loadFastenerSetting(qk);
    EXPECT_EQ(currentText("cmb_Extension356"), "0,0");
    EXPECT_EQ(currentText("cmb_ExtensionDefault847"), "17,5");
    EXPECT_EQ(currentText("cmb_Extension846"), "17,5");
    EXPECT_EQ(currentText("cmb_ExtensionDefault874"), "17,5");
    EXPECT_EQ(acceptKeepingForm().extension, 0.0f);

    // An extension of 40 selects "Andere" in every list and puts 40 into each family's user field.
    QXlib_Joint other = jointOf(20, 847, 6);
    other.extension = 40.0f;
    editor->loadFastenerSetting(other);
    for (const char* name :
         {"cmb_Extension356", "cmb_ExtensionDefault847", "cmb_Extension846", "cmb_ExtensionDefault874"})
        EXPECT_EQ(currentText(name), "Andere") << name;
    for (const char* name :
         {"dspn_ExtensionUser356", "dspn_ExtensionUser847", "dspn_ExtensionUser846", "dspn_ExtensionUser874"})
        EXPECT_DOUBLE_EQ(dspn(name)->value(), 40.0) << name;

    // A joint with the multiplier jointOf sets shows the box unchecked and the field disabled at
    // 1.0.
    QXlib_Joint plain = jointOf(20, 847, 6);
    editor->loadFastenerSetting(plain);
    EXPECT_FALSE(w<QCheckBox>("chk_PowerMultiplier847")->isChecked());
    EXPECT_FALSE(dspn("dspn_PowerMultiplier847")->isEnabled());
    EXPECT_DOUBLE_EQ(dspn("dspn_PowerMultiplier847")->value(), 1.0);
    // A multiplier of 2.5 checks the box, enables the field and comes back as 2.5 on accept.
    plain.torque_multiplier = 2.5f;
    editor->loadFastenerSetting(plain);
    EXPECT_TRUE(w<QCheckBox>("chk_PowerMultiplier847")->isChecked());
    EXPECT_TRUE(dspn("dspn_PowerMultiplier847")->isEnabled());
    EXPECT_DOUBLE_EQ(dspn("dspn_PowerMultiplier847")->value(), 2.5);
    EXPECT_EQ(acceptKeepingForm().torque_multiplier, 2.5f);

    // Type 255 with family 255 loads as "Alle": the size list is disabled and, unlike the 1-10Nm
    // defaults, both angle groups are enabled.
    QXlib_Joint all = jointOf(255, 255, -1);
    editor->loadFastenerSetting(all);
    EXPECT_EQ(currentText("cmb_DeviceType"), "Alle");
    EXPECT_FALSE(combo("cmb_WrenchSize")->isEnabled());
    EXPECT_TRUE(w<QWidget>("grp_Angle847")->isEnabled());
    EXPECT_TRUE(w<QWidget>("grp_AngleEval847")->isEnabled());
}

TEST_F(JointEditor, TheVersionLabelShowsTheStoredVersionNumber) {
    ModalDialogResponder responder;
    QXlib_Joint joint = jointOf(20, 847, 4);
    joint.name = "Versioned";
    // Insert then Update stores two versions. After loading, the joint's store adapter counts 2,
    // and the label shows that count.
    QXlib::QXlib_JointStoreAdapter::Insert(joint);
    joint.torque = 4000;
    QXlib::QXlib_JointStoreAdapter::Update(joint);
    editor->loadFastenerSetting(joint);
    EXPECT_EQ(joint.get_StoreAdapter().version_count, 2);
    EXPECT_EQ(w<QLabel>("lbl_Version")->text(), "2");
}

// ---- conversions and round trips ----------------------------------------------------------------

TEST_F(JointEditor, FieldsBecomeFixedPointValues) {
    w<QLineEdit>("lne_FastenerName")->setText("X");
    chooseDevice("847", "20-200Nm");
    // The target is set on the 20-200Nm size, whose range clamps the typed value to the minimum.
    dspn("dspn_TargetTorque847")->setValue(12.34);
    combo("cmb_MeasurementMode847")->setCurrentIndex(2);
    w<QSpinBox>("spn_TargetAngle847")->setValue(45);
    QXlib_Joint j = acceptKeepingForm();
    // 2000 hundredths is the 20 N·m minimum, not the typed 12.34.
    EXPECT_EQ(j.torque, 2000);  // the field holds one decimal and clamps to the size's range
    // Measurement index 2 selects method 3, and its 45° target angle is stored in tenths as 450.
    EXPECT_EQ(j.angle, 450);
    EXPECT_EQ(j.method, 3);

    chooseDevice("846", "3-60Nm");
    dspn("dspn_TargetTorque846")->setValue(12.34);
    // The 846 field holds one symmetric tolerance. 2.25 N·m in tenths is 22.5, stored as 23 in
    // both tol_lower and tol_upper.
    dspn("dspn_TorqueEval846")->setValue(2.25);
    j = acceptKeepingForm();
    // On the 3-60Nm size, 12.34 lies in range and is kept in hundredths as 1234.
    EXPECT_EQ(j.torque, 1234);
    // Torque mode gives method 1 and torque evaluation function 2, with the angle function off.
    EXPECT_EQ(j.tol_lower, 23);
    EXPECT_EQ(j.tol_upper, 23);
    EXPECT_EQ(j.method, 1);
    EXPECT_EQ(j.tolerance_fun, 2);
    EXPECT_EQ(j.tolerance_fun_angle, 0);

    chooseDevice("846", "3-60Nm");
    // In angle mode the roles swap: method 2, with the angle evaluation function 2 and the torque
    // function 0.
    combo("cmb_MeasurementMode846")->setCurrentText("Drehwinkel");
    j = acceptKeepingForm();
    EXPECT_EQ(j.method, 2);
    EXPECT_EQ(j.tolerance_fun, 0);
    EXPECT_EQ(j.tolerance_fun_angle, 2);

    chooseDevice("356");
    // List entry 0 of the 356 extensions is stored as an extension of 0.
    combo("cmb_Extension356")->setCurrentIndex(0);
    EXPECT_EQ(acceptKeepingForm().extension, 0.0f);
}

TEST_F(JointEditor, EachFamilyRoundTripsWithoutANewVersion) {
    ModalDialogResponder responder;
    model();
    struct Case {
        const char* name;
        const char* device;
        const char* size;
    };
    const Case cases[] = {{"R847", "847", "6-60Nm"},
                          {"R847i", "847i", "10-100Nm"},
                          {"R356", "356", ""},
                          {"R845", "845", "10-200Nm"},
                          {"R846", "846", "3-60Nm"},
                          {"R874", "874D", "20-200Nm"},
                          {"RRaven", "RAVENQUILL", "60-600cNm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w<QLineEdit>("lne_FastenerName")->setText(c.name);
        // The 356 case passes an empty size, since its size is not chosen.
        chooseDevice(QString::fromUtf8(c.device), QString::fromUtf8(c.size));
        // Clicked directly, not inside run: the accept happens without a window run loop, and the
        // saved id is read right after.
        w<QPushButton>("btn_Accept")->click();
        const int id = last_id("joint_setting");
        const std::vector<std::string> before = rows("*");
        editor->setEditMode(true);
        editor->loadFastenerSetting(model().fastenerSettingById(id));
        // The time is taken in whole seconds before the second accept, so created_at at or after
        // it shows a renewed time.
        const qint64 start = QDateTime::currentSecsSinceEpoch();
        w<QLineEdit>("lne_Author")->setText("Cy");
        w<QPushButton>("btn_Accept")->click();
        editor->setEditMode(false);
        ASSERT_FALSE(edited.empty());
        // The emitted joint keeps the loaded identity with the fields' author and a new time.
        EXPECT_EQ(edited.back().get_StoreAdapter().id, id);
        EXPECT_EQ(edited.back().get_StoreAdapter().created_by, "Cy");
        EXPECT_GE(edited.back().get_StoreAdapter().created_at, start);
        EXPECT_EQ(rows("id").size(), before.size());
        EXPECT_EQ(last_id("joint_setting"), id);
    }
    EXPECT_TRUE(errors.empty());
}

// ---- names --------------------------------------------------------------------------------------

TEST_F(JointEditor, NameChecks) {
    ModalDialogResponder responder;
    QXlib_Joint stored = jointOf(20, 847, 4);
    stored.name = "M8";
    // The stored "M8" is inserted directly into the store, so the name check below finds it
    // without a previous run.
    QXlib::QXlib_JointStoreAdapter::Insert(stored);

    chooseDevice("847", "6-60Nm");
    // Three copy attempts: a name of blanks gets "Name ungültig", the stored "M8" gets "Name
    // vergeben", and "M 8", which differs from it by an inner blank, is accepted.
    w<QLineEdit>("lne_FastenerName")->setText("   ");
    w<QPushButton>("btn_OkAndCopy")->click();
    w<QLineEdit>("lne_FastenerName")->setText("M8");
    w<QPushButton>("btn_OkAndCopy")->click();
    w<QLineEdit>("lne_FastenerName")->setText("M 8");
    w<QPushButton>("btn_OkAndCopy")->click();
    ASSERT_EQ(responder.boxes().size(), 2u);
    EXPECT_EQ(responder.boxes()[0].title, "Name ungültig");
    EXPECT_EQ(responder.boxes()[0].text, "Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen");
    EXPECT_EQ(responder.boxes()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(responder.boxes()[1].title, "Name vergeben");
    EXPECT_EQ(responder.boxes()[1].text,
              "Dieser Name wird bereits von einem anderen Schraubfall verwendet. Bitte wählen Sie einen "
              "anderen Namen");
    // Only the third attempt created a joint.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].name, "M 8");

    // Its own name in edit mode.
    editor->setEditMode(true);
    // In edit mode the joint's own name is not refused as taken.
    editor->loadFastenerSetting(stored);
    w<QPushButton>("btn_Accept")->click();
    EXPECT_EQ(edited.size(), 1u);

    // A loaded name its family cannot show is refused, even in edit mode.
    responder.clear();
    // "O'Neil" loads and is shown unchanged, but Accept refuses it for this 846 joint with "Name
    // ungültig", even in edit mode, and nothing is added to the edited list.
    QXlib_Joint quoted = jointOf(19, 846, 33);
    quoted.name = "O'Neil";
    editor->loadFastenerSetting(quoted);
    EXPECT_EQ(w<QLineEdit>("lne_FastenerName")->text(), "O'Neil");
    w<QPushButton>("btn_Accept")->click();
    editor->setEditMode(false);
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].title, "Name ungültig");
    EXPECT_EQ(edited.size(), 1u);
}

// ---- bad input ----------------------------------------------------------------------------------

TEST_F(JointEditor, AWrenchSizeTheRangeTableLacksIsAnErrorBoxNotAnEnd) {
    ModalDialogResponder responder;
    // Without the range table's entry for 3, choosing the 874D below fails inside the editor with
    // a map::at error.
    editor->deviceTorqueRanges.erase(3);
    chooseDevice("847", "6-60Nm");
    w<QLineEdit>("lne_FastenerName")->setText("M8");
    // Snapshot of every decimal field, to show that the failed choice changes none of them.
    std::map<QString, double> fields;
    for (QDoubleSpinBox* box : editor->findChildren<QDoubleSpinBox*>())
        fields[box->objectName()] = box->value();
    std::string out;
    {
        // Captures stream 1, standard output, for the duration of the block.
        testsupport::CapturedStream captured(1);
        chooseDevice("874D");
        out = captured.text();
    }
    // The failure prints its text and a second line, then shows a critical box with the same text.
    EXPECT_EQ(out, "map::at\nOut of range exception.\n");
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].title, "Absturz vorprogrammiert");
    EXPECT_EQ(responder.boxes()[0].text, "map::at");
    EXPECT_EQ(responder.boxes()[0].icon, QMessageBox::Critical);
    // The editor returns to no device and the blank page, with every accepting button disabled.
    EXPECT_EQ(currentText("cmb_DeviceType"), "Auswählen...");
    EXPECT_EQ(page(), "pag_Blank");
    for (const char* name : {"btn_Accept", "btn_OkAndNew", "btn_OkAndCopy"})
        EXPECT_FALSE(w<QPushButton>(name)->isEnabled()) << name;
    std::map<QString, double> after;
    for (QDoubleSpinBox* box : editor->findChildren<QDoubleSpinBox*>())
        after[box->objectName()] = box->value();
    EXPECT_EQ(after, fields);
    // The window still runs and ends normally with Abort afterwards.
    EXPECT_EQ(run([&] { click("btn_Abort"); }), 0);
}

TEST_F(JointEditor, AnEditorWithoutRangeTableRefusesEveryDeviceButAlle) {
    ModalDialogResponder responder;
    model();
    // With an empty table every device choice fails, each with one more box, and each leaves no
    // device chosen.
    editor->deviceTorqueRanges.clear();
    int boxes = 0;
    for (const char* device : {"847", "847i", "356", "845", "846", "874D", "RAVENQUILL"}) {
        SCOPED_TRACE(device);
        testsupport::CapturedStream captured(1);
        chooseDevice(QString::fromUtf8(device));
        EXPECT_EQ(captured.text(), "map::at\nOut of range exception.\n");
        EXPECT_EQ(responder.boxes().size(), static_cast<size_t>(++boxes));
        EXPECT_EQ(currentText("cmb_DeviceType"), "Auswählen...");
    }
    // "Alle" needs no table entry: no box is added, and it shows the 847 page.
    chooseDevice("Alle");
    EXPECT_EQ(responder.boxes().size(), static_cast<size_t>(boxes));
    EXPECT_EQ(page(), "pag_847");

    {
        // selectWrenchModel and loading an 874 joint fail in the same way, one box each.
        testsupport::CapturedStream captured(1);
        editor->selectWrenchModel(40);
        editor->loadFastenerSetting(jointOf(3, 874, 41));
    }
    EXPECT_EQ(responder.boxes().size(), static_cast<size_t>(boxes + 2));
    EXPECT_EQ(currentText("cmb_DeviceType"), "Auswählen...");
    EXPECT_FALSE(w<QPushButton>("btn_Accept")->isEnabled());
    // The click on a disabled button is ignored, so nothing is created and the table stays empty.
    w<QPushButton>("btn_Accept")->click();
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(rows("id").size(), 0u);
}

TEST_F(JointEditor, AStoreFailureInTheNameCheckIsShownAndReported) {
    ModalDialogResponder responder;
    chooseDevice("847", "6-60Nm");
    w<QLineEdit>("lne_FastenerName")->setText("M8");
    // Renaming the table makes the name check's query fail.
    raw->exec("alter table joint_setting rename to joint_setting_gone");

    // With a refusing error slot, the check's failure shows a critical "Fehler" box and reports
    // the error once. Nothing is created, and the typed name stays.
    machine.cb_Error = storetest::ErrorSlot::refuse;
    w<QPushButton>("btn_OkAndCopy")->click();
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes()[0].title, "Fehler");
    EXPECT_EQ(responder.boxes()[0].icon, QMessageBox::Critical);
    // The box text starts with the error code and contains the failing step's message.
    EXPECT_TRUE(responder.boxes()[0].text.startsWith("QXLIB_DB_ERR:(18):"));
    EXPECT_TRUE(responder.boxes()[0].text.contains("Error at cheking name usage"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].get_Code(), QXLIB_DB_ERR);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(w<QLineEdit>("lne_FastenerName")->text(), "M8");

    // An error slot that takes the error lets the acceptance go on.
    machine.cb_Error = storetest::ErrorSlot::take;
    // With a slot that takes the error, the acceptance goes on: one joint is created, and no
    // further box or report appears.
    w<QPushButton>("btn_OkAndCopy")->click();
    EXPECT_EQ(created.size(), 1u);
    EXPECT_EQ(responder.boxes().size(), 1u);
    // The error list still holds only the first report.
    EXPECT_EQ(errors.size(), 1u);
    machine.cb_Error = nullptr;
}

TEST_F(JointEditor, WindowEvaluationOfThe847CanBeRemovedAndComesBack) {
    QComboBox* torque = combo("cmb_TorqueEvalMode847");
    QComboBox* angle = combo("cmb_AngleEvalMode847");
    // Removing twice leaves three entries with "Relativ" last, so a second removal has no further
    // effect.
    editor->removeWindowEvalMode847(true);
    editor->removeWindowEvalMode847(true);
    for (QComboBox* c : {torque, angle}) {
        EXPECT_EQ(c->count(), 3);
        EXPECT_EQ(c->itemText(2), "Relativ");
    }
    // A window-mode joint brings it back and keeps its mode.
    QXlib_Joint window = jointOf(20, 847, 5);
    window.tolerance_fun = 3;
    window.tol_lower = 30;
    window.tol_upper = 40;
    // Loading a window-mode joint brings back "Fenster" in the torque combo and keeps mode 3 on
    // accept.
    editor->loadFastenerSetting(window);
    EXPECT_EQ(torque->currentText(), "Fenster");
    EXPECT_EQ(acceptKeepingForm().tolerance_fun, 3);

    // After one removal, two restorations give four entries with "Fenster" fourth, so restoring
    // twice adds it only once.
    editor->removeWindowEvalMode847(true);
    editor->removeWindowEvalMode847(false);
    editor->removeWindowEvalMode847(false);
    for (QComboBox* c : {torque, angle}) {
        EXPECT_EQ(c->count(), 4);
        EXPECT_EQ(c->itemText(3), "Fenster");
    }
}

}  // namespace
