// The on/off switch: the program sets it silently, the user's toggles are announced.

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "SwitchButton.h"

namespace {

struct SwitchTest : ::testing::Test {
    // Every announced value is recorded in order. The switch is shown and exposed before any test
    // clicks it.
    SwitchTest() : sw(nullptr, SwitchButton::Round) {
        QObject::connect(&sw, &SwitchButton::valueChanged, [this](bool on) { changes.push_back(on); });
        sw.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&sw));
    }
    SwitchButton sw;
    std::vector<bool> changes;
};

TEST_F(SwitchTest, SetValueTellsNobody) {
    sw.setValue(true);
    EXPECT_TRUE(sw.value());
    sw.setValue(false);
    EXPECT_FALSE(sw.value());
    EXPECT_TRUE(changes.empty());
}

// A click and a Space key each flip the value and announce it. The setValue(true) in between is
// silent, so the last click turns the switch off and the record reads true, false, false.
TEST_F(SwitchTest, MouseAndKeyboardTogglesAreAnnounced) {
    QTest::mouseClick(&sw, Qt::LeftButton);
    EXPECT_TRUE(sw.value());
    sw.setFocus();
    QTest::keyClick(&sw, Qt::Key_Space);
    EXPECT_FALSE(sw.value());
    sw.setValue(true);
    QTest::mouseClick(&sw, Qt::LeftButton);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, false}));
}

// A click on the disabled switch changes neither the value nor the record.
TEST_F(SwitchTest, DisabledSwitchIgnoresTheUser) {
    sw.setEnabled(false);
    QTest::mouseClick(&sw, Qt::LeftButton);
    EXPECT_FALSE(sw.value());
    EXPECT_TRUE(changes.empty());
}

}  // namespace
