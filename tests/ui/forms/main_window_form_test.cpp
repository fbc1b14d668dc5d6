// The main window form as a whole: object names and classes, the starting state, texts,
// shortcuts, style sheets, palettes, retranslation, geometry and pictures. The left column,
// the wrench tab's containers and the live-mode pages are checked here with the frame.

#include <QAbstractButton>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPixmap>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

#include "form_fixture.h"
#include "support/recording_translator.h"
#include "support/wrench_family_pages.h"

namespace {

using testsupport::FormObject;
namespace golden = testsupport::mainwindow;

// --- Objects -------------------------------------------------------------------------------

TEST_F(MainWindowFormTest, EveryObjectUnderItsNameWithItsClass) {
    // Each golden object must turn up exactly once by name anywhere under the window, so a missing
    // or duplicated name stops the test at the ASSERT before the class is compared.
    for (const FormObject& object : golden::allObjects()) {
        // findChildren searches recursively by default, so objects nested deep inside pages and
        // tabs are found as well.
        const QList<QObject*> found = window.findChildren<QObject*>(QString::fromLatin1(object.name));
        ASSERT_EQ(found.size(), 1) << object.name;
        // className is that of the most-derived meta-object, so a widget built as a subclass of
        // the expected class still fails the comparison.
        EXPECT_STREQ(found.front()->metaObject()->className(), object.className) << object.name;
    }
}

// For each of these names the generated member pointer and the object found by name must be the
// same widget; a rename in the form shows up as differing pointers or a null find.
TEST_F(MainWindowFormTest, OddNamesAsWritten) {
    EXPECT_EQ(ui.lbl_SnuckPointText, find<QLabel>("lbl_SnuckPointText"));
    EXPECT_EQ(ui.lbl_CurrentTorqueValue_2, find<QLabel>("lbl_CurrentTorqueValue_2"));
    EXPECT_EQ(ui.lin_TitleSeparator, find<QFrame>("lin_TitleSeparator"));
    EXPECT_EQ(ui.toolButton_2, find<QToolButton>("toolButton_2"));
    EXPECT_EQ(ui.label_2, find<QLabel>("label_2"));
}

// Each page must hold the named objects of its own golden list and no others, so an object moved
// from one page to another fails on both pages.
TEST_F(MainWindowFormTest, EachPageHoldsExactlyItsObjects) {
    const struct {
        QWidget* page;
        const std::vector<FormObject>& objects;
    } pages[] = {
        {ui.StartPage, golden::startPageObjects()},     {ui.SettingsPage, golden::wrenchTabObjects()},
        {ui.ProcessPage, golden::processPageObjects()}, {ui.DataPage, golden::dataPageObjects()},
        {ui.TestPage, golden::testPageObjects()},       {ui.LiveModePage, golden::liveModePageObjects()},
        {ui.page, golden::lastPageObjects()},
    };
    for (const auto& page : pages) {
        // The page's object name goes into the failure message, so a mismatch says which page it
        // came from.
        expectSameNames(namedObjectsUnder(page.page), namesOf(page.objects), page.page->objectName());
    }
    // Outside the pages: the frame and the left column, nothing else.
    QSet<QString> all = namesOf(golden::allObjects());
    // The window's own name is added so that the set of names found under the window matches in
    // full.
    all.insert(QStringLiteral("MainWindow"));
    expectSameNames(namedObjectsUnder(&window), all, QStringLiteral("MainWindow"));
}

// The spacers of a page's layouts: size hint and policies, sorted so that only the set counts.
QStringList spacersUnder(QWidget* page) {
    QStringList spacers;
    QList<QLayout*> layouts = page->findChildren<QLayout*>();
    for (QLayout* layout : layouts) {
        // The form names every layout of its own; inner widgets such as a date edit's calendar
        // pop-up bring unnamed ones.
        if (layout->objectName().isEmpty()) {
            continue;
        }
        // Only the direct items of each layout are visited; nested layouts are reached through the
        // outer findChildren list.
        for (int i = 0; i < layout->count(); ++i) {
            // spacerItem() returns null for widget and layout items, so only spacers are recorded.
            if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem()) {
                // Policies are written as their integer enum values, so spacer() below must build
                // exactly the same format for the strings to compare equal.
                spacers << QStringLiteral("%1x%2 %3/%4")
                               .arg(spacer->sizeHint().width())
                               .arg(spacer->sizeHint().height())
                               .arg(spacer->sizePolicy().horizontalPolicy())
                               .arg(spacer->sizePolicy().verticalPolicy());
            }
        }
    }
    // Sorting makes the order of layouts and items irrelevant, while duplicates stay in the list,
    // so the number of each kind of spacer still counts.
    spacers.sort();
    return spacers;
}

// Builds an expected entry in the same "WxH h/v" form as spacersUnder, so the two functions must
// change together.
QString spacer(int w, int h, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical) {
    return QStringLiteral("%1x%2 %3/%4").arg(w).arg(h).arg(horizontal).arg(vertical);
}

// The wrench tab's spacers are those of its family pages.
QStringList familyPageSpacers() {
    QStringList spacers;
    // Each family page lists its spacers as rows of size and policies, which are turned into the
    // same string form here.
    for (const auto* page : testsupport::wrenchpages::allFamilyPages()) {
        for (const auto& row : page->spacers) {
            spacers << spacer(row.width, row.height, row.horizontal, row.vertical);
        }
    }
    return spacers;
}

