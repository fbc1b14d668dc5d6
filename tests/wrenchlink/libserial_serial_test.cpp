// The COM-port back end against the COM-port stand-in, with ports that lead to pseudo-terminals.

#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "comport/comport.h"
#include "support/captured_stream.h"
#include "support/elapsed.h"
#include "support/pty_pair.h"
#include "support/temp_dir.h"
#include "wrenchlink/backends/libserial_serial.h"
#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/link_fixture.h"
#include "wrenchlink/scripted_port.h"

using testsupport::Bytes;
using testsupport::CapturedStream;
using testsupport::PtyPair;
using wltest::ComPorts;

namespace {

// ComPorts maps COM numbers to pty slave paths, and one pair serves most tests.
struct ComBackEnd : ::testing::Test {
    ComPorts ports;
    PtyPair pty;
};

// Only COM5 is mapped, yet a scan started at 77 with a found pointer reaches it. The channel
// records COM5, resets open_param2 from 9 to 0 and switches to HW_SERIAL.
TEST_F(ComBackEnd, AScanSkipsMissingPortsAndReportsThePortThatOpened) {
    ports.map(5, pty.slave_path());
    wltest::CurrentChannel current(HW_NONE);
    channel_current()->open_param2 = 9;
    uint32_t found = 0;
    ls_port* port = ls_open_SERIAL(77, &found);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(found, 5u);
    EXPECT_EQ(channel_current()->com_port, 5);
    EXPECT_EQ(channel_current()->open_param2, 0);
    EXPECT_EQ(channel_current()->hardware_type, HW_SERIAL);
    ls_close(port);
}

TEST_F(ComBackEnd, WithoutFoundOnlyTheGivenPortIsTriedEvenAbove64) {
    ports.map(6, pty.slave_path());
    // With a null found pointer only COM5 is tried, and it fails although COM6 exists. A scan from
    // 1 does reach COM6.
    EXPECT_EQ(ls_open_SERIAL(5, nullptr), nullptr);
    uint32_t found = 0;
    ls_port* scanned = ls_open_SERIAL(1, &found);
    EXPECT_NE(scanned, nullptr) << "the scan finds COM6";
    ls_close(scanned);
    PtyPair far;
    ports.map(70, far.slave_path());
    // A port named directly may lie above 64 and still opens.
    ls_port* port = ls_open_SERIAL(70, nullptr);
    ASSERT_NE(port, nullptr);
    ls_close(port);
}

TEST_F(ComBackEnd, TheSerialTraceNamesEveryTryAndEveryRead) {
    ports.map(2, pty.slave_path());
    testsupport::TempDir logs;
    // Verbose output goes to files in the temporary directory. Both settings are reset after the
    // port closes, so later tests write no trace.
    ls_set_log_dir(logs.path().c_str());
    ls_set_verbose(true);
    ASSERT_TRUE(ls_verbose_on());
    uint32_t found = 0;
    ls_port* port = ls_open_SERIAL(0, &found);
    ASSERT_NE(port, nullptr);
    ASSERT_TRUE(pty.write(Bytes{'A'}));
    ASSERT_TRUE(pty.wait_until_slave_has(1));
    uint8_t byte = 0;
    EXPECT_EQ(ls_read(port, &byte, 1), 1);
    ls_close(port);
    ls_set_verbose(false);
    ls_set_log_dir("");

    // only_file_in expects the trace to be in a single file. The scan from 0 tries COM1, opens
    // COM2 and stops, so COM3 never appears. The read byte is logged as hex 41 and as the
    // character A.
    const std::string log = wltest::only_file_in(logs.path());
    EXPECT_NE(log.find("try to open \\\\.\\COM1 with handle 0x"), std::string::npos) << log;
    EXPECT_NE(log.find("try to open \\\\.\\COM2 with handle 0x"), std::string::npos) << log;
    EXPECT_EQ(log.find("COM3"), std::string::npos) << log;
    EXPECT_NE(log.find("ReadFILE returned: 1, bytes read 1\nReadFile Byte read: 41 (A)\n"), std::string::npos)
        << log;
}

TEST_F(ComBackEnd, PortParametersAndFixedTimeOuts) {
    ports.map(3, pty.slave_path());
    win32::HANDLE h = win32::CreateFileA("\\\\.\\COM3", win32::GENERIC_READ | win32::GENERIC_WRITE, 0,
                                         nullptr, win32::OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, win32::INVALID_HANDLE_VALUE);
    ls_port* port = ls_wrap_SERIAL(h);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->functions, nullptr);
    ls_port_init(port, ls_serial_ops());

