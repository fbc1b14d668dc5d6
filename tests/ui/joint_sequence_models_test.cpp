// The joint settings model and the sequences model on a store opened on a real SQLite file.
// This program runs twice, under a German and under the C locale; QUELVIX_EXPECTED_DECIMAL_POINT
// names the point that locale uses.

#include <gtest/gtest.h>

#include <QBrush>
#include <QStandardItem>
#include <QtGlobal>

#include <memory>
#include <string>
#include <vector>

#include "../qxlib/store/opened_store.h"
#include "models/ColumnRoles.h"
#include "models/mdl_FastenerSettings.h"
#include "models/mdl_Sequences.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "store/JointStore.h"
#include "store/SequenceStore.h"
#include "support/model_tester.h"

namespace {

using QXlib::QXlib_Joint;
using QXlib::QXlib_Seq;

// The text with every "." in the decimal point of the locale the program runs under.
QString local(QString text) {
    // Reads the expected point from the environment on every call and falls back to "." when the
    // variable is unset, so under the C locale the text comes back unchanged; with "," set,
    // local("20.00") gives "20,00". Every "." is replaced, so only pass texts whose periods are
    // all decimal points.
    const QString point = qEnvironmentVariable("QUELVIX_EXPECTED_DECIMAL_POINT", ".");
    return text.replace(".", point);
}

// Builds a joint with a fixed value in every field the display tests read. Torque is in
// hundredths, so 1000 shows as "10.00", and the tolerances 10 and 15 show as "-1.00" and "+1.50",
// as the row cases below expect. Joints added through the model need different names, because the
// model refuses a name it already holds.
QXlib_Joint joint(const std::string& name, int method = 1) {
    QXlib_Joint j;
    j.name = name;
    j.unit = 0;
    j.method = method;
    j.mode = 2;
    j.torque = 1000;
    j.tolerance_fun = 2;
    j.tol_lower = 10;
    j.tol_upper = 15;
    return j;
}

// Builds a sequence that is not yet stored, with the given name and one step per joint id, in list
// order.
QXlib_Seq sequence(const std::string& name, const std::vector<int>& joints) {
    QXlib_Seq s;
    s.seq_name = name;
    s.set_JointIds(joints);
    return s;
}

// Each test gets a fresh pair of models on the store that the OpenedStore base sets up, plus a
// tester attached to each model and logs of their signals and errors.
class Models : public storetest::OpenedStore {
protected:
    // The base SetUp runs first, so the store exists before either model is built. The joint model
    // is made before the sequence model because the sequence model is handed a pointer to it.
    // record() runs last, so events starts empty and logs only what the test body triggers.
    void SetUp() override {
        OpenedStore::SetUp();
        joints = std::make_unique<mdl_FastenerSettings>();
        sequences = std::make_unique<mdl_Sequences>();
        // The sequence model is given a raw pointer to the joint model, so joints must outlive
        // sequences; TearDown keeps that order.
        sequences->setFastenerSettingsModel(joints.get());
        jointTester = std::make_unique<testsupport::AttachedModelTester>(joints.get());
        sequenceTester = std::make_unique<testsupport::AttachedModelTester>(sequences.get());
        record();
    }
    // Destruction runs in the reverse order of construction: the testers go before the models they
    // watch, and the sequence model goes before the joint model it points to.
    void TearDown() override {
        sequenceTester.reset();
        jointTester.reset();
        sequences.reset();
        joints.reset();
    }

