#pragma once
// The spreadsheet types offered beside CSV in the file dialogs. Neither is written or read:
// the accesses are never ready, touch no file, and every row reports false.

#include "AbstractFileAccess.h"

#include <QString>

class XlsFileAccess : public AbstractFileAccess {
public:
    explicit XlsFileAccess(const QString& path);
    ~XlsFileAccess() override;

    bool writeLine(const QStringList& cells) override;
    bool readLine(int row, QStringList& fields) override;
    bool commit() override;

private:
    QString path;
};

class OdsFileAccess : public AbstractFileAccess {
public:
    explicit OdsFileAccess(const QString& path);
    ~OdsFileAccess() override;

    bool writeLine(const QStringList& cells) override;
    bool readLine(int row, QStringList& fields) override;
    bool commit() override;

private:
    QString path;
};
