#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

// What the 847 display can show: printable ASCII without '@', '`', '{', '}' and DEL (the
// wrench shows 0x60, 0x7B and 0x7F as other glyphs).
bool shown_by_847(unsigned char c) {
    return (c >= 0x20 && c <= 0x3F) || (c >= 0x41 && c <= 0x5F) || (c >= 0x61 && c <= 0x7A) || c == 0x7C ||
           c == 0x7E;
}

}  // namespace

std::string QuelvStateMachine::filter_name_847(const std::string& text) const {
    std::string result;
    for (char c : text) {
        if (shown_by_847(static_cast<unsigned char>(c))) {
            result += c;
        }
    }
    return result;
}

}  // namespace QXlib
