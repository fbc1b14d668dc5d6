// The Qt test helpers themselves: a complaint of the model tester fails the test, and a
// catalogue is in force exactly while its helper lives.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QStandardItemModel>

#include "support/model_tester.h"
#include "support/qt_print.h"
#include "support/scoped_catalogue.h"

namespace {

// Claims rows it cannot give an index for.
class RowsWithoutIndexes : public QAbstractItemModel {
public:
    QModelIndex index(int, int, const QModelIndex&) const override { return QModelIndex(); }
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
};

int failuresOf(void (*attach)()) {
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        attach();
    }
    return results.size();
}

TEST(AttachedModelTester, SoundModelPasses) {
    QStandardItemModel model(2, 2);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("a")));
    testsupport::AttachedModelTester tester(&model);
    model.insertRow(1);
    model.removeRow(0);
}

TEST(AttachedModelTester, ComplaintFailsTheTest) {
    EXPECT_GT(failuresOf([] {
                  RowsWithoutIndexes model;
                  testsupport::AttachedModelTester tester(&model);
              }),
              0);
    // Once the tester is gone, warnings of other categories pass through unchanged.
    EXPECT_EQ(failuresOf([] { qWarning("an ordinary warning"); }), 0);
}

TEST(ScopedCatalogue, TranslatesOnlyWhileInstalled) {
    const auto wrench = [] { return QCoreApplication::translate("MainWindow", "Schlüssel"); };
    {
        testsupport::ScopedCatalogue english(QStringLiteral("en"));
        ASSERT_TRUE(english.installed());
        EXPECT_EQ(wrench(), QStringLiteral("Wrench"));
    }
    EXPECT_EQ(wrench(), QStringLiteral("Schlüssel"));
}

TEST(ScopedCatalogue, MissingCatalogueFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(testsupport::ScopedCatalogue(QStringLiteral("xx")), "quelvix_xx.qm");
}

}  // namespace
