// The two version-history windows over versions read back from a real SQLite store: caption,
// rows, emptying by Ok and by any other close, the applied column layout, retranslation.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTreeView>

#include <memory>
#include <string>
#include <vector>

#include "../../qxlib/store/opened_store.h"
#include "QuelvixResources.h"
#include "dlg_FastenerSettingHistory.h"
#include "dlg_SequenceHistory.h"
#include "models/mdl_FastenerSettings.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "store/JointStore.h"
#include "store/QXlib_StoreAdapter.h"
#include "store/SequenceStore.h"
#include "support/form_warning_guard.h"
#include "support/model_tester.h"
#include "support/qt_print.h"
#include "support/recording_translator.h"

namespace {

using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

const QString kBaseCaption = QStringLiteral("Vorgängerversionen von");

QXlib_Joint joint(const std::string& name, int torque) {
    QXlib_Joint j;
    j.name = name;
    j.unit = 0;
    j.method = 1;
    j.mode = 2;
    j.torque = torque;
    j.tolerance_fun = 2;
    j.tol_lower = 10;
    j.tol_upper = 15;
    return j;
}

class HistoryWindows : public storetest::OpenedStore {
protected:
    void SetUp() override {
        OpenedStore::SetUp();
        initQuelvixResources();
        guard = std::make_unique<testsupport::FormWarningGuard>();
        jointWindow = std::make_unique<dlg_FastenerSettingHistory>();
        sequenceWindow = std::make_unique<dlg_SequenceHistory>();
        ASSERT_EQ(guard->failures(), 0);
        guard.reset();
        jointTable = jointWindow->findChild<QTableView*>("tbl_History");
        sequenceTree = sequenceWindow->findChild<QTreeView*>("tre_SequenceHistory");
        ASSERT_NE(jointTable, nullptr);
        ASSERT_NE(sequenceTree, nullptr);
        jointTester = std::make_unique<testsupport::AttachedModelTester>(jointTable->model());
        sequenceTester = std::make_unique<testsupport::AttachedModelTester>(sequenceTree->model());
    }
    void TearDown() override {
        sequenceTester.reset();
        jointTester.reset();
        sequenceWindow.reset();
        jointWindow.reset();
    }

    // A joint setting stored once and then changed `updates` times: one version per step.
    std::vector<QXlib_Joint> jointVersions(const std::string& name, int updates) {
        QXlib_Joint j = joint(name, 1000);
        QXlib::QXlib_JointStoreAdapter::Insert(j);
        for (int update = 1; update <= updates; ++update) {
            j.torque = 1000 + 100 * update;
            QXlib::QXlib_JointStoreAdapter::Update(j);
        }
        QXlib::QXlib_StoreAdapter store = j.get_StoreAdapter();
        std::vector<QXlib_Joint> versions;
        for (const QXlib::QXlib_StoreAdapter& version : QXlib::SelectJointVersions(store)) {
            versions.push_back(QXlib::LoadJoint(version));
        }
        return versions;
    }

    void fill(dlg_FastenerSettingHistory& window, const QString& name, std::vector<QXlib_Joint> versions) {
        for (QXlib_Joint& version : versions) window.addVersion(name, version);
    }

    QString caption(QMainWindow& window) { return window.findChild<QLabel*>("lbl_NameCaption")->text(); }

    // Column 1 of every row: the names shown.
    QStringList names(const QAbstractItemModel& model) {
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row) shown << model.index(row, 1).data().toString();
        return shown;
    }

    std::unique_ptr<testsupport::FormWarningGuard> guard;
    std::unique_ptr<dlg_FastenerSettingHistory> jointWindow;
    std::unique_ptr<dlg_SequenceHistory> sequenceWindow;
    QTableView* jointTable = nullptr;
    QTreeView* sequenceTree = nullptr;
    std::unique_ptr<testsupport::AttachedModelTester> jointTester;
    std::unique_ptr<testsupport::AttachedModelTester> sequenceTester;
};

// ---- filling ----------------------------------------------------------------------------------

TEST_F(HistoryWindows, ThreeVersionsOfOneNameGiveThreeRowsAndTheNameOnceInTheCaption) {
    const std::vector<QXlib_Joint> versions = jointVersions("Spindel A", 2);
    ASSERT_EQ(versions.size(), 3u);

    fill(*jointWindow, "Spindel A", versions);

    EXPECT_EQ(names(*jointTable->model()), (QStringList{"Spindel A", "Spindel A", "Spindel A"}));
    EXPECT_EQ(caption(*jointWindow), "Vorgängerversionen von Spindel A");
}

