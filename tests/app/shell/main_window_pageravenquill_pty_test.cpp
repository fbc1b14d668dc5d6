// The Ravenquill page with a wrench: the real window connected to a simulated Ravenquill (type
// code 96, which speaks the 847 protocol) on a pseudo-terminal. A Save without edits gives the
// wrench back what it served: its presets, the hidden ones included, and its direct-mode joint.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>

#include <cstdint>
#include <optional>

#include "app/shell/connected_window_fixture.h"
#include "sim/sim_layouts.h"

namespace {

using connectedwindow::ConnectedWindow;
namespace w847 = sim::w847;

// The record with one of these ids that the wrench holds.
std::optional<sim::Bytes> recordOf(const sim::Family847& family, std::uint8_t id, std::uint8_t packedId) {
    for (const w847::MemoryRecord& r : family.records()) {
        if (!r.bytes.empty() && (r.bytes[0] == id || r.bytes[0] == packedId)) {
            return r.bytes;
        }
    }
    return std::nullopt;
}

std::optional<sim::Bytes> presetsRecord(const sim::Family847& family) {
    return recordOf(family, w847::kDefaults, w847::kDefaults);
}

std::optional<sim::Bytes> directRecord(const sim::Family847& family) {
    return recordOf(family, w847::kDirect, w847::kPackedDirect);
}

// A Ravenquill of 10 to 100 N·m whose presets hold what the page hides (overload lock on, lock
// mode "Ein, PC", sequences saved) other than the form shows at the start, and differ there
// elsewhere too; its direct-mode joint is a torque-only Peak joint of 50 N·m in window evaluation, 5 N·m
// below and 10 N·m above the target, with angle values the page never writes.
class RavenquillWrench : public ConnectedWindow {
protected:
    RavenquillWrench() {
        wrench.typeCode = 96;
        wrench.firmware = {1, 4, 0};
        sim::Scenario847& s = wrench.scenario847;
        s.lower_limit = 10000;
        s.upper_limit = 100000;
        s.joints[1].joining_torque = 15000;  // its angle method needs one inside the range
        w847::Presets& p = s.presets;
        p.overload_lock = true;
        p.lock_mode = 2;
        p.auto_save = true;
        p.sequence_correction = 2;
        p.calibration_monitoring = 3;
        p.calibration_lock = true;
        p.save_data = false;
        p.password_on = true;
        p.password = 1234;
        p.calibration_date = 1900000000;
        p.calibration_due_count = 700;
        p.ident = "LINE 4";
        p.auto_shutdown_minutes = 25;
        p.mode_mask = 0x1F7FFF;
        w847::Joint& direct = s.direct;
        direct.direct = true;
        direct.attention = 70;
        direct.torque = 50000;
        direct.method = 1;
        direct.mode = 2;
        direct.unit = 0;
        direct.tolerance_function = 3;
        direct.tolerance_lower = 3277;  // 10 % of the target
        direct.tolerance_upper = 6554;  // 20 %
        direct.joining_torque = 12000;
        // 30.0° with 3.0° above and 1.5° below: tolerances the window keeps in tenths of a degree.
        direct.angle = 300;
        direct.angle_tolerance_function = 2;
        direct.angle_tolerance_upper = 3277;
        direct.angle_tolerance_lower = 1638;
        direct.extension = 175;
    }
};

// Bytes that Save works out anew rather than giving back: the days to the calibration and the
// loads setting follow from the date and the loads left.
bool workedOutAnew(std::size_t at) {
    return at == w847::presets::kDaysToCalibration || at == w847::presets::kLoadsSetting;
}

// Two fields go back changed on purpose: the lock mode, which the presets record carries for
// the type-22 wrench only (0 for every other), and visibility bit 0, the measuring method, which
// the page clears because this wrench measures torque only.
constexpr std::uint8_t kLockModeBits = 0x06;
constexpr std::uint8_t kMethodVisibleBit = 0x01;

sim::Bytes expectedAfterSave(sim::Bytes presets) {
    presets[w847::presets::kFlags1] &= static_cast<std::uint8_t>(~kLockModeBits);
    presets[w847::presets::kModeMask] &= static_cast<std::uint8_t>(~kMethodVisibleBit);
    return presets;
}

TEST_F(RavenquillWrench, SaveWithoutEditsGivesBackWhatTheWrenchServed) {
    ASSERT_TRUE(waitForReads(1));
    ASSERT_EQ(widget<QStackedWidget>("stk_WrenchParametersDisplay")->currentIndex(), 4);
    ASSERT_EQ(widget<QStackedWidget>("stk_DirectSettingsDisplay")->currentIndex(), 4);
    // The hidden presets show what the wrench holds.
    EXPECT_TRUE(widget<QCheckBox>("chk_OverloadLockRavenquill")->isChecked());
    EXPECT_EQ(widget<QComboBox>("cmb_WrenchLockModeRavenquill")->currentIndex(), 2);
    EXPECT_TRUE(widget<QCheckBox>("chk_AutoSaveRavenquill")->isChecked());

    const std::optional<sim::Bytes> presetsBefore = presetsRecord(simulated->family847());
    const std::optional<sim::Bytes> directBefore = directRecord(simulated->family847());
    ASSERT_TRUE(presetsBefore.has_value());
    ASSERT_TRUE(directBefore.has_value());

    const int reads = completeReads->count();
    const int writes = simulated->received(sim::Family847::kSetMemory);
    window->on_tbtn_Save_clicked();
    ASSERT_TRUE(waitForReads(reads + 1));
    ASSERT_GT(simulated->received(sim::Family847::kSetMemory), writes) << "Save wrote nothing";

    const std::optional<sim::Bytes> presetsAfter = presetsRecord(simulated->family847());
    ASSERT_TRUE(presetsAfter.has_value());
    ASSERT_EQ(presetsAfter->size(), presetsBefore->size());
    const sim::Bytes expected = expectedAfterSave(*presetsBefore);
    for (std::size_t at = 0; at < expected.size(); ++at) {
        if (!workedOutAnew(at)) {
            EXPECT_EQ(int((*presetsAfter)[at]), int(expected[at])) << "presets byte " << at;
        }
    }
    // The hidden presets by name: overload lock and sequence saving as served.
    EXPECT_EQ((*presetsAfter)[w847::presets::kFlags2] & 0x80, 0x80) << "overload lock";
    EXPECT_EQ((*presetsAfter)[w847::presets::kFlags1] & 0x01, 0x01) << "sequences saved";
    const std::optional<sim::Bytes> directAfter = directRecord(simulated->family847());
    ASSERT_TRUE(directAfter.has_value());
    ASSERT_EQ(directAfter->size(), directBefore->size());
    for (std::size_t at = 0; at < directBefore->size(); ++at) {
        EXPECT_EQ(int((*directAfter)[at]), int((*directBefore)[at])) << "direct joint byte " << at;
    }
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().title.toStdString() << ": "
                                       << boxes.boxes().front().text.toStdString();
}

}  // namespace
