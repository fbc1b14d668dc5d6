#pragma once

// FTDI back end of the serial port layer: a wrench behind an FTDI USB-to-serial adapter,
// reached through the D2XX driver calls. The line runs at 57600 baud 8N1 without flow control;
// reads deliver whole packets.

#include <cstdint>

#include "ftdi/ftdi_d2xx.h"
#include "wrenchlink/port/libserial_common.h"

// The adapters' vendor id and the product ids accepted by default.
constexpr uint32_t LS_FTDI_VENDOR = 0x0403;
constexpr uint32_t LS_FTDI_PRODUCT_A = 0xE848;
constexpr uint32_t LS_FTDI_PRODUCT_B = 0xE849;

// Searches the FTDI devices and opens the first free one of vendor 0x0403 whose product id is
// one of the three accepted ids: *first (0xE848 when null or 0), *second (0xE849 when null or 0)
// and *third (0 when null). On success the given values become 0x0403, the device's product id
// and 0. Null when no device could be taken.
ls_port* ls_open_FTDI(uint32_t* first, uint32_t* second, uint32_t* third);

// Sets up a device that the caller opened. The record has neither operation table nor dump file
// yet: the caller completes it with ls_port_init(port, ls_ftdi_ops()).
ls_port* ls_wrap_FTDI(FT_HANDLE handle);

ls_port_ops* ls_ftdi_ops();

// The port's driver handle; null once the port is dead.
FT_HANDLE ls_ftdi_handle(ls_port* port);

// The device behind the port was cycled or closed by its owner: the handle is forgotten, reads
// give -7 and writes -1 from now on, and closing the port only frees the record.
void ls_ftdi_mark_dead(ls_port* port);
bool ls_ftdi_is_dead(ls_port* port);
