// Save on the 35QK2 page, against a simulated wrench on a pseudo-terminal: the window
// reads the wrench with its own connection control and state machine, the test edits the page
// as a user would, and Save writes the presets that the simulated wrench then holds.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QSpinBox>

#include <functional>
#include <memory>
#include <string>

#include "ConnectionTypes.h"
#include "ConnectionsController.h"
#include "app/shell/direct_settings_window.h"
#include "dlg_QuelvixSettings.h"
#include "sim/sim_family847.h"
#include "sim/sim_scenarios.h"
#include "support/fake_usb.h"
#include "wrenchlink/link_fixture.h"

namespace {

using directtest::Access;

// Only a hang guard: each wait ends as soon as its condition holds.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 120000) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > timeoutMs)
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::string bytesAt(const sim::Bytes& bytes, std::size_t offset, std::size_t count) {
    return std::string(reinterpret_cast<const char*>(bytes.data() + offset), count);
}

unsigned u16At(const sim::Bytes& bytes, std::size_t offset) {
    return bytes[offset] | bytes[offset + 1] << 8;
}

// The simulated wrench of the type code behind an FTDI adapter, then the window built as main
// builds it; the display runs on each completed read of the whole wrench.
class SaveOnAWrench : public directtest::WindowTest {
protected:
    void connectWrench(uint8_t typeCode, std::array<uint8_t, 3> firmware) {
        sim::DeviceInfo info;
        info.mode = 1;
        info.type_code = typeCode;
        info.serial_number = 4711;
        info.firmware_version = {firmware[2], firmware[1], firmware[0], 0};
        wrench = std::make_unique<wltest::WrenchOnPty>(info);
        {
            // A range that takes every joint setting of the example, so that the wrench accepts
            // them again when Save writes them back.
            sim::Scenario847 scenario = sim::example_scenario_847();
            scenario.lower_limit = 10000;
            scenario.upper_limit = 100000;
            scenario.joints[1].joining_torque = 15000;  // its angle method needs one inside the range
            family847 = std::make_unique<sim::Family847>(wrench->wrench, scenario);
        }
        adapters.add(wrench->path(), "FT004711");
        registerConnectionMetaTypes();
        // A read is one read: the results stay on the wrench, so no write follows it on its own.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* settings = qobject_cast<dlg_QuelvixSettings*>(top)) {
                settings->setDeleteDataOnWrench(false);
            }
        }

        window->connectDeviceController();
        // STAND-IN for the window's own device-data handling, which chooses the page and calls
        // the displays once the whole wrench is read.
        QObject::connect(Access::controller(*window), &app::ConnectionsController::deviceDataComplete,
                         window.get(), [this](QXlib::DeviceDataPart part) {
                             if (part != QXlib::WholeData)
                                 return;
                             int shownType;
                             {
                                 auto content = window->machine().LockContent();
                                 shownType = window->machine().get_Device().get_TypeCode();
                             }
                             directtest::displayAsAfterARead(*window, shownType);
                             ++completeReads;
                         });
        ASSERT_TRUE(waitFor([&] { return completeReads > 0; })) << "the wrench was never read completely";
    }
    void TearDown() override {
        WindowTest::TearDown();
        // The wrench's handlers use the family: the wrench stops answering before the family goes.
        wrench.reset();
        family847.reset();
        for (const auto& box : boxes.boxes()) {
            ADD_FAILURE() << "box: " << box.title.toStdString() << ": " << box.text.toStdString();
        }
    }

    QCheckBox* box(const char* name) { return widget<QCheckBox>(QString::fromLatin1(name)); }
    QComboBox* combo(const char* name) { return widget<QComboBox>(QString::fromLatin1(name)); }
    QLineEdit* line(const char* name) { return widget<QLineEdit>(QString::fromLatin1(name)); }
    QSpinBox* spin(const char* name) { return widget<QSpinBox>(QString::fromLatin1(name)); }

    // The 35QK2 presets record the simulated wrench holds now; empty without one.
    sim::Bytes presets35QK2() const {
        for (const sim::w847::MemoryRecord& record : family847->records()) {
            if (!record.bytes.empty() && record.bytes[0] == 0x8E) {
                return record.bytes;
            }
        }
        return {};
    }

    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;    // no COM port leads anywhere
    testsupport::FakeUsb usb;  // no USB device either
    testsupport::ModalDialogResponder boxes;
    std::unique_ptr<wltest::WrenchOnPty> wrench;
    std::unique_ptr<sim::Family847> family847;
    int completeReads = 0;
};

TEST_F(SaveOnAWrench, The35QK2HoldsWhatItsPageShows) {
    ASSERT_NO_FATAL_FAILURE(connectWrench(24, {1, 5, 0}));
    for (const char* name : {"chk_SelectInLb35QK2", "chk_SelectFtLb35QK2"}) {
        box(name)->setChecked(true);
    }
    for (const char* name : {"chk_SelectNm35QK2", "chk_SelectmNm35QK2"}) {
        box(name)->setChecked(false);
    }
    box("chk_DefaultUnitActive")->setChecked(true);
    combo("cmb_DefaultUnit35QK2")->setCurrentIndex(1);  // cNm
    box("chk_AutoShutdown35QK2")->setChecked(true);
    spin("spn_AutoShutdown35QK2")->setValue(10);
    box("chk_LiIonBattery35QK2")->setChecked(true);
    line("lne_IdentNumber35QK2")->setText(QStringLiteral("QK2-7"));

    window->on_tbtn_Save_clicked();
    ASSERT_TRUE(waitFor([&] {
        const sim::Bytes presets = presets35QK2();
        return presets.size() >= 48 && (presets[4] & 0x0F) == 0x3;
    })) << "the unit lock never reached the wrench: "
        << ::testing::PrintToString(presets35QK2());
    const sim::Bytes presets = presets35QK2();
    EXPECT_EQ(presets[3] & 0x80, 0x80);     // default unit on
    EXPECT_EQ((presets[3] >> 5) & 0x3, 1);  // cN·m in the wrench's numbering
    EXPECT_EQ(presets[2] & 0x81, 0x81);     // automatic shutdown on, Li-ion battery
    EXPECT_EQ(u16At(presets, 40), 600u);    // ten minutes in seconds
    EXPECT_EQ(bytesAt(presets, 8, 5), "QK2-7");
}

}  // namespace
