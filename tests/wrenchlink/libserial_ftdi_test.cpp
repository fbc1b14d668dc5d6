// The FTDI back end against the D2XX stand-in, with adapters that lead to pseudo-terminals.

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ftdi/ftdi_d2xx.h"
#include "ftdi/ftdi_registry.h"
#include "support/captured_stream.h"
#include "support/elapsed.h"
#include "support/pty_pair.h"
#include "wrenchlink/backends/libserial_ftdi.h"
#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/link_fixture.h"
#include "wrenchlink/scripted_port.h"

using ftdi_registry::Call;
using testsupport::Bytes;
using testsupport::CapturedStream;
using testsupport::PtyPair;
using wltest::FtdiAdapters;

namespace ftdi_registry {
// Lets gtest print a Call through to_string, so a failed comparison of call lists shows each call
// by name and arguments.
void PrintTo(const Call& call, std::ostream* os) {
    *os << to_string(call);
}
}  // namespace ftdi_registry

namespace {

// The set-up every FTDI port gets: 57600 baud, 8N1, no flow control, no special characters,
// 1 ms latency, 20 ms read and 50 ms write time-out, both queues purged.
const std::vector<Call> kConfiguration = {
    {"FT_SetBaudRate", {57600}},
    {"FT_SetDataCharacteristics", {8, 0, 0}},
    {"FT_SetFlowControl", {0x0000, 0, 0}},
    {"FT_SetChars", {0, 0, 0, 0}},
    {"FT_SetLatencyTimer", {1}},
    {"FT_SetTimeouts", {20, 50}},
    {"FT_Purge", {3}},
};

// Each test gets fresh FtdiAdapters and two pseudo-terminal pairs. An adapter added with first or
// second's slave path opens that pty, and device indexes follow the order of the add calls.
struct FtdiBackEnd : ::testing::Test {
    FtdiAdapters adapters;
    PtyPair first, second;

