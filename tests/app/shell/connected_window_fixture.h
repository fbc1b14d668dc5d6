#pragma once

// The real main window connected to a simulated wrench, for tests of what the window does with
// a wrench: the window is built offscreen in the test's process and started as the program's
// main starts it (meta types, shown, connection control started), on a temporary SQLite
// database named through the registry file, holding the stored language setting. The wrench
// runs in this process on a pseudo-terminal behind an FTDI adapter that is announced before
// the window is built; no COM port and no USB device lead anywhere. Message boxes are answered
// and noted by the modal-dialog responder.
//
// A test derives from ConnectedWindow, may change `wrench`, `language` or
// `deleteResultsOnWrench` in its constructor, and finds the window running in its body. The
// wrench is of the 847 family unless the test takes `wrench846()` or `wrench874()`.

#include <sqlite3.h>

#include <QApplication>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Connection.h"
#include "ConnectionTypes.h"
#include "ConnectionsController.h"
#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "dlg_QuelvixSettings.h"
#include "qxlib/statemachine/driver847_fixture.h"
#include "sim/sim_family846.h"
#include "sim/sim_family847.h"
#include "sim/sim_family874.h"
#include "sim/sim_scenarios.h"
#include "store/Schema.h"
#include "store/StoreState.h"
#include "support/captured_stream.h"
#include "support/fake_usb.h"
#include "support/modal_dialog_responder.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "wrenchlink/link_fixture.h"

namespace connectedwindow {

// Only a hang guard: every wait below ends as soon as its condition holds.
constexpr int kHangGuardMs = 120000;

// Serves the event loop until the condition holds or the hang guard is reached.
inline bool waitFor(const std::function<bool()>& condition, int ms = kHangGuardMs) {
    return QTest::qWaitFor(condition, ms);
}

// Every box the responder answered, one line each, for failure messages.
inline std::string allBoxes(const testsupport::ModalDialogResponder& boxes) {
    std::string text;
    for (const auto& box : boxes.boxes()) {
        text += box.title.toStdString() + ": " + box.text.toStdString() + "\n";
    }
    return text;
}

// The family whose telegrams the simulated wrench answers.
enum class Family { F847, F846, F874 };

// The simulated wrench behind the adapter.
struct WrenchSpec {
    Family family = Family::F847;
    std::uint8_t typeCode = 20;
    std::array<std::uint8_t, 3> firmware{2, 8, 0};  // major, minor, patch
    std::array<std::uint8_t, 3> bootloader{1, 0, 0};
    std::uint8_t hardware = 1;
    std::uint32_t serial = 12345;
    // The 847 wrench's memory: joints, sequences, three results; range 10 to 100 N·m.
    sim::Scenario847 scenario847 = drv847::example();
    // The 846 wrench's memory: two joints, a sequence, three results with their time.
    sim::Scenario846 scenario846 = sim::example_scenario_846(true);
    // The 874 wrench's memory: one joint and two results.
    sim::Scenario874 scenario874 = sim::example_scenario_874();
    // The line hangs up at the telegram after the first memory request, so the read never ends.
    bool hangUpDuringRead = false;
    // What the wrench answers to a command it does not know (e.g. the lone 0xF9); empty: nothing.
    sim::Bytes unknownAnswer;
};

// An 846 (type code 19) of the newer hardware, firmware 5.1.0, without a bootloader.
inline WrenchSpec wrench846() {
    WrenchSpec spec;
    spec.family = Family::F846;
    spec.typeCode = 19;
    spec.firmware = {5, 1, 0};
    spec.bootloader = {0, 0, 0};
    spec.hardware = 2;
    return spec;
}

// An 874 (type code 3) of 200 N·m, firmware 1.1.0.
inline WrenchSpec wrench874() {
    WrenchSpec spec;
    spec.scenario874.nominal_torque = 200000;
    spec.family = Family::F874;
    spec.typeCode = 3;
    spec.firmware = {1, 1, 0};
    spec.hardware = 1;
    return spec;
}

// The simulated wrench on its pty, and the adapter that leads to it (unless the caller
// announces the adapter itself).
class SimulatedWrench {
public:
    SimulatedWrench(const WrenchSpec& spec, wltest::FtdiAdapters& adapters, bool announce = true) {
        sim::DeviceInfo info;
        info.mode = 1;
        info.type_code = spec.typeCode;
        info.serial_number = spec.serial;
        info.hardware_version = spec.hardware;
        info.firmware_version = {spec.firmware[2], spec.firmware[1], spec.firmware[0], 0};
        info.bootloader_version = {spec.bootloader[2], spec.bootloader[1], spec.bootloader[0], 0};
        pty_ = std::make_unique<wltest::WrenchOnPty>(info);
        switch (spec.family) {
            case Family::F847:
                family847_ = std::make_unique<sim::Family847>(pty_->wrench, spec.scenario847);
                memoryRead_ = sim::Family847::kReadMemory;
                break;
            case Family::F846:
                family846_ = std::make_unique<sim::Family846>(pty_->wrench, spec.scenario846);
                memoryRead_ =
                    family846_->older_hardware() ? sim::Family846::kReadShort : sim::Family846::kReadLong;
                break;
            case Family::F874:
                family874_ = std::make_unique<sim::Family874>(pty_->wrench, spec.scenario874);
                memoryRead_ = sim::Family874::kReadSegment;
                break;
        }
        if (spec.hangUpDuringRead) {
            hangUpAtNextMemoryRead();
        }
        pty_->wrench.set_unknown_answer(spec.unknownAnswer);
        if (announce) {
            adapters.add(pty_->path(), "FT012345");
        }
    }
    ~SimulatedWrench() {
        // The wrench's handlers use the family: the wrench stops answering before the family goes.
        pty_.reset();
        family847_.reset();
        family846_.reset();
        family874_.reset();
    }
    SimulatedWrench(const SimulatedWrench&) = delete;
    SimulatedWrench& operator=(const SimulatedWrench&) = delete;

