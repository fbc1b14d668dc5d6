// The wrench state machine on the wrench link: identification, the connection report, the step
// countdowns, the family dispatch, the keep-alive and the send lock, the disconnect request and
// the content lock. The link runs over a pseudo-terminal with a simulated 847 wrench behind an
// FTDI adapter.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "records/QXlib_error.h"
#include "sim/sim_family847.h"
#include "statemachine/QuelvStateMachine.h"
#include "support/captured_stream.h"
#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/core/libstatemachine.h"
#include "wrenchlink/link_fixture.h"
#include "wrenchlink/port/tgm_codec.h"

using QXlib::ConnectionT;
using QXlib::QuelvStateMachine;
using testsupport::CapturedStream;

namespace {

constexpr uint32_t kSerial = 12345;
const char kNoNextStep[] = "next step is unknown for this device. Set next state to default (ping).\n";

// What the slots saw; the slots are plain functions, so they report here.
struct Seen {
    QuelvStateMachine* machine = nullptr;
    int connectionReports = 0;
    ConnectionT lastReport;
    int devicesLost = 0;
    int progressCalls = 0;
    QuelvStateMachine* progressMachine = nullptr;
    int progressValue = 0;
    int progressTotal = 0;
};
Seen g_seen;

void on_connection_state() {
    ++g_seen.connectionReports;
    g_seen.lastReport = g_seen.machine->get_ConnectionState();
}
void on_device_lost() {
    ++g_seen.devicesLost;
}
void on_progress(QuelvStateMachine* machine, int value, int total) {
    ++g_seen.progressCalls;
    g_seen.progressMachine = machine;
    g_seen.progressValue = value;
    g_seen.progressTotal = total;
}

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The state machine with what a test needs to reach: the dispatch maps, the connection mode and
// a stand-in send operation for the family. The 847 driver's step operations are taken out of
// the maps while it lives, so that what shows is the core's own behaviour; its destruction puts
// them back.
class Machine : public QuelvStateMachine {
public:
    Machine() {
        g_seen.machine = this;
        cb_ConnectionState = on_connection_state;
        cb_DeviceLost = on_device_lost;
        familyMaps().send.erase(847);
        familyMaps().answer.erase(847);
        familyMaps().nextStep.erase(847);
        familyMaps().enterStep.erase(847);
    }
    ~Machine() override {
        familyMaps().send.erase(847);
        BuildFamilyMaps();
        g_seen.machine = nullptr;
    }

    using QuelvStateMachine::familyMaps;
    using QuelvStateMachine::FamilyMaps;

    void setTransparent(bool on) { mode_ = on ? MODE_TRANSPARENT : MODE_DIRECT; }

    // Installs sendStandIn as the 847 send operation.
    void standInFor847() { familyMaps().send[847] = static_cast<SendOperation>(&Machine::sendStandIn); }
    bool sendStandIn(int, bool& keepLocked) {
        ++sends;
        keepLocked = keepLockedAfterSend;
        return true;
    }
    int sends = 0;
    bool keepLockedAfterSend = true;

