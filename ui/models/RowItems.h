#pragma once
// The items of one row of a table model, or its horizontal header items for a negative row;
// null entries where a cell has no item. The printer reads the results table through it.

#include <QList>
#include <QStandardItem>
#include <QStandardItemModel>

QList<QStandardItem*> rowItems(const QStandardItemModel& model, int row);
