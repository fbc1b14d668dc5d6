#include "models/FastenerSettingsProxy.h"

#include "models/NumericSort.h"

namespace {

// Columns 0, 4, 6 and 8 of the joint settings model.
constexpr std::uint32_t kNumericColumns = 0x151;

}  // namespace

FastenerSettingsProxy::~FastenerSettingsProxy() = default;

bool FastenerSettingsProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return tableCellLessThan(left, right, kNumericColumns);
}
