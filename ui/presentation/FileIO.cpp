#include "FileIO.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>

#include "CsvFileAccess.h"
#include "LocaleDecimal.h"
#include "SpreadsheetFileAccess.h"
#include "models/ColumnRoles.h"

namespace {

bool digitsOnly(const QString& text) {
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

// Line breaks of header texts: a hyphen before the break goes with it, else a blank stands.
QString withoutLineBreaks(QString text) {
    text.remove(QStringLiteral("-\n"));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

struct ExportColumn {
    int logical;
    bool numeric;
};

}  // namespace

FileIO::FileIO(QObject* parent) : QObject(parent) {}

FileIO::~FileIO() = default;

bool FileIO::selectFile(int type, int mode) {
    close();
    QString filter;
    switch (type) {
        case Xls:
            filter = QObject::tr("Excel-Arbeitsmappe") + QStringLiteral(" (*.xls)");
            break;
        case Xlsx:
            filter = QObject::tr("Excel-Arbeitsmappe") + QStringLiteral(" (*.xlsx)");
            break;
        case Csv:
            filter = QObject::tr("CSV-Datei") + QStringLiteral(" (*.csv)");
            break;
        case Ods:
            filter = QObject::tr("OpenDocument-Kalkulationstabelle") + QStringLiteral(" (*.ods)");
            break;
        default:
            return false;
    }
    const bool save = mode == SaveMode;
    const QString caption = save ? QObject::tr("Save as...") : QObject::tr("Open file...");

    QFileDialog dialog(nullptr, caption, directory, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setModal(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    path = dialog.selectedFiles().first();
    directory = dialog.directory().absolutePath();

    // By the type chosen, not by the name typed. An existing file is only replaced once an
    // export into it is complete.
    if (type == Csv) {
        access = std::make_unique<CsvFileAccess>(
            path, save ? CsvFileAccess::Mode::Write : CsvFileAccess::Mode::Read);
    } else if (type == Ods) {
        access = std::make_unique<OdsFileAccess>(path);
    } else {
        access = std::make_unique<XlsFileAccess>(path);
    }
    return true;
}

bool FileIO::open(const QString& dir, const QString& fileName) {
    close();
    path = dir + QLatin1Char('/') + fileName;
    directory = dir;
    if (path.endsWith(QLatin1String("xls")) || path.endsWith(QLatin1String("xlsx"))) {
        access = std::make_unique<XlsFileAccess>(path);
    } else if (path.endsWith(QLatin1String("csv"))) {
        access = std::make_unique<CsvFileAccess>(path, CsvFileAccess::Mode::Write);
    } else if (path.endsWith(QLatin1String("ods"))) {
        access = std::make_unique<OdsFileAccess>(path);
    } else {
        emit exportFailed(path);
        return false;
    }
    return true;
}

void FileIO::close() {
    access.reset();
}

bool FileIO::writeRow(const QStringList& cells) {
    if (!access->writeLine(cells)) {
        return false;
    }
    ++rowCount;
    return true;
}

bool FileIO::failExport() {
    rowCount = 0;
    emit exportFailed(path);
    return false;
}

bool FileIO::exportTable(QAbstractItemView* view, QHeaderView* header, bool skipHiddenColumns,
                         bool selectedRowsOnly) {
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model || !access || !access->ready) {
        return failExport();
    }

    // The columns in the order the header view shows them. A column headed by a single blank
    // is a filler and leaves header and data rows alike, so every line has as many cells.
    std::vector<ExportColumn> columns;
    QStringList headerCells;
    for (int visual = 0; visual < model->columnCount(); ++visual) {
        const int logical = header ? header->logicalIndex(visual) : visual;
        if (logical < 0) {
            continue;
        }
        const QString text = model->headerData(logical, Qt::Horizontal).toString();
        if (text == QLatin1String(" ")) {
            continue;
        }
        if (skipHiddenColumns && header && header->isSectionHidden(logical)) {
            continue;
        }
        columns.push_back({logical, model->headerData(logical, Qt::Horizontal, NumericColumnRole).toBool()});
        headerCells << withoutLineBreaks(text).replace(
            QStringLiteral("ID"), skipHiddenColumns ? QStringLiteral("id") : QStringLiteral("Id"));
    }
    if (!writeRow(headerCells)) {
        return failExport();
    }

    const QItemSelectionModel* selection = view->selectionModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (selectedRowsOnly && !(selection && selection->isRowSelected(row, QModelIndex()))) {
            continue;
        }
        QStringList cells;
        for (const ExportColumn& column : columns) {
            QString text = model->index(row, column.logical).data().toString();
            if (column.numeric) {
                text = normalizeNumberCell(text);
            }
            cells << withoutLineBreaks(text);
        }
        if (!writeRow(cells)) {
            return failExport();
        }
    }
    if (!access->commit()) {
        return failExport();
    }

    const int dataRows = rowCount - 1;
    rowCount = 0;
    emit dataSetsExported(dataRows, path);
    return true;
}

QString FileIO::normalizeNumberCell(const QString& text) {
    const QStringList parts = text.split(localeDecimalPoint());
    if (parts.size() != 2 || !digitsOnly(parts[0]) || !digitsOnly(parts[1])) {
        return text;
    }
    QString whole = parts[0];
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) {
        whole.remove(0, 1);
    }
    if (whole.isEmpty()) {
        whole = QStringLiteral("0");
    }
    QString fraction = parts[1];
    while (fraction.endsWith(QLatin1Char('0'))) {
        fraction.chop(1);
    }
    QString number = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
    return toLocaleDecimal(number);
}
