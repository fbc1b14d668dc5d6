// Dates and date-time points as statement arguments and result columns.

#include <string>

#include "Datum/Datum.h"
#include "Datum/Zeitpunkt_new.h"
#include "Misc/itos.h"
#include "Query.h"

Query_Row& operator>>(Query_Row& row, Kalmora::Datum& date) {
    if (row.getIndicator() != 0) {
        date = Kalmora::Datum();
        return row.skip();
    }
    std::string text;
    row >> text;
    date.parse(text);
    return row;
}

ArgumentList& operator<<(ArgumentList& args, const Kalmora::Datum& date) {
    if (!date.valid()) {
        return args.add_null(ARG_DATE);
    }
    return args.add(itos(date.year()) + "-" + itos(date.month()) + "-" + itos(date.day()), ARG_DATE);
}

Query_Row& operator>>(Query_Row& row, Zeitpunkt_new& point) {
    if (row.getIndicator() != 0) {
        point = Zeitpunkt_new();
        return row.skip();
    }
    std::string text;
    row >> text;
    point.parse(text);
    return row;
}

ArgumentList& operator<<(ArgumentList& args, const Zeitpunkt_new& point) {
    if (!point.date().valid()) {
        return args.add_null(ARG_TIMESTAMPTZ);
    }
    return args.add(point.text(), ARG_TIMESTAMPTZ);
}
