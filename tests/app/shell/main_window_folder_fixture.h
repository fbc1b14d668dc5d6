#pragma once
// The real main window (offscreen) on the database of a working folder of the test's own. The
// window can be closed and opened again on the same folder, as a user restarts the program; the
// settings table is read straight from the database file.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QString>
#include <QTableView>
#include <QTreeView>

#include <sqlite3.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "main_window_access.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"
#include "support/temp_dir.h"

namespace testsupport {

// One row of global_settings.
struct StoredSetting {
    int userid;
    std::string program;
    std::string name;
    std::string value;
};

class MainWindowOnFolder : public ::testing::Test {
protected:
    void SetUp() override {
        initQuelvixResources();
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previousDir = here;
        enterFolder(dir);
        openWindow();
    }
    void TearDown() override {
        closeWindow();
        ASSERT_EQ(chdir(previousDir.c_str()), 0);
    }

    // Makes `folder` the working folder, whose database the next window opens.
    static void enterFolder(const TempDir& folder) { ASSERT_EQ(chdir(folder.path().c_str()), 0); }

    void openWindow() {
        ModalDialogResponder startBoxes;
        {
            CapturedStream quiet(1);
            window = std::make_unique<app_Quelvix>();
        }
        ASSERT_TRUE(window->isDatabaseOpen());
        ASSERT_TRUE(startBoxes.boxes().empty());
    }
    // Returns what the window wrote to standard output while it went.
    std::string closeWindow() {
        if (!window) {
            return {};
        }
        CapturedStream out(1);
        window.reset();
        return out.text();
    }

    template <typename T>
    T* widget(const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QHeaderView* tableHeader(const char* name) { return widget<QTableView>(name)->horizontalHeader(); }
    QHeaderView* treeHeader(const char* name) { return widget<QTreeView>(name)->header(); }
    QString folder() const { return QString::fromStdString(dir.path()); }

    // The rows of global_settings of the working folder's database, by name.
    static std::map<std::string, StoredSetting> storedSettings() {
        std::map<std::string, StoredSetting> rows;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2("quelvix4.db", &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "select userid, program, name, wert from global_settings", -1,
                                     &select, nullptr),
                  SQLITE_OK);
        while (select != nullptr && sqlite3_step(select) == SQLITE_ROW) {
            const auto text = [select](int column) {
                const unsigned char* value = sqlite3_column_text(select, column);
                return value != nullptr ? std::string(reinterpret_cast<const char*>(value)) : std::string();
            };
            StoredSetting row{sqlite3_column_int(select, 0), text(1), text(2), text(3)};
            EXPECT_EQ(rows.count(row.name), 0u) << "stored twice: " << row.name;
            rows[row.name] = row;
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        return rows;
    }
    // The stored layout of one key as the header state it encodes.
    static QByteArray storedLayout(const std::string& key) {
        const auto rows = storedSettings();
        const auto found = rows.find(key);
        return found == rows.end() ? QByteArray()
                                   : QByteArray::fromHex(QByteArray::fromStdString(found->second.value));
    }

    TempDir dir;
    std::string previousDir;
    std::unique_ptr<app_Quelvix> window;
};

}  // namespace testsupport
