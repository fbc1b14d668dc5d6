#pragma once
// A cell of the results table. A table of 100,000 results has 2.3 million cells, so a cell keeps
// only its value and, in the numeric columns, the number it sorts by. What every cell of a row
// shares (not editable, centred, the row's background and text colour) lives once in a style that
// many cells point to, and is answered under the same roles as stored values would be: views,
// proxies, the printer and the export read the same data either way. A role set on the cell later
// is stored as usual and wins over the style.

#include <QColor>
#include <QMap>
#include <QStandardItem>
#include <QVariant>

class ResultCell : public QStandardItem {
public:
    // The colours of a row as the variants the views and the printer read (colours, not brushes).
    struct Style {
        QVariant background;
        QVariant foreground;
    };
    // The style of these two colours. Styles live as long as the program (a table uses a handful),
    // so a cell taken out of its model keeps its looks.
    static const Style* styleOf(const QColor& background, const QColor& foreground);

    ResultCell(const QVariant& value, const Style* style);

    // The number the cell sorts by (NumericSortRole); a new value of the cell drops it.
    void setSortNumber(float number);

    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;
    QStandardItem* clone() const override;

    // The roles a cell with every value stored would report (the model's itemData): the value,
    // the alignment and the two colours, and whatever was set on the cell later.
    QMap<int, QVariant> storedRoles(QMap<int, QVariant> setLater) const;

private:
    QVariant value_;
    const Style* style_;
    float sortNumber_ = 0.0f;
    bool hasSortNumber_ = false;
};
