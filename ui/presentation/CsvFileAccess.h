#pragma once
// The CSV files of the table export and import: Latin-1 (a character outside it becomes "?"),
// ";" after every cell including the last, a single line feed at the end of every line, no
// byte order mark. A cell holding ';', '"', CR or LF is put in double quotes with '"'
// doubled inside; the reader takes quoted and plain cells. A '"' that opens no properly closed
// cell (a name such as "M8 in a file that quotes nothing) is read as text.
//
// For writing, the rows go to a temporary file beside the target, which replaces the target
// only on commit(); a failed or abandoned export leaves an existing file as it was.

#include "AbstractFileAccess.h"

#include <QString>

class CsvFileAccess : public AbstractFileAccess {
public:
    enum class Mode { Write, Read };

    CsvFileAccess(const QString& path, Mode mode);
    ~CsvFileAccess() override;

    bool writeLine(const QStringList& cells) override;
    bool readLine(int row, QStringList& fields) override;
    bool commit() override;

private:
    // The line's bytes as text, up to a NUL.
    static QString latin1Line(const QByteArray& bytes);
    // The cells of a line whose quoted cells all close; may read further lines of the file.
    bool splitQuoted(QString line, QStringList& fields);
};
