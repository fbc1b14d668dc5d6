// The step table of the sequence editor: rows of stored joint settings in step order, the
// positions kept 1-based through adding, moving and removing, and the texts of its cells.

#include <gtest/gtest.h>

#include <QDateTime>

#include <memory>
#include <string>
#include <vector>

#include "../qxlib/store/opened_store.h"
#include "models/mdl_FastenerSettingsInSequence.h"
#include "records/QXlib_Joint.h"
#include "store/QXlib_StoreAdapter.h"
#include "support/model_tester.h"

namespace {

using QXlib::QXlib_Joint;

// Each test starts on an opened store with three joints, "A", "B" and "C", already stored. It also
// gets a fresh model that is watched by a model tester and by a counter of contentsChanged
// signals.
class StepTable : public storetest::OpenedStore {
protected:
    void SetUp() override {
        // The base SetUp runs first because stored() inserts each joint into the store that the
        // base opens.
        OpenedStore::SetUp();
        model = std::make_unique<mdl_FastenerSettingsInSequence>();
        tester = std::make_unique<testsupport::AttachedModelTester>(model.get());
        // Each contentsChanged emission adds one. Tests set changes back to 0 after their own
        // setup additions, so each count covers only the step being checked.
        QObject::connect(model.get(), &mdl_FastenerSettingsInSequence::contentsChanged,
                         [this] { ++changes; });
        // The joints are kept in order A, B, C, so joints[i] is the joint that addAll() puts in
        // row i.
        for (const char* name : {"A", "B", "C"}) joints.push_back(stored(name));
    }
    void TearDown() override {
        // The tester is released before the model because it was attached through model.get() and
        // must not outlive that model.
        tester.reset();
        model.reset();
    }

    // The test later reads the id and creation time from the returned joint's store adapter. The
    // fixed torque of 1250 and angle of 900 are the values shown as "12.5 N·m" and "90°" in the
    // target texts.
    QXlib_Joint stored(const std::string& name, int method = 1) {
        QXlib_Joint joint;
        joint.name = name;
        joint.method = method;
        joint.mode = 2;
        joint.torque = 1250;
        joint.angle = 900;
        joint.get_StoreAdapter().created_by = "Ada";
        joint.get_StoreAdapter().created_hint = "R1";
        QXlib::QXlib_JointStoreAdapter::Insert(joint);
        return joint;
    }
    void addAll() {
        // The joints are added in vector order, which gives the rows "1 A", "2 B", "3 C".
        for (QXlib_Joint& joint : joints) model->addFastenerSetting(joint);
    }
    // Names and positions of the rows, "1 A", "2 B", ...
    std::vector<std::string> rows() {
        std::vector<std::string> list;
        // Column 0 holds the 1-based position and column 1 holds the name.
        for (int row = 0; row < model->rowCount(); ++row) {
            list.push_back(model->index(row, 0).data().toString().toStdString() + " " +
                           model->index(row, 1).data().toString().toStdString());
        }
        return list;
    }
    QModelIndexList indexes(const std::vector<int>& rowNumbers, int column = 1) {
        QModelIndexList list;
        // Rows are taken in the given order, and repeats are kept, so removal cases can pass
        // unsorted or duplicated row numbers.
        for (int row : rowNumbers) list << model->index(row, column);
        return list;
    }
    QStringList headers() {
        QStringList list;
        for (int column = 0; column < model->columnCount(); ++column)
            list << model->headerData(column, Qt::Horizontal).toString();
        return list;
    }