    // The device path of the wrench's line.
    const std::string& path() const { return pty_->path(); }
    // Telegrams with this command byte the wrench received so far.
    int received(std::uint8_t command) const {
        int n = 0;
        for (const sim::Telegram& t : pty_->wrench.received()) n += t.command == command ? 1 : 0;
        return n;
    }
    // Bytes from the wrench, sent now.
    void send(const sim::Bytes& bytes) { pty_->runner.send(bytes); }
    // Waits until the program has read everything the wrench sent.
    bool waitUntilAllIsRead() const { return pty_->pty.wait_until_slave_drained(kHangGuardMs); }
    // The cable is pulled: the line hangs up.
    void hangUp() { pty_->runner.hang_up(); }
    bool hungUp() const { return pty_->pty.hung_up(); }
    // The wrench is switched off; the adapter stays.
    void fallSilent() { pty_->wrench.set_behaviour(sim::SimWrench::Behaviour::Silent); }
    // The wrench answers again.
    void answerAgain() { pty_->wrench.set_behaviour(sim::SimWrench::Behaviour::Answer); }
    // The next request for the wrench's memory is answered; the line hangs up at the telegram
    // after it. Decided on the wrench's own thread, so the read is surely under way.
    void hangUpAtNextMemoryRead() {
        atNextMemoryRead([](sim::SimWrench& wrench) { wrench.hang_up_on_next_telegram(); });
    }
    // The wrench stops answering from the next request for its memory on.
    void fallSilentAtNextMemoryRead() {
        atNextMemoryRead(
            [](sim::SimWrench& wrench) { wrench.set_behaviour(sim::SimWrench::Behaviour::Silent); });
    }
    // The wrench stops answering when the first telegram with this command arrives (which it
    // does not answer either).
    void fallSilentAt(std::uint8_t command) {
        atFirst(command,
                [](sim::SimWrench& wrench) { wrench.set_behaviour(sim::SimWrench::Behaviour::Silent); });
    }
    // The wrench carries out the first telegram with this command, but its answer is lost.
    void loseFirstAnswerTo(std::uint8_t command) {
        pty_->wrench.set_timing(
            [command, lost = false](const sim::Telegram& request, const sim::Bytes&) mutable {
                if (lost || request.command != command) {
                    return sim::SimWrench::Timing{};
                }
                lost = true;
                return sim::SimWrench::Timing{sim::SimWrench::Timing::Kind::Lost};
            });
    }
    // The requests for the wrench's memory so far.
    int memoryReads() const { return received(memoryRead_); }
    // `act` runs once, on the wrench's own thread, just before the answer that marks the end of
    // the memory goes out: the 847's empty chunk (start, length, command and checksum), the
    // 846's end record (the same with its one byte 0xFF).
    void atEndOfMemory(std::function<void()> act) {
        const std::size_t endAnswer = family847_ ? 4 : 5;
        pty_->wrench.set_answer_observer([act = std::move(act), command = memoryRead_, endAnswer,
                                          done = false](std::uint8_t answered, std::size_t bytes) mutable {
            if (!done && answered == command && bytes == endAnswer) {
                done = true;
                act();
            }
        });
    }

