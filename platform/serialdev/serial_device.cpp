/*
 * Opens tty device nodes for exclusive raw use and moves bytes through them with polled,
 * time-limited reads and writes. A process-wide set of device numbers, guarded by one mutex,
 * records each device that a SerialDevice holds. open inserts into that set before taking an
 * flock, and every later failure and the destructor remove the entry again. device_in_use checks
 * the same set plus /proc/locks without opening the node. Read and write loop on the non-blocking
 * descriptor, waiting in poll only after EAGAIN, and only for the time left on their limits.
 */
#include "serialdev/serial_device.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace serialdev {

namespace {

using Clock = std::chrono::steady_clock;

// Devices (by device number) held open by this process. Never destroyed: ports that are
// still open at exit close from other static destructors, which may run after these.
std::mutex& table_mutex() {
    // The function-local static is initialised only once, even when several threads make the first
    // call at the same time.
    static std::mutex* m = new std::mutex;
    return *m;
}
std::set<dev_t>& open_devices() {
    static std::set<dev_t>* devices = new std::set<dev_t>;
    return *devices;
}

// Milliseconds from now until t, rounded up so that a wait never ends early.
int ms_until(Clock::time_point t) {
    auto left = t - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    // Rounded up: 1.2 ms left gives 2, so a poll with this timeout does not return before t.
    auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    // Clamped to the largest int, the highest timeout that poll accepts.
    return ms > 0x7fffffff ? 0x7fffffff : static_cast<int>(ms);
}

// /proc/locks names a locked file as "MAJ:MIN:INODE" of the file system holding the node.
bool flock_held_on(const struct stat& node) {
    // An unreadable /proc/locks yields no lines, so the node then counts as not locked.
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        // A line reads like "id: FLOCK ADVISORY WRITE pid MAJ:MIN:INODE start end"; only the first
        // six fields are used.
        std::string id, kind, mode, access, pid, where;
        if (!(fields >> id >> kind >> mode >> access >> pid >> where))
            continue;
        if (kind != "FLOCK")  // also skips "->" lines of waiting lockers
            continue;
        unsigned maj = 0, min = 0;
        unsigned long long ino = 0;
        // Major and minor are hex and the inode is decimal; a field that does not parse skips the
        // line.
        if (std::sscanf(where.c_str(), "%x:%x:%llu", &maj, &min, &ino) != 3)
            continue;
        // Compared with st_dev and st_ino, the file system and inode of the node itself, not with
        // the device the node stands for (st_rdev).
        if (maj == major(node.st_dev) && min == minor(node.st_dev) && ino == node.st_ino)
            return true;
    }
    return false;
}

struct SpeedEntry {
    std::uint32_t baud;
    speed_t speed;
};

// Each supported rate paired with its termios constant; both lookups scan it linearly, so row
// order does not matter.
const SpeedEntry kSpeeds[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

}  // namespace

bool speed_for_baud(std::uint32_t baud, speed_t* speed) {
    for (const auto& e : kSpeeds) {
        if (e.baud == baud) {
            *speed = e.speed;
            return true;
        }
    }
    return false;
}

std::uint32_t baud_for_speed(speed_t speed) {
    for (const auto& e : kSpeeds) {
        if (e.speed == speed)
            return e.baud;
    }
    return 0;
}

bool device_in_use(const std::string& path) {
    struct stat node {};
    // A path that cannot be stat'ed reports as not in use, which leaves the error to a later open.
    if (::stat(path.c_str(), &node) != 0)
        return false;
    {
        std::lock_guard<std::mutex> lock(table_mutex());
        // The in-process set is keyed by st_rdev, so a SerialDevice opened under another path to
        // the same character device is found too.
        if (S_ISCHR(node.st_mode) && open_devices().count(node.st_rdev))
            return true;
    }
    // The table lock is already released here, so reading /proc/locks does not hold up opens on
    // other threads.
    return flock_held_on(node);
}

