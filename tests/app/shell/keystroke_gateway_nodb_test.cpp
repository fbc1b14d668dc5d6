// The keystroke profiles asked for before any database was opened in the process.

#include <gtest/gtest.h>

#include <QString>

#include <vector>

#include "VirtualKeyboardProfilesDbGateway.h"

namespace {

// A gateway built on a null pointer must answer a profile request with exactly one failure signal
// carrying the user-facing text, and must emit no profile list at all, not even an empty one,
// which the zero count of lists checks.
TEST(GatewayWithoutDatabase, RequestingProfilesFailsWithItsText) {
    VirtualKeyboardProfilesDbGateway gateway(nullptr);
    std::vector<QString> failures;
    int lists = 0;
    QObject::connect(&gateway, &VirtualKeyboard::ProfilesPersistanceInterface::operationFailed,
                     [&](const QString& text) { failures.push_back(text); });
    QObject::connect(&gateway, &VirtualKeyboard::ProfilesPersistanceInterface::profiles,
                     [&](const VirtualKeyboard::TransferProfileInfoList&) { ++lists; });
    gateway.requestProfiles();
    EXPECT_EQ(lists, 0);
    EXPECT_EQ(failures,
              std::vector<QString>{QStringLiteral("Cannot fetch profiles. Inspect log for details.")});
}

}  // namespace
