/*
 * Runs the connection panel: its buttons and list record an action through requestHold, which asks
 * the observer to hold and sets the state machine's disconnectRequest. When the observer reports
 * its stop, onMachineSyncModeChanged performs that action under the content lock and lets the
 * observer resume. While the panel is shown, each idleStep runs doIdleStep, which moves panelState
 * from StateScanRequested (scan) through StateScanning (polling the detection) to StateListShown,
 * or from StateConnecting to StateConnected, where the idle step disconnects itself.
 * idleStepNeeded reports each change of needsIdleStep. The widgets and stateMachine exist only
 * after setupDock, so the other calls need it first.
 */
#include "appConnectManager.h"

#include <QDebug>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QMetaMethod>
#include <QRect>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "StateMachineHolder.h"

namespace {

// Vendor and product ids of the wrench adapters.
constexpr int kFtdiVendor = 0x0403;
constexpr int kFtdiProduct = 0xE848;
constexpr int kUsbVendor = 0x2047;
constexpr int kUsbProduct = 0x080D;

const char kButtonStyle[] =
    "background-color:rgb(1, 124, 77); color:rgb(220, 220, 220); font: bold 10pt 'MS Shell Dlg 2';";
const char kListStyle[] = "background-color:rgb(255, 255, 255); color:rgb(0, 0, 0);";
const char kContainerStyle[] = "background-color:rgb(159, 159, 159);";
constexpr int kDockWidth = 220;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 40;
// Centred vertically, left horizontally.
constexpr int kLabelAlignment = 0x85;

// Toggling the Connect button from inside its own toggle handler returns at once.
bool g_connectionToggleActive = false;

}  // namespace

appConnectManager::appConnectManager(QObject* mainWindow, int comPort)
    : QObject(nullptr), mainWindow(mainWindow), comPort(comPort) {
    // From here the main window owns the manager, which is deleted with it.
    setParent(mainWindow);
}

void appConnectManager::setupDock() {
    auto* window = qobject_cast<QMainWindow*>(mainWindow);
    dock = new QDockWidget(window);
    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    // Without a holder, stateMachine stays null: performAction, doIdleStep, onDeviceConnected and
    // the state machine part of shutdown then do nothing.
    if (auto* holder = dynamic_cast<app::StateMachineHolder*>(mainWindow)) {
        stateMachine = holder->heldStateMachine();
    }

    // An empty, hidden widget as title bar leaves the dock without a visible title.
    auto* titleBar = new QWidget(window);
    dock->setTitleBarWidget(titleBar);
    titleBar->hide();
    // The dock starts hidden; performAction shows it only at the observer's stop after
    // requestShow.
    dock->hide();
    dock->setFloating(false);
    dock->setFeatures(dock->features() & ~QDockWidget::DockWidgetFloatable);
    dock->setFixedWidth(kDockWidth);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea);
    // Each show and hide of the dock widens or narrows the window through fitWindowToPanel.
    connect(dock, &QDockWidget::visibilityChanged, this, &appConnectManager::fitWindowToPanel);

    auto* container = new QWidget(window);
    container->setStyleSheet(kContainerStyle);
    auto* grid = new QGridLayout;

    connectButton = new QToolButton;
    connectButton->setCheckable(true);
    connectButton->setText("Connect");
    connectButton->setFixedHeight(kButtonHeight);
    connectButton->setFixedWidth(kButtonWidth);
    connectButton->setStyleSheet(kButtonStyle);
    connect(connectButton, &QToolButton::toggled, this, &appConnectManager::onConnectionToggled);

    scanButton = new QToolButton;
    scanButton->setText("Scan");
    scanButton->setFixedHeight(kButtonHeight);
    scanButton->setFixedWidth(kButtonWidth);
    scanButton->setStyleSheet(kButtonStyle);
    connect(scanButton, &QToolButton::clicked, this, &appConnectManager::onScanClicked);

    statusLabel = new QLabel;
    statusLabel->setMargin(3);
    statusLabel->setStyleSheet(kListStyle);
    statusLabel->setAlignment(Qt::Alignment(kLabelAlignment));

    listView = new QListView;
    listView->setStyleSheet(kListStyle);
    listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView->setSelectionMode(QAbstractItemView::SingleSelection);
    listView->setModel(&snModel);
    connect(listView, &QListView::clicked, this, &appConnectManager::onSnClicked);

    // Row 0 stays empty; the 40-pixel spacer in row 1 leaves a gap at the top, and the expanding
    // spacer in row 5 pushes the controls up.
    grid->addItem(new QSpacerItem(0, 40, QSizePolicy::Ignored, QSizePolicy::Preferred), 1, 0);
    grid->addWidget(connectButton, 2, 0, 1, 2);
    grid->addWidget(scanButton, 2, 2);
    grid->addWidget(statusLabel, 3, 0, 1, 3);
    grid->addWidget(listView, 4, 0, 1, 3);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Ignored, QSizePolicy::Expanding), 5, 0);
    container->setLayout(grid);
    dock->setWidget(container);

    connectIdleStep();
    // String-based connections, since mainWindow is held as a plain QObject: a signal the window
    // lacks is only reported at run time.
    connect(mainWindow, SIGNAL(deviceConnected(QXlib::DeviceType)), this,
            SLOT(onDeviceConnected(QXlib::DeviceType)));
    connect(mainWindow, SIGNAL(deviceDisconnected()), this, SLOT(onDeviceDisconnected()));
    connect(mainWindow, SIGNAL(readingFromWrenchComplete()), this, SLOT(onReadingCompleted()));
}

