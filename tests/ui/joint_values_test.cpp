// The value functions of joint fields: tolerance texts, unit steps, window limits, decimals,
// snapping and half steps. Numbers typed from the documentation.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QStringList>

#include "support/qt_print.h"
#include "values/JointValues.h"

namespace {

// Turns UTF-8 literals that hold ° or · into QString, so the expectations compare the intended
// characters.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(ToleranceTexts, AngleAndTorque) {
    // Side 1 subtracts the tolerance and side 2 adds it, with two decimals and the degree sign on
    // each number: 30 − 5 = 25 and 30 + 5 = 35.
    EXPECT_EQ(angleToleranceText(30, 5, 1), u("30.00° - 5.00° = 25.00°"));
    EXPECT_EQ(angleToleranceText(30, 5, 2), u("30.00° + 5.00° = 35.00°"));
    // A negative tolerance is printed as its magnitude and computed with its sign.
    EXPECT_EQ(angleToleranceText(30, -5, 2), u("30.00° + 5.00° = 25.00°"));
    // Any other side, here 0, 3 and -1, gives a single space from both functions.
    for (int side : {0, 3, -1}) {
        EXPECT_EQ(angleToleranceText(30, 5, side), u(" ")) << side;
        EXPECT_EQ(torqueToleranceText(30, u("N·m"), 2, 5, side), u(" ")) << side;
    }

