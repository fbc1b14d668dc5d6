/*
 * Converts between the "." that numbers carry inside the program and the decimal point of the
 * system locale.
 */
#include "LocaleDecimal.h"

#include <QChar>
#include <QLocale>

namespace {

const QChar kPoint = QLatin1Char('.');

}  // namespace

QChar localeDecimalPoint() {
    // Read once at the first call and kept, so later locale changes are not seen.
    static const QChar point = QLocale::system().decimalPoint();
    return point;
}

QString& toLocaleDecimal(QString& text) {
    const QChar point = localeDecimalPoint();
    if (point != kPoint) {
        text.replace(kPoint, point);
    }
    return text;
}

QString& fromLocaleDecimal(QString& text) {
    const QChar point = localeDecimalPoint();
    if (point != kPoint) {
        text.replace(point, kPoint);
    }
    return text;
}
