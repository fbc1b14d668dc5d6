// The main window and a wrench: the connection state it shows, the reading progress, the
// wrench's identity and family page, Reload and Save, and the way back to the empty window
// when the wrench goes. The window is the real one, connected to a simulated wrench on a
// pseudo-terminal; the identity table of the type codes is driven through the device record.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <string>
#include <vector>

#include "ToolbarIcons.h"
#include "app/shell/connected_window_fixture.h"
#include "records/QXlib_BaseDevice.h"

struct app_QuelvixTestAccess {
    static void displayDeviceData(app_Quelvix& w, int typeCode) { w.displayDeviceData(typeCode); }
    static bool settingsModified(app_Quelvix& w) { return w.wrenchSettingsModified; }
    static dlg_QuelvixSettings& settings(app_Quelvix& w) { return w.settingsDialog; }
};

namespace {

using Access = app_QuelvixTestAccess;
using connectedwindow::ConnectedWindow;
using connectedwindow::ProgressView;
using connectedwindow::waitFor;

const QString kAvailableStyle = "QPushButton {background-color: rgb(121, 172, 150); color: rgb(255,255,255)}";
const QString kGreyStyle = "QPushButton {background-color: rgb(182, 182, 182)}";
const char* const kEditButtons[] = {"tbtn_EditCalibration", "tbtn_EditDirectSettings", "tbtn_EditMessages",
                                    "tbtn_EditWrenchParams"};
const char* const kEvaluationLists[] = {"cmb_TorqueEvalMode", "cmb_AngleEvalMode",
                                        "cmb_TorqueEvalModeRavenquill", "cmb_AngleEvalModeRavenquill"};

std::string show(const ProgressView& view) {
    return view.label.toStdString() + " [" + std::to_string(view.minimum) + ".." +
           std::to_string(view.maximum) + "] value " + std::to_string(view.value) +
           (view.visible ? " shown" : " hidden");
}

// Whether the lines appear in the text in the order given (others may come between).
bool inOrder(const std::string& text, const std::vector<std::string>& lines) {
    size_t from = 0;
    for (const std::string& line : lines) {
        const size_t at = text.find(line + "\n", from);
        if (at == std::string::npos) {
            return false;
        }
        from = at + line.size() + 1;
    }
    return true;
}

// ---- a type-20 wrench of the 847 family, read as it is plugged in ----

class ConnectedWrench : public ConnectedWindow {};

TEST_F(ConnectedWrench, IsShownConnectedItsReadCountedAndItsPageFilled) {
    ASSERT_TRUE(waitForReads(1));

    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), "Verbunden");
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->styleSheet(), "color: green");
    for (const char* picture : {"lbl_ConnectionStatus", "lbl_ConnectionStatusLive"}) {
        EXPECT_EQ(widget<QLabel>(picture)->styleSheet(), "border-image: url(:/picture/Pictures/pc_04.svg);")
            << picture;
    }
    for (const char* name : kEditButtons) {
        EXPECT_TRUE(widget<QToolButton>(name)->isEnabled()) << name;
        EXPECT_EQ(widget<QToolButton>(name)->icon().cacheKey(), iconSettings.cacheKey()) << name;
    }
    EXPECT_TRUE(widget<QPushButton>("btn_WrenchTab")->isEnabled());
    EXPECT_EQ(widget<QPushButton>("btn_WrenchTab")->styleSheet(), kAvailableStyle);

    // The count runs with the telegrams (a new connection starts it again at 1); the dialog
    // stays up through the read.
    ASSERT_FALSE(readEnds.empty());
    ASSERT_GT(reportsAtReadEnd[0], 0u);
    int previous = 0;
    for (size_t i = 0; i < reportsAtReadEnd[0]; ++i) {
        const QString prefix = QStringLiteral("Ausgelesene Datensätze: ");
        ASSERT_TRUE(progressReports[i].label.startsWith(prefix)) << progressReports[i].label.toStdString();
        const int count = progressReports[i].label.mid(prefix.size()).toInt();
        if (count != previous + 1) {
            EXPECT_EQ(count, 1) << i;
        }
        previous = count;
        EXPECT_TRUE(progressReports[i].visible) << i;
    }
    // The end of the read: the results the store took, still shown when it was labelled.
    const int stored = rows("joint_data");
    ASSERT_GT(stored, 0);
    EXPECT_EQ(readEnds[0].label, "Ausgelesene Schraubdaten: " + QString::number(stored)) << show(readEnds[0]);
    EXPECT_EQ(readEnds[0].minimum, 0);
    EXPECT_EQ(readEnds[0].maximum, stored);
    EXPECT_EQ(readEnds[0].value, stored);
    EXPECT_TRUE(readEnds[0].visible);
    // Gone later, and ready for the next read.
    EXPECT_EQ(progress->labelText(), "Lese Schlüsseldaten...");
    EXPECT_EQ(progress->minimum(), 0);
    EXPECT_EQ(progress->maximum(), 0);

    EXPECT_EQ(widget<QLabel>("lbl_SerialNumber")->text(), "12345");
    EXPECT_EQ(widget<QLabel>("lbl_WrenchType")->text(), "847");
    EXPECT_EQ(widget<QLabel>("lbl_MeasurementRange")->text(), "10 - 100 Nm");
    EXPECT_EQ(widget<QLabel>("lbl_FirmwareVersion")->text(), "2.8.0");
    EXPECT_EQ(widget<QStackedWidget>("stk_DirectSettingsDisplay")->currentIndex(), 0);
    EXPECT_EQ(widget<QStackedWidget>("stk_WrenchParametersDisplay")->currentIndex(), 0);
    EXPECT_TRUE(widget<QGroupBox>("grp_ExtendedSettings")->isHidden());
    EXPECT_EQ(widget<QListWidget>("lst_Messages")->maximumHeight(), 100);
    EXPECT_EQ(widget<QTableView>("tbl_FastenerDataView")->model()->rowCount(), stored);
    EXPECT_TRUE(widget<QToolButton>("tbtn_ShowOnlyConnectedFastenerData")->isEnabled());
    EXPECT_EQ(completeReads->count(), static_cast<int>(readEnds.size())) << "announced once per read";
    EXPECT_TRUE(widget<QToolButton>("tbtn_Reload")->isEnabled());
    EXPECT_EQ(widget<QToolButton>("tbtn_Reload")->icon().cacheKey(), iconReload.cacheKey());
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
}

