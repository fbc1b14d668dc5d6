// The connection panel in a small main window that owns the state machine, with the real
// controller threads and a simulated tester on a COM port that reaches wrench 1001 (and knows
// 1002, which it cannot reach); some tests put a wrench of any family behind it as 3001. The
// panel scans, connects by serial number, disconnects, hides and closes through the hold/resume
// handshake with the observer.

#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConnectionsController.h"
#include "ConnectionsObserver.h"
#include "StateMachineHolder.h"
#include "app/connection_fixture.h"
#include "appConnectManager.h"
#include "qxlib/store/store_fixture.h"
#include "sim/sim_family846.h"
#include "sim/sim_family874.h"
#include "sim/sim_layouts.h"
#include "sim/sim_scenarios.h"
#include "store/Database.h"
#include "support/captured_stream.h"
#include "support/fake_usb.h"

using app::ConnectionsController;
using app::ConnectionsObserver;
using conntest::waitFor;
using testsupport::CapturedStream;

// The panel's owner as the main window will be: it holds the state machine and announces the
// wrench it connected, its loss and the end of a read.
class PanelHost : public QMainWindow, public app::StateMachineHolder {
    Q_OBJECT
public:
    QXlib::QuelvStateMachine* heldStateMachine() override { return &machine; }
    conntest::Machine machine;

signals:
    void deviceConnected(QXlib::DeviceType Type);
    void deviceDisconnected();
    void readingFromWrenchComplete();
};

namespace {

constexpr int kCom = 5;

// The family of the wrench that a test puts behind the tester beside 1001.
enum class Family { F847, F846, F874 };

// A wrench with results in its memory that the tester reaches as 3001: the 847's and the 846's
// examples with three results each, or an 874 whose 62 results fill three segments of 128 bytes
// and part of a fourth (a joint record of 19 bytes, results of 9 and 7, sixty more of 7: 455
// bytes).
class WrenchBehindTester {
public:
    explicit WrenchBehindTester(Family family) : wrench_(info(family)) {
        switch (family) {
            case Family::F847:
                family847_ = std::make_unique<sim::Family847>(wrench_, scenario847());
                break;
            case Family::F846:
                family846_ = std::make_unique<sim::Family846>(wrench_, sim::example_scenario_846(true));
                break;
            case Family::F874:
                family874_ = std::make_unique<sim::Family874>(wrench_, scenario874());
                break;
        }
    }
    sim::SimWrench& wrench() { return wrench_; }
    int received(uint8_t command) const {
        int n = 0;
        for (const sim::Telegram& t : wrench_.received()) n += t.command == command ? 1 : 0;
        return n;
    }
    // Results still in the wrench's memory.
    int resultsHeld() const {
        int n = 0;
        if (family847_) {
            for (const auto& record : sim::w847::split_memory(family847_->memory(), family847_->extended()))
                n += record.bytes[0] < 0x80 ? 1 : 0;  // ids below 0x80 are results
        } else if (family846_) {
            for (const sim::Bytes& record : family846_->records())
                n += record[0] == sim::w846::kResult ? 1 : 0;
        } else {
            // Its memory holds joint records and results; the write-back sends only the presets.
            n = family874_->memory().empty() ? 0 : -1;
        }
        return n;
    }
    bool erased() const {
        return family847_ ? family847_->erased() : family846_ ? family846_->erased() : family874_->erased();
    }

private:
    static sim::DeviceInfo info(Family family) {
        sim::DeviceInfo i;
        i.serial_number = 3001;
        switch (family) {
            case Family::F847:
                i.type_code = 20;
                i.firmware_version = {0, 8, 2, 0};
                break;
            case Family::F846:
                i.type_code = 19;
                i.hardware_version = 2;
                i.firmware_version = {0, 1, 5, 0};
                break;
            case Family::F874:
                i.type_code = 3;
                i.firmware_version = {0, 1, 1, 0};
                break;
        }
        return i;
    }
    // The example's joints within a range of 10 to 100 N·m; the angle method needs a joining
    // torque inside the range.
    static sim::Scenario847 scenario847() {
        sim::Scenario847 s = sim::example_scenario_847();
        s.lower_limit = 10000;
        s.upper_limit = 100000;
        s.joints[1].joining_torque = 15000;
        return s;
    }
    static sim::Scenario874 scenario874() {
        sim::Scenario874 s = sim::example_scenario_874();
        s.nominal_torque = 200000;
        for (int i = 0; i < 60; ++i) {
            sim::w874::Result r;
            r.kind = 9;
            r.time = 30;
            r.torque = static_cast<int16_t>(480 + i);
            r.angle = 45;
            sim::append(s.memory, sim::w874::result_record(r));
        }
        return s;
    }

