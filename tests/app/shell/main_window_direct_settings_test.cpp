// The connected wrench's direct-mode joint on the summary panel and on its family's direct
// page, and the unit lists of those pages: the real window offscreen, the device record put into
// its real state machine as a complete read leaves it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QToolButton>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "ProcessWide.h"
#include "app/shell/direct_settings_window.h"
#include "presentation/OptionTables.h"
#include "support/qt_print.h"
#include "support/recording_translator.h"
#include "ui_MainWindow.h"

namespace {

using directtest::WindowTest;
using testsupport::DeviceRecord;

const QString kNm = QString::fromUtf8("N·m");
// Expected text of the fourth entry that the torque and angle evaluation lists gain when the
// window evaluation is offered. Tests compare it with item 3 of those lists and translate it in
// the app_Quelvix context.
const QString kWindowText = QStringLiteral("Fenster");

// The expected texts here are UTF-8 source literals holding signs such as the middle dot and the
// degree sign. They must be decoded as UTF-8; fromLatin1, which the plain ASCII widget names use,
// would split each sign into two characters.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A type-22 847 (firmware 1.4.0, size 22: 10 to 100 N·m) whose direct-mode joint is a
// torque-only Peak joint of 50 N·m without evaluation.
DeviceRecord wrench847() {
    DeviceRecord record;
    record.typeCode = 22;
    record.firmware = {1, 4, 0};
    record.deviceType = 22;
    QXlib::QXlib_Joint& j = record.direct;
    j.unit = 0;
    j.mode = 2;
    j.method = 1;
    // Hundredths: 5000 is shown as the 50 N·m target. The torque tolerances in later cases are
    // measured against this 50.
    j.torque = 5000;
    // Tenths of a degree: 300 appears as the 30 ° target angle once the method includes angle.
    j.angle = 300;
    // Also hundredths: 1000 shows as the 10 N·m snug point, but only on angle methods. Torque-only
    // joints show "---" there.
    j.joining_torque = 1000;
    // 17.5 selects entry 0 of the extension list. The cases show that 25 and 55 select entries 1
    // and 2, and any other length selects the user entry and writes the length.
    j.extension = 17.5f;
    // Both evaluation functions start at zero, so the summary shows no limits until a case sets a
    // tolerance function.
    j.tolerance_fun = 0;
    j.tolerance_fun_angle = 0;
    return record;
}

// Keeps the 847 joint and changes only the two codes that pick the family page. The tests pair 19
// with 17 for the 846 page, 24 with 6 for the 35QK2, 3 with the 874 sizes, and 96 with 29 for the
// Ravenquill.
DeviceRecord wrenchOfType(int typeCode, QXlib::Device_Type deviceType) {
    DeviceRecord record = wrench847();
    record.typeCode = typeCode;
    record.deviceType = deviceType;
    return record;
}

// ---- unit lists ---------------------------------------------------------------------------

struct UnitEntry {
    // The item text as the combo shows it, after translation.
    QString text;
    // The unit code stored as Qt::UserRole data. The tests expect it, not the row, to identify the
    // unit, because the rows differ from list to list.
    int code;
};

// Collects text and code in row order, so a comparison also checks the order of the entries.
std::vector<UnitEntry> entries(QComboBox* combo) {
    std::vector<UnitEntry> list;
    for (int i = 0; i < combo->count(); ++i) {
        list.push_back({combo->itemText(i), combo->itemData(i, Qt::UserRole).toInt()});
    }
    return list;
}

// Needed for EXPECT_EQ on vectors of entries; both the text and the code must match.
bool operator==(const UnitEntry& a, const UnitEntry& b) {
    return a.text == b.text && a.code == b.code;
}

// googletest finds this through argument-dependent lookup in the same namespace. A failing
// comparison then prints entries as text=code instead of raw bytes.
void PrintTo(const UnitEntry& e, std::ostream* out) {
    *out << e.text.toStdString() << "=" << e.code;
}

// The 846 list puts ft·lb (code 2) before in·lb (code 1), so on that page the row and the code
// differ. Codes 4 and 5 appear only on the 35QK2 and Ravenquill lists, and code 3 appears in none.
const std::vector<std::pair<QString, std::vector<UnitEntry>>> kUnitLists = {
    {QStringLiteral("cmb_DirectUnit"), {{u("N·m"), 0}, {u("in·lb"), 1}, {u("ft·lb"), 2}}},
    {QStringLiteral("cmb_DirectUnit846"), {{u("N·m"), 0}, {u("ft·lb"), 2}, {u("in·lb"), 1}}},
    {QStringLiteral("cmb_DirectUnit874"), {{u("N·m"), 0}, {u("in·lb"), 1}, {u("ft·lb"), 2}}},
    {QStringLiteral("cmb_DirectMeasUnit35QK2"),
     {{u("N·m"), 0}, {u("in·lb"), 1}, {u("ft·lb"), 2}, {u("cN·m"), 4}}},
    {QStringLiteral("cmb_DirectUnitRavenquill"),
     {{u("N·m"), 0}, {u("in·lb"), 1}, {u("ft·lb"), 2}, {u("cN·m"), 4}, {u("in·oz"), 5}}},
};

TEST_F(WindowTest, UnitListsCarryTheUnitCodeBesideTheirNames) {
    for (const auto& list : kUnitLists) {
        // The widget name is streamed into the failure message, so a mismatch names the list it
        // came from.
        EXPECT_EQ(entries(widget<QComboBox>(list.first)), list.second) << list.first.toStdString();
    }
    // The middle dot is U+00B7, not a bullet or a full stop.
    const QChar nm[] = {QChar('N'), QChar(0x00B7), QChar('m')};
    // A plain literal comparison would pass even if both sides held a lookalike sign, so the
    // expected text is built from explicit code points.
    EXPECT_EQ(widget<QComboBox>(QStringLiteral("cmb_DirectUnit"))->itemText(0), QString(nm, 3));
}

// The names come from the language in force when the window is built, in the window's own
// translation context, and stay when the language changes later.
class UnitNamesTest : public WindowTest {
protected:
    // The translator must exist before WindowTest::SetUp builds the window, because the unit names
    // are taken from the language in force at that moment.
    void SetUp() override {
        translator = std::make_unique<testsupport::RecordingTranslator>();
        // The source text must be the exact UTF-8 name with U+00B7 for the lookup to match.
        translator->setTranslation(QStringLiteral("app_Quelvix"), u("in·lb"), QStringLiteral("inch-pound"));
        WindowTest::SetUp();
    }
    void TearDown() override {
        // The window is torn down first, so the translator outlives every widget that might still
        // look up a text.
        WindowTest::TearDown();
        translator.reset();
    }
    std::unique_ptr<testsupport::RecordingTranslator> translator;
};

TEST_F(UnitNamesTest, AreTranslatedOnceWhenTheWindowIsBuilt) {
    auto* combo = widget<QComboBox>(QStringLiteral("cmb_DirectUnit846"));
    // Row 2 is in·lb, because the 846 order is N·m, ft·lb, in·lb.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("inch-pound"));

    // A new translation followed by a full retranslateUi call must neither refill the lists
    // (checked through the counts) nor rename the entry made at build time.
    translator->setTranslation(QStringLiteral("app_Quelvix"), u("in·lb"), QStringLiteral("pouce-livre"));
    app_QuelvixTestAccess::form(*window)->retranslateUi(window.get());
    for (const auto& list : kUnitLists) {
        EXPECT_EQ(widget<QComboBox>(list.first)->count(), static_cast<int>(list.second.size()))
            << list.first.toStdString();
    }
    EXPECT_EQ(combo->itemText(2), QStringLiteral("inch-pound"));
}

// Works on the process-wide unitNames map directly, without a window. It starts from a cleared map
// so names left by other tests cannot affect the counts.
TEST(UnitCombo, FillsByCodeAppendsAndLeavesNoComboAlone) {
    clearProcessWideObjects();
    createUnitNames();
    QComboBox combo;
    combo.addItem(QStringLiteral("before"));

    // Code 3 has no name, yet it is still appended after the existing item with empty text, data 3
    // and no icon. The map gains an empty entry for it.
    fillUnitCombo({3}, &combo);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QString());
    EXPECT_EQ(combo.itemData(1), QVariant(3));
    EXPECT_TRUE(combo.itemIcon(1).isNull());
    EXPECT_TRUE(unitNames.contains(3)) << "a code without a name gains an empty name";
    EXPECT_EQ(unitNames.value(3), QString());