TEST_F(MainWindowFormTest, EachPageHoldsExactlyItsSpacers) {
    // Two shared entries: a 40x20 horizontally expanding spacer and a fixed 35x20 one, repeated as
    // often as the pages use them.
    const QString expanding = spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    const QString fixed35 = spacer(35, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    const struct {
        QWidget* page;
        QStringList spacers;
    } pages[] = {
        {ui.StartPage,
         {expanding, expanding, spacer(19, 20, QSizePolicy::Fixed, QSizePolicy::Minimum),
          spacer(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum)}},
        {ui.SettingsPage, familyPageSpacers()},
        {ui.ProcessPage, {fixed35, fixed35, fixed35, fixed35, fixed35, expanding, expanding}},
        {ui.DataPage, {expanding}},
        {ui.TestPage, {}},
        {ui.LiveModePage, {}},
        {ui.page, {}},
    };
    for (const auto& page : pages) {
        // The expected list is sorted the same way spacersUnder sorts its result, so only the
        // multiset of spacers is compared.
        QStringList expected = page.spacers;
        expected.sort();
        EXPECT_EQ(spacersUnder(page.page), expected) << page.page->objectName();
    }
}

// Runs without the fixture so the window's name can be set, or left unset, before setupUi sees it.
TEST(MainWindowFormName, NamelessWindowIsNamedMainWindowANamedOneKeepsItsName) {
    // Called before either setupUi, since the form's icons and pixmaps are loaded from resource
    // paths.
    initQuelvixResources();
    // One guard spans both builds, so whatever it collects covers each of them.
    testsupport::FormWarningGuard warnings;
    {
        // Each harness lives in its own scope and is destroyed before the next one is built.
        testsupport::FormHarness nameless;
        Ui_MainWindow ui;
        setupMainWindowForm(ui, &nameless);
        // setupUi names a nameless window MainWindow.
        EXPECT_EQ(nameless.objectName(), QStringLiteral("MainWindow"));
    }
    {
        testsupport::FormHarness named;
        named.setObjectName(QStringLiteral("QuelvixMain"));
        Ui_MainWindow ui;
        setupMainWindowForm(ui, &named);
        // A name that is already set survives setupUi.
        EXPECT_EQ(named.objectName(), QStringLiteral("QuelvixMain"));
    }
}

// --- Starting state ------------------------------------------------------------------------

TEST_F(MainWindowFormTest, CurrentIndexesAfterSetup) {
    // Each row names a container, its index right after setup and the object name of the page at
    // that index; the names must agree with the order checked in PageOrder.
    const struct {
        const char* container;
        int index;
        const char* current;
    } cases[] = {
        {"stk_QuelvixTabs", 3, "DataPage"},
        {"stk_QXLiveAndStandard", 0, "StandardView"},
        {"tbw_Wrench", 1, "tab_WrenchParameters847Premium"},
        {"stk_DirectSettingsDisplay", 0, "wdt_DirectSettingsDisplay847"},
        {"stk_WrenchParametersDisplay", 2, "wdt_WrenchParametersDisplay846"},
        {"tbw_LiveMode", 3, "tab_RawNumbers"},
    };
    for (const auto& c : cases) {
        QObject* container = find(c.container);
        ASSERT_NE(container, nullptr);
        // A stacked widget and a tab widget share no common API for the current page, so each is
        // cast and queried separately.
        if (auto* stack = qobject_cast<QStackedWidget*>(container)) {
            EXPECT_EQ(stack->currentIndex(), c.index) << c.container;
            EXPECT_EQ(stack->currentWidget()->objectName(), QString::fromLatin1(c.current)) << c.container;
        } else {
            auto* tabs = qobject_cast<QTabWidget*>(container);
            // A container that is neither a stacked widget nor a tab widget fails here.
            ASSERT_NE(tabs, nullptr) << c.container;
            EXPECT_EQ(tabs->currentIndex(), c.index) << c.container;
            EXPECT_EQ(tabs->currentWidget()->objectName(), QString::fromLatin1(c.current)) << c.container;
        }
    }
    // The start button is not the window's default button after setup.
    EXPECT_FALSE(ui.btn_StartTab->isDefault());
}

// Object names of the stacked widget's pages in index order.
QStringList pageNames(const QStackedWidget* stack) {
    QStringList names;
    for (int i = 0; i < stack->count(); ++i) {
        names << stack->widget(i)->objectName();
    }
    return names;
}

// Same as the stacked-widget overload; QTabWidget has its own count() and widget(), so a second
// overload is needed.
QStringList pageNames(const QTabWidget* tabs) {
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i) {
        names << tabs->widget(i)->objectName();
    }
    return names;
}

TEST_F(MainWindowFormTest, PageOrder) {
    // Index 3 of this list is DataPage, the page CurrentIndexesAfterSetup expects to be current
    // after setup.
    EXPECT_EQ(pageNames(ui.stk_QuelvixTabs), (QStringList{"StartPage", "SettingsPage", "ProcessPage",
                                                          "DataPage", "TestPage", "LiveModePage", "page"}));
    EXPECT_EQ(pageNames(ui.stk_QXLiveAndStandard), (QStringList{"StandardView", "QXLiveView"}));
    EXPECT_EQ(pageNames(ui.tbw_Wrench),
              (QStringList{"tab_DirectSettings", "tab_WrenchParameters847Premium"}));
    EXPECT_EQ(pageNames(ui.stk_DirectSettingsDisplay),
              (QStringList{"wdt_DirectSettingsDisplay847", "wdt_DirectSettingsDisplay356",
                           "wdt_DirectSettingsDisplay846", "wdt_DirectSettingsDisplay874",
                           "wdt_DirectSettingsDisplayRavenquill"}));
    EXPECT_EQ(pageNames(ui.stk_WrenchParametersDisplay),
              (QStringList{"wdt_WrenchParametersDisplay847", "wdt_WrenchParametersDisplay35QK2",
                           "wdt_WrenchParametersDisplay846", "wdt_WrenchParametersDisplay874",
                           "wdt_WrenchParametersDisplayRavenquill"}));
    EXPECT_EQ(pageNames(ui.tbw_LiveMode), (QStringList{"tab_MomentPerTime", "tab_MomentPerDegree",
                                                       "tab_DegreePerTime", "tab_RawNumbers"}));
}

TEST_F(MainWindowFormTest, WindowSizeModalityAndLocale) {
    EXPECT_EQ(window.size(), QSize(1200, 960));
    // The minimum size equals the starting size, so the window cannot be made smaller.
    EXPECT_EQ(window.minimumSize(), QSize(1200, 960));
    // The resize to 800x600 is clamped to the minimum, which leaves the size at 1200x960.
    window.resize(800, 600);
    EXPECT_EQ(window.size(), QSize(1200, 960));
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window.locale().language(), QLocale::English);
    // The window's locale pairs the English language with Germany as country.
    EXPECT_EQ(window.locale().country(), QLocale::Germany);
    EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quelvix 4.0"));
    EXPECT_EQ(window.centralWidget(), ui.centralWidget);
    // The central widget has a smaller minimum than the window itself.
    EXPECT_EQ(ui.centralWidget->minimumSize(), QSize(1024, 740));
}

// --- Texts and shortcuts -------------------------------------------------------------------