TEST_F(ConnectedWrench, ReloadShowsTheFinalCountAgainButASecondReportOfTheSameReadDoesNot) {
    ASSERT_TRUE(waitForReads(1));
    const int storedBefore = rows("joint_data");
    const int readsBefore = completeReads->count();

    // A second report of the same read comes while the first one's end is still shown.
    QString labelAfterSecondReport;
    bool once = false;
    QObject context;
    QObject::connect(controller, &app::ConnectionsController::deviceDataComplete, &context,
                     [&](QXlib::DeviceDataPart part) {
                         if (part != QXlib::WholeData || once) {
                             return;
                         }
                         once = true;
                         progress->setLabelText(QStringLiteral("marker"));
                         window->handleDeviceDataComplete(QXlib::WholeData);
                         labelAfterSecondReport = progress->labelText();
                     });
    testsupport::CapturedStream out(1);
    window->on_tbtn_Reload_clicked();
    EXPECT_TRUE(progress->isVisible());
    ASSERT_TRUE(waitForReads(readsBefore + 2));  // the report sent twice announces twice
    const std::string printed = out.text();

    const int storedAgain = rows("joint_data") - storedBefore;
    EXPECT_EQ(readEnds.back().label, "Ausgelesene Schraubdaten: " + QString::number(storedAgain))
        << show(readEnds.back());
    EXPECT_EQ(readEnds.back().maximum, storedAgain);
    EXPECT_TRUE(readEnds.back().visible);
    EXPECT_EQ(labelAfterSecondReport, "marker");

    EXPECT_TRUE(inOrder(printed, {"handleDeviceDataComplete called...", "Displaying presets...",
                                  "Displaying direct settings...", "Displaying Messages...",
                                  "leaving handleDeviceDataComplete", "Displaying device info..."}))
        << printed;
}