    // Whatever read time-out is asked for, the port keeps the same COMMTIMEOUTS, and the write
    // constant of 2000 bounds every write.
    for (int asked : {1, 20, 5000}) {
        ls_set_read_timeout(port, asked);
        win32::COMMTIMEOUTS t;
        ASSERT_TRUE(win32::GetCommTimeouts(h, &t));
        EXPECT_EQ(t.ReadIntervalTimeout, win32::MAXDWORD);
        EXPECT_EQ(t.ReadTotalTimeoutMultiplier, 2u);
        EXPECT_EQ(t.ReadTotalTimeoutConstant, 300u);
        EXPECT_EQ(t.WriteTotalTimeoutMultiplier, 0u);
        EXPECT_EQ(t.WriteTotalTimeoutConstant, 2000u) << "a write never waits for ever";
    }

    // N with 2 stop bits and flow sets TWOSTOPBITS, CTS and DSR output flow, and abort-on-error.
    ls_set_data_characteristics(port, 57600, 8, 'N', 2, true);
    win32::DCB dcb;
    ASSERT_TRUE(win32::GetCommState(h, &dcb));
    EXPECT_EQ(dcb.BaudRate, 57600u);
    EXPECT_EQ(dcb.StopBits, win32::TWOSTOPBITS);
    EXPECT_EQ(dcb.fOutxCtsFlow, 1u);
    EXPECT_EQ(dcb.fOutxDsrFlow, 1u);
    EXPECT_EQ(dcb.fAbortOnError, 1u);

    // ls_set_baudrate also resets the frame to 8 data bits, no parity and one stop bit.
    ls_set_baudrate(port, 115200);
    ASSERT_TRUE(win32::GetCommState(h, &dcb));
    EXPECT_EQ(dcb.BaudRate, 115200u);
    EXPECT_EQ(dcb.StopBits, win32::ONESTOPBIT);
    EXPECT_EQ(dcb.ByteSize, 8);
    EXPECT_EQ(dcb.Parity, win32::NOPARITY);

    ls_set_data_characteristics(port, 115200, 8, 'X', 1, false);
    ASSERT_TRUE(win32::GetCommState(h, &dcb));
    EXPECT_EQ(dcb.StopBits, win32::ONESTOPBIT);
    EXPECT_EQ(dcb.fOutxCtsFlow, 0u);

    // The COM back end reports product 72 and no serial number. data_available is true here even
    // with no bytes waiting.
    EXPECT_EQ(ls_product_id(port), 72);
    EXPECT_EQ(ls_get_serno(port), nullptr);
    EXPECT_TRUE(ls_data_available(port));
    ls_close(port);
    // The wrapped handle was closed by ls_close, so closing it again fails.
    EXPECT_FALSE(win32::CloseHandle(h)) << "closed with the port";
}

TEST_F(ComBackEnd, ASilentReadWaitsForTheFixedTimeOut) {
    ports.map(5, pty.slave_path());
    ls_port* port = ls_open_SERIAL(5, nullptr);
    ASSERT_NE(port, nullptr);
    ls_set_read_timeout(port, 1);
    uint8_t byte;
    auto start = testsupport::Clock::now();
    EXPECT_EQ(ls_read(port, &byte, 1), 0);
    const long elapsed = testsupport::ms_since(start);
    // Asking for 1 ms changes nothing. A one-byte read waits ReadTotalTimeoutConstant 300 plus
    // multiplier 2 × 1 byte, so 302 ms.
    EXPECT_GE(elapsed, 302);
    EXPECT_LT(elapsed, 3000);
    ls_close(port);
}

