/*
 * Implements the serial port layer's operation table on D2XX driver handles. A port is found by
 * searching for a free device with an accepted vendor and product id, or it is wrapped from a
 * handle the caller opened; both then get the same line set-up. Each operation casts the ls_port
 * it receives back to its ftdi_port record, and checks the dead flag before it touches the handle,
 * so a port whose device was taken away keeps answering without calling the driver. Reads wait in
 * two layers: the driver's own time-out per call, and a total wait kept in the record.
 */
#include "wrenchlink/backends/libserial_ftdi.h"

#include <cstdio>
#include <new>

#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/port/hardware_type.h"

namespace {

// The record of one port. It is allocated zeroed, so a new port is not dead and has product id 0
// until one is read.
struct ftdi_port {
    ls_port base;  // must stay first: the operations get this pointer back
    // The total time op_read keeps asking for bytes; it is separate from the driver's per-call
    // time-out, which op_set_timeout sets.
    uint32_t read_timeout_ms;
    FT_HANDLE handle;
    uint32_t product_id;
    // When set, the handle is gone: operations return early or report errors instead of calling
    // the driver.
    bool dead;
};

ftdi_port* of(ls_port* port) {
    return reinterpret_cast<ftdi_port*>(port);
}

constexpr uint32_t kDefaultReadTimeoutMs = 20;
constexpr uint32_t kWriteTimeoutMs = 50;
constexpr uint32_t kBaud = 57600;

// Parity codes of the driver by the letter the serial layer uses.
uint8_t parity_code(char letter) {
    switch (letter) {
        case 'E':
            return FT_PARITY_EVEN;
        case 'O':
            return FT_PARITY_ODD;
        case 'M':
            return FT_PARITY_MARK;
        case 'S':
            return FT_PARITY_SPACE;
        default:
            return FT_PARITY_NONE;
    }
}

// A driver error in a configuration call is reported; the port stays usable as far as the
// driver lets it (reads and writes then report their own errors).
void report_driver_error(const char* operation, FT_STATUS status) {
    std::fprintf(stderr, "%s failed %d\n", operation, static_cast<int>(status));
}

// The serial-number text handed out by get_active_serno; every call overwrites it.
char g_serial_number[FT_SERIAL_NUMBER_SIZE + 1];

// Same set-up for a port found by the search and for one the hardware channel opened itself.
void configure(FT_HANDLE handle) {
    // The return codes of these set-up calls are not checked.
    FT_SetBaudRate(handle, kBaud);
    FT_SetDataCharacteristics(handle, FT_BITS_8, FT_STOP_BITS_1, FT_PARITY_NONE);
    FT_SetFlowControl(handle, FT_FLOW_NONE, 0, 0);
    FT_SetChars(handle, 0, 0, 0, 0);
    // The latency timer is set to 1 ms, so the driver hands small packets on without waiting to
    // fill its buffer.
    FT_SetLatencyTimer(handle, 1);
    FT_SetTimeouts(handle, kDefaultReadTimeoutMs, kWriteTimeoutMs);
    // Purging both queues drops bytes left over from before the port was taken.
    FT_Purge(handle, FT_PURGE_RX | FT_PURGE_TX);
}

int op_read(ls_port* port, uint8_t* buffer, int max_count) {
    ftdi_port* p = of(port);
    if (p->dead)
        return LS_PORT_ERROR;
    const uint32_t start = ls_millis();
    for (;;) {
        uint32_t got = 0;
        // The driver itself waits at most its read time-out for the bytes.
        FT_STATUS status = FT_Read(p->handle, buffer, static_cast<uint32_t>(max_count), &got);
        if (status != FT_OK) {
            report_driver_error("FT_Read", status);
            return -1;
        }
        if (got > 0)
            return static_cast<int>(got);
        const uint32_t now = ls_millis();
        // A clock value below start (the counter wrapped) also ends the wait with 0 bytes.
        if (now < start || now - start >= p->read_timeout_ms)
            return 0;
    }
}

int op_write(ls_port* port, const uint8_t* bytes, int count) {
    ftdi_port* p = of(port);
    if (p->dead)
        return -1;
    uint32_t written = 0;
    if (FT_Write(p->handle, bytes, static_cast<uint32_t>(count), &written) != FT_OK)
        return -1;
    return static_cast<int>(written);
}

void op_set_baudrate(ls_port* port, int baud) {
    ftdi_port* p = of(port);
    if (p->dead)
        return;
    FT_STATUS status = FT_SetBaudRate(p->handle, static_cast<uint32_t>(baud));
    if (status != FT_OK)
        report_driver_error("set_baudrate", status);
}

void op_set_data_characteristics(ls_port* port, int baud, int data_bits, char parity, int stop_bits,
                                 bool flow_control) {
    ftdi_port* p = of(port);
    if (p->dead)
        return;
    // The baud rate is set first. A failure there skips the framing and flow control steps.
    FT_STATUS status = FT_SetBaudRate(p->handle, static_cast<uint32_t>(baud));
    if (status != FT_OK) {
        report_driver_error("set_baudrate", status);
        return;
    }
    status = FT_SetDataCharacteristics(p->handle, static_cast<uint8_t>(data_bits),
                                       static_cast<uint8_t>(2 * stop_bits - 2), parity_code(parity));
    if (status != FT_OK) {
        report_driver_error("set_data_characteristics", status);
        return;
    }
    // Without flow_control the flow setting is left as it was, not switched back to none.
    if (flow_control) {
        status = FT_SetFlowControl(p->handle, FT_FLOW_RTS_CTS, 0, 0);
        if (status != FT_OK)
            report_driver_error("set_data_characteristics", status);
    }
}

void op_purge(ls_port* port) {
    ftdi_port* p = of(port);
    if (p->dead)
        return;
    // Only the receive queue is purged. Bytes still waiting to go out are kept.
    FT_STATUS status = FT_Purge(p->handle, FT_PURGE_RX);
    if (status != FT_OK)
        report_driver_error("purge", status);
}

void op_close(ls_port* port) {
    ftdi_port* p = of(port);
    // A dead port's handle was closed by its owner, so only the dump and the record are released
    // here.
    if (!p->dead)
        FT_Close(p->handle);
    ls_port_close_dump(port);
    delete p;
}

void op_set_read_timeout(ls_port* port, int ms) {
    // Only the software total is changed; the driver is not called, so this works on a dead port
    // too.
    of(port)->read_timeout_ms = static_cast<uint32_t>(ms);
}

void op_set_timeout(ls_port* port, int ms) {
    ftdi_port* p = of(port);
    if (p->dead)
        return;
    FT_STATUS status = FT_SetTimeouts(p->handle, static_cast<uint32_t>(ms), kWriteTimeoutMs);
    if (status != FT_OK)
        report_driver_error("set_timeout", status);
}

bool op_data_available(ls_port* port) {
    ftdi_port* p = of(port);
    if (p->dead)
        return false;
    uint32_t rx = 0, tx = 0, events = 0;
    if (FT_GetStatus(p->handle, &rx, &tx, &events) != FT_OK)
        return false;
    // The port reports data only when the driver's receive queue holds at least one byte. A failed
    // status call counts as no data.
    return rx > 0;
}

uint16_t op_product_id(ls_port* port) {
    return static_cast<uint16_t>(of(port)->product_id);
}

const char* op_get_active_serno(ls_port* port) {
    ftdi_port* p = of(port);
    // A dead port, or a driver that fails before writing, leaves the empty text.
    g_serial_number[0] = '\0';
    if (p->dead)
        return g_serial_number;
    FT_STATUS status = FT_GetDeviceInfo(p->handle, nullptr, nullptr, g_serial_number, nullptr, nullptr);
    if (status != FT_OK)
        report_driver_error("get_active_serno", status);
    // The terminator is forced at the end of the buffer, so the text ends inside it whatever the
    // driver wrote.
    g_serial_number[FT_SERIAL_NUMBER_SIZE] = '\0';
    return g_serial_number;
}

ls_port_ops g_ftdi_ops = {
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
    1,  // whole packets
    0,  // as many bytes as asked
};

ftdi_port* new_record(FT_HANDLE handle) {
    ftdi_port* p = new (std::nothrow) ftdi_port{};
    if (p == nullptr)
        return nullptr;
    p->read_timeout_ms = kDefaultReadTimeoutMs;
    p->handle = handle;
    return p;
}

}  // namespace

