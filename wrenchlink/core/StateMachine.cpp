/*
 * Wraps the C state-machine core lsm_machine in a class whose member functions answer the core's
 * callbacks. It also guards the core, its channel, the mode and the channel manager with
 * linkLock_. The callback tables route each callback through core_.owner back to this object. The
 * object is in one of three modes: direct (MODE_DIRECT, a channel opened through libserial),
 * managed (MODE_MANAGED, where the channel manager detects devices) or transparent
 * (MODE_TRANSPARENT, which talks through a channel lent by a manager slot). A copy shares the
 * original's channel pointer and is marked copy_, so it never frees or deinitialises that channel.
 * Process-wide state includes the current machine, the libusb context and the back ends'
 * full_packet_read flags, which setSlotBusy changes and restoreReadModes puts back.
 */
#include "wrenchlink/core/StateMachine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>

#include "usb/usb_ops.h"
#include "wrenchlink/backends/libserial_usb.h"
#include "wrenchlink/manager/HwChannel.h"
#include "wrenchlink/port/libserial_common.h"
#include "wrenchlink/port/tgm_codec.h"

namespace {

// Only valid because lsm_init and the copy constructor store this object in m->owner.
StateMachine* owner(lsm_machine* m) {
    return static_cast<StateMachine*>(m->owner);
}

void deinitNothing(lsm_machine*) {}

void deinitCopy(lsm_machine*) {
    std::fputs("sublogic_deinit: deinitialization omitted\n", stdout);
}

void logEntry(lsm_machine* m, const char* text) {
    owner(m)->log(text);
}
bool stateReachedEntry(lsm_machine* m) {
    return owner(m)->stateReached();
}
bool handleTimeoutEntry(lsm_machine* m) {
    return owner(m)->handleTimeout();
}
bool handleTelegramEntry(lsm_machine* m) {
    return owner(m)->handleTelegram();
}
bool sendNextTelegramEntry(lsm_machine* m) {
    return owner(m)->sendNextTelegram();
}
int spareEntry(lsm_machine* m) {
    return owner(m)->spare();
}
bool isHardwareEnabledEntry(lsm_machine* m, int type) {
    return owner(m)->isHardwareManaged(type);
}

// Positional initialiser whose order must match lsm_callbacks. Only the first entry differs from
// g_copyCallbacks.
lsm_callbacks g_callbacks = {
    deinitNothing,         logEntry,   stateReachedEntry,      handleTimeoutEntry, handleTelegramEntry,
    sendNextTelegramEntry, spareEntry, isHardwareEnabledEntry,
};

// A copy's deinitialisation leaves the shared channel alone.
lsm_callbacks g_copyCallbacks = {
    deinitCopy,          logEntry,
    stateReachedEntry,   handleTimeoutEntry,
    handleTelegramEntry, sendNextTelegramEntry,
    spareEntry,          isHardwareEnabledEntry,
};

// The runtime keeps the very text given to putenv: each variable's text lives here until the
// variable is set again.
std::mutex g_environmentMutex;
// putenv keeps the very pointer it is given, so each text must outlive its variable. The map keeps
// the latest text per name alive and frees the one it replaces.
std::map<std::string, std::unique_ptr<char[]>> g_environment;

const char* const kAssertReplace = "libstatemach++: Assertion `replace' failed.\n";

}  // namespace

// --- construction and channel ----------------------------------------------------------------------

StateMachine::StateMachine(int comPort, int param2) {
    // The core is made current before lsm_init and before the channel is opened.
    lsm_set_current_machine(&core_);
    ls_init_debug();
    lsm_init(&core_, this, &g_callbacks);
    lsm_set_channel(&core_, channel_get(comPort, param2));
}

// The copy takes other's lock while copying. The copied core_ keeps other's chan pointer, so both
// objects drive one channel.
StateMachine::StateMachine(const StateMachine& other) : copy_(true) {
    {
        LinkGuard lock(other.linkLock_);
        core_ = other.core_;
        mode_ = other.mode_;
    }
    // Without these two lines, callbacks would reach the original object and run its deinit.
    core_.owner = this;
    core_.callbacks = &g_copyCallbacks;
}

StateMachine::~StateMachine() {
    LinkGuard lock(linkLock_);
    // Puts back the back end read modes this object changed, before the core goes away.
    restoreReadModes();
    lsm_deinit(&core_);
    if (!copy_) {
        releaseChannel();
        lsm_deinit(&core_);
    }
    // Clears the current machine only if it is still this one, so another machine made current
    // later stays current.
    if (lsm_current_machine() == &core_)
        lsm_set_current_machine(nullptr);
}

