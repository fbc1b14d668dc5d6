/*
 * Creates a pseudo-terminal pair and moves bytes through its master side under deadlines, for
 * tests that drive a program working on the slave side. The master is non-blocking, so write, read
 * and read_until_quiet try the call first and wait in poll() only when nothing moved. Each pass
 * reads master_ again, so a hang_up() from another thread ends the loop. The two wait_until_slave
 * functions inspect the slave's input queue through the descriptor the pair keeps open, checking
 * once a millisecond.
 */
#include "support/pty_pair.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

int ms_left(Clock::time_point deadline) {
    // The count is rounded up, so 0.3 ms left gives 1 and poll still waits; the result is 0 only
    // once the deadline has passed.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

PtyPair::PtyPair() {
    // O_CLOEXEC keeps a program started later from inheriting the master, which would keep the
    // line open after hang_up(); O_NOCTTY keeps it from becoming the test's controlling terminal.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    master_ = master;
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        throw std::runtime_error("cannot create a pseudo-terminal");
    char name[128];
    if (ptsname_r(master, name, sizeof name) != 0)
        throw std::runtime_error("ptsname_r failed");
    slave_path_ = name;
    slave_keep_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_keep_ < 0)
        throw std::runtime_error("cannot open " + slave_path_);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
}

PtyPair::~PtyPair() {
    hang_up();
    if (slave_keep_ >= 0)
        ::close(slave_keep_);
}

void PtyPair::hang_up() {
    // exchange hands the descriptor to only one caller, so it is closed once even when two threads
    // hang up at the same time.
    const int master = master_.exchange(-1);
    if (master >= 0)
        ::close(master);
}

bool PtyPair::write(const Bytes& bytes, int timeout_ms) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const int master = master_;
        if (master < 0)
            return false;
        ssize_t n = ::write(master, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        // EAGAIN, EINTR or a zero-byte write fall through to waiting for POLLOUT; any other error
        // ends the write with false.
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        int wait = ms_left(deadline);
        if (wait == 0)
            return false;
        pollfd p{master, POLLOUT, 0};
        ::poll(&p, 1, wait);
    }
    return true;
}

bool PtyPair::write(const std::string& text, int timeout_ms) {
    return write(Bytes(text.begin(), text.end()), timeout_ms);
}

Bytes PtyPair::read(std::size_t n, int timeout_ms) {
    Bytes out;
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (int master = master_; out.size() < n && master >= 0; master = master_) {
        std::uint8_t buf[256];
        ssize_t got = ::read(master, buf, std::min(sizeof buf, n - out.size()));
        if (got > 0) {
            out.insert(out.end(), buf, buf + got);
            continue;
        }
        if (got < 0 && errno != EAGAIN && errno != EINTR)
            break;  // EIO: no slave open any more
        int wait = ms_left(deadline);
        if (wait == 0)
            break;
        pollfd p{master, POLLIN, 0};
        ::poll(&p, 1, wait);
    }
    return out;
}

Bytes PtyPair::read_until_quiet(int quiet_ms, int total_ms) {
    Bytes out;
    auto deadline = Clock::now() + std::chrono::milliseconds(total_ms);
    for (int master = master_; master >= 0; master = master_) {
        // The wait is the shorter of quiet_ms and the time left: with quiet_ms 100 and 40 ms left,
        // poll waits 40 ms.
        int wait = std::min(quiet_ms, ms_left(deadline));
        pollfd p{master, POLLIN, 0};
        // The read ends on silence, on a poll error, or when poll reports no POLLIN, such as a
        // hang-up alone.
        if (wait == 0 || ::poll(&p, 1, wait) <= 0 || !(p.revents & POLLIN))
            break;
        std::uint8_t buf[256];
        ssize_t got = ::read(master, buf, sizeof buf);
        if (got <= 0)
            break;
        out.insert(out.end(), buf, buf + got);
    }
    return out;
}

bool PtyPair::wait_until_slave_has(std::size_t n, int timeout_ms) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        int queued = 0;
        // A failing ioctl counts as "not there yet" and is retried until the deadline.
        if (::ioctl(slave_keep_, FIONREAD, &queued) == 0 && static_cast<std::size_t>(queued) >= n)
            return true;
        if (ms_left(deadline) == 0)
            return false;
        ::usleep(1000);
    }
}

bool PtyPair::wait_until_slave_drained(int timeout_ms) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        int queued = 0;
        if (::ioctl(slave_keep_, FIONREAD, &queued) == 0 && queued == 0)
            return true;
        if (ms_left(deadline) == 0)
            return false;
        ::usleep(1000);
    }
}

}  // namespace testsupport
