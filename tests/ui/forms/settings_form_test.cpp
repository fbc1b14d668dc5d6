// The program settings form: object names and classes, starting state, ranges, looks, texts,
// retranslation, shortcuts and the slots its widgets reach by name.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

#include "QuelvixResources.h"
#include "support/form_warning_guard.h"
#include "support/qt_print.h"
#include "support/recording_translator.h"
#include "support/settings_form_harness.h"
#include "support/settings_form_objects.h"
#include "ui_dlg_QuelvixSettings.h"

namespace {

using testsupport::FormObject;
namespace golden = testsupport::settingsform;

// The translation context every lookup of this form is expected to use. It equals the form's class
// name and the name a nameless window receives.
const QString kContext = QStringLiteral("dlg_QuelvixSettings");

// The resources are registered before setupUi, so the icons the form loads from ":/picture/..."
// paths exist. warnings is declared before window, so the guard is built before the setup and
// destroyed after the window, and it covers both.
class SettingsFormTest : public ::testing::Test {
protected:
    SettingsFormTest() {
        initQuelvixResources();
        ui.setupUi(&window);
    }

    // Searches the whole tree by name. A missing object is a non-fatal failure and returns null,
    // so callers that dereference the result ASSERT it first. The default T lets find(name) return
    // a plain QObject*.
    template <typename T = QObject>
    T* find(const char* name) {
        T* object = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(object, nullptr) << name;
        return object;
    }

    // Shows the window and makes it the active one, so its shortcuts take keys.
    void showActive() {
        // The window is shown and then made active; without the activation, keys sent to the
        // window would not trigger its shortcuts.
        window.show();
        QApplication::setActiveWindow(&window);
        // An ASSERT in a void helper returns only from the helper; the test goes on with a fatal
        // failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    testsupport::FormWarningGuard warnings;
    testsupport::SettingsFormHarness window;
    Ui_dlg_QuelvixSettings ui;
};

// A QSet drops duplicates, so a golden table that lists a name twice counts it once here.
QSet<QString> namesOf(const std::vector<FormObject>& table) {
    QSet<QString> names;
    for (const auto& object : table) {
        names.insert(QString::fromLatin1(object.name));
    }
    return names;
}

// The named objects at and under root, without Qt's own inner ones ("qt_..." names, the main
// window's layout, a spin box's line edit).
void collectNamedObjects(const QObject* object, QSet<QString>& names) {
    // The main window's own layout is skipped together with everything beneath it.
    if (object->inherits("QMainWindowLayout")) {
        return;
    }
    const QString name = object->objectName();
    // Empty names and "qt_" names are left out, but the recursion below still walks their
    // children. A named widget inside an unnamed container is therefore still collected.
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
        names.insert(name);
    }
    for (const QObject* child : object->children()) {
        collectNamedObjects(child, names);
    }
}

// The root is collected too, which is why the frame check removes the window's own name.
QSet<QString> namedObjectsUnder(const QObject* root) {
    QSet<QString> names;
    collectNamedObjects(root, names);
    return names;
}

// A widget's own enabled state, whatever its disabled page and group make of it.
bool enabledOnItsPage(const QWidget* widget) {
    // WA_ForceDisabled is set only by setEnabled(false) on the widget itself. isEnabled() is also
    // false when a parent page or group is disabled, so this reads the form's own setting apart
    // from the inherited one.
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

// QSet has no fixed order, so the names are sorted to keep the failure messages stable; {"b", "a"}
// becomes "a, b".
QString sorted(const QSet<QString>& names) {
    QStringList list = names.values();
    list.sort();
    return list.join(QLatin1String(", "));
}

// --- Objects -------------------------------------------------------------------------------

TEST_F(SettingsFormTest, EveryObjectUnderItsNameWithItsClass) {
    // btn_grp_LogOutput is a QButtonGroup rather than a widget; it is found here as well because
    // it is a child QObject of the window.
    for (const FormObject& object : golden::allObjects()) {
        const QList<QObject*> found = window.findChildren<QObject*>(QString::fromLatin1(object.name));
        ASSERT_EQ(found.size(), 1) << object.name;
        EXPECT_STREQ(found.front()->metaObject()->className(), object.className) << object.name;
    }
    EXPECT_EQ(ui.btn_grp_LogOutput->parent(), &window);
}

// These names are checked with their spelling exactly as it stands, both as ui members and as
// object names.
TEST_F(SettingsFormTest, IrregularNamesAsWritten) {
    EXPECT_EQ(ui.chk_HideIDColumInTablesData, find<QCheckBox>("chk_HideIDColumInTablesData"));
    EXPECT_EQ(ui.chk_HideIDColumInTablesStart, find<QCheckBox>("chk_HideIDColumInTablesStart"));
    EXPECT_EQ(ui.tbtn_ResetResonseTimeout, find<QToolButton>("tbtn_ResetResonseTimeout"));
    EXPECT_EQ(ui.label_3lbl_ExportConfigInfoSafe, find<QLabel>("label_3lbl_ExportConfigInfoSafe"));
    EXPECT_EQ(ui.UseLabel3Safe, find<QCheckBox>("UseLabel3Safe"));
}

// The frame and the pages whose every object the form names hold exactly those; the pages of
// groups without behaviour hold at least their named widgets.
TEST_F(SettingsFormTest, EachPieceHoldsItsObjects) {
    // With exact set, a page must hold its golden names and nothing more; otherwise only missing
    // names count, so page_3 and page_4 may hold further named objects.
    const struct {
        QWidget* page;
        const std::vector<FormObject>& objects;
        bool exact;
    } pages[] = {
        {ui.page, golden::generalPageObjects(), true}, {ui.page_2, golden::page2Objects(), true},
        {ui.page_3, golden::page3Objects(), false},    {ui.page_4, golden::page4Objects(), false},
        {ui.page_5, golden::page5Objects(), true},     {ui.page_6, golden::page6Objects(), true},
    };
    QSet<QString> onPages;
    for (const auto& page : pages) {
        const QSet<QString> found = namedObjectsUnder(page.page);
        const QSet<QString> expected = namesOf(page.objects);
        EXPECT_TRUE((expected - found).isEmpty())
            << page.page->objectName() << ": missing " << sorted(expected - found);
        if (page.exact) {
            EXPECT_TRUE((found - expected).isEmpty())
                << page.page->objectName() << ": unexpected " << sorted(found - expected);
        }
        // Everything found on a page is collected, the extras on the non-exact pages included, so
        // none of it is counted again as part of the frame.
        onPages += found;
    }
    // The frame is what remains under the window outside the six pages. For example, a button
    // named on page_3 but absent from its table leaves the frame, while one placed directly under
    // the central widget stays in it. The remainder must equal frameObjects in both directions.
    QSet<QString> frame = namedObjectsUnder(&window) - onPages;
    frame.remove(QStringLiteral("dlg_QuelvixSettings"));
    const QSet<QString> expected = namesOf(golden::frameObjects());
    EXPECT_TRUE((frame - expected).isEmpty()) << "unexpected " << sorted(frame - expected);
    EXPECT_TRUE((expected - frame).isEmpty()) << "missing " << sorted(expected - frame);
}

TEST_F(SettingsFormTest, PagesInOrderWithoutParentBeforeTheStack) {
    const QWidget* pages[] = {ui.page, ui.page_2, ui.page_3, ui.page_4, ui.page_5, ui.page_6};
    // The stack holds exactly six pages, and index i holds the i-th entry of pages, from ui.page
    // at 0 to ui.page_6 at 5.
    ASSERT_EQ(ui.stk_SettingsTabs->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ui.stk_SettingsTabs->widget(i), pages[i]) << i;
    }
}

// This test has no fixture, so it registers the resources itself. Each window lives in its own
// block and is destroyed before the next one is set up. A named window keeps its name, and the
// connection by name still reaches the slot.
TEST(SettingsFormName, NamelessWindowIsNamedANamedOneKeepsItsName) {
    initQuelvixResources();
    testsupport::FormWarningGuard warnings;
    {
        testsupport::SettingsFormHarness window;
        Ui_dlg_QuelvixSettings ui;
        ui.setupUi(&window);
        EXPECT_EQ(window.objectName(), QStringLiteral("dlg_QuelvixSettings"));
    }
    {
        testsupport::SettingsFormHarness window;
        window.setObjectName(QStringLiteral("settings"));
        Ui_dlg_QuelvixSettings ui;
        ui.setupUi(&window);
        EXPECT_EQ(window.objectName(), QStringLiteral("settings"));
        // The connection by name goes by the children's names, whatever the window is called.
        ui.btn_Reject->click();
        EXPECT_EQ(window.calls(QStringLiteral("on_btn_Reject_clicked")), 1);
    }
}

TEST_F(SettingsFormTest, WindowModalitySizeAndTitle) {
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    // These are the form's starting size and the stack's upper limit; no minimum is checked here.
    EXPECT_EQ(window.size(), QSize(1000, 749));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("MainWindow"));
    EXPECT_EQ(window.centralWidget(), ui.centralwidget);
    EXPECT_EQ(ui.stk_SettingsTabs->maximumSize(), QSize(1000, 680));
}

