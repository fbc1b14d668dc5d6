// The joint editor's field rules of the 874 and Ravenquill pages: steps by unit and wrench
// size, re-rounding and snapping of finished entries, texts and limits, and what is stored.

#include "joint_editor_fixture.h"

namespace {

using namespace jointeditortest;
using QXlib::QXlib_Joint;
using testsupport::ModalDialogResponder;

// Unit texts with a middle dot, built from UTF-8 so they compare equal to the combo texts and
// result labels.
const QString kInLb = QString::fromUtf8("in·lb");
const QString kFtLb = QString::fromUtf8("ft·lb");
const QString kCNm = QString::fromUtf8("cN·m");
const QString kInOz = QString::fromUtf8("in·oz");

// Adds two helpers to the joint editor fixture for the page tests.
class JointEditorPages : public JointEditor {
protected:
    void finishEditing(QDoubleSpinBox* box, double value) {
        box->setValue(value);
        // setValue alone does not emit editingFinished; invoking the signal directly runs the
        // re-rounding connected to it at once, as if the user had left the box.
        QMetaObject::invokeMethod(box, "editingFinished", Qt::DirectConnection);
    }
    QString text(const char* label) { return w<QLabel>(label)->text(); }
};

// ---- 874 ----------------------------------------------------------------------------------------

TEST_F(JointEditorPages, The874StepsFollowUnitAndSize) {
    // The steps expected for N·m, in·lb and ft·lb, in the unit combo's index order 0, 1 and 2.
    struct Case {
        const char* size;
        double newtonMetre, inchPound, footPound;
    };
    const Case cases[] = {
        {"10-100Nm", 0.2, 2, 0.5},
        {"20-200Nm", 0.5, 5, 2},
        {"40-400Nm", 1, 10, 2},
        {"100-1000Nm", 1, 10, 2},
    };
    chooseDevice("874D");
    for (const Case& c : cases) {
        combo("cmb_WrenchSize")->setCurrentText(c.size);
        const double steps[] = {c.newtonMetre, c.inchPound, c.footPound};
        for (int unit = 0; unit < 3; ++unit) {
            SCOPED_TRACE(std::string(c.size) + " unit " + std::to_string(unit));
            // Set the other unit first, so each entry's rule runs.
            combo("cmb_TorqueUnit874")->setCurrentIndex((unit + 1) % 3);
            // Worked case: for unit 0 the combo goes to 1 and then back to 0, so a change is
            // signalled even when 0 was already current.
            combo("cmb_TorqueUnit874")->setCurrentIndex(unit);
            for (const char* box :
                 {"dspn_TargetTorque874", "dspn_ExtensionUser874", "dspn_TorqueEvalLowerLimit874",
                  "dspn_TorqueEvalUpperLimit874", "dspn_SnugPoint874"})
                EXPECT_DOUBLE_EQ(dspn(box)->singleStep(), steps[unit]) << box;
            // The angle limits step by one degree whatever the unit or size.
            EXPECT_DOUBLE_EQ(dspn("dspn_AngleEvalLowerLimit874")->singleStep(), 1);
            EXPECT_DOUBLE_EQ(dspn("dspn_AngleEvalUpperLimit874")->singleStep(), 1);
        }
    }
    // A change of the torque evaluation puts the limit fields back to 0.1; the target keeps its step.
    combo("cmb_TorqueEvalMode874")->setCurrentText("Absolut");
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEvalLowerLimit874")->singleStep(), 0.1);
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEvalUpperLimit874")->singleStep(), 0.1);
    // 2 is the ft·lb step of 100-1000Nm, the last size and unit left set by the loop.
    EXPECT_DOUBLE_EQ(dspn("dspn_TargetTorque874")->singleStep(), 2);
}

TEST_F(JointEditorPages, The874ReRoundsFinishedEntries) {
    chooseDevice("874D", "20-200Nm");
    QDoubleSpinBox* target = dspn("dspn_TargetTorque874");
    finishEditing(target, 57.9);
    EXPECT_DOUBLE_EQ(target->value(), 57.9);  // N·m is not quantised
    combo("cmb_TorqueUnit874")->setCurrentText(kFtLb);
    EXPECT_DOUBLE_EQ(target->minimum(), 15);
    EXPECT_DOUBLE_EQ(target->maximum(), 150);
    // The value is not converted: 57.9 becomes 56.0, and the range becomes 15 to 150 in ft·lb for
    // the 20-200Nm size.
    EXPECT_DOUBLE_EQ(target->value(), 56.0);

    combo("cmb_TorqueUnit874")->setCurrentText(kInLb);
    EXPECT_DOUBLE_EQ(target->minimum(), 180);
    EXPECT_DOUBLE_EQ(target->maximum(), 1800);
    finishEditing(target, 1023.7);
    // Worked case: 1023.7 becomes 1020.0, although 1025 would be nearer with the in·lb step of 5,
    // so finished entries here go down to the step.
    EXPECT_DOUBLE_EQ(target->value(), 1020.0);
    combo("cmb_TorqueEvalMode874")->setCurrentText("Absolut");
    finishEditing(dspn("dspn_TorqueEvalLowerLimit874"), 23.7);
    // The limit is also re-rounded, from 23.7 to 20.0, even though its singleStep went back to 0.1
    // after the evaluation change.
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEvalLowerLimit874")->value(), 20.0);

    combo("cmb_ExtensionDefault874")->setCurrentText("Andere");
    EXPECT_TRUE(dspn("dspn_ExtensionUser874")->isEnabled());
    finishEditing(dspn("dspn_ExtensionUser874"), 17.5);
    // "Andere" enables the user extension field, and 17.5 stays as entered.
    EXPECT_DOUBLE_EQ(dspn("dspn_ExtensionUser874")->value(), 17.5);
}

TEST_F(JointEditorPages, The874MeasurementModes) {
    w<QLineEdit>("lne_FastenerName")->setText("Angle");
    chooseDevice("874D", "20-200Nm");
    combo("cmb_TorqueEvalMode874")->setCurrentText("Absolut");
    dspn("dspn_TorqueEvalUpperLimit874")->setValue(5);
    combo("cmb_MeasurementMode874")->setCurrentText("Drehwinkel");
    EXPECT_DOUBLE_EQ(dspn("dspn_TargetTorque874")->value(), 200.0);
    EXPECT_FALSE(dspn("dspn_TargetTorque874")->isEnabled());
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEvalUpperLimit874")->value(), 0);
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEvalLowerLimit874")->value(), 0);
    EXPECT_EQ(currentText("cmb_TorqueEvalMode874"), "Keine Bewertung");
    // Switching to "Drehwinkel" pins the target torque to 200, the top of 20-200Nm, disables it
    // and clears the torque evaluation; accepting then stores method 2.
    EXPECT_EQ(acceptKeepingForm().method, 2);

    combo("cmb_AngleEvalMode874")->setCurrentText("Absolut");
    w<QDoubleSpinBox>("spn_TargetAngle874")->setValue(90);
    dspn("dspn_AngleEvalLowerLimit874")->setValue(10);
    dspn("dspn_SnugPoint874")->setValue(50);
    combo("cmb_MeasurementMode874")->setCurrentText("Drehmoment");
    EXPECT_DOUBLE_EQ(dspn("dspn_SnugPoint874")->value(), 20.0);
    EXPECT_DOUBLE_EQ(w<QDoubleSpinBox>("spn_TargetAngle874")->value(), 0);
    EXPECT_DOUBLE_EQ(dspn("dspn_AngleEvalLowerLimit874")->value(), 0);
    // Back to "Drehmoment": the snug point drops from 50 to 20, and the target angle, the angle
    // limit and the angle evaluation are all reset.
    EXPECT_EQ(currentText("cmb_AngleEvalMode874"), "Keine Bewertung");
}

TEST_F(JointEditorPages, The874TextsAndMaxima) {
    chooseDevice("874D", "20-200Nm");
    dspn("dspn_TargetTorque874")->setValue(100);
    combo("cmb_TorqueEvalMode874")->setCurrentText("Absolut");
    dspn("dspn_TorqueEvalUpperLimit874")->setValue(5);
    // The result label shows target plus limit, 100 + 5 = 105, each with two decimals and the
    // unit.
    EXPECT_EQ(text("lbl_UpperTorqueLimitResult874"), QString::fromUtf8("100.00N·m + 5.00N·m = 105.00N·m"));
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEvalUpperLimit874")->maximum(), 100.0);
    EXPECT_DOUBLE_EQ(dspn("dspn_TorqueEvalLowerLimit874")->maximum(), 84.0);
    EXPECT_EQ(text("lbl_TorqueEvalUpperLimitUnit874"), kNm);

    combo("cmb_MeasurementMode874")->setCurrentText("Drehwinkel");
    combo("cmb_AngleEvalMode874")->setCurrentText("Absolut");
    w<QDoubleSpinBox>("spn_TargetAngle874")->setValue(90);
    dspn("dspn_AngleEvalLowerLimit874")->setValue(10);
    // The lower angle result is target minus limit, 90 - 10 = 80; both angle limits top out at the
    // target angle of 90.
    EXPECT_EQ(text("lbl_LowerAngleLimitResult874"), QString::fromUtf8("90.00° - 10.00° = 80.00°"));
    EXPECT_DOUBLE_EQ(dspn("dspn_AngleEvalLowerLimit874")->maximum(), 90);
    EXPECT_DOUBLE_EQ(dspn("dspn_AngleEvalUpperLimit874")->maximum(), 90);

    combo("cmb_AngleEvalMode874")->setCurrentText("Keine Bewertung");
    EXPECT_TRUE(text("lbl_LowerAngleLimitResult874").isEmpty());
    EXPECT_TRUE(text("lbl_AngleEvalLowerLimitUnit874").isEmpty());
    EXPECT_FALSE(dspn("dspn_AngleEvalLowerLimit874")->isEnabled());
    // "Keine Bewertung" blanks the angle result and unit labels and disables both angle limit
    // fields.
    EXPECT_FALSE(dspn("dspn_AngleEvalUpperLimit874")->isEnabled());
}

TEST_F(JointEditorPages, An874JointThroughTheStore) {
    ModalDialogResponder responder;
    model();
    w<QLineEdit>("lne_FastenerName")->setText("874 Zoll");
    chooseDevice("874D", "20-200Nm");
    combo("cmb_TorqueUnit874")->setCurrentText(kInLb);
    dspn("dspn_TargetTorque874")->setValue(1000);
    combo("cmb_TorqueEvalMode874")->setCurrentText("Absolut");
    dspn("dspn_TorqueEvalLowerLimit874")->setValue(20);
    dspn("dspn_TorqueEvalUpperLimit874")->setValue(50);
    w<QPushButton>("btn_Accept")->click();
    // One stored row is expected, with columns joined by "|": target 1000 in·lb, limits 20 and 50,
    // extension 25, and NULL written where the angle tolerance and attention are unset.
    EXPECT_EQ(
        rows("device_id, device_type, unit, method, mode, printf('%.2f', torque), tolerance_fun, "
             "printf('%.2f', tol_lower), printf('%.2f', tol_upper), coalesce(tolerance_fun_angle, 'NULL'), "
             "coalesce(attention, 'NULL'), printf('%.2f', extension)"),
        std::vector<std::string>{"3|40|1|1|3|1000.00|2|20.00|50.00|NULL|NULL|25.00"});
}

// ---- Ravenquill ---------------------------------------------------------------------------------

TEST_F(JointEditorPages, RavenquillStepsFollowSizeAndUnit) {
    // The target's step and decimals for one combination of size and unit.
    struct Case {
        const char* size;
        QString unit;
        double step;
        int decimals;
    };
    // The wrench's 0.005 N·m and ft·lb of the smallest size are finer than the hundredths a joint
    // keeps of its target: the field steps by a hundredth there.
    const Case cases[] = {
        {"12-120cNm", kNm, 0.01, 2},  {"12-120cNm", kFtLb, 0.01, 2},  {"12-120cNm", kCNm, 0.5, 1},
        {"12-120cNm", kInLb, 0.05, 2}, {"60-600cNm", kNm, 0.02, 2},   {"60-600cNm", kInOz, 1, 0},
        {"100-1000cNm", kInLb, 0.5, 1}, {"30-300cNm", kNm, 0.01, 2},
    };
    chooseDevice("RAVENQUILL");
    QDoubleSpinBox* target = dspn("dspn_TargetTorqueRavenquill");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.unit.toStdString());
        combo("cmb_WrenchSize")->setCurrentText(c.size);
        combo("cmb_TorqueUnitRavenquill")->setCurrentText(c.unit);
        EXPECT_DOUBLE_EQ(target->singleStep(), c.step);
        EXPECT_EQ(target->decimals(), c.decimals);
    }
    combo("cmb_WrenchSize")->setCurrentText("12-120cNm");
    combo("cmb_TorqueUnitRavenquill")->setCurrentText(kCNm);
    EXPECT_DOUBLE_EQ(target->minimum(), 12);
    // In cN·m, the target range of 12-120cNm is the size itself, 12 to 120.
    EXPECT_DOUBLE_EQ(target->maximum(), 120);
}

