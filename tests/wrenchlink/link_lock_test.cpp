// The link lock of StateMachine: the observer thread steps the link while the user interface
// asks it for devices, connects serial numbers and switches modes. Run these cases in the
// ThreadSanitizer build as well (see scripts/test.sh), where a missing lock shows as a report.

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/captured_stream.h"
#include "wrenchlink/core/StateMachine.h"
#include "wrenchlink/link_fixture.h"

using testsupport::CapturedStream;
using wltest::ComPorts;
using wltest::FtdiAdapters;
using wltest::WrenchOnPty;

namespace {

struct LinkLock : ::testing::Test {
    FtdiAdapters adapters;  // none: direct mode finds no port
    ComPorts ports;
};

// While another thread holds the lock, each operation waits for it. Each case gets a fresh link.
TEST_F(LinkLock, EveryOperationOnTheLinkWaitsForIt) {
    struct Case {
        const char* name;
        std::function<void(StateMachine&)> call;
    };
    const std::vector<Case> cases = {
        {"step", [](StateMachine& sm) { sm.step(); }},
        {"connectToSN", [](StateMachine& sm) { sm.connectToSN("1001"); }},
        {"getDeviceList", [](StateMachine& sm) { sm.getDeviceList(); }},
        {"isConnectedTransparent", [](StateMachine& sm) { sm.isConnectedTransparent(); }},
        {"requestDetection", [](StateMachine& sm) { sm.requestDetection(); }},
        {"isDetecting", [](StateMachine& sm) { sm.isDetecting(); }},
        {"isDirectConnection", [](StateMachine& sm) { sm.isDirectConnection(0); }},
        {"setSlotBusy", [](StateMachine& sm) { sm.setSlotBusy(true); }},
        {"resetSlot", [](StateMachine& sm) { sm.resetSlot(); }},
        {"isSlotOpen", [](StateMachine& sm) { sm.isSlotOpen(); }},
        {"manageHardware", [](StateMachine& sm) { sm.manageHardware(HW_SERIAL, 5, 0); }},
        {"unmanageHardware", [](StateMachine& sm) { sm.unmanageHardware(HW_SERIAL); }},
        {"isHardwareManaged", [](StateMachine& sm) { sm.isHardwareManaged(HW_SERIAL); }},
        {"enterManagedMode", [](StateMachine& sm) { sm.enterManagedMode(); }},
        {"leaveManagedMode", [](StateMachine& sm) { sm.leaveManagedMode(); }},
        {"isManagedMode", [](StateMachine& sm) { sm.isManagedMode(); }},
        {"mode", [](StateMachine& sm) { sm.mode(); }},
        {"disconnectDevice", [](StateMachine& sm) { sm.disconnectDevice(); }},
        {"setIdleCounter", [](StateMachine& sm) { sm.setIdleCounter(3); }},
        {"startTelegram", [](StateMachine& sm) { sm.startTelegram(0x30); }},
        {"sendTelegram", [](StateMachine& sm) { sm.sendTelegram(); }},
        {"lastCommand", [](StateMachine& sm) { sm.lastCommand(); }},
        {"getChannel", [](StateMachine& sm) { sm.getChannel(); }},
        {"closeChannel", [](StateMachine& sm) { sm.closeChannel(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CapturedStream out(1), err(2);
        StateMachine sm(0, 0);
        std::atomic<bool> done{false};
        std::unique_lock<std::recursive_mutex> held(sm.linkLock());
        std::thread panel([&] {
            c.call(sm);
            done = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(done) << "ran while the lock was held elsewhere";
        held.unlock();
        panel.join();
        EXPECT_TRUE(done);
    }
}

// An owner that looks from another thread whether the lock is free while its callbacks run.
class LockWitness : public StateMachine {
public:
    LockWitness() : StateMachine(0, 0) {}
    bool stateReached() override {
        look();
        return false;
    }
    bool sendNextTelegram() override {
        look();
        return false;
    }
    int looks = 0;
    int freeSeen = 0;

private:
    void look() {
        ++looks;
        auto free = std::async(std::launch::async, [this] {
            if (!linkLock().try_lock())
                return false;
            linkLock().unlock();
            return true;
        });
        freeSeen += free.get() ? 1 : 0;
    }
};

TEST_F(LinkLock, AStepHoldsItThroughTheOwnersCallbacks) {
    LockWitness sm;
    for (int i = 0; i < 3; ++i) sm.step();
    EXPECT_GT(sm.looks, 0);
    EXPECT_EQ(sm.freeSeen, 0);
}

// The observer steps a managed link with an FTDI wrench while the connection panel's calls come
// from another thread: detection requests, device lists, connecting (which replaces the channel
// the step works on), mode and slot questions. Without the lock this shows as data races in the
// ThreadSanitizer build and can free the channel under the step.
TEST_F(LinkLock, TheObserverAndThePanelDoNotRaceInsideTheLink) {
    sim::DeviceInfo info;
    info.mode = 1;
    info.type_code = 20;
    info.serial_number = 77;
    WrenchOnPty wrench(info);
    adapters.add(wrench.path(), "FT000077");
    CapturedStream out(1), err(2);
    StateMachine sm(0, 0);
    ASSERT_TRUE(sm.manageHardware(HW_FTDI, 0x0403, 0xE848));
    ASSERT_TRUE(sm.enterManagedMode());

    std::atomic<bool> stop{false};
    std::atomic<long> steps{0};
    // Steps with a pause between them, as the observer's timer gives them: a loop without one
    // takes the lock back at once and can starve the panel's thread for good (the lock is not fair).
    std::thread observer([&] {
        while (!stop) {
            sm.step();
            ++steps;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    // At least kRounds rounds, and on until the observer has connected the wrench once: on a
    // loaded machine the rounds alone can end before the observer's first step.
    constexpr int kRounds = 3000;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int connected = 0;
    for (int round = 0; round < kRounds || (connected == 0 && std::chrono::steady_clock::now() < giveUp);
         ++round) {
        if (round % 500 == 0) {
            // Back to managed mode and a fresh detection, as the panel's "scan" does.
            sm.enterManagedMode();
            sm.requestDetection();
            sm.setSlotBusy(false);
        }
        sm.isDetecting();
        sm.getDeviceList();
        if (sm.connectToSN("FT000077") && sm.isConnectedTransparent()) {
            ++connected;
            sm.setSlotBusy(true);
        }
        sm.isDirectConnection(0);
        sm.isSlotOpen();
        sm.isManagedMode();
        if (round % 7 == 0)
            std::this_thread::yield();
    }
    stop = true;
    observer.join();
    EXPECT_GT(steps.load(), 0);
    EXPECT_GT(connected, 0) << "the wrench was connected at least once";
    sm.leaveManagedMode();
}

}  // namespace
