#pragma once
// The results table's proxy: the filters of mdl_TableViewFilterProxy, and a sort order that
// compares the numeric columns (id, target and actual torque, target and actual angle,
// angle-start torque, torque multiplier) as numbers and every other column as text.

#include "models/NumericSort.h"
#include "models/mdl_TableViewFilterProxy.h"

class FastenerDataProxy : public mdl_TableViewFilterProxy {
    Q_OBJECT

public:
    explicit FastenerDataProxy(QObject* parent = nullptr);
    ~FastenerDataProxy() override;

    void setSourceModel(QAbstractItemModel* sourceModel) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void dropSortKeys();

    // Filled while comparing, hence mutable; dropped on every change of the source.
    mutable TableSortKeys sortKeys_;
    QList<QMetaObject::Connection> sourceWatch_;
};