    // Every signal of both models as "name" or "name(id)", in emission order.
    void record() {
        mdl_FastenerSettings* j = joints.get();
        QObject::connect(j, &mdl_FastenerSettings::fastenerSettingInserted, [this](QXlib_Joint& x) {
            // The id is read from the record's store adapter when the signal fires, so it is the
            // id the store holds for that record at that moment.
            events.push_back("inserted(" + std::to_string(x.get_StoreAdapter().id) + ")");
        });
        QObject::connect(j, &mdl_FastenerSettings::fastenerSettingAdded, [this](QXlib_Joint& x) {
            events.push_back("added(" + std::to_string(x.get_StoreAdapter().id) + ")");
        });
        QObject::connect(j, &mdl_FastenerSettings::fastenerSettingUpdated, [this](QXlib_Joint& x) {
            events.push_back("updated(" + std::to_string(x.get_StoreAdapter().id) + ")");
        });
        // Removal carries no id; per-record ids come from the deleted signal, so a batch logs
        // several "deleted(id)" entries followed by one "removed".
        QObject::connect(j, &mdl_FastenerSettings::fastenerSettingRemoved,
                         [this] { events.push_back("removed"); });
        QObject::connect(j, &mdl_FastenerSettings::fastenerSettingDeleted,
                         [this](uint id) { events.push_back("deleted(" + std::to_string(id) + ")"); });
        QObject::connect(j, &mdl_FastenerSettings::readingFromDatabaseFinished,
                         [this] { events.push_back("read"); });
        QObject::connect(j, &mdl_FastenerSettings::contentsCleared, [this] { events.push_back("cleared"); });
        QObject::connect(j, &mdl_FastenerSettings::contentsChanged, [this] { events.push_back("changed"); });
        // The error is taken by value, so its code and message can be checked after the signal
        // returns.
        QObject::connect(j, &mdl_FastenerSettings::qxlibErrorOccured,
                         [this](QXlib_error e) { errors.push_back(e); });
        mdl_Sequences* s = sequences.get();
        QObject::connect(s, &mdl_Sequences::sequenceInserted, [this](QXlib_Seq& x) {
            events.push_back("seq inserted(" + std::to_string(x.get_StoreAdapter().id) + ")");
        });
        QObject::connect(s, &mdl_Sequences::sequenceUpdated, [this](QXlib_Seq& x) {
            events.push_back("seq updated(" + std::to_string(x.get_StoreAdapter().id) + ")");
        });
        QObject::connect(s, &mdl_Sequences::sequenceRemoved, [this] { events.push_back("seq removed"); });
        QObject::connect(s, &mdl_Sequences::sequenceDeleted,
                         [this](uint id) { events.push_back("seq deleted(" + std::to_string(id) + ")"); });
        QObject::connect(s, &mdl_Sequences::contentsChanged, [this] { events.push_back("seq changed"); });
        QObject::connect(s, &mdl_Sequences::qxlibErrorOccured,
                         [this](QXlib_error e) { errors.push_back(e); });
    }

    // Reads the display text of a cell; passing a sequence row's index as parent reaches that
    // sequence's step rows.
    QString text(const QAbstractItemModel& model, int row, int column, const QModelIndex& parent = {}) {
        return model.index(row, column, parent).data().toString();
    }
    // Writes the joint straight through the store adapter and bypasses the model, so no model
    // signal fires and the model sees the row only after its next read. The id that Insert leaves
    // on this local copy is returned.
    int stored(QXlib_Joint j) {
        QXlib::QXlib_JointStoreAdapter::Insert(j);
        return j.get_StoreAdapter().id;
    }

