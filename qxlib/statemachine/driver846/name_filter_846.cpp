#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

namespace {

// The 846 display shows 0x20..0x7A except the apostrophe.
bool shown_by_846(unsigned char c) {
    return c >= 0x20 && c <= 0x7A && c != 0x27;
}

}  // namespace

std::string QuelvStateMachine::filter_name_846(const std::string& text) const {
    std::string result;
    for (char c : text) {
        if (shown_by_846(static_cast<unsigned char>(c))) {
            result += c;
        }
    }
    return result;
}

}  // namespace QXlib
