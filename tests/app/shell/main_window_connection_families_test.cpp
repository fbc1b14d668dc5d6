// The main window and the wrenches of the 846 and 874 families, and reads that break off: the
// real window connected to the simulated wrench on a pseudo-terminal.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

#include <string>

#include "ToolbarIcons.h"
#include "app/shell/connected_window_fixture.h"

namespace {

using connectedwindow::allBoxes;
using connectedwindow::ConnectedWindow;
using connectedwindow::Family;
using connectedwindow::waitFor;
using connectedwindow::WrenchSpec;

// ---- an 846 or an 874, read as it is plugged in ----

struct FamilyCase {
    const char* name;
    WrenchSpec (*spec)();
    int page;
    const char* typeName;
    // The version labels of the family's page: firmware, bootloader, hardware.
    const char* firmwareLabel;
    const char* firmware;
    const char* bootloaderLabel;
    const char* bootloader;
    const char* hardwareLabel;
    const char* hardware;
};

void PrintTo(const FamilyCase& c, std::ostream* out) {
    *out << c.name;
}

class FamilyWrench : public ConnectedWindow, public ::testing::WithParamInterface<FamilyCase> {
protected:
    FamilyWrench() { wrench = GetParam().spec(); }
};

TEST_P(FamilyWrench, IsReadAndShownOnItsPage) {
    const FamilyCase& c = GetParam();
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);

    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), "Verbunden");
    EXPECT_EQ(widget<QStackedWidget>("stk_DirectSettingsDisplay")->currentIndex(), c.page);
    EXPECT_EQ(widget<QStackedWidget>("stk_WrenchParametersDisplay")->currentIndex(), c.page);
    EXPECT_EQ(widget<QLabel>("lbl_SerialNumber")->text(), "12345");
    EXPECT_EQ(widget<QLabel>("lbl_WrenchType")->text(), c.typeName);
    EXPECT_EQ(widget<QLabel>(c.firmwareLabel)->text(), c.firmware);
    EXPECT_EQ(widget<QLabel>(c.bootloaderLabel)->text(), c.bootloader);
    EXPECT_EQ(widget<QLabel>(c.hardwareLabel)->text(), c.hardware);

    // The end of the read counted the results the store took, and the table shows them.
    const int stored = rows("joint_data");
    ASSERT_GT(stored, 0);
    ASSERT_FALSE(readEnds.empty());
    EXPECT_EQ(readEnds[0].label, "Ausgelesene Schraubdaten: " + QString::number(stored));
    EXPECT_TRUE(readEnds[0].visible);
    EXPECT_EQ(widget<QTableView>("tbl_FastenerDataView")->model()->rowCount(), stored);
    EXPECT_TRUE(widget<QToolButton>("tbtn_Reload")->isEnabled());
    EXPECT_TRUE(boxes.boxes().empty()) << allBoxes(boxes);
}

// The request that starts every read of an 846 or 874 (its memory may be empty by then).
constexpr std::uint8_t kInfoRequest = 0x01;
static_assert(kInfoRequest == sim::Family846::kInfo && kInfoRequest == sim::Family874::kInfo, "");
// The telegram that keeps an idle 846 or 874 connected.
constexpr std::uint8_t kPing = 0x10;
static_assert(kPing == sim::Family846::kPing && kPing == sim::Family874::kPing, "");