    // Opens with the default product ids and no third one.
    ls_port* open_default(uint32_t* vendor_out = nullptr, uint32_t* product_out = nullptr) {
        // ls_open_FTDI writes the vendor and product of the device it opened back through the
        // first two pointers, so callers that pass null get nothing back.
        uint32_t a = 0, b = 0, c = 0;
        ls_port* port = ls_open_FTDI(&a, &b, &c);
        if (vendor_out)
            *vendor_out = a;
        if (product_out)
            *product_out = b;
        return port;
    }
};

// No adapter is registered, so the search has no index to try. It returns null, writes nothing to
// descriptor 2, and leaves the vendor slot at its 0.
TEST_F(FtdiBackEnd, WithoutAdaptersNothingOpensAndNothingIsSaid) {
    CapturedStream err(2);
    uint32_t a = 0, b = 0, c = 0;
    EXPECT_EQ(ls_open_FTDI(&a, &b, &c), nullptr);
    EXPECT_EQ(err.text(), "");
    EXPECT_EQ(a, 0u);
}

// Indexes 0 (E849) and 1 (E848) are both accepted, and index 0 is opened. Only its serial number
// records configuration calls, and the third slot, passed as 7, comes back 0.
TEST_F(FtdiBackEnd, TheFirstSuitableIndexWins) {
    adapters.add(first.slave_path(), "FT000001", 0xE849);
    adapters.add(second.slave_path(), "FT000002", 0xE848);
    wltest::CurrentChannel current(HW_NONE);

    CapturedStream err(2);
    uint32_t a = 0, b = 0, c = 7;
    ls_port* port = ls_open_FTDI(&a, &b, &c);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(a, 0x0403u);
    EXPECT_EQ(b, 0xE849u);
    EXPECT_EQ(c, 0u);
    EXPECT_EQ(ls_product_id(port), 0xE849);
    EXPECT_STREQ(ls_get_serno(port), "FT000001");
    // Opening switches the current channel's hardware type from HW_NONE to HW_FTDI.
    EXPECT_EQ(channel_current()->hardware_type, HW_FTDI);
    // The ids are printed in lowercase hex without leading zeros, so 0x0403 shows as 403.
    EXPECT_NE(err.text().find("device found 0 VID 403 PID e849 0x"), std::string::npos);
    // Comparing whole vectors checks both the order of the set-up calls and that there are no
    // extra calls.
    EXPECT_EQ(ftdi_registry::configuration_calls("FT000001"), kConfiguration);
    EXPECT_TRUE(ftdi_registry::configuration_calls("FT000002").empty());
    ls_close(port);
}

// Index 0 reports product 0x6001, which is neither default. The message lists the two accepted
// ids, and the search goes on to index 1.
TEST_F(FtdiBackEnd, AForeignProductIsClosedAgainWithItsMessage) {
    adapters.add(first.slave_path(), "FT000001", 0x6001);
    adapters.add(second.slave_path(), "FT000002", 0xE848);
    CapturedStream err(2);
    uint32_t product = 0;
    ls_port* port = open_default(nullptr, &product);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(product, 0xE848u);
    const std::string text = err.text();
    EXPECT_NE(text.find("VID 403 PID 6001 vs e848 e849\n"), std::string::npos) << text;
    // The foreign device was let go: it opens again.
    FT_HANDLE h = nullptr;
    // FT_Open on index 0 only succeeds if the search closed the handle it took to read the ids.
    EXPECT_EQ(FT_Open(0, &h), FT_OK);
    FT_Close(h);
    ls_close(port);
}

// Another program's board behind an FTDI chip of a foreign product: the search asks for its ids
// and lets it go without opening its tty, so the board is not reset and its line keeps its
// settings. The wrench adapter after it is opened and set up.
TEST_F(FtdiBackEnd, AForeignAdapterIsNotOpenedByTheSearch) {
    adapters.add(first.slave_path(), "FT000001", 0x6001);
    adapters.add(second.slave_path(), "FT000002", 0xE848);
    // Opens the slave read-only with O_NOCTTY so that the probe itself does not take the pty as a
    // controlling terminal, then reads its termios.
    auto line_settings = [](const std::string& path) {
        termios t{};
        int probe = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
        EXPECT_GE(probe, 0);
        EXPECT_EQ(::tcgetattr(probe, &t), 0);
        ::close(probe);
        return t;
    };
    // The snapshot is taken before the search, so any change made by opening index 0 would show in
    // after.
    const termios before = line_settings(first.slave_path());
    CapturedStream err(2);
    ls_port* port = open_default();
    ASSERT_NE(port, nullptr);
    const termios after = line_settings(first.slave_path());
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(cfgetospeed(&after), cfgetospeed(&before));
    const termios wrench_line = line_settings(second.slave_path());
    // The FT_SetBaudRate 57600 from the set-up reaches the second pty as output speed B57600.
    EXPECT_EQ(cfgetospeed(&wrench_line), static_cast<speed_t>(B57600));
    ls_close(port);
}

TEST_F(FtdiBackEnd, ABusyDeviceIsSkipped) {
    adapters.add(first.slave_path(), "FT000001", 0xE848);
    adapters.add(second.slave_path(), "FT000002", 0xE848);
    uint32_t n = 0;
    ASSERT_EQ(FT_ListDevices(&n, nullptr, FT_LIST_NUMBER_ONLY), FT_OK);
    FT_HANDLE held = nullptr;
    // The test holds index 0 until after ls_close, so the device stays busy for the whole search.
    ASSERT_EQ(FT_Open(0, &held), FT_OK);

    CapturedStream err(2);
    ls_port* port = open_default();
    ASSERT_NE(port, nullptr);
    EXPECT_STREQ(ls_get_serno(port), "FT000002");
    EXPECT_NE(err.text().find("ftdi port 0 busy\n"), std::string::npos);
    ls_close(port);
    FT_Close(held);
}

// Index 0 is foreign, and index 1 leads to a path that does not exist, so FT_Open on it fails with
// status 3. With no candidate left the search prints its closing message and returns null.
TEST_F(FtdiBackEnd, NoSuitableDeviceIsReported) {
    adapters.add(first.slave_path(), "FT000001", 0x6001);
    adapters.add(wltest::missing_device(), "FT000002", 0xE848);
    CapturedStream err(2);
    EXPECT_EQ(open_default(), nullptr);
    const std::string text = err.text();
    EXPECT_NE(text.find("FT_Open 1 failed 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Kein Device mit korrekter Pid failed 0\n"), std::string::npos) << text;
}

TEST_F(FtdiBackEnd, AThirdProductIdCanBeAcceptedAndNullPointersAcceptTheDefaults) {
    adapters.add(first.slave_path(), "FT000001", 0x6015);
    // A nonzero third id adds 0x6015 to the accepted products, and the opened device reports it
    // back through b.
    uint32_t a = 0, b = 0, c = 0x6015;
    ls_port* port = ls_open_FTDI(&a, &b, &c);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(b, 0x6015u);
    ls_close(port);

    // clear drops the earlier adapter, so the second open sees only the E849 device at index 0.
    adapters.clear();
    adapters.add(second.slave_path(), "FT000002", 0xE849);
    // All three pointers null still accept the default products.
    port = ls_open_FTDI(nullptr, nullptr, nullptr);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(ls_product_id(port), 0xE849);
    ls_close(port);
}

TEST_F(FtdiBackEnd, AWrappedDeviceGetsTheSameSetUpAndItsProductId) {
    adapters.add(first.slave_path(), "FT000001", 0xE849);
    uint32_t n = 0;
    ASSERT_EQ(FT_ListDevices(&n, nullptr, FT_LIST_NUMBER_ONLY), FT_OK);
    FT_HANDLE h = nullptr;
    ASSERT_EQ(FT_Open(0, &h), FT_OK);
    // ls_wrap_FTDI only wraps the handle and leaves functions null. ls_port_init with the FTDI ops
    // then runs the same seven set-up calls that ls_open_FTDI makes.
    ls_port* port = ls_wrap_FTDI(h);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->functions, nullptr);
    ls_port_init(port, ls_ftdi_ops());
    EXPECT_EQ(ftdi_registry::configuration_calls("FT000001"), kConfiguration);
    EXPECT_EQ(ls_product_id(port), 0xE849);
    EXPECT_EQ(ls_ftdi_handle(port), h);
    ls_close(port);
    // ls_close closed the wrapped handle, so a second close reports FT_INVALID_HANDLE.
    EXPECT_EQ(FT_Close(h), FT_INVALID_HANDLE);  // closed with the port
}

