// The column menu over real views, driven with mouse clicks and keys on the offscreen platform.

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <functional>

#include "presentation/hlp_contextmenu.h"
#include "support/qt_print.h"

namespace {

// Five model columns; the last one is the blank filler that gets no entry.
void fillHeaders(QStandardItemModel& model) {
    // The labels carry line breaks, and kEntryTexts shows how an entry text joins them: the hyphen
    // plus break in the second label vanishes and the break in the third becomes a space. The
    // single blank of the fifth label marks the filler column.
    model.setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Drehmoment-\ntoleranz"),
                                     QStringLiteral("Name\nAblaufplan"), QStringLiteral("Zeit"),
                                     QStringLiteral(" ")});
}

// Expected entry texts in model column order, one per column except the last. Entry i is also
// expected to carry i as its data.
const QStringList kEntryTexts = {QStringLiteral("ID"), QStringLiteral("Drehmomenttoleranz"),
                                 QStringLiteral("Name Ablaufplan"), QStringLiteral("Zeit")};

// A member-function pointer picks the header, because a table view reaches it through
// horizontalHeader and a tree view through header. Header is deduced from that pointer, so one
// body checks both view types.
template <typename View, typename Header>
void expectColumnEntries(View& view, Header* (View::*header)() const) {
    QStandardItemModel model(2, 5);
    fillHeaders(model);
    view.setModel(&model);
    (view.*header)()->hideSection(2);

    hlp_ContextMenu menu(QStringLiteral("columns"));
    menu.createActionsFromView(&view);
    const QList<QAction*> actions = menu.actions();
    // Five model columns give four entries, since the filler column gets none. ASSERT stops here
    // so the loop never indexes past kEntryTexts.
    ASSERT_EQ(actions.size(), 4);
    for (int i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->text(), kEntryTexts[i]);
        // Each entry carries its model column index as an int. A handler can therefore map a
        // toggled entry back to its section.
        EXPECT_EQ(actions[i]->data(), QVariant(i));
        EXPECT_TRUE(actions[i]->isCheckable());
        // Only the hidden column 2 is unchecked; streaming i names the failing entry.
        EXPECT_EQ(actions[i]->isChecked(), i != 2) << i;
    }
}

TEST(ContextMenuEntries, OneCheckableEntryPerColumnButTheLast) {
    QTableView table;
    expectColumnEntries(table, &QTableView::horizontalHeader);
    QTreeView tree;
    expectColumnEntries(tree, &QTreeView::header);
}

TEST(ContextMenuEntries, DataAndEnabling) {
    hlp_ContextMenu menu(QStringLiteral("results"));
    // With the first flag set and the second clear, the entry is plain and gets the menu's name as
    // its data, not the empty variant passed in. With the flags the other way round, the entry is
    // checkable and keeps the given value.
    QAction* byName = menu.addMenuAction(QStringLiteral("Nach .csv"), true, false, QVariant());
    QAction* byValue = menu.addMenuAction(QStringLiteral("Spalte"), false, true, QVariant(7));
    // A second entry with the same text shows that setActionEnabled acts on every entry of that
    // text, not only the first.
    QAction* twin =
        menu.addMenuAction(QStringLiteral("Nach .csv"), true, false, QVariant(QStringLiteral("x")));
    EXPECT_EQ(byName->data(), QVariant(QStringLiteral("results")));
    EXPECT_EQ(byValue->data(), QVariant(7));
    EXPECT_FALSE(byName->isCheckable());
    EXPECT_TRUE(byValue->isCheckable());

    // setActionEnabled is static and matches entries by text. Both "Nach .csv" entries change
    // while "Spalte" keeps its state.
    hlp_ContextMenu::setActionEnabled(&menu, QStringLiteral("Nach .csv"), false);
    EXPECT_FALSE(byName->isEnabled());
    EXPECT_FALSE(twin->isEnabled());
    EXPECT_TRUE(byValue->isEnabled());
    hlp_ContextMenu::setActionEnabled(&menu, QStringLiteral("Nach .csv"), true);
    EXPECT_TRUE(byName->isEnabled() && twin->isEnabled());
    // A null menu must be accepted without effect; the test only needs this call to return.
    hlp_ContextMenu::setActionEnabled(nullptr, QStringLiteral("Nach .csv"), false);

    // addSubMenu appends one entry whose menu() holds one action per string, in the given order.
    menu.addSubMenu(QStringLiteral("Export"), {QStringLiteral("a"), QStringLiteral("b")});
    QMenu* subMenu = menu.actions().last()->menu();
    ASSERT_NE(subMenu, nullptr);
    ASSERT_EQ(subMenu->actions().size(), 2);
    EXPECT_EQ(subMenu->actions()[1]->text(), QStringLiteral("b"));
    // Sub-menu entries carry the menu's name as data, like plain entries.
    EXPECT_EQ(subMenu->actions()[1]->data(), QVariant(QStringLiteral("results")));

    // clearMenu drops every entry, the sub-menu entry included.
    menu.clearMenu();
    EXPECT_TRUE(menu.actions().isEmpty());
}

