#pragma once

namespace QXlib {

// Text domain of the wrench library's message catalogue.
constexpr const char kTextDomain[] = "quelvix";

// The catalogue's translation of a message of the wrench library (the message itself when the
// catalogue has none).
const char* Translate(const char* message);

}  // namespace QXlib
