/*
 * Gives the simulated wrench its 847 behaviour, keeping its memory as one byte image rather than a
 * list of records. memory_image_847 lays the scenario out as that image. The constructor fixes the
 * layout from the device information and registers the handlers; every handler except the
 * device-information one goes through add, so they stay silent while a restart is pending. Memory
 * reads and writes address the image by byte position, and the accessors let tests inspect or
 * steer the state under mutex_.
 */
#include "sim/sim_family847.h"

#include <algorithm>

namespace sim {

namespace {

// The telegram parameter in front of every request's own bytes.
constexpr std::size_t kParameter = 4;

std::uint8_t firmware_major(const DeviceInfo& info) {
    return info.firmware_version[2];
}

std::uint8_t firmware_minor(const DeviceInfo& info) {
    return info.firmware_version[1];
}

// Returns byte i after the parameter, or 0 when the request is too short to hold it.
std::uint8_t byte_after_parameter(const Telegram& t, std::size_t i) {
    return kParameter + i < t.payload.size() ? t.payload[kParameter + i] : 0;
}

}  // namespace

// The records follow a fixed order: version, timebase, presets, the direct joint, the joints, the
// sequences, the results, and last the raw records, copied unchanged.
Bytes memory_image_847(const Scenario847& s, std::uint8_t type_code, std::uint8_t firmware_major) {
    bool extended = w847::extended_layout(type_code, firmware_major);
    Bytes m = w847::version_record(s.version);
    append(m, w847::timebase_record(s.timebase));
    // The 35QK2 wrench keeps its presets in a record of its own.
    append(m, type_code == 24 ? w847::presets_35qk2_record(s.presets)
                              : w847::presets_record(s.presets, extended));
    w847::Joint direct = s.direct;
    // The direct joint is marked direct whatever the scenario says, so the image always holds one
    // direct joint right after the presets.
    direct.direct = true;
    append(m, w847::joint_record(direct, extended));
    for (const auto& j : s.joints) append(m, w847::joint_record(j, extended));
    for (const auto& q : s.sequences) append(m, w847::sequence_record(q));
    for (const auto& r : s.results) append(m, w847::result_record(r, extended));
    for (const auto& r : s.raw_records) append(m, r);
    return m;
}

Family847::Family847(SimWrench& wrench, const Scenario847& scenario) : scenario_(scenario) {
    DeviceInfo info = wrench.info();
    // The layout and the load format are decided once here; a later set_info does not change them.
    extended_ = w847::extended_layout(info.type_code, firmware_major(info));
    extended_loads_ = w847::extended_loads(info.type_code, firmware_major(info), firmware_minor(info));
    memory_ = memory_image_847(scenario, info.type_code, firmware_major(info));
    // The clock starts at the scenario's timebase, so the first clock request reports how far it
    // moved from there.
    clock_ = scenario.timebase;

    // The device information is answered also while the wrench restarts: it is the wrench
    // identifying itself after the restart.
    wrench.set_handler(kGetDeviceInfo, [this](SimWrench& w, const Telegram&) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            restarting_ = false;
        }
        return SimWrench::answer(kGetDeviceInfo, device_info_payload(w.info()));
    });
    add(wrench, kStartFirmware, [](SimWrench& w, const Telegram&) {
        DeviceInfo i = w.info();
        // Switches to the mode SimWrench gives for running firmware, which replaces the mode 0
        // that a restart through the bootloader leaves.
        i.mode = w.firmware_mode();
        w.set_info(i);
        return SimWrench::answer(kStartFirmware);
    });
    add(wrench, kInfo, [this](SimWrench& w, const Telegram& t) { return on_info(w, t); });
    add(wrench, kReadMemory, [this](SimWrench& w, const Telegram& t) { return on_read_memory(w, t); });
    add(wrench, kBeginWrite, [this](SimWrench&, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        // Empties the whole image; later memory writes rebuild it by position.
        memory_.clear();
        erased_ = true;
        return SimWrench::answer(kBeginWrite);
    });
    add(wrench, kSetMemory, [this](SimWrench& w, const Telegram& t) { return on_set_memory(w, t); });
    add(wrench, kSetClock, [this](SimWrench&, const Telegram& t) { return on_set_clock(t); });
    add(wrench, kLanguage, [this](SimWrench& w, const Telegram&) { return on_language(w); });
    add(wrench, kGetMessages, [this](SimWrench&, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        Bytes m = w847::messages_struct(scenario_.messages);
        m.resize(w847::kMaxChunk);  // the answer has room for 71 of the 72 bytes
        return SimWrench::answer(kGetMessages, m);
    });
    add(wrench, kSetMessages, [this](SimWrench&, const Telegram& t) {
        std::lock_guard<std::mutex> lock(mutex_);
        written_messages_.assign(
            t.payload.begin() + static_cast<std::ptrdiff_t>(std::min(kParameter, t.payload.size())),
            t.payload.end());
        return SimWrench::answer(kSetMessages);
    });
    // The restart is confirmed once; then the wrench is busy restarting.
    add(wrench, kRestart, [this](SimWrench& w, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        restarting_ = true;
        // The device information then reports mode 0 until kStartFirmware replaces it.
        if (through_bootloader_) {
            DeviceInfo i = w.info();
            i.mode = 0;
            w.set_info(i);
        }
        return SimWrench::answer(kRestart);
    });
    add(wrench, kReload, [](SimWrench&, const Telegram&) { return SimWrench::answer(kReload); });
    add(wrench, kActivateJoint, [this](SimWrench&, const Telegram& t) {
        std::lock_guard<std::mutex> lock(mutex_);
        activated_joint_ = byte_after_parameter(t, 0);
        return SimWrench::answer(kActivateJoint);
    });
    add(wrench, kLock, [this](SimWrench&, const Telegram& t) { return on_lock(t); });
    add(wrench, kOnline, [](SimWrench&, const Telegram&) { return SimWrench::answer(kOnline); });
    add(wrench, kLastResult, [this](SimWrench&, const Telegram&) {
        std::lock_guard<std::mutex> lock(mutex_);
        Bytes r = w847::last_result_record(scenario_.last_result);
        r.resize(w847::kMaxChunk);  // the last byte of the text does not fit the answer
        return SimWrench::answer(kLastResult, r);
    });
}

