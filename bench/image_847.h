#pragma once

// The wrench image of a working day of an 847, as the benchmarks store it: the wrench connected as
// its driver leaves it after the identification, four sequences over eight joint settings and the
// direct-mode setting, and results spread over all of them.

#include <cstdint>

#include "statemachine/QuelvStateMachine.h"

namespace bench {

// The serial number of the benchmarks' wrench.
constexpr uint32_t kSerial = 4711;

// An 847 wrench connected to the machine, as its driver leaves it after the identification.
void connect847(QXlib::QuelvStateMachine& machine);

// The wrench image: the programs and n results, every one at its own second.
void fillImage(QXlib::QuelvStateMachine& machine, int n);

}  // namespace bench
