// The program settings on the real window: what a database gives the settings window at start
// and when it opens, what Übernehmen applies and stores, and what Abbrechen leaves alone.

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include <functional>
#include <map>
#include <string>

#include "ConnectionTypes.h"
#include "appConnectManager.h"
#include "settings_window_fixture.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"

namespace {

using namespace settingswindow;

using ProgramSettings = SettingsWindow;

// ---- loading ------------------------------------------------------------------------------------

TEST_F(ProgramSettings, AnEmptyDatabaseLeavesEveryFieldAtItsFormValue) {
    // With an empty settings table, each getter returns the value the settings form starts with,
    // for example 100, 1500 and 3500 for the three radio timeouts and 10 for each default
    // tolerance.
    dlg_QuelvixSettings& d = settings();
    EXPECT_FALSE(d.isRadioEnabled());
    EXPECT_FALSE(d.isConnectOnStart());
    EXPECT_EQ(d.getRadioComPort(), 0);
    EXPECT_EQ(d.getRadioResponseTimeout(), 100);
    EXPECT_EQ(d.getRadioNodeTimeout(), 1500);
    EXPECT_EQ(d.getRadioBaseTimeout(), 3500);
    EXPECT_FALSE(d.isStartMaximized());
    EXPECT_FALSE(d.isHideIdColumnsData());
    EXPECT_FALSE(d.isHideIdColumnsStart());
    EXPECT_TRUE(d.isConfirmDelete());
    EXPECT_FALSE(d.isAssemblyObjectDialogEnabled());
    EXPECT_FALSE(d.isImportUnusedFastenerSettings());
    EXPECT_TRUE(d.isDeleteDataOnWrench());
    EXPECT_EQ(d.getDefaultUpperToleranceTorque(), 10);
    EXPECT_EQ(d.getDefaultLowerToleranceTorque(), 10);
    EXPECT_EQ(d.getDefaultUpperToleranceAngle(), 10);
    EXPECT_EQ(d.getDefaultLowerToleranceAngle(), 10);
    EXPECT_EQ(d.getBtComPort(), 2);
    // The state machine's four options mirror the form's switches at start: import dialog and
    // assembly object off, unused fastener settings off, deleting on the wrench on.
    EXPECT_FALSE(window->machine().importDialogEnabled);
    EXPECT_FALSE(window->machine().assemblyObjectEnabled);
    EXPECT_FALSE(window->machine().importUnusedFastenerSettings);
    EXPECT_TRUE(window->machine().deleteDataOnWrench);
    EXPECT_EQ(Access::panel(*window)->getComPort(), 2);
    // Settings are stored only when the user accepts them.
    const auto stored = rows();
    // Every key the settings window can store must be absent, so starting the window alone writes
    // no setting.
    for (const std::string& key : settingKeys()) {
        EXPECT_EQ(stored.count(key), 0u) << key;
    }
}

// The values are stored first and only read by restart(), so they arrive through a fresh start of
// the window and not through opening the settings window.
TEST_F(ProgramSettings, StoredStartValuesReachTheWindowThePanelAndTheStateMachine) {
    store("start_maximized", "1");
    store("bt_com_port", "7");
    store("delete_data_on_wrench", "0");
    store("radio_enabled", "yes");
    store("default_lower_tolerance_a", "25");
    restart();
    EXPECT_TRUE(window->isStartMaximized());
    EXPECT_EQ(Access::panel(*window)->getComPort(), 7);
    EXPECT_FALSE(window->machine().deleteDataOnWrench);
    // The start hides the radio button whatever the setting says.
    EXPECT_TRUE(widget<QToolButton>("tbtn_RadioConfig")->isHidden());

    // The connection control takes the setting over as it starts.
    window->machine().deleteDataOnWrench = true;
    // The flag was set to true just above, so only connectDeviceController can turn it back to
    // false from the stored "0".
    registerConnectionMetaTypes();
    window->show();
    window->connectDeviceController();
    // Reading false again shows that connecting took the stored setting over once more, replacing
    // the true written directly into the machine.
    EXPECT_FALSE(window->machine().deleteDataOnWrench);
}

// One stored text of one key, and what the settings window shows after loading it. `before` is
// put into the field first, so a load that does nothing shows.
struct TextCase {
    // The settings key; it is also the lookup key into fields().
    const char* key;
    std::string stored;
    // In every case below `before` differs from `expected`, so a load that leaves the field alone
    // always fails the check.
    int before;
    int expected;
};

// The field of a key as a number (switches 0/1), and its setter.
struct Field {
    // Switches are read as 0 or 1 so that every field compares as an int.
    std::function<int(dlg_QuelvixSettings&)> get;
    // Writes the field directly on the settings window, bypassing the database.
    std::function<void(dlg_QuelvixSettings&, int)> put;
};

// A function-local static map, built once on first use; at() throws for a key that is not listed,
// which fails the test.
const std::map<std::string, Field>& fields() {
    using D = dlg_QuelvixSettings;
    static const std::map<std::string, Field> all = {
        {"radio_enabled",
         {[](D& d) { return int(d.isRadioEnabled()); },
          [](D& d, int v) { d.setRadioEnabled(v ? QStringLiteral("yes") : QStringLiteral("no")); }}},
        {"confirm_delete",
         {[](D& d) { return int(d.isConfirmDelete()); }, [](D& d, int v) { d.setConfirmDelete(v); }}},
        {"start_maximized",
         {[](D& d) { return int(d.isStartMaximized()); }, [](D& d, int v) { d.setStartMaximized(v); }}},
        {"radio_comport",
         {[](D& d) { return d.getRadioComPort(); }, [](D& d, int v) { d.setRadioComPort(v); }}},
        {"radio_response_timeout",
         {[](D& d) { return d.getRadioResponseTimeout(); },
          [](D& d, int v) { d.setRadioResponseTimeout(v); }}},
        {"default_upper_tolerance_t",
         {[](D& d) { return d.getDefaultUpperToleranceTorque(); },
          [](D& d, int v) { d.setDefaultUpperToleranceTorque(v); }}},
        {"bt_com_port", {[](D& d) { return d.getBtComPort(); }, [](D& d, int v) { d.setBtComPort(v); }}},
        {"lang", {[](D& d) { return d.getProgramLanguage(); }, [](D& d, int v) { d.setProgramLanguage(v); }}},
        {"delete_data_on_wrench",
         {[](D& d) { return int(d.isDeleteDataOnWrench()); },
          [](D& d, int v) { d.setDeleteDataOnWrench(v); }}},
    };
    return all;
}

TEST_F(ProgramSettings, StoredTextsAreReadByTheirForms) {
    const TextCase cases[] = {
        // Only exactly "yes" switches the radio on.
        {"radio_enabled", "yes", 0, 1},
        {"radio_enabled", "Yes", 1, 0},
        {"radio_enabled", "YES", 1, 0},
        {"radio_enabled", "1", 1, 0},
        // Other switches: any number but 0 is on, a text that is no number is off.
        {"confirm_delete", "0", 1, 0},
        {"confirm_delete", "2", 0, 1},
        {"confirm_delete", "-1", 0, 1},
        {"confirm_delete", "abc", 1, 0},
        {"start_maximized", "1", 0, 1},
        // Numbers are pulled into the field's range; no number reads as 0.
        {"radio_comport", "150", 5, 99},
        {"radio_comport", "12", 5, 12},
        {"radio_response_timeout", "20000", 5, 10000},
        {"default_upper_tolerance_t", "-5", 5, 0},
        {"default_upper_tolerance_t", "abc", 5, 0},
        {"bt_com_port", "0", 5, 1},
        {"bt_com_port", "abc", 5, 1},
        {"bt_com_port", "64", 5, 64},
        // Unknown language codes give German.
        {"lang", "xx", 1, 0},
        {"lang", "nl", 0, 6},
        {"lang", "fr", 0, 2},
        {"delete_data_on_wrench", "0", 1, 0},
    };
    // For each case: put `before` into the field, store one text, load, compare, then forget the
    // key so that the next load sees only its own case's key.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.stored + "\"");
        const Field& field = fields().at(c.key);
        field.put(settings(), c.before);
        // ASSERT guards against a setter that ignores its value, which would let the later
        // comparison pass without a load taking place.
        ASSERT_EQ(field.get(settings()), c.before);
        store(c.key, c.stored);
        window->loadProgramSettings();
        EXPECT_EQ(field.get(settings()), c.expected);
        forget(c.key);
    }
}

