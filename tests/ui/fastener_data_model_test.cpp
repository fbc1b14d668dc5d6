// The measured results model on a store opened on a real SQLite file, with results put there by
// the result store. This program runs twice, under a German and under the C locale (both in
// Central European time); QUELVIX_EXPECTED_DECIMAL_POINT names the point that locale uses.

#include <gtest/gtest.h>

#include <QColor>
#include <QMap>
#include <QStandardItem>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../qxlib/store/opened_store.h"
#include "models/ColumnRoles.h"
#include "models/mdl_FastenerData.h"
#include "presentation/EnumTranslator.h"
#include "records/QXlib_Fastenerdata.h"
#include "records/QXlib_Joint.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"
#include "store/ResultStore.h"
#include "support/model_tester.h"

namespace {

using QXlib::QXlib_Fastenerdata;
using QXlib::QXlib_Joint;

// The text with every "." in the decimal point of the locale the program runs under.
QString local(QString text) {
    // Without the variable the point stays ".", so expectations written with "." pass unchanged.
    // Every "." is replaced, so only number texts go through here; "·" in "N·m" is a different
    // character.
    const QString point = qEnvironmentVariable("QUELVIX_EXPECTED_DECIMAL_POINT", ".");
    return text.replace(".", point);
}

// Sets up one device with two joint settings, J1 with unit 0 and J2 with unit 2, and one sequence
// "S" using both. It then creates the model under test with a model tester and records every model
// signal as a short event string.
class FastenerData : public storetest::OpenedStore {
protected:
    void SetUp() override {
        OpenedStore::SetUp();
        machine.cb_Error = nullptr;
        QXlib::QXlib_Device& device = machine.get_Device();
        device.InitFromTypeCode(20);
        QXlib::PutLE32(machine.get_MainInformation() + 4, 4711);
        device.RegisterConnected();
        device.set_DeviceType(5);
        device.set_Capability(1, 1);
        machine.deleteDataOnWrench = false;
        // The ids 1 and 2 match the sequence's device_joint_ids and the joint byte that store()
        // writes. J2's unit 2 is what shows "ft·lb" in the foot-pound test.
        machine.get_Joints() = {image_joint(1, "J1", 0), image_joint(2, "J2", 2)};
        QXlib::QXlib_Seq s;
        s.AssignBaseDevice(device);
        s.seq_name = "S";
        s.device_joint_ids = {1, 2};
        machine.get_Sequences() = {s};

        model = std::make_unique<mdl_FastenerData>();
        tester = std::make_unique<testsupport::AttachedModelTester>(model.get());
        mdl_FastenerData* m = model.get();
        // Each lambda appends a name, with the count or error code where the signal has one (for
        // example "new(4)", "error(18)"), so tests compare the exact order of emissions.
        QObject::connect(m, &mdl_FastenerData::fastenerDataRemoved, [this] { events.push_back("removed"); });
        QObject::connect(m, &mdl_FastenerData::readingFromDatabaseFinished,
                         [this] { events.push_back("finished"); });
        QObject::connect(m, &mdl_FastenerData::contentsChanged, [this] { events.push_back("changed"); });
        QObject::connect(m, &mdl_FastenerData::contentsReset, [this] { events.push_back("reset"); });
        QObject::connect(m, &mdl_FastenerData::newDataAddedFromWrench,
                         [this](uint n) { events.push_back("new(" + std::to_string(n) + ")"); });
        QObject::connect(m, &mdl_FastenerData::qxlibErrorOccured, [this](QXlib_error e) {
            events.push_back("error(" + std::to_string(e.get_Code()) + ")");
        });
    }
    // The tester goes first, because it was attached to the model by pointer.
    void TearDown() override {
        tester.reset();
        model.reset();
    }

