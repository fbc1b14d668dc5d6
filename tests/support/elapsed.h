#pragma once

#include <chrono>

namespace testsupport {

using Clock = std::chrono::steady_clock;

// Whole milliseconds passed since start.
long ms_since(Clock::time_point start);

// CPU time the calling thread has used, in milliseconds.
long thread_cpu_ms();

}  // namespace testsupport
