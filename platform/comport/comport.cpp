#include "comport/comport.h"

#include <strings.h>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "serialdev/serial_device.h"

namespace win32 {

const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

namespace {

thread_local DWORD last_error = ERROR_SUCCESS;

BOOL fail(DWORD error) {
    last_error = error;
    return 0;
}

struct Port {
    std::mutex mutex;  // one call at a time per port
    std::unique_ptr<serialdev::SerialDevice> device;
    COMMTIMEOUTS timeouts;
    DWORD in_queue = 0;
    DWORD out_queue = 0;
    DWORD dsr_flow = 0;
    DWORD abort_on_error = 0;
};

// Handles are numbers that are never reused, so a stale handle can only miss.
std::mutex table_mutex;
std::map<std::uintptr_t, std::shared_ptr<Port>> ports;
std::uintptr_t next_handle = 0x1000;

std::shared_ptr<Port> find(HANDLE handle) {
    std::lock_guard<std::mutex> lock(table_mutex);
    auto it = ports.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == ports.end() ? nullptr : it->second;
}

// "\\.\COMn" or "COMn" with n >= 1; 0 when the name is no COM port name.
int port_number(const char* name) {
    if (!name)
        return 0;
    if (std::strncmp(name, "\\\\.\\", 4) == 0)
        name += 4;
    if (strncasecmp(name, "COM", 3) != 0)
        return 0;
    name += 3;
    if (*name < '1' || *name > '9')
        return 0;
    long n = 0;
    for (; *name; ++name) {
        if (*name < '0' || *name > '9' || n > 1000000)
            return 0;
        n = n * 10 + (*name - '0');
    }
    return static_cast<int>(n);
}

int clamp_ms(std::uint64_t ms) {
    return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

serialdev::ReadPlan read_plan(const COMMTIMEOUTS& t, DWORD count) {
    serialdev::ReadPlan plan;
    if (t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == 0 &&
        t.ReadTotalTimeoutConstant == 0) {
        plan.total_ms = 0;
        return plan;
    }
    if (t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == MAXDWORD &&
        t.ReadTotalTimeoutConstant > 0 && t.ReadTotalTimeoutConstant < MAXDWORD) {
        plan.total_ms = clamp_ms(t.ReadTotalTimeoutConstant);
        plan.return_on_first = true;
        return plan;
    }
    if (t.ReadTotalTimeoutMultiplier != 0 || t.ReadTotalTimeoutConstant != 0)
        plan.total_ms =
            clamp_ms(std::uint64_t(t.ReadTotalTimeoutMultiplier) * count + t.ReadTotalTimeoutConstant);
    if (t.ReadIntervalTimeout != 0 && t.ReadIntervalTimeout != MAXDWORD)
        plan.interval_ms = clamp_ms(t.ReadIntervalTimeout);
    return plan;
}

}  // namespace

std::string ComDevicePath(int port) {
    if (port < 1)
        return {};
    if (const char* map = std::getenv("QUELVIX_COM_MAP")) {
        // "5=/dev/pts/3,7=/dev/ttyUSB0": entries that do not parse are skipped.
        std::string text(map);
        std::size_t pos = 0;
        while (pos <= text.size()) {
            std::size_t end = text.find(',', pos);
            if (end == std::string::npos)
                end = text.size();
            std::string entry = text.substr(pos, end - pos);
            std::size_t eq = entry.find('=');
            if (eq != std::string::npos && eq > 0 && eq + 1 < entry.size()) {
                char* stop = nullptr;
                long n = std::strtol(entry.c_str(), &stop, 10);
                if (stop == entry.c_str() + eq && n == port)
                    return entry.substr(eq + 1);
            }
            pos = end + 1;
        }
    }
    return "/dev/ttyS" + std::to_string(port - 1);
}

HANDLE CreateFileA(const char* name, DWORD /*access*/, DWORD /*share*/, void* /*security*/, DWORD creation,
                   DWORD flags, HANDLE /*template_file*/) {
    if (creation != OPEN_EXISTING || (flags & FILE_FLAG_OVERLAPPED)) {
        last_error = ERROR_INVALID_PARAMETER;
        return INVALID_HANDLE_VALUE;
    }
    int number = port_number(name);
    if (number < 1) {
        last_error = ERROR_FILE_NOT_FOUND;
        return INVALID_HANDLE_VALUE;
    }
    serialdev::OpenError error = serialdev::OpenError::None;
    auto device = serialdev::SerialDevice::open(ComDevicePath(number), &error);
    if (!device) {
        switch (error) {
            case serialdev::OpenError::InUse:
            case serialdev::OpenError::AccessDenied:
                last_error = ERROR_ACCESS_DENIED;
                break;
            case serialdev::OpenError::NotFound:
            case serialdev::OpenError::NotATty:
                last_error = ERROR_FILE_NOT_FOUND;
                break;
            default:
                last_error = ERROR_GEN_FAILURE;
        }
        return INVALID_HANDLE_VALUE;
    }
    auto port = std::make_shared<Port>();
    port->device = std::move(device);
    std::lock_guard<std::mutex> lock(table_mutex);
    std::uintptr_t id = next_handle;
    next_handle += 4;
    ports[id] = std::move(port);
    return reinterpret_cast<HANDLE>(id);
}

BOOL SetupComm(HANDLE handle, DWORD in_queue, DWORD out_queue) {
    auto port = find(handle);
    if (!port)
        return fail(ERROR_INVALID_HANDLE);
    std::lock_guard<std::mutex> lock(port->mutex);
    port->in_queue = in_queue;
    port->out_queue = out_queue;
    return 1;
}

BOOL GetCommState(HANDLE handle, DCB* state) {
    auto port = find(handle);
    if (!port)
        return fail(ERROR_INVALID_HANDLE);
    if (!state)
        return fail(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::mutex> lock(port->mutex);
    termios t{};
    if (!port->device->get_attributes(&t))
        return fail(ERROR_GEN_FAILURE);
    DCB s;
    s.BaudRate = serialdev::baud_for_speed(cfgetospeed(&t));
    switch (t.c_cflag & CSIZE) {
        case CS5:
            s.ByteSize = 5;
            break;
        case CS6:
            s.ByteSize = 6;
            break;
        case CS7:
            s.ByteSize = 7;
            break;
        default:
            s.ByteSize = 8;
    }
    if (!(t.c_cflag & PARENB))
        s.Parity = NOPARITY;
    else if (t.c_cflag & CMSPAR)
        s.Parity = (t.c_cflag & PARODD) ? MARKPARITY : SPACEPARITY;
    else
        s.Parity = (t.c_cflag & PARODD) ? ODDPARITY : EVENPARITY;
    s.StopBits = (t.c_cflag & CSTOPB) ? TWOSTOPBITS : ONESTOPBIT;
    s.fOutxCtsFlow = (t.c_cflag & CRTSCTS) ? 1 : 0;
    s.fOutxDsrFlow = port->dsr_flow;
    s.fAbortOnError = port->abort_on_error;
    *state = s;
    return 1;
}

BOOL SetCommState(HANDLE handle, const DCB* state) {
    auto port = find(handle);
    if (!port)
        return fail(ERROR_INVALID_HANDLE);
    if (!state)
        return fail(ERROR_INVALID_PARAMETER);
    speed_t speed;
    if (!serialdev::speed_for_baud(state->BaudRate, &speed))
        return fail(ERROR_INVALID_PARAMETER);
    tcflag_t size;
    switch (state->ByteSize) {
        case 5:
            size = CS5;
            break;
        case 6:
            size = CS6;
            break;
        case 7:
            size = CS7;
            break;
        case 8:
            size = CS8;
            break;
        default:
            return fail(ERROR_INVALID_PARAMETER);
    }
    if (state->Parity > SPACEPARITY || (state->StopBits != ONESTOPBIT && state->StopBits != TWOSTOPBITS))
        return fail(ERROR_INVALID_PARAMETER);

    std::lock_guard<std::mutex> lock(port->mutex);
    termios t{};
    if (!port->device->get_attributes(&t))
        return fail(ERROR_GEN_FAILURE);
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    t.c_cflag = (t.c_cflag & ~CSIZE) | size;
    t.c_cflag &= ~(PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    switch (state->Parity) {
        case ODDPARITY:
            t.c_cflag |= PARENB | PARODD;
            break;
        case EVENPARITY:
            t.c_cflag |= PARENB;
            break;
        case MARKPARITY:
            t.c_cflag |= PARENB | CMSPAR | PARODD;
            break;
        case SPACEPARITY:
            t.c_cflag |= PARENB | CMSPAR;
            break;
        default:
            break;
    }
    if (state->StopBits == TWOSTOPBITS)
        t.c_cflag |= CSTOPB;
    if (state->fOutxCtsFlow)
        t.c_cflag |= CRTSCTS;
    if (!port->device->set_attributes(t))
        return fail(ERROR_GEN_FAILURE);
    port->dsr_flow = state->fOutxDsrFlow ? 1 : 0;
    port->abort_on_error = state->fAbortOnError ? 1 : 0;
    return 1;
}

BOOL GetCommTimeouts(HANDLE handle, COMMTIMEOUTS* timeouts) {
    auto port = find(handle);
    if (!port)
        return fail(ERROR_INVALID_HANDLE);
    if (!timeouts)
        return fail(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::mutex> lock(port->mutex);
    *timeouts = port->timeouts;
    return 1;
}

BOOL SetCommTimeouts(HANDLE handle, const COMMTIMEOUTS* timeouts) {
    auto port = find(handle);
    if (!port)
        return fail(ERROR_INVALID_HANDLE);
    if (!timeouts)
        return fail(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::mutex> lock(port->mutex);
    port->timeouts = *timeouts;
    return 1;
}

BOOL ReadFile(HANDLE handle, void* buffer, DWORD count, DWORD* read, void* overlapped) {
    if (read)
        *read = 0;
    auto port = find(handle);
    if (!port)
        return fail(ERROR_INVALID_HANDLE);
    if ((!buffer && count > 0) || overlapped)
        return fail(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::mutex> lock(port->mutex);
    auto result =
        port->device->read(static_cast<std::uint8_t*>(buffer), count, read_plan(port->timeouts, count));
    if (read)
        *read = static_cast<DWORD>(result.count);
    if (result.failed() && result.count == 0)
        return fail(ERROR_GEN_FAILURE);
    return 1;
}

BOOL WriteFile(HANDLE handle, const void* data, DWORD count, DWORD* written, void* overlapped) {
    if (written)
        *written = 0;
    auto port = find(handle);
    if (!port)
        return fail(ERROR_INVALID_HANDLE);
    if ((!data && count > 0) || overlapped)
        return fail(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::mutex> lock(port->mutex);
    const auto& t = port->timeouts;
    int total = -1;
    if (t.WriteTotalTimeoutMultiplier != 0 || t.WriteTotalTimeoutConstant != 0)
        total = clamp_ms(std::uint64_t(t.WriteTotalTimeoutMultiplier) * count + t.WriteTotalTimeoutConstant);
    auto result = port->device->write(static_cast<const std::uint8_t*>(data), count, total);
    if (written)
        *written = static_cast<DWORD>(result.count);
    if (result.failed())
        return fail(ERROR_GEN_FAILURE);
    return 1;
}

BOOL PurgeComm(HANDLE handle, DWORD flags) {
    auto port = find(handle);
    if (!port)
        return fail(ERROR_INVALID_HANDLE);
    if (flags & ~(PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR))
        return fail(ERROR_INVALID_PARAMETER);
    std::lock_guard<std::mutex> lock(port->mutex);
    bool ok = true;
    if ((flags & PURGE_RXCLEAR) && (flags & PURGE_TXCLEAR))
        ok = port->device->flush(TCIOFLUSH);
    else if (flags & PURGE_RXCLEAR)
        ok = port->device->flush(TCIFLUSH);
    else if (flags & PURGE_TXCLEAR)
        ok = port->device->flush(TCOFLUSH);
    return ok ? 1 : fail(ERROR_GEN_FAILURE);
}

BOOL CloseHandle(HANDLE handle) {
    std::shared_ptr<Port> port;
    {
        std::lock_guard<std::mutex> lock(table_mutex);
        auto it = ports.find(reinterpret_cast<std::uintptr_t>(handle));
        if (it == ports.end())
            return fail(ERROR_INVALID_HANDLE);
        port = std::move(it->second);
        ports.erase(it);
    }
    // Wait for a call still running on another thread, then let the device go.
    std::lock_guard<std::mutex> lock(port->mutex);
    port->device.reset();
    return 1;
}

DWORD GetLastError() {
    return last_error;
}

}  // namespace win32
