// Connection control end to end: the controller's real threads drive the 847 driver against a
// simulated 847 wrench behind an FTDI adapter on a pseudo-terminal, with the record store on a
// real SQLite file. The wrench is read, its results stored, the wrench written back and pinged;
// live results reach the user-interface thread while result polling is switched on and off; a
// content operation on the user-interface thread waits for a store in progress.

#include <sqlite3.h>

#include <QObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConnectionTypes.h"
#include "ConnectionsController.h"
#include "ConnectionsObserver.h"
#include "app/connection_fixture.h"
#include "qxlib/statemachine/driver847_fixture.h"
#include "qxlib/store/opened_store.h"

using app::ConnectionsController;
using conntest::waitFor;
using QXlib::QuelvStateMachine;

namespace {

bool onGuiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Holds the observer inside the store of a read: the first result row it inserts waits until
// the user-interface thread is about to take the content lock. Installed on every SQLite
// connection opened while it lives, so it must exist before the store is opened.
class StoreGate {
public:
    StoreGate() {
        current() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&StoreGate::attach));
    }
    ~StoreGate() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&StoreGate::attach));
        current() = nullptr;
    }
    StoreGate(const StoreGate&) = delete;
    StoreGate& operator=(const StoreGate&) = delete;

    void arm() { armed_ = true; }
    bool storing() const { return storing_; }
    // The user-interface thread is about to take the content lock.
    void letGo() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // The user-interface thread has the content lock.
    void taken() {
        std::lock_guard<std::mutex> lock(mutex_);
        taken_ = true;
        changed_.notify_all();
    }
    bool takenWhileStoring() const { return takenWhileStoring_; }

private:
    static StoreGate*& current() {
        static StoreGate* gate = nullptr;
        return gate;
    }
    static int attach(sqlite3* db, const char**, const sqlite3_api_routines*) {
        if (current() != nullptr)
            sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StoreGate::trace, current());
        return SQLITE_OK;
    }
    static int trace(unsigned, void* self, void*, void* text) {
        static_cast<StoreGate*>(self)->onStatement(static_cast<const char*>(text));
        return 0;
    }
    void onStatement(const char* sql) {
        if (sql == nullptr || !armed_ || storing_ || std::string(sql).find("insert into joint_data") != 0)
            return;
        armed_ = false;
        std::unique_lock<std::mutex> lock(mutex_);
        storing_ = true;
        changed_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
        // The user-interface thread must now be blocked on the content lock that this thread
        // holds through the whole step. Were it not, it would take the lock during this
        // short grace and see the store half done; the wait ends early only in that case.
        takenWhileStoring_ =
            changed_.wait_for(lock, std::chrono::milliseconds(300), [this] { return taken_; });
    }

    std::atomic<bool> armed_{false};
    std::atomic<bool> storing_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    bool taken_ = false;
    bool takenWhileStoring_ = false;
};

// The gate is a base so that it exists before the store is opened.
struct WithStoreGate {
    StoreGate gate;
};

class EndToEnd : protected WithStoreGate, public storetest::OpenedStore {
protected:
    EndToEnd() { registerConnectionMetaTypes(); }
    ~EndToEnd() override {
        controller.reset();
        wrench.reset();
        family.reset();
    }

    // The example wrench with three results on its pty; the machine reaches it through its adapter.
    void startController() {
        sim::DeviceInfo info = conntest::wrenchInfo();
        info.firmware_version = {0, 8, 2, 0};  // 2.8
        wrench = std::make_unique<wltest::WrenchOnPty>(info);
        family = std::make_unique<sim::Family847>(wrench->wrench, drv847::example());
        adapters.add(wrench->path(), "FT012345");
        ASSERT_TRUE(machine.manageHardware(HW_FTDI, 0x0403, 0xE848));
        controller = std::make_unique<ConnectionsController>(&machine, nullptr);
        QObject::connect(controller.get(), &ConnectionsController::deviceDataComplete, &context,
                         [this](QXlib::DeviceDataPart part) {
                             offThread += onGuiThread() ? 0 : 1;
                             parts.push_back(part);
                         });
        QObject::connect(controller.get(), &ConnectionsController::wrenchDataReceived, &context,
                         [this](QXlib::QXlib_LastResult result) {
                             offThread += onGuiThread() ? 0 : 1;
                             results.push_back(result);
                         });
        QObject::connect(controller.get(), &ConnectionsController::qxlibErrorOccured, &context,
                         [this](QXlib_error error) {
                             errors.push_back(std::to_string(error.get_Code()) + " " + error.get_Message());
                         });
        controller->start();
    }
    int rows(const std::string& table) { return count("select count(*) from " + table); }
    int step() {
        auto content = machine.LockContent();
        return machine.machine()->target_substate;
    }
    int sentWith(uint8_t command, int sub = -1) const {
        int n = 0;
        for (const sim::Telegram& t : wrench->wrench.received()) {
            if (t.command == command && (sub < 0 || (t.payload.size() > 4 && t.payload[4] == sub)))
                ++n;
        }
        return n;
    }
    // Read, written back and read again: three data-complete reports, then the wrench is pinged.
    bool firstPassesDone() { return parts.size() >= 3 && step() == QuelvStateMachine::kStepPing; }
    std::string summary() const {
        std::string text = "data complete " + std::to_string(parts.size()) + ", errors:";
        for (const auto& e : errors) text += " [" + e + "]";
        return text;
    }

    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;  // no COM port leads anywhere
    std::unique_ptr<wltest::WrenchOnPty> wrench;
    std::unique_ptr<sim::Family847> family;
    std::unique_ptr<ConnectionsController> controller;
    QObject context;
    std::vector<QXlib::DeviceDataPart> parts;
    std::vector<QXlib::QXlib_LastResult> results;
    std::vector<std::string> errors;
    int offThread = 0;
};

