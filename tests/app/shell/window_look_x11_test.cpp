// The program as a user sees it on Linux: the real main window and its dialogs on a private X
// server (xcb, no window manager, no desktop theme), with the style, palette and font the program
// gives itself at its start. Controls show their state and text, every text fits its widget and
// every control lies whole inside its parent's frame in each completed language, every open
// drop-down list shows its current item, and widgets whose form gives no font have the
// application font.
// Each page, dialog and open list is also written as a PNG picture into the build folder
// (window-look/), for anyone to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ApplicationLook.h"
#include "ApplicationStyle.h"
#include "Connection.h"
#include "QuelvixResources.h"
#include "app/shell/column_texts.h"
#include "app/shell/main_window_access.h"
#include "app/shell/main_window_fixture.h"
#include "store/StoreState.h"
#include "support/modal_dialog_responder.h"
#include "support/x11_widget_application.h"
#include "translations/completed_languages.h"
#include "translations/language_choice.h"
#include "window_contrast.h"
#include "window_frame.h"
#include "window_look.h"

namespace {

using Access = app_QuelvixTestAccess;
using windowlook::TextProblem;

// The widget application on a private server, started as Quelvix4's main starts it.
const auto* const lookApplication = ::testing::AddGlobalTestEnvironment(new testsupport::X11WidgetApplication(
    "window_look_x11_test",
    {[] { QApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles); },
     [] {
         initQuelvixResources();
         applyApplicationLook();
     },
     {}},
    // A screen that holds the main window with its connection panel.
    testsupport::XvfbServer::Options{false, 1920, 1080}));

// Only a hang guard: every wait ends as soon as its condition holds.
constexpr int kHangGuardMs = 60000;

// Where the pictures go: window-look/<language>/ in the test's build folder.
QString pictureFolder(const char* language) {
    const QString folder = QStringLiteral(QUELVIX_LOOK_DIR "/") + QLatin1String(language);
    QDir().mkpath(folder);
    return folder;
}

void savePicture(QWidget* window, const QString& folder, const QString& name) {
    // Little compression: the pictures are for looking at, and many are written.
    EXPECT_TRUE(window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG", 80))
        << name.toStdString();
}

// The real window on a database of its own, shown as the program shows it.
class LookWindow : public FreshStoreWindowFixture {
protected:
    void SetUp() override {
        FreshStoreWindowFixture::SetUp();
        if (window) {
            showWindow(window.get());
        }
    }

    static void showWindow(QWidget* shown) {
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown, kHangGuardMs));
        windowlook::settle();
    }

    // Opens the program settings with the window's tool button, as a user does; `look` looks at
    // the open window, which Abbrechen then closes.
    void inProgramSettings(const std::function<void(QWidget&)>& look) {
        testsupport::ModalDialogResponder responder;
        bool opened = false;
        responder.setWindowHandler("dlg_QuelvixSettings", [&](QWidget& settings) {
            opened = true;
            windowlook::settle();
            look(settings);
            settings.findChild<QPushButton*>(QStringLiteral("btn_Reject"))->click();
        });
        QTest::mouseClick(widget<QToolButton>(QStringLiteral("tbtn_ProgramSettings")), Qt::LeftButton);
        EXPECT_TRUE(opened);
    }

    // The windows the main window owns besides itself, by a name for the pictures.
    std::vector<std::pair<QString, QWidget*>> ownedWindows() {
        return {{QStringLiteral("joint-editor"), &Access::jointEditor(*window)},
                {QStringLiteral("sequence-editor"), &Access::sequenceEditor(*window)},
                {QStringLiteral("statistics"), &Access::statistics(*window)},
                {QStringLiteral("sequence-history"), &Access::sequenceHistory(*window)},
                {QStringLiteral("joint-history"), &Access::jointHistory(*window)},
                {QStringLiteral("export-chooser"), Access::settings(*window).getExportSelection()},
                {QStringLiteral("assembly-object-question"), &Access::assemblyObject(*window)}};
    }
};

// ---- controls show their state ----------------------------------------------------------------

// A dark share above this is a control drawn as a dark block.
constexpr double kDarkBlock = 0.5;
// A mark drawn into an indicator changes at least this many of its pixels.
constexpr int kMarkPixels = 6;
// Text on a field differs from the field at least by this much luminance (of 255); disabled text
// is drawn paler.
constexpr int kTextContrast = 120;
constexpr int kDisabledTextContrast = 35;