std::unique_ptr<SerialDevice> SerialDevice::open(const std::string& path, OpenError* error) {
    // error may be null; results then go to a local that is discarded.
    OpenError dummy;
    if (!error)
        error = &dummy;
    *error = OpenError::None;

    // O_NOCTTY keeps the line from becoming the controlling terminal; O_NONBLOCK stays set, so
    // read and write below never block in the system call.
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
            case ENOENT:
            case ENODEV:
            case ENXIO:
            case ENOTDIR:
                *error = OpenError::NotFound;
                break;
            case EBUSY:
                *error = OpenError::InUse;
                break;
            case EACCES:
            case EPERM:
                *error = OpenError::AccessDenied;
                break;
            default:
                *error = OpenError::Failed;
        }
        return nullptr;
    }
    struct stat node {};
    // Anything but a character device that is a terminal is refused, so the termios calls below
    // can apply.
    if (::fstat(fd, &node) != 0 || !S_ISCHR(node.st_mode) || !::isatty(fd)) {
        ::close(fd);
        *error = OpenError::NotATty;
        return nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(table_mutex());
        // Inserting before the flock makes a second open in this process fail here with InUse,
        // even under another path.
        if (!open_devices().insert(node.st_rdev).second) {
            ::close(fd);
            *error = OpenError::InUse;
            return nullptr;
        }
    }
    // Undoes the descriptor and the table entry together; each failure after the insert goes
    // through it.
    auto release = [&](OpenError why) {
        ::close(fd);
        std::lock_guard<std::mutex> lock(table_mutex());
        open_devices().erase(node.st_rdev);
        *error = why;
    };
    // Exclusive and non-blocking: a lock held elsewhere gives EWOULDBLOCK, which is reported as
    // InUse.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        release(errno == EWOULDBLOCK ? OpenError::InUse : OpenError::Failed);
        return nullptr;
    }
    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        release(OpenError::NotATty);
        return nullptr;
    }
    ::cfmakeraw(&t);
    // CLOCAL ignores the modem control lines; CREAD turns the receiver on.
    t.c_cflag |= CLOCAL | CREAD;
    // Hardware (RTS/CTS) and software (XON/XOFF) flow control are both switched off.
    t.c_cflag &= ~CRTSCTS;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    // One byte minimum: with a non-blocking descriptor an empty queue then reads as EAGAIN,
    // so a read of 0 bytes can only mean a hang-up.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    // The baud rate is not touched and stays whatever the line had; set_attributes can change it
    // later.
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        release(OpenError::Failed);
        return nullptr;
    }
    // The object takes over fd and the table entry; its destructor releases both.
    return std::unique_ptr<SerialDevice>(new SerialDevice(path, fd, node.st_rdev));
}

SerialDevice::SerialDevice(std::string path, int fd, dev_t device)
    : path_(std::move(path)), fd_(fd), device_(device) {}

// The table entry goes only after the descriptor is closed, so no new SerialDevice in this process
// gets the device while this one still holds it.
SerialDevice::~SerialDevice() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    std::lock_guard<std::mutex> lock(table_mutex());
    open_devices().erase(device_);
}