// While a restart is pending, returns an empty answer without calling the handler. The lock is
// released before the handler runs, because the handlers take mutex_ themselves and std::mutex
// must not be locked twice by one thread.
void Family847::add(SimWrench& wrench, std::uint8_t command, SimWrench::Handler handler) {
    wrench.set_handler(command, [this, handler](SimWrench& w, const Telegram& t) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (restarting_)
                return Bytes();
        }
        return handler(w, t);
    });
}

Bytes Family847::on_info(SimWrench& w, const Telegram& t) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::uint8_t sub_id = byte_after_parameter(t, 0);
    Bytes p{sub_id, 0x00};
    switch (sub_id) {
        case kMainInfo:
            append(p, w847::main_info_block(w.info().serial_number, scenario_.lower_limit,
                                            scenario_.upper_limit));
            break;
        case kLoads:
            // The loads answer puts the request's second byte in place of the 0.
            p[1] = byte_after_parameter(t, 1);
            append(p, w847::loads_struct(scenario_.loads, extended_loads_));
            break;
        default:  // the ping and whatever the wrench does not know: the sub id alone
            break;
    }
    return SimWrench::answer(kInfo, p);
}

Bytes Family847::on_read_memory(SimWrench& w, const Telegram& t) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The address is two bytes, low byte first: 0x10 then 0x02 give 0x0210, which is 528.
    std::size_t address = byte_after_parameter(t, 0) | std::size_t(byte_after_parameter(t, 1)) << 8;
    // Whole records from the address on, as many as fit; an address past the end gets the
    // empty chunk that ends the reading.
    std::size_t end = address;
    // A byte from 0x80 up starts a CID record, which needs the byte after it; a lone such byte at
    // the end stops the walk.
    while (end < memory_.size() && (memory_[end] < 0x80 || end + 1 < memory_.size())) {
        std::size_t n = w847::record_length(memory_.data() + end, extended_);
        // A record is taken only if the chunk, counted from address, stays within kMaxChunk and
        // the record ends inside the image.
        if (end + n - address > w847::kMaxChunk || end + n > memory_.size())
            break;
        end += n;
    }
    if (end == address && address < memory_.size())  // a record too long for any chunk: cut
        end = std::min(memory_.size(), address + w847::kMaxChunk);
    Bytes chunk;
    if (address < memory_.size())
        chunk.assign(memory_.begin() + static_cast<std::ptrdiff_t>(address),
                     memory_.begin() + static_cast<std::ptrdiff_t>(end));

    // This shortening happens before the CID search, so the record that gets marked is found in
    // the shortened chunk.
    if (!chunk.empty() && w.take_fault(SimWrench::Fault::RecordPastPayload, kReadMemory))
        chunk.pop_back();  // the last record now ends one byte past the payload
    if (!chunk.empty()) {
        // The first CID record of the chunk gets an id no table lists; its length byte stays,
        // so the records after it are still found.
        auto records = w847::split_memory(chunk, extended_);
        auto cid = std::find_if(records.begin(), records.end(),
                                [](const w847::MemoryRecord& r) { return r.bytes[0] >= 0x80; });
        if (cid != records.end() && w.take_fault(SimWrench::Fault::UnknownRecord, kReadMemory))
            chunk[cid->offset] = w847::kUnlistedId;
    }
    return SimWrench::answer(kReadMemory, chunk);
}