TEST_F(ComBackEnd, PurgeThrowsAwayWaitingInput) {
    ports.map(5, pty.slave_path());
    ls_port* port = ls_open_SERIAL(5, nullptr);
    ASSERT_NE(port, nullptr);
    ASSERT_TRUE(pty.write(std::string("PXC_OK\r\n")));
    ASSERT_TRUE(pty.wait_until_slave_has(8));
    // The purge drops all 8 bytes of PXC_OK CR LF, so the next byte read is the 0x42 written
    // afterwards.
    ls_purge(port);
    ASSERT_TRUE(pty.write(Bytes{0x42}));
    ASSERT_TRUE(pty.wait_until_slave_has(1));
    uint8_t byte = 0;
    EXPECT_EQ(ls_read(port, &byte, 1), 1);
    EXPECT_EQ(byte, 0x42);
    ls_close(port);
}

TEST_F(ComBackEnd, AFailingReadGivesUpOnlyAfterTheReceiveWindowAndDoesNotSpin) {
    ports.map(5, pty.slave_path());
    ls_port* port = ls_open_SERIAL(5, nullptr);
    ASSERT_NE(port, nullptr);
    ASSERT_TRUE(pty.write(Bytes{0x42}));
    ASSERT_TRUE(pty.wait_until_slave_has(1));
    uint8_t byte = 0;
    ASSERT_EQ(ls_read(port, &byte, 1), 1);  // the window starts again here

    auto start = testsupport::Clock::now();
    pty.hang_up();
    const long cpu_before = testsupport::thread_cpu_ms();
    // Once the line is gone, the read retries until about 2000 ms after the last successful read,
    // then returns LS_PORT_ERROR. Little CPU time is used meanwhile.
    EXPECT_EQ(ls_read(port, &byte, 1), LS_PORT_ERROR);
    const long elapsed = testsupport::ms_since(start);
    const long cpu = testsupport::thread_cpu_ms() - cpu_before;
    // The window opened with the read above, a moment before start, and is counted in
    // whole milliseconds.
    EXPECT_GE(elapsed, 1990);
    EXPECT_LT(elapsed, 6000);
    EXPECT_LT(cpu, 500) << "the retries must wait, not spin";

    // The window has passed: the next failing read gives up at once.
    start = testsupport::Clock::now();
    EXPECT_EQ(ls_read(port, &byte, 1), LS_PORT_ERROR);
    EXPECT_LT(testsupport::ms_since(start), 1000);

    // Opening a port starts the window again.
    ls_serial_restart_deadline();
    start = testsupport::Clock::now();
    EXPECT_EQ(ls_read(port, &byte, 1), LS_PORT_ERROR);
    EXPECT_GE(testsupport::ms_since(start), 1990);
    ls_close(port);
}

TEST_F(ComBackEnd, WritesGoOutAndAFailedWriteGivesMinusOne) {
    ports.map(5, pty.slave_path());
    ls_port* port = ls_open_SERIAL(5, nullptr);
    ASSERT_NE(port, nullptr);
    const uint8_t out[] = {0xAB, 0x01, 0x10, 0xBC, 0x0D, 0x0A, 0x11};
    EXPECT_EQ(ls_write(port, out, 7), 7);
    EXPECT_EQ(pty.read(7, 2000), Bytes(out, out + 7));
    pty.hang_up();
    // After the hang-up the write cannot deliver and returns -1.
    EXPECT_EQ(ls_write(port, out, 7), -1);
    ls_close(port);
}

// Nobody reads the far side: the line takes bytes until its queues are full and then stalls.
// The write gives up after its time-out and fails, so that the channel drops the port.
TEST_F(ComBackEnd, AWriteToAStalledLineFailsAfterItsTimeOut) {
    ports.map(5, pty.slave_path());
    ls_port* port = ls_open_SERIAL(5, nullptr);
    ASSERT_NE(port, nullptr);
    // One mebibyte is more than the pty queues hold when nobody reads, so the write must stall.
    const std::vector<uint8_t> flood(1 << 20, 0x55);
    std::promise<int> result;
    std::future<int> written = result.get_future();
    std::thread writer(
        [&] { result.set_value(ls_write(port, flood.data(), static_cast<int>(flood.size()))); });
    // Twenty seconds leaves ample room for the 2000 ms write time-out.
    const bool ended = written.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the write still waits for the stalled line";
    if (!ended) {
        // Let the writer finish so that the test can end.
        while (written.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            pty.read(1 << 16, 10);
    }
    writer.join();
    EXPECT_EQ(written.get(), -1) << "a write cut short by its time-out is a failed write";
    ls_close(port);
}

}  // namespace
