#pragma once

// The telegram state machine core: drives the conversation with one wrench over the serial
// channel. Each step reads at most one telegram, lets the owner handle it or handles it itself,
// counts time-outs and decides which telegram goes out next. On its own it finds and identifies
// a device (device information 0xBF, bootloader or firmware, switching between the two, probing
// for the older families 846 and 845); everything else is left to the owner through a table of
// eight callbacks.

#include <cstdint>

#include "wrenchlink/port/tgm_codec.h"

struct channel;
struct lsm_machine;

// States of the core.
enum : int {
    LSM_STATE_NO_DEVICE = 0,  // port usable, probing
    LSM_STATE_FIRMWARE = 1,
    LSM_STATE_BOOTLOADER = 2,
    LSM_STATE_NO_PORT = 4,  // the initial state
    LSM_STATE_ADOPT = 6,    // as target: adopt the next state 1 to 3 that is reached
};

// Target substates the core itself knows.
enum : int {
    LSM_SUB_DEVICE_INFO = 0,  // firmware: re-read the device information
    LSM_SUB_GET_VALUE = 1,    // firmware: get-value exchange
    LSM_SUB_DISTINGUISH = 2,  // no device: tell 846 from 845
    LSM_SUB_DETECT_846 = 3,   // no device: detect 846/845
    LSM_SUB_AFTER_WRITE = 4,  // firmware: after a write
};

// Command bytes the core sends or handles.
enum : uint8_t {
    LSM_CMD_PROBE_846 = 0x02,
    LSM_CMD_DISTINGUISH_846 = 0x05,
    LSM_CMD_CHANGE_TO_BOOTLOADER = 0x16,
    LSM_CMD_OLD_DEVICE = 0x59,
    LSM_CMD_START_FIRMWARE = 0xB7,
    LSM_CMD_GET_VALUE = 0xBD,
    LSM_CMD_GET_DEVICE_INFO = 0xBF,  // BL_GET_DEVICE_INFO
    LSM_CMD_NONE = 0xFF,             // also the command of a lone 0xF9
};

// The owner's table. Every entry gets the machine; a null entry means the core's default.
struct lsm_callbacks {
    void (*deinit)(lsm_machine* m);                 // the owner closes the channel or goes away
    void (*log)(lsm_machine* m, const char* text);  // default: standard error
    bool (*stateReached)(lsm_machine* m);           // true: handled, skip the core's follow-up
    bool (*handleTimeout)(lsm_machine* m);          // true: the owner sent or decided itself
    bool (*handleTelegram)(lsm_machine* m);         // true: handled, the core does not dispatch
    bool (*sendNextTelegram)(lsm_machine* m);       // true: the owner sent (or chose not to)
    int (*spare)(lsm_machine* m);                   // never called
    bool (*isHardwareEnabled)(lsm_machine* m, int hardware_type);
};

// Answers and their sends. A wrench answers in order, and an answer names its command (some also
// a sub id). The core keeps every telegram sent on the channel until it is answered: an answer
// belongs to the oldest unanswered send of its command, and the sends before that one whose
// answers did not come are lost. A request's answer is taken from the first of its sends that
// answers (a request sent again after a time-out may get its late answer and the repeat's); the
// answers of its other sends, and of requests given up, are dropped as they come. Which kind of
// send an answer belongs to tells the owner what it answers.
enum : uint8_t {
    LSM_SEND_CORE = 0,       // the core's own: probing, identification, switching
    LSM_SEND_STEP = 1,       // the owner's request of its current step
    LSM_SEND_CHECK = 2,      // a check the owner puts between its requests (fence, identity)
    LSM_SEND_KEEPALIVE = 3,  // the watchdog's keep-alive: nobody waits for its answer
};

struct lsm_send {
    uint8_t command;
    int16_t sub;       // the sub id its answer names; -1: none
    uint8_t kind;      // LSM_SEND_*
    int step;          // the owner's step (target substate) it went out in
    uint32_t request;  // the first send of a request and its repeats share the number
};

constexpr int LSM_MAX_SENDS = 16;

struct lsm_machine {
    channel* chan;  // receive buffer: the telegram just read; send buffer: the one being built
    void* owner;
    int state;
    int substate;  // 0, or 1 after the firmware's get-value exchange
    int target_state;
    int target_substate;
    int no_answer_counter;   // 10 after every received telegram; 0 disables the loss detection
    int idle_counter;        // further steps to wait for an answer before the time-out handling
    int idle_reload_shared;  // loaded after a device-information answer on a shared channel
    int idle_reload_own;     // ... on the own channel
    uint8_t probe_counter;   // running number sent with every device-information request
    bool awaiting_answer;
    // Device information.
    uint8_t mode;         // 0: the bootloader runs; otherwise the firmware
    uint8_t device_type;  // 255 = none
    uint8_t hardware_version;
    uint8_t zero;
    uint8_t version[8];  // bootloader patch, minor, major, fourth; firmware patch, minor, major, fourth
    uint32_t serial_number;
    uint8_t extension_byte;
    uint32_t extension_word;

    bool disconnect_request;  // the next step forces state 4
    bool probe_846;
    uint8_t flip_counter;     // probing decisions in state 0
    uint32_t device_address;  // parameter of the device-information request
    uint8_t last_command;
    bool restart_after_write;
    lsm_callbacks* callbacks;

