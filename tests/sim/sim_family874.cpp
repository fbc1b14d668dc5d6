/*
 * Family874 answers the 874 command set by installing one handler per command on the SimWrench in
 * its constructor; the handlers and the test-facing accessors share a copied scenario plus a few
 * flags, all under mutex_. A read of the memory size reports the byte count, and segment reads
 * then slice that memory into w874::kSegmentSize pieces behind a two-byte segment number and a
 * status byte, which injected faults or answers set by the test can change. Erase empties the
 * memory. Set-presets stores whatever follows the telegram parameter and answers with the
 * configured code.
 */
#include "sim/sim_family874.h"

#include <algorithm>

namespace sim {

namespace {

// Every request payload opens with the four bytes of the telegram parameter, so each command's own
// arguments start at this offset.
constexpr std::size_t kParameter = 4;

// Builds a four-byte answer payload through put_u32; for the nominal torque 50000 the test expects
// 50 C3 00 00.
Bytes u32_payload(std::uint32_t v) {
    Bytes p(4);
    put_u32(p, 0, v);
    return p;
}

}  // namespace

Family874::Family874(SimWrench& wrench, const Scenario874& scenario) : scenario_(scenario) {
    wrench.set_handler(kInfo, [this](SimWrench&, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        return SimWrench::answer(kInfo, u32_payload(scenario_.nominal_torque));
    });
    // The hardware version is the last of four bytes.
    wrench.set_handler(kHardware, [](SimWrench& w, const Telegram&) {
        // Reads only the wrench's device information and no personality state, so this handler
        // takes no lock.
        return SimWrench::answer(kHardware, {0x00, 0x00, 0x00, w.info().hardware_version});
    });
    wrench.set_handler(kCapabilities, [this](SimWrench&, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        return SimWrench::answer(kCapabilities, u32_payload(scenario_.capabilities));
    });
    wrench.set_handler(kReadPresets, [this](SimWrench&, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Bytes typed by the test for the presets answer win over the presets encoded with
        // w874::presets_struct.
        if (scenario_.presets_answer)
            return SimWrench::answer(kReadPresets, *scenario_.presets_answer);
        return SimWrench::answer(kReadPresets, w874::presets_struct(scenario_.presets));
    });
    wrench.set_handler(kMemorySize, [this](SimWrench&, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Three little-endian bytes: 300 bytes of memory give 2C 01 00, and after an erase the
        // answer is 00 00 00.
        Bytes p(3);
        put_u24(p, 0, static_cast<std::uint32_t>(scenario_.memory.size()));
        return SimWrench::answer(kMemorySize, p);
    });
    wrench.set_handler(kReadSegment,
                       [this](SimWrench& w, const Telegram& t) { return on_read_segment(w, t); });
    wrench.set_handler(kSetClock, [this](SimWrench&, const Telegram& t) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The argument counts seconds from the wrench's own zero and is stored as seconds since
        // 1970 by adding w874::kEpoch; the test sends 3600 and reads 1072915200 back.
        clock_ = t.u32_at(kParameter) + w874::kEpoch;
        return SimWrench::answer(kSetClock, {0x00});  // 0: the clock was set
    });
    wrench.set_handler(kPing, [](SimWrench&, const Telegram&) { return SimWrench::answer(kPing); });
    wrench.set_handler(kErase, [this](SimWrench&, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Clearing the memory makes the next size request answer 0 and every segment carry no
        // data.
        scenario_.memory.clear();
        erased_ = true;
        return SimWrench::answer(kErase);
    });
    wrench.set_handler(kSetPresets, [this](SimWrench&, const Telegram& t) {
        std::lock_guard<std::mutex> lock(mutex_);
        // A payload of only the parameter leaves the last written presets as they were; the answer
        // is the configured code, 0 unless set_presets_answer changed it.
        if (t.payload.size() > kParameter)
            written_presets_.assign(t.payload.begin() + kParameter, t.payload.end());
        return SimWrench::answer(kSetPresets, {presets_answer_});
    });
}

Bytes Family874::on_read_segment(SimWrench& w, const Telegram& t) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The segment number is the two little-endian bytes after the parameter; a shorter request
    // reads segment 0.
    std::uint32_t segment =
        t.payload.size() >= kParameter + 2
            ? std::uint32_t(t.payload[kParameter]) | std::uint32_t(t.payload[kParameter + 1]) << 8
            : 0;
    // Both ends are clamped to the memory size: with 300 bytes, segment 2 gives from 256 and to
    // 300, so 44 bytes; a segment past the end carries only the header.
    std::size_t from = std::min(scenario_.memory.size(), std::size_t(segment) * w874::kSegmentSize);
    std::size_t to = std::min(scenario_.memory.size(), from + w874::kSegmentSize);
    std::uint32_t answered = segment;
    // Each take_fault consumes one armed fault. A mismatch answers the next segment number,
    // wrapped to 16 bits, while the data stays that of the requested segment.
    if (w.take_fault(SimWrench::Fault::SegmentMismatch, kReadSegment))
        answered = (segment + 1) & 0xFFFF;
    std::uint8_t status = w.take_fault(SimWrench::Fault::BadStatus, kReadSegment) ? 0x01 : 0x00;
    // Answers set by the test override the faults, and the loop does not stop at a match, so the
    // entry added last for a segment wins.
    for (const SegmentAnswer& a : segment_answers_) {
        if (a.segment == segment) {
            answered = a.answered;
            status = a.status;
        }
    }
    // Header: answered number low byte, high byte, then status, followed by the segment's data.
    Bytes p{static_cast<std::uint8_t>(answered), static_cast<std::uint8_t>(answered >> 8), status};
    append(p, scenario_.memory.begin() + static_cast<std::ptrdiff_t>(from),
           scenario_.memory.begin() + static_cast<std::ptrdiff_t>(to));
    return SimWrench::answer(kReadSegment, p);
}

Bytes Family874::memory() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scenario_.memory;
}

void Family874::set_memory(const Bytes& memory) {
    std::lock_guard<std::mutex> lock(mutex_);
    scenario_.memory = memory;
}

bool Family874::erased() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return erased_;
}

void Family874::set_presets_answer(std::uint8_t code) {
    std::lock_guard<std::mutex> lock(mutex_);
    presets_answer_ = code;
}

Bytes Family874::written_presets() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_presets_;
}

void Family874::set_segment_answer(std::uint16_t segment, std::uint16_t answered, std::uint8_t status) {
    std::lock_guard<std::mutex> lock(mutex_);
    segment_answers_.push_back({segment, answered, status});
}

std::uint32_t Family874::clock() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return clock_;
}

}  // namespace sim
