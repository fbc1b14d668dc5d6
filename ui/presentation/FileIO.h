#pragma once
// Writes what an item view shows (the results table, the joint settings table) to a file,
// reads joint settings back from one, and offers the file dialogs for both. The format follows
// the file type the user picked or, for the automatic export, the end of the file name; only
// CSV is written and read.
//
// Calling order: selectFile() or open(), then exportTable() or importFastenerSettings(), then
// close(). An export that does not complete says so through exportFailed() and leaves an
// existing file untouched; dataSetsExported() comes only for a complete file.
//
// While an import reads the rows, the installed translator holds the file's language, so that
// the method and mode texts of the cells read back; every way out of the import puts the
// user-interface language (languageIndex) back.

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "AbstractFileAccess.h"

class QAbstractItemView;
class QHeaderView;
class QTranslator;
class mdl_FastenerSettings;

class FileIO : public QObject {
    Q_OBJECT

public:
    // File types of the dialogs and table menus.
    enum FileType { Xls = 1, Xlsx = 2, Csv = 3, Ods = 4 };
    // Dialog modes.
    enum DialogMode { OpenMode = 0, SaveMode = 1 };

    explicit FileIO(QObject* parent = nullptr);
    ~FileIO() override;

    // Shows the file dialog for the type and mode; true when the user accepted it and an
    // access object exists. Whether that access can write is the export's business.
    bool selectFile(int type, int mode);
    // Chooses the file by directory and name (the automatic export); true when an access
    // object exists. A name ending in none of xls, xlsx, csv, ods is refused and reported.
    bool open(const QString& directory, const QString& fileName);
    // Header row first, then every row of the view's model (or only the wholly selected
    // ones), columns in the order the header view shows them. True when the file is complete.
    bool exportTable(QAbstractItemView* view, QHeaderView* header, bool skipHiddenColumns,
                     bool selectedRowsOnly);
    // Deletes the access object, closing its file.
    void close();
    // Reads the file's header row and adds a joint setting for each data row the model takes.
    // False only when the file has no first row.
    bool importFastenerSettings(mdl_FastenerSettings* model);
    // Sets oldHeaderVersion when the header row is the header set of earlier program versions
    // in one of the languages.
    void detectOldHeaders(QStringList& headers);
    // Loads the catalogue of the language (index as languageIndex) into translator.
    void loadTranslation(int index);
    // Whether every column but the id has a position in the file.
    bool checkPositions(QMap<int, int>& positions);

    // A cell of a numeric column with trailing zeros of its fraction removed, exactly:
    // 12,50 becomes 12,5 and 7,00 becomes 7 (with the locale's decimal point). Anything that
    // is not digits, one decimal point, digits stays as it is.
    static QString normalizeNumberCell(const QString& text);

    QString path;
    QString directory;
    int rowCount = 0;
    bool oldHeaderVersion = false;
    std::unique_ptr<AbstractFileAccess> access;
    QTranslator* translator = nullptr;
    int languageIndex = 0;

signals:
    void dataSetsExported(int num, QString name);
    void fastenerSettingsImported(int success, int failed, QString name);
    void invalidFile(QString filename);
    void exportFailed(QString path);

private:
    bool writeRow(const QStringList& cells);
    bool failExport();
};