    std::unique_ptr<mdl_FastenerSettings> joints;
    std::unique_ptr<mdl_Sequences> sequences;
    std::unique_ptr<testsupport::AttachedModelTester> jointTester;
    std::unique_ptr<testsupport::AttachedModelTester> sequenceTester;
    std::vector<std::string> events;
    std::vector<QXlib_error> errors;
};

// ---- joint settings: layout -------------------------------------------------------------------

TEST_F(Models, HeaderSets) {
    // The current header set has 21 labels.
    EXPECT_EQ(joints->Headers(), (QStringList{"ID",
                                              "Name",
                                              "Methode",
                                              "Modus",
                                              "Drehmoment Soll",
                                              "Drehmomenttoleranz",
                                              "Drehwinkel Soll",
                                              "Drehwinkeltoleranz",
                                              "Winkelstartmoment",
                                              "Einheit",
                                              "Autor",
                                              "Bemerkung",
                                              "Schlüsseltyp",
                                              "Kraftvervielfältiger",
                                              "Festschraubenerkennung",
                                              "Einsteckwerkzeug",
                                              "Erstelldatum",
                                              "Zielwert",
                                              "Toleranz",
                                              "Direktschraubfall",
                                              "Vorwarnung"}));
    // Columns 4, 6, 8 and 13 mark themselves as numeric through NumericColumnRole, while column 5,
    // a tolerance text, does not.
    for (int column : {4, 6, 8, 13}) {
        EXPECT_TRUE(joints->headerData(column, Qt::Horizontal, NumericColumnRole).toBool()) << column;
    }
    EXPECT_FALSE(joints->headerData(5, Qt::Horizontal, NumericColumnRole).toBool());

    // A row exists before the header switch, so the checks after it show what the switch does to
    // existing rows.
    QXlib_Joint a = joint("A");
    joints->AddFastenerSetting(a);
    ASSERT_EQ(joints->rowCount(), 1);
    // Asking for the older set of 25 labels changes the header layout, and the test expects the
    // table to be left without rows afterwards.
    EXPECT_EQ(joints->OldHeaders(), (QStringList{"ID",
                                                 "Name",
                                                 "Methode",
                                                 "Modus",
                                                 "Moment\nSoll",
                                                 "Moment\nToleranz",
                                                 "Winkel\nSoll",
                                                 "Winkel\nToleranz",
                                                 "Winkelstartmoment",
                                                 "Einheit",
                                                 "Autor",
                                                 "Bemerkung",
                                                 "Schlüssel-\nTyp",
                                                 "Kraft-\nVervielfältiger",
                                                 "Festschrauben-\nerkennung\nDrehmoment",
                                                 "Festschrauben-\nerkennung\nDrehwinkel",
                                                 "Einsteck-\nwerkzeug",
                                                 "Erstelldatum",
                                                 "Zielwert",
                                                 "Toleranz",
                                                 "Direktschraubfall",
                                                 "Festschrauben-\nerkennung\nQuotient",
                                                 "Geräte ID",
                                                 "Vorwarnung",
                                                 " "}));
    EXPECT_EQ(joints->rowCount(), 0);
    // Refresh rebuilds the rows from the model's joint list. Afterwards column 4 carries
    // "Drehmoment\nSoll", a label found in neither list above.
    joints->Refresh();
    EXPECT_EQ(joints->headerData(4, Qt::Horizontal).toString(), "Drehmoment\nSoll");
    ASSERT_EQ(joints->rowCount(), 1) << "the joint list kept its entry";
    EXPECT_EQ(text(*joints, 0, 1), "A");
}

TEST_F(Models, JointRowsShowEveryValueAsTheTableFormatsIt) {
    // Each case names itself for failure messages, changes a default joint through a lambda with
    // no captures (so it fits a plain function pointer), and lists the column and text pairs the
    // new row must show.
    struct Case {
        const char* what;
        void (*set)(QXlib_Joint&);
        std::vector<std::pair<int, QString>> cells;
    };
    // Only texts with a locale-dependent point go through local(). The multiplier in column 13,
    // the fixing-detection text in column 14 and the angle in column 21 are expected with "."
    // under both locales.
    const Case cases[] = {
        {"multiplied deviations",
         [](QXlib_Joint& j) { j.torque_multiplier = 2.0f; },
         {{4, local("20.00")},
          {5, local("-2.00 N·m / +3.00 N·m")},
          {13, "2.00"},
          {9, "N·m"},
          {17, local("20.00 N·m")}}},
        {"multiplied percentages",
         [](QXlib_Joint& j) {
             // With multiplier 2, the percentages 50 and 100 are expected as -10.00% and +20.00%,
             // in both the tolerance column 5 and column 18.
             j.torque_multiplier = 2.0f;
             j.tolerance_fun = 1;
             j.tol_lower = 50;
             j.tol_upper = 100;
         },
         {{5, local("-10.00% / +20.00%")}, {18, local("-10.00% / +20.00%")}}},
        {"fixing detection on, not multiplied",
         [](QXlib_Joint& j) {
             // The multiplier scales the joining torque, so 450 shows as 9.00 (4.50 × 2). It does
             // not scale the fixing-detection torque: 1250 shows as 12.50 N·m, and that text keeps
             // a double space before "/".
             j.torque_multiplier = 2.0f;
             j.fixing_detection = true;
             j.fix_detection_torque = 1250;
             j.fix_detection_angle = 300;
             j.joining_torque = 450;
         },
         {{14, "12.50 N·m  / 30.00 °"}, {21, "30.00"}, {22, "Ja"}, {6, "-"}, {8, local("9.00")}}},
        {"fixing detection off",
         [](QXlib_Joint& j) {
             // Without the fixing flag, column 14 shows "-" while column 21 still shows the angle
             // 300 as 30.00. Column 8 shows "-" although a joining torque is set, and column 13
             // shows "Nein".
             j.joining_torque = 450;
             j.fix_detection_angle = 300;
         },
         {{14, "-"}, {21, "30.00"}, {22, "Nein"}, {6, "-"}, {8, "-"}, {13, "Nein"}}},
        {"angle limits",
         [](QXlib_Joint& j) {
             // Method 2 leaves the torque column 4 at "-". The angle 300 shows as 30.00°, and
             // tolerance function 3 turns 50 and 100 into absolute limits: 30.00 − 5.00 = 25.00°
             // and 30.00 + 10.00 = 40.00°.
             j.method = 2;
             j.angle = 300;
             j.tolerance_fun_angle = 3;
             j.tol_lower_angle = 50;
             j.tol_upper_angle = 100;
         },
         {{4, "-"},
          {6, local("30.00")},
          {7, local("25.00° / 40.00°")},
          {17, local("30.00°")},
          {18, local("25.00° / 40.00°")}}},
        {"angle with torque",
         [](QXlib_Joint& j) {
             // Method 4 puts the angle first and the torque in parentheses on a second line, with
             // no space before N·m. Method 3 below puts the torque first and keeps the space.
             j.method = 4;
             j.angle = 350;
             j.torque = 1200;
         },
         {{17, local("35.00° \n(12.00N·m)")}}},
        {"torque with angle",
         [](QXlib_Joint& j) {
             j.method = 3;
             j.angle = 350;
             j.torque = 1200;
             // Angle tolerance function 0 shows the angle part of column 18 as "(-/-)", while the
             // torque tolerances still appear.
             j.tolerance_fun_angle = 0;
         },
         {{17, local("12.00 N·m \n(35.00°)")}, {18, local("-1.00 N·m / +1.50 N·m \n(-/-)")}}},
        {"no method",
         [](QXlib_Joint& j) { j.method = 0; },
         {{4, ""}, {6, ""}, {8, ""}, {17, ""}, {18, ""}, {5, local("-1.00 N·m / +1.50 N·m")}, {7, "-/-"}}},
        {"pre-warning and direct flag",
         [](QXlib_Joint& j) {
             // Attention 80 shows as "80%" in column 20, and with the direct flag set, column 24
             // is expected to hold a single space.
             j.attention = 80;
             j.is_direct = true;
         },
         {{20, "80%"}, {24, " "}}},
    };
    // The names J1, J2 and so on keep every case's joint unique, since the model refuses a name it
    // already holds.
    int n = 0;
    for (const Case& c : cases) {
        QXlib_Joint j = joint("J" + std::to_string(++n));
        c.set(j);
        // AddFastenerSetting stores the joint first and gives the caller's j its id, which the
        // check on column 0 below compares against.
        joints->AddFastenerSetting(j);
        // New rows are appended, so the joint just added is in the last row.
        const int row = joints->rowCount() - 1;
        ASSERT_EQ(text(*joints, row, 1), QString::fromStdString(j.name)) << c.what;
        // Column 0 holds the id as a number under EditRole, apart from its display text.
        EXPECT_EQ(joints->index(row, 0).data(Qt::EditRole).toUInt(),
                  static_cast<uint>(j.get_StoreAdapter().id));
        for (const auto& expected : c.cells) {
            EXPECT_EQ(text(*joints, row, expected.first), expected.second)
                << c.what << ", column " << expected.first;
        }
        // Columns 2 and 5 carry the raw method and tolerance-function codes under UserRole, beside
        // their texts.
        EXPECT_EQ(joints->index(row, 2).data(Qt::UserRole).toInt(), j.method) << c.what;
        EXPECT_EQ(joints->index(row, 5).data(Qt::UserRole).toInt(), j.tolerance_fun) << c.what;
        // The cell in column 4 is read-only and centred.
        EXPECT_FALSE(joints->itemFromIndex(joints->index(row, 4))->isEditable());
        EXPECT_EQ(joints->index(row, 4).data(Qt::TextAlignmentRole).toInt(),
                  static_cast<int>(Qt::AlignCenter));
    }
    // None of the cases may raise a model error.
    EXPECT_TRUE(errors.empty());
}

// ---- joint settings: store paths --------------------------------------------------------------

TEST_F(Models, AddingStoresFirstAndRefusesADuplicateName) {
    QXlib_Joint a = joint("A");
    joints->AddFastenerSetting(a);
    const int id = a.get_StoreAdapter().id;
    ASSERT_NE(id, 0);
    const std::string s = std::to_string(id);
    // The store write comes first: "added" fires with the id already set, then "inserted" for the
    // table row, then one "changed".
    EXPECT_EQ(events, (std::vector<std::string>{"added(" + s + ")", "inserted(" + s + ")", "changed"}));

    events.clear();
    QXlib_Joint twin = joint(" A");
    // A name that differs only by a leading space counts as the same name. The model reports
    // QXLIB_DB_NAME_NOT_UNIQUE, emits no signal, adds no row, and the database still holds one
    // joint.
    joints->AddFastenerSetting(twin);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].get_Code(), QXLIB_DB_NAME_NOT_UNIQUE);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(joints->rowCount(), 1);
    EXPECT_EQ(count("select count(*) from joint_setting"), 1);
}

