/*
 * Stands in for a serial port under the port layer: reads play back a queued script of byte chunks
 * and bare results, writes are collected, and every other operation is logged by name for the test
 * to compare. Each op is a plain function that finds its ScriptedPort through the record holding
 * the port, whose owner is set before the port is initialised. CurrentChannel, UsbContext and
 * FakeClock each install a global of the port layer for one scope and take it down in their
 * destructors.
 */
#include "wrenchlink/scripted_port.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "usb/usb_ops.h"
#include "wrenchlink/backends/libserial_usb.h"

namespace wltest {

ScriptedPort::ScriptedPort(bool packet_reads, bool whole_reports) {
    // The ops are positional; the two trailing flags choose packet reads and whole reports.
    ops_ = ls_port_ops{op_read,
                       op_write,
                       op_set_baudrate,
                       op_set_data_characteristics,
                       op_purge,
                       op_close,
                       op_set_read_timeout,
                       op_set_timeout,
                       op_data_available,
                       op_product_id,
                       op_get_active_serno,
                       static_cast<uint8_t>(packet_reads ? 1 : 0),
                       static_cast<uint8_t>(whole_reports ? 1 : 0)};
    record_.owner = this;
    ls_port_init(&record_.base, &ops_);
}

ScriptedPort::~ScriptedPort() {
    // Only when op_close has not already dumped the port.
    if (!closed_)
        ls_port_close_dump(port());
}

void ScriptedPort::add_chunk(Bytes bytes) {
    // A chunk step carries result 0; a chunk with no bytes therefore plays as a read returning 0.
    script_.push_back(Step{std::move(bytes), 0});
}

void ScriptedPort::add_result(int result) {
    script_.push_back(Step{{}, result});
}

ScriptedPort* ScriptedPort::of(ls_port* port) {
    // The cast assumes the port lies at the start of the record.
    return reinterpret_cast<Record*>(port)->owner;
}

int ScriptedPort::op_read(ls_port* port, uint8_t* buffer, int max_count) {
    ScriptedPort* self = of(port);
    self->requested_.push_back(max_count);
    // An empty script reads as 0 bytes; every call's max_count is kept in requested_ first.
    if (self->script_.empty())
        return 0;
    Step& step = self->script_.front();
    if (step.bytes.empty()) {
        const int result = step.result;
        self->script_.pop_front();
        return result;
    }
    // A chunk of 10 bytes read with max 4 gives 4, then 4, then 2, and only the last read removes
    // the step.
    const size_t n = std::min(step.bytes.size(), static_cast<size_t>(max_count));
    std::memcpy(buffer, step.bytes.data(), n);
    step.bytes.erase(step.bytes.begin(), step.bytes.begin() + static_cast<std::ptrdiff_t>(n));
    if (step.bytes.empty())
        self->script_.pop_front();
    return static_cast<int>(n);
}

int ScriptedPort::op_write(ls_port* port, const uint8_t* bytes, int count) {
    ScriptedPort* self = of(port);
    self->written_.insert(self->written_.end(), bytes, bytes + count);
    // Every byte is kept even when a forced result is returned.
    return self->write_result_set_ ? self->write_result_ : count;
}

void ScriptedPort::op_set_baudrate(ls_port* port, int baud) {
    of(port)->calls_.push_back("set_baudrate(" + std::to_string(baud) + ")");
}

void ScriptedPort::op_set_data_characteristics(ls_port* port, int baud, int bits, char parity, int stop,
                                               bool flow) {
    of(port)->calls_.push_back("set_data_characteristics(" + std::to_string(baud) + "," +
                               std::to_string(bits) + "," + std::string(1, parity) + "," +
                               std::to_string(stop) + "," + (flow ? "flow" : "noflow") + ")");
}

void ScriptedPort::op_purge(ls_port* port) {
    of(port)->calls_.push_back("purge()");
}

void ScriptedPort::op_close(ls_port* port) {
    ScriptedPort* self = of(port);
    self->calls_.push_back("close()");
    ls_port_close_dump(port);
    // Marks the port so the destructor does not dump it a second time.
    self->closed_ = true;
}

void ScriptedPort::op_set_read_timeout(ls_port* port, int ms) {
    of(port)->calls_.push_back("set_read_timeout(" + std::to_string(ms) + ")");
}

void ScriptedPort::op_set_timeout(ls_port* port, int ms) {
    of(port)->calls_.push_back("set_timeout(" + std::to_string(ms) + ")");
}

bool ScriptedPort::op_data_available(ls_port* port) {
    ScriptedPort* self = of(port);
    self->calls_.push_back("data_available()");
    // Result-only steps count as pending data too.
    return !self->script_.empty();
}

uint16_t ScriptedPort::op_product_id(ls_port* port) {
    of(port)->calls_.push_back("product_id()");
    return 0xE848;
}

const char* ScriptedPort::op_get_active_serno(ls_port* port) {
    of(port)->calls_.push_back("get_active_serno()");
    return "SCRIPT01";
}

// The channel in use is saved before this one is set, so nested scopes restore in reverse order.
CurrentChannel::CurrentChannel(HardwareType type) : previous_(channel_current()) {
    channel_.hardware_type = type;
    channel_set_current(&channel_);
}

CurrentChannel::~CurrentChannel() {
    channel_set_current(previous_);
}

UsbContext::UsbContext() : init_result_(usb_ops_current().init(&context_)) {
    // The context is handed to the port layer only when init succeeded; the destructor likewise
    // skips exit on failure.
    if (init_result_ == 0)
        ls_usb_set_context(context_, true);
    ls_forget_search_reports();  // nothing has been said about this bus yet
}

UsbContext::~UsbContext() {
    if (init_result_ != 0)
        return;
    usb_ops_current().exit(context_);
    ls_usb_set_context(nullptr, false);
}

namespace {
// Kept at file scope because the clock source is a plain function with no object.
std::vector<uint32_t> g_readings;
size_t g_next_reading = 0;
}  // namespace

FakeClock::FakeClock(std::vector<uint32_t> readings) {
    g_readings = std::move(readings);
    g_next_reading = 0;
    ls_set_millis_source(&FakeClock::now);
}

FakeClock::~FakeClock() {
    ls_set_millis_source(nullptr);
}

uint32_t FakeClock::now() {
    if (g_readings.empty())
        return 0;
    // Readings {10, 20} give 10, then 20 for every later call: the index stops at the last
    // reading. Without readings the time is 0.
    const uint32_t value = g_readings[std::min(g_next_reading, g_readings.size() - 1)];
    ++g_next_reading;
    return value;
}

}  // namespace wltest