TEST_F(ConnectedWrench, UnpluggedOnTheWrenchTabTheWindowReturnsToItsEmptyStartState) {
    ASSERT_TRUE(waitForReads(1));
    window->on_btn_WrenchTab_clicked();
    ASSERT_EQ(widget<QStackedWidget>("stk_QuelvixTabs")->currentIndex(), 1);
    // The window evaluation, which the direct-settings display offers for some wrenches only,
    // stands in every list before the wrench goes.
    std::vector<int> counts;
    for (const char* name : kEvaluationLists) {
        auto* list = widget<QComboBox>(name);
        if (list->findData(3) < 0) {
            list->addItem(QStringLiteral("Fenster"), 3);
        }
        counts.push_back(list->count());
    }
    auto* filter = widget<QToolButton>("tbtn_ShowOnlyConnectedFastenerData");
    filter->setCheckable(true);
    filter->setChecked(true);
    // The start tab comes first, while the buttons still stand.
    bool editEnabledAtStartTab = false;
    QObject context;
    QObject::connect(window.get(), &app_Quelvix::startTabSelected, &context, [&] {
        editEnabledAtStartTab = widget<QToolButton>("tbtn_EditCalibration")->isEnabled();
    });

    const int disconnectsBefore = disconnects->count();
    unplug();
    ASSERT_TRUE(waitForDisconnect(disconnectsBefore + 1));

    EXPECT_EQ(widget<QStackedWidget>("stk_QuelvixTabs")->currentIndex(), 0);
    EXPECT_TRUE(editEnabledAtStartTab);
    for (const char* name : kEditButtons) {
        EXPECT_FALSE(widget<QToolButton>(name)->isEnabled()) << name;
        EXPECT_EQ(widget<QToolButton>(name)->icon().cacheKey(), iconSettingsGrey.cacheKey()) << name;
    }
    EXPECT_FALSE(widget<QPushButton>("btn_WrenchTab")->isEnabled());
    EXPECT_EQ(widget<QPushButton>("btn_WrenchTab")->styleSheet(), kGreyStyle);
    struct Grey {
        const char* name;
        const QIcon* icon;
    };
    for (const Grey& grey : {Grey{"tbtn_Reload", &iconReloadGrey}, Grey{"tbtn_Save", &iconSaveGrey},
                             Grey{"tbtn_UpdateOldVersionsInWrench", &iconUpdateGrey},
                             Grey{"tbtn_ShowOnlyConnectedFastenerData", &iconWrenchGrey}}) {
        EXPECT_FALSE(widget<QToolButton>(grey.name)->isEnabled()) << grey.name;
        EXPECT_EQ(widget<QToolButton>(grey.name)->icon().cacheKey(), grey.icon->cacheKey()) << grey.name;
    }
    EXPECT_FALSE(filter->isChecked());
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), "Getrennt");
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->styleSheet(), "color: red");
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionStatus")->styleSheet(),
              "border-image: url(:/picture/Pictures/pc_01.svg);");
    for (size_t i = 0; i < counts.size(); ++i) {
        auto* list = widget<QComboBox>(kEvaluationLists[i]);
        EXPECT_EQ(list->count(), counts[i] - 1) << kEvaluationLists[i];
        EXPECT_EQ(list->findData(3), -1) << kEvaluationLists[i];
    }
    // The left column is emptied, the empty 847 page shown.
    EXPECT_TRUE(widget<QLabel>("lbl_SerialNumber")->text().isEmpty());
    EXPECT_TRUE(widget<QLabel>("lbl_WrenchType")->text().isEmpty());
    EXPECT_EQ(widget<QStackedWidget>("stk_DirectSettingsDisplay")->currentIndex(), 0);
    EXPECT_EQ(disconnects->count(), disconnectsBefore + 1);
}

class WrenchPluggedLater : public ConnectedWindow {
protected:
    WrenchPluggedLater() { plugged = false; }
};