IoResult SerialDevice::read(std::uint8_t* buffer, std::size_t n, const ReadPlan& plan) {
    IoResult result;
    const auto start = Clock::now();
    // A negative total_ms means no deadline, and the deadline value is then never used.
    const bool bounded = plan.total_ms >= 0;
    const auto deadline = start + std::chrono::milliseconds(bounded ? plan.total_ms : 0);
    // Only consulted once a byte has arrived, so its start value does not matter.
    auto last_byte = start;

    // With n of 0 the loop never runs and nothing is read.
    while (result.count < n) {
        ssize_t got = ::read(fd_, buffer + result.count, n - result.count);
        if (got > 0) {
            result.count += static_cast<std::size_t>(got);
            last_byte = Clock::now();
            // return_on_first stops after the first read that returned anything, which may have
            // been several bytes.
            if (plan.return_on_first)
                break;
            continue;
        }
        // With VMIN 1 a zero return means hang-up, and EIO is treated the same; bytes counted
        // before stay in result.
        if (got == 0 || (got < 0 && errno == EIO)) {
            result.hung_up = true;
            break;
        }
        if (errno == EINTR)
            continue;
        // EAGAIN falls through to the wait; any other errno ends the read.
        if (errno != EAGAIN) {
            result.error = errno;
            break;
        }

        // Nothing waiting: decide how long to wait for more.
        int wait = -1;
        // Example: total_ms 0 tries one read, then finds no time left and returns.
        if (bounded) {
            wait = ms_until(deadline);
            if (wait == 0)
                break;
        }
        // Example: interval_ms 50, last byte 30 ms ago, 100 ms of the total left: gap is 20 and
        // the poll waits 20 ms. Before the first byte only the total limit applies.
        if (result.count > 0 && plan.interval_ms >= 0) {
            int gap = ms_until(last_byte + std::chrono::milliseconds(plan.interval_ms));
            if (gap == 0)
                break;
            wait = wait < 0 ? gap : std::min(wait, gap);
        }
        pollfd p{fd_, POLLIN, 0};
        // A wait of -1 blocks until data or an event arrives; EINTR simply loops back to another
        // read.
        int ready = ::poll(&p, 1, wait);
        if (ready < 0 && errno != EINTR) {
            result.error = errno;
            break;
        }
        // Readiness, hang-up and errors all show in the next read.
    }
    return result;
}

IoResult SerialDevice::write(const std::uint8_t* data, std::size_t n, int total_ms) {
    IoResult result;
    const bool bounded = total_ms >= 0;
    // Same rule as read: a negative total_ms waits without limit.
    const auto deadline = Clock::now() + std::chrono::milliseconds(bounded ? total_ms : 0);
    while (result.count < n) {
        ssize_t put = ::write(fd_, data + result.count, n - result.count);
        if (put > 0) {
            result.count += static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && errno == EIO) {
            result.hung_up = true;
            break;
        }
        if (put < 0 && errno != EAGAIN) {
            result.error = errno;
            break;
        }
        // A zero-byte write or EAGAIN is taken as a full queue: wait for room until the deadline.
        int wait = bounded ? ms_until(deadline) : -1;
        if (bounded && wait == 0)
            break;
        pollfd p{fd_, POLLOUT, 0};
        int ready = ::poll(&p, 1, wait);
        if (ready < 0 && errno != EINTR) {
            result.error = errno;
            break;
        }
        // A hang-up or error with no room to write ends the loop; when POLLOUT is also set, the
        // next write attempt reports the state.
        if (ready > 0 && (p.revents & (POLLHUP | POLLERR)) && !(p.revents & POLLOUT)) {
            result.hung_up = true;
            break;
        }
    }
    return result;
}

bool SerialDevice::get_attributes(termios* t) const {
    return ::tcgetattr(fd_, t) == 0;
}

bool SerialDevice::set_attributes(const termios& t) {
    return ::tcsetattr(fd_, TCSANOW, &t) == 0;
}

bool SerialDevice::flush(int queue) {
    return ::tcflush(fd_, queue) == 0;
}

bool SerialDevice::queue_status(std::uint32_t* rx, std::uint32_t* tx) const {
    pollfd p{fd_, 0, 0};
    // A poll with no events and no wait still reports hang-up, error or a bad descriptor, which
    // the ioctls alone might not show.
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
        return false;
    int in = 0, out = 0;
    // FIONREAD gives the bytes received but not yet read; TIOCOUTQ gives the bytes not yet sent.
    if (::ioctl(fd_, FIONREAD, &in) != 0 || ::ioctl(fd_, TIOCOUTQ, &out) != 0)
        return false;
    // Either pointer may be null to skip that count.
    if (rx)
        *rx = static_cast<std::uint32_t>(in);
    if (tx)
        *tx = static_cast<std::uint32_t>(out);
    return true;
}

}  // namespace serialdev
