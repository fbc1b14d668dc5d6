/*
 * Turns the numeric codes of wrench records into display texts and back. It uses constant tables
 * indexed by code for units and wrench sizes, a code/name pair list for device types, and switch
 * statements for the translated mode and result texts. Every number passes through one helper that
 * writes two decimals with a point. The reverse lookups compare against the forward functions, so
 * a text parses only if it equals what the forward call returns in the current language.
 */
#include "EnumTranslator.h"

#include <iterator>

namespace {

// Symbols of the torque units, by unit code. U+00B7 is the middle dot.
const char* const kTorqueUnits[] = {"N·m", "in·lb", "ft·lb", "ft·oz", "cN·m", "in·oz"};

// A pair list instead of an array indexed by code, because the device type codes have gaps.
struct DeviceTypeName {
    unsigned int code;
    const char* name;
};
const DeviceTypeName kDeviceTypes[] = {
    {3, "874D"},  {4, "874D Angle module"}, {18, "845"},
    {19, "846"},  {20, "847 Basic"},        {21, "Orban"},
    {22, "847i"}, {24, "35QK/2"},           {25, "847 Radio module"},
};

// Wrench sizes by size code. The reseller sizes 12-15 belong to the 847 family (20), not to
// the reseller's device type 21; the Ravenquill sizes 29-32 have no family (255).
const char* const kWrenchSizes[] = {
    "847/1",    "847/2",         "847/4",        "847/4.5",      "847/6",         "847/10",  "847/20",
    "847/25",   "847/40",        "847/65",       "847/80",       "847/100",       "Orban/3", "Orban/12",
    "Orban/20", "Orban/40",      "356",          "847i/1",       "847i/2",        "847i/4",  "847i/4.5",
    "847i/6",   "847i/10",       "847i/20",      "847i/25",      "847i/40",       "847i/65", "847i/80",
    "847i/100", "RAVENQUILL1,2", "RAVENQUILL 3", "RAVENQUILL 6", "RAVENQUILL 10", "846/6",   "846/20",
    "846/40",   "845/6",         "845/20",       "845/40",       "874D/10",       "874D/20", "874D/40",
    "874D/46",  "874D/65",       "874D/80",      "874D/100",
};
// The index is the size code and the value is the device type code of the size's family, the same
// codes kDeviceTypes uses; this table must stay parallel to kWrenchSizes.
const unsigned char kWrenchSizeFamily[] = {
    20,  20,  20,  20,  20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20,  // 0-15
    24,                                                                  // 16
    22,  22,  22,  22,  22, 22, 22, 22, 22, 22, 22, 22,                  // 17-28
    255, 255, 255, 255,                                                  // 29-32
    19,  19,  19,  18,  18, 18,                                          // 33-38
    3,   3,   3,   3,   3,  3,  3,                                       // 39-45
};
// The build breaks if a size is added to only one of the two tables.
static_assert(std::size(kWrenchSizes) == 46, "46 wrench sizes");
static_assert(std::size(kWrenchSizeFamily) == 46, "one family per wrench size");

// Same value as the no-family entries in the table, so callers cannot tell an out-of-range size
// from one without a family.
constexpr int kNoFamily = 255;

// Two decimals, "." as decimal point, floats widened to double first.
QString twoDecimals(double value) {
    // 'f' with precision 2 rounds and ignores the locale: for example, 12.5 gives "12.50" and 3
    // gives "3.00".
    return QString::number(value, 'f', 2);
}

const QString kDegree = QStringLiteral("°");

}  // namespace

QString EnumTranslator::torqueUnitText(unsigned int unit) {
    // The array position is the unit code, so reordering the table changes the unit shown for
    // every stored code.
    if (unit >= std::size(kTorqueUnits)) {
        return QString();
    }
    return QString::fromUtf8(kTorqueUnits[unit]);
}

QString EnumTranslator::torqueToleranceText(unsigned int mode, float lower, float upper,
                                            const QString& unit) {
    const QString l = twoDecimals(static_cast<double>(lower));
    const QString u = twoDecimals(static_cast<double>(upper));
    switch (mode) {
        case 0:
            return QStringLiteral("-/-");
        case 1:
            // Percent mode: lower 5 and upper 10 give "-5.00% / +10.00%"; the signs come from the
            // text, not from the values.
            return QStringLiteral("-") + l + QStringLiteral("% / +") + u + QStringLiteral("%");
        case 2:
            return QStringLiteral("-") + l + QStringLiteral(" ") + unit + QStringLiteral(" / +") + u +
                   QStringLiteral(" ") + unit;
        case 3:
            // Limits mode writes the values without added signs: 5 and 10 with unit "N·m" give
            // "5.00 N·m / 10.00 N·m".
            return l + QStringLiteral(" ") + unit + QStringLiteral(" / ") + u + QStringLiteral(" ") + unit;
        default:
            return QString();
    }
}

