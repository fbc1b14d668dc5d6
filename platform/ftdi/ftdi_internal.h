#pragma once

// Shared between the registry and the D2XX calls; not part of the library's interface.

#include <cstdint>
#include <string>

#include "ftdi/ftdi_registry.h"

namespace ftdi_registry {

// Changes whenever test devices or the system roots change, so that a held list is retaken.
std::uint64_t generation();

// Starts a fresh configuration log for the device (on open) and appends to it.
void start_log(const std::string& serial);
void record_call(const std::string& serial, Call call);

}  // namespace ftdi_registry