// The signal carries the number parsed from the text before it is limited: "0" and "abc" signal 0
// although the field shows 1, and "100" signals 100 although the field stops at 64.
TEST_F(ProgramSettings, TheStoredBluetoothPortIsSignalledBeforeItIsLimited) {
    const std::pair<const char*, int> cases[] = {{"0", 0}, {"abc", 0}, {"7", 7}, {"100", 100}};
    for (const auto& [text, signalled] : cases) {
        SCOPED_TRACE(text);
        QSignalSpy changed(window.get(), &app_Quelvix::BtComPortChanged);
        store("bt_com_port", text);
        window->loadProgramSettings();
        // Each load with the key present emits exactly once.
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), signalled);
    }
    // A fresh spy, created after the loop's loads, counts only the load without the key, which
    // must emit nothing.
    QSignalSpy changed(window.get(), &app_Quelvix::BtComPortChanged);
    forget("bt_com_port");
    window->loadProgramSettings();
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ProgramSettings, DeletingOnTheWrenchIsTakenOverOnlyWhenStored) {
    // Missing: neither the check box nor the state machine changes.
    settings().setDeleteDataOnWrench(false);
    window->machine().deleteDataOnWrench = true;
    window->loadProgramSettings();
    EXPECT_FALSE(settings().isDeleteDataOnWrench());
    EXPECT_TRUE(window->machine().deleteDataOnWrench);

    // Stored "0" reaches both the check box, which was set to true, and the state machine.
    store("delete_data_on_wrench", "0");
    settings().setDeleteDataOnWrench(true);
    window->loadProgramSettings();
    EXPECT_FALSE(settings().isDeleteDataOnWrench());
    EXPECT_FALSE(window->machine().deleteDataOnWrench);

    // An empty text counts as never stored.
    store("delete_data_on_wrench", "");
    settings().setDeleteDataOnWrench(true);
    window->loadProgramSettings();
    EXPECT_TRUE(settings().isDeleteDataOnWrench());
    // The machine keeps the false left by the previous "0" load; the empty text neither changes it
    // nor resets it to the check box's true.
    EXPECT_FALSE(window->machine().deleteDataOnWrench);
}