TEST_F(Models, AnEditIsStoredFirstAndMovesItsRowLast) {
    QXlib_Joint a = joint("A");
    QXlib_Joint b = joint("B");
    joints->AddFastenerSetting(a);
    joints->AddFastenerSetting(b);
    const int old = a.get_StoreAdapter().id;
    events.clear();

    QXlib_Joint edited = joints->fastenerSettingById(old);
    edited.torque = 2000;
    // An update is stored as a new record with a new id. The old id is reported deleted, the new
    // one is reported added and then updated, and one "changed" follows.
    joints->updateFastenerSetting(edited);
    const int now = edited.get_StoreAdapter().id;
    ASSERT_NE(now, old);
    EXPECT_EQ(events, (std::vector<std::string>{"deleted(" + std::to_string(old) + ")",
                                                "added(" + std::to_string(now) + ")",
                                                "updated(" + std::to_string(now) + ")", "changed"}));
    ASSERT_EQ(joints->rowCount(), 2);
    // The edited joint's row is taken out and appended, so B moves to row 0 and the edit sits
    // last, with the new id and torque 2000 shown as 20.00.
    EXPECT_EQ(text(*joints, 0, 1), "B");
    EXPECT_EQ(joints->index(1, 0).data(Qt::EditRole).toUInt(), static_cast<uint>(now));
    EXPECT_EQ(text(*joints, 1, 4), local("20.00"));

    // A rename is refused by the store: row, list and database stay.
    events.clear();
    // A snapshot of every stored row lets the test check that the refused rename leaves the table
    // exactly as it was.
    const std::vector<std::string> rows = raw->rows("select * from joint_setting order by id");
    QXlib_Joint renamed = joints->fastenerSettingById(now);
    renamed.name = "C";
    renamed.torque = 3000;
    // Changing the name of a stored setting is refused with QXLIB_DB_UNIQUE_VIOLATION. The torque
    // change made with it is not stored either, and no signal fires.
    joints->updateFastenerSetting(renamed);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].get_Code(), QXLIB_DB_UNIQUE_VIOLATION);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(joints->rowCount(), 2);
    EXPECT_EQ(text(*joints, 1, 1), "A");
    EXPECT_EQ(joints->fastenerSettingById(now).name, "A");
    EXPECT_EQ(raw->rows("select * from joint_setting order by id"), rows);

    // An id the model does not hold.
    QXlib_Joint stranger = joint("S");
    stranger.get_StoreAdapter().id = 999;
    joints->updateFastenerSetting(stranger);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1].get_Code(), QXLIB_DB_INVALID_OBJ_ID);
}

