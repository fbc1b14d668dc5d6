/*
 * Parses the next column's text as a fixedpoint; parse exceptions pass through.
 */
#include <string>

#include "Misc/fixedpoint.h"
#include "Query.h"

Query_Row& operator>>(Query_Row& row, fixedpoint& value) {
    std::string text;
    row >> text;
    value = fixedpoint(text, nullptr, ".");
    return row;
}
