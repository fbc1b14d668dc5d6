/*
 * Turns joint settings into texts and editor values: tolerance lines built from a target and a
 * signed tolerance, torques cut to tenths and to the coarser steps some wrench sizes need in in·lb
 * and ft·lb, window limits kept around the target, and single steps that fit both the wrench size
 * and the resolution a joint stores. The snap functions work in whole units of the box's last
 * decimal, so float noise in value and step cannot move a result off a multiple. Every function
 * reads only its arguments, and coupleWindowLimits is the only one that changes a widget.
 */
#include "values/JointValues.h"

#include <QComboBox>
#include <QDoubleSpinBox>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Wrench sizes whose torques the value functions treat apart.
constexpr int kRavenquill12To120cNm = 29;
constexpr int kRavenquill60To600cNm = 31;
constexpr int kRavenquill100To1000cNm = 32;
constexpr int k874D10To100Nm = 39;
constexpr int k874D20To200Nm = 40;
constexpr int k874D40To400Nm = 41;
constexpr int k874D100To1000Nm = 45;

// Entries of the unit and evaluation lists that the functions look at.
constexpr int kUnitIndexInchPound = 1;
constexpr int kUnitIndexFootPound = 2;
constexpr int kEvalModeWindow = 3;

constexpr int kUnitCount = 5;

// One row of kTorqueSteps: the steps are indexed by unit, in the order of the unit list.
struct TorqueSteps {
    int deviceType;                        // -1: every other size
    std::array<double, kUnitCount> steps;  // N·m, in·lb, ft·lb, cN·m, in·oz
};

// Single steps of torque fields per wrench size; the last row holds for every other size.
constexpr std::array<TorqueSteps, 4> kTorqueSteps{{
    {kRavenquill12To120cNm, {0.005, 0.05, 0.005, 0.5, 0.5}},
    {kRavenquill60To600cNm, {0.02, 0.2, 0.02, 2, 1}},
    {kRavenquill100To1000cNm, {0.1, 0.5, 0.05, 5, 5}},
    {-1, {0.01, 0.1, 0.01, 1, 1}},
}};

QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// Any side other than lower or upper gives a single space, not an empty text, so a cell that shows
// it keeps its height.
QString toleranceText(double target, const QString& unit, int decimals, double tolerance, int side) {
    if (side == ToleranceSideLower) {
        return fixed(target, decimals) + unit + QStringLiteral(" - ") +
               fixed(std::fabs(tolerance), decimals) + unit + QStringLiteral(" = ") +
               fixed(target - tolerance, decimals) + unit;
    }
    if (side == ToleranceSideUpper) {
        return fixed(target, decimals) + unit + QStringLiteral(" + ") +
               fixed(std::fabs(tolerance), decimals) + unit + QStringLiteral(" = ") +
               fixed(target + tolerance, decimals) + unit;
    }
    return QStringLiteral(" ");
}

// Whole tenths cut down to a multiple of step (toward zero). Worked in doubles, which hold
// every whole number a torque field can show exactly, so no value overflows an integer.
double cutToMultiple(double tenths, double step) {
    // Example: 173 tenths with step 20 gives trunc(8.65) × 20 = 160, that is 16.0.
    return std::trunc(tenths / step) * step;
}

}  // namespace

QString angleToleranceText(double target, double tolerance, int side) {
    return toleranceText(target, QStringLiteral("°"), 2, tolerance, side);
}

QString torqueToleranceText(double target, const QString& unit, int decimals, double tolerance, int side) {
    return toleranceText(target, unit, decimals, tolerance, side);
}

// Example: 17.38 in in·lb on size 39 gives 173 tenths, cut to 160, so 16.0. The same value in
// ft·lb on size 39 is only cut to tenths, giving 17.3, since that branch starts at size 40.
double roundTorqueToUnitStep(double value, QComboBox* unitCombo, int deviceType) {
    double tenths = std::trunc(value * 10);
    const int unit = unitCombo != nullptr ? unitCombo->currentIndex() : -1;
    if (unit == kUnitIndexInchPound) {
        if (deviceType == k874D10To100Nm) {
            tenths = cutToMultiple(tenths, 20);
        } else if (deviceType == k874D20To200Nm) {
            tenths = cutToMultiple(tenths, 50);
        } else if (deviceType >= k874D40To400Nm && deviceType <= k874D100To1000Nm) {
            tenths = cutToMultiple(tenths, 100);
        }
    } else if (unit == kUnitIndexFootPound) {
        if (deviceType >= k874D20To200Nm && deviceType <= k874D100To1000Nm) {
            tenths = cutToMultiple(tenths, 20);
        }
    }
    return tenths / 10.0;
}

