#pragma once
// Answers the message boxes that the code under test opens modally, so a test can drive a
// slot that asks the user something and go on: while it lives it looks for the application's
// active modal message box every few milliseconds, notes its title and text, and presses the
// button it was told to (the box's default or escape button unless told otherwise).
// Other modal windows (a dialog the test itself runs) are left alone.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

namespace testsupport {

class ModalDialogResponder : public QObject {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        Qt::TextFormat format;
    };

    explicit ModalDialogResponder(QMessageBox::StandardButton answer = QMessageBox::NoButton);
    ~ModalDialogResponder() override;

    // Every box answered so far, in order.
    const std::vector<Box>& boxes() const { return boxes_; }
    void clear() { boxes_.clear(); }

private:
    void poll();

    QMessageBox::StandardButton answer_;
    QTimer timer_;
    std::vector<Box> boxes_;
};

}  // namespace testsupport
