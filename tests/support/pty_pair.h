#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

// A pseudo-terminal pair standing in for a serial line: the program under test opens the
// slave by its path (as it would a /dev/ttyS or /dev/ttyUSB device), a simulated device
// or the test itself works on the master.
//
// The slave starts with the system's default (cooked) settings, so a test sees whether the
// code under test switched the line to raw mode. The pair keeps one slave descriptor of its
// own open, never read, so that the master does not see a hang-up while the program has the
// slave closed (between two opens, say).
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    // Non-blocking master descriptor; -1 after hang_up().
    int master() const { return master_; }
    const std::string& slave_path() const { return slave_path_; }

    // Closes the master: whoever has the slave open sees the line hang up. Idempotent.
    void hang_up();
    bool hung_up() const { return master_ < 0; }

    // Writes all bytes to the master; false when that does not succeed within timeout_ms.
    bool write(const Bytes& bytes, int timeout_ms = 2000);
    bool write(const std::string& text, int timeout_ms = 2000);
    // Reads from the master until n bytes are there or timeout_ms passed; returns what came.
    Bytes read(std::size_t n, int timeout_ms);
    // Reads whatever arrives until the line has been quiet for quiet_ms (at most total_ms).
    Bytes read_until_quiet(int quiet_ms, int total_ms = 5000);

    // Waits until the slave's input queue holds at least n bytes, i.e. bytes written to the
    // master are ready for the program's next read; false on time-out.
    bool wait_until_slave_has(std::size_t n, int timeout_ms = 2000) const;
    // Waits until the program has read everything written to the master; false on time-out.
    bool wait_until_slave_drained(int timeout_ms = 2000) const;

private:
    // Hung up by whichever thread drives the simulated device, watched by the test's thread.
    std::atomic<int> master_{-1};
    int slave_keep_ = -1;
    std::string slave_path_;
};

}  // namespace testsupport
