/*
 * A timer polls for the application's active modal widget and routes it one of three ways. A
 * non-message-box window of the configured class goes to the window handler, any other visible
 * dialog goes to the dialog handler, and a visible QMessageBox goes to the button choice below.
 * Handlers run later through a queued call, and handling_ stays set until they return.
 */
#include "support/modal_dialog_responder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace testsupport {

ModalDialogResponder::ModalDialogResponder(QMessageBox::StandardButton answer) : answer_(answer) {
    // The timer fires every 5 ms, but only while an event loop runs, such as the one a modal exec
    // starts.
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalDialogResponder::poll);
    timer_.start();
}

ModalDialogResponder::ModalDialogResponder(DialogHandler handler, QMessageBox::StandardButton answer)
    : ModalDialogResponder(answer) {
    handler_ = std::move(handler);
}

ModalDialogResponder::~ModalDialogResponder() = default;

void ModalDialogResponder::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box && modal != nullptr && windowHandler_ && modal->inherits(windowClass_)) {
        if (modal->isVisible() && !handling_) {
            handling_ = true;
            dialogTitles_.push_back(modal->windowTitle());
            QPointer<QWidget> target(modal);
            QMetaObject::invokeMethod(
                this,
                [this, target] {
                    // QPointer is null if the widget was deleted before this queued call ran. In
                    // that case the handler is skipped, but handling_ is still cleared.
                    if (target) {
                        windowHandler_(*target);
                    }
                    handling_ = false;
                },
                Qt::QueuedConnection);
        }
        // A matching window returns here even while a handler is busy, so it never reaches the
        // dialog path.
        return;
    }
    if (!box) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (handler_ && dialog && dialog->isVisible() && !handling_) {
            // Handled from the event loop rather than inside this timer's slot: accepting a
            // dialog may open a message box of its own (replace the file?), which this timer
            // must be free to answer.
            handling_ = true;
            dialogTitles_.push_back(dialog->windowTitle());
            QPointer<QDialog> target(dialog);
            QMetaObject::invokeMethod(
                this,
                [this, target] {
                    if (target) {
                        handler_(*target);
                    }
                    handling_ = false;
                },
                Qt::QueuedConnection);
        }
        return;
    }
    if (!box->isVisible())
        return;
    QStringList buttonTexts;
    for (QAbstractButton* button : box->buttons()) {
        buttonTexts << button->text();
    }
    boxes_.push_back(Box{box->windowTitle(), box->text(), box->icon(), box->textFormat(), buttonTexts});
    QAbstractButton* button = nullptr;
    if (!buttonText_.isEmpty()) {
        for (QAbstractButton* candidate : box->buttons()) {
            if (candidate->text() == buttonText_) {
                button = candidate;
            }
        }
    }
    // The fallback order is: a button with the set text (the last one if several match), then the
    // standard answer, then the default button, then the escape button. If none is found, the box
    // is rejected.
    if (!button && answer_ != QMessageBox::NoButton)
        button = box->button(answer_);
    if (!button)
        button = box->defaultButton();
    if (!button)
        button = box->escapeButton();
    if (button) {
        button->click();
    } else {
        box->reject();
    }
}

}  // namespace testsupport
