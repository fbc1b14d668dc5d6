#pragma once

// An in-memory port for driving the serial layer without a device: each read hands out the next
// scripted chunk (or a scripted result), writes are recorded. Ports of this back end fill the
// same operation table as the real ones.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/port/libserial_common.h"

struct libusb_context;

namespace wltest {

using Bytes = std::vector<uint8_t>;

class ScriptedPort {
public:
    // packet_reads: the table's full_packet_read flag (1 like FTDI/USB, 0 like a COM port);
    // whole_reports: its whole_reports flag (1 like USB). The port is initialised through
    // ls_port_init, so it gets a dump file when dumping is on.
    explicit ScriptedPort(bool packet_reads, bool whole_reports = false);
    ~ScriptedPort();
    ScriptedPort(const ScriptedPort&) = delete;
    ScriptedPort& operator=(const ScriptedPort&) = delete;

    ls_port* port() { return &record_.base; }

    // The next read delivers these bytes (as many as the read asks for; the rest stays for the
    // next read).
    void add_chunk(Bytes bytes);
    // The next read returns this result without bytes (0 = nothing arrived, negative = error).
    void add_result(int result);

    // What each read asked for, in order.
    const std::vector<int>& requested() const { return requested_; }
    const Bytes& written() const { return written_; }
    // Result of every write; by default the count given.
    void set_write_result(int result) {
        write_result_ = result;
        write_result_set_ = true;
    }
    bool closed() const { return closed_; }
    // Forwarded calls other than read and write, as "name(args)".
    const std::vector<std::string>& calls() const { return calls_; }

private:
    struct Step {
        Bytes bytes;
        int result;
    };
    struct Record {
        ls_port base;  // must stay first: the operations get this pointer back
        ScriptedPort* owner;
    };

    static ScriptedPort* of(ls_port* port);
    static int op_read(ls_port* port, uint8_t* buffer, int max_count);
    static int op_write(ls_port* port, const uint8_t* bytes, int count);
    static void op_set_baudrate(ls_port* port, int baud);
    static void op_set_data_characteristics(ls_port* port, int baud, int bits, char parity, int stop,
                                            bool flow);
    static void op_purge(ls_port* port);
    static void op_close(ls_port* port);
    static void op_set_read_timeout(ls_port* port, int ms);
    static void op_set_timeout(ls_port* port, int ms);
    static bool op_data_available(ls_port* port);
    static uint16_t op_product_id(ls_port* port);
    static const char* op_get_active_serno(ls_port* port);

    ls_port_ops ops_;
    Record record_;
    std::deque<Step> script_;
    std::vector<int> requested_;
    Bytes written_;
    int write_result_ = 0;
    bool write_result_set_ = false;
    bool closed_ = false;
    std::vector<std::string> calls_;
};

// Makes the process-wide serial channel report a hardware type while it lives.
class CurrentChannel {
public:
    explicit CurrentChannel(HardwareType type);
    ~CurrentChannel();
    CurrentChannel(const CurrentChannel&) = delete;
    CurrentChannel& operator=(const CurrentChannel&) = delete;

private:
    channel channel_{};
    channel* previous_;
};

// Replaces the millisecond clock with a list of readings while it lives; each reading is used
// once, the last one repeats.
class FakeClock {
public:
    explicit FakeClock(std::vector<uint32_t> readings);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

private:
    static uint32_t now();
};

// Initialises libusb through the table in force (a FakeUsb's, when one lives) and hands the
// context to the USB back end while it lives; exits it and takes it back afterwards.
class UsbContext {
public:
    UsbContext();
    ~UsbContext();
    UsbContext(const UsbContext&) = delete;
    UsbContext& operator=(const UsbContext&) = delete;

    // What libusb_init returned; the back end gets the context only when it is 0.
    int init_result() const { return init_result_; }
    libusb_context* get() const { return context_; }

private:
    libusb_context* context_ = nullptr;
    int init_result_;
};

// Sets both telegram length limits and puts 72/72 back afterwards.
class ScopedTgmLimits {
public:
    ScopedTgmLimits(uint8_t send_limit, uint8_t receive_limit) { tgm_set_limits(send_limit, receive_limit); }
    ~ScopedTgmLimits() { tgm_set_limits(TGM_DEFAULT_MAX_LENGTH, TGM_DEFAULT_MAX_LENGTH); }
    ScopedTgmLimits(const ScopedTgmLimits&) = delete;
    ScopedTgmLimits& operator=(const ScopedTgmLimits&) = delete;
};

}  // namespace wltest
