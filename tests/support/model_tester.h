#pragma once
// Keeps a QAbstractItemModelTester attached to a model for the lifetime of this object; every
// complaint the tester makes fails the running test (it is not only logged). Several may be
// attached at once, for example one per proxy of a chain.

#include <QAbstractItemModelTester>

#include <memory>

class QAbstractItemModel;

namespace testsupport {

class AttachedModelTester {
public:
    explicit AttachedModelTester(QAbstractItemModel* model);
    ~AttachedModelTester();
    AttachedModelTester(const AttachedModelTester&) = delete;
    AttachedModelTester& operator=(const AttachedModelTester&) = delete;

private:
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

}  // namespace testsupport