    // Filling twice appends twice: 1 existing + 1 from code 3 + 3 + 3 = 8 items. Rows 2–4 and 5–7
    // carry the same names in TorqueUnits846 order, so the function never clears or deduplicates.
    fillUnitCombo(TorqueUnits846, &combo);
    fillUnitCombo(TorqueUnits846, &combo);
    ASSERT_EQ(combo.count(), 8);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("before"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(combo.itemText(2 + i), combo.itemText(5 + i));
        EXPECT_EQ(combo.itemData(2 + i), QVariant(TorqueUnits846[i]));
        EXPECT_EQ(combo.itemData(5 + i), QVariant(TorqueUnits846[i]));
    }

    // The call with a null combo comes after the real fills. The test only requires that it
    // returns.
    fillUnitCombo(TorqueUnits847, nullptr);
    // Cleared again so the empty name added for code 3 does not carry over into later tests in the
    // process.
    clearProcessWideObjects();
}

// ---- firmware and unit selection ----------------------------------------------------------

struct FirmwareCase {
    std::array<uint8_t, 3> firmware;
    // Expected result of firmwareAtLeast(2, 5, 0) for this version.
    bool atLeast250;
};

class FirmwareTest : public WindowTest, public ::testing::WithParamInterface<FirmwareCase> {};

TEST_P(FirmwareTest, ComparesMajorMinorPatchInOrder) {
    DeviceRecord record = wrench847();
    record.firmware = GetParam().firmware;
    testsupport::putDeviceRecord(window->machine(), record);
    EXPECT_EQ(window->firmwareAtLeast(2, 5, 0), GetParam().atLeast250);
}

INSTANTIATE_TEST_SUITE_P(Versions, FirmwareTest,
                         ::testing::Values(FirmwareCase{{3, 0, 0}, true}, FirmwareCase{{2, 5, 0}, true},
                                           FirmwareCase{{2, 6, 0}, true}, FirmwareCase{{2, 5, 1}, true},
                                           FirmwareCase{{2, 4, 9}, false}, FirmwareCase{{1, 9, 9}, false},
                                           // Version bytes are unsigned.
                                           FirmwareCase{{200, 0, 0}, true},
                                           FirmwareCase{{2, 4, 255}, false}));

// The unit of the joint is looked up among the items' UserRole data, not among row numbers. A code
// the list lacks selects row 0. For example, unit 1 on the 846 list lands on row 2 and unit 4 on
// the 847 list lands on row 0.
TEST_F(WindowTest, SelectUnitInComboGoesByTheItemDataOrToTheFirstEntry) {
    struct Case {
        int unit;
        const char* combo;
        int entry;
    };
    const Case cases[] = {
        {1, "cmb_DirectUnit846", 2},       {2, "cmb_DirectUnit846", 1},
        {4, "cmb_DirectUnit", 0},          {5, "cmb_DirectUnitRavenquill", 4},
        {4, "cmb_DirectMeasUnit35QK2", 3}, {3, "cmb_DirectUnitRavenquill", 0},  // ft·oz is offered nowhere
    };
    for (const Case& c : cases) {
        auto* combo = widget<QComboBox>(QString::fromLatin1(c.combo));
        // The combo is preset to its last row, or to row 0 when the last row is the expected one.
        // That way the expected index can only come from the call.
        combo->setCurrentIndex(combo->count() - 1 == c.entry ? 0 : combo->count() - 1);
        DeviceRecord record = wrench847();
        record.direct.unit = c.unit;
        testsupport::putDeviceRecord(window->machine(), record);
        window->selectUnitInCombo(combo);
        EXPECT_EQ(combo->currentIndex(), c.entry) << c.combo << " unit " << c.unit;
    }
    // A null combo is accepted and must simply return.
    window->selectUnitInCombo(nullptr);
}

// ---- the 847 page ----------------------------------------------------------------------------

struct PageCase {
    // Used as the suffix of the generated test name, so each case needs a unique, identifier-like
    // name.
    const char* name;
    // Edits a fresh wrench847 record before it is shown.
    std::function<void(DeviceRecord&)> change;
    // For combo boxes the expected text is the current index as a number, as the "-1" in the 874
    // cases shows.
    std::vector<std::pair<const char*, const char*>> shows;  // widget, what it shows (UTF-8)
};

