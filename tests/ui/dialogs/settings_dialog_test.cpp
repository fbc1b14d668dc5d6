// The program settings window as the holder of the program settings: stored texts and their
// round trips, the value ranges, language and log level, tool tips and database information,
// the export file-name rules, Übernehmen with its checks, and that leaving the window without
// Übernehmen loses nothing.
//
// The export and import-dialog widgets sit on a page the form disables; they are driven
// programmatically (setText, setChecked, signals emitted directly), and their own enabled
// state is read relative to that page.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "QuelvixResources.h"
#include "dlg_QuelvixSettings.h"
#include "support/form_warning_guard.h"
#include "support/modal_dialog_responder.h"
#include "support/qt_print.h"
#include "support/recording_translator.h"
#include "support/temp_dir.h"

namespace {

// Wraps a text the way the dialog shows its tool tips: bold and green.
QString greenBold(const QString& text) {
    return "<b><span style=\"color:green;\">" + text + "</span></b>";
}

// Answers the message boxes the window opens, one answer per box in order: the text of the
// button to click, or "Esc". A box beyond the list gets Esc. Notes each box's title and its
// buttons' texts.
class BoxAnswerer : public QObject {
public:
    // A 5 ms timer polls because a message box's exec blocks the test. The polls run inside the
    // box's own event loop, so each answer is given while the box is open. Polling starts on
    // construction and ends when the answerer and its timer are destroyed.
    explicit BoxAnswerer(QStringList answers) : answers_(std::move(answers)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
        timer_.start();
    }
    // One entry per answered box, in the order the boxes appeared; buttons holds the texts of each
    // box's buttons.
    QStringList titles;
    std::vector<QStringList> buttons;
    QStringList texts;

private:
    void poll() {
        // Only a visible message box that is the active modal widget counts; any other modal
        // dialog is left alone.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == handled_)
            return;
        // handled_ keeps a box from being answered twice while it is still on screen after the
        // first answer.
        handled_ = box;
        titles << box->windowTitle();
        texts << box->text();
        QStringList names;
        for (QAbstractButton* button : box->buttons()) names << button->text();
        buttons.push_back(names);
        // Once the answers run out, every further box gets Esc.
        const QString answer = answers_.isEmpty() ? QStringLiteral("Esc") : answers_.takeFirst();
        if (answer == "Esc") {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == answer) {
                button->click();
                return;
            }
        }
        // An answer that names no button of the box fails the test and rejects the box, so the
        // window waiting on it goes on instead of hanging.
        ADD_FAILURE() << "no button " << answer.toStdString();
        box->reject();
    }

    QStringList answers_;
    QTimer timer_;
    QMessageBox* handled_ = nullptr;
};

// Each test gets a fresh settings dialog and a temporary folder for the paths it uses.
class SettingsDialog : public ::testing::Test {
public:
    SettingsDialog() { initQuelvixResources(); }