// The read that the lost wrench ends closes its dialog and says so once; the next connection
// shows its own progress from the first record on.
TEST_F(WrenchPluggedLater, UnpluggedDuringAReadTheDialogClosesWithOneBoxAndTheNextConnectionCountsAfresh) {
    // The line hangs up in the middle of the first read.
    connectedwindow::WrenchSpec failing = wrench;
    failing.hangUpDuringRead = true;
    // Counted from the wrench's connection on: the reports of the window's start without a
    // wrench (no device, no port) may still be on their way.
    int disconnectsAtConnection = -1;
    QObject firstConnection;
    QObject::connect(window.get(), &app_Quelvix::deviceConnected, &firstConnection, [&] {
        if (disconnectsAtConnection < 0) {
            disconnectsAtConnection = disconnects->count();
        }
    });
    plugIn(failing);
    ASSERT_TRUE(waitFor([&] { return simulated->hungUp(); }));
    adapters.clear();
    ASSERT_TRUE(waitFor(
        [&] { return disconnectsAtConnection >= 0 && disconnects->count() > disconnectsAtConnection; }));
    EXPECT_EQ(completeReads->count(), 0);
    ASSERT_TRUE(waitFor([&] { return !boxes.boxes().empty(); }));
    EXPECT_FALSE(progress->isVisible());
    ASSERT_EQ(boxes.boxes().size(), 1u) << connectedwindow::allBoxes(boxes);
    EXPECT_EQ(boxes.boxes()[0].title, "Lesevorgang abgebrochen");
    // Counted from the new connection's report on (a report of the broken read may still come
    // before it).
    size_t reportsAtConnection = 0;
    bool reconnected = false;
    QObject context;
    QObject::connect(window.get(), &app_Quelvix::deviceConnected, &context, [&] {
        if (!reconnected) {
            reconnected = true;
            reportsAtConnection = progressReports.size();
            EXPECT_TRUE(progress->isVisible());
        }
    });
    plugIn(wrench);
    ASSERT_TRUE(waitFor([&] { return reconnected && progressReports.size() > reportsAtConnection; }));
    EXPECT_EQ(progressReports[reportsAtConnection].label, "Ausgelesene Datensätze: 1");
    EXPECT_TRUE(progressReports[reportsAtConnection].visible);
    ASSERT_TRUE(waitForReads(1));
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), "Verbunden");
    EXPECT_EQ(boxes.boxes().size(), 1u) << connectedwindow::allBoxes(boxes);
}

TEST_F(ConnectedWrench, SaveWithoutEditsWritesTheWrenchAndGreysSaveAndReload) {
    ASSERT_TRUE(waitForReads(1));
    const int writesBefore = simulated->received(sim::Family847::kBeginWrite);
    const int readsBefore = completeReads->count();
    auto* save = widget<QToolButton>("tbtn_Save");
    save->setEnabled(true);
    save->setIcon(iconSave);
    std::string errors;
    {
        testsupport::CapturedStream err(2);
        window->on_tbtn_Save_clicked();
        errors = err.text();
    }
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->icon().cacheKey(), iconSaveGrey.cacheKey());
    EXPECT_FALSE(widget<QToolButton>("tbtn_Reload")->isEnabled());
    EXPECT_EQ(widget<QToolButton>("tbtn_Reload")->icon().cacheKey(), iconReloadGrey.cacheKey());
    EXPECT_NE(errors.find("device index 0\n"), std::string::npos) << errors;
    EXPECT_TRUE(progress->isVisible());

    ASSERT_TRUE(waitFor([&] { return simulated->received(sim::Family847::kBeginWrite) > writesBefore; }));
    // The wrench is read again after the write; its display makes Reload usable again.
    ASSERT_TRUE(waitForReads(readsBefore + 1));
    EXPECT_TRUE(widget<QToolButton>("tbtn_Reload")->isEnabled());
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
}

// The window goes while the link works on the wrench, without being closed first (as when the
// program is told to quit): the reports the link has already sent arrive while its threads end,
// and must find the window whole (the sanitizers stop the test if not).
class WrenchWithResults : public ConnectedWindow {
protected:
    WrenchWithResults() {
        // An 847i with a 10 to 100 N·m range holding three results.
        wrench.typeCode = 22;
        wrench.firmware = {1, 4, 0};
        wrench.scenario847 = sim::example_scenario_847();
        wrench.scenario847.lower_limit = 10000;
        wrench.scenario847.upper_limit = 100000;
        wrench.scenario847.joints[1].joining_torque = 15000;
    }
};