    sim::SimWrench wrench_;
    std::unique_ptr<sim::Family847> family847_;
    std::unique_ptr<sim::Family846> family846_;
    std::unique_ptr<sim::Family874> family874_;
};

struct Panel : ::testing::Test {
    void SetUp() override {
        registerConnectionMetaTypes();
        tester.tester.add_wrench("1001", true, &behind);
        tester.tester.add_wrench("1002", false);
        ports.map(kCom, tester.path());
        host.show();
        panel = new appConnectManager(&host, kCom);
        panel->setupDock();
    }
    // The controller goes before the state machine it steps.
    void TearDown() override { controller.reset(); }

    // The controller as the main window makes it, with the data-complete report on the
    // panel's own slot.
    void startController() {
        controller = std::make_unique<ConnectionsController>(&host.machine, panel, &host);
        QObject::connect(controller.get(), &ConnectionsController::deviceDataComplete, panel,
                         &appConnectManager::onDeviceDataComplete);
        ConnectionsObserver* observer = controller->observerObject();
        QObject::connect(
            observer, &ConnectionsObserver::processingModeChanged, observer,
            [this](bool running) { (running ? runs : stops)++; }, Qt::DirectConnection);
        QObject::connect(panel, &appConnectManager::resumeStateMachine, &host, [this] { ++resumes; });
        controller->start();
    }

    // What the observer says of itself, asked on its thread; this thread serves its events
    // meanwhile, so a stop report of the observer cannot wait for it.
    struct ObserverView {
        app::DevConnProcessingMode mode = app::STOP;
        bool holdDeferred = false;
    };
    ObserverView askObserver() {
        ConnectionsObserver* observer = controller->observerObject();
        auto view = std::make_shared<ObserverView>();
        auto answered = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(
            observer,
            [observer, view, answered] {
                view->mode = observer->processingMode();
                view->holdDeferred = observer->isHoldDeferred();
                *answered = true;
            },
            Qt::QueuedConnection);
        waitFor([&] { return answered->load(); });
        return *view;
    }
    app::DevConnProcessingMode observerMode() { return askObserver().mode; }
    // The observer ran again after each stop, steps, and no hold request waits in it.
    bool observerRunningAgain() {
        return waitFor([&] {
            if (stops != runs)
                return false;
            const ObserverView view = askObserver();
            return view.mode == app::RUN && !view.holdDeferred && stops == runs;
        });
    }

    // The handshake's counters, for a failure message.
    std::string handshake() const {
        return "stops " + std::to_string(stops) + ", runs " + std::to_string(runs) + ", resumes " +
               std::to_string(resumes);
    }

