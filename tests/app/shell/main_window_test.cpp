// The main window built in the test's own process (offscreen), on a database in the test's
// working folder: its start state, its error boxes, its title and its side menu.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

#include "ConnectionTypes.h"
#include "ProcessWide.h"
#include "QuelvixResources.h"
#include "app_Quelvix.h"
#include "dlg_AssemblyObject.h"
#include "dlg_QuelvixSettings.h"
#include "dlg_Statistik.h"
#include "editors/dlg_FastenerSettingCreation.h"
#include "editors/dlg_SequenceCreation.h"
#include "support/captured_stream.h"
#include "support/modal_dialog_responder.h"
#include "support/qt_print.h"

namespace {

// Side-menu button styles are compared by exact string equality, so spacing and colour values must
// match the window's stylesheet character for character. This one marks the button of the page
// currently shown.
const QString kCurrentStyle = "QPushButton {background-color: rgb(1, 124, 77); color: rgb(255,255,255)}";
// Style of a side-menu button that is enabled but not the current page's.
const QString kAvailableStyle = "QPushButton {background-color: rgb(121, 172, 150); color: rgb(255,255,255)}";
// Style of the wrench button while it is disabled. It carries no text colour, unlike the two
// styles above.
const QString kGreyStyle = "QPushButton {background-color: rgb(182, 182, 182)}";

// The hold handshake with the observer thread, on a loaded machine.
constexpr int kHandshakeMs = 30000;

// The six side-menu buttons that SideMenuTest checks after every slot call. Each is looked up by
// name, so their order here does not matter.
const char* const kSideMenu[] = {"btn_StartTab", "btn_WrenchTab", "btn_ProgramsTab",
                                 "btn_DataTab",  "btn_Workflows", "btn_LiveMode"};

// Each test gets a freshly built main window that the fixture owns. The window's output to stream
// 1 is captured during construction and destruction, so it stays out of the test log.
class MainWindowTest : public ::testing::Test {
protected:
    // Resources are initialised before the window is constructed. The quiet capture lives only for
    // the duration of the constructor call.
    void SetUp() override {
        initQuelvixResources();
        testsupport::CapturedStream quiet(1);
        window = std::make_unique<app_Quelvix>();
        // Every test here needs an open database. A fatal failure in SetUp makes gtest skip the
        // test body.
        ASSERT_TRUE(window->isDatabaseOpen());
    }
    // Destroying the window writes lines of its own (see the teardown test), so the reset happens
    // under a capture.
    void TearDown() override {
        testsupport::CapturedStream quiet(1);
        window.reset();
    }

    // Finds a descendant of the window by object name and type. A missing or wrongly typed widget
    // records a non-fatal failure that carries the name.
    template <typename T>
    T* widget(const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Shorthand for the side-menu buttons, which are all QPushButtons.
    QPushButton* menuButton(const char* name) { return widget<QPushButton>(name); }

    // Reset explicitly in TearDown, so destruction happens while stream 1 is captured.
    std::unique_ptr<app_Quelvix> window;
};

// Constructing the main window also creates the five dialogs as parentless top-level windows. They
// are hidden and have a title bar but no close button and no system menu.
TEST_F(MainWindowTest, DialogsAreWindowsWithATitleBarWithoutButtons) {
    QStringList dialogs;
    // Top-level widgets of other classes are skipped. Only the five dialog types are inspected.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<dlg_QuelvixSettings*>(top) == nullptr &&
            qobject_cast<dlg_Statistik*>(top) == nullptr &&
            qobject_cast<dlg_AssemblyObject*>(top) == nullptr &&
            qobject_cast<dlg_FastenerSettingCreation*>(top) == nullptr &&
            qobject_cast<dlg_SequenceCreation*>(top) == nullptr) {
            continue;
        }
        // The class name labels each failure and goes into the list compared at the end.
        const QString name = QString::fromLatin1(top->metaObject()->className());
        dialogs.append(name);
        EXPECT_EQ(top->parent(), nullptr) << name;
        EXPECT_TRUE(top->isWindow()) << name;
        EXPECT_FALSE(top->isVisible()) << name;
        const Qt::WindowFlags flags = top->windowFlags();
        // CustomizeWindowHint makes Qt honour the individual title-bar hints, so the close button
        // and system menu can be left out.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << name;
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint)) << name;
        EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint)) << name;
    }
    // Sorting removes any dependence on the order of topLevelWidgets(). A dialog created twice
    // would lengthen the list and fail the comparison.
    dialogs.sort();
    EXPECT_EQ(dialogs, (QStringList{"dlg_AssemblyObject", "dlg_FastenerSettingCreation", "dlg_QuelvixSettings",
                                    "dlg_SequenceCreation", "dlg_Statistik"}));
}