void appConnectManager::fitWindowToPanel(bool shown) {
    auto* window = qobject_cast<QMainWindow*>(mainWindow);
    // A maximized or full-screen window keeps the size its screen gives it.
    if (window == nullptr || window->isMaximized() || window->isFullScreen()) {
        return;
    }
    if (shown) {
        // Without pages there is no width to keep.
        if (widthBeforePanel >= 0 || window->centralWidget() == nullptr) {
            return;
        }
        // The panel takes its room (its width and the separator beside it) from the pages: the
        // window grows by that room, as far as its screen allows, so the pages keep their width.
        window->layout()->invalidate();
        window->layout()->activate();
        const int panelRoom = window->centralWidget()->x();
        int wanted = window->width() + panelRoom;
        int left = window->x();
        if (const QScreen* screen = window->screen()) {
            const QRect available = screen->availableGeometry();
            const int frame = window->frameGeometry().width() - window->width();
            wanted = std::min(wanted, available.width() - frame);
            // Growing to the right first; at the screen's right edge the window moves left.
            left = std::max(available.left(), std::min(left, available.right() + 1 - frame - wanted));
        }
        // If the screen leaves no room to grow, nothing is recorded and the later hide resizes
        // nothing.
        if (wanted > window->width()) {
            widthBeforePanel = window->width();
            widthWithPanel = wanted;
            if (left != window->x()) {
                window->move(left, window->y());
            }
            window->resize(wanted, window->height());
        }
    } else if (widthBeforePanel >= 0) {
        // A width the user chose meanwhile stays.
        if (window->width() == widthWithPanel) {
            window->resize(widthBeforePanel, window->height());
        }
        widthBeforePanel = -1;
        widthWithPanel = -1;
    }
}

void appConnectManager::connectIdleStep() {
    // A connection that stands already is kept: the unique connect answers an empty one then.
    QMetaObject::Connection made = connect(this, &appConnectManager::idleStep, this,
                                           &appConnectManager::doIdleStep, Qt::UniqueConnection);
    // Otherwise the handle of the standing connection is kept, so doIdleStep can still disconnect
    // it.
    if (made) {
        idleStepConnection = made;
    }
}

bool appConnectManager::isIdleStepConnected() const {
    // Counts every connection to idleStep, not only the one connectIdleStep made.
    return receivers(SIGNAL(idleStep())) > 0;
}

bool appConnectManager::needsIdleStep() const {
    return panelState != StateOff && isIdleStepConnected();
}