    QToolButton* button(const QString& text) {
        for (QToolButton* b : panel->getDock()->findChildren<QToolButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    QToolButton* connectButton() {
        QToolButton* b = button("Connect");
        return b != nullptr ? b : button("Disconnect");
    }
    QLabel* label() { return panel->getDock()->findChild<QLabel*>(); }
    QListView* list() { return panel->getDock()->findChild<QListView*>(); }
    QStringList entries() { return qobject_cast<QStringListModel*>(list()->model())->stringList(); }
    void click(int row) {
        QListView* view = list();
        const QModelIndex index = view->model()->index(row, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    // Shows the panel and waits for the list of the first scan.
    void showAndScan() {
        panel->requestShow();
        ASSERT_TRUE(waitFor([&] { return panel->getPanelState() == appConnectManager::StateListShown; }));
    }
    // Connects to the wrench listed in this row and waits for it to answer behind the tester.
    void connectTo(int row, const QString& sn) {
        click(row);
        ASSERT_EQ(panel->getSelectedSn(), sn);
        QTest::mouseClick(connectButton(), Qt::LeftButton);
        ASSERT_TRUE(waitFor([&] { return panel->getPanelState() == appConnectManager::StateConnected; }));
        ASSERT_TRUE(waitFor([&] { return host.machine.online(); }));
    }
    void connect1001() { connectTo(0, "1001"); }
    // Puts a wrench of this family behind the tester as 3001, listed after 1001 and 1002.
    void putBehindTester(Family family) {
        next = std::make_unique<WrenchBehindTester>(family);
        tester.tester.add_wrench("3001", true, &next->wrench());
    }
    // The wrench behind the tester was erased and the write-back that followed has ended.
    bool writtenBack(uint8_t writeCommand) {
        if (!next->erased() || next->received(writeCommand) == 0)
            return false;
        auto content = host.machine.LockContent();
        return !host.machine.writeInProgress;
    }
    int testerLines(const std::string& tag) {
        int n = 0;
        for (const auto& line : tester.tester.received_lines()) n += line.rfind(tag, 0) == 0 ? 1 : 0;
        return n;
    }

    testsupport::FakeUsb usb;       // no USB adapter
    wltest::FtdiAdapters adapters;  // no FTDI adapter
    wltest::ComPorts ports;
    // The wrench behind the tester outlives the tester, whose thread may still pass it bytes.
    sim::SimWrench behind{conntest::wrenchInfo(20, 1001)};
    sim::Family847 behindFamily{behind, sim::Scenario847()};
    std::unique_ptr<WrenchBehindTester> next;
    wltest::TesterOnPty tester;
    CapturedStream err{2};
    PanelHost host;
    appConnectManager* panel = nullptr;
    std::unique_ptr<ConnectionsController> controller;
    std::atomic<int> stops{0};
    std::atomic<int> runs{0};
    int resumes = 0;
};

TEST_F(Panel, TheDockIsBuiltHiddenAtTheLeftEdge) {
    QDockWidget* dock = panel->getDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_EQ(host.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(dock->allowedAreas(), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(dock->isFloating());
    EXPECT_FALSE(dock->features().testFlag(QDockWidget::DockWidgetFloatable));
    EXPECT_EQ(dock->minimumWidth(), 220);
    EXPECT_EQ(dock->maximumWidth(), 220);
    EXPECT_EQ(panel->parent(), &host);
    EXPECT_FALSE(panel->isActive());
    EXPECT_EQ(panel->getComPort(), kCom);
    EXPECT_TRUE(panel->isIdleStepConnected());

    const char buttonStyle[] =
        "background-color:rgb(1, 124, 77); color:rgb(220, 220, 220); font: bold 10pt 'MS Shell Dlg 2';";
    QToolButton* connect = button("Connect");
    QToolButton* scan = button("Scan");
    ASSERT_NE(connect, nullptr);
    ASSERT_NE(scan, nullptr);
    EXPECT_TRUE(connect->isCheckable());
    EXPECT_FALSE(scan->isCheckable());
    for (QToolButton* b : {connect, scan}) {
        EXPECT_EQ(b->minimumSize(), QSize(80, 40));
        EXPECT_EQ(b->maximumSize(), QSize(80, 40));
        EXPECT_EQ(b->styleSheet(), buttonStyle);
    }
    EXPECT_EQ(static_cast<int>(label()->alignment()), 0x85);
    EXPECT_EQ(label()->margin(), 3);
    EXPECT_EQ(label()->styleSheet(), "background-color:rgb(255, 255, 255); color:rgb(0, 0, 0);");
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list()->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(dock->widget()->styleSheet(), "background-color:rgb(159, 159, 159);");
    auto* grid = qobject_cast<QGridLayout*>(dock->widget()->layout());
    ASSERT_NE(grid, nullptr);
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(connect), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(std::vector<int>({row, column, rowSpan, columnSpan}), std::vector<int>({2, 0, 1, 2}));
    grid->getItemPosition(grid->indexOf(scan), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(std::vector<int>({row, column, rowSpan, columnSpan}), std::vector<int>({2, 2, 1, 1}));
    grid->getItemPosition(grid->indexOf(list()), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(std::vector<int>({row, column, rowSpan, columnSpan}), std::vector<int>({4, 0, 1, 3}));
}

TEST_F(Panel, ShowingEnablesTheAdaptersAndListsTheSerialNumbers) {
    startController();
    CapturedStream out(1);
    showAndScan();
    EXPECT_TRUE(panel->getDock()->isVisible());
    EXPECT_TRUE(panel->isActive());
    {
        auto content = host.machine.LockContent();
        EXPECT_TRUE(host.machine.isManagedMode());
        const auto& enabled = host.machine.channelManager().enabledHardware();
        ASSERT_EQ(enabled.size(), 3u);
        EXPECT_EQ(std::vector<int>({enabled[0].hardwareType, enabled[0].param1, enabled[0].param2}),
                  std::vector<int>({HW_SERIAL, kCom, 0}));
        EXPECT_EQ(std::vector<int>({enabled[1].hardwareType, enabled[1].param1, enabled[1].param2}),
                  std::vector<int>({HW_FTDI, 0x0403, 0xE848}));
        EXPECT_EQ(std::vector<int>({enabled[2].hardwareType, enabled[2].param1, enabled[2].param2}),
                  std::vector<int>({HW_USB, 0x2047, 0x080D}));
    }
    EXPECT_EQ(entries(), QStringList({"1001", "(1002)"}));
    const std::string text = out.text();
    EXPECT_NE(text.find("########## Current SN list:\n\t1:1001,1 \n\t2:1002,0 \n"), std::string::npos)
        << text;
    EXPECT_TRUE(observerRunningAgain()) << handshake();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(resumes, 1);

    click(1);
    EXPECT_EQ(panel->getSelectedSn(), "") << "an entry in parentheses cannot be chosen";
    click(0);
    EXPECT_EQ(panel->getSelectedSn(), "1001");
    EXPECT_EQ(label()->text(), "1001");
    click(1);
    EXPECT_EQ(panel->getSelectedSn(), "1001") << "the choice stays";
}

TEST_F(Panel, ConnectingBySerialNumber) {
    startController();
    showAndScan();
    CapturedStream out(1);
    connect1001();
    const std::string text = out.text();
    EXPECT_NE(text.find("Connecting to SN: 1001\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Connected to SN: 1001\n"), std::string::npos) << text;
    EXPECT_LT(text.find("Connecting to SN: 1001\n"), text.find("Connected to SN: 1001\n"));
    EXPECT_EQ(label()->text(), "Reading 1001");
    EXPECT_FALSE(button("Scan")->isEnabled());
    ASSERT_TRUE(waitFor([&] { return !panel->isIdleStepConnected(); })) << "the idle step rests";
    EXPECT_EQ(tester.tester.transparent_serial(), "1001");
    {
        auto content = host.machine.LockContent();
        EXPECT_TRUE(host.machine.isConnectedTransparent());
        EXPECT_EQ(host.machine.machine()->serial_number, 1001u) << "the wrench behind the tester answered";
    }
    EXPECT_TRUE(observerRunningAgain()) << handshake();
    EXPECT_EQ(stops, 2);

    // The main window announces the wrench: behind the tester it gets more time per telegram.
    // The lock keeps the observer from changing the idle counter while it is read.
    {
        auto content = host.machine.LockContent();
        emit host.deviceConnected(QXlib::DeviceType(20));
        const lsm_machine* core = host.machine.machine();
        EXPECT_EQ(std::vector<int>({core->idle_counter, core->idle_reload_shared, core->idle_reload_own}),
                  std::vector<int>({1, 2, 2}));
        emit host.deviceDisconnected();
        EXPECT_EQ(std::vector<int>({core->idle_counter, core->idle_reload_shared, core->idle_reload_own}),
                  std::vector<int>({1, 2, 1}));
    }
    EXPECT_EQ(connectButton()->text(), "Connect");
    emit host.readingFromWrenchComplete();
    EXPECT_EQ(connectButton()->text(), "Disconnect");
    EXPECT_EQ(label()->text(), "1001");
}

// The tester takes the data-mode request, answers "busy, ask again" and stays busy: the switch
// is still under way while the slot is not connected, which ends the attempt as failed; the
// panel lists again with the chosen number starred.
TEST_F(Panel, ATesterThatStaysBusyAfterTheDataRequestFailsTheConnection) {
    startController();
    showAndScan();
    tester.tester.busy_from("PXC_DAT");
    CapturedStream out(1);
    click(0);
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return testerLines("PXC_DAT") == 1; }));
    ASSERT_TRUE(waitFor([&] { return panel->getPanelState() == appConnectManager::StateListShown; }));
    const std::string text = out.text();
    tester.tester.end_busy();

    const std::size_t connecting = text.find("Connecting to SN: 1001\n");
    const std::size_t failed = text.find("Failed connecting to SN: 1001\n");
    const std::size_t listed = text.find("########## Current SN list:\n\t1:1001,1 *\n\t2:1002,0 \n", failed);
    ASSERT_NE(connecting, std::string::npos) << text;
    ASSERT_NE(failed, std::string::npos) << text;
    EXPECT_LT(connecting, failed);
    EXPECT_NE(listed, std::string::npos) << text;
    EXPECT_EQ(text.find("Connected to SN"), std::string::npos) << text;
    EXPECT_NE(err.text().find("connectToSN: Failed to switch to transparent mode\n"), std::string::npos);
    EXPECT_EQ(entries(), QStringList({"1001", "(1002)"}));
    EXPECT_EQ(panel->getSelectedSn(), "1001");
    EXPECT_TRUE(panel->isIdleStepConnected());
    EXPECT_TRUE(tester.tester.transparent_serial().empty());
    {
        auto content = host.machine.LockContent();
        EXPECT_FALSE(host.machine.isConnectedTransparent());
    }
}

// A data-mode request that the tester refuses outright ends the channel manager's attempt and
// clears its selection, but the number stays known as reachable: the panel's next call selects
// it again, so the refusal is retried rather than reported.
TEST_F(Panel, ARefusedDataRequestIsTriedAgain) {
    startController();
    showAndScan();
    tester.tester.script("PXC_DAT", {"PXC_ERR,3"});
    CapturedStream out(1);
    connect1001();
    const std::string text = out.text();
    EXPECT_EQ(testerLines("PXC_DAT"), 2);
    EXPECT_EQ(text.find("Failed connecting"), std::string::npos) << text;
    EXPECT_NE(text.find("Connected to SN: 1001\n"), std::string::npos) << text;
    EXPECT_EQ(tester.tester.transparent_serial(), "1001");
}

// The panel with the record store open, as the program has it: a read of a wrench ends in
// storing what was read.
struct PanelWithStore : Panel {
    PanelWithStore()
        : registry("QUELVIX_REGISTRY", dir.file("registry.ini")),
          pgtype("PGTYPE", std::nullopt),
          sqlopt("SQLOPT", std::nullopt),
          cwd(dir.path()) {
        QXlib::ResetStoreState();
        storetest::build_schema(dir.file("quelvix4.db"), storetest::kCurrentVersion);
    }
    ~PanelWithStore() override {
        // The controller (which steps the machine that writes to the store) goes first.
        controller.reset();
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
    }
    void SetUp() override {
        Panel::SetUp();
        CapturedStream quiet(1);
        ASSERT_TRUE(QXlib::InitDatabase(&host.machine, false));
    }
    int readTelegrams() const {
        int n = 0;
        for (const sim::Telegram& t : behind.received())
            n += t.command == sim::Family847::kReadMemory ? 1 : 0;
        return n;
    }

    testsupport::TempDir dir;
    testsupport::ScopedEnv registry;
    testsupport::ScopedEnv pgtype;
    testsupport::ScopedEnv sqlopt;
    storetest::ScopedDirectory cwd;
};

TEST_F(PanelWithStore, AfterConnectingTheWrenchBehindTheTesterIsRead) {
    startController();
    showAndScan();
    CapturedStream out(1);
    connect1001();
    // The read's end: the controller's data-complete report reaches the panel.
    ASSERT_TRUE(waitFor([&] { return connectButton()->text() == "Disconnect"; }));
    const std::string text = out.text();
    EXPECT_NE(text.find("Connected to SN: 1001\n"), std::string::npos) << text;
    EXPECT_EQ(label()->text(), "1001");
    EXPECT_GT(readTelegrams(), 0) << "the memory of the wrench behind the tester was read";
    storetest::RawDatabase raw(dir.file("quelvix4.db"));
    EXPECT_EQ(raw.one("select serno from devices"), "1001") << "the wrench read is stored as a device";
    EXPECT_EQ(tester.tester.transparent_serial(), "1001");
}

// A wrench of each family behind the tester is read, every result stored once, erased and
// written back; the 874's memory segments are answers of 132 bytes.
struct FamilyCase {
    const char* name;
    Family family;
    int results;
    uint8_t memoryRead;  // requests one chunk, record or segment of the memory
    int memoryReads;     // at least this many
    uint8_t writeBack;   // writes the settings back after the erase
};

void PrintTo(const FamilyCase& c, std::ostream* out) {
    *out << c.name;
}

class BehindTheTester : public PanelWithStore, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(BehindTheTester, AWrenchIsReadStoredErasedAndWrittenBack) {
    const FamilyCase& c = GetParam();
    putBehindTester(c.family);
    startController();
    showAndScan();
    ASSERT_EQ(entries(), QStringList({"1001", "(1002)", "3001"}));
    connectTo(2, "3001");
    ASSERT_TRUE(waitFor([&] { return writtenBack(c.writeBack); }))
        << "memory requests " << next->received(c.memoryRead);

    storetest::RawDatabase raw(dir.file("quelvix4.db"));
    EXPECT_EQ(raw.one("select count(*) from joint_data"), std::to_string(c.results));
    EXPECT_EQ(raw.one("select serno from devices"), "3001");
    EXPECT_GE(next->received(c.memoryRead), c.memoryReads);
    EXPECT_EQ(next->resultsHeld(), 0);
    EXPECT_EQ(connectButton()->text(), "Disconnect");
    EXPECT_EQ(label()->text(), "3001");
}

const FamilyCase kFamilies[] = {
    {"An847", Family::F847, 3, sim::Family847::kReadMemory, 1, sim::Family847::kSetMemory},
    {"An846", Family::F846, 3, sim::Family846::kReadLong, 1, sim::Family846::kSetPresets},
    {"An874", Family::F874, 62, sim::Family874::kReadSegment, 4, sim::Family874::kSetPresets},
};

INSTANTIATE_TEST_SUITE_P(Simulated, BehindTheTester, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<FamilyCase>& info) {
                             return std::string(info.param.name);
                         });

// Disconnect ends what Connect began: behind the tester Connect locked the 847, and Disconnect
// unlocks it while the line still leads to it (the tester's attention request of the scan that
// follows takes the line back); then the next wrench behind the same tester is connected and read.
TEST_F(PanelWithStore, DisconnectUnlocksThe847AndTheNextWrenchIsRead) {
    putBehindTester(Family::F874);
    startController();
    showAndScan();
    connect1001();
    ASSERT_TRUE(waitFor([&] { return connectButton()->text() == "Disconnect"; }));
    ASSERT_TRUE(behindFamily.locked()) << "Connect locked the wrench";

    CapturedStream out(1);
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return panel->getPanelState() == appConnectManager::StateListShown; }));
    EXPECT_NE(out.text().find("KEY_LOCK sent with CMD: ff\n"), std::string::npos) << out.text();
    ASSERT_FALSE(behindFamily.lock_commands().empty());
    EXPECT_EQ(behindFamily.lock_commands().back(), 0xFF);
    EXPECT_FALSE(behindFamily.locked());
    EXPECT_EQ(entries(), QStringList({"1001", "(1002)", "3001"}));
    EXPECT_TRUE(tester.tester.transparent_serial().empty());

    connectTo(2, "3001");
    ASSERT_TRUE(waitFor([&] { return writtenBack(sim::Family874::kSetPresets); }));
    storetest::RawDatabase raw(dir.file("quelvix4.db"));
    EXPECT_EQ(raw.one("select count(*) from joint_data"), "62");
    EXPECT_EQ(tester.tester.transparent_serial(), "3001");
}

// Disconnect while the link still waits for the answer to a check of the wrench it leaves (the
// wrench behind the tester stopped telling its serial number at the check the link makes every
// 10 s at rest): the next wrench behind the same tester is identified at its first answers and
// read, not asked for its device information over and over.
TEST_F(PanelWithStore, ACheckOutstandingAtDisconnectDoesNotFollowIntoTheNextConnection) {
    wltest::MovedClock clock;
    putBehindTester(Family::F847);
    startController();
    showAndScan();
    connect1001();
    ASSERT_TRUE(waitFor([&] { return connectButton()->text() == "Disconnect"; }));
    const auto informationRequests = [](const sim::SimWrench& wrench) {
        int n = 0;
        for (const sim::Telegram& t : wrench.received()) n += t.command == 0xBF ? 1 : 0;
        return n;
    };
    behind.set_timing([](const sim::Telegram& request, const sim::Bytes&) {
        return request.command == 0xBF ? sim::SimWrench::Timing{sim::SimWrench::Timing::Kind::Lost}
                                       : sim::SimWrench::Timing{};
    });
    const int asked = informationRequests(behind);
    clock.advance(QXlib::QuelvStateMachine::kIdentityIntervalMs);
    ASSERT_TRUE(waitFor([&] { return informationRequests(behind) > asked; })) << "the check is out";

    CapturedStream out(1);
    QTest::mouseClick(connectButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return panel->getPanelState() == appConnectManager::StateListShown; }));
    connectTo(2, "3001");
    ASSERT_TRUE(waitFor([&] { return writtenBack(sim::Family847::kSetMemory); }))
        << "device-information requests to 3001: " << informationRequests(next->wrench());
    EXPECT_EQ(out.text().find("another wrench behind the port"), std::string::npos)
        << "an answer of 3001 was taken for one to the check left out for 1001";
    storetest::RawDatabase raw(dir.file("quelvix4.db"));
    EXPECT_EQ(raw.one("select count(*) from joint_data where serno = 3001"), "3");
    EXPECT_LE(informationRequests(next->wrench()), 3);
}

