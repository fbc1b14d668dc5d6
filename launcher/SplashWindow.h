#pragma once

// The splash window of the launcher: the start picture with the product name and version
// written over its top left corner, frameless, centred in the primary screen's work area.
// It stays until the launcher ends; nothing closes it on its own.

#include <QPixmap>
#include <QString>
#include <QWidget>

class SplashWindow : public QWidget {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    // A null picture paints only the texts, over a black ground so they stay readable.
    SplashWindow(const QPixmap& picture, const QString& productVersion);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QString productVersion_;
};

// The launcher's own copy of the start picture, from its own resource file.
QPixmap loadSplashPicture();

// Builds the splash window (object name "SplashWindow") at its place; the caller shows it.
SplashWindow* createSplashWindow(const QPixmap& picture);