// The start state after show(): every stack and tab widget is on index 0, four menu buttons are
// visible, and the features not offered are hidden.
TEST_F(MainWindowTest, StartsOnTheStartPageWithTheUnofferedFeaturesHidden) {
    // Before show() every child reports isVisible() false, so the checks below only mean something
    // on a shown window.
    window->show();
    EXPECT_EQ(widget<QStackedWidget>("stk_QuelvixTabs")->currentIndex(), 0);
    EXPECT_EQ(widget<QStackedWidget>("stk_QXLiveAndStandard")->currentIndex(), 0);
    EXPECT_EQ(widget<QTabWidget>("tbw_Processes")->currentIndex(), 0);
    EXPECT_EQ(widget<QTabWidget>("tbw_Wrench")->currentIndex(), 0);
    for (const char* name : {"btn_Workflows", "btn_LiveMode", "line_32", "line_15", "tbtn_RadioConfig",
                             "tbtn_DeleteFastenerOrSequenceFromDB"}) {
        EXPECT_FALSE(widget<QWidget>(name)->isVisible()) << name;
    }
    for (const char* name : {"btn_StartTab", "btn_WrenchTab", "btn_ProgramsTab", "btn_DataTab"}) {
        EXPECT_TRUE(widget<QWidget>(name)->isVisible()) << name;
    }
    EXPECT_EQ(widget<QLabel>("lbl_ProgramTitle")->text(), "Quelvix");
    // At start the window is disconnected, and the state label shows this in German and in red.
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), "Getrennt");
    EXPECT_EQ(widget<QLabel>("lbl_ConnectionState")->styleSheet(), "color: red");
    EXPECT_TRUE(widget<QCheckBox>("chk_HideDirectJoints")->isChecked());
    EXPECT_EQ(widget<QDateEdit>("det_DateFilterStartDate")->date(), QDate::currentDate());
    EXPECT_EQ(widget<QDateEdit>("det_DateFilterEndDate")->date(), QDate::currentDate());
    // Constructing the window sets the process-wide pointer to it.
    EXPECT_EQ(mainWindowInstance, window.get());
}

// With no wrench connected, the wrench-dependent tool buttons are disabled and carry grey icons.
// The wrench menu button is greyed, and the start button is styled as the current page.
TEST_F(MainWindowTest, GreysWhatNeedsAWrench) {
    // Pairs a tool button's name with the grey resource icon it should hold.
    struct Greyed {
        const char* name;
        const QIcon* icon;
    };
    for (const Greyed& button :
         {Greyed{"tbtn_Reload", &iconReloadGrey}, Greyed{"tbtn_Save", &iconSaveGrey},
          Greyed{"tbtn_EditCalibration", &iconSettingsGrey},
          Greyed{"tbtn_EditDirectSettings", &iconSettingsGrey},
          Greyed{"tbtn_EditMessages", &iconSettingsGrey}, Greyed{"tbtn_EditWrenchParams", &iconSettingsGrey},
          Greyed{"tbtn_ShowOnlyConnectedFastenerData", &iconWrenchGrey}}) {
        auto* tool = widget<QToolButton>(button.name);
        EXPECT_FALSE(tool->isEnabled()) << button.name;
        // The expected icon must have loaded, so the cache-key comparison below compares real
        // icons.
        ASSERT_FALSE(button.icon->isNull());
        // Equal cache keys mean the button holds a copy of that same QIcon, not merely a
        // similar-looking picture.
        EXPECT_EQ(tool->icon().cacheKey(), button.icon->cacheKey()) << button.name;
    }
    EXPECT_FALSE(menuButton("btn_WrenchTab")->isEnabled());
    EXPECT_EQ(menuButton("btn_WrenchTab")->styleSheet(), kGreyStyle);
    EXPECT_EQ(menuButton("btn_StartTab")->styleSheet(), kCurrentStyle);
}