// Enables or disables a widget for a look at it: enabled, with every widget around it enabled
// too (a page may disable a whole group); disabled by itself. Puts everything back when it goes.
class EnabledState {
public:
    EnabledState(QWidget* widget, bool enabled) {
        for (QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
            if (enabled || w == widget) {
                before_.push_back({w, !w->testAttribute(Qt::WA_ForceDisabled)});
                w->setEnabled(enabled);
            }
        }
    }
    ~EnabledState() {
        for (auto it = before_.rbegin(); it != before_.rend(); ++it) {
            it->first->setEnabled(it->second);
        }
    }
    EnabledState(const EnabledState&) = delete;
    EnabledState& operator=(const EnabledState&) = delete;

private:
    std::vector<std::pair<QWidget*, bool>> before_;
};

// The indicator of a check box or radio button grabbed checked and not, enabled and not: none
// is a dark block, and checked differs from unchecked where the indicator is. `uncheck` takes
// the mark away (a radio button of an exclusive group by checking its neighbour).
void expectIndicatorShowsState(QAbstractButton* button, const std::function<void()>& uncheck) {
    SCOPED_TRACE(button->objectName().toStdString());
    const bool wasChecked = button->isChecked();
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        const EnabledState state(button, enabled);
        button->setChecked(true);
        const QImage checked = windowlook::picture(button);
        uncheck();
        const QImage unchecked = windowlook::picture(button);
        const QRect indicator = windowlook::indicatorRect(button);
        ASSERT_FALSE(indicator.isEmpty());
        EXPECT_LT(windowlook::darkShare(checked, indicator), kDarkBlock);
        EXPECT_LT(windowlook::darkShare(unchecked, indicator), kDarkBlock);
        EXPECT_GE(windowlook::differingPixels(checked, unchecked, indicator), kMarkPixels);
    }
    button->setChecked(wasChecked);
}

void expectCheckBoxShowsState(QCheckBox* box) {
    expectIndicatorShowsState(box, [box] { box->setChecked(false); });
}

// Each step button is no dark block and shows its arrow, enabled and disabled.
void expectArrowsShown(QAbstractSpinBox* box) {
    SCOPED_TRACE(box->objectName().toStdString());
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        const EnabledState state(box, enabled);
        const QImage image = windowlook::picture(box);
        for (const QRect& button : windowlook::stepButtonRects(box)) {
            ASSERT_FALSE(button.isEmpty());
            EXPECT_LT(windowlook::darkShare(image, button), kDarkBlock);
            EXPECT_GE(windowlook::contrastOnField(image, button), kDisabledTextContrast);
        }
    }
}

// The combo box's current text stands out from its field, enabled (clearly) and disabled (paler),
// and its arrow is no dark block.
void expectComboTextReadable(QComboBox* combo) {
    SCOPED_TRACE(combo->objectName().toStdString());
    ASSERT_FALSE(combo->currentText().isEmpty());
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        const EnabledState state(combo, enabled);
        const QImage image = windowlook::picture(combo);
        const QRect text = windowlook::comboTextRect(combo);
        EXPECT_LT(windowlook::darkShare(image, text), kDarkBlock);
        EXPECT_GE(windowlook::contrastOnField(image, text), enabled ? kTextContrast : kDisabledTextContrast);
        EXPECT_LT(windowlook::darkShare(image, windowlook::comboArrowRect(combo)), kDarkBlock);
    }
}

// The program under the base style it finds: Qt's default (Fusion), or another one that a desktop
// may set (Qt's own Windows style stands in for it).
class ControlsShowTheirState : public LookWindow, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        QApplication::setStyle(QStyleFactory::create(QLatin1String(GetParam())));
        applyApplicationLook();
        LookWindow::SetUp();
    }
    void TearDown() override {
        LookWindow::TearDown();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        applyApplicationLook();
    }
};