// Visible texts of labels and buttons, typed as the form shows them.
const struct {
    // Object name of a label or button; read through the text property, so both kinds are checked
    // by the same code.
    const char* object;
    // UTF-8 bytes of the expected text; an empty string marks a button that shows only an icon,
    // such as the settings and help buttons in kIcons.
    const char* text;
} kTexts[] = {
    {"btn_StartTab", "Start"},
    {"btn_WrenchTab", "Schlüssel"},
    {"btn_ProgramsTab", "Schraub-\nProgramme"},
    {"btn_DataTab", "Daten"},
    {"btn_Workflows", "Funk"},
    {"btn_LiveMode", "Live"},
    {"tbtn_ProgramSettings", ""},
    {"tbtn_RadioConfig", "..."},
    {"tbtn_Help", ""},
    {"lbl_WrenchParamsText", "Schlüsseldaten"},
    {"lbl_DirectSettingText", "Schraubfall"},
    {"lbl_CalibInfoText", "Kalibrierinformationen"},
    {"lbl_MessagesText", "Meldungen"},
    {"lbl_ActionText", "Aktion"},
    {"lbl_ConnectionStateText", "Verbindungsstatus"},
    {"lbl_CurrentValues", "Werte"},
    {"lbl_CurveInfo", "Kurveninformation"},
    {"lbl_CurveInfo_2", "Aktion"},
    {"lbl_ConnectionStateLiveText", "Verbindungsstatus"},
    {"lbl_WrenchTypeText", "Modell:"},
    {"lbl_MeasurementRangeText", "Mb:"},
    {"lbl_SerialNumberText", "S/N:"},
    {"lbl_IdentiNumberText", "Identnummer:"},
    {"lbl_ConnectionStateCaption", "Verbindungsstat.:"},
    {"lbl_MeasModeText", "Messmodus:"},
    {"lbl_FuncModeText", "Funktionsmodus:"},
    {"lbl_TorqueLowerText", "M-:"},
    {"lbl_TargetTorqueText", "MT:"},
    {"lbl_TorqueUpperText", "M+:"},
    {"lbl_AngleLowerText", "a-:"},
    {"lbl_TargetAngleText", "aT:"},
    {"lbl_AngleUpperText", "a+:"},
    {"lbl_SnuckPointText", "Mf"},
    {"lbl_CalibDateText", "Kalibrierdatum:"},
    {"lbl_CalibLoadsText", "Kalibrierbelast.:"},
    {"lbl_CurrentMessage", "Keine Meldungen"},
    {"tbtn_EditMessages", "..."},
    {"lbl_CurrentTorqueValueText", " Drehmoment:"},
    {"lbl_CurrentAngleValueText", " Drehwinkel:"},
    {"lbl_CurveInfoDateText", " Datum:"},
    {"lbl_CurveInfoTimeText", " Uhrzeit:"},
    {"lbl_CurveInfoMaxTorqueText", " max. M:"},
    {"lbl_CurveInfoMaxAngleText", " max. a:"},
    {"lbl_CurveInfoDurationText", " Anzugdauer:"},
    {"tbtn_LiveReload", "RELOAD"},
    {"lbl_HeaderStartTabDB", "Datenbank"},
    {"lbl_HeaderStartTabWrench", "Drehmomentschlüssel"},
    {"tbtn_MoveUpInWrench", "Up"},
    {"tbtn_MoveDownInWrench", "Down"},
    {"label_2", "0"},
    {"toolButton_2", "..."},
};

// Labels the main window fills; the form leaves them empty.
const char* const kValueLabels[] = {
    "lbl_ProgramTitle",
    "lbl_TitleFiller",
    "lbl_Logo",
    "lbl_WrenchType",
    "lbl_MeasurementRange",
    "lbl_SerialNumber",
    "lbl_IdentiNumber",
    "lbl_ConnectionState",
    "lbl_MeasMode",
    "lbl_FuncMode",
    "lbl_TorqueLower",
    "lbl_TargetTorque",
    "lbl_TorqueUpper",
    "lbl_AngleLower",
    "lbl_TargetAngle",
    "lbl_AngleUpper",
    "lbl_SnugPoint",
    "lbl_CalibDate",
    "lbl_CalibLoads",
    "lbl_ConnectionStatus",
    "lbl_CurrentTorqueValue",
    "lbl_CurrentTorqueValue_2",
    "lbl_CurveInfoDate",
    "lbl_CurveInfoTime",
    "lbl_CurveInfoMaxTorque",
    "lbl_CurveInfoMaxAngle",
    "lbl_CurveInfoDuration",
    "lbl_ConnectionStatusLive",
};

// Form texts, the empty value labels and the tab titles are checked against the tables above.
TEST_F(MainWindowFormTest, Texts) {
    for (const auto& c : kTexts) {
        // find takes the name as a C string; a missing object stops the test rather than reading a
        // property of null.
        QObject* object = find(c.object);
        ASSERT_NE(object, nullptr);
        // fromUtf8 is needed because several texts hold umlauts.
        EXPECT_EQ(object->property("text").toString(), QString::fromUtf8(c.text)) << c.object;
    }
    for (const char* name : kValueLabels) {
        auto* label = find<QLabel>(name);
        ASSERT_NE(label, nullptr);
        // Each value label has to be empty after setup.
        EXPECT_TRUE(label->text().isEmpty()) << name;
    }
    // Live-mode tab titles by index, in the order PageOrder checks.
    const QStringList liveTabs = {"M / t", "M / a", "a / t", "Num"};
    for (int i = 0; i < liveTabs.size(); ++i) {
        EXPECT_EQ(ui.tbw_LiveMode->tabText(i), liveTabs[i]);
    }
    // The wrench tab titles, the first for the direct settings tab and the second for the
    // parameters tab.
    EXPECT_EQ(ui.tbw_Wrench->tabText(0), QStringLiteral("Direkteinstellungen"));
    EXPECT_EQ(ui.tbw_Wrench->tabText(1), QStringLiteral("Schlüsselparameter"));
}

// Each key clicks its button, which reaches the button's slot and no other.
const struct {
    // Parsed by QKeySequence from its portable text form, so "Ctrl+M" means the same sequence on
    // every platform.
    const char* keys;
    const char* button;
    // The slot the key is expected to reach; every other slot must stay uncalled.
    const char* slot;
} kShortcuts[] = {
    {"1", "btn_StartTab", "on_btn_StartTab_clicked"},
    {"2", "btn_WrenchTab", "on_btn_WrenchTab_clicked"},
    {"3", "btn_ProgramsTab", "on_btn_ProgramsTab_clicked"},
    {"4", "btn_DataTab", "on_btn_DataTab_clicked"},
    {"5", "btn_LiveMode", "on_btn_LiveMode_clicked"},
    {"Ctrl+M", "tbtn_ProgramSettings", "on_tbtn_ProgramSettings_clicked"},
    {"Ctrl+R", "tbtn_RadioConfig", "on_tbtn_RadioConfig_clicked"},
    {"Ctrl+H", "tbtn_Help", "on_tbtn_Help_clicked"},
    {"Ctrl+L", "tbtn_Reload", "on_tbtn_Reload_clicked"},
    {"Ctrl+S", "tbtn_Save", "on_tbtn_Save_clicked"},
};

TEST_F(MainWindowFormTest, ShortcutsClickTheirButtons) {
    // The workflows button has no shortcut; the key "5" belongs to the live-mode button.
    EXPECT_TRUE(ui.btn_Workflows->shortcut().isEmpty());
    // Window shortcuts only fire while their window is active, so the window is shown and
    // activated first.
    showActive();
    for (const auto& c : kShortcuts) {
        auto* button = find<QAbstractButton>(c.button);
        ASSERT_NE(button, nullptr);
        const QKeySequence keys(QString::fromLatin1(c.keys));
        // The button's shortcut must equal the parsed sequence, not just produce the same click.
        EXPECT_EQ(button->shortcut(), keys) << c.button;
        // Each key starts from a reset window, so a total of one call means this key reached
        // exactly one slot.
        window.reset();
        QTest::keySequence(&window, keys);
        // The count is waited for rather than read at once, with the key text in the failure
        // message.
        EXPECT_TRUE(waitForCalls(c.slot, 1)) << c.keys;
        // A second slot reached by the same key would raise the total above one.
        EXPECT_EQ(window.totalCalls(), 1) << c.keys;
    }
}