    // Every joint built here shares a target of 2000, tolerance function 1 with 100 on both sides,
    // method 1 and mode 3; only the id, name and unit vary.
    QXlib_Joint image_joint(int id, const std::string& name, int unit) {
        QXlib_Joint j;
        j.AssignBaseDevice(machine.get_Device());
        j.device_joint_id = static_cast<unsigned char>(id);
        j.name = name;
        j.torque = 2000;
        j.tolerance_fun = 1;
        j.tol_upper = 100;
        j.tol_lower = 100;
        j.method = 1;
        j.mode = 3;
        j.unit = unit;
        return j;
    }
    // Stores an 847 read of one result per torque (thousandths of N·m) through the result store.
    void store(const std::vector<int>& torques, int joint = 1) {
        // Each result is a 12-byte read: byte 1 is the joint, bytes 2 and 3 a running counter in
        // little-endian, bytes 5 and 6 the torque, low byte first; all other bytes stay zero.
        std::vector<QXlib_Fastenerdata> read;
        for (int torque : torques) {
            unsigned char r[12] = {0, static_cast<unsigned char>(joint)};
            // clock_ keeps counting across calls within one test, so every stored result gets its
            // own value: 1, 2, 3 and so on.
            QXlib::PutLE16(r + 2, static_cast<uint32_t>(++clock_));
            // For example, 20100 is 0x4E84, so byte 5 gets 0x84 and byte 6 gets 0x4E. Only the low
            // 16 bits of a torque are kept.
            r[5] = static_cast<unsigned char>(torque);
            r[6] = static_cast<unsigned char>(torque >> 8);
            read.emplace_back(machine.get_Device(), QXlib::ByteView(r, 12), QXlib_Joint());
        }
        machine.get_Results() = read;
        // An ASSERT in a void helper returns from the helper only; the calling test continues
        // after a failed store.
        ASSERT_TRUE(QXlib::StoreResultsFromDevice_847(machine));
    }
    // Column 0 holds the record id, so this lists the shown ids from top to bottom.
    std::vector<uint> shownIds() {
        std::vector<uint> ids;
        for (int row = 0; row < model->rowCount(); ++row)
            ids.push_back(model->item(row, 0)->data(Qt::DisplayRole).toUInt());
        return ids;
    }
    // Swapping leaves events empty, so each check sees only the signals emitted since the previous
    // take.
    std::vector<std::string> takeEvents() {
        std::vector<std::string> taken;
        taken.swap(events);
        return taken;
    }

