#pragma once

#include <sys/types.h>
#include <termios.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace serialdev {

// Why an open failed.
enum class OpenError {
    None,
    NotFound,      // no such device node
    InUse,         // open in this process or locked by another one
    AccessDenied,  // the node exists but may not be opened
    NotATty,       // the node is no serial line
    Failed,        // any other system error
};

// How long a read may wait (all times in milliseconds).
struct ReadPlan {
    int total_ms = -1;             // -1: no overall limit
    int interval_ms = -1;          // -1: no limit on the gap between two bytes once one arrived
    bool return_on_first = false;  // return as soon as any byte is there
};

struct IoResult {
    std::size_t count = 0;  // bytes moved
    bool hung_up = false;   // the line was hung up (or gave EIO)
    int error = 0;          // errno of any other failure
    bool failed() const { return hung_up || error != 0; }
};

// One serial line (a tty device node) opened for our exclusive use, in raw mode.
//
// Exclusive means: no other SerialDevice in this process holds the same device (even
// under another path) and no other process holds a flock on it. TIOCEXCL would not keep
// out root, so it is not relied on. The descriptor is non-blocking; every wait is a poll,
// so a silent line never blocks longer than the caller allows.
class SerialDevice {
public:
    // Opens and locks the device, then switches it to raw mode at once (no echo, no
    // signals, no CR/LF or XON/XOFF handling, receiver on, modem lines ignored).
    static std::unique_ptr<SerialDevice> open(const std::string& path, OpenError* error);
    ~SerialDevice();
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    const std::string& path() const { return path_; }
    int fd() const { return fd_; }

    // Reads up to n bytes under the plan. Returns what arrived; hung_up is set when the
    // line went away (a hang-up that comes after some bytes still returns those bytes).
    IoResult read(std::uint8_t* buffer, std::size_t n, const ReadPlan& plan);
    // Writes all n bytes unless total_ms (-1: no limit) runs out or the line fails.
    IoResult write(const std::uint8_t* data, std::size_t n, int total_ms);

    bool get_attributes(termios* t) const;
    bool set_attributes(const termios& t);
    // TCIFLUSH, TCOFLUSH or TCIOFLUSH.
    bool flush(int queue);
    // Bytes waiting in the receive and the transmit queue; false when the line is gone.
    bool queue_status(std::uint32_t* rx, std::uint32_t* tx) const;

private:
    SerialDevice(std::string path, int fd, dev_t device);

    std::string path_;
    int fd_;
    dev_t device_;
};

// True when the device behind path is held by a SerialDevice of this process or flock'ed
// by any process. Does not open the device (opening a real adapter toggles its lines).
bool device_in_use(const std::string& path);

// termios speed constant for a baud rate; false for a rate the system cannot set.
bool speed_for_baud(std::uint32_t baud, speed_t* speed);
// Baud rate of a termios speed constant; 0 when unknown.
std::uint32_t baud_for_speed(speed_t speed);

}  // namespace serialdev