// Buttons without shortcuts are clicked directly, and each click must reach its own slot and no
// other.
TEST_F(MainWindowFormTest, ButtonClicksReachTheirSlots) {
    const struct {
        QAbstractButton* button;
        const char* slot;
    } cases[] = {
        {ui.btn_Workflows, "on_btn_Workflows_clicked"},
        {ui.tbtn_EditWrenchParams, "on_tbtn_EditWrenchParams_clicked"},
        {ui.tbtn_EditDirectSettings, "on_tbtn_EditDirectSettings_clicked"},
        {ui.tbtn_EditCalibration, "on_tbtn_EditCalibration_clicked"},
        {ui.tbtn_EditMessages, "on_tbtn_EditMessages_clicked"},
    };
    // The window is shown first, so the buttons receive the clicks.
    showActive();
    for (const auto& c : cases) {
        window.reset();
        QTest::mouseClick(c.button, Qt::LeftButton);
        // Unlike the shortcut test, the count is read at once after the click.
        EXPECT_EQ(window.calls(QString::fromLatin1(c.slot)), 1) << c.slot;
        EXPECT_EQ(window.totalCalls(), 1) << c.slot;
    }
    // The live buttons have no slot of their own.
    window.reset();
    // The live buttons sit on the second view of stk_QXLiveAndStandard, which is made current
    // before they are clicked.
    ui.stk_QXLiveAndStandard->setCurrentIndex(1);
    // All three are clicked after the single reset, so the zero below covers every one of them.
    for (QAbstractButton* live : {ui.tbtn_LiveStop, ui.tbtn_LiveResize, ui.tbtn_LiveReload}) {
        QTest::mouseClick(live, Qt::LeftButton);
    }
    // No slot at all may be reached by any of the three live buttons.
    EXPECT_EQ(window.totalCalls(), 0);
}

// --- Style sheets and palettes -------------------------------------------------------------

const char kHeadingStyle[] = "background-color: rgb(186, 186, 186);\ncolor: rgb(255, 255, 255);";
// Shared by the data, workflows and live-mode tab buttons.
const char kTab3Style[] = "QPushButton {\nbackground-color: rgb(121, 172, 150);\ncolor: rgb(255,255,255);\n}";
// Shared by both tree views; the spaces and tab characters inside it are part of the expected
// text.
const char kTreeStyle[] =
    "QTreeView::item:selected \n{    \n\tcolor: rgb(0, 0, 0);\n\tbackground-color: rgb(0, 142, 92);\n}";
// Common head of two group-box style sheets, which differ after it only in the title's left offset
// and in a final newline.
const char kGroupBoxStyleHead[] =
    "QGroupBox {\n"
    "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "                                      stop: 0 #E0E0E0, stop: 1 #FFFFFF);\n"
    "    border: 1px solid gray;\n"
    "    border-radius: 5px;\n"
    "    margin-top: 3ex; /* leave space at the top for the title */\n"
    "}\n\n"
    "QGroupBox::title {\n"
    "    subcontrol-origin: margin;\n";

// Style sheets are compared as UTF-8 bytes, so spaces, tabs, semicolons and trailing newlines all
// count.
TEST_F(MainWindowFormTest, StyleSheetsByteForByte) {
    // The wrench tab's sheet: tab-widget and tab-bar rules, the group-box head, then a title
    // offset of 10px ending in a newline.
    const QString wrenchTabStyle = QString::fromUtf8(
                                       "QTabWidget{\nbackground-color: rgb(176, 176, "
                                       "176);\n}\n\nQTabBar::tab { height: 25px; width: 180px; }\n\n") +
                                   QString::fromUtf8(kGroupBoxStyleHead) +
                                   QStringLiteral("    left: 10px;\n    padding: 0 3px 0 3px;\n}\n");
    // The direct settings tab uses the same head with a 28px title offset and no final newline.
    const QString directSettingsStyle = QString::fromUtf8(kGroupBoxStyleHead) +
                                        QStringLiteral("    left: 28px;\n    padding: 0 3px 0 3px;\n}");
    const struct {
        const char* object;
        QString style;
    } cases[] = {
        {"wdt_TitleTextContainer", "color: rgb(255, 255, 255);\nbackground-color: rgb(159, 159, 159);"},
        {"btn_StartTab", "QPushButton {background-color: rgb(1, 124, 77);color: rgb(255,255,255)}"},
        {"btn_WrenchTab", "QPushButton {background-color: rgb(121, 172, 150);color: rgb(255,255,255)}\n"},
        {"btn_ProgramsTab", "QPushButton {background-color: rgb(121, 172, 150);color: rgb(255,255,255)}"},
        {"btn_DataTab", kTab3Style},
        {"btn_Workflows", kTab3Style},
        {"btn_LiveMode", kTab3Style},
        {"stk_QuelvixTabs",
         "QToolButton{\nborder-image: url(:Pictures/Icon-Tara-01.svg)\nborder-radius: 5px;\n}\n\n"
         "QToolButton:hover{\n\tbackground-color: rgb(186, 186, 186);\n}\n"},
        {"wdt_WrenchDataTextContainer", kHeadingStyle},
        {"wdt_DirectSettingsTextContainer", kHeadingStyle},
        {"wdt_CalibInfoTextContainer", kHeadingStyle},
        {"wdt_MessagesTextContainer", kHeadingStyle},
        {"wdt_ActionTextContainer", kHeadingStyle},
        {"wdt_ConnectionStateTextContainer", kHeadingStyle},
        {"widget", kHeadingStyle},
        {"wdt_LiveCurveInfoTextContainer", kHeadingStyle},
        {"wdt_LiveActionTextContainer", kHeadingStyle},
        {"wdt_LiveConnectionStateTextContainer", kHeadingStyle},
        {"lbl_ConnectionStatus", "border-image: url(:/picture/Pictures/pc_01.svg);"},
        {"lbl_ConnectionStatusLive", "border-image: url(:/picture/Pictures/pc_04.svg);"},
        {"tre_SequencesAndFastenersInDB", kTreeStyle},
        {"tre_WrenchSequencesAndFasteners", kTreeStyle},
        {"tbw_Wrench", wrenchTabStyle},
        {"tab_DirectSettings", directSettingsStyle},
        {"tbw_LiveMode",
         "QTabBar::tab { height: 30px; width: 158px; padding: 1px; border: 1px solid white; "
         "background-color: rgb(121, 172, 150);  color: rgb(255, 255, 255); }\n\n"
         "QTabBar::tab:selected{\n\tbackground-color: rgb(1, 124, 77);\n\tcolor: rgb(255, 255, 255);\n}\n"},
    };
    // Every listed widget must exist; a missing one stops the test.
    for (const auto& c : cases) {
        auto* widget = find<QWidget>(c.object);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->styleSheet().toUtf8(), c.style.toUtf8()) << c.object;
    }
}