    std::unique_ptr<mdl_FastenerData> model;
    std::unique_ptr<testsupport::AttachedModelTester> tester;
    std::vector<std::string> events;

private:
    int clock_ = 0;
};

using ResultModelHeaders = FastenerData;

TEST_F(ResultModelHeaders, TwentyThreeColumnsWithTheirTexts) {
    const QStringList expected = {"ID",
                                  "S/N",
                                  "Montageobjekt",
                                  "Ergebnis",
                                  "Direkt-\nschraubfall",
                                  "Name\nAblaufplan",
                                  "Name\nSchraubfall",
                                  "Drehmoment\nSoll",
                                  "Drehmoment\nIst",
                                  "Drehmoment-\ntoleranz",
                                  "Drehwinkel\nSoll",
                                  "Drehwinkel\nIst",
                                  "Drehwinkel\ntoleranz",
                                  "Winkelstartmoment",
                                  "Einheit",
                                  "Methode",
                                  "Zeit",
                                  "Schlüsseltyp",
                                  "Zielwert (Ergebnis)",
                                  "Toleranzen",
                                  "Kraftmultiplizierer",
                                  "Festschraubenerkennung",
                                  " "};
    ASSERT_EQ(model->columnCount(), 23);
    for (int column = 0; column < 23; ++column) {
        QStandardItem* header = model->horizontalHeaderItem(column);
        EXPECT_EQ(header->text(), expected[column]);
        EXPECT_FALSE(header->isEditable());
        EXPECT_EQ(header->textAlignment(), Qt::AlignHCenter);
        // These are target and measured torque, target and measured angle, angle-start torque and
        // the multiplier; all other columns have no numeric role.
        const bool numeric =
            column == 7 || column == 8 || column == 10 || column == 11 || column == 13 || column == 20;
        EXPECT_EQ(header->data(NumericColumnRole).toBool(), numeric) << column;
    }
    EXPECT_EQ(model->sortRole(), Qt::EditRole);
    const QStringList texts = model->columnHeaderTexts();
    // The blank last column has no text here. Line breaks are removed: a line break after a hyphen
    // disappears ("Direktschraubfall") and any other one becomes a space ("Drehmoment Soll").
    ASSERT_EQ(texts.size(), 22);
    EXPECT_EQ(texts[0], "ID");
    EXPECT_EQ(texts[4], "Direktschraubfall");
    EXPECT_EQ(texts[7], "Drehmoment Soll");
    EXPECT_EQ(texts[9], "Drehmomenttoleranz");
    EXPECT_EQ(texts[21], "Festschraubenerkennung");

    // Reset clears the model, but the 23 headers must come back.
    model->Reset();
    EXPECT_EQ(model->columnCount(), 23) << "clearing rebuilds the headers";
    EXPECT_EQ(model->horizontalHeaderItem(22)->text(), " ");
}

using ResultModelRows = FastenerData;

// A result of 12.61 N·m against a torque joint of 12.50 N·m, +-10 %.
QXlib_Fastenerdata torqueResult() {
    // Scales as the expectations show: max_torque in thousandths (12610 is 12.61), joint torque in
    // hundredths (1250 is 12.50), angles and tolerances in tenths (453 is 45.30°, 100 is 10.00 %,
    // 50 is 5.00°).
    QXlib_Fastenerdata data;
    data.get_StoreAdapter().id = 7;
    data.serno = 4711;
    data.max_torque = 12610;
    data.max_angle = 453;
    data.result = 1;
    data.sequence_name = "S";
    QXlib_Joint& j = data.joint;
    j.name = "J";
    j.method = 1;
    j.mode = 2;
    j.unit = 0;
    j.torque = 1250;
    j.angle = 300;
    j.joining_torque = 500;
    j.tolerance_fun = 1;
    j.tol_lower = 100;
    j.tol_upper = 100;
    j.tolerance_fun_angle = 2;
    j.tol_lower_angle = 50;
    j.tol_upper_angle = 50;
    return data;
}

// Method 1 shows "-" in the angle columns and method 2 in the target torque column. A multiplier
// scales the target (12.50 × 2 = 25.00) but not the measured torque. Columns 20 and 21 skip
// local(), so they keep "." under either locale.
TEST_F(ResultModelRows, CellsByMeasurementModeToleranceAndUnit) {
    struct Case {
        const char* what;
        std::function<void(QXlib_Fastenerdata&)> change;
        int column;
        QString expected;
    } cases[] = {
        {"mode 1 target", [](QXlib_Fastenerdata&) {}, 7, local("12.50")},
        {"mode 1 measured", [](QXlib_Fastenerdata&) {}, 8, local("12.61")},
        {"mode 1 target angle", [](QXlib_Fastenerdata&) {}, 10, "-"},
        {"mode 1 measured angle", [](QXlib_Fastenerdata&) {}, 11, "-"},
        {"mode 1 angle-start torque", [](QXlib_Fastenerdata&) {}, 13, "-"},
        {"mode 1 C18", [](QXlib_Fastenerdata&) {}, 18, local("12.50 N·m (12.61 N·m)")},
        {"mode 1 C19", [](QXlib_Fastenerdata&) {}, 19, local("-10.00% / +10.00%")},
        {"mode 2 target", [](QXlib_Fastenerdata& d) { d.joint.method = 2; }, 7, "-"},
        {"mode 2 measured without M",
         [](QXlib_Fastenerdata& d) {
             d.joint.method = 2;
             d.joint.torque_multiplier = 2.0f;
         },
         8, local("12.61")},
        {"mode 2 C18", [](QXlib_Fastenerdata& d) { d.joint.method = 2; }, 18, local("30.00° (45.30°)")},
        {"mode 2 C19", [](QXlib_Fastenerdata& d) { d.joint.method = 2; }, 19, local("-5.00° / +5.00°")},
        {"mode 3 C18", [](QXlib_Fastenerdata& d) { d.joint.method = 3; }, 18,
         local("12.50 N·m (12.61 N·m)\n30.00° (45.30°)")},
        {"mode 4 C19", [](QXlib_Fastenerdata& d) { d.joint.method = 4; }, 19,
         local("-5.00° / +5.00°\n-10.00% / +10.00%")},
        {"mode 3 angle-start torque", [](QXlib_Fastenerdata& d) { d.joint.method = 3; }, 13, local("5.00")},
        {"target 0", [](QXlib_Fastenerdata& d) { d.joint.torque = 0; }, 7, "-"},
        {"target 0 C18", [](QXlib_Fastenerdata& d) { d.joint.torque = 0; }, 18, local("- N·m (12.61 N·m)")},
        {"multiplied target", [](QXlib_Fastenerdata& d) { d.joint.torque_multiplier = 2.0f; }, 7,
         local("25.00")},
        {"in·oz target rounded",
         [](QXlib_Fastenerdata& d) {
             // With unit 5, the same 12.50 target shows as 13.00.
             d.joint.unit = 5;
             d.joint.torque = 1250;
         },
         7, local("13.00")},
        {"window tolerance",
         [](QXlib_Fastenerdata& d) {
             // A window of 1.5 below and 2.5 above a 10.00 target. Column 9 shows the exact 8.50 /
             // 12.50, while column 19 rounds halves up to 9.00 / 13.00.
             d.joint.torque = 1000;
             d.joint.tolerance_fun = 3;
             d.joint.tol_lower = 15;
             d.joint.tol_upper = 25;
         },
         9, local("8.50 N·m / 12.50 N·m")},
        {"window limits rounded",
         [](QXlib_Fastenerdata& d) {
             d.joint.torque = 1000;
             d.joint.tolerance_fun = 3;
             d.joint.tol_lower = 15;
             d.joint.tol_upper = 25;
         },
         19, local("9.00 N·m / 13.00 N·m")},
        {"torque mode 0 in mode 1", [](QXlib_Fastenerdata& d) { d.joint.tolerance_fun = 0; }, 19, "-/-"},
        {"torque mode 0 hides the result", [](QXlib_Fastenerdata& d) { d.joint.tolerance_fun = 0; }, 3, "-"},
        {"torque mode 0 in mode 3 with an angle tolerance",
         [](QXlib_Fastenerdata& d) {
             // Method 3 still has an angle tolerance, yet tolerance function 0 hides the result;
             // only method 2 keeps it.
             d.joint.method = 3;
             d.joint.tolerance_fun = 0;
         },
         3, "-"},
        {"mode 2 with an angle tolerance keeps the result",
         [](QXlib_Fastenerdata& d) {
             d.joint.method = 2;
             d.joint.tolerance_fun = 0;
         },
         3, EnumTranslator::resultText(1)},
        {"multiplier 1", [](QXlib_Fastenerdata&) {}, 20, "-"},
        {"multiplier 1.5", [](QXlib_Fastenerdata& d) { d.joint.torque_multiplier = 1.5f; }, 20, "1.50"},
        {"no fixing detection", [](QXlib_Fastenerdata&) {}, 21, "-"},
        {"fixing detection",
         [](QXlib_Fastenerdata& d) {
             // 1250 is shown as 12.50 and 300 as 30.00, joined by " / ".
             d.joint.fixing_detection = true;
             d.joint.fix_detection_torque = 1250;
             d.joint.fix_detection_angle = 300;
         },
         21, "12.50 / 30.00"},
        {"time of the epoch", [](QXlib_Fastenerdata& d) { d.time = 0; }, 16, "01.01.1970 01:00:00"},
        {"blank column", [](QXlib_Fastenerdata&) {}, 22, " "},
        {"direct: no names", [](QXlib_Fastenerdata& d) { d.joint.is_direct = true; }, 5, ""},
    };
    // Reset before each case leaves the case's row as the only one, at row 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->Reset();
        QXlib_Fastenerdata data = torqueResult();
        c.change(data);
        model->appendFastenerDataRow(data);
        ASSERT_EQ(model->rowCount(), 1);
        EXPECT_EQ(model->item(0, c.column)->data(Qt::DisplayRole).toString(), c.expected);
    }
}