// Prints only the name, because the std::function member cannot be printed.
void PrintTo(const PageCase& c, std::ostream* out) {
    *out << c.name;
}

class Page847Test : public WindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(Page847Test, ShowsTheJointOnTheSummaryAndThePage) {
    DeviceRecord record = wrench847();
    // Each case starts from the base joint, so only the fields it touches differ.
    GetParam().change(record);
    show(record);
    for (const auto& expected : GetParam().shows) {
        EXPECT_EQ(shown(QString::fromLatin1(expected.first)), u(expected.second)) << expected.first;
    }
}

// 50 and 100 are shown as 5 and 10. Mode 2 gives absolute limits (combo entry 1) and mode 1 gives
// percentages (entry 2). Mode 3 subtracts them from and adds them to the 50 N·m target, giving the
// 45 and 60 N·m window (entry 3). The tolerance code and the combo row differ except for modes 0
// and 3.
void torqueTolerances(DeviceRecord& r, int mode) {
    r.direct.tolerance_fun = mode;
    r.direct.tol_lower = 50;
    r.direct.tol_upper = 100;
}

// Switches to the torque-and-angle method so both target angle and angle limits appear. Note the
// order: the upper limit comes before the lower one. Absolute values are tenths rounded half up,
// so 24 and 14 show as 2 ° and 1 °, and 25 and 15 as 3 ° and 2 °.
void angleTolerances(DeviceRecord& r, int mode, int upper, int lower) {
    r.direct.method = 3;
    r.direct.tolerance_fun_angle = mode;
    r.direct.tol_upper_angle = upper;
    r.direct.tol_lower_angle = lower;
}

const PageCase kPage847Cases[] = {
    {"WindowAroundTheTarget",
     [](DeviceRecord& r) { torqueTolerances(r, 3); },
     {{"lbl_TorqueLower", "45 N·m"},
      {"lbl_TorqueUpper", "60 N·m"},
      {"dspn_TorqueEvalLowerLimit", "45"},
      {"dspn_TorqueEvalUpperLimit", "60"},
      {"cmb_TorqueEvalMode", "3"},
      {"lbl_TargetTorque", "50 N·m"},
      {"dspn_TargetTorque", "50"},
      {"lbl_MeasMode", "Moment"},
      {"cmb_MeasurementMode", "0"},
      {"lbl_TargetAngle", "---"},
      {"lbl_SnugPoint", "---"}}},
    {"AbsoluteTolerances",
     [](DeviceRecord& r) { torqueTolerances(r, 2); },
     {{"lbl_TorqueLower", "5 N·m"},
      {"lbl_TorqueUpper", "10 N·m"},
      {"dspn_TorqueEvalLowerLimit", "5"},
      {"dspn_TorqueEvalUpperLimit", "10"},
      {"cmb_TorqueEvalMode", "1"}}},
    {"RelativeTolerances",
     [](DeviceRecord& r) { torqueTolerances(r, 1); },
     {{"lbl_TorqueLower", "5 %"}, {"lbl_TorqueUpper", "10 %"}, {"cmb_TorqueEvalMode", "2"}}},
    {"NoTorqueEvaluation",
     [](DeviceRecord& r) { torqueTolerances(r, 0); },
     {{"lbl_TorqueLower", "---"}, {"lbl_TorqueUpper", "---"}, {"cmb_TorqueEvalMode", "0"}}},
    {"AngleOnlyShowsNoTorqueLimitsButTheirSuffix",
     [](DeviceRecord& r) {
         // Absolute torque tolerances are set, yet the angle-only method suppresses the values and
         // keeps only the unit suffix on both labels.
         torqueTolerances(r, 2);
         r.direct.method = 2;
     },
     {{"lbl_TorqueLower", "--- N·m"},
      {"lbl_TorqueUpper", "--- N·m"},
      {"lbl_MeasMode", "Winkel"},
      {"cmb_MeasurementMode", "1"},
      {"lbl_TargetTorque", "---"},
      {"lbl_TargetAngle", "30 °"},
      {"dspn_TargetAngle", "30"},
      {"lbl_SnugPoint", "10 N·m"},
      {"dspn_SnugPoint", "10"}}},
    {"AbsoluteAngleToleranceBelowAHalfRoundsDown",
     [](DeviceRecord& r) { angleTolerances(r, 2, 24, 14); },
     {{"lbl_AngleUpper", "2 °"},
      {"lbl_AngleLower", "1 °"},
      {"dspn_AngleEvalUpperLimit", "2"},
      {"dspn_AngleEvalLowerLimit", "1"},
      {"cmb_AngleEvalMode", "1"},
      {"lbl_MeasMode", "Moment/Winkel"},
      {"cmb_MeasurementMode", "2"},
      {"lbl_TargetTorque", "50 N·m"},
      {"lbl_TargetAngle", "30 °"}}},
    {"AbsoluteAngleToleranceOfAHalfRoundsUp",
     [](DeviceRecord& r) { angleTolerances(r, 2, 25, 15); },
     {{"lbl_AngleUpper", "3 °"}, {"lbl_AngleLower", "2 °"}}},
    {"AngleWindowAroundTheTargetAngle",
     [](DeviceRecord& r) {
         // Method 4 is angle first with torque. In mode 3 the window is 30 + 5 = 35 ° and 30 − 4.0
         // = 26 ° around the target angle.
         angleTolerances(r, 3, 50, 40);
         r.direct.method = 4;
     },
     {{"lbl_AngleUpper", "35 °"},
      {"lbl_AngleLower", "26 °"},
      {"dspn_AngleEvalUpperLimit", "35"},
      {"dspn_AngleEvalLowerLimit", "26"},
      {"cmb_AngleEvalMode", "3"},
      {"lbl_MeasMode", "Winkel/Moment"},
      {"cmb_MeasurementMode", "3"},
      {"lbl_SnugPoint", "10 N·m"}}},
    {"RelativeAngleTolerance",
     [](DeviceRecord& r) { angleTolerances(r, 1, 100, 45); },
     {{"lbl_AngleUpper", "10 %"}, {"lbl_AngleLower", "5 %"}, {"cmb_AngleEvalMode", "2"}}},
    {"TorqueOnlyShowsNoAngleLimitsButTheirSuffix",
     [](DeviceRecord& r) {
         // Absolute angle limits are set, but with the torque-only method the labels show "--- °".
         // The evaluation combo still reflects the stored mode (row 1).
         angleTolerances(r, 2, 50, 50);
         r.direct.method = 1;
     },
     {{"lbl_AngleUpper", "--- °"}, {"lbl_AngleLower", "--- °"}, {"cmb_AngleEvalMode", "1"}}},
    {"UndefinedMethod",
     [](DeviceRecord& r) { r.direct.method = 5; },
     {{"lbl_MeasMode", "???"}, {"cmb_MeasurementMode", "0"}}},
    {"InvalidMethod",
     [](DeviceRecord& r) { r.direct.method = 0; },
     {{"lbl_MeasMode", "Ungültig"}, {"cmb_MeasurementMode", "0"}}},
    {"Peak",
     [](DeviceRecord& r) { r.direct.mode = 2; },
     {{"lbl_FuncMode", "Peak"}, {"cmb_MeasMode847", "1"}}},
    {"Track",
     [](DeviceRecord& r) { r.direct.mode = 1; },
     {{"lbl_FuncMode", "Track"}, {"cmb_MeasMode847", "2"}}},
    {"Triggering",
     [](DeviceRecord& r) { r.direct.mode = 3; },
     {{"lbl_FuncMode", "Auslösend"}, {"cmb_MeasMode847", "0"}}},
    {"InvalidFunctionMode", [](DeviceRecord& r) { r.direct.mode = 0; }, {{"lbl_FuncMode", "Ungültig"}}},
    {"FootPounds",
     [](DeviceRecord& r) { r.direct.unit = 2; },
     {{"cmb_DirectUnit", "2"}, {"lbl_TargetTorque", "50 ft·lb"}}},
    {"PrewarningThreshold", [](DeviceRecord& r) { r.direct.attention = 70; }, {{"spn_Prewarning", "70"}}},
    {"StandardExtensionWithinAThousandth",
     [](DeviceRecord& r) { r.direct.extension = 17.5004f; },
     {{"cmb_Extension", "0"}}},
    {"Extension25", [](DeviceRecord& r) { r.direct.extension = 25.0f; }, {{"cmb_Extension", "1"}}},
    {"Extension55", [](DeviceRecord& r) { r.direct.extension = 55.0f; }, {{"cmb_Extension", "2"}}},
    {"UserExtension",
     [](DeviceRecord& r) { r.direct.extension = 17.502f; },
     {{"cmb_Extension", "3"}, {"dspn_Extension", "17.5"}}},
    // A unit that the 847 list does not offer selects its first entry.
    {"FootOunces",
     [](DeviceRecord& r) { r.direct.unit = 3; },
     {{"cmb_DirectUnit", "0"}, {"lbl_TargetTorque", "50 N·m"}}},
    {"UnknownUnit",
     [](DeviceRecord& r) { r.direct.unit = 9; },
     {{"cmb_DirectUnit", "0"}, {"lbl_TargetTorque", "50 N·m"}}},
};