    sim::Family846& family846() const { return *family846_; }
    sim::Family874& family874() const { return *family874_; }
    // The 847 personality: its memory, the messages and lock state it was sent.
    sim::Family847& family847() const { return *family847_; }

private:
    void atNextMemoryRead(std::function<void(sim::SimWrench&)> act) { atFirst(memoryRead_, std::move(act)); }
    // `act` runs once, on the wrench's own thread, when the first telegram with this command has
    // arrived, before it is answered.
    void atFirst(std::uint8_t command, std::function<void(sim::SimWrench&)> act) {
        sim::SimWrench* wrench = &pty_->wrench;
        pty_->wrench.set_observer(
            [wrench, act = std::move(act), command, armed = false](const sim::Telegram& telegram) mutable {
                if (!armed && telegram.command == command) {
                    armed = true;
                    act(*wrench);
                }
            });
    }

    std::unique_ptr<wltest::WrenchOnPty> pty_;
    std::unique_ptr<sim::Family847> family847_;
    std::unique_ptr<sim::Family846> family846_;
    std::unique_ptr<sim::Family874> family874_;
    std::uint8_t memoryRead_ = 0;
};

// What the progress dialog showed at one moment.
struct ProgressView {
    QString label;
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    bool visible = false;
};

inline ProgressView viewOf(const QProgressDialog& dialog) {
    return {dialog.labelText(), dialog.minimum(), dialog.maximum(), dialog.value(), dialog.isVisible()};
}

class ConnectedWindow : public ::testing::Test {
protected:
    ConnectedWindow()
        : registry_("QUELVIX_REGISTRY", dir.file("registry.ini")),
          pgtype_("PGTYPE", std::nullopt),
          pgdatabase_("PGDATABASE", std::nullopt),
          sqlopt_("SQLOPT", std::nullopt) {
        QXlib::ResetStoreState();
    }
    ~ConnectedWindow() override {
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
    }