TEST_F(Panel, HidingReleasesOnlyTheComPortAndLeavesManagedMode) {
    startController();
    showAndScan();
    connect1001();
    panel->requestHide();
    ASSERT_TRUE(waitFor([&] { return panel->getPanelState() == appConnectManager::StateOff; }));
    EXPECT_FALSE(panel->getDock()->isVisible());
    EXPECT_FALSE(panel->isActive());
    EXPECT_TRUE(panel->isIdleStepConnected());
    EXPECT_EQ(panel->getSelectedSn(), "");
    EXPECT_FALSE(connectButton()->isChecked());
    EXPECT_TRUE(entries().isEmpty());
    {
        auto content = host.machine.LockContent();
        EXPECT_FALSE(host.machine.isManagedMode());
        EXPECT_FALSE(host.machine.isConnectedTransparent());
        EXPECT_FALSE(host.machine.channelManager().isHardwareEnabled(HW_SERIAL));
        EXPECT_TRUE(host.machine.channelManager().isHardwareEnabled(HW_FTDI));
        EXPECT_TRUE(host.machine.channelManager().isHardwareEnabled(HW_USB));
    }
    EXPECT_TRUE(observerRunningAgain()) << handshake();
    EXPECT_EQ(stops, 3);
}

// The observer reports every iteration while the panel is shown and not yet connected, for its
// idle step; hidden, or connected and resting, only iterations that change the link.
TEST_F(Panel, TheObserverFollowsThePanelsNeedOfItsIdleStep) {
    startController();
    ConnectionsObserver* observer = controller->observerObject();
    std::atomic<int> reports{0};
    QObject::connect(
        observer, &ConnectionsObserver::stateMachineIterationDone, observer, [&reports] { ++reports; },
        Qt::DirectConnection);
    // Over the next iterations: how many were reported, and how many ran (both counted from the
    // test's thread while the observer goes on, so the second may be one ahead).
    auto window = [&](int iterations) {
        const int ranBefore = observer->iterations();
        const int reportedBefore = reports;
        EXPECT_TRUE(waitFor([&] { return observer->iterations() >= ranBefore + iterations; }));
        return std::make_pair(reports - reportedBefore, observer->iterations() - ranBefore);
    };
    EXPECT_FALSE(panel->needsIdleStep()) << "hidden";

    showAndScan();
    EXPECT_TRUE(panel->needsIdleStep());
    const auto shown = window(20);
    EXPECT_GE(shown.first, shown.second - 1) << "every iteration reported";

    connect1001();
    ASSERT_TRUE(waitFor([&] { return !panel->isIdleStepConnected(); }));
    EXPECT_FALSE(panel->needsIdleStep()) << "connected and resting";
    ASSERT_TRUE(waitFor([&] {
        auto content = host.machine.LockContent();
        return host.machine.machine()->target_substate == QXlib::QuelvStateMachine::kStepPing;
    })) << "read";
    const auto resting = window(40);
    EXPECT_LT(resting.first, resting.second - 1) << "not every iteration";
}

