#pragma once

// The serial channel: one port of the serial layer with a receive and a send telegram buffer.
// One channel exists per process; it opens its port lazily, trying the enabled kinds of port in
// the order FTDI, COM port, USB HID, and drops the port again when reading or writing fails, so
// that the next read opens one afresh. The hardware channels of the channel manager embed the
// same structure for their own ports and lend a port to the one channel in transparent mode.

#include <cstdint>

#include "wrenchlink/port/hardware_type.h"
#include "wrenchlink/port/tgm_codec.h"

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
    bool owned_copy;    // a transparent copy of a slot's channel: freed although shared
    // Telegrams sent on this channel so far (wrapping): tells a send decision whether it sent.
    uint32_t sends;
    // The channel dropped its own port after a failed write; the next receive reports the
    // failure before another port is looked for.
    bool port_lost;
    // The last search for a port found none, at this time of the port layer's clock.
    bool search_failed;
    uint32_t search_failed_at;
};

// The one channel of the process; null while none exists.
channel* channel_current();
void channel_set_current(channel* ch);

// The one channel, created (and a port opened) on first use. Every call clears `shared` and
// sets `port_present` from whether a port is held.
channel* channel_get(int com_port, int param2);
// Closes the channel's own port (never a shared one), clears the process-wide pointer when it
// points here, and frees the channel unless it is a slot's (shared and not an owned copy).
void channel_free(channel* ch);
// Resets a channel that the caller owns (a hardware channel's): no port, buffers reset.
void channel_init(channel* ch);
// A channel that uses the port of a slot's channel (transparent mode); freed by channel_free,
// which leaves the port to the slot.
channel* channel_new_shared_copy(const channel* slot_channel);

int channel_send(channel* ch);
bool channel_put_byte(channel* ch, uint8_t byte);
// Finishes the send buffer if needed and writes it; a write result of -1 drops the port.
int channel_send_tgm(channel* ch);
bool channel_send_byte(channel* ch, uint8_t byte);
// Reads one telegram into the receive buffer; -7 when no port can be opened or the port failed.
// A port that failed under a write is reported by the next receive, which opens none: what a
// search finds after a failure may be another device (a new wrench behind the same device
// path), and its owner must know that the connection broke.
int channel_receive_tgm(channel* ch);
// With no port to be found, a channel searches again only once this many milliseconds have
// passed since its last search; the receives in between answer -7 at once. 0 (the default): every
// receive without a port searches. For the loop that steps the link at its own pace, so that a
// link without a wrench does not open every device it can see several hundred times a second.
void channel_set_search_pause(uint32_t ms);
// Throws away input that is waiting on the channel's port.
void channel_discard_input(channel* ch);

// Tries the enabled kinds of port in the order FTDI, COM port, USB HID.
ls_port* channel_open_port(int com_port, int param2, int param3);
