#include "wrenchlink/port/libserial_common.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/port/hardware_type.h"

namespace {

// --- trace state ---------------------------------------------------------------------------------
// The switches are flipped from the GUI thread while the state machine's thread reads and writes
// ports; the flags are atomic and the texts sit behind one lock.

constexpr size_t kMaxFolderChars = 299;
constexpr size_t kMaxNameChars = 399;

std::atomic<bool> g_serial_trace{false};
std::atomic<bool> g_machine_trace{false};
std::atomic<bool> g_dump{false};

std::mutex g_trace_mutex;
char g_folder[kMaxFolderChars + 2] = "";  // room for the added separator
char g_stamp[32] = "";

// One redirected standard stream: the log that now sits on the descriptor and the original,
// kept for switching the trace off again.
struct Redirection {
    int target_fd;
    int saved_fd;  // -1 while not redirected
};
Redirection g_stdout_log{STDOUT_FILENO, -1};
Redirection g_stderr_log{STDERR_FILENO, -1};

void make_stamp_locked() {
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    snprintf(g_stamp, sizeof g_stamp, "%04d%02d%02d_%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
             local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

// Trace file name from one of the patterns "%sls_dump_%s.sd" etc.: folder, then stamp.
void trace_file_name_locked(char (&name)[kMaxNameChars + 1], const char* kind, const char* extension) {
    if (g_stamp[0] == '\0')  // traces switched before the link started: stamp them now
        make_stamp_locked();
    snprintf(name, sizeof name, "%s%s_%s.%s", g_folder, kind, g_stamp, extension);
}

void flush_stream(int fd) {
    std::fflush(fd == STDOUT_FILENO ? stdout : stderr);
}

bool redirect_locked(Redirection& r, const char* kind) {
    char name[kMaxNameChars + 1];
    trace_file_name_locked(name, kind, "txt");
    int log = open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0)
        return false;
    flush_stream(r.target_fd);
    int saved = fcntl(r.target_fd, F_DUPFD_CLOEXEC, 0);
    if (saved < 0 || dup2(log, r.target_fd) < 0) {
        if (saved >= 0)
            close(saved);
        close(log);
        return false;
    }
    close(log);
    r.saved_fd = saved;
    return true;
}

void restore_locked(Redirection& r) {
    if (r.saved_fd < 0)
        return;
    flush_stream(r.target_fd);
    dup2(r.saved_fd, r.target_fd);
    close(r.saved_fd);
    r.saved_fd = -1;
}

void set_trace_locked(std::atomic<bool>& flag, Redirection& r, const char* kind, bool on) {
    if (flag == on)
        return;
    if (on) {
        flag = redirect_locked(r, kind);
    } else {
        restore_locked(r);
        flag = false;
    }
}

// --- clock ---------------------------------------------------------------------------------------

uint32_t monotonic_millis() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                 static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

std::atomic<uint32_t (*)()> g_clock{nullptr};

// --- dump records --------------------------------------------------------------------------------

// Record types of the dump file.
constexpr uint8_t kDumpRead = 'S';
constexpr uint8_t kDumpEmptyRead = 'T';
constexpr uint8_t kDumpWrite = 'O';
constexpr size_t kDumpHeaderSize = 20;

void put_le32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Record: type, count (LE16), check byte, then two stamps as seconds and microseconds (LE32
// each): when the port call returned and when the record is written; then the bytes.
void write_dump_record(FILE* dump, uint8_t type, uint32_t returned_at, const uint8_t* bytes, int count) {
    const uint16_t n = static_cast<uint16_t>(count);
    const uint16_t n_minus_1 = static_cast<uint16_t>(n - 1);
    uint8_t header[kDumpHeaderSize];
    header[0] = type;
    header[1] = static_cast<uint8_t>(n);
    header[2] = static_cast<uint8_t>(n >> 8);
    header[3] = static_cast<uint8_t>((n_minus_1 & 0xFF) ^ (n_minus_1 >> 8));
    const uint32_t written_at = ls_millis();
    put_le32(header + 4, returned_at / 1000);
    put_le32(header + 8, (returned_at % 1000) * 1000);
    put_le32(header + 12, written_at / 1000);
    put_le32(header + 16, (written_at % 1000) * 1000);
    std::fwrite(header, 1, sizeof header, dump);
    if (count > 0)
        std::fwrite(bytes, 1, static_cast<size_t>(count), dump);
    std::fflush(dump);
}

void trace_bytes(const char* what, const uint8_t* bytes, int count) {
    std::fputs(what, stdout);
    for (int i = 0; i < count; ++i) std::printf(" %02x", bytes[i]);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

// What a port of whole reports is asked for with each read.
constexpr int kPacketChunk = 80;
// The most one exact read asks for: the rest of the longest telegram.
constexpr int kLongestRest = 255 + 1;
// First request on a COM port in packet mode: start and length byte.
constexpr int kSerialHeaderChunk = 2;

bool channel_port_is_serial() {
    channel* ch = channel_current();
    return ch != nullptr && ch->hardware_type == HW_SERIAL;
}

// What one telegram read may still take before it gives up: a line that keeps delivering noise
// (or a trickle of bytes just inside the read time-out) must not keep the observer in one step.
class ReadBudget {
public:
    ReadBudget() : start_(ls_millis()) {}
    // Counts the bytes of one read; false once the read has taken too many bytes or too long.
    bool spend(int bytes) {
        used_ += bytes;
        return used_ < LS_READ_MAX_BYTES && ls_millis() - start_ < LS_READ_MAX_MS;
    }

private:
    uint32_t start_;
    int used_ = 0;
};

[[noreturn]] void fail_packet_port_assertion() {
    std::fprintf(stderr, "libserial_common: Assertion `%s' failed.\n",
                 "!serdev->functions->full_packet_read");
    std::fflush(stderr);
    std::abort();
}

}  // namespace

// --- search diagnostics --------------------------------------------------------------------------

namespace {

// What the last search of each kind printed; empty after one that found a port.
struct LastSearchReports {
    std::mutex mutex;
    std::string text[HW_SERIAL + 1];
};

LastSearchReports& last_search_reports() {
    static LastSearchReports reports;
    return reports;
}

}  // namespace

void SearchReport::line(const char* format, ...) {
    va_list args;
    va_start(args, format);
    char buffer[256];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n > 0)
        text_.append(buffer,
                     static_cast<size_t>(n) < sizeof buffer ? static_cast<size_t>(n) : sizeof buffer - 1);
}

SearchReport::~SearchReport() {
    LastSearchReports& last = last_search_reports();
    const size_t kind = kind_ >= 0 && kind_ <= HW_SERIAL ? static_cast<size_t>(kind_) : 0;
    {
        std::lock_guard<std::mutex> lock(last.mutex);
        const bool repeated = !found_ && text_ == last.text[kind];
        last.text[kind] = found_ ? std::string() : text_;
        if (repeated)
            return;
    }
    std::fputs(text_.c_str(), stderr);
}

void ls_forget_search_reports() {
    LastSearchReports& last = last_search_reports();
    std::lock_guard<std::mutex> lock(last.mutex);
    for (std::string& text : last.text) text.clear();
}

// --- clock ---------------------------------------------------------------------------------------

uint32_t ls_millis() {
    uint32_t (*source)() = g_clock;
    return source ? source() : monotonic_millis();
}

void ls_set_millis_source(uint32_t (*source)()) {
    g_clock = source;
}

// --- ports -------------------------------------------------------------------------------------

void ls_port_init(ls_port* port, ls_port_ops* ops) {
    port->functions = ops;
    port->dump = nullptr;
    if (std::getenv("LS_DUMP") == nullptr && !g_dump)
        return;
    char name[kMaxNameChars + 1];
    {
        std::lock_guard<std::mutex> lock(g_trace_mutex);
        trace_file_name_locked(name, "ls_dump", "sd");
    }
    port->dump = std::fopen(name, "abe");
}

void ls_port_close_dump(ls_port* port) {
    if (port->dump == nullptr)
        return;
    std::fclose(port->dump);
    port->dump = nullptr;
}

int ls_read(ls_port* port, uint8_t* buffer, int max_count) {
    int n = port->functions->read(port, buffer, max_count);
    if (port->dump != nullptr) {
        const uint32_t returned_at = ls_millis();
        if (n == 0) {
            write_dump_record(port->dump, kDumpEmptyRead, returned_at, nullptr, 0);
            return 0;
        }
        if (n < 0)
            return n;
        // A packet may carry more than one answer's worth of bytes; the dump keeps one telegram.
        if (port->functions->full_packet_read == 1 && n > 3 && buffer[0] == TGM_START_DEVICE &&
            n > buffer[1] + 3)
            n = buffer[1] + 3;
        write_dump_record(port->dump, kDumpRead, returned_at, buffer, n);
    }
    if (g_serial_trace && n > 0)
        trace_bytes("ls_read", buffer, n);
    return n;
}

int ls_write(ls_port* port, const uint8_t* bytes, int count) {
    if (port == nullptr) {
        if (g_serial_trace)
            std::fputs("Error on write: ls_handle invalid.\n", stderr);
        return 0;
    }
    if (g_serial_trace)
        trace_bytes("ls_write", bytes, count);
    const int result = port->functions->write(port, bytes, count);
    // The dump shows what was asked to go out, whatever the port managed.
    if (count > 0 && port->dump != nullptr)
        write_dump_record(port->dump, kDumpWrite, ls_millis(), bytes, count);
    return result;
}

int ls_read_tgm(ls_port* port, tgm_buffer* rx) {
    if (port->functions->full_packet_read)
        fail_packet_port_assertion();
    ReadBudget budget;
    for (;;) {
        uint8_t byte;
        const int n = ls_read(port, &byte, 1);
        if (n == 0)
            return tgm_parse_end(rx);
        if (n < 0) {
            if (g_serial_trace)
                std::fprintf(stderr, "ls_read error %d\n", n);
            return LS_PORT_ERROR;
        }
        const int result = tgm_parse_byte(rx, byte);
        if (result != TGM_LENGTH_ACCEPTED && result != 0)
            return result;
        if (!budget.spend(n))
            return LS_READ_OVERRUN;
    }
}

int ls_read_tgm_packet(ls_port* port, tgm_buffer* rx) {
    tgm_rx_init(rx, TGM_START_HOST);
    if (!port->functions->full_packet_read)
        return ls_read_tgm(port, rx);

    // A COM port in packet mode is read as header first, then exactly the rest of the telegram.
    // Any other port that gives as many bytes as asked is asked for what the parser takes next,
    // and no more: a telegram is complete with the last byte of a read (nothing waits out the
    // read time-out for bytes no telegram carries), and the bytes after it stay on the port for
    // the next read. A port of whole reports is read report by report.
    const bool serial = channel_port_is_serial();
    const bool exact = !serial && !port->functions->whole_reports;
    int request = serial ? kSerialHeaderChunk : kPacketChunk;
    uint8_t chunk[kLongestRest];
    ReadBudget budget;
    for (;;) {
        if (exact)
            request = tgm_bytes_wanted(rx);
        const int n = ls_read(port, chunk, request);
        if (n == 0)
            return tgm_parse_end(rx);
        if (n < 0)
            return LS_PORT_ERROR;
        for (int i = 0; i < n; ++i) {
            const int result = tgm_parse_byte(rx, chunk[i]);
            if (result > 0)
                return result;  // whatever follows in a report is dropped
            // The parser took the length under the receive limit in force (72, or 137 while an
            // 874 reads its memory): the rest is asked for whole, however long.
            if (result == TGM_LENGTH_ACCEPTED && serial)
                request = chunk[i] + 1;  // command, payload and checksum
        }
        if (!budget.spend(n))
            return LS_READ_OVERRUN;
    }
}

int ls_write_tgm(ls_port* port, const tgm_buffer* tgm) {
    return ls_write(port, tgm_wire(tgm), tgm_wire_size(tgm));
}

void ls_set_baudrate(ls_port* port, int baud) {
    port->functions->set_baudrate(port, baud);
}

void ls_set_data_characteristics(ls_port* port, int baud, int data_bits, char parity, int stop_bits,
                                 bool flow_control) {
    port->functions->set_data_characteristics(port, baud, data_bits, parity, stop_bits, flow_control);
}

void ls_purge(ls_port* port) {
    port->functions->purge(port);
}

void ls_close(ls_port* port) {
    port->functions->close(port);
}

void ls_set_read_timeout(ls_port* port, int ms) {
    if (port != nullptr)
        port->functions->set_read_timeout(port, ms);
}

void ls_set_timeout(ls_port* port, int ms) {
    port->functions->set_timeout(port, ms);
}

bool ls_data_available(ls_port* port) {
    return port->functions->data_available(port);
}

uint16_t ls_product_id(ls_port* port) {
    return port->functions->product_id(port);
}

const char* ls_get_serno(ls_port* port) {
    return port->functions->get_active_serno(port);
}

// --- traces --------------------------------------------------------------------------------------

void ls_init_debug() {
    ls_forget_search_reports();
    {
        std::lock_guard<std::mutex> lock(g_trace_mutex);
        make_stamp_locked();
        set_trace_locked(g_serial_trace, g_stdout_log, "ls_debug", false);
        set_trace_locked(g_machine_trace, g_stderr_log, "lsm_debug", false);
        g_dump = false;
        g_folder[0] = '\0';
    }
    if (std::getenv("LS_DEBUG") != nullptr)
        ls_set_verbose(true);
    if (std::getenv("LSM_DEBUG") != nullptr)
        lsm_set_verbose(true);
}

void ls_set_log_dir(const char* folder) {
    std::lock_guard<std::mutex> lock(g_trace_mutex);
    size_t length = folder ? std::strlen(folder) : 0;
    if (length > kMaxFolderChars)
        length = kMaxFolderChars;
    if (length > 0)
        std::memcpy(g_folder, folder, length);
    if (length > 0 && g_folder[length - 1] != '/')
        g_folder[length++] = '/';
    g_folder[length] = '\0';
}

void ls_set_verbose(bool on) {
    std::lock_guard<std::mutex> lock(g_trace_mutex);
    set_trace_locked(g_serial_trace, g_stdout_log, "ls_debug", on);
}

void lsm_set_verbose(bool on) {
    std::lock_guard<std::mutex> lock(g_trace_mutex);
    set_trace_locked(g_machine_trace, g_stderr_log, "lsm_debug", on);
}

void ls_enable_dump(int on) {
    g_dump = on != 0;
}

bool ls_verbose_on() {
    return g_serial_trace;
}
bool lsm_verbose_on() {
    return g_machine_trace;
}
bool ls_dump_on() {
    return g_dump;
}