// Neither window has been filled yet, so each shows only the base caption and no rows.
TEST_F(HistoryWindows, ARecordWithoutVersionsShowsTheBareCaptionAndNoRows) {
    EXPECT_EQ(caption(*jointWindow), kBaseCaption);
    EXPECT_EQ(jointTable->model()->rowCount(), 0);
    EXPECT_EQ(caption(*sequenceWindow), kBaseCaption);
    EXPECT_EQ(sequenceTree->model()->rowCount(), 0);
}

TEST_F(HistoryWindows, OkEmptiesTheWindowSoTheNextFillingShowsOnlyItsRecord) {
    // The window is shown first so that Ok's hiding of it can be observed.
    jointWindow->show();
    fill(*jointWindow, "Spindel A", jointVersions("Spindel A", 2));
    ASSERT_EQ(jointTable->model()->rowCount(), 3);

    // A real mouse click on Ok rather than a direct call, so the button's connection is exercised
    // too.
    QTest::mouseClick(jointWindow->findChild<QPushButton*>("btn_Ok"), Qt::LeftButton);

    EXPECT_FALSE(jointWindow->isVisible());
    EXPECT_EQ(jointTable->model()->rowCount(), 0);
    EXPECT_EQ(caption(*jointWindow), kBaseCaption);

    // One update gives two versions; only Spindel B rows follow, and none from Spindel A are left.
    fill(*jointWindow, "Spindel B", jointVersions("Spindel B", 1));
    EXPECT_EQ(names(*jointTable->model()), (QStringList{"Spindel B", "Spindel B"}));
    EXPECT_EQ(caption(*jointWindow), "Vorgängerversionen von Spindel B");
}

TEST_F(HistoryWindows, ACloseOtherThanOkEmptiesTheWindowAsWell) {
    jointWindow->show();
    fill(*jointWindow, "Spindel A", jointVersions("Spindel A", 1));
    ASSERT_EQ(jointTable->model()->rowCount(), 2);
    // close() is the way out other than Ok; it empties the rows and resets the caption just as Ok
    // does.
    jointWindow->close();
    EXPECT_EQ(jointTable->model()->rowCount(), 0);
    EXPECT_EQ(caption(*jointWindow), kBaseCaption);

    // With no update the record has a single version, so a single row.
    fill(*jointWindow, "Spindel B", jointVersions("Spindel B", 0));
    EXPECT_EQ(names(*jointTable->model()), (QStringList{"Spindel B"}));
    EXPECT_EQ(caption(*jointWindow), "Vorgängerversionen von Spindel B");
}

TEST_F(HistoryWindows, ASequenceVersionShowsItsJointSettingsAsChildRows) {
    // Two joint settings are stored first so the sequence can refer to them by their store ids.
    QXlib_Joint first = joint("M8", 1000);
    QXlib_Joint second = joint("M10", 2000);
    QXlib::QXlib_JointStoreAdapter::Insert(first);
    QXlib::QXlib_JointStoreAdapter::Insert(second);
    QXlib_Seq sequence;
    sequence.seq_name = "Linie 3";
    // The first sequence version lists M8 and M10, and the update leaves only M10, so the two
    // versions differ in their child rows.
    sequence.set_JointIds({first.get_StoreAdapter().id, second.get_StoreAdapter().id});
    QXlib::QXlib_SeqStoreAdapter::Insert(sequence);
    sequence.set_JointIds({second.get_StoreAdapter().id});
    QXlib::QXlib_SeqStoreAdapter::Update(sequence);
    QXlib::QXlib_StoreAdapter store = sequence.get_StoreAdapter();
    std::vector<QXlib_Seq> versions;
    for (const QXlib::QXlib_StoreAdapter& version : QXlib::SelectSequenceVersions(store)) {
        versions.push_back(QXlib::LoadSequence(version));
    }
    ASSERT_EQ(versions.size(), 2u);

    mdl_FastenerSettings joints;
    sequenceWindow->setFastenerSettingsModel(&joints);
    for (QXlib_Seq& version : versions) sequenceWindow->addVersion("Linie 3", version);

    const QAbstractItemModel& model = *sequenceTree->model();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(caption(*sequenceWindow), "Vorgängerversionen von Linie 3");
    // Expected child names per version, in the order the store returns the versions: version 0 has
    // M8 then M10, version 1 only M10.
    const std::vector<QStringList> steps = {{"M8", "M10"}, {"M10"}};
    for (int row = 0; row < 2; ++row) {
        // Child rows hang below the parent's column 0 index, while the parent row's own name sits
        // in column 1.
        const QModelIndex parent = model.index(row, 0);
        EXPECT_EQ(model.index(row, 1).data().toString(), "Linie 3");
        ASSERT_EQ(model.rowCount(parent), steps[row].size()) << row;
        for (int step = 0; step < steps[row].size(); ++step) {
            // Child names are compared trimmed, so blanks around the name in column 1 do not fail
            // the test.
            EXPECT_EQ(model.index(step, 1, parent).data().toString().trimmed(), steps[row][step]) << row;
        }
    }

    // Closing the sequence window empties the tree and resets the caption, as the joint window
    // does.
    sequenceWindow->close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(caption(*sequenceWindow), kBaseCaption);
}