TEST_F(WrenchWithResults, DestroyedWhileTheWrenchIsReadTheWindowGoesWithoutAFault) {
    ASSERT_TRUE(waitFor([&] { return !progressReports.empty(); }));
    // The event loop stands still while the read goes on, so its reports wait in the queue; then
    // the wrench falls silent, so the link is still waiting for it when the window goes.
    QThread::msleep(150);
    simulated->fallSilent();
    window.reset();
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
}

TEST_F(ConnectedWrench, AnAdapterWithNoWrenchAnsweringShowsTheDongleInOrange) {
    ASSERT_TRUE(waitForReads(1));
    const int disconnectsBefore = disconnects->count();
    simulated->fallSilent();
    auto* state = widget<QLabel>("lbl_ConnectionState");
    ASSERT_TRUE(waitFor([&] { return state->text() == "VHT-Dongle"; }));
    EXPECT_EQ(state->styleSheet(), "color: rgb(255, 154, 38)");
    for (const char* picture : {"lbl_ConnectionStatus", "lbl_ConnectionStatusLive"}) {
        EXPECT_EQ(widget<QLabel>(picture)->styleSheet(), "border-image: url(:/picture/Pictures/pc_02.svg);")
            << picture;
    }
    EXPECT_FALSE(widget<QPushButton>("btn_WrenchTab")->isEnabled());
    EXPECT_GE(disconnects->count(), disconnectsBefore + 1);
}

// ---- the window without connection control: the device record is set by the test ----

class WindowWithoutWrench : public ConnectedWindow {
protected:
    WindowWithoutWrench() {
        plugged = false;
        controlled = false;
    }

    struct Identity {
        int typeCode;
        int firmware[3];
        int bootloader[3];
        int hardware;
        int lower;
        int upper;
    };
    // What the state machine holds of a wrench, set as the link would set it: under the
    // content lock.
    void identify(const Identity& id) {
        QXlib::QuelvStateMachine& machine = window->machine();
        auto content = machine.LockContent();
        machine.get_Device().set_TypeCode(id.typeCode);
        machine.get_Device().set_RangeLimits(id.lower, id.upper);
        unsigned char* version = machine.machine()->version;
        version[0] = static_cast<unsigned char>(id.bootloader[2]);
        version[1] = static_cast<unsigned char>(id.bootloader[1]);
        version[2] = static_cast<unsigned char>(id.bootloader[0]);
        version[4] = static_cast<unsigned char>(id.firmware[2]);
        version[5] = static_cast<unsigned char>(id.firmware[1]);
        version[6] = static_cast<unsigned char>(id.firmware[0]);
        machine.machine()->hardware_version = static_cast<unsigned char>(id.hardware);
        machine.machine()->serial_number = 4711;
    }
    QString text(const char* label) const { return widget<QLabel>(label)->text(); }
};

TEST_F(WindowWithoutWrench, StartsWithNextYearsCalibrationDatesAndTheUnofferedOptionsHidden) {
    for (const char* name : {"det_CalibrationDate", "det_CalibrationDate35QK2",
                             "det_CalibrationDateRavenquill", "det_CalibrationDate846"}) {
        EXPECT_EQ(widget<QDateEdit>(name)->date(), QDate::currentDate().addYears(1)) << name;
    }
    EXPECT_FALSE(Access::settingsModified(*window));
    for (const char* name : {"grp_WrenchLanguage", "grp_WrenchLanguageRavenquill", "chk_ZeroForce35QK2",
                             "chk_AutoTara35QK2", "cmb_AutoTaraRange35QK2"}) {
        EXPECT_TRUE(widget<QWidget>(name)->isHidden()) << name;
    }
    // The progress dialog is there from the start, hidden, as a busy indicator. It is not modal,
    // so the window's close is never ignored (the window takes no input while it is up).
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(progress->windowModality(), Qt::NonModal);
    EXPECT_EQ(progress->windowTitle(), "Quelvix 4.0");
    EXPECT_EQ(progress->labelText(), "Lese Schlüsseldaten...");
    EXPECT_EQ(progress->minimum(), 0);
    EXPECT_EQ(progress->maximum(), 0);
    EXPECT_EQ(progress->minimumWidth(), 300);
    EXPECT_EQ(progress->maximumWidth(), 300);
    EXPECT_TRUE(progress->findChildren<QPushButton*>().isEmpty()) << "no cancel button";
}

