// The start tab with a wrench: the real window connected to a simulated 847 or 846 on a
// pseudo-terminal, on a database whose joint settings and sequences were stored through the
// window's models. Records copied from the database into the wrench, the wrench's entries moved,
// deleted, copied into the database and brought up to date; the clicks that keep the selection
// on whole records and set the buttons. Nothing reaches the wrench before Save.

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QMessageBox>
#include <QStandardItem>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <sqlite3.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ToolbarIcons.h"
#include "app/shell/column_texts.h"
#include "app/shell/connected_window_fixture.h"
#include "app/shell/main_window_access.h"
#include "sim/sim_layouts.h"
#include "store/JointStore.h"
#include "store/SequenceStore.h"
#include "support/captured_stream.h"
#include "support/qt_print.h"

namespace {

using connectedwindow::ConnectedWindow;
using connectedwindow::waitFor;
using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;
using Access = app_QuelvixTestAccess;
namespace w847 = sim::w847;

const QString kSequenceBranch = QString::fromUtf8("Ablaufpläne");
const QString kJointBranch = QString::fromUtf8("Schraubfälle");
constexpr int kNameColumn = 1;

// A joint setting an 847 of 10 to 100 N·m takes: torque only, in N·m.
QXlib_Joint fitting(const std::string& name, int torque = 5000) {
    QXlib_Joint j;
    j.name = name;
    j.unit = 0;
    j.method = 1;
    j.mode = 3;
    j.torque = torque;
    j.attention = 0;
    return j;
}

// Notes, for every message box that opens, the levels of the wrench's content lock that the
// window's thread holds at that moment: the observer must be able to go on while a box waits.
class ContentLockAtBoxes : public QObject {
public:
    explicit ContentLockAtBoxes(QXlib::QuelvStateMachine& machine) : machine_(machine) {
        qApp->installEventFilter(this);
    }
    ~ContentLockAtBoxes() override { qApp->removeEventFilter(this); }
    const std::vector<int>& levels() const { return levels_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr) {
            levels_.push_back(machine_.HeldContentLevels());
        }
        return false;
    }

private:
    QXlib::QuelvStateMachine& machine_;
    std::vector<int> levels_;
};

class StartTab : public ConnectedWindow {
protected:
    void SetUp() override {
        ConnectedWindow::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        lockAtBoxes = std::make_unique<ContentLockAtBoxes>(window->machine());
        ASSERT_TRUE(waitForReads(1));
        window->resize(1600, 1000);
        window->on_btn_StartTab_clicked();
        ASSERT_TRUE(boxes.boxes().empty());
    }

    void TearDown() override {
        if (lockAtBoxes) {
            for (int held : lockAtBoxes->levels()) {
                EXPECT_EQ(held, 0) << "a message box opened while the content lock was held";
            }
        }
        lockAtBoxes.reset();
        ConnectedWindow::TearDown();
    }

    std::unique_ptr<ContentLockAtBoxes> lockAtBoxes;

    QTreeView* dbTree() { return widget<QTreeView>("tre_SequencesAndFastenersInDB"); }
    QTreeView* wrenchTree() { return widget<QTreeView>("tre_WrenchSequencesAndFasteners"); }
    QToolButton* button(const char* name) { return widget<QToolButton>(name); }
    mdl_StartTabWrenchView& wrenchModel() { return Access::startTabWrench(*window); }

    // Stored as the editors hand them over.
    int createJoint(QXlib_Joint j) {
        emit Access::jointEditor(*window).fastenerSettingCreated(j);
        return j.get_StoreAdapter().id;
    }
    int createSequence(const std::string& name, const std::vector<int32_t>& steps) {
        QXlib_Seq s;
        s.seq_name = name;
        s.set_JointIds(steps);
        emit Access::sequenceEditor(*window).sequenceCreated(s);
        return s.get_StoreAdapter().id;
    }

    // The row under a branch of the database tree whose name is `name`; a step row when
    // `step` names one of that row's steps.
    QModelIndex dbRow(const QString& branchTitle, const QString& name, const QString& step = QString()) {
        QAbstractItemModel* model = dbTree()->model();
        for (int b = 0; b < model->rowCount(); ++b) {
            const QModelIndex branch = model->index(b, 0);
            if (branch.data().toString() != branchTitle) {
                continue;
            }
            for (int row = 0; row < model->rowCount(branch); ++row) {
                const QModelIndex record = model->index(row, 0, branch);
                if (model->index(row, kNameColumn, branch).data().toString() != name) {
                    continue;
                }
                if (step.isEmpty()) {
                    return record;
                }
                for (int s = 0; s < model->rowCount(record); ++s) {
                    if (model->index(s, kNameColumn, record).data().toString().trimmed() == step) {
                        return model->index(s, 0, record);
                    }
                }
            }
        }
        ADD_FAILURE() << "no row " << qPrintable(name) << " under " << qPrintable(branchTitle);
        return QModelIndex();
    }
    QModelIndex dbBranch(const QString& title) {
        QAbstractItemModel* model = dbTree()->model();
        for (int b = 0; b < model->rowCount(); ++b) {
            if (model->index(b, 0).data().toString() == title) {
                return model->index(b, 0);
            }
        }
        ADD_FAILURE() << "no branch " << qPrintable(title);
        return QModelIndex();
    }

