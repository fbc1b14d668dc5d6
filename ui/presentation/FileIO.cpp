#include "FileIO.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTranslator>

#include <utility>

#include "CsvFileAccess.h"
#include "LocaleDecimal.h"
#include "SpreadsheetFileAccess.h"
#include "models/ColumnRoles.h"
#include "models/mdl_FastenerSettings.h"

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

// Catalogues by language index; any other index is German.
const char* const kCatalogues[] = {
    ":/Translations/quelvix_de.qm", ":/Translations/quelvix_en.qm", ":/Translations/quelvix_fr.qm",
    ":/Translations/quelvix_es.qm", ":/Translations/quelvix_it.qm", ":/Translations/quelvix_pl.qm",
    ":/Translations/quelvix_nl.qm",
};
constexpr int kLanguages = 7;
constexpr int kOldHeaderColumns = 25;
// Columns 0 to 20 of the joint table; column 0, the id, need not be in a file.
constexpr int kImportColumns = 21;

// Where the columns of a file with the old header set stand: the first fourteen in the same
// order, the others at their old places.
QMap<int, int> oldHeaderPositions() {
    QMap<int, int> positions;
    for (int column = 0; column <= 13; ++column) {
        positions.insert(column, column);
    }
    const std::pair<int, int> moved[] = {{14, 14}, {15, 16}, {16, 17}, {17, 18},
                                         {18, 19}, {19, 20}, {20, 23}};
    for (const auto& [column, position] : moved) {
        positions.insert(column, position);
    }
    return positions;
}

// Runs a function when the scope ends, whichever way.
template <typename F>
class AtExit {
public:
    explicit AtExit(F f) : f_(std::move(f)) {}
    ~AtExit() { f_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    F f_;
};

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

void FileIO::loadTranslation(int index) {
    if (!translator) {
        return;
    }
    const char* catalogue = index >= 0 && index < kLanguages ? kCatalogues[index] : kCatalogues[0];
    translator->load(QLatin1String(catalogue));
}

bool FileIO::checkPositions(QMap<int, int>& positions) {
    for (int column = 1; column < kImportColumns; ++column) {
        if (positions.value(column, -1) < 0) {
            return false;
        }
    }
    return true;
}

void FileIO::detectOldHeaders(QStringList& headers) {
    oldHeaderVersion = false;
    if (!translator) {
        return;
    }
    // Each language's old header texts come from a translator of our own; the installed one,
    // and with it the user-interface language, stays as it is.
    const QStringList sources = mdl_FastenerSettings::oldHeaderSources();
    auto flat = [](QString text) { return text.toLower().remove(QLatin1Char('\n')); };
    for (int language = 0; language < kLanguages; ++language) {
        QTranslator local;
        local.load(QLatin1String(kCatalogues[language]));
        QStringList old;
        for (const QString& source : sources) {
            const QByteArray utf8 = source.toUtf8();
            const QString translated = local.translate("mdl_FastenerSettings", utf8.constData());
            old << (translated.isEmpty() ? source : translated);
        }
        if (headers == old) {
            oldHeaderVersion = true;
            return;
        }
        if (headers.size() != kOldHeaderColumns) {
            continue;
        }
        bool same = true;
        for (int i = 0; i < kOldHeaderColumns && same; ++i) {
            same = flat(headers[i]) == flat(old[i]);
        }
        if (same) {
            oldHeaderVersion = true;
            return;
        }
    }
}

bool FileIO::importFastenerSettings(mdl_FastenerSettings* model) {
    QStringList headers;
    if (!model || !access || !access->ready || !access->readLine(0, headers) || headers.isEmpty()) {
        emit invalidFile(path);
        return false;
    }
    if (headers.first().startsWith(QLatin1String("ID"), Qt::CaseInsensitive)) {
        headers.first() = headers.first().toUpper();
    }
    const QString language = model->headerLanguage(headers);
    QMap<int, int> positions = model->translatedHeaders(headers, language);
    detectOldHeaders(headers);
    if (oldHeaderVersion) {
        // The current texts find few of the old columns; they stand where they always stood.
        positions = oldHeaderPositions();
    }

    if (!checkPositions(positions)) {
        // Refused before the language changes: the box that follows reads as the user expects.
        emit invalidFile(path);
        return true;
    }
    int imported = 0;
    int refused = 0;
    {
        // The file's method and mode texts read back only in its own language.
        loadTranslation(mdl_FastenerSettings::languageIndex(language));
        const AtExit restore([this] { loadTranslation(languageIndex); });
        QStringList row;
        while (access->readLine(0, row)) {
            if (model->AddFastenerSetting(row, oldHeaderVersion, positions)) {
                ++imported;
            } else {
                ++refused;
            }
        }
    }
    model->Reload();
    emit fastenerSettingsImported(imported, refused, path);
    return true;
}