// The collected lines live at namespace scope because a QtMessageHandler is a plain function
// pointer and cannot capture.
QStringList debugLines;
void captureDebug(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only debug messages are kept, so warnings from other sources cannot change the count checked
    // below.
    if (type == QtDebugMsg) {
        debugLines << message;
    }
}

TEST(ContextMenuEntries, ViewWithoutModelAddsNothingAndSaysSo) {
    QTableView table;
    QTreeView tree;
    // One case per overload of createActionsFromView, with the function signature expected in the
    // message after pointer spacing is normalised.
    const struct {
        std::function<void(hlp_ContextMenu&)> create;
        const char* signature;
    } cases[] = {
        {[&](hlp_ContextMenu& m) { m.createActionsFromView(&table); },
         "void hlp_ContextMenu::createActionsFromView(QTableView*)"},
        {[&](hlp_ContextMenu& m) { m.createActionsFromView(&tree); },
         "void hlp_ContextMenu::createActionsFromView(QTreeView*)"},
    };
    for (const auto& c : cases) {
        hlp_ContextMenu menu(QStringLiteral("columns"));
        debugLines.clear();
        // The handler is installed only around the call and the previous one is restored right
        // after. This keeps later test output out of debugLines.
        const QtMessageHandler previous = qInstallMessageHandler(captureDebug);
        c.create(menu);
        qInstallMessageHandler(previous);
        EXPECT_TRUE(menu.actions().isEmpty());
        // ASSERT because first() below needs exactly one line.
        ASSERT_EQ(debugLines.size(), 1);
        // The function as the compiler spells it: g++ writes "QTableView*", clang "QTableView *".
        const QString line = QString(debugLines.first()).replace(QStringLiteral(" *"), QStringLiteral("*"));
        EXPECT_TRUE(line.startsWith(QStringLiteral("The provided view has no model in function: "))) << line;
        // The message must read, in order: the fixed prefix, the signature, " File: " and " Line:
        // ". The three indices check that order.
        const int signature = line.indexOf(QString::fromUtf8(c.signature));
        const int file = line.indexOf(QStringLiteral(" File: "));
        const int lineNumber = line.indexOf(QStringLiteral(" Line: "));
        // Greater than zero because the prefix always comes before the signature.
        EXPECT_GT(signature, 0) << line;
        EXPECT_GT(file, signature) << line;
        EXPECT_GT(lineNumber, file) << line;
        // The source file by its name alone; no build folder reaches the line.
        EXPECT_EQ(line.mid(file + 7, lineNumber - file - 7), QStringLiteral("hlp_contextmenu.cpp")) << line;
        bool isNumber = false;
        // Everything after " Line: " must parse as one integer; toInt fails on any trailing text.
        line.mid(lineNumber + 7).toInt(&isNumber);
        EXPECT_TRUE(isNumber) << line;
    }
}

// A shown menu with two column entries, a plain entry and a sub-menu.
class OpenMenu : public testing::Test {
protected:
    // Column entries are checkable with their column index as data. Only column0 starts checked,
    // so one click on each entry moves it to the opposite state.
    void SetUp() override {
        column0 = menu.addMenuAction(QStringLiteral("ID"), false, true, QVariant(0));
        column1 = menu.addMenuAction(QStringLiteral("Zeit"), false, true, QVariant(1));
        column0->setChecked(true);
        plain = menu.addMenuAction(QStringLiteral("Nach .csv"), true, false, QVariant());
        menu.addSubMenu(QStringLiteral("Drucken"), {QStringLiteral("Alle"), QStringLiteral("Auswahl")});
        // addSubMenu appends its entry last, so the last action is the sub-menu entry.
        subMenuEntry = menu.actions().last();
        // The popup must be exposed before any mouse click, or the events would reach an unmapped
        // window.
        menu.popup(QPoint(40, 40));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    }

