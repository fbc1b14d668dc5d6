#pragma once

// Kinds of port through which the wrench link reaches a wrench. The numbers are the ones the
// channel manager and its configuration use; 0 means no port.
enum HardwareType : int {
    HW_NONE = 0,
    HW_FTDI = 1,
    HW_USB = 2,
    HW_SERIAL = 3,  // a COM port
};
