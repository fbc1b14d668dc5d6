// The splash window in this process, on the offscreen platform: its own picture, its form,
// and its texts with and without the picture.

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "SplashWindow.h"
#include "splash_pixels.h"

namespace {

using launchertest::PixelAt;

// Wraps a copy of the image as a PixelAt that drops the alpha byte, so an opaque white 0xFFFFFFFF
// compares equal to kWhite (0xFFFFFF).
PixelAt pixels_of(const QImage& image) {
    return [image](int x, int y) { return static_cast<std::uint32_t>(image.pixel(x, y) & 0xFFFFFF); };
}

// The second check fails when the main program's resource path can be opened in this process,
// which is what linking its bundle into the launcher would cause.
TEST(SplashWindowTest, CarriesItsOwnPictureAndNotTheBundles) {
    const QPixmap picture = loadSplashPicture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(640, 480));
    EXPECT_FALSE(QFile::exists(":/picture/Pictures/SplashScreen.png"))
        << "the launcher links the main program's resource bundle";
}

// Expected place is the primary screen's available area centred: for an area at (0,0) of 1024×768
// that is ((1024−640)/2, (768−480)/2) = (192, 144).
TEST(SplashWindowTest, IsAFramelessFixedWindowCentredInTheWorkArea) {
    std::unique_ptr<SplashWindow> window(createSplashWindow(loadSplashPicture()));
    EXPECT_EQ(window->objectName(), "SplashWindow");
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->minimumSize(), QSize(640, 480));
    EXPECT_EQ(window->maximumSize(), QSize(640, 480));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(area.width(), 640);
    EXPECT_EQ(window->pos(),
              QPoint(area.x() + (area.width() - 640) / 2, area.y() + (area.height() - 480) / 2));
}

// One run draws over the loaded picture, the other over an empty QPixmap, where the ground must be
// plain black.
struct PaintCase {
    const char* name;
    bool with_picture;
};

// GoogleTest prints the parameter through PrintTo, so failure messages show the case name.
void PrintTo(const PaintCase& c, std::ostream* os) {
    *os << c.name;
}

class SplashPaintTest : public ::testing::TestWithParam<PaintCase> {};

TEST_P(SplashPaintTest, DrawsTheTextsWhiteFromTheirTopLeftCorners) {
    const QPixmap picture = GetParam().with_picture ? loadSplashPicture() : QPixmap();
    std::unique_ptr<SplashWindow> window(createSplashWindow(picture));
    const QImage shown = window->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(640, 480));

    // The ground is the window as it would look without its texts: black with no picture, else the
    // picture itself.
    QImage ground(640, 480, QImage::Format_RGB32);
    ground.fill(Qt::black);
    if (!picture.isNull())
        ground = picture.toImage();
    launchertest::expect_texts(pixels_of(shown), pixels_of(ground));

    // Away from the texts the window shows the picture (or its black ground) unchanged.
    for (const QPoint p : {QPoint(20, 440), QPoint(600, 100), QPoint(320, 240)})
        EXPECT_EQ(shown.pixel(p) & 0xFFFFFF, ground.pixel(p) & 0xFFFFFF) << p.x() << "," << p.y();
}

// The name generator gives the runs the suffixes WithPicture and PictureMissing.
INSTANTIATE_TEST_SUITE_P(Pictures, SplashPaintTest,
                         ::testing::Values(PaintCase{"WithPicture", true},
                                           PaintCase{"PictureMissing", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