// --- Starting state ------------------------------------------------------------------------

TEST_F(SettingsFormTest, InitialStates) {
    // The starting checks of the listed buttons, among them one format radio and one workflow
    // radio checked by default. tbtn_EditUserText1 is checkable but starts unchecked.
    const struct {
        QAbstractButton* button;
        bool checked;
    } checks[] = {
        {ui.chk_ConfirmDeleteData, true},
        {ui.chk_DeleteDataFromWrench, true},
        {ui.chk_StartMaximized, false},
        {ui.chk_HideIDColumInTablesData, false},
        {ui.chk_HideIDColumInTablesStart, false},
        {ui.chk_EnableAssemblyData, false},
        {ui.chk_ImportUnusedFasteners, false},
        {ui.chk_AutoExport, false},
        {ui.chk_ShowImportDialog, false},
        {ui.rad_CreateCsv, true},
        {ui.rad_CreateOds, false},
        {ui.rad_CreateXls, false},
        {ui.rad_CreateXlsx, false},
        {ui.rad_NoWorkflows, true},
        {ui.chk_ThisPc, true},
        {ui.rad_CreateOnlyOneCsv, true},
        {ui.chk_ActivateRadio, false},
        {ui.chk_ConnectOnStart, false},
        {ui.chk_UseLabel1, true},
        {ui.chk_UseLabel4, true},
        {ui.tbtn_EditUserText1, false},
        {ui.UseLabel3Safe, true},
    };
    for (const auto& c : checks) {
        EXPECT_EQ(c.button->isChecked(), c.checked) << c.button->objectName();
    }
    EXPECT_FALSE(ui.chk_ImportUnusedFasteners->isTristate());
    // Every tool button in the language group, which here are the nine flags, starts unchecked.
    for (QToolButton* flag : ui.grp_ProgramLanguage->findChildren<QToolButton*>()) {
        EXPECT_FALSE(flag->isChecked()) << flag->objectName();
    }

    // The stack starts on the general page. The five other pages are disabled as pages, so every
    // widget on them is disabled through its parent.
    EXPECT_EQ(ui.stk_SettingsTabs->currentIndex(), 0);
    EXPECT_EQ(ui.stk_SettingsTabs->currentWidget(), ui.page);
    EXPECT_TRUE(ui.page->isEnabled());
    for (QWidget* page : {ui.page_2, ui.page_3, ui.page_4, ui.page_5, ui.page_6}) {
        EXPECT_FALSE(page->isEnabled()) << page->objectName();
    }
    EXPECT_FALSE(ui.grp_FileExportConfig->isEnabled());
    EXPECT_FALSE(ui.grp_ImportDialogConfig->isEnabled());
    EXPECT_FALSE(ui.grp_ExportConfiguration->isEnabled());
    // grp_RadioControl is enabled in its own right, although its page makes it unusable.
    EXPECT_TRUE(enabledOnItsPage(ui.grp_RadioControl));
    for (QWidget* off : std::initializer_list<QWidget*>{
             ui.tbtn_SetUserInput1, ui.tbtn_SetUserInput2, ui.tbtn_SetUserInput3, ui.tbtn_SetUserInput4,
             ui.lne_UserText1, ui.lne_UserText2, ui.lne_UserText3, ui.lne_UserText4, ui.lne_TerminalMac}) {
        EXPECT_FALSE(enabledOnItsPage(off)) << off->objectName();
    }
    EXPECT_TRUE(enabledOnItsPage(ui.tbtn_SetSN));
    EXPECT_TRUE(enabledOnItsPage(ui.lne_LabelText1));
    EXPECT_FALSE(ui.lne_LabelText1->isReadOnly());
    EXPECT_TRUE(ui.tbtn_EditUserText1->isCheckable());
    EXPECT_TRUE(ui.lne_AutoExportPath->text().isEmpty());
    EXPECT_TRUE(ui.lne_AutoExportFileName->text().isEmpty());
    EXPECT_EQ(ui.lbl_LastUpdate->text(), QStringLiteral("Nie"));
    // The mask drops the vertical alignment bits, so only the horizontal part is compared.
    EXPECT_EQ(ui.lbl_LastUpdate->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// The format radio buttons and the flags are exclusive among themselves, the Russian and the
// Chinese flag excepted.
TEST_F(SettingsFormTest, ExclusiveButtons) {
    // A disabled button ignores click(), so the page and the group are enabled first; the flags
    // sit on the general page, which is already enabled.
    ui.page_2->setEnabled(true);
    ui.grp_FileExportConfig->setEnabled(true);
    ui.rad_CreateXls->click();
    EXPECT_TRUE(ui.rad_CreateXls->isChecked());
    for (QRadioButton* other : {ui.rad_CreateCsv, ui.rad_CreateOds, ui.rad_CreateXlsx}) {
        EXPECT_FALSE(other->isChecked()) << other->objectName();
    }

    // Trace: Russian is clicked and stays checked, being not auto-exclusive. German is then
    // checked. The English click unchecks German through auto-exclusivity, but Russian is
    // untouched. The Chinese click, also outside the exclusivity, leaves English checked.
    ui.tbtn_SetProgramLanguageRussian->click();
    ui.tbtn_SetProgramLanguageGerman->click();
    EXPECT_TRUE(ui.tbtn_SetProgramLanguageGerman->isChecked());
    ui.tbtn_SetProgramLanguageEnglish->click();
    EXPECT_TRUE(ui.tbtn_SetProgramLanguageEnglish->isChecked());
    EXPECT_FALSE(ui.tbtn_SetProgramLanguageGerman->isChecked());
    EXPECT_TRUE(ui.tbtn_SetProgramLanguageRussian->isChecked());
    ui.tbtn_SetProgramLanguageChinese->click();
    EXPECT_TRUE(ui.tbtn_SetProgramLanguageEnglish->isChecked());
    EXPECT_TRUE(ui.tbtn_SetProgramLanguageChinese->isChecked());
}

TEST_F(SettingsFormTest, FlagsInOrderWithTheirPictures) {
    // The flags in layout order, each with its resource picture and whether it is auto-exclusive.
    const struct {
        const char* name;
        const char* picture;
        bool exclusive;
    } flags[] = {
        {"tbtn_SetProgramLanguageGerman", "Flagge-Deutschland.svg", true},
        {"tbtn_SetProgramLanguagePolish", "Flagge-Polen.svg", true},
        {"tbtn_SetProgramLanguageEnglish", "Flagge-Grossbritanien.svg", true},
        {"tbtn_SetProgramLanguageRussian", "Flagge-Russland.svg", false},
        {"tbtn_SetProgramLanguageFrench", "Flagge-Frankreich.svg", true},
        {"tbtn_SetProgramLanguageChinese", "Flagge-China.svg", false},
        {"tbtn_SetProgramLanguageSpanish", "Flagge-Spanien.svg", true},
        {"tbtn_SetProgramLanguageItalian", "Flagge-Italien.svg", true},
        {"tbtn_SetProgramLanguageDutch", "Flagge-Niederlande.svg", true},
    };
    // A count of 9 leaves no room for spacers. A spacer item would give a null widget,
    // qobject_cast would yield null, and the ASSERT would fail.
    ASSERT_EQ(ui.horizontalLayout_2->count(), 9);
    for (int i = 0; i < 9; ++i) {
        auto* flag = qobject_cast<QToolButton*>(ui.horizontalLayout_2->itemAt(i)->widget());
        ASSERT_NE(flag, nullptr) << i;
        EXPECT_EQ(flag->objectName(), QString::fromLatin1(flags[i].name)) << i;
        // Minimum, maximum and icon size are all 51×35, so each flag is fixed and its picture
        // fills it.
        EXPECT_EQ(flag->minimumSize(), QSize(51, 35)) << flags[i].name;
        EXPECT_EQ(flag->maximumSize(), QSize(51, 35)) << flags[i].name;
        EXPECT_EQ(flag->iconSize(), QSize(51, 35)) << flags[i].name;
        EXPECT_TRUE(flag->isCheckable()) << flags[i].name;
        EXPECT_TRUE(flag->autoRaise()) << flags[i].name;
        EXPECT_EQ(flag->autoExclusive(), flags[i].exclusive) << flags[i].name;
        EXPECT_TRUE(flag->text().isEmpty()) << flags[i].name;
        const QImage want =
            QIcon(QStringLiteral(":/picture/Pictures/") + QString::fromLatin1(flags[i].picture))
                .pixmap(QSize(51, 35))
                .toImage();
        ASSERT_FALSE(want.isNull()) << flags[i].picture;
        EXPECT_EQ(flag->icon().pixmap(QSize(51, 35)).toImage(), want) << flags[i].name;
    }
}

// --- Ranges --------------------------------------------------------------------------------

TEST_F(SettingsFormTest, SpinBoxRangesAndDefaults) {
    // The range, default value and suffix of each spin box. Values outside the range are clamped:
    // for spn_Bt_COM_Port (1 to 64), setValue(114) gives 64 and setValue(-4) gives 1.
    const struct {
        QSpinBox* box;
        int minimum;
        int maximum;
        int value;
    } cases[] = {
        {ui.spn_TorqueDefaultTolUpperLimit, 0, 100, 10},
        {ui.spn_TorqueDefaultTolLowerLimit, 0, 100, 10},
        {ui.spn_AngleDefaultTolUpperLimit, 0, 100, 10},
        {ui.spn_AngleDefaultTolLowerLimit, 0, 100, 10},
        {ui.spn_Bt_COM_Port, 1, 64, 2},
        {ui.spn_ComPort, 0, 99, 0},
        {ui.spn_ResponseTimeout, 0, 10000, 100},
        {ui.spn_BaseTimeout, 0, 10000, 3500},
        {ui.spn_NodeTimeout, 0, 10000, 1500},
        {ui.spn_UpdateCycle, 0, 99, 10},
    };
    for (const auto& c : cases) {
        const QString name = c.box->objectName();
        EXPECT_EQ(c.box->minimum(), c.minimum) << name;
        EXPECT_EQ(c.box->maximum(), c.maximum) << name;
        EXPECT_EQ(c.box->value(), c.value) << name;
        // Only spn_UpdateCycle carries the " min" suffix; every other box must have none.
        EXPECT_EQ(c.box->suffix(),
                  name == QLatin1String("spn_UpdateCycle") ? QStringLiteral(" min") : QString())
            << name;
        c.box->setValue(c.maximum + 50);
        EXPECT_EQ(c.box->value(), c.maximum) << name;
        c.box->setValue(c.minimum - 5);
        EXPECT_EQ(c.box->value(), c.minimum) << name;
    }
    ui.spn_TorqueDefaultTolUpperLimit->setValue(150);
    // The clamp shows in the displayed text as well: 150 shows as "100" and -5 as "0".
    EXPECT_EQ(ui.spn_TorqueDefaultTolUpperLimit->text(), QStringLiteral("100"));
    ui.spn_TorqueDefaultTolUpperLimit->setValue(-5);
    EXPECT_EQ(ui.spn_TorqueDefaultTolUpperLimit->text(), QStringLiteral("0"));
}

// Typing past the range: the box keeps to its limits as the user sees them.
TEST_F(SettingsFormTest, TypedValuesStayInRange) {
    // The box is shown and focused so the key clicks go through its line edit as typed input.
    showActive();
    QSpinBox* box = ui.spn_Bt_COM_Port;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("65"));
    box->interpretText();
    // Only the bounds are checked. A refused second digit (leaving 6) and a clamp to 64 both pass,
    // as do a refused "0" or a correction back up to at least 1.
    EXPECT_LE(box->value(), 64);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("0"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_GE(box->value(), 1);
}

// --- Looks ---------------------------------------------------------------------------------

TEST_F(SettingsFormTest, GeneralPageGroups) {
    // Every group on the general page is 482 wide, 10 pt and bold. The version and database groups
    // are also fixed at 80 high, and all groups but grp_Settings carry the version group's style
    // sheet word for word.
    const struct {
        QGroupBox* group;
        bool ownStyle;
        int fixedHeight;  // 0: the height is free
    } groups[] = {
        {ui.grp_VersionInfo, true, 80},    {ui.grp_DataBase, true, 80},         {ui.grp_Settings, false, 0},
        {ui.grp_ProgramLanguage, true, 0}, {ui.grp_DefaultTolerances, true, 0}, {ui.grp_Bt_Manager, true, 0},
        {ui.grp_LogOutput, true, 0},
    };
    const QString groupStyle = ui.grp_VersionInfo->styleSheet();
    for (const auto& g : groups) {
        const QString name = g.group->objectName();
        EXPECT_EQ(g.group->minimumWidth(), 482) << name;
        EXPECT_EQ(g.group->maximumWidth(), 482) << name;
        EXPECT_EQ(g.group->font().pointSize(), 10) << name;
        EXPECT_TRUE(g.group->font().bold()) << name;
        if (g.fixedHeight != 0) {
            EXPECT_EQ(g.group->minimumHeight(), g.fixedHeight) << name;
            EXPECT_EQ(g.group->maximumHeight(), g.fixedHeight) << name;
        }
        if (g.ownStyle) {
            EXPECT_EQ(g.group->styleSheet(), groupStyle) << name;
        } else {
            // grp_Settings has no sheet of its own and takes its look from the window's sheet.
            EXPECT_TRUE(g.group->styleSheet().isEmpty()) << name;
        }
    }
    EXPECT_TRUE(groupStyle.contains(QLatin1String("QGroupBox::title")));
    EXPECT_TRUE(groupStyle.contains(QLatin1String("subcontrol-position: top left;")));
    EXPECT_TRUE(groupStyle.contains(QLatin1String("subcontrol-origin: margin;")));
    EXPECT_TRUE(groupStyle.contains(QLatin1String("padding: 0 3px 0 3px;")));
    EXPECT_TRUE(groupStyle.contains(QLatin1String("border-radius: 5px;")));

    const QString windowStyle = window.styleSheet();
    EXPECT_TRUE(windowStyle.contains(QLatin1String("QMainWindow")));
    EXPECT_TRUE(windowStyle.contains(QLatin1String("rgb(255, 255, 255)")));
    EXPECT_TRUE(windowStyle.contains(QLatin1String("stop: 0 #E0E0E0, stop: 1 #FFFFFF")));
    EXPECT_TRUE(windowStyle.contains(QLatin1String("left: 10px;")));
    EXPECT_TRUE(windowStyle.contains(QLatin1String("margin-top: 3ex;")));
    // grp_VersionInfo has no layout; its labels are placed at fixed positions, which
    // GeneralPageWidgets checks.
    EXPECT_FALSE(ui.grp_VersionInfo->layout());
    EXPECT_TRUE(ui.grp_LogOutput->isCheckable());
}

TEST_F(SettingsFormTest, BlackTextOnExactlyTheMarkedWidgets) {
    // These 18 widgets must carry the black text sheet.
    const QSet<QString> expected = {
        "lbl_ProgramVersionText",       "lbl_ProgramRevisionText",
        "lbl_DatabaseRevisionText",     "lbl_DatabaseRevision",
        "lbl_DatabasePathText",         "lbl_DatabasePath",
        "chk_ConfirmDeleteData",        "chk_StartMaximized",
        "chk_HideIDColumInTablesData",  "chk_DeleteDataFromWrench",
        "chk_HideIDColumInTablesStart", "chk_EnableAssemblyData",
        "chk_ImportUnusedFasteners",    "chk_AutoExport",
        "chk_ShowImportDialog",         "lbl_DefaultTolUpperLimit",
        "lbl_DefaultTolLowerTol",       "lbl_Bt_COM_Port",
    };
    QSet<QString> black;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // The comparison is with the exact string, so a sheet with other spacing or a trailing
        // semicolon is not counted. A widget missing from the set, or an extra one, fails the
        // comparison.
        if (widget->styleSheet() == QLatin1String("color:rgb(0, 0, 0)")) {
            black.insert(widget->objectName());
        }
    }
    EXPECT_EQ(black, expected) << "black: " << sorted(black);
}

TEST_F(SettingsFormTest, GeneralPageWidgets) {
    EXPECT_EQ(ui.wdt_SettingsTabs->styleSheet(),
              QStringLiteral("background-color: rgb(121, 172, 150); \ncolor: rgb(255,255,255)"));
    EXPECT_EQ(ui.wdt_SettingsTabs->minimumSize(), QSize(400, 42));
    EXPECT_EQ(ui.wdt_SettingsTabs->maximumHeight(), 42);

    // Within the layout-less version group, the captions sit at x 10 and the values at x 166, on
    // rows at y 20 and y 47.
    const struct {
        QLabel* label;
        QPoint at;
    } labels[] = {
        {ui.lbl_ProgramVersionText, {10, 20}},
        {ui.lbl_ProgramVersion, {166, 20}},
        {ui.lbl_ProgramRevisionText, {10, 47}},
        {ui.lbl_ProgramRevision, {166, 47}},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->parentWidget(), ui.grp_VersionInfo) << l.label->objectName();
        EXPECT_EQ(l.label->pos(), l.at) << l.label->objectName();
        EXPECT_EQ(l.label->font().pointSize(), 10) << l.label->objectName();
        EXPECT_FALSE(l.label->font().bold()) << l.label->objectName();
    }

    // The open-database button is fixed at 25×25 with an icon of the same size, and carries the
    // text "DB" besides its icon.
    QToolButton* open = ui.tbtn_OpenDatabasePath;
    EXPECT_EQ(open->minimumSize(), QSize(25, 25));
    EXPECT_EQ(open->maximumSize(), QSize(25, 25));
    EXPECT_EQ(open->text(), QStringLiteral("DB"));
    EXPECT_EQ(open->toolTip(), QStringLiteral("Datenbankpfad öffnen"));
    EXPECT_EQ(open->iconSize(), QSize(25, 25));
    EXPECT_TRUE(open->autoRaise());

    // These five spin boxes are right-aligned, accelerate while held and are not bold.
    for (QSpinBox* box :
         {ui.spn_TorqueDefaultTolUpperLimit, ui.spn_TorqueDefaultTolLowerLimit,
          ui.spn_AngleDefaultTolUpperLimit, ui.spn_AngleDefaultTolLowerLimit, ui.spn_Bt_COM_Port}) {
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << box->objectName();
        EXPECT_TRUE(box->isAccelerated()) << box->objectName();
        EXPECT_FALSE(box->font().bold()) << box->objectName();
    }
    EXPECT_EQ(ui.spn_TorqueDefaultTolUpperLimit->minimumWidth(), 100);
    EXPECT_EQ(ui.spn_TorqueDefaultTolLowerLimit->minimumWidth(), 75);
    EXPECT_EQ(ui.spn_Bt_COM_Port->minimumSize(), QSize(100, 20));
    EXPECT_EQ(ui.horizontalLayout_4->spacing(), 5);
    for (QToolButton* reset : {ui.tbtn_ResetTorqueTolUpperLimit, ui.tbtn_ResetTorqueTolLowerLimit,
                               ui.tbtn_ResetAngleTolUpperLimit, ui.tbtn_ResetAngleTolLowerLimit}) {
        EXPECT_EQ(reset->minimumSize(), QSize(20, 20)) << reset->objectName();
        EXPECT_EQ(reset->maximumSize(), QSize(20, 20)) << reset->objectName();
        EXPECT_EQ(reset->iconSize(), QSize(20, 20)) << reset->objectName();
    }
    EXPECT_EQ(ui.chk_ConfirmDeleteData->font().pointSize(), 10);

    // Lines of the page-button row.
    for (QFrame* line : {ui.line, ui.line_2, ui.line_3, ui.line_4}) {
        EXPECT_EQ(line->frameShape(), QFrame::VLine) << line->objectName();
        EXPECT_EQ(line->frameShadow(), QFrame::Plain) << line->objectName();
        EXPECT_EQ(line->maximumWidth(), 1) << line->objectName();
    }
    for (QFrame* line : {ui.line_5, ui.line_6}) {
        EXPECT_EQ(line->frameShape(), QFrame::HLine) << line->objectName();
        EXPECT_EQ(line->maximumHeight(), 1) << line->objectName();
    }
    EXPECT_EQ(ui.btn_GeneralSettings->minimumSize(), QSize(90, 40));
    EXPECT_EQ(ui.btn_GeneralSettings->maximumSize(), QSize(90, 40));
}