void appConnectManager::announceIdleStepNeed() {
    const bool needed = needsIdleStep();
    // Emits only on change; the first true after construction is emitted since the stored answer
    // starts false.
    if (needed != announcedIdleStepNeed) {
        announcedIdleStepNeed = needed;
        emit idleStepNeeded(needed);
    }
}

void appConnectManager::requestShow() {
    requestHold(ActionShow);
}

void appConnectManager::requestHide() {
    requestHold(ActionHide);
}

void appConnectManager::requestHold(int action) {
    // A second request before the stop report replaces the first: only the last action is
    // performed.
    pendingAction = action;
    emit holdStateMachine(true);
    if (stateMachine != nullptr) {
        stateMachine->disconnectRequest = true;
    }
}

void appConnectManager::onConnectionToggled() {
    // setChecked(false) below emits toggled again from inside this handler; the flag makes that
    // nested call return at once.
    if (g_connectionToggleActive) {
        return;
    }
    g_connectionToggleActive = true;
    if (!selectedSn.isEmpty()) {
        requestHold(ActionConnectOrDisconnect);
    } else {
        // Without a chosen serial number the button springs back unchecked and nothing is
        // requested.
        connectButton->setChecked(false);
    }
    g_connectionToggleActive = false;
}

void appConnectManager::onScanClicked() {
    requestHold(ActionRescan);
}

void appConnectManager::onMachineSyncModeChanged(bool running) {
    if (running) {
        // A pending action waits for its own stop report.
        observerStopped = false;
        return;
    }
    observerStopped = true;
    // Only actions 1 to 4 run; ActionNone, as set by shutdown, is skipped.
    if (pendingAction >= ActionShow && pendingAction <= ActionConnectOrDisconnect) {
        const int action = pendingAction;
        // Cleared before performing, so each recorded action runs at one stop report only.
        pendingAction = ActionNone;
        performAction(action);
        announceIdleStepNeed();
    }
    // The observer runs again after every stop report, except when the window closes.
    if (!shuttingDown) {
        emit resumeStateMachine();
    } else if (shutdownLoop != nullptr) {
        shutdownLoop->quit();
    }
}

void appConnectManager::performAction(int action) {
    if (stateMachine == nullptr) {
        return;
    }
    switch (action) {
        case ActionShow: {
            dock->show();
            panelState = StateScanRequested;
            // The guard holds the content lock until the end of the case.
            QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
            // Enables the serial adapter on comPort and the FTDI and USB adapters by vendor and
            // product id before entering managed mode; StateScanRequested makes the next idle step
            // scan.
            stateMachine->manageHardware(HW_SERIAL, comPort, 0);
            stateMachine->manageHardware(HW_FTDI, kFtdiVendor, kFtdiProduct);
            stateMachine->manageHardware(HW_USB, kUsbVendor, kUsbProduct);
            stateMachine->UpdateConnectionState();
            stateMachine->enterManagedMode();
            break;
        }
        case ActionHide: {
            statusLabel->setText(selectedSn);
            dock->hide();
            panelState = StateOff;
            {
                QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
                if (stateMachine->isConnectedTransparent()) {
                    stateMachine->disconnectDevice();
                }
                stateMachine->UpdateConnectionState();
            }
            devices.clear();
            selectedSn.clear();
            // selectedSn is already empty, so the toggled handler this triggers only keeps the
            // button unchecked and requests nothing.
            connectButton->setChecked(false);
            snModel.setStringList({});
            {
                QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
                // The FTDI and USB adapters stay enabled for the direct connection.
                stateMachine->unmanageHardware(HW_SERIAL);
                stateMachine->leaveManagedMode();
            }
            // The idle step may have rested in StateConnected; it is connected again for the next
            // show.
            connectIdleStep();
            break;
        }
        case ActionRescan: {
            QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
            stateMachine->UpdateConnectionState();
            // Leaving and entering managed mode again restarts it, and the next idle step scans.
            stateMachine->leaveManagedMode();
            stateMachine->enterManagedMode();
            panelState = StateScanRequested;
            break;
        }
        case ActionConnectOrDisconnect:
            // Checked: the next idle step calls connectSelected.
            if (connectButton->isChecked()) {
                panelState = StateConnecting;
                statusLabel->setText("Connecting " + selectedSn);
            } else {
                statusLabel->setText(selectedSn);
                {
                    QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
                    if (stateMachine->isConnectedTransparent()) {
                        stateMachine->disconnectDevice();
                    }
                    stateMachine->UpdateConnectionState();
                }
                // Reconnected because the idle step rests once connected; after the restart of
                // managed mode the list is scanned again.
                connectIdleStep();
                {
                    QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
                    stateMachine->leaveManagedMode();
                    stateMachine->enterManagedMode();
                }
                panelState = StateScanRequested;
            }
            // Scan stays disabled while a connection is wanted or stands.
            scanButton->setEnabled(!connectButton->isChecked());
            break;
        default:
            break;
    }
}

