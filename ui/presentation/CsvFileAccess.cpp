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
    QString line = QString::fromLatin1(device->readLine());
    line.truncate(line.indexOf(QChar(0)) < 0 ? line.size() : line.indexOf(QChar(0)));

    // Cells end at every ';'; what follows the last ';' (normally the line feed) is a last field.
    QString field;
    int i = 0;
    while (true) {
        if (i == line.size()) {
            fields.append(field);
            break;
        }
        if (field.isEmpty() && line.at(i) == kQuote) {
            // A quoted cell, which may go on over following lines.
            ++i;
            while (true) {
                if (i == line.size()) {
                    if (device->atEnd()) {
                        break;
                    }
                    line += QString::fromLatin1(device->readLine());
                    continue;
                }
                if (line.at(i) == kQuote) {
                    if (i + 1 < line.size() && line.at(i + 1) == kQuote) {
                        field += kQuote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line.at(i++);
            }
            // Anything between the closing quote and the next ';' stays with the cell.
            while (i < line.size() && line.at(i) != kSeparator) {
                field += line.at(i++);
            }
            if (i == line.size()) {
                fields.append(field);
                break;
            }
        } else if (line.at(i) != kSeparator) {
            field += line.at(i++);
            continue;
        }
        fields.append(field);
        field.clear();
        ++i;
    }

    if (fields.last() == QLatin1String("\n")) {
        fields.removeLast();
    } else {
        fields.append(QStringLiteral(" "));
    }
    return !fields.isEmpty();
}

bool CsvFileAccess::commit() {
    auto* file = dynamic_cast<QSaveFile*>(device.get());
    return file && file->commit();
}
