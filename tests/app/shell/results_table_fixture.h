#pragma once

// The real main window (connected-window fixture) with measured results put straight into its
// SQLite file where a test needs a fixed serial number, time, evaluation or joint name, and the
// rows the results table shows read back through its proxy.

#include <sqlite3.h>

#include <QAbstractProxyModel>
#include <QDateTime>
#include <QStringList>
#include <QTableView>

#include <cstdint>
#include <string>
#include <vector>

#include "app/shell/connected_window_fixture.h"
#include "support/qt_print.h"

struct app_QuelvixTestAccess {
    static mdl_FastenerData& results(app_Quelvix& w) { return w.fastenerDataModel; }
    static dlg_QuelvixSettings& settings(app_Quelvix& w) { return w.settingsDialog; }
    static int searchColumn(app_Quelvix& w) { return w.searchColumn; }
};

namespace resultstable {

inline QStringList sorted(QStringList texts) {
    texts.sort();
    return texts;
}

// One stored result: the wrench, the local time, 1 OK or 2 not OK, the joint setting's name.
struct StoredResult {
    std::uint32_t serial = 12;
    QDateTime time = QDateTime(QDate(2024, 4, 3), QTime(12, 0, 0));
    int result = 1;
    std::string joint = "J";
};

class ResultsWindow : public connectedwindow::ConnectedWindow {
protected:
    // Appends the results, each with a torque joint setting (50 N·m, ±5 %) and a sequence of its
    // own, to the window's database file, beside the window's own connection.
    void store(const std::vector<StoredResult>& results) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(databasePath().c_str(), &db), SQLITE_OK);
        auto run = [db](char* sql) {
            char* error = nullptr;
            const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
            EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
            sqlite3_free(error);
            sqlite3_free(sql);
        };
        for (const StoredResult& r : results) {
            run(sqlite3_mprintf("insert into sequence (name) values ('S')"));
            const sqlite3_int64 sequence = sqlite3_last_insert_rowid(db);
            run(
                sqlite3_mprintf("insert into joint_setting (unit, method, tolerance_fun, torque, angle, "
                                "tol_lower, tol_upper, "
                                "attention, extension, name, memid, mode, is_direct) values (0, 1, 1, 50, 0, "
                                "5, 5, 0, 0, %Q, 0, "
                                "0, 0)",
                                r.joint.c_str()));
            const sqlite3_int64 joint = sqlite3_last_insert_rowid(db);
            run(
                sqlite3_mprintf("insert into joint_data (serno, time, max_torque, max_angle, sequence_id, "
                                "settings_id, result) values (%u, %lld, 50000, 0, %lld, %lld, %d)",
                                r.serial, static_cast<long long>(r.time.toSecsSinceEpoch()),
                                static_cast<long long>(sequence), static_cast<long long>(joint), r.result));
        }
        sqlite3_close(db);
        // The data tab refreshes the results; the filter widgets follow the results.
        window->on_btn_DataTab_clicked();
        window->disableButtons();
    }

    QTableView* table() const { return widget<QTableView>("tbl_FastenerDataView"); }

    // The texts of a results-model column in the rows the table shows, sorted (the table's own
    // order follows its sort indicator).
    QStringList shown(int column) const {
        QStringList texts;
        auto* proxy = qobject_cast<QAbstractProxyModel*>(table()->model());
        if (proxy == nullptr) {
            ADD_FAILURE() << "the results table shows no proxy";
            return texts;
        }
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const int source = proxy->mapToSource(proxy->index(row, 0)).row();
            texts << proxy->sourceModel()->index(source, column).data().toString();
        }
        texts.sort();
        return texts;
    }
};

}  // namespace resultstable
