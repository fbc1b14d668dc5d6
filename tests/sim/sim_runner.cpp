#include "sim/sim_runner.h"

#include <cerrno>
#include <chrono>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace sim {

SimRunner::SimRunner(testsupport::PtyPair& pty, Peer& peer) : pty_(pty), peer_(peer) {
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("pipe2 failed");
}

SimRunner::~SimRunner() {
    stop();
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void SimRunner::start() {
    if (thread_.joinable())
        return;
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
}

void SimRunner::stop() {
    if (!thread_.joinable())
        return;
    stopping_ = true;
    std::uint8_t b = 0;
    (void)!::write(wake_[1], &b, 1);
    thread_.join();
}

void SimRunner::run() {
    while (!stopping_) pump(-1);
}

bool SimRunner::poll_once(int timeout_ms) {
    return pump(timeout_ms);
}

bool SimRunner::pump(int timeout_ms) {
    if (hang_up_requested_.exchange(false))
        do_hang_up();
    int master = pty_.master();
    pollfd fds[2] = {{wake_[0], POLLIN, 0}, {master, POLLIN, 0}};
    int n = ::poll(fds, master >= 0 ? 2 : 1, timeout_ms);
    if (n > 0 && (fds[0].revents & POLLIN)) {
        std::uint8_t drain[64];
        while (::read(wake_[0], drain, sizeof drain) > 0) {
        }
    }
    if (hang_up_requested_.exchange(false))
        do_hang_up();
    if (n <= 0 || master < 0 || pty_.master() < 0)
        return pty_.master() >= 0;
    if (fds[1].revents & POLLIN) {
        std::uint8_t buf[512];
        ssize_t got = ::read(master, buf, sizeof buf);
        if (got > 0)
            peer_.on_bytes(*this, buf, static_cast<std::size_t>(got));
    } else if (fds[1].revents & (POLLHUP | POLLERR)) {
        // No slave side open at the moment; wait a little instead of spinning.
        pollfd wake{wake_[0], POLLIN, 0};
        ::poll(&wake, 1, 20);
    }
    return pty_.master() >= 0;
}

void SimRunner::send(const Bytes& bytes) {
    std::lock_guard<std::recursive_mutex> lock(io_mutex_);
    pty_.write(bytes);
}

void SimRunner::wait_until_read(int timeout_ms) {
    std::lock_guard<std::recursive_mutex> lock(io_mutex_);
    // The bytes reach the slave's queue a little after the write; the program may also have
    // taken them before they are seen there, which only costs the wait.
    if (pty_.master() >= 0 && pty_.wait_until_slave_has(1, timeout_ms))
        pty_.wait_until_slave_drained(timeout_ms);
}

void SimRunner::hang_up() {
    if (thread_.joinable() && std::this_thread::get_id() != thread_.get_id()) {
        // The loop owns the master while it runs: ask it, and wait until it is done.
        hang_up_requested_ = true;
        std::uint8_t b = 0;
        (void)!::write(wake_[1], &b, 1);
        std::unique_lock<std::mutex> lock(hung_up_mutex_);
        hung_up_changed_.wait_for(lock, std::chrono::seconds(5), [this] { return hung_up_; });
        return;
    }
    do_hang_up();
}

void SimRunner::do_hang_up() {
    {
        std::lock_guard<std::recursive_mutex> lock(io_mutex_);
        pty_.hang_up();
    }
    std::lock_guard<std::mutex> lock(hung_up_mutex_);
    hung_up_ = true;
    hung_up_changed_.notify_all();
}

}  // namespace sim
