/*
 * Simulates a wrench. `on_bytes` decodes program telegrams, records them, and answers through a
 * handler table keyed by command byte. `deliver` applies armed faults and the timing rule, and
 * `send_when_due` sends the answer at once or queues it for a background thread. Configuration and
 * recordings sit under the recursive `mutex_`, which handlers may lock again. The late-answer
 * queue has its own `late_mutex_`, taken after `mutex_` when both are needed. Held answers wait in
 * the queue until `release_held` counts enough later telegrams or their due time passes.
 */
#include "sim/sim_wrench.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace sim {

// Builds all 21 bytes, multi-byte fields least significant byte first, then cuts to
// payload_length. A negative length gives an empty payload; a length above 21 keeps all 21 bytes.
Bytes device_info_payload(const DeviceInfo& info) {
    Bytes p{info.mode, info.type_code, info.hardware_version};
    append(p, info.bootloader_version.begin(), info.bootloader_version.end());
    append(p, info.firmware_version.begin(), info.firmware_version.end());
    for (int i = 0; i < 4; ++i) p.push_back(static_cast<std::uint8_t>(info.serial_number >> (8 * i)));
    p.push_back(info.extension_byte);
    for (int i = 0; i < 4; ++i) p.push_back(static_cast<std::uint8_t>(info.extension_word >> (8 * i)));
    p.push_back(info.hardware_subversion);
    std::size_t length = info.payload_length < 0 ? 0 : static_cast<std::size_t>(info.payload_length);
    p.resize(std::min(length, p.size()));
    return p;
}

// Handlers run under `mutex_` from `on_bytes`, so they change `info_` directly.
SimWrench::SimWrench(DeviceInfo info) : info_(info) {
    handlers_[kGetDeviceInfo] = [](SimWrench& w, const Telegram&) {
        return answer(kGetDeviceInfo, device_info_payload(w.info_));
    };
    // Both switches are confirmed with their own command byte; the wrench then reports the
    // new mode at the next device-information request.
    handlers_[kStartFirmware] = [](SimWrench& w, const Telegram&) {
        w.info_.mode = w.firmware_mode_;
        return answer(kStartFirmware);
    };
    handlers_[kChangeToBootloader] = [](SimWrench& w, const Telegram&) {
        w.info_.mode = 0;
        return answer(kChangeToBootloader);
    };
}

// Stops and joins the late-answer thread before members it uses are destroyed.
SimWrench::~SimWrench() {
    drop_late_answers();
}

DeviceInfo SimWrench::info() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return info_;
}

void SimWrench::set_info(const DeviceInfo& info) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    info_ = info;
}

void SimWrench::set_firmware_mode(std::uint8_t mode) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    firmware_mode_ = mode;
}

std::uint8_t SimWrench::firmware_mode() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return firmware_mode_;
}

void SimWrench::set_behaviour(Behaviour behaviour) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    behaviour_ = behaviour;
}

void SimWrench::set_garbage(const Bytes& bytes) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    garbage_ = bytes;
}

void SimWrench::set_echo(bool on) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    echo_ = on;
}

void SimWrench::hang_up_on_next_telegram() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    hang_up_next_ = true;
}

void SimWrench::set_handler(std::uint8_t command, Handler handler) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    handlers_[command] = std::move(handler);
}

void SimWrench::set_unknown_answer(const Bytes& bytes) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    unknown_answer_ = bytes;
}

void SimWrench::set_addressed_only(bool on) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    addressed_only_ = on;
}

void SimWrench::set_timing(TimingRule rule) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    timing_ = std::move(rule);
}

// `late_stop_` is never reset. After this call `send_when_due` returns early, so even immediate
// answers are no longer sent.
void SimWrench::drop_late_answers() {
    {
        std::lock_guard<std::mutex> lock(late_mutex_);
        late_stop_ = true;
        late_.clear();
    }
    late_changed_.notify_all();
    if (late_thread_.joinable())
        late_thread_.join();
}

// Rearming replaces any earlier entry of the same fault. A count of 0 only clears it; a negative
// count never runs down, so the fault stays armed until cleared.
void SimWrench::inject(Fault fault, int command, int telegrams) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    clear_fault(fault);
    if (telegrams != 0)
        faults_.push_back({fault, command, telegrams});
}

void SimWrench::clear_fault(Fault fault) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    faults_.erase(
        std::remove_if(faults_.begin(), faults_.end(), [&](const ArmedFault& a) { return a.fault == fault; }),
        faults_.end());
}

bool SimWrench::fault_armed(Fault fault) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return std::any_of(faults_.begin(), faults_.end(), [&](const ArmedFault& a) { return a.fault == fault; });
}

// Uses the first entry that matches the fault and the command (or any command). A count of 2 fires
// on two answers, and the entry is erased on the second.
bool SimWrench::take_fault(Fault fault, std::uint8_t command) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->fault != fault || (it->command != kAnyCommand && it->command != command))
            continue;
        if (it->telegrams > 0 && --it->telegrams == 0)
            faults_.erase(it);
        return true;
    }
    return false;
}

