/*
 * Prints chosen rows of the results table, by default on landscape A3 pages. Each page opens with
 * a header holding the title, page number, print time and logo, followed by the table header.
 * print() collects the columns and scales the painter so their summed widths fill the page width
 * and pageHeight units fill its height. It then paints row after row and breaks pages as the
 * cursor nears the bottom. The members x, y, pageNumber and tableWidth form a cursor that every
 * paint method advances, and reset() must clear it after each run because tableWidth is summed
 * onto.
 */
#include "hlp_QXprinter.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>

#include "models/mdl_FastenerData.h"

namespace {

// Page coordinates of the page header.
constexpr int kPageHeaderHeight = 80;
constexpr int kTitleBottom = 69;
constexpr int kTitlePixelSize = 30;
constexpr int kPrintedPixelSize = 10;
constexpr int kLogoWidth = 202;
constexpr int kLogoHeight = 50;
constexpr int kBold = 75;
constexpr int kNormal = 50;
const char* const kLogo = ":/picture/Pictures/PrintLogo.png";

constexpr int kCellFlags = Qt::AlignCenter | Qt::TextWrapAnywhere;

}  // namespace

hlp_QXprinter::hlp_QXprinter(QObject* parent)
    : QObject(parent),
      printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      printTime(QDateTime::currentDateTime()) {
    // These are defaults until the setters below or the print dialog change them.
    printer->setPageSize(QPageSize(QPageSize::A3));
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPageMargins(QMarginsF(10, 25, 10, 10), QPageLayout::Millimeter);
}

hlp_QXprinter::~hlp_QXprinter() = default;

void hlp_QXprinter::setPageMargins(double left, double top, double right, double bottom) {
    printer->setPageMargins(QMarginsF(left, top, right, bottom), QPageLayout::Millimeter);
}

void hlp_QXprinter::setPageSize(QPageSize paperSize) {
    printer->setPageSize(paperSize);
}

void hlp_QXprinter::setPageOrientation(QPageLayout::Orientation orientation) {
    printer->setPageOrientation(orientation);
}

// Without this, the next print would start at the old page number and add its column widths onto
// the old tableWidth.
void hlp_QXprinter::reset() {
    x = 0;
    y = 0;
    pageNumber = 1;
    tableWidth = 0.0;
}

void hlp_QXprinter::print(QTableView* PrintTable, mdl_FastenerData* PrintModel, QVector<int> RowsToPrint,
                          bool IdIsHidden) {
    QPrintDialog dialog(printer.get(), nullptr);
    dialog.setWindowTitle(tr("Schraubdaten drucken"));
    if (dialog.exec() != QDialog::Accepted || !PrintTable || !PrintModel) {
        return;
    }
    const QHeaderView& header = *PrintTable->horizontalHeader();

    // The view's columns by visual position, the last one never; hidden ones left out. The
    // page is as wide as exactly these columns.
    std::vector<Column> columns;
    for (int visual = 0; visual < header.count() - 1; ++visual) {
        const int logical = header.logicalIndex(visual);
        if (logical < 0 || header.isSectionHidden(logical)) {
            continue;
        }
        // With the id hidden, the model column is one past the view's, so view column 0 reads
        // model column 1.
        columns.push_back({logical, IdIsHidden ? logical + 1 : logical, header.sectionSize(logical)});
        tableWidth += header.sectionSize(logical);
    }
    // With no visible column there is nothing to scale to, and the run ends before any painter
    // opens a page.
    if (tableWidth <= 0) {
        reset();
        return;
    }

    QPainter painter(printer.get());
    font = PrintTable->font();
    // A font given in points uses that number as its pixel size in the scaled coordinates; a
    // pixel-sized font reports no point size and stays as it is.
    if (font.pointSize() > 0) {
        font.setPixelSize(font.pointSize());
    }
    printTime = QDateTime::currentDateTime();
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    // Example: a page 4000 device pixels wide and columns summing to 1000 give 4 device pixels per
    // view unit.
    painter.scale(page.width() / tableWidth, page.height() / pageHeight);

    // Rows the view does not have (or a view without rows) take the view's default height.
    const int defaultHeight = PrintTable->verticalHeader()->defaultSectionSize();
    // Heights go by print position: the k-th printed row takes the height of view row k.
    auto rowHeight = [&](int viewRow) {
        const int height = viewRow < PrintTable->model()->rowCount() ? PrintTable->rowHeight(viewRow) : 0;
        return height > 0 ? height : defaultHeight;
    };

    paintPageHeader(painter);
    paintTableHeader(painter, *PrintTable, *PrintModel, columns);
    for (int k = 0; k < RowsToPrint.size(); ++k) {
        const int modelRow = RowsToPrint[k];
        // A row the model does not hold has no items (a negative number would even give the
        // header items); it is left out and takes no space.
        if (modelRow < 0 || modelRow >= PrintModel->rowCount()) {
            continue;
        }
        x = 0;
        paintRow(painter, *PrintModel, modelRow, rowHeight(k), columns);
        y += rowHeight(k);
        // The next row is assumed to be as high as row 0. When it would reach pageHeight, a new
        // page starts with both headers and the cursor back at the top.
        if (y + rowHeight(0) >= pageHeight) {
            printer->newPage();
            ++pageNumber;
            x = 0;
            y = 0;
            paintPageHeader(painter);
            paintTableHeader(painter, *PrintTable, *PrintModel, columns);
        }
    }
    reset();
    painter.end();
}

