#include "ScreenFit.h"

#include <QEvent>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

void ScreenFit::takeContent(QMainWindow* fitted) {
    window = fitted;
    formMinimum = window->minimumSize();
    area = new QScrollArea(window);
    area->setObjectName(QStringLiteral("windowContentScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    QWidget* content = window->takeCentralWidget();
    // Scrolled, the content keeps the room its form gives it rather than being squeezed into the
    // scroll area's view.
    content->setMinimumSize(formMinimum);
    area->setWidget(content);
    // The scroll area makes its widget fill its background; the window's content never did, and
    // the window behind it draws the same colour.
    content->setAutoFillBackground(false);
    window->setCentralWidget(area);
    window->installEventFilter(this);
}

void ScreenFit::fit() {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    // The window manager's frame, once the window has one.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize room = available.size() - frame;
    if (formMinimum.width() <= room.width() && formMinimum.height() <= room.height()) {
        fitted = false;
        window->setMinimumSize(formMinimum);
        return;
    }
    fitted = true;
    fittedFrame = frame;
    window->setMinimumSize(formMinimum.boundedTo(room));
    QSize size = window->size();
    if (formMinimum.height() > room.height()) {
        // The content scrolls up and down: the window widens by the scroll bar, where the screen
        // has the room, so the content keeps the form's width.
        size.setWidth(
            std::max(size.width(), formMinimum.width() + area->verticalScrollBar()->sizeHint().width()));
    }
    window->resize(size.boundedTo(room));
    const QSize outer = window->size() + frame;
    const int x =
        std::clamp(window->x(), available.left(), available.left() + available.width() - outer.width());
    const int y =
        std::clamp(window->y(), available.top(), available.top() + available.height() - outer.height());
    window->move(x, y);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    // The frame a window manager puts around the window comes after the window is shown; it is
    // known when the window has been moved into it.
    if (watched == window && fitted && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        window->frameGeometry().size() - window->size() != fittedFrame) {
        fit();
    }
    return QObject::eventFilter(watched, event);
}
