#pragma once

// The connection panel: a narrow dock at the left edge with Connect and Scan buttons, a status
// line and the serial numbers found on the enabled adapters. While it is shown the link runs
// in managed mode; the user picks a serial number and connects the state machine to it.
//
// Every change of the link's configuration (show, hide, rescan, connect, disconnect) is made
// while the observer stands still: the panel records the action, asks the observer to hold,
// performs the action when the observer reports its stop and then asks it to resume. The idle
// step follows the scan and the connection once per observer iteration. Every sequence of calls
// into the state machine holds its content lock.

#include <QDockWidget>
#include <QEventLoop>
#include <QLabel>
#include <QListView>
#include <QMetaObject>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringListModel>
#include <QToolButton>

#include <vector>

#include "ConnectionTypes.h"

class appConnectManager : public QObject {
    Q_OBJECT
public:
    // Panel states.
    enum PanelState : int {
        StateListShown = 0,
        StateOff = 1,
        StateScanRequested = 2,
        StateScanning = 3,
        StateConnecting = 4,
        StateConnected = 5,
    };
    // Actions performed at the observer's next stop report.
    enum PendingAction : int {
        ActionNone = 0,
        ActionShow = 1,
        ActionHide = 2,
        ActionRescan = 3,
        ActionConnectOrDisconnect = 4,
    };
    // Longest wait of shutdown for the observer's stop report, and its checking period.
    static constexpr int kShutdownWaitMs = 5000;
    static constexpr int kShutdownCheckMs = 250;

    // The main window must derive from QMainWindow and app::StateMachineHolder.
    appConnectManager(QObject* mainWindow, int comPort);

    void setupDock();
    void requestShow();
    void requestHide();
    void shutdown();

    QDockWidget* getDock() const { return dock; }
    bool isActive() const { return panelState != StateOff; }
    int getComPort() const { return comPort; }

    // The panel's inner state, for whoever shows or checks it.
    int getPanelState() const { return panelState; }
    int getPendingAction() const { return pendingAction; }
    QString getSelectedSn() const { return selectedSn; }
    // Whether the idle step follows the observer's iterations.
    bool isIdleStepConnected() const;
    // Whether the idle step has work to follow: the panel is shown and not yet connected (or
    // connected, and its idle step not yet rested).
    bool needsIdleStep() const;

signals:
    void idleStep();
    void holdStateMachine(bool deferUntilDisconnected);
    void resumeStateMachine();
    // The answer of needsIdleStep changed: the observer reports every iteration only while it
    // is true.
    void idleStepNeeded(bool needed);

public slots:
    void onComPortValueChanged(int comPort);
    void onDeviceLost();
    void onMachineSyncModeChanged(bool running);
    // A completed read of the wrench: status line and button text.
    void onDeviceDataComplete(QXlib::DeviceDataPart data);

private slots:
    void doIdleStep();
    void onSnClicked(QModelIndex index);
    void onConnectionToggled();
    void onScanClicked();
    void onDeviceConnected(QXlib::DeviceType Type);
    void onDeviceDisconnected();
    void onReadingCompleted();
    // Makes room for the panel in the window while it is shown, and gives the room back after.
    void fitWindowToPanel(bool shown);

private:
    void requestHold(int action);
    void performAction(int action);
    void connectIdleStep();
    // Tells the observer when needsIdleStep changed.
    void announceIdleStepNeed();
    void scan();
    void showScanResult();
    void connectSelected();

    QObject* mainWindow;
    QXlib::QuelvStateMachine* stateMachine = nullptr;
    QMetaObject::Connection idleStepConnection;
    QStringListModel snModel;
    QListView* listView = nullptr;
    QToolButton* connectButton = nullptr;
    QToolButton* scanButton = nullptr;
    QLabel* statusLabel = nullptr;
    QDockWidget* dock = nullptr;
    int panelState = StateOff;
    // The last device list: an entry whose flag is cleared cannot be chosen.
    std::vector<VHT_ChannelManager::KnownSN> devices;
    QString selectedSn;
    int comPort;
    int pendingAction = ActionNone;
    // The observer's last report: it stands still after a stop report until it runs again.
    bool observerStopped = false;
    bool shuttingDown = false;
    // What idleStepNeeded last said.
    bool announcedIdleStepNeed = false;
    // The loop in which shutdown waits for the stop report.
    QEventLoop* shutdownLoop = nullptr;
    // The window's width before the panel widened it, and the width it was given then; -1 while
    // the panel has not widened it.
    int widthBeforePanel = -1;
    int widthWithPanel = -1;
};
