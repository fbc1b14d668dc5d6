#pragma once
// The real main window (offscreen) on a fresh SQLite database of its own: the window opens the
// database of its working folder, so each test gets a temporary folder as working folder for
// the window's lifetime. The start must show no box. The window can be closed and opened again
// on the same folder, as a user restarts the program; the settings table is read straight from
// the database file.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <sqlite3.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>

#include "Connection.h"
#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "store/StoreState.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"
#include "support/temp_dir.h"
#include "window_database.h"

class MainWindowFixture : public ::testing::Test {
protected:
    // One row of global_settings.
    struct StoredSetting {
        int userid;
        std::string program;
        std::string name;
        std::string value;
    };

    void SetUp() override {
        initQuelvixResources();
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previousDir = here;
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
        openWindow();
    }
    void TearDown() override {
        closeWindow();
        ASSERT_EQ(chdir(previousDir.c_str()), 0);
    }

    void openWindow() {
        testsupport::ModalDialogResponder startBoxes;
        {
            testsupport::CapturedStream quiet(1);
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
        std::string written;
        {
            testsupport::CapturedStream out(1);
            window.reset();
            written = out.text();
        }
        WindowDatabase::windowClosed();
        return written;
    }

    // The window's widget of that object name; a missing one fails the test.
    template <typename T = QWidget>
    T* widget(const QString& name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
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

    testsupport::TempDir dir;
    WindowDatabase database{dir.file("registry.ini")};
    std::string previousDir;
    std::unique_ptr<app_Quelvix> window;
};

// The same for programs whose earlier cases leave the record store's process-wide database
// open: each case starts from none and leaves none.
class FreshStoreWindowFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
        MainWindowFixture::SetUp();
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
    }
};
