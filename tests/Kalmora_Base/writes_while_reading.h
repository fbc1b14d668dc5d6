// A plain select (no arguments) of a hundred rows read while the same connection writes to its
// table between two fetches: the select gives the rows of its execution, whatever the writes do
// to the table meanwhile. Shared by the SQLite and the PostgreSQL suites.
#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Query.h"

namespace testsupport {

struct WriteWhileReading {
    const char* what;
    // Runs after the row with this id was fetched.
    std::function<void(const Handle<Kalmora::Connection_base>&, int id)> write;
};

inline const std::vector<WriteWhileReading>& writes_while_reading() {
    static const std::vector<WriteWhileReading> cases = {
        // Each row read adds one behind the last: a select that saw them would never end.
        {"insert behind",
         [](const Handle<Kalmora::Connection_base>& c, int id) {
             Query insert(c, "insert into t (id, b) values (?, ?)");
             insert << id + 1000 << "new";
         }},
        // Each row read moves behind the last: a select that saw it would meet it again.
        {"update of the order column",
         [](const Handle<Kalmora::Connection_base>& c, int id) {
             Query update(c, "update t set id = ? where id = ?");
             update << id + 1000 << id;
         }},
        // The first row read takes every later one away.
        {"delete ahead",
         [](const Handle<Kalmora::Connection_base>& c, int id) {
             if (id == 1)
                 Query::Execute_on(c, "delete from t where id > 1");
         }},
        // The same connection used by another thread between two fetches.
        {"insert behind from another thread",
         [](const Handle<Kalmora::Connection_base>& c, int id) {
             std::thread([&c, id] {
                 Query insert(c, "insert into t (id, b) values (?, ?)");
                 insert << id + 1000 << "new";
             }).join();
         }},
    };
    return cases;
}

// Fills t (id integer primary key, b text) with the rows 1 to 100, "row 1" to "row 100".
inline void fill_hundred_rows(const Handle<Kalmora::Connection_base>& c) {
    Query::Execute_on(c, "drop table if exists t");
    Query::Execute_on(c, "create table t (id integer primary key, b text)");
    std::string fill = "insert into t (id, b) values ";
    for (int i = 1; i <= 100; ++i)
        fill += (i > 1 ? ",(" : "(") + std::to_string(i) + ",'row " + std::to_string(i) + "')";
    Query::Execute_on(c, fill);
}

// The rows the plain select gives while the case writes, as "id:b" texts; at most 400, so that a
// select that follows its own inserts ends. (No transaction: another thread waits for it.)
inline std::vector<std::string> rows_read_while(const Handle<Kalmora::Connection_base>& c,
                                                const WriteWhileReading& writing) {
    std::vector<std::string> read;
    Query select(c, "select id, b from t order by id");
    for (Query_Row row = select.Fetch(); row.good() && read.size() < 400; row = select.Fetch()) {
        int id = 0;
        std::string b;
        row >> id >> b;
        read.push_back(std::to_string(id) + ":" + b);
        writing.write(c, id);
    }
    return read;
}

// What every case must read: the hundred rows the table held when the select ran.
inline std::vector<std::string> the_hundred_rows() {
    std::vector<std::string> rows;
    for (int i = 1; i <= 100; ++i) rows.push_back(std::to_string(i) + ":row " + std::to_string(i));
    return rows;
}

}  // namespace testsupport
