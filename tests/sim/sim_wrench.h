#pragma once

// A simulated wrench: answers the telegrams every wrench understands (device information,
// start firmware, change to bootloader) and records everything it receives. The family
// command sets are added as handlers for their command bytes (see the family personalities
// beside this file). Faults can be switched on for single telegrams, the answers can be
// paced to a line speed, and a timing rule can make them late or lose them.

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/sim_codec.h"
#include "sim/sim_runner.h"

namespace sim {

// Command bytes of identification.
constexpr std::uint8_t kGetDeviceInfo = 0xBF;
constexpr std::uint8_t kStartFirmware = 0xB7;
constexpr std::uint8_t kChangeToBootloader = 0x16;

// What the wrench reports in its device-information answer.
struct DeviceInfo {
    std::uint8_t mode = 1;  // 0: the bootloader runs; anything else: the firmware runs
    std::uint8_t type_code = 20;
    std::uint8_t hardware_version = 1;
    std::array<std::uint8_t, 4> bootloader_version{0, 0, 1, 0};  // patch, minor, major, fourth
    std::array<std::uint8_t, 4> firmware_version{0, 0, 1, 0};    // patch, minor, major, fourth
    std::uint32_t serial_number = 0;
    std::uint8_t extension_byte = 0;
    std::uint32_t extension_word = 0;
    std::uint8_t hardware_subversion = 0;
    // Payload bytes in the answer: 15 (up to the serial number), 16 (+ extension byte),
    // 20 (+ extension word) or 21 (+ hardware subversion).
    int payload_length = 16;
};

// The device-information payload as the wrench sends it.
Bytes device_info_payload(const DeviceInfo& info);

class SimWrench : public Peer {
public:
    enum class Behaviour {
        Answer,   // answer what it knows
        Silent,   // record, never answer
        Garbage,  // answer every telegram with the garbage bytes instead
    };

    // Builds the answer bytes for a request (empty: no answer). Runs with the wrench
    // locked; it may call the wrench's own accessors.
    using Handler = std::function<Bytes(SimWrench& wrench, const Telegram& request)>;

    // Faults that can be switched on for the answers to come.
    enum class Fault {
        // Any answer:
        BadChecksum,      // the checksum byte is wrong
        WrongCommand,     // the answer carries another command byte than the request
        Silence,          // the request is not answered
        HangUpMidAnswer,  // half of the answer goes out, then the line hangs up
        StaleAnswer,      // the answer goes out twice; the second one is stale for the next request
        // Answers of the family personalities that can carry them:
        BadStatus,          // a status byte other than 0 (847 memory write, 874 memory segment)
        SegmentMismatch,    // an 874 memory segment with the number after the requested one
        RecordPastPayload,  // an 847 chunk or 846 record whose last record runs past the payload
        UnknownRecord,      // an 847 chunk or 846 record with an id that no table lists
        FontRefused,        // the 847 language answer with byte 1 = 0xFE
    };
    static constexpr int kAnyCommand = -1;
    static constexpr int kUntilCleared = -1;

    // When the answer to one request goes out, for a line that misbehaves. The wrench has one
    // line: answers go out strictly in the order their requests arrived, and an answer held back
    // holds back every answer made after it (a keep-alive's included).
    struct Timing {
        enum class Kind {
            AtOnce,         // as soon as it is made
            Lost,           // never
            After,          // `ms` milliseconds after the request arrived
            UntilRepeated,  // once the program has sent the same request `repeats` times more
                            // (ahead of the answer to that repeat), at the latest `ms` milliseconds
                            // after it arrived: answers held so go out together
            UntilMore,      // once `repeats` more telegrams of any kind have arrived (ahead of their
                            // answers), at the latest `ms` milliseconds after it arrived: a wrench
                            // that answers after the program has given up waiting
        };
        Kind kind = Kind::AtOnce;
        int ms = 0;
        int repeats = 1;
    };
    // Decides for every answer made from now on, given the request and the answer's bytes
    // (empty rule: all at once). Runs on the runner's thread with the wrench locked.
    using TimingRule = std::function<Timing(const Telegram& request, const Bytes& answer)>;

    explicit SimWrench(DeviceInfo info = {});
    // Answers still waiting to go out are dropped.
    ~SimWrench() override;

    DeviceInfo info() const;
    void set_info(const DeviceInfo& info);
    // The mode the wrench reports once it has started its firmware (1 unless set).
    void set_firmware_mode(std::uint8_t mode);
    std::uint8_t firmware_mode() const;

    void set_behaviour(Behaviour behaviour);
    void set_garbage(const Bytes& bytes);
    // Sends every received byte straight back, as a line that hears its own sending does.
    void set_echo(bool on);
    // Hangs the line up when the next complete telegram has arrived, instead of answering.
    void hang_up_on_next_telegram();

