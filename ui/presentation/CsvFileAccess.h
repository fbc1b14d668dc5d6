#pragma once
// The CSV files of the table export and import: Latin-1 (a character outside it becomes "?"),
// ";" after every cell including the last, a single line feed at the end of every line, no
// byte order mark. A cell holding ';', '"', CR or LF is put in double quotes with '"'
// doubled inside; the reader takes quoted and plain cells.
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
};