TEST_F(Models, RemovalGoesFromTheLargestIdDown) {
    raw->exec(
        "insert into joint_setting (id, name, unit, method, memid, deleted) values (3, 'c', 0, 1, 139, 0), "
        "(7, 'g', 0, 1, 139, 0), (12, 'l', 0, 1, 139, 0), (20, 't', 0, 1, 139, 0)");
    joints->ReadFromDatabase();
    ASSERT_EQ(joints->rowCount(), 4);
    events.clear();
    // Ids are handled from the largest down, whatever order they are given in: 12, then 7, then 3.
    // Id 99 is not held and produces no event. "removed" and "changed" fire once for the whole
    // batch.
    joints->RemoveFastenerSetting(QList<uint>{7, 3, 12, 99});
    EXPECT_EQ(events,
              (std::vector<std::string>{"deleted(12)", "deleted(7)", "deleted(3)", "removed", "changed"}));
    ASSERT_EQ(joints->rowCount(), 1);
    EXPECT_EQ(text(*joints, 0, 1), "t");
    // Removed settings stay in the table, marked deleted=1.
    EXPECT_EQ(count("select count(*) from joint_setting where deleted=1"), 3);

    events.clear();
    // Removal by model index takes the id from the row, here 20.
    joints->RemoveFastenerSetting(QModelIndexList{joints->index(0, 0)});
    EXPECT_EQ(events, (std::vector<std::string>{"deleted(20)", "removed", "changed"}));
}

