#pragma once
// The results table's proxy: the filters of mdl_TableViewFilterProxy, and a sort order that
// compares the numeric columns (id, target and actual torque, target and actual angle,
// angle-start torque, torque multiplier) as numbers and every other column as text.

#include "models/mdl_TableViewFilterProxy.h"

class FastenerDataProxy : public mdl_TableViewFilterProxy {
public:
    using mdl_TableViewFilterProxy::mdl_TableViewFilterProxy;
    ~FastenerDataProxy() override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
