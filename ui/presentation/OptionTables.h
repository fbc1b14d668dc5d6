#pragma once
// The option tables: for each wrench family, the codes (EnumTranslator.h) that the items of its
// combo boxes stand for, in item order. Item i of a combo means element i of its table; a code
// that a table does not hold has no item. The tables never change; every reader sees these
// values in this order.

#include <QList>

// Torque units.
inline const QList<int> TorqueUnits846 = {0, 2, 1};       // 845 and 846 (18, 19): N·m, ft·lb, in·lb
inline const QList<int> TorqueUnits847 = {0, 1, 2};       // 847 family (20, 22; 255 with no wrench)
inline const QList<int> TorqueUnits874 = {0, 1, 2};       // 874 (3)
inline const QList<int> TorqueUnits35QK2 = {0, 1, 2, 4};  // 35QK2 (24)
inline const QList<int> TorqueUnitsRavenquill = {0, 1, 2, 4, 5};  // Ravenquill (96)

// Function modes: releasing first.
inline const QList<int> FuncModes847 = {3, 2, 1};
inline const QList<int> FuncModes874 = {3, 1};
inline const QList<int> FuncModes35QK2 = {2, 1};
inline const QList<int> FuncModesRavenquill = {3, 2, 1};

// Measurement modes (35QK2 has none of its own).
inline const QList<int> MeasurementModes847 = {1, 2, 3, 4};
inline const QList<int> MeasurementModes874 = {1, 2};
inline const QList<int> MeasurementModesRavenquill = {1};

// Tolerance evaluation: the combo items read "Keine Bewertung", "Absolut", "Relativ", "Fenster",
// which are the codes 0, 2, 1, 3. The 847 table also serves the 35QK2 torque evaluation.
inline const QList<int> EvalModes847 = {0, 2, 1, 3};
inline const QList<int> EvalModes874 = {0, 2};
inline const QList<int> EvalModesRavenquill = {0, 2, 1, 3};