void SimWrench::set_baud_rate(unsigned bits_per_second) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    baud_rate_ = bits_per_second;
}

void SimWrench::set_request_pacing(bool on) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    pace_requests_ = on;
}

namespace {

// Ten bits a byte: start bit, eight data bits, stop bit.
void wait_for_the_line(std::size_t bytes, unsigned baud_rate) {
    if (baud_rate == 0)
        return;
    // Example: a 9-byte telegram at 9600 baud takes 9 * 10 * 1000000 / 9600 = 9375 microseconds.
    auto us = static_cast<long long>(bytes) * 10 * 1000000 / baud_rate;
    std::this_thread::sleep_for(std::chrono::microseconds(us));
}

}  // namespace

// The answer goes out as a line carries it: a few bytes at a time, each piece once its bytes had
// their time on the wire since the first, so the program sees the start of a long answer early, as
// from a real wrench. Deadlines from the start keep oversleeping from adding up.
void SimWrench::send_at_line_speed(Line& line, const Bytes& reply) {
    unsigned baud_rate = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        baud_rate = baud_rate_;
    }
    if (baud_rate == 0) {
        line.send(reply);
        return;
    }
    // Example at 9600 baud with a 20-byte answer: 16 bytes go out at 16666 microseconds after the
    // start, and the last 4 at 20833.
    constexpr std::size_t kPiece = 16;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t sent = 0; sent < reply.size();) {
        const std::size_t piece = std::min(kPiece, reply.size() - sent);
        const auto us = static_cast<long long>(sent + piece) * 10 * 1000000 / baud_rate;
        std::this_thread::sleep_until(start + std::chrono::microseconds(us));
        line.send(Bytes(reply.begin() + static_cast<std::ptrdiff_t>(sent),
                        reply.begin() + static_cast<std::ptrdiff_t>(sent + piece)));
        sent += piece;
    }
}

Bytes SimWrench::answer(std::uint8_t command, const Bytes& payload) {
    return encode(kWrenchStart, command, payload);
}

std::vector<Telegram> SimWrench::received() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return received_;
}

// Lists only intact telegrams from the program, in arrival order.
std::vector<std::uint8_t> SimWrench::commands() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<std::uint8_t> out;
    for (const auto& t : received_) {
        if (t.start == kProgramStart && t.checksum_ok)
            out.push_back(t.command);
    }
    return out;
}

void SimWrench::clear_received() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    received_.clear();
}

bool SimWrench::wait_for_telegrams(std::size_t n, int timeout_ms) const {
    std::unique_lock<std::recursive_mutex> lock(mutex_);
    return received_changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                      [&] { return received_.size() >= n; });
}

std::size_t SimWrench::noise() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return decoder_.noise();
}

void SimWrench::set_observer(std::function<void(const Telegram&)> observer) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    observer_ = std::move(observer);
}

void SimWrench::set_answer_observer(std::function<void(std::uint8_t, std::size_t)> observer) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    answer_observer_ = std::move(observer);
}

// A payload shorter than four bytes, address 0 and the wrench's own serial number are all treated
// as addressed to this wrench.
bool SimWrench::addressed_to_another(const Telegram& request) const {
    if (!addressed_only_ || request.payload.size() < 4)
        return false;
    const std::uint32_t address = request.u32_at(0);
    return address != 0 && address != info_.serial_number;
}

Bytes SimWrench::handle(const Telegram& request) {
    // Only intact telegrams from the program are answered, and by a wrench that listens to its
    // own address only, those addressed to it.
    if (request.start != kProgramStart || !request.checksum_ok || addressed_to_another(request))
        return {};
    // Silent and Garbage apply only to telegrams that passed the checks above.
    switch (behaviour_) {
        case Behaviour::Silent:
            return {};
        case Behaviour::Garbage:
            return garbage_;
        case Behaviour::Answer:
            break;
    }
    auto it = handlers_.find(request.command);
    // An unknown command gets `unknown_answer_`; the caller sends nothing if it is empty.
    return it == handlers_.end() ? unknown_answer_ : it->second(*this, request);
}

void SimWrench::on_bytes(Line& line, const std::uint8_t* data, std::size_t n) {
    // Everything runs under `mutex_`, including request pacing, so the pacing sleep also delays
    // setters called from other threads.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (echo_)
        line.send(Bytes(data, data + n));
    for (auto& telegram : decoder_.feed(data, n)) {
        // The pause is as long as the telegram would take on the line: payload plus four frame
        // bytes.
        if (pace_requests_)
            wait_for_the_line(telegram.payload.size() + 4, baud_rate_);  // start, length, command, sum
        received_.push_back(telegram);
        received_changed_.notify_all();
        if (observer_)
            observer_(telegram);
        if (hang_up_next_) {
            hang_up_next_ = false;
            line.hang_up();
            // The return also drops any telegrams still decoded from the same read.
            return;
        }
        // A repeat releases an earlier held answer before its own answer is made and queued.
        release_held(telegram);
        Bytes reply = handle(telegram);
        if (!reply.empty())
            deliver(line, telegram, std::move(reply));
    }
}

