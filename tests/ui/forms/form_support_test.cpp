// The warning guard of the form tests fails a test on the warnings it watches for.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QMetaObject>

#include "support/form_harness.h"
#include "support/form_warning_guard.h"

namespace {

// The harness's slots without the form: none finds its object.
void connectHarnessWithoutForm() {
    // The guard is declared before the harness, so the harness is destroyed first and the guard
    // still watches while the window goes away. connectSlotsByName on the bare harness finds none
    // of the objects its slots name, which is exactly the case the guard must turn into failures.
    testsupport::FormWarningGuard guard;
    testsupport::FormHarness window;
    QMetaObject::connectSlotsByName(&window);
}

TEST(FormWarningGuard, FailsOnSlotsWithoutTheirSignals) {
    testing::TestPartResultArray failures;
    {
        // The fake reporter captures the failures the guard raises, so this test passes while
        // still seeing them. Every captured message must mention connection by name.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        connectHarnessWithoutForm();
    }
    ASSERT_GT(failures.size(), 0);
    for (int i = 0; i < failures.size(); ++i) {
        EXPECT_NE(std::string(failures.GetTestPartResult(i).message()).find("connection by name"),
                  std::string::npos);
    }
}

void warnAboutMissingPicture() {
    testsupport::FormWarningGuard guard;
    qWarning("Could not create pixmap from %s", ":/picture/Pictures/pc_99.svg");
}

TEST(FormWarningGuard, FailsOnAMissingPicture) {
    EXPECT_NONFATAL_FAILURE(warnAboutMissingPicture(), "pc_99.svg");
}

// This picture's warning is counted as allowed instead of failing: one warning gives a count of 1
// and leaves failures at 0.
TEST(FormWarningGuard, CountsThePageStylePictureWithoutFailing) {
    testsupport::FormWarningGuard guard;
    qWarning("Could not create pixmap from %s", ":Pictures/Icon-Tara-01.svg");
    EXPECT_EQ(guard.allowedMissingPictureWarnings(), 1);
    EXPECT_EQ(guard.failures(), 0);
}

}  // namespace
