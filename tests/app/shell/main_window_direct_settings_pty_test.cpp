// The direct-mode joint as a simulated wrench holds it, read over a pseudo-terminal by the
// window's own connection control and state machine, then shown on the summary and the page.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStackedWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ConnectionTypes.h"
#include "ConnectionsController.h"
#include "app/shell/direct_settings_window.h"
#include "sim/sim_family846.h"
#include "sim/sim_family847.h"
#include "sim/sim_family874.h"
#include "sim/sim_scenarios.h"
#include "support/fake_usb.h"
#include "wrenchlink/link_fixture.h"

namespace {

using directtest::Access;

bool waitFor(const std::function<bool()>& done, int timeoutMs = 60000) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > timeoutMs)
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

struct WrenchCase {
    const char* name;
    uint8_t typeCode;
    std::array<uint8_t, 3> firmware;  // major, minor, patch
    int page;
    std::vector<std::pair<const char*, const char*>> shows;  // widget, what it shows (UTF-8)
};

void PrintTo(const WrenchCase& c, std::ostream* out) {
    *out << c.name;
}

// A wrench with a 10 to 100 N·m range whose direct-mode joint is a torque-only Peak joint of
// 50 N·m in window evaluation, 5 N·m below and 10 N·m above the target.
sim::Scenario847 scenario() {
    sim::Scenario847 s = sim::example_scenario_847();
    s.lower_limit = 10000;
    s.upper_limit = 100000;
    s.joints[1].joining_torque = 15000;  // its angle method needs one inside the range
    sim::w847::Joint& direct = s.direct;
    direct.direct = true;
    direct.torque = 50000;
    direct.method = 1;
    direct.mode = 2;
    direct.unit = 0;
    direct.tolerance_function = 3;
    direct.tolerance_lower = 3277;  // 10 % of the target
    direct.tolerance_upper = 6554;  // 20 %
    direct.extension = 175;
    return s;
}

// An 846 whose presets hold the unit ft·lb (1 in the wrench's own numbering) and a user
// extension of 55 mm.
sim::Scenario846 scenario846() {
    sim::Scenario846 s = sim::example_scenario_846(true);
    s.presets.unit_code = 1;
    s.presets.extension = 55.0f;
    return s;
}

// An 874 of 200 N·m (torques in tenths of N·m) whose presets hold a triggering torque joint of
// 50 N·m in N·m, without torque evaluation.
sim::Scenario874 scenario874() {
    sim::Scenario874 s = sim::example_scenario_874();
    s.nominal_torque = 200000;
    s.presets.torque = 500;
    s.presets.unit_code = 0;
    return s;
}

// The simulated wrench behind an FTDI adapter, then the window built as main builds it and
// connected; the display runs on each completed read of the whole wrench.
class DirectSettingsOfAWrench : public directtest::WindowTest,
                                public ::testing::WithParamInterface<WrenchCase> {
protected:
    void SetUp() override {
        sim::DeviceInfo info;
        info.mode = 1;
        info.type_code = GetParam().typeCode;
        info.serial_number = 4711;
        info.firmware_version = {GetParam().firmware[2], GetParam().firmware[1], GetParam().firmware[0], 0};
        const bool is846 = GetParam().typeCode == 19;
        if (is846) {
            info.hardware_version = 2;
        }
        wrench = std::make_unique<wltest::WrenchOnPty>(info);
        if (is846) {
            family846 = std::make_unique<sim::Family846>(wrench->wrench, scenario846());
        } else if (GetParam().typeCode == 3) {
            family874 = std::make_unique<sim::Family874>(wrench->wrench, scenario874());
        } else {
            family = std::make_unique<sim::Family847>(wrench->wrench, scenario());
        }
        adapters.add(wrench->path(), "FT004711");
        registerConnectionMetaTypes();
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        // The wrench's handlers use the family: the wrench stops answering before the family goes.
        wrench.reset();
        family.reset();
        family846.reset();
        family874.reset();
    }

    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;    // no COM port leads anywhere
    testsupport::FakeUsb usb;  // no USB device either
    testsupport::ModalDialogResponder boxes;
    std::unique_ptr<wltest::WrenchOnPty> wrench;
    std::unique_ptr<sim::Family847> family;
    std::unique_ptr<sim::Family846> family846;
    std::unique_ptr<sim::Family874> family874;
};

