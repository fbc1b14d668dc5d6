#pragma once
// The table of the measured results stored in the database: one row of 23 columns per result,
// the records kept in row order. A refresh loads only the results above the highest id shown
// and appends their rows. Store errors never leave a slot; they are emitted with
// qxlibErrorOccured.

#include <QColor>
#include <QList>
#include <QMap>
#include <QModelIndexList>
#include <QStandardItemModel>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_error.h"

class mdl_FastenerData : public QStandardItemModel {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 23;

    explicit mdl_FastenerData(QObject* parent = nullptr);
    ~mdl_FastenerData() override;

    // How rows are coloured by result: 0 none, 1 OK green, 2 not OK red (the default), 3 both.
    void setResultColourMode(int mode);
    bool hasData() const;
    const std::vector<QXlib::QXlib_Fastenerdata>& records() const;
    // Position in the record list of the first result the last refresh added.
    int firstNewRecord() const;
    // The held record with this store id; null when none has it.
    const QXlib::QXlib_Fastenerdata* fastenerDataById(uint id) const;
    // The header texts of columns 0 to 21, each on one line.
    QStringList columnHeaderTexts() const;
    // The items of a row, or the header items for a negative row.
    QList<QStandardItem*> rowItems(int row) const;
    // Deletes the held result with this store id from the database, its row and its record.
    void removeFastenerDataById(uint id);

    // Appends the row of one result (the model's last id follows its store id).
    void appendFastenerDataRow(QXlib::QXlib_Fastenerdata& data);
    // A cell: not editable, centred, with the value and the two colours.
    static QStandardItem* createTableItem(const QVariant& value, const QColor& background,
                                          const QColor& foreground);
    // A whole-number limit of a tolerance: target + tolerance for a window, else the size of the
    // tolerance; halves upwards.
    static float toleranceLimit(bool window, float target, float tolerance);

    // The roles of a cell as stored values: its cells answer the looks they share from a style.
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;

signals:
    void fastenerDataRemoved();
    void readingFromDatabaseFinished();
    void contentsChanged();
    void contentsReset();
    void newDataAddedFromWrench(uint count);
    void qxlibErrorOccured(QXlib_error err);

public slots:
    void AddFastenerDataToTable(std::vector<QXlib::QXlib_Fastenerdata> dataList, uint from);
    void AddFastenerDataToTable(QXlib::QXlib_Fastenerdata Entry);
    void Reload();
    void Refresh();
    void Reset();
    void ClearModel();
    void DisplayFastenerData();
    void RemoveFastenerData(QModelIndexList SelectedRows);
    void RemoveFastenerData(QList<int> SelectedRows);
    void CreateTableHeaders();

private slots:
    void AddFastenerDataToTable(uint NumberOfNewEntries);
    void ReadFromDatabase();

private:
    // Empties the table and rebuilds its headers; the counters go to 0.
    void clearTable();
    // Row building framed by one model reset with the model's signals blocked.
    template <typename Build>
    void buildRowsInReset(Build&& build);
    // The texts a batch of rows shares (see the source).
    struct RowTexts;
    // Appends the rows of the records from first to last, with room made for all of them at once.
    template <typename Record>
    void appendFastenerDataRows(Record first, Record last);
    // Puts the cells of one result into the row; false when not a single cell could be made.
    bool putFastenerDataRow(int row, QXlib::QXlib_Fastenerdata& data, RowTexts& texts);

    std::vector<QXlib::QXlib_Fastenerdata> records_;
    int resultColourMode_ = 2;
    unsigned int lastId_ = 0;
    int shownCount_ = 0;
    int firstNewRecord_ = 0;
};
