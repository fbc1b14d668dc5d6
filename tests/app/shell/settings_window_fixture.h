#pragma once
// The real main window (offscreen) on a SQLite database in a temporary working folder, with a
// second connection of the test's own to put stored settings into the file and read back what
// the window wrote, and the program settings window run modally the way a user runs it.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include <sqlite3.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"
#include "support/temp_dir.h"
#include "window_database.h"

class appConnectManager;

// The members the settings and the language switch work on that no widget shows.
struct app_QuelvixTestAccess {
    static dlg_QuelvixSettings& settings(app_Quelvix& w) { return w.settingsDialog; }
    static bool& wrenchSettingsModified(app_Quelvix& w) { return w.wrenchSettingsModified; }
    static int languageIndex(app_Quelvix& w) { return w.languageIndex; }
    static bool languageSwitchInProgress(app_Quelvix& w) { return w.languageSwitchInProgress; }
    static QTranslator& translator(app_Quelvix& w) { return w.translator; }
    static appConnectManager* panel(app_Quelvix& w) { return w.connectManager; }
    static mdl_FastenerData& results(app_Quelvix& w) { return w.fastenerDataModel; }
    static mdl_FastenerSettings& joints(app_Quelvix& w) { return w.fastenerSettingsModel; }
    static hlp_ContextMenu* jointMenu(app_Quelvix& w) { return w.fastenerSettingsViewContextMenu; }
    static FastenerSettingsProxy& jointProxy(app_Quelvix& w) { return w.fastenerSettingsProxy; }
};

namespace settingswindow {

using Access = app_QuelvixTestAccess;

class SettingsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        initQuelvixResources();
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previousDir = here;
        ASSERT_EQ(chdir(dir.path().c_str()), 0);
        build();
    }
    void TearDown() override {
        destroy();
        ASSERT_EQ(chdir(previousDir.c_str()), 0);
    }

    // A start of the program on the folder's database; the start shows no box.
    void build() {
        testsupport::ModalDialogResponder startBoxes;
        {
            testsupport::CapturedStream quiet(1);
            window = std::make_unique<app_Quelvix>();
        }
        ASSERT_TRUE(window->isDatabaseOpen());
        ASSERT_TRUE(startBoxes.boxes().empty());
    }
    void destroy() {
        {
            testsupport::CapturedStream quiet(1);
            window.reset();
        }
        WindowDatabase::windowClosed();
    }
    void restart() {
        destroy();
        build();
    }

    dlg_QuelvixSettings& settings() { return Access::settings(*window); }

    template <typename T = QWidget>
    T* widget(const QString& name) {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    template <typename T = QWidget>
    T* settingsWidget(const QString& name) {
        T* found = settings().findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Opens the program settings from the window's tool button; `edit` acts on the open window
    // as a user would, then the button `finish` ("btn_Accept" or "btn_Reject") closes it.
    void runSettings(const std::function<void(dlg_QuelvixSettings&)>& edit,
                     const char* finish = "btn_Accept") {
        dlg_QuelvixSettings* dialog = &settings();
        QTimer::singleShot(0, dialog, [dialog, edit, finish] {
            edit(*dialog);
            dialog->findChild<QPushButton*>(QLatin1String(finish))->click();
        });
        window->on_tbtn_ProgramSettings_clicked();
    }

    // ---- the test's own connection to the database file ----

    std::string databaseFile() const { return dir.path() + "/quelvix4.db"; }

    void sql(const std::string& statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "") << "\n"
            << statement;
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // Stores `value` (any bytes) as the window's setting `key`, replacing a stored one.
    void store(const std::string& key, const std::string& value) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* del = nullptr;
        sqlite3_prepare_v2(db, "DELETE FROM global_settings WHERE userid=0 AND program='QXlib' AND name=?",
                           -1, &del, nullptr);
        sqlite3_bind_text(del, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(del), SQLITE_DONE);
        sqlite3_finalize(del);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(
            db, "INSERT INTO global_settings (userid, program, name, wert) VALUES (0, 'QXlib', ?, ?)", -1,
            &ins, nullptr);
        sqlite3_bind_text(ins, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ins, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(ins), SQLITE_DONE);
        sqlite3_finalize(ins);
        sqlite3_close(db);
    }

    void forget(const std::string& key) { sql("DELETE FROM global_settings WHERE name='" + key + "'"); }

    // The settings of user 0 and program "QXlib", by name; a name stored twice fails the test.
    std::map<std::string, std::string> rows() {
        std::map<std::string, std::string> found;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(databaseFile().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT name, wert FROM global_settings WHERE userid=0 AND program='QXlib'",
                           -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            const bool fresh = found.emplace(name ? name : "", value ? value : "").second;
            EXPECT_TRUE(fresh) << name;
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        return found;
    }

    testsupport::TempDir dir;
    WindowDatabase database{dir.file("registry.ini")};
    std::string previousDir;
    std::unique_ptr<app_Quelvix> window;
};

// The 21 keys of the program settings.
inline const std::vector<std::string>& settingKeys() {
    static const std::vector<std::string> keys = {"radio_enabled",
                                                  "connect_on_start",
                                                  "radio_comport",
                                                  "radio_response_timeout",
                                                  "radio_node_timeout",
                                                  "radio_base_timeout",
                                                  "start_maximized",
                                                  "hide_id_columns_1",
                                                  "hide_id_columns_2",
                                                  "confirm_delete",
                                                  "import_dialog_settings",
                                                  "automatic_export_settings",
                                                  "assembly_object",
                                                  "import_unused_fastener_settings",
                                                  "delete_data_on_wrench",
                                                  "lang",
                                                  "default_upper_tolerance_t",
                                                  "default_lower_tolerance_t",
                                                  "default_upper_tolerance_a",
                                                  "default_lower_tolerance_a",
                                                  "bt_com_port"};
    return keys;
}

}  // namespace settingswindow
