// Printing of the results table into PDF files through the real print dialog, read back with
// the poppler tools: page count, page and table headers, the printed columns, rows and colours.
// The rows are the results model's own rows, built from result records on an opened store.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../qxlib/store/opened_store.h"
#include "models/FastenerDataProxy.h"
#include "models/mdl_FastenerData.h"
#include "presentation/hlp_QXprinter.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "support/modal_dialog_responder.h"
#include "support/model_tester.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

namespace {

constexpr int kResultColumns = 23;
const QColor kNotOk(227, 30, 36);

// Standard output of a poppler tool; fails the test when the tool fails.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program;
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << program;
    EXPECT_EQ(process.exitCode(), 0) << program << ": "
                                     << QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runTool("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pageText(const QString& pdf, int page) {
    return runTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

// Result r of a torque joint: store id 5550 + r, serial 810000 + r, assembly object "Obj-<r>",
// sequence "Plan-A", joint "Joint-B"; OK unless notOk.
QXlib::QXlib_Fastenerdata result(int r, bool notOk = false) {
    QXlib::QXlib_Fastenerdata data;
    data.get_StoreAdapter().id = 5550 + r;
    data.serno = 810000 + r;
    data.assembly_object = "Obj-" + std::to_string(r);
    data.max_torque = 12610;
    data.result = notOk ? 2 : 1;
    data.time = 1600000000;
    data.sequence_name = "Plan-A";
    QXlib::QXlib_Joint& joint = data.joint;
    joint.name = "Joint-B";
    joint.method = 1;
    joint.mode = 2;
    joint.torque = 1250;
    joint.tolerance_fun = 1;
    joint.tol_lower = 100;
    joint.tol_upper = 100;
    return data;
}

// Result records need a registered store, as in the program.
class Printing : public storetest::OpenedStore {
protected:
    void SetUp() override {
        OpenedStore::SetUp();
        printer.printer->setOutputFormat(QPrinter::PdfFormat);
        printer.printer->setOutputFileName(pdf);
    }

    // The results model with `rows` results; the rows in notOk are not OK.
    void setTable(int rows, const std::vector<int>& notOk = {}) {
        model.Reset();
        for (int r = 0; r < rows; ++r) {
            QXlib::QXlib_Fastenerdata data =
                result(r, std::find(notOk.begin(), notOk.end(), r) != notOk.end());
            model.appendFastenerDataRow(data);
        }
        showThrough(&model);
    }

    // Rows and table header 30 high; columns wide enough for every header word on one line.
    void showThrough(QAbstractItemModel* viewModel) {
        view.setModel(viewModel);
        view.verticalHeader()->setMinimumSectionSize(1);
        view.verticalHeader()->setDefaultSectionSize(30);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.horizontalHeader()->setDefaultSectionSize(200);
        view.horizontalHeader()->setFixedHeight(30);
        view.resize(1200, 600);
        view.show();
        ASSERT_EQ(view.horizontalHeader()->height(), 30);
    }

    QVector<int> allRows() const {
        QVector<int> rows;
        for (int r = 0; r < model.rowCount(); ++r) {
            rows << r;
        }
        return rows;
    }

    // Prints through the print dialog, which the user accepts.
    void print(const QVector<int>& rows, bool idIsHidden = false) {
        testsupport::ModalDialogResponder responder([](QDialog& dialog) { dialog.accept(); });
        printer.print(&view, &model, rows, idIsHidden);
        EXPECT_EQ(responder.dialogTitles(), std::vector<QString>({"Schraubdaten drucken"}));
        expectResetState();
    }

    void expectResetState() const {
        EXPECT_EQ(printer.x, 0);
        EXPECT_EQ(printer.y, 0);
        EXPECT_EQ(printer.pageNumber, 1);
        EXPECT_EQ(printer.tableWidth, 0.0);
        EXPECT_FALSE(printer.printer->paintingActive());
    }

    // Pixels of page 1 in the not-OK colour, rendered at 40 dpi.
    int notOkPixelsOnPageOne() {
        const QString prefix = QString::fromStdString(tmp.file("page"));
        runTool("pdftoppm", {"-f", "1", "-l", "1", "-r", "40", "-png", "-singlefile", pdf, prefix});
        const QImage image(prefix + QStringLiteral(".png"));
        EXPECT_FALSE(image.isNull());
        int pixels = 0;
        for (int py = 0; py < image.height(); ++py) {
            for (int px = 0; px < image.width(); ++px) {
                pixels += QColor(image.pixel(px, py)) == kNotOk;
            }
        }
        return pixels;
    }

    testsupport::TempDir tmp;
    const QString pdf = QString::fromStdString(tmp.file("print.pdf"));
    hlp_QXprinter printer;
    mdl_FastenerData model;
    testsupport::AttachedModelTester tester{&model};
    QTableView view;
};

TEST_F(Printing, DefaultsAreA3LandscapeWithTheirMargins) {
    const QPageLayout layout = printer.printer->pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A3);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    EXPECT_NEAR(margins.left(), 10, 0.01);
    EXPECT_NEAR(margins.top(), 25, 0.01);
    EXPECT_NEAR(margins.right(), 10, 0.01);
    EXPECT_NEAR(margins.bottom(), 10, 0.01);

    setTable(1);
    print(allRows());
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
            .match(runTool("pdfinfo", {pdf}));
    ASSERT_TRUE(size.hasMatch());
    EXPECT_NEAR(size.captured(1).toDouble(), 1191, 1);
    EXPECT_NEAR(size.captured(2).toDouble(), 842, 1);
}

TEST_F(Printing, PagesBreakWhenTheNextRowWouldReachTheBottom) {
    // Page header 80, table header 30, rows of 30 in 1000 units: 29 rows fit a page, and the
    // row that fills it starts a new page with both headers.
    const std::pair<int, int> cases[] = {{0, 1}, {29, 2}, {30, 2}, {58, 3}, {59, 3}};
    for (const auto& [rows, pages] : cases) {
        SCOPED_TRACE(rows);
        setTable(rows);
        print(allRows());
        ASSERT_EQ(pageCount(pdf), pages);

        QString printTime;
        for (int page = 1; page <= pages; ++page) {
            const QString text = pageText(pdf, page);
            EXPECT_TRUE(text.contains(QStringLiteral("Seite %1, gedruckt am: ").arg(page))) << text;
            EXPECT_TRUE(text.contains(QStringLiteral("S/N"))) << text;
            EXPECT_TRUE(text.contains(QStringLiteral("Festschraubenerkennung"))) << text;
            const QRegularExpressionMatch time =
                QRegularExpression(QStringLiteral("gedruckt am: (\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d)"))
                    .match(text);
            ASSERT_TRUE(time.hasMatch()) << text;
            if (page == 1) {
                printTime = time.captured(1);
            }
            EXPECT_EQ(time.captured(1), printTime);
        }
        if (rows == 29) {
            EXPECT_TRUE(pageText(pdf, 1).contains(QStringLiteral("Obj-28")));
            EXPECT_FALSE(pageText(pdf, 2).contains(QStringLiteral("Obj-")));
        }
        if (rows == 30) {
            EXPECT_TRUE(pageText(pdf, 2).contains(QStringLiteral("Obj-29")));
            EXPECT_FALSE(pageText(pdf, 2).contains(QStringLiteral("Obj-28")));
        }
    }
}

TEST_F(Printing, PageOneNamesTheProductAndRowsComeInTheGivenOrder) {
    setTable(3);
    print({2, 0, 1});
    const QString text = pageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Quelvix " QUELVIX_EXPECTED_VERSION))) << text;
    const int first = text.indexOf(QStringLiteral("810002"));
    const int second = text.indexOf(QStringLiteral("810000"));
    const int third = text.indexOf(QStringLiteral("810001"));
    ASSERT_GE(first, 0) << text;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
}

// A header word that only column `column` of the results table has, and a text only its cells
// show (nullptr where no cell text is unique to the column).
struct ColumnMark {
    int column;
    const char* header;
    const char* cell;
};

const ColumnMark kMarks[] = {
    {0, "ID", "5550"},
    {1, "S/N", "810000"},
    {2, "Montageobjekt", "Obj-0"},
    {5, "Ablaufplan", "Plan-A"},
    {6, "Schraubfall", "Joint-B"},
    {13, "Winkelstartmoment", nullptr},
    {14, "Einheit", nullptr},
    {16, "Zeit", nullptr},
    {19, "Toleranzen", nullptr},
    {20, "Kraftmultiplizierer", nullptr},
    {21, "Festschraubenerkennung", nullptr},
};

TEST_F(Printing, VisibleColumnsUpToTheSecondLastArePrinted) {
    // All 23 columns shown: every one but the last (the blank column) is printed.
    setTable(1);
    print(allRows());
    const QString all = pageText(pdf, 1);
    for (const ColumnMark& mark : kMarks) {
        EXPECT_TRUE(all.contains(QLatin1String(mark.header))) << mark.column;
        if (mark.cell) {
            EXPECT_TRUE(all.contains(QLatin1String(mark.cell))) << mark.column;
        }
    }

    // A hidden section is left out.
    view.setColumnHidden(5, true);
    print(allRows());
    const QString hidden = pageText(pdf, 1);
    for (const ColumnMark& mark : kMarks) {
        const bool printed = mark.column != 5;
        EXPECT_EQ(hidden.contains(QLatin1String(mark.header)), printed) << mark.column;
        if (mark.cell) {
            EXPECT_EQ(hidden.contains(QLatin1String(mark.cell)), printed) << mark.column;
        }
    }
    view.setColumnHidden(5, false);

    // The last visual position is never printed, whichever column stands there: moved behind
    // the blank column, the fixing-detection column goes, and a column moved to the front
    // comes first.
    view.horizontalHeader()->moveSection(21, 22);
    view.horizontalHeader()->moveSection(20, 0);
    print(allRows());
    const QString moved = pageText(pdf, 1);
    EXPECT_FALSE(moved.contains(QStringLiteral("Festschraubenerkennung"))) << moved;
    EXPECT_TRUE(moved.contains(QStringLiteral("Toleranzen"))) << moved;
    EXPECT_LT(moved.indexOf(QStringLiteral("Kraftmultiplizierer")), moved.indexOf(QStringLiteral("S/N")));
}

TEST_F(Printing, WithTheIdColumnLeftOutByTheProxyTheViewColumnsShowTheNextModelColumn) {
    setTable(2);
    FastenerDataProxy proxy;
    testsupport::AttachedModelTester proxyTester(&proxy);
    proxy.setSourceModel(&model);
    proxy.hideColumn(0);
    proxy.invalidate();
    showThrough(&proxy);
    ASSERT_EQ(view.horizontalHeader()->count(), kResultColumns - 1);

    // 21 columns: model columns 1 to 21 under their own headers; the ids are not printed.
    print(allRows(), true);
    const QString text = pageText(pdf, 1);
    EXPECT_FALSE(text.contains(QStringLiteral("ID"))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("5550"))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("5551"))) << text;
    for (const ColumnMark& mark : kMarks) {
        if (mark.column > 0) {
            EXPECT_TRUE(text.contains(QLatin1String(mark.header))) << mark.column;
        }
    }
    // "S/N" heads the first printed column, whose cells are the serial numbers.
    const int head = text.indexOf(QStringLiteral("S/N"));
    ASSERT_GE(head, 0);
    EXPECT_LT(head, text.indexOf(QStringLiteral("Montageobjekt")));
    EXPECT_TRUE(text.contains(QStringLiteral("810000")));
    EXPECT_TRUE(text.contains(QStringLiteral("810001")));
}