TEST_P(ControlsShowTheirState, InTheProgramSettings) {
    ASSERT_NE(dynamic_cast<ApplicationStyle*>(QApplication::style()), nullptr);
    inProgramSettings([](QWidget& settings) {
        auto* confirm = settings.findChild<QCheckBox*>(QStringLiteral("chk_ConfirmDeleteData"));
        auto* logOutput = settings.findChild<QGroupBox*>(QStringLiteral("grp_LogOutput"));
        auto* commLog = settings.findChild<QRadioButton*>(QStringLiteral("rb_CommLogOnly"));
        auto* fullLog = settings.findChild<QRadioButton*>(QStringLiteral("rb_FullLog"));
        auto* logLevels = settings.findChild<QButtonGroup*>(QStringLiteral("btn_grp_LogOutput"));
        ASSERT_TRUE(confirm && logOutput && commLog && fullLog && logLevels);
        expectCheckBoxShowsState(confirm);
        // The log output group switches the program's diagnostics at once: it is only looked at.
        const QSignalBlocker quietGroup(logOutput);
        const QSignalBlocker quietLevels(logLevels);
        const QSignalBlocker quietCommLog(commLog);
        const QSignalBlocker quietFullLog(fullLog);
        logOutput->setChecked(true);
        expectIndicatorShowsState(commLog, [fullLog] { fullLog->setChecked(true); });
        logOutput->setChecked(false);
        for (const char* name : {"spn_TorqueDefaultTolUpperLimit", "spn_Bt_COM_Port"}) {
            auto* box = settings.findChild<QSpinBox*>(QLatin1String(name));
            ASSERT_NE(box, nullptr) << name;
            expectArrowsShown(box);
        }
    });
}

TEST_P(ControlsShowTheirState, OnTheDataPage) {
    QTest::mouseClick(widget<QPushButton>(QStringLiteral("btn_DataTab")), Qt::LeftButton);
    windowlook::settle();
    expectCheckBoxShowsState(widget<QCheckBox>(QStringLiteral("chk_ShowOnlyIO")));
    expectCheckBoxShowsState(widget<QCheckBox>(QStringLiteral("chk_ShowOnlyNIO")));
    expectComboTextReadable(widget<QComboBox>(QStringLiteral("cmbSearch")));
    for (const char* name : {"det_DateFilterStartDate", "det_DateFilterEndDate"}) {
        expectArrowsShown(widget<QDateEdit>(QLatin1String(name)));
    }
}

TEST_P(ControlsShowTheirState, OnThe847WrenchPage) {
    widget<QStackedWidget>(QStringLiteral("stk_QuelvixTabs"))->setCurrentIndex(1);
    widget<QStackedWidget>(QStringLiteral("stk_DirectSettingsDisplay"))->setCurrentIndex(0);
    windowlook::settle();
    for (const char* name : {"cmb_MeasurementMode", "cmb_MeasMode847", "cmb_DirectUnit", "cmb_TorqueEvalMode",
                             "cmb_Extension"}) {
        expectComboTextReadable(widget<QComboBox>(QLatin1String(name)));
    }
    expectArrowsShown(widget<QAbstractSpinBox>(QStringLiteral("dspn_TargetTorque")));
    expectArrowsShown(widget<QAbstractSpinBox>(QStringLiteral("spn_Prewarning")));
}

INSTANTIATE_TEST_SUITE_P(BaseStyle, ControlsShowTheirState, ::testing::Values("Fusion", "Windows"));

// A desktop that prefers dark colours: the program keeps its style's light ones, since the forms
// draw light backgrounds of their own.
class DesktopColours : public LookWindow {
protected:
    void SetUp() override {
        QPalette dark(QColor(53, 53, 53));
        for (const QPalette::ColorRole light : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            dark.setColor(light, QColor(230, 230, 230));
        }
        dark.setColor(QPalette::Base, QColor(35, 35, 35));
        QApplication::setPalette(dark);
        applyApplicationLook();
        LookWindow::SetUp();
    }
};

TEST_F(DesktopColours, GiveWayToTheStylesLightOnesUnderTheForms) {
    inProgramSettings([](QWidget& settings) {
        // A caption without a colour of its own, on its group's light background.
        auto* caption = settings.findChild<QLabel*>(QStringLiteral("lbl_DefaultTolTorqueText"));
        ASSERT_NE(caption, nullptr);
        ASSERT_TRUE(caption->styleSheet().isEmpty());
        EXPECT_GE(windowlook::contrastOnField(windowlook::picture(caption), caption->rect()), kTextContrast);
    });
}

// ---- open lists -----------------------------------------------------------------------------

using OpenLists = LookWindow;

