#pragma once
// The file name of the automatic export as a pattern with placeholders:
//   "%1" serial number of the wrench   (preview "SN")
//   "%2" time of the export            (preview: the translated "Zeitstempel")
//   "%3".."%6" the four user texts     (preview: the text, or the placeholder while it is empty)
// The settings dialog keeps one record; its buttons insert placeholders and its line edit
// shows the preview, which the user may edit and which then becomes the pattern again.

#include <QDateTime>
#include <QString>

struct ExportFileNameTemplate {
    QString pattern;
    QString userText1;  // stands for "%3"
    QString userText2;  // "%4"
    QString userText3;  // "%5"
    QString userText4;  // "%6"

    QString preview() const;
    // The pattern that an edited preview stands for: user texts back to their placeholders,
    // then every "SN" to "%1" (also inside a word), then the translated "Zeitstempel" to "%2".
    void setPatternFromPreview(const QString& editedPreview);
};

// Each inserts "_" and its placeholder before the last "." of the pattern, unless the pattern
// holds the placeholder already; a pattern without "." is left alone, an empty one becomes the
// placeholder alone.
void addSerialNumberPlaceholder(QString& pattern);
void addTimestampPlaceholder(QString& pattern);
void addInputPlaceholder1(QString& pattern);
void addInputPlaceholder2(QString& pattern);
void addInputPlaceholder3(QString& pattern);
void addInputPlaceholder4(QString& pattern);
// Removes every "_%3", "_%4", "_%5" and "_%6" (a placeholder without "_" stays).
void removeInputPlaceholders(QString& pattern);
// Sets the pattern to a null string.
void clearFileNamePattern(QString& pattern);

// File name of one automatic export: every "%1" becomes the serial number (decimal), every "%2"
// the time as "dd.MM.yyyy_hh.mm"; "%3".."%6" stay. '/', '\' and control characters become '_',
// so the name stays inside the export folder. A name that is "", "." or ".." is refused: the
// result is empty and one warning line names the pattern.
QString automaticExportFileName(const QString& pattern, quint32 serialNumber, const QDateTime& time);
