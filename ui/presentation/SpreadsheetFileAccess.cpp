/*
 * Both accesses only keep their path; no call reads or writes a file, and each call returns false.
 */
#include "SpreadsheetFileAccess.h"

XlsFileAccess::XlsFileAccess(const QString& path) : path(path) {}
XlsFileAccess::~XlsFileAccess() = default;

bool XlsFileAccess::writeLine(const QStringList&) {
    return false;
}

bool XlsFileAccess::readLine(int, QStringList& fields) {
    // The caller's list is emptied, so it never keeps an earlier row's cells.
    fields.clear();
    return false;
}

bool XlsFileAccess::commit() {
    return false;
}

OdsFileAccess::OdsFileAccess(const QString& path) : path(path) {}
OdsFileAccess::~OdsFileAccess() = default;

bool OdsFileAccess::writeLine(const QStringList&) {
    return false;
}

bool OdsFileAccess::readLine(int, QStringList& fields) {
    fields.clear();
    return false;
}

bool OdsFileAccess::commit() {
    return false;
}