    bool stepUntil(const std::function<bool()>& done, int maxSteps = 400) {
        for (int i = 0; i < maxSteps && !done(); ++i) step();
        return done();
    }
};

// A simulated 847 wrench (type code 20, serial number 12345) behind an FTDI adapter.
struct Wrench847 : ::testing::Test {
    static sim::DeviceInfo info(uint8_t typeCode = 20, uint8_t mode = 1) {
        sim::DeviceInfo i;
        i.mode = mode;
        i.type_code = typeCode;
        i.serial_number = kSerial;
        return i;
    }
    void SetUp() override { g_seen = Seen(); }
    void connect(uint8_t typeCode = 20, uint8_t mode = 1) {
        wrench = std::make_unique<wltest::WrenchOnPty>(info(typeCode, mode));
        family = std::make_unique<sim::Family847>(wrench->wrench, sim::Scenario847());
        adapters.add(wrench->path(), "FT012345");
    }
    // The telegrams the wrench received (since it was last cleared) before a marker that goes
    // out now: what the link sent so far, without waiting for time to pass.
    std::vector<sim::Telegram> sentBeforeMarker(QuelvStateMachine& sm) {
        return wltest::sent_before_marker(sm, wrench->wrench);
    }
    // Restarts the capture of standard output and returns what it caught so far.
    std::string takeOutput() {
        std::string text = out->text();
        out = std::make_unique<CapturedStream>(1);
        return text;
    }

    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;  // no COM port leads anywhere
    // The wrench's handlers use the family: the wrench stops answering before the family goes.
    std::unique_ptr<sim::Family847> family;
    std::unique_ptr<wltest::WrenchOnPty> wrench;
    std::unique_ptr<CapturedStream> out = std::make_unique<CapturedStream>(1);
    CapturedStream err{2};
};

using Identification = Wrench847;

TEST_F(Identification, ReachesFirmwareAndPingsWhenTheFamilyNamesNoNextStep) {
    connect();
    Machine sm;
    ASSERT_TRUE(sm.manageHardware(HW_FTDI, 0x0403, 0xE848));
    ASSERT_TRUE(sm.stepUntil([&] { return sm.LastReportedState() == LSM_STATE_FIRMWARE; }));

    EXPECT_EQ(sm.get_Device().get_ModelFamily(), 847);
    EXPECT_TRUE(sm.get_Device().IsOnline());
    EXPECT_EQ(sm.machine()->target_state, LSM_STATE_FIRMWARE);
    EXPECT_EQ(sm.machine()->target_substate, QuelvStateMachine::kStepPing);
    EXPECT_EQ(sm.NoAnswerCountdown(), 3);
    const ConnectionT report = sm.get_ConnectionState();
    EXPECT_EQ(report.kind, ConnectionT::KindFtdi);
    EXPECT_EQ(report.substate, 1);
    const std::string log = takeOutput();
    EXPECT_NE(log.find("disconnected\n"), std::string::npos) << log;
    EXPECT_EQ(count_of(log, kNoNextStep), 1) << log;

    // The same core state notified again is ignored: no second connection, no report.
    const int reports = g_seen.connectionReports;
    EXPECT_FALSE(sm.stateReached());
    EXPECT_EQ(g_seen.connectionReports, reports);
    EXPECT_EQ(takeOutput(), "");
}

TEST_F(Identification, ABootloaderIsLoggedWithItsTypeCodeAndStartsTheWait) {
    connect(0x14, 0);
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    const time_t before = std::time(nullptr);
    ASSERT_TRUE(sm.stepUntil([&] { return sm.LastReportedState() == LSM_STATE_BOOTLOADER; }));
    const time_t after = std::time(nullptr);
    EXPECT_NE(takeOutput().find("bootloader connected (14)\n"), std::string::npos);
    EXPECT_GE(QuelvStateMachine::BootloaderWaitTime(), before + 2);
    EXPECT_LE(QuelvStateMachine::BootloaderWaitTime(), after + 2);
    EXPECT_EQ(sm.get_ConnectionState().substate, 2);
    EXPECT_EQ(sm.get_Device().get_TypeCode(), 255) << "the device record is reset";
    // The target is the firmware: the core starts it, and the wrench is identified there.
    ASSERT_TRUE(sm.stepUntil([&] { return sm.LastReportedState() == LSM_STATE_FIRMWARE; }));
}

TEST_F(Identification, AFamilyWithoutDriverStopsTheLinkAtStepFive) {
    connect(32);  // family 829
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    int thrownCode = -1;
    for (int i = 0; i < 400 && thrownCode < 0; ++i) {
        try {
            sm.step();
        } catch (const QXlib_error& error) {
            thrownCode = error.get_Code();
        }
    }
    ASSERT_EQ(thrownCode, QXLIB_ERR_UNKNOWN_DEVICE);
    EXPECT_EQ(sm.machine()->state, LSM_STATE_FIRMWARE);
    EXPECT_EQ(sm.LastReportedState(), LSM_STATE_FIRMWARE);
    EXPECT_EQ(sm.machine()->target_substate, QuelvStateMachine::kStepNone);
    EXPECT_NE(sm.get_ConnectionState().substate, 1) << "no connection report for the firmware";
    const int reports = g_seen.connectionReports;

    wrench->wrench.clear_received();
    for (int i = 0; i < 30; ++i) EXPECT_NO_THROW(sm.step());
    EXPECT_EQ(sm.machine()->state, LSM_STATE_FIRMWARE);
    EXPECT_EQ(sm.machine()->target_substate, QuelvStateMachine::kStepNone);
    EXPECT_EQ(g_seen.connectionReports, reports);
    // The keep-alive has no family to send for.
    sm.KeepAlive();
    sm.KeepAlive();
    EXPECT_TRUE(sentBeforeMarker(sm).empty()) << "the link sends nothing more";
}

TEST_F(Identification, ADisconnectRequestDropsTheWrenchAtTheNextStep) {
    connect();
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ASSERT_TRUE(sm.stepUntil([&] { return sm.LastReportedState() == LSM_STATE_FIRMWARE; }));
    takeOutput();

    sm.disconnectRequest = true;
    EXPECT_TRUE(sm.sendNextTelegram()) << "the send decision is taken, nothing is sent";
    EXPECT_FALSE(sm.disconnectRequest);
    EXPECT_TRUE(sm.machine()->disconnect_request);
    sm.step();
    EXPECT_EQ(sm.LastReportedState(), LSM_STATE_NO_PORT);
    // The read that the connection began ends with it.
    EXPECT_EQ(takeOutput(), "read cut off\ndevice lost\n");
    const ConnectionT report = sm.get_ConnectionState();
    EXPECT_EQ(report.kind, ConnectionT::KindNone);
    EXPECT_EQ(report.substate, 0);
    EXPECT_FALSE(sm.get_Device().IsOnline());
}

// The report follows every change of the core state: the kind from the port the channel holds
// (its own numbering, not the link's hardware types), the substate from the state.
TEST(ConnectionReport, KindFromThePortAndSubstateFromTheState) {
    struct Row {
        int hardwareType;
        int state;
        int kind;
        int substate;
    };
    // In order: each row changes the state, the unknown state 7 keeps the substate before it.
    const std::vector<Row> rows = {
        {HW_SERIAL, LSM_STATE_NO_DEVICE, ConnectionT::KindCom, 0},
        {HW_USB, LSM_STATE_BOOTLOADER, ConnectionT::KindUsb, 2},
        {HW_FTDI, LSM_STATE_NO_DEVICE, ConnectionT::KindFtdi, 0},
        {HW_NONE, LSM_STATE_BOOTLOADER, ConnectionT::KindNone, 2},
        {HW_USB, 7, ConnectionT::KindNone, 2},
        {HW_FTDI, LSM_STATE_NO_PORT, ConnectionT::KindNone, 0},
    };
    g_seen = Seen();
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    CapturedStream out(1);
    Machine sm;
    int reports = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "hardware type " << row.hardwareType << ", state " << row.state);
        sm.getChannel()->hardware_type = row.hardwareType;
        sm.machine()->state = row.state;
        EXPECT_FALSE(sm.stateReached());
        ++reports;
        EXPECT_EQ(g_seen.connectionReports, reports);
        EXPECT_EQ(g_seen.lastReport.kind, row.kind) << "seen by the slot";
        EXPECT_EQ(g_seen.lastReport.substate, row.substate) << "seen by the slot";
    }
    EXPECT_NE(out.text().find("unknown state\n"), std::string::npos);
}