TEST_F(EndToEnd, TheWrenchIsReadStoredWrittenBackAndPinged) {
    startController();
    ASSERT_TRUE(waitFor([&] { return firstPassesDone(); })) << summary();
    EXPECT_EQ(parts,
              (std::vector<QXlib::DeviceDataPart>{QXlib::WholeData, QXlib::WholeData, QXlib::WholeData}))
        << "read, write, second read";
    EXPECT_EQ(offThread, 0);
    EXPECT_TRUE(errors.empty()) << summary();
    EXPECT_EQ(raw->one("select serno||','||type||','||dev_id from devices"), "12345,5,20");
    EXPECT_EQ(rows("joint_data"), 3) << "the three results of the wrench";
    EXPECT_GT(sentWith(sim::Family847::kSetMemory), 0);
    EXPECT_EQ(sentWith(sim::Family847::kReload), 1);
    bool resultsOnWrench = false;
    for (const auto& r : family->records()) resultsOnWrench |= r.bytes[0] < 0x80;
    EXPECT_FALSE(resultsOnWrench) << "the wrench keeps its joints and sequences, no result";
    {
        auto content = machine.LockContent();
        EXPECT_EQ(machine.get_Joints().size(), 2u);
        EXPECT_EQ(machine.get_Sequences().size(), 2u);
    }
    // Idle, the observer keeps the wrench pinged.
    const int pings = sentWith(sim::Family847::kInfo, sim::Family847::kPing);
    ASSERT_TRUE(waitFor([&] { return sentWith(sim::Family847::kInfo, sim::Family847::kPing) >= pings + 2; }));
    EXPECT_TRUE(conntest::waitFor([&] {
        auto content = machine.LockContent();
        return machine.get_Device().IsOnline();
    }));
    EXPECT_EQ(rows("joint_data"), 3) << "nothing stored twice";
}

// Copies of the live results reach the user-interface thread while polling is switched on and
// off from there; no switch waits for the observer and none deadlocks.
TEST_F(EndToEnd, PollingSwitchedOnAndOffWhileResultsArrive) {
    startController();
    ASSERT_TRUE(waitFor([&] { return firstPassesDone(); })) << summary();
    sim::w847::LastResult live = drv847::example().last_result;
    live.id = 100;
    family->set_last_result(live);
    emit controller->activateResultPolling(true);
    ASSERT_TRUE(waitFor([&] { return !results.empty() && results.back().resultId == 100u; })) << summary();

    // New results arrive while the switch goes back and forth; it ends on.
    for (uint32_t id = 101; id <= 120; ++id) {
        live.id = id;
        live.torque = static_cast<int32_t>(15000 + id);
        family->set_last_result(live);
        emit controller->activateResultPolling(id % 2 == 0);
        QCoreApplication::processEvents();
    }
    emit controller->activateResultPolling(true);
    ASSERT_TRUE(waitFor([&] { return results.back().resultId == 120u; })) << summary();
    EXPECT_EQ(offThread, 0);
    for (size_t i = 1; i < results.size(); ++i)
        EXPECT_LE(results[i - 1].resultId, results[i].resultId) << "in the order the wrench gave them";

    // Off: the wrench is only pinged, a new result goes nowhere.
    emit controller->activateResultPolling(false);
    QMetaObject::invokeMethod(
        controller->observerObject(), [] {}, Qt::BlockingQueuedConnection);
    ASSERT_TRUE(waitFor([&] { return step() == QuelvStateMachine::kStepPing; }));
    const int polls = sentWith(sim::Family847::kLastResult);
    const size_t delivered = results.size();
    live.id = 121;
    family->set_last_result(live);
    const int pings = sentWith(sim::Family847::kInfo, sim::Family847::kPing);
    ASSERT_TRUE(waitFor([&] { return sentWith(sim::Family847::kInfo, sim::Family847::kPing) >= pings + 2; }));
    EXPECT_EQ(sentWith(sim::Family847::kLastResult), polls);
    QCoreApplication::processEvents();
    EXPECT_EQ(results.size(), delivered);
    // On again: the waiting result arrives.
    emit controller->activateResultPolling(true);
    ASSERT_TRUE(waitFor([&] { return results.back().resultId == 121u; })) << summary();
    EXPECT_TRUE(errors.empty()) << summary();
}

// A content operation on the user-interface thread while the observer stores a read waits for
// the store to end and then goes on; the observer then goes on as well.
TEST_F(EndToEnd, AContentOperationWaitsForTheStoreInProgress) {
    gate.arm();
    startController();
    ASSERT_TRUE(waitFor([&] { return gate.storing(); })) << summary();
    gate.letGo();
    {
        auto content = machine.LockContent();
        gate.taken();
        EXPECT_EQ(rows("joint_data"), 3) << "the whole read is stored before the lock is given";
        EXPECT_EQ(machine.get_Joints().size(), 2u);
    }
    EXPECT_FALSE(gate.takenWhileStoring());
    ASSERT_TRUE(waitFor([&] { return firstPassesDone(); })) << summary();
    EXPECT_TRUE(errors.empty()) << summary();
}

}  // namespace