    // The torque text puts the unit right after each number with no space, and uses the given
    // count of decimals.
    struct Case {
        double target;
        const char* unit;
        int decimals;
        double tolerance;
        int side;
        const char* expected;
    };
    // Tolerance -2 on side 1 is printed as "- 2.00" but computed as 10 − (−2) = 12. With 0
    // decimals, 1500 + 100 prints as 1600; with 1 decimal, 12.5 − 0.4 = 12.1.
    const Case cases[] = {
        {50, "N·m", 2, 5, 2, "50.00N·m + 5.00N·m = 55.00N·m"},
        {10, "N·m", 2, -2, 1, "10.00N·m - 2.00N·m = 12.00N·m"},
        {1500, "cN·m", 0, 100, 2, "1500cN·m + 100cN·m = 1600cN·m"},
        {12.5, "ft·lb", 1, 0.4, 1, "12.5ft·lb - 0.4ft·lb = 12.1ft·lb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(torqueToleranceText(c.target, u(c.unit), c.decimals, c.tolerance, c.side), u(c.expected))
            << c.expected;
    }
}

// The German default locale would print decimal commas, but the text keeps "." and no group
// separator in 1234.50. previous holds the default locale that was in force before, and it is
// restored afterwards; that line runs even on failure because EXPECT does not return.
TEST(ToleranceTexts, DigitsIgnoreTheLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(angleToleranceText(1234.5, 0.5, 2), u("1234.50° + 0.50° = 1235.00°"));
    QLocale::setDefault(previous);
}

// A unit list in the order of the 874D pages.
class UnitCombo : public ::testing::Test {
protected:
    // Index 0 is N·m, 1 is in·lb and 2 is ft·lb; the tests pick a unit by setting the current
    // index.
    UnitCombo() { combo.addItems({u("N·m"), u("in·lb"), u("ft·lb")}); }
    QComboBox combo;
};

TEST_F(UnitCombo, RoundTorqueToUnitStep) {
    struct Case {
        double value;
        int unitIndex;
        int deviceType;
        double expected;
    };
    // The value is cut down, never rounded up, to a step chosen by the unit and device type. At
    // index 1, 57.9 becomes 56 for type 39, 55 for type 40 and 50 for types 41, 43 and 45, while
    // types 29 and 46 keep 57.9. 59.99 at type 39 gives 58, 0.9 ft·lb at type 40 gives 0, and
    // where no coarser step applies, the value is only cut to tenths (12.34 to 12.3).
    const Case cases[] = {
        {57.9, 1, 39, 56.0},  {57.9, 1, 40, 55.0},  {57.9, 1, 41, 50.0}, {57.9, 1, 43, 50.0},
        {57.9, 1, 45, 50.0},  {57.9, 1, 29, 57.9},  {57.9, 1, 46, 57.9}, {57.9, 2, 40, 56.0},
        {57.9, 2, 45, 56.0},  {57.9, 2, 39, 57.9},  {57.9, 0, 40, 57.9}, {12.34, 0, 40, 12.3},
        {12.34, 1, 30, 12.3}, {59.99, 1, 39, 58.0}, {0.9, 2, 40, 0.0},
    };
    for (const Case& c : cases) {
        combo.setCurrentIndex(c.unitIndex);
        EXPECT_DOUBLE_EQ(roundTorqueToUnitStep(c.value, &combo, c.deviceType), c.expected)
            << c.value << " unit " << c.unitIndex << " size " << c.deviceType;
    }
}

// Without a combo, the device type has no effect and only the cut to tenths remains; -12.39 goes
// to -12.3, not -12.4.
TEST(RoundTorqueToUnitStep, WithoutComboOnlyCutsToTenths) {
    EXPECT_DOUBLE_EQ(roundTorqueToUnitStep(57.9, nullptr, 39), 57.9);
    EXPECT_DOUBLE_EQ(roundTorqueToUnitStep(12.34, nullptr, 40), 12.3);
    // Toward zero on both sides.
    EXPECT_DOUBLE_EQ(roundTorqueToUnitStep(-12.39, nullptr, 40), -12.3);
}

// An evaluation list ending on "Fenster", two limit fields and a target field of 0 … 60.
class WindowLimits : public ::testing::Test {
protected:
    // Index 3 selects "Fenster", the only one of the four modes the limits react to. The target
    // maximum of 60 feeds the 1.2 × 60 bound, and both limit fields start at 0 to 100, so any
    // change shows.
    WindowLimits() {
        evalMode.addItems({u("Keine Bewertung"), u("Absolut"), u("Relativ"), u("Fenster")});
        evalMode.setCurrentIndex(3);
        target.setRange(0, 60);
        lower.setRange(0, 100);
        upper.setRange(0, 100);
    }
    QComboBox evalMode;
    QDoubleSpinBox lower;
    QDoubleSpinBox upper;
    QDoubleSpinBox target;
};

TEST_F(WindowLimits, UpperRunsFromTheTargetToTheSmallerBound) {
    struct Case {
        double target;
        double upperMinimum;
        double upperMaximum;
    };
    // 1.2 × 60 = 72 is below 2 × 50; 2 × 20 = 40 is below 72.
    const Case cases[] = {{50, 50, 72}, {20, 20, 40}, {36, 36, 72}};
    for (const Case& c : cases) {
        target.setValue(c.target);
        // Lower then runs from 0 up to the target, and upper from the target up to the smaller of
        // 1.2 × the target field's maximum and 2 × the target; at 36, both bounds give 72.
        coupleWindowLimits(&evalMode, &lower, &upper, &target);
        EXPECT_DOUBLE_EQ(upper.minimum(), c.upperMinimum) << c.target;
        EXPECT_DOUBLE_EQ(upper.maximum(), c.upperMaximum) << c.target;
        EXPECT_DOUBLE_EQ(lower.maximum(), c.target) << c.target;
        EXPECT_DOUBLE_EQ(lower.minimum(), 0.0) << c.target;
    }
}

// In modes 0 to 2, the ranges stay as they were set up.
TEST_F(WindowLimits, OtherModesAndMissingFieldsChangeNothing) {
    target.setValue(50);
    for (int index : {0, 1, 2}) {
        evalMode.setCurrentIndex(index);
        coupleWindowLimits(&evalMode, &lower, &upper, &target);
        EXPECT_DOUBLE_EQ(upper.minimum(), 0.0) << index;
        EXPECT_DOUBLE_EQ(upper.maximum(), 100.0) << index;
        EXPECT_DOUBLE_EQ(lower.maximum(), 100.0) << index;
    }
    evalMode.setCurrentIndex(3);
    // A null for any one of the four fields makes the call change nothing, even in window mode.
    coupleWindowLimits(nullptr, &lower, &upper, &target);
    coupleWindowLimits(&evalMode, nullptr, &upper, &target);
    coupleWindowLimits(&evalMode, &lower, nullptr, &target);
    coupleWindowLimits(&evalMode, &lower, &upper, nullptr);
    EXPECT_DOUBLE_EQ(upper.minimum(), 0.0);
    EXPECT_DOUBLE_EQ(upper.maximum(), 100.0);
    EXPECT_DOUBLE_EQ(lower.maximum(), 100.0);
}

// The number of decimals a step value needs: 0.005 needs 3, 0.02 and 0.05 need 2, and whole
// numbers need none.
TEST(DecimalsOf, StepValues) {
    struct Case {
        double value;
        int expected;
    };
    const Case cases[] = {{0.005, 3}, {0.05, 2}, {0.5, 1}, {0.02, 2}, {0.2, 1}, {0.1, 1},
                          {0.01, 2},  {2, 0},    {5, 0},   {1, 0},    {1000, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(decimalsOf(c.value), c.expected) << c.value;
    }
}

// The box with that many decimals and that single step, holding the value (range 0 to 1000).
void holding(QDoubleSpinBox& box, int decimals, double step, double value) {
    // Decimals are set before the value because a QDoubleSpinBox rounds a value to its current
    // decimals when it is set; with the default of two, 0.233 would be stored as 0.23.
    box.setDecimals(decimals);
    box.setRange(0, 1000);
    box.setSingleStep(step);
    box.setValue(value);
}

// The value snaps to the nearest multiple of the single step, and a value exactly halfway rounds
// up: 1.25 at step 0.5 becomes 1.5, while at step 5, 12 becomes 10 and 13 becomes 15.
TEST(SnapToSingleStep, NearestMultipleHalfRoundsUp) {
    struct Case {
        int decimals;
        double step;
        double value;
        double expected;
    };
    const Case cases[] = {
        {2, 0.05, 1.23, 1.25}, {2, 0.05, 1.22, 1.20}, {2, 0.05, 1.25, 1.25},    {2, 0.5, 1.25, 1.5},
        {2, 0.5, 1.24, 1.0},   {2, 0.5, 1.5, 1.5},    {3, 0.005, 0.233, 0.235}, {3, 0.005, 0.232, 0.230},
        {0, 5, 12, 10},        {0, 5, 13, 15},        {1, 0.5, 99.7, 99.5},
    };
    for (const Case& c : cases) {
        QDoubleSpinBox box;
        holding(box, c.decimals, c.step, c.value);
        EXPECT_DOUBLE_EQ(snapToSingleStep(&box), c.expected)
            << c.value << " step " << c.step << " decimals " << c.decimals;
    }
}

// A step finer than the last shown decimal (0.01 with one decimal, or 0.2 with none) leaves the
// value as it is; a null box gives 0.
TEST(SnapToSingleStep, StepFinerThanTheLastDecimalLeavesTheValue) {
    QDoubleSpinBox box;
    box.setDecimals(1);
    box.setSingleStep(0.01);
    box.setValue(1.3);
    EXPECT_DOUBLE_EQ(snapToSingleStep(&box), 1.3);
    box.setDecimals(0);
    box.setSingleStep(0.2);
    box.setValue(7);
    EXPECT_DOUBLE_EQ(snapToSingleStep(&box), 7.0);
    EXPECT_DOUBLE_EQ(snapToSingleStep(nullptr), 0.0);
}

// A step below the resolution is raised to it, and a step between multiples is rounded up to the
// next one: 0.15 at 0.1 becomes 0.2, and 0.02 and 0.05 at 0.1 become 0.1.
TEST(StepAtResolution, NoFinerThanTheResolutionAndAWholeMultipleOfIt) {
    struct Case {
        double step;
        double resolution;
        double expected;
    };
    const Case cases[] = {
        {0.005, 0.01, 0.01}, {0.01, 0.01, 0.01}, {0.02, 0.01, 0.02}, {0.05, 0.01, 0.05}, {0.5, 0.01, 0.5},
        {0.005, 0.1, 0.1},   {0.02, 0.1, 0.1},   {0.05, 0.1, 0.1},   {0.2, 0.1, 0.2},    {0.5, 0.1, 0.5},
        {2, 0.1, 2},         {0.15, 0.1, 0.2},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(stepAtResolution(c.step, c.resolution), c.expected)
            << c.step << " at " << c.resolution;
    }
}

// Window limits: the distance from the target becomes a whole number of steps, half a step away
// from the target.
TEST(SnapDistanceToSingleStep, WholeStepsFromTheReferenceHalfAwayFromIt) {
    struct Case {
        int decimals;
        double step;
        double reference;
        double value;
        double expected;
    };
    // With reference 1.05 and step 0.1: 0.97 lies 0.08 below and becomes 0.95; 1.01 lies 0.04
    // below and returns to 1.05; 1.00 lies exactly half a step below and moves away to 0.95. With
    // step 2, 54 lies 1.5 steps above 51 and becomes 55.
    const Case cases[] = {
        {2, 0.1, 1.05, 0.97, 0.95}, {2, 0.1, 1.05, 1.01, 1.05}, {2, 0.1, 1.05, 1.00, 0.95},
        {2, 0.1, 1.05, 1.10, 1.15}, {2, 0.1, 1.05, 1.09, 1.05}, {2, 0.1, 1.05, 1.25, 1.25},
        {1, 0.5, 100.0, 97.8, 98.0}, {1, 0.5, 100.0, 102.2, 102.0}, {0, 2, 51, 54, 55},
    };
    for (const Case& c : cases) {
        QDoubleSpinBox box;
        holding(box, c.decimals, c.step, c.value);
        EXPECT_DOUBLE_EQ(snapDistanceToSingleStep(&box, c.reference), c.expected)
            << c.value << " from " << c.reference << " step " << c.step;
    }
    // A null box gives 0.
    EXPECT_DOUBLE_EQ(snapDistanceToSingleStep(nullptr, 1.0), 0.0);
}

TEST(TorqueStepForDevice, TableByWrenchSizeAndUnit) {
    struct Row {
        int deviceType;
        double steps[5];
    };
    // One row per device type, with the five steps indexed by unit; type -1 gets the same steps as
    // types 30 and 39.
    const Row rows[] = {
        {29, {0.005, 0.05, 0.005, 0.5, 0.5}}, {31, {0.02, 0.2, 0.02, 2, 1}}, {32, {0.1, 0.5, 0.05, 5, 5}},
        {30, {0.01, 0.1, 0.01, 1, 1}},        {39, {0.01, 0.1, 0.01, 1, 1}}, {-1, {0.01, 0.1, 0.01, 1, 1}},
    };
    for (const Row& row : rows) {
        for (int unit = 0; unit < 5; ++unit) {
            EXPECT_DOUBLE_EQ(torqueStepForDevice(row.deviceType, unit), row.steps[unit])
                << "size " << row.deviceType << " unit " << unit;
        }
        // A unit index the table does not know answers the size's N·m step.
        for (int unit : {-1, 5, 1000}) {
            EXPECT_DOUBLE_EQ(torqueStepForDevice(row.deviceType, unit), row.steps[0])
                << "size " << row.deviceType << " unit " << unit;
        }
    }
}

TEST(TruncateToHalfStep, CutsTowardZero) {
    struct Case {
        float value;
        float expected;
    };
    const Case cases[] = {{17.74f, 17.5f}, {25.49f, 25.0f}, {30.0f, 30.0f}, {0.3f, 0.0f},
                          {-2.26f, -2.0f}, {17.5f, 17.5f},  {-0.4f, 0.0f},  {299.99f, 299.5f}};
    for (const Case& c : cases) {
        // The value is cut toward zero to a multiple of 0.5: 17.74 to 17.5, -2.26 to -2.0, -0.4 to
        // 0. Exact float comparison holds because every expected value is a multiple of 0.5, and
        // -0.0 compares equal to 0.0.
        EXPECT_EQ(truncateToHalfStep(c.value), c.expected) << c.value;
    }
}

}  // namespace
