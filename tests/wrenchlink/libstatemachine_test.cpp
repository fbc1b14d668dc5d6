// The telegram state machine core on its own: what it does with each answer it handles itself,
// its probing decisions and its counters, over an in-memory port.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/sim_codec.h"
#include "support/captured_stream.h"
#include "support/scoped_env.h"
#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/core/libstatemachine.h"
#include "wrenchlink/scripted_port.h"

using testsupport::CapturedStream;
using wltest::Bytes;

namespace {

// What the core told its owner.
struct Recorder {
    std::vector<std::string> states;  // "state:substate" at every notification
    std::vector<std::string> logs;
    int timeouts = 0;
    void* user = nullptr;  // for a test's own callbacks
};

Recorder& recorder(lsm_machine* m) {
    return *static_cast<Recorder*>(m->owner);
}

lsm_callbacks recording_callbacks() {
    lsm_callbacks c{};
    c.log = [](lsm_machine* m, const char* text) { recorder(m).logs.push_back(text); };
    c.stateReached = [](lsm_machine* m) {
        recorder(m).states.push_back(std::to_string(m->state) + ":" + std::to_string(m->substate));
        return false;
    };
    c.handleTimeout = [](lsm_machine* m) {
        ++recorder(m).timeouts;
        return false;
    };
    return c;
}

// A wrench's answer, framed by the simulator's own encoder.
Bytes answer(uint8_t command, const Bytes& payload) {
    return sim::encode(0xAE, command, payload);
}

// Device information: mode, type, hardware version, versions 1..8, serial number 0x12345678,
// then `extra` bytes (extension byte, extension word, hardware subversion).
Bytes device_info(uint8_t mode, uint8_t type, const Bytes& extra = {}) {
    Bytes p{mode, type, 3, 1, 2, 3, 4, 5, 6, 7, 8, 0x78, 0x56, 0x34, 0x12};
    for (uint8_t byte : extra) p.push_back(byte);
    return answer(0xBF, p);
}

struct Core : ::testing::Test {
    Recorder rec;
    lsm_callbacks callbacks = recording_callbacks();
    wltest::ScriptedPort port{true};
    channel ch{};
    lsm_machine m{};

    void SetUp() override {
        channel_init(&ch);
        ch.port = port.port();
        ch.hardware_type = HW_FTDI;
        lsm_init(&m, &rec, &callbacks);
        lsm_set_channel(&m, &ch);
    }

    // Notes a request of the core with this command as sent (nothing goes out on the port).
    void noteRequest(uint8_t command, uint8_t kind = LSM_SEND_CORE) {
        tgm_start(&ch.tx, command);
        tgm_finish(&ch.tx);
        lsm_sent(&m, kind);
    }

    // One step that reads this telegram while an answer to it is awaited in the given state.
    void receive(const Bytes& telegram, int state, int substate = 0) {
        noteRequest(telegram.size() > 2 ? telegram[2] : 0xBF);
        m.state = state;
        m.substate = substate;
        m.awaiting_answer = true;
        m.idle_counter = 3;  // keeps the step from sending
        port.add_chunk(telegram);
        lsm_step(&m);
    }

    // Telegrams the core wrote, decoded by the simulator.
    std::vector<sim::Telegram> sent() {
        sim::TelegramDecoder decoder;
        return decoder.feed(port.written().data(), port.written().size());
    }
};

TEST_F(Core, AFreshMachineStartsInStateFourAndProbes) {
    EXPECT_EQ(m.state, LSM_STATE_NO_PORT);
    EXPECT_EQ(m.device_type, 255);
    EXPECT_EQ(m.last_command, 0xFF);
    EXPECT_EQ(m.idle_reload_shared, 2);
    EXPECT_EQ(m.idle_reload_own, 1);
    EXPECT_TRUE(m.probe_846);

    lsm_step(&m);
    EXPECT_EQ(rec.states, (std::vector<std::string>{"0:0"}));
    EXPECT_TRUE(m.awaiting_answer);
    EXPECT_EQ(m.flip_counter, 1);
    auto t = sent();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].command, 0xBF);
    EXPECT_EQ(t[0].payload, (Bytes{0, 0, 0, 0, 1}));
    EXPECT_TRUE(t[0].checksum_ok);
    EXPECT_EQ(m.last_command, 0xBF);

    // Nothing arrives: the next probing decision sends the 846 probe without parameter.
    port.add_result(0);
    lsm_step(&m);
    t = sent();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].command, 0x02);
    EXPECT_TRUE(t[1].payload.empty());
    EXPECT_EQ(m.flip_counter, 2);
}