// The name generator turns each case's name into the test's suffix instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Joints, Page847Test, ::testing::ValuesIn(kPage847Cases),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- the window evaluation --------------------------------------------------------------------

QStringList texts(QComboBox* combo) {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
    return list;
}

// Type 22 offers the window entry from firmware 1.4.0 and type 20 only from 2.5.0. Showing the
// same record twice must not add a second entry, and a later record without support removes it
// again. When offered, the entry is row 3 with data 3, matching tolerance mode 3.
TEST_F(WindowTest, TheWindowEvaluationFollowsTheFirmwareOfThe847) {
    struct Case {
        int typeCode;
        std::array<uint8_t, 3> firmware;
        bool offered;
    };
    const Case cases[] = {
        {22, {1, 3, 9}, false}, {22, {1, 4, 0}, true},  {22, {1, 4, 0}, true},  // a second read adds none
        {20, {2, 4, 9}, false},                                                 // the entry goes again
        {20, {2, 5, 0}, true},  {20, {1, 4, 0}, false},
    };
    // The German texts are the untranslated names of the three fixed entries.
    const QStringList withoutWindow = {QStringLiteral("Keine Bewertung"), QStringLiteral("Absolut"),
                                       QStringLiteral("Relativ")};
    const QStringList withWindow = withoutWindow + QStringList{kWindowText};
    // All cases run on one window in sequence, so each expectation also depends on what the
    // previous record left in the lists.
    for (const Case& c : cases) {
        DeviceRecord record = wrench847();
        record.typeCode = c.typeCode;
        record.firmware = c.firmware;
        show(record);
        for (const char* name : {"cmb_TorqueEvalMode", "cmb_AngleEvalMode"}) {
            auto* combo = widget<QComboBox>(QString::fromLatin1(name));
            EXPECT_EQ(texts(combo), c.offered ? withWindow : withoutWindow)
                << name << " type " << c.typeCode << " firmware " << int(c.firmware[0]) << "."
                << int(c.firmware[1]) << "." << int(c.firmware[2]);
            if (c.offered) {
                EXPECT_EQ(combo->itemData(3), QVariant(3));
                EXPECT_TRUE(hasWindowEntry(combo));
            } else {
                EXPECT_FALSE(hasWindowEntry(combo));
            }
        }
    }
    // Without a combo there is no entry to find.
    EXPECT_FALSE(hasWindowEntry(nullptr));
}

// Firmware 1.3.9 offers no window entry, so a joint whose torque and angle functions are both mode
// 3 matches no item data, and both lists end with no current row.
TEST_F(WindowTest, AWindowJointWithoutTheEntryLeavesTheListWithoutACurrentEntry) {
    DeviceRecord record = wrench847();
    record.firmware = {1, 3, 9};
    torqueTolerances(record, 3);
    record.direct.method = 3;
    record.direct.tolerance_fun_angle = 3;
    show(record);
    EXPECT_EQ(widget<QComboBox>(QStringLiteral("cmb_TorqueEvalMode"))->currentIndex(), -1);
    EXPECT_EQ(widget<QComboBox>(QStringLiteral("cmb_AngleEvalMode"))->currentIndex(), -1);
    // The limits are those of the window all the same.
    EXPECT_EQ(shown(QStringLiteral("lbl_TorqueLower")), u("45 N·m"));
}