    // Finds a child by object name and reports the name when it is missing; it still returns null
    // in that case.
    template <typename T = QWidget>
    T* w(const char* name) {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QWidget* page2() { return w("page_2"); }
    // isEnabledTo ignores the page's own disabled state, so this reads whether the widget would be
    // enabled if the page were.
    bool enabledOnPage(const char* name) { return w(name)->isEnabledTo(page2()); }
    // The enabled state of a button of the export group, whatever the group's own state.
    bool enabledInExportGroup(const char* name) { return w(name)->isEnabledTo(w("grp_FileExportConfig")); }

    QLineEdit* fileName() { return w<QLineEdit>("lne_AutoExportFileName"); }
    QString pattern() { return dialog.getExportFileNameTemplate(); }
    // Emits the field's editingFinished signal, the point at which the dialog applies its
    // file-name rules to typed text, as the Leave cases show.
    void leaveFileName() { QMetaObject::invokeMethod(fileName(), "editingFinished"); }
    // Emits clicked() directly: no press, release or toggle takes place, and disabled buttons are
    // reached as well.
    void click(const char* button) { QMetaObject::invokeMethod(w(button), "clicked"); }

    // Runs exec; `inside` acts on the window while it is open and must end it.
    int execWith(std::function<void()> inside) {
        // A zero-delay single shot runs `inside` once exec's event loop has started, so the window
        // is open when it acts; if `inside` never ends the window, exec never returns.
        QTimer::singleShot(0, &dialog, inside);
        return dialog.exec();
    }

    // A path inside this test's temporary folder.
    QString temp(const QString& name) { return QString::fromStdString(tempDir.path()) + "/" + name; }

    testsupport::TempDir tempDir;
    dlg_QuelvixSettings dialog;
};

// ---- fresh dialog -----------------------------------------------------------------------------

TEST_F(SettingsDialog, StartsWithTheFormDefaultsInItsStoredTexts) {
    // Seventeen items: one for the show box, then four for each of the four labels.
    EXPECT_EQ(dialog.getImportDialogSettings(), "0;1;Label 1;0;;1;Label 2;0;;1;Label 3;0;;1;Label 4;0;");
    EXPECT_EQ(dialog.getImportDialogSettings().split(';').size(), 17);
    // Seven items: the enabled flag, four format choices, the folder and the file name; column
    // names, when present, follow them.
    EXPECT_EQ(dialog.getAutomaticExportSettings(), "0;1;0;0;0;;");
    EXPECT_EQ(dialog.getProgramLanguage(), 1);
    // The page holding the export and import-dialog groups starts disabled.
    EXPECT_FALSE(page2()->isEnabled());
}

TEST_F(SettingsDialog, ConstructionFixesSizeIdsFlagsAndTheChooserWindow) {
    // A resize to 800 by 800 leaves the window at 500 by 650, so its size is fixed.
    dialog.resize(800, 800);
    EXPECT_EQ(dialog.size(), QSize(500, 650));
    auto* group = dialog.findChild<QButtonGroup*>("btn_grp_LogOutput");
    ASSERT_NE(group, nullptr);
    // The log radios carry ids 1 and 2, the values the log-level signal later reports.
    EXPECT_EQ(group->id(w<QAbstractButton>("rb_CommLogOnly")), 1);
    EXPECT_EQ(group->id(w<QAbstractButton>("rb_FullLog")), 2);
    // The Polish, Russian and Chinese flags are hidden, while Dutch stays visible.
    for (const char* flag : {"tbtn_SetProgramLanguagePolish", "tbtn_SetProgramLanguageRussian",
                             "tbtn_SetProgramLanguageChinese"}) {
        EXPECT_TRUE(w(flag)->isHidden()) << flag;
    }
    EXPECT_FALSE(w("tbtn_SetProgramLanguageDutch")->isHidden());
    // The column chooser is a top-level window without a parent.
    EXPECT_EQ(dialog.getExportSelection()->windowFlags(),
              Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    EXPECT_EQ(dialog.getExportSelection()->parent(), nullptr);
}

TEST(SettingsDialogForm, BindsEverySlotByName) {
    // The dialog is built inside the guard, and any failure the guard records during construction
    // fails the test.
    initQuelvixResources();
    testsupport::FormWarningGuard guard;
    dlg_QuelvixSettings dialog;
    EXPECT_EQ(guard.failures(), 0);
}

// ---- stored texts -----------------------------------------------------------------------------

TEST_F(SettingsDialog, ImportDialogListRoundTripsAndSetsTheRowStates) {
    // Item 0 sets the show box. Each label then takes four items: whether it is used, its text, a
    // flag enabling its user-text field, and the user text. Here label 1 is unused with flag 1,
    // label 2 is used with flag 0, label 3 is unused and label 4 is used.
    const QString text = "1;0;Linie;1;L7;1;Auftrag;0;;0;Label 3;0;;1;Charge;1;C-9";
    dialog.setImportDialogSettings(text.split(';'));

    EXPECT_EQ(dialog.getImportDialogSettings(), text);
    // The import dialog is shown because the box is checked and labels 2 and 4 are marked as used.
    EXPECT_TRUE(dialog.isImportDialogShown());
    EXPECT_TRUE(enabledOnPage("grp_ImportDialogConfig"));
    EXPECT_TRUE(w("lne_UserText1")->isEnabledTo(w("grp_ImportDialogConfig")));
    EXPECT_FALSE(w("lne_UserText2")->isEnabledTo(w("grp_ImportDialogConfig")));
    // A label's user-input button follows its used item: 0, 1, 0, 1 give off, on, off, on.
    EXPECT_FALSE(enabledInExportGroup("tbtn_SetUserInput1"));
    EXPECT_TRUE(enabledInExportGroup("tbtn_SetUserInput2"));
    EXPECT_FALSE(enabledInExportGroup("tbtn_SetUserInput3"));
    EXPECT_TRUE(enabledInExportGroup("tbtn_SetUserInput4"));
}

TEST_F(SettingsDialog, AutomaticExportListRoundTripsWithPatternAndColumns) {
    // Item 4 picks .xlsx, the file name is stored as its pattern, and three column names follow.
    const QString text = "1;0;0;0;1;" + temp("out") + ";Export_%1_%2.xlsx;S/N;Drehmoment Ist;Zeit";
    dialog.setAutomaticExportSettings(text.split(';'));

    EXPECT_EQ(dialog.getAutomaticExportSettings(), text);
    EXPECT_TRUE(dialog.isAutoExportEnabled());
    EXPECT_TRUE(w<QRadioButton>("rad_CreateXlsx")->isChecked());
    EXPECT_FALSE(w<QRadioButton>("rad_CreateCsv")->isChecked());
    EXPECT_TRUE(enabledOnPage("grp_FileExportConfig"));
    // The field shows the placeholders %1 and %2 as SN and Zeitstempel, while the pattern keeps
    // them.
    EXPECT_EQ(fileName()->text(), "Export_SN_Zeitstempel.xlsx");
    EXPECT_EQ(pattern(), "Export_%1_%2.xlsx");
    EXPECT_EQ(dialog.getAutoExportPath(), temp("out"));
    // Keys are the order of the chosen columns and values are their rows in the chooser's list:
    // S/N is row 1, Drehmoment Ist row 8, Zeit row 16.
    EXPECT_EQ(dialog.getExportSelection()->exportedColumnMap(),
              (std::map<int, int>{{0, 1}, {1, 8}, {2, 16}}));
}

TEST_F(SettingsDialog, SevenItemsLeaveTheExportedColumnsAsTheyWere) {
    // The first list sets the chooser's columns. The second, with exactly seven items, names no
    // column and so leaves them unchanged.
    dialog.setAutomaticExportSettings(QString("1;1;0;0;0;/x;E.csv;ID;Zeit").split(';'));
    dialog.setAutomaticExportSettings(QString("0;1;0;0;0;;").split(';'));
    EXPECT_EQ(dialog.getExportSelection()->exportedColumns(), (QStringList{"ID", "Zeit"}));
    EXPECT_FALSE(dialog.isAutoExportEnabled());
    // Without names the stored text has exactly its seven items.
    dialog.getExportSelection()->setExportedColumns({});
    EXPECT_EQ(dialog.getAutomaticExportSettings(), "0;1;0;0;0;;");
}

TEST_F(SettingsDialog, TheImportDialogIsNotShownWithoutAUsedLabel) {
    // The box is checked, yet no label's used item is 1.
    dialog.setImportDialogSettings(QString("1;0;A;0;;0;B;0;;0;C;0;;0;D;0;").split(';'));
    EXPECT_TRUE(w<QCheckBox>("chk_ShowImportDialog")->isChecked());
    EXPECT_FALSE(dialog.isImportDialogShown());
}

TEST_F(SettingsDialog, ShortAndLongListsSetWhatIsThereAndReadNothingBeyond) {
    dialog.setImportDialogSettings(QString("1;1;Erste;1;U1;0;Zweite;0;;1;Dritte;0;;1;Vierte;0;").split(';'));
    // Five items overwrite the show box and label 1 only; labels 2 to 4 keep the values from the
    // earlier list.
    dialog.setImportDialogSettings(QString("0;0;Neu;0;X").split(';'));
    EXPECT_EQ(dialog.getImportDialogSettings(), "0;0;Neu;0;X;0;Zweite;0;;1;Dritte;0;;1;Vierte;0;");

    QStringList twenty = QString("1;1;A;0;;1;B;0;;1;C;0;;1;D;0;").split(';');
    twenty << "surplus"
           << "1"
           << "x";
    ASSERT_EQ(twenty.size(), 20);
    // Items past the seventeenth are ignored.
    dialog.setImportDialogSettings(twenty);
    EXPECT_EQ(dialog.getImportDialogSettings(), "1;1;A;0;;1;B;0;;1;C;0;;1;D;0;");

    dialog.setAutomaticExportSettings(QString("0;1;0;0;0;/daten/export;E.csv").split(';'));
    // Three items set the enabled flag and the first two format choices. Folder and name stay, and
    // the name's extension follows the new format, .csv becoming .ods.
    dialog.setAutomaticExportSettings(QString("1;0;1").split(';'));
    EXPECT_EQ(dialog.getAutomaticExportSettings(), "1;0;1;0;0;/daten/export;E.ods");
}

TEST_F(SettingsDialog, ASemicolonInATextNeverShiftsTheItemsAfterIt) {
    dialog.setImportDialogSettings(QString("1;1;A;1;;1;B;0;;1;C;0;;1;D;0;").split(';'));
    // User texts, label texts and the folder lose their semicolons when the settings are read out,
    // so the stored text keeps its item count.
    w<QLineEdit>("lne_UserText1")->setText("a;b");
    w<QLineEdit>("lne_LabelText2")->setText("Auf;trag");
    w<QLineEdit>("lne_AutoExportPath")->setText("/x;y");

    const QString imported = dialog.getImportDialogSettings();
    // a;b becomes ab and Auf;trag becomes Auftrag, and the item count stays at 17.
    EXPECT_EQ(imported, "1;1;A;1;ab;1;Auftrag;0;;1;C;0;;1;D;0;");
    EXPECT_EQ(imported.split(';').size(), 17);
    // Item 5 is the folder.
    EXPECT_EQ(dialog.getAutomaticExportSettings().split(';').value(5), "/xy");
}

// ---- values -----------------------------------------------------------------------------------

TEST_F(SettingsDialog, SettersAndGettersKeepTheRangesAndTextForms) {
    // Each case sets one value and reads it back; the cases run in order on the same dialog.
    struct Case {
        const char* what;
        std::function<void(dlg_QuelvixSettings&)> set;
        std::function<int(dlg_QuelvixSettings&)> get;
        int expected;
    };
    using D = dlg_QuelvixSettings;
    // Radio and connect accept only the exact text "yes". The Bluetooth port goes from 0 to 1 and
    // from 100 to 64, the upper torque tolerance from 150 to 100, the upper angle tolerance from
    // -3 to 0, the radio port from 100 to 99, and the radio response and base timeouts down to
    // 10000.
    const std::vector<Case> cases = {
        {"radio yes", [](D& d) { d.setRadioEnabled("yes"); }, [](D& d) { return int(d.isRadioEnabled()); },
         1},
        {"radio Yes", [](D& d) { d.setRadioEnabled("Yes"); }, [](D& d) { return int(d.isRadioEnabled()); },
         0},
        {"radio yes+blank", [](D& d) { d.setRadioEnabled("yes "); },
         [](D& d) { return int(d.isRadioEnabled()); }, 0},
        {"radio 1", [](D& d) { d.setRadioEnabled("1"); }, [](D& d) { return int(d.isRadioEnabled()); }, 0},
        {"connect yes", [](D& d) { d.setConnectOnStart("yes"); },
         [](D& d) { return int(d.isConnectOnStart()); }, 1},
        {"connect no", [](D& d) { d.setConnectOnStart("no"); },
         [](D& d) { return int(d.isConnectOnStart()); }, 0},
        {"bt port 0", [](D& d) { d.setBtComPort(0); }, [](D& d) { return d.getBtComPort(); }, 1},
        {"bt port 100", [](D& d) { d.setBtComPort(100); }, [](D& d) { return d.getBtComPort(); }, 64},
        {"bt port 7", [](D& d) { d.setBtComPort(7); }, [](D& d) { return d.getBtComPort(); }, 7},
        {"upper torque 150", [](D& d) { d.setDefaultUpperToleranceTorque(150); },
         [](D& d) { return d.getDefaultUpperToleranceTorque(); }, 100},
        {"lower torque 15", [](D& d) { d.setDefaultLowerToleranceTorque(15); },
         [](D& d) { return d.getDefaultLowerToleranceTorque(); }, 15},
        {"upper angle -3", [](D& d) { d.setDefaultUpperToleranceAngle(-3); },
         [](D& d) { return d.getDefaultUpperToleranceAngle(); }, 0},
        {"lower angle 20", [](D& d) { d.setDefaultLowerToleranceAngle(20); },
         [](D& d) { return d.getDefaultLowerToleranceAngle(); }, 20},
        {"radio port 100", [](D& d) { d.setRadioComPort(100); }, [](D& d) { return d.getRadioComPort(); },
         99},
        {"response 20000", [](D& d) { d.setRadioResponseTimeout(20000); },
         [](D& d) { return d.getRadioResponseTimeout(); }, 10000},
        {"node 800", [](D& d) { d.setRadioNodeTimeout(800); }, [](D& d) { return d.getRadioNodeTimeout(); },
         800},
        {"base 12000", [](D& d) { d.setRadioBaseTimeout(12000); },
         [](D& d) { return d.getRadioBaseTimeout(); }, 10000},
    };
    for (const Case& c : cases) {
        c.set(dialog);
        EXPECT_EQ(c.get(dialog), c.expected) << c.what;
    }
}

TEST_F(SettingsDialog, EveryFlagSetterMovesItsGetterBothWays) {
    using D = dlg_QuelvixSettings;
    // Member-pointer pairs let one loop run every setter through true, false, true and read its
    // getter after each step.
    struct Flag {
        const char* name;
        void (D::*set)(bool);
        bool (D::*get)() const;
    };
    const std::vector<Flag> flags = {
        {"start maximized", &D::setStartMaximized, &D::isStartMaximized},
        {"hide id data", &D::setHideIdColumnsData, &D::isHideIdColumnsData},
        {"hide id start", &D::setHideIdColumnsStart, &D::isHideIdColumnsStart},
        {"confirm delete", &D::setConfirmDelete, &D::isConfirmDelete},
        {"assembly object", &D::setAssemblyObjectDialogEnabled, &D::isAssemblyObjectDialogEnabled},
        {"import unused", &D::setImportUnusedFastenerSettings, &D::isImportUnusedFastenerSettings},
        {"delete on wrench", &D::setDeleteDataOnWrench, &D::isDeleteDataOnWrench},
    };
    for (const Flag& flag : flags) {
        for (const bool on : {true, false, true}) {
            (dialog.*flag.set)(on);
            EXPECT_EQ((dialog.*flag.get)(), on) << flag.name;
        }
    }
}

TEST_F(SettingsDialog, TheResetButtonsSetTen) {
    // Values other than 10 are set first, so each reset visibly sets 10.
    dialog.setDefaultUpperToleranceTorque(40);
    dialog.setDefaultLowerToleranceTorque(41);
    dialog.setDefaultUpperToleranceAngle(42);
    dialog.setDefaultLowerToleranceAngle(43);
    for (const char* button : {"tbtn_ResetTorqueTolUpperLimit", "tbtn_ResetTorqueTolLowerLimit",
                               "tbtn_ResetAngleTolUpperLimit", "tbtn_ResetAngleTolLowerLimit"}) {
        w<QAbstractButton>(button)->click();
    }
    EXPECT_EQ(dialog.getDefaultUpperToleranceTorque(), 10);
    EXPECT_EQ(dialog.getDefaultLowerToleranceTorque(), 10);
    EXPECT_EQ(dialog.getDefaultUpperToleranceAngle(), 10);
    EXPECT_EQ(dialog.getDefaultLowerToleranceAngle(), 10);
}

// ---- language ---------------------------------------------------------------------------------

TEST_F(SettingsDialog, ALanguageCodeChecksItsFlag) {
    // The flags are listed in code order, so a language code is its flag's index here, from German
    // 0 to Dutch 6.
    const std::vector<const char*> flags = {
        "tbtn_SetProgramLanguageGerman",  "tbtn_SetProgramLanguageEnglish", "tbtn_SetProgramLanguageFrench",
        "tbtn_SetProgramLanguageSpanish", "tbtn_SetProgramLanguageItalian", "tbtn_SetProgramLanguagePolish",
        "tbtn_SetProgramLanguageDutch"};
    for (int code = 0; code <= 6; ++code) {
        dialog.setProgramLanguage(code);
        EXPECT_EQ(dialog.getProgramLanguage(), code);
        for (int other = 0; other <= 6; ++other) {
            EXPECT_EQ(w<QAbstractButton>(flags[other])->isChecked(), other == code)
                << code << " " << flags[other];
        }
    }
    // Polish: the checked flag is the hidden one, so no visible flag shows as checked.
    dialog.setProgramLanguage(5);
    for (const char* flag : flags) {
        if (!w(flag)->isHidden()) {
            EXPECT_FALSE(w<QAbstractButton>(flag)->isChecked()) << flag;
        }
    }

    // Starting from Spanish, the codes 7 and -1 are ignored: both the code and the checked flag
    // stay.
    dialog.setProgramLanguage(3);
    for (const int outside : {7, -1}) {
        dialog.setProgramLanguage(outside);
        EXPECT_EQ(dialog.getProgramLanguage(), 3);
        EXPECT_TRUE(w<QAbstractButton>("tbtn_SetProgramLanguageSpanish")->isChecked());
    }

    // Clicking a flag sets its code, so French gives 2.
    w<QAbstractButton>("tbtn_SetProgramLanguageFrench")->click();
    EXPECT_EQ(dialog.getProgramLanguage(), 2);
    EXPECT_TRUE(w<QAbstractButton>("tbtn_SetProgramLanguageFrench")->isChecked());
}

// ---- log level --------------------------------------------------------------------------------

TEST_F(SettingsDialog, TheLogLevelFollowsGroupAndButtonsAndNotTheLoad) {
    QSignalSpy spy(&dialog, &dlg_QuelvixSettings::outputLogLevelChanged);
    // Returns the levels emitted since the last call and clears the spy.
    auto levels = [&spy] {
        std::vector<int> emitted;
        for (const QList<QVariant>& arguments : spy)
            emitted.push_back(int(arguments.at(0).value<OutputLogLevel>()));
        spy.clear();
        return emitted;
    };
    auto* group = w<QGroupBox>("grp_LogOutput");
    // The group starts unchecked; Full log is chosen and the spy cleared, so that only the group's
    // own emissions count.
    ASSERT_FALSE(group->isChecked());
    w<QRadioButton>("rb_FullLog")->setChecked(true);
    spy.clear();

    // Checking the group emits the chosen radio's id, 2, and unchecking it emits 0.
    group->setChecked(true);
    EXPECT_EQ(levels(), std::vector<int>{2});
    group->setChecked(false);
    EXPECT_EQ(levels(), std::vector<int>{0});

    group->setChecked(true);
    w<QRadioButton>("rb_CommLogOnly")->click();
    // Checking the group again emits 2, and the click on Comm log only then emits 1.
    EXPECT_EQ(levels(), (std::vector<int>{2, 1}));
    w<QRadioButton>("rb_FullLog")->click();
    EXPECT_EQ(levels(), std::vector<int>{2});

    // Loading every setting emits nothing.
    dialog.setRadioEnabled("yes");
    dialog.setStartMaximized(true);
    dialog.setProgramLanguage(0);
    dialog.setImportDialogSettings(QString("1;1;A;1;B;1;C;0;;1;D;0;;1;E;0;").split(';'));
    dialog.setAutomaticExportSettings(QString("1;0;1;0;0;/x;E.ods;ID").split(';'));
    dialog.setBtComPort(5);
    EXPECT_TRUE(levels().empty());
}

// ---- tool tips, database information ----------------------------------------------------------

TEST_F(SettingsDialog, ToolTipsAreBoldGreenAndFollowTheLanguage) {
    // Before any retranslation, the tip is the German text wrapped in bold green.
    EXPECT_EQ(w("grp_VersionInfo")->toolTip(),
              "<b><span style=\"color:green;\">Hier werden Versionsinformationen zu dieser Software "
              "angezeigt</span></b>");
    EXPECT_EQ(w("tbtn_OpenDatabasePath")->toolTip(),
              greenBold("Starte einen Windows-Dateidialog mit Pfad zur Datenbank"));
    EXPECT_EQ(
        w("chk_HideIDColumInTablesStart")->toolTip(),
        greenBold("Verstecke die Datenbank-ID auf der Startseite.<br>Achtung: Info Schraubfall/Ablaufplan "
                  "wird nicht mehr angezeigt"));

    testsupport::RecordingTranslator translator;
    translator.setPrefix("T:");
    dialog.retranslate();

    // After retranslation the prefix sits inside the wrapper: the text is translated first and
    // wrapped afterwards.
    EXPECT_EQ(w("grp_VersionInfo")->toolTip(),
              greenBold("T:Hier werden Versionsinformationen zu dieser Software angezeigt"));
    EXPECT_EQ(w("tbtn_OpenDatabasePath")->toolTip(),
              greenBold("T:Starte einen Windows-Dateidialog mit Pfad zur Datenbank"));
    EXPECT_EQ(
        w("grp_FileExportConfig")->toolTip(),
        greenBold(
            "T:Hier können Einstellungen zum automatischen Export von Schraubdaten vorgenommen werden"));
    EXPECT_EQ(dialog.getExportSelection()->windowTitle(), "T:Exportierte Spalten konfigurieren");
    // The loop keeps the result for the last lookup of "Diverse Programmeinstellungen", which has
    // to use the dialog's class name as its context.
    bool toolTipsInContext = false;
    for (const testsupport::TranslationLookup& lookup : translator.lookups()) {
        if (lookup.sourceText == "Diverse Programmeinstellungen") {
            toolTipsInContext = lookup.context == "dlg_QuelvixSettings";
        }
    }
    EXPECT_TRUE(toolTipsInContext);
}

TEST_F(SettingsDialog, TheDatabasePathIsCutAndShortened) {
    struct Case {
        QString path;
        QString shown;
        QString toolTip;
    };
    // Two lengths on either side of the limit: 40 characters get shortened, while 35 with a
    // trailing slash do not.
    const QString forty = "/home/anwender/daten/quelvix/quelvix4.db";
    const QString thirtyFive = "/home/anwender/quelvix/quelvix4.db/";
    ASSERT_EQ(forty.size(), 40);
    ASSERT_EQ(thirtyFive.size(), 35);
    // The text is cut after the first ".db", which drops whatever follows, as
    // "/d/x.db.old/quelvix4.db" gives "/d/x.db". A 40- or 41-character result shows as its first
    // 35 characters plus "...". The tool tip keeps the full cut text, trimmed of blanks and with <
    // and > escaped, while the label keeps the leading blank.
    const std::vector<Case> cases = {
        {forty, "/home/anwender/daten/quelvix/quelvi...", greenBold(forty)},
        {thirtyFive, "/home/anwender/quelvix/quelvix4.db", greenBold("/home/anwender/quelvix/quelvix4.db")},
        {"/d/x.db.old/quelvix4.db", "/d/x.db", greenBold("/d/x.db")},
        {"/srv/daten/quelvix", "/srv/daten/quelvix", greenBold("/srv/daten/quelvix")},
        {"/srv/gemeinsame/daten/quelvix/archiv/2026", "/srv/gemeinsame/daten/quelvix/archi...",
         greenBold("/srv/gemeinsame/daten/quelvix/archiv/2026")},
        {" /d/<b>fett</b>.db ", " /d/<b>fett</b>.db", greenBold("/d/&lt;b&gt;fett&lt;/b&gt;.db")},
    };
    for (const Case& c : cases) {
        dialog.setDatabaseInfo("Rev. 12", c.path);
        EXPECT_EQ(w<QLabel>("lbl_DatabasePath")->text(), c.shown) << c.path;
        EXPECT_EQ(w("lbl_DatabasePath")->toolTip(), c.toolTip) << c.path;
        // The revision text reaches its label unchanged in every case.
        EXPECT_EQ(w<QLabel>("lbl_DatabaseRevision")->text(), "Rev. 12");
    }
}

TEST_F(SettingsDialog, VersionTextsGoToTheirLabels) {
    dialog.setProgramVersionInfo("4.2.0", "a1b2c3");
    EXPECT_EQ(w<QLabel>("lbl_ProgramVersion")->text(), "4.2.0");
    EXPECT_EQ(w<QLabel>("lbl_ProgramRevision")->text(), "a1b2c3");
}

TEST_F(SettingsDialog, TheDatabaseFolderButtonOpensAFileDialogThereAndChangesNothing) {
    ASSERT_TRUE(QDir().mkpath(temp("d")));
    const QString path = temp("d/quelvix4.db");
    dialog.setDatabaseInfo("Rev. 3", path);
    const QString shownBefore = w<QLabel>("lbl_DatabasePath")->text();
    bool seen = false;
    // The responder answers the file dialog the button opens, and seen proves that the dialog did
    // open.
    testsupport::ModalDialogResponder responder([&](QDialog& opened) {
        auto* files = qobject_cast<QFileDialog*>(&opened);
        ASSERT_NE(files, nullptr);
        seen = true;
        // The dialog opens in the database file's folder with a *.db filter, detail view and
        // any-file mode; rejecting it leaves the shown path unchanged.
        EXPECT_EQ(QDir(files->directory()).absolutePath(), QDir(temp("d")).absolutePath());
        EXPECT_EQ(files->nameFilters(), QStringList{"SQL Datei (*.db)"});
        EXPECT_EQ(files->viewMode(), QFileDialog::Detail);
        EXPECT_EQ(files->fileMode(), QFileDialog::AnyFile);
        files->reject();
    });
    w<QAbstractButton>("tbtn_OpenDatabasePath")->click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(w<QLabel>("lbl_DatabasePath")->text(), shownBefore);
}

// ---- export file name -------------------------------------------------------------------------

TEST_F(SettingsDialog, FileNameRules) {
    // Each case starts from a fresh dialog holding the typed text and applies its steps: SN or
    // timestamp button clicks, a switch to .xlsx, or leaving the field.
    enum Step { SerialNumber, Timestamp, Xlsx, Leave };
    struct Case {
        QString typed;
        std::vector<Step> steps;
        QString field;
        QString pattern;
    };
    const std::vector<Case> cases = {
        {"Export.csv", {SerialNumber}, "Export_SN.csv", "Export_%1.csv"},
        {"Export.csv", {SerialNumber, Timestamp}, "Export_SN_Zeitstempel.csv", "Export_%1_%2.csv"},
        {"Export.csv",
         {SerialNumber, Timestamp, SerialNumber},
         "Export_SN_Zeitstempel.csv",
         "Export_%1_%2.csv"},
        {"", {SerialNumber}, "SN.csv", "%1.csv"},
        {"Export", {SerialNumber}, "Export.csv", "Export.csv"},
        {"Export", {SerialNumber, SerialNumber}, "Export_SN.csv", "Export_%1.csv"},
        {"a/b\\c,d;e<f>g*h?i\"j|k:l.csv", {}, "abcdefghijk:l.csv", "abcdefghijk:l.csv"},
        {"Export_SN.csv", {Xlsx}, "Export_SN.xlsx", "Export_%1.xlsx"},
        {"Export", {Xlsx}, "Export.xlsx", "Export.xlsx"},
        {"csv.txt", {Leave}, "csv.csv", "csv.csv"},
        {".", {Leave}, "", ""},
        {"SNAP.csv", {}, "SNAP.csv", "%1AP.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dlg_QuelvixSettings fresh;
        auto* field = fresh.findChild<QLineEdit*>("lne_AutoExportFileName");
        field->setText(c.typed);
        for (const Step step : c.steps) {
            switch (step) {
                case SerialNumber:
                    QMetaObject::invokeMethod(fresh.findChild<QToolButton*>("tbtn_SetSN"), "clicked");
                    break;
                case Timestamp:
                    QMetaObject::invokeMethod(fresh.findChild<QToolButton*>("tbtn_SetTimestamp"), "clicked");
                    break;
                case Xlsx:
                    fresh.findChild<QRadioButton*>("rad_CreateXlsx")->setChecked(true);
                    break;
                case Leave:
                    QMetaObject::invokeMethod(field, "editingFinished");
                    break;
            }
        }
        EXPECT_EQ(field->text(), c.field);
        EXPECT_EQ(fresh.getExportFileNameTemplate(), c.pattern);
    }
}

TEST_F(SettingsDialog, AUserTextShowsInPlaceOfItsPlaceholder) {
    // Label 1 is used, with its user-text field enabled and holding A17.
    dialog.setImportDialogSettings(QString("1;1;Linie;1;A17;1;B;0;;1;C;0;;1;D;0;").split(';'));
    ASSERT_TRUE(enabledInExportGroup("tbtn_SetUserInput1"));
    click("tbtn_SetUserInput1");
    // User input 1 is placeholder %3. The field shows its current text, and a later edit of that
    // text shows at once.
    EXPECT_EQ(fileName()->text(), "A17.csv");
    EXPECT_EQ(pattern(), "%3.csv");

    w<QLineEdit>("lne_UserText1")->setText("B2");
    EXPECT_EQ(fileName()->text(), "B2.csv");
    EXPECT_EQ(pattern(), "%3.csv");
}

TEST_F(SettingsDialog, UncheckingUseBoxesAndTheImportDialogRemovesTheirPlaceholders) {
    // Label 2's placeholder is %4, so unchecking its use box drops it from the pattern.
    fileName()->setText("Export_%3_%4.csv");
    w<QCheckBox>("chk_UseLabel2")->setChecked(false);
    EXPECT_EQ(pattern(), "Export_%3.csv");

    w<QCheckBox>("chk_UseLabel2")->setChecked(true);
    // With the box checked again and the import dialog shown, all four user-input buttons are
    // enabled.
    w<QCheckBox>("chk_ShowImportDialog")->setChecked(true);
    for (const char* button :
         {"tbtn_SetUserInput1", "tbtn_SetUserInput2", "tbtn_SetUserInput3", "tbtn_SetUserInput4"}) {
        ASSERT_TRUE(enabledInExportGroup(button)) << button;
    }
    fileName()->setText("%3_%4.csv");
    // Unchecking the import-dialog box drops %4 from both field and pattern here and disables
    // every user-input button.
    w<QCheckBox>("chk_ShowImportDialog")->setChecked(false);
    EXPECT_EQ(pattern(), "%3.csv");
    EXPECT_EQ(fileName()->text(), "%3.csv");
    for (const char* button :
         {"tbtn_SetUserInput1", "tbtn_SetUserInput2", "tbtn_SetUserInput3", "tbtn_SetUserInput4"}) {
        EXPECT_FALSE(enabledInExportGroup(button)) << button;
    }
}

TEST_F(SettingsDialog, ClearingTheFileNameEmptiesFieldAndPattern) {
    fileName()->setText("Export_SN.csv");
    // The clear button empties both the field and the stored pattern.
    click("tbtn_FlexibleClearFileName");
    EXPECT_EQ(fileName()->text(), "");
    EXPECT_EQ(pattern(), "");
}

// ---- folder, columns --------------------------------------------------------------------------

TEST_F(SettingsDialog, TheFolderDialogFillsTheFieldOrEmptiesItWhenCancelled) {
    ASSERT_TRUE(QDir().mkpath(temp("out")));
    ASSERT_TRUE(QDir().mkpath(temp("start")));
    w<QLineEdit>("lne_AutoExportPath")->setText(temp("start"));
    int opened = 0;
    {
        // The accepting responder lives only in this block, so it is gone before the cancelling
        // one is set up.
        testsupport::ModalDialogResponder accepting([&](QDialog& dialogOpened) {
            auto* files = qobject_cast<QFileDialog*>(&dialogOpened);
            ASSERT_NE(files, nullptr);
            ++opened;
            // The title, start folder and the directory-only and no-symlink options are checked
            // before another folder is chosen.
            EXPECT_EQ(files->windowTitle(), "Verzeichnis öffnen");
            EXPECT_EQ(QDir(files->directory()).absolutePath(), QDir(temp("start")).absolutePath());
            EXPECT_TRUE(files->testOption(QFileDialog::ShowDirsOnly));
            EXPECT_TRUE(files->testOption(QFileDialog::DontResolveSymlinks));
            files->setDirectory(temp("out"));
            // QDialog::accept is called directly, passing over QFileDialog's own accept.
            files->QDialog::accept();
        });
        click("tbtn_FlexibleOpenExportPath");
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(QDir(dialog.getAutoExportPath()).absolutePath(), QDir(temp("out")).absolutePath());

    testsupport::ModalDialogResponder cancelling([](QDialog& opened) { opened.reject(); });
    click("tbtn_FlexibleOpenExportPath");
    // A cancelled folder dialog empties the path instead of keeping the previous folder.
    EXPECT_EQ(dialog.getAutoExportPath(), "");
}

TEST_F(SettingsDialog, ConfigureRunsTheChooserOverTheResultColumns) {
    int offered = 0;
    // The list offers 22 columns. Rows 1 and 16 are selected and row 1 is double-clicked before
    // the chooser is accepted, and the stored text then ends with S/N and Zeit.
    testsupport::ModalDialogResponder responder([&](QDialog& chooser) {
        auto* available = chooser.findChild<QListWidget*>("lst_AvailableColumns");
        ASSERT_NE(available, nullptr);
        offered = available->count();
        available->item(1)->setSelected(true);
        available->item(16)->setSelected(true);
        QMetaObject::invokeMethod(available, "doubleClicked",
                                  Q_ARG(QModelIndex, available->model()->index(1, 0)));
        chooser.findChild<QPushButton*>("btn_Accept")->click();
    });
    click("btn_Configure");
    EXPECT_EQ(offered, 22);
    EXPECT_TRUE(dialog.getAutomaticExportSettings().endsWith(";S/N;Zeit"))
        << dialog.getAutomaticExportSettings();
}

// ---- Übernehmen -------------------------------------------------------------------------------

TEST_F(SettingsDialog, AcceptWithoutAutomaticExportChecksNothing) {
    // A path to a missing folder, which must not be created while automatic export is off.
    w<QLineEdit>("lne_AutoExportPath")->setText(temp("missing/folder"));
    BoxAnswerer answerer({});
    // exec returns 0 after Übernehmen; no box appears and the window is gone.
    EXPECT_EQ(execWith([this] { w<QAbstractButton>("btn_Accept")->click(); }), 0);
    EXPECT_TRUE(answerer.titles.isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(QDir(temp("missing")).exists());
}

TEST_F(SettingsDialog, AcceptRefusesAMissingPathOrFileName) {
    struct Case {
        QString path;
        QString name;
        QString title;
        QString text;
    };
    // A missing path is reported before a missing name, so an empty path with a name still gets
    // the path box.
    const QString pathText =
        "Sie haben den automatischen Export aktiviert, ohne einen Dateipfad zur Speicherung der exportierten "
        "Daten "
        "anzugeben. Bitte geben Sie einen entsprechenden Pfad an.";
    const QString nameText =
        "Sie haben den automatischen Export aktiviert, ohne einen Dateinamen anzugeben. Bitte geben Sie "
        "einen "
        "entsprechenden Namen an.";
    const std::vector<Case> cases = {
        {"", "", "Fehlender Dateipfad", pathText},
        {"", "Export.csv", "Fehlender Dateipfad", pathText},
        {temp("out"), "", "Fehlender Dateiname", nameText},
    };
    // Five items turn automatic export on; the folder and name are then set per case.
    dialog.setAutomaticExportSettings(QString("1;1;0;0;0").split(';'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        w<QLineEdit>("lne_AutoExportPath")->setText(c.path);
        fileName()->setText(c.name);
        BoxAnswerer answerer({});
        bool stillOpen = false;
        // Übernehmen shows the box, the answerer presses Esc and the window stays open, after
        // which Abbrechen ends it with 1.
        const int result = execWith([&] {
            w<QAbstractButton>("btn_Accept")->click();
            stillOpen = dialog.isVisible();
            w<QAbstractButton>("btn_Reject")->click();
        });
        EXPECT_TRUE(stillOpen);
        // Only Abbrechen ended the window.
        EXPECT_EQ(result, 1);
        EXPECT_EQ(answerer.titles, QStringList{c.title});
        EXPECT_EQ(answerer.texts, QStringList{c.text});
    }
}

TEST_F(SettingsDialog, AcceptAsksToCreateAMissingFolder) {
    // A regular file named file, so that no folder can be created below it.
    ASSERT_TRUE(QFile(temp("file")).open(QIODevice::WriteOnly));
    struct Case {
        const char* what;
        QString path;
        QStringList answers;
        int result;  // -1: the window stays open
        QStringList boxes;
    };
    const QString question = "Verzeichnis nicht gefunden";
    // Ja creates the nested folders and accepts. Nein and Esc keep the window open, and so does Ja
    // below a file, where creation fails. An existing folder passes without any box.
    const std::vector<Case> cases = {
        {"Ja creates it", temp("a/b/c"), {"Ja"}, 0, {question}},
        {"Nein", temp("n/b"), {"Nein"}, -1, {question}},
        {"Esc", temp("e/b"), {"Esc"}, -1, {question}},
        {"Ja below a regular file", temp("file/sub"), {"Ja"}, -1, {question}},
        {"existing folder", QString::fromStdString(tempDir.path()), {}, 0, {}},
    };
    // Automatic export is on with a file name, so the folder is the only thing the cases vary.
    dialog.setAutomaticExportSettings(QString("1;1;0;0;0;;Export.csv").split(';'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w<QLineEdit>("lne_AutoExportPath")->setText(c.path);
        BoxAnswerer answerer(c.answers);
        bool stillOpen = false;
        const int result = execWith([&] {
            w<QAbstractButton>("btn_Accept")->click();
            stillOpen = dialog.isVisible();
            if (stillOpen)
                w<QAbstractButton>("btn_Reject")->click();
        });
        EXPECT_EQ(answerer.titles, c.boxes);
        if (c.result < 0) {
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(result, 1);
        } else {
            EXPECT_FALSE(stillOpen);
            EXPECT_EQ(result, c.result);
            EXPECT_TRUE(QDir(c.path).exists());
        }
        if (!c.boxes.isEmpty()) {
            // Every asking box offers exactly Ja and Nein.
            EXPECT_EQ(answerer.buttons.at(0), (QStringList{"Ja", "Nein"}));
            EXPECT_EQ(answerer.texts.at(0),
                      "Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht gefunden "
                      "werden. "
                      "Soll das Verzeichnis jetzt angelegt werden?");
        }
    }
    // Refusing creates nothing, not even the first folder level.
    EXPECT_FALSE(QDir(temp("n/b")).exists());
    EXPECT_FALSE(QDir(temp("e")).exists());
}

// ---- leaving without Übernehmen ---------------------------------------------------------------

TEST_F(SettingsDialog, LeavingWithoutAcceptPutsEveryStoredSettingBack) {
    struct Leave {
        const char* how;
        std::function<void(SettingsDialog&)> leave;
    };
    const std::vector<Leave> ways = {
        {"Abbrechen", [](SettingsDialog& t) { t.w<QAbstractButton>("btn_Reject")->click(); }},
        {"Esc", [](SettingsDialog& t) { QTest::keyClick(&t.dialog, Qt::Key_Escape); }},
        {"close of the window", [](SettingsDialog& t) { t.dialog.close(); }},
    };
    // As a load sets them: the import-dialog list before the automatic-export list.
    dialog.setRadioEnabled("yes");
    dialog.setConnectOnStart("no");
    dialog.setRadioComPort(4);
    dialog.setStartMaximized(true);
    dialog.setConfirmDelete(true);
    dialog.setImportDialogSettings(
        QString("1;1;Linie;1;L7;1;Auftrag;0;;0;Label 3;0;;1;Charge;1;C-9").split(';'));
    dialog.setAutomaticExportSettings(
        QString("1;0;1;0;0;" + temp("out") + ";Export_%3_%1.ods;S/N;Zeit").split(';'));
    dialog.setAssemblyObjectDialogEnabled(false);
    dialog.setProgramLanguage(0);
    dialog.setDefaultUpperToleranceTorque(12);
    dialog.setBtComPort(6);
    // The file-name field shows the pattern with L7 for %3 and SN for %1.
    ASSERT_EQ(fileName()->text(), "Export_L7_SN.ods");

    // Each pass toggles the log group once, so the three passes emit three levels.
    QSignalSpy levels(&dialog, &dlg_QuelvixSettings::outputLogLevelChanged);
    for (const Leave& way : ways) {
        SCOPED_TRACE(way.how);
        // The stored texts and the shown name are noted before each pass, since every pass has to
        // end where it began.
        const QString imported = dialog.getImportDialogSettings();
        const QString exported = dialog.getAutomaticExportSettings();
        const QString shownName = fileName()->text();
        const int result = execWith([&] {
            // The edits cover checks, spin boxes, language, user text, file name, format, folder,
            // columns and the log group; the way out comes last.
            w<QCheckBox>("chk_ConfirmDeleteData")->setChecked(false);
            w<QCheckBox>("chk_EnableAssemblyData")->setChecked(true);
            w<QSpinBox>("spn_TorqueDefaultTolUpperLimit")->setValue(30);
            w<QSpinBox>("spn_Bt_COM_Port")->setValue(9);
            w<QAbstractButton>("tbtn_SetProgramLanguageItalian")->click();
            w<QLineEdit>("lne_UserText1")->setText("X9");
            fileName()->setText("Neu.csv");
            leaveFileName();
            w<QRadioButton>("rad_CreateXls")->setChecked(true);
            w<QLineEdit>("lne_AutoExportPath")->setText("/anderswo");
            dialog.getExportSelection()->setExportedColumns({"ID"});
            w<QGroupBox>("grp_LogOutput")->setChecked(!w<QGroupBox>("grp_LogOutput")->isChecked());
            // These assertions confirm that the edits took hold before leaving, so the checks
            // below see a real restore.
            ASSERT_EQ(dialog.getProgramLanguage(), 4);
            ASSERT_FALSE(dialog.isConfirmDelete());
            way.leave(*this);
        });

        // Every way out returns 1 and brings back each setting made before exec.
        EXPECT_EQ(result, 1);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.isRadioEnabled());
        EXPECT_FALSE(dialog.isConnectOnStart());
        EXPECT_EQ(dialog.getRadioComPort(), 4);
        EXPECT_TRUE(dialog.isStartMaximized());
        EXPECT_TRUE(dialog.isConfirmDelete());
        EXPECT_FALSE(dialog.isAssemblyObjectDialogEnabled());
        EXPECT_EQ(dialog.getProgramLanguage(), 0);
        EXPECT_TRUE(w<QAbstractButton>("tbtn_SetProgramLanguageGerman")->isChecked());
        EXPECT_EQ(dialog.getDefaultUpperToleranceTorque(), 12);
        EXPECT_EQ(dialog.getBtComPort(), 6);
        EXPECT_EQ(dialog.getImportDialogSettings(), imported);
        EXPECT_EQ(dialog.getAutomaticExportSettings(), exported);
        EXPECT_EQ(dialog.getExportFileNameTemplate(), "Export_%3_%1.ods");
        EXPECT_EQ(fileName()->text(), shownName);
        EXPECT_EQ(dialog.getExportSelection()->exportedColumns(), (QStringList{"S/N", "Zeit"}));
    }
    // The log level the user chose is not taken back.
    EXPECT_EQ(levels.size(), 3);
    // Three toggles from the unchecked start leave the group checked.
    EXPECT_TRUE(w<QGroupBox>("grp_LogOutput")->isChecked());
}

TEST_F(SettingsDialog, LeavingWithoutAcceptEmptiesAChooserListThatWasEmpty) {
    // A stored list without column names would leave the chooser's list alone on reload.
    dialog.setAutomaticExportSettings(QString("1;1;0;0;0;/x;E.csv").split(';'));
    testsupport::ModalDialogResponder chooserOk([](QDialog& chooser) {
        auto* available = chooser.findChild<QListWidget*>("lst_AvailableColumns");
        available->item(0)->setSelected(true);
        QMetaObject::invokeMethod(available, "doubleClicked",
                                  Q_ARG(QModelIndex, available->model()->index(0, 0)));
        chooser.findChild<QPushButton*>("btn_Accept")->click();
    });
    // The chooser receives ID, and the window is then closed without Übernehmen.
    const int result = execWith([this] {
        click("btn_Configure");
        ASSERT_EQ(dialog.getExportSelection()->exportedColumns(), QStringList{"ID"});
        dialog.close();
    });
    EXPECT_EQ(result, 1);
    // The chooser's list is emptied again, and the stored text keeps its seven items.
    EXPECT_TRUE(dialog.getExportSelection()->exportedColumns().isEmpty());
    EXPECT_EQ(dialog.getAutomaticExportSettings(), "1;1;0;0;0;/x;E.csv");
}

TEST_F(SettingsDialog, AcceptKeepsTheEdits) {
    dialog.setConfirmDelete(true);
    const int result = execWith([this] {
        w<QCheckBox>("chk_ConfirmDeleteData")->setChecked(false);
        w<QAbstractButton>("btn_Accept")->click();
    });
    // Übernehmen returns 0 and keeps the unchecked box.
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(dialog.isConfirmDelete());
    // A later close of the hidden window changes nothing either.
    dialog.close();
    EXPECT_FALSE(dialog.isConfirmDelete());
}

// ---- hidden settings, other threads -----------------------------------------------------------

TEST_F(SettingsDialog, HiddenSettingsGoOnReportingTheirValues) {
    dialog.setImportDialogSettings(QString("1;1;Linie;1;L7;1;B;0;;1;C;0;;1;D;0;").split(';'));
    dialog.setAutomaticExportSettings(QString("1;1;0;0;0;/x;E_%1.csv").split(';'));
    const QString imported = dialog.getImportDialogSettings();
    const QString exported = dialog.getAutomaticExportSettings();

    // Hiding the extended settings hides their groups and boxes while grp_Settings stays shown.
    dialog.hideExtendedSettings();

    for (const char* name :
         {"grp_RadioControl", "grp_RemoteDatabase", "grp_WorkflowsUsed", "grp_FileExportConfig",
          "grp_ImportDialogConfig", "wdt_SettingsTabs", "chk_ShowImportDialog", "chk_AutoExport"}) {
        EXPECT_TRUE(w(name)->isHidden()) << name;
    }
    EXPECT_FALSE(w("grp_Settings")->isHidden());
    // The hidden widgets still give their values: the stored texts, flags and pattern are as they
    // were before hiding.
    EXPECT_EQ(dialog.getImportDialogSettings(), imported);
    EXPECT_EQ(dialog.getAutomaticExportSettings(), exported);
    EXPECT_TRUE(dialog.isImportDialogShown());
    EXPECT_TRUE(dialog.isAutoExportEnabled());
    EXPECT_EQ(dialog.getExportFileNameTemplate(), "E_%1.csv");
}

TEST_F(SettingsDialog, TheAssemblyObjectSettingReadsOnAnotherThread) {
    // Reads the setting on a new thread and waits up to 30 seconds for that thread to finish.
    auto readElsewhere = [this] {
        bool seen = false;
        std::unique_ptr<QThread> thread(
            QThread::create([&] { seen = dialog.isAssemblyObjectDialogEnabled(); }));
        thread->start();
        EXPECT_TRUE(thread->wait(30000));
        return seen;
    };
    // The value is set by checking the box, by a click on it and by the setter, and each time the
    // other thread sees it.
    w<QCheckBox>("chk_EnableAssemblyData")->setChecked(true);
    EXPECT_TRUE(readElsewhere());
    w<QCheckBox>("chk_EnableAssemblyData")->click();
    EXPECT_FALSE(readElsewhere());
    dialog.setAssemblyObjectDialogEnabled(true);
    EXPECT_TRUE(readElsewhere());
}

}  // namespace
