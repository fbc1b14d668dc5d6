/*
 * Swaps in a process-wide Qt message handler for a guard's lifetime: connection-by-name warnings
 * fail the running test, picture warnings fail unless the path after the prefix is the allowed
 * one, and every other message reaches the handler installed before. The counters are atomics
 * because Qt can call a message handler from any thread.
 */
#include "support/form_warning_guard.h"

#include <gtest/gtest.h>

#include <atomic>

namespace testsupport {
namespace {

const QString kConnectionWarning = QStringLiteral("QMetaObject::connectSlotsByName");
// Qt's style sheets say so when a border image or image does not load.
const QString kPictureWarning = QStringLiteral("Could not create pixmap from ");

QtMessageHandler previousHandler = nullptr;
std::atomic<bool> active{false};
std::atomic<int> allowedCount{0};
std::atomic<int> failureCount{0};

// Only warnings and criticals are judged; the early returns keep a judged message from reaching
// the previous handler.
void watchFormWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        if (message.startsWith(kConnectionWarning)) {
            ++failureCount;
            ADD_FAILURE() << "connection by name: " << message.toStdString();
            return;
        }
        if (message.startsWith(kPictureWarning)) {
            if (message.mid(kPictureWarning.size()) == FormWarningGuard::kAllowedMissingPicture) {
                ++allowedCount;
            } else {
                ++failureCount;
                ADD_FAILURE() << "missing picture: " << message.toStdString();
            }
            return;
        }
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

}  // namespace

const QString FormWarningGuard::kAllowedMissingPicture = QStringLiteral(":Pictures/Icon-Tara-01.svg");

FormWarningGuard::FormWarningGuard() {
    // exchange returns the old flag, so a second guard reports a failure and leaves the first
    // one's handler installed.
    if (active.exchange(true)) {
        ADD_FAILURE() << "a second FormWarningGuard while one is active";
        return;
    }
    allowedCount = 0;
    failureCount = 0;
    previousHandler = qInstallMessageHandler(watchFormWarnings);
}

FormWarningGuard::~FormWarningGuard() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    active = false;
}

int FormWarningGuard::allowedMissingPictureWarnings() const {
    return allowedCount;
}

int FormWarningGuard::failures() const {
    return failureCount;
}

}  // namespace testsupport
