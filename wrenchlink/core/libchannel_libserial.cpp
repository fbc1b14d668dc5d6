/*
 * Implements the serial channel: one process-wide channel made on first use, plus copies that
 * borrow a slot's port. Sends go through a function table that writes the send buffer or a single
 * byte. A receive reads one telegram; with no port held it searches again through
 * channel_open_port, unless the channel is shared, has just lost its port or is inside its search
 * pause. A failed read or write closes an owned port or forgets a borrowed one. A shared channel
 * never closes its port.
 */
#include "wrenchlink/core/libchannel_libserial.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "wrenchlink/backends/libserial_ftdi.h"
#include "wrenchlink/backends/libserial_serial.h"
#include "wrenchlink/backends/libserial_usb.h"
#include "wrenchlink/core/libstatemachine.h"
#include "wrenchlink/port/libserial_common.h"

namespace {

channel* g_channel = nullptr;
// Atomic because channel_set_search_pause writes it while channel_receive_tgm reads it; 0 means no
// pause.
std::atomic<uint32_t> g_search_pause_ms{0};

constexpr int kComBaud = 115200;

channel_ops g_channel_ops = {channel_send_tgm, channel_send_byte};

void reset_buffers(channel* ch) {
    tgm_rx_init(&ch->rx, TGM_START_HOST);
    tgm_tx_init(&ch->tx, TGM_START_HOST);
}

// With no current machine, or no isHardwareEnabled callback, every kind of port counts as enabled.
bool enabled(int type) {
    return lsm_is_hw_enabled(lsm_current_machine(), type);
}

// A port that its owner has given up on (a slot that cycled its FTDI device) is forgotten by
// the channels that borrowed it.
bool port_is_dead(const channel* ch) {
    // Only an FTDI port can be found dead; a port of any other kind never counts as dead here.
    return ch->hardware_type == HW_FTDI && ls_ftdi_is_dead(ch->port);
}

}  // namespace

channel* channel_current() {
    return g_channel;
}

void channel_set_current(channel* ch) {
    g_channel = ch;
}

channel* channel_get(int com_port, int param2) {
    // The channel is created only once. Later calls reuse it and only refresh shared and
    // port_present, so their com_port and param2 are not used.
    if (g_channel == nullptr) {
        channel* ch = new channel{};
        g_channel = ch;
        ch->port = channel_open_port(com_port, param2, -1);
        // The back end may have noted its own identifiers; only the hardware type stays.
        ch->com_port = com_port;
        ch->open_param2 = param2;
        // A later reopen passes 0 as the third FTDI value, whereas the first open above passes -1.
        ch->open_param3 = 0;
        reset_buffers(ch);
        ch->functions = &g_channel_ops;
    }
    g_channel->shared = false;
    g_channel->port_present = g_channel->port != nullptr;
    return g_channel;
}

void channel_free(channel* ch) {
    if (ch == nullptr)
        return;
    // A shared port belongs to its slot, so only the channel's own port is closed and its hardware
    // type reset.
    if (ch->port != nullptr && !ch->shared) {
        ls_close(ch->port);
        ch->port = nullptr;
        ch->hardware_type = HW_NONE;
    }
    if (g_channel == ch)
        g_channel = nullptr;
    // A slot's embedded channel (shared and not an owned copy) is left to its owner; every other
    // channel, transparent copies included, is deleted.
    if (!ch->shared || ch->owned_copy)
        delete ch;
}

void channel_init(channel* ch) {
    if (ch == nullptr) {
        std::fprintf(stderr, "libchannel_libserial: Assertion `channel' failed.\n");
        std::fflush(stderr);
        std::abort();
    }
    ch->port = nullptr;
    ch->com_port = 0;
    ch->open_param2 = 0;
    ch->open_param3 = 0;
    ch->hardware_type = HW_NONE;
    reset_buffers(ch);
    ch->functions = &g_channel_ops;
    ch->shared = false;
    ch->port_present = false;
    ch->owned_copy = false;
    ch->sends = 0;
    ch->port_lost = false;
    ch->search_failed = false;
    ch->search_failed_at = 0;
}

channel* channel_new_shared_copy(const channel* slot_channel) {
    // The member-wise copy keeps the slot's port pointer and buffers. shared stops this copy from
    // closing the port, and owned_copy still lets channel_free delete the copy.
    channel* ch = new channel(*slot_channel);
    ch->shared = true;
    ch->owned_copy = true;
    return ch;
}

int channel_send(channel* ch) {
    return ch->functions->send_tgm(ch);
}

bool channel_put_byte(channel* ch, uint8_t byte) {
    return ch->functions->send_byte(ch, byte);
}

