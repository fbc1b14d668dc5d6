// An 847 wrench read and written end to end: the state machine with the record store opened on
// a real SQLite file, and a simulated 847 wrench behind an FTDI adapter on a pseudo-terminal.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qxlib/store/opened_store.h"
#include "records/QXlib_error.h"
#include "sim/sim_family847.h"
#include "sim/sim_layouts.h"
#include "sim/sim_scenarios.h"
#include "statemachine/QuelvStateMachine.h"
#include "support/captured_stream.h"
#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/core/libstatemachine.h"
#include "wrenchlink/link_fixture.h"

namespace drv847 {

constexpr uint32_t kSerial = 12345;

// What the slots saw; the slots are plain functions, so they report here.
struct Seen {
    std::vector<QXlib_error> errors;
    bool errorAnswer = true;  // what the error slot answers
    std::vector<int> dataComplete;
    int lockChanged = 0;
    int restarts = 0;
    int messagesRead = 0;
    std::vector<QXlib::QXlib_LastResult> lastResults;
    // Reads that stopped: why, and the error that says where.
    std::vector<std::pair<QXlib::OperationEnd, QXlib_error>> stops;
    // The machine whose reports these are, and what it told of its read at each data-complete
    // report.
    const QXlib::QuelvStateMachine* machine = nullptr;
    std::vector<QXlib::CompletedRead> completedReads;

    // For failure messages.
    std::string summary() const {
        std::string text = "data complete " + std::to_string(dataComplete.size()) + ", errors:";
        for (const auto& e : errors)
            text += " " + std::to_string(e.get_Code()) + " '" + e.get_Message() + "'";
        text += ", stops:";
        for (const auto& s : stops)
            text += " " + std::to_string(static_cast<int>(s.first)) + " " +
                    std::to_string(s.second.get_Code()) + " '" + s.second.get_Message() + "'";
        return text;
    }
    std::vector<int> codes() const {
        std::vector<int> c;
        for (const auto& e : errors) c.push_back(e.get_Code());
        return c;
    }
};

inline Seen& seen() {
    static Seen s;
    return s;
}

inline bool on_error(const QXlib_error& error) {
    seen().errors.push_back(error);
    return seen().errorAnswer;
}
inline void on_data_complete(QXlib::DeviceDataPart part) {
    seen().dataComplete.push_back(part);
    if (seen().machine != nullptr) {
        seen().completedReads.push_back(seen().machine->completedRead);
    }
}
inline void on_lock_changed() {
    ++seen().lockChanged;
}
inline void on_restart() {
    ++seen().restarts;
}
inline void on_messages_read() {
    ++seen().messagesRead;
}
inline void on_last_result(const QXlib::QXlib_LastResult& result) {
    seen().lastResults.push_back(result);
}
inline void on_operation_ended(QXlib::OperationEnd end, const QXlib_error& detail) {
    seen().stops.emplace_back(end, detail);
}

// The example contents of an 847 wrench: direct joint, joints 1 and 2, the sequences "WHEEL"
// (1, 2, 1) and the one-step sequence of joint 2, three results of sequence 0, presets with a
// password; lower range limit 10 N·m.
inline sim::Scenario847 example() {
    sim::Scenario847 s = sim::example_scenario_847();
    s.lower_limit = 10000;
    s.upper_limit = 100000;
    s.presets.password_on = true;
    s.presets.password = 1234;
    s.joints[1].joining_torque = 15000;  // the angle method needs one inside the range
    return s;
}

// Identification telegrams of the link's core; the driver's own follow them.
inline bool identification(uint8_t command) {
    return command == 0xBF || command == 0xB7 || command == 0x02;
}

class Driver847 : public storetest::OpenedStore {
protected:
    Driver847() {
        seen() = Seen();
        seen().machine = &machine;
        machine.cb_Error = on_error;
        machine.cb_DeviceDataComplete = on_data_complete;
        machine.cb_LockChanged = on_lock_changed;
        machine.cb_DeviceRestart = on_restart;
        machine.cb_MessagesRead = on_messages_read;
        machine.cb_LastResult = on_last_result;
        machine.cb_OperationEnded = on_operation_ended;
    }
    ~Driver847() override {
        // The wrench's handlers use the family: the wrench stops answering before the family goes.
        wrench.reset();
        family.reset();
    }