// Every drop-down list of the joint editor (on each family's page) and of the main window (on each
// page a user reaches), opened as a user opens it: the item it marks, the current one, stands out
// from what is behind it by 3:1, as every other text. A picture of each open list goes into
// window-look/de/lists/.
TEST_F(OpenLists, ShowTheirCurrentItem) {
    const QString folder = pictureFolder("de") + QStringLiteral("/lists");
    QDir().mkpath(folder);
    std::set<QString> looked;
    const auto lookAtLists = [&](const QString& owner, QWidget* top) {
        for (QComboBox* combo : top->findChildren<QComboBox*>()) {
            const QString name = owner + QLatin1Char('-') + combo->objectName();
            if (!combo->isVisible() || combo->currentIndex() < 0 || looked.count(name) != 0) {
                continue;
            }
            looked.insert(name);
            // Lists that the page opens only in some states are opened all the same.
            const EnabledState enabled(combo, true);
            const windowcontrast::OpenList open = windowcontrast::openList(combo);
            EXPECT_TRUE(
                open.picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG", 80));
            EXPECT_GE(open.currentItemContrast, windowcontrast::kReadable)
                << name.toStdString() << ": \"" << combo->currentText().toStdString() << "\"";
        }
    };
    // Whatever a family's defaults would ask is answered.
    testsupport::ModalDialogResponder boxes;
    QWidget& joints = Access::jointEditor(*window);
    showWindow(&joints);
    auto* deviceType = joints.findChild<QComboBox*>(QStringLiteral("cmb_DeviceType"));
    ASSERT_NE(deviceType, nullptr);
    for (int device = 1; device < deviceType->count(); ++device) {
        deviceType->setCurrentIndex(device);
        windowlook::settle();
        lookAtLists(QStringLiteral("joint-editor"), &joints);
    }
    deviceType->setCurrentIndex(0);
    joints.hide();
    windowlook::forEachPage(window.get(), windowlook::reachableInMainWindow, [&](const QString&) {
        lookAtLists(QStringLiteral("main-window"), window.get());
    });
    // The lists the look was found wanting in, and one of the main window's.
    for (const char* name : {"joint-editor-cmb_DeviceType", "joint-editor-cmb_MeasurementMode847",
                             "joint-editor-cmb_TorqueUnit874", "main-window-cmbSearch"}) {
        EXPECT_EQ(looked.count(QLatin1String(name)), 1u) << name;
    }
}

// ---- fonts ----------------------------------------------------------------------------------

using ApplicationFont = LookWindow;

// True when the widget or one around it up to its window was given a font: by its form, by the
// code or by a style sheet.
bool fontGivenAround(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_SetFont)) {
            return true;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return false;
}

TEST_F(ApplicationFont, IsElevenPixelsOfItsFamilyOnEveryWidgetGivenNoFont) {
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), kApplicationFontFamily)
        << "the font family is installed by scripts/setup.sh";
    std::vector<QWidget*> windows = {window.get()};
    for (const auto& owned : ownedWindows()) {
        windows.push_back(owned.second);
    }
    int looked = 0;
    auto lookAt = [&looked](QWidget* top) {
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (fontGivenAround(w)) {
                continue;
            }
            ++looked;
            const QFontInfo font(w->font());
            EXPECT_EQ(font.pixelSize(), kApplicationFontPixelSize) << w->objectName().toStdString();
            EXPECT_EQ(font.family().toStdString(), kApplicationFontFamily) << w->objectName().toStdString();
        }
    };
    for (QWidget* top : windows) {
        lookAt(top);
    }
    inProgramSettings([&](QWidget& settings) { lookAt(&settings); });
    EXPECT_GT(looked, 0);
    // Widgets that name the Windows dialog font are drawn in the same family.
    auto* range = widget<QLabel>(QStringLiteral("lbl_MeasurementRange"));
    ASSERT_EQ(range->font().family(), QStringLiteral("MS Shell Dlg 2"));
    EXPECT_EQ(QFontInfo(range->font()).family().toStdString(), kApplicationFontFamily);
}

// ---- the connection panel -------------------------------------------------------------------

using ConnectionPanel = LookWindow;

