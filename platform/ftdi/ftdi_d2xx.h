#pragma once

// The FTDI D2XX calls that the wrench link uses, done over Linux ttys.
//
// An FTDI adapter on Linux is a /dev/ttyUSBn served by the kernel's ftdi_sio driver, so
// these functions keep the D2XX shapes and work with termios. The devices they list come
// from a registry (see ftdi_registry.h): adapters found in sysfs, entries of the
// environment variable QUELVIX_FTDI_DEVICES ("path:serial:0403:e848;...") and devices a
// test adds. Indexes refer to the list taken by the last FT_ListDevices count query.
//
// Handles are checked: a call on a closed, cycled or unknown handle returns
// FT_INVALID_HANDLE and touches nothing.

#include <cstdint>

using FT_HANDLE = void*;
using FT_STATUS = std::uint32_t;
using FT_DEVICE = std::uint32_t;

// Status codes.
constexpr FT_STATUS FT_OK = 0;
constexpr FT_STATUS FT_INVALID_HANDLE = 1;
// What listing a device by index reports while the device is open (here or elsewhere).
constexpr FT_STATUS FT_DEVICE_IN_USE = 1;
constexpr FT_STATUS FT_DEVICE_NOT_FOUND = 2;
constexpr FT_STATUS FT_DEVICE_NOT_OPENED = 3;
constexpr FT_STATUS FT_IO_ERROR = 4;
constexpr FT_STATUS FT_INVALID_PARAMETER = 6;

// FT_ListDevices flags.
constexpr std::uint32_t FT_LIST_NUMBER_ONLY = 0x80000000u;  // arg1: uint32_t* count
constexpr std::uint32_t FT_LIST_BY_INDEX = 0x40000000u;     // arg1: the index cast to a pointer
constexpr std::uint32_t FT_OPEN_BY_SERIAL_NUMBER = 1;       // with FT_LIST_BY_INDEX: arg2 gets the serial

// Buffer sizes of FT_ListDevices / FT_GetDeviceInfo texts, terminator included.
constexpr int FT_SERIAL_NUMBER_SIZE = 16;
constexpr int FT_DESCRIPTION_SIZE = 64;

// Device type reported by FT_GetDeviceInfo: the chip behind a tty is not known here.
constexpr FT_DEVICE FT_DEVICE_UNKNOWN = 3;

// FT_SetDataCharacteristics.
constexpr std::uint8_t FT_BITS_7 = 7;
constexpr std::uint8_t FT_BITS_8 = 8;
constexpr std::uint8_t FT_STOP_BITS_1 = 0;
constexpr std::uint8_t FT_STOP_BITS_2 = 2;
constexpr std::uint8_t FT_PARITY_NONE = 0;
constexpr std::uint8_t FT_PARITY_ODD = 1;
constexpr std::uint8_t FT_PARITY_EVEN = 2;
constexpr std::uint8_t FT_PARITY_MARK = 3;
constexpr std::uint8_t FT_PARITY_SPACE = 4;

// FT_SetFlowControl.
constexpr std::uint16_t FT_FLOW_NONE = 0x0000;
constexpr std::uint16_t FT_FLOW_RTS_CTS = 0x0100;

// FT_Purge.
constexpr std::uint32_t FT_PURGE_RX = 1;
constexpr std::uint32_t FT_PURGE_TX = 2;

// FT_LIST_NUMBER_ONLY: takes a fresh list of devices and stores its length in *arg1.
// FT_LIST_BY_INDEX | FT_OPEN_BY_SERIAL_NUMBER: writes the serial number of device
// (uintptr_t)arg1 into arg2 (FT_SERIAL_NUMBER_SIZE bytes); FT_DEVICE_IN_USE for a device
// that is open, FT_DEVICE_NOT_FOUND beyond the end of the list.
FT_STATUS FT_ListDevices(void* arg1, void* arg2, std::uint32_t flags);

// Takes device index for exclusive use: FT_DEVICE_NOT_OPENED when it is held (here or by another
// program) or its tty cannot be opened. The tty itself is opened by the first call that needs the
// line (baud rate, data characteristics, flow control, purge, read, write, status), raw, at 9600
// baud 8N1 without flow control and without time-outs; until then the device is not touched, so a
// search that opens adapters only to ask for their ids leaves other devices alone. When that
// opening fails, those calls give FT_IO_ERROR.
FT_STATUS FT_Open(int index, FT_HANDLE* handle);
FT_STATUS FT_Close(FT_HANDLE handle);

// Any output pointer may be null. id: vendor id << 16 | product id. Answered from the listing
// (sysfs and the registry), without touching the device.
FT_STATUS FT_GetDeviceInfo(FT_HANDLE handle, FT_DEVICE* type, std::uint32_t* id, char* serial_number,
                           char* description, void* reserved);

FT_STATUS FT_SetBaudRate(FT_HANDLE handle, std::uint32_t baud);
FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, std::uint8_t word_length, std::uint8_t stop_bits,
                                    std::uint8_t parity);
// xon and xoff are kept only (XON/XOFF flow control is not offered).
FT_STATUS FT_SetFlowControl(FT_HANDLE handle, std::uint16_t flow, std::uint8_t xon, std::uint8_t xoff);
// Event and error characters have no tty equivalent: the call is checked and recorded.
FT_STATUS FT_SetChars(FT_HANDLE handle, std::uint8_t event_char, std::uint8_t event_enabled,
                      std::uint8_t error_char, std::uint8_t error_enabled);
// Written to the adapter's sysfs latency_timer where there is one, else recorded only. A file that
// cannot be written gives FT_IO_ERROR and one line on standard error (once per file).
FT_STATUS FT_SetLatencyTimer(FT_HANDLE handle, std::uint8_t milliseconds);
// 0 means no time-out: a read then waits for all bytes, a write until all are written.
FT_STATUS FT_SetTimeouts(FT_HANDLE handle, std::uint32_t read_ms, std::uint32_t write_ms);
FT_STATUS FT_Purge(FT_HANDLE handle, std::uint32_t mask);

// Waits until count bytes have arrived or the read time-out has passed, and returns what
// arrived with FT_OK. A line that hangs up before any byte arrived gives FT_IO_ERROR.
FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, std::uint32_t count, std::uint32_t* read);
FT_STATUS FT_Write(FT_HANDLE handle, const void* data, std::uint32_t count, std::uint32_t* written);
// Bytes in the receive and transmit queues; events are always 0.
FT_STATUS FT_GetStatus(FT_HANDLE handle, std::uint32_t* rx_queue, std::uint32_t* tx_queue,
                       std::uint32_t* events);
// Lets the device go as a re-enumeration would: the handle is dead afterwards (every later
// call on it, FT_Close included, gives FT_INVALID_HANDLE) and the device can be opened anew.
FT_STATUS FT_CyclePort(FT_HANDLE handle);