// The title is the version followed either by exactly eight lowercase hex digits or by "(not
// tracked)". WindowTitleTest pins down which revisions give which.
TEST_F(MainWindowTest, TitleCarriesTheVersionAndTheBuildsRevision) {
    const QRegularExpression title(R"(^Quelvix 4\.0 Rev\. ([0-9a-f]{8}|\(not tracked\))$)");
    EXPECT_TRUE(title.match(window->windowTitle()).hasMatch()) << window->windowTitle();
}

// Clicking the checkable Channel Manager button shows the dock panel and puts the machine into
// managed mode. A second click reverses both and logs the two transitions in order.
TEST_F(MainWindowTest, ChannelManagerButtonShowsAndHidesTheConnectionPanel) {
    QToolButton* channelManager = nullptr;
    auto* column = window->findChild<QVBoxLayout*>("verticalLayout_11");
    ASSERT_NE(column, nullptr);
    // The button has no object name to search for, so it is found by its text among the items of
    // that layout, and its centred alignment is checked there.
    for (int i = 0; i < column->count(); ++i) {
        if (auto* tool = qobject_cast<QToolButton*>(column->itemAt(i)->widget())) {
            if (tool->text() == "Channel Manager") {
                channelManager = tool;
                EXPECT_EQ(column->itemAt(i)->alignment(), Qt::AlignHCenter);
            }
        }
    }
    ASSERT_NE(channelManager, nullptr);
    EXPECT_TRUE(channelManager->isCheckable());
    EXPECT_EQ(channelManager->styleSheet(), "background-color:rgb(1, 124, 77); color:rgb(220, 220, 220);");
    // With no name given, findChild returns the first QDockWidget below the window.
    auto* panel = window->findChild<QDockWidget*>();
    ASSERT_NE(panel, nullptr);

    // As main does: the window stands, then the connection control runs.
    registerConnectionMetaTypes();
    window->show();
    window->connectDeviceController();
    // Before any click the panel is hidden and the machine is not in managed mode.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(window->machine().isManagedMode());

    std::string out;
    {
        // Output is captured across both clicks, so the log order can be checked once the capture
        // closes.
        testsupport::CapturedStream captured(1);
        channelManager->click();
        // The panel opens once the observer has stopped for it.
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible() && window->machine().isManagedMode(), kHandshakeMs);
        // The second click unchecks the button. The panel must hide and managed mode must end,
        // again within the handshake time.
        channelManager->click();
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible() && !window->machine().isManagedMode(), kHandshakeMs);
        out = captured.text();
    }
    // find() returns the first occurrence. Activation must come before deactivation in the
    // captured output.
    const std::size_t activated = out.find("Connection manager activated\n");
    const std::size_t deactivated = out.find("Connection manager deactivated\n");
    ASSERT_NE(activated, std::string::npos) << out;
    ASSERT_NE(deactivated, std::string::npos) << out;
    EXPECT_LT(activated, deactivated);

    // Closing happens under a quiet capture. close() returning true means the window accepted the
    // close.
    testsupport::CapturedStream quiet(1);
    EXPECT_TRUE(window->close());
}

// Runs without the fixture, so only the destructor's output is captured. Exactly these two lines
// must appear, and the process-wide pointer must be cleared.
TEST(MainWindowTeardownTest, WritesItsTwoLinesAndLetsGoOfTheProcessWidePointer) {
    std::unique_ptr<app_Quelvix> window;
    initQuelvixResources();
    {
        testsupport::CapturedStream quiet(1);
        window = std::make_unique<app_Quelvix>();
    }
    // The pointer is set by construction and checked again as null after destruction.
    ASSERT_EQ(mainWindowInstance, window.get());
    testsupport::CapturedStream out(1);
    window.reset();
    EXPECT_EQ(out.text(), "Quit pressed\nDestroying QXlib\n");
    EXPECT_EQ(mainWindowInstance, nullptr);
}

// ---- error boxes ----------------------------------------------------------------------------

