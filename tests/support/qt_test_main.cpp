// main of the Qt test programs: the application object on the offscreen platform (unless the
// environment names another one), and an empty temporary folder as working directory, so a
// test finds no file beside it that the program would not have either.
// Built once with QApplication (programs that link Qt Widgets) and once with QGuiApplication.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include "support/temp_dir.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    testsupport::TempDir workingDir;
    if (chdir(workingDir.path().c_str()) != 0) {
        std::perror("chdir into the test folder");
        return 1;
    }
    int status;
    {
        TestApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    // Leave the folder before it is removed.
    if (chdir("/") != 0) {
        std::perror("chdir /");
    }
    return status;
}
