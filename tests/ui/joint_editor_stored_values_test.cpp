// What a field of the joint editor shows once it is finished, and what its limit text says, is
// what the joint setting stores and what the editor shows when the setting is loaded again: a
// joint keeps target torques in hundredths and tolerances and angles in tenths of its unit.
// Values are typed key by key and finished with Return, as a user does; the setting is stored
// in the database file and read back from it into a second editor.

#include <QLineEdit>

#include <functional>

#include "joint_editor_fixture.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "support/qt_print.h"

namespace {

using namespace jointeditortest;
using QXlib::QXlib_Joint;
using testsupport::ModalDialogResponder;

const QString kInLb = QString::fromUtf8("in·lb");
const QString kCNm = QString::fromUtf8("cN·m");

class JointEditorStoredValues : public JointEditor {
protected:
    // Types into the field as a user does: all of its text selected, the keys, then Return.
    void type(QDoubleSpinBox* box, const char* keys) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(keys));
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The setting of that name as the database holds it, read back by its id.
    QXlib_Joint storedJoint(const std::string& name) {
        QXlib::QXlib_StoreAdapter store;
        store.id = std::stoi(raw->one("select id from joint_setting where name='" + name + "'"));
        return QXlib::LoadJoint(store);
    }
};

struct StoredValueCase {
    const char* label;
    std::function<void()> prepare;
    const char* field;
    const char* typed;
    const char* shown;        // the field once finished, and after the reload
    const char* resultLabel;  // a limit text that states the value, or null
    const char* resultText;
    const char* column;  // the stored column, with three decimals
    const char* stored;
};