ls_port* ls_open_FTDI(uint32_t* first, uint32_t* second, uint32_t* third) {
    // A null or 0 argument picks the default id for the first two. The third is taken as given,
    // including 0.
    const uint32_t a = first != nullptr && *first != 0 ? *first : LS_FTDI_PRODUCT_A;
    const uint32_t b = second != nullptr && *second != 0 ? *second : LS_FTDI_PRODUCT_B;
    const uint32_t c = third != nullptr ? *third : 0;

    SearchReport report(HW_FTDI);
    uint32_t count = 0;
    FT_STATUS status = FT_ListDevices(&count, nullptr, FT_LIST_NUMBER_ONLY);
    if (status != FT_OK) {
        report.line("%s failed %d\n", "Fehler bei ListDevices", static_cast<int>(status));
        return nullptr;
    }
    if (count == 0)
        return nullptr;

    FT_HANDLE taken = nullptr;
    uint32_t product = 0;
    // Devices are tried in index order, and the first one that matches is kept open. Every other
    // device that was opened is closed again before the next index is tried.
    for (unsigned long i = 0; i < count && taken == nullptr; ++i) {
        char serial[FT_SERIAL_NUMBER_SIZE + 1] = "";
        status = FT_ListDevices(reinterpret_cast<void*>(static_cast<uintptr_t>(i)), serial,
                                FT_LIST_BY_INDEX | FT_OPEN_BY_SERIAL_NUMBER);
        // A device held elsewhere is skipped before any attempt to open it.
        if (status == FT_DEVICE_IN_USE) {
            report.line("ftdi port %lu busy\n", i);
            continue;
        }
        FT_HANDLE handle = nullptr;
        status = FT_Open(static_cast<int>(i), &handle);
        if (status != FT_OK) {
            report.line("FT_Open %ld failed %d\n", static_cast<long>(i), static_cast<int>(status));
            continue;
        }
        uint32_t id = 0;
        status = FT_GetDeviceInfo(handle, nullptr, &id, nullptr, nullptr, nullptr);
        if (status != FT_OK) {
            report.line("FT_GetDeviceInfo %lu\n", static_cast<unsigned long>(status));
            FT_Close(handle);
            continue;
        }
        // The device id holds the vendor in the high 16 bits and the product in the low 16 bits.
        // Example: 0x0403E848 gives vendor 0x0403 and product 0xE848.
        const unsigned short vendor = static_cast<unsigned short>(id >> 16);
        const unsigned short device_product = static_cast<unsigned short>(id & 0xFFFF);
        if (vendor == LS_FTDI_VENDOR && (device_product == a || device_product == b || device_product == c)) {
            report.line("device found %ld VID %hx PID %hx %p\n", static_cast<long>(i),
                        static_cast<unsigned short>(LS_FTDI_VENDOR), device_product, handle);
            taken = handle;
            product = device_product;
            report.found();
            break;
        }
        FT_Close(handle);
        report.line("VID %hx PID %hx vs %hx %hx\n", vendor, device_product, static_cast<unsigned short>(a),
                    static_cast<unsigned short>(b));
    }
    if (taken == nullptr) {
        report.line("%s failed %d\n", "Kein Device mit korrekter Pid", 0);
        return nullptr;
    }
    // Each given value is overwritten only after a device was taken. A failed search leaves the
    // caller's ids as they were.
    if (first != nullptr)
        *first = LS_FTDI_VENDOR;
    if (second != nullptr)
        *second = product;
    if (third != nullptr)
        *third = 0;

    ftdi_port* p = new_record(taken);
    if (p == nullptr) {
        FT_Close(taken);
        return nullptr;
    }
    // The operation table is installed before the product id is stored and the line is set up.
    ls_port_init(&p->base, &g_ftdi_ops);
    p->product_id = product;
    configure(taken);
    // The current channel, if there is one, records that this port runs on the FTDI hardware.
    if (channel* ch = channel_current())
        ch->hardware_type = HW_FTDI;
    return &p->base;
}

ls_port* ls_wrap_FTDI(FT_HANDLE handle) {
    ftdi_port* p = new_record(handle);
    if (p == nullptr)
        return nullptr;
    configure(handle);
    uint32_t id = 0;
    FT_STATUS status = FT_GetDeviceInfo(handle, nullptr, &id, nullptr, nullptr, nullptr);
    // On failure the product id keeps its zero from new_record.
    if (status != FT_OK)
        std::fprintf(stderr, "%s failed %d\n", "FT_GetDeviceInfo fehlgeschlagen mit Fehler ",
                     static_cast<int>(status));
    else
        p->product_id = id & 0xFFFF;
    return &p->base;
}

ls_port_ops* ls_ftdi_ops() {
    return &g_ftdi_ops;
}

FT_HANDLE ls_ftdi_handle(ls_port* port) {
    return port == nullptr ? nullptr : of(port)->handle;
}

void ls_ftdi_mark_dead(ls_port* port) {
    if (port == nullptr)
        return;
    of(port)->dead = true;
    // The handle is nulled as well, so ls_ftdi_handle answers null from now on.
    of(port)->handle = nullptr;
}

bool ls_ftdi_is_dead(ls_port* port) {
    return port != nullptr && of(port)->dead;
}
