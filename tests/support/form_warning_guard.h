#pragma once
// Watches Qt's warnings while a test builds and shows the main window form: every warning of
// the connection by name (a slot without its signal, a slot that matches several signals) and
// every picture that cannot be loaded fails the running test. The one exception is the page
// style of the main page stack, whose border image names a picture the bundle does not hold on
// purpose; those warnings are only counted. Other messages go on to the previous handler.
// One guard at a time.

#include <QString>
#include <QtGlobal>

namespace testsupport {

class FormWarningGuard {
public:
    // The picture of the page style, as the style names it.
    static const QString kAllowedMissingPicture;

    FormWarningGuard();
    ~FormWarningGuard();
    FormWarningGuard(const FormWarningGuard&) = delete;
    FormWarningGuard& operator=(const FormWarningGuard&) = delete;

    // Warnings about the allowed missing picture seen so far.
    int allowedMissingPictureWarnings() const;
    // Connection and picture warnings that failed the test.
    int failures() const;
};

}  // namespace testsupport