// One call to ls_set_data_characteristics: parity letter, stop bits, flow flag, and the calls it
// must append.
struct DataCase {
    char parity;
    int stop_bits;
    bool flow;
    std::vector<Call> calls;
};

TEST_F(FtdiBackEnd, DataCharacteristicsByLetterAndStopBits) {
    adapters.add(first.slave_path(), "FT000001");
    ls_port* port = open_default();
    ASSERT_NE(port, nullptr);
    // Traced mapping: N and unrecognised letters such as X or 7 give parity 0, E gives 2, O gives
    // 1, M gives 3 and S gives 4. Two stop bits set the middle argument to 2. Only flow true
    // appends FT_SetFlowControl 0x0100.
    const std::vector<DataCase> cases = {
        {'N', 1, false, {{"FT_SetBaudRate", {57600}}, {"FT_SetDataCharacteristics", {8, 0, 0}}}},
        {'X', 1, false, {{"FT_SetBaudRate", {57600}}, {"FT_SetDataCharacteristics", {8, 0, 0}}}},
        {'7', 1, false, {{"FT_SetBaudRate", {57600}}, {"FT_SetDataCharacteristics", {8, 0, 0}}}},
        {'E', 1, false, {{"FT_SetBaudRate", {57600}}, {"FT_SetDataCharacteristics", {8, 0, 2}}}},
        {'O', 2, false, {{"FT_SetBaudRate", {57600}}, {"FT_SetDataCharacteristics", {8, 2, 1}}}},
        {'M', 1, false, {{"FT_SetBaudRate", {57600}}, {"FT_SetDataCharacteristics", {8, 0, 3}}}},
        {'S',
         1,
         true,
         {{"FT_SetBaudRate", {57600}},
          {"FT_SetDataCharacteristics", {8, 0, 4}},
          {"FT_SetFlowControl", {0x0100, 0, 0}}}},
    };
    for (const auto& c : cases) {
        // The registry keeps every call for the serial number, so only the tail after before
        // belongs to this case. After opening there are 7 calls, and the first case adds 2, taken
        // from position 7.
        const size_t before = ftdi_registry::configuration_calls("FT000001").size();
        ls_set_data_characteristics(port, 57600, 8, c.parity, c.stop_bits, c.flow);
        auto calls = ftdi_registry::configuration_calls("FT000001");
        std::vector<Call> added(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end());
        EXPECT_EQ(added, c.calls) << "parity " << c.parity;
    }
    ls_close(port);
}