    static sim::DeviceInfo info(uint8_t typeCode, uint8_t major, uint8_t minor, uint8_t patch) {
        sim::DeviceInfo i;
        i.mode = 1;
        i.type_code = typeCode;
        i.serial_number = kSerial;
        i.firmware_version = {patch, minor, major, 0};
        return i;
    }
    // The wrench on its pty (not yet reached by the machine).
    void place(const sim::Scenario847& scenario, uint8_t typeCode = 20, uint8_t major = 2, uint8_t minor = 8,
               uint8_t patch = 0) {
        wrench = std::make_unique<wltest::WrenchOnPty>(info(typeCode, major, minor, patch));
        family = std::make_unique<sim::Family847>(wrench->wrench, scenario);
        adapters.add(wrench->path(), "FT012345");
    }
    void connect(const sim::Scenario847& scenario, uint8_t typeCode = 20, uint8_t major = 2,
                 uint8_t minor = 8, uint8_t patch = 0) {
        place(scenario, typeCode, major, minor, patch);
        ASSERT_TRUE(machine.manageHardware(HW_FTDI, 0x0403, 0xE848));
    }

    bool stepUntil(const std::function<bool()>& done, int maxSteps = 20000) {
        for (int i = 0; i < maxSteps && !done(); ++i) machine.step();
        return done();
    }
    int step() const { return machine.machine()->target_substate; }
    // The first read pass is over: its data is complete and the machine pings.
    bool readDone(size_t completes = 1) {
        return seen().dataComplete.size() >= completes && step() == QXlib::QuelvStateMachine::kStepPing;
    }

    // The driver's telegrams as tokens: the command in hex, "/sub id" for the information
    // request; runs of one token collapse into "token*".
    std::vector<std::string> wire(bool collapse = true) const {
        std::vector<std::string> tokens;
        for (const sim::Telegram& t : wrench->wrench.received()) {
            if (!t.checksum_ok || identification(t.command))
                continue;
            char text[16];
            if (t.command == 0xC3 && t.payload.size() > 4)
                std::snprintf(text, sizeof text, "C3/%02X", t.payload[4]);
            else
                std::snprintf(text, sizeof text, "%02X", t.command);
            std::string token = text;
            if (collapse && !tokens.empty() && (tokens.back() == token || tokens.back() == token + "*")) {
                tokens.back() = token + "*";
                continue;
            }
            tokens.push_back(token);
        }
        return tokens;
    }
    int sentWith(uint8_t command) const {
        int n = 0;
        for (const auto& t : wrench->wrench.received()) n += t.command == command ? 1 : 0;
        return n;
    }
    int rows(const std::string& table) { return count("select count(*) from " + table); }
    // Keep-alives (the information request with sub id 0xFF) the wrench received so far.
    int pings() const {
        int n = 0;
        for (const auto& t : wrench->wrench.received())
            n += t.command == 0xC3 && t.payload.size() > 4 && t.payload[4] == 0xFF ? 1 : 0;
        return n;
    }

    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;  // no COM port leads anywhere
    std::unique_ptr<sim::Family847> family;
    std::unique_ptr<wltest::WrenchOnPty> wrench;
    // Standard output since the start (or the last clearLog).
    std::string log() {
        logged_ += out_->text();
        out_ = std::make_unique<testsupport::CapturedStream>(1);
        return logged_;
    }
    void clearLog() {
        log();
        logged_.clear();
    }

private:
    std::unique_ptr<testsupport::CapturedStream> out_ = std::make_unique<testsupport::CapturedStream>(1);
    std::string logged_;
};

}  // namespace drv847