// Icons of the buttons beyond the flags, compared with their pictures.
TEST_F(SettingsFormTest, IconsShowTheirPictures) {
    // Each button's icon size, and its icon rendered at that size, is compared with the resource
    // picture rendered at the same size; a null picture stops the test before the comparison.
    const struct {
        QAbstractButton* button;
        const char* picture;
        QSize size;
    } cases[] = {
        {ui.tbtn_OpenDatabasePath, "oeffnen.svg", {25, 25}},
        {ui.tbtn_ResetTorqueTolUpperLimit, "Reset3.svg", {20, 20}},
        {ui.tbtn_ResetAngleTolLowerLimit, "Reset3.svg", {20, 20}},
        {ui.tbtn_FlexibleOpenExportPath, "oeffnen.svg", {25, 25}},
        {ui.tbtn_FlexibleClearFileName, "Reset3.svg", {20, 20}},
        {ui.tbtn_EditUserText1, "Edit.svg", {20, 20}},
        {ui.tbtn_EditUserText4, "Edit.svg", {20, 20}},
        {ui.tbtn_NewInfrastructure, "Plus-Hellgrau.svg", {35, 35}},
        {ui.tbtn_EditProcess, "Edit-Hellgrau.svg", {35, 35}},
        {ui.tbtn_DeleteCell, "Muelleimer-Hellgrau.svg", {35, 35}},
        {ui.tbtn_OpenRemoteDatabasePath, "oeffnen.svg", {25, 25}},
        {ui.tbtn_UpdateLocalDb, "Update.svg", {30, 30}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.button->iconSize(), c.size) << c.button->objectName();
        const QImage want = QIcon(QStringLiteral(":/picture/Pictures/") + QString::fromLatin1(c.picture))
                                .pixmap(c.size)
                                .toImage();
        ASSERT_FALSE(want.isNull()) << c.picture;
        EXPECT_EQ(c.button->icon().pixmap(c.size).toImage(), want) << c.button->objectName();
    }
    // This button's maximum of 24×24 lies below its 25×25 icon size; both values are checked as
    // they stand.
    EXPECT_EQ(ui.tbtn_FlexibleOpenExportPath->maximumSize(), QSize(24, 24));
}