TEST_F(JointEditorStoredValues, ShownOnceFinishedIsStoredAndShownAgainAfterAReload) {
    ModalDialogResponder responder;
    model();
    const auto ravenquill = [this](const char* size, const QString& unit, const char* mode, double target) {
        return [=] {
            chooseDevice("RAVENQUILL", size);
            combo("cmb_TorqueUnitRavenquill")->setCurrentText(unit);
            combo("cmb_TorqueEvalModeRavenquill")->setCurrentText(mode);
            dspn("dspn_TargetTorqueRavenquill")->setValue(target);
        };
    };
    const auto page846 = [this](const char* mode, double targetAngle) {
        return [=] {
            chooseDevice("846", "3-60Nm");
            combo("cmb_MeasurementMode846")->setCurrentText(mode);
            dspn("spn_TargetAngle846")->setValue(targetAngle);
        };
    };
    const StoredValueCase cases[] = {
        {"Ravenquill 12-120cNm N·m target", ravenquill("12-120cNm", kNm, "Absolut", 1.0),
         "dspn_TargetTorqueRavenquill", "1.005", "1.00", nullptr, nullptr, "torque", "1.000"},
        {"Ravenquill 12-120cNm N·m absolute upper", ravenquill("12-120cNm", kNm, "Absolut", 1.0),
         "dspn_TorqueEvalUpperLimitRavenquill", "0.25", "0.30", "lbl_UpperTorqueLimitResultRavenquill",
         "1.00N·m + 0.30N·m = 1.30N·m", "tol_upper", "0.300"},
        {"Ravenquill 12-120cNm N·m absolute upper below a step", ravenquill("12-120cNm", kNm, "Absolut", 1.0),
         "dspn_TorqueEvalUpperLimitRavenquill", "0.045", "0.00", "lbl_UpperTorqueLimitResultRavenquill",
         "1.00N·m + 0.00N·m = 1.00N·m", "tol_upper", "0.000"},
        {"Ravenquill 12-120cNm N·m absolute lower", ravenquill("12-120cNm", kNm, "Absolut", 1.0),
         "dspn_TorqueEvalLowerLimitRavenquill", "0.16", "0.20", "lbl_LowerTorqueLimitResultRavenquill",
         "1.00N·m - 0.20N·m = 0.80N·m", "tol_lower", "0.200"},
        {"Ravenquill 12-120cNm N·m window lower", ravenquill("12-120cNm", kNm, "Fenster", 1.05),
         "dspn_TorqueEvalLowerLimitRavenquill", "0.97", "0.95", "lbl_LowerTorqueLimitResultRavenquill",
         "1.05N·m - 0.10N·m = 0.95N·m", "tol_lower", "0.100"},
        {"Ravenquill 12-120cNm N·m window upper", ravenquill("12-120cNm", kNm, "Fenster", 1.05),
         "dspn_TorqueEvalUpperLimitRavenquill", "1.29", "1.25", "lbl_UpperTorqueLimitResultRavenquill",
         "1.05N·m + 0.20N·m = 1.25N·m", "tol_upper", "0.200"},
        {"Ravenquill 60-600cNm N·m target", ravenquill("60-600cNm", kNm, "Absolut", 3.0),
         "dspn_TargetTorqueRavenquill", "3.03", "3.04", nullptr, nullptr, "torque", "3.040"},
        {"Ravenquill 12-120cNm in·lb target", ravenquill("12-120cNm", kInLb, "Absolut", 8.0),
         "dspn_TargetTorqueRavenquill", "10.02", "10.00", nullptr, nullptr, "torque", "10.000"},
        {"Ravenquill 12-120cNm in·lb absolute upper", ravenquill("12-120cNm", kInLb, "Absolut", 8.0),
         "dspn_TorqueEvalUpperLimitRavenquill", "0.25", "0.30", "lbl_UpperTorqueLimitResultRavenquill",
         "8.00in·lb + 0.30in·lb = 8.30in·lb", "tol_upper", "0.300"},
        {"Ravenquill 12-120cNm cN·m target", ravenquill("12-120cNm", kCNm, "Absolut", 100),
         "dspn_TargetTorqueRavenquill", "50.3", "50.5", nullptr, nullptr, "torque", "50.500"},
        {"Ravenquill 12-120cNm cN·m absolute upper", ravenquill("12-120cNm", kCNm, "Absolut", 100),
         "dspn_TorqueEvalUpperLimitRavenquill", "2.2", "2.0", "lbl_UpperTorqueLimitResultRavenquill",
         "100.0cN·m + 2.0cN·m = 102.0cN·m", "tol_upper", "2.000"},
        {"846 torque tolerance", page846("Drehmoment", 0), "dspn_TorqueEval846", "0.25", "0.2",
         "lbl_UpperTorqueLimitResult846", "60.00N·m + 0.20N·m = 60.20N·m", "tol_upper", "0.200"},
        {"846 torque tolerance below a tenth", page846("Drehmoment", 0), "dspn_TorqueEval846", "0.04", "0.0",
         "lbl_LowerTorqueLimitResult846", "60.00N·m - 0.00N·m = 60.00N·m", "tol_lower", "0.000"},
        {"846 target angle", page846("Drehwinkel", 0), "spn_TargetAngle846", "45.25", "45.2", nullptr, nullptr,
         "angle", "45.200"},
        {"846 angle tolerance", page846("Drehwinkel", 45.2), "dspn_AngleEval846", "2.25", "2.2",
         "lbl_UpperAngleLimitResult846", "45.20° + 2.20° = 47.40°", "tol_upper_angle", "2.200"},
    };
    int number = 0;
    for (const StoredValueCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string name = "Stored " + std::to_string(++number);
        w<QLineEdit>("lne_FastenerName")->setText(QString::fromStdString(name));
        c.prepare();
        QDoubleSpinBox* field = dspn(c.field);
        type(field, c.typed);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
        if (c.resultLabel != nullptr) {
            EXPECT_EQ(w<QLabel>(c.resultLabel)->text(), QString::fromUtf8(c.resultText));
        }
        acceptKeepingForm();
        EXPECT_EQ(raw->one("select printf('%.3f', " + std::string(c.column) + ") from joint_setting where name='" +
                           name + "'"),
                  c.stored);

        dlg_FastenerSettingCreation reloaded;
        reloaded.deviceTorqueRanges = machine.get_TypeRanges(false);
        reloaded.setEditMode(true);
        reloaded.loadFastenerSetting(storedJoint(name));
        auto* shownAgain = reloaded.findChild<QDoubleSpinBox*>(QString::fromLatin1(c.field));
        ASSERT_NE(shownAgain, nullptr);
        EXPECT_EQ(shownAgain->text(), QString::fromUtf8(c.shown));
        if (c.resultLabel != nullptr) {
            EXPECT_EQ(reloaded.findChild<QLabel*>(QString::fromLatin1(c.resultLabel))->text(),
                      QString::fromUtf8(c.resultText));
        }
    }
}

}  // namespace
