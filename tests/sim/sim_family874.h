#pragma once

// The 874 personality of the simulated wrench (type code 3): information, hardware version,
// capabilities, presets, a memory image read in segments of 128 bytes after its size was
// asked, a clock counted from the wrench's own epoch, erasing and writing the presets.

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "sim/sim_layouts.h"
#include "sim/sim_wrench.h"

namespace sim {

struct Scenario874 {
    std::uint32_t nominal_torque = 50000;  // thousandths of a newton metre
    std::uint32_t capabilities = 1;
    w874::Settings presets;
    Bytes memory;  // joint records, each followed by its results (w874 builders)
    // The payload of the presets answer typed as bytes, instead of the presets.
    std::optional<Bytes> presets_answer;
};

class Family874 {
public:
    static constexpr std::uint8_t kInfo = 0x01, kCapabilities = 0x05, kHardware = 0x06, kErase = 0x0F,
                                  kPing = 0x10, kReadSegment = 0x12, kMemorySize = 0x13, kSetClock = 0x21,
                                  kReadPresets = 0xB0, kSetPresets = 0xB1;

    Family874(SimWrench& wrench, const Scenario874& scenario);
    Family874(const Family874&) = delete;
    Family874& operator=(const Family874&) = delete;

    Bytes memory() const;
    void set_memory(const Bytes& memory);
    bool erased() const;
    // The answer code to the presets write: 0 taken, 1..13 the wrench's refusals.
    void set_presets_answer(std::uint8_t code);
    Bytes written_presets() const;
    // The answer to the request for `segment` carries the number `answered` and the status
    // byte `status` (the data stays that of the requested segment).
    void set_segment_answer(std::uint16_t segment, std::uint16_t answered, std::uint8_t status);
    // The wrench's clock as seconds since 1970-01-01 UTC; 0 until it was set.
    std::uint32_t clock() const;

private:
    Bytes on_read_segment(SimWrench& w, const Telegram& t);

    mutable std::mutex mutex_;
    Scenario874 scenario_;
    bool erased_ = false;
    std::uint8_t presets_answer_ = 0;
    Bytes written_presets_;
    std::uint32_t clock_ = 0;
    struct SegmentAnswer {
        std::uint32_t segment, answered;
        std::uint8_t status;
    };
    std::vector<SegmentAnswer> segment_answers_;
};

}  // namespace sim