struct ErrorBoxCase {
    // Names the case. The name shows in gtest's output and in the generated test name.
    const char* label;
    // The error code and message are passed together as a QXlib_error to the window's handler.
    int code;
    std::string message;
    // The icon, title and text expected of the single message box the handler shows.
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Lets gtest print the case's label instead of the raw bytes of the struct.
void PrintTo(const ErrorBoxCase& c, std::ostream* out) {
    *out << c.label;
}

class ErrorBoxTest : public MainWindowTest, public ::testing::WithParamInterface<ErrorBoxCase> {};

// Feeds one error to the handler and checks the one modal box it raises, including that its text
// is plain text.
TEST_P(ErrorBoxTest, ShowsTitleTextAndTheInternalLines) {
    const ErrorBoxCase& c = GetParam();
    // The responder records each modal message box and answers it, so the handler does not block
    // the test.
    testsupport::ModalDialogResponder responder;
    window->qxlibErrorHandling(QXlib_error(c.code, c.message));
    // One error must produce exactly one box.
    ASSERT_EQ(responder.boxes().size(), 1u);
    const auto& box = responder.boxes().front();
    EXPECT_EQ(box.icon, c.icon);
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.text, c.text);
    // Messages come from the wrench and the database: never read as markup.
    EXPECT_EQ(box.format, Qt::PlainText);
}

// The cases show how the box text is built: the description, a blank line, the internal name with
// the code as "NAME:(code):", then the message. Code 5 has an empty title and description but
// keeps the internal lines. Code 15 has no internal name, so the line reads "(15):". Code 22 is an
// Information box with no internal lines. Code 18, code 47 and code -1 all fall back to
// "Unbekannter Fehler". In the code 46 case the message is decoded as UTF-8, and its markup stays
// as literal text.
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorBoxTest,
    ::testing::Values(
        ErrorBoxCase{"UnknownDevice", 1, "void QXlib::QuelvStateMachine::WriteData(bool)",
                     QMessageBox::Critical, "Unbekanntes Gerät",
                     "Das angeschlossene Gerät ist nicht bekannt.\n\n"
                     "Interne Fehlerbezeichnung: QXLIB_ERR_UNKNOWN_DEVICE:(1):\n"
                     "Interne Fehlerbeschreibung: void QXlib::QuelvStateMachine::WriteData(bool)"},
        ErrorBoxCase{"ReturnCodeHasOnlyTheInternalLines", 5, "answer 7", QMessageBox::Critical, "",
                     "\n\nInterne Fehlerbezeichnung: QXLIB_ERR_RETCODE:(5):\n"
                     "Interne Fehlerbeschreibung: answer 7"},
        ErrorBoxCase{"NamelessCodeByNumber", 15, "seq", QMessageBox::Critical, "Ablaufplan nicht gefunden",
                     "Der Ablaufplan wurde nicht im Gerät gefunden.\n\n"
                     "Interne Fehlerbezeichnung: (15):\n"
                     "Interne Fehlerbeschreibung: seq"},
        ErrorBoxCase{"DatabaseErrorIsUnknownWithItsMessage", 18, "Database error in the connection loop",
                     QMessageBox::Critical, "Unbekannter Fehler",
                     "Ein unbekannter Fehler ist aufgetreten. Bitte kontaktieren Sie den Support.\n\n"
                     "Interne Fehlerbezeichnung: QXLIB_DB_ERR:(18):\n"
                     "Interne Fehlerbeschreibung: Database error in the connection loop"},
        ErrorBoxCase{"NoDatabaseIsANoticeWithoutInternalLines", 22, "empty: empty scheme",
                     QMessageBox::Information, "Keine Datenbank gefunden",
                     "Es wurde keine Datenbank gefunden. Eine leere Datenbank wird erstellt."},
        ErrorBoxCase{"UnknownSchema", 23, "Database scheme 1234abcd not supported by program.",
                     QMessageBox::Critical, "Unbekanntes Datenbankschema",
                     "Das Schema der vebundenen Datenbank ist nicht bekannt.\n\n"
                     "Interne Fehlerbezeichnung: QXLIB_DB_UNKNOWN_SCHEME:(23):\n"
                     "Interne Fehlerbeschreibung: Database scheme 1234abcd not supported by program."},
        ErrorBoxCase{"CodeAboveTheTable", 47, "x", QMessageBox::Critical, "Unbekannter Fehler",
                     "Ein unbekannter Fehler ist aufgetreten. Bitte kontaktieren Sie den Support.\n\n"
                     "Interne Fehlerbezeichnung: (47):\n"
                     "Interne Fehlerbeschreibung: x"},
        ErrorBoxCase{"NegativeCode", -1, "y", QMessageBox::Critical, "Unbekannter Fehler",
                     "Ein unbekannter Fehler ist aufgetreten. Bitte kontaktieren Sie den Support.\n\n"
                     "Interne Fehlerbezeichnung: (-1):\n"
                     "Interne Fehlerbeschreibung: y"},
        ErrorBoxCase{"MessageIsUtf8AndStaysText", 46, "Schl\xc3\xbcssel <b>7</b>", QMessageBox::Critical,
                     "Funktion nicht implementiert",
                     "Die ausgewählte Funktion ist noch nicht implementiert und steht derzeit nicht zur "
                     "Verfügung\n\n"
                     "Interne Fehlerbezeichnung: QXLIB_FUNCTION_NOT_IMPLEMENTED:(46):\n"
                     "Interne Fehlerbeschreibung: Schlüssel <b>7</b>"}),
    [](const ::testing::TestParamInfo<ErrorBoxCase>& info) { return std::string(info.param.label); });