// Hiding reconnects the idle step that still stands; the connection made later must still be
// the one that resting disconnects.
TEST_F(Panel, AfterHidingAndShowingAgainTheIdleStepStillRestsWhenConnected) {
    startController();
    showAndScan();
    panel->requestHide();
    ASSERT_TRUE(waitFor([&] { return panel->getPanelState() == appConnectManager::StateOff; }));
    ASSERT_TRUE(observerRunningAgain()) << handshake();
    showAndScan();
    connect1001();
    EXPECT_TRUE(waitFor([&] { return !panel->isIdleStepConnected(); }));
}

// Each way of disturbing the handshake ends with the action performed once and the observer
// stepping again.
TEST_F(Panel, TheHandshakePerformsEachActionOnceAndTheObserverRunsAgain) {
    struct Case {
        const char* name;
        std::function<void(Panel&)> disturb;
    };
    const std::vector<Case> cases = {
        {"double-clicked Scan", [](Panel& t) { QTest::mouseClick(t.button("Scan"), Qt::LeftButton); }},
        {"a read completes meanwhile",
         [](Panel& t) { emit t.controller->deviceDataComplete(QXlib::WholeData); }},
        {"a running report meanwhile", [](Panel& t) { t.panel->onMachineSyncModeChanged(true); }},
    };
    startController();
    showAndScan();
    ASSERT_TRUE(observerRunningAgain()) << handshake();
    EXPECT_EQ(stops, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int scans = testerLines("PXC_LST");
        QTest::mouseClick(button("Scan"), Qt::LeftButton);
        c.disturb(*this);
        EXPECT_EQ(panel->getPendingAction(), appConnectManager::ActionRescan) << "performed only at the stop";
        ASSERT_TRUE(waitFor([&] {
            return panel->getPanelState() == appConnectManager::StateListShown &&
                   panel->getPendingAction() == appConnectManager::ActionNone;
        }));
        // A second hold request finds nothing pending at its stop (if it was not merged into the
        // first) and only resumes.
        ASSERT_TRUE(observerRunningAgain()) << handshake();
        EXPECT_EQ(resumes, stops);
        EXPECT_EQ(testerLines("PXC_LST"), scans + 1) << "one new detection";
        EXPECT_EQ(entries(), QStringList({"1001", "(1002)"}));
    }
}