TEST_F(SettingsFormTest, HiddenPageGroups) {
    // The groups of the further pages are placed by geometry. page_2 and page_6 have no layout,
    // and page_5's layout holds nothing.
    EXPECT_EQ(ui.grp_FileExportConfig->geometry(), QRect(10, 110, 488, 350));
    EXPECT_EQ(ui.grp_ImportDialogConfig->geometry(), QRect(510, 120, 488, 178));
    EXPECT_EQ(ui.grp_RadioControl->geometry(), QRect(300, 339, 400, 180));
    EXPECT_EQ(ui.grp_RadioControl->minimumSize(), QSize(400, 180));
    EXPECT_EQ(ui.grp_RadioControl->maximumSize(), QSize(400, 180));
    EXPECT_EQ(ui.page_2->layout(), nullptr);
    EXPECT_EQ(ui.page_6->layout(), nullptr);
    EXPECT_EQ(ui.page_5->layout(), ui.gridLayout_33);
    EXPECT_EQ(ui.gridLayout_33->count(), 0);

    for (QSpinBox* box : {ui.spn_ComPort, ui.spn_ResponseTimeout, ui.spn_BaseTimeout, ui.spn_NodeTimeout}) {
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << box->objectName();
        EXPECT_TRUE(box->isAccelerated()) << box->objectName();
        EXPECT_EQ(box->minimumSize(), QSize(120, 20)) << box->objectName();
        EXPECT_EQ(box->maximumSize(), QSize(120, 20)) << box->objectName();
    }
    EXPECT_EQ(ui.spn_UpdateCycle->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // The three tables are fixed at 170 high, select one whole row at a time and mark the selected
    // row with the same green as the sequence editor's tables.
    for (QTableView* table : {ui.tbl_Infrastructures, ui.tbl_ProcessSteps, ui.tbl_Cells}) {
        EXPECT_EQ(table->maximumHeight(), 170) << table->objectName();
        EXPECT_EQ(table->minimumHeight(), 170) << table->objectName();
        EXPECT_EQ(table->selectionMode(), QAbstractItemView::SingleSelection) << table->objectName();
        EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows) << table->objectName();
        EXPECT_FALSE(table->horizontalHeader()->highlightSections()) << table->objectName();
        EXPECT_FALSE(table->verticalHeader()->highlightSections()) << table->objectName();
        EXPECT_TRUE(table->styleSheet().contains(QLatin1String("QTableView::item:selected")))
            << table->objectName();
        EXPECT_TRUE(table->styleSheet().contains(QLatin1String("background-color: rgb(0, 142, 92);")))
            << table->objectName();
    }
    for (QToolButton* grey : {ui.tbtn_NewInfrastructure, ui.tbtn_EditInfrastructure,
                              ui.tbtn_DeleteInfrastructure, ui.tbtn_NewProcess, ui.tbtn_EditProcess,
                              ui.tbtn_DeleteProcess, ui.tbtn_NewCell, ui.tbtn_EditCell, ui.tbtn_DeleteCell}) {
        // isEnabled also counts the disabled page, unlike enabledOnItsPage.
        EXPECT_FALSE(grey->isEnabled()) << grey->objectName();
    }
}

