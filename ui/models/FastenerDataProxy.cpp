#include "models/FastenerDataProxy.h"

namespace {

// Columns 0, 7, 8, 10, 11, 13 and 20 of the results model.
constexpr std::uint32_t kNumericColumns = 0x102D81;

}  // namespace

FastenerDataProxy::FastenerDataProxy(QObject* parent)
    : mdl_TableViewFilterProxy(parent), sortKeys_(kNumericColumns) {
    // Every full sort (a new sort column or order, invalidate, a reset of the source) starts here,
    // so it reads every key from the cells as they are then.
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this, &FastenerDataProxy::dropSortKeys);
}

FastenerDataProxy::~FastenerDataProxy() = default;

void FastenerDataProxy::dropSortKeys() {
    sortKeys_.drop();
}

void FastenerDataProxy::setSourceModel(QAbstractItemModel* sourceModel) {
    for (const QMetaObject::Connection& connection : sourceWatch_) {
        disconnect(connection);
    }
    sourceWatch_.clear();
    sortKeys_.drop();
    // Connected before the base class connects its own handlers, so that the keys are gone before
    // the proxy sorts in or re-sorts the rows a change brings.
    if (sourceModel != nullptr) {
        using Model = QAbstractItemModel;
        const auto drop = [this] { sortKeys_.drop(); };
        sourceWatch_ << connect(sourceModel, &Model::dataChanged, this, drop)
                     << connect(sourceModel, &Model::rowsAboutToBeInserted, this, drop)
                     << connect(sourceModel, &Model::rowsInserted, this, drop)
                     << connect(sourceModel, &Model::rowsAboutToBeRemoved, this, drop)
                     << connect(sourceModel, &Model::rowsRemoved, this, drop)
                     << connect(sourceModel, &Model::rowsAboutToBeMoved, this, drop)
                     << connect(sourceModel, &Model::rowsMoved, this, drop)
                     << connect(sourceModel, &Model::columnsAboutToBeInserted, this, drop)
                     << connect(sourceModel, &Model::columnsInserted, this, drop)
                     << connect(sourceModel, &Model::columnsAboutToBeRemoved, this, drop)
                     << connect(sourceModel, &Model::columnsRemoved, this, drop)
                     << connect(sourceModel, &Model::columnsAboutToBeMoved, this, drop)
                     << connect(sourceModel, &Model::columnsMoved, this, drop)
                     << connect(sourceModel, &Model::layoutAboutToBeChanged, this, drop)
                     << connect(sourceModel, &Model::layoutChanged, this, drop)
                     << connect(sourceModel, &Model::modelAboutToBeReset, this, drop)
                     << connect(sourceModel, &Model::modelReset, this, drop)
                     << connect(sourceModel, &QObject::destroyed, this, drop);
    }
    mdl_TableViewFilterProxy::setSourceModel(sourceModel);
}

bool FastenerDataProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return sortKeys_.lessThan(left, right);
}
