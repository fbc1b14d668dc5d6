#include "SplashWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "quelvix_version.h"

namespace {

constexpr const char* kPicturePath = ":/SplashScreen.png";
constexpr const char* kProductName = "Quelvix";
// Top left corners of the two texts in the window.
constexpr QPoint kProductNameAt(60, 20);
constexpr QPoint kVersionAt(70, 40);

}  // namespace

// The resource file is compiled into a static library; without an explicit reference the
// linker would drop it.
static void initLauncherResources() {
    Q_INIT_RESOURCE(launcher);
}

SplashWindow::SplashWindow(const QPixmap& picture, const QString& productVersion)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      picture_(picture),
      productVersion_(productVersion) {
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::black);
    setPalette(ground);
    setAutoFillBackground(true);
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull())
        painter.drawPixmap(QRect(0, 0, kWidth, kHeight), picture_);
    painter.setPen(Qt::white);
    painter.setBackgroundMode(Qt::TransparentMode);
    // Anchored at the top left corner of each text, not at its base line.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.drawText(QRect(kProductNameAt, QPoint(kWidth - 1, kHeight - 1)), flags,
                     QString::fromLatin1(kProductName));
    painter.drawText(QRect(kVersionAt, QPoint(kWidth - 1, kHeight - 1)), flags, productVersion_);
}

QPixmap loadSplashPicture() {
    initLauncherResources();
    return QPixmap(QString::fromLatin1(kPicturePath));
}

SplashWindow* createSplashWindow(const QPixmap& picture) {
    auto* window = new SplashWindow(picture, QStringLiteral(QUELVIX_PRODUCT_VERSION));
    window->setObjectName(QStringLiteral("SplashWindow"));
    window->setFixedSize(SplashWindow::kWidth, SplashWindow::kHeight);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window->move(area.x() + (area.width() - SplashWindow::kWidth) / 2,
                 area.y() + (area.height() - SplashWindow::kHeight) / 2);
    return window;
}
