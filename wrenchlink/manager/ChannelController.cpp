/*
 * Implements the controllers, which turn enabled hardware entries into a list of registered
 * devices and open one HwChannel slot per device. FTDI and USB entries are expanded by
 * enumeration, and serial entries are kept as given and matched by param1. The manager calls
 * registerDevice and registerHardware after construction, then initChannelSlots, then
 * detectDevices on every process step until it returns false. detectDevices steps all slots with
 * one connector type at a time, taken from a queue that refills when it runs empty. The USB
 * controller holds a device reference for each registered entry and releases it on unregister, on
 * a duplicate enumeration and in its destructor.
 */
#include "wrenchlink/manager/ChannelController.h"

#include <algorithm>
#include <iostream>

#include "usb/usb_ops.h"
#include "wrenchlink/manager/ChannelConnector.h"

namespace VHT_ChannelManager {

// The queue starts as a copy of connectorTypes_, which holds the one connector type given here;
// detectDevices takes types from its back and refills it.
IChannelController::IChannelController(int type, int connectorType) : hardwareType_(type) {
    connectorTypes_.push_back(connectorType);
    connectorTypeQueue_.assign(connectorTypes_.begin(), connectorTypes_.end());
}

IChannelController::~IChannelController() {
    for (auto& slot : slots_) slot->closeSlot(hardwareType_);
}

void IChannelController::registerDevice(int family) {
    // A family is entered with the value false, and registering it again sets it back to false.
    wrenchFamilies_[family] = false;
    std::cout << "registerDevice"
              << ": Device " << family << " registered for controller type " << hardwareType_ << std::endl;
}

bool IChannelController::openSlots(const char* initMessage) {
    std::cout << "initChannelSlots" << initMessage;
    // Each registered device gets its own slot, and a slot whose openSlot fails is discarded, so
    // slots_ holds only opened slots.
    for (const auto& entry : registeredHardware_) {
        auto slot = std::make_unique<HwChannel>();
        if (slot->openSlot(hardwareType_, entry))
            slots_.push_back(std::move(slot));
    }
    // slots_ is not emptied first, so slots opened by an earlier call also count towards true.
    return !slots_.empty();
}

bool IChannelController::detectDevices() {
    // The connector type under work is the back of the queue: with a queue of [A, B], B is stepped
    // until all slots finish, then A.
    const int connectorType = connectorTypeQueue_.back();
    bool goesOn = false;
    // detectStep stands before the || so that every slot gets its step, even after an earlier slot
    // reported that it goes on.
    for (auto& slot : slots_) goesOn = slot->detectStep(connectorType) || goesOn;
    if (goesOn)
        return true;
    // All slots have finished with this connector type, so the next call moves to the next type
    // and the detection still counts as running.
    connectorTypeQueue_.pop_back();
    if (!connectorTypeQueue_.empty())
        return true;
    // The queue is refilled before returning false, so the next detection starts from the full
    // list again. With one connector type, a finished step pops it, finds the queue empty, refills
    // it and returns false.
    connectorTypeQueue_.assign(connectorTypes_.begin(), connectorTypes_.end());
    return false;
}

void IChannelController::clearKnownSNs() {
    for (auto& slot : slots_) {
        std::cerr << "clearKnownSNs"
                  << ": Clearing known SN from Slot with list len:" << slot->knownSNs().size() << std::endl;
        slot->clearKnownSNs();
    }
}

void IChannelController::collectSNs(std::vector<KnownSN>& devices) const {
    for (const auto& slot : slots_) slot->collectSNs(devices);
}

// --- FTDI ----------------------------------------------------------------------------------------

ChannelController_FTDI::ChannelController_FTDI() : IChannelController(HW_FTDI, CONNECTOR_FTDI) {}

bool ChannelController_FTDI::initChannelSlots() {
    return openSlots(": INIT FTDI CHANNEL SLOTS\n");
}

void ChannelController_FTDI::registerHardware(const HardwareConfig& entry) {
    std::vector<HardwareConfig> found;
    // The entry is expanded into the FTDI devices found for it, and only devices not already
    // registered (by operator==) are added, so registering again adds no duplicates.
    entry.getFTDIDeviceList(found);
    for (const auto& device : found) {
        if (std::find(registeredHardware_.begin(), registeredHardware_.end(), device) ==
            registeredHardware_.end())
            registeredHardware_.push_back(device);
    }
}

void ChannelController_FTDI::unregisterHardware(const HardwareConfig& entry) {
    auto it = std::find(registeredHardware_.begin(), registeredHardware_.end(), entry);
    if (it != registeredHardware_.end())
        registeredHardware_.erase(it);
}

// --- USB -----------------------------------------------------------------------------------------

ChannelController_USB::ChannelController_USB() : IChannelController(HW_USB, CONNECTOR_USB) {}

// The enumeration took a reference on every device it listed.
ChannelController_USB::~ChannelController_USB() {
    // Slots are closed and slots_ is emptied before the references are released, so the base
    // destructor that runs afterwards finds no slot to close a second time.
    for (auto& slot : slots_) slot->closeSlot(hardwareType_);
    slots_.clear();
    // Each kept entry holds the reference from its enumeration; the reference is released once and
    // the pointer is nulled.
    for (auto& entry : registeredHardware_) {
        if (entry.device != nullptr)
            usb_ops_current().unref_device(entry.device);
        entry.device = nullptr;
    }
}

bool ChannelController_USB::initChannelSlots() {
    return openSlots(": INIT USB CHANNEL SLOTS\n");
}

void ChannelController_USB::registerHardware(const HardwareConfig& entry) {
    std::vector<HardwareConfig> found;
    entry.getUSBDeviceList(found);
    for (auto& device : found) {
        if (std::find(registeredHardware_.begin(), registeredHardware_.end(), device) ==
            registeredHardware_.end()) {
            registeredHardware_.push_back(device);
        } else if (device.device != nullptr) {
            // A duplicate is not stored, so the reference this enumeration took for it is released
            // at once, while the registered copy keeps its own.
            usb_ops_current().unref_device(device.device);
        }
    }
}

void ChannelController_USB::unregisterHardware(const HardwareConfig& entry) {
    auto it = std::find(registeredHardware_.begin(), registeredHardware_.end(), entry);
    if (it == registeredHardware_.end())
        return;
    // The reference is released before the erase, because the erased entry is the one holding it.
    if (it->device != nullptr)
        usb_ops_current().unref_device(it->device);
    registeredHardware_.erase(it);
}

// --- SERIAL --------------------------------------------------------------------------------------

ChannelController_SERIAL::ChannelController_SERIAL() : IChannelController(HW_SERIAL, CONNECTOR_PXC) {}

bool ChannelController_SERIAL::initChannelSlots() {
    return openSlots(": INIT SERIAL CHANNEL SLOTS\n");
}

void ChannelController_SERIAL::registerHardware(const HardwareConfig& entry) {
    // Serial entries count as the same when param1 matches, so a later entry with an equal param1
    // is ignored whatever its other fields hold.
    for (const auto& registered : registeredHardware_) {
        if (registered.param1 == entry.param1)
            return;
    }
    registeredHardware_.push_back(entry);
}

void ChannelController_SERIAL::unregisterHardware(const HardwareConfig& entry) {
    for (auto it = registeredHardware_.begin(); it != registeredHardware_.end(); ++it) {
        // Removal also matches on param1 only and stops after the first match.
        if (it->param1 == entry.param1) {
            registeredHardware_.erase(it);
            return;
        }
    }
}

}  // namespace VHT_ChannelManager