// The Ravenquill lists gain the entry once and keep it; a language change renames it and adds
// no other.
class RavenquillWindowEntryTest : public WindowTest {
protected:
    // The translator is created before the window for the same reason as in UnitNamesTest. Here it
    // starts empty, so the first lists hold the German names.
    void SetUp() override {
        translator = std::make_unique<testsupport::RecordingTranslator>();
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        translator.reset();
    }
    std::unique_ptr<testsupport::RecordingTranslator> translator;
};

TEST_F(RavenquillWindowEntryTest, IsAddedOnceAndRenamedInTheNewLanguage) {
    DeviceRecord record = wrenchOfType(96, 29);
    record.direct.torque = 5000;
    auto* torque = widget<QComboBox>(QStringLiteral("cmb_TorqueEvalModeRavenquill"));
    auto* angle = widget<QComboBox>(QStringLiteral("cmb_AngleEvalModeRavenquill"));
    // The second show checks that the entry is appended only once: four items, not five.
    show(record);
    show(record);
    ASSERT_EQ(torque->count(), 4);
    ASSERT_EQ(angle->count(), 4);
    EXPECT_EQ(torque->itemText(3), kWindowText);
    EXPECT_EQ(torque->itemData(3), QVariant(3));

    // The window entry is translated in the app_Quelvix context, while the fixed entries come from
    // the form's MainWindow context. Both renames must land without adding a fifth item.
    translator->setTranslation(QStringLiteral("app_Quelvix"), kWindowText, QStringLiteral("Window"));
    translator->setTranslation(QStringLiteral("MainWindow"), QStringLiteral("Absolut"),
                               QStringLiteral("Absolute"));
    app_QuelvixTestAccess::form(*window)->retranslateUi(window.get());
    // The list is read after another show, so whichever step renames the entry, it is still a
    // single row 3.
    show(record);
    EXPECT_EQ(texts(torque), (QStringList{QStringLiteral("Keine Bewertung"), QStringLiteral("Absolute"),
                                          QStringLiteral("Relativ"), QStringLiteral("Window")}));
    EXPECT_EQ(angle->count(), 4);
    EXPECT_EQ(angle->itemText(3), QStringLiteral("Window"));
}

// ---- extension range and lock buttons -------------------------------------------------------

TEST_F(WindowTest, TheSizeSetsTheLargestUserExtensionWhateverThePage) {
    struct Case {
        int typeCode;
        QXlib::Device_Type deviceType;
        // 999 is preset before each show; a case expecting 999 means the size leaves the maximum
        // as it found it.
        double maximum;  // 999 = left as it was
    };
    const Case cases[] = {
        {22, 0, 94},   {22, 18, 94},  {22, 3, 107},  {22, 4, 177.5}, {96, 21, 177.5},
        {22, 22, 214}, {19, 24, 258}, {3, 28, 328},  {22, 8, 328},   {22, 12, 999},
        {22, 16, 999}, {22, 29, 999}, {22, -1, 999},
    };
    auto* extension = widget<QDoubleSpinBox>(QStringLiteral("dspn_Extension"));
    for (const Case& c : cases) {
        // Reset every round, so a size that the code skips cannot pass on the previous case's
        // maximum.
        extension->setMaximum(999);
        // The type code varies with the page, but the expected maximum follows the device type
        // alone.
        show(wrenchOfType(c.typeCode, c.deviceType));
        EXPECT_DOUBLE_EQ(extension->maximum(), c.maximum) << "Device_Type " << c.deviceType;
    }
}