TEST_P(DirectSettingsOfAWrench, IsShownAfterTheRead) {
    window->connectDeviceController();
    int displayed = 0;
    // STAND-IN for the window's own device-data handling, which chooses the page and calls the
    // display once the whole wrench is read.
    QObject::connect(Access::controller(*window), &app::ConnectionsController::deviceDataComplete,
                     window.get(), [&](QXlib::DeviceDataPart part) {
                         if (part != QXlib::WholeData)
                             return;
                         int typeCode;
                         {
                             auto content = window->machine().LockContent();
                             typeCode = window->machine().get_Device().get_TypeCode();
                         }
                         // A completion handled late, while the link identifies the wrench anew
                         // after the write-back, finds no wrench: the read's last pass follows.
                         if (typeCode == 0)
                             return;
                         directtest::displayAsAfterARead(*window, typeCode);
                         ++displayed;
                     });
    ASSERT_TRUE(waitFor([&] { return displayed > 0; })) << "the wrench was never read completely";
    for (const auto& box : boxes.boxes()) {
        ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
    }

    EXPECT_EQ(widget<QStackedWidget>(QStringLiteral("stk_DirectSettingsDisplay"))->currentIndex(),
              GetParam().page);
    EXPECT_EQ(widget<QStackedWidget>(QStringLiteral("stk_WrenchParametersDisplay"))->currentIndex(),
              GetParam().page);
    for (const auto& expected : GetParam().shows) {
        EXPECT_EQ(shown(QString::fromLatin1(expected.first)), QString::fromUtf8(expected.second))
            << expected.first;
    }
}

const WrenchCase kWrenches[] = {
    {"The847iWithTheWindowEvaluation",
     22,
     {1, 4, 0},
     0,
     {{"lbl_MeasMode", "Moment"},
      {"lbl_FuncMode", "Peak"},
      {"lbl_TargetTorque", "50 N·m"},
      {"lbl_TorqueLower", "45 N·m"},
      {"lbl_TorqueUpper", "60 N·m"},
      {"lbl_TargetAngle", "---"},
      {"lbl_SnugPoint", "---"},
      {"cmb_TorqueEvalMode", "3"},
      {"cmb_DirectUnit", "0"},
      {"cmb_MeasMode847", "1"},
      {"cmb_Extension", "0"}}},
    {"The356",
     24,
     {1, 4, 0},
     1,
     {{"lbl_MeasMode", "Drehmoment"},
      {"lbl_FuncMode", "Peak"},
      {"lbl_TargetTorque", "---"},
      {"lbl_TorqueLower", "---"},
      {"cmb_DirectMeasUnit35QK2", "0"},
      {"cmb_MeasMode356", "0"}}},
    {"The846",
     19,
     {5, 1, 0},
     2,
     {{"lbl_MeasMode", "---"},
      {"lbl_FuncMode", "---"},
      {"lbl_TargetTorque", "---"},
      {"lbl_TorqueLower", "---"},
      {"lbl_AngleUpper", "---"},
      {"lbl_SnugPoint", "---"},
      {"cmb_DirectUnit846", "1"},
      {"cmb_Extension846", "2"},
      {"dspn_Extension846", "55"}}},
    {"The874",
     3,
     {1, 1, 0},
     3,
     {{"lbl_MeasMode", "Moment"},
      {"lbl_FuncMode", "Auslösend"},
      {"lbl_TargetTorque", "50 N·m"},
      {"lbl_TorqueLower", "---"},
      {"lbl_TorqueUpper", "---"},
      {"lbl_TargetAngle", "---"},
      {"lbl_AngleUpper", "---"},
      {"lbl_SnugPoint", "---"},
      {"cmb_DirectUnit874", "0"},
      {"cmb_MeasurementMode874", "0"},
      {"cmb_MeasMode874", "0"},
      {"cmb_TorqueEvalMode874", "0"},
      {"cmb_AngleEvalMode874", "0"},
      {"dspn_TargetTorque874", "50"}}},
    {"TheRavenquill",
     96,
     {1, 4, 0},
     4,
     {{"lbl_MeasMode", "Moment"},
      {"lbl_FuncMode", "Peak"},
      {"lbl_TargetTorque", "50 N·m"},
      {"lbl_TorqueLower", "45 N·m"},
      {"lbl_TorqueUpper", "60 N·m"},
      {"lbl_AngleUpper", "---"},
      {"cmb_TorqueEvalModeRavenquill", "3"},
      {"cmb_DirectUnitRavenquill", "0"}}},
};

INSTANTIATE_TEST_SUITE_P(Simulated, DirectSettingsOfAWrench, ::testing::ValuesIn(kWrenches),
                         [](const ::testing::TestParamInfo<WrenchCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
