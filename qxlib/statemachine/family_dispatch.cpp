// Per-family dispatch of the state machine: the operations each wrench family's driver adds.

#include "statemachine/QuelvStateMachine.h"

namespace QXlib {

std::map<int, QuelvStateMachine::NameFilter>& QuelvStateMachine::name_filters() {
    static std::map<int, NameFilter> filters;
    return filters;
}

void QuelvStateMachine::BuildFamilyMaps() {
    name_filters()[846] = &QuelvStateMachine::filter_name_846;
    name_filters()[847] = &QuelvStateMachine::filter_name_847;
}

std::string QuelvStateMachine::FilterName(int family, const std::string& text) const {
    const auto& filters = name_filters();
    auto own = filters.find(family);
    if (own != filters.end()) {
        return (this->*(own->second))(text);
    }
    std::string result = text;
    for (const auto& entry : filters) {
        result = (this->*(entry.second))(result);
    }
    return result;
}

}  // namespace QXlib