// --- Log output ----------------------------------------------------------------------------

TEST_F(SettingsFormTest, LogGroupEnablesItsButtonsAndKeepsTheirChoice) {
    // A checkable group that is unchecked disables its children. The two radio buttons therefore
    // start disabled, with the communication log chosen.
    EXPECT_FALSE(ui.grp_LogOutput->isChecked());
    EXPECT_FALSE(ui.rb_CommLogOnly->isEnabled());
    EXPECT_FALSE(ui.rb_FullLog->isEnabled());
    EXPECT_TRUE(ui.rb_CommLogOnly->isChecked());
    EXPECT_FALSE(ui.rb_FullLog->isChecked());
    EXPECT_EQ(ui.btn_grp_LogOutput->buttons().size(), 2);
    EXPECT_EQ(ui.rb_CommLogOnly->group(), ui.btn_grp_LogOutput);
    EXPECT_EQ(ui.rb_FullLog->group(), ui.btn_grp_LogOutput);

    ui.grp_LogOutput->setChecked(true);
    EXPECT_TRUE(ui.rb_CommLogOnly->isEnabled());
    EXPECT_TRUE(ui.rb_FullLog->isEnabled());
    EXPECT_TRUE(ui.rb_CommLogOnly->isChecked());

    // The choice made while the group is checked survives unchecking it: FullLog becomes disabled
    // but stays checked.
    ui.rb_FullLog->click();
    EXPECT_TRUE(ui.rb_FullLog->isChecked());
    EXPECT_FALSE(ui.rb_CommLogOnly->isChecked());

    ui.grp_LogOutput->setChecked(false);
    EXPECT_FALSE(ui.rb_FullLog->isEnabled());
    EXPECT_TRUE(ui.rb_FullLog->isChecked());
}

// --- Texts ---------------------------------------------------------------------------------

QString textOf(QObject* object) {
    // QGroupBox is tested first because its text is the title. QAbstractButton covers check boxes,
    // radio buttons, tool buttons and push buttons. Any other type records a failure and returns
    // an empty string.
    if (auto* group = qobject_cast<QGroupBox*>(object)) {
        return group->title();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(object)) {
        return edit->text();
    }
    ADD_FAILURE() << "no text: " << object->objectName();
    return {};
}

