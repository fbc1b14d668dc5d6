#pragma once

// The 846 personality of the simulated wrench (type code 19). Hardware revision below 2 is
// the older variant: it tells its firmware version (0x03) and reads records by a one-byte
// index (0x12); the newer one has a clock (0x21) and reads by a four-byte index (0x19).
// One record per read answer; an index past the last record gets the end marker 0xFF.

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "sim/sim_layouts.h"
#include "sim/sim_wrench.h"

namespace sim {

struct Scenario846 {
    std::uint32_t nominal_torque = 60;  // newton metres
    w846::Presets presets;
    std::vector<Bytes> records;  // the memory, one record each (w846 builders)
    // The payload of the presets answer typed as bytes, instead of the presets.
    std::optional<Bytes> presets_answer;
    // False: the wrench has no device information, as the older 846: it answers the
    // device-information request with the lone 0xF9 and is found through its probe (0x02,
    // which answers the serial number) and the question 846 or 845 (0x05).
    bool device_information = true;
};

class Family846 {
public:
    static constexpr std::uint8_t kInfo = 0x01, kBeginWrite = 0x02, kFirmware = 0x03, kMemoryLength = 0x04,
                                  kDistinguish = 0x05, kErase = 0x0F, kPing = 0x10, kReadShort = 0x12,
                                  kSetMemory = 0x14, kReadLong = 0x19, kSetClock = 0x21, kReadPresets = 0xB0,
                                  kSetPresets = 0xB1;

    Family846(SimWrench& wrench, const Scenario846& scenario);
    Family846(const Family846&) = delete;
    Family846& operator=(const Family846&) = delete;

    bool older_hardware() const;
    std::vector<Bytes> records() const;
    void set_records(const std::vector<Bytes>& records);
    bool erased() const;
    // false: an erase request is not answered and erases nothing (the wrench never got it),
    // until switched back.
    void set_erase_answered(bool answered);
    // true: an erase request is carried out but its answer is lost on the way, until switched back.
    void set_erase_answer_lost(bool lost);
    // The presets struct last written, empty before.
    Bytes written_presets() const;
    std::uint32_t clock() const;
    void set_clock(std::uint32_t seconds);

private:
    Bytes on_read(SimWrench& w, std::uint8_t command, std::uint32_t index);

    mutable std::mutex mutex_;
    Scenario846 scenario_;
    bool older_ = false;
    bool erased_ = false;
    bool erase_answered_ = true;
    bool erase_answer_lost_ = false;
    Bytes written_presets_;
    std::uint32_t clock_ = 0;
};

}  // namespace sim
