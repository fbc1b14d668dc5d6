// The columns of the window's views at first sight, on the real window (offscreen, with the
// look the program gives itself at its start) and a real SQLite file: with no layout the user
// made, every header and every cell of the rows below shows whole, in each language, after a
// language switch, after a restart and on a database that holds rows but no layout, also in the
// rows of the sequences the user opens in the trees and in the sequence editor's tables while it
// edits or copies a sequence; a layout the user made is kept exactly, also when sequences open; a
// header text too wide for its column ends in "…" rather than being cut at both ends; the results
// keep their sorting through a language switch; and the decimal numbers of the wrench pages and
// the joint editor are written as the language writes them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLocale>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ApplicationLook.h"
#include "ApplicationStyle.h"
#include "column_texts.h"
#include "editor_script.h"
#include "main_window_access.h"
#include "main_window_fixture.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "translations/language_choice.h"

namespace {

using Access = app_QuelvixTestAccess;

// Lets posted layout and show events run, so geometries are those the user sees.
void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// The program's look, as its main gives it before the first window.
class ProgramLook : public ::testing::Environment {
public:
    void SetUp() override {
        QApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
        applyApplicationLook();
    }
};
const auto* const kProgramLook = ::testing::AddGlobalTestEnvironment(new ProgramLook);

struct Language {
    const char* code;
    int index;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

const Language kLanguages[] = {{"de", 0}, {"en", 1}, {"fr", 2}, {"es", 3}, {"it", 4}, {"pl", 5}, {"nl", 6}};

// Joint settings as users name and set them: torque, torque with angle, angle only, a window;
// with the author and the remark the user typed into the joint editor.
struct TypedJoint {
    const char* name;
    int unit;
    int method;
    int torque;  // hundredths
    int angle;   // tenths of a degree
    int toleranceFunction;
    int lower;  // tenths
    int upper;
    const char* author;
    const char* remark;
};
const TypedJoint kJoints[] = {
    {"Radmutter M14x1,5", 0, 1, 12000, 0, 1, 80, 120, "M. Schneider", "Werknorm 4711"},
    {"Zylinderkopf Stufe 3", 0, 3, 4550, 900, 2, 25, 25, "M. Schneider", "nach Reparatur"},
    {"Wheel nut front", 2, 1, 8850, 0, 2, 50, 50, "J. Miller", "read from wrench"},
    {"Achsschenkel hinten", 0, 1, 25000, 0, 3, 150, 150, "K. Wójcik", ""},
};

// The sequence with the most steps, which the user opens, edits and copies.
const char kLongestSequence[] = "Motorblock komplett";

using editorscript::EditorScript;

class ColumnWindow : public MainWindowFixture {
protected:
    // A joint setting whose name is longer than any of kJoints, stored as the editor hands it over.
    void addLongerJoint() {
        QXlib::QXlib_Joint longer;
        longer.name = "Querlenker vorne rechts";
        longer.unit = 0;
        longer.method = 1;
        longer.mode = 2;
        longer.torque = 9000;
        longer.tolerance_fun = 1;
        longer.tol_lower = 100;
        longer.tol_upper = 100;
        emit Access::jointEditor(*window).fastenerSettingCreated(longer);
    }

    // The joint settings and sequences of kJoints, stored as the editors hand them over.
    void addJointsAndSequences() {
        for (const TypedJoint& typed : kJoints) {
            QXlib::QXlib_Joint joint;
            joint.name = typed.name;
            joint.unit = typed.unit;
            joint.method = typed.method;
            joint.mode = 2;
            joint.torque = typed.torque;
            joint.angle = typed.angle;
            joint.tolerance_fun = typed.toleranceFunction;
            joint.tol_lower = typed.lower;
            joint.tol_upper = typed.upper;
            joint.tolerance_fun_angle = typed.method == 1 ? 0 : 2;
            joint.tol_lower_angle = 50;
            joint.tol_upper_angle = 50;
            joint.get_StoreAdapter().created_by = typed.author;
            joint.get_StoreAdapter().created_hint = typed.remark;
            emit Access::jointEditor(*window).fastenerSettingCreated(joint);
            jointIds.push_back(joint.get_StoreAdapter().id);
        }
        for (const auto& typed :
             {std::make_pair("Vorderachse links", std::vector<int32_t>{jointIds[0], jointIds[1]}),
              std::make_pair(kLongestSequence,
                             std::vector<int32_t>{jointIds[1], jointIds[2], jointIds[3]})}) {
            QXlib::QXlib_Seq sequence;
            sequence.seq_name = typed.first;
            sequence.set_JointIds(typed.second);
            emit Access::sequenceEditor(*window).sequenceCreated(sequence);
        }
    }

