/*
 * Filters events in two roles. On the progress widget it watches Show and Hide, installing and
 * removing itself as an application-wide filter. While installed it swallows input events bound
 * for any widget whose window is not a dialog. blocking_ keeps the installs and removals in pairs.
 */
#include "ProgressInputBlock.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace {

// These are the events counted as input; paint, resize, close and focus events always pass.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

ProgressInputBlock::ProgressInputBlock(QWidget* progress, QObject* parent)
    : QObject(parent), progress_(progress) {
    progress_->installEventFilter(this);
}

bool ProgressInputBlock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == progress_) {
        // The flag pairs each install with exactly one removal.
        if (event->type() == QEvent::Show && !blocking_) {
            qApp->installEventFilter(this);
            blocking_ = true;
        } else if (event->type() == QEvent::Hide && blocking_) {
            qApp->removeEventFilter(this);
            blocking_ = false;
        }
        // Events of the progress widget itself are never blocked here.
        return false;
    }
    // The static_cast below is valid only for widgets.
    if (!blocking_ || !isInput(event->type()) || !watched->isWidgetType()) {
        return false;
    }
    // The progress dialog itself, and every box or dialog, keep their input.
    if (qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window()) != nullptr) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken: the key is the focus widget's, so no shortcut of the window fires on it.
        event->accept();
    }
    return true;
}
