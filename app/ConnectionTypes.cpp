#include "ConnectionTypes.h"

#include <mutex>

void registerConnectionMetaTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<QXlib::ConnectionT>("QXlib::ConnectionT");
        qRegisterMetaType<QXlib::DeviceDataPart>("QXlib::DeviceDataPart");
        qRegisterMetaType<QXlib::CompletedRead>("QXlib::CompletedRead");
        qRegisterMetaType<app::ConnectionState>("app::ConnectionState");
        // The live result and the library error also cross threads queued: the observer never
        // waits for the user interface while it is inside the link.
        qRegisterMetaType<QXlib::QXlib_LastResult>("QXlib::QXlib_LastResult");
        qRegisterMetaType<QXlib_error>("QXlib_error");
        qRegisterMetaType<QXlib::OperationEnd>("QXlib::OperationEnd");
        qRegisterMetaType<QXlib::DeviceType>("QXlib::DeviceType");
        qRegisterMetaType<app::DevConnProcessingMode>("app::DevConnProcessingMode");
    });
}
