// Table export to CSV: the rows' bytes, the reader, the header and data rows of real views,
// the number clean-up and every way an export can fail. Expected files are typed as bytes.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "../qxlib/store/opened_store.h"
#include "models/ColumnRoles.h"
#include "models/FastenerDataProxy.h"
#include "models/mdl_FastenerData.h"
#include "presentation/CsvFileAccess.h"
#include "presentation/FileIO.h"
#include "presentation/LocaleDecimal.h"
#include "presentation/SpreadsheetFileAccess.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "support/modal_dialog_responder.h"
#include "support/model_tester.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", so it never equals an expected empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT in this void helper returns only from the helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// What the user does in the file dialog: goes to the folder, types the name, presses the
// dialog's button.
void chooseFile(QDialog& dialog, const QString& folder, const QString& name) {
    // The dynamic_cast to a reference throws std::bad_cast if the dialog is not a QFileDialog.
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    files.setDirectory(folder);
    auto* nameEdit = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // If the name field is not found, the helper returns before accept() and the dialog is not
    // accepted.
    ASSERT_NE(nameEdit, nullptr);
    nameEdit->setText(name);
    dialog.accept();
}

// Each test gets its own temporary folder, a standard item model and a table view that shows it.
class FileExport : public testing::Test {
public:
    QString dir() const { return QString::fromStdString(tmp.path()); }
    QString file(const char* name) const { return dir() + QLatin1Char('/') + QLatin1String(name); }

    // A table of text cells under the given headers, shown in a view.
    void setTable(const QStringList& headers, const std::vector<QStringList>& rows) {
        // clear() drops the rows and headers from any earlier call, so one test can build several
        // tables in turn.
        model.clear();
        model.setColumnCount(headers.size());
        model.setHorizontalHeaderLabels(headers);
        for (const QStringList& row : rows) {
            QList<QStandardItem*> items;
            for (const QString& cell : row) {
                items << new QStandardItem(cell);
            }
            model.appendRow(items);
        }
        view.setModel(&model);
    }

    // Exports through open() into x.csv; the file's bytes.
    QByteArray exportToFile(bool skipHidden, bool selectedOnly = false) {
        // A fresh FileIO is used for each call. The file is read after close() so the access has
        // finished with it.
        FileIO io;
        EXPECT_TRUE(io.open(dir(), QStringLiteral("x.csv")));
        EXPECT_TRUE(io.exportTable(&view, view.horizontalHeader(), skipHidden, selectedOnly));
        io.close();
        return fileBytes(file("x.csv"));
    }

    testsupport::TempDir tmp;
    QStandardItemModel model;
    QTableView view;
};

// --- Rows written and read by the CSV access ---

struct WrittenRow {
    QStringList cells;
    QByteArray bytes;
};

TEST_F(FileExport, CsvRowsAreLatin1WithASeparatorAfterEveryCellAndALineFeed) {
    const WrittenRow cases[] = {
        {{"A", "B", "C"}, QByteArray("\x41\x3B\x42\x3B\x43\x3B\x0A")},
        {{}, QByteArray("\x0A")},
        {{QString::fromUtf8("\xC3\xA4")}, QByteArray("\xE4\x3B\x0A")},
        {{QString::fromUtf8("\xE2\x82\xAC")}, QByteArray("\x3F\x3B\x0A")},
        {{"a;b"}, QByteArray("\"a;b\";\n")},
        {{"say \"hi\""}, QByteArray("\"say \"\"hi\"\"\";\n")},
        {{"", "x"}, QByteArray(";x;\n")},
    };
    // Each case overwrites the same row.csv, so only the current case's bytes are compared.
    for (const WrittenRow& c : cases) {
        const QString path = file("row.csv");
        {
            CsvFileAccess access(path, CsvFileAccess::Mode::Write);
            ASSERT_TRUE(access.ready);
            EXPECT_TRUE(access.writeLine(c.cells));
            EXPECT_TRUE(access.commit());
        }
        // The cells are joined with '|' only to label a failing case.
        EXPECT_EQ(fileBytes(path), c.bytes) << c.cells.join('|');
    }
}

