// The language a database without a stored one starts in: the system's own when the program has
// a catalogue for it, English otherwise. Built once per system locale, each with its expectation.

#include <QCoreApplication>
#include <QPushButton>

#include "settings_window_fixture.h"

namespace {

using namespace settingswindow;

using SystemLanguage = SettingsWindow;

TEST_F(SystemLanguage, AStartWithoutAStoredLanguageFollowsTheSystem) {
    EXPECT_EQ(settings().getProgramLanguage(), QUELVIX_EXPECTED_LANGUAGE);
    EXPECT_EQ(Access::languageIndex(*window), QUELVIX_EXPECTED_LANGUAGE);
    // The catalogue of that language is the one in use.
    EXPECT_EQ(QCoreApplication::translate("EnumTranslator", "Drehmoment"),
              QString::fromUtf8(QUELVIX_EXPECTED_TORQUE));
    EXPECT_EQ(widget<QPushButton>("btn_WrenchTab")->text(), QString::fromUtf8(QUELVIX_EXPECTED_WRENCH_TAB));
    // Nothing is stored until the user accepts the settings.
    EXPECT_EQ(rows().count("lang"), 0u);
}

}  // namespace
