#pragma once

// The program's end of a simulated line in the simulator's own tests: the slave of the
// pseudo-terminal opened raw with plain POSIX calls, so that these tests depend on nothing
// but the simulator.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "sim/sim_codec.h"

namespace simtest {

using sim::Bytes;

class ProgramSide {
public:
    explicit ProgramSide(const std::string& path) {
        fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        termios t{};
        ::tcgetattr(fd_, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(fd_, TCSANOW, &t);
    }
    ~ProgramSide() { ::close(fd_); }
    ProgramSide(const ProgramSide&) = delete;
    ProgramSide& operator=(const ProgramSide&) = delete;

    void write(const Bytes& bytes) {
        ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    void write(const std::string& text) { write(Bytes(text.begin(), text.end())); }

    // Bytes until n arrived or timeout_ms passed; stops early when the line hangs up.
    Bytes read(std::size_t n, int timeout_ms = 2000) {
        Bytes out;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (out.size() < n) {
            std::uint8_t buf[256];
            ssize_t got = ::read(fd_, buf, std::min(sizeof buf, n - out.size()));
            if (got > 0) {
                out.insert(out.end(), buf, buf + got);
                continue;
            }
            if (got == 0 || errno == EIO) {
                hung_up_ = true;
                break;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            pollfd p{fd_, POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(left.count()));
        }
        return out;
    }
    std::string read_text(std::size_t n) {
        Bytes b = read(n);
        return std::string(b.begin(), b.end());
    }
    // One whole telegram: start byte, length byte L, then L + 1 more bytes. Whatever came
    // when the time ran out.
    Bytes read_telegram(int timeout_ms = 2000) {
        Bytes head = read(2, timeout_ms);
        if (head.size() < 2)
            return head;
        Bytes rest = read(std::size_t(head[1]) + 1, timeout_ms);
        head.insert(head.end(), rest.begin(), rest.end());
        return head;
    }
    // Writes a request and reads one telegram back.
    Bytes ask(const Bytes& request, int timeout_ms = 2000) {
        write(request);
        return read_telegram(timeout_ms);
    }
    bool hung_up() const { return hung_up_; }

private:
    int fd_ = -1;
    bool hung_up_ = false;
};

}  // namespace simtest