    // Results of the first joint setting of the first sequence, with five-digit ids, a
    // seven-digit serial number and an assembly object, put into the database file.
    static void storeResults() {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open("quelvix4.db", &db), SQLITE_OK);
        std::string sql = "insert into assembly_object (ident) values ('Fahrgestell 4711-A');";
        for (int i = 0; i < 3; ++i) {
            sql +=
                "insert into joint_data (id, serno, time, max_torque, max_angle, sequence_id, settings_id, "
                "result, "
                "assembly_object) values (" +
                std::to_string(10001 + i) + ", 1234567, " + std::to_string(1735685999 - 3600 * i) + ", " +
                std::to_string(118250 + 4000 * i) +
                ", 0, (select min(id) from sequence), (select min(id) from joint_setting), " +
                std::to_string(1 + i % 2) + ", (select max(id) from assembly_object));";
        }
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // An 846 connected, holding the sequence "Vorderachse links" and the joint settings
    // "Radmutter M14x1,5" and "Wheel nut front" as single entries.
    void connect846() {
        QXlib::QuelvStateMachine& machine = window->machine();
        {
            auto content = machine.LockContent();
            QXlib::QXlib_Device& device = machine.get_Device();
            device.InitFromTypeCode(19);
            device.set_ModelFamily(846);
            device.set_DeviceType(5);
            std::vector<QXlib::QXlib_Joint> joints;
            std::vector<QXlib::QXlib_Seq> entries;
            const auto joint = [&](const TypedJoint& typed, int id) {
                QXlib::QXlib_Joint onWrench;
                onWrench.name = typed.name;
                onWrench.unit = typed.unit;
                onWrench.method = typed.method;
                onWrench.mode = 2;
                onWrench.torque = typed.torque;
                onWrench.tolerance_fun = typed.toleranceFunction;
                onWrench.tol_lower = typed.lower;
                onWrench.tol_upper = typed.upper;
                onWrench.AssignBaseDevice(device);
                onWrench.device_joint_id = id;
                joints.push_back(onWrench);
            };
            const auto entry = [&](const char* name, std::vector<int> steps, bool single) {
                QXlib::QXlib_Seq onWrench;
                onWrench.AssignBaseDevice(device);
                onWrench.seq_name = name;
                onWrench.one_step = single;
                onWrench.device_seq_id = static_cast<int>(entries.size()) + 1;
                onWrench.device_joint_ids = std::move(steps);
                entries.push_back(onWrench);
            };
            joint(kJoints[0], 1);
            joint(kJoints[2], 2);
            entry("Vorderachse links", {1, 2}, false);
            entry(kJoints[0].name, {1}, true);
            entry(kJoints[2].name, {2}, true);
            machine.get_Joints() = joints;
            machine.get_Sequences() = entries;
        }
        Access::startTabWrench(*window).reset();
        Access::startTabWrench(*window).reload();
    }

    // The window as the user sees it first: shown at its minimum size on the start tab, with the
    // results read.
    void show() {
        window->resize(window->minimumSize());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->on_btn_DataTab_clicked();
        window->on_btn_StartTab_clicked();
        settle();
    }

