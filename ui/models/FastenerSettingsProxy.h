#pragma once
// The joint-setting table's proxy: the filters of mdl_TableViewFilterProxy, and a sort order
// that compares the numeric columns (id, target torque, target angle, angle-start torque) as
// numbers and every other column as text.

#include "models/mdl_TableViewFilterProxy.h"

class FastenerSettingsProxy : public mdl_TableViewFilterProxy {
public:
    using mdl_TableViewFilterProxy::mdl_TableViewFilterProxy;
    ~FastenerSettingsProxy() override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