// ---- column layout ----------------------------------------------------------------------------

TEST_F(HistoryWindows, AHeaderStateOfTheSameModelArrangesTheColumnsAndLocksSorting) {
    fill(*jointWindow, "Spindel A", jointVersions("Spindel A", 2));
    // The layout of another table over the same kind of model: a column moved, sorted by
    // torque, descending.
    mdl_FastenerSettings other;
    QTableView source;
    source.setModel(&other);
    source.setSortingEnabled(true);
    // Logical column 1 moves to visual position 3 and the sort goes to column 4 descending; the
    // saved state carries both.
    source.horizontalHeader()->moveSection(1, 3);
    source.sortByColumn(4, Qt::DescendingOrder);
    const QByteArray state = source.horizontalHeader()->saveState();

    jointWindow->setHeaderState(state);
    jointWindow->show();
    // Waiting until the window is exposed lays out the header, so the section positions used for
    // the click below are real ones.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(jointWindow.get()));

    QHeaderView* header = jointTable->horizontalHeader();
    // The applied state arranges the columns and sets the sort section, yet the header takes no
    // clicks and shows no arrow.
    EXPECT_EQ(header->visualIndex(1), 3);
    EXPECT_EQ(header->sortIndicatorSection(), 4);
    EXPECT_FALSE(header->sectionsClickable());
    EXPECT_FALSE(header->isSortIndicatorShown());
    // The top cell of column 4 is noted so that any re-sort caused by the click would show as a
    // different value.
    const QString topBefore = jointTable->model()->index(0, 4).data().toString();

    // A click on the header of another column neither sorts nor shows an arrow.
    const int x = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
    // The click lands in the middle of section 1, a column other than the sort column, halfway
    // down the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    EXPECT_EQ(header->sortIndicatorSection(), 4);
    // Neither the sort section nor its order has moved after the click.
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_FALSE(header->isSortIndicatorShown());
    EXPECT_EQ(jointTable->model()->index(0, 4).data().toString(), topBefore);
}

TEST_F(HistoryWindows, AnEmptyOrForeignStateLeavesTheLayoutAndStillLocksTheHeader) {
    // An empty array and a few bytes that are no saved header state; SCOPED_TRACE names whichever
    // one fails.
    for (const QByteArray& state : {QByteArray(), QByteArray::fromHex("00ff00ff1234")}) {
        SCOPED_TRACE(state.toHex().toStdString());
        for (QHeaderView* header : {jointTable->horizontalHeader(), sequenceTree->header()}) {
            // The headers are made clickable first, so the checks below prove that setHeaderState
            // locks them even when the state cannot be restored.
            header->setSectionsClickable(true);
        }
        jointWindow->setHeaderState(state);
        sequenceWindow->setHeaderState(state);
        for (QHeaderView* header : {jointTable->horizontalHeader(), sequenceTree->header()}) {
            for (int section = 0; section < header->count(); ++section) {
                // Each section still sits at its own logical index, so the layout is left as it
                // was.
                EXPECT_EQ(header->visualIndex(section), section);
            }
            EXPECT_FALSE(header->sectionsClickable());
            EXPECT_FALSE(header->isSortIndicatorShown());
        }
    }
}

TEST_F(HistoryWindows, TheSequenceTreeTakesAStateOfItsOwnKind) {
    // A state saved from a tree over the sequence model moves column 1 to position 4 in the
    // window's own tree.
    mdl_Sequences other;
    QTreeView source;
    source.setModel(&other);
    source.header()->moveSection(1, 4);
    sequenceWindow->setHeaderState(source.header()->saveState());
    EXPECT_EQ(sequenceTree->header()->visualIndex(1), 4);
    EXPECT_FALSE(sequenceTree->header()->sectionsClickable());
}

