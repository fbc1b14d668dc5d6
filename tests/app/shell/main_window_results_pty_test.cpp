// The data tab's work on stored results: export to CSV files, printing into PDF files, the
// statistics of one joint-setting version, deleting results, the results table's menu and the
// import notice. The real window (offscreen) holds the three results that a read of the
// simulated 847 on a pseudo-terminal stored; three more results of a newer version of "M8" are
// written into the database beside the window, one of them from another wrench, which the
// serial filter hides. File, print and message boxes are answered by the modal-dialog responder.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardItem>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/connected_window_fixture.h"
#include "dlg_Statistik.h"
#include "support/qt_print.h"

// What these tests reach of the window beyond its widgets.
struct app_QuelvixTestAccess {
    // Each accessor hands out a reference or pointer to a member of the live window, so filters,
    // settings and selections changed through them act on the window itself.
    static mdl_FastenerData& results(app_Quelvix& w) { return w.fastenerDataModel; }
    static FastenerDataProxy& resultsProxy(app_Quelvix& w) { return w.fastenerDataProxy; }
    static hlp_ContextMenu* resultsMenu(app_Quelvix& w) { return w.fastenerDataViewContextMenu; }
    static hlp_ContextMenu* jointsMenu(app_Quelvix& w) { return w.fastenerSettingsViewContextMenu; }
    static hlp_QXprinter& printer(app_Quelvix& w) { return w.printer; }
    static dlg_QuelvixSettings& settings(app_Quelvix& w) { return w.settingsDialog; }
    static dlg_Statistik& statistics(app_Quelvix& w) { return w.statisticsDialog; }
};

namespace {

using Access = app_QuelvixTestAccess;
using Box = testsupport::ModalDialogResponder::Box;
using connectedwindow::ConnectedWindow;
using connectedwindow::waitFor;

// Logical column numbers of the results model. They stay valid after a header section is moved,
// which is why the tests convert with visualIndex where the on-screen position matters.
constexpr int kTimeColumn = 16;
constexpr int kAssemblyColumn = 2;
constexpr int kResultColumn = 3;

// Icons are compared by their 16×16 pixels in one fixed pixel format, so two separately built
// QIcon objects with the same picture compare equal.
QImage rendered(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Builds the expected icon from the resource prefix plus the file name and compares both
// renderings pixel by pixel.
bool showsPicture(const QToolButton* button, const char* file) {
    return rendered(button->icon()) ==
           rendered(QIcon(QStringLiteral(":/picture/Pictures/") + QString::fromLatin1(file)));
}

// What the user does in the file dialog: types the path and presses the dialog's button.
void chooseFile(QDialog& dialog, const QString& path) {
    // Throws std::bad_cast if the responder hands over any dialog other than a QFileDialog. The
    // line edit found by name exists only in Qt's own widget-based file dialog.
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    auto* nameEdit = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // ASSERT in this void helper leaves only the helper, so a missing edit shows as a failure
    // while the calling test goes on.
    ASSERT_NE(nameEdit, nullptr);
    nameEdit->setText(path);
    // The replace question of an existing file is no part of these tests.
    files.setOption(QFileDialog::DontConfirmOverwrite);
    // Accepting with the typed name makes that path the dialog's selected file for the slot that
    // opened it.
    dialog.accept();
}

// The lines of a CSV file (ISO 8859-1), each split into its cells; the cell after the last ";"
// is dropped.
std::vector<QStringList> csvLines(const QString& path) {
    // An unreadable or missing file yields no lines, so callers' size assertions fail instead of
    // indexing past the end.
    std::vector<QStringList> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return lines;
    }
    // Each byte is decoded as one Latin-1 character. SkipEmptyParts drops the empty piece after
    // the final newline, so a header plus five rows gives six entries.
    for (const QString& line : QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        QStringList cells = line.split(';');
        // Example: "id;S/N;" splits into "id", "S/N" and "", and the trailing empty cell is
        // removed, leaving two cells.
        if (!cells.isEmpty() && cells.last().isEmpty()) {
            cells.removeLast();
        }
        lines.push_back(cells);
    }
    return lines;
}

// Runs the external pdftotext tool with -layout and "-" as the output, so the PDF's text arrives
// on standard output. It waits up to 60 seconds, and a non-zero exit reports the tool's stderr.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A box matches only when both title and text are exactly equal.
bool hasBox(const std::vector<Box>& boxes, const QString& title, const QString& text) {
    for (const Box& box : boxes) {
        if (box.title == title && box.text == text) {
            return true;
        }
    }
    return false;
}

// Fixture over the connected window, with six stored results of which five are shown by the serial
// filter and sorted by id.
class ResultsTab : public ConnectedWindow {
protected:
    void SetUp() override {
        // A fatal failure in the base setup leaves no usable window, so the rest is skipped.
        ConnectedWindow::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The first completed read must have stored the wrench's three results before any rows are
        // added beside them.
        ASSERT_TRUE(waitForReads(1));
        ASSERT_EQ(rows("joint_data"), 3);
        table = widget<QTableView>("tbl_FastenerDataView");
        // Switches the window to the data tab so the results table is the visible, laid-out view
        // that clicks and scrolling act on.
        window->on_btn_DataTab_clicked();

        // The wrench's results 1 and 3 were measured with "M8", result 2 with "M10 A". A newer
        // version of "M8" gets results 4 and 5 of this wrench and result 6 of another one.
        const std::string m8 = std::to_string(
            scalar("select min(st.id) from joint_setting st join joint_data jd on jd.settings_id = st.id "
                   "where st.name = 'M8'"));
        // Copies the "M8" setting with torque raised by 100 and base_id set to the copied id. The
        // copy is the newer version of the same joint setting.
        sql("insert into joint_setting (unit, method, tolerance_fun, torque, angle, tol_lower, tol_upper, "
            "attention, extension, name, joining_torque, tolerance_fun_angle, tol_lower_angle, "
            "tol_upper_angle, mode, torque_multiplier, is_direct, base_id) select unit, method, "
            "tolerance_fun, torque + 100, angle, tol_lower, tol_upper, attention, extension, name, "
            "joining_torque, tolerance_fun_angle, tol_lower_angle, tol_upper_angle, mode, torque_multiplier, "
            "is_direct, id from joint_setting where id = " +
            m8);
        // The copy has the highest id, so max(id) right after the insert is the newer version.
        const std::string newer = std::to_string(scalar("select max(id) from joint_setting"));
        // Marks the older version as deleted. Its results 1 and 3 stay and keep pointing at it.
        sql("update joint_setting set deleted = 1 where id = " + m8);
        // Three copies of result 1 on the newer version. Serial is spliced in as a bare number.
        for (const char* serial : {"12345", "12345", "54321"}) {
            // Each insert reads max(time) after the one before it, so the three times are T+3600,
            // T+7200 and T+10800 for the latest earlier time T. This keeps every result's time
            // distinct.
            sql(std::string("insert into joint_data (serno, time, max_torque, max_angle, sequence_id, "
                            "settings_id, memid, seq_position, result, error) select ") +
                serial +
                ", (select max(time) from joint_data) + 3600, max_torque + 40, max_angle, sequence_id, " +
                newer + ", memid, seq_position, result, error from joint_data where id = 1");
        }
        // The rows were written through another connection, so the model must reload before it
        // knows them.
        Access::results(*window).Refresh();
        ASSERT_EQ(Access::results(*window).rowCount(), 6);

        // The serial filter of this wrench, and the table sorted by id.
        proxy().setExactColumnFilter(1, QStringLiteral("12345"));
        proxy().invalidate();
        // Sorting by id ascending makes view row r show result r+1 for rows 0 to 4, which the row
        // numbers in the tests rely on.
        table->sortByColumn(0, Qt::AscendingOrder);
        ASSERT_EQ(shownIds(), (std::vector<uint>{1, 2, 3, 4, 5}));
        // Drops any box recorded during setup, so each test counts only the boxes its own steps
        // caused.
        boxes.clear();
    }

