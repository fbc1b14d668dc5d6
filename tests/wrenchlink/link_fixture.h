#pragma once

// What the wrench-link tests over pseudo-terminals share: FTDI adapters and COM ports that lead
// to a pty, and a simulated wrench or tester on the far side.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ftdi/ftdi_registry.h"
#include "sim/sim_runner.h"
#include "sim/sim_tester.h"
#include "sim/sim_wrench.h"
#include "support/pty_pair.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "wrenchlink/core/StateMachine.h"
#include "wrenchlink/port/libserial_common.h"

namespace wltest {

// FTDI adapters for one test: the machine's own adapters and QUELVIX_FTDI_DEVICES are hidden,
// only the devices added here are listed, in the order added.
class FtdiAdapters {
public:
    FtdiAdapters();
    ~FtdiAdapters();
    FtdiAdapters(const FtdiAdapters&) = delete;
    FtdiAdapters& operator=(const FtdiAdapters&) = delete;

    void add(const std::string& path, const std::string& serial, uint16_t product = 0xE848,
             uint16_t vendor = 0x0403);
    // Drops every adapter added so far.
    void clear();

private:
    testsupport::TempDir no_system_;
    testsupport::ScopedEnv no_env_{"QUELVIX_FTDI_DEVICES", std::nullopt};
};

// COM port numbers leading to device paths ("5=/dev/pts/3,..."), set while it lives; every
// other port from 1 to 64 leads nowhere.
class ComPorts {
public:
    ComPorts() { apply(); }
    void map(int number, const std::string& path);
    void unmap(int number);

private:
    void apply();
    std::vector<std::pair<int, std::string>> entries_;
    std::unique_ptr<testsupport::ScopedEnv> env_;
};

// A path where no device is.
std::string missing_device();

// A device path that leads to one device and then to another with no moment between, as an
// adapter's device path may when the wrench behind it changes: a symbolic link, replaced in
// one step.
class DeviceLink {
public:
    explicit DeviceLink(const std::string& target);
    const std::string& path() const { return path_; }
    void point_to(const std::string& target);

private:
    testsupport::TempDir dir_;
    std::string path_;
};

// A simulated wrench on the master side of a fresh pty, answering on its own thread.
struct WrenchOnPty {
    explicit WrenchOnPty(sim::DeviceInfo info = {});
    ~WrenchOnPty();
    const std::string& path() const { return pty.slave_path(); }

    testsupport::PtyPair pty;
    sim::SimWrench wrench;
    sim::SimRunner runner{pty, wrench};
};

// A simulated tester on a fresh pty; wrenches behind it are added by the test.
struct TesterOnPty {
    TesterOnPty();
    ~TesterOnPty();
    const std::string& path() const { return pty.slave_path(); }

    testsupport::PtyPair pty;
    sim::SimTester tester;
    sim::SimRunner runner{pty, tester};
};

// Only a hang guard for waits on the wrench: each ends as soon as what it waits for happens.
constexpr int kHangGuardMs = 60000;

// The telegrams the wrench received before a marker that the test sends down the line itself
// (`send` puts it on the wire, e.g. through the state machine's send buffer). Once the wrench
// has the marker, everything sent before it has arrived as well: one line keeps the order. So
// a test sees what went out without waiting for time to pass. The marker must be a command the
// program does not send meanwhile; empty and marked false when it never arrives.
template <typename Send>
std::vector<sim::Telegram> received_before_marker(sim::SimWrench& wrench, std::uint8_t marker, Send send,
                                                  bool* arrived = nullptr) {
    const std::size_t before = wrench.received().size();
    send();
    for (std::size_t wanted = before + 1; wrench.wait_for_telegrams(wanted, kHangGuardMs); ++wanted) {
        std::vector<sim::Telegram> got = wrench.received();
        if (got[wanted - 1].command == marker) {
            got.resize(wanted - 1);
            if (arrived != nullptr) {
                *arrived = true;
            }
            return got;
        }
    }
    if (arrived != nullptr) {
        *arrived = false;
    }
    return {};
}

// The same with the marker sent through the machine's own send buffer (not recorded as the
// machine's last command); a failed expectation when it never arrives.
inline std::vector<sim::Telegram> sent_before_marker(StateMachine& machine, sim::SimWrench& wrench) {
    constexpr std::uint8_t kMarker = 0x7E;  // a command no driver sends
    bool arrived = false;
    std::vector<sim::Telegram> before = received_before_marker(
        wrench, kMarker,
        [&] {
            machine.startTelegramNoRecord(kMarker);
            machine.sendTelegram();
        },
        &arrived);
    EXPECT_TRUE(arrived) << "the marker never arrived";
    return before;
}

// Content of the one file in a folder (a trace log whose name carries a time stamp); empty
// when there is none or more than one.
std::string only_file_in(const std::string& folder);

// The port layer's clock, moved on by a test: the time passes at once that the link would
// otherwise wait for (the 10 s after which an idle connection confirms its wrench, say).
class MovedClock {
public:
    MovedClock() { ls_set_millis_source(&MovedClock::now); }
    ~MovedClock() {
        ls_set_millis_source(nullptr);
        offset() = 0;
    }
    MovedClock(const MovedClock&) = delete;
    MovedClock& operator=(const MovedClock&) = delete;
    void advance(uint32_t ms) { offset() += ms; }

private:
    static std::atomic<uint32_t>& offset() {
        static std::atomic<uint32_t> value{0};
        return value;
    }
    static uint32_t now() {
        const auto since = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()) +
               offset();
    }
};

}  // namespace wltest
