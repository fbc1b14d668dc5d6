// The main window and the statistics window on the screen they are shown on, on a private X
// server: on a laptop's 1366×768 screen, with a window manager (openbox, which frames the windows)
// and a desktop bar across the top, both fit the screen's available area and every part of them
// can be scrolled into view; on a screen that holds the main window's 1200×960 nothing changes.
// The connection panel widens the window by the room it takes, so the pages keep their width.
// Pictures of both windows on the small screen go into window-look/<language>/ of the build
// folder.
//
// The program is built twice, once per screen (QUELVIX_SCREEN_WIDTH × QUELVIX_SCREEN_HEIGHT).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ApplicationLook.h"
#include "QuelvixResources.h"
#include "app/shell/column_texts.h"
#include "app/shell/main_window_access.h"
#include "app/shell/main_window_fixture.h"
#include "store/StoreState.h"
#include "support/x11_widget_application.h"
#include "translations/completed_languages.h"
#include "translations/language_choice.h"

namespace {

using Access = app_QuelvixTestAccess;

constexpr int kScreenWidth = QUELVIX_SCREEN_WIDTH;
constexpr int kScreenHeight = QUELVIX_SCREEN_HEIGHT;
// A desktop bar across the top of the small screen: what it leaves is the available area.
constexpr int kDesktopBar = 24;
constexpr bool kSmallScreen = kScreenHeight < 960;

const auto* const screenApplication =
    ::testing::AddGlobalTestEnvironment(new testsupport::X11WidgetApplication(
        "window_screen_x11_test",
        {[] { QApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles); },
         [] {
             initQuelvixResources();
             applyApplicationLook();
         },
         {}},
        testsupport::XvfbServer::Options{kSmallScreen, kScreenWidth, kScreenHeight,
                                         kSmallScreen ? kDesktopBar : 0}));

// Only a hang guard: every wait ends as soon as its condition holds.
constexpr int kHangGuardMs = 60000;

void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QRect globalRect(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

std::string shown(const QRect& rect) {
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "+" +
           std::to_string(rect.x()) + "+" + std::to_string(rect.y());
}

std::string nameOf(const QWidget* widget) {
    const QString name = widget->objectName();
    return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name).toStdString();
}

// The part of a window a user can bring into sight: the viewport of the scroll area that holds
// the window's content, or the whole window when its content does not scroll.
struct Reach {
    QWidget* window;

    QScrollArea* area() const {
        return qobject_cast<QScrollArea*>(qobject_cast<QMainWindow*>(window)->centralWidget());
    }
    QRect visible() const { return area() ? globalRect(area()->viewport()) : globalRect(window); }
    bool inContent(const QWidget* widget) const {
        return area() != nullptr && area()->widget() != nullptr && area()->widget()->isAncestorOf(widget);
    }

    // Every widget the user sees of the window can be brought into sight inside the screen's
    // available area: scrolled to, when it lies in the scrolling content. One line per widget
    // that cannot.
    std::vector<std::string> unreachable(const QRect& available) const {
        std::vector<std::string> faults;
        if (!available.contains(visible())) {
            faults.push_back("the visible part " + shown(visible()) + " leaves the available area");
        }
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->isWindow() || widget->width() <= 0 || widget->height() <= 0) {
                continue;
            }
            if (inContent(widget)) {
                QWidget* content = area()->widget();
                const QRect inside(widget->mapTo(content, QPoint(0, 0)), widget->size());
                if (!content->rect().contains(inside)) {
                    faults.push_back(nameOf(widget) + " " + shown(inside) + " lies outside the content " +
                                     shown(content->rect()));
                    continue;
                }
                if (widget->width() > area()->viewport()->width() ||
                    widget->height() > area()->viewport()->height()) {
                    continue;  // a container larger than the view: its parts are looked at one by one
                }
                area()->ensureWidgetVisible(widget, 0, 0);
            }
            const QRect at = globalRect(widget);
            const QRect room = inContent(widget) ? visible() : globalRect(window);
            if (!room.contains(at) || !available.contains(at)) {
                faults.push_back(nameOf(widget) + " at " + shown(at) + " cannot be brought into " +
                                 shown(room.intersected(available)));
            }
        }
        if (area() != nullptr) {
            area()->ensureVisible(0, 0);
        }
        return faults;
    }

    bool showsScrollBar() const {
        return area() != nullptr &&
               (area()->horizontalScrollBar()->isVisible() || area()->verticalScrollBar()->isVisible());
    }
};

