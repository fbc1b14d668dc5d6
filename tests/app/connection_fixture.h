#pragma once

// What the connection-control tests share: the wrench state machine with its 847 driver and a
// simulated 847 wrench behind an FTDI adapter on a pseudo-terminal, and waiting on a condition
// while Qt events are served.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "SQLerror.h"
#include "records/QXlib_error.h"
#include "sim/sim_family847.h"
#include "statemachine/QuelvStateMachine.h"
#include "wrenchlink/link_fixture.h"

namespace conntest {

constexpr uint32_t kSerial = 12345;
constexpr int kWaitMs = 30000;

// Serves this thread's events until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = kWaitMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > timeoutMs) {
            return done();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// What the next send of the machine below throws, if anything.
enum class SendFault { None, LibraryError, DatabaseError, OtherError };

// The state machine with the real 847 driver in the family maps. TEST SEAM (the only piece that
// is not the real one): the 847 send operation is wrapped, so that a test can count the send
// decisions and make the next one throw as a driver or the store beneath it may; the driver's
// own send follows unless it throws.
class Machine : public QXlib::QuelvStateMachine {
public:
    Machine() { familyMaps().send[847] = static_cast<SendOperation>(&Machine::countedSend); }
    ~Machine() override { BuildFamilyMaps(); }

    bool countedSend(int parameter, bool& keepLocked) {
        ++sends;
        const SendFault fault = nextFault.exchange(SendFault::None);
        switch (fault) {
            case SendFault::LibraryError:
                throw QXlib_error(QXLIB_ERR_PROTOCOL, "stand-in protocol fault");
            case SendFault::DatabaseError:
                throw SQLerror_base("stand-in", 5, "database is locked");
            case SendFault::OtherError:
                throw std::runtime_error("stand-in failure");
            case SendFault::None:
                break;
        }
        return send_next_tgm_847(parameter, keepLocked);
    }

    std::atomic<int> sends{0};
    std::atomic<SendFault> nextFault{SendFault::None};

    bool stepUntil(const std::function<bool()>& done, int maxSteps = 400) {
        for (int i = 0; i < maxSteps && !done(); ++i) step();
        return done();
    }
    bool online() {
        auto content = LockContent();
        return get_Device().IsOnline();
    }
};

inline sim::DeviceInfo wrenchInfo(uint8_t typeCode = 20, uint32_t serial = kSerial) {
    sim::DeviceInfo info;
    info.mode = 1;
    info.type_code = typeCode;
    info.serial_number = serial;
    return info;
}

// A simulated 847 wrench (serial number 12345) behind an FTDI adapter; no COM port leads anywhere.
struct WrenchOnFtdi {
    explicit WrenchOnFtdi(uint8_t typeCode = 20)
        : wrench(std::make_unique<wltest::WrenchOnPty>(wrenchInfo(typeCode))),
          family(std::make_unique<sim::Family847>(wrench->wrench, sim::Scenario847())) {
        adapters.add(wrench->path(), "FT012345");
    }
    ~WrenchOnFtdi() {
        // The wrench's handlers use the family: the wrench stops answering before the family goes.
        wrench.reset();
        family.reset();
    }
    int telegramsWithCommand(uint8_t command) const {
        int n = 0;
        for (const auto& t : wrench->wrench.received()) n += t.command == command ? 1 : 0;
        return n;
    }

    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;
    std::unique_ptr<wltest::WrenchOnPty> wrench;
    std::unique_ptr<sim::Family847> family;
};

}  // namespace conntest