void StateMachine::releaseChannel() {
    channel_free(core_.chan);
    lsm_set_channel(&core_, nullptr);
}

// Reinitialises the core and opens a new channel without releasing the old one first.
void StateMachine::reopenChannel(int comPort, int param2) {
    LinkGuard lock(linkLock_);
    lsm_init(&core_, this, copy_ ? &g_copyCallbacks : &g_callbacks);
    lsm_set_channel(&core_, channel_get(comPort, param2));
}

void StateMachine::reopenChannelWithImpl(int comPort, int param2, const char* impl) {
    LinkGuard lock(linkLock_);
    if (!copy_) {
        releaseChannel();
        lsm_deinit(&core_);
    }
    // LS_IMPL is set before lsm_init and channel_get, so anything they read from the environment
    // sees the new value. A null impl sets it to the empty value.
    setenv("LS_IMPL", impl != nullptr ? impl : "", 1);
    lsm_init(&core_, this, copy_ ? &g_copyCallbacks : &g_callbacks);
    lsm_set_channel(&core_, channel_get(comPort, param2));
}

void StateMachine::closeChannel() {
    LinkGuard lock(linkLock_);
    if (copy_)
        return;
    releaseChannel();
    lsm_deinit(&core_);
}

// Only replacing is supported: replace == 0 aborts. For example, ("LS_IMPL", "x", 1) hands
// "LS_IMPL=x" to putenv. If putenv fails, the new text is freed and the earlier text stays stored.
int StateMachine::setenv(const char* name, const char* value, int replace) {
    if (!replace) {
        std::fputs(kAssertReplace, stderr);
        std::fflush(stderr);
        std::abort();
    }
    const std::string text = std::string(name) + "=" + (value != nullptr ? value : "");
    auto stored = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(stored.get(), text.c_str(), text.size() + 1);
    std::lock_guard<std::mutex> lock(g_environmentMutex);
    const int result = ::putenv(stored.get());
    if (result == 0)
        g_environment[name] = std::move(stored);  // the earlier text is no longer in use
    return result;
}

int StateMachine::unsetenv(const char* name) {
    // Leaves the variable set to an empty value rather than removing it.
    return setenv(name, "", 1);
}

// --- callbacks -------------------------------------------------------------------------------------

void StateMachine::log(const char* text) {
    std::fputs(text, stderr);
}

void StateMachine::reserved() {}

bool StateMachine::stateReached() {
    return false;
}

bool StateMachine::handleTimeout() {
    return false;
}

int StateMachine::spare() {
    return 0;
}

bool StateMachine::handleTelegram() {
    return false;
}

bool StateMachine::sendNextTelegram() {
    return false;
}

bool StateMachine::isHardwareManaged(int type) {
    LinkGuard lock(linkLock_);
    return channelManager_.isHardwareEnabled(type);
}

// Clears the address so the next telegram is addressed by serial number, and reloads the idle
// counter. Always returns 1.
int StateMachine::disconnectDevice() {
    LinkGuard lock(linkLock_);
    // Whatever the wrench left still owes belongs to a conversation that has ended.
    lsm_forget_sends(&core_);
    core_.device_address = 0;
    channelManager_.clearSelection();
    core_.idle_counter = core_.idle_reload_own;
    return 1;
}

// --- telegrams -------------------------------------------------------------------------------------

void StateMachine::startTelegramNoRecord(uint8_t command) {
    LinkGuard lock(linkLock_);
    if (core_.chan == nullptr)
        return;
    // Example: with device_address 0, the telegram carries core_.serial_number instead.
    const uint32_t param = core_.device_address != 0 ? core_.device_address : core_.serial_number;
    tgm_start_with_param(&core_.chan->tx, command, param);
}

void StateMachine::startTelegram(uint8_t command) {
    LinkGuard lock(linkLock_);
    // The guard is entered again inside startTelegramNoRecord, so one thread holds linkLock_ twice
    // here.
    startTelegramNoRecord(command);
    core_.last_command = command;
}

int StateMachine::sendTelegram() {
    LinkGuard lock(linkLock_);
    if (core_.chan == nullptr)
        return 0;
    // The send is recorded in the core even when channel_send fails; the result goes back to the
    // caller.
    tgm_finish(&core_.chan->tx);
    const int result = channel_send(core_.chan);
    lsm_sent(&core_, core_.send_kind);
    return result;
}

uint8_t StateMachine::lastCommand() const {
    LinkGuard lock(linkLock_);
    return core_.last_command;
}

void StateMachine::setMaxTelegramLength(uint8_t sendLimit, uint8_t receiveLimit) {
    LinkGuard lock(linkLock_);
    tgm_set_limits(sendLimit, receiveLimit);
}