void appConnectManager::doIdleStep() {
    if (stateMachine == nullptr) {
        return;
    }
    // StateListShown and StateOff do nothing here.
    switch (panelState) {
        case StateScanRequested:
            scan();
            showScanResult();
            break;
        case StateScanning:
            showScanResult();
            break;
        case StateConnecting:
            connectSelected();
            break;
        case StateConnected:
            // The idle step rests until the connection is given up.
            disconnect(idleStepConnection);
            break;
        default:
            break;
    }
    announceIdleStepNeed();
    // Flushed so the console lines of each step appear at once.
    std::fflush(stdout);
}

void appConnectManager::scan() {
    devices.clear();
    selectedSn.clear();
    statusLabel->setText("Scanning..");
    snModel.setStringList({});
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
    stateMachine->requestDetection();
    // From here each idle step polls showScanResult until detection ends.
    panelState = StateScanning;
    stateMachine->setSlotBusy(false);
}

void appConnectManager::showScanResult() {
    // The list is emptied even when the step returns early below.
    devices.clear();
    {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
        if (!stateMachine->isManagedMode()) {
            return;
        }
        if (stateMachine->isDetecting()) {
            std::fputs("####### Scanning for devices ..........\n", stdout);
            // The state stays StateScanning, so the next idle step looks again.
            return;
        }
        devices = stateMachine->getDeviceList();
    }
    QStringList entries;
    if (devices.empty()) {
        std::fputs("####### Device list empty ############\n", stdout);
    } else {
        std::fputs("########## Current SN list:\n", stdout);
        int number = 1;
        for (const auto& device : devices) {
            const QString sn = QString::fromStdString(device.sn);
            // Example: "\t1:A12,1 *" for an available A12 that is the chosen serial number.
            std::printf("\t%d:%s,%d %s\n", number++, device.sn.c_str(), device.available ? 1 : 0,
                        sn == selectedSn ? "*" : "");
            // An unavailable B7 is listed as "(B7)", which onSnClicked refuses.
            entries << (device.available ? sn : "(" + sn + ")");
        }
    }
    snModel.setStringList(entries);
    // With the list shown, the idle step stays connected but has no work; needsIdleStep stays
    // true.
    panelState = StateListShown;
    qDebug().nospace() << "Switch Managed mode to idle state: " << panelState;
    scanButton->setEnabled(true);
    statusLabel->setText(selectedSn);
}

void appConnectManager::connectSelected() {
    const QByteArray sn = selectedSn.toUtf8();
    bool finished;
    bool connected = false;
    {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
        finished = stateMachine->connectToSN(sn.toStdString());
        if (finished) {
            connected = stateMachine->isConnectedTransparent();
            if (connected) {
                stateMachine->setSlotBusy(true);
            }
        }
    }
    // An unfinished attempt leaves StateConnecting, so the next idle step tries again.
    if (!finished) {
        std::printf("Connecting to SN: %s\n", sn.constData());
        return;
    }
    if (connected) {
        panelState = StateConnected;
        std::printf("Connected to SN: %s\n", sn.constData());
        statusLabel->setText("Reading " + selectedSn);
    } else {
        std::printf("Failed connecting to SN: %s\n", sn.constData());
        // After a failed attempt the next idle step shows the list again.
        panelState = StateScanning;
    }
}