    QAbstractItemView* view(const char* name) { return widget<QAbstractItemView>(QLatin1String(name)); }
    template <typename T>
    static T* childOf(QObject& owner, const char* name) {
        T* found = owner.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Every sequence of both start trees and of the sequences tree opened, as a user opens them
    // to see their steps.
    void openSequences() {
        for (const char* name :
             {"tre_SequencesAndFastenersInDB", "tre_WrenchSequencesAndFasteners", "tre_SequencesDB"}) {
            auto* tree = qobject_cast<QTreeView*>(view(name));
            // In the start trees the sequences stand under the first branch row, "Ablaufpläne".
            const QModelIndex sequences =
                name == std::string("tre_SequencesDB") ? QModelIndex() : tree->model()->index(0, 0);
            ASSERT_GT(tree->model()->rowCount(sequences), 0) << name;
            for (int row = 0; row < tree->model()->rowCount(sequences); ++row) {
                tree->expand(tree->model()->index(row, 0, sequences));
            }
        }
        settle();
    }

    // The row of the sequences tree that shows the sequence of that name.
    QModelIndex sequenceRow(const char* name) {
        const QAbstractItemModel* model = view("tre_SequencesDB")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                if (model->index(row, column).data().toString() == QString::fromUtf8(name)) {
                    return model->index(row, 0);
                }
            }
        }
        return {};
    }

    QAbstractItemView* stepTable() {
        return childOf<QAbstractItemView>(Access::sequenceEditor(*window), "tbl_FastenersInSeq");
    }

    // The cut texts of the sequence editor's two tables, under `when`.
    static std::vector<std::string> editorCuts(dlg_SequenceCreation& editor, const std::string& when) {
        settle();
        std::vector<std::string> cuts;
        for (const char* name : {"tbl_FastenerSettings", "tbl_FastenersInSeq"}) {
            QAbstractItemView* table = childOf<QAbstractItemView>(editor, name);
            for (std::string& cut : columntexts::cutTexts(table)) {
                cuts.push_back("sequence editor " + when + cut);
            }
        }
        return cuts;
    }

