// The window after a switch to each completed language: the entries of the views' menus still
// do their work, the OK and not-OK filters of the data tab still filter, and the keyboard
// shortcuts still press their buttons. The menus' handlers and the result filter compare texts,
// so each of them is run in the language the window shows.

#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QSignalSpy>

#include <set>

#include "presentation/EnumTranslator.h"
#include "translated_window_fixture.h"

namespace {

using namespace translatedwindow;

constexpr int kResultColumn = 3;

// The results of the database: two OK, one not OK.
const std::vector<int> kResults = {1, 2, 1};

class WindowUnderLanguage : public TranslatedWindow {
protected:
    void SetUp() override {
        TranslatedWindow::SetUp();
        ASSERT_NO_FATAL_FAILURE(restartWithResults(kResults));
        ASSERT_NO_FATAL_FAILURE(showWindow());
    }

    QHeaderView* header(const char* view) {
        if (auto* table = window->findChild<QTableView*>(view)) {
            return table->horizontalHeader();
        }
        return widget<QTreeView>(view)->header();
    }
    // The column entry of the menu for `column`.
    static QAction* columnEntry(QMenu& menu, int column) {
        for (QAction* action : menu.actions()) {
            if (action->isCheckable() && action->data().toInt() == column) {
                return action;
            }
        }
        return nullptr;
    }
    // Clicks the column entry in the view's menu; the menu stays open for more and is closed.
    void toggleColumn(const char* view, int column) {
        QMenu* menu = openMenu(view);
        ASSERT_NE(menu, nullptr);
        QAction* action = columnEntry(*menu, column);
        ASSERT_NE(action, nullptr) << view << " column " << column;
        click(*menu, action);
        menu->close();
    }
};

// ---- menus ------------------------------------------------------------------------------------

struct MenuCase {
    const char* view;
    const char* tab;  // the side-menu button of the page that shows the view
    int column;       // a column with content, shown at start
};

const MenuCase kMenuCases[] = {
    {"tbl_FastenerDataView", "btn_DataTab", 6},
    {"tbl_FastenerSettings", "btn_ProgramsTab", 1},
    {"tre_SequencesDB", "btn_ProgramsTab", 1},
    {"tre_SequencesAndFastenersInDB", "btn_StartTab", 1},
    {"tre_WrenchSequencesAndFasteners", "btn_StartTab", 1},
};

TEST_P(WindowUnderLanguage, EveryViewsMenuEntriesAct) {
    ASSERT_NO_FATAL_FAILURE(switchToLanguage());
    for (const MenuCase& c : kMenuCases) {
        SCOPED_TRACE(c.view);
        QTest::mouseClick(widget<QPushButton>(c.tab), Qt::LeftButton);
        QHeaderView* columns = header(c.view);
        ASSERT_FALSE(columns->isSectionHidden(c.column));

        // A column entry hides its column and shows it again.
        ASSERT_NO_FATAL_FAILURE(toggleColumn(c.view, c.column));
        EXPECT_TRUE(columns->isSectionHidden(c.column));
        ASSERT_NO_FATAL_FAILURE(toggleColumn(c.view, c.column));
        EXPECT_FALSE(columns->isSectionHidden(c.column));

        // Fitting the columns widens a squeezed one.
        columns->setStretchLastSection(false);
        columns->resizeSection(c.column, 3);
        const int squeezed = columns->sectionSize(c.column);
        choose(c.view, "Spaltenbreiten an Inhalt anpassen");
        EXPECT_GT(columns->sectionSize(c.column), squeezed);

        // The layout with the column hidden becomes the default; shown again, restoring the
        // defaults hides it once more.
        ASSERT_NO_FATAL_FAILURE(toggleColumn(c.view, c.column));
        choose(c.view, "Aktuelle Einstellungen als Vorgabe speichern");
        ASSERT_NO_FATAL_FAILURE(toggleColumn(c.view, c.column));
        ASSERT_FALSE(columns->isSectionHidden(c.column));
        choose(c.view, "Vorgabewerte wiederherstellen");
        EXPECT_TRUE(header(c.view)->isSectionHidden(c.column));
    }
}

TEST_P(WindowUnderLanguage, PrintingFromTheResultsMenuOpensThePrintDialog) {
    ASSERT_NO_FATAL_FAILURE(switchToLanguage());
    QTest::mouseClick(widget<QPushButton>("btn_DataTab"), Qt::LeftButton);
    std::vector<QString> dialogs;
    const auto boxes = choose("tbl_FastenerDataView", "Drucken", QString(), &dialogs);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(boxes.empty());
}

// The entries of the file actions are found by their text in the running language and follow
// whether there are results.
TEST_P(TranslatedWindow, TheFileEntriesOfTheMenusFollowTheResults) {
    ASSERT_NO_FATAL_FAILURE(showWindow());
    struct Case {
        bool results;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.results);
        if (c.results) {
            ASSERT_NO_FATAL_FAILURE(restartWithResults(kResults));
            ASSERT_NO_FATAL_FAILURE(showWindow());
        }
        ASSERT_NO_FATAL_FAILURE(switchToLanguage());
        const QString exportEntry = translated("app_Quelvix", "Exportieren");
        const QString printEntry = translated("app_Quelvix", "Drucken");
        struct Entry {
            const char* view;
            const QString& text;
        };
        for (const Entry& e : {Entry{"tbl_FastenerDataView", exportEntry}, Entry{"tbl_FastenerDataView", printEntry},
                               Entry{"tbl_FastenerSettings", exportEntry}}) {
            SCOPED_TRACE(e.view + std::string(" ") + e.text.toStdString());
            bool found = false;
            const bool settled = QTest::qWaitFor(
                [&] {
                    QMenu* menu = openMenu(e.view);
                    QAction* action = menu != nullptr ? entry(*menu, e.text) : nullptr;
                    found = action != nullptr;
                    const bool enabled = found && action->isEnabled();
                    if (menu != nullptr) {
                        menu->close();
                    }
                    return found && enabled == c.results;
                },
                kHangGuardMs);
            EXPECT_TRUE(found);
            EXPECT_TRUE(settled);
        }
    }
}