void StateMachine::resetMaxTelegramLength() {
    LinkGuard lock(linkLock_);
    tgm_set_limits(TGM_DEFAULT_MAX_LENGTH, TGM_DEFAULT_MAX_LENGTH);
}

tgm_buffer* StateMachine::sendBuffer() {
    LinkGuard lock(linkLock_);
    return core_.chan != nullptr ? &core_.chan->tx : nullptr;
}

const tgm_buffer* StateMachine::receiveBuffer() const {
    LinkGuard lock(linkLock_);
    return core_.chan != nullptr ? &core_.chan->rx : nullptr;
}

void StateMachine::step() {
    LinkGuard lock(linkLock_);
    // Outside transparent mode the channel manager runs first, and when process() returns true the
    // core skips this step.
    if (mode_ != MODE_TRANSPARENT && channelManager_.process())
        return;
    lsm_step(&core_);
}

// --- hardware and modes ----------------------------------------------------------------------------

bool StateMachine::manageHardware(int type, int first, int second) {
    LinkGuard lock(linkLock_);
    channelManager_.enableHardware(type, first, second, 0);
    // libusb is initialised once, on the first enable of USB. If that fails, USB is disabled again
    // and false is returned.
    if (type == HW_USB && isHardwareManaged(HW_USB) && !ls_usb_initialized()) {
        libusb_context* context = nullptr;
        const int code = usb_ops_current().init(&context);
        if (code != 0) {
            std::cerr << "manageHardware"
                      << ": libusb_init failed with error(" << code << ") "
                      << usb_ops_current().error_name(code) << "\n";
            channelManager_.disableHardware(HW_USB);
            return false;
        }
        ls_usb_set_context(context, true);
        std::cerr << "manageHardware"
                  << ": USB initialized by libusb_init\n";
    }
    return true;
}

void StateMachine::unmanageHardware(int type) {
    LinkGuard lock(linkLock_);
    channelManager_.disableHardware(type);
    // The context is shut down only when USB is no longer enabled and the context exists.
    if (type == HW_USB && !channelManager_.isHardwareEnabled(HW_USB) && ls_usb_initialized()) {
        // Every handle of the context is closed before the context goes.
        releaseUsbPorts();
        usb_ops_current().exit(ls_usb_context());
        ls_usb_set_context(nullptr, false);
        std::cerr << "unmanageHardware"
                  << ": USB uninitialized by libusb_exit\n";
    }
}

// Runs with linkLock_ already held, by unmanageHardware.
void StateMachine::releaseUsbPorts() {
    channel* ch = core_.chan;
    if (ch != nullptr && ch->port != nullptr && ch->hardware_type == HW_USB) {
        // A lent port belongs to its slot, which closes it below; the own port is closed here.
        if (!ch->shared)
            ls_close(ch->port);
        ch->port = nullptr;
        ch->port_present = false;
    }
    channelManager_.dropController(HW_USB);
}

// Returns false if the object is already in managed mode. A copy keeps its shared channel; only
// the original releases its own.
bool StateMachine::enterManagedMode() {
    LinkGuard lock(linkLock_);
    if (mode_ == MODE_MANAGED)
        return false;
    if (!copy_) {
        releaseChannel();
        lsm_deinit(&core_);
    }
    lsm_forget_sends(&core_);  // a conversation of the connection left behind owes nothing now
    channelManager_.restartDetection();
    mode_ = MODE_MANAGED;
    return true;
}

bool StateMachine::leaveManagedMode() {
    LinkGuard lock(linkLock_);
    if (mode_ == MODE_DIRECT)
        return false;
    channelManager_.disable();
    restoreReadModes();
    // The value is copied first because reopenChannelWithImpl stores a new LS_IMPL text, and
    // g_environment then frees the old text that getenv's pointer may point into.
    const char* impl = std::getenv("LS_IMPL");
    const std::string implText = impl != nullptr ? impl : "";
    reopenChannelWithImpl(0, 0, impl != nullptr ? implText.c_str() : nullptr);
    mode_ = MODE_DIRECT;
    return true;
}

void StateMachine::requestDetection() {
    LinkGuard lock(linkLock_);
    channelManager_.requestDetection();
}

bool StateMachine::isDetecting() const {
    LinkGuard lock(linkLock_);
    return channelManager_.isDetectionRequested();
}

// The list stays empty while the manager is disabled or a detection request is pending.
std::vector<VHT_ChannelManager::KnownSN> StateMachine::getDeviceList() const {
    LinkGuard lock(linkLock_);
    std::vector<VHT_ChannelManager::KnownSN> devices;
    if (channelManager_.isEnabled() && !channelManager_.isDetectionRequested())
        channelManager_.collectDevices(devices, 0);
    return devices;
}