    // Every cut text of the window's views and the sequence editor's tables: empty, and while it
    // edits and while it copies the sequence with the most steps.
    std::vector<std::string> cutTexts() {
        std::vector<std::string> cuts;
        const auto add = [&cuts](std::vector<std::string> more) {
            for (std::string& cut : more) {
                cuts.push_back(std::move(cut));
            }
        };
        for (const char* name : {"tre_SequencesAndFastenersInDB", "tre_WrenchSequencesAndFasteners",
                                 "tbl_FastenerDataView", "tbl_FastenerSettings", "tre_SequencesDB"}) {
            add(columntexts::cutTexts(view(name)));
        }
        dlg_SequenceCreation& editor = Access::sequenceEditor(*window);
        editor.show();
        add(editorCuts(editor, ""));
        editor.hide();

        const QModelIndex longest = sequenceRow(kLongestSequence);
        EXPECT_TRUE(longest.isValid());
        if (!longest.isValid()) {
            return cuts;
        }
        for (const auto& run : {std::make_pair("edit ", &app_Quelvix::on_tbtn_EditSequence_clicked),
                                std::make_pair("copy ", &app_Quelvix::on_tbtn_CopySequence_clicked)}) {
            view("tre_SequencesDB")
                ->selectionModel()
                ->select(longest, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            EditorScript script(editor, {[&] {
                                    EXPECT_EQ(stepTable()->model()->rowCount(), 3);
                                    add(editorCuts(editor, run.first));
                                    QTest::mouseClick(childOf<QPushButton>(editor, "btn_Reject"),
                                                      Qt::LeftButton);
                                }});
            (window.get()->*run.second)();
        }
        return cuts;
    }

    // Nothing cut, and the rows the checks are about are there to be seen.
    void expectEverythingShown(const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(view("tbl_FastenerDataView")->model()->rowCount(), 3);
        ASSERT_EQ(view("tbl_FastenerSettings")->model()->rowCount(), 4);
        auto* wrenchTree = qobject_cast<QTreeView*>(view("tre_WrenchSequencesAndFasteners"));
        ASSERT_EQ(wrenchTree->model()->rowCount(), 2);
        for (int branch = 0; branch < 2; ++branch) {
            const QModelIndex index = wrenchTree->model()->index(branch, 0);
            EXPECT_TRUE(wrenchTree->isExpanded(index)) << branch;
            EXPECT_GT(wrenchTree->model()->rowCount(index), 0) << branch;
        }
        openSequences();
        const std::vector<std::string> cuts = cutTexts();
        for (const std::string& cut : cuts) {
            ADD_FAILURE() << cut;
        }
    }

    std::vector<int32_t> jointIds;
};

// ---- first sight -----------------------------------------------------------------------------

class ColumnsAtFirstSight : public ColumnWindow, public ::testing::WithParamInterface<Language> {};

TEST_P(ColumnsAtFirstSight, ShowEveryHeaderAndEveryRowWhole) {
    // A new user's database: the window fitted its empty views at its start, in German. The
    // records come, then the user chooses the language.
    addJointsAndSequences();
    storeResults();
    window->on_btn_DataTab_clicked();
    if (GetParam().index != 0) {
        ASSERT_FALSE(chooseProgramLanguage(*window, GetParam().index).isEmpty());
    }
    connect846();
    show();
    expectEverythingShown("after the language switch");

    // A database that holds records but no layout at all.
    closeWindow();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open("quelvix4.db", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(
                  db,
                  "delete from global_settings where name like '%_header_%' or name like '%_fitted_layout' "
                  "or name like '%_hidden_columns'",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    openWindow();
    connect846();
    show();
    expectEverythingShown("on a database without layouts");
}

INSTANTIATE_TEST_SUITE_P(Language, ColumnsAtFirstSight, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.code);
                         });

using ProgramLayout = ColumnWindow;

// The next start shows the layouts the program stored, and fits them again to what comes: a
// longer name, results read, a wrench, another language.
TEST_F(ProgramLayout, FollowsNewRowsAfterARestart) {
    addJointsAndSequences();
    show();
    closeWindow();
    openWindow();
    addLongerJoint();
    storeResults();
    window->on_btn_DataTab_clicked();
    ASSERT_FALSE(chooseProgramLanguage(*window, 6).isEmpty());
    connect846();
    show();
    ASSERT_EQ(view("tbl_FastenerSettings")->model()->rowCount(), 5);
    for (const std::string& cut : cutTexts()) {
        ADD_FAILURE() << cut;
    }
}

// ---- the user's layout -----------------------------------------------------------------------

using UserLayout = ColumnWindow;

TEST_F(UserLayout, SurvivesARestartNewRowsAndALanguageSwitchExactly) {
    addJointsAndSequences();
    storeResults();
    connect846();
    show();
    // The user narrows a column of every view below its contents; moves a column of the
    // results and hides one of the joint table.
    const char* const views[] = {"tre_SequencesAndFastenersInDB", "tre_WrenchSequencesAndFasteners",
                                 "tbl_FastenerDataView", "tbl_FastenerSettings", "tre_SequencesDB"};
    for (const char* name : views) {
        columntexts::horizontalHeaderOf(view(name))->resizeSection(1, 25);
    }
    columntexts::horizontalHeaderOf(view("tbl_FastenerDataView"))->moveSection(2, 5);
    columntexts::horizontalHeaderOf(view("tbl_FastenerSettings"))->hideSection(3);
    std::vector<std::string> before;
    for (const char* name : views) {
        before.push_back(columntexts::shownLayout(columntexts::horizontalHeaderOf(view(name))));
    }
    // And the name column of the sequence editor's steps.
    columntexts::horizontalHeaderOf(stepTable())->resizeSection(1, 25);
    const std::string stepsBefore = columntexts::shownLayout(columntexts::horizontalHeaderOf(stepTable()));

    closeWindow();
    openWindow();
    // The joint settings the 846 cannot take are reported as the database tree is built anew.
    testsupport::ModalDialogResponder boxes;
    // A longer name comes, a wrench, and another language.
    addLongerJoint();
    ASSERT_FALSE(chooseProgramLanguage(*window, 1).isEmpty());
    connect846();
    show();
    // The user opens the sequences in both start trees, and edits one.
    openSequences();
    std::string stepsShown;
    {
        view("tre_SequencesDB")
            ->selectionModel()
            ->select(sequenceRow(kLongestSequence),
                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        dlg_SequenceCreation& editor = Access::sequenceEditor(*window);
        EditorScript script(editor, {[&] {
                                settle();
                                EXPECT_EQ(stepTable()->model()->rowCount(), 3);
                                stepsShown =
                                    columntexts::shownLayout(columntexts::horizontalHeaderOf(stepTable()));
                                QTest::mouseClick(childOf<QPushButton>(editor, "btn_Reject"), Qt::LeftButton);
                            }});
        window->on_tbtn_EditSequence_clicked();
    }

    for (size_t i = 0; i < std::size(views); ++i) {
        EXPECT_EQ(columntexts::shownLayout(columntexts::horizontalHeaderOf(view(views[i]))), before[i])
            << views[i];
    }
    EXPECT_EQ(stepsShown, stepsBefore);
}

// ---- header texts ----------------------------------------------------------------------------

// The application style, noting the texts that headers draw.
class HeaderTextsNoted : public ApplicationStyle {
public:
    HeaderTextsNoted() : ApplicationStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override {
        if (noting) {
            drawn.push_back(text);
        }
        ApplicationStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }
    mutable std::vector<QString> drawn;
    bool noting = false;
};

class HeaderTexts : public ColumnWindow {
protected:
    void SetUp() override {
        style = new HeaderTextsNoted;
        QApplication::setStyle(style);
        applyApplicationLook();
        ColumnWindow::SetUp();
    }
    void TearDown() override {
        ColumnWindow::TearDown();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        applyApplicationLook();
    }
    // The texts the header draws, section by section as it paints them.
    std::vector<QString> drawnTexts(QHeaderView* header) {
        style->drawn.clear();
        style->noting = true;
        header->grab();
        style->noting = false;
        return style->drawn;
    }
    HeaderTextsNoted* style = nullptr;
};

TEST_F(HeaderTexts, EndInAnEllipsisOnEachLineThatDoesNotFit) {
    show();
    QHeaderView* header = columntexts::horizontalHeaderOf(view("tre_SequencesAndFastenersInDB"));
    const QFontMetrics metrics = header->fontMetrics();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // "Messmethode" in a column of half its width; "Anzahl\nSchraubfälle" in one that holds each
    // of its lines but not both in one line.
    const int method = 5;
    const int count = 2;
    ASSERT_EQ(header->model()->headerData(method, Qt::Horizontal).toString(), QStringLiteral("Messmethode"));
    ASSERT_EQ(header->model()->headerData(count, Qt::Horizontal).toString(),
              QString::fromUtf8("Anzahl\nSchraubfälle"));
    header->resizeSection(method, metrics.horizontalAdvance(QStringLiteral("Messmethode")) / 2 + margins);
    header->resizeSection(count, metrics.horizontalAdvance(QString::fromUtf8("Schraubfälle")) + margins + 2);

    const std::vector<QString> drawn = drawnTexts(header);
    const QString methodText = QStringLiteral("Messmethode");
    const auto elidedMethod = std::find_if(drawn.begin(), drawn.end(), [&methodText](const QString& text) {
        return text.endsWith(QChar(0x2026)) && text.size() > 1 && methodText.startsWith(text.chopped(1));
    });
    ASSERT_NE(elidedMethod, drawn.end());
    EXPECT_LE(metrics.horizontalAdvance(*elidedMethod), header->sectionSize(method) - margins);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), QString::fromUtf8("Anzahl\nSchraubfälle")), drawn.end());
}