void hlp_QXprinter::paintPageHeader(QPainter& painter) {
    // The title size and weight set below are undone at the end, so the table header gets the
    // table's font.
    const QFont kept = font;
    // The title goes in the left half and the page number and print time in the right half. An odd
    // width such as 1001 gives half 500 and leaves the last unit out.
    const int half = static_cast<int>(tableWidth / 2);

    font.setPixelSize(kTitlePixelSize);
    font.setWeight(kBold);
    painter.setFont(font);
    painter.drawText(QRect(QPoint(0, 0), QPoint(half - 1, kTitleBottom)), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Quelvix ") + QStringLiteral(QUELVIX_VERSION));

    font.setPixelSize(kPrintedPixelSize);
    painter.setFont(font);
    painter.drawText(QRect(QPoint(half, 0), QPoint(2 * half - 1, kTitleBottom)),
                     Qt::AlignRight | Qt::AlignBottom,
                     tr("Seite %1, gedruckt am: ").arg(pageNumber) +
                         printTime.toString(QStringLiteral("dd.MM.yyyy hh:mm")));

    painter.drawImage(QRect(static_cast<int>(tableWidth) - kLogoWidth, 0, kLogoWidth, kLogoHeight),
                      QImage(QLatin1String(kLogo)));

    // The table header starts below the page header.
    y += kPageHeaderHeight;
    font = kept;
}

void hlp_QXprinter::paintTableHeader(QPainter& painter, const QTableView& view, const mdl_FastenerData& model,
                                     const std::vector<Column>& columns) {
    font.setWeight(kBold);
    painter.setFont(font);
    const int height = view.horizontalHeader()->height();
    // Row -1 gives the header texts; a column the list does not reach gets a framed cell without
    // text.
    const QList<QStandardItem*> items = model.rowItems(-1);
    for (const Column& column : columns) {
        const QRect cell(x, y, column.width, height);
        painter.fillRect(cell, Qt::white);
        if (column.modelColumn < items.size() && items[column.modelColumn]) {
            painter.drawText(cell, kCellFlags, items[column.modelColumn]->text());
        }
        painter.drawRect(cell);
        x += column.width;
    }
    // x stays at the table's right edge, and print sets it back to 0 before each row.
    y += height;
    font.setWeight(kNormal);
    painter.setFont(font);
}

void hlp_QXprinter::paintRow(QPainter& painter, const mdl_FastenerData& model, int modelRow, int height,
                             const std::vector<Column>& columns) {
    const QList<QStandardItem*> items = model.rowItems(modelRow);
    for (const Column& column : columns) {
        const QRect cell(x, y, column.width, height);
        const QStandardItem* item = column.modelColumn < items.size() ? items[column.modelColumn] : nullptr;
        if (item) {
            // Colours are read by name, as the results model stores them.
            const QColor background(item->data(Qt::BackgroundRole).toString());
            // A missing or unknown colour name leaves the cell unfilled.
            if (background.isValid()) {
                painter.fillRect(cell, QBrush(background, Qt::SolidPattern));
            }
            const QColor foreground(item->data(Qt::ForegroundRole).toString());
            painter.setPen(foreground.isValid() ? foreground : QColor(Qt::black));
            painter.drawText(cell, kCellFlags, item->text());
        }
        // The frame is black whatever the text colour was.
        painter.setPen(Qt::black);
        painter.drawRect(cell);
        x += column.width;
    }
}
