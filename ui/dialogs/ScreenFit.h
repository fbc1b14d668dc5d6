#pragma once
// A main window whose form asks for more room than a small screen has (a laptop's 1366×768):
// its central widget lives in a scroll area, and before the window is shown it is fitted to the
// available area of its screen, with its least size lowered to that area, so every part of it
// can be scrolled to. A window manager's frame is known only once the window is shown: a fitted
// window is fitted again when its frame appears. On a screen that holds the form's least size
// nothing changes: the form's least size and the window's geometry stay, and the scroll area,
// which draws no frame of its own, shows no scroll bar.

#include <QObject>
#include <QSize>

class QEvent;
class QMainWindow;
class QScrollArea;

class ScreenFit : public QObject {
    Q_OBJECT

public:
    // Moves the window's central widget into a scroll area and remembers the form's least size;
    // called once, after the form is set up. The central widget keeps its object name and stays
    // reachable under it.
    void takeContent(QMainWindow* window);

    // Fits the window into the available area of the screen it is on.
    void fit();

    QScrollArea* scrollArea() const { return area; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMainWindow* window = nullptr;
    QScrollArea* area = nullptr;
    QSize formMinimum;
    // Set while the window is fitted to a screen smaller than its form: the frame it was fitted
    // with.
    bool fitted = false;
    QSize fittedFrame;
};