// ---- sorting ---------------------------------------------------------------------------------

using ResultsSorting = ColumnWindow;

TEST_F(ResultsSorting, StaysOnItsColumnThroughALanguageSwitch) {
    addJointsAndSequences();
    storeResults();
    window->on_btn_DataTab_clicked();
    auto* table = qobject_cast<QTableView*>(view("tbl_FastenerDataView"));
    QHeaderView* header = table->horizontalHeader();
    const int lastColumn = table->model()->columnCount() - 1;
    struct Sorting {
        int section;
        Qt::SortOrder order;
        int language;
    };
    const Sorting cases[] = {{0, Qt::AscendingOrder, 1},
                             {8, Qt::DescendingOrder, 2},
                             {16, Qt::AscendingOrder, 0},
                             {lastColumn, Qt::DescendingOrder, 4},
                             {lastColumn, Qt::AscendingOrder, 1}};
    for (const Sorting& sorting : cases) {
        table->sortByColumn(sorting.section, sorting.order);
        ASSERT_FALSE(chooseProgramLanguage(*window, sorting.language).isEmpty());
        EXPECT_EQ(header->sortIndicatorSection(), sorting.section) << sorting.section;
        EXPECT_EQ(header->sortIndicatorOrder(), sorting.order) << sorting.section;
        EXPECT_EQ(Access::resultsProxy(*window).sortColumn(), sorting.section) << sorting.section;
        EXPECT_EQ(table->model()->columnCount() - 1, lastColumn);
    }
}

