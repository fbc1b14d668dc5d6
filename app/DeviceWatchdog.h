#pragma once

// The watchdog keeps the link to a connected wrench alive: every 1500 ms, on its own thread,
// it asks the state machine to send the family's keep-alive telegram. The state machine sends
// it only when nothing else went out since the previous tick and only when no exchange holds
// the send lock, so the watchdog takes no lock of its own and ticks whatever the observer does.

#include <QObject>
#include <QTimer>

namespace QXlib {
class QuelvStateMachine;
}

namespace app {

class DeviceWatchdog : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 1500;

    explicit DeviceWatchdog(QXlib::QuelvStateMachine* stateMachine, QObject* parent = nullptr);

    const QTimer& tickTimer() const { return timer; }

public slots:
    void start();

private slots:
    void onTick();

private:
    void rearm();

    QXlib::QuelvStateMachine* stateMachine;
    QTimer timer;
};

}  // namespace app
