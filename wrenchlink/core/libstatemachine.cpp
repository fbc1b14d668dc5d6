#include "wrenchlink/core/libstatemachine.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "wrenchlink/core/devtype_catalogue.h"
#include "wrenchlink/core/libchannel_libserial.h"
#include "wrenchlink/port/libserial_common.h"

namespace {

lsm_machine* g_machine = nullptr;

// Running number of the send decisions, for the trace.
int g_send_decisions = 0;

// Set once per process from LSM_STS_DEBUG: print every change of the target state.
std::atomic<int> g_sts_debug{-1};

// Family whose longer device information carries a hardware subversion.
constexpr int kFamily847 = 847;
// An old wrench that answers 0x59 with this first byte.
constexpr uint8_t kOldDeviceMarker = 10;
constexpr uint8_t kOldDeviceType = 4;
constexpr uint32_t kOldDeviceSerial = 123456789;
constexpr uint8_t kType845 = 0x12;
constexpr uint8_t kType846 = 0x13;
// The only device type that answers the get-value exchange.
constexpr uint8_t kTypeGetValue = 0x20;
// Every sixteenth probing decision also accepts telegrams that begin with the wrench's own start byte.
constexpr uint8_t kFlipAcceptDeviceStart = 4;

bool trace_on() {
    return lsm_verbose_on();
}

void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
void trace(const char* format, ...) {
    if (!trace_on())
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

void log_line(lsm_machine* m, const char* text) {
    if (m->callbacks != nullptr && m->callbacks->log != nullptr)
        m->callbacks->log(m, text);
    else
        std::fputs(text, stderr);
}

// Log lines that the core writes only while its trace is on.
void log_traced(lsm_machine* m, const char* text) {
    if (trace_on())
        log_line(m, text);
}

bool sts_debug() {
    if (g_sts_debug < 0)
        g_sts_debug = std::getenv("LSM_STS_DEBUG") != nullptr ? 1 : 0;
    return g_sts_debug == 1;
}

bool shared_channel(const lsm_machine* m) {
    return m->chan != nullptr && m->chan->shared;
}

void clear_device_info(lsm_machine* m, uint8_t type_code) {
    m->mode = 0;
    m->device_type = type_code;
    m->hardware_version = 0;
    m->zero = 0;
    std::memset(m->version, 0, sizeof m->version);
    m->serial_number = 0;
    m->extension_byte = 0;
    m->extension_word = 0;
    m->identified_by = 0;
}

void set_state(lsm_machine* m, int state, int substate) {
    // Whatever the line still brings belongs to a conversation that has ended: the port's, or the
    // one with the wrench that was identified. (A port found again begins a conversation: what it
    // was sent while there was none is answered in it.)
    const bool ended = state == LSM_STATE_NO_PORT ||
                       (state == LSM_STATE_NO_DEVICE && m->state != LSM_STATE_NO_PORT && m->state != state);
    m->state = state;
    m->substate = substate;
    if (ended)
        lsm_forget_sends(m);
}

void set_state_notify(lsm_machine* m, int state, int substate) {
    set_state(m, state, substate);
    lsm_state_reached(m);
}

uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Sends a telegram with the serial number as parameter and records its command.
void send_with_param(lsm_machine* m, uint8_t command, uint32_t param) {
    if (m->chan == nullptr)
        return;
    tgm_start_with_param(&m->chan->tx, command, param);
    m->last_command = command;
    tgm_finish(&m->chan->tx);
    channel_send(m->chan);
    lsm_sent(m, LSM_SEND_CORE);
}

// A check the owner puts between its requests is no command of the core's: the last command
// stays the one the owner's answer handling compares its answers with.
void record_command(lsm_machine* m, uint8_t command, uint8_t kind) {
    if (kind == LSM_SEND_CORE)
        m->last_command = command;
}

void send_plain(lsm_machine* m, uint8_t command, uint8_t kind = LSM_SEND_CORE) {
    if (m->chan == nullptr)
        return;
    tgm_start(&m->chan->tx, command);
    record_command(m, command, kind);
    tgm_finish(&m->chan->tx);
    channel_send(m->chan);
    lsm_sent(m, kind);
}

void send_device_info_request(lsm_machine* m, uint8_t kind) {
    if (m->chan == nullptr)
        return;
    tgm_start_with_param(&m->chan->tx, LSM_CMD_GET_DEVICE_INFO, m->device_address);
    tgm_add_byte(&m->chan->tx, ++m->probe_counter);
    record_command(m, LSM_CMD_GET_DEVICE_INFO, kind);
    tgm_finish(&m->chan->tx);
    channel_send(m->chan);
    lsm_sent(m, kind);
    trace("\tBL_GET_DEVICE_INFO 0x%02x\n", m->probe_counter);
}

// The telegrams the core may dispatch itself: the wrench's own, and the lone 0xF9 by which a
// wrench that does not know a command (an 846 asked for its device information) answers.
bool may_dispatch(const lsm_machine* m) {
    const tgm_buffer& rx = m->chan->rx;
    const uint8_t start = rx.data[TGM_START];
    return start == TGM_START_DEVICE || start == TGM_LONE_BYTE || rx.data[TGM_OWN_START] != TGM_START_HOST;
}

// The lone 0xF9 (a wrench that does not know what it was asked) and the old wrench's 0x59 with
// first byte 10 come whatever was asked: they answer the oldest send.
bool answers_any_send(const tgm_buffer& rx) {
    const uint8_t command = tgm_command(&rx);
    if (rx.data[TGM_START] == TGM_LONE_BYTE && command == TGM_LONE_COMMAND)
        return true;
    return command == LSM_CMD_OLD_DEVICE && tgm_length(&rx) >= 2 && tgm_payload(&rx)[0] == kOldDeviceMarker;
}

// The sub id a telegram names: of a request, its payload byte `keyed_at`; of an answer, its first
// payload byte. -1 for a command that names none, or a telegram too short to.
int16_t sub_of(const lsm_machine* m, const tgm_buffer& telegram, size_t at) {
    const uint8_t command = tgm_command(&telegram);
    if (m->keyed_command == 0 || command != m->keyed_command)
        return -1;
    const int length = tgm_length(&telegram);
    if (length < 1 || static_cast<size_t>(length - 1) <= at)
        return -1;
    return tgm_payload(&telegram)[at];
}

void remove_sends(lsm_machine* m, int count) {
    for (int i = count; i < m->send_count; ++i) m->sends[i - count] = m->sends[i];
    m->send_count -= count;
}

// What a received telegram answers.
enum class Answers {
    Nothing,  // no send of its command is unanswered: a duplicate or a stray telegram
    Earlier,  // a send of a request that was answered or given up, or of a keep-alive
    Send,     // the core's own request, the owner's open request or its open check
};

// Finds the send the telegram in the receive buffer answers, removes it and the sends before it
// (their answers did not come: lost), and marks the owner's request or check answered.
Answers take_answer(lsm_machine* m) {
    const tgm_buffer& rx = m->chan->rx;
    const uint8_t command = tgm_command(&rx);
    const int16_t sub = sub_of(m, rx, 0);
    const bool any = answers_any_send(rx);
    int found = -1;
    for (int i = 0; i < m->send_count && found < 0; ++i) {
        const lsm_send& s = m->sends[i];
        if (any || (s.command == command && (s.sub < 0 || sub < 0 || s.sub == sub)))
            found = i;
    }
    if (found < 0)
        return Answers::Nothing;
    const lsm_send send = m->sends[found];
    remove_sends(m, found + 1);
    m->answered_kind = send.kind;
    switch (send.kind) {
        case LSM_SEND_STEP:
            if (send.request != m->step_request || m->step_answered)
                return Answers::Earlier;
            m->step_answered = true;
            return Answers::Send;
        case LSM_SEND_CHECK:
            if (send.request != m->check_request || m->check_answered)
                return Answers::Earlier;
            m->check_answered = true;
            return Answers::Send;
        case LSM_SEND_KEEPALIVE:
            return Answers::Earlier;
        default:
            return Answers::Send;
    }
}

// Whether a send of the owner's requests or checks is still unanswered.
bool owes_requests(const lsm_machine* m) {
    for (int i = 0; i < m->send_count; ++i)
        if (m->sends[i].kind == LSM_SEND_STEP || m->sends[i].kind == LSM_SEND_CHECK)
            return true;
    return false;
}

// The answer just taken counts as none after all (the owner found it to answer an earlier
// send, or nobody knows it): the request or check it was taken for is open again.
void untake_answer(lsm_machine* m) {
    if (m->answered_kind == LSM_SEND_STEP)
        m->step_answered = false;
    else if (m->answered_kind == LSM_SEND_CHECK)
        m->check_answered = false;
}

// Handles the answers the core knows itself. False for a command it does not know, and for a
// lone 0xF9 that changes nothing: the wrench saying that it does not know what it was asked.
bool dispatch(lsm_machine* m) {
    const tgm_buffer& rx = m->chan->rx;
    const uint8_t* p = tgm_payload(&rx);
    switch (tgm_command(&rx)) {
        case LSM_CMD_START_FIRMWARE:
            set_state_notify(m, LSM_STATE_NO_DEVICE, 0);
            return true;
        case LSM_CMD_CHANGE_TO_BOOTLOADER:
            set_state(m, LSM_STATE_NO_DEVICE, 0);
            return true;
        case LSM_CMD_PROBE_846:
            clear_device_info(m, 0);
            m->serial_number = le32(p);
            m->identified_by = LSM_CMD_PROBE_846;
            lsm_set_target_state(m, LSM_STATE_NO_DEVICE, LSM_SUB_DETECT_846);
            return true;
        case LSM_CMD_DISTINGUISH_846:
            m->mode = 1;
            m->device_type = p[0] != 0 ? kType846 : kType845;
            set_state_notify(m, LSM_STATE_FIRMWARE, 0);
            return true;
        case LSM_CMD_OLD_DEVICE:
            if (p[0] == kOldDeviceMarker) {
                clear_device_info(m, LSM_NO_DEVICE_TYPE);
                m->mode = 1;
                m->device_type = kOldDeviceType;
                m->serial_number = kOldDeviceSerial;
                set_state_notify(m, LSM_STATE_FIRMWARE, 0);
            }
            return true;
        case LSM_CMD_GET_VALUE:
            if (m->target_state == LSM_STATE_FIRMWARE && m->target_substate == LSM_SUB_GET_VALUE &&
                m->state == LSM_STATE_FIRMWARE && m->substate == 0)
                set_state_notify(m, LSM_STATE_FIRMWARE, 1);
            return true;
        case LSM_CMD_GET_DEVICE_INFO:
            lsm_handle_device_info(m);
            m->idle_counter = shared_channel(m) ? m->idle_reload_shared : m->idle_reload_own;
            return true;
        case LSM_CMD_NONE:
            trace("\tNo answer to BL_GET_DEVICE_INFO\n\n");
            if (m->target_substate == LSM_SUB_DETECT_846) {
                lsm_set_target_state(m, LSM_STATE_NO_DEVICE, LSM_SUB_DISTINGUISH);
                return true;
            }
            if (m->target_state == LSM_STATE_FIRMWARE && m->state == LSM_STATE_BOOTLOADER) {
                set_state_notify(m, LSM_STATE_NO_DEVICE, 0);
                return true;
            }
            return false;
        default:
            log_line(m, "Unrecognized Answer\n");
            return false;
    }
}

void send_next(lsm_machine* m, bool* went_through_idle) {
    *went_through_idle = true;
    lsm_send_next_tgm(m);
}

// Decides and sends the next telegram (see lsm_send_next_tgm).
void decide_next_tgm(lsm_machine* m);

}  // namespace

// --- machine ---------------------------------------------------------------------------------------

void lsm_init(lsm_machine* m, void* owner, lsm_callbacks* callbacks) {
    *m = lsm_machine{};
    m->owner = owner;
    m->callbacks = callbacks;
    m->state = LSM_STATE_NO_PORT;
    m->idle_reload_shared = LSM_IDLE_RELOAD_SHARED;
    m->idle_reload_own = LSM_IDLE_RELOAD_OWN;
    clear_device_info(m, LSM_NO_DEVICE_TYPE);
    m->probe_846 = true;
    m->last_command = LSM_CMD_NONE;
    m->send_kind = LSM_SEND_STEP;
}

lsm_machine* lsm_new(void* owner, lsm_callbacks* callbacks, channel* ch) {
    lsm_machine* m = new lsm_machine;
    lsm_init(m, owner, callbacks);
    m->chan = ch;
    return m;
}

void lsm_free(lsm_machine* m) {
    if (m == nullptr)
        return;
    lsm_deinit(m);
    delete m;
}

void lsm_set_channel(lsm_machine* m, channel* ch) {
    if (m != nullptr)
        m->chan = ch;
}

void lsm_deinit(lsm_machine* m) {
    if (m->callbacks != nullptr && m->callbacks->deinit != nullptr)
        m->callbacks->deinit(m);
}

void lsm_restart(lsm_machine* m) {
    set_state(m, LSM_STATE_NO_DEVICE, 0);
    lsm_forget_sends(m);
    if (sts_debug())
        std::fprintf(stderr, "set target state %d:%d\n", LSM_STATE_FIRMWARE, LSM_SUB_AFTER_WRITE);
    m->target_state = LSM_STATE_FIRMWARE;
    m->target_substate = LSM_SUB_AFTER_WRITE;
    m->idle_counter = 2;
}

void lsm_set_target_state(lsm_machine* m, int state, int substate) {
    if (sts_debug())
        std::fprintf(stderr, "set target state %d:%d\n", state, substate);
    m->target_state = state;
    m->target_substate = substate;
}

void lsm_state_reached(lsm_machine* m) {
    trace("\tstate reached %d:%d\n", m->state, m->substate);
    if (m->target_state == LSM_STATE_ADOPT && m->state >= 1 && m->state <= 3)
        m->target_state = m->state;
    else if (m->state == LSM_STATE_NO_DEVICE || m->state == LSM_STATE_NO_PORT)
        clear_device_info(m, LSM_NO_DEVICE_TYPE);
    if (m->callbacks != nullptr && m->callbacks->stateReached != nullptr && m->callbacks->stateReached(m))
        return;
    if (m->state == LSM_STATE_FIRMWARE && m->substate == 1) {
        m->target_substate = 0;
        m->substate = 0;
    }
}

void lsm_set_state(lsm_machine* m, int state, int substate) {
    set_state_notify(m, state, substate);
}

void lsm_step(lsm_machine* m) {
    bool went_through_idle = false;
    bool handled = false;
    int r = 0;
    int no_answer_before = 0;
    int idle_before = 0;
    if (!m->awaiting_answer) {
        if (m->disconnect_request) {
            m->disconnect_request = false;
            if (m->state != LSM_STATE_NO_PORT)
                set_state_notify(m, LSM_STATE_NO_PORT, 0);
        } else if (m->state == LSM_STATE_NO_PORT) {
            set_state_notify(m, LSM_STATE_NO_DEVICE, 0);
        }
        goto idle;
    }

    r = m->chan != nullptr ? channel_receive_tgm(m->chan) : LS_PORT_ERROR;
    if (m->disconnect_request) {
        m->disconnect_request = false;
        if (m->state != LSM_STATE_NO_PORT)
            set_state_notify(m, LSM_STATE_NO_PORT, 0);
        goto idle;
    }
    if (m->state == LSM_STATE_NO_PORT) {
        if (r == LS_PORT_ERROR)
            goto idle;
        set_state_notify(m, LSM_STATE_NO_DEVICE, 0);
    } else if (r == LS_PORT_ERROR) {
        if (shared_channel(m)) {
            if (m->idle_counter == 0)
                send_next(m, &went_through_idle);
            else
                --m->idle_counter;
            goto done;
        }
        set_state_notify(m, LSM_STATE_NO_PORT, 0);
        goto idle;
    }
    if (r == 0) {
        std::fprintf(stderr, "libstatemachine: Assertion `tgmcomplete!=0' failed.\n");
        std::fflush(stderr);
        std::abort();
    }
    if (r < 0)
        goto idle;

    // A telegram was received.
    switch (take_answer(m)) {
        case Answers::Nothing:
            // Nothing sent waits for it: dropped, and the wait for the answer outstanding goes
            // on as if it had not come.
            trace("\tstale answer %x dropped\n", tgm_command(&m->chan->rx));
            goto done;
        case Answers::Earlier:
            // It answers a send whose request has its answer already (a late answer after its
            // repeat's, or the other way round), one given up, or a keep-alive: dropped alike.
            trace("\tanswer %x to an earlier send dropped\n", tgm_command(&m->chan->rx));
            goto done;
        case Answers::Send:
            break;
    }
    trace("\thandle received tgm %x\n", tgm_command(&m->chan->rx));
    no_answer_before = m->no_answer_counter;
    idle_before = m->idle_counter;
    m->awaiting_answer = false;
    // A check's answer keeps nothing alive: the request it was put before keeps its count.
    if (m->answered_kind != LSM_SEND_CHECK)
        m->no_answer_counter = LSM_NO_ANSWER_LIMIT;
    m->drop_answer = false;
    m->keep_awaiting = false;
    handled =
        m->callbacks != nullptr && m->callbacks->handleTelegram != nullptr && m->callbacks->handleTelegram(m);
    if (m->drop_answer) {
        // The owner found it to answer an earlier send of the same command: dropped like a
        // stale one.
        trace("\tanswer %x to an earlier send dropped\n", tgm_command(&m->chan->rx));
        untake_answer(m);
        m->drop_answer = false;
        m->awaiting_answer = true;
        m->no_answer_counter = no_answer_before;
        m->idle_counter = idle_before;
        goto done;
    }
    if (!handled) {
        bool known = false;
        if (may_dispatch(m))
            known = dispatch(m);
        else
            trace("\treceived strange dgm 0x%02x\n", m->chan->rx.data[TGM_START]);
        if (!known && m->state == LSM_STATE_FIRMWARE) {
            // Nobody here knows this answer (a NAK, another family's reply): the wrench behind
            // the port is not the one connected, and its answer counts as none. Unanswered, the
            // request runs into its time-out, and the connection is lost once they add up.
            trace("\tunknown answer %x counts as none\n", tgm_command(&m->chan->rx));
            untake_answer(m);
            m->awaiting_answer = true;
            m->no_answer_counter = no_answer_before;
            m->idle_counter = idle_before;
            goto idle;
        }
    }
    if (m->keep_awaiting) {
        // The owner still waits for another of its sends.
        m->keep_awaiting = false;
        m->awaiting_answer = true;
        goto done;
    }
    if (m->idle_counter == 0)
        send_next(m, &went_through_idle);
    goto done;

idle:
    went_through_idle = true;
    if (m->idle_counter == 0) {
        lsm_send_next_tgm(m);
        goto done;
    }
    if (shared_channel(m)) {
        --m->idle_counter;
        goto done;
    }
    trace("\thandle timeout idle_counter:%d no_answ_count:%d\n", m->idle_counter, m->no_answer_counter);
    if (--m->idle_counter != 0)
        goto done;

    // Time-out: no answer within the steps granted.
    if (m->no_answer_counter != 0 && --m->no_answer_counter == 0) {
        if (m->target_substate == LSM_SUB_DISTINGUISH)
            lsm_set_target_state(m, LSM_STATE_NO_DEVICE, 0);
        else
            set_state_notify(m, LSM_STATE_NO_DEVICE, 0);
        log_traced(m, "Connection lost\n");
    }
    if (m->callbacks == nullptr || m->callbacks->handleTimeout == nullptr || !m->callbacks->handleTimeout(m))
        lsm_send_next_tgm(m);

done:
    if (went_through_idle && m->state == LSM_STATE_NO_PORT && m->idle_counter == 0)
        m->idle_counter = LSM_IDLE_NO_PORT;
}

void lsm_send_next_tgm(lsm_machine* m) {
    decide_next_tgm(m);
}

namespace {

void decide_next_tgm(lsm_machine* m) {
    // With no answer owed to the owner's requests and checks, what is waiting now is noise, a
    // duplicate or the answer of a probe or keep-alive that nobody waits for any more: thrown
    // away, with those sends. An answer still owed to a request stays: it is told apart from the
    // next request's by the send it belongs to.
    if (!owes_requests(m)) {
        m->send_count = 0;
        channel_discard_input(m->chan);
    }
    if (m->chan != nullptr)
        m->chan->rx.data[TGM_OWN_START] = TGM_START_HOST;
    trace("\t%d )\tlsm_send_next_tgm %d:%d -> %d:%d\n", ++g_send_decisions, m->state, m->substate,
          m->target_state, m->target_substate);
    m->awaiting_answer = true;
    if (m->callbacks != nullptr && m->callbacks->sendNextTelegram != nullptr &&
        m->callbacks->sendNextTelegram(m))
        return;
    trace("\thandle tgm by libserial. 846 support %s\n\n", m->probe_846 ? "yes" : "no");

    if (m->state == LSM_STATE_NO_DEVICE) {
        if (m->target_state == LSM_STATE_FIRMWARE && m->target_substate == 0)
            lsm_set_target_state(m, LSM_STATE_FIRMWARE, LSM_SUB_GET_VALUE);
        if (m->target_substate == LSM_SUB_DETECT_846) {
            lsm_send_get_device_info(m);
            log_traced(m, "Try to detect 846/845\n");
        } else if (m->target_substate == LSM_SUB_DISTINGUISH) {
            send_with_param(m, LSM_CMD_DISTINGUISH_846, m->serial_number);
            log_traced(m, "Try to distinguish between 846 and 845\n");
        } else {
            // Probing alternates between the device-information request and the 846 probe.
            if (m->probe_846) {
                ++m->flip_counter;
                trace("\tflip 02_counter to %d \n\n", m->flip_counter);
                if (m->flip_counter % 2 == 0) {
                    send_plain(m, LSM_CMD_PROBE_846);
                    if ((m->flip_counter & 0x0F) == kFlipAcceptDeviceStart && m->chan != nullptr)
                        m->chan->rx.data[TGM_OWN_START] = TGM_START_DEVICE;
                    return;
                }
            }
            lsm_send_get_device_info(m);
        }
        return;
    }

    if (m->state == m->target_state) {
        switch (m->state) {
            case LSM_STATE_FIRMWARE:
                trace("\tlsm_send_next_tgm: FIRMWARE subs %d\n", m->target_substate);
                if (m->target_substate == LSM_SUB_GET_VALUE) {
                    if (m->device_type == kTypeGetValue) {
                        send_with_param(m, LSM_CMD_GET_VALUE, m->serial_number);
                        log_traced(m, "Get value\n");
                    } else {
                        m->target_substate = 0;
                    }
                } else if (m->target_substate == LSM_SUB_AFTER_WRITE) {
                    if (m->restart_after_write) {
                        m->restart_after_write = false;
                        set_state(m, LSM_STATE_NO_DEVICE, 0);
                    }
                } else if (m->target_substate == LSM_SUB_DEVICE_INFO) {
                    lsm_send_get_device_info(m);
                }
                break;
            case LSM_STATE_BOOTLOADER:
                if (m->target_substate == 0)
                    lsm_send_get_device_info(m);
                break;
            default:
                log_line(m, "lsm_send_next_tgm: unknown state change\n");
                break;
        }
        return;
    }

    if (m->target_state == LSM_STATE_FIRMWARE) {
        send_with_param(m, LSM_CMD_START_FIRMWARE, m->serial_number);
        log_traced(m, "STATE: Start into firmware\n");
    } else if (m->target_state == LSM_STATE_BOOTLOADER) {
        send_with_param(m, LSM_CMD_CHANGE_TO_BOOTLOADER,
                        m->serial_number == 0xFFFFFFFFu ? 0 : m->serial_number);
        log_traced(m, "STATE: Change to Bootloader\n");
    }
}

}  // namespace

void lsm_send_get_device_info(lsm_machine* m) {
    send_device_info_request(m, LSM_SEND_CORE);
}

void lsm_handle_device_info(lsm_machine* m) {
    const tgm_buffer& rx = m->chan->rx;
    const int length = tgm_length(&rx);
    // Bytes behind what the wrench sent read as 0, never as what an earlier telegram left there.
    uint8_t p[32] = {};
    const int payload = length - 1 < static_cast<int>(sizeof p) ? length - 1 : static_cast<int>(sizeof p);
    if (payload > 0)
        std::memcpy(p, tgm_payload(&rx), static_cast<size_t>(payload));

    trace("\treceived BL_GET_DEVICE_INFO %d 0x%02x\n", p[0], p[15]);
    m->identified_by = LSM_CMD_GET_DEVICE_INFO;
    m->mode = p[0];
    m->device_type = p[1];
    m->hardware_version = p[2];
    m->zero = 0;
    std::memcpy(m->version, p + 3, sizeof m->version);
    m->serial_number = le32(p + 11);
    if (length > 16)
        m->extension_byte = p[15];
    if (length > 20)
        m->extension_word = le32(p + 16);
    if (length > 21 && devtype_in_family(m->device_type, kFamily847))
        m->hardware_version = static_cast<uint8_t>(m->hardware_version * 10 + p[20]);

    if (p[0] == 0) {
        if (m->state != LSM_STATE_BOOTLOADER)
            set_state_notify(m, LSM_STATE_BOOTLOADER, 0);
    } else if (m->state != LSM_STATE_FIRMWARE) {
        set_state_notify(m, LSM_STATE_FIRMWARE, 0);
    } else if (shared_channel(m) && p[0] == 1) {
        m->substate = 0;
        lsm_state_reached(m);
    }
}

bool lsm_send_identity_request(lsm_machine* m) {
    switch (m->identified_by) {
        case LSM_CMD_GET_DEVICE_INFO:
            send_device_info_request(m, LSM_SEND_CHECK);
            return true;
        case LSM_CMD_PROBE_846:
            send_plain(m, LSM_CMD_PROBE_846, LSM_SEND_CHECK);
            return true;
        default:
            return false;
    }
}

int lsm_identity_answer(const lsm_machine* m) {
    const tgm_buffer& rx = m->chan->rx;
    const uint8_t command = tgm_command(&rx);
    if (rx.data[TGM_START] == TGM_LONE_BYTE && command == TGM_LONE_COMMAND)
        return LSM_IDENTITY_OTHER;  // a wrench that does not know the request
    if (m->identified_by == 0 || command != m->identified_by)
        return LSM_IDENTITY_NO_ANSWER;
    const int payload = tgm_length(&rx) - 1;
    const uint8_t* p = tgm_payload(&rx);
    if (command == LSM_CMD_GET_DEVICE_INFO) {
        // Mode (0: the bootloader runs), type code, ..., serial number at bytes 11 to 14.
        constexpr int kSerialAt = 11;
        if (payload < kSerialAt + 4)
            return LSM_IDENTITY_OTHER;
        return le32(p + kSerialAt) == m->serial_number && p[0] != 0 && p[1] == m->device_type
                   ? LSM_IDENTITY_SAME
                   : LSM_IDENTITY_OTHER;
    }
    // The 846 probe answers with the serial number alone.
    if (payload < 4)
        return LSM_IDENTITY_OTHER;
    return le32(p) == m->serial_number ? LSM_IDENTITY_SAME : LSM_IDENTITY_OTHER;
}

void lsm_sent(lsm_machine* m, uint8_t kind) {
    if (m->chan == nullptr)
        return;
    const tgm_buffer& tx = m->chan->tx;
    lsm_send send{};
    send.command = tgm_command(&tx);
    send.sub = sub_of(m, tx, m->keyed_at);
    send.kind = kind;
    send.step = m->target_substate;
    const uint8_t* wire = tgm_wire(&tx);
    const size_t size = tgm_wire_size(&tx);
    switch (kind) {
        case LSM_SEND_STEP: {
            const bool again = m->step_request != 0 && !m->step_answered && m->step_wire_size == size &&
                               std::memcmp(m->step_wire, wire, size) == 0;
            if (!again) {
                m->step_request = ++m->last_request;
                m->step_request_step = m->target_substate;
                m->step_answered = false;
                m->step_wire_size =
                    static_cast<uint16_t>(size < sizeof m->step_wire ? size : sizeof m->step_wire);
                std::memcpy(m->step_wire, wire, m->step_wire_size);
            }
            send.request = m->step_request;
            break;
        }
        case LSM_SEND_CHECK:
            if (m->check_request == 0 || m->check_answered) {
                m->check_request = ++m->last_request;
                m->check_answered = false;
            }
            send.request = m->check_request;
            break;
        default:
            send.request = ++m->last_request;
            break;
    }
    if (m->send_count == LSM_MAX_SENDS)
        remove_sends(m, 1);  // the oldest has long been lost
    m->sends[m->send_count++] = send;
}

void lsm_forget_sends(lsm_machine* m) {
    m->send_count = 0;
    m->step_request = 0;
    m->step_request_step = 0;
    m->step_answered = false;
    m->step_wire_size = 0;
    m->check_request = 0;
    m->check_answered = false;
}

bool lsm_request_open(const lsm_machine* m, int step) {
    return m->step_request != 0 && !m->step_answered && m->step_request_step == step;
}

bool lsm_sends_owed(const lsm_machine* m, int step) {
    const bool open = lsm_request_open(m, step);
    for (int i = 0; i < m->send_count; ++i) {
        const lsm_send& s = m->sends[i];
        if (s.kind == LSM_SEND_STEP && s.step == step && !(open && s.request == m->step_request))
            return true;
    }
    return false;
}

bool lsm_check_open(const lsm_machine* m) {
    return m->check_request != 0 && !m->check_answered;
}

bool lsm_awaits(const lsm_machine* m) {
    for (int i = 0; i < m->send_count; ++i) {
        const lsm_send& s = m->sends[i];
        if (s.kind == LSM_SEND_STEP && s.request == m->step_request && !m->step_answered)
            return true;
        if (s.kind == LSM_SEND_CHECK && s.request == m->check_request && !m->check_answered)
            return true;
    }
    return false;
}

bool lsm_is_hw_enabled(lsm_machine* m, int hardware_type) {
    if (m == nullptr || m->callbacks == nullptr || m->callbacks->isHardwareEnabled == nullptr)
        return true;
    return m->callbacks->isHardwareEnabled(m, hardware_type);
}

void lsm_forget_sts_debug() {
    g_sts_debug = -1;
}

lsm_machine* lsm_current_machine() {
    return g_machine;
}

void lsm_set_current_machine(lsm_machine* m) {
    g_machine = m;
}
