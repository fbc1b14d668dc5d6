/*
 * Turns a file-name pattern with the placeholders "%1" to "%6" into the settings dialog's preview
 * and back, adds placeholders before the pattern's extension, and builds the name of each
 * automatic export. preview() and setPatternFromPreview() substitute in opposite directions over
 * the same four user texts, and automaticExportFileName fills only "%1" and "%2" and then replaces
 * separators and control characters.
 */
#include "ExportFileNameTemplate.h"

#include <QCoreApplication>
#include <QtDebug>

namespace {

const QString kSerialNumber = QStringLiteral("%1");
const QString kTimestamp = QStringLiteral("%2");
const QString kUserText[] = {QStringLiteral("%3"), QStringLiteral("%4"), QStringLiteral("%5"),
                             QStringLiteral("%6")};
const QString kSerialNumberPreview = QStringLiteral("SN");

// The preview's word for the time; the file dialogs and the preview translate in "QObject".
QString timestampWord() {
    return QCoreApplication::translate("QObject", "Zeitstempel");
}

// Example: "Export.csv" with "%1" becomes "Export_%1.csv", since "_%1" goes in at the last dot,
// and "a.b.csv" becomes "a.b_%1.csv".
void addPlaceholder(QString& pattern, const QString& placeholder) {
    if (!pattern.contains(placeholder)) {
        const int dot = pattern.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) {
            pattern.insert(dot, QLatin1Char('_') + placeholder);
        }
    }
    // An empty pattern has no dot, so only this branch gives it content; a non-empty pattern
    // without a dot stays as it is.
    if (pattern.isEmpty()) {
        pattern = placeholder;
    }
}

}  // namespace

// Example: pattern "Log_%1_%3.csv" with userText1 "Line2" reads "Log_SN_Line2.csv"; while
// userText1 is empty, "%3" stays visible.
QString ExportFileNameTemplate::preview() const {
    QString text = pattern;
    if (text.contains(kSerialNumber)) {
        text.replace(kSerialNumber, kSerialNumberPreview);
    }
    if (text.contains(kTimestamp)) {
        text.replace(kTimestamp, timestampWord());
    }
    const QString* const userTexts[] = {&userText1, &userText2, &userText3, &userText4};
    for (int i = 0; i < 4; ++i) {
        if (text.contains(kUserText[i]) && !userTexts[i]->isEmpty()) {
            text.replace(kUserText[i], *userTexts[i]);
        }
    }
    return text;
}

// User texts go back first, so a user text holding "SN" or the timestamp word becomes its own
// placeholder before those two replacements could turn part of it into "%1" or "%2".
void ExportFileNameTemplate::setPatternFromPreview(const QString& editedPreview) {
    pattern = editedPreview;
    const QString* const userTexts[] = {&userText1, &userText2, &userText3, &userText4};
    for (int i = 0; i < 4; ++i) {
        if (!userTexts[i]->isEmpty()) {
            pattern.replace(*userTexts[i], kUserText[i]);
        }
    }
    pattern.replace(kSerialNumberPreview, kSerialNumber);
    const QString word = timestampWord();
    if (!word.isEmpty()) {
        pattern.replace(word, kTimestamp);
    }
}

void addSerialNumberPlaceholder(QString& pattern) {
    addPlaceholder(pattern, kSerialNumber);
}

void addTimestampPlaceholder(QString& pattern) {
    addPlaceholder(pattern, kTimestamp);
}

void addInputPlaceholder1(QString& pattern) {
    addPlaceholder(pattern, kUserText[0]);
}

void addInputPlaceholder2(QString& pattern) {
    addPlaceholder(pattern, kUserText[1]);
}

void addInputPlaceholder3(QString& pattern) {
    addPlaceholder(pattern, kUserText[2]);
}

void addInputPlaceholder4(QString& pattern) {
    addPlaceholder(pattern, kUserText[3]);
}

void removeInputPlaceholders(QString& pattern) {
    for (const QString& placeholder : kUserText) {
        pattern.remove(QLatin1Char('_') + placeholder);
    }
}

void clearFileNamePattern(QString& pattern) {
    pattern = QString();
}

QString automaticExportFileName(const QString& pattern, quint32 serialNumber, const QDateTime& time) {
    QString name = pattern;
    if (name.contains(kSerialNumber)) {
        name.replace(kSerialNumber, QString::number(serialNumber));
    }
    if (name.contains(kTimestamp)) {
        // The time format holds only digits, dots and "_", so the loop below leaves it unchanged.
        name.replace(kTimestamp, time.toString(QStringLiteral("dd.MM.yyyy_hh.mm")));
    }
    // The name is joined to the export folder: no separator may lead it elsewhere, and no
    // control character may reach the file system.
    for (QChar& c : name) {
        // Each character is replaced in place, so the name keeps its length; "a/b.csv" becomes
        // "a_b.csv".
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) {
            c = QLatin1Char('_');
        }
    }
    // Checked after the replacement: a pattern "/" has become "_" and passes, while ".", ".." or
    // an empty pattern is refused.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        qWarning().noquote() << "Automatic export: the file name pattern" << pattern
                             << "gives no usable file name; nothing is exported";
        return QString();
    }
    return name;
}