    FastenerDataProxy& proxy() { return Access::resultsProxy(*window); }

    // One statement on the window's database beside the window's own connection.
    void sql(const std::string& statement) {
        // Opens a fresh connection for every statement and closes it afterwards. Changes are on
        // disk before the window reads again.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(databasePath().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << statement << ": " << (error != nullptr ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // Returns -1 when the database cannot be opened, the statement fails or there is no row. A
    // NULL value reads as 0.
    int scalar(const std::string& select) {
        sqlite3* db = nullptr;
        int value = -1;
        if (sqlite3_open(databasePath().c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, select.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                value = sqlite3_column_int(statement, 0);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return value;
    }
    // One query per offset, in ascending id order. The length comes from rows(), so the list
    // covers exactly the stored results.
    std::vector<int> storedIds() {
        std::vector<int> ids;
        const int count = rows("joint_data");
        for (int n = 0; n < count; ++n) {
            ids.push_back(
                scalar("select id from joint_data order by id limit 1 offset " + std::to_string(n)));
        }
        return ids;
    }

    // The result ids of the table's rows, in the table's order.
    std::vector<uint> shownIds() {
        std::vector<uint> ids;
        for (int row = 0; row < proxy().rowCount(); ++row) {
            ids.push_back(idAt(row));
        }
        return ids;
    }
    // Maps the view row through the proxy to the source row and reads column 0's edit value there.
    // This is the result id even when the id column is moved or hidden.
    uint idAt(int row) {
        const QModelIndex source = proxy().mapToSource(proxy().index(row, 0));
        return Access::results(*window).index(source.row(), 0).data(Qt::EditRole).toUInt();
    }
    // Returns -1 when the id is not shown, for example result 6, which the serial filter hides.
    int rowOfId(uint id) {
        for (int row = 0; row < proxy().rowCount(); ++row) {
            if (idAt(row) == id) {
                return row;
            }
        }
        return -1;
    }
    // Ids of the selected rows, ascending.
    std::vector<uint> selectedIds() {
        std::vector<uint> ids;
        for (int row = 0; row < proxy().rowCount(); ++row) {
            if (table->selectionModel()->isRowSelected(row, QModelIndex())) {
                ids.push_back(idAt(row));
            }
        }
        return ids;
    }
    // The user's clicks: the first plain, the others with Ctrl.
    void clickRows(const std::vector<int>& viewRows) {
        bool first = true;
        for (int row : viewRows) {
            const QRect cell = table->visualRect(proxy().index(row, 1));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, first ? Qt::NoModifier : Qt::ControlModifier,
                              cell.center());
            first = false;
        }
    }
    // Selects whole rows through the selection model without mouse events. Unlike clickRows, this
    // does not move the current index.
    void selectRows(const std::vector<int>& viewRows) {
        table->clearSelection();
        for (int row : viewRows) {
            table->selectionModel()->select(proxy().index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // An entry of the results menu by its text (sub-menus included), or a column entry.
    QAction* menuEntry(const QString& text) { return entryIn(Access::resultsMenu(*window), text); }
    // Depth-first over the menu and its sub-menus, returning the first action whose text matches,
    // or nullptr.
    static QAction* entryIn(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->text() == text) {
                return action;
            }
            if (action->menu() != nullptr) {
                if (QAction* inner = entryIn(action->menu(), text)) {
                    return inner;
                }
            }
        }
        return nullptr;
    }
    // Only the top level of the results menu is searched. The checkable entry whose data equals
    // the logical column is returned, or nullptr.
    QAction* columnEntry(int column) {
        for (QAction* action : Access::resultsMenu(*window)->actions()) {
            if (action->isCheckable() && action->data().toInt() == column) {
                return action;
            }
        }
        return nullptr;
    }

    // Runs `act` while the file dialog gets `path` (empty: the dialog is cancelled); the boxes
    // shown meanwhile.
    std::vector<Box> withFileDialog(const QString& path, const std::function<void()>& act) {
        // Installed only for the duration of act(). An empty path rejects the dialog, as if the
        // user cancelled it.
        testsupport::ModalDialogResponder files([path](QDialog& dialog) {
            if (path.isEmpty()) {
                dialog.reject();
            } else {
                chooseFile(dialog, path);
            }
        });
        // The shared recorder keeps earlier boxes, so only those added after this index belong to
        // act().
        const size_t before = boxes.boxes().size();
        act();
        // Exactly one file dialog must open for each call.
        EXPECT_EQ(files.dialogTitles().size(), 1u);
        std::vector<Box> shown(boxes.boxes().begin() + static_cast<long>(before), boxes.boxes().end());
        // Appends the boxes the local responder recorded while it was installed.
        shown.insert(shown.end(), files.boxes().begin(), files.boxes().end());
        return shown;
    }

    // A path inside the test's own temporary directory, so exported files cannot collide between
    // tests.
    QString file(const char* name) { return QString::fromStdString(dir.file(name)); }
    // The notice the window shows after a CSV export, with the row count and the full path filled
    // in.
    QString exportedText(int count, const QString& path) {
        return QStringLiteral("Es wurden %1 Datensätze in die Datei %2 exportiert").arg(count).arg(path);
    }

    // Set in SetUp, after the window has been created.
    QTableView* table = nullptr;
};

// ---- export --------------------------------------------------------------------------------

TEST_F(ResultsTab, CsvButtonWritesTheShownRowsAndColumnsAsTheTableShowsThem) {
    // A column hidden through the menu, a column moved to the front, sorted by id descending.
    QAction* assembly = columnEntry(kAssemblyColumn);
    // A missing column entry would make trigger() dereference null.
    ASSERT_NE(assembly, nullptr);
    // Hides the assembly column through the menu, as the user would.
    assembly->trigger();
    QHeaderView* header = table->horizontalHeader();
    // Moves the result column to the first visual position. Its logical index stays kResultColumn.
    header->moveSection(header->visualIndex(kResultColumn), 0);
    // The order set here, 5 down to 1, is the order the file must keep.
    table->sortByColumn(0, Qt::DescendingOrder);
    ASSERT_EQ(shownIds(), (std::vector<uint>{5, 4, 3, 2, 1}));

    const QString path = file("all.csv");
    // No row is selected, so the button writes every shown row.
    const std::vector<Box> shown = withFileDialog(path, [&] { window->on_tbtn_ExportToCSV_clicked(); });
    const std::vector<QStringList> lines = csvLines(path);
    // One header line plus the five shown results. Result 6 is filtered out and so not written.
    ASSERT_EQ(lines.size(), 6u);
    // The header follows the visual order: the moved result column first, then id.
    EXPECT_EQ(lines[0].value(0), QStringLiteral("Ergebnis"));
    EXPECT_EQ(lines[0].value(1), QStringLiteral("id"));
    EXPECT_FALSE(lines[0].contains(QStringLiteral("Montageobjekt"))) << lines[0].join('|');
    // 23 columns: one hidden, and the blank filler at the end is never written.
    EXPECT_EQ(lines[0].size(), 21) << lines[0].join('|');
    // The id is in cell 1 because the result column now stands before it.
    const QStringList ids = {"5", "4", "3", "2", "1"};
    for (int n = 0; n < ids.size(); ++n) {
        EXPECT_EQ(lines[n + 1].value(1), ids[n]) << n;
        EXPECT_EQ(lines[n + 1].size(), lines[0].size()) << n;
    }
    EXPECT_TRUE(hasBox(shown, "Daten exportiert", exportedText(5, path)));
}

TEST_F(ResultsTab, CsvButtonWithSelectedRowsWritesThoseOnly) {
    // View rows 0 and 2 are results 1 and 3.
    clickRows({0, 2});
    const QString path = file("two.csv");
    const std::vector<Box> shown = withFileDialog(path, [&] { window->on_tbtn_ExportToCSV_clicked(); });
    const std::vector<QStringList> lines = csvLines(path);
    ASSERT_EQ(lines.size(), 3u);
    // Without moved columns, the id is the first cell of each data line.
    EXPECT_EQ(lines[1].value(0), QStringLiteral("1"));
    EXPECT_EQ(lines[2].value(0), QStringLiteral("3"));
    EXPECT_TRUE(hasBox(shown, "Daten exportiert", exportedText(2, path)));
}

TEST_F(ResultsTab, CancelledFileDialogWritesNothing) {
    // The cancelled dialog must lead to no box at all.
    const std::vector<Box> shown = withFileDialog(QString(), [&] { window->on_tbtn_ExportToCSV_clicked(); });
    EXPECT_TRUE(shown.empty());
    // No CSV file of any name appears in the temporary directory.
    EXPECT_TRUE(QDir(file("")).entryList({"*.csv"}, QDir::Files).isEmpty());
}

TEST_F(ResultsTab, MenuExportWritesTheSelectedRowsOnly) {
    QAction* toCsv = menuEntry("Nach .csv");
    ASSERT_NE(toCsv, nullptr);

    // View rows 1 and 3 are results 2 and 4.
    selectRows({1, 3});
    const QString two = file("menu-two.csv");
    std::vector<Box> shown = withFileDialog(two, [&] { toCsv->trigger(); });
    std::vector<QStringList> lines = csvLines(two);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].value(0), QStringLiteral("2"));
    EXPECT_EQ(lines[2].value(0), QStringLiteral("4"));
    EXPECT_TRUE(hasBox(shown, "Daten exportiert", exportedText(2, two)));

    // Nothing selected: the header row alone.
    table->clearSelection();
    // Unlike the button, which writes all shown rows when none is selected, the menu entry writes
    // only selected rows. Here that is none, and the notice reports 0.
    const QString none = file("menu-none.csv");
    shown = withFileDialog(none, [&] { toCsv->trigger(); });
    lines = csvLines(none);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].value(0), QStringLiteral("id"));
    EXPECT_TRUE(hasBox(shown, "Daten exportiert", exportedText(0, none)));
}

