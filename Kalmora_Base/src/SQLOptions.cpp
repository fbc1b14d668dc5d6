#include "SQLOptions.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

// "-T" (statement trace) and "-C" (auto-commit) are the other recognised switches; neither
// has anything to change in this layer.
SQLOptions::SQLOptions(const char* sqlopt) : print_(sqlopt != nullptr && std::strcmp(sqlopt, "-E") == 0) {}

namespace {

// Read by every thread that runs statements, written by the user interface.
std::atomic<bool>& print_switch() {
    static std::atomic<bool> on{SQLOptions(std::getenv("SQLOPT")).print()};
    return on;
}

// SQLOPT is read once, before main, whether or not a statement ever asks.
[[maybe_unused]] const bool sqlopt_read_at_start = print_switch().load();

}  // namespace

bool SQLOptions::print_errors() {
    return print_switch().load(std::memory_order_relaxed);
}

void SQLOptions::set_print_errors(bool on) {
    print_switch().store(on, std::memory_order_relaxed);
}