// The import dialog text splits at ';' into a show switch followed by four groups, each starting
// with a flag before its label. The first case has the switch at 1 and one flag at 1, so it is on.
// The second has the switch at 1 but all flags at 0, so it is off. The third has all flags at 1
// but the switch at 0, so it is off.
TEST_F(ProgramSettings, TheStateMachineOptionsFollowTheLoadedSwitches) {
    struct Case {
        const char* importDialog;
        bool importDialogEnabled;
    };
    // The import dialog counts as switched on only with at least one label in use.
    const Case cases[] = {
        {"1;1;Label 1;0;;0;Label 2;0;;0;Label 3;0;;0;Label 4;0;", true},
        {"1;0;Label 1;0;;0;Label 2;0;;0;Label 3;0;;0;Label 4;0;", false},
        {"0;1;Label 1;0;;1;Label 2;0;;1;Label 3;0;;1;Label 4;0;", false},
    };
    store("assembly_object", "1");
    store("import_unused_fastener_settings", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.importDialog);
        // The machine option starts opposite to the expected result, so only the load can make the
        // check pass.
        window->machine().importDialogEnabled = !c.importDialogEnabled;
        store("import_dialog_settings", c.importDialog);
        window->loadProgramSettings();
        // The text is kept exactly as stored, whatever the option turns out to be.
        EXPECT_EQ(settings().getImportDialogSettings(), QString::fromLatin1(c.importDialog));
        EXPECT_EQ(settings().isImportDialogShown(), c.importDialogEnabled);
        EXPECT_EQ(window->machine().importDialogEnabled, c.importDialogEnabled);
    }
    EXPECT_TRUE(window->machine().assemblyObjectEnabled);
    EXPECT_TRUE(window->machine().importUnusedFastenerSettings);

    // Missing keys: the options follow the fields as they stand.
    forget("assembly_object");
    forget("import_unused_fastener_settings");
    settings().setAssemblyObjectDialogEnabled(false);
    settings().setImportUnusedFastenerSettings(false);
    window->loadProgramSettings();
    EXPECT_FALSE(window->machine().assemblyObjectEnabled);
    EXPECT_FALSE(window->machine().importUnusedFastenerSettings);
}

