/*
 * Runs the channel manager as a state machine that advances one step per process() call. A main
 * state (disabled, idle, detect, transparent) is paired with a substate that walks detection
 * through the USB, FTDI and serial controllers, then checks and connects a selected serial number.
 * Controllers are created lazily per hardware type from the enabled entries and own the slots.
 * selectedSlot_ points into one of those slots, so the paths here that destroy controllers clear
 * the selection first. A per-type detection plan records which types still need passes, and
 * observers run on every state and substate change.
 */
#include "wrenchlink/manager/ChannelManager.h"

#include <iostream>

#include "wrenchlink/manager/ChannelController.h"
#include "wrenchlink/manager/HwChannel.h"

namespace VHT_ChannelManager {

namespace {

// Wrench families that each controller serves.
constexpr int kFamiliesFTDI[] = {847, 846, 829, 874};
// The USB and serial controllers register only this family.
constexpr int kFamily847 = 847;

// Returns nullptr for a value outside the known states; printName then writes "unknown(<value>)"
// instead.
const char* stateName(int state) {
    switch (state) {
        case CHMS_DISABLED:
            return "CHMS_DISABLED";
        case CHMS_IDLE:
            return "CHMS_IDLE";
        case CHMS_DETECT:
            return "CHMS_DETECT";
        case CHMS_TRANSPARENT:
            return "CHMS_TRANSPARENT";
        default:
            return nullptr;
    }
}

const char* subStateName(int subState) {
    switch (subState) {
        case CHMSS_IDLE:
            return "CHMSS_IDLE";
        case CHMSS_DETECT_FTDI:
            return "CHMSS_DETECT_FTDI";
        case CHMSS_DETECT_USB:
            return "CHMSS_DETECT_USB";
        case CHMSS_DETECT_SERIAL:
            return "CHMSS_DETECT_SERIAL";
        case CHMSS_CHECK_CONNECTING:
            return "CHMSS_CHECK_CONNECTING";
        case CHMSS_CONNECTING:
            return "CHMSS_CONNECTING";
        case CHMSS_TRANSPARENT:
            return "CHMSS_TRANSPARENT";
        default:
            return nullptr;
    }
}

void printName(std::ostream& out, const char* name, int value) {
    if (name != nullptr)
        out << name;
    else
        out << "unknown(" << value << ")";
}

}  // namespace

ChannelManager::ChannelManager() {
    // The manager's own reaction to state changes and its logging of substate changes use the same
    // observer lists as outside observers.
    registerStateObserver(
        [this](ChannelManagerState from, ChannelManagerState to) { onStateChanged(from, to); });
    registerSubStateObserver(
        [this](ChannelManagerSubState from, ChannelManagerSubState to) { printSubStateChange(from, to); });
}

ChannelManager::~ChannelManager() {
    // The selection is dropped before the controllers are destroyed, because they own the slot it
    // points to.
    selectedSlot_ = nullptr;
    controllers_.clear();
    enabledHardware_.clear();
    detectionPlan_.clear();
}

int ChannelManager::registerStateObserver(StateObserver observer) {
    // Ids come from a pre-incremented counter, so each registration gets a new id one above the
    // previous.
    stateObservers_[++stateRegistrations_] = std::move(observer);
    return stateRegistrations_;
}

int ChannelManager::registerSubStateObserver(SubStateObserver observer) {
    subStateObservers_[++subStateRegistrations_] = std::move(observer);
    return subStateRegistrations_;
}

// --- hardware ------------------------------------------------------------------------------------

void ChannelManager::enableHardware(int type, int first, int second, int third) {
    // Removing the old entries of the type first keeps at most one enabled entry per hardware
    // type.
    disableHardware(type);
    enabledHardware_.emplace_back(type, first, second, third);
}

void ChannelManager::disableHardware(int type) {
    for (auto it = enabledHardware_.begin(); it != enabledHardware_.end();) {
        if (it->hardwareType == type)
            it = enabledHardware_.erase(it);
        else
            ++it;
    }
}

bool ChannelManager::isHardwareEnabled(int type) const {
    for (const auto& entry : enabledHardware_) {
        if (entry.hardwareType == type)
            return true;
    }
    return false;
}

// --- states --------------------------------------------------------------------------------------

void ChannelManager::setState(ChannelManagerState state) {
    if (state == state_)
        return;
    const ChannelManagerState from = state_;
    // state_ changes before the observers run, so printStates inside an observer already shows the
    // new state, and an observer may change the substate in turn.
    state_ = state;
    for (auto& [number, observer] : stateObservers_) observer(from, state);
}

void ChannelManager::setSubState(ChannelManagerSubState subState) {
    if (subState == subState_)
        return;
    const ChannelManagerSubState from = subState_;
    subState_ = subState;
    for (auto& [number, observer] : subStateObservers_) observer(from, subState);
}

void ChannelManager::printStates(std::ostream& out) const {
    out << "(";
    printName(out, stateName(state_), state_);
    out << ",";
    printName(out, subStateName(subState_), subState_);
    out << ")";
}

void ChannelManager::printSubStateChange(ChannelManagerSubState from, ChannelManagerSubState to) {
    std::cout << "Switched substate from " << from << " to " << to << ": ";
    printStates(std::cout);
    std::cout << std::endl;
}

void ChannelManager::onStateChanged(ChannelManagerState from, ChannelManagerState to) {
    std::cout << "Switched state from " << from << " to " << to << ": ";
    printStates(std::cout);
    std::cout << std::endl;
    switch (to) {
        case CHMS_DISABLED:
            // Entering disabled cancels any detection, marks every type pending again and destroys
            // all controllers together with their slots.
            detectionRequested_ = false;
            resetDetectionPlan();
            // The selected slot goes with its controller.
            clearSelection();
            controllers_.clear();
            break;
        case CHMS_DETECT:
            for (auto& [type, controller] : controllers_) {
                std::cout << "Try to clear known SNs\n";
                // Known serial numbers are cleared when a detection starts, so the pass reports
                // only numbers that are found again.
                controller->clearKnownSNs();
            }
            std::cout << "Switched CHMS_DETECT\n";
            break;
        case CHMS_TRANSPARENT:
            if (from != CHMS_TRANSPARENT) {
                // Entering transparent restarts the connection sequences and begins the check of
                // the selected number, which later process calls step through.
                HwChannel::restartConnectionSequences();
                setSubState(CHMSS_CHECK_CONNECTING);
            }
            break;
        default:
            break;
    }
}

void ChannelManager::dropController(int type) {
    auto it = controllers_.find(type);
    if (it == controllers_.end())
        return;
    // Only a selection that points into this controller's slots is cleared before the controller
    // and its slots are destroyed.
    for (const auto& slot : it->second->slots()) {
        if (slot.get() == selectedSlot_)
            clearSelection();
    }
    controllers_.erase(it);
}

void ChannelManager::resetDetectionPlan() {
    detectionPlan_.clear();
    // All three types are marked pending, and detectionStep sets a type's entry to false once that
    // type finished with serial numbers.
    detectionPlan_[HW_FTDI] = true;
    detectionPlan_[HW_USB] = true;
    detectionPlan_[HW_SERIAL] = true;
}

void ChannelManager::restartDetection() {
    // The substate is reset before the state, and the new detection begins on a later process call
    // from idle.
    setSubState(CHMSS_IDLE);
    setState(CHMS_IDLE);
    detectionRequested_ = true;
    resetDetectionPlan();
}

void ChannelManager::requestDetection() {
    detectionRequested_ = true;
    resetDetectionPlan();
}

bool ChannelManager::isDetectionRequested() const {
    return detectionRequested_;
}

void ChannelManager::disable() {
    setSubState(CHMSS_IDLE);
    setState(CHMS_DISABLED);
}

bool ChannelManager::isEnabled() const {
    // Relies on the order of the state values: any state above CHMS_DISABLED counts as enabled.
    return state_ > CHMS_DISABLED;
}

bool ChannelManager::process() {
    // While disabled nothing is stepped, and false tells the caller that the manager is not
    // running.
    if (state_ <= CHMS_DISABLED)
        return false;
    processState();
    return true;
}

void ChannelManager::processState() {
    switch (state_) {
        case CHMS_IDLE:
            if (detectionRequested_)
                setState(CHMS_DETECT);
            break;
        case CHMS_DETECT:
            processSubState();
            // The detect state ends once the substate machine has cleared the request at the end
            // of a pass.
            if (!detectionRequested_)
                setState(CHMS_IDLE);
            break;
        case CHMS_TRANSPARENT:
            processSubState();
            // A cleared selection, whether from a failed check or connect or from selectSN, ends
            // transparent mode in the same process call.
            if (selectedSN_.empty())
                setState(CHMS_IDLE);
            break;
        default:
            std::cout << "processState"
                      << ": Strange state " << state_ << std::endl;
            break;
    }
}

void ChannelManager::processSubState() {
    switch (subState_) {
        case CHMSS_IDLE:
            if (detectionRequested_)
                setSubState(CHMSS_DETECT_USB);
            break;
        case CHMSS_DETECT_USB:
            // Detection runs USB, then FTDI, then serial. A type that is not pending makes
            // detectionStep return false at once, so each skipped type still costs one process
            // call.
            if (!detectionStep(HW_USB))
                setSubState(CHMSS_DETECT_FTDI);
            break;
        case CHMSS_DETECT_FTDI:
            if (!detectionStep(HW_FTDI))
                setSubState(CHMSS_DETECT_SERIAL);
            break;
        case CHMSS_DETECT_SERIAL:
            if (!detectionStep(HW_SERIAL))
                setSubState(CHMSS_DETECT_END);
            break;
        case CHMSS_DETECT_END: {
            // The pass ends the detection once some controller finished it with serial numbers.
            bool someFinished = false;
            for (const auto& [type, controller] : controllers_) {
                auto plan = detectionPlan_.find(type);
                // A false plan entry means that type ended its detection with serial numbers
                // found, and only types that have a controller are checked. Example: USB ends with
                // one number, so plan[USB] is false and the request is cleared. If every entry
                // stays true, the request remains and the next call in idle starts another pass
                // from USB.
                someFinished = someFinished || (plan != detectionPlan_.end() && !plan->second);
            }
            if (someFinished) {
                detectionRequested_ = false;
                resetDetectionPlan();
            }
            setSubState(CHMSS_IDLE);
            break;
        }
        case CHMSS_CHECK_CONNECTING:
            // While the slot's check goes on the substate stays; once it ends, the result is read
            // from the slot's isConnected.
            if (checkConnectingStep())
                break;
            if (selectedSlot_ != nullptr && selectedSlot_->isConnected()) {
                setSubState(CHMSS_CONNECTING);
            } else {
                // A failed check drops the selection, which also makes processState leave
                // transparent for idle in the same call.
                clearSelection();
                setSubState(CHMSS_IDLE);
            }
            break;
        case CHMSS_CONNECTING:
            if (connectStep())
                break;
            if (selectedSlot_ != nullptr && selectedSlot_->isConnected()) {
                setSubState(CHMSS_TRANSPARENT);
            } else {
                setSubState(CHMSS_IDLE);
                clearSelection();
            }
            break;
        case CHMSS_TRANSPARENT:
            // The substate ends only when the selection is cleared elsewhere, for example by
            // selectSN or dropController.
            if (selectedSN_.empty())
                setSubState(CHMSS_IDLE);
            break;
        default:
            std::cout << "processSubState"
                      << ": Strange substate " << subState_ << std::endl;
            break;
    }
}

// --- detection -----------------------------------------------------------------------------------

bool ChannelManager::detectionStep(int type) {
    auto plan = detectionPlan_.find(type);
    // A type with no plan entry, or one already finished, reports false so the substate machine
    // moves on.
    if (plan == detectionPlan_.end() || !plan->second)
        return false;
    // Example: a step that ends (goesOn false) with two numbers found sets the entry to false, so
    // later passes skip the type; one that ends with none leaves it true; a step that goes on
    // keeps it true either way.
    const bool goesOn = detectDevices(type);
    std::vector<KnownSN> found;
    collectDevices(found, type);
    // A type that ended without serial numbers stays pending for the next pass.
    detectionPlan_[type] = found.empty() ? true : goesOn;
    return goesOn;
}

bool ChannelManager::detectDevices(int type) {
    std::cout << "Detecting devices on " << type << std::endl;
    // The controller is created on the first step for a type and reused on the steps after it.
    auto existing = controllers_.find(type);
    if (existing != controllers_.end())
        return existing->second->detectDevices();
    std::unique_ptr<IChannelController> controller = createChannelController(type, enabledHardware_);
    // When no controller can be made or none of its slots opens, nothing is stored, so the next
    // pass tries to create it afresh.
    if (!controller)
        return false;
    if (!controller->initChannelSlots())
        return false;
    // The raw pointer is taken before the move, since controller is empty afterwards.
    IChannelController* stored = controller.get();
    controllers_[type] = std::move(controller);
    return stored->detectDevices();
}

std::unique_ptr<IChannelController> ChannelManager::createChannelController(
    int type, const std::vector<HardwareConfig>& hardware) {
    std::unique_ptr<IChannelController> controller;
    switch (type) {
        case HW_FTDI:
            controller = std::make_unique<ChannelController_FTDI>();
            for (int family : kFamiliesFTDI) controller->registerDevice(family);
            break;
        case HW_USB:
            controller = std::make_unique<ChannelController_USB>();
            controller->registerDevice(kFamily847);
            break;
        case HW_SERIAL:
            controller = std::make_unique<ChannelController_SERIAL>();
            controller->registerDevice(kFamily847);
            break;
        default:
            std::cout << "createChannelController"
                      << ": Unknown hardware type for creation\n";
            return nullptr;
    }
    // Only enabled entries of this type are registered; with none, no slot opens and detectDevices
    // discards the controller.
    for (const auto& entry : hardware) {
        if (entry.hardwareType == type)
            controller->registerHardware(entry);
    }
    return controller;
}

void ChannelManager::collectDevices(std::vector<KnownSN>& devices, int type) const {
    for (const auto& [controllerType, controller] : controllers_) {
        // A type of 0 collects from every controller.
        if (type == 0 || controllerType == type)
            controller->collectSNs(devices);
    }
}

const IChannelController* ChannelManager::controller(int type) const {
    auto it = controllers_.find(type);
    return it == controllers_.end() ? nullptr : it->second.get();
}

// --- selection -----------------------------------------------------------------------------------

HwChannel* ChannelManager::searchSlot(const std::string& sn) const {
    // When several controllers know the number, the one of the highest hardware type wins.
    HwChannel* found = nullptr;
    for (const auto& [type, controller] : controllers_) {
        for (const auto& slot : controller->slots()) {
            bool isFTDI = false;
            // The break leaves only the slot loop, so within one controller the first slot with
            // the number wins, while later controllers still overwrite found.
            if (slot->hasSN(sn, true, nullptr, isFTDI)) {
                found = slot.get();
                break;
            }
        }
    }
    return found;
}

bool ChannelManager::selectSN(const std::string& sn) {
    // A refused request also drops the current selection, so a call during transparent mode makes
    // process return to idle on its next call.
    if (state_ == CHMS_DISABLED || sn.empty() || state_ == CHMS_TRANSPARENT) {
        clearSelection();
        return false;
    }
    HwChannel* slot = searchSlot(sn);
    if (slot == nullptr) {
        clearSelection();
        return false;
    }
    // Slot and number are stored before the state change, because entering transparent starts
    // checking the connection for them.
    selectedSlot_ = slot;
    selectedSN_ = sn;
    setState(CHMS_TRANSPARENT);
    return true;
}

channel* ChannelManager::findSlot(const std::string& sn, bool& isFTDI) const {
    if (state_ == CHMS_DISABLED)
        return nullptr;
    // The connection goes through the slot that was selected and checked for this number.
    HwChannel* slot = selectedSlot_ != nullptr && selectedSN_ == sn ? selectedSlot_ : searchSlot(sn);
    if (slot == nullptr)
        return nullptr;
    channel* result = nullptr;
    // hasSN is asked again to fill result with the channel for the number; without a match nullptr
    // is returned, even for the selected slot.
    if (!slot->hasSN(sn, true, &result, isFTDI))
        return nullptr;
    return result;
}

void ChannelManager::clearSelection() {
    selectedSN_.clear();
    selectedSlot_ = nullptr;
}

bool ChannelManager::isConnectedTo(const std::string& sn) const {
    // True only once check and connect have succeeded, because the substate reaches transparent
    // only after both.
    return !selectedSN_.empty() && selectedSN_ == sn && subState_ == CHMSS_TRANSPARENT;
}

bool ChannelManager::isConnecting() const {
    return subState_ == CHMSS_CONNECTING;
}

bool ChannelManager::isCheckConnecting() const {
    return subState_ == CHMSS_CHECK_CONNECTING;
}

bool ChannelManager::isSlotConnected() const {
    return selectedSlot_ != nullptr && selectedSlot_->isConnected();
}

bool ChannelManager::isSlotOpen() const {
    return selectedSlot_ != nullptr && selectedSlot_->isOpen();
}

bool ChannelManager::isDirectConnection(int deviceType) const {
    // Without a selected slot the connection counts as direct.
    return selectedSlot_ != nullptr ? selectedSlot_->isDirectConnection(deviceType) : true;
}

void ChannelManager::resetSlot() {
    if (selectedSlot_ != nullptr)
        selectedSlot_->reset();
}

bool ChannelManager::connectStep() {
    // Without a selected slot the step reports finished, and processSubState then falls back to
    // idle.
    return selectedSlot_ != nullptr && selectedSlot_->connectStep(selectedSN_);
}

bool ChannelManager::checkConnectingStep() {
    return selectedSlot_ != nullptr && selectedSlot_->checkConnectingStep(selectedSN_);
}

}  // namespace VHT_ChannelManager
