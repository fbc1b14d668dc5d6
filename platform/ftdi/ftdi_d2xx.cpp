/*
 * Implements the D2XX calls over Linux ttys through a process-wide table of numbered handles, each
 * owning an OpenDevice whose mutex lets only one call at a time run on it. Listing and FT_Open
 * take devices from a cached registry scan. FT_Open only claims a device and registers a handle;
 * ensure_line opens the tty on the first call that touches the line. Configuration calls add
 * themselves to the registry's per-serial log before changing termios through change_attributes.
 * FT_Close and FT_CyclePort remove the handle from the table first and then wait on the device
 * mutex, so later calls miss it while a running call finishes.
 */
#include "ftdi/ftdi_d2xx.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "ftdi/ftdi_internal.h"
#include "ftdi/ftdi_registry.h"
#include "serialdev/serial_device.h"

namespace {

using ftdi_registry::Call;
using ftdi_registry::Device;

// State of one handle. Shared ownership lets a call that already found it keep using it after
// FT_Close has removed it from the table.
struct OpenDevice {
    std::mutex mutex;  // one call at a time per handle
    Device device;
    // The tty, opened by the first call that needs the line: opening a tty raises its modem lines
    // and changes its settings, which a search that only asks for the ids must not do to other
    // devices (a microcontroller board behind an FTDI chip resets).
    std::unique_ptr<serialdev::SerialDevice> line;
    // Once the open has failed, ensure_line does not try again, so every line call on this handle
    // gives FT_IO_ERROR until the handle is closed.
    bool line_failed = false;  // the tty could not be opened; every later call fails as well
    // Milliseconds from FT_SetTimeouts, with 0 meaning none; timeout_ms converts them at each read
    // or write.
    std::uint32_t read_timeout = 0;
    std::uint32_t write_timeout = 0;
};

// Handles are numbers that are never reused: a closed or cycled handle can only miss.
std::mutex table_mutex;
std::map<std::uintptr_t, std::shared_ptr<OpenDevice>> handles;
// Each FT_Open takes the current value and adds 8, so ids run 0x2000, 0x2008, 0x2010, and a freed
// id is never given out again.
std::uintptr_t next_handle = 0x2000;

// The list of the last count query; indexes refer to it.
std::vector<Device> listed;
// current_list uses listed_valid and listed_generation to decide whether the cached list can be
// reused.
bool listed_valid = false;
std::uint64_t listed_generation = 0;

// Caller holds table_mutex.
const std::vector<Device>& current_list(bool fresh) {
    // A count query (fresh) always rescans. Other callers reuse the last list unless the registry
    // generation has moved, for example after a test device was added, so their indexes stay those
    // of the list last counted.
    std::uint64_t generation = ftdi_registry::generation();
    if (fresh || !listed_valid || generation != listed_generation) {
        listed = ftdi_registry::scan();
        listed_valid = true;
        listed_generation = generation;
    }
    return listed;
}

// Looks a handle up under table_mutex and returns null for a closed, cycled or unknown one. The
// returned pointer keeps the device alive after the lock is dropped.
std::shared_ptr<OpenDevice> find(FT_HANDLE handle) {
    std::lock_guard<std::mutex> lock(table_mutex);
    auto it = handles.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == handles.end() ? nullptr : it->second;
}

// Removes the handle from the table, so every later find on it misses, and hands its device to the
// caller.
std::shared_ptr<OpenDevice> take(FT_HANDLE handle) {
    std::lock_guard<std::mutex> lock(table_mutex);
    auto it = handles.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == handles.end())
        return nullptr;
    auto device = std::move(it->second);
    handles.erase(it);
    return device;
}

void record(OpenDevice& d, const char* function, std::vector<std::uint32_t> arguments) {
    ftdi_registry::record_call(d.device.serial, Call{function, std::move(arguments)});
}

// Copies at most size - 1 bytes and always writes a terminator: with size 16, a 20-character
// serial keeps its first 15 characters. size must be at least 1.
void copy_text(char* out, const std::string& text, int size) {
    std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Opens the tty on first use, as a freshly opened adapter: 9600 baud 8N1 without flow control.
// Caller holds d.mutex.
bool ensure_line(OpenDevice& d) {
    if (d.line)
        return true;
    if (d.line_failed)
        return false;
    d.line = serialdev::SerialDevice::open(d.device.path, nullptr);
    if (!d.line) {
        d.line_failed = true;
        return false;
    }
    // Only size, parity, stop bits and hardware flow are reset, to 8N1 without RTS/CTS; other
    // flags stay as the open left them. If the attributes cannot be read, the line is still kept,
    // without these settings.
    termios t{};
    if (d.line->get_attributes(&t)) {
        cfsetispeed(&t, B9600);
        cfsetospeed(&t, B9600);
        t.c_cflag = (t.c_cflag & ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS)) | CS8;
        d.line->set_attributes(t);
    }
    return true;
}