    // Adds or replaces the handler of a command byte.
    void set_handler(std::uint8_t command, Handler handler);
    // What the wrench answers to a command it has no handler for, e.g. the lone 0xF9 by which
    // a wrench says it does not know a command; empty (the default): nothing.
    void set_unknown_answer(const Bytes& bytes);
    // On: the wrench answers only requests addressed to it. A request whose telegram parameter
    // (its first four payload bytes) names another serial number is recorded and not answered;
    // 0 names every wrench, and a request without a parameter (the 846 probe) reaches any.
    void set_addressed_only(bool on);

    void set_timing(TimingRule rule);
    // Drops the answers that still wait to go out and ends their thread; called before the
    // line they were to go out on goes away.
    void drop_late_answers();

    // Switches a fault on for the next `telegrams` answers to `command` (any command by
    // default; kUntilCleared: until clear_fault). Switching it on again replaces the earlier.
    void inject(Fault fault, int command = kAnyCommand, int telegrams = 1);
    void clear_fault(Fault fault);
    // Whether the fault is still switched on for some telegram.
    bool fault_armed(Fault fault) const;
    // For handlers: true when the fault is on for this command; one telegram of it is used up.
    bool take_fault(Fault fault, std::uint8_t command);

    // Paces every answer as a line of this many bits per second would (ten bits a byte);
    // 0 sends at once.
    void set_baud_rate(unsigned bits_per_second);
    // With a baud rate set, requests take their time on the line too: a telegram from the
    // program counts as arrived (observed, answered) once its bytes would have crossed it.
    void set_request_pacing(bool on);

    // A telegram from the wrench (start byte 0xAE).
    static Bytes answer(std::uint8_t command, const Bytes& payload = {});

    // Everything received so far, decoded by the simulator's own decoder: the log of the
    // commands with their payload.
    std::vector<Telegram> received() const;
    // The command bytes of the intact telegrams from the program, in order.
    std::vector<std::uint8_t> commands() const;
    void clear_received();
    // Waits until at least n telegrams have arrived; false on time-out.
    bool wait_for_telegrams(std::size_t n, int timeout_ms) const;
    std::size_t noise() const;
    // Called (on the runner's thread) for every received telegram, e.g. to print it.
    void set_observer(std::function<void(const Telegram&)> observer);
    // Called (on the runner's thread) with the command and the size in bytes of every answer,
    // just before it goes out.
    void set_answer_observer(std::function<void(std::uint8_t command, std::size_t bytes)> observer);

    void on_bytes(Line& line, const std::uint8_t* data, std::size_t n) override;

private:
    struct ArmedFault {
        Fault fault;
        int command;
        int telegrams;
    };

    using Clock = std::chrono::steady_clock;
    struct LateAnswer {
        Line* line = nullptr;
        Bytes bytes;
        Clock::time_point due;
        bool paced = true;  // false: all at once, whatever the baud rate
        // UntilRepeated: the request whose repeats send it at once, and how many are still to come.
        bool held = false;
        bool any_telegram = false;  // any telegram counts, not only the same request
        int repeats_left = 0;
        std::uint8_t command = 0;
        Bytes payload;
    };

    Bytes handle(const Telegram& request);
    bool addressed_to_another(const Telegram& request) const;
    void deliver(Line& line, const Telegram& request, Bytes reply);
    // Sends it now when it is due and nothing waits before it, else queues it behind what waits.
    void send_when_due(LateAnswer answer);
    // A held answer whose request came again (held until more telegrams came: any telegram) is
    // due now.
    void release_held(const Telegram& telegram);
    void send_late_answers();
    void send_at_line_speed(Line& line, const Bytes& reply);

    mutable std::recursive_mutex mutex_;
    mutable std::condition_variable_any received_changed_;
    DeviceInfo info_;
    std::uint8_t firmware_mode_ = 1;
    Behaviour behaviour_ = Behaviour::Answer;
    Bytes garbage_{0x00, 0x55, 0xFF, 0x13, 0x37};
    bool echo_ = false;
    bool hang_up_next_ = false;
    std::map<std::uint8_t, Handler> handlers_;
    std::vector<ArmedFault> faults_;
    unsigned baud_rate_ = 0;
    bool pace_requests_ = false;
    TelegramDecoder decoder_;
    std::vector<Telegram> received_;
    std::function<void(const Telegram&)> observer_;
    std::function<void(std::uint8_t, std::size_t)> answer_observer_;
    Bytes unknown_answer_;
    bool addressed_only_ = false;
    TimingRule timing_;

    // Answers that go out later, in order, on a thread of their own: each waits for its own
    // time and for the one before it. The front is the next to go; it leaves the queue once it
    // has gone out.
    std::mutex late_mutex_;
    std::condition_variable late_changed_;
    std::deque<LateAnswer> late_;
    bool late_stop_ = false;
    std::thread late_thread_;
};

}  // namespace sim