TEST_F(Printing, NotOkRowsAreFilledWithTheColourTheModelGivesThem) {
    setTable(2);
    print(allRows());
    EXPECT_EQ(notOkPixelsOnPageOne(), 0);

    setTable(2, {1});
    print(allRows());
    // A row of 22 cells at 40 dpi covers thousands of pixels.
    EXPECT_GT(notOkPixelsOnPageOne(), 1000);
}

TEST_F(Printing, CancelledDialogPrintsNothing) {
    setTable(3);
    testsupport::ModalDialogResponder responder([](QDialog& dialog) { dialog.reject(); });
    printer.print(&view, &model, allRows(), false);
    EXPECT_EQ(responder.dialogTitles(), std::vector<QString>({"Schraubdaten drucken"}));
    EXPECT_FALSE(QFile::exists(pdf));
    expectResetState();
}

TEST_F(Printing, BadInput) {
    // Every column hidden: no width to scale the page to, nothing is printed.
    setTable(2);
    for (int c = 0; c < kResultColumns; ++c) {
        view.setColumnHidden(c, true);
    }
    print(allRows());
    EXPECT_FALSE(QFile::exists(pdf));
    for (int c = 0; c < kResultColumns; ++c) {
        view.setColumnHidden(c, false);
    }

    // Rows the model does not hold are skipped; -1, which would name the header items, too.
    setTable(2);
    print({0, 99, -1, 1});
    ASSERT_EQ(pageCount(pdf), 1);
    const QString text = pageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Obj-0")));
    EXPECT_TRUE(text.contains(QStringLiteral("Obj-1")));
    EXPECT_EQ(text.count(QStringLiteral("Montageobjekt")), 1) << text;
}

}  // namespace
