#include "sim/sim_wrench.h"

#include <algorithm>
#include <chrono>

namespace sim {

Bytes device_info_payload(const DeviceInfo& info) {
    Bytes p{info.mode, info.type_code, info.hardware_version};
    p.insert(p.end(), info.bootloader_version.begin(), info.bootloader_version.end());
    p.insert(p.end(), info.firmware_version.begin(), info.firmware_version.end());
    for (int i = 0; i < 4; ++i) p.push_back(static_cast<std::uint8_t>(info.serial_number >> (8 * i)));
    p.push_back(info.extension_byte);
    for (int i = 0; i < 4; ++i) p.push_back(static_cast<std::uint8_t>(info.extension_word >> (8 * i)));
    p.push_back(info.hardware_subversion);
    std::size_t length = info.payload_length < 0 ? 0 : static_cast<std::size_t>(info.payload_length);
    p.resize(std::min(length, p.size()));
    return p;
}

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

Bytes SimWrench::answer(std::uint8_t command, const Bytes& payload) {
    return encode(kWrenchStart, command, payload);
}

std::vector<Telegram> SimWrench::received() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return received_;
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

Bytes SimWrench::handle(const Telegram& request) {
    // Only intact telegrams from the program are answered.
    if (request.start != kProgramStart || !request.checksum_ok)
        return {};
    switch (behaviour_) {
        case Behaviour::Silent:
            return {};
        case Behaviour::Garbage:
            return garbage_;
        case Behaviour::Answer:
            break;
    }
    auto it = handlers_.find(request.command);
    return it == handlers_.end() ? Bytes() : it->second(*this, request);
}

void SimWrench::on_bytes(Line& line, const std::uint8_t* data, std::size_t n) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (echo_)
        line.send(Bytes(data, data + n));
    for (auto& telegram : decoder_.feed(data, n)) {
        received_.push_back(telegram);
        received_changed_.notify_all();
        if (observer_)
            observer_(telegram);
        if (hang_up_next_) {
            hang_up_next_ = false;
            line.hang_up();
            return;
        }
        Bytes reply = handle(telegram);
        if (!reply.empty())
            line.send(reply);
    }
}

}  // namespace sim