TEST_F(SettingsFormTest, Texts) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"btn_Accept", "Übernehmen"},
        {"btn_Reject", "Abbrechen"},
        {"btn_GeneralSettings", "Allgemein"},
        {"btn_FlexibleWorkflow", "Flexibler\nWorkflow"},
        {"btn_SafeWorkflow1", "Sicherer\nWorkflow 1"},
        {"btn_SafeWorkflow2", "Sicherer\nWorkflow 2"},
        {"grp_VersionInfo", "Versionsinformationen"},
        {"grp_DataBase", "Datenbank"},
        {"grp_Settings", "Einstellungen"},
        {"grp_ProgramLanguage", "Programmsprache"},
        {"grp_DefaultTolerances", "Default Toleranzen"},
        {"grp_Bt_Manager", "Bluetooth Manager"},
        {"grp_LogOutput", "Log Output"},
        {"grp_FileExportConfig", "Export"},
        {"grp_ImportDialogConfig", "Importdialog"},
        {"grp_RadioControl", "Funk"},
        {"lbl_ProgramVersionText", "Programmversion:"},
        {"lbl_ProgramVersion", ""},
        {"lbl_DatabasePathText", "Datenbankpfad:"},
        {"lbl_DatabasePath", ""},
        {"chk_ConfirmDeleteData", "Löschen von Daten bestätigen"},
        {"chk_DeleteDataFromWrench", "Lösche Daten automatisch nach Import"},
        {"chk_ImportUnusedFasteners", "Unbenutzte Schraubfälle import."},
        {"chk_AutoExport", "Autom. Export aktivieren"},
        {"chk_ShowImportDialog", "Importdialog anzeigen"},
        {"lbl_DefaultTolUpperLimit", "Obere Grenze in %"},
        {"lbl_DefaultTolLowerTol", "Untere Grenze in %"},
        {"tbtn_ResetTorqueTolUpperLimit", "..."},
        {"lbl_Bt_COM_Port", "BT Manager COM Port:"},
        {"rb_CommLogOnly", "Communication Log"},
        {"rb_FullLog", "Full Log"},
        {"rad_CreateXlsx", ".xlsx Datei erzeugen"},
        {"tbtn_SetTimestamp", "Zeitstempel"},
        {"tbtn_SetUserInput4", "Benutzerfeld 4"},
        {"chk_UseLabel2", "verwenden"},
        {"lne_LabelText1", "Label 1"},
        {"lne_LabelText4", "Label 4"},
        {"lbl_ImportInfo1", "Label Text (nur anzeigend)"},
        {"lbl_NodeTimeout", "Funkknoten timeout [ms]"},
        {"chk_ActivateRadio", "Funkunterstützung aktivieren"},
        {"tbtn_ResetResonseTimeout", "100"},
        {"tbtn_ResetBaseTimeout", "3500"},
        {"tbtn_ResetNodeTimeout", "1500"},
        {"rad_NoWorkflows", "Keine Workflows"},
        {"tbtn_OpenRemoteDatabasePath", "DB"},
        {"chk_ThisPc", "Dieser PC"},
        {"tbtn_SetFastSetNoSafe", "Schraubfälle"},
        {"label_3lbl_ExportConfigInfoSafe",
         "Wenn kein Name eingegeben wird, wird ein Default-Name\nverwendet."},
        {"lbl_LastUpdate", "Nie"},
    };
    // The literals hold non-ASCII letters, so they are read as UTF-8. A listed name whose widget
    // has no text kind in textOf fails there.
    for (const auto& c : cases) {
        QObject* object = find(c.name);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(textOf(object), QString::fromUtf8(c.text)) << c.name;
    }
    EXPECT_EQ(ui.tbtn_OpenRemoteDatabasePath->toolTip(), QStringLiteral("Datenbankpfad öffnen"));
}

QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

// The combo items as the form fills them, shared by the item test and the retranslation test. An
// empty list means the form adds no items to that box.
const struct ComboItems {
    const char* name;
    QStringList items;
} kComboItems[] = {
    {"cmb_WrenchType", {"Test"}},
    {"cmb_SerialNumber", {"Test"}},
    {"cmb_ProductionCell", {}},
    {"cmb_SaveSequenceProgress", {"Nein", "Ja"}},
    {"cmb_WrenchLockMode", {"Aus", "Ein, Ok", "Ein, PC"}},
    {"cmb_SequenceCorrection", {"Aus", "Manuell", "Sperren", "Automatisch", "Geführt"}},
    {"cmb_CalibrationLock", {"Nur Warnung", "Sperren"}},
    {"cmb_SequenceEvaluation", {"Aus", "Statistik"}},
    {"cmb_Sequence", {"Test"}},
    {"cmb_Infrastructure", {}},
};

TEST_F(SettingsFormTest, ComboItems) {
    for (const auto& c : kComboItems) {
        auto* box = find<QComboBox>(c.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(itemsOf(box), c.items) << c.name;
    }
}

// --- Retranslation -------------------------------------------------------------------------

TEST_F(SettingsFormTest, RetranslateLooksUpEveryTextInTheFormContext) {
    // Every lookup is recorded.
    testsupport::RecordingTranslator translator;
    // Only the lookups made by retranslateUi below are kept.
    translator.clear();
    ui.retranslateUi(&window);
    QStringList looked;
    for (const auto& lookup : translator.lookups()) {
        // A shortcut text is parsed by QKeySequence, which looks up its key names itself.
        if (lookup.context == QLatin1String("QShortcut")) {
            continue;
        }
        // Every lookup apart from shortcut parsing uses the form's context, has no disambiguation
        // and a non-empty source text.
        EXPECT_EQ(lookup.context, kContext) << lookup.sourceText;
        EXPECT_FALSE(lookup.hasDisambiguation) << lookup.sourceText;
        EXPECT_FALSE(lookup.sourceText.isEmpty());
        looked << lookup.sourceText;
    }
    // Texts of every part of the form, shortcuts, tool tips, suffixes and combo items included.
    for (const char* text : {"MainWindow",
                             "Übernehmen",
                             "Return",
                             "Abbrechen",
                             "Esc",
                             "Allgemein",
                             "Versionsinformationen",
                             "Datenbankpfad öffnen",
                             "DB",
                             "Label 3",
                             "Funk",
                             "Funkknoten timeout [ms]",
                             " min",
                             "Geführt",
                             "Nur Warnung",
                             "Statistik",
                             "Kiosk Modus",
                             "Verbinden",
                             "Exportmethode",
                             "Produktionszellen"}) {
        // The list covers texts of each kind: the title, button texts, shortcut texts, tool tips,
        // a suffix and combo items.
        EXPECT_TRUE(looked.contains(QString::fromUtf8(text))) << text;
    }
    // "verwenden" is looked up once per widget that uses it, so eight lookups mean eight such
    // widgets. "Datenbankpfad öffnen" is the tool tip of the two open-path buttons, so it is
    // looked up twice.
    EXPECT_EQ(looked.count(QStringLiteral("verwenden")), 8);
    EXPECT_EQ(looked.count(QStringLiteral("Datenbankpfad öffnen")), 2);
}

TEST_F(SettingsFormTest, RetranslateResetsTextsAndKeepsIndexesAndEnabledStates) {
    // What the dialog and the main window do while they run.
    window.setWindowTitle(QStringLiteral("Programmeinstellungen"));
    // After the retranslation, the title and the four info labels lose their run-time texts, the
    // info labels becoming empty. lne_LabelText2 gets its translated source again. The values,
    // indexes and enabled states are not touched.
    ui.lbl_ProgramVersion->setText(QStringLiteral("4.0"));
    ui.lbl_ProgramRevision->setText(QStringLiteral("abc123"));
    ui.lbl_DatabaseRevision->setText(QStringLiteral("7"));
    ui.lbl_DatabasePath->setText(QStringLiteral("/home/user/quelvix.db"));
    ui.lne_LabelText2->setText(QStringLiteral("Linie"));
    ui.cmb_SequenceCorrection->setCurrentIndex(3);
    ui.cmb_CalibrationLock->setCurrentIndex(1);
    ui.grp_FileExportConfig->setEnabled(true);
    ui.tbtn_SetUserInput2->setEnabled(true);
    ui.lne_UserText3->setEnabled(true);
    ui.spn_BaseTimeout->setValue(4000);

    testsupport::RecordingTranslator translator;
    translator.setPrefix(QStringLiteral("EN "));
    ui.retranslateUi(&window);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("EN MainWindow"));
    for (QLabel* info :
         {ui.lbl_ProgramVersion, ui.lbl_ProgramRevision, ui.lbl_DatabaseRevision, ui.lbl_DatabasePath}) {
        EXPECT_TRUE(info->text().isEmpty()) << info->objectName();
    }
    EXPECT_EQ(ui.lne_LabelText2->text(), QStringLiteral("EN Label 2"));
    EXPECT_EQ(ui.btn_Accept->text(), QStringLiteral("EN Übernehmen"));
    // Each combo item is looked up again and gets the prefix; a box without items stays empty. The
    // current indexes 3 and 1 survive this refill.
    for (const auto& c : kComboItems) {
        auto* box = find<QComboBox>(c.name);
        QStringList translated;
        for (const QString& item : c.items) {
            translated << QStringLiteral("EN ") + item;
        }
        EXPECT_EQ(itemsOf(box), translated) << c.name;
    }
    EXPECT_EQ(ui.cmb_SequenceCorrection->currentIndex(), 3);
    EXPECT_EQ(ui.cmb_CalibrationLock->currentIndex(), 1);
    EXPECT_EQ(ui.stk_SettingsTabs->currentIndex(), 0);
    EXPECT_TRUE(enabledOnItsPage(ui.grp_FileExportConfig));
    EXPECT_TRUE(enabledOnItsPage(ui.tbtn_SetUserInput2));
    // tbtn_SetUserInput1 was never enabled and stays off, while the widgets enabled at run time
    // keep that.
    EXPECT_FALSE(enabledOnItsPage(ui.tbtn_SetUserInput1));
    EXPECT_TRUE(enabledOnItsPage(ui.lne_UserText3));
    EXPECT_FALSE(ui.page_2->isEnabled());
    EXPECT_EQ(ui.spn_BaseTimeout->value(), 4000);
}