// Rows added together share the texts of equal joint settings; each row still shows its own
// joint setting when the settings differ in a single value.
TEST_F(ResultModelRows, OneBatchShowsEveryResultWithItsOwnJointSetting) {
    struct Cell {
        int column;
        QString expected;
    };
    struct Case {
        const char* what;
        std::function<void(QXlib_Fastenerdata&)> change;
        std::vector<Cell> cells;
    } cases[] = {
        {"as made",
         [](QXlib_Fastenerdata&) {},
         {{7, local("12.50")}, {19, local("-10.00% / +10.00%")}, {6, "J"}}},
        {"target 0",
         [](QXlib_Fastenerdata& d) { d.joint.torque = 0; },
         {{7, "-"}, {18, local("- N·m (12.61 N·m)")}}},
        {"as made again",
         [](QXlib_Fastenerdata&) {},
         {{7, local("12.50")}, {18, local("12.50 N·m (12.61 N·m)")}, {3, EnumTranslator::resultText(1)}}},
        {"upper tolerance",
         [](QXlib_Fastenerdata& d) { d.joint.tol_upper = 200; },
         {{19, local("-10.00% / +20.00%")}}},
        {"no torque tolerance",
         [](QXlib_Fastenerdata& d) { d.joint.tolerance_fun = 0; },
         {{19, "-/-"}, {3, "-"}}},
        {"other name", [](QXlib_Fastenerdata& d) { d.joint.name = "K"; }, {{6, "K"}}},
        {"multiplier 1.5",
         [](QXlib_Fastenerdata& d) { d.joint.torque_multiplier = 1.5f; },
         {{20, "1.50"}, {7, local("18.75")}}},
        {"fixing detection",
         [](QXlib_Fastenerdata& d) {
             d.joint.fixing_detection = true;
             d.joint.fix_detection_torque = 1250;
             d.joint.fix_detection_angle = 300;
         },
         {{21, "12.50 / 30.00"}}},
        {"angle method",
         [](QXlib_Fastenerdata& d) { d.joint.method = 2; },
         {{7, "-"}, {10, local("30.00")}, {19, local("-5.00° / +5.00°")}}},
        {"angle method, lower angle tolerance",
         [](QXlib_Fastenerdata& d) {
             d.joint.method = 2;
             d.joint.tol_lower_angle = 100;
         },
         {{19, local("-10.00° / +5.00°")}}},
        {"foot-pounds", [](QXlib_Fastenerdata& d) { d.joint.unit = 2; }, {{14, "ft·lb"}}},
        {"not OK", [](QXlib_Fastenerdata& d) { d.result = 2; }, {{3, EnumTranslator::resultText(2)}}},
    };
    // Row i of the batch comes from cases[i]. Neighbouring rows differ in one value, and "as made
    // again" follows "target 0", so a text shared from a different setting would show up.
    std::vector<QXlib_Fastenerdata> batch;
    for (const Case& c : cases) {
        batch.push_back(torqueResult());
        c.change(batch.back());
    }
    // The start index 0 adds all twelve entries; a start of 1 skips the first, as the foreign-list
    // test shows.
    model->AddFastenerDataToTable(batch, 0u);
    ASSERT_EQ(model->rowCount(), static_cast<int>(std::size(cases)));
    for (int row = 0; row < model->rowCount(); ++row) {
        SCOPED_TRACE(cases[row].what);
        for (const Cell& cell : cases[row].cells) {
            EXPECT_EQ(model->item(row, cell.column)->text(), cell.expected) << "column " << cell.column;
        }
    }
}