// True when a handle of this process holds the device, opened or not yet. Caller holds table_mutex.
bool held_by_a_handle(const std::string& path) {
    // Walks every handle and compares device paths, so two listings of the same tty count as one
    // device.
    for (const auto& [id, open] : handles) {
        if (open->device.path == path)
            return true;
    }
    return false;
}

// A device node that could be opened: it exists, is a character device and may be read and written.
bool openable(const std::string& path) {
    struct stat node {};
    return ::stat(path.c_str(), &node) == 0 && S_ISCHR(node.st_mode) &&
           ::access(path.c_str(), R_OK | W_OK) == 0;
}

// Opens the line if needed, reads the current termios, lets change edit it and writes it back. Any
// failing step gives FT_IO_ERROR, and nothing is written after a failed read.
template <typename Change>
FT_STATUS change_attributes(OpenDevice& d, Change change) {
    if (!ensure_line(d))
        return FT_IO_ERROR;
    termios t{};
    if (!d.line->get_attributes(&t))
        return FT_IO_ERROR;
    change(t);
    return d.line->set_attributes(t) ? FT_OK : FT_IO_ERROR;
}

// Latency files that could not be written; each is reported once, not on every open.
std::mutex latency_mutex;
std::set<std::string> latency_reported;

// Writes the value as a decimal line. errno is kept only when fopen fails; a failed write or close
// is reported as EIO. fclose runs even after a failed fprintf.
bool write_latency(const std::string& file, std::uint8_t milliseconds) {
    std::FILE* f = std::fopen(file.c_str(), "w");
    bool ok = f != nullptr && std::fprintf(f, "%u\n", unsigned(milliseconds)) > 0;
    const int error = f == nullptr ? errno : 0;
    if (f != nullptr)
        ok = std::fclose(f) == 0 && ok;
    if (ok)
        return true;
    std::lock_guard<std::mutex> lock(latency_mutex);
    // insert returns false for a file already in the set, which limits the message to once per
    // file for the life of the process.
    if (latency_reported.insert(file).second)
        std::fprintf(stderr,
                     "FT_SetLatencyTimer: cannot write %s (%s); the adapter keeps its own latency timer, "
                     "which slows every answer down\n",
                     file.c_str(), std::strerror(error != 0 ? error : EIO));
    return false;
}

// 0 becomes -1, the value handed to the line for no time-out. Larger values are clamped, so
// 3000000000 ms becomes INT_MAX (2147483647).
int timeout_ms(std::uint32_t ms) {
    if (ms == 0)
        return -1;
    return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

}  // namespace

FT_STATUS FT_ListDevices(void* arg1, void* arg2, std::uint32_t flags) {
    if (flags == FT_LIST_NUMBER_ONLY) {
        if (!arg1)
            return FT_INVALID_PARAMETER;
        // The count query rescans and fixes the list that later indexes refer to.
        std::lock_guard<std::mutex> lock(table_mutex);
        *static_cast<std::uint32_t*>(arg1) = static_cast<std::uint32_t>(current_list(true).size());
        return FT_OK;
    }
    if (flags == (FT_LIST_BY_INDEX | FT_OPEN_BY_SERIAL_NUMBER)) {
        if (!arg2)
            return FT_INVALID_PARAMETER;
        char* out = static_cast<char*>(arg2);
        // The output is emptied first, so the caller finds an empty string after any failure
        // below.
        out[0] = '\0';
        // The index arrives cast into the pointer argument.
        auto index = reinterpret_cast<std::uintptr_t>(arg1);
        Device device;
        {
            std::lock_guard<std::mutex> lock(table_mutex);
            const auto& list = current_list(false);
            if (index >= list.size())
                return FT_DEVICE_NOT_FOUND;
            device = list[index];
            // This checks for a handle of this process, under the table lock. The tty check below
            // covers other programs and runs without the lock.
            if (held_by_a_handle(device.path))
                return FT_DEVICE_IN_USE;
        }
        if (serialdev::device_in_use(device.path))
            return FT_DEVICE_IN_USE;
        copy_text(out, device.serial, FT_SERIAL_NUMBER_SIZE);
        return FT_OK;
    }
    return FT_INVALID_PARAMETER;
}