// Back in German, the texts are the form's own again.
TEST_F(SettingsFormTest, RetranslateWithoutCatalogueGivesTheSourceTexts) {
    // With no translator installed, retranslateUi gives the source texts, so the run-time "Linie"
    // is replaced by "Label 2". The shortcuts, parsed again from their texts, are still Return and
    // Escape.
    ui.lne_LabelText2->setText(QStringLiteral("Linie"));
    ui.retranslateUi(&window);
    EXPECT_EQ(ui.lne_LabelText2->text(), QStringLiteral("Label 2"));
    EXPECT_EQ(ui.btn_Accept->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(ui.btn_Reject->shortcut(), QKeySequence(Qt::Key_Escape));
}

// --- Shortcuts and connections -------------------------------------------------------------

TEST_F(SettingsFormTest, ReturnAcceptsAndEscRejects) {
    EXPECT_EQ(ui.btn_Accept->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(ui.btn_Reject->shortcut(), QKeySequence(Qt::Key_Escape));
    showActive();
    const struct {
        Qt::Key key;
        const char* slot;
    } cases[] = {{Qt::Key_Return, "on_btn_Accept_clicked"}, {Qt::Key_Escape, "on_btn_Reject_clicked"}};
    // For each key, the counters are reset and the key is sent to the active window. The loop
    // waits up to 2000 ms for the slot, then requires that slot once and no other.
    for (const auto& c : cases) {
        window.reset();
        QTest::keyClick(&window, c.key);
        const QString slot = QString::fromLatin1(c.slot);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.calls(slot) >= 1; }, 2000)) << c.slot;
        EXPECT_EQ(window.calls(slot), 1) << c.slot;
        EXPECT_EQ(window.totalCalls(), 1) << c.slot;
    }
}

// One row of the connection test: the slot name, how the widget is operated, the expected last
// arguments, and the expected call counts on that slot and in total.
struct Connection {
    const char* slot;
    std::function<void(Ui_dlg_QuelvixSettings&)> act;
    QVariantList arguments;
    int calls = 1;
    int totalCalls = 1;  // a change that unchecks a partner reaches the partner's slot too
};

