#pragma once

#include <cstdint>
#include <string>

#include "Misc/fixedpoint.h"
#include "Query.h"
#include "store/JointStore.h"

namespace QXlib {

// Reading the next column of a result row where SQL NULL stands for a default value. Each reads
// exactly one column, NULL or not, so the row stays in step with the select list.

inline int int_or(Query_Row& row, int null_value) {
    int value = null_value;
    row.get_int_or_default(value, null_value);
    return value;
}

inline int64_t int64_or_zero(Query_Row& row) {
    if (row.getIndicator() != 0) {
        row.skip();
        return 0;
    }
    long value = 0;
    row >> value;
    return value;
}

inline double real_or_zero(Query_Row& row) {
    if (row.getIndicator() != 0) {
        row.skip();
        return 0.0;
    }
    double value = 0.0;
    row >> value;
    return value;
}

inline std::string text_or_empty(Query_Row& row) {
    std::string text;
    if (row.getIndicator() != 0) {
        row.skip();
    } else {
        row >> text;
    }
    return text;
}

// Tolerances are stored as decimal numbers; the records hold tenths.
inline int tenths_or_zero(Query_Row& row) {
    if (row.getIndicator() != 0) {
        row.skip();
        return 0;
    }
    fixedpoint value;
    row >> value;
    return FixedToTenths(value);
}

}  // namespace QXlib
