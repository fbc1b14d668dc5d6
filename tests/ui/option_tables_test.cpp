// The option tables: values in combo order, typed from the documentation; every code has a text.

#include <gtest/gtest.h>

#include "presentation/EnumTranslator.h"
#include "presentation/OptionTables.h"
#include "support/qt_print.h"

namespace {

// Each case pairs a table with the exact codes it must hold in combo order, which need not be
// ascending: TorqueUnits846 must read 0, 2, 1 and FuncModes847 3, 2, 1, so a sorted or reordered
// table fails.
TEST(OptionTables, ValuesInComboOrder) {
    // The table member is a reference bound to the global list, so the comparison reads the table
    // as the program holds it.
    const struct {
        const char* name;
        const QList<int>& table;
        QList<int> expected;
    } cases[] = {
        {"TorqueUnits846", TorqueUnits846, {0, 2, 1}},
        {"TorqueUnits847", TorqueUnits847, {0, 1, 2}},
        {"TorqueUnits874", TorqueUnits874, {0, 1, 2}},
        {"TorqueUnits35QK2", TorqueUnits35QK2, {0, 1, 2, 4}},
        {"TorqueUnitsRavenquill", TorqueUnitsRavenquill, {0, 1, 2, 4, 5}},
        {"FuncModes847", FuncModes847, {3, 2, 1}},
        {"FuncModes874", FuncModes874, {3, 1}},
        {"FuncModes35QK2", FuncModes35QK2, {2, 1}},
        {"FuncModesRavenquill", FuncModesRavenquill, {3, 2, 1}},
        {"MeasurementModes847", MeasurementModes847, {1, 2, 3, 4}},
        {"MeasurementModes874", MeasurementModes874, {1, 2}},
        {"MeasurementModesRavenquill", MeasurementModesRavenquill, {1}},
        {"EvalModes847", EvalModes847, {0, 2, 1, 3}},
        {"EvalModes874", EvalModes874, {0, 2}},
        {"EvalModesRavenquill", EvalModesRavenquill, {0, 2, 1, 3}},
    };
    for (const auto& c : cases) {
        // QList equality compares length and every element in position, so a missing, extra or
        // swapped code each fails; the name is streamed so the failing table is identified.
        EXPECT_EQ(c.table, c.expected) << c.name;
    }
}

// Every code in every table must map to a non-empty text through the translator function for its
// kind; the code is streamed so a failure names it.
TEST(OptionTables, EveryCodeHasAText) {
    const QString unit = QStringLiteral("N·m");
    for (const QList<int>* table :
         {&TorqueUnits846, &TorqueUnits847, &TorqueUnits874, &TorqueUnits35QK2, &TorqueUnitsRavenquill}) {
        for (int code : *table) {
            EXPECT_FALSE(EnumTranslator::torqueUnitText(code).isEmpty()) << code;
        }
    }
    for (const QList<int>* table : {&FuncModes847, &FuncModes874, &FuncModes35QK2, &FuncModesRavenquill}) {
        for (int code : *table) {
            EXPECT_FALSE(EnumTranslator::funcModeText(code).isEmpty()) << code;
        }
    }
    for (const QList<int>* table :
         {&MeasurementModes847, &MeasurementModes874, &MeasurementModesRavenquill}) {
        for (int code : *table) {
            EXPECT_FALSE(EnumTranslator::measurementModeText(code).isEmpty()) << code;
        }
    }
    for (const QList<int>* table : {&EvalModes847, &EvalModes874, &EvalModesRavenquill}) {
        for (int code : *table) {
            // Evaluation modes are checked through both tolerance texts, which take the mode as
            // first argument; the bounds 1 and 2 and the unit are placeholders that only need to
            // produce some text.
            EXPECT_FALSE(EnumTranslator::torqueToleranceText(code, 1, 2, unit).isEmpty()) << code;
            EXPECT_FALSE(EnumTranslator::angleToleranceText(code, 1, 2).isEmpty()) << code;
        }
    }
}

}  // namespace
