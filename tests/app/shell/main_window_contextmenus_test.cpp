// The context menus of the main window's five views, opened and used as the user does: right
// clicks into the views and onto their headers, mouse clicks on the entries, the real file
// dialog for the joint table's CSV files; on the real window (offscreen) and a real SQLite file.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <string>
#include <vector>

#include "main_window_access.h"
#include "main_window_fixture.h"
#include "records/QXlib_Joint.h"
#include "support/qt_print.h"

namespace {

using Access = app_QuelvixTestAccess;

// Stands for a separator action in the expected entry lists; `contents()` writes the same string
// for each separator, so a whole menu compares as one `QStringList`.
const QString kSeparator = QStringLiteral("—");

// The five views and their menus.
struct MenuCase {
    // The object name of the view, used both to find the view and, through `header()`, its header.
    const char* view;
    // Returns the window's context menu for that view through the test access class, so each case
    // can fetch its menu again after a rebuild.
    std::function<hlp_ContextMenu*(app_Quelvix&)> menu;
    QStringList fixedEntries;  // the entries above the column entries, typed from the menu table
};

// The entries that each of the five menus starts with, in order. The two `kSeparator` items mark
// separator actions.
const QStringList kLayoutEntries = {"Aktuelle Einstellungen als Vorgabe speichern",
                                    "Vorgabewerte wiederherstellen", kSeparator,
                                    "Spaltenbreiten an Inhalt anpassen", kSeparator};

// The order is relied on: `IdColumnEntriesFollowTheirSettings` reads `offered[i]` as results,
// joints, sequences, database tree, wrench tree. Sub-menus are written as `contents()` renders
// them, title, arrow, then their entries joined by " | ".
std::vector<MenuCase> menuCases() {
    return {
        {"tbl_FastenerDataView", Access::resultsMenu,
         kLayoutEntries + QStringList{"Exportieren → Nach .csv", kSeparator, "Drucken", kSeparator}},
        {"tbl_FastenerSettings", Access::jointsMenu,
         kLayoutEntries +
             QStringList{"Exportieren → Nach .csv", kSeparator, "Importieren → Von .csv", kSeparator}},
        {"tre_SequencesDB", Access::sequencesMenu, kLayoutEntries},
        {"tre_SequencesAndFastenersInDB", Access::startTabDbMenu, kLayoutEntries},
        {"tre_WrenchSequencesAndFasteners", Access::startTabWrenchMenu, kLayoutEntries},
    };
}

// The menu as the user reads it: separators, sub-menus with their entries, then the column
// entries apart.
struct MenuContents {
    // Separators, plain entries and flattened sub-menus, in menu order.
    QStringList fixedEntries;
    // `columns`, `checked` and `data` run in parallel: index k of each belongs to the k-th
    // checkable entry.
    QStringList columns;
    std::vector<bool> checked;
    std::vector<int> data;
};

// Walks only the top-level actions and flattens each sub-menu into one string. For example, a
// sub-menu "Exportieren" holding one entry "Nach .csv" becomes "Exportieren → Nach .csv".
// Checkable entries inside a sub-menu therefore count as text, not as columns.
MenuContents contents(const QMenu& menu) {
    MenuContents seen;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            seen.fixedEntries << kSeparator;
        } else if (action->menu() != nullptr) {
            QStringList inner;
            for (QAction* entry : action->menu()->actions()) {
                inner << entry->text();
            }
            seen.fixedEntries << action->text() + " → " + inner.join(" | ");
        } else if (action->isCheckable()) {
            seen.columns << action->text();
            seen.checked.push_back(action->isChecked());
            seen.data.push_back(action->data().toInt());
        } else {
            seen.fixedEntries << action->text();
        }
    }
    return seen;
}

// Depth-first search by exact text: an action is tested before its sub-menu is searched, and the
// first match wins. Returns nullptr when nothing matches, which `click()` then rejects.
QAction* entry(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            return action;
        }
        if (action->menu() != nullptr) {
            if (QAction* inner = entry(*action->menu(), text)) {
                return inner;
            }
        }
    }
    return nullptr;
}

