#pragma once
// The real main window (offscreen) on a SQLite database of its own that holds joint settings, a
// sequence with its steps and measured results, started in German; the language is changed as
// a user changes it: the program settings opened from the window's tool button, a flag pressed
// and the settings accepted, all answered by the modal-dialog responder.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Connection.h"
#include "app/shell/main_window_fixture.h"
#include "completed_languages.h"
#include "language_choice.h"
#include "records/QXlib_Device.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "store/SequenceStore.h"
#include "store/StoreState.h"

// What the language tests reach of the window beyond its widgets: the dialogs it owns, the
// models and the context menus.
struct app_QuelvixTestAccess {
    static dlg_QuelvixSettings& settings(app_Quelvix& w) { return w.settingsDialog; }
    static dlg_FastenerSettingCreation& jointEditor(app_Quelvix& w) { return w.fastenerSettingDialog; }
    static dlg_SequenceCreation& sequenceEditor(app_Quelvix& w) { return w.sequenceDialog; }
    static dlg_FastenerSettingHistory& jointHistory(app_Quelvix& w) { return w.fastenerSettingHistoryDialog; }
    static dlg_SequenceHistory& sequenceHistory(app_Quelvix& w) { return w.sequenceHistoryDialog; }
    static dlg_Statistik& statistics(app_Quelvix& w) { return w.statisticsDialog; }
    static dlg_AssemblyObject& assemblyObject(app_Quelvix& w) { return w.assemblyObjectDialog; }
    static int languageIndex(app_Quelvix& w) { return w.languageIndex; }
    static hlp_ContextMenu* resultsMenu(app_Quelvix& w) { return w.fastenerDataViewContextMenu; }
    static hlp_ContextMenu* jointsMenu(app_Quelvix& w) { return w.fastenerSettingsViewContextMenu; }
    static hlp_ContextMenu* sequencesMenu(app_Quelvix& w) { return w.sequencesViewContextMenu; }
    static hlp_ContextMenu* startTabDbMenu(app_Quelvix& w) { return w.startTabDbViewContextMenu; }
    static hlp_ContextMenu* startTabWrenchMenu(app_Quelvix& w) { return w.startTabWrenchViewContextMenu; }
    static bool confirmDelete(app_Quelvix& w, const QString& what) { return w.confirmDelete(what); }
};

namespace languagewindow {

using Access = app_QuelvixTestAccess;

class LanguageWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        // Each window opens the database as the program's only opening does.
        QXlib::ResetStoreState();
        MainWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        storeContent();
        restartIn("de");
        ASSERT_EQ(Access::languageIndex(*window), 0);
    }

    // Starts the program again on the filled database with the stored language `code`, and
    // opens the data tab (the results show) and the start tab, as a user does.
    void restartIn(const char* code) {
        closeWindow();
        storeSetting("lang", code);
        QXlib::ResetStoreState();
        openWindow();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::mouseClick(widget<QPushButton>("btn_DataTab"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>("btn_StartTab"), Qt::LeftButton);
    }

    void TearDown() override {
        MainWindowFixture::TearDown();
        dbdisconnect_nothrow("");
        QXlib::ResetStoreState();
    }

    // The language chosen in the program settings as a user chooses it; returns the settings
    // window's title as it opened.
    QString chooseLanguage(int language) { return chooseProgramLanguage(*window, language); }

    // The joint settings, sequence and results the window shows.
    static constexpr const char* kJointNames[] = {"M8-720", "M10-330", "K-17"};
    static constexpr const char* kSequenceName = "L-4711";

private:
    void storeContent() {
        // A torque joint (peak), a torque joint with angle (track) and an angle joint.
        const int methods[] = {1, 3, 2};
        const int modes[] = {2, 1, 2};
        std::vector<int32_t> ids;
        for (size_t i = 0; i < std::size(kJointNames); ++i) {
            QXlib::QXlib_Joint joint;
            joint.name = kJointNames[i];
            joint.unit = 0;
            joint.method = methods[i];
            joint.mode = modes[i];
            joint.torque = 5000;
            joint.angle = 300;
            // ±5 %, so the statistics have limits to draw.
            joint.tolerance_fun = 1;
            joint.set_TolLower(50);
            joint.set_TolUpper(50);
            const QXlib::TypeRangeMap ranges = window->machine().get_TypeRanges(false);
            QXlib::QXlib_Device device;
            device.InitFromTypeCode(20);
            joint.set_TypeCode(20);
            joint.set_ModelFamily(device.get_ModelFamily());
            joint.set_DeviceType(ranges.at(20).begin()->first);
            ids.push_back(QXlib::InsertJointSetting(joint, false));
        }
        QXlib::QXlib_Seq sequence;
        sequence.seq_name = kSequenceName;
        sequence.set_JointIds(ids);
        QXlib::QXlib_SeqStoreAdapter::Insert(sequence);
        const int32_t sequenceId = sequence.get_StoreAdapter().id;

        // One OK and one not-OK result of the first joint setting in the sequence.
        for (int result : {1, 2}) {
            exec(
                sqlite3_mprintf("insert into joint_data (serno, time, max_torque, max_angle, sequence_id, "
                                "settings_id, result) values (12, %d, 50000, 0, %d, %d, %d)",
                                1712138400 + result, sequenceId, ids.front(), result));
        }
    }
    void storeSetting(const char* key, const char* value) {
        exec(sqlite3_mprintf("delete from global_settings where name=%Q", key));
        exec(sqlite3_mprintf(
            "insert into global_settings (userid, program, name, wert) values (0, 'QXlib', %Q, %Q)", key,
            value));
    }
    // Runs a statement made by sqlite3_mprintf on the database file and frees it.
    void exec(char* statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open("quelvix4.db", &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, &error), SQLITE_OK)
            << statement << ": " << (error != nullptr ? error : "");
        sqlite3_free(error);
        sqlite3_free(statement);
        sqlite3_close(db);
    }
};

}  // namespace languagewindow
