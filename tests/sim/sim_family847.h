#pragma once

// The 847 personality of the simulated wrench (type codes 20, 22, 24 and 96): identification
// information, loads, clock, language, messages, lock, the memory of records read in chunks
// and written in blocks, the restart, joint activation, online poll and the last result.
//
// Every request carries the four bytes of the telegram parameter first; the bytes after
// them are what the commands below read. Answers carry no parameter.

#include <cstdint>
#include <mutex>
#include <vector>

#include "sim/sim_layouts.h"
#include "sim/sim_wrench.h"

namespace sim {

// What an 847 wrench holds, in the records it keeps them in.
struct Scenario847 {
    std::uint8_t version = 1;
    std::uint32_t timebase = 0;
    w847::Presets presets;
    w847::Joint direct;  // written as the direct-mode joint
    std::vector<w847::Joint> joints;
    std::vector<w847::Sequence> sequences;
    std::vector<w847::Result> results;
    // Records typed as bytes, kept after the results (records the program skips, or faulty ones).
    std::vector<Bytes> raw_records;
    w847::Messages messages;
    w847::Loads loads;
    std::uint32_t lower_limit = 2000;   // thousandths of a newton metre
    std::uint32_t upper_limit = 40000;  // thousandths of a newton metre
    std::uint8_t language = 1;
    w847::LastResult last_result;
};

// The memory as the wrench keeps it: version, time base, presets, direct-mode joint, joint
// settings, sequences, then the results measured since, then the raw records. The layouts follow the type code and
// firmware major version of the wrench.
Bytes memory_image_847(const Scenario847& s, std::uint8_t type_code, std::uint8_t firmware_major);

class Family847 {
public:
    // Command bytes of the family.
    static constexpr std::uint8_t kInfo = 0xC3, kReadMemory = 0x12, kBeginWrite = 0x0F, kSetMemory = 0x14,
                                  kSetClock = 0x21, kRestart = 0x16, kLanguage = 0x15, kGetMessages = 0x22,
                                  kSetMessages = 0x23, kActivateJoint = 0xDC, kLock = 0xDE, kOnline = 0xDF,
                                  kReload = 0x7B, kLastResult = 0xE1;
    // Sub ids of kInfo.
    static constexpr std::uint8_t kMainInfo = 0x00, kLoads = 0x03, kPing = 0xFF;

    // Installs the handlers on the wrench; the layouts follow the wrench's device information
    // as it is now.
    Family847(SimWrench& wrench, const Scenario847& scenario);
    // The handlers keep a pointer to this personality.
    Family847(const Family847&) = delete;
    Family847& operator=(const Family847&) = delete;

    bool extended() const;
    Bytes memory() const;
    // Replaces the memory, e.g. with bytes typed in a test.
    void set_memory(const Bytes& memory);
    // The memory split into its records, for the test to decode.
    std::vector<w847::MemoryRecord> records() const;
    bool erased() const;

    // After the restart command the wrench answers nothing but the device information, which
    // ends the restart.
    bool restarting() const;
    void end_restart();
    // On: the wrench restarts through its bootloader, as the type 20 below firmware 2.2 does:
    // after the restart command its device information tells the bootloader until the program
    // starts the firmware.
    void set_restart_through_bootloader(bool on);

    std::uint32_t clock() const;
    void set_clock(std::uint32_t seconds);
    void set_last_result(const w847::LastResult& r);
    // The 64 message bytes last written, empty before.
    Bytes written_messages() const;
    bool locked() const;
    // From now on lock telegrams take effect but are not answered (a resend of one waits as
    // well), until release_lock_answers: it answers again and returns the answer the first held
    // telegram would have had, for the test to send when it chooses.
    void hold_lock_answers();
    Bytes release_lock_answers();
    // The argument bytes of the lock telegrams received, in order.
    Bytes lock_commands() const;
    // The joint number last activated, -1 before.
    int activated_joint() const;

private:
    Bytes on_info(SimWrench& w, const Telegram& t);
    Bytes on_read_memory(SimWrench& w, const Telegram& t);
    Bytes on_set_memory(SimWrench& w, const Telegram& t);
    Bytes on_lock(const Telegram& t);
    Bytes on_language(SimWrench& w);
    Bytes on_set_clock(const Telegram& t);
    // Adds a handler that stays silent while the wrench restarts.
    void add(SimWrench& wrench, std::uint8_t command, SimWrench::Handler handler);

    mutable std::mutex mutex_;
    Scenario847 scenario_;
    bool extended_ = false;
    bool extended_loads_ = false;
    Bytes memory_;
    bool erased_ = false;
    bool restarting_ = false;
    bool through_bootloader_ = false;
    std::uint32_t clock_ = 0;
    Bytes written_messages_;
    bool locked_ = false;
    bool holding_locks_ = false;
    Bytes held_lock_answer_;
    Bytes lock_commands_;
    int activated_joint_ = -1;
};

}  // namespace sim
