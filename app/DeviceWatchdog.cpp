/*
 * Each KeepAlive call is followed by a rearm of a single-shot timer, so calls are 1500 ms apart,
 * counted from the end of one to the next. start must run on the watchdog's own thread.
 */
#include "DeviceWatchdog.h"

#include "statemachine/QuelvStateMachine.h"

namespace app {

DeviceWatchdog::DeviceWatchdog(QXlib::QuelvStateMachine* stateMachine, QObject* parent)
    : QObject(parent), stateMachine(stateMachine), timer(this) {
    connect(&timer, &QTimer::timeout, this, &DeviceWatchdog::onTick);
}

void DeviceWatchdog::start() {
    rearm();
}

void DeviceWatchdog::onTick() {
    stateMachine->KeepAlive();
    rearm();
}

void DeviceWatchdog::rearm() {
    timer.setSingleShot(true);
    timer.start(kTickMs);
}

}  // namespace app
