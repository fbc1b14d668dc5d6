#pragma once

#include <string>

namespace QXlib {

// Factory values that a reset to factory defaults writes into a wrench's presets. They are
// settings (stored by the application under these names), not constants of the program, and
// they are never written to a log.
constexpr const char kFactoryAdjustmentPasswordSetting[] = "FactoryAdjustmentPassword";
constexpr const char kFactoryPinSetting[] = "FactoryPin";

constexpr const char kDefaultFactoryAdjustmentPassword[] = "7315";
constexpr const char kDefaultFactoryPin[] = "0";

// The current value of a factory setting (its default until one was set); empty for an
// unknown name.
std::string GetFactorySetting(const std::string& name);
// Sets a factory setting; false (and nothing changes) for an unknown name.
bool SetFactorySetting(const std::string& name, const std::string& value);
// Back to the defaults.
void ResetFactorySettings();

}  // namespace QXlib
