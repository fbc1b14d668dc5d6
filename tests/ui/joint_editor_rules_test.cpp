// The joint editor's field rules of the 847, 35QK2 and 846 pages and of the name field, driven
// through the widgets' signals; ranges come from the registered state machine's table.

#include "joint_editor_fixture.h"

namespace {

using namespace jointeditortest;
using QXlib::QXlib_Joint;
using testsupport::ModalDialogResponder;

// Torque unit texts as the unit combos list them; the labels beside the spin boxes are expected to
// show the same strings.
const QString kFtLb = QString::fromUtf8("ft·lb");
const QString kCNm = QString::fromUtf8("cN·m");

// Adds helpers for driving single widgets outside a run of the window and reading back their
// ranges, labels and the name field.
class JointEditorRules : public JointEditor {
protected:
    // setValue alone does not emit editingFinished, so the signal is invoked directly and
    // synchronously to make the editor apply its rounding at once.
    void finishEditing(QDoubleSpinBox* box, double value) {
        box->setValue(value);
        QMetaObject::invokeMethod(box, "editingFinished", Qt::DirectConnection);
    }
    void expectRange(QDoubleSpinBox* box, double minimum, double maximum) {
        EXPECT_DOUBLE_EQ(box->minimum(), minimum) << box->objectName().toStdString();
        EXPECT_DOUBLE_EQ(box->maximum(), maximum) << box->objectName().toStdString();
    }
    QString text(const char* label) { return w<QLabel>(label)->text(); }
    QLineEdit* name() { return w<QLineEdit>("lne_FastenerName"); }
    // The name field after typing the text character by character at the cursor of an emptied
    // field.
    QString typed(const QString& text) {
        // Starts from an empty field, so what is returned comes only from the inserted characters.
        name()->clear();
        // One insert per character mirrors typing, so any filtering or length limit applies at
        // each keystroke rather than to the whole string.
        for (const QChar c : text) name()->insert(QString(c));
        return name()->text();
    }
};

// ---- 847 page -----------------------------------------------------------------------------------

TEST_F(JointEditorRules, The847UnitReRangesWithoutConverting) {
    // The responder is live for the whole test; model() is called only to wire the created and
    // edited signals to a model before the accept, and rows() then reads joint_setting.
    ModalDialogResponder responder;
    model();
    name()->setText("Unit");
    chooseDevice("847", "6-60Nm");
    QDoubleSpinBox* target = dspn("dspn_TargetTorque847");
    // On the 6-60Nm wrench in N·m, 30 is inside the range and stays 30 after the switch to ft·lb,
    // because the value is not converted.
    target->setValue(30.0);
    combo("cmb_TorqueUnit847")->setCurrentText(kFtLb);
    EXPECT_DOUBLE_EQ(target->value(), 30.0);
    combo("cmb_TorqueUnit847")->setCurrentText(kNm);
    // 50 is above the ft·lb maximum of 45, so the switch back to ft·lb clamps it: the range
    // becomes 4.5 to 45 and the value 45.
    target->setValue(50.0);
    combo("cmb_TorqueUnit847")->setCurrentText(kFtLb);
    EXPECT_DOUBLE_EQ(target->value(), 45.0);
    for (const char* box : {"dspn_TargetTorque847", "dspn_SnugPoint847", "dspn_FFDTorque847"})
        expectRange(dspn(box), 4.5, 45);
    for (const char* label : {"lbl_TargetTorqueUnit847", "lbl_SnugPointUnit847", "lbl_FFDTorqueUnit847"})
        EXPECT_EQ(text(label), kFtLb) << label;
    w<QPushButton>("btn_Accept")->click();
    // The stored row carries the unit code 2 and the torque exactly as shown, 45.00, with no
    // conversion back to N·m.
    EXPECT_EQ(rows("unit, printf('%.2f', torque)"), std::vector<std::string>{"2|45.00"});
}

TEST_F(JointEditorRules, The847TorqueEvaluationModes) {
    chooseDevice("847", "6-60Nm");
    dspn("dspn_TargetTorque847")->setValue(50.0);
    QComboBox* mode = combo("cmb_TorqueEvalMode847");
    QDoubleSpinBox* lower = dspn("dspn_TorqueEvalLowerLimit847");
    QDoubleSpinBox* upper = dspn("dspn_TorqueEvalUpperLimit847");

    // Relativ fills the limits from setDefaultTolerances(10, 5, ...): upper 10 %, lower 5 %, as
    // whole percentages.
    mode->setCurrentText("Relativ");
    EXPECT_DOUBLE_EQ(upper->value(), 10);
    EXPECT_DOUBLE_EQ(lower->value(), 5);
    for (QDoubleSpinBox* box : {lower, upper}) {
        EXPECT_EQ(box->decimals(), 0);
        EXPECT_DOUBLE_EQ(box->singleStep(), 1);
    }
    EXPECT_EQ(text("lbl_TorqueEvalUpperLimitUnit847"), "%");
    EXPECT_EQ(text("lbl_TorqueEvalLowerLimitUnit847"), "%");
    // Traced for target 50: 10 % of 50 is 5.00, giving 55.00; 5 % of 50 is 2.50, giving 47.50.
    EXPECT_EQ(text("lbl_UpperTorqueLimitResult847"), QString::fromUtf8("50.00N·m + 5.00N·m = 55.00N·m"));
    EXPECT_EQ(text("lbl_LowerTorqueLimitResult847"), QString::fromUtf8("50.00N·m - 2.50N·m = 47.50N·m"));

    mode->setCurrentText("Fenster");
    // In Fenster the upper value is an absolute torque, so 55 still shows +5.00 over the target of
    // 50.
    upper->setValue(55);
    EXPECT_EQ(text("lbl_UpperTorqueLimitResult847"), QString::fromUtf8("50.00N·m + 5.00N·m = 55.00N·m"));
    // The target bounds the window: it is the upper limit's minimum and the lower limit's maximum;
    // after target 20 the upper range becomes 20 to 40.
    expectRange(upper, 50, 72);
    expectRange(lower, 4.8, 50);
    dspn("dspn_TargetTorque847")->setValue(20.0);
    expectRange(upper, 20, 40);
    EXPECT_DOUBLE_EQ(lower->maximum(), 20);

    mode->setCurrentText("Absolut");
    EXPECT_EQ(text("lbl_TorqueEvalUpperLimitUnit847"), kNm);
    for (QDoubleSpinBox* box : {lower, upper}) {
        EXPECT_EQ(box->decimals(), 1);
        EXPECT_DOUBLE_EQ(box->singleStep(), 0.1);
        EXPECT_TRUE(box->isEnabled());
    }

    // Keine Bewertung disables both limits and blanks the result and unit labels.
    mode->setCurrentText("Keine Bewertung");
    EXPECT_FALSE(lower->isEnabled());
    EXPECT_FALSE(upper->isEnabled());
    for (const char* label : {"lbl_UpperTorqueLimitResult847", "lbl_LowerTorqueLimitResult847",
                              "lbl_TorqueEvalUpperLimitUnit847", "lbl_TorqueEvalLowerLimitUnit847"})
        EXPECT_TRUE(text(label).isEmpty()) << label;
}

TEST_F(JointEditorRules, The847AngleEvaluationModes) {
    chooseDevice("847", "6-60Nm");
    // Index 2 is picked so that the angle evaluation group is enabled; the same index later yields
    // method 3.
    combo("cmb_MeasurementMode847")->setCurrentIndex(2);
    QComboBox* mode = combo("cmb_AngleEvalMode847");
    QDoubleSpinBox* lower = dspn("dspn_AngleEvalLowerLimit847");
    QDoubleSpinBox* upper = dspn("dspn_AngleEvalUpperLimit847");
    // The angle defaults come from the last two setDefaultTolerances values: upper 20, lower 15.
    mode->setCurrentText("Relativ");
    EXPECT_DOUBLE_EQ(upper->value(), 20);
    EXPECT_DOUBLE_EQ(lower->value(), 15);
    EXPECT_EQ(upper->decimals(), 0);
    EXPECT_EQ(lower->decimals(), 0);

    w<QSpinBox>("spn_TargetAngle847")->setValue(700);
    mode->setCurrentText("Fenster");
    // The target angle bounds the window as torque does: 700 gives upper 700 to 1198.8, 300 gives
    // upper 300 to 600, and the lower maximum is the target each time.
    expectRange(upper, 700, 1198.8);
    EXPECT_DOUBLE_EQ(lower->maximum(), 700);
    w<QSpinBox>("spn_TargetAngle847")->setValue(300);
    expectRange(upper, 300, 600);
    EXPECT_DOUBLE_EQ(lower->maximum(), 300);
    EXPECT_DOUBLE_EQ(upper->singleStep(), 1.0);
    EXPECT_DOUBLE_EQ(lower->singleStep(), 1.0);
}

TEST_F(JointEditorRules, The847MeasurementModes) {
    name()->setText("Mode");
    chooseDevice("847", "6-60Nm");
    QComboBox* mode = combo("cmb_MeasurementMode847");
    // On the 6-60Nm wrench, Drehwinkel sets the target torque to 60, disables torque evaluation
    // and sets its mode to Keine Bewertung.
    mode->setCurrentText("Drehwinkel");
    EXPECT_DOUBLE_EQ(dspn("dspn_TargetTorque847")->value(), 60.0);
    EXPECT_FALSE(w<QWidget>("grp_TorqueEval847")->isEnabled());
    EXPECT_EQ(currentText("cmb_TorqueEvalMode847"), "Keine Bewertung");
    EXPECT_EQ(acceptKeepingForm().method, 2);

    dspn("dspn_SnugPoint847")->setValue(30);
    w<QSpinBox>("spn_TargetAngle847")->setValue(90);
    // Going back to Drehmoment resets the snug point from 30 to 6.0 and the target angle from 90
    // to 0.
    mode->setCurrentText("Drehmoment");
    EXPECT_DOUBLE_EQ(dspn("dspn_SnugPoint847")->value(), 6.0);
    EXPECT_EQ(w<QSpinBox>("spn_TargetAngle847")->value(), 0);
    EXPECT_EQ(acceptKeepingForm().method, 1);

    // The stored method is the mode index plus one: index 2 gives 3 and index 3 gives 4, with both
    // evaluation groups enabled.
    for (int entry : {2, 3}) {
        mode->setCurrentIndex(entry);
        EXPECT_TRUE(w<QWidget>("grp_TorqueEval847")->isEnabled());
        EXPECT_TRUE(w<QWidget>("grp_AngleEval847")->isEnabled());
        EXPECT_EQ(acceptKeepingForm().method, entry + 1);
    }

    // At "Alle" the entry changes nothing on the page.
    chooseDevice("Alle");
    // At Alle no page rules run, so 123 and the enabled torque group survive the switch to
    // Drehwinkel.
    dspn("dspn_TargetTorque847")->setValue(123);
    mode->setCurrentText("Drehwinkel");
    EXPECT_TRUE(w<QWidget>("grp_TorqueEval847")->isEnabled());
    EXPECT_TRUE(dspn("dspn_TargetTorque847")->isEnabled());
    EXPECT_DOUBLE_EQ(dspn("dspn_TargetTorque847")->value(), 123);
}

TEST_F(JointEditorRules, FixedFastenerDetection) {
    name()->setText("Fix");
    chooseDevice("847", "4-40Nm");
    QCheckBox* active = w<QCheckBox>("chk_FFDActive847");
    // Activating detection in torque mode enables the angle group only for the snug point; the
    // target angle stays disabled.
    active->click();
    EXPECT_TRUE(dspn("dspn_FFDTorque847")->isEnabled());
    EXPECT_TRUE(w<QSpinBox>("spn_FFDAngle847")->isEnabled());
    EXPECT_TRUE(w<QWidget>("tbtn_FFDProposal847")->isEnabled());
    // In torque mode it opens the angle group for the snug point only.
    EXPECT_TRUE(w<QWidget>("grp_Angle847")->isEnabled());
    EXPECT_TRUE(dspn("dspn_SnugPoint847")->isEnabled());
    EXPECT_FALSE(w<QSpinBox>("spn_TargetAngle847")->isEnabled());

    dspn("dspn_TargetTorque847")->setValue(40);
    dspn("dspn_SnugPoint847")->setValue(10);
    // The proposal uses target and snug point: for 40 and 10 it gives 25.0 and angle 3.
    w<QAbstractButton>("tbtn_FFDProposal847")->click();
    EXPECT_DOUBLE_EQ(dspn("dspn_FFDTorque847")->value(), 25.0);
    EXPECT_EQ(w<QSpinBox>("spn_FFDAngle847")->value(), 3);
    const QXlib_Joint on = acceptKeepingForm();
    EXPECT_TRUE(on.fixing_detection);
    // The joint stores the torque times 100 and the angle times 10: 25.0 becomes 2500 and 3
    // becomes 30.
    EXPECT_EQ(on.fix_detection_torque, 2500);
    EXPECT_EQ(on.fix_detection_angle, 30);

    w<QSpinBox>("spn_FFDAngle847")->setValue(9);
    // Clearing the check resets the angle from 9 to 3 and the torque to its minimum, then disables
    // the three controls.
    active->click();
    EXPECT_EQ(w<QSpinBox>("spn_FFDAngle847")->value(), 3);
    EXPECT_DOUBLE_EQ(dspn("dspn_FFDTorque847")->value(), dspn("dspn_FFDTorque847")->minimum());
    EXPECT_FALSE(dspn("dspn_FFDTorque847")->isEnabled());
    EXPECT_FALSE(w<QSpinBox>("spn_FFDAngle847")->isEnabled());
    EXPECT_FALSE(w<QWidget>("tbtn_FFDProposal847")->isEnabled());
    EXPECT_FALSE(acceptKeepingForm().fixing_detection);

    // Only the "847" type stores the detection.
    chooseDevice("847i", "4-40Nm");
    // The same checkbox on the 847i type still yields a joint without detection.
    active->click();
    EXPECT_FALSE(acceptKeepingForm().fixing_detection);
}

TEST_F(JointEditorRules, MultiplierAndExtension) {
    ModalDialogResponder responder;
    model();
    chooseDevice("847", "6-60Nm");
    QCheckBox* multiplier = w<QCheckBox>("chk_PowerMultiplier847");
    // The multiplier box is enabled only while the check is on; clearing it resets the value to
    // 1.0.
    multiplier->click();
    EXPECT_TRUE(dspn("dspn_PowerMultiplier847")->isEnabled());
    dspn("dspn_PowerMultiplier847")->setValue(2.5);
    name()->setText("Mult 1");
    w<QPushButton>("btn_OkAndCopy")->click();
    multiplier->click();
    EXPECT_DOUBLE_EQ(dspn("dspn_PowerMultiplier847")->value(), 1.0);
    EXPECT_FALSE(dspn("dspn_PowerMultiplier847")->isEnabled());
    name()->setText("Mult 2");
    w<QPushButton>("btn_OkAndCopy")->click();
    // Stored times 100: 2.5 becomes 250 and the reset 1.0 becomes 100, in the order the two copies
    // were accepted.
    EXPECT_EQ(rows("name, torque_multiplier"), (std::vector<std::string>{"Mult 1|250", "Mult 2|100"}));

    // Andere enables the user box with its own mm label and blanks the label of the preset list.
    combo("cmb_ExtensionDefault847")->setCurrentText("Andere");
    EXPECT_TRUE(dspn("dspn_ExtensionUser847")->isEnabled());
    EXPECT_EQ(text("lbl_ExtensionUnitUser847"), "mm");
    EXPECT_TRUE(text("lbl_ExtensionUnitDefaults847").isEmpty());
    // The test expects 17.8 to become 17.5 and 17.4 to become 17.0, so the value drops to the half
    // millimetre below.
    finishEditing(dspn("dspn_ExtensionUser847"), 17.8);
    EXPECT_DOUBLE_EQ(dspn("dspn_ExtensionUser847")->value(), 17.5);
    finishEditing(dspn("dspn_ExtensionUser847"), 17.4);
    EXPECT_DOUBLE_EQ(dspn("dspn_ExtensionUser847")->value(), 17.0);
    // Choosing a preset disables the user box again and puts mm on the preset label.
    combo("cmb_ExtensionDefault847")->setCurrentText("25,0");
    EXPECT_FALSE(dspn("dspn_ExtensionUser847")->isEnabled());
    EXPECT_EQ(text("lbl_ExtensionUnitDefaults847"), "mm");
}

TEST_F(JointEditorRules, CentiNewtonAtAlleChangesNothingButTheStoredUnit) {
    name()->setText("All");
    chooseDevice("Alle");
    // At Alle the range stays 0 to 10000, so 500 and the label survive the change to cN·m, while
    // the joint stores unit 4.
    dspn("dspn_TargetTorque847")->setValue(500);
    const QString label = text("lbl_TargetTorqueUnit847");
    combo("cmb_TorqueUnit847")->setCurrentText(kCNm);
    expectRange(dspn("dspn_TargetTorque847"), 0, 10000);
    EXPECT_EQ(text("lbl_TargetTorqueUnit847"), label);
    EXPECT_DOUBLE_EQ(dspn("dspn_TargetTorque847")->value(), 500);
    EXPECT_EQ(acceptKeepingForm().unit, 4);
}

// ---- 35QK2 page ---------------------------------------------------------------------------------

TEST_F(JointEditorRules, The35QK2UnitsAndEvaluation) {
    // 356 is chosen without a wrench size and selects the 35QK2 page.
    chooseDevice("356");
    QDoubleSpinBox* target = dspn("dspn_TargetTorque35QK2");
    QDoubleSpinBox* lower = dspn("dspn_TorqueEvalLowerLimit35QK2");
    QDoubleSpinBox* upper = dspn("dspn_TorqueEvalUpperLimit35QK2");
    // In cN·m the target runs 100 to 2000 as whole numbers with step 1, and absolute limits follow
    // with no decimals.
    combo("cmb_TorqueUnit35QK2")->setCurrentText(kCNm);
    expectRange(target, 100, 2000);
    EXPECT_EQ(target->decimals(), 0);
    EXPECT_DOUBLE_EQ(target->singleStep(), 1);
    combo("cmb_TorqueEvalMode35QK2")->setCurrentText("Absolut");
    for (QDoubleSpinBox* box : {lower, upper}) {
        EXPECT_EQ(box->decimals(), 0);
        EXPECT_DOUBLE_EQ(box->singleStep(), 1);
    }
    target->setValue(1500);
    upper->setValue(100);
    // Traced: 1500 plus the absolute upper limit 100 gives 1600, all shown in cN·m with no
    // decimals.
    EXPECT_EQ(text("lbl_UpperTorqueLimitResult35QK2"), QString::fromUtf8("1500cN·m + 100cN·m = 1600cN·m"));

    // Kept as it is: a unit change after "Relativ" leaves the percentages at one decimal.
    combo("cmb_TorqueEvalMode35QK2")->setCurrentText("Relativ");
    EXPECT_EQ(lower->decimals(), 0);
    // Switching to N·m in Relativ mode gives the percentage limits one decimal and step 0.1.
    combo("cmb_TorqueUnit35QK2")->setCurrentText(kNm);
    for (QDoubleSpinBox* box : {lower, upper}) {
        EXPECT_EQ(box->decimals(), 1);
        EXPECT_DOUBLE_EQ(box->singleStep(), 0.1);
    }

    combo("cmb_Extension356")->setCurrentText("Andere");
    EXPECT_TRUE(dspn("dspn_ExtensionUser356")->isEnabled());
    // Index 0 leaves Andere and disables the user extension box again.
    combo("cmb_Extension356")->setCurrentIndex(0);
    EXPECT_FALSE(dspn("dspn_ExtensionUser356")->isEnabled());
}

// ---- 846 page -----------------------------------------------------------------------------------

TEST_F(JointEditorRules, The846ToleranceTextsAndMaxima) {
    chooseDevice("846", "3-60Nm");
    dspn("dspn_TargetTorque846")->setValue(10);
    dspn("dspn_TorqueEval846")->setValue(0.5);
    // The 846 page has one symmetric tolerance: 0.50 around 10.00 gives 10.50 and 9.50.
    EXPECT_EQ(text("lbl_UpperTorqueLimitResult846"), QString::fromUtf8("10.00N·m + 0.50N·m = 10.50N·m"));
    EXPECT_EQ(text("lbl_LowerTorqueLimitResult846"), QString::fromUtf8("10.00N·m - 0.50N·m = 9.50N·m"));

    // On 10-200Nm the tolerance maximum follows the target: 50.0 at target 50 and 90.0 at target
    // 150.
    combo("cmb_WrenchSize")->setCurrentText("10-200Nm");
    dspn("dspn_TargetTorque846")->setValue(50);
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEval846")->maximum(), 50.0);
    dspn("dspn_TargetTorque846")->setValue(150);
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEval846")->maximum(), 90.0);

    combo("cmb_TorqueUnit846")->setCurrentText(kFtLb);
    // In ft·lb both target and snug point range 7 to 148, and all three unit labels show ft·lb.
    expectRange(dspn("dspn_TargetTorque846"), 7, 148);
    expectRange(dspn("dspn_SnugPoint846"), 7, 148);
    for (const char* label : {"lbl_TargetTorqueUnit846", "lbl_SnugPointUnit846", "lbl_TorqueEvalUnit846"})
        EXPECT_EQ(text(label), kFtLb) << label;

    // The angle tolerance maximum is the target angle itself: 40 at 40 and 25 at 25.
    w<QDoubleSpinBox>("spn_TargetAngle846")->setValue(40);
    EXPECT_DOUBLE_EQ(dspn("dspn_AngleEval846")->maximum(), 40.0);
    w<QDoubleSpinBox>("spn_TargetAngle846")->setValue(25);
    EXPECT_DOUBLE_EQ(dspn("dspn_AngleEval846")->maximum(), 25.0);
}

TEST_F(JointEditorRules, The846MeasurementModes) {
    chooseDevice("846", "3-60Nm");
    dspn("dspn_TorqueEval846")->setValue(2);
    // On 3-60Nm, Drehwinkel sets the target torque to 3.0, disables it, zeroes the tolerance and
    // enables angle evaluation.
    combo("cmb_MeasurementMode846")->setCurrentText("Drehwinkel");
    EXPECT_DOUBLE_EQ(dspn("dspn_TargetTorque846")->value(), 3.0);
    EXPECT_FALSE(dspn("dspn_TargetTorque846")->isEnabled());
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEval846")->value(), 0.0);
    EXPECT_TRUE(w<QWidget>("grp_AngleEval846")->isEnabled());

    dspn("dspn_SnugPoint846")->setValue(20);
    w<QDoubleSpinBox>("spn_TargetAngle846")->setValue(30);
    // Back in Drehmoment the snug point returns to 3.0, the angle to 0 and angle evaluation is
    // disabled.
    combo("cmb_MeasurementMode846")->setCurrentText("Drehmoment");
    EXPECT_DOUBLE_EQ(dspn("dspn_SnugPoint846")->value(), 3.0);
    EXPECT_DOUBLE_EQ(w<QDoubleSpinBox>("spn_TargetAngle846")->value(), 0.0);
    EXPECT_TRUE(dspn("dspn_TargetTorque846")->isEnabled());
    EXPECT_FALSE(w<QWidget>("grp_AngleEval846")->isEnabled());
}

// ---- name field ---------------------------------------------------------------------------------

TEST_F(JointEditorRules, TheNameFieldColourAndButtons) {
    // An empty name is marked yellow and disables all three accept buttons; any text turns it
    // white and enables them.
    EXPECT_EQ(name()->styleSheet(), "QLineEdit {background-color: yellow}");
    chooseDevice("847", "1-10Nm");
    QTest::keyClicks(name(), "M8");
    EXPECT_EQ(name()->styleSheet(), "QLineEdit {background-color: white}");
    for (const char* button : {"btn_Accept", "btn_OkAndNew", "btn_OkAndCopy"})
        EXPECT_TRUE(w<QPushButton>(button)->isEnabled()) << button;
    name()->clear();
    EXPECT_EQ(name()->styleSheet(), "QLineEdit {background-color: yellow}");
    for (const char* button : {"btn_Accept", "btn_OkAndNew", "btn_OkAndCopy"})
        EXPECT_FALSE(w<QPushButton>(button)->isEnabled()) << button;
}

TEST_F(JointEditorRules, TypedNamesKeepWhatTheWrenchCanShow) {
    // Each case picks a device, types a name and lists the text the field keeps.
    struct Case {
        const char* device;  // "" for none
        const char* typed;
        const char* shown;
    };
    // Seen in the cases: 847 drops @, ', |, braces and ü, 846 keeps @, and 846 and 874D cut names
    // to 16 characters where 847 and RAVENQUILL keep 20.
    const Case cases[] = {
        {"", "M'8@x|", "M8x"},  // first: a fresh editor has no family
        {"847", "M@8{x}", "M8x"},
        {"846", "M'8|x@", "M8x@"},
        {"847", "Mü8", "M8"},
        {"847", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"RAVENQUILL", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"846", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {"874D", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.typed);
        // An empty device string selects the placeholder entry, so no family is set.
        chooseDevice(*c.device != 0 ? QString::fromUtf8(c.device) : QStringLiteral("Auswählen..."));
        EXPECT_EQ(typed(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown));
    }
}

TEST_F(JointEditorRules, ANewFamilyFitsTheNameTypedBefore) {
    chooseDevice("847", "1-10Nm");
    // With 847 the apostrophe is kept; the switch to 846 then removes it from the text already
    // entered.
    EXPECT_EQ(typed("O'Neil"), "O'Neil");
    chooseDevice("846");
    EXPECT_EQ(name()->text(), "ONeil");

    chooseDevice("847");
    EXPECT_EQ(typed("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMNOPQRST");
    // Switching to 874D cuts the 20 characters to 16, and the accepted joint carries the cut name.
    chooseDevice("874D");
    EXPECT_EQ(name()->text(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(acceptKeepingForm().name, "ABCDEFGHIJKLMNOP");

    // In edit mode nothing is filtered.
    editor->setEditMode(true);
    // In edit mode even characters the families remove stay in the field.
    name()->setText("O'Neil|@");
    EXPECT_EQ(name()->text(), "O'Neil|@");
    // Edit mode is switched off again before the test ends.
    editor->setEditMode(false);
}

}  // namespace
