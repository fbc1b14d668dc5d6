/*
 * Timing helpers for tests: elapsed wall time from the steady clock, the calling thread's CPU
 * time, and a polling wait with a deadline.
 */
#include "support/elapsed.h"

#include <time.h>

#include <thread>

namespace testsupport {

long ms_since(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

long thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

bool eventually(const std::function<bool()>& condition, int timeout_ms) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!condition()) {
        if (Clock::now() > deadline) {
            // One last check after the deadline, so a condition that became true during the final
            // sleep still returns true.
            return condition();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace testsupport