// The window's own error signal reaches the handler. Because the box is counted right after the
// emit, the handler has run before emit returns.
TEST_F(MainWindowTest, ItsOwnErrorSignalEndsInTheBox) {
    testsupport::ModalDialogResponder responder;
    emit window->qxlibErrorOccured(QXlib_error(QXLIB_ERR_READ_ABORT, "read"));
    ASSERT_EQ(responder.boxes().size(), 1u);
    EXPECT_EQ(responder.boxes().front().title, "Lesevorgang abgebrochen");
}

// ---- window title ---------------------------------------------------------------------------

struct RevisionCase {
    // Names the case for output.
    const char* label;
    // The value put into the process-wide sourceRevision before the title is rebuilt.
    std::string revision;
    // The text expected after "Rev." in the title and in the settings dialog's revision label.
    QString shown;
};

void PrintTo(const RevisionCase& c, std::ostream* out) {
    *out << c.label;
}

// Saves the process-wide sourceRevision before the window is built and restores it after the
// window is gone, so the next test sees the original value.
class WindowTitleTest : public MainWindowTest, public ::testing::WithParamInterface<RevisionCase> {
protected:
    // The revision is saved before the base SetUp constructs the window.
    void SetUp() override {
        saved = sourceRevision;
        MainWindowTest::SetUp();
    }
    // The revision is restored only after the base TearDown has destroyed the window.
    void TearDown() override {
        MainWindowTest::TearDown();
        sourceRevision = saved;
    }
    std::string saved;
};

// The program settings window, a window of its own beside the main window.
QLabel* settingsLabel(const char* name) {
    // Returns the named label from the first top-level settings dialog, or nullptr when no such
    // dialog exists.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<dlg_QuelvixSettings*>(top) != nullptr) {
            return top->findChild<QLabel*>(QString::fromLatin1(name));
        }
    }
    return nullptr;
}

// Calling updateWindowTitle twice must give the same result. For example, a 40-character commit
// shows as "01234567" both times, in the title and in the settings dialog's revision label, while
// the version label stays "4.0.0".
TEST_P(WindowTitleTest, ShortensTheRevisionOnceAndForAllInTheTitleAndTheSettingsInfo) {
    sourceRevision = GetParam().revision;
    for (int call = 0; call < 2; ++call) {
        window->updateWindowTitle();
        EXPECT_EQ(window->windowTitle(), "Quelvix 4.0 Rev. " + GetParam().shown);
        QLabel* version = settingsLabel("lbl_ProgramVersion");
        QLabel* revision = settingsLabel("lbl_ProgramRevision");
        ASSERT_NE(version, nullptr);
        ASSERT_NE(revision, nullptr);
        EXPECT_EQ(version->text(), "4.0.0");
        EXPECT_EQ(revision->text(), GetParam().shown);
    }
}

// Inputs of 40 and 64 characters are cut to their first eight, and an input of exactly eight is
// kept as is. Inputs of 7, 12 and 39 characters, and the empty input, all show "(not tracked)".
INSTANTIATE_TEST_SUITE_P(
    Revisions, WindowTitleTest,
    ::testing::Values(RevisionCase{"FullCommit", "0123456789abcdef0123456789abcdef01234567", "01234567"},
                      RevisionCase{"LongerThanACommit", std::string(64, 'e'), "eeeeeeee"},
                      RevisionCase{"ExactlyEight", "89abcdef", "89abcdef"},
                      RevisionCase{"Seven", "89abcde", "(not tracked)"},
                      RevisionCase{"Twelve", "0123456789ab", "(not tracked)"},
                      RevisionCase{"ThirtyNine", std::string(39, 'a'), "(not tracked)"},
                      RevisionCase{"Empty", "", "(not tracked)"}),
    [](const ::testing::TestParamInfo<RevisionCase>& info) { return std::string(info.param.label); });

