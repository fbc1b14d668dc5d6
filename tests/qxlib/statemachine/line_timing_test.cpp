// Reading over a line that misbehaves, and a wrench that changes behind its port: the state
// machine with the record store on a real SQLite file, and simulated 846 and 847 wrenches
// behind an FTDI adapter on pseudo-terminals. An 846 memory answer and an 847 memory chunk carry
// no index, so an answer that comes late must never pass for the answer to a later request.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "older_families_fixture.h"
#include "sim/sim_runner.h"
#include "wrenchlink/port/libserial_common.h"

using QXlib::QuelvStateMachine;
using sim::Bytes;
using sim::SimWrench;
using Timing = sim::SimWrench::Timing;

namespace drvold {
namespace {

// An older 846 either answers the device-information request (as the simulated wrench always
// did) or, as the real one, has none and is found through its probe.
enum class Kind { Older846, Older846Probe, Newer846, F847, F874 };

bool older846(Kind kind) {
    return kind == Kind::Older846 || kind == Kind::Older846Probe;
}

// The id of the 847's direct joint record.
constexpr uint8_t kDirectJoint847 = 0x8C;

// A line to the program: a pseudo-terminal and whatever device sits behind it.
struct Line {
    Line() { runner.start(); }
    ~Line() { runner.stop(); }
    const std::string& path() const { return pty.slave_path(); }

    testsupport::PtyPair pty;
    sim::Cradle cradle;
    sim::SimRunner runner{pty, cradle};
};

// A simulated wrench of one kind holding one joint setting and the results with these torques
// (thousandths of a newton metre), measured a minute apart.
class Wrench {
public:
    Wrench(Kind kind, uint32_t serial, const std::vector<int32_t>& torques)
        : kind_(kind), results_(torques.size()) {
        sim::DeviceInfo i;
        i.mode = 1;
        i.serial_number = serial;
        if (kind == Kind::F847) {
            i.type_code = 20;
            i.firmware_version = {0, 8, 2, 0};
        } else if (kind == Kind::F874) {
            i.type_code = 3;
            i.hardware_version = 1;
            i.firmware_version = {0, 1, 1, 0};
        } else {
            i.type_code = 19;
            i.hardware_version = older846(kind) ? 1 : 2;
            i.firmware_version = {0, 1, static_cast<uint8_t>(older846(kind) ? 4 : 5), 0};
        }
        sim.set_info(i);
        if (kind == Kind::F847) {
            sim::Scenario847 s = drv847::example();
            s.results.clear();
            for (size_t n = 0; n < torques.size(); ++n) {
                sim::w847::Result r;
                r.sequence = 0;
                r.joint = 1;
                r.time_offset = static_cast<uint32_t>(60 * (n + 1));
                r.torque = torques[n];
                r.angle = static_cast<int16_t>(100 + n);
                r.status = 0x01;
                s.results.push_back(r);
            }
            f847_ = std::make_unique<sim::Family847>(sim, s);
            const size_t resultSize =
                f847_->extended() ? sim::w847::result::kExtendedSize : sim::w847::result::kSize;
            resultsStart_ = f847_->memory().size() - resultSize * torques.size();
        } else if (kind == Kind::F874) {
            sim::Scenario874 s = sim::example_scenario_874();
            s.nominal_torque = 200000;  // a size the range table knows
            s.memory = sim::w874::joint_record(s.presets);
            for (size_t n = 0; n < torques.size(); ++n) {
                sim::w874::Result r;
                r.kind = 8;
                r.time = 630000000 + 60 * static_cast<uint32_t>(n);
                r.torque = static_cast<int16_t>(torques[n] / 100);
                r.angle = 30;
                sim::append(s.memory, sim::w874::result_record(r));
            }
            f874_ = std::make_unique<sim::Family874>(sim, s);
        } else {
            sim::Scenario846 s;
            s.nominal_torque = 60;
            s.device_information = kind != Kind::Older846Probe;
            sim::w846::Joint joint;
            joint.number = 1;
            joint.name = "M6";
            joint.torque = 24.0f;
            joint.tolerance = 4.0f;
            s.records.push_back(sim::w846::joint_record(joint));
            for (size_t n = 0; n < torques.size(); ++n) {
                sim::w846::Result r;
                r.joint = 1;
                r.torque = static_cast<float>(torques[n]) / 1000.0f;
                r.angle = 30.0f;
                r.time = 1700000000 + 60 * static_cast<int64_t>(n);
                s.records.push_back(sim::w846::result_record(r, kind == Kind::Newer846));
            }
            f846_ = std::make_unique<sim::Family846>(sim, s);
        }
    }
    Wrench(const Wrench&) = delete;
    Wrench& operator=(const Wrench&) = delete;

    uint8_t memoryRead() const { return kind_ == Kind::Newer846 ? 0x19 : 0x12; }
    bool erased() const { return f847_ ? f847_->erased() : f874_ ? f874_->erased() : f846_->erased(); }
    // What the wrench holds of its settings: the 847's memory records but its results, the value
    // of its time base (each write stamps its own) and its direct joint (a write brings its
    // joining torque into the wrench's range); the 846's records but its results; the presets
    // last written to an 874 (its memory holds results only once it was written).
    std::vector<Bytes> settings() const {
        std::vector<Bytes> held;
        if (f847_) {
            for (sim::w847::MemoryRecord r : f847_->records()) {
                if (r.bytes.empty() || r.bytes[0] < 0x80 || r.bytes[0] == kDirectJoint847)
                    continue;
                if (r.bytes[0] == sim::w847::kTimebase && r.bytes.size() >= 6)
                    std::fill(r.bytes.begin() + 2, r.bytes.begin() + 6, 0);
                held.push_back(r.bytes);
            }
        } else if (f846_) {
            for (const Bytes& r : f846_->records())
                if (!r.empty() && r[0] != sim::w846::kResult)
                    held.push_back(r);
        } else {
            held.push_back(f874_->written_presets());
        }
        return held;
    }
    // The family's keep-alive: the 847's information request with sub id 0xFF, the 846's ping.
    bool keepAlive(const sim::Telegram& request) const {
        if (kind_ == Kind::F847)
            return request.command == 0xC3 && request.payload.size() > 4 && request.payload[4] == 0xFF;
        return request.command == 0x10;
    }
    // The telegrams that change what the wrench holds: erase, blocks, presets, messages.
    static bool changesTheWrench(uint8_t command) {
        return command == 0x0F || command == 0x14 || command == 0xB1 || command == 0x23;
    }
    // Whether this answer to a memory request carries a result.
    bool carriesResult(const sim::Telegram& request, const Bytes& answer) const {
        if (request.command != memoryRead() || answer.size() < 4)
            return false;
        if (kind_ != Kind::F847)
            return answer[3] == sim::w846::kResult;
        const size_t address = request.payload.at(4) | static_cast<size_t>(request.payload.at(5)) << 8;
        const size_t length = static_cast<size_t>(answer[1]) - 1;
        return length > 0 && address + length > resultsStart_;
    }
    // Read passes (each ending with the data-complete slot) of a read with results: the read, the
    // write that erases the results (847), the read that follows the write.
    size_t completesPerRead() const { return kind_ == Kind::F847 ? 3 : 2; }
    // Its results, as the store keeps their torques.
    size_t results() const { return results_; }
    sim::Family847* f847() const { return f847_.get(); }
    sim::Family846* f846() const { return f846_.get(); }
    Kind kind() const { return kind_; }