void appConnectManager::onSnClicked(QModelIndex index) {
    const QString text = index.data(Qt::DisplayRole).toString();
    // Empty entries and parenthesised, unavailable ones cannot be chosen.
    if (text.isEmpty() || text.startsWith('(')) {
        return;
    }
    selectedSn = text;
    statusLabel->setText(selectedSn);
    qDebug().nospace().noquote() << "Clicked on " << selectedSn;
}

void appConnectManager::onDeviceConnected(QXlib::DeviceType Type) {
    if (stateMachine == nullptr) {
        return;
    }
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
    if (!stateMachine->isDirectConnection(Type)) {
        // Behind the tester the wrench is given more time between telegrams.
        lsm_machine* core = stateMachine->machine();
        core->idle_counter = 1;
        core->idle_reload_shared = 2;
        core->idle_reload_own = 2;
    }
}

void appConnectManager::onDeviceDisconnected() {
    connectButton->setText("Connect");
    if (stateMachine == nullptr) {
        return;
    }
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
    lsm_machine* core = stateMachine->machine();
    // Unlike a connection behind the tester, the own reload value is 1 here.
    core->idle_counter = 1;
    core->idle_reload_shared = 2;
    core->idle_reload_own = 1;
}

void appConnectManager::onReadingCompleted() {
    statusLabel->setText(selectedSn);
    connectButton->setText("Disconnect");
}

void appConnectManager::onDeviceDataComplete(QXlib::DeviceDataPart) {
    // Only a wrench connected by serial number can be disconnected with the button.
    if (connectButton->isChecked()) {
        onReadingCompleted();
    }
}

void appConnectManager::onDeviceLost() {
    // Unchecking emits toggled; with a chosen serial number onConnectionToggled then requests the
    // disconnect path of ActionConnectOrDisconnect.
    connectButton->setChecked(false);
}

void appConnectManager::onComPortValueChanged(int newComPort) {
    // The same port again changes nothing.
    if (newComPort == comPort) {
        return;
    }
    comPort = newComPort;
    if (stateMachine != nullptr) {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
        // Registers the serial adapter on the new port whether or not the panel is shown.
        stateMachine->manageHardware(HW_SERIAL, comPort, 0);
    }
}

void appConnectManager::shutdown() {
    shuttingDown = true;
    // An action still waiting is dropped: the stop report only ends the wait.
    pendingAction = ActionNone;
    emit holdStateMachine(true);
    if (stateMachine == nullptr) {
        return;
    }
    stateMachine->disconnectRequest = true;
    // Without an observer listening (the connection control never started) no stop report can
    // come: there is nothing to wait for.
    const bool observerListens = isSignalConnected(QMetaMethod::fromSignal(&appConnectManager::holdStateMachine));
    // observerStopped already true means the stop report came before shutdown, so there is nothing
    // to wait for.
    if (!observerStopped && observerListens) {
        // The observer stops once the wrench is offline and reports it; its report is served
        // here, so a bounded local loop waits instead of sleeping.
        QEventLoop loop;
        QTimer check;
        QTimer bound;
        bound.setSingleShot(true);
        // Checks every kShutdownCheckMs (250 ms); bound ends the wait after kShutdownWaitMs (5000
        // ms) even without a report.
        connect(&check, &QTimer::timeout, &loop, [&] {
            if (observerStopped) {
                loop.quit();
            }
        });
        connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        check.start(kShutdownCheckMs);
        bound.start(kShutdownWaitMs);
        // Lets onMachineSyncModeChanged quit this loop as soon as the stop report arrives.
        shutdownLoop = &loop;
        loop.exec();
        shutdownLoop = nullptr;
    }
    // The clean-up runs after the report or the timeout alike, under the content lock.
    QXlib::QuelvStateMachine::ContentGuard content = stateMachine->LockContent();
    stateMachine->UpdateConnectionState();
    devices.clear();
    selectedSn.clear();
    snModel.setStringList({});
    stateMachine->unmanageHardware(HW_SERIAL);
    stateMachine->leaveManagedMode();
}
