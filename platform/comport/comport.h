#pragma once

// Windows-shaped serial-port calls over Linux ttys.
//
// The wrench link talks to COM ports the Windows way: open "\\.\COMn", set queue sizes,
// the port state and the time-outs, then read and write synchronously. These functions
// keep those shapes and do the work with termios:
//
// - Port n is the device named for n in QUELVIX_COM_MAP ("5=/dev/pts/3,7=/dev/ttyUSB0"),
//   else /dev/ttyS<n-1>.
// - A port is opened in raw mode at once and for exclusive use (a second open, from this
//   or another process, fails with ERROR_ACCESS_DENIED).
// - ReadFile waits for the total time-out set with SetCommTimeouts and returns what
//   arrived; a hang-up (or EIO) with no data is a failed read.
// - Handles are checked: a closed or unknown handle gives ERROR_INVALID_HANDLE.
//
// Only what the callers use is offered: synchronous I/O, no overlapped operations.

#include <cstdint>
#include <string>

namespace win32 {

using DWORD = std::uint32_t;
using BOOL = int;  // nonzero: success
using BYTE = std::uint8_t;
using HANDLE = void*;

constexpr DWORD MAXDWORD = 0xFFFFFFFFu;

// The "no handle" value of CreateFileA.
extern const HANDLE INVALID_HANDLE_VALUE;

// CreateFileA
constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD FILE_FLAG_OVERLAPPED = 0x40000000u;  // not supported: refused

// DCB::Parity
constexpr BYTE NOPARITY = 0;
constexpr BYTE ODDPARITY = 1;
constexpr BYTE EVENPARITY = 2;
constexpr BYTE MARKPARITY = 3;
constexpr BYTE SPACEPARITY = 4;

// DCB::StopBits
constexpr BYTE ONESTOPBIT = 0;
constexpr BYTE ONE5STOPBITS = 1;  // not available on Linux: refused
constexpr BYTE TWOSTOPBITS = 2;

// PurgeComm
constexpr DWORD PURGE_TXABORT = 0x0001;
constexpr DWORD PURGE_RXABORT = 0x0002;
constexpr DWORD PURGE_TXCLEAR = 0x0004;
constexpr DWORD PURGE_RXCLEAR = 0x0008;

// GetLastError
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_GEN_FAILURE = 31;  // the line failed or was hung up
constexpr DWORD ERROR_INVALID_PARAMETER = 87;

// Port state. The flag fields are 0 or 1.
struct DCB {
    DWORD DCBlength = sizeof(DCB);
    DWORD BaudRate = 0;
    DWORD fOutxCtsFlow = 0;   // CTS output flow control (RTS/CTS handshake)
    DWORD fOutxDsrFlow = 0;   // kept only: Linux has no DSR flow control
    DWORD fAbortOnError = 0;  // kept only
    BYTE ByteSize = 8;        // 5 to 8
    BYTE Parity = NOPARITY;
    BYTE StopBits = ONESTOPBIT;
};

// Read and write time-outs in milliseconds, with the Windows meanings:
// - ReadIntervalTimeout MAXDWORD with both read totals 0: return at once with what is there;
// - ReadIntervalTimeout and ReadTotalTimeoutMultiplier MAXDWORD with a constant between 0
//   and MAXDWORD: return as soon as a byte is there, at the latest after the constant;
// - otherwise a read ends when all bytes are there, when multiplier x count + constant has
//   passed (both 0: no limit), or when the gap after a byte exceeds the interval
//   (0 or MAXDWORD: no gap limit).
// A write ends when all is written or multiplier x count + constant has passed (both 0: no
// limit). A fresh port has every time-out 0.
struct COMMTIMEOUTS {
    DWORD ReadIntervalTimeout = 0;
    DWORD ReadTotalTimeoutMultiplier = 0;
    DWORD ReadTotalTimeoutConstant = 0;
    DWORD WriteTotalTimeoutMultiplier = 0;
    DWORD WriteTotalTimeoutConstant = 0;
};

// Opens "\\.\COMn" (or "COMn"). creation must be OPEN_EXISTING; access, share, security and
// template are accepted and ignored (a port is always opened for reading and writing, and
// never shared). Returns INVALID_HANDLE_VALUE on failure: ERROR_FILE_NOT_FOUND (no such port
// or no serial device there), ERROR_ACCESS_DENIED (in use or not permitted),
// ERROR_INVALID_PARAMETER (unsupported arguments).
HANDLE CreateFileA(const char* name, DWORD access, DWORD share, void* security, DWORD creation, DWORD flags,
                   HANDLE template_file);

// Driver queue sizes; Linux keeps its own, so they are only checked and kept.
BOOL SetupComm(HANDLE port, DWORD in_queue, DWORD out_queue);
BOOL GetCommState(HANDLE port, DCB* state);
// Fails with ERROR_INVALID_PARAMETER for a speed, byte size, parity or stop-bit setting the
// line cannot take; the port is then left as it was.
BOOL SetCommState(HANDLE port, const DCB* state);
BOOL GetCommTimeouts(HANDLE port, COMMTIMEOUTS* timeouts);
BOOL SetCommTimeouts(HANDLE port, const COMMTIMEOUTS* timeouts);
// overlapped must be null. A read that ends by time-out succeeds with fewer bytes.
BOOL ReadFile(HANDLE port, void* buffer, DWORD count, DWORD* read, void* overlapped);
BOOL WriteFile(HANDLE port, const void* data, DWORD count, DWORD* written, void* overlapped);
// PURGE_RXCLEAR discards pending input, PURGE_TXCLEAR pending output; the abort flags have
// nothing to abort in synchronous use.
BOOL PurgeComm(HANDLE port, DWORD flags);
BOOL CloseHandle(HANDLE port);
// Error of the last failed call on this thread.
DWORD GetLastError();

// Device path of COM port n under QUELVIX_COM_MAP; empty for n < 1.
std::string ComDevicePath(int port);

}  // namespace win32