// Palettes are read before the window is shown: showing it lets the style sheets repaint
// several roles.
struct PaletteRow {
    // One expected brush: the widget, the colour group and role it is read under, and its colour
    // and brush style.
    const char* object;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QColor colour;
    Qt::BrushStyle brushStyle;
};

// Builds the expected palette table; a role missing from the table is not checked at all.
std::vector<PaletteRow> paletteRows() {
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    std::vector<PaletteRow> rows;
    // Most roles are expected to be the same in all three groups, so they are pushed once for each
    // group.
    const QPalette::ColorGroup all[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    // Title palette.
    for (QPalette::ColorGroup g : all) {
        rows.push_back({"lbl_ProgramTitle", g, QPalette::WindowText, white, Qt::SolidPattern});
        rows.push_back({"lbl_ProgramTitle", g, QPalette::Text, white, Qt::SolidPattern});
        rows.push_back({"lbl_ProgramTitle", g, QPalette::ButtonText, white, Qt::SolidPattern});
        rows.push_back({"lbl_ProgramTitle", g, QPalette::Button, QColor(159, 159, 159), Qt::SolidPattern});
        rows.push_back({"lbl_ProgramTitle", g, QPalette::Base, QColor(159, 159, 159), Qt::SolidPattern});
        rows.push_back({"lbl_ProgramTitle", g, QPalette::Window, QColor(159, 159, 159), Qt::SolidPattern});
        rows.push_back({"lbl_ProgramTitle", g, QPalette::Light, QColor(239, 239, 239), Qt::SolidPattern});
        rows.push_back({"lbl_ProgramTitle", g, QPalette::Midlight, QColor(199, 199, 199), Qt::SolidPattern});
        rows.push_back({"lbl_ProgramTitle", g, QPalette::Dark, QColor(79, 79, 79), Qt::SolidPattern});
        rows.push_back({"lbl_ProgramTitle", g, QPalette::Mid, QColor(106, 106, 106), Qt::SolidPattern});
        rows.push_back({"lbl_ProgramTitle", g, QPalette::Shadow, black, Qt::SolidPattern});
        rows.push_back(
            {"lbl_ProgramTitle", g, QPalette::PlaceholderText, QColor(255, 255, 255, 128), Qt::SolidPattern});
    }
    // AlternateBase is the only title role that differs by group: disabled uses the window grey
    // instead of the lighter grey.
    rows.push_back({"lbl_ProgramTitle", QPalette::Active, QPalette::AlternateBase, QColor(207, 207, 207),
                    Qt::SolidPattern});
    rows.push_back({"lbl_ProgramTitle", QPalette::Inactive, QPalette::AlternateBase, QColor(207, 207, 207),
                    Qt::SolidPattern});
    rows.push_back({"lbl_ProgramTitle", QPalette::Disabled, QPalette::AlternateBase, QColor(159, 159, 159),
                    Qt::SolidPattern});
    // Active-tab and tab palettes.
    for (QPalette::ColorGroup g : all) {
        for (QPalette::ColorRole r : {QPalette::Button, QPalette::Base, QPalette::Window}) {
            rows.push_back({"btn_StartTab", g, r, QColor(1, 124, 77), Qt::SolidPattern});
            for (const char* tab :
                 {"btn_WrenchTab", "btn_ProgramsTab", "btn_DataTab", "btn_Workflows", "btn_LiveMode"}) {
                rows.push_back({tab, g, r, QColor(121, 172, 150), Qt::SolidPattern});
            }
        }
        // Text and shading roles are expected only for the start and live-mode buttons; the other
        // tab buttons are not checked for them.
        for (const char* tab : {"btn_StartTab", "btn_LiveMode"}) {
            rows.push_back({tab, g, QPalette::WindowText, white, Qt::SolidPattern});
            rows.push_back({tab, g, QPalette::ButtonText, white, Qt::SolidPattern});
            rows.push_back({tab, g, QPalette::Light, QColor(183, 255, 224), Qt::SolidPattern});
            rows.push_back({tab, g, QPalette::Midlight, QColor(152, 213, 187), Qt::SolidPattern});
            rows.push_back({tab, g, QPalette::Dark, QColor(60, 86, 75), Qt::SolidPattern});
            rows.push_back({tab, g, QPalette::Mid, QColor(80, 115, 100), Qt::SolidPattern});
            rows.push_back({tab, g, QPalette::Shadow, black, Qt::SolidPattern});
            rows.push_back({tab, g, QPalette::PlaceholderText, QColor(255, 255, 255, 128), Qt::SolidPattern});
        }
    }
    // Only the active and disabled AlternateBase of the wrench button are checked; its inactive
    // one is left out.
    rows.push_back({"btn_WrenchTab", QPalette::Active, QPalette::AlternateBase, QColor(188, 213, 202),
                    Qt::SolidPattern});
    rows.push_back({"btn_WrenchTab", QPalette::Disabled, QPalette::AlternateBase, QColor(121, 172, 150),
                    Qt::SolidPattern});
    // White-line palette, on the vertical lines and the title separator.
    for (const char* line : {"line_16", "lin_TitleSeparator", "line_12", "line_13", "line_14", "line_31",
                             "line_32", "line_15"}) {
        rows.push_back({line, QPalette::Active, QPalette::WindowText, white, Qt::SolidPattern});
        rows.push_back({line, QPalette::Inactive, QPalette::WindowText, white, Qt::SolidPattern});
        // The line colour is greyed only in the disabled group.
        rows.push_back(
            {line, QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127), Qt::SolidPattern});
        for (QPalette::ColorGroup g : all) {
            for (QPalette::ColorRole r : {QPalette::Button, QPalette::Midlight, QPalette::Window,
                                          QPalette::Shadow, QPalette::AlternateBase}) {
                rows.push_back({line, g, r, white, Qt::SolidPattern});
            }
            rows.push_back({line, g, QPalette::Dark, QColor(127, 127, 127), Qt::SolidPattern});
            rows.push_back({line, g, QPalette::Mid, QColor(170, 170, 170), Qt::SolidPattern});
            // The brush style is compared too, so this placeholder brush must keep NoBrush and not
            // only its colour.
            rows.push_back({line, g, QPalette::PlaceholderText, QColor(0, 0, 0, 128), Qt::NoBrush});
        }
    }
    // Grey-line palette: only the line colour, greyed when disabled.
    rows.push_back({"line_2", QPalette::Active, QPalette::WindowText, white, Qt::SolidPattern});
    rows.push_back(
        {"line_2", QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120), Qt::SolidPattern});
    rows.push_back({"line_23", QPalette::Inactive, QPalette::WindowText, white, Qt::SolidPattern});
    rows.push_back(
        {"line_29", QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120), Qt::SolidPattern});
    // The table holds 363 rows in all: 39 for the title, 104 for the tab buttons, 216 for the
    // white lines and 4 for the grey ones.
    return rows;
}