TEST_F(WindowWithoutWrench, EachFamilyPageShowsTheIdentityItsWay) {
    struct Case {
        Identity id;
        int page;
        const char* wrenchType;
        const char* firmware;
        const char* bootloader;
        const char* hardware;
        const char* firmwareLabel;
        const char* bootloaderLabel;
        const char* hardwareLabel;
        bool adjustmentPassword;  // on the 847 page
    };
    const Case cases[] = {
        {{20, {2, 2, 1}, {1, 0, 3}, 4, 500, 25000},
         0,
         "847",
         "2.2.1",
         "1.0.3",
         "4",
         "lbl_FirmwareVersion",
         "lbl_BootloaderVersion",
         "lbl_HardwareVersion",
         false},
        {{20, {2, 2, 2}, {1, 0, 3}, 4, 500, 25000},
         0,
         "847",
         "2.2.2",
         "1.0.3",
         "4",
         "lbl_FirmwareVersion",
         "lbl_BootloaderVersion",
         "lbl_HardwareVersion",
         true},
        {{22, {1, 1, 9}, {1, 0, 0}, 2, 500, 25000},
         0,
         "847i",
         "1.1.9",
         "1.0.0",
         "2",
         "lbl_FirmwareVersion",
         "lbl_BootloaderVersion",
         "lbl_HardwareVersion",
         false},
        {{22, {1, 2, 0}, {1, 0, 0}, 2, 500, 25000},
         0,
         "847i",
         "1.2.0",
         "1.0.0",
         "2",
         "lbl_FirmwareVersion",
         "lbl_BootloaderVersion",
         "lbl_HardwareVersion",
         true},
        {{24, {3, 1, 0}, {2, 0, 1}, 1, 500, 25000},
         1,
         "356/2",
         "3.1.0",
         "2.0.1",
         "1",
         "lbl_FirmwareVersion35QK2",
         "lbl_BootloaderVersion35QK2",
         "lbl_HardwareVersion35QK2",
         true},
        {{19, {1, 4, 0}, {0, 0, 0}, 0, 500, 25000},
         2,
         "846",
         "1.4.0",
         "---",
         "---",
         "lbl_FirmwareVersion846",
         "lbl_BootloaderVersion846",
         "lbl_HardwareVersion846",
         true},
        {{18, {1, 4, 0}, {0, 0, 2}, 3, 500, 25000},
         2,
         "845",
         "1.4.0",
         "0.0.2",
         "3",
         "lbl_FirmwareVersion846",
         "lbl_BootloaderVersion846",
         "lbl_HardwareVersion846",
         true},
        {{3, {5, 0, 1}, {1, 1, 1}, 7, 500, 25000},
         3,
         "874D",
         "5.0.1",
         "---",
         "7",
         "lbl_FirmwareVersion874",
         "lbl_BootloaderVersion874",
         "lbl_HardwareVersion874",
         true},
        {{96, {1, 0, 4}, {1, 0, 0}, 2, 500, 25000},
         4,
         "RAVENQUILL",
         "1.0.4",
         "1.0.0",
         "2",
         "lbl_FirmwareVersionRavenquill",
         "lbl_BootloaderVersionRavenquill",
         "lbl_HardwareVersionRavenquill",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.typeCode);
        SCOPED_TRACE(c.firmware);
        identify(c.id);
        Access::displayDeviceData(*window, c.id.typeCode);
        window->displayDeviceInfo(true);
        EXPECT_EQ(widget<QStackedWidget>("stk_DirectSettingsDisplay")->currentIndex(), c.page);
        EXPECT_EQ(widget<QStackedWidget>("stk_WrenchParametersDisplay")->currentIndex(), c.page);
        EXPECT_EQ(text("lbl_WrenchType"), c.wrenchType);
        EXPECT_EQ(text("lbl_SerialNumber"), "4711");
        EXPECT_EQ(text(c.firmwareLabel), c.firmware);
        EXPECT_EQ(text(c.bootloaderLabel), c.bootloader);
        EXPECT_EQ(text(c.hardwareLabel), c.hardware);
        EXPECT_EQ(!widget<QLabel>("lbl_AdjustmentPassword")->isHidden(), c.adjustmentPassword);
        EXPECT_EQ(!widget<QLineEdit>("lne_Password_Adj")->isHidden(), c.adjustmentPassword);
    }
    // Type 22 shows the extended settings and the taller message list; 20 does not.
    Access::displayDeviceData(*window, 22);
    EXPECT_FALSE(widget<QGroupBox>("grp_ExtendedSettings")->isHidden());
    EXPECT_EQ(widget<QListWidget>("lst_Messages")->maximumHeight(), 200);
    Access::displayDeviceData(*window, 20);
    EXPECT_TRUE(widget<QGroupBox>("grp_ExtendedSettings")->isHidden());
    EXPECT_EQ(widget<QListWidget>("lst_Messages")->maximumHeight(), 100);
    EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text.toStdString();
}