TEST_F(Models, ReadingAndLookingUp) {
    joints->ReadFromDatabase();
    // Emitted as read, cleared, changed; the model's own connections rebuild the table before
    // later receivers hear of each signal, so they hear them nested.
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "cleared", "read"}));
    EXPECT_EQ(joints->rowCount(), 0);
    // With no rows, the column count is 25, the length of the older header set.
    EXPECT_EQ(joints->columnCount(), 25);

    // The row is inserted after the read and is already marked deleted, so the model's list does
    // not hold it.
    raw->exec(
        "insert into joint_setting (id, name, unit, method, memid, deleted) values (5, 'gone', 0, 1, 139, "
        "1)");
    // fastenerSettingById still finds it by going to the database, despite the deleted flag.
    const QXlib_Joint& gone = joints->fastenerSettingById(5);
    EXPECT_EQ(gone.name, "gone") << "loaded from the database";
    EXPECT_EQ(gone.get_StoreAdapter().id, 5);
}

// ---- sequences --------------------------------------------------------------------------------

TEST_F(Models, SequenceRowsAndTheirSteps) {
    // Method 3 shows torque 1250 first as 12.50 N·m and the angle 900 in parentheses as 90.00°;
    // angle tolerance function 0 gives "(-/-)".
    QXlib_Joint j = joint("M8", 3);
    j.torque = 1250;
    j.angle = 900;
    j.tolerance_fun_angle = 0;
    // stored() bypasses the model, so the joint reaches the models only through the reads below.
    const int id = stored(j);
    // Three sequences: a nameless one without steps, a named one without steps, and one whose two
    // steps name the same joint.
    raw->exec("insert into sequence (id, name) values (1, ''), (2, 'Empty'), (3, 'S')");
    raw->exec("insert into sequence_joints values (3, 0, " + std::to_string(id) + "), (3, 1, " +
              std::to_string(id) + ")");
    joints->ReadFromDatabase();
    sequences->readFromDatabase();

    ASSERT_EQ(sequences->rowCount(), 2) << "the nameless sequence without steps is not shown";
    EXPECT_EQ(text(*sequences, 0, 1), "Empty");
    // Column 2 holds the step count, "0" here, and a sequence without steps has no child rows.
    EXPECT_EQ(text(*sequences, 0, 2), "0");
    EXPECT_EQ(sequences->rowCount(sequences->index(0, 0)), 0);
    const QModelIndex s = sequences->index(1, 0);
    EXPECT_EQ(text(*sequences, 1, 2), "2");
    ASSERT_EQ(sequences->rowCount(s), 2);
    EXPECT_EQ(text(*sequences, 0, 0, s), QString::number(id));
    // Step names are indented by six spaces and aligned left, unlike the centred cells of the
    // joint model.
    EXPECT_EQ(text(*sequences, 0, 1, s), "      M8");
    // These step texts are not passed through local(), so they are expected with "." under both
    // locales.
    EXPECT_EQ(text(*sequences, 0, 5, s), "12.50 N·m \n(90.00°)");
    EXPECT_EQ(text(*sequences, 0, 6, s), "-1.00 N·m / +1.50 N·m \n(-/-)");
    EXPECT_EQ(sequences->index(0, 1, s).data(Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));
    // isFastenerSettingUsed checks the steps of the held sequences; 999 appears in none of them.
    EXPECT_TRUE(sequences->isFastenerSettingUsed(static_cast<uint>(id)));
    EXPECT_FALSE(sequences->isFastenerSettingUsed(999));

    // Hiding the id column removes it from the model itself, so every later column index drops by
    // one: the name moves to column 0 and the step count to column 1, in step rows as well.
    sequences->setIdColumnHidden(true);
    EXPECT_EQ(sequences->columnCount(), 8);
    EXPECT_EQ(text(*sequences, 1, 0), "S");
    EXPECT_EQ(text(*sequences, 1, 1), "2");
    EXPECT_EQ(text(*sequences, 0, 0, sequences->index(1, 0)), "      M8");
}