TEST_F(ResultModelRows, CellItemsAndNumbers) {
    QXlib_Fastenerdata data = torqueResult();
    model->appendFastenerDataRow(data);
    // The id and serial cells hold unsigned numbers, not text.
    EXPECT_EQ(model->item(0, 0)->data(Qt::DisplayRole).type(), QVariant::UInt);
    EXPECT_EQ(model->item(0, 0)->data(Qt::DisplayRole).toUInt(), 7u);
    EXPECT_EQ(model->item(0, 1)->data(Qt::DisplayRole).type(), QVariant::UInt);
    for (int column = 0; column < 23; ++column) {
        EXPECT_FALSE(model->item(0, column)->isEditable());
        EXPECT_EQ(model->item(0, column)->textAlignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    }
    // The colours are kept as colours, so that their text form reads back.
    const QVariant background = model->item(0, 3)->data(Qt::BackgroundRole);
    EXPECT_EQ(background.type(), QVariant::Color);
    // Converting through name() and back checks that the stored value is a real colour whose text
    // form is white.
    EXPECT_EQ(QColor(background.value<QColor>().name()), QColor(Qt::white));
}

// The cells keep only their values; what they share is answered under the same roles, as the
// item data of the model, from a copy and after a change as well.
TEST_F(ResultModelRows, CellsAnswerAsCellsWithEveryRoleStored) {
    // Colour mode 2 with result 2 gives a red background (227, 30, 36) and white text.
    model->setResultColourMode(2);
    QXlib_Fastenerdata data = torqueResult();
    data.result = 2;
    model->appendFastenerDataRow(data);
    const QMap<int, QVariant> expected = {
        {Qt::DisplayRole, QStringLiteral("S")},
        {Qt::TextAlignmentRole, 0x84},
        {Qt::BackgroundRole, QColor(227, 30, 36)},
        {Qt::ForegroundRole, QColor(Qt::white)},
    };
    // Exactly four roles are stored. Column 5 shows the sequence name, and 0x84 is AlignHCenter
    // (0x4) combined with AlignVCenter (0x80).
    EXPECT_EQ(model->itemData(model->index(0, 5)), expected);
    // Not editable, matching the editable checks of the other tests.
    EXPECT_EQ(model->item(0, 5)->flags(),
              Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);

    std::unique_ptr<QStandardItem> copy(model->item(0, 8)->clone());
    EXPECT_EQ(copy->text(), local("12.61"));
    EXPECT_EQ(copy->data(NumericSortRole).toFloat(), 12.61f);
    EXPECT_EQ(copy->background().color(), QColor(227, 30, 36));

    // A value set later replaces the number the cell sorts by; a colour set later wins.
    std::vector<QVector<int>> changes;
    QObject::connect(model.get(), &QAbstractItemModel::dataChanged,
                     [&changes](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                         changes.push_back(roles);
                     });
    // Setting the same text twice emits dataChanged only once, and the background emits it once
    // more, which gives two changes.
    model->item(0, 8)->setText(QStringLiteral("7"));
    model->item(0, 8)->setText(QStringLiteral("7"));
    model->item(0, 8)->setBackground(QColor(Qt::blue));
    EXPECT_EQ(changes.size(), 2u) << "an equal value changes nothing";
    EXPECT_EQ(model->item(0, 8)->text(), "7");
    // The new text drops the sort number; it is not parsed from "7".
    EXPECT_FALSE(model->item(0, 8)->data(NumericSortRole).isValid());
    EXPECT_EQ(model->item(0, 8)->data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::blue));
    // The colour set on column 8 leaves its neighbour red.
    EXPECT_EQ(model->item(0, 7)->data(Qt::BackgroundRole).value<QColor>(), QColor(227, 30, 36));
}