void coupleWindowLimits(QComboBox* evalMode, QDoubleSpinBox* lower, QDoubleSpinBox* upper,
                        QDoubleSpinBox* target) {
    if (evalMode == nullptr || lower == nullptr || upper == nullptr || target == nullptr) {
        return;
    }
    if (evalMode->currentIndex() != kEvalModeWindow) {
        return;
    }
    const double t = target->value();
    lower->setMaximum(t);
    // Example: target 50 with a target maximum of 100 lets upper run from 50 to min(100, 120) =
    // 100. Target 80 gives min(160, 120) = 120.
    upper->setRange(t, std::min(2 * t, 1.2 * target->maximum()));
}

int decimalsOf(double value) {
    const QString text = QString::number(value, 'g', 3);
    const int point = text.indexOf(QLatin1Char('.'));
    // Example: 0.005 prints as "0.005", which gives 3 decimals, and 0.02 gives 2.
    return point < 0 ? 0 : text.size() - point - 1;
}

double snapToSingleStep(QDoubleSpinBox* box) {
    if (box == nullptr) {
        return 0.0;
    }
    const double value = box->value();
    // Value and step are counted in units of the last shown decimal. Example: with 2 decimals,
    // 1.23 becomes 123 and a step of 0.05 becomes 5.
    const long long scale = std::llround(std::pow(10.0, box->decimals()));
    const long long v = std::llround(value * static_cast<double>(scale));
    const double step = box->singleStep() * static_cast<double>(scale);
    const long long wholeStep = std::llround(step);
    if (wholeStep < 1) {
        // A step below the last decimal place has no multiples the box can show.
        return value;
    }
    const long long remainder = v % wholeStep;
    if (remainder == 0) {
        return value;
    }
    // Example: 123 leaves remainder 3, which is not below 2.5, so the result is (120 + 5) / 100 =
    // 1.25. For 1.22 the remainder is 2, so the result is 1.20.
    if (static_cast<double>(remainder) < step / 2) {
        return static_cast<double>(v - remainder) / static_cast<double>(scale);
    }
    return (static_cast<double>(v - remainder) + step) / static_cast<double>(scale);
}

double torqueStepForDevice(int deviceType, int unitIndex) {
    const int unit = unitIndex >= 0 && unitIndex < kUnitCount ? unitIndex : 0;
    // The search skips the last row, so a size with no row of its own gets the end()-1 row, which
    // is the default one. Example: size 29 with unit index 9 falls back to index 0 and answers
    // 0.005.
    const auto row = std::find_if(kTorqueSteps.begin(), kTorqueSteps.end() - 1,
                                  [deviceType](const TorqueSteps& r) { return r.deviceType == deviceType; });
    return row->steps[static_cast<std::size_t>(unit)];
}

double stepAtResolution(double step, double resolution) {
    // The tolerance absorbs the binary error of the quotient (0.2 / 0.1 is a hair above 2).
    constexpr double kSlack = 1e-9;
    // The max keeps at least one resolution unit, even for a zero step.
    const double multiples = std::max(1.0, std::ceil(step / resolution - kSlack));
    const double coarse = multiples * resolution;
    // A step that already is a multiple is returned as given, not as the product multiples ×
    // resolution, which could differ from it in the last bit.
    return std::fabs(coarse - step) < kSlack ? step : coarse;
}

double snapDistanceToSingleStep(QDoubleSpinBox* box, double reference) {
    if (box == nullptr) {
        return 0.0;
    }
    const double value = box->value();
    const double scale = std::pow(10.0, box->decimals());
    const long long wholeStep = std::llround(box->singleStep() * scale);
    if (wholeStep < 1) {
        return value;
    }
    const long long origin = std::llround(reference * scale);
    const long long distance = std::llround(value * scale) - origin;
    const long long magnitude = distance < 0 ? -distance : distance;
    long long steps = magnitude / wholeStep;
    // The magnitude is rounded, and the sign is put back afterwards, so both sides of the
    // reference round alike. Example: reference 10.00, step 0.05 and 2 decimals. 10.37 gives
    // distance 37, which is 7 steps, so 10.35. 9.62 gives -38, which rounds to 8 steps, so 9.60.
    if (2 * (magnitude % wholeStep) >= wholeStep) {
        ++steps;
    }
    const long long snapped = origin + (distance < 0 ? -steps : steps) * wholeStep;
    return static_cast<double>(snapped) / scale;
}

float truncateToHalfStep(float value) {
    // Tenths cut toward zero, then down to a multiple of five tenths.
    const double tenths = std::trunc(static_cast<double>(value) * 10);
    // fmod keeps the sign, so -22 tenths minus -2 gives -20, and negative values also move toward
    // zero.
    const double halfSteps = tenths - std::fmod(tenths, 5.0);
    return static_cast<float>(halfSteps) / 10.0f;
}
