#pragma once

// The telegram state machine core: drives the conversation with one wrench over the serial
// channel. Each step reads at most one telegram, lets the owner handle it or handles it itself,
// counts time-outs and decides which telegram goes out next. On its own it finds and identifies
// a device (device information 0xBF, bootloader or firmware, switching between the two, probing
// for the older families 846 and 845); everything else is left to the owner through a table of
// eight callbacks.

#include <cstdint>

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

    // A request sent again because its answer did not come in time may still get that late
    // answer as well as the repeat's own, and an answer that carries no index (an 846 record, an
    // 847 chunk) cannot tell which send it answers. The core notes the repeat; its owner, which
    // takes the answer, keeps the other one away from the next request (see QuelvStateMachine).
    bool answer_owed;  // a request went out and no answer to it was taken since
    bool repeated;     // the request outstanding went out again while an answer to it was owed
    // Set by the owner's handleTelegram: the telegram answers an earlier send, not the request
    // outstanding. It is dropped as a stale one is, and the wait for the answer goes on.
    bool drop_answer;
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
// identified: the device information, or the 846 probe. False when the wrench was identified
// by neither (nothing is sent).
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
// Entry 7 of the owner's table; every hardware type counts as enabled without a machine.
bool lsm_is_hw_enabled(lsm_machine* m, int hardware_type);

// LSM_STS_DEBUG is read once per process, on the first change of a target state. Tests that set
// or clear the variable call this first, so that the next change reads it again.
void lsm_forget_sts_debug();

// The machine of the one StateMachine; the serial channel asks it which kinds of port it may open.
lsm_machine* lsm_current_machine();
void lsm_set_current_machine(lsm_machine* m);