TEST_F(ResultsTab, SpreadsheetExportsFailWithoutTouchingAFile) {
    // Each case names the file, the export slot and whether a file of that name exists before the
    // export.
    struct Case {
        const char* name;
        void (app_Quelvix::*slot)();
        bool existing;
    };
    // Every case must show one critical "Export fehlgeschlagen" box. A new file must not be
    // created, and an existing file must keep its content.
    for (const Case& c : {Case{"new.xls", &app_Quelvix::on_tbtn_ExportToXLS_clicked, false},
                          Case{"new.ods", &app_Quelvix::on_tbtn_ExportToODT_clicked, false},
                          Case{"kept.xls", &app_Quelvix::on_tbtn_ExportToXLS_clicked, true},
                          Case{"kept.ods", &app_Quelvix::on_tbtn_ExportToODT_clicked, true}}) {
        SCOPED_TRACE(c.name);
        const QString path = file(c.name);
        if (c.existing) {
            QFile earlier(path);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            // Known content, so any rewrite of the file can be detected afterwards.
            earlier.write("earlier");
        }
        // Calls the slot through the member pointer on the window object.
        const std::vector<Box> shown = withFileDialog(path, [&] { (window.get()->*c.slot)(); });
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, QStringLiteral("Export fehlgeschlagen"));
        EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
        QFile after(path);
        EXPECT_EQ(after.exists(), c.existing);
        if (c.existing) {
            ASSERT_TRUE(after.open(QIODevice::ReadOnly));
            EXPECT_EQ(after.readAll(), QByteArray("earlier"));
        }
    }
}

