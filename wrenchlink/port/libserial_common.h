#pragma once

// The serial port layer: the port object that every back end (FTDI, COM port, USB HID) creates,
// the table of operations through which the rest of the wrench link reaches a port, reading and
// writing with the optional hex trace and dump file, reading one telegram from a port, and the
// process-wide trace settings.

#include <cstdint>
#include <cstdio>
#include <string>

#include "wrenchlink/port/tgm_codec.h"

struct ls_port;

// One table per back end, operations in this order; every operation takes the port first.
// The table is not const: switching a COM port into packet mode flips `full_packet_read` for
// every port of that back end.
struct ls_port_ops {
    // Bytes read; 0 when nothing arrived within the port's read time-out; negative on error.
    int (*read)(ls_port* port, uint8_t* buffer, int max_count);
    // Bytes written; negative on error (-1 makes the channel drop the port).
    int (*write)(ls_port* port, const uint8_t* bytes, int count);
    void (*set_baudrate)(ls_port* port, int baud);
    void (*set_data_characteristics)(ls_port* port, int baud, int data_bits, char parity, int stop_bits,
                                     bool flow_control);
    void (*purge)(ls_port* port);  // discards pending input
    // Closes the device and the port's dump file (ls_port_close_dump) and frees the port.
    void (*close)(ls_port* port);
    void (*set_read_timeout)(ls_port* port, int ms);
    void (*set_timeout)(ls_port* port, int ms);
    bool (*data_available)(ls_port* port);
    uint16_t (*product_id)(ls_port* port);
    const char* (*get_active_serno)(ls_port* port);  // may be null
    // 1: a read delivers whole packets (FTDI, USB); 0: a byte stream (COM).
    uint8_t full_packet_read;
    // 1: a read returns one whole report of the device whatever count is asked (USB HID); the
    // bytes behind a telegram in it are padding. 0: a read returns at most the count asked, as
    // soon as that many bytes are there, so a telegram is read as its header and then exactly
    // its rest, and what follows it stays for the next read.
    uint8_t whole_reports;
};

// A back end's port record begins with these fields.
struct ls_port {
    ls_port_ops* functions;
    FILE* dump;  // open dump file of this port, or null
};

// Result of the telegram readers when there is no port or the port failed.
constexpr int LS_PORT_ERROR = -7;
// Result of a telegram read that gave up: bytes kept coming for longer than any answer takes
// (LS_READ_MAX_BYTES bytes or LS_READ_MAX_MS milliseconds) without a complete telegram.
constexpr int LS_READ_OVERRUN = -6;
// A few of the longest telegrams (length byte 255, echo included).
constexpr int LS_READ_MAX_BYTES = 4 * (255 + 3);
constexpr uint32_t LS_READ_MAX_MS = 1000;

// --- ports -------------------------------------------------------------------------------------

// Called by every back end when it creates a port: stores the table and opens the dump file
// when LS_DUMP is set (any value) or the dump switch is on.
void ls_port_init(ls_port* port, ls_port_ops* ops);
void ls_port_close_dump(ls_port* port);

int ls_read(ls_port* port, uint8_t* buffer, int max_count);
int ls_write(ls_port* port, const uint8_t* bytes, int count);

// Reads one telegram into the receive buffer: the serial channel's entry. Resets the buffer
// with own start byte 0xAB, then reads byte-wise or packet-wise as the port's table says.
// Result as the parser's; -7 when the port failed; -6 when the read was given up (see above).
int ls_read_tgm_packet(ls_port* port, tgm_buffer* rx);
// Byte-wise reader; only for ports whose table has full_packet_read 0. Does not reset the buffer.
// Bounded like the packet reader.
int ls_read_tgm(ls_port* port, tgm_buffer* rx);
// Writes the finished telegram of a buffer (L + 3 bytes from its start byte).
int ls_write_tgm(ls_port* port, const tgm_buffer* tgm);

// Forwarders to the port's table.
void ls_set_baudrate(ls_port* port, int baud);
void ls_set_data_characteristics(ls_port* port, int baud, int data_bits, char parity, int stop_bits,
                                 bool flow_control);
void ls_purge(ls_port* port);
void ls_close(ls_port* port);
void ls_set_read_timeout(ls_port* port, int ms);  // nothing for a null port
void ls_set_timeout(ls_port* port, int ms);
bool ls_data_available(ls_port* port);
uint16_t ls_product_id(ls_port* port);
const char* ls_get_serno(ls_port* port);

// --- traces --------------------------------------------------------------------------------------

// Start of the wrench link: takes the time stamp of the trace file names, switches the traces
// and the dump off, empties the folder, then switches the serial trace on when LS_DEBUG is set
// and the state-machine trace on when LSM_DEBUG is set.
void ls_init_debug();
// Folder of the trace files; a separator is added when missing. Empty: the current directory.
void ls_set_log_dir(const char* folder);
// Serial trace: hex lines of every read and write on standard output, which then goes to
// "<folder>ls_debug_<stamp>.txt". The flag stays off when the log cannot be opened.
void ls_set_verbose(bool on);
// State-machine trace on standard error, which then goes to "<folder>lsm_debug_<stamp>.txt".
void lsm_set_verbose(bool on);
// Ports opened while the dump is on write every read and write into "<folder>ls_dump_<stamp>.sd".
void ls_enable_dump(int on);

bool ls_verbose_on();
bool lsm_verbose_on();
bool ls_dump_on();

// --- search diagnostics --------------------------------------------------------------------------

// The diagnostic lines of one search for a port of one kind (HardwareType), for standard error.
// With no wrench attached the search runs again and again and fails the same way each time (an
// empty USB bus, a busy adapter): its lines are printed when they differ from those the last
// search of that kind printed, or when a search of that kind found a port in between.
class SearchReport {
public:
    explicit SearchReport(int kind) : kind_(kind) {}
    // Prints the lines unless they repeat the last ones.
    ~SearchReport();
    SearchReport(const SearchReport&) = delete;
    SearchReport& operator=(const SearchReport&) = delete;

    void line(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The search found a port: what it said is printed, and the next failure is news again.
    void found() { found_ = true; }

private:
    int kind_;
    std::string text_;
    bool found_ = false;
};

// Forgets what the searches said: the next one prints all its lines (a new link starts).
void ls_forget_search_reports();

// --- clock ---------------------------------------------------------------------------------------

// Milliseconds from an arbitrary start, wrapping at 2^32: port time-outs and dump stamps.
uint32_t ls_millis();
// Replaces the clock (tests); null restores the monotonic clock.
void ls_set_millis_source(uint32_t (*source)());
