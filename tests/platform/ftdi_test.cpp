/*
 * Tests a D2XX-style FTDI layer that presents USB serial adapters as FT_* devices, using
 * pseudo-terminal pairs and fake sysfs trees in place of hardware. The FtdiOnPty fixture points
 * ftdi_registry at an empty system tree and registers two test devices. Listing, opening, reading,
 * writing and configuring then go through pty slaves that the test drives from the master side.
 * FakeSystem builds a sysfs layout of usb-serial links and USB id files, so ftdi_registry::scan
 * can be checked for filtering, ordering and latency files. Registry state is process-wide, so
 * each case clears the test devices and resets the system roots when it ends.
 */
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ftdi/ftdi_d2xx.h"
#include "ftdi/ftdi_registry.h"
#include "support/captured_stream.h"
#include "support/elapsed.h"
#include "support/pty_pair.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

using ftdi_registry::Call;
using testsupport::Bytes;
using testsupport::Clock;
using testsupport::ms_since;
using testsupport::PtyPair;
using testsupport::ScopedEnv;
using testsupport::TempDir;

namespace ftdi_registry {
// gtest calls this to print Call values in failure messages, so a mismatch in a recorded call log
// shows each call through to_string.
void PrintTo(const Call& call, std::ostream* os) {
    *os << to_string(call);
}
}  // namespace ftdi_registry

namespace {

// n starts at a value no case expects. A call that returns FT_OK without storing a count then
// fails the count check instead of passing by chance.
std::uint32_t device_count() {
    std::uint32_t n = 12345;
    EXPECT_EQ(FT_ListDevices(&n, nullptr, FT_LIST_NUMBER_ONLY), FT_OK);
    return n;
}

// The index is passed in the pointer argument, as the D2XX listing by index expects. buf is preset
// to "x", so a call that writes nothing yields "x". The text is copied into *serial whatever the
// status, so callers check the status first.
FT_STATUS serial_at(std::uintptr_t index, std::string* serial) {
    char buf[FT_SERIAL_NUMBER_SIZE] = "x";
    FT_STATUS status =
        FT_ListDevices(reinterpret_cast<void*>(index), buf, FT_LIST_BY_INDEX | FT_OPEN_BY_SERIAL_NUMBER);
    *serial = buf;
    return status;
}

// Two adapters on pseudo-terminals; the machine's own sysfs is hidden behind an empty tree
// so that real adapters do not change the listing.
struct FtdiOnPty : ::testing::Test {
    // An empty folder serves as both the sysfs root and the dev root, so no adapter on the machine
    // enters the listing.
    TempDir no_system;
    // QUELVIX_FTDI_DEVICES is held unset for the fixture's life, so only the two test devices
    // below are listed.
    ScopedEnv no_env{"QUELVIX_FTDI_DEVICES", std::nullopt};
    // Each slave path stands as an adapter's tty. Tests write and read on the master side through
    // the same objects.
    PtyPair first, second;

    // The roots are set before the devices are added, so the listing holds exactly these two.
    // Index 0 is VH000001 with product E848 and the description "Wrench adapter". Index 1 is
    // VH000002 with product E849 and an empty description.
    void SetUp() override {
        ftdi_registry::set_system_roots(no_system.path(), no_system.path());
        ftdi_registry::clear_test_devices();
        ftdi_registry::add_test_device(
            {first.slave_path(), "VH000001", 0x0403, 0xE848, "Wrench adapter", ""});
        ftdi_registry::add_test_device({second.slave_path(), "VH000002", 0x0403, 0xE849, "", ""});
        // ASSERT stops the case here if any other source added devices, because every index used
        // below depends on this count.
        ASSERT_EQ(device_count(), 2u);
    }
    // Later fixtures, including the FtdiSysfs cases, start from a clean registry only because this
    // restores the defaults.
    void TearDown() override {
        ftdi_registry::clear_test_devices();
        ftdi_registry::reset_system_roots();
    }

    // A failed open records a test failure and returns whatever FT_Open left in the handle, which
    // starts as nullptr.
    FT_HANDLE open(int index) {
        FT_HANDLE h = nullptr;
        EXPECT_EQ(FT_Open(index, &h), FT_OK);
        return h;
    }
};

}  // namespace