// ---- printing ------------------------------------------------------------------------------

class ResultsPrint : public ResultsTab {
protected:
    // Sends the window's printer to a PDF file in the temporary directory, so the printed text can
    // be read back with pdftotext.
    void SetUp() override {
        ResultsTab::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The printer member of the window's print helper is changed in place. Every later print
        // in the test goes to the same file.
        QPrinter& printer = *Access::printer(*window).printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    // Prints with the print dialog accepted; the text of the PDF.
    QString print(const std::function<void()>& act) {
        // Removes the previous PDF so text from an earlier print cannot satisfy a later check.
        QFile::remove(pdf);
        // Accepts the print dialog. Exactly one dialog is expected for each print.
        testsupport::ModalDialogResponder accept([](QDialog& dialog) { dialog.accept(); });
        act();
        EXPECT_EQ(accept.dialogTitles().size(), 1u);
        return pdfText(pdf);
    }
    // The time text of the result in a row of the table; unique per result here.
    QString timeOf(uint id) {
        // Searches the source model, not the proxy, so hidden rows also have a time.
        const mdl_FastenerData& model = Access::results(*window);
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data(Qt::EditRole).toUInt() == id) {
                // The time of day: the printer breaks date and time into two lines.
                return model.index(row, kTimeColumn).data().toString().section(' ', 1);
            }
        }
        return QString();
    }
    // The printed results, in the order they appear in the text.
    std::vector<uint> printedIds(const QString& text) {
        // Pairs of the position in the text and the id. Sorting by position gives the printed
        // order.
        std::vector<std::pair<int, uint>> found;
        // Only ids 1 to 6 exist in these tests.
        for (uint id = 1; id <= 6; ++id) {
            const int at = text.indexOf(timeOf(id));
            if (at >= 0) {
                found.emplace_back(at, id);
            }
        }
        std::sort(found.begin(), found.end());
        std::vector<uint> ids;
        for (const auto& f : found) ids.push_back(f.second);
        return ids;
    }
    static bool hasWord(const QString& text, const QString& word) {
        // Splits on runs of whitespace, so "ID" matches only as a whole word and not inside a
        // longer word.
        return text.split(QRegularExpression(QStringLiteral("\\s+"))).contains(word);
    }

    // Built from the fixture's temporary directory when the fixture object is constructed.
    const QString pdf = QString::fromStdString(dir.file("print.pdf"));
};

