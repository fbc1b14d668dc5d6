// The 846 and 874 drivers end to end: the state machine with the record store opened on a real
// SQLite file, and a simulated wrench of the family behind an FTDI adapter on a pseudo-terminal.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver847_fixture.h"
#include "sim/sim_family846.h"
#include "sim/sim_family874.h"

namespace drvold {

using drv847::seen;
using drv847::Seen;
using QXlib::QuelvStateMachine;

constexpr uint32_t kSerial = 12345;

// What every family test shares: the slots, stepping, the driver's telegrams and the log.
class FamilyDriver : public storetest::OpenedStore {
protected:
    FamilyDriver() {
        seen() = Seen();
        seen().machine = &machine;
        machine.cb_Error = drv847::on_error;
        machine.cb_DeviceDataComplete = drv847::on_data_complete;
        machine.cb_OperationEnded = drv847::on_operation_ended;
    }

    static sim::DeviceInfo info(uint8_t typeCode, uint8_t hardware, uint8_t major) {
        sim::DeviceInfo i;
        i.mode = 1;
        i.type_code = typeCode;
        i.hardware_version = hardware;
        i.serial_number = kSerial;
        i.firmware_version = {0, 1, major, 0};
        return i;
    }
    void placeWrench(const sim::DeviceInfo& info) {
        wrench = std::make_unique<wltest::WrenchOnPty>(info);
        adapters.add(wrench->path(), "FT012345");
    }
    void reach() { ASSERT_TRUE(machine.manageHardware(HW_FTDI, 0x0403, 0xE848)); }

    bool stepUntil(const std::function<bool()>& done, int maxSteps = 20000) {
        for (int i = 0; i < maxSteps && !done(); ++i) machine.step();
        return done();
    }
    int step() const { return machine.machine()->target_substate; }
    // The read pass is over: its data is complete and the machine pings.
    bool readDone(size_t completes = 1) {
        return seen().dataComplete.size() >= completes && step() == QuelvStateMachine::kStepPing;
    }
    // Steps until the machine pings; exceptions thrown by the step are kept.
    void stepToPing() {
        for (int i = 0; i < 20000 && step() != QuelvStateMachine::kStepPing; ++i) {
            try {
                machine.step();
            } catch (const QXlib_error& error) {
                thrownCode = error.get_Code();
                thrown = error.get_Message();
            }
        }
        ASSERT_EQ(step(), QuelvStateMachine::kStepPing) << seen().summary();
    }

    // The driver's telegrams from its first information request on, as the command in hex;
    // a run of one command (a read of many records, or a request sent again after a time-out)
    // is one token. The identification requests are left out.
    std::vector<std::string> wire() const {
        std::vector<std::string> tokens;
        bool begun = false;
        for (const sim::Telegram& t : wrench->wrench.received()) {
            begun = begun || t.command == 0x01;
            if (!begun || !t.checksum_ok || t.command == 0xBF || t.command == 0xB7)
                continue;
            char text[8];
            std::snprintf(text, sizeof text, "%02X", t.command);
            if (tokens.empty() || tokens.back() != text)
                tokens.push_back(text);
        }
        return tokens;
    }
    // The telegrams with this command; a telegram sent again after a time-out counts once.
    std::vector<sim::Telegram> sent(uint8_t command) const {
        std::vector<sim::Telegram> found;
        for (const auto& t : wrench->wrench.received())
            if (t.command == command && (found.empty() || found.back().payload != t.payload))
                found.push_back(t);
        return found;
    }
    int sentWith(uint8_t command) const { return static_cast<int>(sent(command).size()); }
    // Every telegram with this command, a repetition included (a ping repeats itself).
    int received(uint8_t command) const {
        int n = 0;
        for (const auto& t : wrench->wrench.received()) n += t.command == command ? 1 : 0;
        return n;
    }
    int rows(const std::string& table) { return count("select count(*) from " + table); }

    // Standard output since the start (or the last clearLog).
    std::string log() {
        logged_ += out_->text();
        out_ = std::make_unique<testsupport::CapturedStream>(1);
        return logged_;
    }
    bool logged(const std::string& text) { return log().find(text) != std::string::npos; }

    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;  // no COM port leads anywhere
    std::unique_ptr<wltest::WrenchOnPty> wrench;
    int thrownCode = 0;
    std::string thrown;

private:
    std::unique_ptr<testsupport::CapturedStream> out_ = std::make_unique<testsupport::CapturedStream>(1);
    std::string logged_;
};

// An 846 wrench (type code 19): hardware revision 1 is the older variant, 2 the newer.
class Driver846 : public FamilyDriver {
protected:
    ~Driver846() override {
        // The wrench's handlers use the family: the wrench stops answering before the family goes.
        wrench.reset();
        family.reset();
    }
    void place(const sim::Scenario846& scenario, bool older, uint8_t firmwareMajor = 5) {
        placeWrench(info(19, older ? 1 : 2, firmwareMajor));
        family = std::make_unique<sim::Family846>(wrench->wrench, scenario);
    }
    void connect(const sim::Scenario846& scenario, bool older, uint8_t firmwareMajor = 5) {
        place(scenario, older, firmwareMajor);
        reach();
    }
    std::unique_ptr<sim::Family846> family;
};

// An 874 wrench (type code 3).
class Driver874 : public FamilyDriver {
protected:
    ~Driver874() override {
        wrench.reset();
        family.reset();
    }
    void place(const sim::Scenario874& scenario) {
        placeWrench(info(3, 1, 1));
        family = std::make_unique<sim::Family874>(wrench->wrench, scenario);
    }
    void connect(const sim::Scenario874& scenario) {
        place(scenario);
        reach();
    }
    std::unique_ptr<sim::Family874> family;
};

}  // namespace drvold
