#pragma once

// A simulated wrench: answers the telegrams every wrench understands (device information,
// start firmware, change to bootloader) and records everything it receives. The family
// command sets are added as handlers for their command bytes.

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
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

    explicit SimWrench(DeviceInfo info = {});

    DeviceInfo info() const;
    void set_info(const DeviceInfo& info);
    // The mode the wrench reports once it has started its firmware (1 unless set).
    void set_firmware_mode(std::uint8_t mode);

    void set_behaviour(Behaviour behaviour);
    void set_garbage(const Bytes& bytes);
    // Sends every received byte straight back, as a line that hears its own sending does.
    void set_echo(bool on);
    // Hangs the line up when the next complete telegram has arrived, instead of answering.
    void hang_up_on_next_telegram();

    // Adds or replaces the handler of a command byte.
    void set_handler(std::uint8_t command, Handler handler);

    // A telegram from the wrench (start byte 0xAE).
    static Bytes answer(std::uint8_t command, const Bytes& payload = {});

    // Everything received so far, decoded by the simulator's own decoder.
    std::vector<Telegram> received() const;
    // Waits until at least n telegrams have arrived; false on time-out.
    bool wait_for_telegrams(std::size_t n, int timeout_ms) const;
    std::size_t noise() const;
    // Called (on the runner's thread) for every received telegram, e.g. to print it.
    void set_observer(std::function<void(const Telegram&)> observer);

    void on_bytes(Line& line, const std::uint8_t* data, std::size_t n) override;

private:
    Bytes handle(const Telegram& request);

    mutable std::recursive_mutex mutex_;
    mutable std::condition_variable_any received_changed_;
    DeviceInfo info_;
    std::uint8_t firmware_mode_ = 1;
    Behaviour behaviour_ = Behaviour::Answer;
    Bytes garbage_{0x00, 0x55, 0xFF, 0x13, 0x37};
    bool echo_ = false;
    bool hang_up_next_ = false;
    std::map<std::uint8_t, Handler> handlers_;
    TelegramDecoder decoder_;
    std::vector<Telegram> received_;
    std::function<void(const Telegram&)> observer_;
};

}  // namespace sim
