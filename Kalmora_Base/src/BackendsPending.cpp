/*
 * The PostgreSQL opener only throws SQLERR_NOT_IMPLEMENTED, so nothing gets registered.
 */
#include "Connection.h"
#include "SQLerror.h"

Handle<Kalmora::Connection_base> dbconnect_PQ(const Kalmora::Connection&) {
    throw SQLerror_base("dbconnect_PQ", SQLERR_NOT_IMPLEMENTED, "not implemented");
}