TEST_F(SettingsFormTest, EverySlotIsReachedByName) {
    // The further pages and the export groups are disabled in the form; enabled here, so that
    // their widgets can be operated as the dialog's own code or the user would.
    for (QWidget* disabled : std::initializer_list<QWidget*>{
             ui.page_2, ui.grp_FileExportConfig, ui.grp_ImportDialogConfig, ui.tbtn_SetUserInput1,
             ui.tbtn_SetUserInput2, ui.tbtn_SetUserInput3, ui.tbtn_SetUserInput4}) {
        disabled->setEnabled(true);
    }
    // The ids make idToggled carry 1 for the communication log and 2 for the full log.
    ui.btn_grp_LogOutput->setId(ui.rb_CommLogOnly, 1);
    ui.btn_grp_LogOutput->setId(ui.rb_FullLog, 2);

    const Connection cases[] = {
        {"on_btn_Accept_clicked", [](auto& u) { u.btn_Accept->click(); }, {}},
        {"on_btn_Reject_clicked", [](auto& u) { u.btn_Reject->click(); }, {}},
        {"on_tbtn_OpenDatabasePath_clicked", [](auto& u) { u.tbtn_OpenDatabasePath->click(); }, {}},
        {"on_tbtn_ResetTorqueTolUpperLimit_clicked",
         [](auto& u) { u.tbtn_ResetTorqueTolUpperLimit->click(); },
         {}},
        {"on_tbtn_ResetTorqueTolLowerLimit_clicked",
         [](auto& u) { u.tbtn_ResetTorqueTolLowerLimit->click(); },
         {}},
        {"on_tbtn_ResetAngleTolUpperLimit_clicked",
         [](auto& u) { u.tbtn_ResetAngleTolUpperLimit->click(); },
         {}},
        {"on_tbtn_ResetAngleTolLowerLimit_clicked",
         [](auto& u) { u.tbtn_ResetAngleTolLowerLimit->click(); },
         {}},
        {"on_tbtn_SetProgramLanguageGerman_clicked",
         [](auto& u) { u.tbtn_SetProgramLanguageGerman->click(); },
         {}},
        {"on_tbtn_SetProgramLanguagePolish_clicked",
         [](auto& u) { u.tbtn_SetProgramLanguagePolish->click(); },
         {}},
        {"on_tbtn_SetProgramLanguageEnglish_clicked",
         [](auto& u) { u.tbtn_SetProgramLanguageEnglish->click(); },
         {}},
        {"on_tbtn_SetProgramLanguageFrench_clicked",
         [](auto& u) { u.tbtn_SetProgramLanguageFrench->click(); },
         {}},
        {"on_tbtn_SetProgramLanguageSpanish_clicked",
         [](auto& u) { u.tbtn_SetProgramLanguageSpanish->click(); },
         {}},
        {"on_tbtn_SetProgramLanguageItalian_clicked",
         [](auto& u) { u.tbtn_SetProgramLanguageItalian->click(); },
         {}},
        {"on_tbtn_SetProgramLanguageDutch_clicked",
         [](auto& u) { u.tbtn_SetProgramLanguageDutch->click(); },
         {}},
        {"on_grp_LogOutput_toggled", [](auto& u) { u.grp_LogOutput->setChecked(true); }, {true}},
        // Full log chosen: the communication log's id is unchecked first, then the full log's checked.
        {"on_btn_grp_LogOutput_idToggled", [](auto& u) { u.rb_FullLog->click(); }, {2, true}, 2, 2},
        {"on_chk_AutoExport_toggled", [](auto& u) { u.chk_AutoExport->setChecked(true); }, {true}},
        {"on_chk_ShowImportDialog_toggled",
         [](auto& u) { u.chk_ShowImportDialog->setChecked(true); },
         {true}},
        {"on_rad_CreateOds_toggled", [](auto& u) { u.rad_CreateOds->click(); }, {true}, 1, 2},
        {"on_rad_CreateXls_toggled", [](auto& u) { u.rad_CreateXls->click(); }, {true}, 1, 2},
        {"on_rad_CreateXlsx_toggled", [](auto& u) { u.rad_CreateXlsx->click(); }, {true}, 1, 2},
        {"on_rad_CreateCsv_toggled", [](auto& u) { u.rad_CreateCsv->click(); }, {true}, 1, 2},
        {"on_lne_AutoExportFileName_textChanged",
         [](auto& u) { QTest::keyClicks(u.lne_AutoExportFileName, QStringLiteral("x")); },
         {QStringLiteral("x")}},
        {"on_lne_AutoExportFileName_editingFinished",
         [](auto& u) { QTest::keyClick(u.lne_AutoExportFileName, Qt::Key_Return); },
         {}},
        {"on_tbtn_SetSN_clicked", [](auto& u) { u.tbtn_SetSN->click(); }, {}},
        {"on_tbtn_SetTimestamp_clicked", [](auto& u) { u.tbtn_SetTimestamp->click(); }, {}},
        {"on_tbtn_SetUserInput1_clicked", [](auto& u) { u.tbtn_SetUserInput1->click(); }, {}},
        {"on_tbtn_SetUserInput2_clicked", [](auto& u) { u.tbtn_SetUserInput2->click(); }, {}},
        {"on_tbtn_SetUserInput3_clicked", [](auto& u) { u.tbtn_SetUserInput3->click(); }, {}},
        {"on_tbtn_SetUserInput4_clicked", [](auto& u) { u.tbtn_SetUserInput4->click(); }, {}},
        {"on_tbtn_FlexibleClearFileName_clicked", [](auto& u) { u.tbtn_FlexibleClearFileName->click(); }, {}},
        {"on_tbtn_FlexibleOpenExportPath_clicked",
         [](auto& u) { u.tbtn_FlexibleOpenExportPath->click(); },
         {}},
        {"on_btn_Configure_clicked", [](auto& u) { u.btn_Configure->click(); }, {}},
        {"on_chk_UseLabel1_toggled", [](auto& u) { u.chk_UseLabel1->click(); }, {false}},
        {"on_chk_UseLabel2_toggled", [](auto& u) { u.chk_UseLabel2->click(); }, {false}},
        {"on_chk_UseLabel3_toggled", [](auto& u) { u.chk_UseLabel3->click(); }, {false}},
        {"on_chk_UseLabel4_toggled", [](auto& u) { u.chk_UseLabel4->click(); }, {false}},
        {"on_tbtn_EditUserText1_toggled", [](auto& u) { u.tbtn_EditUserText1->click(); }, {true}},
        {"on_tbtn_EditUserText2_toggled", [](auto& u) { u.tbtn_EditUserText2->click(); }, {true}},
        {"on_tbtn_EditUserText3_toggled", [](auto& u) { u.tbtn_EditUserText3->click(); }, {true}},
        {"on_tbtn_EditUserText4_toggled", [](auto& u) { u.tbtn_EditUserText4->click(); }, {true}},
        // The user-text fields stay disabled; the dialog's code sets their texts.
        {"on_lne_UserText1_textChanged",
         [](auto& u) { u.lne_UserText1->setText(QStringLiteral("A1")); },
         {QStringLiteral("A1")}},
        {"on_lne_UserText2_textChanged",
         [](auto& u) { u.lne_UserText2->setText(QStringLiteral("A2")); },
         {QStringLiteral("A2")}},
        {"on_lne_UserText3_textChanged",
         [](auto& u) { u.lne_UserText3->setText(QStringLiteral("A3")); },
         {QStringLiteral("A3")}},
        {"on_lne_UserText4_textChanged",
         [](auto& u) { u.lne_UserText4->setText(QStringLiteral("A4")); },
         {QStringLiteral("A4")}},
    };
    // The rows run in order on one window, and the radio rows depend on it. CSV starts checked, so
    // clicking ODS unchecks CSV, and that slot fires too, giving a total of 2. Each following
    // radio unchecks the one before, and the last row's CSV click unchecks XLSX. The label check
    // boxes expect false, since the click flips them from checked. The edit tool buttons expect
    // true, since they flip from unchecked.
    for (const auto& c : cases) {
        window.reset();
        c.act(ui);
        const QString slot = QString::fromLatin1(c.slot);
        EXPECT_EQ(window.calls(slot), c.calls) << c.slot;
        EXPECT_EQ(window.lastArguments(slot), c.arguments) << c.slot;
        EXPECT_EQ(window.totalCalls(), c.totalCalls) << c.slot;
    }
    // Operating all these widgets must not have raised a warning.
    EXPECT_EQ(warnings.failures(), 0);
}

TEST_F(SettingsFormTest, WidgetsWithoutSlotReachNone) {
    ui.wdt_SettingsTabs->setVisible(true);
    // These buttons have no slot on the window, so clicking them must reach nothing.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             ui.tbtn_SetProgramLanguageRussian, ui.tbtn_SetProgramLanguageChinese, ui.btn_GeneralSettings,
             ui.btn_FlexibleWorkflow, ui.btn_SafeWorkflow1, ui.btn_SafeWorkflow2}) {
        button->click();
    }
    // The radio group's buttons and the default time-outs, on their page enabled for the test.
    ui.page_6->setEnabled(true);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             ui.chk_ActivateRadio, ui.chk_ConnectOnStart, ui.tbtn_ResetResonseTimeout,
             ui.tbtn_ResetBaseTimeout, ui.tbtn_ResetNodeTimeout, ui.btn_ConnectToRemoteDatabase,
             ui.tbtn_OpenRemoteDatabasePath}) {
        button->click();
    }
    // 200 lies inside 0 to 10000, so the value is kept, and the spin box has no slot either.
    ui.spn_ResponseTimeout->setValue(200);
    EXPECT_EQ(ui.spn_ResponseTimeout->value(), 200);
    EXPECT_EQ(window.totalCalls(), 0);
}

// On its disabled page a widget with a slot cannot be operated.
TEST_F(SettingsFormTest, DisabledPagesCannotBeOperated) {
    // The window is active so the mouse clicks below arrive as real events.
    showActive();
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{ui.btn_Configure, ui.tbtn_SetSN, ui.chk_UseLabel1}) {
        // click() and a mouse click are both ignored by a disabled widget. Neither reaches a slot,
        // and chk_UseLabel1 keeps its checked starting state.
        button->click();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(window.totalCalls(), 0);
    EXPECT_TRUE(ui.chk_UseLabel1->isChecked());
}

// Every page painted, under the warning guard: no picture is missing.
TEST_F(SettingsFormTest, EveryPagePaintsWithoutMissingPictures) {
    showActive();
    // Each page is made current and rendered with grab(), which paints it together with its
    // pictures.
    for (int i = 0; i < ui.stk_SettingsTabs->count(); ++i) {
        ui.stk_SettingsTabs->setCurrentIndex(i);
        window.grab();
    }
    // Painting the pages must raise no warning, a missing-picture one included.
    EXPECT_EQ(warnings.failures(), 0);
    EXPECT_EQ(warnings.allowedMissingPictureWarnings(), 0);
}

}  // namespace
