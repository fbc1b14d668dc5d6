#pragma once

// While the progress dialog of a read or write is up, the window it belongs to takes no input,
// as under a modal dialog: no click, key, wheel, shortcut or context menu reaches it. Unlike a
// modal dialog it leaves the window's close request alone, so the window can always be closed
// (a modal dialog makes the window system's close of every other window be ignored).
// Dialogs and message boxes keep their input: a box opened during the read can be answered.

#include <QObject>

class QWidget;

class ProgressInputBlock : public QObject {
public:
    // Watches `progress` (a child window of `window`); installed on the application while the
    // progress dialog is shown.
    ProgressInputBlock(QWidget* progress, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* progress_;
    bool blocking_ = false;
};