// The real main window on a database of its own, fitted to its screen and shown as the
// program's start does it.
class ScreenWindow : public FreshStoreWindowFixture {
protected:
    void start() {
        formMinimum = window->minimumSize();
        formGeometry = window->geometry();
        window->fitToScreen();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kHangGuardMs));
        settle();
    }

    QRect available() const { return window->screen()->availableGeometry(); }

    // Shows a page of the main stack with its tab button's slot (the wrench tab's button is off
    // without a wrench: its page is shown straight).
    void showPage(const char* page) {
        const QLatin1String name(page);
        if (name == QLatin1String("StartPage")) {
            window->on_btn_StartTab_clicked();
        } else if (name == QLatin1String("DataPage")) {
            window->on_btn_DataTab_clicked();
        } else {
            widget<QStackedWidget>(QStringLiteral("stk_QuelvixTabs"))->setCurrentWidget(widget(name));
        }
        settle();
    }

    // Results of one joint setting (50 N·m, ±5 %) measured now, put into the window's database.
    void storeResults(const std::vector<int>& thousandths) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open("quelvix4.db", &db), SQLITE_OK);
        auto run = [db](char* sql) {
            char* error = nullptr;
            EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK)
                << sql << ": " << (error ? error : "");
            sqlite3_free(error);
            sqlite3_free(sql);
        };
        run(sqlite3_mprintf("insert into sequence (name) values ('S')"));
        const sqlite3_int64 sequence = sqlite3_last_insert_rowid(db);
        run(sqlite3_mprintf(
            "insert into joint_setting (unit, method, tolerance_fun, torque, angle, tol_lower, tol_upper, "
            "attention, extension, name, memid, mode, is_direct) values (0, 1, 1, 50, 0, 5, 5, 0, "
            "0, 'M8', 0, 0, 0)"));
        const sqlite3_int64 joint = sqlite3_last_insert_rowid(db);
        const long long now = QDateTime::currentDateTime().toSecsSinceEpoch();
        for (int torque : thousandths) {
            run(sqlite3_mprintf(
                "insert into joint_data (serno, time, max_torque, max_angle, sequence_id, settings_id, "
                "result) values (12, %lld, %d, 0, %lld, %lld, 1)",
                now, torque, static_cast<long long>(sequence), static_cast<long long>(joint)));
        }
        sqlite3_close(db);
    }

    // Opens the statistics of the first result from the data tab, as a user does.
    dlg_Statistik& openStatistics() {
        window->on_btn_DataTab_clicked();
        settle();
        auto* table = widget<QTableView>(QStringLiteral("tbl_FastenerDataView"));
        if (QScrollArea* area = Reach{window.get()}.area()) {
            area->ensureWidgetVisible(table, 0, 0);
        }
        EXPECT_GT(table->model()->rowCount(), 0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(table->model()->index(0, 1)).center());
        auto* statistics = widget<QToolButton>(QStringLiteral("tbtn_ColumnConfig"));
        EXPECT_TRUE(statistics->isEnabled());
        QTest::mouseClick(statistics, Qt::LeftButton);
        dlg_Statistik& dialog = Access::statistics(*window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog, kHangGuardMs));
        settle();
        return dialog;
    }

    QSize formMinimum;
    QRect formGeometry;
};

const std::vector<int> kResults = {49500, 50250, 51000, 48750, 50500};

#if QUELVIX_SCREEN_HEIGHT < 960

// ---- a screen smaller than the window: 1366×768, a desktop bar at the top ---------------------

using SmallScreen = ScreenWindow;

