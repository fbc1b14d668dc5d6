#include "wrenchlink/backends/libserial_serial.h"

#include <poll.h>
#include <cstdio>
#include <ctime>
#include <new>

#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/port/hardware_type.h"

using namespace win32;

namespace {

struct serial_port {
    ls_port base;  // must stay first: the operations get this pointer back
    HANDLE handle;
};

serial_port* of(ls_port* port) {
    return reinterpret_cast<serial_port*>(port);
}

constexpr DWORD kQueueSize = 128;
constexpr int kBaud = 115200;
// How long a failing read goes on trying after the last byte that arrived.
constexpr int64_t kReceiveWindowSeconds = 2;
// Pause between two tries of a failing read: a hung-up line fails at once, so without it the
// retries would keep a core busy for the whole window.
constexpr int kRetryPauseMs = 50;
constexpr DWORD kWriteTimeoutMs = 2000;

// Shared by all COM ports: opening another port restarts it for the first.
int64_t g_receive_deadline = 0;

int64_t now_seconds() {
    return static_cast<int64_t>(std::time(nullptr));
}

void restart_deadline() {
    g_receive_deadline = now_seconds() + kReceiveWindowSeconds;
}

BYTE parity_code(char letter, BYTE current) {
    switch (letter) {
        case 'E':
            return EVENPARITY;
        case 'O':
            return ODDPARITY;
        case 'M':
            return MARKPARITY;
        case 'S':
            return SPACEPARITY;
        case 'N':
            return NOPARITY;
        default:
            return current;  // an unknown letter leaves the port as it is
    }
}

int op_read(ls_port* port, uint8_t* buffer, int max_count) {
    serial_port* p = of(port);
    for (;;) {
        DWORD got = 0;
        const BOOL ok = ReadFile(p->handle, buffer, static_cast<DWORD>(max_count), &got, nullptr);
        if (ls_verbose_on())
            std::printf("ReadFILE returned: %d, bytes read %d\n", ok, static_cast<int>(got));
        if (ok) {
            if (got == 0)
                return 0;
            restart_deadline();
            if (ls_verbose_on() && got == 1) {
                std::printf("ReadFile Byte read: %02x (%c)\n", buffer[0], buffer[0]);
                std::fflush(stdout);
            }
            return static_cast<int>(got);
        }
        if (g_receive_deadline < now_seconds())
            return LS_PORT_ERROR;
        poll(nullptr, 0, kRetryPauseMs);
    }
}

int op_write(ls_port* port, const uint8_t* bytes, int count) {
    DWORD written = 0;
    // A write that timed out with bytes left over failed as much as one the line refused.
    if (!WriteFile(of(port)->handle, bytes, static_cast<DWORD>(count), &written, nullptr) ||
        written < static_cast<DWORD>(count))
        return -1;
    return static_cast<int>(written);
}

void op_set_baudrate(ls_port* port, int baud) {
    HANDLE h = of(port)->handle;
    DCB dcb;
    GetCommState(h, &dcb);
    dcb.BaudRate = static_cast<DWORD>(baud);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fAbortOnError = 1;
    SetCommState(h, &dcb);
}

void op_set_data_characteristics(ls_port* port, int baud, int data_bits, char parity, int stop_bits,
                                 bool flow_control) {
    HANDLE h = of(port)->handle;
    DCB dcb;
    GetCommState(h, &dcb);
    dcb.BaudRate = static_cast<DWORD>(baud);
    dcb.ByteSize = static_cast<BYTE>(data_bits);
    dcb.Parity = parity_code(parity, dcb.Parity);
    dcb.fAbortOnError = 1;
    dcb.StopBits = stop_bits == 1 ? ONESTOPBIT : TWOSTOPBITS;
    dcb.fOutxCtsFlow = flow_control ? 1 : 0;
    dcb.fOutxDsrFlow = flow_control ? 1 : 0;
    SetCommState(h, &dcb);
}

// Pending input is thrown away, so that a line sent next is not answered by what was left
// over from an earlier exchange.
void op_purge(ls_port* port) {
    PurgeComm(of(port)->handle, PURGE_RXCLEAR);
}

void op_close(ls_port* port) {
    serial_port* p = of(port);
    CloseHandle(p->handle);
    ls_port_close_dump(port);
    delete p;
}

// Whatever is asked for, the port keeps its fixed time-outs: a read returns when its bytes are
// there or 2 ms per byte + 300 ms have passed; a write ends after at most 2 s.
void op_set_read_timeout(ls_port* port, int /*ms*/) {
    HANDLE h = of(port)->handle;
    COMMTIMEOUTS timeouts;
    GetCommTimeouts(h, &timeouts);
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = 2;
    timeouts.ReadTotalTimeoutConstant = 300;
    // A write that the line does not take within this time fails: a stalled line must not hold
    // the observer.
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = kWriteTimeoutMs;
    SetCommTimeouts(h, &timeouts);
}

void op_set_timeout(ls_port*, int) {}

bool op_data_available(ls_port*) {
    return true;
}

// COM ports have no product id of their own; the wrench link reports this one for them.
uint16_t op_product_id(ls_port*) {
    return 72;
}

const char* op_get_active_serno(ls_port*) {
    return nullptr;
}

ls_port_ops g_serial_ops = {
    op_read,
    op_write,
    op_set_baudrate,
    op_set_data_characteristics,
    op_purge,
    op_close,
    op_set_read_timeout,
    op_set_timeout,
    op_data_available,
    op_product_id,
    op_get_active_serno,
    0,  // a byte stream
    0,  // as many bytes as asked
};

}  // namespace

ls_port* ls_open_SERIAL(int port_number, uint32_t* found) {
    int number = found != nullptr ? 1 : port_number;
    for (;;) {
        char name[32];
        std::snprintf(name, sizeof name, "\\\\.\\COM%d", number);
        HANDLE h = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (ls_verbose_on())
            std::printf("try to open %s with handle %p\n", name, h);
        if (h != nullptr && h != INVALID_HANDLE_VALUE) {
            serial_port* p = new (std::nothrow) serial_port{};
            if (p == nullptr) {
                CloseHandle(h);
                return nullptr;
            }
            ls_port_init(&p->base, &g_serial_ops);
            p->handle = h;
            SetupComm(h, kQueueSize, kQueueSize);
            ls_set_baudrate(&p->base, kBaud);
            ls_set_read_timeout(&p->base, 20);
            restart_deadline();
            if (found != nullptr)
                *found = static_cast<uint32_t>(number);
            if (channel* ch = channel_current()) {
                ch->com_port = number;
                ch->open_param2 = 0;
                ch->open_param3 = 0;
                ch->hardware_type = HW_SERIAL;
            }
            return &p->base;
        }
        if (found == nullptr || number >= LS_SERIAL_LAST_PORT)
            return nullptr;
        ++number;
    }
}

ls_port* ls_wrap_SERIAL(HANDLE handle) {
    serial_port* p = new (std::nothrow) serial_port{};
    if (p == nullptr)
        return nullptr;
    p->handle = handle;
    return &p->base;
}

ls_port_ops* ls_serial_ops() {
    return &g_serial_ops;
}

void ls_serial_restart_deadline() {
    restart_deadline();
}