FT_STATUS FT_Open(int index, FT_HANDLE* handle) {
    if (!handle)
        return FT_INVALID_PARAMETER;
    *handle = nullptr;
    Device device;
    {
        std::lock_guard<std::mutex> lock(table_mutex);
        const auto& list = current_list(false);
        // Negative indexes and indexes past the cached list both give FT_DEVICE_NOT_FOUND.
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            return FT_DEVICE_NOT_FOUND;
        device = list[static_cast<std::size_t>(index)];
    }
    // The device is claimed here; its tty is opened by the first call that needs the line.
    if (!openable(device.path) || serialdev::device_in_use(device.path))
        return FT_DEVICE_NOT_OPENED;
    auto open = std::make_shared<OpenDevice>();
    open->device = device;

    // Checked again under the lock: the checks above ran without it, so two threads opening the
    // same device would otherwise both get a handle.
    std::lock_guard<std::mutex> lock(table_mutex);
    if (held_by_a_handle(device.path))
        return FT_DEVICE_NOT_OPENED;
    // Clears the configuration log for this serial, so the log holds only calls made since this
    // open.
    ftdi_registry::start_log(device.serial);
    std::uintptr_t id = next_handle;
    next_handle += 8;
    handles[id] = std::move(open);
    *handle = reinterpret_cast<FT_HANDLE>(id);
    return FT_OK;
}

