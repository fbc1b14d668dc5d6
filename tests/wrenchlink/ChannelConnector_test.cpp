// The tester's text protocol: the answer table of PXC_Connector, and whole dialogues with the
// simulated tester on a COM slot.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/sim_runner.h"
#include "support/captured_stream.h"
#include "support/pty_pair.h"
#include "wrenchlink/link_fixture.h"
#include "wrenchlink/manager/ChannelConnector.h"
#include "wrenchlink/manager/HwChannel.h"

using testsupport::CapturedStream;
using VHT_ChannelManager::HardwareConfig;
using VHT_ChannelManager::HwChannel;
using VHT_ChannelManager::KnownSN;
using VHT_ChannelManager::PXC_Connector;
using VHT_ChannelManager::PxcTopics;
using wltest::ComPorts;
using wltest::TesterOnPty;

namespace {

// COM slot number that every dialogue maps to the simulated tester's pseudo-terminal before it
// opens the serial slot with it.
constexpr int kCom = 5;
using Entries = std::vector<KnownSN>;

// Topic numbers index the texts sent on the line. The dialogues below show topic 1, "<|>", going
// out first and topic 2, "PXC_LST", following it.
TEST(Topics, TheTopicTexts) {
    EXPECT_EQ(
        PxcTopics,
        (std::map<int, std::string>{
            {1, "<|>"}, {2, "PXC_LST"}, {3, "PXC_SER"}, {4, "PXC_DAT"}, {5, "PXC_OK"}, {6, "PXC_ERR"}}));
}

// A connector without slot: its steps send and read nothing, so answers can be fed one by one.
struct Answers : ::testing::Test {
    // Built with a null slot, so the steps send and read nothing. Each answer must be put into
    // receiveBuffer by hand before handleTopic runs.
    PXC_Connector connector{nullptr};