TEST_F(FtdiOnPty, ListingGivesTheCountAndTheSerialByIndex) {
    std::string serial;
    EXPECT_EQ(serial_at(0, &serial), FT_OK);
    EXPECT_EQ(serial, "VH000001");
    EXPECT_EQ(serial_at(1, &serial), FT_OK);
    EXPECT_EQ(serial, "VH000002");
    // With two devices, index 2 is past the end.
    EXPECT_EQ(serial_at(2, &serial), FT_DEVICE_NOT_FOUND);

    // The count pointer and the serial buffer are both required; a null one is refused rather than
    // written through.
    EXPECT_EQ(FT_ListDevices(nullptr, nullptr, FT_LIST_NUMBER_ONLY), FT_INVALID_PARAMETER);
    EXPECT_EQ(
        FT_ListDevices(reinterpret_cast<void*>(0), nullptr, FT_LIST_BY_INDEX | FT_OPEN_BY_SERIAL_NUMBER),
        FT_INVALID_PARAMETER);
    char buf[64];
    // By-index listing is accepted only together with the serial-number flag; any other flag
    // beside it is refused.
    EXPECT_EQ(FT_ListDevices(reinterpret_cast<void*>(0), buf, FT_LIST_BY_INDEX | 2), FT_INVALID_PARAMETER);
}

TEST_F(FtdiOnPty, EnvironmentEntriesComeBeforeTestDevices) {
    PtyPair third;
    // There are four ';'-separated entries: one well-formed path:serial:vendor:product entry, an
    // empty one and two malformed ones. Only the first is listed, so the count is 1 plus the 2
    // test devices, which gives 3.
    ScopedEnv env("QUELVIX_FTDI_DEVICES",
                  third.slave_path() + ":ENV00001:0403:e848;;broken-entry-17;x:y:0403");
    testsupport::CapturedStream err(2);
    EXPECT_EQ(device_count(), 3u);
    // The count is taken a second time so the check below can show that the malformed entry is
    // reported once and not on every listing.
    EXPECT_EQ(device_count(), 3u);
    std::string text = err.text();
    EXPECT_NE(text.find("\"broken-entry-17\""), std::string::npos) << text;
    // find and rfind agree only when the text occurs exactly once.
    EXPECT_EQ(text.find("broken-entry-17"), text.rfind("broken-entry-17")) << "reported once: " << text;

    std::string serial;
    EXPECT_EQ(serial_at(0, &serial), FT_OK);
    EXPECT_EQ(serial, "ENV00001");
    // The environment entry takes index 0, which pushes the test devices to indices 1 and 2.
    EXPECT_EQ(serial_at(2, &serial), FT_OK);
    EXPECT_EQ(serial, "VH000002");

    FT_HANDLE h = open(0);
    std::uint32_t id = 0;
    EXPECT_EQ(FT_GetDeviceInfo(h, nullptr, &id, nullptr, nullptr, nullptr), FT_OK);
    // The id packs the vendor into the high 16 bits and the product into the low 16 bits: the hex
    // fields 0403 and e848 give 0x0403E848.
    EXPECT_EQ(id, 0x0403E848u);
    FT_Close(h);
}

// The tty's settings as another program sees them: a line that nobody configured keeps the
// system's cooked defaults.
bool still_cooked(const std::string& path) {
    // The probe opens read-only with O_NOCTTY, so checking does not make the tty a controlling
    // terminal. It counts as cooked only if both ICANON and ECHO are set, and as not cooked when
    // the open or tcgetattr fails.
    termios t{};
    int probe = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (probe < 0)
        return false;
    const bool ok = ::tcgetattr(probe, &t) == 0;
    ::close(probe);
    return ok && (t.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO);
}

// A search opens each adapter to ask for its ids. Opening a tty raises its modem lines and
// forces its settings, which resets a microcontroller board behind it: the ids come from the
// listing, and the tty is opened only when the line is used.
TEST_F(FtdiOnPty, OpeningAndAskingForTheIdsLeaveTheTtyAlone) {
    // This baseline shows that the fresh pty starts cooked, so any later change comes from the
    // adapter code.
    ASSERT_TRUE(still_cooked(first.slave_path()));
    FT_HANDLE h = open(0);
    std::uint32_t id = 0;
    char serial[FT_SERIAL_NUMBER_SIZE] = "";
    EXPECT_EQ(FT_GetDeviceInfo(h, nullptr, &id, serial, nullptr, nullptr), FT_OK);
    EXPECT_EQ(id, 0x0403E848u);
    EXPECT_STREQ(serial, "VH000001");
    // Timeouts are only stored; setting them does not touch the line either.
    EXPECT_EQ(FT_SetTimeouts(h, 20, 50), FT_OK);
    EXPECT_TRUE(still_cooked(first.slave_path())) << "the tty was opened for the ids";
    std::string listed;
    // The handle alone reserves the device in the listing, before any tty descriptor exists.
    EXPECT_EQ(serial_at(0, &listed), FT_DEVICE_IN_USE) << "taken, although its tty is not open yet";
    EXPECT_EQ(FT_Close(h), FT_OK);
    EXPECT_TRUE(still_cooked(first.slave_path()));
    // Closing the handle releases the reservation, and the tty was still never configured.
    EXPECT_EQ(serial_at(0, &listed), FT_OK);

    // The first use of the line opens it, raw.
    h = open(0);
    // Setting the baud rate is a use of the line, so the tty is opened here and made raw, which
    // clears ICANON and ECHO.
    EXPECT_EQ(FT_SetBaudRate(h, 57600), FT_OK);
    EXPECT_FALSE(still_cooked(first.slave_path()));
    FT_Close(h);
}