TEST_F(WindowWithoutWrench, TheMeasuringRangeCutsTheUpperLimitToWholeNewtonMetres) {
    struct Case {
        int lower;
        int upper;
        const char* text;
    };
    for (const Case& c : {Case{500, 25000, "0.5 - 25 Nm"}, Case{500, 25999, "0.5 - 25 Nm"},
                          Case{10000, 100000, "10 - 100 Nm"}, Case{1234567, 2000000, "1234.57 - 2000 Nm"}}) {
        identify({20, {2, 8, 0}, {1, 0, 0}, 1, c.lower, c.upper});
        window->displayDeviceInfo(true);
        EXPECT_EQ(text("lbl_MeasurementRange"), c.text) << c.lower << ".." << c.upper;
    }
}

TEST_F(WindowWithoutWrench, BootloaderComparisonsGoOverMajorMinorPatch) {
    identify({20, {2, 8, 0}, {2, 3, 4}, 1, 500, 25000});
    struct Case {
        unsigned char major, minor, patch;
        bool atLeast;
        bool equals;
    };
    for (const Case& c : {Case{2, 3, 4, true, true}, Case{2, 3, 3, true, false}, Case{2, 3, 5, false, false},
                          Case{2, 2, 9, true, false}, Case{2, 4, 0, false, false}, Case{1, 9, 9, true, false},
                          Case{3, 0, 0, false, false}}) {
        EXPECT_EQ(window->bootloaderAtLeast(c.major, c.minor, c.patch), c.atLeast)
            << int(c.major) << "." << int(c.minor) << "." << int(c.patch);
        EXPECT_EQ(window->bootloaderEquals(c.major, c.minor, c.patch), c.equals)
            << int(c.major) << "." << int(c.minor) << "." << int(c.patch);
    }
    EXPECT_EQ(roundDownToMultiple(17, 5), 15);
    EXPECT_EQ(roundDownToMultiple(15, 5), 15);
}