    // A click of the user's mouse on a row (with Ctrl: added to the selection).
    void click(QTreeView* tree, const QModelIndex& index, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_TRUE(index.isValid());
        // On the name: the ID column may be hidden.
        const QModelIndex name = index.sibling(index.row(), kNameColumn);
        tree->expandAll();
        tree->scrollTo(name);
        QApplication::processEvents();
        const QRect rect = tree->visualRect(name);
        ASSERT_TRUE(rect.isValid());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    // Names of the selected rows of a tree, trimmed, in selection order.
    static QStringList selectedNames(QTreeView* tree) {
        QStringList names;
        for (const QModelIndex& row : tree->selectionModel()->selectedRows(kNameColumn)) {
            names << row.data().toString().trimmed();
        }
        return names;
    }
    // Names of the wrench tree's top-level rows (an 847 shows its entries without branches).
    QStringList wrenchRows() {
        QStringList names;
        const QAbstractItemModel* model = wrenchTree()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            names << model->index(row, kNameColumn).data().toString();
        }
        return names;
    }
    QModelIndex wrenchRow(int row) { return wrenchTree()->model()->index(row, 0); }
    // The names of the state machine's entries, in the image's order.
    QStringList imageNames() {
        QStringList names;
        const auto content = window->machine().LockContent();
        for (const QXlib_Seq& entry : window->machine().get_Sequences()) {
            names << QString::fromStdString(entry.seq_name);
        }
        return names;
    }

    static bool shows(QToolButton* b, const QIcon& icon) { return b->icon().cacheKey() == icon.cacheKey(); }

    // The sequences the simulated 847 holds, by name (the one-step marker dropped), in memory order.
    QStringList wrenchMemorySequences() {
        QStringList names;
        for (const w847::MemoryRecord& r : simulated->family847().records()) {
            if (!r.bytes.empty() && r.bytes[0] == w847::kSequence) {
                const std::string name = w847::decode_sequence(r.bytes).name;
                const std::string marker(1, static_cast<char>(w847::kOneStepMarker));
                names << QString::fromStdString(name.rfind(marker, 0) == 0 ? name.substr(1) : name);
            }
        }
        return names;
    }

    // Save as the toolbar button does it, then the wrench read again.
    void save() {
        // The button follows the change a moment later.
        ASSERT_TRUE(waitFor([&] { return button("tbtn_Save")->isEnabled(); }));
        const int reads = completeReads->count();
        button("tbtn_Save")->click();
        ASSERT_TRUE(waitForReads(reads + 1));
    }

    // One text column of the window's database, by a query of the test's own.
    std::vector<std::string> column(const std::string& query) const {
        std::vector<std::string> values;
        sqlite3* db = nullptr;
        if (sqlite3_open(databasePath().c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* select = nullptr;
            if (sqlite3_prepare_v2(db, query.c_str(), -1, &select, nullptr) == SQLITE_OK) {
                while (sqlite3_step(select) == SQLITE_ROW) {
                    const unsigned char* text = sqlite3_column_text(select, 0);
                    values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
                }
            }
            sqlite3_finalize(select);
        }
        sqlite3_close(db);
        return values;
    }

    bool& modified() { return Access::wrenchSettingsModified(*window); }
    // Selects rows of a tree as the keyboard does, without a click.
    static void selectRows(QTreeView* tree, const QList<QModelIndex>& rows) {
        tree->selectionModel()->clearSelection();
        for (const QModelIndex& row : rows) {
            tree->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // Copies database rows into the wrench: selected with the keyboard, then the arrow's slot
    // (the arrow itself is only enabled by a click).
    void copyToWrench(const QList<QModelIndex>& rows) {
        selectRows(dbTree(), rows);
        window->on_tbtn_CopyFromDBToWrench_clicked();
    }

    dlg_QuelvixSettings* settings() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<dlg_QuelvixSettings*>(top)) {
                return found;
            }
        }
        return nullptr;
    }
};

// ---- the 847: the database tree and copying into the wrench --------------------------------

class StartTab847 : public StartTab {
protected:
    void SetUp() override {
        StartTab::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        j1 = createJoint(fitting("J1", 5000));
        j2 = createJoint(fitting("J2", 6000));
        j3 = createJoint(fitting("J3", 7000));
        tooStrong = createJoint(fitting("JX", 50000));  // 500 N·m: beyond the wrench
        sa = createSequence("SA", {j1, j2});
        sb = createSequence("SB", {j3});
        ASSERT_TRUE(boxes.boxes().empty());
    }
    int j1 = 0, j2 = 0, j3 = 0, tooStrong = 0, sa = 0, sb = 0;
};