// QIcon offers no comparison of the pictures it holds, so icons are rendered at one fixed size and
// format and compared pixel by pixel.
QImage picture(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

struct LockCase {
    const char* button;
    int bit;
};

// The lock of the hidden bit is closed, every other one open. Buttons that the form makes
// checkable are checked while closed.
void expectLocks(QWidget& window, const std::vector<LockCase>& locks, int hiddenBit) {
    // Both lock pictures are loaded from resources. The two assertions keep the per-button checks
    // from passing trivially when a resource fails to load or both pictures look the same.
    const QImage closed = picture(QIcon(QStringLiteral(":/picture/Pictures/Schloss-zu.svg")));
    const QImage open = picture(QIcon(QStringLiteral(":/picture/Pictures/Schloss-auf.svg")));
    ASSERT_FALSE(closed.isNull());
    ASSERT_NE(closed, open);
    for (const LockCase& lock : locks) {
        auto* button = window.findChild<QToolButton*>(QString::fromLatin1(lock.button));
        ASSERT_NE(button, nullptr) << lock.button;
        // Only the button whose bit is cleared may show the closed lock. Checked state is required
        // only if the form made the button checkable.
        const bool hidden = lock.bit == hiddenBit;
        EXPECT_EQ(button->isChecked(), hidden && button->isCheckable())
            << lock.button << " bit " << hiddenBit;
        EXPECT_EQ(picture(button->icon()), hidden ? closed : open) << lock.button << " bit " << hiddenBit;
    }
}

// Each 847 and Ravenquill lock button is tied to one bit of modeVisible. Bit 0 is the measurement
// method and bit 1 is the unit.
TEST_F(WindowTest, EachLockButtonShowsItsBitOfTheVisibilityMask) {
    const std::vector<LockCase> locks847 = {
        {"tbtn_VisibilityAngleEval", 9},
        {"tbtn_VisibilityExtension", 17},
        {"tbtn_VisibilityMeasurementMode", 0},
        {"tbtn_VisibilityFunctionMode", 16},
        {"tbtn_VisibilitySnuckPoint", 7},
        {"tbtn_VisibilityTargetAngle", 8},
        {"tbtn_VisibilityTargetTorque", 12},
        {"tbtn_VisibilityTorqueEval", 13},
        {"tbtn_VisibilityUnit", 1},
    };
    for (const LockCase& hidden : locks847) {
        DeviceRecord record = wrench847();
        // All bits are set except the one under test. For bit 9 this gives 0xFFFFFDFF, so exactly
        // one lock should close.
        record.modeVisible = ~(1u << hidden.bit);
        show(record);
        // The 847 buttons must be checkable, so that expectLocks really checks their checked state
        // rather than accepting false.
        ASSERT_TRUE(widget<QToolButton>(QString::fromLatin1(hidden.button))->isCheckable()) << hidden.button;
        expectLocks(*window, locks847, hidden.bit);
    }
    // The Ravenquill page has five lock buttons and uses the same bit numbers for the same
    // settings.
    const std::vector<LockCase> locksRavenquill = {
        {"tbtn_VisibilityAngleEvalRavenquill", 9},   {"tbtn_VisibilityFunctionModeRavenquill", 16},
        {"tbtn_VisibilityUnitRavenquill", 1},        {"tbtn_VisibilityTargetTorqueRavenquill", 12},
        {"tbtn_VisibilityTorqueEvalRavenquill", 13},
    };
    for (const LockCase& hidden : locksRavenquill) {
        DeviceRecord record = wrenchOfType(96, 29);
        record.direct.torque = 5000;
        record.modeVisible = ~(1u << hidden.bit);
        show(record);
        expectLocks(*window, locksRavenquill, hidden.bit);
    }
}

// ---- the other families ------------------------------------------------------------------------

const char* const kSummary[] = {"lbl_MeasMode",     "lbl_FuncMode",    "lbl_TorqueLower",
                                "lbl_TargetTorque", "lbl_TorqueUpper", "lbl_AngleUpper",
                                "lbl_TargetAngle",  "lbl_AngleLower",  "lbl_SnugPoint"};

// An 847 joint that fills every summary label, shown before another family.
DeviceRecord everythingShown847() {
    // Absolute torque limits and 5 ° angle limits with the torque-and-angle method fill all nine
    // summary labels. Showing this first lets a later family prove that it resets labels to "---"
    // instead of leaving old text.
    DeviceRecord record = wrench847();
    torqueTolerances(record, 2);
    angleTolerances(record, 2, 50, 50);
    return record;
}

// On the 35QK2, mode 1 selects row 1 and mode 2 selects row 0, the reverse of the 847. Modes 7 and
// 0 only change the label and leave the combo alone. Unit 4 (cN·m) is row 3 of its list.
TEST_F(WindowTest, The35QK2ShowsUnitAndFunctionModeOnly) {
    struct Case {
        int mode;
        const char* summary;
        int entry;  // -1: the combo is left as it was
    };
    const Case cases[] = {{1, "Track", 1}, {2, "Peak", 0}, {7, "Benutzer", -1}, {0, "Ungültig", -1}};
    auto* modeCombo = widget<QComboBox>(QStringLiteral("cmb_MeasMode356"));
    for (const Case& c : cases) {
        show(everythingShown847());
        // Row 1 is preset so that an untouched combo is recognised. It is set after the 847 record
        // is shown, so nothing else moves it.
        modeCombo->setCurrentIndex(1);
        DeviceRecord record = wrenchOfType(24, 6);
        record.direct.mode = c.mode;
        record.direct.unit = 4;
        show(record);
        EXPECT_EQ(shown(QStringLiteral("lbl_FuncMode")), u(c.summary)) << c.mode;
        EXPECT_EQ(modeCombo->currentIndex(), c.entry >= 0 ? c.entry : 1) << c.mode;
        EXPECT_EQ(shown(QStringLiteral("cmb_DirectMeasUnit35QK2")), QStringLiteral("3"));
        EXPECT_EQ(shown(QStringLiteral("lbl_MeasMode")), QStringLiteral("Drehmoment"));
        for (const char* label : kSummary) {
            // Every summary label except method and function mode must be back to "---".
            if (QByteArray(label) != "lbl_MeasMode" && QByteArray(label) != "lbl_FuncMode") {
                EXPECT_EQ(shown(QString::fromLatin1(label)), QStringLiteral("---")) << label;
            }
        }
    }
}

// On the 846, in·lb is row 2. 17.5 and 25 select rows 0 and 1 and leave the user length alone. Any
// other length, 55 included, selects row 2 and writes the length. The summary stays empty of
// values.
TEST_F(WindowTest, The846ShowsUnitAndExtensionAndNothingOnTheSummary) {
    struct Case {
        float extension;
        int entry;
        double userLength;  // 0: not written
    };
    const Case cases[] = {{17.5f, 0, 0}, {25.0f, 1, 0}, {55.0f, 2, 55}, {31.5f, 2, 31.5}};
    auto* userLength = widget<QDoubleSpinBox>(QStringLiteral("dspn_Extension846"));
    for (const Case& c : cases) {
        show(everythingShown847());
        // Zeroed first, so an expected 0 proves the length was not written.
        userLength->setValue(0);
        DeviceRecord record = wrenchOfType(19, 17);
        record.direct.unit = 1;
        record.direct.extension = c.extension;
        show(record);
        EXPECT_EQ(shown(QStringLiteral("cmb_DirectUnit846")), QStringLiteral("2"));
        EXPECT_EQ(shown(QStringLiteral("cmb_Extension846")), QString::number(c.entry)) << c.extension;
        EXPECT_DOUBLE_EQ(userLength->value(), c.userLength) << c.extension;
        for (const char* label : kSummary) {
            EXPECT_EQ(shown(QString::fromLatin1(label)), QStringLiteral("---")) << label;
        }
    }
}

// Device types 39, 40 and 41/45 set torque steps of 0.2, 0.5 and 1, with angle steps of 1. Types
// 38 and 46 change no step. The lower torque limit steps by 1 for every known size, unlike the
// other torque boxes.
TEST_F(WindowTest, The874StepsFollowItsSize) {
    // The unit's steps follow at once (N·m here): the lower limit then steps by whole N·m.
    struct Case {
        QXlib::Device_Type deviceType;
        double torqueStep;  // 0.7 and 0.3: the steps set before, kept
        double angleStep;
        double lowerStep;
    };
    const Case cases[] = {{39, 0.2, 1, 1}, {40, 0.5, 1, 1},     {41, 1, 1, 1},
                          {45, 1, 1, 1},   {38, 0.7, 0.3, 0.7}, {46, 0.7, 0.3, 0.7}};
    const char* const torqueBoxes[] = {"dspn_TargetTorque874", "dspn_Extension874",
                                       "dspn_TorqueEvalUpperLimit874", "dspn_SnugPoint874"};
    const QString lowerBox = QStringLiteral("dspn_TorqueEvalLowerLimit874");
    const char* const angleBoxes[] = {"dspn_AngleEvalUpperLimit874", "dspn_AngleEvalLowerLimit874"};
    for (const Case& c : cases) {
        // Odd preset steps, 0.7 for torque and 0.3 for angle, expose any box the show did not
        // touch.
        for (const char* name : torqueBoxes)
            widget<QDoubleSpinBox>(QString::fromLatin1(name))->setSingleStep(0.7);
        widget<QDoubleSpinBox>(lowerBox)->setSingleStep(0.7);
        for (const char* name : angleBoxes)
            widget<QDoubleSpinBox>(QString::fromLatin1(name))->setSingleStep(0.3);
        show(wrenchOfType(3, c.deviceType));
        for (const char* name : torqueBoxes) {
            EXPECT_DOUBLE_EQ(widget<QDoubleSpinBox>(QString::fromLatin1(name))->singleStep(), c.torqueStep)
                << name << " Device_Type " << c.deviceType;
        }
        for (const char* name : angleBoxes) {
            EXPECT_DOUBLE_EQ(widget<QDoubleSpinBox>(QString::fromLatin1(name))->singleStep(), c.angleStep)
                << name << " Device_Type " << c.deviceType;
        }
        EXPECT_DOUBLE_EQ(widget<QDoubleSpinBox>(lowerBox)->singleStep(), c.lowerStep)
            << "Device_Type " << c.deviceType;
    }
}

class Page874Test : public WindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(Page874Test, ShowsTheJointOnTheSummaryAndThePage) {
    // Mode 3 is set before each case's change so the base joint is the triggering mode. Cases that
    // need another mode override it afterwards.
    DeviceRecord record = wrenchOfType(3, 39);  // 10 to 100 N·m
    record.direct.mode = 3;
    GetParam().change(record);
    show(record);
    for (const auto& expected : GetParam().shows) {
        EXPECT_EQ(shown(QString::fromLatin1(expected.first)), u(expected.second)) << expected.first;
    }
}

// On the 874 only absolute limits get a unit suffix and a combo row. Relative tolerances show bare
// numbers and leave row 0. Angle limits round half up like the 847's: 25 and 24 become 3 ° and 2
// °.
const PageCase kPage874Cases[] = {
    {"TorqueWithAbsoluteLimits",
     [](DeviceRecord& r) { torqueTolerances(r, 2); },
     {{"lbl_MeasMode", "Moment"},
      {"cmb_MeasurementMode874", "0"},
      {"lbl_TargetTorque", "50 N·m"},
      {"dspn_TargetTorque874", "50"},
      {"lbl_TargetAngle", "---"},
      {"lbl_SnugPoint", "---"},
      {"lbl_FuncMode", "Auslösend"},
      {"cmb_MeasMode874", "0"},
      {"lbl_TorqueLower", "5 N·m"},
      {"lbl_TorqueUpper", "10 N·m"},
      {"dspn_TorqueEvalLowerLimit874", "5"},
      {"dspn_TorqueEvalUpperLimit874", "10"},
      {"cmb_TorqueEvalMode874", "1"},
      {"lbl_AngleUpper", "---"},
      {"lbl_AngleLower", "---"},
      {"cmb_AngleEvalMode874", "0"}}},
    {"OtherTorqueEvaluationHasNoSuffix",
     [](DeviceRecord& r) { torqueTolerances(r, 1); },
     {{"lbl_TorqueLower", "5"}, {"lbl_TorqueUpper", "10"}, {"cmb_TorqueEvalMode874", "0"}}},
    {"NoTorqueEvaluation",
     [](DeviceRecord& r) { torqueTolerances(r, 0); },
     {{"lbl_TorqueLower", "---"}, {"lbl_TorqueUpper", "---"}, {"cmb_TorqueEvalMode874", "0"}}},
    {"AngleWithAbsoluteLimits",
     [](DeviceRecord& r) {
         r.direct.method = 2;
         r.direct.angle = 300;
         r.direct.tolerance_fun_angle = 2;
         r.direct.tol_upper_angle = 25;
         r.direct.tol_lower_angle = 24;
         r.direct.mode = 1;
     },
     {{"lbl_MeasMode", "Winkel"},
      {"cmb_MeasurementMode874", "1"},
      {"lbl_TargetAngle", "30 °"},
      {"dspn_TargetAngle874", "30"},
      {"lbl_TargetTorque", "---"},
      {"dspn_SnugPoint874", "10"},
      {"lbl_FuncMode", "Track"},
      {"cmb_MeasMode874", "1"},
      {"lbl_AngleUpper", "3 °"},
      {"lbl_AngleLower", "2 °"},
      {"dspn_AngleEvalUpperLimit874", "3"},
      {"dspn_AngleEvalLowerLimit874", "2"},
      {"cmb_AngleEvalMode874", "1"}}},
    // The list offers torque and angle only.
    {"CombinedMethodLeavesTheListWithoutEntry",
     [](DeviceRecord& r) { r.direct.method = 3; },
     {{"lbl_MeasMode", "Moment/Winkel"}, {"cmb_MeasurementMode874", "-1"}}},
    {"InchPounds",
     [](DeviceRecord& r) { r.direct.unit = 1; },
     {{"cmb_DirectUnit874", "1"}, {"lbl_TargetTorque", "50 in·lb"}}},
    {"UserExtension",
     [](DeviceRecord& r) { r.direct.extension = 40.0f; },
     {{"cmb_Extension874", "3"}, {"dspn_Extension874", "40"}}},
    {"Extension55", [](DeviceRecord& r) { r.direct.extension = 55.0f; }, {{"cmb_Extension874", "2"}}},
};

INSTANTIATE_TEST_SUITE_P(Joints, Page874Test, ::testing::ValuesIn(kPage874Cases),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WindowTest, TheRavenquillShowsATorqueOnlyJointAndHidesTheMethodOnTheWrench) {
    // An 847 joint with angle limits is shown first, so the Ravenquill joint must actively clear
    // the angle labels.
    show(everythingShown847());
    ASSERT_EQ(shown(QStringLiteral("lbl_AngleUpper")), u("5 °"));

    struct Case {
        int torque;
        const char* summary;
        double box;
    };
    // Size 29 takes 17 to 170 in·oz; the summary shows whole in·oz, halves away from zero.
    const Case cases[] = {{2050, "21 in·oz", 20.5}, {2049, "20 in·oz", 20.49}, {1260, "13 in·oz", 17}};
    // 2050 hundredths is 20.5 in·oz, rounded to 21 on the summary, while the box keeps 20.5. 2049
    // gives 20 on the summary and 20.49 in the box, which is within 0.051 at one decimal. 1260
    // shows 13 on the summary, but the box is clamped to the 17 in·oz minimum of the size.
    for (const Case& c : cases) {
        DeviceRecord record = wrenchOfType(96, 29);
        record.direct.unit = 5;
        record.direct.torque = c.torque;
        record.direct.method = 1;
        torqueTolerances(record, 2);
        record.direct.attention = 65;
        show(record);
        EXPECT_EQ(shown(QStringLiteral("lbl_TargetTorque")), u(c.summary));
        EXPECT_NEAR(widget<QDoubleSpinBox>(QStringLiteral("dspn_TargetTorqueRavenquill"))->value(), c.box,
                    0.051);
        // The smallest size steps by half in·oz, shown with one decimal.
        EXPECT_DOUBLE_EQ(widget<QDoubleSpinBox>(QStringLiteral("dspn_TargetTorqueRavenquill"))->singleStep(), 0.5);
        EXPECT_EQ(widget<QDoubleSpinBox>(QStringLiteral("dspn_TargetTorqueRavenquill"))->decimals(), 1);
    }
    // Unit 5 (in·oz) is row 4 of the Ravenquill list.
    EXPECT_EQ(shown(QStringLiteral("cmb_DirectUnitRavenquill")), QStringLiteral("4"));
    EXPECT_EQ(shown(QStringLiteral("spn_PrewarningRavenquill")), QStringLiteral("65"));
    EXPECT_EQ(shown(QStringLiteral("lbl_MeasMode")), QStringLiteral("Moment"));
    EXPECT_EQ(shown(QStringLiteral("lbl_DirectMeasurementModeRavenquillText")), QStringLiteral("Drehmoment"));
    EXPECT_EQ(shown(QStringLiteral("lbl_DirectMeasurementModeRavenquill")), QStringLiteral("Messmodus"));
    EXPECT_EQ(shown(QStringLiteral("lbl_AngleUpper")), QStringLiteral("---"));
    EXPECT_EQ(shown(QStringLiteral("lbl_AngleLower")), QStringLiteral("---"));
    EXPECT_EQ(shown(QStringLiteral("lbl_TargetAngle")), QStringLiteral("---"));
    EXPECT_EQ(shown(QStringLiteral("lbl_SnugPoint")), QStringLiteral("---"));
    EXPECT_EQ(shown(QStringLiteral("lbl_TorqueLower")), u("5 in·oz"));
    EXPECT_EQ(shown(QStringLiteral("lbl_TorqueUpper")), u("10 in·oz"));
    EXPECT_EQ(shown(QStringLiteral("cmb_TorqueEvalModeRavenquill")), QStringLiteral("1"));
    EXPECT_EQ(shown(QStringLiteral("cmb_MeasurementModeRavenquill")), QStringLiteral("1"));
    EXPECT_EQ(shown(QStringLiteral("cmb_AngleEvalModeRavenquill")), QStringLiteral("0"));
    // The angle groups must be both hidden and disabled; the torque groups stay enabled relative
    // to the window.
    for (const char* name : {"grp_AngleEvaluationRavenquill", "grp_AngleSettingsRavenquill"}) {
        auto* group = widget<QGroupBox>(QString::fromLatin1(name));
        EXPECT_TRUE(group->isHidden()) << name;
        EXPECT_FALSE(group->isEnabled()) << name;
    }
    for (const char* name : {"grp_TorqueSettingsRavenquill", "grp_TorqueEvaluationRavenquill"}) {
        EXPECT_TRUE(widget<QGroupBox>(QString::fromLatin1(name))->isEnabledTo(window.get())) << name;
    }
    EXPECT_TRUE(widget<QToolButton>(QStringLiteral("tbtn_VisibilityMeasurementModeRavenquill"))->isHidden());
    // The object returned by LockContent is kept for the rest of the test while the presets are
    // read.
    auto content = window->machine().LockContent();
    const QXlib::QXlib_DevicePresets& presets = window->machine().get_Device().get_Presets();
    // Bit 0 is the one the measurement-method lock button stands for, and that button is hidden on
    // this page.
    EXPECT_FALSE(presets.get_ModeVisible(0)) << "the method is marked hidden for the next write";
    EXPECT_TRUE(presets.get_ModeVisible(1)) << "no other bit changes";
}

// ---- no wrench, bad records -------------------------------------------------------------------

TEST_F(WindowTest, WithoutAWrenchTheSummaryIsEmptyAndThePagesStay) {
    DeviceRecord record = everythingShown847();
    record.direct.unit = 2;
    show(record);
    // With change tracking suppressed, emptying the summary must leave the modified flag false.
    // The flag is restored right after, so later steps track changes again.
    app_QuelvixTestAccess::suppressChangeTracking(*window) = true;
    window->displayDirectSettings(false);
    EXPECT_FALSE(app_QuelvixTestAccess::wrenchSettingsModified(*window));
    app_QuelvixTestAccess::suppressChangeTracking(*window) = false;
    // Without a wrench the labels become empty strings rather than "---", while the page widgets
    // keep the last joint's values.
    for (const char* label : kSummary) {
        EXPECT_EQ(shown(QString::fromLatin1(label)), QString()) << label;
    }
    EXPECT_EQ(shown(QStringLiteral("cmb_DirectUnit")), QStringLiteral("2"));
    EXPECT_EQ(shown(QStringLiteral("dspn_TargetTorque")), QStringLiteral("50"));
}

TEST_F(WindowTest, UnknownMethodAndModeLeaveTheirLabels) {
    DeviceRecord record = wrench847();
    record.direct.method = 3;
    record.direct.mode = 1;
    show(record);
    // Codes 9, unlike 0 and 5, are neither invalid nor undefined to the window. The labels and
    // combos keep what the previous show set.
    record.direct.method = 9;
    record.direct.mode = 9;
    show(record);
    EXPECT_EQ(shown(QStringLiteral("lbl_MeasMode")), QStringLiteral("Moment/Winkel"));
    EXPECT_EQ(shown(QStringLiteral("cmb_MeasurementMode")), QStringLiteral("2"));
    EXPECT_EQ(shown(QStringLiteral("lbl_FuncMode")), QStringLiteral("Track"));
    EXPECT_EQ(shown(QStringLiteral("cmb_MeasMode847")), QStringLiteral("2"));

    // A size without measuring range (none known) still shows the joint.
    record = wrenchOfType(22, -1);
    show(record);
    EXPECT_EQ(shown(QStringLiteral("lbl_TargetTorque")), u("50 N·m"));
}

}  // namespace