TEST_F(WindowWithoutWrench, AWrenchOfUnknownTypeGetsOnlyTheBox) {
    ASSERT_FALSE(QXlib::IsKnownTypeCode(200));
    identify({200, {1, 0, 0}, {1, 0, 0}, 1, 500, 25000});
    window->handleConnectionState(true, app::Connected);

    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes.boxes()[0].title, "Information");
    EXPECT_EQ(boxes.boxes()[0].text,
              "Es wurde ein nicht unterstütztes Gerät gefunden. Bitte schließen Sie ein anderes Gerät an.");
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), "Getrennt");
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->styleSheet(), "color: red");
    for (const char* name : kEditButtons) {
        EXPECT_FALSE(widget<QToolButton>(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(widget<QPushButton>("btn_WrenchTab")->isEnabled());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(completeReads->count(), 0);
}

TEST_F(WindowWithoutWrench, SaveWithoutAWriteSequenceReportsAndLeavesNoProgress) {
    auto* save = widget<QToolButton>("tbtn_Save");
    const bool enabledBefore = save->isEnabled();
    const qint64 iconBefore = save->icon().cacheKey();
    {
        testsupport::CapturedStream err(2);
        window->on_tbtn_Save_clicked();
    }
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_NE(boxes.boxes()[0].text.indexOf("QXLIB_ERR_UNKNOWN_DEVICE"), -1)
        << boxes.boxes()[0].text.toStdString();
    EXPECT_EQ(save->isEnabled(), enabledBefore);
    EXPECT_EQ(save->icon().cacheKey(), iconBefore);
    EXPECT_FALSE(progress->isVisible());
}

TEST_F(WindowWithoutWrench, ReloadWithoutAWrenchOnlineDoesNothing) {
    window->on_tbtn_Reload_clicked();
    EXPECT_FALSE(progress->isVisible());
    EXPECT_TRUE(boxes.boxes().empty());
}

// ---- the program settings and the wrench's buttons ----

// Accepts the program settings after `edit` acted on the open window.
void acceptSettings(app_Quelvix& window, const std::function<void(dlg_QuelvixSettings&)>& edit) {
    dlg_QuelvixSettings* dialog = &Access::settings(window);
    QTimer::singleShot(0, dialog, [dialog, edit] {
        edit(*dialog);
        dialog->findChild<QPushButton*>(QStringLiteral("btn_Accept"))->click();
    });
    window.on_tbtn_ProgramSettings_clicked();
}

TEST_F(ConnectedWrench, AnotherLanguageReadsTheWrenchAgainTheSameLanguageDoesNot) {
    ASSERT_TRUE(waitForReads(1));
    const int memoryRequestsAfterFirstRead = simulated->received(sim::Family847::kReadMemory);

    // Accepted without a change: nothing is read.
    acceptSettings(*window, [](dlg_QuelvixSettings&) {});
    EXPECT_FALSE(progress->isVisible());

    acceptSettings(*window, [](dlg_QuelvixSettings& d) {
        d.findChild<QToolButton*>(QStringLiteral("tbtn_SetProgramLanguageEnglish"))->click();
    });
    ASSERT_TRUE(waitForReads(completeReads->count() + 1));
    EXPECT_GT(simulated->received(sim::Family847::kReadMemory), memoryRequestsAfterFirstRead)
        << "the wrench was read again";
}

TEST_F(WindowWithoutWrench, ABootloaderOnASerialLineGetsTheButtonsWorkedOutAgainButNotOnFtdi) {
    auto* xls = widget<QToolButton>("tbtn_ExportToXLS");
    // The window's own passes over the buttons, shortly after it was built, hide it; the edits
    // of its start each ask for one 100 ms later, so the test waits until they are all done.
    ASSERT_TRUE(waitFor([&] { return xls->isHidden(); }));
    QTest::qWait(1000);
    const auto stray = [&] {
        xls->show();
        xls->setEnabled(true);
    };

    // Through the FTDI adapter no timer starts; the serial report's timer sets the buttons again.
    stray();
    QXlib::ConnectionT ftdi;
    ftdi.kind = QXlib::ConnectionT::KindFtdi;
    ftdi.substate = 2;
    window->onStateMachineStatusUpdated(ftdi);
    QXlib::ConnectionT firmware;
    firmware.kind = QXlib::ConnectionT::KindCom;
    firmware.substate = 1;
    window->onStateMachineStatusUpdated(firmware);
    QTest::qWait(3500);
    EXPECT_FALSE(xls->isHidden());
    EXPECT_TRUE(xls->isEnabledTo(xls->parentWidget()));

    QXlib::ConnectionT serial;
    serial.kind = QXlib::ConnectionT::KindCom;
    serial.substate = 2;
    window->onStateMachineStatusUpdated(serial);
    EXPECT_TRUE(xls->isEnabledTo(xls->parentWidget())) << "not at once";
    ASSERT_TRUE(waitFor([&] { return !xls->isEnabledTo(xls->parentWidget()); }));
    EXPECT_TRUE(xls->isHidden());
}

}  // namespace
