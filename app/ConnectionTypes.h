#pragma once

// The small value types of the connection control and the meta types that let the status
// values of the state machine cross from the observer thread to the user interface.

#include <QMetaType>

#include "records/QXlib_error.h"
#include "statemachine/QuelvStateMachine.h"

namespace app {

// What the main window shows about the link.
enum ConnectionState : int {
    Disconnected = 0,  // no wrench
    Connected = 1,     // a wrench answers in its firmware
    DongleOnly = 2,    // the FTDI adapter is there, no wrench answers through it
};

// Whether the observer steps the state machine. Every value other than RUN counts as STOP.
enum DevConnProcessingMode : int { STOP = 0, RUN = 1 };

}  // namespace app

// Registers the types that queued signals of the connection control carry. Each is
// registered once per process however often this is called.
void registerConnectionMetaTypes();

Q_DECLARE_METATYPE(QXlib::ConnectionT)
Q_DECLARE_METATYPE(QXlib::DeviceDataPart)
Q_DECLARE_METATYPE(QXlib::CompletedRead)
Q_DECLARE_METATYPE(QXlib::DeviceType)
Q_DECLARE_METATYPE(QXlib::QXlib_LastResult)
Q_DECLARE_METATYPE(app::ConnectionState)
Q_DECLARE_METATYPE(app::DevConnProcessingMode)
Q_DECLARE_METATYPE(QXlib_error)
Q_DECLARE_METATYPE(QXlib::OperationEnd)