TEST_F(Core, EverySixteenthProbeAcceptsTelegramsInTheWrenchsStartByte) {
    m.state = LSM_STATE_NO_DEVICE;
    for (int i = 1; i <= 20; ++i) {
        lsm_send_next_tgm(&m);
        const bool accepts = ch.rx.data[TGM_OWN_START] == 0xAE;
        EXPECT_EQ(accepts, i == 4 || i == 20) << "decision " << i;
    }
}

struct DispatchCase {
    const char* name;
    Bytes telegram;
    int state, substate;
    int target_state, target_substate;
    // expected
    std::vector<std::string> notified;
    int state_after, substate_after;
    int target_state_after, target_substate_after;
    int device_type;
    uint32_t serial;
};

TEST_F(Core, AnswersTheCoreHandlesItself) {
    const std::vector<DispatchCase> cases = {
        {"start firmware confirmed", answer(0xB7, {}), 2, 0, 1, 0, {"0:0"}, 0, 0, 1, 0, 255, 0},
        {"bootloader change confirmed", answer(0x16, {}), 1, 0, 2, 0, {}, 0, 0, 2, 0, 255, 0},
        {"846 probe answered",
         answer(0x02, {0x44, 0x33, 0x22, 0x11}),
         0,
         0,
         0,
         0,
         {},
         0,
         0,
         0,
         3,
         0,
         0x11223344},
        {"846 distinguished", answer(0x05, {1}), 0, 0, 0, 2, {"1:0"}, 1, 0, 0, 2, 0x13, 0},
        {"845 distinguished", answer(0x05, {0}), 0, 0, 0, 2, {"1:0"}, 1, 0, 0, 2, 0x12, 0},
        {"old device", answer(0x59, {10}), 0, 0, 1, 0, {"1:0"}, 1, 0, 1, 0, 4, 123456789},
        {"0x59 with another byte", answer(0x59, {11}), 0, 0, 1, 0, {}, 0, 0, 1, 0, 255, 0},
        {"get value answered", answer(0xBD, {1, 2}), 1, 0, 1, 1, {"1:1"}, 1, 0, 1, 0, 255, 0},
        {"get value not asked for", answer(0xBD, {1, 2}), 1, 0, 1, 0, {}, 1, 0, 1, 0, 255, 0},
        {"lone F9 while detecting 846", Bytes{0xF9}, 0, 0, 0, 3, {}, 0, 0, 0, 2, 255, 0},
        {"lone F9 in bootloader", Bytes{0xF9}, 2, 0, 1, 0, {"0:0"}, 0, 0, 1, 0, 255, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec = Recorder{};
        lsm_init(&m, &rec, &callbacks);
        lsm_set_channel(&m, &ch);
        m.target_state = c.target_state;
        m.target_substate = c.target_substate;
        receive(c.telegram, c.state, c.substate);
        EXPECT_EQ(rec.states, c.notified);
        EXPECT_EQ(m.state, c.state_after);
        EXPECT_EQ(m.substate, c.substate_after);
        EXPECT_EQ(m.target_state, c.target_state_after);
        EXPECT_EQ(m.target_substate, c.target_substate_after);
        EXPECT_EQ(m.device_type, c.device_type);
        EXPECT_EQ(m.serial_number, c.serial);
        EXPECT_FALSE(m.awaiting_answer);
        EXPECT_EQ(m.no_answer_counter, 10);
    }
}

// Which answers count as the answer to the request outstanding on the channel. The core waits in
// firmware for the device information of an identified wrench; the request goes out through the
// channel as the core or its owner sends it.
TEST_F(Core, AnAnswerToAnotherRequestIsDroppedBeforeAnyoneSeesIt) {
    struct Case {
        const char* name;
        uint8_t request;  // command of the telegram sent last
        Bytes answer;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"the device information asked for", 0xBF, device_info(1, 20), true},
        {"a late 846 probe answer", 0xBF, answer(0x02, {0x44, 0x33, 0x22, 0x11}), false},
        {"a late answer to a keep-alive", 0x30, device_info(0, 20), false},
        {"an old wrench's 0x59 with 10 answers any request", 0xBF, answer(0x59, {10}), true},
        {"0x59 with another first byte", 0xBF, answer(0x59, {11}), false},
        {"the 846 probe's own answer", 0x02, answer(0x02, {0x44, 0x33, 0x22, 0x11}), true},
    };
    int handled = 0;
    callbacks.handleTelegram = [](lsm_machine* m) {
        ++*static_cast<int*>(static_cast<Recorder*>(m->owner)->user);
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec = Recorder{};
        rec.user = &handled;
        handled = 0;
        lsm_init(&m, &rec, &callbacks);
        lsm_set_channel(&m, &ch);
        m.state = LSM_STATE_FIRMWARE;
        m.target_state = LSM_STATE_FIRMWARE;
        m.device_type = 20;
        m.serial_number = 0x12345678;
        m.no_answer_counter = 3;
        // The request goes out as a finished telegram through the channel.
        tgm_start_with_param(&ch.tx, c.request, 0);
        tgm_finish(&ch.tx);
        channel_send(&ch);
        lsm_sent(&m, LSM_SEND_CORE);
        m.awaiting_answer = true;
        m.idle_counter = 3;  // keeps the step from sending
        port.add_chunk(c.answer);
        lsm_step(&m);
        EXPECT_EQ(handled, c.taken ? 1 : 0) << "the owner sees only answers that are taken";
        EXPECT_EQ(m.awaiting_answer, !c.taken);
        EXPECT_EQ(m.no_answer_counter, c.taken ? 10 : 3);
        if (!c.taken) {
            EXPECT_TRUE(rec.states.empty());
            EXPECT_EQ(m.device_type, 20) << "the identity stays";
            EXPECT_EQ(m.serial_number, 0x12345678u);
            EXPECT_EQ(m.state, LSM_STATE_FIRMWARE);
        }
    }
}