// Both families are read again only when the user asks: Save leaves Reload at hand, and
// Reload reads the wrench again.
TEST_P(FamilyWrench, SaveLeavesReloadUsable) {
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);
    auto* save = widget<QToolButton>("tbtn_Save");
    auto* reload = widget<QToolButton>("tbtn_Reload");
    save->setEnabled(true);
    save->setIcon(iconSave);
    std::string errors;
    {
        testsupport::CapturedStream err(2);
        window->on_tbtn_Save_clicked();
        errors = err.text();
    }
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->icon().cacheKey(), iconSaveGrey.cacheKey());
    EXPECT_TRUE(reload->isEnabled());
    EXPECT_EQ(reload->icon().cacheKey(), iconReload.cacheKey());
    EXPECT_NE(errors.find("device index " + std::to_string(GetParam().page) + "\n"), std::string::npos)
        << errors;

    // Whatever the write brings, the window does not end up behind the progress dialog.
    ASSERT_TRUE(waitFor([&] { return !progress->isVisible(); })) << allBoxes(boxes);
    EXPECT_TRUE(boxes.boxes().empty()) << allBoxes(boxes);
    // The write is followed by reads and write-backs of the wrench's own; Reload is pressed once the
    // link is idle again and only keeps the wrench alive.
    const int pings = simulated->received(kPing);
    ASSERT_TRUE(waitFor([&] { return simulated->received(kPing) > pings + 1; }));
    const int readsBefore = completeReads->count();
    const int infoRequestsBefore = simulated->received(kInfoRequest);
    ASSERT_TRUE(reload->isEnabled());
    window->on_tbtn_Reload_clicked();
    EXPECT_TRUE(progress->isVisible());
    ASSERT_TRUE(waitForReads(readsBefore + 1)) << allBoxes(boxes);
    EXPECT_GT(simulated->received(kInfoRequest), infoRequestsBefore);
}

const FamilyCase kFamilies[] = {
    {"The846", connectedwindow::wrench846, 2, "846", "lbl_FirmwareVersion846", "5.1.0",
     "lbl_BootloaderVersion846", "---", "lbl_HardwareVersion846", "2"},
    {"The874", connectedwindow::wrench874, 3, "874D", "lbl_FirmwareVersion874", "1.1.0",
     "lbl_BootloaderVersion874", "---", "lbl_HardwareVersion874", "1"},
};

INSTANTIATE_TEST_SUITE_P(Simulated, FamilyWrench, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<FamilyCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- a Reload that breaks off ----

struct BrokenReload {
    const char* name;
    bool cablePulled;  // false: the wrench stops answering behind its adapter
};

void PrintTo(const BrokenReload& c, std::ostream* out) {
    *out << c.name;
}

// A wrench of the 847 family, whose Reload reads its whole memory again.
class ReloadBreaksOff : public ConnectedWindow, public ::testing::WithParamInterface<BrokenReload> {};

// The wrench goes in the middle of the read that Reload started: the window shows it gone, the
// progress dialog closes with one box that says the read broke off, and the next connection
// shows a whole new read of its own.
TEST_P(ReloadBreaksOff, TheWindowShowsTheWrenchGoneAndTheNextConnectionReadsAfresh) {
    const BrokenReload& c = GetParam();
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);
    const int readsBefore = completeReads->count();
    const int disconnectsBefore = disconnects->count();
    if (c.cablePulled) {
        simulated->hangUpAtNextMemoryRead();
    } else {
        simulated->fallSilentAtNextMemoryRead();
    }
    window->on_tbtn_Reload_clicked();
    ASSERT_TRUE(progress->isVisible());
    if (c.cablePulled) {
        ASSERT_TRUE(waitFor([&] { return simulated->hungUp(); }));
        adapters.clear();
    }
    ASSERT_TRUE(waitForDisconnect(disconnectsBefore + 1)) << allBoxes(boxes);

    EXPECT_EQ(completeReads->count(), readsBefore);
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), c.cablePulled ? "Getrennt" : "VHT-Dongle");
    EXPECT_FALSE(widget<QToolButton>("tbtn_Reload")->isEnabled());
    EXPECT_TRUE(widget<QLabel>("lbl_SerialNumber")->text().isEmpty());
    ASSERT_TRUE(waitFor([&] { return !boxes.boxes().empty(); }));
    EXPECT_FALSE(progress->isVisible());
    ASSERT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
    EXPECT_EQ(boxes.boxes()[0].title, "Lesevorgang abgebrochen");

    // The wrench comes back: a whole new read, counted from 1, and the dialog goes.
    const size_t reportsBefore = progressReports.size();
    if (c.cablePulled) {
        plugIn(wrench);
    } else {
        simulated->answerAgain();
    }
    ASSERT_TRUE(waitForReads(readsBefore + 1)) << allBoxes(boxes);
    ASSERT_GT(progressReports.size(), reportsBefore);
    bool restarted = false;
    for (size_t i = reportsBefore; i < progressReports.size(); ++i) {
        restarted = restarted || progressReports[i].label == "Ausgelesene Datensätze: 1";
    }
    EXPECT_TRUE(restarted);
    EXPECT_FALSE(progress->isVisible());
    if (c.cablePulled) {
        EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), "Verbunden");
        EXPECT_EQ(widget<QLabel>("lbl_SerialNumber")->text(), "12345");
        EXPECT_TRUE(widget<QToolButton>("tbtn_Reload")->isEnabled());
    }
    EXPECT_EQ(boxes.boxes().size(), 1u) << allBoxes(boxes);
}