TEST_F(FtdiBackEnd, BytesGoBothWaysAndPurgeDropsOnlyInput) {
    adapters.add(first.slave_path(), "FT000001");
    ls_port* port = open_default();
    ASSERT_NE(port, nullptr);

    const uint8_t out[] = {0xAB, 0x01, 0x10, 0xBC};
    EXPECT_EQ(ls_write(port, out, 4), 4);
    // first.read takes up to 4 bytes from the master side, waiting at most 2000 ms.
    EXPECT_EQ(first.read(4, 2000), Bytes(out, out + 4));

    ASSERT_TRUE(first.write(Bytes{0xAE, 0x02, 0x10, 0x05, 0xC5}));
    ASSERT_TRUE(first.wait_until_slave_has(5));
    EXPECT_TRUE(ls_data_available(port));
    uint8_t in[80] = {};
    EXPECT_EQ(ls_read(port, in, 80), 5);
    EXPECT_EQ(Bytes(in, in + 5), (Bytes{0xAE, 0x02, 0x10, 0x05, 0xC5}));
    EXPECT_FALSE(ls_data_available(port));

    ASSERT_TRUE(first.write(Bytes{1, 2, 3}));
    ASSERT_TRUE(first.wait_until_slave_has(3));
    // The purge sends FT_Purge 1, narrower than the 3 sent at open, and the three waiting bytes
    // are gone, so the read finds nothing.
    ls_purge(port);
    EXPECT_EQ(ftdi_registry::configuration_calls("FT000001").back(), (Call{"FT_Purge", {1}}));
    EXPECT_EQ(ls_read(port, in, 80), 0);
    ls_close(port);
}

// Telegram reads over an adapter take exactly what each telegram carries: one that arrives in
// pieces is read whole, and one that arrives right behind another stays on the line until the
// next read.
TEST_F(FtdiBackEnd, TelegramsAreReadWholeAndInOrderHoweverTheyArrive) {
    adapters.add(first.slave_path(), "FT000001");
    wltest::CurrentChannel current(HW_FTDI);
    ls_port* port = open_default();
    ASSERT_NE(port, nullptr);
    ls_set_read_timeout(port, 5000);  // the pieces below may come slowly on a loaded machine
    tgm_buffer rx;

    // Two telegrams: command 0x10 with payload 05, command 0x11 with payload 01 02.
    const Bytes both = {0xAE, 0x02, 0x10, 0x05, 0xC5, 0xAE, 0x03, 0x11, 0x01, 0x02, 0xC5};
    ASSERT_TRUE(first.write(both));
    ASSERT_TRUE(first.wait_until_slave_has(both.size()));
    // Each frame is AE, length, command, payload, C5. The result equals the length byte, which
    // counts the command and its payload: 02 for 10 05.
    ASSERT_EQ(ls_read_tgm_packet(port, &rx), 2);
    EXPECT_EQ(tgm_command(&rx), 0x10);
    EXPECT_EQ(tgm_payload(&rx)[0], 0x05);
    uint32_t waiting = 0, sending = 0, events = 0;
    ASSERT_EQ(FT_GetStatus(ls_ftdi_handle(port), &waiting, &sending, &events), FT_OK);
    // Of 11 bytes, the first frame took 5, so 6 remain with the driver and the read did not run
    // ahead.
    EXPECT_EQ(waiting, 6u) << "the second telegram is still on the line";
    ASSERT_EQ(ls_read_tgm_packet(port, &rx), 3);
    EXPECT_EQ(tgm_command(&rx), 0x11);
    EXPECT_EQ(Bytes(tgm_payload(&rx), tgm_payload(&rx) + 2), (Bytes{0x01, 0x02}));

    // One telegram in three pieces, each written once the read has taken the one before.
    int result = 0;
    // The read runs on its own thread. wait_until_slave_drained holds back each piece until the
    // previous one is consumed, so the frame reaches the reader in at least three parts.
    std::thread reader([&] { result = ls_read_tgm_packet(port, &rx); });
    for (const Bytes& piece : {Bytes{0xAE}, Bytes{0x04, 0x12, 0x01}, Bytes{0x02, 0x03, 0xCA}}) {
        EXPECT_TRUE(first.write(piece));
        EXPECT_TRUE(first.wait_until_slave_drained(5000));
    }
    reader.join();
    // Length byte 04 covers command 0x12 and the three payload bytes.
    ASSERT_EQ(result, 4);
    EXPECT_EQ(tgm_command(&rx), 0x12);
    EXPECT_EQ(Bytes(tgm_payload(&rx), tgm_payload(&rx) + 3), (Bytes{0x01, 0x02, 0x03}));
    ls_close(port);
}