// A lone 0xF9 reaches the owner whatever was asked. In firmware, where nobody knows it, it is the
// wrench saying that it does not know the request: a wrench other than the one connected. It
// counts as no answer: it reloads nothing, and the request runs into its time-out.
TEST_F(Core, AnAnswerNobodyKnowsCountsAsNoneInFirmware) {
    struct Case {
        const char* name;
        Bytes answer;
        bool ownerKnowsIt;
        bool counts;
    };
    const std::vector<Case> cases = {
        {"the owner's answer", answer(0x10, {}), true, true},
        {"a lone F9", Bytes{0xF9}, false, false},
        {"a command nobody knows", answer(0x10, {0x01}), false, false},
    };
    struct Owner {
        int seen = 0;
        bool known = false;
    } owner;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec = Recorder{};
        rec.user = &owner;
        owner = Owner{};
        owner.known = c.ownerKnowsIt;
        callbacks.handleTelegram = [](lsm_machine* m) {
            auto* o = static_cast<Owner*>(recorder(m).user);
            ++o->seen;
            m->idle_counter = 200;  // what the owner waits after a keep-alive's answer
            m->no_answer_counter = 3;
            return o->known;
        };
        lsm_init(&m, &rec, &callbacks);
        lsm_set_channel(&m, &ch);
        m.state = LSM_STATE_FIRMWARE;
        m.target_state = LSM_STATE_FIRMWARE;
        m.target_substate = 8;
        auto sendPing = [&] {
            tgm_start_with_param(&ch.tx, 0x10, 0);
            tgm_finish(&ch.tx);
            channel_send(&ch);
            lsm_sent(&m, LSM_SEND_STEP);
        };
        sendPing();
        m.awaiting_answer = true;
        m.no_answer_counter = 2;
        m.idle_counter = 1;  // the owner waits one step for the answer
        port.add_chunk(c.answer);
        lsm_step(&m);
        EXPECT_EQ(owner.seen, 1);
        if (c.counts) {
            EXPECT_FALSE(m.awaiting_answer);
            EXPECT_EQ(m.no_answer_counter, 3);
            EXPECT_EQ(m.idle_counter, 200);
            EXPECT_EQ(rec.timeouts, 0);
        } else {
            EXPECT_EQ(rec.timeouts, 1) << "the step's wait was over: the request timed out";
            EXPECT_EQ(m.no_answer_counter, 1) << "counted down from where it stood";
            EXPECT_TRUE(rec.states.empty());
            // The request went out again (the owner waits one step again); the next such answer
            // uses up what the link waits.
            sendPing();
            m.idle_counter = 1;
            port.add_chunk(c.answer);
            lsm_step(&m);
            EXPECT_EQ(rec.states, (std::vector<std::string>{"0:0"})) << "the connection is lost";
        }
    }
}

