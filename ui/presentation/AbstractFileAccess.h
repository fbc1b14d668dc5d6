#pragma once
// One file format of the table export and import: writes and reads one row of cells at a
// time. FileIO picks the class by the file type the user chose or by the file name.

#include <QIODevice>
#include <QStringList>

#include <memory>

class AbstractFileAccess {
public:
    AbstractFileAccess() = default;
    virtual ~AbstractFileAccess();
    AbstractFileAccess(const AbstractFileAccess&) = delete;
    AbstractFileAccess& operator=(const AbstractFileAccess&) = delete;

    // Writes one row; false when it did not reach the file.
    virtual bool writeLine(const QStringList& cells) = 0;
    // Reads the next row into fields; false when no row with at least one field was read.
    virtual bool readLine(int row, QStringList& fields) = 0;
    // Makes everything written so far the file's content. Until then an existing file of the
    // same name is untouched, and a write that failed leaves it so.
    virtual bool commit() = 0;

    // The file kept open by the access; null for formats that keep none.
    std::unique_ptr<QIODevice> device;
    // True only when the access can do its work (its file opened).
    bool ready = false;
};