TEST(ConnectionReport, AKnownTypeOnlyPingsAndIsNotReported) {
    g_seen = Seen();
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    CapturedStream out(1);
    Machine sm;
    sm.AddKnownType(20);
    sm.machine()->device_type = 20;
    sm.machine()->state = LSM_STATE_FIRMWARE;
    sm.stateReached();
    EXPECT_EQ(sm.machine()->target_substate, QuelvStateMachine::kStepPing);
    EXPECT_EQ(g_seen.connectionReports, 0);
    EXPECT_EQ(out.text(), "") << "steps 4 and 255 did not run";
    sm.ClearKnownTypes();
    EXPECT_FALSE(sm.IsKnownType(20));
}

// The countdown by step, read back from the core's no-answer counter and the machine's own,
// and the idle counter that a send decision (and a time-out) sets. The write steps (erase,
// blocks, presets) have a bound on a direct connection too: the one they have behind the tester.
TEST(StepCountdown, ByStepAndConnectionMode) {
    struct Row {
        int step;
        int direct;
        int transparent;
        int idle;
    };
    const std::vector<Row> rows = {
        {0, 5, 5, 1},  {3, 5, 5, 1},  {4, 5, 5, 1},    {5, 0, 0, 1},    {6, 5, 5, 1},
        {7, 5, 5, 1},  {8, 3, 5, 1},  {9, 5, 5, 1},    {10, 20, 20, 4}, {11, 20, 20, 4},
        {12, 5, 5, 1}, {25, 5, 5, 1}, {33, 20, 20, 4}, {35, 5, 5, 1},   {200, 5, 5, 1},
    };
    g_seen = Seen();
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    CapturedStream out(1);
    Machine sm;
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "step " << row.step);
        sm.setTransparent(false);
        sm.SetNextStep(row.step);
        EXPECT_EQ(sm.machine()->target_substate, row.step);
        EXPECT_EQ(sm.machine()->no_answer_counter, row.direct);
        EXPECT_EQ(sm.NoAnswerCountdown(), row.direct);
        sm.setTransparent(true);
        sm.SetNextStep(row.step);
        EXPECT_EQ(sm.machine()->no_answer_counter, row.transparent);
        EXPECT_EQ(sm.NoAnswerCountdown(), row.transparent);
        sm.setTransparent(false);

        sm.machine()->state = LSM_STATE_FIRMWARE;
        sm.machine()->idle_counter = 77;
        EXPECT_FALSE(sm.sendNextTelegram()) << "no family: the core decides";
        EXPECT_EQ(sm.machine()->idle_counter, row.idle);
        sm.machine()->idle_counter = 77;
        EXPECT_FALSE(sm.handleTimeout());
        EXPECT_EQ(sm.machine()->idle_counter, row.idle);
    }
    // Outside the firmware the decision is the core's, the idle counter stays.
    sm.machine()->state = LSM_STATE_NO_DEVICE;
    sm.machine()->idle_counter = 77;
    EXPECT_FALSE(sm.sendNextTelegram());
    EXPECT_EQ(sm.machine()->idle_counter, 77);
}