    void click(QAction* action) {
        // actionGeometry is in menu coordinates, which is what mouseClick on the menu expects.
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(action).center());
    }

    // The fixture owns the menu. The action pointers below are owned by the menu and stay valid
    // while it lives.
    hlp_ContextMenu menu{QStringLiteral("results")};
    QAction* column0 = nullptr;
    QAction* column1 = nullptr;
    QAction* plain = nullptr;
    QAction* subMenuEntry = nullptr;
};

TEST_F(OpenMenu, ColumnEntriesToggleAndKeepItOpenPlainEntryClosesIt) {
    // A mouse click on a checkable column entry toggles it and the menu stays open, so several
    // columns can be switched in one go.
    click(column0);
    EXPECT_FALSE(column0->isChecked());
    EXPECT_TRUE(menu.isVisible());
    click(column1);
    EXPECT_TRUE(column1->isChecked());
    EXPECT_TRUE(menu.isVisible());
    click(column0);
    EXPECT_TRUE(column0->isChecked());
    EXPECT_TRUE(menu.isVisible());

    int triggered = 0;
    QObject::connect(plain, &QAction::triggered, [&] { ++triggered; });
    // A plain entry triggers exactly once and closes the menu.
    click(plain);
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(OpenMenu, SubMenuEntryClosesIt) {
    // A column click first keeps the menu open once. The sub-menu path must still close it
    // afterwards.
    click(column1);
    ASSERT_TRUE(menu.isVisible());
    QMenu* subMenu = subMenuEntry->menu();
    click(subMenuEntry);
    // The sub-menu may open only after a delay, so this waits up to two seconds for it.
    QTRY_VERIFY_WITH_TIMEOUT(subMenu->isVisible(), 2000);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(subMenu));
    QAction* entry = subMenu->actions().first();
    QTest::mouseClick(subMenu, Qt::LeftButton, Qt::NoModifier, subMenu->actionGeometry(entry).center());
    // Picking a sub-menu entry closes the sub-menu and the menu it hangs from.
    EXPECT_FALSE(subMenu->isVisible());
    EXPECT_FALSE(menu.isVisible());
}

// A click on a disabled column entry triggers nothing, so it must not swallow the next close.
TEST_F(OpenMenu, ClickOnADisabledColumnEntryDoesNotKeepItOpenLater) {
    // The disabled entry keeps its checked state through the click, which shows the click had no
    // effect.
    column0->setEnabled(false);
    click(column0);
    EXPECT_TRUE(column0->isChecked());
    ASSERT_TRUE(menu.isVisible());
    // Escape must still close the menu after that click.
    QTest::keyClick(&menu, Qt::Key_Escape);
    EXPECT_FALSE(menu.isVisible());
}

// The release of the right button that opened the menu arrives over an entry without a press on
// the menu: QMenu takes it for no click. It must not keep the menu open against the next close.
TEST_F(OpenMenu, AReleaseThatClicksNothingLeavesTheNextCloseWorking) {
    int triggered = 0;
    QObject::connect(plain, &QAction::triggered, [&] { ++triggered; });
    // Each case reopens the menu if needed, sends a bare right-button release over column1, then
    // closes the menu one way. triggeredAfter is 1 only where the close goes through the plain
    // entry.
    const struct {
        const char* label;
        std::function<void()> close;
        int triggeredAfter;
    } cases[] = {
        {"Escape", [this] { QTest::keyClick(&menu, Qt::Key_Escape); }, 0},
        {"command entry", [this] { click(plain); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        triggered = 0;
        // The first case leaves the menu closed, so later cases pop it up again at the same place.
        if (!menu.isVisible()) {
            menu.popup(QPoint(40, 40));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        }
        // A release with no press on the menu; column1 must stay unchecked and the menu open.
        QTest::mouseRelease(&menu, Qt::RightButton, Qt::NoModifier, menu.actionGeometry(column1).center());
        EXPECT_FALSE(column1->isChecked()) << "the release clicked the entry";
        ASSERT_TRUE(menu.isVisible());
        c.close();
        EXPECT_EQ(triggered, c.triggeredAfter);
        EXPECT_FALSE(menu.isVisible());
    }
}

TEST_F(OpenMenu, ReturnOnAColumnEntryClosesIt) {
    // Return on the active column entry toggles it like a click. Unlike a mouse click, it also
    // closes the menu.
    menu.setActiveAction(column1);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_TRUE(column1->isChecked());
    EXPECT_FALSE(menu.isVisible());
}

}  // namespace