TEST_F(FtdiOnPty, StatusOneForADeviceInUse) {
    FT_HANDLE h = open(0);
    std::string serial;
    // The listing reports a device held by this process with the numeric status 1, checked here by
    // value rather than by name.
    EXPECT_EQ(serial_at(0, &serial), 1u);
    EXPECT_EQ(serial_at(1, &serial), FT_OK);
    FT_HANDLE again = nullptr;
    // A second open of a held device fails and leaves the output handle untouched at nullptr.
    EXPECT_EQ(FT_Open(0, &again), FT_DEVICE_NOT_OPENED);
    EXPECT_EQ(again, nullptr);

    EXPECT_EQ(FT_Close(h), FT_OK);
    EXPECT_EQ(serial_at(0, &serial), FT_OK);

    // Held by another program (an flock on the tty) counts as in use too.
    int other = ::open(second.slave_path().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // LOCK_NB keeps the test from blocking. The exclusive lock held by an unrelated descriptor is
    // what marks the device as taken.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(serial_at(1, &serial), FT_DEVICE_IN_USE);
    EXPECT_EQ(FT_Open(1, &again), FT_DEVICE_NOT_OPENED);
    ::close(other);
    // Closing the descriptor drops its flock, so the device is free again.
    EXPECT_EQ(serial_at(1, &serial), FT_OK);
}

TEST_F(FtdiOnPty, ReadReturnsAfterItsTimeOutAndNeverBefore) {
    FT_HANDLE h = open(0);
    // Reads wait 200 ms and writes 50 ms; the timing bounds below derive from the 200.
    ASSERT_EQ(FT_SetTimeouts(h, 200, 50), FT_OK);
    std::uint8_t buf[16];
    std::uint32_t got = 99;

    // Silent line.
    auto start = Clock::now();
    // got starts at 99, so the check below shows that the read stores 0 on a silent line.
    EXPECT_EQ(FT_Read(h, buf, 10, &got), FT_OK);
    long elapsed = ms_since(start);
    EXPECT_EQ(got, 0u);
    EXPECT_GE(elapsed, 200);
    // The 4200 ms ceiling only catches a read that hangs; it leaves wide room for a slow machine.
    EXPECT_LT(elapsed, 4200);

    // Fewer bytes than asked: they come back after the time-out.
    ASSERT_TRUE(first.write(Bytes{0xAE, 0x01}));
    // Waiting until the slave holds both bytes keeps the read from racing the pty's delivery.
    ASSERT_TRUE(first.wait_until_slave_has(2));
    start = Clock::now();
    EXPECT_EQ(FT_Read(h, buf, 10, &got), FT_OK);
    elapsed = ms_since(start);
    EXPECT_EQ(Bytes(buf, buf + got), (Bytes{0xAE, 0x01}));
    EXPECT_GE(elapsed, 200);
    EXPECT_LT(elapsed, 4200);

    // All asked bytes there: no waiting for the time-out needed.
    ASSERT_TRUE(first.write(Bytes{1, 2, 3}));
    // Three bytes asked and three present, so the read returns without the time-out; no timing is
    // checked here.
    EXPECT_EQ(FT_Read(h, buf, 3, &got), FT_OK);
    EXPECT_EQ(Bytes(buf, buf + got), (Bytes{1, 2, 3}));
    FT_Close(h);
}

TEST_F(FtdiOnPty, BytesPassUnchangedBothWays) {
    FT_HANDLE h = open(1);
    ASSERT_EQ(FT_SetTimeouts(h, 500, 500), FT_OK);
    // The bytes include ETX, CR, XON, XOFF, LF and NUL, which a cooked tty would act on or
    // translate. Getting them back unchanged shows the line carries raw bytes in both directions.
    const Bytes bytes{0x03, 0x0D, 0x11, 0x13, 0xAB, 0x0A, 0xF9, 0x00};
    std::uint32_t done = 0;
    ASSERT_EQ(FT_Write(h, bytes.data(), static_cast<std::uint32_t>(bytes.size()), &done), FT_OK);
    EXPECT_EQ(done, bytes.size());
    EXPECT_EQ(second.read(bytes.size(), 2000), bytes);
    // Nothing follows the eight bytes, for example no CR added before the LF.
    EXPECT_TRUE(second.read_until_quiet(100).empty());

    ASSERT_TRUE(second.write(bytes));
    ASSERT_TRUE(second.wait_until_slave_has(bytes.size()));
    std::uint32_t rx = 0, tx = 99, events = 99;
    // rx reports the bytes waiting on the slave side; events is expected to be 0 with nothing else
    // pending.
    ASSERT_EQ(FT_GetStatus(h, &rx, &tx, &events), FT_OK);
    EXPECT_EQ(rx, bytes.size());
    EXPECT_EQ(events, 0u);
    std::uint8_t buf[16];
    ASSERT_EQ(FT_Read(h, buf, static_cast<std::uint32_t>(bytes.size()), &done), FT_OK);
    EXPECT_EQ(Bytes(buf, buf + done), bytes);
    // The master side sees nothing after the adapter's read, so the line does not echo.
    EXPECT_TRUE(second.read_until_quiet(100).empty()) << "nothing echoed";
    FT_Close(h);
}

TEST_F(FtdiOnPty, PurgeOfTheReceiveQueueDropsPendingBytes) {
    FT_HANDLE h = open(0);
    ASSERT_EQ(FT_SetBaudRate(h, 57600), FT_OK);  // the set-up opens the line
    ASSERT_TRUE(first.write(Bytes{1, 2, 3}));
    ASSERT_TRUE(first.wait_until_slave_has(3));
    EXPECT_EQ(FT_Purge(h, FT_PURGE_RX), FT_OK);
    std::uint32_t rx = 99;
    ASSERT_EQ(FT_GetStatus(h, &rx, nullptr, nullptr), FT_OK);
    EXPECT_EQ(rx, 0u);
    // Only the receive and transmit bits are accepted; a mask outside them is refused.
    EXPECT_EQ(FT_Purge(h, 4), FT_INVALID_PARAMETER);
    FT_Close(h);
}

TEST_F(FtdiOnPty, DeviceInfoGivesIdSerialAndDescription) {
    FT_HANDLE h = open(0);
    FT_DEVICE type = 0;
    std::uint32_t id = 0;
    char serial[FT_SERIAL_NUMBER_SIZE];
    char description[FT_DESCRIPTION_SIZE];
    ASSERT_EQ(FT_GetDeviceInfo(h, &type, &id, serial, description, nullptr), FT_OK);
    EXPECT_EQ(id, 0x0403E848u);
    EXPECT_STREQ(serial, "VH000001");
    EXPECT_STREQ(description, "Wrench adapter");
    // A test device reports FT_DEVICE_UNKNOWN as its type.
    EXPECT_EQ(type, FT_DEVICE_UNKNOWN);
    FT_Close(h);
}

TEST_F(FtdiOnPty, ConfigurationCallsAreRecordedInOrder) {
    FT_HANDLE h = open(0);
    // The set-up every wrench adapter gets.
    EXPECT_EQ(FT_SetBaudRate(h, 57600), FT_OK);
    EXPECT_EQ(FT_SetDataCharacteristics(h, FT_BITS_8, FT_STOP_BITS_1, FT_PARITY_NONE), FT_OK);
    EXPECT_EQ(FT_SetFlowControl(h, FT_FLOW_NONE, 0, 0), FT_OK);
    EXPECT_EQ(FT_SetChars(h, 0, 0, 0, 0), FT_OK);
    EXPECT_EQ(FT_SetLatencyTimer(h, 1), FT_OK);
    EXPECT_EQ(FT_SetTimeouts(h, 20, 50), FT_OK);
    EXPECT_EQ(FT_Purge(h, FT_PURGE_RX | FT_PURGE_TX), FT_OK);
    std::uint32_t rx = 0;
    // Status queries are not configuration, so they stay out of the log checked below.
    EXPECT_EQ(FT_GetStatus(h, &rx, nullptr, nullptr), FT_OK);  // not a configuration call

    // Arguments are recorded as plain numbers: FT_BITS_8 as 8, one stop bit and no parity as 0,
    // and the receive-and-transmit purge mask as 3.
    const std::vector<Call> expected{
        {"FT_SetBaudRate", {57600}},
        {"FT_SetDataCharacteristics", {8, 0, 0}},
        {"FT_SetFlowControl", {0, 0, 0}},
        {"FT_SetChars", {0, 0, 0, 0}},
        {"FT_SetLatencyTimer", {1}},
        {"FT_SetTimeouts", {20, 50}},
        {"FT_Purge", {3}},
    };
    EXPECT_EQ(ftdi_registry::configuration_calls("VH000001"), expected);
    // Each serial has its own log, so calls on VH000001 leave VH000002's log empty.
    EXPECT_TRUE(ftdi_registry::configuration_calls("VH000002").empty());

    // The line itself runs at 57600 baud, 8 bits, no parity, one stop bit, no handshake.
    termios t{};
    // A separate descriptor reads the settings back, which shows what the adapter code really
    // applied to the tty rather than what it recorded.
    int probe = ::open(first.slave_path().c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    ASSERT_EQ(::tcgetattr(probe, &t), 0);
    ::close(probe);
    EXPECT_EQ(cfgetospeed(&t), B57600);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    // Raw mode clears canonical input, echo and signal characters.
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);

    // RTS/CTS handshake and two stop bits (a pseudo-terminal keeps 8 bits without parity
    // whatever is asked, so those two are not visible here).
    EXPECT_EQ(FT_SetFlowControl(h, FT_FLOW_RTS_CTS, 0, 0), FT_OK);
    EXPECT_EQ(FT_SetDataCharacteristics(h, FT_BITS_8, FT_STOP_BITS_2, FT_PARITY_NONE), FT_OK);
    probe = ::open(first.slave_path().c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    ASSERT_EQ(::tcgetattr(probe, &t), 0);
    ::close(probe);
    // Both flags are set together, so neither change undid the other.
    EXPECT_EQ(t.c_cflag & (CSTOPB | CRTSCTS), static_cast<tcflag_t>(CSTOPB | CRTSCTS));

    // A fresh open starts a fresh record.
    FT_Close(h);
    // The log stays readable after close, with the seven calls above plus the two just made, nine
    // in all.
    EXPECT_EQ(ftdi_registry::configuration_calls("VH000001").size(), expected.size() + 2);
    h = open(0);
    // Opening again clears the log of the previous session.
    EXPECT_TRUE(ftdi_registry::configuration_calls("VH000001").empty());
    FT_Close(h);
}

// The program purges the adapter before every telegram it sends, so a wrench left connected adds
// a call to the log about once a second for weeks: the log keeps the newest calls, up to its bound.
TEST_F(FtdiOnPty, TheCallLogKeepsTheNewestCallsUpToItsBound) {
    // The bound is taken from the registry, so the cases follow it if it changes.
    const std::size_t limit = ftdi_registry::kCallLogLimit;
    const std::vector<Call> set_up{{"FT_SetBaudRate", {57600}}, {"FT_SetTimeouts", {20, 50}}};
    // The masks rotate, so the expected entries differ from each other and a log that dropped or
    // reordered calls would not match.
    const std::uint32_t masks[] = {FT_PURGE_RX, FT_PURGE_TX, FT_PURGE_RX | FT_PURGE_TX};
    // Purges after the set-up: none, up to the bound, one past it (the first call goes), and
    // many times the bound.
    for (std::size_t purges :
         {std::size_t{0}, limit - set_up.size(), limit - set_up.size() + 1, 5 * limit + 1}) {
        FT_HANDLE h = open(0);
        ASSERT_EQ(FT_SetBaudRate(h, 57600), FT_OK);
        ASSERT_EQ(FT_SetTimeouts(h, 20, 50), FT_OK);
        std::vector<Call> made = set_up;
        for (std::size_t i = 0; i < purges; ++i) {
            const std::uint32_t mask = masks[i % 3];
            ASSERT_EQ(FT_Purge(h, mask), FT_OK);
            made.push_back({"FT_Purge", {mask}});
        }
        // kept is min(calls, limit). With limit+1 calls this keeps the last limit of them,
        // starting at SetTimeouts.
        const auto kept = static_cast<std::ptrdiff_t>(std::min(made.size(), limit));
        const std::vector<Call> newest(made.end() - kept, made.end());
        const std::vector<Call> log = ftdi_registry::configuration_calls("VH000001");
        EXPECT_EQ(log.size(), newest.size()) << purges << " purges";
        EXPECT_EQ(log, newest) << purges << " purges";
        // Each round closes its handle so that the next open starts a fresh log.
        FT_Close(h);
    }
}

TEST_F(FtdiOnPty, ValuesTheAdapterCannotTakeAreRefused) {
    FT_HANDLE h = open(0);
    // 12345 is not a rate the adapter takes, so it is refused.
    EXPECT_EQ(FT_SetBaudRate(h, 12345), FT_INVALID_PARAMETER);
    // Each call changes one field from the valid set-up: 9 data bits, a stop-bits value of 1 and a
    // parity value of 5.
    EXPECT_EQ(FT_SetDataCharacteristics(h, 9, FT_STOP_BITS_1, FT_PARITY_NONE), FT_INVALID_PARAMETER);
    EXPECT_EQ(FT_SetDataCharacteristics(h, FT_BITS_8, 1, FT_PARITY_NONE), FT_INVALID_PARAMETER);
    EXPECT_EQ(FT_SetDataCharacteristics(h, FT_BITS_8, FT_STOP_BITS_1, 5), FT_INVALID_PARAMETER);
    // This flow-control value is outside the accepted set, so it is refused even though XON/XOFF
    // characters are supplied.
    EXPECT_EQ(FT_SetFlowControl(h, 0x0400, 0x11, 0x13), FT_INVALID_PARAMETER);
    FT_HANDLE none = nullptr;
    EXPECT_EQ(FT_Open(7, &none), FT_DEVICE_NOT_FOUND);
    // Indices past the end and negative indices both report a missing device, not an invalid
    // parameter.
    EXPECT_EQ(FT_Open(-1, &none), FT_DEVICE_NOT_FOUND);
    FT_Close(h);
}

TEST_F(FtdiOnPty, CallsOnAClosedOrCycledHandleFailWithoutHarm) {
    FT_HANDLE closed = open(0);
    ASSERT_EQ(FT_Close(closed), FT_OK);
    FT_HANDLE cycled = open(1);
    // Cycling the port ends the handle, so from here on it counts as gone, just like a closed one.
    ASSERT_EQ(FT_CyclePort(cycled), FT_OK);

    // Every call, on handles that are gone or never were.
    for (FT_HANDLE h : {closed, cycled, static_cast<FT_HANDLE>(nullptr), reinterpret_cast<FT_HANDLE>(0x1),
                        reinterpret_cast<FT_HANDLE>(&closed)}) {
        std::uint8_t buf[4] = {};
        std::uint32_t n = 0, id = 0;
        char serial[FT_SERIAL_NUMBER_SIZE];
        EXPECT_EQ(FT_GetDeviceInfo(h, nullptr, &id, serial, nullptr, nullptr), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_SetBaudRate(h, 57600), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_SetDataCharacteristics(h, 8, 0, 0), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_SetFlowControl(h, 0, 0, 0), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_SetChars(h, 0, 0, 0, 0), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_SetLatencyTimer(h, 1), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_SetTimeouts(h, 20, 50), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_Purge(h, FT_PURGE_RX), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_Read(h, buf, 4, &n), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_Write(h, buf, 4, &n), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_GetStatus(h, &n, &n, &n), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_CyclePort(h), FT_INVALID_HANDLE);
        EXPECT_EQ(FT_Close(h), FT_INVALID_HANDLE);
    }
    // The closed handle made no configuration calls before closing, and none of the failed calls
    // above added any.
    EXPECT_TRUE(ftdi_registry::configuration_calls("VH000001").empty())
        << "nothing recorded for a dead handle";

    // A cycled device comes back and can be opened again.
    std::string serial;
    // After the cycle the device is listed as free at its old index.
    EXPECT_EQ(serial_at(1, &serial), FT_OK);
    FT_HANDLE back = open(1);
    EXPECT_NE(back, nullptr);
    FT_Close(back);
}

TEST_F(FtdiOnPty, HangUpTurnsIntoIoErrors) {
    FT_HANDLE h = open(0);
    // The read timeout of 5000 ms is longer than the 4500 ms bound below, so a pass shows the
    // hang-up ended the wait.
    ASSERT_EQ(FT_SetTimeouts(h, 5000, 500), FT_OK);
    first.hang_up();
    std::uint8_t buf[4];
    std::uint32_t n = 99;
    auto start = Clock::now();
    EXPECT_EQ(FT_Read(h, buf, 4, &n), FT_IO_ERROR);
    // n starts at 99, so this shows that the failed read stores 0.
    EXPECT_EQ(n, 0u);
    EXPECT_LT(ms_since(start), 4500) << "the hang-up ends the wait";
    EXPECT_EQ(FT_Write(h, buf, 4, &n), FT_IO_ERROR);
    EXPECT_EQ(FT_GetStatus(h, &n, &n, &n), FT_IO_ERROR);
    // Closing a handle whose line hung up still succeeds and releases it.
    EXPECT_EQ(FT_Close(h), FT_OK);
}

namespace {

// A sysfs tree as Linux shows USB serial adapters: bus/usb-serial/devices/ttyUSBn links to
// the interface's tty folder, whose USB device (two levels up) carries the ids.
struct FakeSystem {
    // root is declared first, so it exists before sys and dev are built from its path in
    // declaration order.
    TempDir root;
    std::string sys = root.path() + "/sys";
    std::string dev = root.path() + "/dev";

    // The usb-serial devices folder is what the scan lists. It and dev exist even before any
    // adapter is added, so an empty tree scans to nothing.
    FakeSystem() {
        std::filesystem::create_directories(sys + "/bus/usb-serial/devices");
        std::filesystem::create_directories(dev);
    }

    // Builds the USB device folder with id files, ending in a newline as sysfs does, and below it
    // the interface folder holding the tty folder. The latency_timer file is written only when
    // latency is true. The usb-serial entry links to the tty folder, and dev/<tty> links to the
    // pty slave, so opening the adapter reaches that pty.
    void add(const std::string& tty, const std::string& vendor, const std::string& product,
             const std::string& serial, const std::string& tty_target, bool latency) {
        std::string usb = sys + "/devices/pci0000:00/usb1/1-" + tty;
        std::string node = usb + "/1-" + tty + ":1.0/" + tty;
        std::filesystem::create_directories(node);
        write(usb + "/idVendor", vendor + "\n");
        write(usb + "/idProduct", product + "\n");
        write(usb + "/serial", serial + "\n");
        write(usb + "/product", "USB <-> Serial\n");
        if (latency)
            write(node + "/latency_timer", "16\n");
        std::filesystem::create_symlink(node, sys + "/bus/usb-serial/devices/" + tty);
        std::filesystem::create_symlink(tty_target, dev + "/" + tty);
    }

    // The stream is a temporary, flushed and closed at the end of the statement; a failed write is
    // not reported.
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
};

}  // namespace

TEST(FtdiSysfs, AdaptersAreFoundInSysfsWithTheirIdsAndLatencyTimer) {
    ScopedEnv no_env("QUELVIX_FTDI_DEVICES", std::nullopt);
    ftdi_registry::clear_test_devices();
    PtyPair usb2, usb10, other;
    FakeSystem system;
    // ttyUSB10 is added before ttyUSB2, so the order checked below does not come from creation
    // order.
    system.add("ttyUSB10", "0403", "e849", "VH000010", usb10.slave_path(), false);
    system.add("ttyUSB2", "0403", "e848", "VH000002", usb2.slave_path(), true);
    // Vendor 10c4 is not FTDI's 0403, so the scan leaves this adapter out, and two remain.
    system.add("ttyUSB3", "10c4", "ea60", "CP000003", other.slave_path(), true);  // not an FTDI chip
    ftdi_registry::set_system_roots(system.sys, system.dev);

    auto devices = ftdi_registry::scan();
    ASSERT_EQ(devices.size(), 2u);
    // ttyUSB2 comes before ttyUSB10, so the order follows the tty number and not the text, which
    // would put "ttyUSB10" first.
    EXPECT_EQ(devices[0].path, system.dev + "/ttyUSB2");
    EXPECT_EQ(devices[0].serial, "VH000002");
    // The product id is read from the hex text "e848" in idProduct.
    EXPECT_EQ(devices[0].product, 0xE848);
    // The description comes from the product file with its trailing newline removed.
    EXPECT_EQ(devices[0].description, "USB <-> Serial");
    EXPECT_EQ(devices[1].serial, "VH000010");
    // ttyUSB10 was added without a latency file, so its path stays empty.
    EXPECT_EQ(devices[1].latency_file, "");

    ASSERT_EQ(device_count(), 2u);
    FT_HANDLE h = nullptr;
    ASSERT_EQ(FT_Open(0, &h), FT_OK);
    EXPECT_EQ(FT_SetLatencyTimer(h, 1), FT_OK);
    // The timer value replaces the "16" that FakeSystem wrote and is stored as text with a
    // newline.
    EXPECT_EQ(testsupport::read_file(devices[0].latency_file), "1\n");
    // Writing through the adapter reaches the tty behind it.
    std::uint32_t n = 0;
    // The byte goes through the dev symlink to the usb2 pty slave, whose master reads it back.
    ASSERT_EQ(FT_Write(h, "\xAB", 1, &n), FT_OK);
    EXPECT_EQ(usb2.read(1, 2000), Bytes{0xAB});
    FT_Close(h);

    // Without a latency file the value is only recorded.
    ASSERT_EQ(FT_Open(1, &h), FT_OK);
    // With no latency file, the call still succeeds and only adds to the log.
    EXPECT_EQ(FT_SetLatencyTimer(h, 2), FT_OK);
    EXPECT_EQ(ftdi_registry::configuration_calls("VH000010"),
              (std::vector<Call>{{"FT_SetLatencyTimer", {2}}}));
    FT_Close(h);
    ftdi_registry::reset_system_roots();
}

// Without the udev rules the latency file belongs to root; an adapter left at its default latency
// answers slowly, so the failed write is reported, once per adapter.
TEST(FtdiSysfs, AFailedLatencyWriteIsReportedOnce) {
    ScopedEnv no_env("QUELVIX_FTDI_DEVICES", std::nullopt);
    ftdi_registry::clear_test_devices();
    PtyPair usb4;
    FakeSystem system;
    system.add("ttyUSB4", "0403", "e848", "VH000004", usb4.slave_path(), true);
    // A folder in the file's place cannot be written, not even by root.
    const std::string file = system.sys + "/bus/usb-serial/devices/ttyUSB4/latency_timer";
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    ftdi_registry::set_system_roots(system.sys, system.dev);
    ASSERT_EQ(device_count(), 1u);

    // Standard error (descriptor 2) is captured from here on, so the report text can be checked.
    testsupport::CapturedStream err(2);
    // Two separate opens of the same adapter show that the report is made once per adapter and not
    // once per handle.
    for (int open_count = 0; open_count < 2; ++open_count) {
        FT_HANDLE h = nullptr;
        ASSERT_EQ(FT_Open(0, &h), FT_OK);
        EXPECT_EQ(FT_SetLatencyTimer(h, 1), FT_IO_ERROR);
        FT_Close(h);
    }
    const std::string text = err.text();
    EXPECT_NE(text.find("FT_SetLatencyTimer: cannot write "), std::string::npos) << text;
    EXPECT_NE(text.find("ttyUSB4/latency_timer"), std::string::npos) << text;
    // find and rfind meet only when the name appears once in the captured text.
    EXPECT_EQ(text.find("FT_SetLatencyTimer"), text.rfind("FT_SetLatencyTimer")) << "once: " << text;
    ftdi_registry::reset_system_roots();
}

TEST(FtdiSysfs, NoAdaptersNoDevices) {
    ScopedEnv no_env("QUELVIX_FTDI_DEVICES", std::nullopt);
    ftdi_registry::clear_test_devices();
    TempDir empty;
    // The sysfs root points at a folder that does not exist, which must count as no adapters and
    // not as a failure.
    ftdi_registry::set_system_roots(empty.path() + "/nothing", empty.path());
    EXPECT_EQ(device_count(), 0u);
    std::string serial;
    EXPECT_EQ(serial_at(0, &serial), FT_DEVICE_NOT_FOUND);
    FT_HANDLE h = nullptr;
    EXPECT_EQ(FT_Open(0, &h), FT_DEVICE_NOT_FOUND);
    ftdi_registry::reset_system_roots();
}

namespace {

// A program may end with an adapter still open; the process-wide tables outlive it.
TEST_F(FtdiOnPty, AnAdapterLeftOpenAtExitIsNoFault) {
    // EXPECT_EXIT runs the block in a child process. std::exit runs static destructors while the
    // handle is still open; code 0 needs a successful open and a clean exit, and 3 marks a failed
    // open.
    EXPECT_EXIT(
        {
            FT_HANDLE h = nullptr;
            std::exit(FT_Open(0, &h) == FT_OK ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