struct Dispatch : ::testing::Test {
    void SetUp() override { g_seen = Seen(); }
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    CapturedStream out{1};
};

TEST_F(Dispatch, AskingForTheNextStepWithoutAFamilyLogsAndPings) {
    Machine sm;
    ASSERT_EQ(sm.get_Device().get_ModelFamily(), 255);
    sm.SetNextStep(QuelvStateMachine::kStepAskNext);
    EXPECT_EQ(sm.machine()->target_state, LSM_STATE_FIRMWARE);
    EXPECT_EQ(sm.machine()->target_substate, QuelvStateMachine::kStepPing);
    EXPECT_EQ(out.text(), kNoNextStep);
}

TEST_F(Dispatch, ReadingEverythingEmptiesTheImageForAnyFamily) {
    Machine sm;
    for (int family : {829, 255, 847}) {
        SCOPED_TRACE(family);
        sm.get_Device().set_ModelFamily(family);
        sm.get_Joints().resize(2);
        sm.get_Sequences().resize(1);
        sm.get_Results().resize(3);
        sm.Reload();
        EXPECT_EQ(sm.machine()->target_substate, QuelvStateMachine::kStepReadAll);
        EXPECT_TRUE(sm.get_Joints().empty());
        EXPECT_TRUE(sm.get_Sequences().empty());
        EXPECT_TRUE(sm.get_Results().empty());
    }
}

TEST_F(Dispatch, BuildingTheMapsTwiceLeavesOneEntryPerFamily) {
    Machine sm;
    QuelvStateMachine::BuildFamilyMaps();
    QuelvStateMachine::BuildFamilyMaps();
    const Machine::FamilyMaps& maps = Machine::familyMaps();
    auto keys = [](const auto& map) {
        std::vector<int> k;
        for (const auto& entry : map) k.push_back(entry.first);
        return k;
    };
    EXPECT_EQ(keys(maps.keepAlive), (std::vector<int>{846, 847, 874}));
    EXPECT_EQ(keys(maps.nameFilter), (std::vector<int>{846, 847}));
    EXPECT_EQ(maps.keepAlive.at(847), &QuelvStateMachine::keep_alive_847);
    EXPECT_EQ(maps.keepAlive.at(846), &QuelvStateMachine::keep_alive_846);
    EXPECT_EQ(maps.keepAlive.at(874), &QuelvStateMachine::keep_alive_874);
}