// ---- side menu ------------------------------------------------------------------------------

using PageSlot = void (app_Quelvix::*)();
using PageSignal = void (app_Quelvix::*)();

// One side-menu click. The device's type code and device type are set first, then the page's tab
// widgets are moved to subTab, then the slot is called. The expected results are the button marked
// current, the two stack indices, the single page signal, and the wrench button's state.
struct SideMenuCase {
    const char* label;
    // Written to the machine's device before the click. Together with deviceType it decides
    // whether the wrench button is enabled.
    int typeCode;
    int deviceType;
    int subTab;  // tab shown on the page's tab widget before the click
    // A click handler, called directly through the member pointer rather than by clicking.
    PageSlot slot;
    const char* button;
    // Expected index of stk_QuelvixTabs after the slot.
    int tabsPage;
    // Expected index of stk_QXLiveAndStandard. Only the live page uses 1.
    int viewPage;
    PageSignal signal;  // null: none
    // Expected enabled state of btn_WrenchTab. It is checked only when that button is not the
    // case's own.
    bool wrenchEnabled;
    QString wrenchStyle;  // when the wrench button is not the page's own
};

void PrintTo(const SideMenuCase& c, std::ostream* out) {
    *out << c.label;
}

class SideMenuTest : public MainWindowTest, public ::testing::WithParamInterface<SideMenuCase> {};

// Calls one page slot and checks the resulting stack pages, the state and style of all six menu
// buttons, and which page signals fired.
TEST_P(SideMenuTest, SwitchesPagesButtonsAndStyles) {
    const SideMenuCase& c = GetParam();
    // A reference into the window's machine, so the setters below change the device the slots
    // read.
    QXlib::QXlib_Device& device = window->machine().get_Device();
    device.set_TypeCode(c.typeCode);
    device.set_DeviceTypeKeepingRange(c.deviceType);
    // The same sub-tab goes to all three tab widgets. The slot then picks its signal by the
    // current tab: subTab 1 on the wrench page gives wrenchTabWrenchSettingsSelected.
    widget<QTabWidget>("tbw_Wrench")->setCurrentIndex(c.subTab);
    widget<QTabWidget>("tbw_Processes")->setCurrentIndex(c.subTab);
    widget<QTabWidget>("tbw_LiveMode")->setCurrentIndex(c.subTab);
    // Start from another page, so the slot's own effects show.
    for (const char* name : kSideMenu) {
        // Every menu button is disabled except start, so any enabled state seen afterwards was set
        // by the slot.
        menuButton(name)->setEnabled(name == std::string("btn_StartTab"));
    }

    // The seven page signals. Each gets a spy before the slot runs, so every emission is counted.
    const std::vector<PageSignal> pageSignals = {&app_Quelvix::startTabSelected,
                                                 &app_Quelvix::wrenchTabDirectSettingsSelected,
                                                 &app_Quelvix::wrenchTabWrenchSettingsSelected,
                                                 &app_Quelvix::programsTabFastenersSelected,
                                                 &app_Quelvix::programsTabSequencesSelected,
                                                 &app_Quelvix::dataTabSelected,
                                                 &app_Quelvix::liveModeTabSelected};
    // QSignalSpy is a QObject and cannot be copied, so the spies are held through unique_ptr.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (PageSignal pageSignal : pageSignals) {
        spies.push_back(std::make_unique<QSignalSpy>(window.get(), pageSignal));
    }

    (window.get()->*c.slot)();

    EXPECT_EQ(widget<QStackedWidget>("stk_QuelvixTabs")->currentIndex(), c.tabsPage);
    EXPECT_EQ(widget<QStackedWidget>("stk_QXLiveAndStandard")->currentIndex(), c.viewPage);
    for (const char* name : kSideMenu) {
        QPushButton* button = menuButton(name);
        // Compared as strings, because name and c.button are different pointers to equal text.
        if (name == std::string(c.button)) {
            EXPECT_FALSE(button->isEnabled()) << name;
            EXPECT_EQ(button->styleSheet(), kCurrentStyle) << name;
        } else if (name == std::string("btn_WrenchTab")) {
            EXPECT_EQ(button->isEnabled(), c.wrenchEnabled);
            EXPECT_EQ(button->styleSheet(), c.wrenchStyle);
        } else {
            EXPECT_TRUE(button->isEnabled()) << name;
            EXPECT_EQ(button->styleSheet(), kAvailableStyle) << name;
        }
    }
    // The case's signal must fire exactly once and every other signal must stay silent. A null
    // signal means all seven stay at zero.
    for (std::size_t i = 0; i < pageSignals.size(); ++i) {
        EXPECT_EQ(spies[i]->count(), pageSignals[i] == c.signal ? 1 : 0) << "signal " << i;
    }
    // The live slot returns tbw_LiveMode to tab 0 even though the case set tab 1.
    if (c.slot == &app_Quelvix::on_btn_LiveMode_clicked) {
        EXPECT_EQ(widget<QTabWidget>("tbw_LiveMode")->currentIndex(), 0);
    }
}

