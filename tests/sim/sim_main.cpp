// quelvix-sim: a simulated wrench (or a tester with one wrench behind it) on a fresh
// pseudo-terminal, for trying the program by hand:
//
//   quelvix-sim --serial 1001 --type 20 &        # prints the slave path, e.g. /dev/pts/4
//   QUELVIX_COM_MAP=5=/dev/pts/4 Quelvix4
//
// With --family the wrench also speaks that family's command set and holds the contents of
// --scenario (empty, example, large, and the family's faulty contents: see sim_scenarios.h).
//
// Every telegram or line it receives is printed on standard output. Ends on Ctrl-C.

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <pthread.h>
#include <unistd.h>

#include "sim/sim_runner.h"
#include "sim/sim_scenarios.h"
#include "sim/sim_tester.h"
#include "sim/sim_wrench.h"
#include "support/pty_pair.h"

namespace {

// Prints the option summary to standard error; main prints it after every bad argument and every
// unknown scenario, each time before returning 2.
void usage() {
    std::fprintf(stderr,
                 "usage: quelvix-sim [--tester] [--serial N] [--type CODE] [--mode M] [--hw N]\n"
                 "                   [--fw PATCH.MINOR.MAJOR.FOURTH] [--bl PATCH.MINOR.MAJOR.FOURTH]\n"
                 "                   [--link PATH] [--family 847|846|874] [--scenario NAME] [--baud N]\n"
                 "  --tester  put a tester in front of the wrench (text lines, then transparent)\n"
                 "  --mode    0 starts the wrench in its bootloader, 1 in its firmware (default)\n"
                 "  --link    also make PATH a symbolic link to the pseudo-terminal\n"
                 "  --family  answer that family's commands (the type code defaults to 20, 19 or 3)\n"
                 "  --scenario  what the wrench holds: empty, example (default), large, or for\n"
                 "              847 address-limit, short-record; 846 short-presets;\n"
                 "              874 image-limit, many-joints, short-presets\n"
                 "  --baud    pace the answers to this line speed\n");
}

// strtoul with base 0 takes decimal, 0x-prefixed hex or 0-prefixed octal, so "0x10" gives 16.
// Empty text, trailing characters ("12abc" leaves end on 'a') and any value above max are refused,
// and *value is then left untouched.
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
    std::string family;
    std::string scenario = "example";
    bool type_given = false;
    unsigned long baud = 0;
    // Every option but --tester takes the following argument as its value, so a recognised option
    // skips it with the ++i at the bottom. A value-taking option given last has no value and fails
    // as a bad argument.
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
            // The full unsigned 32-bit range is allowed; the other byte-sized fields stop at 255.
            ok = parse_number(value, 0xFFFFFFFFul, &n);
            info.serial_number = static_cast<std::uint32_t>(n);
        } else if (arg == "--type") {
            ok = parse_number(value, 255, &n);
            info.type_code = static_cast<std::uint8_t>(n);
            type_given = true;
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
        } else if (arg == "--family") {
            family = value;
            // Only the three family names are accepted; the scenario is checked against the chosen
            // family only once all arguments are read.
            ok = family == "847" || family == "846" || family == "874";
        } else if (arg == "--scenario") {
            scenario = value;  // checked against the family below
        } else if (arg == "--baud") {
            ok = parse_number(value, 4000000, &n);
            baud = n;
        } else {
            ok = false;
        }
        // The first bad argument ends the program with status 2, before any signal mask,
        // pseudo-terminal or link is set up.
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

    // An explicit --type wins. Otherwise the family picks the type code: 847 gives 20, 846 gives
    // 19 and 874 gives 3. Without a family the code keeps DeviceInfo's own value.
    if (!type_given && !family.empty())
        info.type_code = family == "847" ? 20 : family == "846" ? 19 : 3;

    testsupport::PtyPair pty;
    sim::SimWrench wrench(info);
    wrench.set_baud_rate(static_cast<unsigned>(baud));
    std::unique_ptr<sim::Family847> f847;
    std::unique_ptr<sim::Family846> f846;
    std::unique_ptr<sim::Family874> f874;
    bool known = true;
    // A family object is built only for the chosen family; the others stay null. Without --family,
    // --scenario is never looked at. For an unknown scenario the family is still built, but the
    // check below exits before any thread starts.
    if (family == "847") {
        sim::Scenario847 s;
        known = sim::scenario_847(scenario, &s);
        f847 = std::make_unique<sim::Family847>(wrench, s);
    } else if (family == "846") {
        sim::Scenario846 s;
        // The 846's results carry a time when the hardware version, read as a signed byte, is at
        // least 2: --hw 1 gives false and --hw 2 gives true.
        known = sim::scenario_846(scenario, static_cast<std::int8_t>(info.hardware_version) >= 2, &s);
        f846 = std::make_unique<sim::Family846>(wrench, s);
    } else if (family == "874") {
        sim::Scenario874 s;
        known = sim::scenario_874(scenario, &s);
        f874 = std::make_unique<sim::Family874>(wrench, s);
    }
    if (!known) {
        std::fprintf(stderr, "quelvix-sim: the %s family has no scenario %s\n", family.c_str(), scenario.c_str());
        usage();
        return 2;
    }
    // Each telegram the wrench receives is printed as the hex of the bytes that encode makes from
    // its start byte, command and payload, and is marked when its checksum was wrong. The flush
    // makes lines show up at once even when stdout is a pipe.
    wrench.set_observer([](const sim::Telegram& t) {
        sim::Bytes all = sim::encode(t.start, t.command, t.payload);
        std::printf("telegram %s%s\n", sim::hex(all).c_str(), t.checksum_ok ? "" : " (checksum wrong)");
        std::fflush(stdout);
    });
    sim::SimTester front;
    // The tester always holds this one wrench, under its serial number as text, so --tester only
    // decides whether the runner talks to the tester or straight to the wrench.
    front.add_wrench(std::to_string(info.serial_number), true, &wrench);
    front.set_observer([](const std::string& line) {
        std::printf("line \"%s\"\n", line.c_str());
        std::fflush(stdout);
    });
    sim::Peer& peer = tester ? static_cast<sim::Peer&>(front) : wrench;

    // Any file or old link at PATH is removed first, because symlink refuses an existing path.
    if (!link.empty()) {
        ::unlink(link.c_str());
        if (::symlink(pty.slave_path().c_str(), link.c_str()) != 0) {
            std::fprintf(stderr, "quelvix-sim: cannot link %s: %s\n", link.c_str(), std::strerror(errno));
            return 1;
        }
    }
    // Prints, for example, "wrench 1001 of family 847 on /dev/pts/4", the slave path to give to
    // the program.
    std::printf("%s %u%s%s on %s\n", tester ? "tester with wrench" : "wrench", info.serial_number,
                family.empty() ? "" : " of family ", family.c_str(), pty.slave_path().c_str());
    std::fflush(stdout);

    sim::SimRunner runner(pty, peer);
    runner.start();
    int signal = 0;
    // The runner thread was started after the mask was set, so it inherits it. SIGINT and SIGTERM
    // therefore reach only this sigwait, which blocks main until one of them comes.
    sigwait(&stop_signals, &signal);
    // Stops and joins the runner before the link is removed and the objects on the stack are
    // destroyed.
    runner.stop();
    if (!link.empty())
        ::unlink(link.c_str());
    return 0;
}