TEST_F(FtdiBackEnd, ASilentReadEndsByItsReadTimeOutNotBefore) {
    adapters.add(first.slave_path(), "FT000001");
    ls_port* port = open_default();
    ASSERT_NE(port, nullptr);
    uint8_t in[80];
    // Two time-outs show that the wait follows the value set, not a fixed device time-out.
    for (int timeout : {20, 150}) {
        ls_set_read_timeout(port, timeout);
        auto start = testsupport::Clock::now();
        EXPECT_EQ(ls_read(port, in, 80), 0);
        const long elapsed = testsupport::ms_since(start);
        // Both clocks count whole milliseconds, so either end may fall 1 ms short.
        EXPECT_GE(elapsed, timeout - 1);
        EXPECT_LT(elapsed, timeout + 2000);
    }
    // Setting the read time-out changes nothing on the device.
    EXPECT_EQ(ftdi_registry::configuration_calls("FT000001"), kConfiguration);
    // ls_set_timeout, unlike ls_set_read_timeout, issues FT_SetTimeouts, keeping the write
    // time-out of 50.
    ls_set_timeout(port, 35);
    EXPECT_EQ(ftdi_registry::configuration_calls("FT000001").back(), (Call{"FT_SetTimeouts", {35, 50}}));
    ls_close(port);
}

TEST_F(FtdiBackEnd, DriverErrorsAreReportedAndTheProcessGoesOn) {
    adapters.add(first.slave_path(), "FT000001");
    ls_port* port = open_default();
    ASSERT_NE(port, nullptr);
    // After the master hangs up, FT_Read fails with status 4, and read and write both return -1.
    first.hang_up();
    CapturedStream err(2);
    uint8_t in[80];
    EXPECT_EQ(ls_read(port, in, 80), -1);
    const uint8_t out[] = {0x55};
    EXPECT_EQ(ls_write(port, out, 1), -1);

    // A handle that the driver no longer knows: every configuration call reports and returns.
    FT_CyclePort(ls_ftdi_handle(port));
    ls_set_baudrate(port, 57600);
    ls_set_data_characteristics(port, 57600, 8, 'N', 1, false);
    ls_purge(port);
    ls_set_timeout(port, 20);
    EXPECT_STREQ(ls_get_serno(port), "");
    const std::string text = err.text();
    EXPECT_NE(text.find("FT_Read failed 4\n"), std::string::npos) << text;
    for (const char* line : {"set_baudrate failed 1\n", "purge failed 1\n", "set_timeout failed 1\n",
                             "get_active_serno failed 1\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    ls_close(port);
}

TEST_F(FtdiBackEnd, ADeadPortFailsWithoutTouchingTheDriverAndIsFreedOnce) {
    adapters.add(first.slave_path(), "FT000001");
    ls_port* port = open_default();
    ASSERT_NE(port, nullptr);
    FT_HANDLE h = ls_ftdi_handle(port);
    FT_CyclePort(h);
    // Marking the port dead clears its handle. Read then returns LS_PORT_ERROR, write returns -1,
    // the other calls do nothing, and nothing is written to descriptor 2, including during
    // ls_close.
    ls_ftdi_mark_dead(port);
    EXPECT_TRUE(ls_ftdi_is_dead(port));
    EXPECT_EQ(ls_ftdi_handle(port), nullptr);

    CapturedStream err(2);
    uint8_t in[80];
    EXPECT_EQ(ls_read(port, in, 80), LS_PORT_ERROR);
    EXPECT_EQ(ls_write(port, in, 1), -1);
    ls_purge(port);
    ls_set_baudrate(port, 57600);
    EXPECT_FALSE(ls_data_available(port));
    ls_close(port);
    EXPECT_EQ(err.text(), "");
}

}  // namespace
