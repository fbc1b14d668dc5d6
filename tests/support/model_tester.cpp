#include "support/model_tester.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cstring>
#include <mutex>

namespace testsupport {
namespace {

// The tester reports through this logging category when it runs in warning mode.
constexpr const char* kTesterCategory = "qt.modeltest";

std::mutex handlerMutex;
int attachedCount = 0;
QtMessageHandler previousHandler = nullptr;

void failOnTesterComplaint(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && context.category != nullptr &&
        std::strcmp(context.category, kTesterCategory) == 0) {
        ADD_FAILURE() << "QAbstractItemModelTester: " << message.toStdString();
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

}  // namespace

AttachedModelTester::AttachedModelTester(QAbstractItemModel* model) {
    {
        std::lock_guard<std::mutex> lock(handlerMutex);
        if (attachedCount++ == 0) {
            previousHandler = qInstallMessageHandler(failOnTesterComplaint);
        }
    }
    // The tester checks the model at once, so the handler is in place first.
    tester_ = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

AttachedModelTester::~AttachedModelTester() {
    tester_.reset();
    std::lock_guard<std::mutex> lock(handlerMutex);
    if (--attachedCount == 0) {
        qInstallMessageHandler(previousHandler);
        previousHandler = nullptr;
    }
}

}  // namespace testsupport
