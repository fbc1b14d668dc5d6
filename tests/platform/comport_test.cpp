/*
 * Tests the Win32 serial-port layer in the win32 namespace: how COM numbers map to device paths
 * through QUELVIX_COM_MAP, which names and open modes CreateFileA accepts, and how an open port on
 * a pseudo-terminal behaves when reading, writing, timing out, setting line state, purging,
 * hanging up and using closed handles. Most tests use the ComPortOnPty fixture, which maps COM5 to
 * the slave side of a fresh PtyPair and opens it before each test; the test plays the far end
 * through the pty. The last tests talk to a simulated wrench over the same link and check that
 * ending a program with a port open is clean.
 */
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "comport/comport.h"
#include "sim/sim_runner.h"
#include "sim/sim_wrench.h"
#include "support/elapsed.h"
#include "support/pty_pair.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

using namespace win32;
using testsupport::Bytes;
using testsupport::Clock;
using testsupport::ms_since;
using testsupport::PtyPair;
using testsupport::ScopedEnv;

namespace {

// Opens for synchronous read and write with no sharing and OPEN_EXISTING, the mode the port layer
// accepts (see OnlySynchronousOpenOfAnExistingPort); on failure the reason is left in
// GetLastError.
HANDLE open_port(const char* name) {
    return CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

// The time-outs the wrench link programs on every COM port.
const COMMTIMEOUTS kLinkTimeouts{MAXDWORD, 2, 300, 0, 0};

// COM5 is the master's far end.
struct ComPortOnPty : ::testing::Test {
    // Declared before map, so the pty and its slave path exist when map is built from them.
    PtyPair pty;
    // COM3 points at a path that does not exist; only COM5 reaches the pty.
    ScopedEnv map{"QUELVIX_COM_MAP", "3=/nonexistent/tty,5=" + pty.slave_path()};
    HANDLE port = INVALID_HANDLE_VALUE;

    // A failed open stops the test here, so every test body may use port without checking it.
    void SetUp() override {
        port = open_port("\\\\.\\COM5");
        ASSERT_NE(port, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    }
    // Tests that close port themselves either reopen it or set it to INVALID_HANDLE_VALUE, so it
    // is never closed twice.
    void TearDown() override {
        if (port != INVALID_HANDLE_VALUE)
            CloseHandle(port);
    }

    // Reads up to n bytes under whatever time-outs are set. A failed read is recorded but still
    // returns what arrived, shrunk to that count: for example 3 bytes when 16 were asked and the
    // line fell silent.
    Bytes read_port(DWORD n) {
        Bytes buf(n);
        DWORD got = 0;
        EXPECT_TRUE(ReadFile(port, buf.data(), n, &got, nullptr)) << "error " << GetLastError();
        buf.resize(got);
        return buf;
    }
};

}  // namespace

// Each map entry is number=path. Entries lacking a number or a path ("bad", "x=/dev/a", "9=",
// "=/dev/b") are passed over, so COM9 falls back like an unmapped port. An unmapped COMn becomes
// /dev/ttyS(n-1), so COM65 is /dev/ttyS64. Numbers below 1 give an empty path.
TEST(ComPortNames, PortNumberMapsToADevicePath) {
    {
        ScopedEnv map("QUELVIX_COM_MAP", "5=/dev/pts/3,7=/dev/ttyUSB0,bad,x=/dev/a,9=,=/dev/b");
        struct Case {
            int port;
            const char* path;
        } cases[] = {
            {5, "/dev/pts/3"},   {7, "/dev/ttyUSB0"}, {1, "/dev/ttyS0"}, {9, "/dev/ttyS8"},
            {64, "/dev/ttyS63"}, {65, "/dev/ttyS64"}, {0, ""},           {-2, ""},
        };
        for (const auto& c : cases) EXPECT_EQ(ComDevicePath(c.port), c.path) << "COM" << c.port;
    }
    // With the variable unset, every port takes the /dev/ttyS fallback: COM5 is /dev/ttyS4.
    ScopedEnv no_map("QUELVIX_COM_MAP", std::nullopt);
    EXPECT_EQ(ComDevicePath(5), "/dev/ttyS4");
}

// Malformed names, COM0, a mapped path that does not exist (COM2), a mapped file that is no
// terminal (COM4) and a null name all fail the same way, with ERROR_FILE_NOT_FOUND.
TEST(ComPortNames, NamesThatAreNoPortAreNotFound) {
    testsupport::TempDir dir;
    std::ofstream(dir.file("plain")) << "not a tty";
    ScopedEnv map("QUELVIX_COM_MAP", "2=/nonexistent/tty,4=" + dir.file("plain"));
    const char* names[] = {"\\\\.\\COM0",  "\\\\.\\COM", "COM",         "\\\\.\\LPT1", "COM5x",
                           "\\\\.\\COM-1", "",           "\\\\.\\COM2", "\\\\.\\COM4"};
    for (const char* name : names) {
        EXPECT_EQ(open_port(name), INVALID_HANDLE_VALUE) << name;
        EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND) << name;
    }
    EXPECT_EQ(open_port(nullptr), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(ComPortNames, OnlySynchronousOpenOfAnExistingPort) {
    PtyPair pty;
    ScopedEnv map("QUELVIX_COM_MAP", "5=" + pty.slave_path());
    // Overlapped I/O and the creation disposition 2 are refused as bad parameters rather than as a
    // missing port, even though COM5 exists.
    EXPECT_EQ(CreateFileA("\\\\.\\COM5", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_FLAG_OVERLAPPED, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(CreateFileA("\\\\.\\COM5", GENERIC_READ | GENERIC_WRITE, 0, nullptr, 2 /* create always */, 0,
                          nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // The short form names the same port.
    HANDLE port = open_port("COM5");
    EXPECT_NE(port, INVALID_HANDLE_VALUE);
    CloseHandle(port);
}

// The bytes go both ways under kLinkTimeouts, so a short read ends after 2 x 8 + 300 = 316 ms
// instead of hanging. After each direction the check for quiet on the far side proves that nothing
// was echoed or added.
TEST_F(ComPortOnPty, OpensRawSoControlBytesPassUnchangedBothWays) {
    // Ctrl-C, CR, XON, XOFF, the start byte and LF: a cooked line would signal, translate,
    // swallow or echo them.
    const Bytes bytes{0x03, 0x0D, 0x11, 0x13, 0xAB, 0x0A, 0x7F, 0x00};
    ASSERT_TRUE(SetCommTimeouts(port, &kLinkTimeouts));

    ASSERT_TRUE(pty.write(bytes));
    EXPECT_EQ(read_port(static_cast<DWORD>(bytes.size())), bytes);
    EXPECT_TRUE(pty.read_until_quiet(100).empty()) << "nothing echoed";

    DWORD written = 0;
    ASSERT_TRUE(WriteFile(port, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    EXPECT_EQ(written, bytes.size());
    EXPECT_EQ(pty.read(bytes.size(), 2000), bytes);
    EXPECT_TRUE(pty.read_until_quiet(100).empty()) << "nothing added";
}

// The fixture already holds COM5, so a second open is denied. After the close, the reopened handle
// stays in port for TearDown.
TEST_F(ComPortOnPty, SecondOpenFailsUntilTheFirstIsClosed) {
    EXPECT_EQ(open_port("\\\\.\\COM5"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);

    ASSERT_TRUE(CloseHandle(port));
    port = open_port("\\\\.\\COM5");
    EXPECT_NE(port, INVALID_HANDLE_VALUE);
}

// The lock is an flock on a separate descriptor of the slave, not a handle of the port layer, yet
// the open still reports ERROR_ACCESS_DENIED. Closing that descriptor releases the lock, and then
// the port opens.
TEST(ComPortExclusive, APortLockedByAnotherProgramDoesNotOpen) {
    PtyPair pty;
    ScopedEnv map("QUELVIX_COM_MAP", "5=" + pty.slave_path());
    // Another program holding the line the usual way: an open descriptor with a flock.
    int other = ::open(pty.slave_path().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(open_port("\\\\.\\COM5"), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    ::close(other);
    HANDLE port = open_port("\\\\.\\COM5");
    EXPECT_NE(port, INVALID_HANDLE_VALUE);
    CloseHandle(port);
}

TEST_F(ComPortOnPty, ReadsEndByTheTimeOutsWithWhatArrived) {
    // Each case gives the time-outs, what the far end sends before the read, how many bytes are
    // asked, how many must come back and the least time the read may take.
    struct Case {
        const char* what;
        COMMTIMEOUTS timeouts;
        Bytes sent;  // before the read
        DWORD asked;
        std::size_t expected;
        long not_before_ms;
    } cases[] = {
        // multiplier x count + constant = 2 x 16 + 300
        {"total time-out, silent line after three bytes", kLinkTimeouts, {1, 2, 3}, 16, 3, 332},
        {"total time-out, nothing at all", kLinkTimeouts, {}, 1, 0, 302},
        {"all asked bytes there", kLinkTimeouts, {1, 2, 3, 4}, 4, 4, 0},
        {"return at once", {MAXDWORD, 0, 0, 0, 0}, {7}, 8, 1, 0},
        {"return at once, nothing there", {MAXDWORD, 0, 0, 0, 0}, {}, 8, 0, 0},
        {"first byte ends the wait", {MAXDWORD, MAXDWORD, 250, 0, 0}, {7, 8}, 8, 2, 0},
        {"first byte never comes", {MAXDWORD, MAXDWORD, 250, 0, 0}, {}, 8, 0, 250},
        {"gap after the last byte", {150, 0, 0, 0, 0}, {7, 8, 9}, 8, 3, 150},
    };
    // MAXDWORD interval with a finite multiplier and constant waits the total 2 x asked + 300 ms.
    // MAXDWORD, 0, 0 returns whatever is there at once. MAXDWORD, MAXDWORD, 250 returns as soon as
    // a byte is there, otherwise after 250 ms. An interval of 150 alone ends the read 150 ms after
    // the last byte.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(SetCommTimeouts(port, &c.timeouts));
        if (!c.sent.empty()) {
            ASSERT_TRUE(pty.write(c.sent));
            // The bytes must have reached the slave before the clock starts, so elapsed measures
            // the read alone.
            ASSERT_TRUE(pty.wait_until_slave_has(c.sent.size()));
        }
        auto start = Clock::now();
        Bytes got = read_port(c.asked);
        long elapsed = ms_since(start);
        EXPECT_EQ(got.size(), c.expected);
        EXPECT_GE(elapsed, c.not_before_ms);
        // Adding 4000 ms to the lower bound leaves room for a slow machine but still fails a read
        // that overshoots its time-out by seconds.
        EXPECT_LT(elapsed, c.not_before_ms + 4000);
    }
}

TEST_F(ComPortOnPty, TimeOutsReadBackAsSet) {
    // Filled with ones so that a GetCommTimeouts that wrote nothing would show. A freshly opened
    // port reports no read interval and no constant.
    COMMTIMEOUTS fresh{1, 1, 1, 1, 1};
    ASSERT_TRUE(GetCommTimeouts(port, &fresh));
    EXPECT_EQ(fresh.ReadIntervalTimeout, 0u);
    EXPECT_EQ(fresh.ReadTotalTimeoutConstant, 0u);
    // Every field of kLinkTimeouts must then come back unchanged.
    ASSERT_TRUE(SetCommTimeouts(port, &kLinkTimeouts));
    COMMTIMEOUTS back{};
    ASSERT_TRUE(GetCommTimeouts(port, &back));
    EXPECT_EQ(back.ReadIntervalTimeout, MAXDWORD);
    EXPECT_EQ(back.ReadTotalTimeoutMultiplier, 2u);
    EXPECT_EQ(back.ReadTotalTimeoutConstant, 300u);
    EXPECT_EQ(back.WriteTotalTimeoutMultiplier, 0u);
    EXPECT_EQ(back.WriteTotalTimeoutConstant, 0u);
}

TEST_F(ComPortOnPty, HangUpMakesTheReadFail) {
    // A constant of 10000 ms with no multiplier would keep the read waiting about ten seconds. The
    // far end hangs up after 100 ms, and the 9000 ms bound proves that the hang-up, not the
    // time-out, ended the read.
    COMMTIMEOUTS slow{MAXDWORD, 0, 10000, 0, 0};
    ASSERT_TRUE(SetCommTimeouts(port, &slow));
    std::thread far_end([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pty.hang_up();
    });
    std::uint8_t buf[8];
    // Starts at 99 so the check below proves that the failed read sets it to zero.
    DWORD got = 99;
    auto start = Clock::now();
    EXPECT_FALSE(ReadFile(port, buf, sizeof buf, &got, nullptr));
    far_end.join();
    EXPECT_EQ(GetLastError(), ERROR_GEN_FAILURE);
    EXPECT_EQ(got, 0u);
    EXPECT_LT(ms_since(start), 9000) << "the hang-up ends the wait";

    // The port stays failed; writing fails as well.
    EXPECT_FALSE(ReadFile(port, buf, sizeof buf, &got, nullptr));
    DWORD written = 0;
    EXPECT_FALSE(WriteFile(port, buf, 1, &written, nullptr));
}

TEST_F(ComPortOnPty, PortStateRoundTrips) {
    // A pseudo-terminal always runs 8 bits without parity (the kernel resets both), so the
    // byte size and parity are exercised by the refusals below; speed, stop bits and the
    // handshake flags come back as set.
    struct Case {
        DWORD baud;
        BYTE stop;
        DWORD flow;
    } cases[] = {
        {115200, ONESTOPBIT, 0},
        {57600, TWOSTOPBITS, 0},
        {9600, ONESTOPBIT, 1},
        {921600, TWOSTOPBITS, 1},
    };
    // Each case starts from the state currently read back, so any field not set here keeps what
    // the previous case left.
    for (const auto& c : cases) {
        DCB dcb;
        ASSERT_TRUE(GetCommState(port, &dcb));
        dcb.BaudRate = c.baud;
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = c.stop;
        // A flow of 1 turns on both the CTS and the DSR handshake; 0 turns both off.
        dcb.fOutxCtsFlow = c.flow;
        dcb.fOutxDsrFlow = c.flow;
        dcb.fAbortOnError = 1;
        ASSERT_TRUE(SetCommState(port, &dcb));
        DCB back;
        ASSERT_TRUE(GetCommState(port, &back));
        EXPECT_EQ(back.BaudRate, c.baud);
        EXPECT_EQ(back.ByteSize, 8);
        EXPECT_EQ(back.Parity, NOPARITY);
        EXPECT_EQ(back.StopBits, c.stop);
        EXPECT_EQ(back.fOutxCtsFlow, c.flow);
        EXPECT_EQ(back.fOutxDsrFlow, c.flow);
        EXPECT_EQ(back.fAbortOnError, 1u);
    }
}

// The good state at 115200 is set first. Each case spoils one field of a copy, and reading back
// the speed proves that a refused SetCommState changed nothing.
TEST_F(ComPortOnPty, StatesTheLineCannotTakeAreRefused) {
    DCB good;
    ASSERT_TRUE(GetCommState(port, &good));
    good.BaudRate = 115200;
    ASSERT_TRUE(SetCommState(port, &good));
    struct Case {
        const char* what;
        void (*spoil)(DCB&);
    } cases[] = {
        {"speed", [](DCB& d) { d.BaudRate = 12345; }},
        {"byte size", [](DCB& d) { d.ByteSize = 9; }},
        {"parity", [](DCB& d) { d.Parity = 5; }},
        {"one and a half stop bits", [](DCB& d) { d.StopBits = ONE5STOPBITS; }},
    };
    for (const auto& c : cases) {
        DCB bad = good;
        c.spoil(bad);
        EXPECT_FALSE(SetCommState(port, &bad)) << c.what;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << c.what;
        DCB now;
        ASSERT_TRUE(GetCommState(port, &now));
        EXPECT_EQ(now.BaudRate, 115200u) << c.what;
    }
}

TEST_F(ComPortOnPty, PurgeDiscardsPendingInput) {
    // These first-byte time-outs return the one asked byte at once, leaving 2, 3 and 4 pending in
    // the port.
    const COMMTIMEOUTS first_byte{MAXDWORD, MAXDWORD, 2000, 0, 0};
    ASSERT_TRUE(SetCommTimeouts(port, &first_byte));
    ASSERT_TRUE(pty.write(Bytes{1, 2, 3, 4}));
    ASSERT_TRUE(pty.wait_until_slave_has(4));
    EXPECT_EQ(read_port(1), Bytes{1});

    // After the purge, the read that returns at once finds none of the three pending bytes.
    EXPECT_TRUE(PurgeComm(port, PURGE_RXCLEAR | PURGE_RXABORT));
    const COMMTIMEOUTS at_once{MAXDWORD, 0, 0, 0, 0};
    ASSERT_TRUE(SetCommTimeouts(port, &at_once));
    EXPECT_TRUE(read_port(8).empty());
    // 0x10 lies outside the PURGE_ flags, and such a mask is refused as a bad parameter.
    EXPECT_FALSE(PurgeComm(port, 0x10));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(ComPortOnPty, ClosedHandleIsRefusedByEveryCall) {
    ASSERT_TRUE(CloseHandle(port));
    HANDLE closed = port;
    // Cleared so that TearDown does not close the handle a second time.
    port = INVALID_HANDLE_VALUE;
    // The closed, the invalid and the null handle are each refused by every call. The error code
    // is checked only after the last call, CloseHandle.
    for (HANDLE h : {closed, INVALID_HANDLE_VALUE, static_cast<HANDLE>(nullptr)}) {
        DCB dcb;
        COMMTIMEOUTS t;
        std::uint8_t buf[4] = {};
        DWORD n = 0;
        EXPECT_FALSE(SetupComm(h, 128, 128));
        EXPECT_FALSE(GetCommState(h, &dcb));
        EXPECT_FALSE(SetCommState(h, &dcb));
        EXPECT_FALSE(GetCommTimeouts(h, &t));
        EXPECT_FALSE(SetCommTimeouts(h, &t));
        EXPECT_FALSE(ReadFile(h, buf, 4, &n, nullptr));
        EXPECT_FALSE(WriteFile(h, buf, 4, &n, nullptr));
        EXPECT_FALSE(PurgeComm(h, PURGE_RXCLEAR));
        EXPECT_FALSE(CloseHandle(h));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    }
}

TEST_F(ComPortOnPty, TalksToTheSimulatedWrench) {
    sim::DeviceInfo info;
    info.serial_number = 4711;
    sim::SimWrench wrench(info);
    // The runner serves the wrench on the pty's far side from start(), before the port is
    // configured. The setup then sets buffers, speed and kLinkTimeouts.
    sim::SimRunner runner(pty, wrench);
    runner.start();
    ASSERT_TRUE(SetupComm(port, 128, 128));
    DCB dcb;
    ASSERT_TRUE(GetCommState(port, &dcb));
    dcb.BaudRate = 115200;
    ASSERT_TRUE(SetCommState(port, &dcb));
    ASSERT_TRUE(SetCommTimeouts(port, &kLinkTimeouts));

    // Device-information request, device address 0, probe number 1.
    const Bytes request{0xAB, 0x06, 0xBF, 0x00, 0x00, 0x00, 0x00, 0x01, 0x71};
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(port, request.data(), static_cast<DWORD>(request.size()), &written, nullptr));
    Bytes header = read_port(2);
    ASSERT_EQ(header, (Bytes{0xAE, 0x11}));
    // The second header byte is 0x11, and 0x11 + 1 = 18 more bytes are asked. Under kLinkTimeouts
    // they must all arrive within 2 x 18 + 300 = 336 ms.
    Bytes rest = read_port(0x11 + 1);
    ASSERT_EQ(rest.size(), 0x12u);
    EXPECT_EQ(rest[0], 0xBF);
    EXPECT_EQ(Bytes(rest.begin() + 12, rest.begin() + 16), (Bytes{0x67, 0x12, 0x00, 0x00}));  // 4711
}

// A program may end with ports still open; the process-wide tables outlive every port.
TEST(ComPortExit, APortLeftOpenAtExitIsNoFault) {
    PtyPair pty;
    ScopedEnv map("QUELVIX_COM_MAP", "5=" + pty.slave_path());
    // EXPECT_EXIT runs the block in a child process that opens COM5 and exits without closing it.
    // Exit code 3 would mean the open failed, and a crash or any other code during exit fails the
    // test; the empty pattern accepts any error output.
    EXPECT_EXIT(
        {
            HANDLE port = open_port("\\\\.\\COM5");
            std::exit(port == INVALID_HANDLE_VALUE ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}
