// Writes to the wrench as the window makes them: the real window connected to a simulated wrench
// on a pseudo-terminal. A write that a record of the wrench refuses is told in one box and changes
// nothing on the wrench; lock commands given while one is unanswered go out in order; a Save
// without edits writes back what the wrench holds.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/shell/connected_window_fixture.h"
#include "sim/sim_layouts.h"

namespace {

using connectedwindow::allBoxes;
using connectedwindow::ConnectedWindow;
using connectedwindow::Family;
using connectedwindow::waitFor;
using connectedwindow::WrenchSpec;
namespace w847 = sim::w847;

const char kWriteRefusedText[] =
    "Die Einstellungen können so nicht in den Schlüssel geschrieben werden. Es wurde nichts geschrieben; "
    "der Schlüssel ist unverändert und Ihre Änderungen bleiben erhalten.";
const char kNotErasedText[] =
    "Die Schraubdaten wurden in der Datenbank gespeichert, im Schlüssel aber nicht gelöscht, weil seine "
    "Einstellungen so nicht zurückgeschrieben werden können.";

// The results the wrench's memory holds: records whose id byte lies below the CID records'.
int resultsOn(const sim::Family847& family) {
    int n = 0;
    for (const w847::MemoryRecord& record : family.records()) {
        n += !record.bytes.empty() && record.bytes[0] < 0x80 ? 1 : 0;
    }
    return n;
}

// Where two byte strings part, for a failure message.
std::string firstDifference(const sim::Bytes& a, const sim::Bytes& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    std::string text = "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size()) + ", first difference at " +
                       std::to_string(at) + ":";
    for (size_t i = at; i < at + 8; ++i) {
        text += " " + (i < a.size() ? std::to_string(a[i]) : std::string("-")) + "/" +
                (i < b.size() ? std::to_string(b[i]) : std::string("-"));
    }
    return text;
}

// ---- a joint the wrench's range refuses ----

// The list joint "M10 A" is measured by angle with a joining torque of 0 N·m, outside the
// wrench's 10 to 100 N·m: the wrench cannot take it, so no write may start.
class RefusedJoint : public ConnectedWindow {
protected:
    RefusedJoint() { wrench.scenario847.joints[1].joining_torque = 0; }
};

TEST_F(RefusedJoint, SaveShowsOneBoxAndLeavesWrenchAndEditsAsTheyWere) {
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);
    ASSERT_TRUE(boxes.boxes().empty()) << allBoxes(boxes);
    const sim::Bytes before = simulated->family847().memory();
    auto* overloadLock = widget<QCheckBox>("chk_OverloadLock");
    auto* save = widget<QToolButton>("tbtn_Save");
    overloadLock->click();
    const bool edited = overloadLock->isChecked();
    ASSERT_TRUE(waitFor([&] { return save->isEnabled(); }));

    save->click();

    ASSERT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
    EXPECT_EQ(boxes.boxes()[0].title, "Schreiben abgelehnt");
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(kWriteRefusedText)) << allBoxes(boxes);
    EXPECT_TRUE(boxes.boxes()[0].text.contains("OUT OF RANGE: M10 A")) << allBoxes(boxes);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(overloadLock->isChecked(), edited);
    // The refusal comes before anything goes out: no erase, the memory as it was.
    EXPECT_EQ(simulated->received(sim::Family847::kBeginWrite), 0);
    EXPECT_EQ(simulated->received(sim::Family847::kSetMemory), 0);
    EXPECT_EQ(simulated->family847().memory(), before);
    EXPECT_TRUE(window->close());
}

class RefusedWriteBack : public RefusedJoint {
protected:
    RefusedWriteBack() { deleteResultsOnWrench = true; }
};

TEST_F(RefusedWriteBack, ResultsStayStoredAndOnTheWrenchWithOneBox) {
    ASSERT_TRUE(waitFor([&] { return !boxes.boxes().empty(); })) << allBoxes(boxes);
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);

    ASSERT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
    EXPECT_EQ(boxes.boxes()[0].title, "Schlüssel nicht gelöscht");
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(kNotErasedText)) << allBoxes(boxes);
    EXPECT_TRUE(boxes.boxes()[0].text.contains("OUT OF RANGE: M10 A")) << allBoxes(boxes);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(rows("joint_data"), 3);
    EXPECT_EQ(widget<QTableView>("tbl_FastenerDataView")->model()->rowCount(), 3);
    EXPECT_FALSE(simulated->family847().erased());
    EXPECT_EQ(simulated->received(sim::Family847::kBeginWrite), 0);
    EXPECT_EQ(resultsOn(simulated->family847()), 3);
    EXPECT_TRUE(window->close());
}