// Central European time: summer time from 31 March 2024 01:00 UTC to 27 October 2024 01:00 UTC;
// before 1970 without summer time.
TEST_F(ResultModelRows, TimesInLocalTimeAcrossTheSummerTimeChanges) {
    const struct {
        qint64 seconds;
        const char* shown;
    } cases[] = {
        {1711846799, "31.03.2024 01:59:59"},  // 00:59:59 UTC
        {1711846800, "31.03.2024 03:00:00"},  // 01:00:00 UTC
        {1729989000, "27.10.2024 02:30:00"},  // 00:30 UTC, summer time
        {1729992600, "27.10.2024 02:30:00"},  // 01:30 UTC, winter time
        {2145916799, "01.01.2038 00:59:59"}, {2215987200, "22.03.2040 01:00:00"},
        {-3600, "01.01.1970 00:00:00"},
    };
    // The time goes through the single-record AddFastenerDataToTable. The cases cover both
    // summer-time changes: the hour jump at the end of March and the repeated 02:30 in October.
    // They also include times after 2037 and one before the epoch.
    for (const auto& c : cases) {
        model->Reset();
        QXlib_Fastenerdata data = torqueResult();
        data.time = c.seconds;
        model->AddFastenerDataToTable(data);
        ASSERT_EQ(model->rowCount(), 1);
        EXPECT_EQ(model->item(0, 16)->text(), QString::fromLatin1(c.shown)) << c.seconds;
    }
}

TEST_F(ResultModelRows, ToleranceLimitRoundsHalvesUpwards) {
    // Halves round towards plus infinity: 2.5 gives 3, but -2.5 gives -2.
    EXPECT_EQ(mdl_FastenerData::toleranceLimit(true, 0, 2.5f), 3.0f);
    EXPECT_EQ(mdl_FastenerData::toleranceLimit(true, 0, -2.5f), -2.0f);
    // With true the base counts: 10 + (-1.5) = 8.5 rounds to 9. With false the result is 2, which
    // neither adds the base nor keeps the sign.
    EXPECT_EQ(mdl_FastenerData::toleranceLimit(false, 10, -1.5f), 2.0f);
    EXPECT_EQ(mdl_FastenerData::toleranceLimit(true, 10, -1.5f), 9.0f);
}

