/*
 * Builds the device list from three sources in a fixed order: FTDI adapters found under the sysfs
 * usb-serial folder, entries of QUELVIX_FTDI_DEVICES, then devices added by tests. One mutex
 * guards the test devices, the sys and dev roots, the generation counter and the per-serial call
 * logs. Each change to the test devices or the roots raises the counter, which the D2XX side
 * compares to decide when its cached list must be rescanned. Call logs keep the latest
 * configuration calls for each serial number and are started afresh on each open.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "ftdi/ftdi_internal.h"
#include "ftdi/ftdi_registry.h"

namespace fs = std::filesystem;

namespace ftdi_registry {

namespace {

constexpr std::uint16_t kFtdiVendor = 0x0403;

std::mutex registry_mutex;
std::vector<Device> test_devices;
std::string sys_root = "/sys";
std::string dev_root = "/dev";
std::uint64_t change_count = 0;
std::set<std::string> reported_entries;
std::map<std::string, std::deque<Call>> call_logs;

// A missing or unreadable file gives an empty string. Trailing CR and spaces are dropped, so sysfs
// values compare without their line ends.
std::string first_line(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// Accepts 1 to 4 hex digits with nothing after them: "0403" gives 0x0403, while "", "12345" and
// "04g3" are refused.
bool parse_hex16(const std::string& text, std::uint16_t* value) {
    if (text.empty() || text.size() > 4)
        return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(text.c_str(), &end, 16);
    if (*end != '\0')
        return false;
    *value = static_cast<std::uint16_t>(v);
    return true;
}

// ttyUSB2 before ttyUSB10.
bool natural_less(const std::string& a, const std::string& b) {
    // Splits a name into its prefix and trailing number: "ttyUSB10" gives ("ttyUSB", 10), and a
    // name without trailing digits gets -1. Names then compare by prefix first and by number
    // second.
    auto split = [](const std::string& s) {
        std::size_t digits = s.find_last_not_of("0123456789") + 1;
        long n = digits < s.size() ? std::strtol(s.c_str() + digits, nullptr, 10) : -1;
        return std::make_pair(s.substr(0, digits), n);
    };
    return split(a) < split(b);
}

// The USB device above an interface: the first parent folder that has an idVendor.
fs::path usb_parent(const fs::path& start, const fs::path& stop) {
    // Walks up from the tty's resolved sysfs folder and stops at the filesystem root or at the sys
    // root, so the search never leaves sysfs. Returns empty when no folder on the way has an
    // idVendor.
    for (fs::path p = start; !p.empty() && p != p.root_path() && p != stop; p = p.parent_path()) {
        std::error_code ec;
        if (fs::exists(p / "idVendor", ec))
            return p;
    }
    return {};
}

std::string latency_file_for(const std::string& tty_name, const std::string& sys) {
    // Empty when the file is absent, which makes FT_SetLatencyTimer only record the value.
    fs::path file = fs::path(sys) / "bus/usb-serial/devices" / tty_name / "latency_timer";
    std::error_code ec;
    return fs::exists(file, ec) ? file.string() : std::string();
}

void scan_sysfs(const std::string& sys, const std::string& dev, std::vector<Device>* out) {
    fs::path folder = fs::path(sys) / "bus/usb-serial/devices";
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    // Sorted so that list indexes follow tty numbering rather than directory order.
    std::sort(names.begin(), names.end(), natural_less);

    for (const auto& name : names) {
        fs::path link = folder / name;
        // Entries whose link cannot be resolved are skipped; a missing folder simply leaves names
        // empty.
        fs::path real = fs::canonical(link, ec);
        if (ec)
            continue;
        fs::path usb = usb_parent(real, fs::canonical(sys, ec));
        if (usb.empty())
            continue;
        Device d;
        if (!parse_hex16(first_line(usb / "idVendor"), &d.vendor) ||
            !parse_hex16(first_line(usb / "idProduct"), &d.product))
            continue;
        std::string driver = fs::read_symlink(link / "driver", ec).filename().string();
        // A device is kept when its vendor is FTDI's or its tty is bound to ftdi_sio, so an
        // adapter with another vendor id still counts. An unreadable driver link gives an empty
        // driver name.
        if (d.vendor != kFtdiVendor && driver != "ftdi_sio")
            continue;
        d.path = (fs::path(dev) / name).string();
        d.serial = first_line(usb / "serial");
        d.description = first_line(usb / "product");
        d.latency_file = latency_file_for(name, sys);
        out->push_back(std::move(d));
    }
}

void scan_environment(const std::string& sys, std::vector<Device>* out) {
    const char* value = std::getenv("QUELVIX_FTDI_DEVICES");
    if (!value)
        return;
    std::stringstream entries(value);
    std::string entry;
    // Entries are separated by ';' and fields by ':', so a path containing ':' cannot be given.
    // Empty entries between separators are skipped.
    while (std::getline(entries, entry, ';')) {
        if (entry.empty())
            continue;
        std::vector<std::string> fields;
        std::stringstream parts(entry);
        std::string field;
        while (std::getline(parts, field, ':')) fields.push_back(field);
        Device d;
        // Exactly four fields and a non-empty path are required; the serial may be empty, and the
        // description stays empty.
        bool ok = fields.size() == 4 && !fields[0].empty() && parse_hex16(fields[2], &d.vendor) &&
                  parse_hex16(fields[3], &d.product);
        if (!ok) {
            // Each bad entry is reported once per process, since nothing shown here clears
            // reported_entries.
            if (reported_entries.insert(entry).second)
                std::fprintf(stderr,
                             "QUELVIX_FTDI_DEVICES: ignoring \"%s\" (expected path:serial:vendor:product)\n",
                             entry.c_str());
            continue;
        }
        d.path = fields[0];
        d.serial = fields[1];
        d.latency_file = latency_file_for(fs::path(d.path).filename().string(), sys);
        out->push_back(std::move(d));
    }
}

}  // namespace

bool operator==(const Device& a, const Device& b) {
    return a.path == b.path && a.serial == b.serial && a.vendor == b.vendor && a.product == b.product &&
           a.description == b.description && a.latency_file == b.latency_file;
}

bool operator==(const Call& a, const Call& b) {
    return a.function == b.function && a.arguments == b.arguments;
}

// Example: FT_SetTimeouts with 1000 and 500 gives "FT_SetTimeouts(1000,500)".
std::string to_string(const Call& call) {
    std::string text = call.function + "(";
    for (std::size_t i = 0; i < call.arguments.size(); ++i)
        text += (i ? "," : "") + std::to_string(call.arguments[i]);
    return text + ")";
}

// The order of the sources fixes the indexes: sysfs adapters first, then environment entries, then
// test devices. The environment variable is read again on every scan.
std::vector<Device> scan() {
    std::lock_guard<std::mutex> lock(registry_mutex);
    std::vector<Device> devices;
    scan_sysfs(sys_root, dev_root, &devices);
    scan_environment(sys_root, &devices);
    devices.insert(devices.end(), test_devices.begin(), test_devices.end());
    return devices;
}

void add_test_device(const Device& device) {
    std::lock_guard<std::mutex> lock(registry_mutex);
    test_devices.push_back(device);
    ++change_count;
}

void clear_test_devices() {
    std::lock_guard<std::mutex> lock(registry_mutex);
    test_devices.clear();
    // Also drops every call log, not only the logs of test devices.
    call_logs.clear();
    ++change_count;
}

void set_system_roots(const std::string& sys, const std::string& dev) {
    std::lock_guard<std::mutex> lock(registry_mutex);
    sys_root = sys;
    dev_root = dev;
    ++change_count;
}

void reset_system_roots() {
    set_system_roots("/sys", "/dev");
}

std::uint64_t generation() {
    std::lock_guard<std::mutex> lock(registry_mutex);
    return change_count;
}

void start_log(const std::string& serial) {
    std::lock_guard<std::mutex> lock(registry_mutex);
    call_logs[serial].clear();
}

void record_call(const std::string& serial, Call call) {
    std::lock_guard<std::mutex> lock(registry_mutex);
    std::deque<Call>& log = call_logs[serial];
    log.push_back(std::move(call));
    // Keeps at most kCallLogLimit calls per serial, dropping the oldest.
    if (log.size() > kCallLogLimit)
        log.pop_front();
}

// Returns the calls oldest first, and an empty list for a serial that was never opened or logged.
std::vector<Call> configuration_calls(const std::string& serial) {
    std::lock_guard<std::mutex> lock(registry_mutex);
    auto it = call_logs.find(serial);
    return it == call_logs.end() ? std::vector<Call>()
                                 : std::vector<Call>(it->second.begin(), it->second.end());
}

}  // namespace ftdi_registry
