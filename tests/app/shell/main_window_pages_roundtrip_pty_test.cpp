// Save without edits on the 846 and 35QK2 pages, with the real window connected to a simulated
// wrench on a pseudo-terminal: what the page shows after a read is what Save writes, so the
// wrench gets back the presets and the direct-mode joint it served.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTime>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/shell/connected_window_fixture.h"
#include "sim/sim_layouts.h"

namespace {

using connectedwindow::ConnectedWindow;
using connectedwindow::waitFor;
namespace w846 = sim::w846;
namespace w847 = sim::w847;

constexpr int kPage35QK2 = 1;
constexpr int kPage846 = 2;
// The byte of the 35QK2 presets record that holds the calibration loads.
constexpr std::size_t kCalibrationLoads = 7;

// Local midnight a number of days from today, as the wrench counts it.
std::uint32_t localMidnightIn(int days) {
    return static_cast<std::uint32_t>(QDateTime(QDate::currentDate().addDays(days), QTime(0, 0)).toSecsSinceEpoch());
}

// The field of the 846 presets struct a byte belongs to.
std::string field846(std::size_t at) {
    using namespace w846::presets;
    if (at < kSecondPassword) return "ident number";
    if (at < kPassword) return "worker password";
    if (at < kAutoShutdown) return "admin password";
    if (at < kExtension) return "automatic shutdown";
    if (at < kUnit) return "extension";
    if (at == kUnit) return "unit";
    if (at == kOptionCode) return "option code";
    if (at >= kCalibrationDate) return "calibration date";
    return "spare byte";
}

struct Served846 {
    const char* name;
    float extension;
    std::uint8_t unitCode;  // the wrench's: 1 ft·lb, 2 in·lb, other N·m
};

std::ostream& operator<<(std::ostream& out, const Served846& served) {
    return out << served.name;
}

// A type-19 846 with firmware 5.1.0 whose presets fill every field the page shows: both
// passwords, a full object number with a Latin-1 letter, ten minutes of automatic shutdown and a
// calibration date at local midnight.
class RoundTrip846 : public ConnectedWindow, public ::testing::WithParamInterface<Served846> {
protected:
    RoundTrip846() {
        wrench = connectedwindow::wrench846();
        w846::Presets& p = wrench.scenario846.presets;
        p.ident = "OBJ-\xC4"
                  "0815-LINE-7";
        p.password = "ADMIN1";
        p.second_password = "WORKER2";
        p.auto_shutdown_seconds = 600;
        p.extension = GetParam().extension;
        p.unit_code = GetParam().unitCode;
        p.option_code = 2;
        p.calibration_date = localMidnightIn(30);
    }
    sim::Bytes served() const { return w846::presets_struct(wrench.scenario846.presets, wrench.firmware[0]); }
};

TEST_P(RoundTrip846, SaveWithoutEditsGivesTheWrenchItsPresets) {
    ASSERT_TRUE(waitForReads(1));
    ASSERT_EQ(widget<QStackedWidget>("stk_WrenchParametersDisplay")->currentIndex(), kPage846);
    ASSERT_EQ(widget<QStackedWidget>("stk_DirectSettingsDisplay")->currentIndex(), kPage846);
    ASSERT_TRUE(widget<QCheckBox>("chk_CalibrationDate846")->isChecked());
    ASSERT_EQ(widget<QLineEdit>("lne_PasswortWorker846")->text(), QStringLiteral("WORKER2"));

    const int written = simulated->received(sim::Family846::kSetPresets);
    window->on_tbtn_Save_clicked();
    ASSERT_TRUE(waitFor([&] { return simulated->received(sim::Family846::kSetPresets) > written; }))
        << "no presets reached the wrench";
    ASSERT_TRUE(waitFor([&] { return !progress->isVisible(); }));

    const sim::Bytes before = served();
    const sim::Bytes after = simulated->family846().written_presets();
    ASSERT_EQ(after.size(), w846::presets::kLongSize);
    ASSERT_EQ(before.size(), w846::presets::kLongSize);
    for (std::size_t at = 0; at < before.size(); ++at) {
        EXPECT_EQ(after[at], before[at]) << field846(at) << ", byte " << at;
    }
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().title.toStdString() << ": "
                                       << boxes.boxes().front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(UnitAndExtension, RoundTrip846,
                         ::testing::Values(Served846{"NmShort", 17.5f, 0}, Served846{"FtLbLong", 25.0f, 1},
                                           Served846{"InLbOther", 32.5f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The record of the given id the simulated 847-protocol wrench holds.
std::optional<w847::MemoryRecord> recordOf(const sim::Family847& family, std::uint8_t id) {
    for (const w847::MemoryRecord& record : family.records()) {
        if (!record.bytes.empty() && record.bytes[0] == id) {
            return record;
        }
    }
    return std::nullopt;
}

// The field of the 35QK2 presets record a byte belongs to.
std::string field35QK2(std::size_t at) {
    if (at == 2) return "switches (shutdown, power save, save data, vibrator, buzzer, tare, zero force, Li-ion)";
    if (at == 3) return "tare range, monitoring, default unit, default unit on";
    if (at == 4) return "unit lock";
    if (at == 6) return "days to calibration";
    if (at == kCalibrationLoads) return "calibration loads";
    if (at >= 8 && at < 24) return "ident number";
    if (at >= 24 && at < 28) return "calibration date";
    if (at >= 28 && at < 32) return "due count";
    if (at >= 32 && at < 36) return "mode mask";
    if (at >= 36 && at < 38) return "load interval";
    if (at >= 38 && at < 40) return "power save time";
    if (at >= 40 && at < 42) return "automatic shutdown";
    if (at == 42) return "peak display time";
    return "record frame";
}

// A type-24 35QK2 with firmware 1.5.0 whose presets record sets what the page shows to values
// other than the form's own: every switch but save data and automatic tare on, tare range 5,
// both calibration checks with a date at local midnight, cN·m as default unit, in·lb and ft·lb
// locked, and a direct-mode joint in N·m with the track mode.
class RoundTrip35QK2 : public ConnectedWindow {
protected:
    RoundTrip35QK2() {
        wrench.typeCode = 24;
        wrench.firmware = {1, 5, 0};
        sim::Scenario847& s = wrench.scenario847;
        s.direct.mode = 1;
        s.direct.unit = 0;
        w847::Presets& p = s.presets;
        p.ident = "QK2-\xE4"
                  "7";
        p.auto_tara_range = 5;
        p.calibration_monitoring = 3;
        p.calibration_date = localMidnightIn(30);
        p.days_to_calibration = 30;
        p.calibration_due_count = 120;
        s.loads.counter = 42;
        p.calibration_load_interval = 4000;
        p.unit_code = 1;  // cN·m
        p.auto_power_save_time = 45;
        p.auto_shutdown_minutes = 10;
        p.peak_display_time = 7;
        // The record is patched before the window is built.
        plugged = false;
    }
    void SetUp() override {
        plugIn(wrench);
        sim::Family847& family = simulated->family847();
        const std::optional<w847::MemoryRecord> presets = recordOf(family, w847::kDefaults35QK2);
        ASSERT_TRUE(presets.has_value());
        sim::Bytes memory = family.memory();
        memory[presets->offset + 2] = 0xDB;  // all switches but save data and automatic tare
        memory[presets->offset + 3] |= 0x80;  // default unit on
        memory[presets->offset + 4] = 0x0C;  // in·lb and ft·lb locked
        family.set_memory(memory);
        served = recordOf(family, w847::kDefaults35QK2)->bytes;
        servedDirect = recordOf(family, w847::kDirect)->bytes;
        ConnectedWindow::SetUp();
    }

    sim::Bytes served;
    sim::Bytes servedDirect;
};

TEST_F(RoundTrip35QK2, SaveWithoutEditsGivesTheWrenchItsPresetsAndDirectJoint) {
    ASSERT_TRUE(waitForReads(1));
    ASSERT_EQ(widget<QStackedWidget>("stk_WrenchParametersDisplay")->currentIndex(), kPage35QK2);
    ASSERT_EQ(widget<QStackedWidget>("stk_DirectSettingsDisplay")->currentIndex(), kPage35QK2);
    ASSERT_TRUE(widget<QCheckBox>("chk_ZeroForce35QK2")->isChecked());

    const int reads = completeReads->count();
    window->on_tbtn_Save_clicked();
    ASSERT_TRUE(waitForReads(reads + 1));
    ASSERT_GT(simulated->received(sim::Family847::kSetMemory), 0) << "nothing was written";

    // The page shows the loads left until the calibration (120 due, 42 counted), and Save
    // writes what it shows into the calibration loads.
    sim::Bytes expected = served;
    expected[kCalibrationLoads] = 120 - 42;
    const std::optional<w847::MemoryRecord> after = recordOf(simulated->family847(), w847::kDefaults35QK2);
    ASSERT_TRUE(after.has_value());
    ASSERT_EQ(after->bytes.size(), expected.size());
    for (std::size_t at = 0; at < expected.size(); ++at) {
        EXPECT_EQ(after->bytes[at], expected[at]) << field35QK2(at) << ", byte " << at;
    }
    const std::optional<w847::MemoryRecord> direct = recordOf(simulated->family847(), w847::kDirect);
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(direct->bytes, servedDirect);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().title.toStdString() << ": "
                                       << boxes.boxes().front().text.toStdString();
}

}  // namespace