const BrokenReload kBrokenReloads[] = {
    {"CablePulled", true},
    {"FallsSilent", false},
};

INSTANTIATE_TEST_SUITE_P(Simulated, ReloadBreaksOff, ::testing::ValuesIn(kBrokenReloads),
                         [](const ::testing::TestParamInfo<BrokenReload>& info) {
                             return std::string(info.param.name);
                         });

// ---- the window evaluation offered again after a new connection ----

// An 847i with firmware 1.4.0 and a 10 to 100 N·m range, whose evaluation lists offer the
// window evaluation.
class WindowEvaluationAfterReconnect : public ConnectedWindow {
protected:
    WindowEvaluationAfterReconnect() {
        wrench.typeCode = 22;
        wrench.firmware = {1, 4, 0};
        wrench.scenario847 = sim::example_scenario_847();
        wrench.scenario847.lower_limit = 10000;
        wrench.scenario847.upper_limit = 100000;
        wrench.scenario847.joints[1].joining_torque = 15000;
        // The direct-mode joint: 50 N·m, evaluated in a window of 10 % below and 20 % above.
        sim::w847::Joint& direct = wrench.scenario847.direct;
        direct.torque = 50000;
        direct.tolerance_function = 3;
        direct.tolerance_lower = 3277;
        direct.tolerance_upper = 6554;
    }
    // Entries that stand for the window evaluation: by item data and by text.
    static int windowEntries(const QComboBox* list) {
        int n = 0;
        for (int i = 0; i < list->count(); ++i) {
            n += list->itemData(i).toInt() == 3 || list->itemText(i) == "Fenster" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(WindowEvaluationAfterReconnect, IsOfferedExactlyOnceAgain) {
    const char* const lists[] = {"cmb_TorqueEvalMode", "cmb_AngleEvalMode"};
    ASSERT_TRUE(waitForReads(1)) << allBoxes(boxes);
    for (const char* name : lists) {
        EXPECT_EQ(windowEntries(widget<QComboBox>(name)), 1) << name;
    }

    const int disconnectsBefore = disconnects->count();
    const int readsBefore = completeReads->count();
    unplug();
    ASSERT_TRUE(waitForDisconnect(disconnectsBefore + 1));
    for (const char* name : lists) {
        EXPECT_EQ(windowEntries(widget<QComboBox>(name)), 0) << name;
    }
    plugIn(wrench);
    ASSERT_TRUE(waitForReads(readsBefore + 1)) << allBoxes(boxes);
    for (const char* name : lists) {
        auto* list = widget<QComboBox>(name);
        EXPECT_EQ(windowEntries(list), 1) << name;
        EXPECT_EQ(list->count(), 4) << name;
    }
    // The direct joint of the wrench is evaluated in the window, and the list shows it.
    EXPECT_EQ(widget<QComboBox>("cmb_TorqueEvalMode")->currentData().toInt(), 3);
    EXPECT_TRUE(boxes.boxes().empty()) << allBoxes(boxes);
}

}  // namespace