QString EnumTranslator::angleToleranceText(unsigned int mode, float lower, float upper) {
    const QString l = twoDecimals(static_cast<double>(lower));
    const QString u = twoDecimals(static_cast<double>(upper));
    switch (mode) {
        case 0:
            return QStringLiteral("-/-");
        case 1:
            return QStringLiteral("-") + l + QStringLiteral("% / +") + u + QStringLiteral("%");
        case 2:
            // The degree sign follows the number with no space, unlike the torque unit in mode 2.
            return QStringLiteral("-") + l + kDegree + QStringLiteral(" / +") + u + kDegree;
        case 3:
            return l + kDegree + QStringLiteral(" / ") + u + kDegree;
        default:
            return QString();
    }
}

QString EnumTranslator::resultText(unsigned int result) {
    switch (result) {
        case 0:
            // tr() looks these up in the context EnumTranslator, so the returned text depends on
            // the translation that is loaded.
            return tr("Ungültig");
        case 1:
            return tr("i.O.");
        case 2:
            return tr("n.i.O.");
        case 3:
            return tr("Kein");
        default:
            return QString();
    }
}

QString EnumTranslator::measurementModeText(unsigned int mode) {
    switch (mode) {
        case 1:
            return tr("Drehmoment");
        case 2:
            return tr("Drehwinkel");
        case 3:
            return tr("Drehmoment (+ Drehwinkel)");
        case 4:
            return tr("Drehwinkel (+ Drehmoment)");
        default:
            return QString();
    }
}

QString EnumTranslator::funcModeText(unsigned int mode) {
    switch (mode) {
        case 0:
            return tr("Ungültig");
        case 1:
            return tr("Track");
        case 2:
            return tr("Peak");
        case 3:
            return tr("Auslösend");
        default:
            return QString();
    }
}

QString EnumTranslator::yesNoText(bool yes) {
    return yes ? tr("Ja") : tr("Nein");
}

QString EnumTranslator::extensionFactorText(float factor) {
    // Exact float comparison: 1.0f gives "Nein", while 1.001f, which also rounds to "1.00", gives
    // "1.00".
    if (factor == 1.0f) {
        return tr("Nein");
    }
    return twoDecimals(static_cast<double>(factor));
}

QString EnumTranslator::torqueValueText(bool valid, double value, const QString& unit) {
    if (!valid) {
        return QStringLiteral("-");
    }
    // No space before the unit: 12.5 and "N·m" give "12.50N·m".
    return twoDecimals(value) + unit;
}

QString EnumTranslator::angleValueText(bool valid, double value) {
    if (!valid) {
        return QStringLiteral("-");
    }
    return twoDecimals(value) + kDegree;
}

QString EnumTranslator::deviceTypeText(unsigned int deviceType) {
    for (const DeviceTypeName& entry : kDeviceTypes) {
        if (entry.code == deviceType) {
            return QString::fromUtf8(entry.name);
        }
    }
    // Not passed through tr(), so this text is the same in every language.
    return QStringLiteral("Unknown");
}

QString EnumTranslator::wrenchSizeText(unsigned int size) {
    if (size >= std::size(kWrenchSizes)) {
        return QStringLiteral("-");
    }
    return QString::fromUtf8(kWrenchSizes[size]);
}

int EnumTranslator::wrenchSizeCode(const QString& name) {
    // Linear search that returns the first index whose decoded name equals the text.
    for (std::size_t size = 0; size < std::size(kWrenchSizes); ++size) {
        if (name == QString::fromUtf8(kWrenchSizes[size])) {
            return static_cast<int>(size);
        }
    }
    return -1;
}

int EnumTranslator::wrenchSizeFamily(unsigned int size) {
    if (size >= std::size(kWrenchSizeFamily)) {
        return kNoFamily;
    }
    return kWrenchSizeFamily[size];
}

int EnumTranslator::funcModeFromText(const QString& text) {
    // "Ungültig" (code 0) is not parsed: it gives 0 like any unknown text.
    for (unsigned int mode = 1; mode <= 3; ++mode) {
        if (text == funcModeText(mode)) {
            return static_cast<int>(mode);
        }
    }
    return 0;
}

int EnumTranslator::measurementModeFromText(const QString& text) {
    // Works the same way as funcModeFromText, over codes 1 to 4.
    for (unsigned int mode = 1; mode <= 4; ++mode) {
        if (text == measurementModeText(mode)) {
            return static_cast<int>(mode);
        }
    }
    return 0;
}
