#pragma once

// Runs a simulated device on the master side of a pseudo-terminal.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

#include "sim/sim_codec.h"
#include "support/pty_pair.h"

namespace sim {

// What a simulated device answers through.
class Line {
public:
    virtual ~Line() = default;
    virtual void send(const Bytes& bytes) = 0;
    // Drops the line: the program sees a hang-up.
    virtual void hang_up() = 0;
    // Waits (at most timeout_ms) until the program has read what was sent, so that a
    // hang-up right after it does not swallow those bytes.
    virtual void wait_until_read(int timeout_ms) { (void)timeout_ms; }
};

// A simulated device: gets the bytes the program sent, answers through the line.
class Peer {
public:
    virtual ~Peer() = default;
    virtual void on_bytes(Line& line, const std::uint8_t* data, std::size_t n) = 0;
};

// The device behind a line that stays while the device changes: a cradle or a cable into which
// the user puts another wrench without unplugging the adapter. What the program sends goes to
// whichever device is in it now; nothing, while it is empty.
class Cradle : public Peer {
public:
    // Also from inside the device's own handling of what arrived (a wrench taken out as a
    // request reaches it); null empties the cradle.
    void put(Peer* peer) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        peer_ = peer;
    }
    void on_bytes(Line& line, const std::uint8_t* data, std::size_t n) override {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (peer_ != nullptr)
            peer_->on_bytes(line, data, n);
        else
            lost_ += n;
    }
    // Bytes that arrived while the cradle was empty.
    std::size_t lost_bytes() const {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return lost_;
    }

private:
    mutable std::recursive_mutex mutex_;
    Peer* peer_ = nullptr;
    std::size_t lost_ = 0;
};

// Feeds a peer with what arrives on the master of a pty, either on a thread of its own
// (start/stop) or step by step from the test's own loop (poll_once).
class SimRunner : public Line {
public:
    SimRunner(testsupport::PtyPair& pty, Peer& peer);
    ~SimRunner() override;
    SimRunner(const SimRunner&) = delete;
    SimRunner& operator=(const SimRunner&) = delete;

    void start();
    // Ends the thread (if started); a peer call in progress is finished first.
    void stop();

    // Without the thread: waits up to timeout_ms for bytes and hands them to the peer.
    // Returns false once the line is hung up.
    bool poll_once(int timeout_ms);

    // Line, usable from any thread: bytes go out at once; a hang-up has happened when
    // hang_up returns (the running loop does it, else the caller).
    void send(const Bytes& bytes) override;
    void hang_up() override;
    void wait_until_read(int timeout_ms) override;

private:
    void run();
    bool pump(int timeout_ms);
    void do_hang_up();

    testsupport::PtyPair& pty_;
    Peer& peer_;
    std::thread thread_;
    std::recursive_mutex io_mutex_;  // master descriptor: writes and hang-up
    std::atomic<bool> stopping_{false};
    std::atomic<bool> hang_up_requested_{false};
    int wake_[2] = {-1, -1};
    std::mutex hung_up_mutex_;
    std::condition_variable hung_up_changed_;
    bool hung_up_ = false;
};

}  // namespace sim