TEST_F(JointEditorPages, RavenquillLimits) {
    chooseDevice("RAVENQUILL", "12-120cNm");
    QDoubleSpinBox* target = dspn("dspn_TargetTorqueRavenquill");
    QDoubleSpinBox* lower = dspn("dspn_TorqueEvalLowerLimitRavenquill");
    QDoubleSpinBox* upper = dspn("dspn_TorqueEvalUpperLimitRavenquill");
    QComboBox* mode = combo("cmb_TorqueEvalModeRavenquill");
    mode->setCurrentText("Absolut");
    // A tolerance is kept in tenths: the limits step by a tenth, shown with the target's decimals.
    for (QDoubleSpinBox* box : {lower, upper}) {
        EXPECT_DOUBLE_EQ(box->singleStep(), 0.1);
        EXPECT_EQ(box->decimals(), 2);
    }
    finishEditing(lower, 0.26);
    EXPECT_DOUBLE_EQ(lower->value(), 0.3);
    finishEditing(lower, 0.24);
    // Finished limit entries go to the nearest tenth: 0.26 becomes 0.3 and 0.24 becomes 0.2.
    EXPECT_DOUBLE_EQ(lower->value(), 0.2);
    finishEditing(target, 1.2);
    finishEditing(upper, 0.05);
    // An upper limit of 0.05 becomes 0.10, so the label reads 1.20 + 0.10 = 1.30.
    EXPECT_EQ(text("lbl_UpperTorqueLimitResultRavenquill"),
              QString::fromUtf8("1.20N·m + 0.10N·m = 1.30N·m"));

    mode->setCurrentText("Relativ");
    finishEditing(upper, 7);
    // Under "Relativ", the entry of 7 is kept untouched.
    EXPECT_DOUBLE_EQ(upper->value(), 7);

    mode->setCurrentText("Absolut");
    mode->setCurrentText("Fenster");
    // A window limit is the target plus or minus whole tenths: the target's decimals.
    for (QDoubleSpinBox* box : {lower, upper}) {
        EXPECT_DOUBLE_EQ(box->singleStep(), 0.1);
        EXPECT_EQ(box->decimals(), 2);
    }
    target->setValue(1.0);
    EXPECT_DOUBLE_EQ(lower->maximum(), 1.0);
    EXPECT_DOUBLE_EQ(upper->minimum(), 1.0);
    // With a target of 1.0, the lower limit tops out at the target, while the upper limit starts
    // at it and reaches at most 1.44.
    EXPECT_DOUBLE_EQ(upper->maximum(), 1.44);

    // The window's limits keep whole tenths from the target, also when the target moves.
    finishEditing(target, 1.05);
    finishEditing(lower, 0.93);
    EXPECT_DOUBLE_EQ(lower->value(), 0.95);
    finishEditing(upper, 1.11);
    // Worked case: with the target at 1.05, the lower 0.93 is 0.12 below it and snaps to one tenth
    // below, 0.95; the upper 1.11 snaps to one tenth above, 1.15.
    EXPECT_DOUBLE_EQ(upper->value(), 1.15);
    finishEditing(target, 1.08);
    EXPECT_DOUBLE_EQ(lower->value(), 0.98);
    // Moving the target by 0.03 to 1.08 shifts both limits by the same 0.03.
    EXPECT_DOUBLE_EQ(upper->value(), 1.18);
}

TEST_F(JointEditorPages, ARavenquillJointThroughTheStore) {
    ModalDialogResponder responder;
    model();
    w<QLineEdit>("lne_FastenerName")->setText("Raven");
    chooseDevice("RAVENQUILL", "60-600cNm");
    combo("cmb_TorqueUnitRavenquill")->setCurrentText(kCNm);
    dspn("dspn_TargetTorqueRavenquill")->setValue(450);
    w<QPushButton>("btn_Accept")->click();
    // 450 cN·m on 60-600cNm is stored as one row, with attention cast to an integer so it compares
    // as text.
    EXPECT_EQ(
        rows("device_id, device_type, unit, method, mode, printf('%.2f', torque), cast(attention as int)"),
        std::vector<std::string>{"96|31|4|1|3|450.00|80"});
}

}  // namespace