// Every key receives the same text in turn: a 10000-digit number, a short byte string, a lone
// separator and a run of separators. Each load must keep the fields inside their ranges.
TEST_F(ProgramSettings, StoredTextsOfAnyLengthOrBytesLoadWithinTheFieldsRanges) {
    const std::string longText(10000, '7');
    const std::string notUtf8 = "\xff\xfe\x80\xc3";
    for (const std::string& value :
         {longText, notUtf8, std::string(";"), std::string(";;;;;;;;;;;;;;;;;;;;;;;;")}) {
        for (const std::string& key : settingKeys()) {
            store(key, value);
        }
        window->loadProgramSettings();
        const dlg_QuelvixSettings& d = settings();
        EXPECT_GE(d.getRadioComPort(), 0);
        EXPECT_LE(d.getRadioComPort(), 99);
        EXPECT_GE(d.getBtComPort(), 1);
        EXPECT_LE(d.getBtComPort(), 64);
        EXPECT_LE(d.getRadioBaseTimeout(), 10000);
        EXPECT_LE(d.getDefaultUpperToleranceTorque(), 100);
        EXPECT_GE(d.getProgramLanguage(), 0);
        EXPECT_LE(d.getProgramLanguage(), 6);
        // Whatever was stored, the loaded import dialog text always has 17 parts: the switch plus
        // four groups of four.
        EXPECT_EQ(d.getImportDialogSettings().split(';').size(), 17);
    }
}