    // The sends still unanswered, oldest first (see "Answers and their sends" below).
    lsm_send sends[LSM_MAX_SENDS];
    int send_count;
    uint32_t last_request;  // running number of the requests sent
    // The owner's current request (0: none), the step it was sent in, whether it was answered,
    // and its telegram: the same telegram sent again while unanswered is the same request.
    uint32_t step_request;
    int step_request_step;
    bool step_answered;
    uint16_t step_wire_size;
    uint8_t step_wire[TGM_BUFFER_SIZE];
    // The owner's current check (0: none), and whether it was answered.
    uint32_t check_request;
    bool check_answered;
    // Kind of the owner's next send (LSM_SEND_STEP unless the owner says otherwise).
    uint8_t send_kind;
    // Answers to this command name the sub id they were asked with: the request's payload byte
    // `keyed_at`, the answer's first payload byte. 0: no such command.
    uint8_t keyed_command;
    uint8_t keyed_at;
    // For the owner's handleTelegram: the kind of send the telegram in the receive buffer answers.
    uint8_t answered_kind;
    // Set by the owner's handleTelegram: the telegram answers an earlier send, not the request
    // outstanding. It is dropped as a stale one is, and the wait for the answer goes on.
    bool drop_answer;
    // Set by the owner's handleTelegram: a send it awaits is still unanswered (a check that went
    // out while a request was late): the wait goes on, nothing is sent meanwhile.
    bool keep_awaiting;
    // The request whose answer told the serial number of the wrench identified: the device
    // information, or the 846 probe for a wrench that has none; 0 before any.
    uint8_t identified_by;
};

// Answers to wait for after a device-information answer, and what a telegram resets the
// no-answer counter to.
constexpr int LSM_NO_ANSWER_LIMIT = 10;
constexpr int LSM_IDLE_RELOAD_SHARED = 2;
constexpr int LSM_IDLE_RELOAD_OWN = 1;
constexpr int LSM_IDLE_NO_PORT = 5;
constexpr uint8_t LSM_NO_DEVICE_TYPE = 255;

void lsm_init(lsm_machine* m, void* owner, lsm_callbacks* callbacks);
lsm_machine* lsm_new(void* owner, lsm_callbacks* callbacks, channel* ch);
void lsm_free(lsm_machine* m);
void lsm_set_channel(lsm_machine* m, channel* ch);
void lsm_deinit(lsm_machine* m);
// State 0:0 without notification, target 1:4, idle counter 2: a serial number was just
// switched to transparent mode.
void lsm_restart(lsm_machine* m);
void lsm_set_target_state(lsm_machine* m, int state, int substate);
void lsm_state_reached(lsm_machine* m);
void lsm_set_state(lsm_machine* m, int state, int substate);
void lsm_step(lsm_machine* m);
void lsm_send_next_tgm(lsm_machine* m);
void lsm_send_get_device_info(lsm_machine* m);
void lsm_handle_device_info(lsm_machine* m);

// The identity of the wrench behind the port, asked again with the request by which it was
// identified: the device information, or the 846 probe. It goes out as the owner's check and is
// not recorded as the last command. False when the wrench was identified by neither (nothing is
// sent).
bool lsm_send_identity_request(lsm_machine* m);
// What the telegram in the receive buffer says about the wrench behind the port, taken as the
// answer to that request.
enum : int {
    LSM_IDENTITY_NO_ANSWER = 0,  // not an answer to the identity request
    LSM_IDENTITY_SAME = 1,       // the wrench identified: same serial number, its firmware running
    LSM_IDENTITY_OTHER = 2,      // another wrench, one in its bootloader, or one that does not know
                                 // the request (the lone 0xF9)
};
int lsm_identity_answer(const lsm_machine* m);
// Notes the telegram in the channel's send buffer as sent, as a send of this kind. Every telegram
// the core or its owner sends on the machine's channel is noted (the core's own sends note
// themselves; StateMachine::sendTelegram notes the owner's with `send_kind`).
void lsm_sent(lsm_machine* m, uint8_t kind);
// Forgets every send still unanswered, the owner's request and its check: a conversation that
// ends (state 0 or 4, a restart, a connection change) leaves nothing owed to the next.
void lsm_forget_sends(lsm_machine* m);
// Whether the owner's request of this step went out and is still unanswered: a send decision
// in this step sends it again.
bool lsm_request_open(const lsm_machine* m, int step);
// Whether sends of this step are still unanswered that belong to another request than an open
// one: an answer of the next request could be taken for theirs.
bool lsm_sends_owed(const lsm_machine* m, int step);
// Whether the owner's check went out and is still unanswered.
bool lsm_check_open(const lsm_machine* m);
// Whether a send the owner awaits (its open request, its open check) is still in the list.
bool lsm_awaits(const lsm_machine* m);

// Entry 7 of the owner's table; every hardware type counts as enabled without a machine.
bool lsm_is_hw_enabled(lsm_machine* m, int hardware_type);

// LSM_STS_DEBUG is read once per process, on the first change of a target state. Tests that set
// or clear the variable call this first, so that the next change reads it again.
void lsm_forget_sts_debug();

// The machine of the one StateMachine; the serial channel asks it which kinds of port it may open.
lsm_machine* lsm_current_machine();
void lsm_set_current_machine(lsm_machine* m);
