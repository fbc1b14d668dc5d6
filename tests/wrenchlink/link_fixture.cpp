/*
 * Sets up what the wrench-link pty tests share: hidden FTDI adapters, a COM port map, a switchable
 * device path and simulated devices on their own threads. FtdiAdapters points the registry's
 * system roots at an empty temporary folder, so only devices added by the test are listed, and
 * restores the roots when it goes. ComPorts rebuilds the whole QUELVIX_COM_MAP value on every
 * change. DeviceLink replaces a symbolic link in one rename. The pty holders start their runner on
 * construction and stop it on destruction.
 */
#include "wrenchlink/link_fixture.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

#include "wrenchlink/port/libserial_common.h"

namespace wltest {

FtdiAdapters::FtdiAdapters() {
    // Both roots lead to the same empty folder, so no adapter of the machine is found.
    ftdi_registry::set_system_roots(no_system_.path(), no_system_.path());
    ftdi_registry::clear_test_devices();
    ls_forget_search_reports();  // nothing has been said about these adapters yet
}

FtdiAdapters::~FtdiAdapters() {
    ftdi_registry::clear_test_devices();
    ftdi_registry::reset_system_roots();
}

void FtdiAdapters::add(const std::string& path, const std::string& serial, uint16_t product,
                       uint16_t vendor) {
    ftdi_registry::Device d;
    d.path = path;
    d.serial = serial;
    d.vendor = vendor;
    d.product = product;
    ftdi_registry::add_test_device(d);
}

void FtdiAdapters::clear() {
    ftdi_registry::clear_test_devices();
}

void ComPorts::map(int number, const std::string& path) {
    // Unmapping first keeps each number in the list at most once.
    unmap(number);
    entries_.emplace_back(number, path);
    apply();
}

void ComPorts::unmap(int number) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first == number)
            it = entries_.erase(it);
        else
            ++it;
    }
    apply();
}

void ComPorts::apply() {
    // Every port a scan may try is named, so that no real serial port of the machine is opened.
    std::string value;
    // With 5 mapped to /dev/pts/3 the value reads
    // "1=<missing>,…,4=<missing>,6=<missing>,…,64=<missing>,5=/dev/pts/3,"; mapped entries come
    // last, even numbers outside 1 to 64.
    for (int number = 1; number <= 64; ++number) {
        bool mapped = false;
        for (const auto& entry : entries_) mapped = mapped || entry.first == number;
        if (!mapped)
            value += std::to_string(number) + "=" + missing_device() + ",";
    }
    for (const auto& [number, path] : entries_) value += std::to_string(number) + "=" + path + ",";
    // The previous scope ends before the new one opens.
    env_.reset();
    env_ = std::make_unique<testsupport::ScopedEnv>("QUELVIX_COM_MAP", value);
}

std::string missing_device() {
    return "/nonexistent/quelvix-tty";
}

DeviceLink::DeviceLink(const std::string& target) : path_(dir_.file("ttyWRENCH")) {
    point_to(target);
}

void DeviceLink::point_to(const std::string& target) {
    // The link is built beside the path and renamed over it, so the path always leads somewhere; a
    // leftover from a failed attempt is removed first, since symlink fails on an existing name.
    const std::string next = dir_.file("ttyWRENCH.next");
    std::remove(next.c_str());
    if (::symlink(target.c_str(), next.c_str()) != 0 || std::rename(next.c_str(), path_.c_str()) != 0)
        throw std::runtime_error("cannot point " + path_ + " to " + target);
}

WrenchOnPty::WrenchOnPty(sim::DeviceInfo info) : wrench(info) {
    runner.start();
}

WrenchOnPty::~WrenchOnPty() {
    // Late answers go out through the runner: they are dropped before it goes.
    wrench.drop_late_answers();
    runner.stop();
}

TesterOnPty::TesterOnPty() {
    runner.start();
}

TesterOnPty::~TesterOnPty() {
    runner.stop();
}

std::string only_file_in(const std::string& folder) {
    std::string found;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        found = entry.path().string();
        ++count;
    }
    // The file is read only after the loop has counted every entry; none or several give an empty
    // string.
    return count == 1 ? testsupport::read_file(found) : std::string();
}

}  // namespace wltest
