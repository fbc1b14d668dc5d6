// quelvix-sim: a simulated wrench (or a tester with one wrench behind it) on a fresh
// pseudo-terminal, for trying the program by hand:
//
//   quelvix-sim --serial 1001 --type 20 &        # prints the slave path, e.g. /dev/pts/4
//   QUELVIX_COM_MAP=5=/dev/pts/4 Quelvix4
//
// Every telegram or line it receives is printed on standard output. Ends on Ctrl-C.

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pthread.h>
#include <unistd.h>

#include "sim/sim_runner.h"
#include "sim/sim_tester.h"
#include "sim/sim_wrench.h"
#include "support/pty_pair.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: quelvix-sim [--tester] [--serial N] [--type CODE] [--mode M] [--hw N]\n"
                 "                   [--fw PATCH.MINOR.MAJOR.FOURTH] [--bl PATCH.MINOR.MAJOR.FOURTH]\n"
                 "                   [--link PATH]\n"
                 "  --tester  put a tester in front of the wrench (text lines, then transparent)\n"
                 "  --mode    0 starts the wrench in its bootloader, 1 in its firmware (default)\n"
                 "  --link    also make PATH a symbolic link to the pseudo-terminal\n");
}

bool parse_number(const char* text, unsigned long max, unsigned long* value) {
    char* end = nullptr;
    unsigned long v = std::strtoul(text, &end, 0);
    if (!*text || *end || v > max)
        return false;
    *value = v;
    return true;
}

bool parse_version(const char* text, std::array<std::uint8_t, 4>* version) {
    unsigned v[4];
    if (std::sscanf(text, "%u.%u.%u.%u", &v[0], &v[1], &v[2], &v[3]) != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (v[i] > 255)
            return false;
        (*version)[i] = static_cast<std::uint8_t>(v[i]);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    sim::DeviceInfo info;
    info.serial_number = 1001;
    bool tester = false;
    std::string link;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        unsigned long n = 0;
        bool ok = true;
        if (arg == "--tester") {
            tester = true;
            continue;
        }
        if (!value) {
            ok = false;
        } else if (arg == "--serial") {
            ok = parse_number(value, 0xFFFFFFFFul, &n);
            info.serial_number = static_cast<std::uint32_t>(n);
        } else if (arg == "--type") {
            ok = parse_number(value, 255, &n);
            info.type_code = static_cast<std::uint8_t>(n);
        } else if (arg == "--mode") {
            ok = parse_number(value, 255, &n);
            info.mode = static_cast<std::uint8_t>(n);
        } else if (arg == "--hw") {
            ok = parse_number(value, 255, &n);
            info.hardware_version = static_cast<std::uint8_t>(n);
        } else if (arg == "--fw") {
            ok = parse_version(value, &info.firmware_version);
        } else if (arg == "--bl") {
            ok = parse_version(value, &info.bootloader_version);
        } else if (arg == "--link") {
            link = value;
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "quelvix-sim: bad argument %s%s%s\n", arg.c_str(), value ? " " : "",
                         value ? value : "");
            usage();
            return 2;
        }
        ++i;
    }

    // Signals are taken synchronously below, so block them before any thread starts.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    testsupport::PtyPair pty;
    sim::SimWrench wrench(info);
    wrench.set_observer([](const sim::Telegram& t) {
        sim::Bytes all = sim::encode(t.start, t.command, t.payload);
        std::printf("telegram %s%s\n", sim::hex(all).c_str(), t.checksum_ok ? "" : " (checksum wrong)");
        std::fflush(stdout);
    });
    sim::SimTester front;
    front.add_wrench(std::to_string(info.serial_number), true, &wrench);
    front.set_observer([](const std::string& line) {
        std::printf("line \"%s\"\n", line.c_str());
        std::fflush(stdout);
    });
    sim::Peer& peer = tester ? static_cast<sim::Peer&>(front) : wrench;

    if (!link.empty()) {
        ::unlink(link.c_str());
        if (::symlink(pty.slave_path().c_str(), link.c_str()) != 0) {
            std::fprintf(stderr, "quelvix-sim: cannot link %s: %s\n", link.c_str(), std::strerror(errno));
            return 1;
        }
    }
    std::printf("%s %u on %s\n", tester ? "tester with wrench" : "wrench", info.serial_number,
                pty.slave_path().c_str());
    std::fflush(stdout);

    sim::SimRunner runner(pty, peer);
    runner.start();
    int signal = 0;
    sigwait(&stop_signals, &signal);
    runner.stop();
    if (!link.empty())
        ::unlink(link.c_str());
    return 0;
}