TEST_F(MainWindowFormTest, Palettes) {
    for (const PaletteRow& row : paletteRows()) {
        auto* widget = find<QWidget>(row.object);
        ASSERT_NE(widget, nullptr);
        // The brush is read per group and role from the widget's own palette, so values it
        // inherits are compared as well.
        const QBrush brush = widget->palette().brush(row.group, row.role);
        // The group and role are printed as their enum integers, which identifies the failing row.
        EXPECT_EQ(brush.color(), row.colour) << row.object << " group " << row.group << " role " << row.role;
        EXPECT_EQ(brush.style(), row.brushStyle)
            << row.object << " group " << row.group << " role " << row.role;
    }
    // The grey line sets no role but the line colour; the window's palette shows through.
    EXPECT_EQ(ui.line_2->palette().color(QPalette::Window), window.palette().color(QPalette::Window));
    // The separator and the filler paint their own background; the title label does not.
    EXPECT_TRUE(ui.lin_TitleSeparator->autoFillBackground());
    EXPECT_TRUE(ui.lbl_TitleFiller->autoFillBackground());
    EXPECT_FALSE(ui.lbl_ProgramTitle->autoFillBackground());
}

// --- Retranslation -------------------------------------------------------------------------

// Every text of these pieces that retranslateUi looks up, with repeats; empty texts are not
// looked up.
QStringList expectedLookups() {
    // Texts in the order the form looks them up; the order does not matter, since both lists are
    // sorted before they are compared, but every repeat must be present, for example "..." four
    // times and "Aktion" twice.
    QStringList texts = {
        // Frame.
        "Quelvix 4.0",
        "Start",
        "1",
        "Schlüssel",
        "2",
        "Schraub-\nProgramme",
        "3",
        "Daten",
        "4",
        "Funk",
        "Live",
        "5",
        "Ctrl+M",
        "...",
        "Ctrl+R",
        "Ctrl+H",
        // Left column.
        "Schlüsseldaten",
        "Modell:",
        "Mb:",
        "S/N:",
        "Identnummer:",
        "Verbindungsstat.:",
        "Schraubfall",
        "Messmodus:",
        "Funktionsmodus:",
        "M-:",
        "MT:",
        "M+:",
        "a-:",
        "aT:",
        "a+:",
        "Mf",
        "Kalibrierinformationen",
        "Kalibrierdatum:",
        "Kalibrierbelast.:",
        "Meldungen",
        "Keine Meldungen",
        "...",
        "Aktion",
        "Ctrl+L",
        "Ctrl+S",
        "Verbindungsstatus",
        "Werte",
        " Drehmoment:",
        " Drehwinkel:",
        "Kurveninformation",
        " Datum:",
        " Uhrzeit:",
        " max. M:",
        " max. a:",
        " Anzugdauer:",
        "Aktion",
        "RELOAD",
        "Verbindungsstatus",
        // Start page.
        "Datenbank",
        "Drehmomentschlüssel",
        "Up",
        "Down",
        // Wrench tab.
        "Direkteinstellungen",
        "Schlüsselparameter",
        // Programs page.
        "Neu",
        "Edit",
        "Cpy",
        "Hist",
        "Suchen:",
        "Direktschraubfälle ausblenden",
        "Del",
        "Schraubfälle",
        "Neu",
        "Edit",
        "Cpy",
        "Hist",
        "Suchen:",
        "Del",
        "Ablaufpläne",
        // Data page.
        "Export",
        "Filter",
        "von",
        "bis",
        "Nur i.O",
        "Nur N.i.O.",
        "VK",
        "Virtual Keyboard",
        "VK",
        "...",
        // Live-mode pages.
        "M / t",
        "M / a",
        "a / t",
        "Num",
        "0",
        "...",
    };
    // The wrench family pages' texts are not here; the test appends them.
    return texts;
}

// Every lookup must go to the MainWindow context without disambiguation, and the looked-up texts
// must match the expected list, repeats included.
TEST_F(MainWindowFormTest, RetranslateLooksUpEveryTextInTheWindowContext) {
    testsupport::RecordingTranslator translator;
    // Cleared before the call, so only lookups made by this retranslation are compared.
    translator.clear();
    retranslateMainWindowForm(ui, &window);
    QStringList looked;
    for (const auto& lookup : translator.lookups()) {
        // A shortcut text is parsed by QKeySequence, which looks up its modifier names itself.
        if (lookup.context == QLatin1String("QShortcut")) {
            continue;
        }
        EXPECT_EQ(lookup.context, QStringLiteral("MainWindow")) << lookup.sourceText;
        EXPECT_FALSE(lookup.hasDisambiguation) << lookup.sourceText;
        // An empty source text would mean an empty form text was looked up.
        EXPECT_FALSE(lookup.sourceText.isEmpty());
        looked << lookup.sourceText;
    }
    QStringList expected = expectedLookups();
    for (const auto* page : testsupport::wrenchpages::allFamilyPages()) {
        // The family pages' own translatable texts complete the expected list.
        expected << testsupport::wrenchpages::translatableTexts(*page);
    }
    // Both lists are sorted, so the comparison ignores order but counts every repeat.
    looked.sort();
    expected.sort();
    EXPECT_EQ(looked, expected);
}