TEST_F(ResultsPrint, PrintsTheShownRowsInTableOrderOrTheSelectedOnes) {
    // Distinct times, or the rows could not be told apart on paper.
    for (uint id = 1; id <= 5; ++id) {
        // Each pair of results must differ in time, which the one-hour steps from SetUp provide.
        for (uint other = id + 1; other <= 6; ++other) ASSERT_NE(timeOf(id), timeOf(other));
    }
    // Sorting descending makes the printed order 5 to 1.
    table->sortByColumn(0, Qt::DescendingOrder);
    QString text = print([&] { window->on_tbtn_PrintFastenerData_clicked(); });
    EXPECT_EQ(printedIds(text), (std::vector<uint>{5, 4, 3, 2, 1})) << text;

    // In descending order, rows 1 and 3 are results 4 and 2. The print keeps table order, not id
    // order.
    selectRows({1, 3});
    text = print([&] { window->on_tbtn_PrintFastenerData_clicked(); });
    EXPECT_EQ(printedIds(text), (std::vector<uint>{4, 2})) << text;

    // The menu's entry prints as the button does.
    table->clearSelection();
    QAction* printEntry = menuEntry("Drucken");
    ASSERT_NE(printEntry, nullptr);
    text = print([&] { printEntry->trigger(); });
    EXPECT_EQ(printedIds(text), (std::vector<uint>{5, 4, 3, 2, 1})) << text;
}

