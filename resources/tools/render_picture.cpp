// Renders one of our SVG drawings into the raster picture the bundle carries under a .png or
// .jpg name. Runs at build time: render_picture <drawing.svg> <picture> <width> <height>.
// The output format follows the picture's extension.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <drawing.svg> <picture> <width> <height>\n", argv[0]);
        return 2;
    }
    // No display at build time; the offscreen platform is enough to paint into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString drawing = QString::fromLocal8Bit(argv[1]);
    const QString picture = QString::fromLocal8Bit(argv[2]);
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "render_picture: bad size %s x %s\n", argv[3], argv[4]);
        return 2;
    }

    QSvgRenderer renderer(drawing);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    // JPEG has no alpha channel: paint onto white so transparent parts do not turn black.
    const bool opaque = picture.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
    QImage image(width, height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    if (!image.save(picture, nullptr, opaque ? 90 : -1)) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