void SimWrench::deliver(Line& line, const Telegram& request, Bytes reply) {
    const std::uint8_t command = request.command;
    // Faults are tried in a fixed order, and a count is used only when its check is reached: a
    // fired Silence leaves the other faults' counts untouched.
    if (take_fault(Fault::Silence, command))
        return;
    // Faults that change the bytes work on a single telegram of at least its frame.
    if (reply.size() >= 4 && take_fault(Fault::WrongCommand, command)) {
        Bytes payload(reply.begin() + 3, reply.end() - 1);
        // Re-encoding keeps the checksum right for the new command. Example: AE 01 B7 66 becomes
        // AE 01 B8 67.
        reply = encode(reply[0], static_cast<std::uint8_t>(reply[2] + 1), payload);
    }
    if (take_fault(Fault::BadChecksum, command))
        reply.back() = static_cast<std::uint8_t>(reply.back() + 1);
    bool stale = take_fault(Fault::StaleAnswer, command);
    if (take_fault(Fault::HangUpMidAnswer, command)) {
        // Sends the first half, at least one byte, and waits for it to be read before hanging up.
        line.send(Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(
                                                           std::max<std::size_t>(1, reply.size() / 2))));
        line.wait_until_read(1000);
        line.hang_up();
        return;
    }
    const Timing timing = timing_ ? timing_(request, reply) : Timing{};
    // A lost answer has already used up its faults but never reaches the answer observer.
    if (timing.kind == Timing::Kind::Lost)
        return;
    if (answer_observer_)
        answer_observer_(command, reply.size());
    LateAnswer answer;
    answer.line = &line;
    answer.bytes = std::move(reply);
    answer.due = Clock::now();
    if (timing.kind == Timing::Kind::After || timing.kind == Timing::Kind::UntilRepeated ||
        timing.kind == Timing::Kind::UntilMore)
        answer.due += std::chrono::milliseconds(timing.ms);
    if (timing.kind == Timing::Kind::UntilRepeated || timing.kind == Timing::Kind::UntilMore) {
        answer.held = true;
        answer.any_telegram = timing.kind == Timing::Kind::UntilMore;
        // A repeat count below 1 is raised to 1.
        answer.repeats_left = std::max(1, timing.repeats);
        answer.command = request.command;
        answer.payload = request.payload;
    }
    // The stale copy follows straight behind the answer.
    LateAnswer repeated = answer;
    repeated.held = false;
    repeated.paced = false;
    send_when_due(std::move(answer));
    if (stale)
        send_when_due(std::move(repeated));
}

void SimWrench::send_when_due(LateAnswer answer) {
    {
        std::lock_guard<std::mutex> lock(late_mutex_);
        if (late_stop_)
            return;
        // Queueing whenever anything waits keeps answers in order, even an answer due now. The
        // thread is started on first need.
        if (!late_.empty() || answer.held || answer.due > Clock::now()) {
            late_.push_back(std::move(answer));
            if (!late_thread_.joinable())
                late_thread_ = std::thread([this] { send_late_answers(); });
            late_changed_.notify_all();
            return;
        }
    }
    // Nothing waits: it goes out now, from the thread that made it. Only that thread queues, so
    // nothing can slip in before it.
    if (answer.paced)
        send_at_line_speed(*answer.line, answer.bytes);
    else
        answer.line->send(answer.bytes);
}

void SimWrench::release_held(const Telegram& repeat) {
    std::lock_guard<std::mutex> lock(late_mutex_);
    bool released = false;
    for (LateAnswer& waiting : late_) {
        const bool counts =
            waiting.any_telegram || (waiting.command == repeat.command && waiting.payload == repeat.payload);
        if (waiting.held && counts && --waiting.repeats_left == 0) {
            waiting.held = false;
            waiting.due = Clock::now();
            released = true;
        }
    }
    if (released)
        late_changed_.notify_all();
}

// Only the front of the queue is looked at, so a later answer waits behind an earlier one. A held
// front answer goes out at its due time, or sooner once `release_held` sets its due time to now.
void SimWrench::send_late_answers() {
    std::unique_lock<std::mutex> lock(late_mutex_);
    for (;;) {
        late_changed_.wait(lock, [&] { return late_stop_ || !late_.empty(); });
        if (late_stop_)
            return;
        const Clock::time_point due = late_.front().due;
        if (Clock::now() < due) {
            // Woken early by a release or a stop: look again.
            late_changed_.wait_until(lock, due);
            continue;
        }
        LateAnswer next = late_.front();
        // The lock is released for sending so that new answers can be queued meanwhile; the front
        // is removed only after it has been sent.
        lock.unlock();
        if (next.paced)
            send_at_line_speed(*next.line, next.bytes);
        else
            next.line->send(next.bytes);
        lock.lock();
        // `drop_late_answers` may have emptied the queue during the send.
        if (!late_.empty())
            late_.pop_front();
    }
}

}  // namespace sim