    // Returns handleTopic's verdict: true once the topic is finished, false while it still expects
    // lines. For example, the list stays open after "PXC_OK,2" until its second list line arrives.
    bool feed(int topic, const std::string& line) {
        connector.receiveBuffer() = line;
        return connector.handleTopic(topic);
    }
};

TEST_F(Answers, Attention) {
    EXPECT_EQ(connector.nextTopic(), 1) << "a new connector starts with the attention request";
    EXPECT_TRUE(feed(1, "PXC_OK"));
    EXPECT_EQ(connector.nextTopic(), 2);

    struct Case {
        std::string line;
        int next;
    };
    // An error code of 5 ends the dialogue, giving next topic 0. Every other error code, a bare
    // error and any other answer fall back to the attention request, topic 1. None of them
    // connects.
    for (const Case& c : {Case{"PXC_ERR,1", 1}, Case{"PXC_ERR,0", 1}, Case{"PXC_ERR", 1},
                          Case{"PXC_ERR,5", 0}, Case{"PXC_OK,1", 1}, Case{"hello", 1}}) {
        SCOPED_TRACE(c.line);
        // probe(true) sets the next topic back to 1, so each case starts from the attention
        // request rather than from where the previous case left off.
        connector.probe(true);  // next topic 1
        EXPECT_TRUE(feed(1, c.line));
        EXPECT_EQ(connector.nextTopic(), c.next);
        EXPECT_FALSE(connector.isConnected());
    }
}

TEST_F(Answers, AnEmptyList) {
    // A count of zero finishes the list topic at once. There is nothing to wait for, so the next
    // topic is 0 and the list stays empty.
    EXPECT_TRUE(feed(2, "PXC_OK,0"));
    EXPECT_EQ(connector.nextTopic(), 0);
    EXPECT_TRUE(connector.serialNumbers().empty());
}

TEST_F(Answers, AListOfTwo) {
    // The count sets two outstanding lines. The third field of each list line gives availability:
    // 1 is available and 0 is not.
    EXPECT_FALSE(feed(2, "PXC_OK,2"));
    EXPECT_EQ(connector.outstandingListLines(), 2);
    EXPECT_FALSE(feed(2, "PXC_LST,1001,1"));
    EXPECT_TRUE(feed(2, "PXC_LST,1002,0"));
    EXPECT_EQ(connector.nextTopic(), 0);
    EXPECT_EQ(connector.serialNumbers(), (Entries{{"1001", true}, {"1002", false}}));
}

TEST_F(Answers, UnexpectedLinesInAList) {
    // Trace: a list line with no count before it is dropped, but the topic still counts as
    // handled. "PXC_OK,1" opens one line. A new count while that line is outstanding ends the
    // handling, yet the following list line is still stored. An error in the middle of a list
    // clears the outstanding count and returns to attention.
    EXPECT_TRUE(feed(2, "PXC_LST,1001,1")) << "no list line is outstanding";
    EXPECT_TRUE(connector.serialNumbers().empty());
    EXPECT_FALSE(feed(2, "PXC_OK,1"));
    EXPECT_TRUE(feed(2, "PXC_OK,5")) << "a count while a line is outstanding";
    EXPECT_TRUE(feed(2, "PXC_LST,1001,")) << "nothing behind the second comma: not available";
    EXPECT_EQ(connector.serialNumbers(), (Entries{{"1001", false}}));
    EXPECT_FALSE(feed(2, "PXC_OK,1"));
    EXPECT_TRUE(feed(2, "PXC_ERR,1"));
    EXPECT_EQ(connector.outstandingListLines(), 0);
    EXPECT_EQ(connector.nextTopic(), 1);
}

TEST_F(Answers, CheckAndDataMode) {
    struct Case {
        int topic;
        std::string line;
        bool connected;
        int next;
    };
    // Topic 3 checks a wrench: "PXC_OK,1" connects, while 0 or an empty value does not. Error 1 or
    // a bare OK falls back to attention, and error 7 ends. Topic 4 enters data mode: it connects
    // only when the echoed number equals the argument "1001", so "1002" fails.
    const std::vector<Case> cases = {
        {3, "PXC_OK,1", true, 0},    {3, "PXC_OK,0", false, 0},    {3, "PXC_OK,", false, 0},
        {3, "PXC_ERR,1", false, 1},  {3, "PXC_ERR,7", false, 0},   {3, "PXC_OK", false, 1},
        {4, "PXC_OK,1001", true, 0}, {4, "PXC_OK,1002", false, 0}, {4, "PXC_ERR,0", false, 1},
        {4, "garbage", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Both calls store the serial number as the argument that the next step sends; the check
        // on the following line confirms it for either path.
        if (c.topic == 3)
            connector.checkConnecting(true, "1001");
        else
            connector.connect(true, "1001");
        EXPECT_EQ(connector.argument(), "1001");
        EXPECT_TRUE(feed(c.topic, c.line));
        EXPECT_EQ(connector.isConnected(), c.connected);
        EXPECT_EQ(connector.nextTopic(), c.next);
    }
}

TEST_F(Answers, ACheckUpdatesTheAvailabilityOfItsNumber) {
    feed(2, "PXC_OK,2");
    feed(2, "PXC_LST,1001,0");
    feed(2, "PXC_LST,1002,0");
    // A successful check of 1001 sets that list entry to available. The other entry, 1002, keeps
    // its value.
    connector.checkConnecting(true, "1001");
    feed(3, "PXC_OK,1");
    EXPECT_EQ(connector.serialNumbers(), (Entries{{"1001", true}, {"1002", false}}));
}

TEST_F(Answers, AnUnknownTopic) {
    CapturedStream out(1);
    // An unknown topic is reported as finished. Two stdout lines give the topic number and the
    // text that was received.
    EXPECT_TRUE(feed(9, "xyz"));
    EXPECT_EQ(out.text(),
              "handleTopic: Start to handle topic - 9\nhandleTopic: Cann't handle unknown topic - xyz\n");
}

TEST(Connectors, OnlyTheThreeKindsExist) {
    CapturedStream err(2);
    // Only types 1 to 3 give a connector. Type 4 gives null and writes an error line to stderr.
    EXPECT_EQ(VHT_ChannelManager::createChannelConnector(nullptr, 4), nullptr);
    EXPECT_EQ(err.text(), "createChannelConnector: Error. Unknown connector type. \n");
    EXPECT_NE(VHT_ChannelManager::createChannelConnector(nullptr, 1), nullptr);
    EXPECT_NE(VHT_ChannelManager::createChannelConnector(nullptr, 2), nullptr);
    auto pxc = VHT_ChannelManager::createChannelConnector(nullptr, 3);
    ASSERT_NE(pxc, nullptr);
    // The connector of type 3 reports no direct connection, because its wrenches sit behind the
    // tester.
    EXPECT_FALSE(pxc->isDirectConnection(0));
}

// --- dialogues with the simulated tester -----------------------------------------------------------

struct Dialogue : ::testing::Test {
    ComPorts ports;
    TesterOnPty sim;
    HwChannel slot;

    void SetUp() override {
        // The tester knows 1001 as available and 1002 as not available. The ordering in SetUp
        // matters: the COM number must be mapped to the pty before openSlot looks it up.
        sim.tester.add_wrench("1001", true);
        sim.tester.add_wrench("1002", false);
        ports.map(kCom, sim.path());
        ASSERT_TRUE(slot.openSlot(HW_SERIAL, HardwareConfig(HW_SERIAL, kCom, 0)));
    }
    void TearDown() override { slot.closeSlot(HW_SERIAL); }

    // Detection steps until the slot reports it finished.
    int detect() {
        // Counts the detectStep calls that returned true. The cap of 50 stops a dialogue that
        // never finishes from hanging the test.
        int steps = 0;
        while (slot.detectStep(VHT_ChannelManager::CONNECTOR_PXC) && steps < 50) ++steps;
        return steps;
    }
    std::vector<std::string> lines() const { return sim.tester.received_lines(); }
};

TEST_F(Dialogue, ADetectionGivesTheTestersList) {
    const int steps = detect();
    // The tester received exactly one attention request and one list request, so no topic was
    // repeated.
    EXPECT_EQ(steps, 2) << "connector and attention go on; the list ends the detection";
    EXPECT_EQ(slot.knownSNs(), (Entries{{"1001", true}, {"1002", false}}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"<|>", "PXC_LST"}));
    EXPECT_FALSE(slot.isDirectConnection(0));

    // A second detection starts afresh and gives the same list.
    detect();
    EXPECT_EQ(slot.knownSNs(), (Entries{{"1001", true}, {"1002", false}}));
}

TEST_F(Dialogue, AnErrorCodeOneRestartsWithTheAttentionRequest) {
    // The scripted answer to the first attention request is error 1. The attention request is
    // therefore sent a second time before the list request.
    sim.tester.script("<|>", {"PXC_ERR,1"});
    detect();
    EXPECT_EQ(lines(), (std::vector<std::string>{"<|>", "<|>", "PXC_LST"}));
    EXPECT_EQ(slot.knownSNs().size(), 2u);
}

TEST_F(Dialogue, AnErrorCodeFiveEndsTheDetection) {
    sim.tester.script("<|>", {"PXC_ERR,5"});
    detect();
    EXPECT_EQ(lines(), (std::vector<std::string>{"<|>"}));
    EXPECT_TRUE(slot.knownSNs().empty());
}

TEST_F(Dialogue, ATimeOutInTheMiddleOfAListDoesNotSpoilTheNextDetection) {
    // The tester announces three lines but sends only one, so the read times out. The next
    // detection must give the full list, which shows that neither the outstanding count nor the
    // partial entry carries over.
    sim.tester.script("PXC_LST", {"PXC_OK,3", "PXC_LST,1001,1"});  // two lines never come
    CapturedStream out(1);
    detect();
    EXPECT_NE(out.text().find("receiveTopic: Read timeout, try to send again\n"), std::string::npos);
    detect();
    EXPECT_EQ(slot.knownSNs(), (Entries{{"1001", true}, {"1002", false}}));
}

TEST_F(Dialogue, ASilentTesterEndsTheDetectionWithoutNumbers) {
    sim.tester.set_silent(true);
    // With no answers, the first step still returns true and the second ends the detection without
    // any numbers.
    EXPECT_EQ(detect(), 1);
    EXPECT_TRUE(slot.knownSNs().empty());
}

// Each loop is capped at 10 steps. The tester's log shows the check ("PXC_SER,1001") going out
// before the data request ("PXC_DAT,1001").
TEST_F(Dialogue, CheckAndConnectThroughTheTester) {
    detect();
    int steps = 0;
    while (slot.checkConnectingStep("1001") && steps < 10) ++steps;
    EXPECT_TRUE(slot.isConnected());
    steps = 0;
    while (slot.connectStep("1001") && steps < 10) ++steps;
    EXPECT_TRUE(slot.isConnected());
    EXPECT_EQ(sim.tester.transparent_serial(), "1001");
    EXPECT_EQ(lines(), (std::vector<std::string>{"<|>", "PXC_LST", "PXC_SER,1001", "PXC_DAT,1001"}));
}

TEST_F(Dialogue, AWrenchThatIsNotAvailableFailsTheCheck) {
    detect();
    while (slot.checkConnectingStep("1002")) {
    }
    EXPECT_FALSE(slot.isConnected());
}

TEST_F(Dialogue, ASerialNumberThatWouldBreakTheLineIsNeverSent) {
    detect();
    const size_t before = lines().size();
    CapturedStream err(2);
    // A number containing CR LF would inject a second command into the line. Both steps refuse
    // such input at once and log the refusal on stderr.
    EXPECT_FALSE(slot.checkConnectingStep("1001\r\nPXC_DAT,1001"));
    EXPECT_FALSE(
        slot.connectStep(std::string("10\x01"
                                     "01")));
    EXPECT_FALSE(slot.isConnected());
    EXPECT_NE(err.text().find("sendNextTopic: Refused serial number"), std::string::npos);
    // Waits up to 400 for one more line to arrive at the tester, then checks that none did.
    sim.tester.wait_for_lines(before + 1, 400);
    EXPECT_EQ(lines().size(), before);
}

// A plug that sends every byte straight back.
struct LoopBack : sim::Peer {
    void on_bytes(sim::Line& line, const std::uint8_t* data, std::size_t n) override {
        // Echoes every byte, so the slot reads back exactly what it wrote.
        line.send(sim::Bytes(data, data + n));
    }
};

TEST(Simulation, OnALoopBackPlugTheSlotHearsItsSimulatedAnswers) {
    ComPorts ports;
    testsupport::PtyPair pty;
    LoopBack plug;
    sim::SimRunner runner(pty, plug);
    runner.start();
    ports.map(kCom, pty.slave_path());
    HwChannel slot;
    ASSERT_TRUE(slot.openSlot(HW_SERIAL, HardwareConfig(HW_SERIAL, kCom, 0)));
    // Simulation is switched on process-wide through a static call, so it is switched off again
    // before the test ends. The simulated answers give a single available entry, 11223344.
    HwChannel::setSimulation(true);
    CapturedStream out(1);
    int steps = 0;
    while (slot.detectStep(VHT_ChannelManager::CONNECTOR_PXC) && steps < 10) ++steps;
    EXPECT_EQ(slot.knownSNs(), (Entries{{"11223344", true}}));
    EXPECT_NE(out.text().find("writeLineRN: Send simulated topic - PXC_OK\n"), std::string::npos);
    slot.closeSlot(HW_SERIAL);
    HwChannel::setSimulation(false);
    runner.stop();
}

}  // namespace
