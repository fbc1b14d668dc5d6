#pragma once
// Numbers are written with "." everywhere in the program; tables, sort proxies and the CSV
// export show and read them with the decimal point of the computer's locale. The locale is
// taken once, at the first conversion; the language of the user interface never changes it.

#include <QChar>
#include <QString>

// Replaces every "." by the locale's decimal point (nothing when that is "."); returns the text.
QString& toLocaleDecimal(QString& text);

// Replaces every locale decimal point by "." (nothing when that is "."); returns the text.
QString& fromLocaleDecimal(QString& text);

// The locale's decimal point, as the two conversions use it.
QChar localeDecimalPoint();