TEST_F(Dispatch, AFamilyWithoutItsOwnFilterGetsEveryFilterInTurn) {
    struct Row {
        int family;
        const char* filtered;
    };
    // ' only the 846 drops, @ only the 847, | the 846 (above 'z'), { both.
    const std::vector<Row> rows = {
        {846, "ab@cd"},
        {847, "a'bc|d"},
        {874, "abcd"},
        {829, "abcd"},
    };
    Machine sm;
    for (const Row& row : rows) {
        EXPECT_EQ(sm.FilterName(row.family, "a'b@c|{d"), row.filtered) << row.family;
    }
}

TEST_F(Dispatch, ALastResultIsTakenOnlyFromAn847) {
    Machine sm;
    KEY_LAST_RESULT record;
    for (int typeCode : {19, 3}) {
        SCOPED_TRACE(typeCode);
        sm.get_Device().InitFromTypeCode(typeCode);
        try {
            sm.SaveLastResult(record);
            ADD_FAILURE() << "no error";
        } catch (const QXlib_error& error) {
            EXPECT_EQ(error.get_Code(), QXLIB_ERR_UNKNOWN_DEVICE);
            EXPECT_EQ(error.get_Message(),
                      "bool QXlib::QuelvStateMachine::SaveLastResult(const KEY_LAST_RESULT&)");
        }
    }
    sm.get_Device().Reset();
    EXPECT_THROW(sm.SaveLastResult(record), QXlib_error);
    sm.get_Device().InitFromTypeCode(20);
    EXPECT_TRUE(sm.SaveLastResult(record));
}