// Sets the state a running window would have, retranslates with a prefixing translator, then
// checks which texts change and which state survives.
TEST_F(MainWindowFormTest, RetranslateBlanksValuesAndKeepsIndexesAndEnabledStates) {
    // What the main window does while it runs.
    window.setWindowTitle(QStringLiteral("Quelvix 4.0 Rev. abc"));
    ui.lbl_ProgramTitle->setText(QStringLiteral("Quelvix 4.0 Rev. abc"));
    ui.lbl_SerialNumber->setText(QStringLiteral("123456"));
    ui.lbl_TargetTorque->setText(QStringLiteral("50,00 Nm"));
    ui.lbl_CurrentMessage->setText(QStringLiteral("Kalibrierung fällig"));
    ui.stk_QuelvixTabs->setCurrentIndex(0);
    ui.stk_QXLiveAndStandard->setCurrentIndex(1);
    ui.tbw_Wrench->setCurrentIndex(0);
    ui.stk_WrenchParametersDisplay->setCurrentIndex(4);
    ui.tbw_LiveMode->setCurrentIndex(1);
    ui.tbtn_Save->setEnabled(false);
    ui.tbtn_CopyFromDBToWrench->setEnabled(true);

    // A language switch: every lookup answers with a translation.
    testsupport::RecordingTranslator translator;
    // Every lookup answers with "EN " before its source text, so a translated text is easy to tell
    // from an untouched one.
    translator.setPrefix(QStringLiteral("EN "));
    retranslateMainWindowForm(ui, &window);

    // The title comes back from the form's text with the prefix, so the runtime suffix is lost.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("EN Quelvix 4.0"));
    // Value labels have empty form texts, so retranslation blanks what was set on them at run
    // time.
    EXPECT_TRUE(ui.lbl_ProgramTitle->text().isEmpty());
    EXPECT_TRUE(ui.lbl_SerialNumber->text().isEmpty());
    EXPECT_TRUE(ui.lbl_TargetTorque->text().isEmpty());
    // The message label has a form text, so its runtime text is replaced by the translated form
    // text.
    EXPECT_EQ(ui.lbl_CurrentMessage->text(), QStringLiteral("EN Keine Meldungen"));
    EXPECT_EQ(ui.btn_WrenchTab->text(), QStringLiteral("EN Schlüssel"));
    EXPECT_EQ(ui.tbw_LiveMode->tabText(3), QStringLiteral("EN Num"));

    // Retranslation keeps every current index that was set before it.
    EXPECT_EQ(ui.stk_QuelvixTabs->currentIndex(), 0);
    EXPECT_EQ(ui.stk_QXLiveAndStandard->currentIndex(), 1);
    EXPECT_EQ(ui.tbw_Wrench->currentIndex(), 0);
    EXPECT_EQ(ui.stk_WrenchParametersDisplay->currentIndex(), 4);
    EXPECT_EQ(ui.tbw_LiveMode->currentIndex(), 1);
    // Enabled states set at run time survive retranslation in both directions.
    EXPECT_FALSE(ui.tbtn_Save->isEnabled());
    EXPECT_TRUE(ui.tbtn_CopyFromDBToWrench->isEnabled());
}

// --- Geometry and fonts --------------------------------------------------------------------

TEST_F(MainWindowFormTest, LeftColumnStays208WideInAWideWindow) {
    window.resize(1920, 1080);
    showActive();
    // Activating the layout applies the new width to the children before their geometry is read.
    ui.verticalLayout_12->activate();
    EXPECT_EQ(window.width(), 1920);
    for (QWidget* w : {static_cast<QWidget*>(ui.wdt_WrenchData), static_cast<QWidget*>(ui.wdt_DirectSettings),
                       static_cast<QWidget*>(ui.stk_QXLiveAndStandard)}) {
        // The left column's widgets keep 208 pixels however wide the window grows.
        EXPECT_EQ(w->width(), 208) << w->objectName();
    }
    EXPECT_EQ(ui.verticalLayout_11->geometry().width(), 208);
    EXPECT_EQ(ui.line_16->width(), 1);
    // The one-pixel line sits right after the column, at x 208.
    EXPECT_EQ(ui.line_16->x(), 208);
    EXPECT_EQ(ui.stk_QuelvixTabs->x(), 209);
    // The tab stack begins after the line at x 209 and takes the rest: 1920 - 209 = 1711 pixels.
    EXPECT_EQ(ui.stk_QuelvixTabs->width(), 1920 - 209);
}

TEST_F(MainWindowFormTest, ReloadAndSaveSideBySide) {
    showActive();
    // Reload and Save are on the standard view, which is current after setup.
    EXPECT_EQ(ui.stk_QXLiveAndStandard->currentWidget(), ui.StandardView);
    EXPECT_TRUE(ui.tbtn_Reload->isVisible());
    EXPECT_TRUE(ui.tbtn_Save->isVisible());
    EXPECT_EQ(ui.tbtn_Reload->size(), QSize(103, 60));
    EXPECT_EQ(ui.tbtn_Save->size(), QSize(104, 60));
    EXPECT_EQ(ui.tbtn_Save->y(), ui.tbtn_Reload->y());
    // Save begins right where Reload ends, since Reload is 103 pixels wide.
    EXPECT_EQ(ui.tbtn_Save->x(), ui.tbtn_Reload->x() + 103);
    // Save's icon size equals the button's own size.
    EXPECT_EQ(ui.tbtn_Save->iconSize(), QSize(104, 60));
}

TEST_F(MainWindowFormTest, Fonts) {
    // The big number label on the last page uses a 181 point font.
    EXPECT_EQ(ui.label_2->font().pointSize(), 181);
    EXPECT_EQ(ui.label_2->font().weight(), 75);
    EXPECT_EQ(ui.label_2->alignment(), Qt::AlignCenter);
    for (QWidget* w : {static_cast<QWidget*>(ui.lbl_ProgramTitle), static_cast<QWidget*>(ui.lbl_Logo)}) {
        EXPECT_EQ(w->font().pointSize(), 14) << w->objectName();
        EXPECT_TRUE(w->font().bold()) << w->objectName();
    }
    EXPECT_EQ(ui.btn_ProgramsTab->font().pointSize(), 10);
    EXPECT_TRUE(ui.btn_ProgramsTab->font().bold());
    EXPECT_EQ(ui.lbl_MessagesText->font().pointSize(), 10);
    // The calibration heading's font sets no particular style strategy.
    EXPECT_EQ(ui.lbl_CalibInfoText->font().styleStrategy(), QFont::PreferDefault);
    // The small value font keeps its family as written; the value font changes only the weight.
    EXPECT_EQ(ui.lbl_MeasurementRange->font().family(), QStringLiteral("MS Shell Dlg 2"));
    EXPECT_EQ(ui.lbl_MeasurementRange->font().pointSize(), 8);
    EXPECT_TRUE(ui.lbl_IdentiNumber->font().bold());
    EXPECT_TRUE(ui.lbl_SerialNumber->font().bold());
    // The serial number's size follows the window font; only its weight differs.
    EXPECT_EQ(ui.lbl_SerialNumber->font().pointSize(), window.font().pointSize());
    EXPECT_FALSE(ui.lbl_CurveInfoDate->font().bold());
}

// The last page has no layout, so its button keeps the geometry written in the form.
TEST_F(MainWindowFormTest, LastPageButtonKeepsItsPlaceWhenThePageIsResized) {
    EXPECT_EQ(ui.page->layout(), nullptr);
    EXPECT_EQ(ui.toolButton_2->geometry(), QRect(380, 190, 141, 91));
    ui.stk_QuelvixTabs->setCurrentWidget(ui.page);
    window.resize(1600, 1000);
    showActive();
    // Resizing the page itself leaves the button where it was.
    ui.page->resize(300, 200);
    EXPECT_EQ(ui.toolButton_2->geometry(), QRect(380, 190, 141, 91));
    EXPECT_TRUE(ui.toolButton_2->autoRaise());
    // The test page has a layout that holds no items.
    EXPECT_EQ(ui.TestPage->layout()->count(), 0);
}