TEST_F(Models, AStepWithANewerJointVersionIsYellow) {
    QXlib_Joint j = joint("J");
    // old is the id of the first stored version of J.
    const int old = stored(j);
    // Loading and updating through the store adapter leaves a newer version of J in the store,
    // while old still names the first one.
    QXlib_Joint current = QXlib::LoadJoint(QXlib::QXlib_StoreAdapter(old));
    current.torque = 2000;
    QXlib::QXlib_JointStoreAdapter::Update(current);
    // K is stored separately, so the second step names a setting with no newer version.
    const int fresh = stored(joint("K"));
    // A sequence still naming the outdated version, beside one naming a current setting.
    raw->exec("insert into sequence (id, name) values (40, 'Old')");
    raw->exec("insert into sequence_joints values (40, 0, " + std::to_string(old) + "), (40, 1, " +
              std::to_string(fresh) + ")");
    joints->ReadFromDatabase();
    sequences->readFromDatabase();
    ASSERT_EQ(sequences->rowCount(), 1);
    const QModelIndex s = sequences->index(0, 0);
    // All of the first eight columns of the outdated step are yellow, those of the current step
    // are white, and the sequence row itself has no background.
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(sequences->index(0, column, s).data(Qt::BackgroundRole).value<QBrush>().color(),
                  QColor(Qt::yellow))
            << column;
        EXPECT_EQ(sequences->index(1, column, s).data(Qt::BackgroundRole).value<QBrush>().color(),
                  QColor(Qt::white))
            << column;
        EXPECT_FALSE(sequences->index(0, column).data(Qt::BackgroundRole).isValid()) << column;
    }
}

TEST_F(Models, SequenceEditsAndRemovals) {
    // Both joints go straight to the store; the sequences added through the model refer to them by
    // id.
    const int a = stored(joint("A"));
    const int b = stored(joint("B"));
    QXlib_Seq first = sequence("S1", {a});
    QXlib_Seq second = sequence("S2", {a, b});
    sequences->addSequence(first);
    sequences->addSequence(second);
    const int old = first.get_StoreAdapter().id;
    events.clear();

    QXlib_Seq edited = sequences->sequenceById(static_cast<uint>(old));
    edited.set_JointIds({b});
    // A sequence edit is also stored under a new id. Unlike joints, only "deleted", "updated" and
    // "changed" fire; there is no separate "added".
    sequences->updateSequence(edited);
    const int now = edited.get_StoreAdapter().id;
    ASSERT_NE(now, old);
    EXPECT_EQ(events, (std::vector<std::string>{"seq deleted(" + std::to_string(old) + ")",
                                                "seq updated(" + std::to_string(now) + ")", "seq changed"}));
    ASSERT_EQ(sequences->rowCount(), 2);
    // The edited sequence moves to the last row.
    EXPECT_EQ(text(*sequences, 1, 0), QString::number(now));
    // Id 0 belongs to no step.
    EXPECT_FALSE(sequences->isFastenerSettingUsed(0));

    // Refused (a changed name): nothing changes.
    events.clear();
    QXlib_Seq renamed = sequences->sequenceById(static_cast<uint>(now));
    renamed.seq_name = "X";
    renamed.set_JointIds({a});
    // Renaming is refused with QXLIB_DB_UNIQUE_VIOLATION: no signal fires, and both the row and
    // the lookup keep the name S1.
    sequences->updateSequence(renamed);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].get_Code(), QXLIB_DB_UNIQUE_VIOLATION);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(text(*sequences, 1, 1), "S1");
    EXPECT_EQ(sequences->sequenceById(static_cast<uint>(now)).seq_name, "S1");

    // Not held: code 25, and the lookup hands out an empty record.
    QXlib_Seq stranger = sequence("T", {a});
    stranger.get_StoreAdapter().id = 777;
    sequences->updateSequence(stranger);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1].get_Code(), QXLIB_DB_INVALID_OBJ_ID);
    // The joint lookup falls back to the database, but sequenceById answers an unknown id with a
    // default record: id 0 and an empty name.
    EXPECT_EQ(sequences->sequenceById(777).get_StoreAdapter().id, 0);
    EXPECT_TRUE(sequences->sequenceById(777).seq_name.empty());

    // At this point a is still used by S2.
    EXPECT_TRUE(sequences->isFastenerSettingUsed(static_cast<uint>(a)));
    events.clear();
    const int s2 = second.get_StoreAdapter().id;
    // The store assigns the ids, so which of the two is larger is worked out below. Removal still
    // goes from the larger id down, followed by one "removed" and one "changed".
    sequences->removeSequences(QList<uint>{static_cast<uint>(s2), static_cast<uint>(now)});
    const int high = std::max(s2, now), low = std::min(s2, now);
    EXPECT_EQ(events, (std::vector<std::string>{"seq deleted(" + std::to_string(high) + ")",
                                                "seq deleted(" + std::to_string(low) + ")", "seq removed",
                                                "seq changed"}));
    EXPECT_EQ(sequences->rowCount(), 0);
    // With both sequences gone, no step names a or b.
    EXPECT_FALSE(sequences->isFastenerSettingUsed(static_cast<uint>(a)));
    EXPECT_FALSE(sequences->isFastenerSettingUsed(static_cast<uint>(b)));
}