// From the cases: type code 255 with device type -1 greys the wrench button. Code 20 with type 5
// leaves it available, while 21 with type 5 greys it. On the workflows and live pages, type 5 with
// code 21 gives the available style, and type -1 gives grey. In the two wrench-page cases the
// wrench button is the current one, so their last two fields are never checked.
INSTANTIATE_TEST_SUITE_P(
    Pages, SideMenuTest,
    ::testing::Values(
        SideMenuCase{"StartWithoutWrench", 255, -1, 0, &app_Quelvix::on_btn_StartTab_clicked, "btn_StartTab",
                     0, 0, &app_Quelvix::startTabSelected, false, kGreyStyle},
        SideMenuCase{"StartWithSupportedWrench", 20, 5, 0, &app_Quelvix::on_btn_StartTab_clicked,
                     "btn_StartTab", 0, 0, &app_Quelvix::startTabSelected, true, kAvailableStyle},
        SideMenuCase{"StartWithUnsupportedWrench", 21, 5, 0, &app_Quelvix::on_btn_StartTab_clicked,
                     "btn_StartTab", 0, 0, &app_Quelvix::startTabSelected, false, kGreyStyle},
        SideMenuCase{"WrenchDirectSettings", 255, -1, 0, &app_Quelvix::on_btn_WrenchTab_clicked,
                     "btn_WrenchTab", 1, 0, &app_Quelvix::wrenchTabDirectSettingsSelected, false,
                     kCurrentStyle},
        SideMenuCase{"WrenchParameters", 3, 10, 1, &app_Quelvix::on_btn_WrenchTab_clicked, "btn_WrenchTab", 1,
                     0, &app_Quelvix::wrenchTabWrenchSettingsSelected, false, kCurrentStyle},
        SideMenuCase{"ProgramsJointSettings", 255, -1, 0, &app_Quelvix::on_btn_ProgramsTab_clicked,
                     "btn_ProgramsTab", 2, 0, &app_Quelvix::programsTabFastenersSelected, false, kGreyStyle},
        SideMenuCase{"ProgramsSequences", 18, 3, 1, &app_Quelvix::on_btn_ProgramsTab_clicked,
                     "btn_ProgramsTab", 2, 0, &app_Quelvix::programsTabSequencesSelected, true,
                     kAvailableStyle},
        SideMenuCase{"DataWithSupportedWrench", 96, 40, 0, &app_Quelvix::on_btn_DataTab_clicked,
                     "btn_DataTab", 3, 0, &app_Quelvix::dataTabSelected, true, kAvailableStyle},
        SideMenuCase{"DataWithoutWrench", 255, -1, 0, &app_Quelvix::on_btn_DataTab_clicked, "btn_DataTab", 3,
                     0, &app_Quelvix::dataTabSelected, false, kGreyStyle},
        // The workflows and live pages grey the wrench button by the device type, not the code.
        SideMenuCase{"WorkflowsUnsupportedCodeWithType", 21, 5, 0, &app_Quelvix::on_btn_Workflows_clicked,
                     "btn_Workflows", 4, 0, nullptr, false, kAvailableStyle},
        SideMenuCase{"WorkflowsWithoutType", 255, -1, 0, &app_Quelvix::on_btn_Workflows_clicked,
                     "btn_Workflows", 4, 0, nullptr, false, kGreyStyle},
        SideMenuCase{"LiveSupportedCodeWithoutType", 20, -1, 1, &app_Quelvix::on_btn_LiveMode_clicked,
                     "btn_LiveMode", 5, 1, &app_Quelvix::liveModeTabSelected, true, kGreyStyle}),
    [](const ::testing::TestParamInfo<SideMenuCase>& info) { return std::string(info.param.label); });

}  // namespace