struct ReadCase {
    QByteArray bytes;
    bool read;
    QStringList fields;
};

// A trailing separator gives no empty last field. A last line that ends without a separator or
// line feed gains an extra " " field. An empty line, or an empty file, reads as false with no
// fields.
TEST_F(FileExport, CsvReaderSplitsLinesAsWritten) {
    const ReadCase cases[] = {
        {"A;B;\n", true, {"A", "B"}},
        {"A;B", true, {"A", "B", " "}},
        {"\n", false, {}},
        {"A;B;\r\n", true, {"A", "B", "\r\n", " "}},
        {"\"a;b\";c;\n", true, {"a;b", "c"}},
        {"\"say \"\"hi\"\"\";;\n", true, {"say \"hi\"", ""}},
        {"\"two\nlines\";x;\n", true, {"two\nlines", "x"}},
        {"\xE4;\n", true, {QString::fromUtf8("\xC3\xA4")}},
        {"", false, {}},
    };
    for (const ReadCase& c : cases) {
        const QString path = file("in.csv");
        writeFile(path, c.bytes);
        // The access is expected to be ready even for an empty file; only readLine reports that
        // there is no row.
        CsvFileAccess access(path, CsvFileAccess::Mode::Read);
        ASSERT_TRUE(access.ready);
        // The fields start out non-empty to show that readLine replaces them whether it succeeds
        // or fails.
        QStringList fields{"stale"};
        EXPECT_EQ(access.readLine(0, fields), c.read) << c.bytes.toStdString();
        EXPECT_EQ(fields, c.fields) << c.bytes.toStdString();
    }
}

TEST_F(FileExport, CsvReaderGoesOnLineByLineAndReadingLeavesTheFileAlone) {
    // The file holds a header, a quoted cell with a line break inside it, an empty line, and a
    // last line with no line feed.
    const QByteArray bytes("h1;h2;\n\"a\nb\";c;\n\nlast;");
    const QString path = file("in.csv");
    writeFile(path, bytes);
    {
        CsvFileAccess access(path, CsvFileAccess::Mode::Read);
        QStringList fields;
        ASSERT_TRUE(access.readLine(0, fields));
        EXPECT_EQ(fields, QStringList({"h1", "h2"}));
        ASSERT_TRUE(access.readLine(1, fields));
        EXPECT_EQ(fields, QStringList({"a\nb", "c"}));
        // The empty line reads as false, yet the next call still reads the line after it.
        EXPECT_FALSE(access.readLine(2, fields));
        ASSERT_TRUE(access.readLine(3, fields));
        // "last;" at the end of the file with no line feed reads as "last", an empty field and "
        // ".
        EXPECT_EQ(fields, QStringList({"last", "", " "}));
        EXPECT_FALSE(access.readLine(4, fields));
    }
    // The access has been destroyed by now, and reading must have left the bytes unchanged.
    EXPECT_EQ(fileBytes(path), bytes);
}