int channel_send_tgm(channel* ch) {
    if (tgm_length(&ch->tx) == 0)
        tgm_finish(&ch->tx);
    // Counted before the write, so a failed write still counts as a send.
    ++ch->sends;
    const int result = ls_write(ch->port, tgm_wire(&ch->tx), tgm_wire_size(&ch->tx));
    // Only -1 drops the port. port_lost makes the next receive report LS_PORT_ERROR once before
    // any search.
    if (result == -1 && ch->port != nullptr) {
        if (!ch->shared) {
            ls_close(ch->port);
            ch->port_lost = true;
        }
        ch->port = nullptr;
        ch->port_present = false;
    }
    return result;
}

bool channel_send_byte(channel* ch, uint8_t byte) {
    return ls_write(ch->port, &byte, 1) == 1;
}

int channel_receive_tgm(channel* ch) {
    // The checks run in order: shared, then lost, then paused. Each returns LS_PORT_ERROR without
    // searching.
    if (ch->port == nullptr) {
        // A borrowed port belongs to its slot; the channel does not look for another one.
        if (ch->shared)
            return LS_PORT_ERROR;
        if (ch->port_lost) {
            ch->port_lost = false;
            return LS_PORT_ERROR;
        }
        // Example: a search failed at 1000 with a 250 ms pause; a receive at 1100 returns at once,
        // and one at 1250 searches again.
        if (ch->search_failed && ls_millis() - ch->search_failed_at < g_search_pause_ms)
            return LS_PORT_ERROR;
        ch->port = channel_open_port(ch->com_port, ch->open_param2, ch->open_param3);
        if (ch->port == nullptr) {
            ch->hardware_type = HW_NONE;
            ch->search_failed = true;
            ch->search_failed_at = ls_millis();
            return LS_PORT_ERROR;
        }
        // A successful open ends the pause, so the next failure starts a new one.
        ch->search_failed = false;
    }
    const int result = ls_read_tgm_packet(ch->port, &ch->rx);
    // An owned port is closed so that the next receive searches. A borrowed port is forgotten only
    // when its slot has given it up; otherwise it stays held.
    if (result == LS_PORT_ERROR && ch->port != nullptr) {
        if (!ch->shared) {
            ls_close(ch->port);
            ch->port = nullptr;
        } else if (port_is_dead(ch)) {
            ch->port = nullptr;
        }
    }
    return result;
}

void channel_set_search_pause(uint32_t ms) {
    g_search_pause_ms = ms;
}

void channel_discard_input(channel* ch) {
    if (ch != nullptr && ch->port != nullptr && !port_is_dead(ch))
        ls_purge(ch->port);
}

ls_port* channel_open_port(int com_port, int param2, int param3) {
    // LS_IMPL is only reported under verbose output; it does not change which kinds of port are
    // tried.
    if (const char* impl = std::getenv("LS_IMPL")) {
        if (ls_verbose_on())
            std::printf("Try to conect by env:%s\n", impl);
    }
    if (enabled(HW_FTDI)) {
        // All three values are passed by pointer, and they are printed after the call whether the
        // open succeeded or failed.
        uint32_t first = 0, second = 0, third = static_cast<uint32_t>(param3);
        if (ls_port* port = ls_open_FTDI(&first, &second, &third)) {
            std::printf("FTDI port opened: %d,%d,%d\n", static_cast<int>(first), static_cast<int>(second),
                        static_cast<int>(third));
            return port;
        }
        if (ls_verbose_on())
            std::printf("FTDI opening failed: %d,%d,%d\n", static_cast<int>(first), static_cast<int>(second),
                        static_cast<int>(third));
    }
    if (enabled(HW_SERIAL)) {
        if (ls_port* port = ls_open_SERIAL(com_port, nullptr)) {
            const bool flow = false;
            // Fixed settings: 115200 baud, 8 data bits, no parity, one stop bit, no flow control.
            ls_set_data_characteristics(port, kComBaud, 8, 'N', 1, flow);
            // The flow-control flag goes out as a character, as the log format always had it.
            std::printf("SERIAL port %d opened: params set to:%d,%d,%c,%d,%c\n", com_port, kComBaud, 8, 'N',
                        1, static_cast<char>(flow));
            return port;
        }
        if (ls_verbose_on())
            std::printf("SERIAL opening failed: %d,%d,%d\n", com_port, param2, param3);
    }
    if (enabled(HW_USB)) {
        uint32_t vendor = 0, product = 0;
        if (ls_port* port = ls_open_USB(&vendor, &product)) {
            std::printf("USB port opened: %x,%x\n", vendor, product);
            return port;
        }
        if (ls_verbose_on())
            std::printf("USB opening failed: %x,%x\n", vendor, product);
    }
    // Null when every enabled kind failed or no kind is enabled; receivers treat this as no port
    // and record a failed search.
    return nullptr;
}
