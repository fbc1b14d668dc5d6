// The decimal point of the computer's locale. This program runs twice, under a German and under
// the C locale; QUELVIX_EXPECTED_DECIMAL_POINT names the point that locale uses.

#include <gtest/gtest.h>

#include <QLocale>
#include <QtGlobal>

#include "presentation/EnumTranslator.h"
#include "presentation/LocaleDecimal.h"
#include "support/qt_print.h"
#include "support/scoped_catalogue.h"

namespace {

QString expectedPoint() {
    return qEnvironmentVariable("QUELVIX_EXPECTED_DECIMAL_POINT");
}

void expectConversions() {
    const QString point = expectedPoint();
    ASSERT_EQ(point.size(), 1) << "QUELVIX_EXPECTED_DECIMAL_POINT is not set";
    QString text = QStringLiteral("12.50");
    EXPECT_EQ(&toLocaleDecimal(text), &text);
    EXPECT_EQ(text, QStringLiteral("12") + point + QStringLiteral("50"));
    EXPECT_EQ(&fromLocaleDecimal(text), &text);
    EXPECT_EQ(text, QStringLiteral("12.50"));

    QString several = QStringLiteral("1.5;-0.25;.");
    toLocaleDecimal(several);
    EXPECT_EQ(several,
              QStringLiteral("1") + point + QStringLiteral("5;-0") + point + QStringLiteral("25;") + point);

    if (point == QStringLiteral(".")) {
        // Nothing to convert: a comma stays a comma.
        QString comma = QStringLiteral("12,50");
        EXPECT_EQ(fromLocaleDecimal(comma), QStringLiteral("12,50"));
        EXPECT_EQ(toLocaleDecimal(comma), QStringLiteral("12,50"));
    }
}

TEST(LocaleDecimal, FollowsTheComputersLocale) {
    expectConversions();
}

// The code texts always write ".", whatever the locale; the tables convert them afterwards.
TEST(LocaleDecimal, CodeTextsKeepThePoint) {
    EXPECT_EQ(EnumTranslator::torqueValueText(true, 12.5, QStringLiteral("N·m")), QStringLiteral("12.50N·m"));
    EXPECT_EQ(EnumTranslator::angleToleranceText(3, 30, 45.5f), QStringLiteral("30.00° / 45.50°"));
}

TEST(LocaleDecimal, LanguageOfTheUserInterfaceDoesNotChangeIt) {
    expectConversions();
    testsupport::ScopedCatalogue english(QStringLiteral("en"));
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    expectConversions();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    expectConversions();
    QLocale::setDefault(before);
}

}  // namespace
