#pragma once
// Answers the message boxes that the code under test opens modally, so a test can drive a
// slot that asks the user something and go on: while it lives it looks for the application's
// active modal message box every few milliseconds, notes its title and text, and presses the
// button it was told to (the box's default or escape button unless told otherwise).
// Other modal windows (a dialog the test itself runs) are left alone, unless the responder was
// given a handler for them: then it notes each such dialog's title and hands the dialog to
// the handler, which fills it in and accepts or rejects it (a file or print dialog).

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class QDialog;

namespace testsupport {

class ModalDialogResponder : public QObject {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        Qt::TextFormat format;
        // The texts of the box's buttons, in the order the box lists them.
        QStringList buttons;
    };

    using DialogHandler = std::function<void(QDialog&)>;
    using WindowHandler = std::function<void(QWidget&)>;

    explicit ModalDialogResponder(QMessageBox::StandardButton answer = QMessageBox::NoButton);
    // Message boxes as above; every other modal dialog goes to the handler.
    explicit ModalDialogResponder(DialogHandler handler,
                                  QMessageBox::StandardButton answer = QMessageBox::NoButton);
    ~ModalDialogResponder() override;

    // Every box answered so far, in order.
    const std::vector<Box>& boxes() const { return boxes_; }
    void clear() { boxes_.clear(); }
    // For boxes whose buttons are no standard buttons: press the button of this text when the
    // box has one (an empty text goes back to the answer above).
    void setButtonText(const QString& text) { buttonText_ = text; }
    // Titles of the other dialogs handed to the handler, in order.
    const std::vector<QString>& dialogTitles() const { return dialogTitles_; }
    // Modal windows of the class `className` (or derived from it) that are no dialog, such as a
    // main window run with an event loop of its own, go to this handler, which must close them;
    // their titles are noted with the dialogs' titles.
    void setWindowHandler(const char* className, WindowHandler handler) {
        windowClass_ = className;
        windowHandler_ = std::move(handler);
    }

private:
    void poll();

    QMessageBox::StandardButton answer_;
    QTimer timer_;
    std::vector<Box> boxes_;
    DialogHandler handler_;
    const char* windowClass_ = nullptr;
    WindowHandler windowHandler_;
    std::vector<QString> dialogTitles_;
    bool handling_ = false;
    QString buttonText_;
};

}  // namespace testsupport