// A sequence whose second step names a joint the wrench does not hold: the image cannot be
// written back as read, so the erase after the read is refused for the data's consistency.
class InconsistentWriteBack : public ConnectedWindow {
protected:
    InconsistentWriteBack() {
        deleteResultsOnWrench = true;
        w847::Sequence door;
        door.number = 2;
        door.steps = {1, 7};
        door.name = "DOOR";
        wrench.scenario847.sequences.push_back(door);
    }
};

TEST_F(InconsistentWriteBack, ResultsStayStoredAndOnTheWrenchWithOneBox) {
    ASSERT_TRUE(waitFor([&] { return !boxes.boxes().empty(); })) << allBoxes(boxes);
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);
    // Whatever else would come has come once the wrench is kept alive again.
    const int polls = simulated->received(sim::Family847::kInfo);
    ASSERT_TRUE(waitFor([&] { return simulated->received(sim::Family847::kInfo) > polls + 1; }));

    ASSERT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
    EXPECT_EQ(boxes.boxes()[0].title, "Schlüssel nicht gelöscht");
    EXPECT_TRUE(boxes.boxes()[0].text.startsWith(kNotErasedText)) << allBoxes(boxes);
    EXPECT_TRUE(boxes.boxes()[0].text.contains("QXLIB_ERR_DATA_CONSISTENCY")) << allBoxes(boxes);
    EXPECT_TRUE(boxes.boxes()[0].text.contains("The sequence 'DOOR' cannot be written")) << allBoxes(boxes);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(rows("joint_data"), 3);
    EXPECT_FALSE(simulated->family847().erased());
    EXPECT_EQ(simulated->received(sim::Family847::kBeginWrite), 0);
    EXPECT_EQ(resultsOn(simulated->family847()), 3);
    EXPECT_TRUE(window->close());
}

// ---- lock commands one at a time ----

// Consecutive equal arguments as one: the line's time-out sends an unanswered telegram again.
std::vector<std::uint8_t> commandsGiven(const sim::Bytes& sent) {
    std::vector<std::uint8_t> given;
    for (std::uint8_t argument : sent) {
        if (given.empty() || given.back() != argument) {
            given.push_back(argument);
        }
    }
    return given;
}

using LockCommands = ConnectedWindow;

TEST_F(LockCommands, GivenWhileOneIsUnansweredGoOutInOrderAndThePageShowsTheLast) {
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);
    auto* lock = widget<QToolButton>("tbtn_LockWrench");
    auto* unlock = widget<QToolButton>("tbtn_UnlockWrench");
    sim::Family847& family = simulated->family847();
    const size_t earlier = family.lock_commands().size();
    const auto sinceClicks = [&] {
        const sim::Bytes all = family.lock_commands();
        return commandsGiven(sim::Bytes(all.begin() + static_cast<std::ptrdiff_t>(earlier), all.end()));
    };

    family.hold_lock_answers();
    lock->click();
    ASSERT_TRUE(waitFor([&] { return family.lock_commands().size() > earlier; }));
    unlock->click();
    lock->click();
    const int reads = completeReads->count();
    simulated->send(family.release_lock_answers());

    // Lock, unlock, lock; the wrench reads again after the last one.
    const std::vector<std::uint8_t> expected{0x01, 0xFF, 0x01};
    ASSERT_TRUE(waitFor([&] { return sinceClicks().size() >= expected.size(); }))
        << sinceClicks().size() << " lock commands arrived";
    ASSERT_TRUE(waitForReads(reads + 1)) << allBoxes(boxes);
    EXPECT_EQ(sinceClicks(), expected);
    EXPECT_TRUE(family.locked());
    EXPECT_TRUE(lock->isChecked());
    EXPECT_FALSE(unlock->isChecked());
    EXPECT_TRUE(boxes.boxes().empty()) << allBoxes(boxes);
}

// ---- Save without edits ----

// The clock of the time-base record the 847 write carries, equal to the one the wrench holds.
constexpr std::uint32_t kTimebase = 1700000000;
std::int64_t timebaseClock() {
    return kTimebase;
}

struct Unedited847 {
    const char* name;
    std::uint8_t typeCode;
    std::array<std::uint8_t, 3> firmware;
    // Byte 43 of the presets: bit 2 NOK confirmation, bit 5 flexible NOK confirmation, bit 7
    // header row.
    std::uint8_t evaluationFlags;
    // Off: the page leaves the password field empty, the wrench keeps its password 1234.
    bool passwordOn;
};

