#pragma once
// The steps of the sequence being composed in the sequence editor: one row per joint setting in
// step order, with its 1-based position in column 0 and its database id in column 9. The model
// keeps nothing but its items; the editor reads the ids back in row order to build the sequence.

#include <QModelIndexList>
#include <QStandardItemModel>

#include "records/QXlib_Joint.h"

class mdl_FastenerSettingsInSequence : public QStandardItemModel {
    Q_OBJECT

public:
    explicit mdl_FastenerSettingsInSequence(QObject* parent = nullptr);
    ~mdl_FastenerSettingsInSequence() override;

    // The eleven header items, in the current language.
    void createTableHeaders();
    // The database id shown in the row; 0 when the row has no id.
    uint fastenerSettingIdAt(uint row);
    // Column 0 of row r holds r + 1 again.
    void renumberPositions();

signals:
    void contentsChanged();

public slots:
    void addFastenerSetting(QXlib::QXlib_Joint& FastenerSetting);
    // Removes the rows the indexes name, each once, whatever the order of the list.
    void removeFastenerSettings(QModelIndexList rows);
    // One place up; the first row goes to the end.
    void moveUp(int row);
    // One place down; the last row goes to the top.
    void moveDown(int row);
    void reset();

private:
    // Takes the row out and puts it in at `to`; renumbers and reports.
    void moveRow(int row, int to);
};