// An owner that reads records by index, one request each (the 846 and 847 memory): an answer
// carries no index. A request sent again after its time-out takes its answer from whichever of
// its sends answers first; the core drops the answer of the other send when it comes, as it
// drops a stale answer: the wait goes on as if it had not come, and neither reloads a counter.
// What the owner finds to answer an earlier send is dropped alike, and its request stays open.
TEST_F(Core, ARequestSentAgainTakesOneAnswerAndTheOtherIsDropped) {
    struct Reader {
        uint8_t index = 0;
        std::vector<uint8_t> taken;  // first payload byte of every answer taken
        bool drop = false;           // the owner finds the next answer to be an earlier one's
    } reader;
    rec.user = &reader;
    callbacks.sendNextTelegram = [](lsm_machine* m) {
        auto* r = static_cast<Reader*>(recorder(m).user);
        tgm_start_with_param(&m->chan->tx, 0x12, r->index);
        tgm_finish(&m->chan->tx);
        channel_send(m->chan);
        lsm_sent(m, LSM_SEND_STEP);
        m->idle_counter = 2;  // two steps for the answer
        return true;
    };
    callbacks.handleTelegram = [](lsm_machine* m) {
        auto* r = static_cast<Reader*>(recorder(m).user);
        if (r->drop) {
            m->drop_answer = true;
            return true;
        }
        r->taken.push_back(tgm_payload(&m->chan->rx)[0]);
        ++r->index;
        m->idle_counter = 0;  // the next request at once
        m->no_answer_counter = 5;
        return true;
    };
    m.state = LSM_STATE_FIRMWARE;
    lsm_set_target_state(&m, LSM_STATE_FIRMWARE, 9);
    m.no_answer_counter = 5;
    auto requested = [&] {
        std::vector<uint8_t> indexes;
        for (const auto& t : sent()) indexes.push_back(t.payload.at(0));
        return indexes;
    };
    auto record = [](uint8_t value) { return answer(0x12, {value}); };
    struct Step {
        const char* what;
        Bytes arrives;  // empty: nothing arrives
        bool drop;
        std::vector<uint8_t> requested;
        int idle;
        int noAnswer;
        bool open;  // the request outstanding has no answer yet
        bool owed;  // a send of another request of the step is still unanswered
    };
    lsm_step(&m);  // the first request
    ASSERT_EQ(requested(), (std::vector<uint8_t>{0}));
    const std::vector<Step> steps = {
        {"a stale answer does not use up the wait", answer(0x10, {}), false, {0}, 2, 5, true, false},
        {"no answer: one step of the wait", {}, false, {0}, 1, 5, true, false},
        {"no answer in time: sent again", {}, false, {0, 0}, 2, 4, true, false},
        {"an answer the owner finds to be an earlier one's", record(0xA0), true, {0, 0}, 2, 4, true, false},
        {"the repeat's answer is taken", record(0xA0), false, {0, 0, 1}, 2, 5, true, false},
        {"in time: the next", record(0xA1), false, {0, 0, 1, 2}, 2, 5, true, false},
        {"no answer", {}, false, {0, 0, 1, 2}, 1, 5, true, false},
        {"sent again", {}, false, {0, 0, 1, 2, 2}, 2, 4, true, false},
        {"the late answer is taken", record(0xA2), false, {0, 0, 1, 2, 2, 3}, 2, 5, true, true},
        {"the repeat's answer is dropped", record(0xA2), false, {0, 0, 1, 2, 2, 3}, 2, 5, true, false},
        {"the next is taken", record(0xA3), false, {0, 0, 1, 2, 2, 3, 4}, 2, 5, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        reader.drop = step.drop;
        if (step.arrives.empty())
            port.add_result(0);
        else
            port.add_chunk(step.arrives);
        lsm_step(&m);
        EXPECT_EQ(requested(), step.requested);
        EXPECT_TRUE(m.awaiting_answer);
        EXPECT_EQ(m.idle_counter, step.idle);
        EXPECT_EQ(m.no_answer_counter, step.noAnswer);
        EXPECT_EQ(lsm_request_open(&m, 9), step.open);
        EXPECT_EQ(lsm_sends_owed(&m, 9), step.owed);
    }
    EXPECT_EQ(reader.taken, (std::vector<uint8_t>{0xA0, 0xA1, 0xA2, 0xA3}));
    EXPECT_EQ(rec.timeouts, 2);
}

// An answer belongs to the oldest unanswered send of its command; the sends before it are lost.
// Which kind of send it belongs to decides what it answers: the owner's open request or check is
// answered, a keep-alive's answer or one of a request given up is dropped.
TEST_F(Core, AnAnswerBelongsToTheOldestSendOfItsCommand) {
    struct Case {
        const char* name;
        std::vector<std::pair<uint8_t, uint8_t>> sends;  // command and kind, in the order they went out
        Bytes answer;
        bool taken;
        uint8_t kind;    // the kind of send it answers, when taken
        int sendsAfter;  // unanswered sends left
    };
    const std::vector<Case> cases = {
        {"the request", {{0x12, LSM_SEND_STEP}}, answer(0x12, {1}), true, LSM_SEND_STEP, 0},
        {"a check after a late request: the request's answer comes first",
         {{0x12, LSM_SEND_STEP}, {0xBF, LSM_SEND_CHECK}},
         answer(0x12, {1}),
         true,
         LSM_SEND_STEP,
         1},
        {"a check after a late request: the check's answer, the request's is lost",
         {{0x12, LSM_SEND_STEP}, {0xBF, LSM_SEND_CHECK}},
         device_info(1, 20),
         true,
         LSM_SEND_CHECK,
         0},
        {"a keep-alive's answer",
         {{0x10, LSM_SEND_KEEPALIVE}, {0x10, LSM_SEND_STEP}},
         answer(0x10, {}),
         false,
         0,
         1},
        {"a lone F9 answers the oldest",
         {{0x12, LSM_SEND_STEP}, {0x10, LSM_SEND_KEEPALIVE}},
         Bytes{0xF9},
         true,
         LSM_SEND_STEP,
         1},
        {"nothing of its command", {{0x12, LSM_SEND_STEP}}, answer(0x14, {}), false, 0, 1},
    };
    callbacks.handleTelegram = [](lsm_machine* m) {
        recorder(m).logs.push_back("taken " + std::to_string(m->answered_kind));
        m->idle_counter = 3;
        return true;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec = Recorder{};
        lsm_init(&m, &rec, &callbacks);
        lsm_set_channel(&m, &ch);
        m.state = LSM_STATE_FIRMWARE;
        for (const auto& [command, kind] : c.sends) noteRequest(command, kind);
        m.awaiting_answer = true;
        m.idle_counter = 3;
        port.add_chunk(c.answer);
        lsm_step(&m);
        if (c.taken) {
            EXPECT_EQ(rec.logs, (std::vector<std::string>{"taken " + std::to_string(c.kind)}));
        } else {
            EXPECT_TRUE(rec.logs.empty());
            EXPECT_TRUE(m.awaiting_answer) << "the wait goes on";
        }
        EXPECT_EQ(m.send_count, c.sendsAfter);
    }
}

// The identity of the wrench is asked again with the request that told its serial number: the
// device information, or for an 846 that has none, its probe. What an answer says about the
// wrench behind the port.
TEST_F(Core, TheIdentityIsAskedAsTheWrenchWasIdentified) {
    struct Case {
        const char* name;
        Bytes identification;  // the answer the wrench was identified by
        Bytes answer;          // to the identity request
        int says;
    };
    const Bytes info = device_info(1, 20);
    const Bytes probe = answer(0x02, {0x78, 0x56, 0x34, 0x12});
    const std::vector<Case> cases = {
        {"the same wrench", info, info, LSM_IDENTITY_SAME},
        {"another serial number", info,
         answer(0xBF, {1, 20, 3, 1, 2, 3, 4, 5, 6, 7, 8, 0x79, 0x56, 0x34, 0x12}), LSM_IDENTITY_OTHER},
        {"another type", info, device_info(1, 22), LSM_IDENTITY_OTHER},
        {"the same wrench in its bootloader", info, device_info(0, 20), LSM_IDENTITY_OTHER},
        {"a device information cut before the serial number", info, answer(0xBF, {1, 20, 3}),
         LSM_IDENTITY_OTHER},
        {"a wrench that does not know the request", info, Bytes{0xF9}, LSM_IDENTITY_OTHER},
        {"an answer to another request", info, answer(0x12, {0xA0}), LSM_IDENTITY_NO_ANSWER},
        {"the 846 probe, same serial number", probe, probe, LSM_IDENTITY_SAME},
        {"the 846 probe, another", probe, answer(0x02, {0x79, 0x56, 0x34, 0x12}), LSM_IDENTITY_OTHER},
        {"the 846 probe answered with device information", probe, info, LSM_IDENTITY_NO_ANSWER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec = Recorder{};
        lsm_init(&m, &rec, &callbacks);
        lsm_set_channel(&m, &ch);
        // Identified the one way or the other; the 846 is then told apart from the 845.
        if (c.identification[2] == 0x02) {
            noteRequest(0x02);
            m.state = LSM_STATE_NO_DEVICE;
            m.awaiting_answer = true;
            m.idle_counter = 3;
            port.add_chunk(c.identification);
            lsm_step(&m);
            receive(answer(0x05, {0x01}), LSM_STATE_NO_DEVICE);
            ASSERT_EQ(m.state, LSM_STATE_FIRMWARE);
        } else {
            receive(c.identification, LSM_STATE_NO_DEVICE);
        }
        ASSERT_EQ(m.identified_by, c.identification[2]);
        ASSERT_EQ(m.serial_number, 0x12345678u);

        const size_t before = sent().size();
        ASSERT_TRUE(lsm_send_identity_request(&m));
        const std::vector<sim::Telegram> request = sent();
        ASSERT_EQ(request.size(), before + 1);
        EXPECT_EQ(request.back().command, c.identification[2]);
        if (c.identification[2] == 0x02) {
            EXPECT_TRUE(request.back().payload.empty()) << "the bare probe";
        } else {
            EXPECT_EQ(request.back().payload.size(), 5u) << "device address and probe number";
        }
        port.add_chunk(c.answer);
        ASSERT_GT(channel_receive_tgm(&ch), 0);
        EXPECT_EQ(lsm_identity_answer(&m), c.says);
    }
    // A wrench identified by neither (the old wrench's 0x59) has nothing to be asked with.
    rec = Recorder{};
    lsm_init(&m, &rec, &callbacks);
    lsm_set_channel(&m, &ch);
    receive(answer(0x59, {10}), LSM_STATE_NO_DEVICE);
    ASSERT_EQ(m.state, LSM_STATE_FIRMWARE);
    const size_t before = sent().size();
    EXPECT_FALSE(lsm_send_identity_request(&m));
    EXPECT_EQ(sent().size(), before);
}

TEST_F(Core, BeforeAnyRequestNothingIsAnAnswer) {
    m.state = LSM_STATE_FIRMWARE;
    m.awaiting_answer = true;
    m.idle_counter = 3;
    port.add_chunk(device_info(1, 20));
    lsm_step(&m);
    EXPECT_TRUE(m.awaiting_answer);
    EXPECT_TRUE(rec.states.empty());
}

TEST_F(Core, AnUnknownAnswerIsLoggedEvenWithoutTrace) {
    receive(answer(0x42, {}), LSM_STATE_FIRMWARE);
    EXPECT_EQ(rec.logs, (std::vector<std::string>{"Unrecognized Answer\n"}));
    EXPECT_TRUE(rec.states.empty());
}

TEST_F(Core, DeviceInformationByLength) {
    struct Case {
        const char* name;
        Bytes telegram;
        uint8_t ext_byte;
        uint32_t ext_word;
        uint8_t hw_version;
    };
    const std::vector<Case> cases = {
        {"15 payload bytes", device_info(1, 20), 0, 0, 3},
        {"16: extension byte", device_info(1, 20, {0x5A}), 0x5A, 0, 3},
        {"20: extension word", device_info(1, 20, {0x5A, 1, 2, 3, 4}), 0x5A, 0x04030201, 3},
        {"21: subversion of an 847", device_info(1, 20, {0x5A, 1, 2, 3, 4, 7}), 0x5A, 0x04030201, 37},
        {"21: no subversion for an 846", device_info(1, 19, {0x5A, 1, 2, 3, 4, 7}), 0x5A, 0x04030201, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rec = Recorder{};
        lsm_init(&m, &rec, &callbacks);
        lsm_set_channel(&m, &ch);
        receive(c.telegram, LSM_STATE_NO_DEVICE);
        EXPECT_EQ(m.mode, 1);
        EXPECT_EQ(m.serial_number, 0x12345678u);
        EXPECT_EQ(m.version[0], 1);
        EXPECT_EQ(m.version[7], 8);
        EXPECT_EQ(m.extension_byte, c.ext_byte);
        EXPECT_EQ(m.extension_word, c.ext_word);
        EXPECT_EQ(m.hardware_version, c.hw_version);
        EXPECT_EQ(rec.states, (std::vector<std::string>{"1:0"}));
        EXPECT_EQ(m.idle_counter, 1) << "own channel";
    }
}

TEST_F(Core, AShortDeviceInformationDoesNotReadWhatAnEarlierTelegramLeft) {
    receive(device_info(1, 20, {0x5A, 1, 2, 3, 4, 7}), LSM_STATE_NO_DEVICE);
    receive(answer(0xBF, {1, 20, 3}), LSM_STATE_FIRMWARE);
    EXPECT_EQ(m.serial_number, 0u);
}

TEST_F(Core, DeviceInformationChangesStateByModeAndChannel) {
    receive(device_info(0, 20), LSM_STATE_NO_DEVICE);
    EXPECT_EQ(rec.states, (std::vector<std::string>{"2:0"}));
    receive(device_info(0, 20), LSM_STATE_BOOTLOADER);
    EXPECT_EQ(rec.states.size(), 1u) << "already in the bootloader";
    receive(device_info(1, 20), LSM_STATE_BOOTLOADER);
    EXPECT_EQ(rec.states.back(), "1:0");
    receive(device_info(1, 20), LSM_STATE_FIRMWARE);
    EXPECT_EQ(rec.states.size(), 2u) << "own channel: nothing changes";

    ch.shared = true;
    receive(device_info(1, 20), LSM_STATE_FIRMWARE, 1);
    EXPECT_EQ(rec.states.size(), 3u) << "shared channel: 1:0 again";
    EXPECT_EQ(m.substate, 0);
    EXPECT_EQ(m.idle_counter, 2);
    receive(device_info(0, 20), LSM_STATE_FIRMWARE);
    EXPECT_EQ(rec.states.back(), "2:0");
}

TEST_F(Core, TenTimeOutsLoseTheConnectionOnce) {
    receive(device_info(1, 20), LSM_STATE_NO_DEVICE);
    m.target_state = 1;
    for (int i = 0; i < 40; ++i) {
        m.idle_counter = 1;  // an owner that waits one step for every answer
        m.awaiting_answer = true;
        lsm_step(&m);  // nothing arrives
        if (i == 8) {
            EXPECT_EQ(rec.states, (std::vector<std::string>{"1:0"})) << "not before the tenth";
        }
    }
    EXPECT_EQ(rec.timeouts, 40);
    EXPECT_EQ(rec.states, (std::vector<std::string>{"1:0", "0:0"}));
}

TEST_F(Core, OnASharedChannelTimeOutsAreNotCounted) {
    ch.shared = true;
    receive(device_info(1, 20), LSM_STATE_NO_DEVICE);
    for (int i = 0; i < 30; ++i) {
        m.idle_counter = 1;
        m.awaiting_answer = true;
        lsm_step(&m);
    }
    EXPECT_EQ(m.no_answer_counter, 10);
    EXPECT_EQ(rec.timeouts, 0);
    EXPECT_EQ(rec.states, (std::vector<std::string>{"1:0"}));
}

TEST_F(Core, ADisconnectRequestDropsTheTelegramAndReachesStateFourOnce) {
    m.state = LSM_STATE_FIRMWARE;
    m.awaiting_answer = true;
    m.disconnect_request = true;
    port.add_chunk(device_info(0, 20));
    lsm_step(&m);
    EXPECT_EQ(rec.states, (std::vector<std::string>{"4:0"}));
    EXPECT_FALSE(m.disconnect_request);
    EXPECT_EQ(m.idle_counter, 5) << "waiting for the port in state 4";
    EXPECT_EQ(m.device_type, 255);
}

TEST_F(Core, AReadErrorOnTheOwnChannelLeadsToStateFour) {
    m.state = LSM_STATE_FIRMWARE;
    m.awaiting_answer = true;
    port.add_result(-1);
    lsm_step(&m);
    EXPECT_EQ(rec.states, (std::vector<std::string>{"4:0"}));
    EXPECT_TRUE(port.closed()) << "the channel dropped its own port";
    ch.port = nullptr;
}

TEST_F(Core, SwitchingBetweenBootloaderAndFirmware) {
    m.serial_number = 0x01020304;
    m.state = LSM_STATE_BOOTLOADER;
    lsm_set_target_state(&m, LSM_STATE_FIRMWARE, 0);
    lsm_send_next_tgm(&m);
    m.state = LSM_STATE_FIRMWARE;
    lsm_set_target_state(&m, LSM_STATE_BOOTLOADER, 0);
    lsm_send_next_tgm(&m);
    m.serial_number = 0xFFFFFFFF;
    lsm_send_next_tgm(&m);
    auto t = sent();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].command, 0xB7);
    EXPECT_EQ(t[0].payload, (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(t[1].command, 0x16);
    EXPECT_EQ(t[1].payload, (Bytes{4, 3, 2, 1}));
    EXPECT_EQ(t[2].payload, (Bytes{0, 0, 0, 0})) << "serial number -1 goes out as 0";
    EXPECT_EQ(m.last_command, 0x16);
}

TEST_F(Core, FirmwareTargetSubstates) {
    m.state = LSM_STATE_FIRMWARE;
    m.serial_number = 7;
    m.device_type = 0x20;
    lsm_set_target_state(&m, 1, 1);
    lsm_send_next_tgm(&m);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].command, 0xBD);

    m.device_type = 20;
    lsm_send_next_tgm(&m);
    EXPECT_EQ(m.target_substate, 0) << "only type 0x20 knows the get-value exchange";
    EXPECT_EQ(sent().size(), 1u);

    lsm_set_target_state(&m, 1, 4);
    m.restart_after_write = true;
    lsm_send_next_tgm(&m);
    EXPECT_EQ(m.state, 0);
    EXPECT_FALSE(m.restart_after_write);
    EXPECT_TRUE(rec.states.empty()) << "without notification";
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(Core, RestartForTransparentMode) {
    m.state = LSM_STATE_FIRMWARE;
    lsm_restart(&m);
    EXPECT_EQ(m.state, 0);
    EXPECT_EQ(m.target_state, 1);
    EXPECT_EQ(m.target_substate, 4);
    EXPECT_EQ(m.idle_counter, 2);
    EXPECT_TRUE(rec.states.empty());
}

TEST(CoreTrace, TargetStateChangesArePrintedWithLsmStsDebug) {
    testsupport::ScopedEnv on("LSM_STS_DEBUG", "1");
    EXPECT_EXIT(
        {
            lsm_forget_sts_debug();
            lsm_machine m{};
            lsm_init(&m, nullptr, nullptr);
            CapturedStream err(2);
            lsm_set_target_state(&m, 1, 0);
            lsm_restart(&m);
            std::exit(err.text() == "set target state 1:0\nset target state 1:4\n" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(CoreTrace, WithoutLsmStsDebugNothingIsPrinted) {
    testsupport::ScopedEnv off("LSM_STS_DEBUG", std::nullopt);
    EXPECT_EXIT(
        {
            lsm_forget_sts_debug();
            lsm_machine m{};
            lsm_init(&m, nullptr, nullptr);
            CapturedStream err(2);
            lsm_set_target_state(&m, 1, 0);
            std::exit(err.text().empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