TEST_F(StartTab847, DatabaseTreeClicksSelectWholeRecords) {
    QToolButton* copy = button("tbtn_CopyFromDBToWrench");
    ASSERT_FALSE(copy->isEnabled());

    // The branch stands for its records; the branch row itself is no record.
    click(dbTree(), dbBranch(kSequenceBranch));
    // WHEEL came into the database with the wrench's results.
    EXPECT_EQ(selectedNames(dbTree()), QStringList({"WHEEL", "SA", "SB"}));
    EXPECT_FALSE(copy->isEnabled());

    // A step stands for its sequence.
    click(dbTree(), dbRow(kSequenceBranch, "SA", "J2"));
    EXPECT_EQ(selectedNames(dbTree()), QStringList({"SA"}));

    click(dbTree(), dbRow(kJointBranch, "J2"));
    EXPECT_EQ(selectedNames(dbTree()), QStringList({"J2"}));
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(shows(copy, iconArrowRight));

    // The wrench cannot take JX: its row is disabled and a double-click on it copies nothing,
    // not even what is selected.
    const QModelIndex disabled = dbRow(kJointBranch, "JX");
    ASSERT_FALSE(disabled.flags() & Qt::ItemIsEnabled);
    const QStringList before = imageNames();
    emit dbTree()->doubleClicked(disabled);
    EXPECT_EQ(imageNames(), before);

    // A double-click on an enabled row copies the selection.
    emit dbTree()->doubleClicked(dbRow(kJointBranch, "J2"));
    EXPECT_EQ(imageNames(), before + QStringList({"J2"}));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(StartTab847, CopiedRecordsReachTheWrenchOnlyWithSave) {
    const QStringList before = wrenchRows();
    ASSERT_EQ(before, QStringList({"WHEEL", "M10 A"}));
    const QStringList memoryBefore = wrenchMemorySequences();
    const int writesBefore = simulated->received(sim::Family847::kSetMemory);

    click(dbTree(), dbRow(kJointBranch, "J2"));
    click(dbTree(), dbRow(kSequenceBranch, "SA"), Qt::ControlModifier);
    click(dbTree(), dbRow(kJointBranch, "J1"), Qt::ControlModifier);
    ASSERT_EQ(selectedNames(dbTree()), QStringList({"J2", "SA", "J1"}));
    button("tbtn_CopyFromDBToWrench")->click();

    const QStringList expected = before + QStringList({"J2", "SA", "J1"});
    EXPECT_EQ(wrenchRows(), expected);
    EXPECT_EQ(imageNames(), expected);
    EXPECT_TRUE(waitFor([&] { return button("tbtn_Save")->isEnabled(); }));
    EXPECT_EQ(simulated->received(sim::Family847::kSetMemory), writesBefore);
    EXPECT_EQ(wrenchMemorySequences(), memoryBefore);

    save();
    EXPECT_EQ(wrenchMemorySequences(), expected);
    EXPECT_EQ(wrenchRows(), expected);
    EXPECT_TRUE(boxes.boxes().empty());
}

// A record the wrench cannot take (JX: 500 N·m on a 10 - 100 N·m wrench), chosen with the
// keyboard since its row is disabled for the mouse: the wrench tree's one warning, in the user's
// language, and the image and the tree as they were.
struct RefusedCopyCase {
    const char* label;
    const char* language;
    bool sequence;       // the sequence SX (J1, JX) instead of JX alone
    const char* branch;  // the title of the record's branch in that language
    const char* title;
    const char* text;
};

void PrintTo(const RefusedCopyCase& c, std::ostream* out) {
    *out << c.label;
}

class RefusedCopy : public StartTab847, public ::testing::WithParamInterface<RefusedCopyCase> {
protected:
    RefusedCopy() { language = GetParam().language; }
};

TEST_P(RefusedCopy, ShowsTheRangeWarningOnceAndLeavesTheWrenchTreeAsItWas) {
    const RefusedCopyCase& c = GetParam();
    if (c.sequence) {
        ASSERT_GT(createSequence("SX", {j1, tooStrong}), 0);
    }
    const QModelIndex row = dbRow(QString::fromUtf8(c.branch), c.sequence ? "SX" : "JX");
    ASSERT_FALSE(row.flags() & Qt::ItemIsEnabled);
    const QStringList image = imageNames();
    const QStringList tree = wrenchRows();
    ASSERT_EQ(tree, image);
    boxes.clear();

    copyToWrench({row});

    ASSERT_EQ(boxes.boxes().size(), 1u) << connectedwindow::allBoxes(boxes);
    EXPECT_EQ(boxes.boxes()[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(imageNames(), image);
    EXPECT_EQ(wrenchRows(), tree);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RefusedCopy,
    ::testing::Values(
        RefusedCopyCase{"JointInGerman", "de", false, "Schraubfälle", "Warnung",
                        "Der ausgewählte Schraubfall passt nicht zum Messbereich des Schlüssels. Kopieren "
                        "nicht möglich."},
        RefusedCopyCase{"SequenceInGerman", "de", true, "Ablaufpläne", "Warnung",
                        "Mindestens ein Schraubfall des ausgewählten Ablaufplans passt nicht zum Messbereich "
                        "des Schlüssels. Kopieren nicht möglich."},
        RefusedCopyCase{"JointInEnglish", "en", false, "Joint settings", "Warning",
                        "The selected joint setting does not match the measuring range of the wrench. "
                        "Copying not possible."}),
    [](const ::testing::TestParamInfo<RefusedCopyCase>& info) { return std::string(info.param.label); });

// ---- the 847: the wrench tree -------------------------------------------------------------

// The wrench's entries have no database record: the read stored no results.
class StartTabWrench847 : public StartTab847 {
protected:
    StartTabWrench847() { wrench.scenario847.results.clear(); }
};

TEST_F(StartTabWrench847, WrenchTreeClicksSetTheButtons) {
    QToolButton* toDb = button("tbtn_CopyFromWrenchToDB");
    QToolButton* up = button("tbtn_MoveUpInWrench");
    QToolButton* down = button("tbtn_MoveDownInWrench");
    QToolButton* remove = button("tbtn_DeleteFromWrench");
    ASSERT_EQ(wrenchRows(), QStringList({"WHEEL", "M10 A"}));

    click(wrenchTree(), wrenchRow(0));
    for (QToolButton* b : {toDb, up, down, remove}) {
        EXPECT_TRUE(b->isEnabled()) << qPrintable(b->objectName());
    }
    EXPECT_TRUE(shows(toDb, iconArrowLeft));
    EXPECT_TRUE(shows(up, iconArrowUp));
    EXPECT_TRUE(shows(down, iconArrowDown));
    EXPECT_TRUE(shows(remove, iconTrash));

    click(wrenchTree(), wrenchRow(1), Qt::ControlModifier);
    EXPECT_FALSE(toDb->isEnabled());
    EXPECT_TRUE(shows(toDb, iconArrowLeftGrey));
    EXPECT_FALSE(up->isEnabled());
    EXPECT_FALSE(down->isEnabled());
    EXPECT_TRUE(remove->isEnabled());

    // A step stands for its entry.
    click(wrenchTree(), wrenchTree()->model()->index(2, 0, wrenchRow(0)));
    EXPECT_EQ(selectedNames(wrenchTree()), QStringList({"WHEEL"}));
    EXPECT_TRUE(toDb->isEnabled());

    // An entry whose record lives in the database is not copied there again.
    copyToWrench({dbRow(kJointBranch, "J1")});
    ASSERT_EQ(wrenchRows(), QStringList({"WHEEL", "M10 A", "J1"}));
    click(wrenchTree(), wrenchRow(2));
    EXPECT_FALSE(toDb->isEnabled());
    EXPECT_TRUE(shows(toDb, iconArrowLeftGrey));
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_TRUE(up->isEnabled());
    // Its step row as well.
    selectRows(wrenchTree(), {wrenchRow(0)});
    click(wrenchTree(), wrenchRow(2));
    EXPECT_FALSE(toDb->isEnabled());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(StartTabWrench847, MovesKeepTheMovedEntrySelected) {
    copyToWrench({dbRow(kJointBranch, "J1")});
    ASSERT_EQ(imageNames(), QStringList({"WHEEL", "M10 A", "J1"}));
    struct Step {
        const char* label;
        int row;
        bool up;
        QStringList image;
        int selected;
    };
    const Step steps[] = {
        {"first up", 0, true, {"WHEEL", "M10 A", "J1"}, 0},
        {"second up", 1, true, {"M10 A", "WHEEL", "J1"}, 0},
        {"last down", 2, false, {"M10 A", "WHEEL", "J1"}, 2},
        {"first down", 0, false, {"WHEEL", "M10 A", "J1"}, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        click(wrenchTree(), wrenchRow(step.row));
        modified() = false;
        button(step.up ? "tbtn_MoveUpInWrench" : "tbtn_MoveDownInWrench")->click();
        EXPECT_EQ(imageNames(), step.image);
        EXPECT_EQ(wrenchRows(), step.image);
        const QModelIndexList selected = wrenchTree()->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front().row(), step.selected);
        EXPECT_TRUE(modified());
    }
    EXPECT_TRUE(waitFor([&] { return button("tbtn_Save")->isEnabled(); }));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(StartTabWrench847, DeletionAsksAndRemovesExactlyTheSelectedEntries) {
    const int j4 = createJoint(fitting("J4", 8000));
    ASSERT_GT(j4, 0);
    copyToWrench({dbRow(kJointBranch, "J1"), dbRow(kJointBranch, "J2"), dbRow(kJointBranch, "J3"),
                  dbRow(kSequenceBranch, "SA"), dbRow(kSequenceBranch, "SB"), dbRow(kJointBranch, "J4")});
    const QStringList full({"WHEEL", "M10 A", "J1", "J2", "J3", "SA", "SB", "J4"});
    ASSERT_EQ(imageNames(), full);
    ASSERT_TRUE(settings()->isConfirmDelete());

    // Positions 5, 2 and 7.
    click(wrenchTree(), wrenchRow(5));
    click(wrenchTree(), wrenchRow(2), Qt::ControlModifier);
    click(wrenchTree(), wrenchRow(7), Qt::ControlModifier);
    modified() = false;
    boxes.clear();
    boxes.setButtonText(QStringLiteral("Nein"));
    button("tbtn_DeleteFromWrench")->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              QString::fromUtf8("Möchten Sie die ausgewählten Objekte wirklich löschen?"));
    EXPECT_EQ(imageNames(), full);
    EXPECT_TRUE(modified());

    click(wrenchTree(), wrenchRow(5));
    click(wrenchTree(), wrenchRow(2), Qt::ControlModifier);
    click(wrenchTree(), wrenchRow(7), Qt::ControlModifier);
    boxes.clear();
    boxes.setButtonText(QStringLiteral("Ja"));
    button("tbtn_DeleteFromWrench")->click();
    boxes.setButtonText(QString());
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(imageNames(), QStringList({"WHEEL", "M10 A", "J2", "J3", "SB"}));
    EXPECT_EQ(wrenchRows(), imageNames());

    // Without the question at once; the third step of WHEEL stands for WHEEL, never for the
    // entry at position 2.
    settings()->setConfirmDelete(false);
    boxes.clear();
    selectRows(wrenchTree(), {wrenchTree()->model()->index(2, 0, wrenchRow(0))});
    window->on_tbtn_DeleteFromWrench_clicked();
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(imageNames(), QStringList({"M10 A", "J2", "J3", "SB"}));
    EXPECT_TRUE(waitFor([&] { return button("tbtn_Save")->isEnabled(); }));
}

TEST_F(StartTabWrench847, DatabaseRowsAreResolvedByTheirBranch) {
    // A sequence without steps stands in the sequence branch at the row number of a joint
    // setting: the copy takes the sequence, never that joint setting.
    ASSERT_GT(createSequence("S0", {}), 0);
    const QStringList before = imageNames();
    const QModelIndex stepless = dbRow(kSequenceBranch, "S0");
    ASSERT_EQ(dbTree()->model()->rowCount(stepless), 0);
    const QString jointAtSameRow =
        dbTree()->model()->index(stepless.row(), kNameColumn, dbBranch(kJointBranch)).data().toString();
    ASSERT_FALSE(jointAtSameRow.isEmpty());
    copyToWrench({stepless});
    EXPECT_FALSE(imageNames().contains(jointAtSameRow));
    copyToWrench({dbRow(kSequenceBranch, "SA")});
    EXPECT_EQ(imageNames().mid(before.size()).filter("S").last(), QStringLiteral("SA"));

    // A joint row chosen with the keyboard copies that joint setting.
    QStringList expected = imageNames();
    copyToWrench({dbRow(kJointBranch, "J3")});
    EXPECT_EQ(imageNames(), expected + QStringList({"J3"}));

    // A step row stands for its sequence.
    copyToWrench({dbRow(kSequenceBranch, "SB", "J3")});
    EXPECT_EQ(imageNames(), expected + QStringList({"J3", "SB"}));

    // A row missing from its map is skipped with a line, never read as record 0.
    const QModelIndex sa = dbRow(kSequenceBranch, "SA");
    Access::startTabDb(*window).sequenceIdByRow.remove(static_cast<uint>(sa.row()));
    const QStringList copied = imageNames();
    testsupport::CapturedStream out(1);
    copyToWrench({sa, dbRow(kJointBranch, "J1")});
    EXPECT_NE(out.text().find("########\tNo valid row selected\n"), std::string::npos);
    EXPECT_EQ(imageNames(), copied + QStringList({"J1"}));
    EXPECT_TRUE(boxes.boxes().empty());
}

// ---- the 847: copying into the database ------------------------------------------------------

// The wrench holds the sequence S1 of two steps, which the database does not know.
class StartTabCopyToDatabase : public StartTab {
protected:
    StartTabCopyToDatabase() {
        sim::Scenario847& s = wrench.scenario847;
        s.results.clear();
        s.sequences[0].name = "S1";
        s.sequences[0].steps = {1, 2};
    }
};

TEST_F(StartTabCopyToDatabase, AnEntryWithoutRecordBecomesOne) {
    ASSERT_EQ(wrenchRows(), QStringList({"S1", "M10 A"}));
    const int jointsBefore = rows("joint_setting");
    click(wrenchTree(), wrenchRow(0));
    ASSERT_TRUE(button("tbtn_CopyFromWrenchToDB")->isEnabled());
    const int memoryReads = simulated->memoryReads();
    const int reads = completeReads->count();

    button("tbtn_CopyFromWrenchToDB")->click();

    EXPECT_EQ(column("select name from sequence"), std::vector<std::string>{"S1"});
    EXPECT_EQ(rows("joint_setting"), jointsBefore + 2);
    EXPECT_EQ(column("select j.name from sequence_joints sj join joint_setting j on j.id = sj.joint "
                     "order by sj._order"),
              (std::vector<std::string>{"M8", "M10 A"}));
    EXPECT_EQ(column("select created_hint from joint_setting where name in ('M8', 'M10 A')"),
              (std::vector<std::string>{"read from device", "read from device"}));
    ASSERT_TRUE(waitForReads(reads + 1));
    EXPECT_GT(simulated->memoryReads(), memoryReads);
    EXPECT_EQ(dbRow(kSequenceBranch, "S1").isValid(), true);
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(StartTabCopyToDatabase, ATakenNameIsRefusedAndTheWrenchIsReadAgain) {
    QXlib_Joint other = fitting("Other");
    emit Access::jointEditor(*window).fastenerSettingCreated(other);
    QXlib_Seq taken;
    taken.seq_name = "S1";
    taken.set_JointIds({other.get_StoreAdapter().id});
    emit Access::sequenceEditor(*window).sequenceCreated(taken);
    ASSERT_TRUE(boxes.boxes().empty());
    const int jointsBefore = rows("joint_setting");
    const int stepsBefore = rows("sequence_joints");
    click(wrenchTree(), wrenchRow(0));
    ASSERT_TRUE(button("tbtn_CopyFromWrenchToDB")->isEnabled());
    const int memoryReads = simulated->memoryReads();
    const int reads = completeReads->count();

    button("tbtn_CopyFromWrenchToDB")->click();

    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Name vergeben"));
    EXPECT_EQ(column("select name from sequence"), std::vector<std::string>{"S1"});
    EXPECT_EQ(rows("joint_setting"), jointsBefore);
    EXPECT_EQ(rows("sequence_joints"), stepsBefore);
    ASSERT_TRUE(waitForReads(reads + 1));
    EXPECT_GT(simulated->memoryReads(), memoryReads);
}

// ---- the 847: old versions brought up to date ---------------------------------------------

TEST_F(StartTabWrench847, UpdateBringsEditedRecordsToTheirNewVersion) {
    QToolButton* update = button("tbtn_UpdateOldVersionsInWrench");
    copyToWrench({dbRow(kJointBranch, "J1")});
    ASSERT_EQ(wrenchRows(), QStringList({"WHEEL", "M10 A", "J1"}));
    ASSERT_FALSE(update->isEnabled());

    // Edited after the copy: the wrench holds the old version once it is written and read.
    QXlib_Joint edited = Access::joints(*window).fastenerSettingById(j1);
    edited.torque = 5500;
    emit Access::jointEditor(*window).fastenerSettingEdited(edited);
    ASSERT_TRUE(boxes.boxes().empty());
    save();
    const QStandardItem* j1Name =
        wrenchModel()
            .findItems(QStringLiteral("J1"), Qt::MatchExactly, wrenchModel().idColumnHidden ? 0 : kNameColumn)
            .value(0);
    ASSERT_NE(j1Name, nullptr);
    EXPECT_EQ(j1Name->background().color(), QColor(Qt::yellow));
    EXPECT_TRUE(update->isEnabled());
    EXPECT_TRUE(shows(update, iconUpdate));

    modified() = false;
    update->click();
    EXPECT_TRUE(modified());
    EXPECT_FALSE(update->isEnabled());
    EXPECT_TRUE(shows(update, iconUpdateGrey));
    EXPECT_TRUE(boxes.boxes().empty());
    {
        const auto content = window->machine().LockContent();
        const QXlib_Seq& entry = window->machine().get_Sequences().back();
        EXPECT_EQ(entry.seq_name, "J1");
        EXPECT_FALSE(entry.get_StoreAdapter().IsOutdated());
        EXPECT_EQ(window->machine().get_Joints().back().torque, 5500);
    }
    EXPECT_TRUE(waitFor([&] { return button("tbtn_Save")->isEnabled(); }));

    // A new version the wrench cannot take stays old, and says so. The wrench still holds the
    // first version: read again, it is outdated once more.
    QXlib_Joint tooStrongNow = Access::joints(*window).fastenerSettingById(
        Access::joints(*window).index(Access::joints(*window).rowCount() - 1, 0).data(Qt::EditRole).toInt());
    for (int row = 0; row < Access::joints(*window).rowCount(); ++row) {
        if (Access::joints(*window).index(row, 1).data().toString() == QStringLiteral("J1")) {
            tooStrongNow = Access::joints(*window).fastenerSettingById(
                Access::joints(*window).index(row, 0).data(Qt::EditRole).toInt());
        }
    }
    ASSERT_EQ(tooStrongNow.name, "J1");
    tooStrongNow.torque = 50000;
    emit Access::jointEditor(*window).fastenerSettingEdited(tooStrongNow);
    const int reads = completeReads->count();
    window->on_tbtn_Reload_clicked();
    ASSERT_TRUE(waitForReads(reads + 1));
    ASSERT_TRUE(update->isEnabled());
    boxes.clear();
    update->click();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Aktualisierung fehlgeschlagen"));
    EXPECT_EQ(boxes.boxes()[0].text,
              QString::fromUtf8("Das Objekt J1 konnte nicht aktualisiert werden, da seine Parameter nicht "
                                "(mehr) zum angeschlossenen Schlüssel passen."));
    EXPECT_FALSE(update->isEnabled());
    EXPECT_TRUE(shows(update, iconUpdateGrey));
}

// ---- limits of the wrench image ----------------------------------------------------------

TEST_F(StartTabWrench847, AFullImageRefusesOneMoreEntryWithABox) {
    {
        const auto content = window->machine().LockContent();
        std::vector<QXlib_Seq>& entries = window->machine().get_Sequences();
        const QXlib_Seq single = entries.back();
        entries.clear();
        for (int i = 0; i < 250; ++i) {
            QXlib_Seq entry = single;
            entry.seq_name = "E" + std::to_string(i);
            entry.device_seq_id = QXlib_Seq::kOneStepIdBase + i;
            entries.push_back(entry);
        }
    }
    wrenchModel().reload();
    ASSERT_EQ(wrenchRows().size(), 250);
    copyToWrench({dbRow(kJointBranch, "J1")});
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Ablaufplan fehlerhaft"));
    EXPECT_EQ(imageNames().size(), 250);
    EXPECT_EQ(wrenchRows().size(), 250);
}

// A 35QK2 (type 24) and an 874 (type 3) hold one entry: a second one is refused without a box
// and the tree shows the image unchanged.
struct SingleEntryCase {
    const char* label;
    connectedwindow::WrenchSpec wrench;
    QXlib_Joint joint;
};

void PrintTo(const SingleEntryCase& c, std::ostream* out) {
    *out << c.label;
}

connectedwindow::WrenchSpec singleEntry35QK2() {
    connectedwindow::WrenchSpec spec;
    spec.typeCode = 24;
    spec.scenario847.results.clear();
    spec.scenario847.sequences.erase(spec.scenario847.sequences.begin());
    return spec;
}

QXlib_Joint peakJoint() {
    QXlib_Joint peak = fitting("J1", 2500);
    peak.mode = 2;  // the 35QK2 measures Track or Peak
    return peak;
}

QXlib_Joint joint874() {
    QXlib_Joint j = fitting("J1", 10000);  // 100 N·m on a 200 N·m wrench
    j.mode = 3;
    return j;
}

class StartTabSingleEntry : public StartTab, public ::testing::WithParamInterface<SingleEntryCase> {
protected:
    StartTabSingleEntry() { wrench = GetParam().wrench; }
};

TEST_P(StartTabSingleEntry, ASecondEntryIsRefusedWithoutABox) {
    QXlib_Joint first = GetParam().joint;
    first.name = "J0";
    createJoint(first);
    createJoint(GetParam().joint);
    // The 874 was read with no entry of its own: it gets its one entry first.
    if (imageNames().isEmpty()) {
        copyToWrench({dbRow(kJointBranch, "J0")});
    }
    const QStringList held = imageNames();
    ASSERT_EQ(held.size(), 1);
    ASSERT_EQ(wrenchRows().size(), 1);
    const QModelIndex j1 = dbRow(kJointBranch, "J1");
    ASSERT_TRUE(j1.flags() & Qt::ItemIsEnabled);
    copyToWrench({j1});
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(imageNames(), held);
    EXPECT_EQ(wrenchRows().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Wrenches, StartTabSingleEntry,
    ::testing::Values(SingleEntryCase{"Type24", singleEntry35QK2(), peakJoint()},
                      SingleEntryCase{"Type3", connectedwindow::wrench874(), joint874()}),
    [](const ::testing::TestParamInfo<SingleEntryCase>& info) { return std::string(info.param.label); });

// ---- without a wrench ---------------------------------------------------------------------

class StartTabNoWrench : public StartTab {
protected:
    StartTabNoWrench() { plugged = false; }
    void SetUp() override {
        ConnectedWindow::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        window->resize(1600, 1000);
        window->on_btn_StartTab_clicked();
    }
};

TEST_F(StartTabNoWrench, ClicksChangeNothingAndDoubleClicksCopyNothing) {
    QXlib_Joint j = fitting("J1");
    emit Access::jointEditor(*window).fastenerSettingCreated(j);
    QApplication::processEvents();
    const QModelIndex branch = dbBranch(kJointBranch);
    click(dbTree(), branch);
    // The view's own selection stays as the click made it: the branch row, not its records.
    EXPECT_EQ(dbTree()->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(dbTree()->selectionModel()->isRowSelected(branch.row(), QModelIndex()));
    EXPECT_FALSE(button("tbtn_CopyFromDBToWrench")->isEnabled());

    click(dbTree(), dbRow(kJointBranch, "J1"));
    EXPECT_FALSE(button("tbtn_CopyFromDBToWrench")->isEnabled());
    emit dbTree()->doubleClicked(dbRow(kJointBranch, "J1"));
    EXPECT_TRUE(imageNames().isEmpty());
    EXPECT_FALSE(Access::wrenchSettingsModified(*window));
    EXPECT_TRUE(boxes.boxes().empty());
}

// ---- the 846 ----------------------------------------------------------------------------------

class StartTab846 : public StartTab {
protected:
    StartTab846() {
        wrench = connectedwindow::wrench846();
        // No results: the entries have no database record.
        auto& records = wrench.scenario846.records;
        records.resize(4);
    }
    QModelIndex wrenchBranch(int row) { return wrenchTree()->model()->index(row, 0); }
    QModelIndex wrenchEntry(int branch, int row) {
        return wrenchTree()->model()->index(row, 0, wrenchBranch(branch));
    }
    QStringList branchNames(int branch) {
        QStringList names;
        const QAbstractItemModel* model = wrenchTree()->model();
        for (int row = 0; row < model->rowCount(wrenchBranch(branch)); ++row) {
            names << model->index(row, kNameColumn, wrenchBranch(branch)).data().toString();
        }
        return names;
    }
};

TEST_F(StartTab846, EntriesAreChosenByTheirBranchAndNeverMoved) {
    const QStringList sequences = branchNames(0);
    const QStringList joints = branchNames(1);
    ASSERT_EQ(sequences, QStringList({"COVER"}));
    ASSERT_FALSE(joints.isEmpty());

    // The branch row's title is its only enabled cell; it is chosen as a click on it chooses it.
    selectRows(wrenchTree(), {wrenchBranch(0)});
    emit wrenchTree()->clicked(wrenchBranch(0));
    EXPECT_EQ(selectedNames(wrenchTree()), QStringList({"COVER"}));

    click(wrenchTree(), wrenchEntry(0, 0));
    EXPECT_TRUE(button("tbtn_CopyFromWrenchToDB")->isEnabled());
    EXPECT_TRUE(button("tbtn_DeleteFromWrench")->isEnabled());
    EXPECT_FALSE(button("tbtn_MoveUpInWrench")->isEnabled());
    EXPECT_FALSE(button("tbtn_MoveDownInWrench")->isEnabled());
    EXPECT_TRUE(shows(button("tbtn_MoveUpInWrench"), iconArrowUpGrey));

    click(wrenchTree(), wrenchTree()->model()->index(1, 0, wrenchEntry(0, 0)));
    EXPECT_EQ(selectedNames(wrenchTree()), QStringList({"COVER"}));

    click(wrenchTree(), wrenchEntry(1, 0));
    EXPECT_EQ(selectedNames(wrenchTree()), QStringList({joints[0]}));
    EXPECT_FALSE(button("tbtn_MoveDownInWrench")->isEnabled());

    // A branch row is no entry: copying it into the database writes a line and nothing else.
    const int sequencesBefore = rows("sequence");
    const int jointsBefore = rows("joint_setting");
    selectRows(wrenchTree(), {wrenchBranch(0)});
    testsupport::CapturedStream out(1);
    window->on_tbtn_CopyFromWrenchToDB_clicked();
    EXPECT_EQ(out.text(), "########\tNo valid row selected\n");
    EXPECT_EQ(rows("sequence"), sequencesBefore);
    EXPECT_EQ(rows("joint_setting"), jointsBefore);

    // A selected step deletes its entry, the sequence of its branch.
    settings()->setConfirmDelete(false);
    selectRows(wrenchTree(), {wrenchTree()->model()->index(1, 0, wrenchEntry(0, 0))});
    window->on_tbtn_DeleteFromWrench_clicked();
    EXPECT_TRUE(branchNames(0).isEmpty());
    EXPECT_EQ(branchNames(1), joints);
    EXPECT_TRUE(boxes.boxes().empty());
}

// On an 846 an entry's row under its branch is not its position in the image (the sequence
// COVER is the first row of its branch, not the first entry): whether an entry may be copied
// into the database is decided for the entry at its position.
TEST_F(StartTab846, AnEntryWithALiveRecordIsNotCopiedAgain) {
    const QStringList joints = branchNames(1);
    ASSERT_GE(joints.size(), 2);
    const QString first = joints.first();
    click(wrenchTree(), wrenchEntry(1, 0));
    ASSERT_EQ(selectedNames(wrenchTree()), QStringList({first}));
    ASSERT_TRUE(button("tbtn_CopyFromWrenchToDB")->isEnabled());
    const int reads = completeReads->count();
    button("tbtn_CopyFromWrenchToDB")->click();
    ASSERT_TRUE(waitForReads(reads + 1));
    ASSERT_EQ(branchNames(1), joints);

    click(wrenchTree(), wrenchEntry(1, 0));
    EXPECT_EQ(selectedNames(wrenchTree()), QStringList({first}));
    EXPECT_FALSE(button("tbtn_CopyFromWrenchToDB")->isEnabled());
    EXPECT_TRUE(shows(button("tbtn_CopyFromWrenchToDB"), iconArrowLeftGrey));
    EXPECT_TRUE(button("tbtn_DeleteFromWrench")->isEnabled());
    // The others are still unknown to the database.
    click(wrenchTree(), wrenchEntry(0, 0));
    EXPECT_TRUE(button("tbtn_CopyFromWrenchToDB")->isEnabled());
    EXPECT_TRUE(boxes.boxes().empty());
}

// The database holds no layout: once the 846 is read, both trees show their branch captions and
// every header and entry whole.
TEST_F(StartTab846, BranchCaptionsAndEntriesShowWhole) {
    ASSERT_FALSE(branchNames(1).isEmpty());
    EXPECT_TRUE(wrenchTree()->isExpanded(wrenchBranch(0)));
    EXPECT_TRUE(wrenchTree()->isExpanded(wrenchBranch(1)));
    for (QTreeView* tree : {wrenchTree(), dbTree()}) {
        for (const std::string& cut : columntexts::cutTexts(tree)) {
            ADD_FAILURE() << cut;
        }
    }
}

}  // namespace
