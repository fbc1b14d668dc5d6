#pragma once

// The per-user folder that holds our sockets.
//
// A socket that another account can create or reach would let that account answer for us
// ("already running") or set our events. So the folder must be ours alone:
//
// - $XDG_RUNTIME_DIR when it is an absolute path to a directory (not a symbolic link)
//   owned by us with mode 0700 exactly;
// - else <base>/quelvix-<uid> (base "/tmp"), created with mode 0700 when missing and then
//   checked the same way (a directory, not a symbolic link, ours, mode 0700).
//
// Anything else is refused: one line on standard error says which folder and why, and the
// caller goes on without sockets.

#include <optional>
#include <string>

namespace namedevent {

// The folder as above, without a trailing slash; nullopt after the refusal line. The line
// is not repeated while the same refusal comes back, so a program that asks twice prints it
// once.
std::optional<std::string> runtime_directory();

// Base folder of the fallback ("/tmp"); tests point it at a temporary folder. An empty
// text restores "/tmp".
void set_fallback_base_for_tests(const std::string& base);

}  // namespace namedevent
