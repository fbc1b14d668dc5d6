#include "VirtualKeyboardDialog.h"

#include <optional>

#include "DialogPrivate.h"
#include "OutputFormater.h"
#include "WinHelpers.h"

namespace VirtualKeyboard {

namespace {

const char kNoProcessSelected[] = "Cannot transmit data because no process is selected!";

}  // namespace

DialogPrivate::DialogPrivate(Dialog* dialog, QWidget* parent, ProfilesPersistanceInterface& store)
    : q(dialog), view(parent), explorer(dialog), profilesManager(dialog, view, store) {}

void DialogPrivate::processData(const WrenchData& data) {
    const std::optional<ProcessInfo> selected = view.selectedProcess();
    if (!selected) {
        view.showStatus(QString::fromLatin1(kNoProcessSelected));
        return;
    }
    if (selected->processId == 0)
        return;
    const WinHelpers::WindowHandle own = view.myHWND();
    WinHelpers::WindowHandle target = 0;
    if (!explorer.getHandleForProcess(*selected, target))
        return;
    // A window that changed hands since it was listed is not the one the user picked: the
    // reading is dropped like one for a window that is no longer listed.
    if (const std::optional<quint32> owner = WinHelpers::windowProcessId(target);
        owner && *owner != selected->processId)
        return;
    WinHelpers::restoreWindow(target);
    WinHelpers::sendToWindow(data, view.currentFormatTemplate(), target, own);
}

void DialogPrivate::refreshPreview() {
    view.showFormatingPreview(formatPreview(view.wrenchDataForTest(), view.currentFormatTemplate()));
}

Dialog::Dialog(QWidget* parent, ProfilesPersistanceInterface& store) : QObject(parent), d(nullptr) {
    auto* p = new DialogPrivate(this, parent, store);
    connect(&p->explorer, &ProcessExplorer::appsAdded, &p->view, &View::appsAdded);
    connect(&p->explorer, &ProcessExplorer::appsRemoved, &p->view, &View::appsRemoved);
    connect(&p->explorer, &ProcessExplorer::appsUpdated, &p->view, &View::appsUpdated);
    connect(&p->view, &View::testToAppClicked, &p->view, [p] { p->refreshPreview(); });
    connect(&p->view, &View::transferStatusToggled, &p->view,
            [this](bool on) { emit transferActivated(on); });
    d = p;
}

Dialog::~Dialog() {
    emit transferActivated(false);
    delete d;
}

void Dialog::start() {
    d->explorer.start();
    d->profilesManager.init();
    d->view.show();
    d->explorer.stop();
}

void Dialog::transferActivationStatus(bool) {}

void Dialog::wrenchDataReceived(const WrenchData& data) {
    d->processData(data);
}

}  // namespace VirtualKeyboard