TEST_F(Panel, TheComPortChangesOnlyWhenItIsAnother) {
    startController();
    showAndScan();
    auto enabledOrder = [&] {
        auto content = host.machine.LockContent();
        std::vector<std::pair<int, int>> order;
        for (const auto& entry : host.machine.channelManager().enabledHardware())
            order.push_back({entry.hardwareType, entry.param1});
        return order;
    };
    const auto before = enabledOrder();
    panel->onComPortValueChanged(kCom);
    EXPECT_EQ(enabledOrder(), before) << "the same port enables nothing again";
    panel->onComPortValueChanged(7);
    EXPECT_EQ(panel->getComPort(), 7);
    const auto after = enabledOrder();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after.back(), std::make_pair(static_cast<int>(HW_SERIAL), 7));
}

TEST_F(Panel, ALostWrenchUnchecksConnectAndRescans) {
    startController();
    showAndScan();
    connect1001();
    ASSERT_TRUE(observerRunningAgain()) << handshake();
    EXPECT_EQ(stops, 2);
    // The state machine's report of a lost wrench, on the observer's thread.
    ConnectionsObserver* observer = controller->observerObject();
    QMetaObject::invokeMethod(
        observer, [observer] { emit observer->deviceLost(); }, Qt::QueuedConnection);
    ASSERT_TRUE(waitFor([&] { return !connectButton()->isChecked(); }));
    // Disconnected and back in managed mode, the panel scans again.
    ASSERT_TRUE(waitFor([&] {
        return panel->getPendingAction() == appConnectManager::ActionNone &&
               panel->getPanelState() == appConnectManager::StateScanning;
    }));
    EXPECT_TRUE(button("Scan")->isEnabled());
    EXPECT_TRUE(panel->isIdleStepConnected());
    EXPECT_TRUE(observerRunningAgain()) << handshake();
    EXPECT_EQ(stops, 3);
    auto content = host.machine.LockContent();
    EXPECT_FALSE(host.machine.isConnectedTransparent());
    EXPECT_TRUE(host.machine.isManagedMode());
    EXPECT_TRUE(host.machine.isDetecting());
}