    SimWrench sim;

private:
    Kind kind_;
    std::unique_ptr<sim::Family846> f846_;
    std::unique_ptr<sim::Family847> f847_;
    std::unique_ptr<sim::Family874> f874_;
    size_t resultsStart_ = 0;
    size_t results_ = 0;
};

class LineFixture : public FamilyDriver {
protected:
    ~LineFixture() override {
        if (tester_)
            tester_->runner.stop();
        // Late answers go out through the lines' runners, and the runners reach the wrenches.
        for (auto& w : wrenches_) w->sim.drop_late_answers();
        lines_.clear();
        tester_.reset();
        wrenches_.clear();
    }

    // The wrench behind the project's tester on a COM port, under its serial number.
    void putBehindTester(Wrench& wrench, uint32_t serial) {
        if (!tester_) {
            tester_ = std::make_unique<wltest::TesterOnPty>();
            ports.map(kCom, tester_->path());
        }
        tester_->tester.add_wrench(std::to_string(serial), true, &wrench.sim);
    }
    // Connected by its serial number as the connection panel does: the tester's port managed,
    // its wrenches listed, the serial number connected.
    void connectBehindTester(uint32_t serial) {
        ASSERT_TRUE(machine.manageHardware(HW_SERIAL, kCom, 0));
        machine.enterManagedMode();
        for (int i = 0; i < 400 && machine.isDetecting(); ++i) machine.step();
        bool done = false;
        for (int i = 0; i < 400 && !done; ++i) {
            done = machine.connectToSN(std::to_string(serial));
            if (!done)
                machine.step();
        }
        ASSERT_TRUE(machine.isConnectedTransparent());
    }
    static constexpr int kCom = 7;

    Wrench& addWrench(Kind kind, uint32_t serial, const std::vector<int32_t>& torques) {
        wrenches_.push_back(std::make_unique<Wrench>(kind, serial, torques));
        return *wrenches_.back();
    }
    Line& addLine() {
        lines_.push_back(std::make_unique<Line>());
        return *lines_.back();
    }