QString pictureFolder(const char* language) {
    const QString folder = QStringLiteral(QUELVIX_LOOK_DIR "/") + QLatin1String(language);
    QDir().mkpath(folder);
    return folder;
}

TEST_F(SmallScreen, TheMainWindowFitsTheAvailableAreaAndEveryPageScrollsIntoIt) {
    ASSERT_EQ(available(), QRect(0, kDesktopBar, kScreenWidth, kScreenHeight - kDesktopBar));
    start();
    EXPECT_TRUE(available().contains(window->frameGeometry()))
        << shown(window->frameGeometry()) << " in " << shown(available());
    EXPECT_LE(window->minimumHeight(), available().height());
    // The screen is wide enough for the form and the scroll bar beside it.
    EXPECT_EQ(widget(QStringLiteral("centralWidget"))->width(), 1200);
    EXPECT_EQ(widget(QStringLiteral("centralWidget"))->height(), 960)
        << "the content is squeezed, not scrolled";
    const Reach reach{window.get()};
    for (const char* page : {"StartPage", "SettingsPage", "DataPage"}) {
        SCOPED_TRACE(page);
        showPage(page);
        for (const std::string& fault : reach.unreachable(available())) {
            ADD_FAILURE() << fault;
        }
    }
}

TEST_F(SmallScreen, TheChannelManagerButtonAndTheTablesEndsCanBeScrolledToAndUsed) {
    start();
    const Reach reach{window.get()};
    ASSERT_NE(reach.area(), nullptr) << "the window's content does not scroll";
    QToolButton* channelManager = nullptr;
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->text() == QLatin1String("Channel Manager")) {
            channelManager = button;
        }
    }
    ASSERT_NE(channelManager, nullptr);
    reach.area()->ensureWidgetVisible(channelManager, 0, 0);
    EXPECT_TRUE(available().contains(globalRect(channelManager))) << shown(globalRect(channelManager));
    QTest::mouseClick(channelManager, Qt::LeftButton);
    EXPECT_TRUE(channelManager->isChecked());
    // The panel itself comes once the wrench connection stands still; shown here at once.
    auto* dock = window->findChild<QDockWidget*>();
    ASSERT_NE(dock, nullptr);
    dock->show();
    settle();
    // The panel widens the window only as far as the screen allows.
    EXPECT_TRUE(available().contains(window->frameGeometry()))
        << shown(window->frameGeometry()) << " in " << shown(available());

    for (const char* page : {"StartPage", "DataPage"}) {
        SCOPED_TRACE(page);
        showPage(page);
        for (QAbstractScrollArea* view : widget(QLatin1String(page))->findChildren<QAbstractScrollArea*>()) {
            if (!view->isVisible()) {
                continue;
            }
            // The view's lower right corner, where its scroll bars end.
            const QPoint corner =
                view->mapTo(reach.area()->widget(), QPoint(view->width() - 1, view->height() - 1));
            // (A margin of a pixel: scrolled with none, the point lands just past the view.)
            reach.area()->ensureVisible(corner.x(), corner.y(), 1, 1);
            settle();
            const QPoint onScreen = view->mapToGlobal(QPoint(view->width() - 1, view->height() - 1));
            EXPECT_TRUE(reach.visible().contains(onScreen) && available().contains(onScreen))
                << nameOf(view) << " ends at " << onScreen.x() << "," << onScreen.y();
        }
    }
}

TEST_F(SmallScreen, TheStatisticsWindowFitsAndItsOkButtonCanBeScrolledToAndClicked) {
    storeResults(kResults);
    start();
    dlg_Statistik& dialog = openStatistics();
    EXPECT_TRUE(available().contains(dialog.frameGeometry()))
        << shown(dialog.frameGeometry()) << " in " << shown(available());
    const Reach reach{&dialog};
    for (const std::string& fault : reach.unreachable(available())) {
        ADD_FAILURE() << fault;
    }
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btn_Ok"));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(reach.area(), nullptr) << "the statistics window's content does not scroll";
    EXPECT_EQ(reach.area()->widget()->size(), QSize(1024, 768)) << "the content is squeezed, not scrolled";
    reach.area()->ensureWidgetVisible(ok, 0, 0);
    ASSERT_TRUE(reach.visible().contains(globalRect(ok))) << shown(globalRect(ok));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, kHangGuardMs));
}

