#pragma once

// The serial channel: one port of the serial layer with a receive and a send telegram buffer.
// One channel exists per process; the port back ends record in it what kind of port they opened,
// and the telegram reader asks it how to cut its reads.

#include "wrenchlink/hardware_type.h"
#include "wrenchlink/tgm_codec.h"

struct ls_port;
struct channel;

// Send operations of a channel.
struct channel_ops {
    int (*send_tgm)(channel* ch);
    bool (*send_byte)(channel* ch, uint8_t byte);
};

struct channel {
    channel_ops* functions;
    ls_port* port;      // null while no port is open
    tgm_buffer rx;      // own start byte 0xAB
    tgm_buffer tx;      // own start byte 0xAB
    int com_port;       // used again when the port is reopened
    int open_param2;    // kept, printed in failure messages
    int open_param3;    // third accepted FTDI product id
    int hardware_type;  // HardwareType of the open port, written by the back end that opened it
    bool shared;        // the port belongs to the channel manager; never closed here
    bool port_present;  // a port was held when the channel was last fetched
};

// The one channel of the process; null while none exists.
channel* channel_current();
void channel_set_current(channel* ch);