// ---- bad input and language -------------------------------------------------------------------

TEST_F(HistoryWindows, ANameIsShownAsPlainText) {
    // A name that looks like markup.
    std::vector<QXlib_Joint> versions = jointVersions("<b>X</b>", 0);
    fill(*jointWindow, "<b>X</b>", versions);
    QLabel* label = jointWindow->findChild<QLabel*>("lbl_NameCaption");
    EXPECT_EQ(label->text(), "Vorgängerversionen von <b>X</b>");
    // Asserts that the text would pass for rich text, so the PlainText format is what keeps the
    // tags visible as written.
    ASSERT_TRUE(Qt::mightBeRichText(label->text()));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // The sequence window's caption label is set to plain text as well.
    EXPECT_EQ(sequenceWindow->findChild<QLabel*>("lbl_NameCaption")->textFormat(), Qt::PlainText);
}

TEST_F(HistoryWindows, RetranslateWhileHiddenEmptiesTheWindowUnderTheTranslatedCaption) {
    // One update gives two rows, which the retranslation has to remove.
    fill(*jointWindow, "Spindel A", jointVersions("Spindel A", 1));
    testsupport::RecordingTranslator translator;
    // With the prefix set, each looked-up text comes back as "T:" followed by the source text, as
    // the expectations below show.
    translator.setPrefix("T:");

    jointWindow->retranslate();
    sequenceWindow->retranslate();

    // Retranslating emptied the joint table and reset both captions to the translated base,
    // without a name.
    EXPECT_EQ(jointTable->model()->rowCount(), 0);
    EXPECT_EQ(caption(*jointWindow), "T:Vorgängerversionen von");
    EXPECT_EQ(caption(*sequenceWindow), "T:Vorgängerversionen von");
    EXPECT_EQ(jointWindow->windowTitle(), "T:MainWindow");
    EXPECT_EQ(jointWindow->findChild<QPushButton*>("btn_Ok")->text(), "T:Ok");

    // The new base caption is completed by the next filling.
    fill(*jointWindow, "Spindel B", jointVersions("Spindel B", 0));
    // The next filling appends the name to the translated base caption.
    EXPECT_EQ(caption(*jointWindow), "T:Vorgängerversionen von Spindel B");

    QStringList formContexts;
    // Collects the contexts of those lookups made for form classes, whose contexts start with
    // "dlg_".
    for (const testsupport::TranslationLookup& lookup : translator.lookups()) {
        if (lookup.context.startsWith("dlg_"))
            formContexts << lookup.context;
    }
    EXPECT_TRUE(formContexts.contains("dlg_SequenceHistory"));
    // The joint window's texts are looked up under "dlg_FastenerSettingsHistory", with an s, and
    // not under its class name.
    EXPECT_TRUE(formContexts.contains("dlg_FastenerSettingsHistory"));
    EXPECT_FALSE(formContexts.contains("dlg_FastenerSettingHistory"));
}

TEST_F(HistoryWindows, FormSettings) {
    // Both windows are application modal. The joint window is fixed at 1024 by 380, while the
    // sequence window has that size only as its minimum.
    EXPECT_EQ(jointWindow->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(sequenceWindow->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(jointWindow->minimumSize(), QSize(1024, 380));
    EXPECT_EQ(jointWindow->maximumSize(), QSize(1024, 380));
    EXPECT_EQ(sequenceWindow->minimumSize(), QSize(1024, 380));
    EXPECT_EQ(sequenceWindow->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // Return triggers Ok.
    EXPECT_EQ(jointWindow->findChild<QPushButton*>("btn_Ok")->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_TRUE(jointTable->isSortingEnabled());
    EXPECT_EQ(jointTable->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(jointTable->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(jointTable->verticalHeader()->isHidden());
    EXPECT_TRUE(sequenceTree->isSortingEnabled());
    EXPECT_TRUE(sequenceTree->allColumnsShowFocus());
    EXPECT_TRUE(sequenceTree->wordWrap());
    EXPECT_TRUE(jointTable->styleSheet().contains("QTableView::item:selected"));
    EXPECT_TRUE(sequenceTree->styleSheet().contains("QTreeView::item:selected"));
    const QFont font = jointWindow->findChild<QLabel*>("lbl_NameCaption")->font();
    EXPECT_EQ(font.pointSize(), 20);
    EXPECT_TRUE(font.bold());
}

}  // namespace