// The pictures a user sees on the small screen: the main window's pages and the statistics.
class SmallScreenPictures : public ScreenWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(SmallScreenPictures, OfTheMainWindowAndTheStatistics) {
    const QString folder = pictureFolder(GetParam());
    storeResults(kResults);
    for (const auto& language : translations::completedLanguages()) {
        if (std::string(language.code) == GetParam()) {
            ASSERT_FALSE(chooseProgramLanguage(*window, language.index).isEmpty());
        }
    }
    start();
    for (const char* page : {"StartPage", "SettingsPage", "DataPage"}) {
        showPage(page);
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/small-screen-main-window-") +
                                        QLatin1String(page) + QStringLiteral(".png")));
    }
    dlg_Statistik& dialog = openStatistics();
    EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/small-screen-statistics.png")));
    const Reach reach{&dialog};
    if (reach.area() != nullptr) {
        reach.area()->ensureWidgetVisible(dialog.findChild<QPushButton*>(QStringLiteral("btn_Ok")), 0, 0);
        settle();
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/small-screen-statistics-scrolled.png")));
    }
    dialog.close();
}

INSTANTIATE_TEST_SUITE_P(Language, SmallScreenPictures, ::testing::Values("de", "en", "it"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

#else

// ---- a screen that holds the window: nothing changes ------------------------------------------

using HoldingScreen = ScreenWindow;

TEST_F(HoldingScreen, TheMainWindowKeepsItsFormSizeAndShowsNoScrollBar) {
    start();
    EXPECT_EQ(window->minimumSize(), QSize(1200, 960));
    EXPECT_EQ(window->minimumSize(), formMinimum);
    EXPECT_EQ(window->geometry(), formGeometry);
    EXPECT_EQ(window->size(), QSize(1200, 960));
    const Reach reach{window.get()};
    for (const char* page : {"StartPage", "SettingsPage", "DataPage"}) {
        SCOPED_TRACE(page);
        showPage(page);
        EXPECT_FALSE(reach.showsScrollBar());
        EXPECT_EQ(globalRect(widget(QStringLiteral("centralWidget"))), globalRect(window.get()));
    }
}

TEST_F(HoldingScreen, TheStatisticsWindowKeepsItsFormSizeAndShowsNoScrollBar) {
    storeResults(kResults);
    start();
    dlg_Statistik& dialog = openStatistics();
    EXPECT_EQ(dialog.minimumSize(), QSize(1024, 768));
    EXPECT_EQ(dialog.size(), QSize(1024, 768));
    EXPECT_FALSE(Reach{&dialog}.showsScrollBar());
    dialog.close();
}

// The connection panel takes its room from the window, not from the pages: the start trees keep
// their width and their columns their texts, and hiding the panel gives the width back.
TEST_F(HoldingScreen, TheConnectionPanelWidensTheWindowByTheRoomItTakes) {
    start();
    showPage("StartPage");
    auto* central = widget(QStringLiteral("centralWidget"));
    const int widthBefore = window->width();
    const int centralBefore = central->width();
    auto* dock = window->findChild<QDockWidget*>();
    ASSERT_NE(dock, nullptr);
    dock->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() > widthBefore; }, kHangGuardMs))
        << window->width();
    settle();
    EXPECT_EQ(central->width(), centralBefore) << "window " << window->width();
    EXPECT_GE(window->width(), widthBefore + dock->width());
    for (const char* tree : {"tre_SequencesAndFastenersInDB", "tre_WrenchSequencesAndFasteners"}) {
        for (const std::string& cut :
             columntexts::cutHeaderTexts(widget<QTreeView>(QLatin1String(tree))->header(), tree)) {
            ADD_FAILURE() << cut;
        }
    }
    dock->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == widthBefore; }, kHangGuardMs))
        << window->width();
    settle();
    EXPECT_EQ(central->width(), centralBefore);
}

#endif

}  // namespace
