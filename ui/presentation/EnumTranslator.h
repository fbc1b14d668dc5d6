#pragma once
// The one place where the codes of the wrench records and the database become texts and back:
// torque units, tolerance evaluation, results, measurement and function modes, extension
// factor, device types and wrench sizes.
//
// Texts that users read in their language go through the translation context "EnumTranslator"
// (German source texts); symbols and names of products stay as they are. Numbers are written
// with two decimals and "." whatever the locale; callers that show them in the locale's form
// convert them afterwards (LocaleDecimal.h). Every code outside its table gives the table's
// empty text, "-", "Unknown", 255 or -1.

#include <QObject>
#include <QString>

class EnumTranslator : public QObject {
    Q_OBJECT

public:
    EnumTranslator() = default;

    // 0 "N·m", 1 "in·lb", 2 "ft·lb", 3 "ft·oz", 4 "cN·m", 5 "in·oz"; "" above 5.
    static QString torqueUnitText(unsigned int unit);
    // Tolerance of the torque by evaluation mode: 0 "-/-", 1 percent, 2 deviations, 3 limits; "" above 3.
    static QString torqueToleranceText(unsigned int mode, float lower, float upper, const QString& unit);
    static QString angleToleranceText(unsigned int mode, float lower, float upper);
    // 0 "Ungültig", 1 "i.O.", 2 "n.i.O.", 3 "Kein" (translated); "" above 3.
    static QString resultText(unsigned int result);
    // 1 "Drehmoment" ... 4 "Drehwinkel (+ Drehmoment)" (translated); "" otherwise.
    static QString measurementModeText(unsigned int mode);
    // 0 "Ungültig", 1 "Track", 2 "Peak", 3 "Auslösend" (translated); "" above 3.
    static QString funcModeText(unsigned int mode);
    static QString yesNoText(bool yes);
    // "Nein" (translated) for exactly 1.0, otherwise the factor with two decimals.
    static QString extensionFactorText(float factor);
    // The value with two decimals directly followed by the unit; "-" when not valid.
    static QString torqueValueText(bool valid, double value, const QString& unit);
    static QString angleValueText(bool valid, double value);
    static QString deviceTypeText(unsigned int deviceType);
    // Name of the wrench size 0..45; "-" above.
    static QString wrenchSizeText(unsigned int size);
    // The size whose name equals the text exactly (case-sensitive); -1 when none does.
    static int wrenchSizeCode(const QString& name);
    // Device type code of the size's family; 255 for the sizes without family and above 45.
    static int wrenchSizeFamily(unsigned int size);
    // Code of the text in the current language: 1 "Track", 2 "Peak", 3 "Auslösend"; 0 otherwise.
    static int funcModeFromText(const QString& text);
    // Code 1..4 of the measurement mode text in the current language; 0 otherwise.
    static int measurementModeFromText(const QString& text);
};