// The automatic export's file-name pattern, stored with the import dialog's first user text: the
// load shows the pattern's preview and keeps the pattern as stored, and Übernehmen stores it so,
// whatever the user text shares with the pattern or its preview. With the import dialog off its
// placeholders go, as they do when it is switched off.
TEST_F(ProgramSettings, AStoredExportPatternIsUsedAsStored) {
    // `stored` is the pattern placed at part 6 of automatic_export_settings, `shown` is the
    // preview field's text, and `kept` is the template the window holds and stores again.
    struct Case {
        const char* showImportDialog;
        const char* userText;
        const char* stored;
        const char* shown;
        const char* kept;
    };
    const Case cases[] = {
        {"1", "1", "Export_%1.csv", "Export_SN.csv", "Export_%1.csv"},
        {"1", "1", "Export_%1_%3.csv", "Export_SN_1.csv", "Export_%1_%3.csv"},
        {"1", "S", "Export_%1_%3.csv", "Export_SN_S.csv", "Export_%1_%3.csv"},
        {"1", "SN", "%3_%1.csv", "SN_SN.csv", "%3_%1.csv"},
        {"1", "Zeit", "%2_%3.csv", "Zeitstempel_Zeit.csv", "%2_%3.csv"},
        {"1", "", "Export_%1_%2_%3.csv", "Export_SN_Zeitstempel_%3.csv", "Export_%1_%2_%3.csv"},
        {"0", "1", "Export_%1_%3.csv", "Export_SN.csv", "Export_%1.csv"},
    };
    const std::string folder = dir.path();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.userText) + " with " + c.stored);
        store("import_dialog_settings", std::string(c.showImportDialog) + ";1;Label 1;1;" + c.userText +
                                            ";1;Label 2;0;;1;Label 3;0;;1;Label 4;0;");
        // The export text has seven parts: five leading switches, the fixture's folder at part 5
        // and the pattern at part 6.
        store("automatic_export_settings", "1;1;0;0;0;" + folder + ";" + c.stored);
        window->loadProgramSettings();
        EXPECT_EQ(settingsWidget<QLineEdit>("lne_AutoExportFileName")->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(settings().getExportFileNameTemplate(), QString::fromUtf8(c.kept));

        // The responder records every message box; accepting must open none.
        testsupport::ModalDialogResponder boxes;
        // With no button named, runSettings accepts the window without changes, so the storing is
        // tested on the loaded values alone.
        runSettings([](dlg_QuelvixSettings&) {});
        EXPECT_TRUE(boxes.boxes().empty());
        // The stored pattern is read back from the database row itself rather than from the
        // window.
        const QStringList stored = QString::fromStdString(rows().at("automatic_export_settings")).split(';');
        EXPECT_EQ(stored.value(6), QString::fromUtf8(c.kept));
        EXPECT_EQ(settings().getExportFileNameTemplate(), QString::fromUtf8(c.kept));
    }

    // A changed user text is shown from the pattern as kept.
    store("import_dialog_settings", "1;1;Label 1;1;1;1;Label 2;0;;1;Label 3;0;;1;Label 4;0;");
    store("automatic_export_settings", "1;1;0;0;0;" + folder + ";Export_%1_%3.csv");
    window->loadProgramSettings();
    // Editing the user text after the load updates the preview from the kept template, and the
    // template stays unchanged.
    settingsWidget<QLineEdit>("lne_UserText1")->setText("S");
    EXPECT_EQ(settingsWidget<QLineEdit>("lne_AutoExportFileName")->text(), "Export_SN_S.csv");
    EXPECT_EQ(settings().getExportFileNameTemplate(), "Export_%1_%3.csv");
}

// ---- the settings window ------------------------------------------------------------------------

