#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

using Clock = std::chrono::steady_clock;

// Whole milliseconds passed since start.
long ms_since(Clock::time_point start);

// CPU time the calling thread has used, in milliseconds.
long thread_cpu_ms();

// Waits for the condition, looking every 20 ms; false when it still does not hold after
// timeout_ms. For waiting on another process or server: the wait ends with the event itself.
bool eventually(const std::function<bool()>& condition, int timeout_ms);

}  // namespace testsupport