FT_STATUS FT_Close(FT_HANDLE handle) {
    auto d = take(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    // Waits for a call still running on another thread.
    std::lock_guard<std::mutex> lock(d->mutex);
    // Destroying the SerialDevice closes the tty; a handle whose line was never opened has nothing
    // to close.
    d->line.reset();
    return FT_OK;
}

FT_STATUS FT_CyclePort(FT_HANDLE handle) {
    // The device drops off the bus and comes back: our side of it is gone.
    return FT_Close(handle);
}

FT_STATUS FT_GetDeviceInfo(FT_HANDLE handle, FT_DEVICE* type, std::uint32_t* id, char* serial_number,
                           char* description, void* /*reserved*/) {
    auto d = find(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(d->mutex);
    if (type)
        *type = FT_DEVICE_UNKNOWN;
    if (id)
        *id = (std::uint32_t(d->device.vendor) << 16) | d->device.product;
    if (serial_number)
        copy_text(serial_number, d->device.serial, FT_SERIAL_NUMBER_SIZE);
    if (description)
        copy_text(description, d->device.description, FT_DESCRIPTION_SIZE);
    return FT_OK;
}

FT_STATUS FT_SetBaudRate(FT_HANDLE handle, std::uint32_t baud) {
    auto d = find(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(d->mutex);
    // Recorded before the check, so a refused speed still appears in the log.
    record(*d, "FT_SetBaudRate", {baud});
    speed_t speed;
    // Rates that speed_for_baud cannot map to a termios speed give FT_INVALID_PARAMETER without
    // opening the line.
    if (!serialdev::speed_for_baud(baud, &speed))
        return FT_INVALID_PARAMETER;
    return change_attributes(*d, [&](termios& t) {
        cfsetispeed(&t, speed);
        cfsetospeed(&t, speed);
    });
}

FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, std::uint8_t word_length, std::uint8_t stop_bits,
                                    std::uint8_t parity) {
    auto d = find(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(d->mutex);
    record(*d, "FT_SetDataCharacteristics", {word_length, stop_bits, parity});
    // Only 7 or 8 data bits, 1 or 2 stop bits (the constants 0 and 2) and parity 0 to 4 pass.
    if ((word_length != FT_BITS_7 && word_length != FT_BITS_8) ||
        (stop_bits != FT_STOP_BITS_1 && stop_bits != FT_STOP_BITS_2) || parity > FT_PARITY_SPACE)
        return FT_INVALID_PARAMETER;
    return change_attributes(*d, [&](termios& t) {
        // All size, parity and stop bits are cleared first, so the new setting never mixes with
        // the old one; FT_PARITY_NONE leaves PARENB off.
        t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
        t.c_cflag |= word_length == FT_BITS_7 ? CS7 : CS8;
        if (stop_bits == FT_STOP_BITS_2)
            t.c_cflag |= CSTOPB;
        switch (parity) {
            case FT_PARITY_ODD:
                t.c_cflag |= PARENB | PARODD;
                break;
            case FT_PARITY_EVEN:
                t.c_cflag |= PARENB;
                break;
            // Mark and space parity use CMSPAR, where PARODD selects a parity bit of 1 (mark) and
            // its absence a parity bit of 0 (space).
            case FT_PARITY_MARK:
                t.c_cflag |= PARENB | CMSPAR | PARODD;
                break;
            case FT_PARITY_SPACE:
                t.c_cflag |= PARENB | CMSPAR;
                break;
            default:
                break;
        }
    });
}

FT_STATUS FT_SetFlowControl(FT_HANDLE handle, std::uint16_t flow, std::uint8_t xon, std::uint8_t xoff) {
    auto d = find(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(d->mutex);
    record(*d, "FT_SetFlowControl", {flow, xon, xoff});
    if (flow != FT_FLOW_NONE && flow != FT_FLOW_RTS_CTS)
        return FT_INVALID_PARAMETER;
    return change_attributes(*d, [&](termios& t) {
        // Software flow control is switched off in both cases, since only none or RTS/CTS are
        // offered.
        t.c_iflag &= ~(IXON | IXOFF | IXANY);
        if (flow == FT_FLOW_RTS_CTS)
            t.c_cflag |= CRTSCTS;
        else
            t.c_cflag &= ~CRTSCTS;
    });
}

FT_STATUS FT_SetChars(FT_HANDLE handle, std::uint8_t event_char, std::uint8_t event_enabled,
                      std::uint8_t error_char, std::uint8_t error_enabled) {
    auto d = find(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(d->mutex);
    record(*d, "FT_SetChars", {event_char, event_enabled, error_char, error_enabled});
    return FT_OK;
}

FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t milliseconds) {
    auto d = find(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(d->mutex);
    record(*d, "FT_SetLatencyTimer", {milliseconds});
    // Without a latency file (no real adapter behind the tty) the value is only recorded.
    if (d->device.latency_file.empty())
        return FT_OK;
    return write_latency(d->device.latency_file, milliseconds) ? FT_OK : FT_IO_ERROR;
}

FT_STATUS FT_SetTimeouts(FT_HANDLE handle, std::uint32_t read_ms, std::uint32_t write_ms) {
    auto d = find(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(d->mutex);
    record(*d, "FT_SetTimeouts", {read_ms, write_ms});
    // Only stored here; they take effect at the next FT_Read or FT_Write.
    d->read_timeout = read_ms;
    d->write_timeout = write_ms;
    return FT_OK;
}

FT_STATUS FT_Purge(FT_HANDLE handle, std::uint32_t mask) {
    auto d = find(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(d->mutex);
    record(*d, "FT_Purge", {mask});
    // A mask of zero, or one with any bit other than RX and TX, is refused.
    if (mask == 0 || (mask & ~(FT_PURGE_RX | FT_PURGE_TX)))
        return FT_INVALID_PARAMETER;
    if (!ensure_line(*d))
        return FT_IO_ERROR;
    // A mask of 3 flushes both queues, 1 flushes input only and 2 flushes output only.
    int queue = mask == (FT_PURGE_RX | FT_PURGE_TX) ? TCIOFLUSH : mask == FT_PURGE_RX ? TCIFLUSH : TCOFLUSH;
    return d->line->flush(queue) ? FT_OK : FT_IO_ERROR;
}

FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, std::uint32_t count, std::uint32_t* read) {
    // The count is zeroed before any check, so every failure reports 0 bytes.
    if (read)
        *read = 0;
    auto d = find(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    if (!read || (!buffer && count > 0))
        return FT_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!ensure_line(*d))
        return FT_IO_ERROR;
    serialdev::ReadPlan plan;
    // Only a total time-out is planned, with no gap limit between bytes.
    plan.total_ms = timeout_ms(d->read_timeout);
    auto result = d->line->read(static_cast<std::uint8_t*>(buffer), count, plan);
    *read = static_cast<std::uint32_t>(result.count);
    // A failure after some bytes arrived still returns FT_OK with those bytes; only a failure with
    // nothing read gives FT_IO_ERROR.
    if (result.failed() && result.count == 0)
        return FT_IO_ERROR;
    return FT_OK;
}

FT_STATUS FT_Write(FT_HANDLE handle, const void* data, std::uint32_t count, std::uint32_t* written) {
    if (written)
        *written = 0;
    auto d = find(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    if (!written || (!data && count > 0))
        return FT_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!ensure_line(*d))
        return FT_IO_ERROR;
    auto result = d->line->write(static_cast<const std::uint8_t*>(data), count, timeout_ms(d->write_timeout));
    *written = static_cast<std::uint32_t>(result.count);
    // Unlike FT_Read, any failure gives FT_IO_ERROR, while *written still tells how much went out.
    return result.failed() ? FT_IO_ERROR : FT_OK;
}

FT_STATUS FT_GetStatus(FT_HANDLE handle, std::uint32_t* rx_queue, std::uint32_t* tx_queue,
                       std::uint32_t* events) {
    auto d = find(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(d->mutex);
    // Asking for the queues opens the line if it is not open yet.
    if (!ensure_line(*d) || !d->line->queue_status(rx_queue, tx_queue))
        return FT_IO_ERROR;
    if (events)
        *events = 0;
    return FT_OK;
}