    std::unique_ptr<mdl_FastenerSettingsInSequence> model;
    std::unique_ptr<testsupport::AttachedModelTester> tester;
    std::vector<QXlib_Joint> joints;
    int changes = 0;
};

// There are eleven columns: column 9 is the ID and column 10 is a filler whose cells hold a single
// space.
const QStringList kHeaders = {"Position", "Name",      "Zielwert",     "Toleranz", "Methode", "Modus",
                              "Autor",    "Bemerkung", "Erstelldatum", "ID",       " "};

TEST_F(StepTable, RowsCarryTheJointSettingAndItsPosition) {
    EXPECT_EQ(headers(), kHeaders);
    // The same joint is added twice. This gives two rows that share one store id, with positions 1
    // and 2, and one change signal for each add.
    model->addFastenerSetting(joints[0]);
    model->addFastenerSetting(joints[0]);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 A", "2 A"}));
    // The store id is cast to uint to match what fastenerSettingIdAt returns.
    const uint id = static_cast<uint>(joints[0].get_StoreAdapter().id);
    EXPECT_EQ(model->fastenerSettingIdAt(0), id);
    EXPECT_EQ(model->fastenerSettingIdAt(1), id);
    EXPECT_EQ(model->index(0, 6).data().toString(), "Ada");
    EXPECT_EQ(model->index(0, 7).data().toString(), "R1");
    // The creation-date cell holds a QDateTime built from the stored created_at seconds.
    EXPECT_EQ(model->index(0, 8).data().toDateTime(),
              QDateTime::fromTime_t(static_cast<uint>(joints[0].get_StoreAdapter().created_at)));
    EXPECT_EQ(model->index(0, 10).data().toString(), " ");
    // The tolerance column is centred both horizontally and vertically.
    EXPECT_EQ(model->index(1, 3).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_FALSE(model->item(0, 0)->isEditable());
}

// Method 1 shows the torque and method 2 the angle. Method 3 shows the torque with the angle in
// brackets on a second line, and method 4 is the reverse. Methods outside 1 to 4 leave both cells
// empty.
TEST_F(StepTable, TargetAndToleranceTextsFollowTheMethod) {
    struct Case {
        int method;
        const char* target;
        const char* tolerance;
    } cases[] = {
        {1, "12.5 N·m", "-/-"},
        {2, "90°", "-/-"},
        {3, "12.5 N·m \n(90°)", "-/- \n(-/-)"},
        {4, "90° \n(12.5 N·m)", "-/- \n(-/-)"},
        {0, "", ""},
        {7, "", ""},
    };
    for (const Case& c : cases) {
        // Each case stores a new joint and adds it, so rows pile up and only the last row is
        // checked.
        QXlib_Joint joint = stored("M" + std::to_string(c.method), c.method);
        model->addFastenerSetting(joint);
        const int row = model->rowCount() - 1;
        EXPECT_EQ(model->index(row, 2).data().toString(), QString::fromUtf8(c.target))
            << "method " << c.method;
        EXPECT_EQ(model->index(row, 3).data().toString(), QString::fromUtf8(c.tolerance))
            << "method " << c.method;
    }
}

// Moving row 0 up sends A to the end (B C A). Moving the last row down brings C to the front (C A
// B). Other moves swap neighbours. Every move renumbers the positions from 1.
TEST_F(StepTable, MovesWrapAroundAtTheEnds) {
    struct Case {
        bool up;
        int row;
        std::vector<std::string> order;
    } cases[] = {
        {true, 0, {"1 B", "2 C", "3 A"}},
        {false, 2, {"1 C", "2 A", "3 B"}},
        {true, 2, {"1 A", "2 C", "3 B"}},
        {false, 0, {"1 B", "2 A", "3 C"}},
    };
    for (const Case& c : cases) {
        // Each case starts again from A B C, so the cases do not depend on each other.
        model->reset();
        addAll();
        changes = 0;
        if (c.up) {
            model->moveUp(c.row);
        } else {
            model->moveDown(c.row);
        }
        EXPECT_EQ(rows(), c.order) << (c.up ? "up " : "down ") << c.row;
        EXPECT_EQ(changes, 1);
    }
    // Rows 3 and -1 are out of range, so neither call emits a change and the count stays at the 1
    // left by the last case.
    model->moveUp(3);
    model->moveDown(-1);
    EXPECT_EQ(changes, 1) << "a row that does not exist moves nothing";
}

TEST_F(StepTable, RemovingTakesExactlyTheNamedRowsWhateverTheirOrder) {
    struct Case {
        std::vector<int> named;
        std::vector<std::string> left;
    } cases[] = {
        {{1}, {"1 A", "2 C"}}, {{0, 2}, {"1 B"}}, {{2, 0}, {"1 B"}},
        {{2, 2, 0}, {"1 B"}},  {{0, 1, 2}, {}},   {{2, 1, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        model->reset();
        addAll();
        changes = 0;
        // Repeated and unsorted row numbers remove each named row once. For example, {2, 2, 0}
        // removes C and A, leaving B renumbered to 1.
        model->removeFastenerSettings(indexes(c.named));
        EXPECT_EQ(rows(), c.left) << ::testing::PrintToString(c.named);
        EXPECT_EQ(changes, 1);
        // Removing rows, including all of them, leaves the column headers in place.
        EXPECT_EQ(headers(), kHeaders) << "the headers stay";
    }
    // One index per cell of a selected row still names the row once.
    model->reset();
    addAll();
    // Cells in columns 0 and 4 of row 1 and column 9 of row 2 name rows 1 and 2, so only A is
    // left.
    model->removeFastenerSettings(indexes({1}, 0) + indexes({1}, 4) + indexes({2}, 9));
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 A"}));
}

TEST_F(StepTable, ResetAndRowsWithoutAnId) {
    addAll();
    changes = 0;
    // reset empties the rows but keeps the headers, and it emits no contentsChanged.
    model->reset();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(headers(), kHeaders);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(model->fastenerSettingIdAt(0), 0u) << "no row";
    // Only a name cell is set in row 0, so there is no ID item in column 9 to read and the lookup
    // still gives 0.
    model->setItem(0, 1, new QStandardItem("loose"));
    EXPECT_EQ(model->fastenerSettingIdAt(0), 0u) << "a row without an ID item";
}

}  // namespace
