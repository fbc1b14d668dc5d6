/*
 * Gives the simulated wrench its 846 behaviour. The constructor registers one handler per command
 * on SimWrench, and each handler reads or changes this object's copy of the scenario and its flags
 * under mutex_. Tests steer the handlers through the setters and read back through the getters
 * what the program sent. The handlers capture this, so the object must outlive any call the wrench
 * makes to them.
 */
#include "sim/sim_family846.h"

namespace sim {

namespace {

constexpr std::size_t kParameter = 4;

// Returns the request bytes after the parameter and skip further bytes; a payload no longer than
// that gives an empty result, as 4 bytes with skip 0 do.
Bytes after_parameter(const Telegram& t, std::size_t skip = 0) {
    std::size_t first = kParameter + skip;
    if (t.payload.size() <= first)
        return {};
    return Bytes(t.payload.begin() + static_cast<std::ptrdiff_t>(first), t.payload.end());
}

}  // namespace

Family846::Family846(SimWrench& wrench, const Scenario846& scenario) : scenario_(scenario) {
    DeviceInfo info = wrench.info();
    // The version is read as a signed byte, so 1 is older and 2 newer, while 200 reads as -56 and
    // counts as older too.
    older_ = static_cast<std::int8_t>(info.hardware_version) < 2;

    wrench.set_handler(kInfo, [this](SimWrench&, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        Bytes p(4);
        put_u32(p, 0, scenario_.nominal_torque);
        return SimWrench::answer(kInfo, p);
    });
    // Only the older variant gets handlers for the firmware version and the one-byte read; only
    // the newer one gets the four-byte read and the clock.
    if (older_) {
        wrench.set_handler(kFirmware, [](SimWrench& w, const Telegram&) {
            // fourth byte, major, minor, patch
            auto v = w.info().firmware_version;
            return SimWrench::answer(kFirmware, {v[3], v[2], v[1], v[0]});
        });
        wrench.set_handler(kReadShort, [this](SimWrench& w, const Telegram& t) {
            // A request too short to carry the index reads record 0.
            return on_read(w, kReadShort, kParameter < t.payload.size() ? t.payload[kParameter] : 0);
        });
    } else {
        wrench.set_handler(kReadLong, [this](SimWrench& w, const Telegram& t) {
            return on_read(w, kReadLong, t.u32_at(kParameter));
        });
        wrench.set_handler(kSetClock, [this](SimWrench&, const Telegram& t) {
            std::lock_guard<std::mutex> lock(mutex_);
            std::uint32_t now = t.u32_at(kParameter);
            Bytes p(4);
            // The answer is the 32-bit wrap of the difference: a clock at 100 and a request of 40
            // give -60, sent as 0xFFFFFFC4.
            put_u32(p, 0, static_cast<std::uint32_t>(static_cast<std::int64_t>(now) - clock_));
            clock_ = now;
            return SimWrench::answer(kSetClock, p);
        });
    }
    wrench.set_handler(kReadPresets, [this](SimWrench& w, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        // A typed answer replaces the built presets completely, whatever the firmware.
        if (scenario_.presets_answer)
            return SimWrench::answer(kReadPresets, *scenario_.presets_answer);
        std::uint8_t major = w.info().firmware_version[2];
        // Firmware up to major 4 puts a byte in front of its (57-byte) presets.
        Bytes p = major <= 4 ? Bytes{0x00} : Bytes{};
        Bytes s = w846::presets_struct(scenario_.presets, major);
        append(p, s);
        return SimWrench::answer(kReadPresets, p);
    });
    wrench.set_handler(kMemoryLength, [this](SimWrench&, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::uint32_t length = 0;
        // The total size of the records in bytes, not their count: records of 12 and 20 bytes give
        // 32.
        for (const auto& r : scenario_.records) length += static_cast<std::uint32_t>(r.size());
        Bytes p(4);
        put_u32(p, 0, length);
        return SimWrench::answer(kMemoryLength, p);
    });
    wrench.set_handler(kPing, [](SimWrench&, const Telegram&) { return SimWrench::answer(kPing); });
    wrench.set_handler(kErase, [this](SimWrench&, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Returns before the records are touched, so an unanswered erase also erases nothing.
        if (!erase_answered_)
            return Bytes();
        scenario_.records.clear();
        erased_ = true;
        // By this point the records are gone and erased_ is set; only the answer is dropped.
        if (erase_answer_lost_)
            return Bytes();
        return SimWrench::answer(kErase);
    });
    wrench.set_handler(kSetPresets, [this](SimWrench&, const Telegram& t) {
        std::lock_guard<std::mutex> lock(mutex_);
        written_presets_ = after_parameter(t);
        return SimWrench::answer(kSetPresets);
    });
    if (!scenario.device_information) {
        wrench.set_handler(kGetDeviceInfo, [](SimWrench&, const Telegram&) { return Bytes{0xF9}; });
        // Not 0: an 846, not an 845.
        wrench.set_handler(kDistinguish, [](SimWrench&, const Telegram&) {
            return SimWrench::answer(kDistinguish, {0x01});
        });
    }
    // Also the probe that tells the older families apart: the answer carries the serial number.
    wrench.set_handler(kBeginWrite, [](SimWrench& w, const Telegram&) {
        Bytes p(4);
        put_u32(p, 0, w.info().serial_number);
        return SimWrench::answer(kBeginWrite, p);
    });
    wrench.set_handler(kSetMemory, [this](SimWrench&, const Telegram& t) {
        std::lock_guard<std::mutex> lock(mutex_);
        // The block number, then one record.
        Bytes record = after_parameter(t, 1);
        // A missing block byte means block 0. Writing block 3 into two records grows the memory to
        // four and leaves record 2 empty.
        std::size_t block = kParameter < t.payload.size() ? t.payload[kParameter] : 0;
        if (scenario_.records.size() <= block)
            scenario_.records.resize(block + 1);
        scenario_.records[block] = record;
        return SimWrench::answer(kSetMemory);
    });
}

Bytes Family846::on_read(SimWrench& w, std::uint8_t command, std::uint32_t index) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Every index past the last record gets the end marker, including every index when the memory
    // is empty.
    if (index >= scenario_.records.size())
        return SimWrench::answer(command, {w846::kEnd});
    Bytes record = scenario_.records[index];
    // An empty record is never marked unknown.
    if (!record.empty() && w.take_fault(SimWrench::Fault::UnknownRecord, command))
        record[0] = w846::kUnlistedKind;
    if (record.size() > 1 && w.take_fault(SimWrench::Fault::RecordPastPayload, command))
        record.resize(record.size() / 2);  // the record stops in the middle of its struct
    return SimWrench::answer(command, record);
}

bool Family846::older_hardware() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return older_;
}

std::vector<Bytes> Family846::records() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scenario_.records;
}

void Family846::set_records(const std::vector<Bytes>& records) {
    std::lock_guard<std::mutex> lock(mutex_);
    scenario_.records = records;
}

bool Family846::erased() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return erased_;
}

void Family846::set_erase_answered(bool answered) {
    std::lock_guard<std::mutex> lock(mutex_);
    erase_answered_ = answered;
}

void Family846::set_erase_answer_lost(bool lost) {
    std::lock_guard<std::mutex> lock(mutex_);
    erase_answer_lost_ = lost;
}

Bytes Family846::written_presets() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_presets_;
}

std::uint32_t Family846::clock() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return clock_;
}

void Family846::set_clock(std::uint32_t seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    clock_ = seconds;
}

}  // namespace sim
