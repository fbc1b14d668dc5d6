#include "models/FastenerDataProxy.h"

#include "models/NumericSort.h"

namespace {

// Columns 0, 7, 8, 10, 11, 13 and 20 of the results model.
constexpr std::uint32_t kNumericColumns = 0x102D81;

}  // namespace

FastenerDataProxy::~FastenerDataProxy() = default;

bool FastenerDataProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return tableCellLessThan(left, right, kNumericColumns);
}