// ---- numbers ---------------------------------------------------------------------------------

// How each language writes the extension lengths of the wrench pages and the joint editor.
struct Numbers {
    Language language;
    const char* lengths[3];
    const char* userLength;
};
const Numbers kNumbers[] = {
    {{"de", 0}, {"17,5", "25,0", "55,0"}, "32,5"}, {{"en", 1}, {"17.5", "25.0", "55.0"}, "32.5"},
    {{"fr", 2}, {"17,5", "25,0", "55,0"}, "32,5"}, {{"es", 3}, {"17,5", "25,0", "55,0"}, "32,5"},
    {{"it", 4}, {"17,5", "25,0", "55,0"}, "32,5"}, {{"pl", 5}, {"17,5", "25,0", "55,0"}, "32,5"},
    {{"nl", 6}, {"17,5", "25,0", "55,0"}, "32,5"},
};

// The system's own way with numbers: German (the tests' environment), or the C locale's point as
// on a system set to English or to none.
class DecimalNumbers : public ColumnWindow, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        systemBefore = QLocale();
        if (GetParam()) {
            QLocale::setDefault(QLocale::c());
        }
        ColumnWindow::SetUp();
    }
    void TearDown() override {
        ColumnWindow::TearDown();
        QLocale::setDefault(systemBefore);
    }
    QLocale systemBefore;
};

TEST_P(DecimalNumbers, AreWrittenAsTheLanguageWritesThem) {
    dlg_FastenerSettingCreation& editor = Access::jointEditor(*window);
    for (const Numbers& numbers : kNumbers) {
        SCOPED_TRACE(numbers.language.code);
        ASSERT_FALSE(chooseProgramLanguage(*window, numbers.language.index).isEmpty());
        struct Page {
            QComboBox* lengths;
            QDoubleSpinBox* userLength;
        };
        const Page pages[] = {
            {widget<QComboBox>(QStringLiteral("cmb_Extension")),
             widget<QDoubleSpinBox>(QStringLiteral("dspn_Extension"))},
            {childOf<QComboBox>(editor, "cmb_ExtensionDefault847"),
             childOf<QDoubleSpinBox>(editor, "dspn_ExtensionUser847")},
        };
        for (const Page& page : pages) {
            SCOPED_TRACE(page.lengths->objectName().toStdString());
            for (int entry = 0; entry < 3; ++entry) {
                EXPECT_EQ(page.lengths->itemText(entry).toStdString(), numbers.lengths[entry]);
            }
            page.userLength->setValue(32.5);
            EXPECT_EQ(page.userLength->text().toStdString(), numbers.userLength);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(System, DecimalNumbers, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "PointSystem" : "GermanSystem");
                         });

}  // namespace