// Whole files and every row read from them. A '"' opens a quoted cell only when a closing '"'
// follows directly before a ';' or the line end, possibly on a later line (the export's own cell
// with a line break); otherwise the line is read as it stands and the next line is the next row.
TEST_F(FileExport, CsvReaderTakesAQuoteThatClosesNoCellAsText) {
    const struct {
        const char* label;
        QByteArray bytes;
        std::vector<QStringList> rows;
    } cases[] = {
        {"cell with a line break", "h;\n\"two\nlines\";x;\nM10;y;\n",
         {{"h"}, {"two\nlines", "x"}, {"M10", "y"}}},
        {"quote never closed", "h;\n\"M8;a;\nM10;b;\nM12;c;\n",
         {{"h"}, {"\"M8", "a"}, {"M10", "b"}, {"M12", "c"}}},
        {"closing quote followed by text", "\"Big\" M8;a;\nM10;b;\n", {{"\"Big\" M8", "a"}, {"M10", "b"}}},
        {"quote closed by text on a later line", "\"M8;a;\nx\" y;b;\nM10;c;\n",
         {{"\"M8", "a"}, {"x\" y", "b"}, {"M10", "c"}}},
        {"quote never closed on the last line", "M10;b;\n\"M8;a;", {{"M10", "b"}, {"\"M8", "a", "", " "}}},
        {"quote inside a plain cell", "M\"8;a;\n", {{"M\"8", "a"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = file("in.csv");
        writeFile(path, c.bytes);
        CsvFileAccess access(path, CsvFileAccess::Mode::Read);
        ASSERT_TRUE(access.ready);
        std::vector<QStringList> rows;
        QStringList fields;
        // None of these files has an empty line before its end, so the first false from readLine
        // marks the last row. The argument stays 0 while successive calls return successive rows.
        while (access.readLine(0, fields)) {
            rows.push_back(fields);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(FileExport, SpreadsheetAccessesAreNeverReadyAndTouchNoFile) {
    const QString path = file("sheet.xls");
    XlsFileAccess xls(path);
    OdsFileAccess ods(path);
    QStringList fields{"stale"};
    for (AbstractFileAccess* access :
         {static_cast<AbstractFileAccess*>(&xls), static_cast<AbstractFileAccess*>(&ods)}) {
        // Neither access can be used: writing, reading and committing all return false, reading
        // clears the fields, there is no device, and no file is created at the path.
        EXPECT_FALSE(access->ready);
        EXPECT_FALSE(access->writeLine({"A"}));
        EXPECT_FALSE(access->readLine(0, fields));
        EXPECT_TRUE(fields.isEmpty());
        EXPECT_FALSE(access->commit());
        EXPECT_EQ(access->device, nullptr);
    }
    EXPECT_FALSE(QFile::exists(path));
}

// --- Header and data rows of a view ---

TEST_F(FileExport, HeaderTextsLoseLineBreaksAndIdIsWrittenByWhetherHiddenColumnsAreSkipped) {
    // A line break after a hyphen is dropped, and other line breaks become a space, in headers and
    // cells alike. The " " filler column writes nothing. The ID header is written as "Id" or "id"
    // depending on whether hidden columns are skipped.
    setTable({"ID", "Drehmoment-\ntoleranz", "Drehmoment\nSoll", " "}, {{"1", "a-\nb", "c\nd", "filler"}});
    EXPECT_EQ(exportToFile(false), QByteArray("Id;Drehmomenttoleranz;Drehmoment Soll;\n1;ab;c d;\n"));
    EXPECT_EQ(exportToFile(true), QByteArray("id;Drehmomenttoleranz;Drehmoment Soll;\n1;ab;c d;\n"));
}

TEST_F(FileExport, HiddenColumnsAndTheVisualOrder) {
    setTable({"A", "B", "C"}, {{"a0", "b0", "c0"}, {"a1", "b1", "c1"}});
    // Column 1 (B) is hidden. Skipping hidden columns leaves it out; otherwise it is written in
    // its place.
    view.setColumnHidden(1, true);
    EXPECT_EQ(exportToFile(true), QByteArray("A;C;\na0;c0;\na1;c1;\n"));
    EXPECT_EQ(exportToFile(false), QByteArray("A;B;C;\na0;b0;c0;\na1;b1;c1;\n"));

    // Moving logical column 2 to visual position 0 puts C first. The export follows the header's
    // visual order in both modes.
    view.horizontalHeader()->moveSection(2, 0);
    EXPECT_EQ(exportToFile(true), QByteArray("C;A;\nc0;a0;\nc1;a1;\n"));
    EXPECT_EQ(exportToFile(false), QByteArray("C;A;B;\nc0;a0;b0;\nc1;a1;b1;\n"));
}

TEST_F(FileExport, SelectedRowsOnly) {
    setTable({"S/N", "X"}, {{"r0", "x0"}, {"r1", "x1"}, {"r2", "x2"}, {"r3", "x3"}});
    FileIO io;
    QSignalSpy exported(&io, &FileIO::dataSetsExported);
    // With no selection, only the header row is written, and dataSetsExported reports 0 rows
    // together with the file's path.
    ASSERT_TRUE(io.open(dir(), QStringLiteral("x.csv")));
    EXPECT_TRUE(io.exportTable(&view, view.horizontalHeader(), true, true));
    io.close();
    EXPECT_EQ(fileBytes(file("x.csv")), QByteArray("S/N;X;\n"));
    ASSERT_EQ(exported.size(), 1);
    EXPECT_EQ(exported[0][0].toInt(), 0);
    EXPECT_EQ(exported[0][1].toString(), file("x.csv"));

    QItemSelectionModel* selection = view.selectionModel();
    // Select together with Rows marks every cell of rows 1 and 3.
    const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    selection->select(model.index(1, 0), rows);
    selection->select(model.index(3, 0), rows);
    // A row with only one of its cells selected is not a selected row.
    selection->select(model.index(2, 0), QItemSelectionModel::Select);
    // The same FileIO is opened again. The second export reports 2 rows and rewrites x.csv with
    // only those rows.
    ASSERT_TRUE(io.open(dir(), QStringLiteral("x.csv")));
    EXPECT_TRUE(io.exportTable(&view, view.horizontalHeader(), true, true));
    io.close();
    ASSERT_EQ(exported.size(), 2);
    EXPECT_EQ(exported[1][0].toInt(), 2);
    EXPECT_EQ(fileBytes(file("x.csv")), QByteArray("S/N;X;\nr1;x1;\nr3;x3;\n"));
}

// The results table as the data tab shows it: the results model behind its proxy, which
// leaves out the id column. Result records need a registered store, as in the program.
class ResultsExport : public storetest::OpenedStore {
protected:
    // The path is built by the temporary folder itself, and no fixture member combines it with a
    // name.
    QString file(const char* name) const { return QString::fromStdString(tmp.file(name)); }

    testsupport::TempDir tmp;
    QTableView view;
};

TEST_F(ResultsExport, ModelBehindItsProxyWithoutTheIdColumn) {
    mdl_FastenerData results;
    testsupport::AttachedModelTester resultsTester(&results);
    // The three records differ only in id, serial number and assembly object; they all share one
    // joint setting.
    for (int r = 0; r < 3; ++r) {
        QXlib::QXlib_Fastenerdata data;
        data.get_StoreAdapter().id = 5550 + r;
        data.serno = 810000 + r;
        data.assembly_object = "Obj-" + std::to_string(r);
        data.max_torque = 12610;
        data.result = 1;
        data.sequence_name = "Plan-A";
        data.joint.name = "Joint-B";
        data.joint.method = 1;
        data.joint.torque = 1250;
        data.joint.tolerance_fun = 1;
        data.joint.tol_lower = 100;
        data.joint.tol_upper = 100;
        results.appendFastenerDataRow(data);
    }
    FastenerDataProxy proxy;
    testsupport::AttachedModelTester proxyTester(&proxy);
    proxy.setSourceModel(&results);
    // Column 0 is hidden in the proxy and the proxy is invalidated before the view gets it, so the
    // view starts with the reduced columns.
    proxy.hideColumn(0);
    proxy.invalidate();
    view.setModel(&proxy);

    FileIO io;
    QSignalSpy exported(&io, &FileIO::dataSetsExported);
    ASSERT_TRUE(io.open(QString::fromStdString(tmp.path()), QStringLiteral("results.csv")));
    ASSERT_TRUE(io.exportTable(&view, view.horizontalHeader(), true, false));
    io.close();

    // The file ends with a line feed, so split gives an empty last element after the header and
    // the three result lines.
    const QList<QByteArray> lines = fileBytes(file("results.csv")).split('\n');
    ASSERT_EQ(lines.size(), 5);  // header, three results, nothing after the last line feed
    EXPECT_TRUE(lines[0].startsWith("S/N;Montageobjekt;Ergebnis;Direktschraubfall;")) << lines[0].constData();
    EXPECT_TRUE(lines[0].endsWith("Kraftmultiplizierer;Festschraubenerkennung;")) << lines[0].constData();
    EXPECT_TRUE(lines[4].isEmpty());
    ASSERT_EQ(exported.size(), 1);
    EXPECT_EQ(exported[0][0].toInt(), 3);
    EXPECT_EQ(exported[0][1].toString(), file("results.csv"));

    // Every line has the header's 21 cells; the target torque, a numeric column, loses its
    // trailing zero, the measured one keeps its digits.
    const QByteArray point = qgetenv("QUELVIX_EXPECTED_DECIMAL_POINT");
    for (int r = 0; r < 3; ++r) {
        const QByteArray& line = lines[r + 1];
        // Every cell is followed by a separator, so 21 separators mean 21 cells.
        EXPECT_EQ(line.count(';'), 21) << line.constData();
        EXPECT_TRUE(line.startsWith(QByteArray::number(810000 + r) + ";Obj-" + QByteArray::number(r) + ';'))
            << line.constData();
        // For example, with '.' the target torque of 1250 is written as "12.5", and the maximum
        // torque of 12610 as "12.61".
        EXPECT_TRUE(line.contains(";Plan-A;Joint-B;12" + point + "5;12" + point + "61;")) << line.constData();
    }
    EXPECT_EQ(lines[0].count(';'), 21);
}

// --- The number clean-up of numeric columns ---

struct CleanupCase {
    const char* cell;
    const char* written;
};

// A cell is changed only when it is digits with one point of the locale's kind. Then trailing
// zeros go, a point with nothing after it goes, and a leading point gets a "0". Signs, a second
// point, letters, the other locale's point and empty cells all leave the text unchanged.
TEST_F(FileExport, NumericCellsLoseTrailingZerosExactly) {
    // Under a locale whose decimal point is ',' and under one whose point is '.'.
    const QString expected = qEnvironmentVariable("QUELVIX_EXPECTED_DECIMAL_POINT");
    // The test fails at once if the variable is unset or longer than one character.
    ASSERT_EQ(expected.size(), 1);
    ASSERT_EQ(localeDecimalPoint(), expected.at(0));
    const std::vector<CleanupCase> comma = {
        {"7,00", "7"},      {"12,50", "12,5"}, {"123456,78", "123456,78"},
        {"1,2,3", "1,2,3"}, {"1,5a", "1,5a"},  {"-1,50", "-1,50"},
        {",50", "0,5"},     {"12,", "12"},     {"12.50", "12.50"},
        {"", ""},           {"0,05", "0,05"},
    };
    const std::vector<CleanupCase> point = {
        {"7.00", "7"},      {"12.50", "12.5"}, {"1.2.3", "1.2.3"}, {"1.5a", "1.5a"},
        {"12,50", "12,50"}, {"0.10", "0.1"},   {"-1.50", "-1.50"},
    };
    // The table is chosen by the locale, because "12,50" counts as a number under ',' but not
    // under '.'.
    const auto& cases = expected == QLatin1String(",") ? comma : point;
    for (const CleanupCase& c : cases) {
        EXPECT_EQ(FileIO::normalizeNumberCell(QString::fromLatin1(c.cell)), QString::fromLatin1(c.written))
            << c.cell;
    }

    // Only in columns the model marks as numeric: the assembly object keeps its text.
    const char* cell = expected == QLatin1String(",") ? "12,50" : "1.50";
    const char* tidy = expected == QLatin1String(",") ? "12,5" : "1.5";
    setTable({"Montageobjekt", "Drehmoment\nIst"}, {{cell, cell}});
    // NumericColumnRole on the header marks only column 1, so column 0 keeps the cell as typed.
    model.setHeaderData(1, Qt::Horizontal, true, NumericColumnRole);
    EXPECT_EQ(exportToFile(true), QByteArray("Montageobjekt;Drehmoment Ist;\n") + cell + ';' + tidy + ";\n");
}

// --- Choosing the file ---

TEST_F(FileExport, OpenReplacesAnExistingFileOnlyWhenTheExportCompletes) {
    const QByteArray old("old content\n");
    writeFile(file("x.csv"), old);
    setTable({"A"}, {{"1"}});

    FileIO io;
    // open() replaces any earlier directory with the one it is given.
    io.directory = QStringLiteral("/somewhere/else");
    ASSERT_TRUE(io.open(dir(), QStringLiteral("x.csv")));
    EXPECT_EQ(io.directory, dir());
    EXPECT_EQ(io.path, file("x.csv"));
    // Opening does not touch the existing file; it still holds the old bytes.
    EXPECT_EQ(fileBytes(file("x.csv")), old);
    ASSERT_TRUE(io.exportTable(&view, view.horizontalHeader(), true, false));
    // The new content is in place as soon as the export completes, before close().
    EXPECT_EQ(fileBytes(file("x.csv")), QByteArray("A;\n1;\n"));
    io.close();
    // close() drops the access and sets the row count back to 0.
    EXPECT_EQ(io.access, nullptr);
    EXPECT_EQ(io.rowCount, 0);

    // Opened and closed without an export: the old file stays, no temporary file is left.
    writeFile(file("x.csv"), old);
    ASSERT_TRUE(io.open(dir(), QStringLiteral("x.csv")));
    io.close();
    EXPECT_EQ(fileBytes(file("x.csv")), old);
    // The folder holds only x.csv, so nothing else was written during the open-and-close.
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files), QStringList({"x.csv"}));
}

TEST_F(FileExport, FileDialogAcceptedOrCancelled) {
    setTable({"A"}, {{"1"}});
    ASSERT_TRUE(QDir(dir()).mkdir(QStringLiteral("out")));
    const QString out = dir() + QStringLiteral("/out");
    FileIO io;
    io.directory = dir();
    {
        QString filter;
        // The responder runs the lambda on each modal dialog that appears and records its title.
        testsupport::ModalDialogResponder responder([&](QDialog& dialog) {
            filter = dynamic_cast<QFileDialog&>(dialog).nameFilters().join('|');
            chooseFile(dialog, out, QStringLiteral("result.csv"));
        });
        // Save mode gives the "Save as..." title and a filter for CSV files only.
        ASSERT_TRUE(io.selectFile(FileIO::Csv, FileIO::SaveMode));
        EXPECT_EQ(responder.dialogTitles(), std::vector<QString>({"Save as..."}));
        EXPECT_EQ(filter, QStringLiteral("CSV-Datei (*.csv)"));
    }
    // The chosen folder becomes the directory as an absolute path, and the path is that folder
    // plus the typed name.
    EXPECT_EQ(io.directory, QDir(out).absolutePath());
    EXPECT_EQ(io.path, out + QStringLiteral("/result.csv"));
    ASSERT_TRUE(io.exportTable(&view, view.horizontalHeader(), true, false));
    io.close();
    EXPECT_EQ(fileBytes(out + QStringLiteral("/result.csv")), QByteArray("A;\n1;\n"));

    {
        // Rejecting the dialog makes selectFile return false, leaves no access open, and keeps the
        // directory from the earlier choice.
        testsupport::ModalDialogResponder responder([](QDialog& dialog) { dialog.reject(); });
        EXPECT_FALSE(io.selectFile(FileIO::Csv, FileIO::OpenMode));
        EXPECT_EQ(responder.dialogTitles(), std::vector<QString>({"Open file..."}));
    }
    EXPECT_EQ(io.access, nullptr);
    EXPECT_EQ(io.directory, QDir(out).absolutePath());
}

// --- Failures: reported, false, and an existing file untouched ---

// Accepts the first line written and fails every write after it.
class FailsAfterFirstLine : public QIODevice {
public:
    // The device opens itself write-only, so it accepts writes as soon as it is installed.
    FailsAfterFirstLine() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override {
        // The post-increment lets the first writeData call see 0 and succeed, and makes every
        // later call return -1.
        if (linesWritten++ > 0) {
            return -1;
        }
        return len;
    }

private:
    int linesWritten = 0;
};

struct FailureCase {
    const char* what;
    // Prepares the FileIO for the export; the file that must stay as it was.
    std::function<QString(FileExport&, FileIO&)> prepare;
};

TEST_F(FileExport, FailedExportsAreReportedAndDestroyNothing) {
    // Files at every target of the cases; "plain" is a regular file used as a folder.
    const char* const kExisting[] = {"x.csv", "x.xls", "x.xlsx", "x.ods", "x.txt", "plain"};
    setTable({"A", "B"}, {{"1", "2"}, {"3", "4"}});
    const QByteArray old("old\n");
    // The result of open() is ignored because several cases expect it to fail. The returned path
    // is what io.path must equal afterwards.
    auto openIn = [](FileIO& io, const QString& directory, const char* name) {
        io.open(directory, QLatin1String(name));
        return directory + QLatin1Char('/') + QLatin1String(name);
    };
    // The user picks an existing file and confirms replacing it.
    auto viaDialog = [](FileIO& io, int type, const QString& directory, const char* name) {
        testsupport::ModalDialogResponder responder(
            [&](QDialog& dialog) { chooseFile(dialog, directory, QLatin1String(name)); }, QMessageBox::Yes);
        EXPECT_TRUE(io.selectFile(type, FileIO::SaveMode));
        return directory + QLatin1Char('/') + QLatin1String(name);
    };
    const FailureCase cases[] = {
        {"missing folder", [&](FileExport& t, FileIO& io) { return openIn(io, t.file("missing"), "x.csv"); }},
        {"parent is a file", [&](FileExport& t, FileIO& io) { return openIn(io, t.file("plain"), "x.csv"); }},
        {"xls by name", [&](FileExport& t, FileIO& io) { return openIn(io, t.dir(), "x.xls"); }},
        {"xlsx by name", [&](FileExport& t, FileIO& io) { return openIn(io, t.dir(), "x.xlsx"); }},
        {"ods by name", [&](FileExport& t, FileIO& io) { return openIn(io, t.dir(), "x.ods"); }},
        {"txt by name",
         [&](FileExport& t, FileIO& io) {
             // open() refuses a .txt name directly.
             EXPECT_FALSE(io.open(t.dir(), QStringLiteral("x.txt")));
             return t.file("x.txt");
         }},
        {"type 1", [&](FileExport& t, FileIO& io) { return viaDialog(io, 1, t.dir(), "x.xls"); }},
        {"type 2", [&](FileExport& t, FileIO& io) { return viaDialog(io, 2, t.dir(), "x.xlsx"); }},
        {"type 4", [&](FileExport& t, FileIO& io) { return viaDialog(io, 4, t.dir(), "x.ods"); }},
        {"view without model",
         [&](FileExport& t, FileIO& io) {
             // The view loses its model for this case only; the loop gives it back before each
             // case.
             t.view.setModel(nullptr);
             return openIn(io, t.dir(), "x.csv");
         }},
        {"write fails part-way",
         [&](FileExport& t, FileIO& io) {
             const QString path = openIn(io, t.dir(), "x.csv");
             // The open access's device is swapped for one that fails after its first write, so
             // the export breaks part-way through.
             io.access->device = std::make_unique<FailsAfterFirstLine>();
             return path;
         }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : kExisting) {
            // Every target file is rewritten with the old bytes before each case, so each case
            // checks its own effect.
            writeFile(file(name), old);
        }
        view.setModel(&model);
        FileIO io;
        QSignalSpy failed(&io, &FileIO::exportFailed);
        QSignalSpy exported(&io, &FileIO::dataSetsExported);
        const QString target = c.prepare(*this, io);
        EXPECT_FALSE(io.exportTable(&view, view.horizontalHeader(), true, false));
        io.close();
        // At least one exportFailed is expected, and the last one carries the FileIO's path.
        ASSERT_GE(failed.size(), 1);
        EXPECT_EQ(failed.last()[0].toString(), io.path);
        EXPECT_TRUE(exported.isEmpty());
        EXPECT_EQ(io.rowCount, 0);
        EXPECT_EQ(io.path, target);
        for (const char* name : kExisting) {
            EXPECT_EQ(fileBytes(file(name)), old) << name;
        }
        // A failed export into a missing folder must not create that folder.
        EXPECT_FALSE(QFile::exists(file("missing")));
        // Nothing else appeared: no temporary file of the failed export stays behind.
        EXPECT_EQ(QDir(dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                  std::size(kExisting));
    }
}

}  // namespace