TEST_F(ConnectionPanel, WidensTheWindowWhileShownAndGivesTheWidthBack) {
    auto* dock = window->findChild<QDockWidget*>();
    ASSERT_NE(dock, nullptr);
    window->on_btn_StartTab_clicked();
    windowlook::settle();
    auto* central = widget(QStringLiteral("centralWidget"));
    const int widthBefore = window->width();
    const int centralBefore = central->width();
    dock->show();
    windowlook::settle();
    // The panel's room comes from the window, not from the pages.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() >= widthBefore + dock->width(); }, kHangGuardMs))
        << window->width() << " < " << widthBefore << " + " << dock->width();
    windowlook::settle();
    EXPECT_EQ(central->width(), centralBefore);
    EXPECT_LE(central->geometry().right(), central->parentWidget()->rect().right());
    for (const char* name : {"tre_SequencesAndFastenersInDB", "tre_WrenchSequencesAndFasteners"}) {
        for (const std::string& cut :
             columntexts::cutHeaderTexts(widget<QTreeView>(QLatin1String(name))->header(), name)) {
            ADD_FAILURE() << cut;
        }
    }
    savePicture(window.get(), pictureFolder("de"), QStringLiteral("main-window-connection-panel"));
    dock->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == widthBefore; }, kHangGuardMs))
        << window->width();
    windowlook::settle();
    EXPECT_EQ(central->width(), centralBefore);
}

// ---- texts fit, in every completed language ------------------------------------------------

struct Language {
    const char* code;
    int index;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

std::vector<Language> everyLanguage() {
    std::vector<Language> languages = {{"de", 0}};
    for (const auto& completed : translations::completedLanguages()) {
        languages.push_back({completed.code, completed.index});
    }
    return languages;
}

bool everyPage(const QWidget*) {
    return true;
}

// Texts that may stay as they are, with the reason: none so far.
struct Exception {
    const char* window;
    const char* object;
    const char* reason;
};
const std::vector<Exception> kExceptions = {};

bool excepted(const QString& window, const TextProblem& problem) {
    for (const Exception& exception : kExceptions) {
        if (window == QLatin1String(exception.window) && problem.object == QLatin1String(exception.object)) {
            return true;
        }
    }
    return false;
}

class TextsFit : public LookWindow, public ::testing::WithParamInterface<Language> {
protected:
    // Looks at the window's texts and controls in each of its pages (writing a picture of each),
    // and notes what does not fit once per widget and fault.
    void lookAt(const QString& name, QWidget* top, const std::function<bool(const QWidget*)>& reachable) {
        windowlook::forEachPage(top, reachable, [&](const QString& shown) {
            savePicture(top, folder, shown.isEmpty() ? name : name + QLatin1Char('-') + shown);
            note(name, top);
        });
    }

    // What does not fit in the window as it is shown now: texts, and controls cut by their frame.
    void note(const QString& name, QWidget* top) {
        std::vector<TextProblem> found = windowlook::textProblems(top);
        for (const windowlook::FrameProblem& problem : windowlook::frameProblems(top)) {
            found.push_back({problem.object, QString(), problem.what});
        }
        for (const TextProblem& problem : found) {
            if (!excepted(name, problem)) {
                problems[name + QLatin1Char(' ') + problem.object + QLatin1Char(' ') + problem.what] =
                    problem.text;
            }
        }
    }

    QString folder;
    std::map<QString, QString> problems;
};

TEST_P(TextsFit, InEveryForm) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Point sizes grow with the logical resolution; the forms were laid out for 96 dots per inch.
    ASSERT_GE(screen->logicalDotsPerInchY(), 96.0);
    RecordProperty("logical_dpi", std::to_string(screen->logicalDotsPerInchY()));
    folder = pictureFolder(GetParam().code);
    if (GetParam().index != 0) {
        ASSERT_FALSE(chooseProgramLanguage(*window, GetParam().index).isEmpty());
    }
    showWindow(window.get());
    lookAt(QStringLiteral("main-window"), window.get(), windowlook::reachableInMainWindow);
    inProgramSettings([&](QWidget& settings) {
        // Only its first page is ever shown.
        savePicture(&settings, folder, QStringLiteral("settings"));
        note(QStringLiteral("settings"), &settings);
    });
    for (const auto& owned : ownedWindows()) {
        showWindow(owned.second);
        lookAt(owned.first, owned.second, everyPage);
        owned.second->hide();
    }
    {
        // The keystroke transfer's dialog lives only while its button's slot runs it.
        bool opened = false;
        testsupport::ModalDialogResponder responder([&](QDialog& dialog) {
            opened = true;
            windowlook::settle();
            lookAt(QStringLiteral("keystroke-transfer"), &dialog, everyPage);
            dialog.reject();
        });
        QMetaObject::invokeMethod(window.get(), "on_tbtn_virtualKeyboard_clicked", Q_ARG(bool, false));
        EXPECT_TRUE(opened);
    }
    for (const auto& problem : problems) {
        ADD_FAILURE() << problem.first.toStdString() << ": \"" << problem.second.toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Language, TextsFit, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });

}  // namespace