// Returns true once the attempt has settled, whether connected or failed. Returns false while the
// connection is still under way, and also when the connected slot has no channel.
bool StateMachine::connectToSN(const std::string& sn) {
    LinkGuard lock(linkLock_);
    if (channelManager_.isConnectedTo(sn)) {
        bool isFTDI = false;
        channel* slotChannel = channelManager_.findSlot(sn, isFTDI);
        if (slotChannel == nullptr)
            return false;
        if (!copy_)
            channel_free(core_.chan);  // a shared copy is freed, its slot's port stays open
        // The object's own channel is freed (a copy's is left alone) and replaced by a shared copy
        // of the slot's channel.
        channel* lent = channel_new_shared_copy(slotChannel);
        lsm_set_channel(&core_, lent);
        channel_set_current(lent);
        mode_ = MODE_TRANSPARENT;
        lsm_restart(&core_);
        // Behind the tester the wrench is addressed by its serial number.
        core_.device_address = isFTDI ? 0 : static_cast<uint32_t>(std::strtoull(sn.c_str(), nullptr, 10));
        return true;
    }
    if (channelManager_.isConnecting()) {
        std::cerr << "connectToSN"
                  << ": Trying to switch to transparent mode\n";
        if (channelManager_.isSlotConnected())
            return false;
        std::cerr << "connectToSN"
                  << ": Failed to switch to transparent mode\n";
        return true;
    }
    if (channelManager_.isCheckConnecting())
        return false;
    if (channelManager_.selectSN(sn))
        return false;
    std::cerr << "connectToSN"
              << ": SN not found when switching to transparent mode\n";
    return true;
}

bool StateMachine::isConnectedTransparent() const {
    LinkGuard lock(linkLock_);
    return channelManager_.isSlotConnected() && mode_ == MODE_TRANSPARENT;
}

bool StateMachine::isDirectConnection(int deviceType) const {
    LinkGuard lock(linkLock_);
    return channelManager_.isDirectConnection(deviceType);
}

void StateMachine::setSlotBusy(bool busy) {
    LinkGuard lock(linkLock_);
    // The flag belongs to the back end's table: every port of that kind reads the same way.
    if (!channelManager_.isDirectConnection(busy) && core_.chan != nullptr && core_.chan->port != nullptr) {
        ls_port_ops* table = core_.chan->port->functions;
        bool known = false;
        // Only the first value seen for each table is saved, so restoreReadModes brings back the
        // value from before any change. For example, busy, then not busy, saves the original value
        // once and leaves the flag at 0.
        for (const auto& entry : changedReadModes_) known = known || entry.first == table;
        if (!known)
            changedReadModes_.emplace_back(table, table->full_packet_read);
        table->full_packet_read = busy ? 1 : 0;
    }
}

void StateMachine::restoreReadModes() {
    // The ports that direct mode opens read as their back end always did.
    for (const auto& [table, readMode] : changedReadModes_) table->full_packet_read = readMode;
    changedReadModes_.clear();
}

void StateMachine::resetSlot() {
    LinkGuard lock(linkLock_);
    channelManager_.resetSlot();
}

void StateMachine::restartDetection() {
    LinkGuard lock(linkLock_);
    channelManager_.restartDetection();
}

void StateMachine::disableChannelManager() {
    LinkGuard lock(linkLock_);
    channelManager_.disable();
}

bool StateMachine::isChannelManagerEnabled() const {
    LinkGuard lock(linkLock_);
    return channelManager_.isEnabled();
}

bool StateMachine::isSlotOpen() const {
    LinkGuard lock(linkLock_);
    return channelManager_.isSlotOpen();
}

void StateMachine::setIdleCounter(int value) {
    LinkGuard lock(linkLock_);
    // A value of zero or less reloads the machine's own default.
    core_.idle_counter = value <= 0 ? core_.idle_reload_own : value;
}

bool StateMachine::isManagedMode() const {
    LinkGuard lock(linkLock_);
    return mode_ == MODE_MANAGED;
}

bool StateMachine::isTransparentMode() const {
    LinkGuard lock(linkLock_);
    return mode_ == MODE_TRANSPARENT;
}

bool StateMachine::isLibserialMode() const {
    LinkGuard lock(linkLock_);
    return mode_ == MODE_DIRECT;
}

int StateMachine::mode() const {
    LinkGuard lock(linkLock_);
    return mode_;
}

channel* StateMachine::getChannel() const {
    LinkGuard lock(linkLock_);
    return core_.chan;
}

void StateMachine::setSimulation(bool on) {
    LinkGuard lock(linkLock_);
    VHT_ChannelManager::HwChannel::setSimulation(on);
}