TEST_F(ProgramSettings, UebernehmenWithoutANewLanguageStoresEveryKeyAndAppliesWithoutRetranslating) {
    auto* wrenchTab = widget<QPushButton>("btn_WrenchTab");
    wrenchTab->setText(QStringLiteral("untouched"));
    // The start stored the table layouts; storing the settings stores them again.
    sql("DELETE FROM global_settings");
    testsupport::ModalDialogResponder boxes;
    // The widgets are changed as a user would change them, before the window is accepted.
    runSettings([](dlg_QuelvixSettings& d) {
        d.findChild<QCheckBox*>(QStringLiteral("chk_ActivateRadio"))->setChecked(true);
        d.findChild<QSpinBox*>(QStringLiteral("spn_Bt_COM_Port"))->setValue(5);
        d.findChild<QSpinBox*>(QStringLiteral("spn_TorqueDefaultTolUpperLimit"))->setValue(30);
        d.findChild<QCheckBox*>(QStringLiteral("chk_ConfirmDeleteData"))->setChecked(false);
    });
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(settings().windowTitle(), QStringLiteral("Programmeinstellungen"));

    // Fields the user left alone are still stored, with the form's values; radio_comport, for
    // example, is stored as "0".
    const std::map<std::string, std::string> expected = {
        {"lang", "de"},
        {"radio_enabled", "yes"},
        {"connect_on_start", "no"},
        {"radio_comport", "0"},
        {"radio_response_timeout", "100"},
        {"radio_node_timeout", "1500"},
        {"radio_base_timeout", "3500"},
        {"default_upper_tolerance_t", "30"},
        {"default_lower_tolerance_t", "10"},
        {"default_upper_tolerance_a", "10"},
        {"default_lower_tolerance_a", "10"},
        {"bt_com_port", "5"},
        {"import_dialog_settings", "0;1;Label 1;0;;1;Label 2;0;;1;Label 3;0;;1;Label 4;0;"},
        {"confirm_delete", "0"},
        {"hide_id_columns_1", "0"},
        {"hide_id_columns_2", "0"},
        {"start_maximized", "0"},
        {"import_unused_fastener_settings", "0"},
        {"assembly_object", "0"},
        {"delete_data_on_wrench", "1"},
    };
    const auto stored = rows();
    for (const auto& [key, text] : expected) {
        ASSERT_EQ(stored.count(key), 1u) << key;
        EXPECT_EQ(stored.at(key), text) << key;
    }
    ASSERT_EQ(stored.count("automatic_export_settings"), 1u);
    // The export settings are compared with whatever the window reports, not with a fixed text.
    EXPECT_EQ(stored.at("automatic_export_settings"), settings().getAutomaticExportSettings().toStdString());
    // The table layouts are stored with the settings.
    EXPECT_GT(stored.size(), settingKeys().size());

    // Accepting applies the new port to the panel at once, without a restart.
    EXPECT_EQ(Access::panel(*window)->getComPort(), 5);
    // Unlike at start (see the earlier test), accepting with the radio switched on shows the radio
    // button.
    EXPECT_FALSE(widget<QToolButton>("tbtn_RadioConfig")->isHidden());
    // No language switch: the form keeps its texts.
    EXPECT_EQ(wrenchTab->text(), QStringLiteral("untouched"));
    EXPECT_EQ(Access::languageIndex(*window), 0);

    // A restart shows what was stored.
    restart();
    EXPECT_EQ(settings().getBtComPort(), 5);
    EXPECT_EQ(settings().getDefaultUpperToleranceTorque(), 30);
    EXPECT_FALSE(settings().isConfirmDelete());
    EXPECT_TRUE(settings().isRadioEnabled());
}

// Checking the data table box hides one column of the joint settings table as soon as the window
// is accepted.
TEST_F(ProgramSettings, TheHiddenIdColumnsApplyAfterUebernehmen) {
    auto* joints = widget<QTableView>("tbl_FastenerSettings");
    const int shown = joints->model()->columnCount();
    runSettings([](dlg_QuelvixSettings& d) {
        d.findChild<QCheckBox*>(QStringLiteral("chk_HideIDColumInTablesData"))->setChecked(true);
    });
    EXPECT_EQ(joints->model()->columnCount(), shown - 1);
    EXPECT_EQ(rows().at("hide_id_columns_1"), "1");
}

TEST_F(ProgramSettings, AbbrechenStoresAndAppliesNothing) {
    ASSERT_TRUE(settings().isConfirmDelete());
    testsupport::ModalDialogResponder boxes;
    // Four fields change, including the language, and then the window is closed with btn_Reject
    // instead of being accepted.
    runSettings(
        [](dlg_QuelvixSettings& d) {
            d.findChild<QCheckBox*>(QStringLiteral("chk_ActivateRadio"))->setChecked(true);
            d.findChild<QCheckBox*>(QStringLiteral("chk_ConfirmDeleteData"))->setChecked(false);
            d.findChild<QSpinBox*>(QStringLiteral("spn_Bt_COM_Port"))->setValue(9);
            d.findChild<QToolButton*>(QStringLiteral("tbtn_SetProgramLanguageEnglish"))->click();
        },
        "btn_Reject");
    EXPECT_TRUE(boxes.boxes().empty());
    const auto stored = rows();
    // No key reached the database, not even the language.
    for (const std::string& key : settingKeys()) {
        EXPECT_EQ(stored.count(key), 0u) << key;
    }
    EXPECT_TRUE(settings().isConfirmDelete());
    EXPECT_FALSE(settings().isRadioEnabled());
    EXPECT_TRUE(widget<QToolButton>("tbtn_RadioConfig")->isHidden());
    // The panel keeps its start port 2, and the language index stays at German (0).
    EXPECT_EQ(Access::panel(*window)->getComPort(), 2);
    EXPECT_EQ(Access::languageIndex(*window), 0);
    EXPECT_EQ(widget<QPushButton>("btn_WrenchTab")->text(), QStringLiteral("Schlüssel"));
}

