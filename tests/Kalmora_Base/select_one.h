// The first column of the one row a statement selects, read as T; FetchOne's errors
// come through.
#pragma once

#include <string>

#include "Query.h"

namespace testsupport {

template <typename T = std::string>
T select_one(const Handle<Kalmora::Connection_base>& on, const std::string& sql) {
    Query q(on, sql);
    T value{};
    q.FetchOne() >> value;
    return value;
}

// On the default connection.
template <typename T = std::string>
T select_one(const std::string& sql) {
    return select_one<T>(get_database(""), sql);
}

}  // namespace testsupport
