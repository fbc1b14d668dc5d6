// Printing of result tables into PDF files through the real print dialog, read back with the
// poppler tools: page count, page and table headers, the printed columns, rows and colours.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>

#include "models/FastenerDataProxy.h"
#include "presentation/hlp_QXprinter.h"
#include "support/modal_dialog_responder.h"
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

class Printing : public testing::Test {
protected:
    void SetUp() override {
        printer.printer->setOutputFormat(QPrinter::PdfFormat);
        printer.printer->setOutputFileName(pdf);
    }

    // A results-shaped table: header "H<c>" over column c (column 0 "ID", 1 "S/N"), cells
    // "ID-<r>", "SN-<r>" and "r<r>c<c>", white on black text; rows and table header 30 high.
    void setTable(int rows, int columns = kResultColumns) {
        model.clear();
        model.setColumnCount(columns);
        for (int c = 0; c < columns; ++c) {
            model.setHorizontalHeaderItem(c, new QStandardItem(c == 0   ? "ID"
                                                               : c == 1 ? "S/N"
                                                                        : QStringLiteral("H%1").arg(c)));
        }
        for (int r = 0; r < rows; ++r) {
            QList<QStandardItem*> items;
            for (int c = 0; c < columns; ++c) {
                auto* item = new QStandardItem(c == 0   ? QStringLiteral("ID-%1").arg(r)
                                               : c == 1 ? QStringLiteral("SN-%1").arg(r)
                                                        : QStringLiteral("r%1c%2").arg(r).arg(c));
                item->setData(QColor(Qt::white), Qt::BackgroundRole);
                item->setData(QColor(Qt::black), Qt::ForegroundRole);
                items << item;
            }
            model.appendRow(items);
        }
        showThrough(&model);
    }

    void showThrough(QAbstractItemModel* viewModel) {
        view.setModel(viewModel);
        view.verticalHeader()->setMinimumSectionSize(1);
        view.verticalHeader()->setDefaultSectionSize(30);
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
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

    testsupport::TempDir tmp;
    const QString pdf = QString::fromStdString(tmp.file("print.pdf"));
    hlp_QXprinter printer;
    QStandardItemModel model;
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
            EXPECT_TRUE(text.contains(QStringLiteral("H21"))) << text;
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
            EXPECT_TRUE(pageText(pdf, 1).contains(QStringLiteral("SN-28")));
            EXPECT_FALSE(pageText(pdf, 2).contains(QStringLiteral("SN-")));
        }
        if (rows == 30) {
            EXPECT_TRUE(pageText(pdf, 2).contains(QStringLiteral("SN-29")));
            EXPECT_FALSE(pageText(pdf, 2).contains(QStringLiteral("SN-28")));
        }
    }
}

TEST_F(Printing, PageOneNamesTheProductAndRowsComeInTheGivenOrder) {
    setTable(3);
    print({2, 0, 1});
    const QString text = pageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Quelvix " QUELVIX_EXPECTED_VERSION))) << text;
    const int first = text.indexOf(QStringLiteral("SN-2"));
    const int second = text.indexOf(QStringLiteral("SN-0"));
    const int third = text.indexOf(QStringLiteral("SN-1"));
    ASSERT_GE(first, 0) << text;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
}

TEST_F(Printing, VisibleColumnsUpToTheSecondLastArePrinted) {
    setTable(1);
    view.setColumnHidden(5, true);
    print(allRows());
    const QString text = pageText(pdf, 1);
    for (int c = 2; c < kResultColumns; ++c) {
        const bool printed = c != 5 && c != kResultColumns - 1;
        EXPECT_EQ(text.contains(QStringLiteral("H%1").arg(c)), printed) << c;
        EXPECT_EQ(text.contains(QStringLiteral("r0c%1").arg(c)), printed) << c;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("ID-0")));

    // After moving the last column to the front it is printed, and the one now last is not.
    view.horizontalHeader()->moveSection(kResultColumns - 1, 0);
    print(allRows());
    const QString moved = pageText(pdf, 1);
    EXPECT_TRUE(moved.contains(QStringLiteral("H22")));
    EXPECT_FALSE(moved.contains(QStringLiteral("H21")));
    EXPECT_LT(moved.indexOf(QStringLiteral("H22")), moved.indexOf(QStringLiteral("S/N")));
}

TEST_F(Printing, WithTheIdColumnLeftOutByTheProxyTheViewColumnsShowTheNextModelColumn) {
    setTable(2);
    FastenerDataProxy proxy;
    proxy.setSourceModel(&model);
    proxy.hideColumn(0);
    proxy.invalidate();
    showThrough(&proxy);
    ASSERT_EQ(view.horizontalHeader()->count(), kResultColumns - 1);

    print(allRows(), true);
    const QString text = pageText(pdf, 1);
    EXPECT_FALSE(text.contains(QStringLiteral("ID-"))) << text;
    EXPECT_FALSE(text.contains(QStringLiteral("H22"))) << text;
    for (int c = 2; c <= 21; ++c) {
        EXPECT_TRUE(text.contains(QStringLiteral("H%1").arg(c))) << c;
    }
    // "S/N" heads the first printed column, whose cells are the serial numbers.
    const int head = text.indexOf(QStringLiteral("S/N"));
    ASSERT_GE(head, 0);
    EXPECT_LT(head, text.indexOf(QStringLiteral("H2")));
    EXPECT_TRUE(text.contains(QStringLiteral("SN-0")));
    EXPECT_TRUE(text.contains(QStringLiteral("SN-1")));
}

TEST_F(Printing, CellsAreFilledWithTheirBackgroundColour) {
    setTable(2);
    for (int c = 0; c < kResultColumns; ++c) {
        model.item(1, c)->setData(kNotOk, Qt::BackgroundRole);
    }
    print(allRows());
    const QString prefix = QString::fromStdString(tmp.file("page"));
    runTool("pdftoppm", {"-f", "1", "-l", "1", "-r", "40", "-png", "-singlefile", pdf, prefix});
    const QImage image(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(image.isNull());
    int notOkPixels = 0;
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            notOkPixels += QColor(image.pixel(px, py)) == kNotOk;
        }
    }
    // A row of 22 cells at 40 dpi covers thousands of pixels.
    EXPECT_GT(notOkPixels, 1000);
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

    // Rows the model does not have are skipped.
    setTable(2);
    print({0, 99, -1, 1});
    ASSERT_EQ(pageCount(pdf), 1);
    const QString text = pageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("SN-0")));
    EXPECT_TRUE(text.contains(QStringLiteral("SN-1")));
}

}  // namespace
