#pragma once

// COM-port back end of the serial port layer: a wrench (or the maker's tester) behind a serial
// port, a radio or a Bluetooth module that presents itself as COMn. The port runs at 115200 baud
// 8N1 and is read as a byte stream.

#include <cstdint>

#include "comport/comport.h"
#include "wrenchlink/port/libserial_common.h"

// Highest port number that a scan tries.
constexpr int LS_SERIAL_LAST_PORT = 64;

// Opens COM<port_number>; with found given, scans COM1 to COM64 instead and stores the number
// of the port that opened there. Null when no port opens.
ls_port* ls_open_SERIAL(int port_number, uint32_t* found);

// Wraps a port that the caller opened. The record has neither operation table nor dump file
// yet: the caller completes it with ls_port_init(port, ls_serial_ops()).
ls_port* ls_wrap_SERIAL(win32::HANDLE handle);

ls_port_ops* ls_serial_ops();

// A read that fails keeps trying until 2 s after the last byte that arrived on any COM port;
// this restarts that window.
void ls_serial_restart_deadline();