TEST_F(ResultsPrint, HiddenColumnsAreNotPrintedAndTheIdColumnFollowsTheSetting) {
    // With default settings, both the assembly header and the ID header are printed.
    QString text = print([&] { window->on_tbtn_PrintFastenerData_clicked(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Montageobjekt"))) << text;
    EXPECT_TRUE(hasWord(text, QStringLiteral("ID"))) << text;

    // After the assembly column is hidden through the menu, its header must vanish while the other
    // headers stay.
    columnEntry(kAssemblyColumn)->trigger();
    text = print([&] { window->on_tbtn_PrintFastenerData_clicked(); });
    EXPECT_FALSE(text.contains(QStringLiteral("Montageobjekt"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Ergebnis"))) << text;

    // "Spalte ID verstecken (Daten)": the proxy leaves the ID out, and the printer is told so.
    Access::settings(*window).setHideIdColumnsData(true);
    window->applyHideIdColumns(true, false);
    text = print([&] { window->on_tbtn_PrintFastenerData_clicked(); });
    EXPECT_FALSE(hasWord(text, QStringLiteral("ID"))) << text;
    // The serial header still prints, which shows that only the ID column was dropped.
    EXPECT_TRUE(text.contains(QStringLiteral("S/N"))) << text;
    // Results are still found by their time and keep the ascending order from SetUp.
    EXPECT_EQ(printedIds(text), (std::vector<uint>{1, 2, 3, 4, 5})) << text;
}

// ---- statistics ----------------------------------------------------------------------------

TEST_F(ResultsTab, StatisticsButtonFollowsTheNumberOfClickedRows) {
    // The statistics function sits behind the button named tbtn_ColumnConfig.
    auto* statistics = widget<QToolButton>("tbtn_ColumnConfig");
    auto* remove = widget<QToolButton>("tbtn_DeleteFastenerData");
    // A single clicked row enables statistics with its normal picture, and enables delete.
    clickRows({1});
    EXPECT_TRUE(statistics->isEnabled());
    EXPECT_TRUE(showsPicture(statistics, "statistik2.svg"));
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_TRUE(showsPicture(remove, "Muelleimer.svg"));

    // With two rows clicked, statistics is disabled and shows the grey picture, while delete stays
    // enabled.
    clickRows({1, 2});
    EXPECT_FALSE(statistics->isEnabled());
    EXPECT_TRUE(showsPicture(statistics, "statistik-Hellgrau.svg"));
    EXPECT_TRUE(remove->isEnabled());
}

TEST_F(ResultsTab, StatisticsCoverTheShownResultsOfTheSelectedVersion) {
    // The result to click, and the shown results expected in the dialog and in the selection.
    struct Case {
        uint clicked;
        std::vector<uint> expected;
    };
    // Results 4 and 5 of the newer "M8" (6 is hidden by the filter); 1 and 3 of the older one.
    for (const Case& c : {Case{5, {4, 5}}, Case{1, {1, 3}}, Case{2, {2}}}) {
        SCOPED_TRACE(c.clicked);
        // A fresh plain click replaces whatever the previous case left selected.
        clickRows({rowOfId(c.clicked)});
        auto* button = widget<QToolButton>("tbtn_ColumnConfig");
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);

        dlg_Statistik& dialog = Access::statistics(*window);
        EXPECT_TRUE(dialog.isVisible());
        // The title names the joint setting of the clicked result.
        EXPECT_EQ(dialog.windowTitle(), c.clicked == 2 ? QStringLiteral("Statistik von M10 A")
                                                       : QStringLiteral("Statistik von M8"));
        // Opening the dialog widens the table's selection to every shown result of that version.
        EXPECT_EQ(selectedIds(), c.expected);
        EXPECT_EQ(table->selectionMode(), QAbstractItemView::ExtendedSelection);
        auto* list = dialog.findChild<QTableView*>(QStringLiteral("tbl_FastenerData"));
        ASSERT_NE(list, nullptr);
        // The dialog lists exactly as many results as were selected.
        EXPECT_EQ(list->model()->rowCount(), static_cast<int>(c.expected.size()));
        for (uint id : c.expected) EXPECT_NE(dialog.fastenerDataById(static_cast<int>(id)), nullptr) << id;
        // Result 6 is of the same version but is hidden by the filter, so the dialog must not hold
        // it.
        EXPECT_EQ(dialog.fastenerDataById(6), nullptr);

        // After opening, the button is disabled and grey in every case, even when only one result
        // is selected.
        EXPECT_FALSE(button->isEnabled());
        EXPECT_TRUE(showsPicture(button, "statistik-Hellgrau.svg"));
        // Closing the dialog lets the next case open it again from a clean state.
        dialog.close();
    }
}

TEST_F(ResultsTab, ResultsUnknownToTheModelAreSkipped) {
    // Row of result 4 claims an id no held result has.
    QStandardItem* idItem = Access::results(*window).item(3, 0);
    // Source row 3 holds result 4, because the model loads rows in id order. The assertion guards
    // that assumption.
    ASSERT_EQ(idItem->data(Qt::EditRole).toUInt(), 4u);
    // Only the model's id changes. The database still stores result 4.
    idItem->setData(999, Qt::EditRole);
    // The row is found through the proxy, which still shows it.
    const int unknown = rowOfId(999);
    ASSERT_GE(unknown, 0);

    // Chosen first, it opens nothing.
    selectRows({unknown});
    // With only the unknown row selected, pressing the button opens no dialog.
    window->on_tbtn_ColumnConfig_clicked();
    EXPECT_FALSE(Access::statistics(*window).isVisible());

    // Among the shown rows it is left out.
    clickRows({rowOfId(5)});
    window->on_tbtn_ColumnConfig_clicked();
    EXPECT_EQ(selectedIds(), (std::vector<uint>{5}));
    EXPECT_NE(Access::statistics(*window).fastenerDataById(5), nullptr);
    Access::statistics(*window).close();

    // Deleted with a known one, only the known one goes.
    Access::settings(*window).setConfirmDelete(false);
    selectRows({unknown, rowOfId(5)});
    window->on_tbtn_DeleteFastenerData_clicked();
    // The database loses only result 5. Result 4 stays stored, because its row asked for id 999.
    EXPECT_EQ(storedIds(), (std::vector<int>{1, 2, 3, 4, 6}));
    // The reload drops 5 and reads 4 back from the database, so the model holds 1, 2, 3, 4 and 6.
    EXPECT_EQ(Access::results(*window).rowCount(), 5);
}

// ---- deletion ------------------------------------------------------------------------------

TEST_F(ResultsTab, AnsweredNoDeletesNothingAndSelectsTheFirstSelectedPosition) {
    // Confirmation is on by default.
    ASSERT_TRUE(Access::settings(*window).isConfirmDelete());
    // View rows 3 and 1, which are results 4 and 2, with row 3 clicked first.
    clickRows({3, 1});
    // The responder presses the button labelled "Nein" on the next box.
    boxes.setButtonText(QStringLiteral("Nein"));
    QTest::mouseClick(widget<QToolButton>("tbtn_DeleteFastenerData"), Qt::LeftButton);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Löschen"));
    EXPECT_EQ(boxes.boxes()[0].text,
              QStringLiteral("Möchten Sie die ausgewählten Schraubdaten wirklich löschen?"));
    // All six results are still stored after the refusal.
    EXPECT_EQ(rows("joint_data"), 6);
    EXPECT_EQ(shownIds(), (std::vector<uint>{1, 2, 3, 4, 5}));
    // After the refusal, only the first clicked position, row 3, is selected. That row is result
    // 4.
    EXPECT_EQ(selectedIds(), (std::vector<uint>{4}));
}

TEST_F(ResultsTab, AnsweredYesOrNotAskedRemovesTheSelectedResults) {
    // Selects results 4 and 2 again, with row 3 clicked first.
    clickRows({3, 1});
    boxes.setButtonText(QStringLiteral("Ja"));
    window->on_tbtn_DeleteFastenerData_clicked();
    EXPECT_EQ(boxes.boxes().size(), 1u);
    // Results 2 and 4 are deleted. Result 6 of the other wrench is untouched.
    EXPECT_EQ(storedIds(), (std::vector<int>{1, 3, 5, 6}));
    EXPECT_EQ(shownIds(), (std::vector<uint>{1, 3, 5}));
    // The remembered position: row 3 of the table, now the last row.
    EXPECT_EQ(selectedIds(), (std::vector<uint>{5}));

    boxes.clear();
    Access::settings(*window).setConfirmDelete(false);
    // Row 0 is result 1.
    clickRows({0});
    window->on_tbtn_DeleteFastenerData_clicked();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(storedIds(), (std::vector<int>{3, 5, 6}));
    // Row 0 now shows result 3.
    EXPECT_EQ(selectedIds(), (std::vector<uint>{3}));
}

TEST_F(ResultsTab, WithoutASelectedRowNothingHappens) {
    // Clicking first sets a current row, so the check shows that the selection, not the current
    // index, decides what is deleted.
    clickRows({1});
    table->clearSelection();
    window->on_tbtn_DeleteFastenerData_clicked();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(rows("joint_data"), 6);
    EXPECT_EQ(Access::results(*window).rowCount(), 6);
}

TEST_F(ResultsTab, DeletingTheLastRowsSelectsTheNewLastRowInView) {
    // Enough results of this wrench that the table scrolls.
    for (int n = 0; n < 60; ++n) {
        sql("insert into joint_data (serno, time, max_torque, max_angle, sequence_id, settings_id, memid, "
            "seq_position, result, error) select serno, time + " +
            std::to_string(7200 + n) +
            ", max_torque, max_angle, sequence_id, settings_id, memid, seq_position, result, error from "
            "joint_data where id = 2");
    }
    // The rows were written through another connection, so the model must reload before it sees
    // them.
    Access::results(*window).Refresh();
    const int shown = proxy().rowCount();
    ASSERT_EQ(shown, 65);
    table->scrollToTop();
    // The check is meaningful only once layout has given the table a scroll range. The top rows
    // are then in view and the last rows are not.
    ASSERT_TRUE(waitFor([&] { return table->verticalScrollBar()->maximum() > 0; }));

    Access::settings(*window).setConfirmDelete(false);
    // Selects the two bottom rows, 63 and 64.
    selectRows({shown - 2, shown - 1});
    window->on_tbtn_DeleteFastenerData_clicked();
    ASSERT_EQ(proxy().rowCount(), shown - 2);
    // Row 62 is the new last row. It must be selected and scrolled fully into the viewport.
    const int last = shown - 3;
    EXPECT_EQ(selectedIds(), (std::vector<uint>{idAt(last)}));
    const QRect cell = table->visualRect(proxy().index(last, 0));
    EXPECT_TRUE(table->viewport()->rect().contains(cell)) << cell.y();
}

TEST_F(ResultsTab, AResultTheDatabaseKeepsStaysAndTheOthersGo) {
    // The trigger aborts any delete of result 2, so its removal fails while the others succeed.
    sql("create trigger keep_two before delete on joint_data when old.id = 2 "
        "begin select raise(abort, 'kept'); end");
    Access::settings(*window).setConfirmDelete(false);
    // View rows 0 to 2 are results 1 to 3.
    selectRows({0, 1, 2});
    window->on_tbtn_DeleteFastenerData_clicked();
    EXPECT_EQ(storedIds(), (std::vector<int>{2, 4, 5, 6}));
    EXPECT_EQ(shownIds(), (std::vector<uint>{2, 4, 5}));
    // The failed deletion must be reported in at least one box.
    EXPECT_FALSE(boxes.boxes().empty());
}

// ---- the results menu ----------------------------------------------------------------------

TEST_F(ResultsTab, ColumnEntriesHideOnlyTheirSectionAndTheLayoutKeepsIt) {
    // Records each section's hidden state, so the check can show that only one section changes.
    QHeaderView* header = table->horizontalHeader();
    std::vector<bool> before;
    for (int s = 0; s < header->count(); ++s) before.push_back(header->isSectionHidden(s));
    ASSERT_FALSE(before[kAssemblyColumn]);

    columnEntry(kAssemblyColumn)->trigger();
    for (int s = 0; s < header->count(); ++s) {
        // Only the assembly section becomes hidden; every other section keeps its earlier state.
        EXPECT_EQ(header->isSectionHidden(s), s == kAssemblyColumn ? true : bool(before[s])) << s;
    }
    // A deletion puts the stored layout back; the column stays hidden.
    Access::settings(*window).setConfirmDelete(false);
    // A deletion reloads the table and restores the stored column layout.
    selectRows({0});
    window->on_tbtn_DeleteFastenerData_clicked();
    EXPECT_TRUE(header->isSectionHidden(kAssemblyColumn));

    // Triggering the same entry again shows the column.
    columnEntry(kAssemblyColumn)->trigger();
    EXPECT_FALSE(header->isSectionHidden(kAssemblyColumn));
}

TEST_F(ResultsTab, LayoutEntries) {
    QHeaderView* header = table->horizontalHeader();
    // Five pixels is far too narrow for a time. After fitting to content, the section must be
    // wider than 40.
    header->resizeSection(kTimeColumn, 5);
    menuEntry("Spaltenbreiten an Inhalt anpassen")->trigger();
    EXPECT_GT(header->sectionSize(kTimeColumn), 40);

    // The saved default records the current visual position of the time column.
    menuEntry("Aktuelle Einstellungen als Vorgabe speichern")->trigger();
    const int saved = header->visualIndex(kTimeColumn);
    // Moves the time column to the front, to check that restoring the defaults undoes the move.
    header->moveSection(saved, 0);
    ASSERT_EQ(header->visualIndex(kTimeColumn), 0);
    menuEntry("Vorgabewerte wiederherstellen")->trigger();
    EXPECT_EQ(header->visualIndex(kTimeColumn), saved);
}

// ---- the import notice ---------------------------------------------------------------------

TEST_F(ResultsTab, ImportNotice) {
    // The arguments are the imported count, the skipped count and the file name.
    window->showMsgImport(5, 0, QStringLiteral("a.csv"));
    window->showMsgImport(5, 2, QStringLiteral("a.csv"));
    window->showMsgImport(1, 0, QStringLiteral("<b>%1.csv</b>"));
    // Exactly one box per call, in call order.
    ASSERT_EQ(boxes.boxes().size(), 3u);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Daten importiert"));
    EXPECT_EQ(boxes.boxes()[0].text,
              QStringLiteral("Es wurden 5 Datensätze aus der Datei a.csv importiert."));
    // A non-zero skipped count appends a second sentence directly after the first, with no space
    // between them.
    EXPECT_EQ(
        boxes.boxes()[1].text,
        QStringLiteral("Es wurden 5 Datensätze aus der Datei a.csv importiert.2 weitere Datensätze waren "
                       "bereits in der in der Datenbank vorhanden oder ungültig und wurden nicht "
                       "importiert."));
    // A file name is shown as it is.
    EXPECT_EQ(boxes.boxes()[2].text,
              QStringLiteral("Es wurden 1 Datensätze aus der Datei <b>%1.csv</b> importiert."));
    // The box uses plain text, which keeps the tags from being rendered.
    EXPECT_EQ(boxes.boxes()[2].format, Qt::PlainText);
}

TEST_F(ResultsTab, ImportThroughTheJointMenuEndsInTheNotice) {
    // Both entries come from the joint settings' menu, not the results menu.
    QAction* toCsv = entryIn(Access::jointsMenu(*window), "Nach .csv");
    QAction* fromCsv = entryIn(Access::jointsMenu(*window), "Von .csv");
    ASSERT_NE(toCsv, nullptr);
    ASSERT_NE(fromCsv, nullptr);
    const QString path = file("joints.csv");
    // Writes every joint setting to the file first, so the import reads settings that already
    // exist.
    withFileDialog(path, [&] { toCsv->trigger(); });
    // The number of lines minus the header line is the number of exported settings.
    const int joints = static_cast<int>(csvLines(path).size()) - 1;
    ASSERT_GT(joints, 0);

    // Every joint setting of the file is in the database already.
    const std::vector<Box> shown = withFileDialog(path, [&] { fromCsv->trigger(); });
    // The expected notice has 0 imported and all exported settings skipped, with the path and
    // count filled in.
    EXPECT_TRUE(hasBox(shown, "Daten importiert",
                       QStringLiteral("Es wurden 0 Datensätze aus der Datei %1 importiert.%2 weitere "
                                      "Datensätze waren bereits in der in der Datenbank vorhanden oder "
                                      "ungültig und wurden nicht importiert.")
                           .arg(path)
                           .arg(joints)))
        << shown.size();
}

}  // namespace