void PrintTo(const Unedited847& wrench, std::ostream* out) {
    *out << wrench.name;
}

const Unedited847 kUnedited847[] = {
    {"type 20 with the header-row option", 20, {2, 8, 0}, 0x80, true},
    {"type 20 without the header-row option, password off", 20, {2, 6, 0}, 0x20, false},
    {"type 22 without the option, flexible NOK confirmation kept while NOK confirmation is off", 22,
     {1, 4, 0}, 0x20, true},
    {"type 22 with the option and NOK confirmation", 22, {1, 5, 0}, 0xA4, true},
};

class SaveWithoutEdits847 : public ConnectedWindow, public ::testing::WithParamInterface<Unedited847> {
protected:
    SaveWithoutEdits847() {
        wrench.typeCode = GetParam().typeCode;
        wrench.firmware = GetParam().firmware;
        sim::Scenario847& s = wrench.scenario847;
        s.timebase = kTimebase;
        s.results.clear();
        s.presets.evaluation_flags = GetParam().evaluationFlags;
        s.presets.password_on = GetParam().passwordOn;
        // A snug point inside the range: the direct-mode joint's targets are brought into the
        // range when written.
        s.direct.joining_torque = 15000;
    }
};

TEST_P(SaveWithoutEdits847, WritesBackTheMemoryAsItWas) {
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);
    {
        auto content = window->machine().LockContent();
        window->machine().calendarClock = timebaseClock;
    }
    const sim::Bytes before = simulated->family847().memory();

    const int reads = completeReads->count();
    window->on_tbtn_Save_clicked();
    ASSERT_TRUE(waitForReads(reads + 1)) << allBoxes(boxes);

    EXPECT_EQ(simulated->received(sim::Family847::kBeginWrite), 1);
    const sim::Bytes after = simulated->family847().memory();
    EXPECT_TRUE(after == before) << firstDifference(after, before);
    EXPECT_TRUE(boxes.boxes().empty()) << allBoxes(boxes);
}

INSTANTIATE_TEST_SUITE_P(Families847, SaveWithoutEdits847, ::testing::ValuesIn(kUnedited847));

// The wrench keeps no worker password without its admin password.
class SaveWithoutEdits846 : public ConnectedWindow {
protected:
    SaveWithoutEdits846() {
        wrench = connectedwindow::wrench846();
        std::vector<sim::Bytes>& records = wrench.scenario846.records;
        // Its joints and sequence only: no results, no record it has deleted.
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [](const sim::Bytes& r) {
                                         return r.empty() ||
                                                (r[0] != sim::w846::kJoint && r[0] != sim::w846::kSequence);
                                     }),
                      records.end());
    }
};

TEST_F(SaveWithoutEdits846, WritesBackTheRecordsAndPresetsAsTheyWere) {
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);
    const std::vector<sim::Bytes> before = simulated->family846().records();

    window->on_tbtn_Save_clicked();
    ASSERT_TRUE(waitFor([&] { return !simulated->family846().written_presets().empty(); })) << allBoxes(boxes);
    ASSERT_TRUE(waitFor([&] { return !progress->isVisible(); }));

    EXPECT_TRUE(simulated->family846().erased());
    EXPECT_EQ(simulated->family846().records(), before);
    EXPECT_EQ(simulated->family846().written_presets(),
              sim::w846::presets_struct(wrench.scenario846.presets, wrench.firmware[0]));
    EXPECT_TRUE(boxes.boxes().empty()) << allBoxes(boxes);
}

class SaveWithoutEdits874 : public ConnectedWindow {
protected:
    SaveWithoutEdits874() {
        wrench = connectedwindow::wrench874();
        // As the wrench holds them when set through its own keys: a password only while it is
        // on, the length the extension flag stands for.
        wrench.scenario874.presets.password_on = true;
        wrench.scenario874.presets.extension = 250;
        // The joint record alone, without the results measured with it.
        wrench.scenario874.memory.resize(sim::w874::joint_record(sim::w874::Settings()).size());
    }
};

TEST_F(SaveWithoutEdits874, WritesBackThePresetsAsTheyWere) {
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);

    window->on_tbtn_Save_clicked();
    ASSERT_TRUE(waitFor([&] { return !simulated->family874().written_presets().empty(); })) << allBoxes(boxes);
    ASSERT_TRUE(waitFor([&] { return !progress->isVisible(); }));

    EXPECT_EQ(simulated->family874().written_presets(), sim::w874::presets_struct(wrench.scenario874.presets));
    EXPECT_TRUE(boxes.boxes().empty()) << allBoxes(boxes);
}

}  // namespace