TEST_F(Panel, ClosingWhileConnectedAndPollingLeavesTheObserverStopped) {
    startController();
    showAndScan();
    connect1001();
    emit controller->activateResultPolling(true);
    ASSERT_TRUE(observerRunningAgain()) << handshake();
    EXPECT_EQ(stops, 2);
    const int resumesBefore = resumes;

    panel->shutdown();
    // The wait of shutdown is bounded; on a loaded machine the stop may come after it.
    EXPECT_TRUE(waitFor([&] { return stops == 3; }));
    EXPECT_EQ(observerMode(), app::STOP);
    EXPECT_EQ(resumes, resumesBefore) << "no resume after the close";
    EXPECT_FALSE(host.machine.online());
    {
        auto content = host.machine.LockContent();
        EXPECT_FALSE(host.machine.isManagedMode());
        EXPECT_FALSE(host.machine.channelManager().isHardwareEnabled(HW_SERIAL));
    }
    EXPECT_TRUE(entries().isEmpty());
    controller.reset();  // returns: both threads end
}

TEST_F(Panel, ClosingWithNoWrenchOnlineWaitsOnlyForTheStopReport) {
    startController();
    ASSERT_TRUE(waitFor([&] { return controller != nullptr && observerMode() == app::RUN; }));
    panel->shutdown();
    EXPECT_TRUE(waitFor([&] { return stops == 1; }));
    EXPECT_EQ(observerMode(), app::STOP);
    EXPECT_EQ(resumes, 0);
    // Closed again, with the observer stopped already: nothing to wait for, and still no resume.
    panel->shutdown();
    EXPECT_EQ(resumes, 0);
    controller.reset();
}

TEST_F(Panel, ClosingWithoutConnectionControlWaitsForNothing) {
    // No observer was ever started, so no stop report can come: closing serves no events while
    // it would wait for one.
    bool servedWhileClosing = false;
    QTimer::singleShot(0, &host, [&] { servedWhileClosing = true; });
    panel->shutdown();
    EXPECT_FALSE(servedWhileClosing);
    EXPECT_EQ(resumes, 0);
    auto content = host.machine.LockContent();
    EXPECT_FALSE(host.machine.isManagedMode());
}

}  // namespace

#include "connect_manager_test.moc"