// Mode 2 colours only result 2 (red with white text). Mode 3 gives red for results 2 and 3 and
// green for 1, mode 1 gives green for result 1 only, and modes 0 and 7 stay white. Every column
// carries the same colours.
TEST_F(ResultModelRows, ColoursByResultAndMode) {
    struct Case {
        int mode;
        int result;
        QColor background;
        QColor text;
    } cases[] = {
        {2, 2, QColor(227, 30, 36), Qt::white},
        {2, 1, Qt::white, Qt::black},
        {3, 3, Qt::red, Qt::black},
        {3, 2, Qt::red, Qt::black},
        {3, 1, Qt::green, Qt::black},
        {1, 1, Qt::green, Qt::black},
        {1, 2, Qt::white, Qt::black},
        {0, 2, Qt::white, Qt::black},
        {7, 2, Qt::white, Qt::black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " result " + std::to_string(c.result));
        model->Reset();
        model->setResultColourMode(c.mode);
        QXlib_Fastenerdata data = torqueResult();
        data.result = c.result;
        model->appendFastenerDataRow(data);
        for (int column = 0; column < 23; ++column) {
            EXPECT_EQ(model->item(0, column)->data(Qt::BackgroundRole).value<QColor>(), c.background)
                << column;
            EXPECT_EQ(model->item(0, column)->data(Qt::ForegroundRole).value<QColor>(), c.text) << column;
        }
    }
}

using ResultModelRefreshing = FastenerData;

TEST_F(ResultModelRefreshing, AnEmptyDatabaseOnlyFinishes) {
    model->Refresh();
    // The model's own connections run first: its display reports the change, then the
    // finished signal reaches the test.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"changed", "finished"}));
    // Even with no rows, the 23 columns are present after a refresh.
    EXPECT_EQ(model->columnCount(), 23);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(model->hasData());
}

TEST_F(ResultModelRefreshing, OnlyNewResultsAreLoadedAndAppended) {
    store({20100, 20200, 20300, 20400, 20500});
    // Removing id 3 straight from the database leaves a gap the refresh must skip.
    raw->exec("delete from joint_data where id=3");
    model->Refresh();
    EXPECT_EQ(shownIds(), (std::vector<uint>{1, 2, 4, 5}));
    // A load that finds rows reports "new" with their count between two changes.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"changed", "new(4)", "changed", "finished"}));

    store({20600});
    model->Refresh();
    // firstNewRecord is the row where the latest new rows begin. After a refresh without new rows
    // it equals the row count (5).
    EXPECT_EQ(model->firstNewRecord(), 4);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"changed", "new(1)", "changed", "finished"}));
    EXPECT_EQ(shownIds(), (std::vector<uint>{1, 2, 4, 5, 6}));

    model->Refresh();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"changed", "finished"}));
    EXPECT_EQ(model->firstNewRecord(), 5);
    EXPECT_EQ(model->rowCount(), 5);

    // The highest id goes: the next refresh loads above the one before it.
    model->removeFastenerDataById(6);
    EXPECT_EQ(shownIds(), (std::vector<uint>{1, 2, 4, 5}));
    // Copies result 5 under the removed id 6, with a later time, so that it counts as a new
    // result.
    raw->exec(
        "insert into joint_data (id, serno, time, max_torque, max_angle, sequence_id, settings_id, result) "
        "select 6, serno, time + 100, max_torque, max_angle, sequence_id, settings_id, result from "
        "joint_data where id=5");
    model->Refresh();
    EXPECT_EQ(shownIds(), (std::vector<uint>{1, 2, 4, 5, 6}));
}

TEST_F(ResultModelRefreshing, AResultInFootPoundsShowsItsUnit) {
    store({10000}, 2);
    model->Refresh();
    ASSERT_EQ(model->rowCount(), 1);
    // 10000 thousandths on J2 (unit 2) is 10 N·m, shown as 7.38.
    EXPECT_EQ(model->item(0, 8)->text(), local("7.38")) << "10 N·m in ft·lb";
    EXPECT_EQ(model->item(0, 14)->text(), "ft·lb");
}

TEST_F(ResultModelRefreshing, ADatabaseErrorChangesNothing) {
    store({20100, 20200});
    model->Refresh();
    const int first = model->firstNewRecord();
    takeEvents();
    // Without the table the load fails: only error 18 is emitted, with neither "changed" nor
    // "finished".
    raw->exec("alter table joint_data rename to joint_data_away");
    model->Refresh();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"error(18)"}));
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->firstNewRecord(), first);
    raw->exec("alter table joint_data_away rename to joint_data");
    store({20300});
    model->Refresh();
    // The failed load did not advance the last loaded id, so result 3 still loads after the table
    // is back.
    EXPECT_EQ(shownIds(), (std::vector<uint>{1, 2, 3})) << "the last id stayed";
}