// The live-mode tab widget fills its page except one pixel at the left, and the first tab's plot
// fills its tab.
TEST_F(MainWindowFormTest, LiveModeTabFillsItsPageButAOnePixelGapAtTheLeft) {
    ui.stk_QuelvixTabs->setCurrentWidget(ui.LiveModePage);
    showActive();
    // adjusted(1, 0, 0, 0) moves only the left edge, so on a page 1000 wide the tabs sit at x 1
    // and are 999 wide.
    EXPECT_EQ(ui.tbw_LiveMode->geometry(), ui.LiveModePage->rect().adjusted(1, 0, 0, 0));
    // The first tab is made current before the plot's geometry is compared with its tab.
    ui.tbw_LiveMode->setCurrentIndex(0);
    EXPECT_EQ(ui.plt_GraphMomentOverTime->geometry(), ui.tab_MomentPerTime->rect());
    // The torque display shows six digits, starts at zero and uses filled segments.
    EXPECT_EQ(ui.lcd_CurrentTorqueValue->digitCount(), 6);
    EXPECT_EQ(ui.lcd_CurrentTorqueValue->intValue(), 0);
    EXPECT_EQ(ui.lcd_CurrentTorqueValue->segmentStyle(), QLCDNumber::Filled);
}

// --- Pictures ------------------------------------------------------------------------------

// Icons and icon sizes, picture names as the bundle holds them.
const struct {
    // Object name of a button whose icon is rendered and compared.
    const char* button;
    // File name under the resource path :/picture/Pictures/.
    const char* picture;
    QSize iconSize;
} kIcons[] = {
    {"tbtn_ProgramSettings", "Einstellungen-5.svg", {35, 35}},
    {"tbtn_RadioConfig", "Funk.svg", {35, 35}},
    {"tbtn_Help", "Frage4.svg", {35, 35}},
    {"tbtn_EditWrenchParams", "Einstellungen-2.svg", {20, 20}},
    {"tbtn_EditDirectSettings", "Einstellungen-2.svg", {20, 20}},
    {"tbtn_EditCalibration", "Einstellungen-2.svg", {20, 20}},
    {"tbtn_EditMessages", "Einstellungen-2.svg", {20, 20}},
    {"tbtn_Reload", "Reload4.svg", {104, 60}},
    {"tbtn_Save", "Save4.svg", {104, 60}},
    {"tbtn_LiveStop", "Stop.svg", {45, 45}},
    {"tbtn_LiveResize", "resize.svg", {45, 45}},
    {"tbtn_LiveReload", "Update.svg", {45, 45}},
    {"tbtn_CopyFromDBToWrench", "Pfeil-Rechts.svg", {35, 35}},
    {"tbtn_DeleteFastenerOrSequenceFromDB", "Muelleimer.svg", {35, 35}},
    {"tbtn_CopyFromWrenchToDB", "Pfeil-Links.svg", {35, 35}},
    {"tbtn_MoveUpInWrench", "Pfeil-Oben.svg", {35, 35}},
    {"tbtn_MoveDownInWrench", "Pfeil-unten.svg", {35, 35}},
    {"tbtn_UpdateOldVersionsInWrench", "Update-Hellgrau.svg", {35, 35}},
    {"tbtn_DeleteFromWrench", "Muelleimer.svg", {35, 35}},
};

TEST_F(MainWindowFormTest, IconsShowTheirPictures) {
    for (const auto& c : kIcons) {
        auto* button = find<QAbstractButton>(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->iconSize(), c.iconSize) << c.button;
        // The expected icon is built from the same resource path the form refers to.
        const QIcon expected(QStringLiteral(":/picture/Pictures/") + QString::fromLatin1(c.picture));
        // Both icons are rendered at the button's icon size, so they are compared at the size the
        // button shows.
        const QImage want = expected.pixmap(c.iconSize).toImage();
        // A null expected image would mean the picture is missing from the bundle, which would
        // also make the comparison meaningless.
        ASSERT_FALSE(want.isNull()) << c.picture;
        // Images are compared pixel by pixel, so a different picture with the same size fails.
        EXPECT_EQ(button->icon().pixmap(c.iconSize).toImage(), want) << c.button;
    }
    // The start button has no icon.
    EXPECT_TRUE(ui.btn_StartTab->icon().isNull());
    // The logo pixmap is fetched by value and compared with the bundle's picture.
    const QPixmap logo = ui.lbl_Logo->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.toImage(), QPixmap(QStringLiteral(":/picture/Pictures/VHT-Logo-2022-2.png")).toImage());
    // The logo is scaled to the label's size.
    EXPECT_TRUE(ui.lbl_Logo->hasScaledContents());
}

// Showing every page loads every picture the style sheets name: all of them exist. The page
// style's picture is the only one allowed to be missing (its declaration runs into the next
// one for want of a semicolon, so Qt may not even try to load it).
TEST_F(MainWindowFormTest, EveryPagePaintsWithOnlyThePageStylePictureMissing) {
    // The window is shown first so that each grab paints the current page.
    showActive();
    for (int i = 0; i < ui.stk_QuelvixTabs->count(); ++i) {
        // Every page is combined with both views of the left column, so every style sheet is
        // painted at least once.
        ui.stk_QuelvixTabs->setCurrentIndex(i);
        for (int view = 0; view < ui.stk_QXLiveAndStandard->count(); ++view) {
            ui.stk_QXLiveAndStandard->setCurrentIndex(view);
            // Grabbing renders the window, which loads the pictures its style sheets name.
            window.grab();
        }
    }
    // No warning beyond the one allowed missing picture may have reached the guard.
    EXPECT_EQ(warnings.failures(), 0);
}

// Every picture that a style sheet of the window names is in the bundle and loads, except the
// page style's, which names a picture the bundle does not hold.
TEST_F(MainWindowFormTest, PicturesNamedByStyleSheetsExist) {
    // Captures everything between "url(" and the first ")", so "url(:/picture/Pictures/pc_01.svg)"
    // yields ":/picture/Pictures/pc_01.svg".
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QStringList named;
    // Each widget's own style sheet is scanned; the window's child list covers every page,
    // whichever is current.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        QRegularExpressionMatchIterator matches = url.globalMatch(widget->styleSheet());
        while (matches.hasNext()) {
            named << matches.next().captured(1);
        }
    }
    // Pictures named by several sheets are checked once.
    named.removeDuplicates();
    // The allowed missing picture must still be named, so the exception does not outlive the style
    // sheet that needs it.
    EXPECT_TRUE(named.contains(testsupport::FormWarningGuard::kAllowedMissingPicture));
    EXPECT_TRUE(named.contains(QStringLiteral(":/picture/Pictures/pc_01.svg")));
    EXPECT_TRUE(named.contains(QStringLiteral(":/picture/Pictures/pc_04.svg")));
    for (const QString& path : named) {
        if (path == testsupport::FormWarningGuard::kAllowedMissingPicture) {
            // The one allowed picture must really be absent from the bundle.
            EXPECT_FALSE(QFile::exists(path));
        } else {
            EXPECT_TRUE(QFile::exists(path)) << path;
            // Every other picture must exist and load as a non-null pixmap.
            EXPECT_FALSE(QPixmap(path).isNull()) << path;
        }
    }
}

}  // namespace