TEST_F(ProgramSettings, UebernehmenWithANewLanguageSwitchesAndAStartComesUpInIt) {
    Access::wrenchSettingsModified(*window) = true;
    runSettings([](dlg_QuelvixSettings& d) {
        d.findChild<QCheckBox*>(QStringLiteral("chk_ActivateRadio"))->setChecked(true);
        d.findChild<QToolButton*>(QStringLiteral("tbtn_SetProgramLanguageEnglish"))->click();
    });
    // Accepting stores the code "en" for language index 1.
    EXPECT_EQ(rows().at("lang"), "en");
    EXPECT_EQ(Access::languageIndex(*window), 1);
    EXPECT_EQ(widget<QPushButton>("btn_WrenchTab")->text(), QStringLiteral("Wrench"));
    // Without a wrench there is nothing left to save after the switch.
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));
    // The switch hides the radio button although the radio is switched on.
    EXPECT_TRUE(settings().isRadioEnabled());
    EXPECT_TRUE(widget<QToolButton>("tbtn_RadioConfig")->isHidden());

    // A fresh start reads "en" back and comes up in English, both in the window and in the
    // settings form.
    restart();
    EXPECT_EQ(Access::languageIndex(*window), 1);
    EXPECT_EQ(settings().getProgramLanguage(), 1);
    EXPECT_EQ(widget<QPushButton>("btn_WrenchTab")->text(), QStringLiteral("Wrench"));
}

TEST_F(ProgramSettings, TheLanguageRememberedIsTheWindowsOwnBeforeTheStoredOneLoads) {
    // The database says English, the window still shows German: opening and accepting without a
    // change loads English, which differs from what the window showed, so the window switches.
    store("lang", "en");
    // Nothing is edited: opening the window loads the stored "en", and accepting compares it with
    // the German the window showed before.
    runSettings([](dlg_QuelvixSettings&) {});
    EXPECT_EQ(Access::languageIndex(*window), 1);
    EXPECT_EQ(widget<QPushButton>("btn_WrenchTab")->text(), QStringLiteral("Wrench"));
}

TEST_F(ProgramSettings, RefusedWritesAreReportedOnePerKeyAndTheProgramGoesOn) {
    // The two triggers abort every insert and every update on global_settings, so every write of
    // the settings fails.
    sql("CREATE TRIGGER refuse_insert BEFORE INSERT ON global_settings BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;"
        "CREATE TRIGGER refuse_update BEFORE UPDATE ON global_settings BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    testsupport::ModalDialogResponder boxes;
    std::string errors;
    {
        // Captures stream 2 only while the window is accepted, so the error lines can be checked
        // afterwards.
        testsupport::CapturedStream captured(2);
        runSettings([](dlg_QuelvixSettings& d) {
            d.findChild<QCheckBox*>(QStringLiteral("chk_ConfirmDeleteData"))->setChecked(false);
        });
        errors = captured.text();
    }
    EXPECT_TRUE(boxes.boxes().empty());
    for (const std::string& key : settingKeys()) {
        // The line expected for each refused key.
        const std::string line = "[0,QXlib," + key + "] not stored";
        // Each key's line must appear, and the second search, starting after the first hit, must
        // find no repeat.
        const std::size_t first = errors.find(line);
        EXPECT_NE(first, std::string::npos) << key << "\n" << errors;
        EXPECT_EQ(errors.find(line, first + 1), std::string::npos) << key;
    }
    // The settings took effect for this run all the same.
    EXPECT_FALSE(settings().isConfirmDelete());
    const auto stored = rows();
    // No row was written for any key despite the attempts.
    for (const std::string& key : settingKeys()) {
        EXPECT_EQ(stored.count(key), 0u) << key;
    }
}

}  // namespace
