/*
 * Keeps the two factory settings in one process-wide struct under a mutex. Getter and setter find
 * their field by name through slot, and a reset assigns a fresh struct of defaults.
 */
#include "records/FactorySettings.h"

#include <mutex>

namespace QXlib {

namespace {

struct Values {
    std::string adjustment_password = kDefaultFactoryAdjustmentPassword;
    std::string pin = kDefaultFactoryPin;
};

std::mutex& values_mutex() {
    static std::mutex mutex;
    return mutex;
}

Values& values() {
    static Values v;
    return v;
}

// Null for any name but the two setting names; callers turn that into an empty string or false.
std::string* slot(Values& v, const std::string& name) {
    if (name == kFactoryAdjustmentPasswordSetting) {
        return &v.adjustment_password;
    }
    if (name == kFactoryPinSetting) {
        return &v.pin;
    }
    return nullptr;
}

}  // namespace

std::string GetFactorySetting(const std::string& name) {
    std::lock_guard<std::mutex> lock(values_mutex());
    const std::string* value = slot(values(), name);
    return value != nullptr ? *value : std::string();
}

bool SetFactorySetting(const std::string& name, const std::string& value) {
    std::lock_guard<std::mutex> lock(values_mutex());
    std::string* target = slot(values(), name);
    if (target == nullptr) {
        return false;
    }
    *target = value;
    return true;
}

void ResetFactorySettings() {
    std::lock_guard<std::mutex> lock(values_mutex());
    // Both values return to their defaults together.
    values() = Values();
}

}  // namespace QXlib
