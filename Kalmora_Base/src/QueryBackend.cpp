/*
 * Default behaviour for back-end rows: numeric_value sends every non-null cell through its text,
 * and Text_result_row reports each column as text and throws from the numeric accessors.
 */
#include "QueryBackend.h"

#include "ArgumentList.h"
#include "SQLerror.h"

Kalmora::NumericCell Kalmora::Query_result_row::numeric_value(int column, long long&, double&) const {
    return is_null(column) != 0 ? NumericCell::Null : NumericCell::Text;
}

int Kalmora::Text_result_row::type(int) const {
    return ARG_TEXT;
}

double Kalmora::Text_result_row::number(int) const {
    throw SQLerror_base("rowSQ::number", SQLERR_NOT_IMPLEMENTED, "not implemented");
}

long long Kalmora::Text_result_row::integer(int) const {
    throw SQLerror_base("rowSQ::integer", SQLERR_NOT_IMPLEMENTED, "not implemented");
}