    // Steps until a read of this wrench with results is over and the machine pings.
    bool readOver(const Wrench& wrench, size_t completesBefore = 0, int maxSteps = 20000) {
        return stepUntil(
            [&] {
                return seen().dataComplete.size() >= completesBefore + wrench.completesPerRead() &&
                       step() == QuelvStateMachine::kStepPing && wrench.erased();
            },
            maxSteps);
    }
    bool connected() const { return machine.machine()->state == LSM_STATE_FIRMWARE; }
    uint32_t connectedSerial() {
        auto content = machine.LockContent();
        return machine.get_Device().get_SerialNumber();
    }
    std::string storedTorques(uint32_t serial) {
        return raw->one(
            "select group_concat(max_torque) from (select max_torque from joint_data where serno = " +
            std::to_string(serial) + " order by id)");
    }

private:
    std::vector<std::unique_ptr<Wrench>> wrenches_;
    std::vector<std::unique_ptr<Line>> lines_;
    std::unique_ptr<wltest::TesterOnPty> tester_;
};

std::string joined(const std::vector<int32_t>& values) {
    std::string text;
    for (int32_t v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

// ---- a line that delays or loses answers -------------------------------------------------------

enum class LineKind {
    OnTime,     // every answer in time
    OneLate,    // the answer to one memory request comes after the request went out again
    TwoLate,    // that one, and the answer to the request after it as well
    OneBehind,  // from the first memory request on, every answer comes after its request was sent again
    OneLost,    // the answer to one memory request never comes
};

struct TimingCase {
    const char* name;
    Kind kind;
    LineKind line;
};

void PrintTo(const TimingCase& c, std::ostream* out) {
    *out << c.name;
}

// The results of the wrench, each its own value.
const std::vector<int32_t> kTorques = {21000, 21500, 22000, 22500, 23000, 23500,
                                       24000, 24500, 25000, 25500, 26000, 26500};

// How the wrench's answers travel. A late answer is held back until the program has sent its
// request again; the answer to that repeat follows 10 ms later, so it reaches the program after
// whatever the program does next with the first. A line one request behind answers every
// request 30 ms after it, later than the program waits.
SimWrench::TimingRule timingOf(LineKind line, const Wrench& wrench) {
    struct Seen {
        std::set<Bytes> requests;  // memory requests seen so far, by their payload
        int withResults = 0;       // distinct answers carrying results
        bool reading = false;
    };
    const Timing late{Timing::Kind::UntilRepeated, 500};
    const Timing repeatAnswer{Timing::Kind::After, 10};
    auto state = std::make_shared<Seen>();
    return [=, &wrench](const sim::Telegram& request, const Bytes& answer) {
        state->reading = state->reading || request.command == wrench.memoryRead();
        if (line == LineKind::OneBehind)
            return state->reading ? Timing{Timing::Kind::After, 30} : Timing{};
        if (request.command != wrench.memoryRead())
            return Timing{};
        if (!state->requests.insert(request.payload).second)
            return line == LineKind::OneLost ? Timing{} : repeatAnswer;
        if (!wrench.carriesResult(request, answer))
            return Timing{};
        const int nth = ++state->withResults;
        switch (line) {
            case LineKind::OneLate:
                return nth == 2 ? late : Timing{};
            case LineKind::TwoLate:
                return nth == 2 || nth == 3 ? late : Timing{};
            case LineKind::OneLost:
                return nth == 2 ? Timing{Timing::Kind::Lost} : Timing{};
            default:
                return Timing{};
        }
    };
}

class LineTiming : public LineFixture, public ::testing::WithParamInterface<TimingCase> {};

// Every result is stored once with its own values, in the wrench's order, and only then is the
// wrench erased.
TEST_P(LineTiming, EveryResultIsStoredOnceInOrderBeforeTheErase) {
    const TimingCase& c = GetParam();
    Wrench& wrench = addWrench(c.kind, kSerial, kTorques);
    Line& line = addLine();
    line.cradle.put(&wrench.sim);
    wrench.sim.set_timing(timingOf(c.line, wrench));
    adapters.add(line.path(), "FT012345");
    reach();

    ASSERT_TRUE(readOver(wrench)) << seen().summary() << log();
    EXPECT_EQ(storedTorques(kSerial), joined(kTorques));
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    EXPECT_TRUE(seen().stops.empty()) << seen().summary();

    // The line did what the case says: an answer came late, and its request went out again.
    std::vector<sim::Telegram> reads;
    std::set<Bytes> distinct;
    size_t eraseAt = 0, lastReadBeforeErase = 0;
    const auto received = wrench.sim.received();
    for (size_t i = 0; i < received.size(); ++i) {
        if (received[i].command == 0x0F && eraseAt == 0)
            eraseAt = i;
        if (received[i].command == wrench.memoryRead() && eraseAt == 0) {
            reads.push_back(received[i]);
            distinct.insert(received[i].payload);
            lastReadBeforeErase = i;
        }
    }
    if (c.line != LineKind::OnTime) {
        EXPECT_GT(reads.size(), distinct.size()) << "the line made the program send a request again";
    }
    EXPECT_GT(eraseAt, lastReadBeforeErase) << "the erase came after the whole memory was read";
    // One connection: the results come from one read, not from a read begun anew after the
    // link gave the wrench up. (An 846 is identified anew after its write.)
    std::string text = log();
    text.resize(std::min(text.size(), text.find("SUBS_WRITE_DATA: write completed")));
    size_t disconnects = 0;
    for (size_t at = text.find("disconnected\n"); at != std::string::npos;
         at = text.find("disconnected\n", at + 1))
        ++disconnects;
    EXPECT_EQ(disconnects, 1u) << "only before the wrench was found";
}

const TimingCase kTimings[] = {
    {"Older846OnTime", Kind::Older846, LineKind::OnTime},
    {"Older846OneLate", Kind::Older846, LineKind::OneLate},
    {"Older846TwoLate", Kind::Older846, LineKind::TwoLate},
    {"Older846OneBehind", Kind::Older846, LineKind::OneBehind},
    {"Older846OneLost", Kind::Older846, LineKind::OneLost},
    {"Newer846OnTime", Kind::Newer846, LineKind::OnTime},
    {"Newer846OneLate", Kind::Newer846, LineKind::OneLate},
    {"Newer846TwoLate", Kind::Newer846, LineKind::TwoLate},
    {"Newer846OneBehind", Kind::Newer846, LineKind::OneBehind},
    {"Newer846OneLost", Kind::Newer846, LineKind::OneLost},
    {"The847OnTime", Kind::F847, LineKind::OnTime},
    {"The847OneLate", Kind::F847, LineKind::OneLate},
    {"The847TwoLate", Kind::F847, LineKind::TwoLate},
    {"The847OneBehind", Kind::F847, LineKind::OneBehind},
    {"The847OneLost", Kind::F847, LineKind::OneLost},
};

INSTANTIATE_TEST_SUITE_P(Lines, LineTiming, ::testing::ValuesIn(kTimings),
                         [](const ::testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

// ---- another wrench behind the same port --------------------------------------------------------

enum class Swap {
    DevicePath,  // the adapter's device path leads to the other wrench as the first goes away
    Cradle,      // the port stays; another wrench sits behind it
};

struct SwapCase {
    const char* name;
    Kind first;
    Kind second;
    Swap swap;
};

void PrintTo(const SwapCase& c, std::ostream* out) {
    *out << c.name;
}

class WrenchSwap : public LineFixture, public ::testing::WithParamInterface<SwapCase> {};

constexpr uint32_t kSecondSerial = 67890;
// The lone byte by which a wrench answers a command it does not know.
const Bytes kNak = {0xF9};

// The second wrench is identified and read; the first wrench's rows stay as they were.
TEST_P(WrenchSwap, TheSecondWrenchIsIdentifiedAndRead) {
    const SwapCase& c = GetParam();
    const std::vector<int32_t> secondTorques = {31000, 32000, 33000};
    const std::vector<int32_t>& firstTorques = kTorques;
    Wrench& first = addWrench(c.first, kSerial, firstTorques);
    Wrench& second = addWrench(c.second, kSecondSerial, secondTorques);
    first.sim.set_unknown_answer(kNak);
    second.sim.set_unknown_answer(kNak);
    Line& line = addLine();
    line.cradle.put(&first.sim);
    Line* otherLine = nullptr;
    std::unique_ptr<wltest::DeviceLink> link;
    if (c.swap == Swap::DevicePath) {
        link = std::make_unique<wltest::DeviceLink>(line.path());
        adapters.add(link->path(), "FT012345");
        otherLine = &addLine();
        otherLine->cradle.put(&second.sim);
    } else {
        adapters.add(line.path(), "FT012345");
    }
    reach();
    ASSERT_TRUE(readOver(first)) << seen().summary() << log();
    ASSERT_EQ(storedTorques(kSerial), joined(firstTorques));
    const std::string firstRows = raw->one(
        "select group_concat(id||':'||serno||':'||time||':'||max_torque) from "
        "(select * from joint_data order by id)");

    // The machine keeps the first wrench alive and waits for its next keep-alive: nothing is
    // read from the line now.
    ASSERT_TRUE(stepUntil(
        [&] { return !machine.machine()->awaiting_answer && machine.machine()->idle_counter > 2; }));
    const size_t completes = seen().dataComplete.size();
    if (c.swap == Swap::DevicePath) {
        link->point_to(otherLine->path());
        line.runner.hang_up();
    } else {
        line.cradle.put(&second.sim);
    }

    ASSERT_TRUE(readOver(second, completes)) << seen().summary() << log();
    EXPECT_EQ(storedTorques(kSecondSerial), joined(secondTorques));
    EXPECT_EQ(raw->one("select group_concat(id||':'||serno||':'||time||':'||max_torque) from "
                       "(select * from joint_data where serno = " +
                       std::to_string(kSerial) + " order by id)"),
              firstRows);
    {
        auto content = machine.LockContent();
        EXPECT_EQ(machine.get_Device().get_SerialNumber(), kSecondSerial);
        EXPECT_EQ(machine.get_Device().get_ModelFamily(), c.second == Kind::F847 ? 847 : 846);
    }
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
}

const SwapCase kSwaps[] = {
    {"Newer846To847BehindTheDevicePath", Kind::Newer846, Kind::F847, Swap::DevicePath},
    {"The847ToOlder846BehindTheDevicePath", Kind::F847, Kind::Older846, Swap::DevicePath},
    {"Older846ToAnother846BehindTheDevicePath", Kind::Older846, Kind::Older846, Swap::DevicePath},
    {"Newer846To847InTheCradle", Kind::Newer846, Kind::F847, Swap::Cradle},
    {"The847ToNewer846InTheCradle", Kind::F847, Kind::Newer846, Swap::Cradle},
};

INSTANTIATE_TEST_SUITE_P(Wrenches, WrenchSwap, ::testing::ValuesIn(kSwaps),
                         [](const ::testing::TestParamInfo<SwapCase>& info) { return info.param.name; });

// ---- a wrench slow twice, or that reads several sends at once ----------------------------------

// What happens to the answer of one memory request that carries results (the second such). Its
// first answer is held back until the program has sent the request again; then:
enum class Slow {
    RepeatAt0,    // the repeat's own answer follows the late one at once
    RepeatAt5,    // ... 5 ms after it
    RepeatAt60,   // ... 60 ms after it
    RepeatAt150,  // ... 150 ms after it
    TwoHeldBack,  // the first send's and the first repeat's answers are held back and go out
                  // together at the second repeat, whose own answer follows 80 ms later
    FenceLate,    // as RepeatAt0; the first keep-alive after that is answered only once it was
                  // sent again, and its repeat's answer 60 ms after that
    FenceLost,    // as RepeatAt0; no keep-alive is answered from then on
};

struct SlowCase {
    const char* name;
    Kind kind;
    Slow slow;
};

void PrintTo(const SlowCase& c, std::ostream* out) {
    *out << c.name;
}

SimWrench::TimingRule slowLine(Slow slow, const Wrench& wrench) {
    struct Seen {
        std::set<Bytes> requests;
        int withResults = 0;
        std::optional<Bytes> late;  // the request whose answer is held back
        int sends = 0;              // of that request
        int keepAlives = 0;         // since it was first sent again
    };
    using K = Timing::Kind;
    auto state = std::make_shared<Seen>();
    return [=, &wrench](const sim::Telegram& request, const Bytes& answer) -> Timing {
        if (wrench.keepAlive(request)) {
            if (state->sends < 2)
                return Timing{};
            const int n = ++state->keepAlives;
            if (slow == Slow::FenceLost)
                return Timing{K::Lost};
            if (slow == Slow::FenceLate)
                return n == 1 ? Timing{K::UntilRepeated, 1000, 1} : n == 2 ? Timing{K::After, 60} : Timing{};
            return Timing{};
        }
        if (request.command != wrench.memoryRead())
            return Timing{};
        if (state->late) {
            if (request.payload != *state->late)
                return Timing{};
            const int send = ++state->sends;
            if (send == 2) {
                switch (slow) {
                    case Slow::RepeatAt5:
                        return Timing{K::After, 5};
                    case Slow::RepeatAt60:
                        return Timing{K::After, 60};
                    case Slow::RepeatAt150:
                        return Timing{K::After, 150};
                    case Slow::TwoHeldBack:
                        return Timing{K::UntilRepeated, 1000, 1};
                    default:
                        return Timing{};
                }
            }
            return send == 3 && slow == Slow::TwoHeldBack ? Timing{K::After, 80} : Timing{};
        }
        if (!state->requests.insert(request.payload).second || !wrench.carriesResult(request, answer) ||
            ++state->withResults != 2)
            return Timing{};
        state->late = request.payload;
        state->sends = 1;
        return Timing{K::UntilRepeated, 1000, slow == Slow::TwoHeldBack ? 2 : 1};
    };
}

class SlowWrench : public LineFixture, public ::testing::WithParamInterface<SlowCase> {
protected:
    // Steps as the program's observer does, one iteration every 5 ms, so that the link waits
    // for an answer and gives a silent wrench up after the time it takes in the program, not
    // after the few milliseconds of a loop that steps back to back.
    bool readOverAtTheProgramsPace(const Wrench& wrench) {
        for (int i = 0; i < kPacedSteps; ++i) {
            if (seen().dataComplete.size() >= wrench.completesPerRead() &&
                step() == QuelvStateMachine::kStepPing && wrench.erased())
                return true;
            machine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    static constexpr int kPacedSteps = 6000;
};

// Every result is stored once with its own values, in the wrench's order, and only then is the
// wrench erased; or, where the link gave the wrench up meanwhile, it was read again from the
// start, and still nothing is stored twice.
TEST_P(SlowWrench, NoAnswerIsTakenForALaterRequest) {
    const SlowCase& c = GetParam();
    // Enough results that an 847 chunk with results follows the one held back.
    const std::vector<int32_t>& torques = kTorques;
    Wrench& wrench = addWrench(c.kind, kSerial, torques);
    Line& line = addLine();
    line.cradle.put(&wrench.sim);
    wrench.sim.set_timing(slowLine(c.slow, wrench));
    adapters.add(line.path(), "FT012345");
    reach();

    ASSERT_TRUE(readOverAtTheProgramsPace(wrench)) << seen().summary() << log();
    EXPECT_EQ(storedTorques(kSerial), joined(torques));
    EXPECT_LE(seen().stops.size(), 1u) << seen().summary();
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();

    // The line did what the case says: the request went out again, and the wrench was erased
    // once, after the whole memory was read.
    size_t reads = 0, erases = 0;
    std::set<Bytes> distinct;
    for (const sim::Telegram& t : wrench.sim.received()) {
        if (t.command == wrench.memoryRead() && erases == 0) {
            ++reads;
            distinct.insert(t.payload);
        }
        erases += t.command == 0x0F ? 1 : 0;
    }
    EXPECT_GT(reads, distinct.size()) << "the line made the program send a request again";
    EXPECT_EQ(erases, 1u);
}

const SlowCase kSlowCases[] = {
    {"Older846RepeatAt0", Kind::Older846Probe, Slow::RepeatAt0},
    {"Older846RepeatAt5", Kind::Older846Probe, Slow::RepeatAt5},
    {"Older846RepeatAt60", Kind::Older846Probe, Slow::RepeatAt60},
    {"Older846RepeatAt150", Kind::Older846Probe, Slow::RepeatAt150},
    {"Older846TwoHeldBack", Kind::Older846Probe, Slow::TwoHeldBack},
    {"Older846FenceLate", Kind::Older846Probe, Slow::FenceLate},
    {"Older846FenceLost", Kind::Older846Probe, Slow::FenceLost},
    {"Newer846RepeatAt0", Kind::Newer846, Slow::RepeatAt0},
    {"Newer846RepeatAt5", Kind::Newer846, Slow::RepeatAt5},
    {"Newer846RepeatAt60", Kind::Newer846, Slow::RepeatAt60},
    {"Newer846RepeatAt150", Kind::Newer846, Slow::RepeatAt150},
    {"Newer846TwoHeldBack", Kind::Newer846, Slow::TwoHeldBack},
    {"Newer846FenceLate", Kind::Newer846, Slow::FenceLate},
    {"Newer846FenceLost", Kind::Newer846, Slow::FenceLost},
    {"The847RepeatAt0", Kind::F847, Slow::RepeatAt0},
    {"The847RepeatAt5", Kind::F847, Slow::RepeatAt5},
    {"The847RepeatAt60", Kind::F847, Slow::RepeatAt60},
    {"The847RepeatAt150", Kind::F847, Slow::RepeatAt150},
    {"The847TwoHeldBack", Kind::F847, Slow::TwoHeldBack},
    {"The847FenceLate", Kind::F847, Slow::FenceLate},
    {"The847FenceLost", Kind::F847, Slow::FenceLost},
};

INSTANTIATE_TEST_SUITE_P(Lines, SlowWrench, ::testing::ValuesIn(kSlowCases),
                         [](const ::testing::TestParamInfo<SlowCase>& info) { return info.param.name; });

// ---- the cradle ------------------------------------------------------------------------------------

// When the second wrench comes into the cradle after the first was taken out.
enum class Comes {
    WhileAsked,  // while the link still asks after the first (its requests land in the empty cradle)
    AfterLoss,   // once the link has given the first wrench up
};

struct CradleCase {
    const char* name;
    Kind first;
    Kind second;
    bool addressedOnly;  // the second answers only telegrams addressed to it
    Comes comes;
};

void PrintTo(const CradleCase& c, std::ostream* out) {
    *out << c.name;
}

// Enough steps for the second wrench to be found and read, with room to spare.
constexpr int kCradleSteps = 4000;

// Whether the wrench's memory was read before anything that changes it arrived.
bool readBeforeChanged(const Wrench& wrench) {
    bool read = false;
    for (const sim::Telegram& t : wrench.sim.received()) {
        read = read || t.command == wrench.memoryRead();
        if (Wrench::changesTheWrench(t.command))
            return read;
    }
    return read;
}

class CradleSwap : public LineFixture, public ::testing::WithParamInterface<CradleCase> {
protected:
    // The first wrench's rows, as the read stored them.
    std::string rowsOf(uint32_t serial) {
        return raw->one(
            "select group_concat(id||':'||serno||':'||time||':'||max_torque) from "
            "(select * from joint_data where serno = " +
            std::to_string(serial) + " order by id)");
    }
};

// The first wrench is taken out of the cradle as the erase after its read goes out (the erase
// never reaches it). A second wrench is identified and read before anything is erased or
// written to it; the first wrench's rows stay as they were, stored once.
TEST_P(CradleSwap, TheSecondWrenchIsReadBeforeAnythingIsWrittenToIt) {
    const CradleCase& c = GetParam();
    const std::vector<int32_t> firstTorques = {21000, 21500, 22000};
    const std::vector<int32_t> secondTorques = {31000, 32000, 33000};
    Wrench& first = addWrench(c.first, kSerial, firstTorques);
    Wrench& second = addWrench(c.second, kSecondSerial, secondTorques);
    second.sim.set_addressed_only(c.addressedOnly);
    Line& line = addLine();
    sim::Cradle& cradle = line.cradle;
    first.sim.set_handler(0x0F, [&cradle](SimWrench&, const sim::Telegram&) {
        cradle.put(nullptr);
        return Bytes();
    });
    cradle.put(&first.sim);
    adapters.add(line.path(), "FT012345");
    reach();

    ASSERT_TRUE(stepUntil([&] { return cradle.lost_bytes() > 0; }, kCradleSteps))
        << seen().summary() << log();
    ASSERT_EQ(storedTorques(kSerial), joined(firstTorques));
    const std::string firstRows = rowsOf(kSerial);
    if (c.comes == Comes::AfterLoss) {
        ASSERT_TRUE(stepUntil([&] { return !connected(); }, kCradleSteps))
            << "the link gives the first wrench up";
    }
    const size_t completes = seen().dataComplete.size();
    cradle.put(&second.sim);

    EXPECT_TRUE(readOver(second, completes, kCradleSteps)) << seen().summary();
    EXPECT_TRUE(readBeforeChanged(second));
    EXPECT_EQ(storedTorques(kSecondSerial), joined(secondTorques));
    EXPECT_EQ(rowsOf(kSerial), firstRows);
    EXPECT_FALSE(first.erased());
    EXPECT_EQ(connectedSerial(), kSecondSerial);
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
}

const CradleCase kCradles[] = {
    {"The847ToAn847ThatAnswersAnyWhileAsked", Kind::F847, Kind::F847, false, Comes::WhileAsked},
    {"The847ToAn847ThatAnswersItsOwnWhileAsked", Kind::F847, Kind::F847, true, Comes::WhileAsked},
    {"The847ToAn847ThatAnswersItsOwnAfterLoss", Kind::F847, Kind::F847, true, Comes::AfterLoss},
    {"Newer846ToANewer846ThatAnswersAnyWhileAsked", Kind::Newer846, Kind::Newer846, false, Comes::WhileAsked},
    {"Newer846ToANewer846ThatAnswersItsOwnAfterLoss", Kind::Newer846, Kind::Newer846, true, Comes::AfterLoss},
    {"Older846ToAnOlder846ThatAnswersAnyWhileAsked", Kind::Older846Probe, Kind::Older846Probe, false,
     Comes::WhileAsked},
    {"The847ToANewer846WhileAsked", Kind::F847, Kind::Newer846, false, Comes::WhileAsked},
    {"Newer846ToAn847AfterLoss", Kind::Newer846, Kind::F847, false, Comes::AfterLoss},
};

INSTANTIATE_TEST_SUITE_P(Cradles, CradleSwap, ::testing::ValuesIn(kCradles),
                         [](const ::testing::TestParamInfo<CradleCase>& info) { return info.param.name; });

void PrintTo(Kind kind, std::ostream* out) {
    *out << (kind == Kind::F847 ? "847" : kind == Kind::Newer846 ? "newer 846" : "older 846");
}

class BetweenTwoPings : public LineFixture, public ::testing::WithParamInterface<Kind> {};

// A wrench of the same family put into the cradle between two keep-alives, one that answers
// telegrams addressed to any wrench: it answers the first wrench's keep-alives, yet within the
// time the link confirms the identity behind the port (10 s) it is found and read.
TEST_P(BetweenTwoPings, ASameFamilyWrenchIsFoundWithinTenSeconds) {
    const Kind kind = GetParam();
    const std::vector<int32_t> secondTorques = {31000, 32000, 33000};
    wltest::MovedClock clock;
    Wrench& first = addWrench(kind, kSerial, {21000, 21500});
    Wrench& second = addWrench(kind, kSecondSerial, secondTorques);
    Line& line = addLine();
    line.cradle.put(&first.sim);
    adapters.add(line.path(), "FT012345");
    reach();
    ASSERT_TRUE(readOver(first)) << seen().summary() << log();
    // Between two keep-alives: the answer to one is in, the next is a while away.
    ASSERT_TRUE(stepUntil(
        [&] { return !machine.machine()->awaiting_answer && machine.machine()->idle_counter > 2; }));
    const size_t completes = seen().dataComplete.size();
    line.cradle.put(&second.sim);
    clock.advance(10000);

    ASSERT_TRUE(readOver(second, completes, kCradleSteps)) << seen().summary() << log();
    EXPECT_EQ(storedTorques(kSecondSerial), joined(secondTorques));
    EXPECT_EQ(connectedSerial(), kSecondSerial);
}

INSTANTIATE_TEST_SUITE_P(Cradles, BetweenTwoPings,
                         ::testing::Values(Kind::F847, Kind::Newer846, Kind::Older846Probe),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             switch (info.param) {
                                 case Kind::F847:
                                     return std::string("The847");
                                 case Kind::Newer846:
                                     return std::string("Newer846");
                                 default:
                                     return std::string("Older846");
                             }
                         });

// ---- a wrench whose erase or write takes longer than the link waits -----------------------------

// The command of the write-back whose answer comes late.
enum class LateCommand { Erase, Presets, Block };

struct SlowWriteCase {
    const char* name;
    Kind kind;
    LateCommand slow;
    int waits;  // its answer comes once this many further telegrams went out: 0 never
    bool behindTester;
};

void PrintTo(const SlowWriteCase& c, std::ostream* out) {
    *out << c.name;
}

uint8_t commandOf(LateCommand slow) {
    switch (slow) {
        case LateCommand::Erase:
            return 0x0F;
        case LateCommand::Presets:
            return 0xB1;
        default:
            return 0x14;
    }
}

class SlowWrite : public LineFixture, public ::testing::WithParamInterface<SlowWriteCase> {
protected:
    void reachBehindTester(Wrench& wrench, uint32_t serial) {
        putBehindTester(wrench, serial);
        connectBehindTester(serial);
    }
};

// The late answer completes its command: the write-back goes on and completes once, the wrench
// holds the settings it had, and every result is stored once. A command that is never answered
// loses the wrench after its step's bound.
TEST_P(SlowWrite, TheLateAnswerCompletesItsCommand) {
    const SlowWriteCase& c = GetParam();
    const std::vector<int32_t> torques = {21000, 21500, 22000};
    Wrench& wrench = addWrench(c.kind, kSerial, torques);
    const uint8_t slowCommand = commandOf(c.slow);
    // The first of the slow command: held until the program has sent `waits` more telegrams.
    auto first = std::make_shared<bool>(true);
    wrench.sim.set_timing([first, c, slowCommand](const sim::Telegram& request, const Bytes&) {
        if (request.command != slowCommand || !*first)
            return Timing{};
        if (c.waits == 0)
            return Timing{Timing::Kind::Lost};
        *first = false;
        return Timing{Timing::Kind::UntilMore, 5000, c.waits};
    });
    if (c.behindTester) {
        reachBehindTester(wrench, kSerial);
    } else {
        Line& line = addLine();
        line.cradle.put(&wrench.sim);
        adapters.add(line.path(), "FT012345");
        reach();
    }
    if (c.waits == 0) {
        // Nothing of the command is answered: after the step's bound the wrench is given up
        // and identified anew.
        wrench.sim.set_timing([slowCommand](const sim::Telegram& request, const Bytes&) {
            return request.command == slowCommand ? Timing{Timing::Kind::Lost} : Timing{};
        });
        const auto sentSlow = [&] {
            int n = 0;
            for (const sim::Telegram& t : wrench.sim.received()) n += t.command == slowCommand ? 1 : 0;
            return n;
        };
        ASSERT_TRUE(stepUntil([&] { return sentSlow() > 0 && !connected(); }, 40000)) << seen().summary();
        EXPECT_EQ(sentSlow(), 20) << "sent once, then again after each of its 19 further time-outs";
        return;
    }
    const std::vector<Bytes> before = wrench.settings();
    ASSERT_TRUE(readOver(wrench)) << seen().summary() << log();
    if (c.kind == Kind::F874) {
        EXPECT_EQ(count("select count(distinct time) from joint_data"), static_cast<int>(torques.size()));
    } else {
        EXPECT_EQ(storedTorques(kSerial), joined(torques));
    }
    EXPECT_EQ(count("select count(*) from joint_data"), static_cast<int>(wrench.results()));
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
    EXPECT_TRUE(seen().stops.empty()) << seen().summary();

    // The write-back went out once: each of its commands once, none of them sent again.
    std::map<Bytes, int> sends;
    bool erased = false;
    for (const sim::Telegram& t : wrench.sim.received()) {
        erased = erased || t.command == 0x0F;
        if (erased && Wrench::changesTheWrench(t.command)) {
            Bytes telegram{t.command};
            telegram.insert(telegram.end(), t.payload.begin(), t.payload.end());
            ++sends[telegram];
        }
    }
    ASSERT_FALSE(sends.empty());
    // An older 846 confirmed by its probe, which is its begin-write command, starts its blocks
    // anew: they go out once more after it.
    const int blockSends = c.kind == Kind::Older846Probe && c.slow == LateCommand::Block ? 2 : 1;
    for (const auto& [telegram, times] : sends)
        EXPECT_EQ(times, telegram[0] == 0x14 ? blockSends : 1) << "command " << int(telegram[0]);
    if (c.kind == Kind::F874) {
        EXPECT_FALSE(wrench.settings().front().empty()) << "the presets were written";
    } else {
        EXPECT_EQ(wrench.settings(), before);
    }
    EXPECT_EQ(connectedSerial(), kSerial);
}

const SlowWriteCase kSlowWrites[] = {
    {"Older846EraseOneWait", Kind::Older846Probe, LateCommand::Erase, 1, false},
    {"Older846EraseTwoWaits", Kind::Older846Probe, LateCommand::Erase, 2, false},
    {"Older846PresetsOneWait", Kind::Older846Probe, LateCommand::Presets, 1, false},
    {"Older846PresetsTwoWaits", Kind::Older846Probe, LateCommand::Presets, 2, false},
    {"Older846BlockOneWait", Kind::Older846Probe, LateCommand::Block, 1, false},
    {"Older846BlockTwoWaits", Kind::Older846Probe, LateCommand::Block, 2, false},
    {"Newer846EraseOneWait", Kind::Newer846, LateCommand::Erase, 1, false},
    {"Newer846EraseTwoWaits", Kind::Newer846, LateCommand::Erase, 2, false},
    {"Newer846PresetsOneWait", Kind::Newer846, LateCommand::Presets, 1, false},
    {"Newer846PresetsTwoWaits", Kind::Newer846, LateCommand::Presets, 2, false},
    {"Newer846BlockOneWait", Kind::Newer846, LateCommand::Block, 1, false},
    {"Newer846BlockTwoWaits", Kind::Newer846, LateCommand::Block, 2, false},
    {"The847EraseOneWait", Kind::F847, LateCommand::Erase, 1, false},
    {"The847EraseTwoWaits", Kind::F847, LateCommand::Erase, 2, false},
    {"The847BlockOneWait", Kind::F847, LateCommand::Block, 1, false},
    {"The847BlockTwoWaits", Kind::F847, LateCommand::Block, 2, false},
    {"The874EraseOneWait", Kind::F874, LateCommand::Erase, 1, false},
    {"The874EraseTwoWaits", Kind::F874, LateCommand::Erase, 2, false},
    {"The874PresetsOneWait", Kind::F874, LateCommand::Presets, 1, false},
    {"The874PresetsTwoWaits", Kind::F874, LateCommand::Presets, 2, false},
    {"The847EraseTwoWaitsBehindTheTester", Kind::F847, LateCommand::Erase, 2, true},
    {"Newer846EraseNeverAnswered", Kind::Newer846, LateCommand::Erase, 0, false},
    {"The847BlockNeverAnswered", Kind::F847, LateCommand::Block, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Writes, SlowWrite, ::testing::ValuesIn(kSlowWrites),
                         [](const ::testing::TestParamInfo<SlowWriteCase>& info) { return info.param.name; });

// ---- a write-back that the wrench does not take whole ------------------------------------------

// What the wrench holds when it is put back into the cradle.
enum class Back {
    AsItWas,      // what the interrupted write left
    HalfARecord,  // the first records of the write and half of the next (847)
    SetUpAnew,    // settings of its own (set up elsewhere meanwhile)
    WithResults,  // settings of its own and two results made with them
};

struct KeptCase {
    const char* name;
    Kind kind;
    uint8_t command;  // it is taken out as its answer to the nth telegram with this command goes out
    int nth;
    Back back;
};

void PrintTo(const KeptCase& c, std::ostream* out) {
    *out << c.name;
}

class KeptWrite : public LineFixture, public ::testing::WithParamInterface<KeptCase> {
protected:
    // The write kept for the wrench in the database, empty when none.
    std::string kept() {
        return raw->one("select coalesce(max(wert),'') from global_settings where name = 'pending_write_" +
                        std::to_string(kSerial) + "'");
    }
    // Reports of the complete reads that told the end of an interrupted write.
    size_t toldFinished() const {
        size_t n = 0;
        for (const QXlib::CompletedRead& read : seen().completedReads)
            n += read.interruptedWriteFinished ? 1 : 0;
        return n;
    }
    int received(const Wrench& wrench, uint8_t command) const {
        int n = 0;
        for (const sim::Telegram& t : wrench.sim.received()) n += t.command == command ? 1 : 0;
        return n;
    }
};

// Settings of the wrench's own, as if set up elsewhere: its first joint renamed, and `results`
// new results made with them.
void setUpAnew(Wrench& wrench, size_t results) {
    if (wrench.f847() != nullptr) {
        sim::Scenario847 s = drv847::example();
        s.joints[0].name = "OTHER";
        s.results.resize(results);
        for (size_t n = 0; n < results; ++n) s.results[n].torque = 41000 + 1000 * static_cast<int32_t>(n);
        wrench.f847()->set_memory(sim::memory_image_847(s, 20, 2));
        return;
    }
    sim::w846::Joint joint;
    joint.number = 1;
    joint.name = "OTHER";
    joint.torque = 30.0f;
    joint.tolerance = 4.0f;
    std::vector<Bytes> records{sim::w846::joint_record(joint)};
    for (size_t n = 0; n < results; ++n) {
        sim::w846::Result r;
        r.joint = 1;
        r.torque = 41.0f + static_cast<float>(n);
        r.angle = 30.0f;
        r.time = 1800000000 + 60 * static_cast<int64_t>(n);
        records.push_back(sim::w846::result_record(r, wrench.kind() == Kind::Newer846));
    }
    wrench.f846()->set_records(records);
}

// The wrench is taken out of its cradle in the middle of its write-back and put back once the link
// has given it up. Every result is stored once; a wrench put back as the write left it is written
// with the kept write and ends with the settings it had before the read, and the user is told
// once; one that holds settings of its own keeps them, and its read tells only what it stored.
TEST_P(KeptWrite, TheWrenchPutBackIsWrittenWithWhatItWasOwed) {
    const KeptCase& c = GetParam();
    const std::vector<int32_t> torques = {21000, 21500, 22000};
    Wrench& wrench = addWrench(c.kind, kSerial, torques);
    const std::vector<Bytes> before = wrench.settings();
    Line& line = addLine();
    sim::Cradle& cradle = line.cradle;
    auto seenCommands = std::make_shared<int>(0);
    wrench.sim.set_observer([&cradle, seenCommands, c](const sim::Telegram& t) {
        if (t.command == c.command && ++*seenCommands == c.nth)
            cradle.put(nullptr);  // it still answers this one
    });
    cradle.put(&wrench.sim);
    adapters.add(line.path(), "FT012345");
    reach();

    ASSERT_TRUE(stepUntil([&] { return *seenCommands >= c.nth && !connected(); }, 40000))
        << seen().summary() << log();
    ASSERT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_EQ(seen().stops[0].first, QXlib::OperationEnd::WriteCutOff);
    EXPECT_FALSE(kept().empty()) << "the write is kept for the wrench";
    if (c.kind == Kind::F874) {
        EXPECT_EQ(count("select count(distinct time) from joint_data"), 3);
    } else {
        EXPECT_EQ(storedTorques(kSerial), joined(torques));
    }

    if (c.back == Back::HalfARecord) {
        // The image kept for the wrench (its fifth field, in hex): its first three records and
        // half of the fourth, as a wrench holds it that was cut off in the middle of a record.
        std::string text = kept();
        for (int field = 0; field < 4; ++field) text.erase(0, text.find(';') + 1);
        text.resize(text.find(';'));
        Bytes image;
        for (size_t i = 0; i + 1 < text.size(); i += 2)
            image.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
        size_t at = 0;
        for (int record = 0; record < 3; ++record) at += (image.at(at + 1) + 1u) & ~1u;
        image.resize(at + image.at(at + 1) / 2);
        wrench.f847()->set_memory(image);
    }
    std::vector<Bytes> other;
    if (c.back != Back::AsItWas && c.back != Back::HalfARecord) {
        setUpAnew(wrench, c.back == Back::WithResults ? 2 : 0);
        other = wrench.settings();
    }
    const size_t completes = seen().dataComplete.size();
    const size_t reports = seen().completedReads.size();
    const int erases = received(wrench, 0x0F);
    cradle.put(&wrench.sim);

    if (c.back == Back::SetUpAnew) {
        ASSERT_TRUE(stepUntil([&] {
            return seen().dataComplete.size() > completes && step() == QuelvStateMachine::kStepPing;
        })) << seen().summary()
            << log();
        EXPECT_EQ(received(wrench, 0x0F), erases) << "nothing erased";
        EXPECT_EQ(wrench.settings(), other);
    } else {
        ASSERT_TRUE(readOver(wrench, completes)) << seen().summary() << log();
        if (c.kind == Kind::F874) {
            EXPECT_FALSE(wrench.settings().front().empty()) << "its presets were written";
        } else {
            EXPECT_EQ(wrench.settings(),
                      c.back == Back::SetUpAnew || c.back == Back::WithResults ? other : before);
        }
    }
    EXPECT_TRUE(kept().empty());
    const bool owed = c.back == Back::AsItWas || c.back == Back::HalfARecord;
    EXPECT_EQ(toldFinished(), owed ? 1u : 0u);
    if (c.back == Back::WithResults) {
        ASSERT_GT(seen().completedReads.size(), reports);
        EXPECT_EQ(seen().completedReads[reports].storedResults, 2) << "the read tells what it stored";
        EXPECT_EQ(count("select count(*) from joint_data"), 5);
    } else if (c.kind != Kind::F874) {
        EXPECT_EQ(storedTorques(kSerial), joined(torques)) << "nothing stored twice";
    }
    EXPECT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_TRUE(seen().errors.empty()) << seen().summary();
}

const KeptCase kKeptWrites[] = {
    {"The847AsItsEraseIsAnswered", Kind::F847, 0x0F, 1, Back::AsItWas},
    {"The847AfterItsFirstBlock", Kind::F847, 0x14, 1, Back::AsItWas},
    {"The847InTheMiddleOfItsBlocks", Kind::F847, 0x14, 3, Back::AsItWas},
    {"The847InTheMiddleOfARecord", Kind::F847, 0x14, 1, Back::HalfARecord},
    {"Newer846AsItsEraseIsAnswered", Kind::Newer846, 0x0F, 1, Back::AsItWas},
    {"Newer846AfterItsPresets", Kind::Newer846, 0xB1, 1, Back::AsItWas},
    {"Older846AsItsEraseIsAnswered", Kind::Older846Probe, 0x0F, 1, Back::AsItWas},
    {"The874AsItsEraseIsAnswered", Kind::F874, 0x0F, 1, Back::AsItWas},
    {"The847SetUpAnewMeanwhile", Kind::F847, 0x0F, 1, Back::SetUpAnew},
    {"Newer846SetUpAnewMeanwhile", Kind::Newer846, 0x0F, 1, Back::SetUpAnew},
    {"The847BackWithNewResults", Kind::F847, 0x14, 2, Back::WithResults},
};

INSTANTIATE_TEST_SUITE_P(Cradles, KeptWrite, ::testing::ValuesIn(kKeptWrites),
                         [](const ::testing::TestParamInfo<KeptCase>& info) { return info.param.name; });

// ---- the window's commands go to the wrench in the cradle ---------------------------------------

enum class Command { Save, Reload };

struct CommandCase {
    const char* name;
    Kind kind;
    Command command;
    bool swapped;  // a wrench of the same family was put into the cradle since the last keep-alive
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandAfterASwap : public LineFixture, public ::testing::WithParamInterface<CommandCase> {};

// With a wrench of the same family put into the cradle between two keep-alives (one that answers
// telegrams addressed to any wrench), Save and Reload first confirm the wrench behind the port:
// the new wrench is read before anything is erased or written to it, its results are stored
// under its own serial number, the command is not carried out, and the user is told once.
// Without a swap both do what they always did.
TEST_P(CommandAfterASwap, TheWrenchInTheCradleIsConfirmedFirst) {
    const CommandCase& c = GetParam();
    const std::vector<int32_t> firstTorques = {21000, 21500};
    const std::vector<int32_t> secondTorques = {31000, 32000, 33000};
    Wrench& first = addWrench(c.kind, kSerial, firstTorques);
    Wrench& second = addWrench(c.kind, kSecondSerial, secondTorques);
    const std::vector<Bytes> secondSettings = second.settings();
    Line& line = addLine();
    line.cradle.put(&first.sim);
    adapters.add(line.path(), "FT012345");
    reach();
    ASSERT_TRUE(readOver(first)) << seen().summary() << log();
    const std::string firstRows =
        raw->one("select group_concat(id||':'||max_torque) from (select * from joint_data where serno = " +
                 std::to_string(kSerial) + " order by id)");
    // Between two keep-alives.
    ASSERT_TRUE(stepUntil(
        [&] { return !machine.machine()->awaiting_answer && machine.machine()->idle_counter > 2; }));
    const size_t completes = seen().dataComplete.size();
    const int firstErases = [&] {
        int n = 0;
        for (const sim::Telegram& t : first.sim.received()) n += t.command == 0x0F ? 1 : 0;
        return n;
    }();
    if (c.swapped)
        line.cradle.put(&second.sim);
    {
        auto content = machine.LockContent();
        if (c.command == Command::Save)
            machine.WriteData(false);
        else
            machine.Reload();
    }

    if (!c.swapped) {
        // The command goes to the wrench that was read.
        const auto done = [&] {
            if (c.command == Command::Reload)
                return seen().dataComplete.size() > completes && step() == QuelvStateMachine::kStepPing;
            int erases = 0;
            for (const sim::Telegram& t : first.sim.received()) erases += t.command == 0x0F ? 1 : 0;
            return erases > firstErases && step() == QuelvStateMachine::kStepPing;
        };
        ASSERT_TRUE(stepUntil(done, kCradleSteps)) << seen().summary() << log();
        EXPECT_TRUE(seen().stops.empty()) << seen().summary();
        EXPECT_EQ(connectedSerial(), kSerial);
        return;
    }
    ASSERT_TRUE(readOver(second, completes, kCradleSteps)) << seen().summary() << log();
    if (c.kind == Kind::F874) {
        EXPECT_EQ(count("select count(*) from joint_data where serno = " + std::to_string(kSecondSerial)), 3);
    } else {
        EXPECT_EQ(storedTorques(kSecondSerial), joined(secondTorques));
    }
    EXPECT_EQ(
        raw->one("select group_concat(id||':'||max_torque) from (select * from joint_data where serno = " +
                 std::to_string(kSerial) + " order by id)"),
        firstRows);
    EXPECT_TRUE(readBeforeChanged(second));
    if (c.kind != Kind::F874) {
        EXPECT_EQ(second.settings(), secondSettings) << "written back with its own settings";
    }
    EXPECT_EQ(connectedSerial(), kSecondSerial);
    ASSERT_EQ(seen().stops.size(), 1u) << seen().summary();
    EXPECT_EQ(seen().stops[0].first, QXlib::OperationEnd::AnotherWrench);
    EXPECT_EQ(raw->one("select coalesce(max(wert),'') from global_settings where name = 'pending_write_" +
                       std::to_string(kSerial) + "'"),
              "")
        << "nothing is owed to the first wrench";
}

const CommandCase kCommands[] = {
    {"Older846SaveAfterASwap", Kind::Older846Probe, Command::Save, true},
    {"Older846ReloadAfterASwap", Kind::Older846Probe, Command::Reload, true},
    {"Newer846SaveAfterASwap", Kind::Newer846, Command::Save, true},
    {"Newer846ReloadAfterASwap", Kind::Newer846, Command::Reload, true},
    {"The847SaveAfterASwap", Kind::F847, Command::Save, true},
    {"The847ReloadAfterASwap", Kind::F847, Command::Reload, true},
    {"The874SaveAfterASwap", Kind::F874, Command::Save, true},
    {"The874ReloadAfterASwap", Kind::F874, Command::Reload, true},
    {"Older846Save", Kind::Older846Probe, Command::Save, false},
    {"Newer846Reload", Kind::Newer846, Command::Reload, false},
    {"The847Save", Kind::F847, Command::Save, false},
    {"The874Reload", Kind::F874, Command::Reload, false},
};

INSTANTIATE_TEST_SUITE_P(Cradles, CommandAfterASwap, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<CommandCase>& info) { return info.param.name; });

// ---- a change of the connection panel starts the conversation afresh ----------------------------

// What the link still has out for the first wrench when the panel changes the connection.
enum class Outstanding { Nothing, Fence, IdentityCheck };

// What the panel does.
enum class PanelChange {
    DirectToTester,         // opened on a wrench of the FTDI adapter: the tester's wrench is connected
    DisconnectThenConnect,  // Disconnect of the tester's wrench, then Connect of another behind it
};

struct PanelCase {
    const char* name;
    PanelChange change;
    Outstanding outstanding;
};

void PrintTo(const PanelCase& c, std::ostream* out) {
    *out << c.name;
}

class ConnectionChange : public LineFixture, public ::testing::WithParamInterface<PanelCase> {
protected:
    // The first wrench stops answering what the case leaves outstanding, and the link sends it.
    void leaveOutstanding(Wrench& wrench, Outstanding outstanding) {
        if (outstanding == Outstanding::Nothing)
            return;
        const size_t before = wrench.sim.received().size();
        auto sentSince = [&wrench, before](const std::function<bool(const sim::Telegram&)>& which) {
            const std::vector<sim::Telegram> got = wrench.sim.received();
            int n = 0;
            for (size_t i = before; i < got.size(); ++i) n += which(got[i]) ? 1 : 0;
            return n;
        };
        if (outstanding == Outstanding::IdentityCheck) {
            wrench.sim.set_timing([](const sim::Telegram& request, const Bytes&) {
                return request.command == 0xBF ? Timing{Timing::Kind::Lost} : Timing{};
            });
            clock_.advance(QuelvStateMachine::kIdentityIntervalMs);
            ASSERT_TRUE(stepUntil(
                [&] { return sentSince([](const sim::Telegram& t) { return t.command == 0xBF; }) > 0; },
                kCradleSteps))
                << seen().summary() << log();
            return;
        }
        // A ping answered only once it went out again, then no keep-alive at all: the link takes
        // the late answer and fences the repeat's, which never comes.
        auto pings = std::make_shared<int>(0);
        wrench.sim.set_timing([pings, &wrench](const sim::Telegram& request, const Bytes&) {
            if (!wrench.keepAlive(request))
                return Timing{};
            return ++*pings == 1 ? Timing{Timing::Kind::UntilRepeated, 1000, 1} : Timing{Timing::Kind::Lost};
        });
        ASSERT_TRUE(stepUntil(
            [&] { return sentSince([&wrench](const sim::Telegram& t) { return wrench.keepAlive(t); }) >= 3; },
            kCradleSteps))
            << seen().summary() << log();
    }
    wltest::MovedClock clock_;
};

// Whatever the link had out for the wrench it leaves, the next wrench is identified from a clean
// start and read.
TEST_P(ConnectionChange, TheNextWrenchIsIdentifiedAndRead) {
    const PanelCase& c = GetParam();
    Wrench& first = addWrench(Kind::F847, kSerial, {21000, 21500});
    Wrench& second = addWrench(Kind::F847, kSecondSerial, {31000, 32000, 33000});
    putBehindTester(second, kSecondSerial);
    if (c.change == PanelChange::DirectToTester) {
        Line& line = addLine();
        line.cradle.put(&first.sim);
        adapters.add(line.path(), "FT012345");
        reach();
    } else {
        putBehindTester(first, kSerial);
        connectBehindTester(kSerial);
    }
    ASSERT_TRUE(readOver(first)) << seen().summary() << log();
    leaveOutstanding(first, c.outstanding);
    const size_t completes = seen().dataComplete.size();

    // The panel holds the link (which lets the wrench go), then changes the connection.
    machine.disconnectRequest = true;
    ASSERT_TRUE(stepUntil([&] { return machine.LastReportedState() == LSM_STATE_NO_PORT; }));
    if (c.change == PanelChange::DisconnectThenConnect) {
        auto content = machine.LockContent();
        machine.disconnectDevice();
        machine.UpdateConnectionState();
        machine.leaveManagedMode();
    }
    machine.UpdateConnectionState();
    connectBehindTester(kSecondSerial);

    ASSERT_TRUE(readOver(second, completes, kCradleSteps)) << seen().summary() << log();
    EXPECT_EQ(storedTorques(kSecondSerial), joined({31000, 32000, 33000}));
    EXPECT_EQ(connectedSerial(), kSecondSerial);
    int informationRequests = 0;
    for (const sim::Telegram& t : second.sim.received()) informationRequests += t.command == 0xBF ? 1 : 0;
    EXPECT_LE(informationRequests, 3) << "identified at its first answers";
    EXPECT_EQ(log().find("another wrench behind the port"), std::string::npos)
        << "an answer of the new wrench was taken for one to the check left out for the first";
}

const PanelCase kPanelChanges[] = {
    {"DirectToTesterWithNothingOut", PanelChange::DirectToTester, Outstanding::Nothing},
    {"DirectToTesterWithAFenceOut", PanelChange::DirectToTester, Outstanding::Fence},
    {"DirectToTesterWithTheIdentityCheckOut", PanelChange::DirectToTester, Outstanding::IdentityCheck},
    {"DisconnectThenConnectWithNothingOut", PanelChange::DisconnectThenConnect, Outstanding::Nothing},
    {"DisconnectThenConnectWithAFenceOut", PanelChange::DisconnectThenConnect, Outstanding::Fence},
    {"DisconnectThenConnectWithTheIdentityCheckOut", PanelChange::DisconnectThenConnect,
     Outstanding::IdentityCheck},
};

INSTANTIATE_TEST_SUITE_P(Panel, ConnectionChange, ::testing::ValuesIn(kPanelChanges),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return info.param.name; });

}  // namespace
}  // namespace drvold