using ResultModelAdding = FastenerData;

TEST_F(ResultModelAdding, SingleAndForeignListAdds) {
    store({20100, 20200});
    model->Refresh();
    takeEvents();
    QXlib_Fastenerdata held = model->records()[0];
    // A record with an id already held adds no row and emits nothing.
    model->AddFastenerDataToTable(held);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(model->rowCount(), 2);

    QXlib_Fastenerdata other = torqueResult();
    other.get_StoreAdapter().id = 40;
    model->AddFastenerDataToTable(other);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"changed"}));
    EXPECT_EQ(model->rowCount(), 3);
    // The single add also keeps the record, so it can be found by its id, 40; id 41 cannot.
    ASSERT_NE(model->fastenerDataById(40), nullptr);
    EXPECT_EQ(model->fastenerDataById(40)->serno, 4711);
    EXPECT_EQ(model->fastenerDataById(41), nullptr);

    // A foreign list adds rows from a position, without signals and without records.
    std::vector<QXlib_Fastenerdata> list = {torqueResult(), torqueResult(), torqueResult()};
    // From start 1, two of the three entries become rows. records() stays at three: two from the
    // refresh plus record 40.
    model->AddFastenerDataToTable(list, 1u);
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(model->records().size(), 3u);
}

TEST_F(ResultModelAdding, MoreNewEntriesThanRecordsBuildNothing) {
    store({20100});
    model->Refresh();
    takeEvents();
    // The model reacts to its own signal. With five new entries claimed but one record held, it
    // builds no rows beyond the one from the refresh.
    emit model->newDataAddedFromWrench(5);
    EXPECT_EQ(model->rowCount(), 1);
}

TEST_F(ResultModelAdding, ReloadThenDisplayRebuildsAndResetEmpties) {
    store({20100, 20200});
    model->Refresh();
    takeEvents();
    // Reload empties the rows and emits "reset" but keeps the records, so hasData stays true.
    model->Reload();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"reset"}));
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_TRUE(model->hasData());
    model->DisplayFastenerData();
    EXPECT_EQ(shownIds(), (std::vector<uint>{1, 2}));

    // Reset emits nothing of its own and clears the records and firstNewRecord as well.
    model->Reset();
    EXPECT_TRUE(takeEvents().size() == 1u) << "only the display's change before";
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(model->hasData());
    EXPECT_EQ(model->firstNewRecord(), 0);
}

using ResultModelRemoving = FastenerData;

TEST_F(ResultModelRemoving, ListsOfIdsAndIndexes) {
    store({20100, 20200, 20300, 20400});
    model->Refresh();
    takeEvents();
    // An empty list still emits "changed" then "removed".
    model->RemoveFastenerData(QList<int>());
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"changed", "removed"}));
    EXPECT_EQ(model->rowCount(), 4);

    // These are record ids, not rows: id 0 does not exist and id 2 goes, in the table and in the
    // database.
    model->RemoveFastenerData(QList<int>{0, 2});
    EXPECT_EQ(shownIds(), (std::vector<uint>{1, 3, 4}));
    EXPECT_EQ(count("select count(*) from joint_data"), 3);

    // Indexes of the id column are read with the edit role.
    model->RemoveFastenerData(QModelIndexList{model->index(0, 0), model->index(2, 0)});
    EXPECT_EQ(shownIds(), (std::vector<uint>{3}));
    EXPECT_EQ(count("select count(*) from joint_data"), 1);
}

TEST_F(ResultModelRemoving, ARefusedDeletionKeepsItsRowAndTheOthersGo) {
    store({20100, 20200, 20300});
    model->Refresh();
    takeEvents();
    // The trigger aborts only the deletion of id 2, so the database refuses that one row.
    raw->exec(
        "create trigger keep before delete on joint_data when old.id=2 "
        "begin select raise(abort, 'kept'); end");
    model->RemoveFastenerData(QList<int>{1, 2, 3});
    // The refused deletion emits error 18 first. Id 2 keeps its row and its record, while ids 1
    // and 3 leave the database.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"error(18)", "changed", "removed"}));
    EXPECT_EQ(shownIds(), (std::vector<uint>{2}));
    ASSERT_NE(model->fastenerDataById(2), nullptr);
    EXPECT_EQ(count("select count(*) from joint_data"), 1);
}

}  // namespace
