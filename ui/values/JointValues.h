#pragma once
// Value functions of joint settings: tolerance texts, the quantising of torques to the steps
// of the inch-pound and foot-pound units, the coupling of the two window limits to the target,
// and the single steps and decimals of torque fields per wrench size and unit.
//
// The joint editor and the main window's wrench pages both use them, so a joint edited in
// either place is rounded, stepped and labelled the same way. All are stateless; the widget
// variants only read (or, for coupleWindowLimits, set the ranges of) the widgets passed in.
//
// Numbers are written with QString::number, so the digits and the point never follow the
// locale. Not to be confused with the members of EnumTranslator of the same names, which
// describe a stored tolerance mode.

#include <QString>

class QComboBox;
class QDoubleSpinBox;

// Which limit a tolerance text describes.
enum ToleranceSide { ToleranceSideLower = 1, ToleranceSideUpper = 2 };

// "30.00° - 5.00° = 25.00°" for side 1, "... + ..." for side 2, " " for any other side. The
// tolerance is printed as its magnitude but the limit is computed with its sign.
QString angleToleranceText(double target, double tolerance, int side);

// As angleToleranceText with the unit text in place of "°" and the given number of decimals.
QString torqueToleranceText(double target, const QString& unit, int decimals, double tolerance, int side);

// The value cut to tenths toward zero and, for the 874D sizes, down to the step of the unit
// selected in unitCombo (in·lb at index 1, ft·lb at index 2). No combo: only the cut to tenths.
double roundTorqueToUnitStep(double value, QComboBox* unitCombo, int deviceType);

// With "Fenster" (index 3) chosen in evalMode: lower may not exceed the target, upper runs from
// the target to min(2 × target, 1.2 × the target field's maximum). Otherwise, or with any
// pointer null, nothing changes.
void coupleWindowLimits(QComboBox* evalMode, QDoubleSpinBox* lower, QDoubleSpinBox* upper,
                        QDoubleSpinBox* target);

// The number of decimals that shows a step value: the digits after the point of its text in
// the 'g' format with 3 significant digits (0 when that text has no point, as for 1000).
int decimalsOf(double value);

// The box's value moved to the nearest multiple of its single step (half a step rounds up),
// worked out in the box's decimal resolution. A step finer than the last decimal place, or no
// box, leaves the value as it is (0 without a box).
double snapToSingleStep(QDoubleSpinBox* box);

// The single step of a torque field for a wrench size and a unit index (0 N·m, 1 in·lb,
// 2 ft·lb, 3 cN·m, 4 in·oz). An index outside 0-4 (a unit text that is none of the five)
// answers the size's N·m step.
double torqueStepForDevice(int deviceType, int unitIndex);

// A joint keeps its target torque in hundredths and its tolerances in tenths of its unit, so a
// field that edits one steps no finer: the step given where it is a whole multiple of the
// resolution, otherwise the smallest multiple above it (0.005 at hundredths gives 0.01, 0.02 at
// tenths 0.1, 0.2 at tenths stays 0.2).
double stepAtResolution(double step, double resolution);

// The box's value moved to `reference` plus or minus a whole number of single steps, the
// distance rounded half away from zero as the joint rounds it, worked out in the box's decimal
// resolution. For the limits of a window, whose distances from the target are what the joint
// keeps. A step finer than the last decimal place, or no box, leaves the value as it is (0
// without a box).
double snapDistanceToSingleStep(QDoubleSpinBox* box, double reference);

// The value cut toward zero to a multiple of 0.5: 17.74 gives 17.5, -2.26 gives -2.
float truncateToHalfStep(float value);