Bytes Family847::on_set_memory(SimWrench& w, const Telegram& t) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The refusal comes before the position is read, so the image stays as it was.
    if (w.take_fault(SimWrench::Fault::BadStatus, kSetMemory))
        return SimWrench::answer(kSetMemory, {0x03});  // refused, nothing written
    std::size_t position = byte_after_parameter(t, 0) | std::size_t(byte_after_parameter(t, 1)) << 8;
    // The data starts after the two position bytes, six bytes into the payload.
    std::size_t first = kParameter + 2;
    // A request with no data bytes writes nothing and is still confirmed with status 0.
    if (t.payload.size() > first) {
        std::size_t n = t.payload.size() - first;
        // A write past the end grows the image and fills the gap with 0xFF: 8 bytes at position
        // 120 of a 100-byte image give 128 bytes, with bytes 100 to 119 set to 0xFF.
        if (memory_.size() < position + n)
            memory_.resize(position + n, 0xFF);
        std::copy(t.payload.begin() + static_cast<std::ptrdiff_t>(first), t.payload.end(),
                  memory_.begin() + static_cast<std::ptrdiff_t>(position));
    }
    return SimWrench::answer(kSetMemory, {0x00});
}

Bytes Family847::on_lock(const Telegram& t) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::uint8_t command = byte_after_parameter(t, 0);
    // 1 to 3 lock and 0xFF unlocks; any other value, 0 among them, leaves the state unchanged.
    if (command >= 1 && command <= 3)
        locked_ = true;
    else if (command == 0xFF)
        locked_ = false;
    // Every lock command is logged in arrival order, whether its answer is held or not.
    lock_commands_.push_back(command);
    // 0 only asks: 1 locked, 0 unlocked.
    Bytes answer = SimWrench::answer(kLock, {static_cast<std::uint8_t>(locked_ ? 1 : 0)});
    // While answers are held, the first one is kept for release_lock_answers and later ones are
    // dropped; the request itself gets an empty answer.
    if (holding_locks_) {
        if (held_lock_answer_.empty()) {
            held_lock_answer_ = answer;
        }
        return {};
    }
    return answer;
}

void Family847::hold_lock_answers() {
    std::lock_guard<std::mutex> lock(mutex_);
    holding_locks_ = true;
    held_lock_answer_.clear();
}

Bytes Family847::release_lock_answers() {
    std::lock_guard<std::mutex> lock(mutex_);
    holding_locks_ = false;
    Bytes answer;
    // The swap leaves nothing held, so a second release returns an empty answer.
    answer.swap(held_lock_answer_);
    return answer;
}

Bytes Family847::lock_commands() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lock_commands_;
}

Bytes Family847::on_language(SimWrench& w) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (w.take_fault(SimWrench::Fault::FontRefused, kLanguage))
        return SimWrench::answer(kLanguage, {0x02, 0xFE, scenario_.language});
    return SimWrench::answer(kLanguage, {0x02, 0x00, scenario_.language});
}

Bytes Family847::on_set_clock(const Telegram& t) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::uint32_t now = t.u32_at(kParameter);
    // The answer tells by how many seconds the wrench's clock was moved.
    auto moved =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(now) - static_cast<std::int64_t>(clock_));
    clock_ = now;
    Bytes p(4);
    put_u32(p, 0, moved);
    return SimWrench::answer(kSetClock, p);
}

bool Family847::extended() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return extended_;
}

Bytes Family847::memory() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return memory_;
}

void Family847::set_memory(const Bytes& memory) {
    std::lock_guard<std::mutex> lock(mutex_);
    memory_ = memory;
}

std::vector<w847::MemoryRecord> Family847::records() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Parsed from the current image on each call with the layout fixed at construction, so writes
    // and set_memory show at once.
    return w847::split_memory(memory_, extended_);
}

bool Family847::erased() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return erased_;
}

bool Family847::restarting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return restarting_;
}

void Family847::end_restart() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Ends a pending restart without a device-information request.
    restarting_ = false;
}

void Family847::set_restart_through_bootloader(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    through_bootloader_ = on;
}

std::uint32_t Family847::clock() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return clock_;
}

void Family847::set_clock(std::uint32_t seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    clock_ = seconds;
}

void Family847::set_last_result(const w847::LastResult& r) {
    std::lock_guard<std::mutex> lock(mutex_);
    scenario_.last_result = r;
}

Bytes Family847::written_messages() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_messages_;
}

bool Family847::locked() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return locked_;
}

int Family847::activated_joint() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return activated_joint_;
}

}  // namespace sim