// ---- result filters ---------------------------------------------------------------------------

TEST_P(WindowUnderLanguage, TheOkAndNotOkFiltersFilterInTheLanguageShown) {
    QTest::mouseClick(widget<QPushButton>("btn_DataTab"), Qt::LeftButton);
    auto* onlyOk = widget<QCheckBox>("chk_ShowOnlyIO");
    auto* onlyNotOk = widget<QCheckBox>("chk_ShowOnlyNIO");
    // Checked before the switch: the switch filters again in the new texts.
    QTest::mouseClick(onlyOk, Qt::LeftButton);
    ASSERT_EQ(shownResults(kResultColumn), QStringList({"i.O.", "i.O."}));

    ASSERT_NO_FATAL_FAILURE(switchToLanguage());
    QTest::mouseClick(widget<QPushButton>("btn_DataTab"), Qt::LeftButton);
    const QString ok = EnumTranslator::resultText(1);
    const QString notOk = EnumTranslator::resultText(2);
    EXPECT_TRUE(onlyOk->isChecked());
    EXPECT_EQ(shownResults(kResultColumn), QStringList({ok, ok}));

    QTest::mouseClick(onlyNotOk, Qt::LeftButton);
    EXPECT_FALSE(onlyOk->isChecked());
    EXPECT_EQ(shownResults(kResultColumn), QStringList({notOk}));

    QTest::mouseClick(onlyNotOk, Qt::LeftButton);
    EXPECT_EQ(shownResults(kResultColumn).size(), 3);

    QTest::mouseClick(onlyOk, Qt::LeftButton);
    EXPECT_EQ(shownResults(kResultColumn), QStringList({ok, ok}));
}

// ---- shortcuts --------------------------------------------------------------------------------

struct ShortcutCase {
    const char* button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* sequence;
    // Whether the button's own slots are cut off and the button enabled by hand: those that
    // need a wrench or open something of their own.
    bool detached;
};

const ShortcutCase kShortcuts[] = {
    {"tbtn_ProgramSettings", Qt::Key_M, Qt::ControlModifier, "Ctrl+M", true},
    {"tbtn_Help", Qt::Key_H, Qt::ControlModifier, "Ctrl+H", true},
    {"tbtn_Reload", Qt::Key_L, Qt::ControlModifier, "Ctrl+L", true},
    {"tbtn_Save", Qt::Key_S, Qt::ControlModifier, "Ctrl+S", true},
    {"btn_WrenchTab", Qt::Key_2, Qt::NoModifier, "2", true},
    // The start tab is shown at first, and the button of the tab shown is disabled.
    {"btn_ProgramsTab", Qt::Key_3, Qt::NoModifier, "3", false},
    {"btn_DataTab", Qt::Key_4, Qt::NoModifier, "4", false},
    {"btn_StartTab", Qt::Key_1, Qt::NoModifier, "1", false},
};

TEST_P(WindowUnderLanguage, TheShortcutsPressTheirButtons) {
    ASSERT_NO_FATAL_FAILURE(switchToLanguage());
    for (const ShortcutCase& c : kShortcuts) {
        SCOPED_TRACE(c.button);
        auto* button = widget<QAbstractButton>(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->shortcut(), QKeySequence(QString::fromLatin1(c.sequence), QKeySequence::PortableText));
        if (c.detached) {
            QObject::disconnect(button, nullptr, window.get(), nullptr);
            button->setEnabled(true);
        }
        // Keys without a modifier would go into a text field that has the focus.
        if (QWidget* focus = QApplication::focusWidget()) {
            focus->clearFocus();
        }
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(window.get(), c.key, c.modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.size() > 0; }, kHangGuardMs));
        EXPECT_EQ(clicked.size(), 1);
        if (!c.detached) {
            // The tab is shown: its button stays pressed (disabled) until another one is.
            EXPECT_FALSE(button->isEnabled());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CompletedLanguages, TranslatedWindow,
                         ::testing::ValuesIn(translations::completedLanguages()), languageName);
INSTANTIATE_TEST_SUITE_P(CompletedLanguages, WindowUnderLanguage,
                         ::testing::ValuesIn(translations::completedLanguages()), languageName);

}  // namespace