    void SetUp() override {
        initQuelvixResources();
        writeDatabase();
        std::ofstream(dir.file("registry.ini"))
            << "[SOFTWARE\\Varnholt\\Quelvix]\ndatabase=" << databasePath() << "\n";
        if (plugged) {
            plugIn(wrench);
        }
        registerConnectionMetaTypes();
        startProgram();
    }
    // The program ends at once, as a program killed does, and starts again over the same
    // database; the wrench stays where it is.
    void restartProgram() {
        completeReads.reset();
        disconnects.reset();
        window.reset();
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
        controller = nullptr;
        startProgram();
    }
    void startProgram() {
        window = std::make_unique<app_Quelvix>();
        ASSERT_TRUE(window->isDatabaseOpen());
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* settings = qobject_cast<dlg_QuelvixSettings*>(top)) {
                settings->setDeleteDataOnWrench(deleteResultsOnWrench);
            }
        }
        progress = window->findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        window->show();
        completeReads = std::make_unique<QSignalSpy>(window.get(), &app_Quelvix::readingFromWrenchComplete);
        disconnects = std::make_unique<QSignalSpy>(window.get(), &app_Quelvix::deviceDisconnected);
        if (!controlled) {
            return;
        }
        window->connectDeviceController();
        controller = window->findChild<app::ConnectionsController*>();
        ASSERT_NE(controller, nullptr);
        // Connected after the window's own slots, so each note shows what they left.
        QObject::connect(controller, &app::ConnectionsController::dataReadingProgress, window.get(),
                         [this] { progressReports.push_back(viewOf(*progress)); });
        QObject::connect(controller, &app::ConnectionsController::deviceDataComplete, window.get(),
                         [this](QXlib::DeviceDataPart part) {
                             if (part == QXlib::WholeData) {
                                 readEnds.push_back(viewOf(*progress));
                                 reportsAtReadEnd.push_back(progressReports.size());
                             }
                         });
    }
    void TearDown() override {
        if (window) {
            window->close();
        }
        completeReads.reset();
        disconnects.reset();
        window.reset();
        simulated.reset();
    }

    // A wrench behind the adapter, announced to whoever lists the adapters next. Behind a link,
    // the adapter's device path leads to the wrench's line through a link that swapWrench can
    // point elsewhere.
    void plugIn(const WrenchSpec& spec) {
        simulated = std::make_unique<SimulatedWrench>(spec, adapters, !behindLink);
        if (behindLink) {
            link_ = std::make_unique<wltest::DeviceLink>(simulated->path());
            adapters.add(link_->path(), "FT012345");
        }
    }
    // Another wrench takes the place of the first behind the same device path with no gap (the
    // wrench changed in a cradle or at the end of a cable): the path leads to it as the first
    // wrench's line hangs up. Needs `behindLink`.
    void swapWrench(const WrenchSpec& spec) {
        auto next = std::make_unique<SimulatedWrench>(spec, adapters, false);
        link_->point_to(next->path());
        simulated->hangUp();
        simulated = std::move(next);
    }
    // The adapter goes and the line hangs up.
    void unplug() {
        adapters.clear();
        simulated->hangUp();
    }

    // Waits until the window has announced `count` complete reads of the whole wrench since
    // it was built, and then until the progress of the last one has gone.
    bool waitForReads(int count = 1) {
        return waitFor([&] { return completeReads->count() >= count; }) &&
               waitFor([&] { return !progress->isVisible(); });
    }
    // Waits for the window's report that the wrench is gone.
    bool waitForDisconnect(int count = 1) {
        return waitFor([&] { return disconnects->count() >= count; });
    }

    // Rows of a table in the window's database, read beside the window's own connection.
    int rows(const std::string& table) const {
        sqlite3* db = nullptr;
        int n = -1;
        if (sqlite3_open(databasePath().c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* select = nullptr;
            if (sqlite3_prepare_v2(db, ("select count(*) from " + table).c_str(), -1, &select, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(select) == SQLITE_ROW) {
                n = sqlite3_column_int(select, 0);
            }
            sqlite3_finalize(select);
        }
        sqlite3_close(db);
        return n;
    }

    template <typename T>
    T* widget(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    std::string databasePath() const { return dir.file("quelvix4.db"); }

    // Set in a test's constructor to change the start.
    WrenchSpec wrench;
    bool plugged = true;
    bool behindLink = false;
    // False: the window is built and shown, but its connection control is never started.
    bool controlled = true;
    std::string language = "de";
    bool deleteResultsOnWrench = false;
    // Further program settings stored before the window starts (name, value).
    std::vector<std::pair<std::string, std::string>> settings;

    testsupport::TempDir dir;
    wltest::FtdiAdapters adapters;
    wltest::ComPorts ports;    // no COM port leads anywhere
    testsupport::FakeUsb usb;  // no USB device either
    std::unique_ptr<SimulatedWrench> simulated;
    testsupport::ModalDialogResponder boxes;
    std::unique_ptr<app_Quelvix> window;
    QProgressDialog* progress = nullptr;
    app::ConnectionsController* controller = nullptr;
    std::unique_ptr<QSignalSpy> completeReads;
    std::unique_ptr<QSignalSpy> disconnects;
    // The progress dialog right after each reading-progress report and each complete read, and
    // the number of progress reports noted when each read ended. (On a loaded machine the link
    // may lose the wrench for a moment and read it again after the new connection.)
    std::vector<ProgressView> progressReports;
    std::vector<ProgressView> readEnds;
    std::vector<size_t> reportsAtReadEnd;

private:
    // The current schema, and the language stored as the program's setting of user 0.
    void writeDatabase() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(databasePath().c_str(), &db), SQLITE_OK);
        for (const auto& version : QXlib::KnownSchemaVersions()) {
            for (const std::string& statement : version.statements) {
                ASSERT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
                    << statement;
            }
        }
        std::vector<std::pair<std::string, std::string>> stored = settings;
        stored.emplace_back("lang", language);
        for (const auto& [name, value] : stored) {
            const std::string setting =
                "insert into global_settings (userid, program, name, wert) values (0, 'QXlib', '" + name +
                "', '" + value + "')";
            ASSERT_EQ(sqlite3_exec(db, setting.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlite3_close(db);
    }

    std::unique_ptr<wltest::DeviceLink> link_;
    testsupport::ScopedEnv registry_;
    testsupport::ScopedEnv pgtype_;
    testsupport::ScopedEnv pgdatabase_;
    testsupport::ScopedEnv sqlopt_;
};

}  // namespace connectedwindow
