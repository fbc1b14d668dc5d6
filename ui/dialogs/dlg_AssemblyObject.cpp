/*
 * A main window used as a blocking prompt: exec shows it and runs the private loop until
 * aboutToClose quits it, then returns resultCode. Ok, Return in the field and Abbrechen all go
 * through finish, which sets the code, quits the loop and closes the window. closeEvent turns any
 * other close into Abbrechen.
 */
#include "dlg_AssemblyObject.h"

#include <QCloseEvent>
#include <QLineEdit>

#include "ui_dlg_AssemblyObject.h"

namespace {
constexpr int kOk = 0;
constexpr int kAbort = 1;
}  // namespace

dlg_AssemblyObject::dlg_AssemblyObject(QWidget* parent) : QMainWindow(parent), ui(new Ui_dlg_AssemblyObject) {
    ui->setupUi(this);
    // Without this connection the loop in exec would never return.
    connect(this, &dlg_AssemblyObject::aboutToClose, &loop, &QEventLoop::quit);
    // Return in the field answers like Ok, so the prompt can be completed without the mouse.
    connect(ui->lne_AssemblyObjectIdentifier, &QLineEdit::returnPressed, this,
            &dlg_AssemblyObject::on_btn_Ok_clicked);
}

dlg_AssemblyObject::~dlg_AssemblyObject() {
    delete ui;
}

int dlg_AssemblyObject::exec() {
    show();
    loop.exec();
    return resultCode;
}

QString dlg_AssemblyObject::identifier() const {
    return ui->lne_AssemblyObjectIdentifier->text();
}

void dlg_AssemblyObject::retranslate() {
    ui->retranslateUi(this);
}

void dlg_AssemblyObject::on_btn_Ok_clicked() {
    finish(kOk);
}

void dlg_AssemblyObject::on_btn_Abort_clicked() {
    finish(kAbort);
}

void dlg_AssemblyObject::finish(int code) {
    // The code is set before the signal, because the loop may return as soon as control goes back
    // to it.
    resultCode = code;
    emit aboutToClose();
    // answered is true only for the span of close(), so closeEvent leaves the chosen code alone
    // and does not signal a second time.
    answered = true;
    close();
    answered = false;
}

void dlg_AssemblyObject::closeEvent(QCloseEvent* event) {
    if (!answered) {
        resultCode = kAbort;
        emit aboutToClose();
    }
    QMainWindow::closeEvent(event);
}