TEST_F(Models, RemovalOfSequencesGoesFromTheLargestIdDown) {
    // These sequences have no steps and are inserted by SQL, so only their ids and order matter.
    raw->exec("insert into sequence (id, name) values (2, 'b'), (5, 'e'), (9, 'i'), (11, 'k')");
    sequences->readFromDatabase();
    events.clear();
    // Given as 5, 2, 9, they are deleted as 9, 5, 2, and "k" is the only row left.
    sequences->removeSequences(QList<uint>{5, 2, 9});
    EXPECT_EQ(events, (std::vector<std::string>{"seq deleted(9)", "seq deleted(5)", "seq deleted(2)",
                                                "seq removed", "seq changed"}));
    ASSERT_EQ(sequences->rowCount(), 1);
    EXPECT_EQ(text(*sequences, 0, 1), "k");
}

TEST_F(Models, ShowingOnlySkipsADuplicateNameAndWritesNothing) {
    const int a = stored(joint("A"));
    QXlib_Seq s = sequence("S", {a});
    // Adding to the model only never writes to the sequence table, as the count at the end
    // confirms.
    sequences->addSequenceToModelOnly(s);
    QXlib_Seq twin = sequence("S", {a});
    // By default, a sequence whose name is already shown is skipped.
    sequences->addSequenceToModelOnly(twin);
    EXPECT_EQ(sequences->rowCount(), 1);
    // Passing false turns the name check off, so the twin is shown beside the first sequence.
    sequences->addSequenceToModelOnly(twin, false);
    EXPECT_EQ(sequences->rowCount(), 2);
    EXPECT_EQ(count("select count(*) from sequence"), 0);
}

// ---- bad input --------------------------------------------------------------------------------

TEST_F(Models, StoreErrorsNeverLeaveASlot) {
    const int a = stored(joint("A"));
    // The trigger makes every insert into the sequence table fail inside SQLite.
    raw->exec("create trigger fail before insert on sequence begin select raise(abort, 'no'); end");
    QXlib_Seq s = sequence("S", {a});
    // The store failure reaches the test through the error signal, as QXLIB_DB_ERR with a fixed
    // message, not as an exception, and no row is added.
    EXPECT_NO_THROW(sequences->addSequence(s));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].get_Code(), QXLIB_DB_ERR);
    EXPECT_EQ(errors[0].get_Message(), "Error at insertion of sequence");
    EXPECT_EQ(sequences->rowCount(), 0);

    // With an error slot that takes the error, the store returns normally: still no row.
    machine.cb_Error = &storetest::ErrorSlot::take;
    // With cb_Error set, the store call returns normally and the model still adds no row. The slot
    // is reset to nullptr afterwards, so the rest of the test runs without it.
    EXPECT_NO_THROW(sequences->addSequence(s));
    EXPECT_EQ(sequences->rowCount(), 0);
    machine.cb_Error = nullptr;

    // A step whose joint setting cannot be loaded.
    raw->exec("drop trigger fail");
    // The broken sequence is read while the joint table still exists. The table is then renamed,
    // so every joint load fails on the next refresh.
    raw->exec("insert into sequence (id, name) values (50, 'Broken')");
    raw->exec("insert into sequence_joints values (50, 0, " + std::to_string(a) + ")");
    sequences->readFromDatabase();
    raw->exec("alter table joint_setting rename to joint_setting_gone");
    errors.clear();
    // refresh reports one error for the step and keeps both the sequence row and its single step
    // row.
    EXPECT_NO_THROW(sequences->refresh());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].get_Message(), "Error at loading a join");
    ASSERT_EQ(sequences->rowCount(), 1);
    const QModelIndex broken = sequences->index(0, 0);
    ASSERT_EQ(sequences->rowCount(broken), 1);
    EXPECT_EQ(text(*sequences, 0, 0, broken), QString::number(a)) << "a default joint carrying the step's id";

    errors.clear();
    // The joint model's full read fails as well and reports it with its own message.
    EXPECT_NO_THROW(joints->ReadFromDatabase());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].get_Message(), "Error at selecting all joints");
}

}  // namespace