// What the user does in the file dialog: types the path and presses the dialog's button.
void chooseFile(QDialog& dialog, const QString& path) {
    // A reference `dynamic_cast` throws `std::bad_cast` if the modal dialog is not a
    // `QFileDialog`, so an unexpected dialog fails the test instead of being accepted.
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    // "fileNameEdit" is the name field of Qt's widget-based file dialog, so this lookup only
    // succeeds when that dialog is used.
    auto* nameEdit = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // An `ASSERT` in a void helper returns from this helper only, leaving the dialog open.
    ASSERT_NE(nameEdit, nullptr);
    nameEdit->setText(path);
    // `QFileDialog`'s `accept` takes the chosen file from the text typed into that name field.
    dialog.accept();
}

// Gives an empty list when the file cannot be opened, so a file that was never written reads as
// zero lines. Empty lines are dropped, so a trailing newline adds no row: a header and two rows
// give 3.
QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

class ContextMenuTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Shown so the views have real geometry and popups can become exposed and active.
        window->show();
    }

    QAbstractItemView* view(const char* name) { return widget<QAbstractItemView>(name); }
    // A table gives its horizontal header; any other view is taken as a tree. `qobject_cast`
    // yields null for any other type, and the `->header()` call would then dereference it.
    QHeaderView* header(const char* name) {
        auto* found = view(name);
        if (auto* table = qobject_cast<QTableView*>(found)) {
            return table->horizontalHeader();
        }
        return qobject_cast<QTreeView*>(found)->header();
    }
    // The menu that a right click onto the widget opened; closed again.
    static QWidget* rightClick(QWidget* target, const QPoint& at) {
        // The reason is `Mouse`, with the local point and its global position, as a real right
        // click delivers them.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        // `sendEvent` is synchronous, so a menu opened by the handler is already the active popup
        // when it returns.
        QCoreApplication::sendEvent(target, &event);
        QWidget* opened = QApplication::activePopupWidget();
        if (opened != nullptr) {
            // Closed so the next right click starts without an open popup. The returned pointer is
            // only compared, never used.
            opened->close();
        }
        return opened;
    }
    static void click(QMenu& menu, QAction* action) {
        ASSERT_NE(action, nullptr);
        // Clicks the middle of the entry's rectangle; the menu must be visible for that geometry
        // to be laid out.
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(action).center());
    }
    QMenu* popup(hlp_ContextMenu* menu) {
        // Opened at a point 20,20 inside the window. The menu is returned even if the exposure
        // wait fails, so the failure shows but later steps still run.
        menu->popup(window->mapToGlobal(QPoint(20, 20)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        return menu;
    }
    // Adds a joint the way the joint editor reports a newly created one, through its
    // `fastenerSettingCreated` signal.
    void addJoint(const std::string& name) {
        QXlib::QXlib_Joint j;
        j.name = name;
        j.unit = 0;
        j.method = 1;
        j.mode = 2;
        j.torque = 1000;
        j.tolerance_fun = 2;
        j.tol_lower = 10;
        j.tol_upper = 15;
        emit Access::jointEditor(*window).fastenerSettingCreated(j);
    }
    // Reads the name in column 1 of each model row; the list is sorted so the comparison does not
    // depend on row order.
    QStringList jointNames() {
        QStringList names;
        const mdl_FastenerSettings& model = Access::joints(*window);
        for (int row = 0; row < model.rowCount(); ++row) {
            names << model.index(row, 1).data().toString();
        }
        names.sort();
        return names;
    }
    // Chooses a joint-table file entry; the file dialog gets `path`.
    std::vector<testsupport::ModalDialogResponder::Box> chooseJointFileEntry(const QString& text,
                                                                             const QString& path) {
        // While `responder` lives it answers the modal file dialog by typing `path` and accepting.
        testsupport::ModalDialogResponder responder([path](QDialog& dialog) { chooseFile(dialog, path); });
        QAction* action = entry(*Access::jointsMenu(*window), text);
        EXPECT_NE(action, nullptr) << qPrintable(text);
        if (action != nullptr) {
            // `trigger()` runs the entry's handler directly, without opening the menu.
            action->trigger();
        }
        // Exactly one dialog, the file dialog, must have come up. Message boxes come back
        // separately through `boxes()` for the caller to check.
        EXPECT_EQ(responder.dialogTitles().size(), 1u) << qPrintable(text);
        return responder.boxes();
    }
    // Selects whole rows by their name in column 1. An empty list leaves no row selected, which
    // the export test treats as "every row".
    void selectJointRows(const QStringList& names) {
        auto* table = qobject_cast<QTableView*>(view("tbl_FastenerSettings"));
        table->clearSelection();
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            if (names.contains(table->model()->index(row, 1).data().toString())) {
                table->selectionModel()->select(table->model()->index(row, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
        }
    }
};

// ---- contents -------------------------------------------------------------------------------

TEST_F(ContextMenuTest, EachMenuHoldsItsEntriesThenOneEntryPerColumnButTheLast) {
    // Each view's section 1 is hidden before the menus exist, so the build has to read the
    // header's state.
    for (const MenuCase& c : menuCases()) {
        // One section hidden before the build: its entry is the one left unchecked.
        header(c.view)->setSectionHidden(1, true);
    }
    // The checkmarks are taken from the headers at this call.
    window->buildContextMenus();
    for (const MenuCase& c : menuCases()) {
        hlp_ContextMenu* menu = c.menu(*window);
        ASSERT_NE(menu, nullptr) << c.view;
        const MenuContents seen = contents(*menu);
        EXPECT_EQ(seen.fixedEntries, c.fixedEntries) << c.view;

        const QAbstractItemModel* model = view(c.view)->model();
        ASSERT_GT(model->columnCount(), 2) << c.view;
        QStringList columns;
        std::vector<int> numbers;
        // The `- 1` reflects that the menus offer no entry for the last column.
        for (int column = 0; column < model->columnCount() - 1; ++column) {
            // Header texts lose a hyphenated line break and turn other line breaks into spaces.
            // For example, "Dreh-\nmoment" becomes "Drehmoment" and "Moment\nSoll" becomes "Moment
            // Soll".
            columns << model->headerData(column, Qt::Horizontal).toString().remove("-\n").replace('\n', ' ');
            // Each entry's data holds its column number.
            numbers.push_back(column);
        }
        EXPECT_EQ(seen.columns, columns) << c.view;
        EXPECT_EQ(seen.data, numbers) << c.view;
        // Every entry is expected checked except the one for column 1, hidden above.
        std::vector<bool> checked(numbers.size(), true);
        checked[1] = false;
        EXPECT_EQ(seen.checked, checked) << c.view;
    }
    const QStringList jointColumns = contents(*Access::jointsMenu(*window)).columns;
    // The joint table's hyphenated header must arrive joined, without a space.
    EXPECT_TRUE(jointColumns.contains("Drehmomenttoleranz")) << qPrintable(jointColumns.join('|'));
}

TEST_F(ContextMenuTest, ARightClickOntoTheHeaderOpensTheMenuOfARightClickIntoTheView) {
    for (const MenuCase& c : menuCases()) {
        QWidget* expected = c.menu(*window);
        auto* scrollArea = view(c.view);
        // The same menu object must come up for a click into the viewport and a click at y=4,
        // inside the header's low strip.
        EXPECT_EQ(rightClick(scrollArea->viewport(), QPoint(12, 14)), expected) << c.view;
        EXPECT_EQ(rightClick(header(c.view)->viewport(), QPoint(12, 4)), expected) << c.view;
    }
}

// ---- column entries -------------------------------------------------------------------------

TEST_F(ContextMenuTest, TickingColumnEntriesKeepsTheMenuOpenAndStoresEachChange) {
    // One row, so the joint table has content while its columns are toggled.
    addJoint("Row");
    QHeaderView* joints = header("tbl_FastenerSettings");
    // The sequence editor holds its own table with the same object name; hiding a column in the
    // main table must reach that table too.
    auto* editorTable =
        Access::sequenceEditor(*window).findChild<QTableView*>(QStringLiteral("tbl_FastenerSettings"));
    ASSERT_NE(editorTable, nullptr);
    QMenu* menu = popup(Access::jointsMenu(*window));
    std::vector<QAction*> columns;
    for (QAction* action : menu->actions()) {
        if (action->isCheckable()) {
            columns.push_back(action);
        }
    }
    ASSERT_GT(columns.size(), 3u);
    // The third and fourth checkable entries, columns that are visible at the start.
    QAction* first = columns[2];
    QAction* second = columns[3];
    const int firstColumn = first->data().toInt();
    const int secondColumn = second->data().toInt();

    // The settings key under which the joint header's layout is stored. After each click the
    // stored value must equal the header's current `saveState()`.
    const std::string key = "fastener_settings_table_header_config";
    click(*menu, first);
    // A checkable entry leaves the menu open.
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(joints->isSectionHidden(firstColumn));
    EXPECT_EQ(storedLayout(key), joints->saveState());
    EXPECT_TRUE(editorTable->horizontalHeader()->isSectionHidden(firstColumn));

    click(*menu, second);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(joints->isSectionHidden(secondColumn));
    EXPECT_EQ(storedLayout(key), joints->saveState());
    EXPECT_TRUE(editorTable->horizontalHeader()->isSectionHidden(secondColumn));

    // Clicking the first entry again shows its column, while the second stays hidden.
    click(*menu, first);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(joints->isSectionHidden(firstColumn));
    EXPECT_TRUE(joints->isSectionHidden(secondColumn));
    EXPECT_EQ(storedLayout(key), joints->saveState());
    EXPECT_FALSE(editorTable->horizontalHeader()->isSectionHidden(firstColumn));

    // Any other entry closes the menu.
    click(*menu, entry(*menu, "Spaltenbreiten an Inhalt anpassen"));
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(ContextMenuTest, FittingATreeToItsContentsLeavesTheLastColumnsWidth) {
    auto* tree = qobject_cast<QTreeView*>(view("tre_SequencesAndFastenersInDB"));
    QHeaderView* columns = tree->header();
    const int last = columns->count() - 1;
    ASSERT_GT(last, 1);
    // Without stretching, the last section keeps the width given to it instead of filling the
    // remaining space.
    columns->setStretchLastSection(false);
    for (int column = 0; column < last; ++column) {
        // Five pixels is narrower than any content, so fitting has to widen at least column 0.
        columns->resizeSection(column, 5);
    }
    columns->resizeSection(last, 57);
    QMenu* menu = popup(Access::startTabDbMenu(*window));
    // Opening the menu must not change the width before the entry is clicked.
    ASSERT_EQ(columns->sectionSize(last), 57);
    click(*menu, entry(*menu, "Spaltenbreiten an Inhalt anpassen"));
    EXPECT_GT(columns->sectionSize(0), 5);  // the branch titles
    EXPECT_EQ(columns->sectionSize(last), 57);
}

// ---- identifier columns ---------------------------------------------------------------------

struct IdCase {
    // First argument of `applyHideIdColumns`; by the cases below it governs the first four menus.
    bool hideData;
    // Second argument; by the cases below it governs only the wrench tree's menu.
    bool hideStart;
    // Whether results, joints, sequences, database tree, wrench tree offer the ID column.
    std::vector<bool> offered;
};

TEST_F(ContextMenuTest, IdColumnEntriesFollowTheirSettings) {
    const IdCase cases[] = {
        {true, false, {false, false, false, false, true}},
        {false, true, {true, true, true, true, false}},
        {false, false, {true, true, true, true, true}},
        {true, true, {false, false, false, false, false}},
    };
    for (const IdCase& c : cases) {
        window->applyHideIdColumns(c.hideData, c.hideStart);
        // Menus are fetched afresh for each setting rather than kept from an earlier pass.
        const std::vector<MenuCase> menus = menuCases();
        for (size_t i = 0; i < menus.size(); ++i) {
            EXPECT_EQ(contents(*menus[i].menu(*window)).columns.contains("ID"), c.offered[i])
                << menus[i].view << " data " << c.hideData << " start " << c.hideStart;
        }
    }
}

// ---- joint-table files ----------------------------------------------------------------------

TEST_F(ContextMenuTest, ExportWritesTheSelectedRowsWithEveryColumnOrAllRows) {
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        addJoint(name);
    }
    // The name column is hidden, yet the export's header below still holds "Name": hidden columns
    // are written too.
    header("tbl_FastenerSettings")->setSectionHidden(1, true);  // the names
    selectJointRows({"Alpha", "Gamma"});

    const QString two = folder() + "/two.csv";
    // Two selected rows plus the header give 3 lines.
    chooseJointFileEntry("Nach .csv", two);
    const QStringList selected = fileLines(two);
    ASSERT_EQ(selected.size(), 3) << qPrintable(selected.join('\n'));
    EXPECT_TRUE(selected[0].split(';').contains("Name")) << qPrintable(selected[0]);
    // The row order in the file is not fixed, so each name may be on either data line.
    EXPECT_TRUE(selected[1].split(';').contains("Alpha") || selected[2].split(';').contains("Alpha"));
    EXPECT_TRUE(selected[1].split(';').contains("Gamma") || selected[2].split(';').contains("Gamma"));

    selectJointRows({});
    const QString all = folder() + "/all.csv";
    chooseJointFileEntry("Nach .csv", all);
    // With no selection, all three rows plus the header give 4 lines.
    EXPECT_EQ(fileLines(all).size(), 4);
}

TEST_F(ContextMenuTest, ExportBelowARegularFileShowsTheFailureAndWritesNothing) {
    addJoint("Row");
    {
        // An empty regular file, so "plain/out.csv" has a file where its folder should be and
        // cannot be created.
        QFile plain(folder() + "/plain");
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    const auto boxes = chooseJointFileEntry("Nach .csv", folder() + "/plain/out.csv");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().title, "Export fehlgeschlagen");
    EXPECT_FALSE(QFile::exists(folder() + "/plain/out.csv"));
    // The failed export must not have written into the regular file either.
    EXPECT_EQ(QFile(folder() + "/plain").size(), 0);
}

TEST_F(ContextMenuTest, ImportAddsTheRowsOfAnExportAndRefusesAFileWithoutRows) {
    for (const char* name : {"North", "South"}) {
        addJoint(name);
    }
    const QString exported = folder() + "/joints.csv";
    chooseJointFileEntry("Nach .csv", exported);
    // The header plus the rows North and South.
    ASSERT_EQ(fileLines(exported).size(), 3);

    // The same settings under new names, as another user would send them.
    QByteArray bytes;
    {
        QFile file(exported);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    // Matching ";North;" with both separators changes only a whole field holding exactly that
    // name.
    bytes.replace(";North;", ";East;").replace(";South;", ";West;");
    const QString renamed = folder() + "/renamed.csv";
    {
        QFile file(renamed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    chooseJointFileEntry("Von .csv", renamed);
    // The imported East and West are added beside the existing North and South.
    EXPECT_EQ(jointNames(), QStringList({"East", "North", "South", "West"}));

    const QString empty = folder() + "/empty.csv";
    {
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A file of zero bytes holds no rows: the import shows the box and adds nothing.
    const auto boxes = chooseJointFileEntry("Von .csv", empty);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().title, QString::fromUtf8("Ungültige Datei"));
    EXPECT_EQ(jointNames(), QStringList({"East", "North", "South", "West"}));
}

// ---- rebuilt from inside a menu -------------------------------------------------------------

TEST_F(ContextMenuTest, RestoringTheDefaultsFromAMenuRebuildsEveryMenuAndTheNewOnesAct) {
    // `QPointer` turns null once the old menu is destroyed.
    QPointer<QMenu> old = Access::startTabDbMenu(*window);
    QMenu* menu = popup(Access::startTabDbMenu(*window));
    // Restoring the defaults rebuilds the menus while the clicked menu is still handling the
    // click.
    click(*menu, entry(*menu, "Vorgabewerte wiederherstellen"));
    EXPECT_NE(Access::startTabDbMenu(*window), old.data());
    // Deferred deletions are flushed before the null check, so a menu removed through
    // `deleteLater` is gone by then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());

    QHeaderView* tree = header("tre_SequencesAndFastenersInDB");
    QMenu* rebuilt = popup(Access::startTabDbMenu(*window));
    QAction* column = nullptr;
    for (QAction* action : rebuilt->actions()) {
        // The entry whose data is column 1; should none be found, `click()` fails on nullptr.
        if (action->isCheckable() && action->data().toInt() == 1) {
            column = action;
        }
    }
    click(*rebuilt, column);
    EXPECT_TRUE(tree->isSectionHidden(1));
    rebuilt->close();
}

}  // namespace
