#include "CsvFileAccess.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QChar kSeparator = QLatin1Char(';');
const QChar kQuote = QLatin1Char('"');

bool needsQuotes(const QString& cell) {
    for (const QChar c : cell) {
        if (c == kSeparator || c == kQuote || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            return true;
        }
    }
    return false;
}

QString quoted(QString cell) {
    cell.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + cell + kQuote;
}

}  // namespace

CsvFileAccess::CsvFileAccess(const QString& path, Mode mode) {
    if (mode == Mode::Write) {
        device = std::make_unique<QSaveFile>(path);
        ready = device->open(QIODevice::WriteOnly);
    } else {
        device = std::make_unique<QFile>(path);
        ready = device->open(QIODevice::ReadOnly);
    }
}

// An uncommitted save file is discarded here, so the target keeps its old content.
CsvFileAccess::~CsvFileAccess() = default;

bool CsvFileAccess::writeLine(const QStringList& cells) {
    if (!device || !device->isOpen()) {
        return false;
    }
    QString line;
    for (const QString& cell : cells) {
        line += needsQuotes(cell) ? quoted(cell) : cell;
        line += kSeparator;
    }
    line += QLatin1Char('\n');
    // A NUL would end the cell text early and with it the line; it is written like any other
    // character the file cannot carry.
    line.replace(QChar(0), QLatin1Char('?'));
    const QByteArray bytes = line.toLatin1();
    return device->write(bytes) == bytes.size();
}

bool CsvFileAccess::readLine(int, QStringList& fields) {
    fields.clear();
    if (!device || !device->isOpen() || device->atEnd()) {
        return false;
    }
    const QString line = latin1Line(device->readLine());
    const qint64 afterLine = device->pos();
    if (!splitQuoted(line, fields)) {
        // A quote that closes no cell is text: the line is read as it stands, and what the
        // search read ahead is read again as the next rows.
        device->seek(afterLine);
        fields = line.split(kSeparator);
    }
    // What follows the last ';' (normally the line feed) is a last field.
    if (fields.last() == QLatin1String("\n")) {
        fields.removeLast();
    } else {
        fields.append(QStringLiteral(" "));
    }
    return !fields.isEmpty();
}

QString CsvFileAccess::latin1Line(const QByteArray& bytes) {
    QString line = QString::fromLatin1(bytes);
    const int nul = line.indexOf(QChar(0));
    if (nul >= 0) {
        line.truncate(nul);
    }
    return line;
}

// Cells end at every ';'. A cell that begins with '"' is a quoted cell only when a closing '"'
// (one not doubled) follows, directly before a ';' or the line end, possibly on a later line of
// the file, which is then read into the cell (a cell with a line break, as the export writes
// it). False when a quoted cell does not close so: the caller reads the line plainly.
bool CsvFileAccess::splitQuoted(QString line, QStringList& fields) {
    QString field;
    int i = 0;
    while (true) {
        if (i == line.size()) {
            fields.append(field);
            return true;
        }
        if (field.isEmpty() && line.at(i) == kQuote) {
            ++i;
            while (true) {
                if (i == line.size()) {
                    if (device->atEnd()) {
                        return false;
                    }
                    line += latin1Line(device->readLine());
                    continue;
                }
                if (line.at(i) != kQuote) {
                    field += line.at(i++);
                    continue;
                }
                if (i + 1 < line.size() && line.at(i + 1) == kQuote) {
                    field += kQuote;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            if (i == line.size()) {
                fields.append(field);
                return true;
            }
            if (line.at(i) == QLatin1Char('\n')) {
                // The line end stays with the last cell, as it does after a plain one.
                fields.append(field + line.mid(i));
                return true;
            }
            if (line.at(i) != kSeparator) {
                return false;
            }
        } else if (line.at(i) != kSeparator) {
            field += line.at(i++);
            continue;
        }
        fields.append(field);
        field.clear();
        ++i;
    }
}

bool CsvFileAccess::commit() {
    auto* file = dynamic_cast<QSaveFile*>(device.get());
    return file && file->commit();
}