TEST_F(Dispatch, AFreshMachineHasItsDefaults) {
    Machine sm;
    EXPECT_EQ(sm.LastReportedState(), 5);
    EXPECT_EQ(sm.NoAnswerCountdown(), 5);
    EXPECT_TRUE(sm.deleteDataOnWrench);
    EXPECT_FALSE(sm.importUnusedFastenerSettings);
    EXPECT_FALSE(sm.assemblyObjectEnabled);
    EXPECT_FALSE(sm.importDialogEnabled);
    EXPECT_FALSE(sm.disconnectRequest);
    EXPECT_TRUE(sm.writeAll);
    EXPECT_EQ(sm.stepParameter, 0);
    EXPECT_EQ(sm.get_Device().get_TypeCode(), 255);
    const QXlib::QXlib_LastResult& last = sm.lastResult;
    EXPECT_EQ(last.result, 3);
    EXPECT_EQ(last.counter + last.recordByte0 + last.recordByte1 + last.targetTorque + last.targetAngle +
                  last.torque + last.angle + last.unit + last.torqueTolerance1 + last.torqueTolerance2 +
                  last.angleTolerance1 + last.angleTolerance2,
              0);
    EXPECT_EQ(last.resultId, 0u);
    EXPECT_TRUE(last.text.empty());

    // The slots nobody replaces answer no; the others are empty.
    std::string identifier = "x";
    EXPECT_FALSE(sm.cb_AssemblyObject(identifier));
    EXPECT_FALSE(sm.cb_ExtendedData({{1, "a"}}));
    EXPECT_EQ(sm.cb_SpareQuery(), 0);
    unsigned char block[8] = {};
    sm.cb_ClockSource(block, sizeof block);
    EXPECT_TRUE(std::all_of(std::begin(block), std::end(block), [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(sm.cb_Error, nullptr);
    EXPECT_EQ(sm.cb_LastResult, nullptr);
    EXPECT_EQ(sm.cb_DeviceDataComplete, nullptr);

    // Reports reach their slots only when set.
    EXPECT_FALSE(sm.ReportError(QXlib_error(QXLIB_ERR_UNKNOWN_DEVICE, "x")));
    sm.ReportProgress(1, 2);
    sm.cb_ReadingProgress = on_progress;
    sm.ReportProgress(7, 9);
    EXPECT_EQ(g_seen.progressCalls, 1);
    EXPECT_EQ(g_seen.progressMachine, &sm);
    EXPECT_EQ(g_seen.progressValue, 7);
    EXPECT_EQ(g_seen.progressTotal, 9);

    std::ostringstream pair;
    QXlib::operator<<(pair, std::make_pair(3, 14));
    EXPECT_EQ(pair.str(), "3.14");
}

// Behind the tester a wrench that stops answering is lost when the countdown of its step runs
// out: from then on every send decision frees the slot and reports the loss, until a telegram
// reloads the countdown, and nothing more of the step goes out.
TEST_F(Dispatch, ARunOutCountdownReportsTheLossAtEachSendDecision) {
    Machine sm;
    sm.standInFor847();
    sm.get_Device().InitFromTypeCode(20);
    sm.machine()->state = LSM_STATE_FIRMWARE;
    sm.setTransparent(true);
    sm.SetNextStep(9);
    ASSERT_EQ(sm.NoAnswerCountdown(), 5);
    for (int decision = 1; decision <= 4; ++decision) {
        EXPECT_TRUE(sm.sendNextTelegram());
        EXPECT_EQ(g_seen.devicesLost, 0) << decision;
    }
    // The first decision keeps the send lock for its answer, which never comes.
    for (int decision = 5; decision <= 7; ++decision) {
        EXPECT_TRUE(sm.sendNextTelegram());
        EXPECT_EQ(g_seen.devicesLost, decision - 4) << "once per decision";
        EXPECT_EQ(sm.NoAnswerCountdown(), 0);
    }
    EXPECT_EQ(sm.sends, 4) << "the held lock never blocked the machine's own decisions, and the read "
                              "went no further once the wrench was lost";
    EXPECT_EQ(sm.machine()->target_substate, QuelvStateMachine::kStepNone);
    EXPECT_EQ(out.text().find("MUTEX is locked"), std::string::npos);
    sm.handleTimeout();
}

// A machine that ends while its exchange awaits the answer does not leave the process-wide send
// lock taken for the next one.
TEST_F(Dispatch, AnEndingMachineGivesTheSendLockBack) {
    for (int machine = 1; machine <= 2; ++machine) {
        SCOPED_TRACE(machine);
        Machine sm;
        sm.standInFor847();
        sm.get_Device().InitFromTypeCode(20);
        sm.machine()->state = LSM_STATE_FIRMWARE;
        sm.SetNextStep(9);
        EXPECT_TRUE(sm.sendNextTelegram());
        EXPECT_EQ(sm.sends, 1) << "the send lock was free";
    }
    EXPECT_EQ(out.text().find("MUTEX is locked"), std::string::npos);
}

// Keep-alive over the pty: nothing while a telegram went out since the last call, the family's
// keep-alive otherwise, never while an exchange holds the send lock.
TEST_F(Wrench847, KeepAliveSendsThePingOnlyOnTheSecondIdleCall) {
    connect();
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ASSERT_TRUE(sm.stepUntil([&] { return sm.LastReportedState() == LSM_STATE_FIRMWARE; }));
    const uint8_t lastCommand = sm.lastCommand();
    wrench->wrench.clear_received();

    sm.KeepAlive();  // only marks the link idle
    sm.KeepAlive();
    const uint8_t* wire = tgm_wire(sm.sendBuffer());
    EXPECT_EQ(std::vector<uint8_t>(wire, wire + tgm_wire_size(sm.sendBuffer())),
              (std::vector<uint8_t>{0xAB, 0x07, 0xC3, 0x39, 0x30, 0x00, 0x00, 0xFF, 0x00, 0xDD}));
    EXPECT_EQ(sm.lastCommand(), lastCommand) << "the keep-alive is not recorded";
    std::vector<sim::Telegram> got = sentBeforeMarker(sm);
    ASSERT_EQ(got.size(), 1u) << "the first call sent nothing";
    EXPECT_EQ(got[0].command, 0xC3);
    EXPECT_EQ(got[0].payload, (sim::Bytes{0x39, 0x30, 0x00, 0x00, 0xFF, 0x00}));

    // A send decision on the observer's thread holds the send lock for its answer.
    sm.standInFor847();
    std::thread observer([&] {
        auto content = sm.LockContent();
        sm.sendNextTelegram();
    });
    observer.join();
    EXPECT_EQ(sm.sends, 1);
    wrench->wrench.clear_received();
    sm.KeepAlive();
    sm.KeepAlive();
    sm.KeepAlive();
    // The time-out frees it. The decision sent a telegram, so the first call after it only
    // marks the link idle; the keep-alive follows, and nothing came before it.
    sm.handleTimeout();
    sm.KeepAlive();
    sm.KeepAlive();
    got = sentBeforeMarker(sm);
    ASSERT_EQ(got.size(), 1u) << "nothing went out while the lock was held";
    EXPECT_EQ(got[0].command, 0xC3);

    // While another thread holds the content lock the keep-alive neither waits nor sends.
    std::atomic<bool> held{false};
    std::atomic<bool> done{false};
    std::thread panel([&] {
        auto content = sm.LockContent();
        held = true;
        while (!done) std::this_thread::yield();
    });
    while (!held) std::this_thread::yield();
    wrench->wrench.clear_received();
    sm.KeepAlive();
    sm.KeepAlive();
    done = true;
    panel.join();
    sm.KeepAlive();
    sm.KeepAlive();
    got = sentBeforeMarker(sm);
    ASSERT_EQ(got.size(), 1u) << "nothing went out while the lock was held";
    EXPECT_EQ(got[0].command, 0xC3);
}

// The observer steps the machine while the user interface reloads and reads the image under the
// content lock, and the watchdog sends keep-alives. Run in the ThreadSanitizer build too.
TEST_F(Wrench847, TheImageIsReadUnderTheContentLockWhileTheObserverSteps) {
    connect();
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ASSERT_TRUE(sm.stepUntil([&] { return sm.LastReportedState() == LSM_STATE_FIRMWARE; }));
    std::atomic<bool> stop{false};
    std::atomic<long> steps{0};
    // A pause between steps, as the observer's timer gives them: without one the step takes the
    // (unfair) lock back at once and can starve this thread for good.
    std::thread observer([&] {
        while (!stop) {
            sm.step();
            ++steps;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::thread watchdog([&] {
        while (!stop) {
            sm.KeepAlive();
            std::this_thread::yield();
        }
    });
    size_t seen = 0;
    int identified = 0;  // rounds that saw the wrench online
    for (int round = 0; round < 2000 || steps < 200; ++round) {
        sm.Reload();
        {
            auto content = sm.LockContent();
            seen += sm.get_Joints().size() + sm.get_Sequences().size() + sm.get_Results().size();
            identified += sm.get_Device().IsOnline() && sm.machine()->target_substate >= 0 ? 1 : 0;
        }
        std::this_thread::yield();
    }
    stop = true;
    observer.join();
    watchdog.join();
    EXPECT_GT(steps.load(), 0);
    EXPECT_GT(identified, 0);
    EXPECT_EQ(seen, 0u);
}

// The user interface edits the image while the observer begins new reads (each empties the
// image) and steps the machine. Run in the ThreadSanitizer build too.
TEST_F(Wrench847, ImageEditsAndNewReadsTakeTurnsUnderTheContentLock) {
    connect();
    Machine sm;
    sm.manageHardware(HW_FTDI, 0x0403, 0xE848);
    ASSERT_TRUE(sm.stepUntil([&] { return sm.LastReportedState() == LSM_STATE_FIRMWARE; }));
    auto sequence = [](int id, const char* name) {
        QXlib::QXlib_Seq s;
        s.device_seq_id = id;
        s.seq_name = name;
        s.device_joint_ids = {1};
        return s;
    };
    std::atomic<bool> stop{false};
    std::atomic<long> steps{0};
    // Paused between steps like the observer in use (see above).
    std::thread observer([&] {
        while (!stop) {
            sm.SetNextStep(QuelvStateMachine::kStepReadAll);
            sm.step();
            ++steps;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    for (int round = 0; round < 300 || steps < 300; ++round) {
        QXlib::QXlib_Seq first;
        {
            auto content = sm.LockContent();
            if (sm.get_Sequences().empty()) {
                sm.get_Sequences() = {sequence(0, "A"), sequence(1, "B"), sequence(2, "C")};
            }
            first = sm.get_Sequences().front();
        }
        for (QXlib::ManipFunction kind : {QXlib::MoveDown, QXlib::MoveUp, QXlib::Delete}) {
            try {
                sm.ManipulateSequences(kind, first);
            } catch (const QXlib_error& error) {
                // The read emptied the image (12), or the wrench went meanwhile (1).
                EXPECT_TRUE(error.get_Code() == QXLIB_ERR_DATA_CONSISTENCY ||
                            error.get_Code() == QXLIB_ERR_UNKNOWN_DEVICE)
                    << error.what();
            }
        }
        auto content = sm.LockContent();
        const auto& image = sm.get_Sequences();
        for (size_t i = 0; i < image.size(); ++i) EXPECT_EQ(image[i].device_seq_id, static_cast<int>(i));
    }
    stop = true;
    observer.join();
}

}  // namespace
