#include "support/modal_dialog_responder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

namespace testsupport {

ModalDialogResponder::ModalDialogResponder(QMessageBox::StandardButton answer) : answer_(answer) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalDialogResponder::poll);
    timer_.start();
}

ModalDialogResponder::~ModalDialogResponder() = default;

void ModalDialogResponder::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    boxes_.push_back(Box{box->windowTitle(), box->text(), box->icon(), box->textFormat()});
    QAbstractButton* button = answer_ != QMessageBox::NoButton ? box->button(answer_) : nullptr;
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
