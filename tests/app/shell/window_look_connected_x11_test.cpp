// The program as a user sees it with a wrench connected, on a private X server with the style,
// palette and font the program gives itself: the real main window connected to a simulated
// 847, 846 or 874 on a pseudo-terminal, in each completed language. The family's wrench pages
// are shown in each measurement mode they offer (so their groups are enabled and disabled as
// the user meets them), the start tab with the wrench's entries, the data tab after a read, and
// the editors with each wrench family's page in each of its measurement modes. In every view
// each text fits its widget, and every disabled text and every enabled one in the program's own
// colours stands out from what is behind it by a contrast of at least 3:1 (enabled texts in the
// colours their forms give keep them, and are listed). Each view is written as a PNG picture
// into window-look/<language>/ of the build folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationLook.h"
#include "ApplicationStyle.h"
#include "QuelvixResources.h"
#include "app/shell/connected_window_fixture.h"
#include "app/shell/main_window_access.h"
#include "support/temp_dir.h"
#include "support/x11_widget_application.h"
#include "translations/completed_languages.h"
#include "window_contrast.h"
#include "window_look.h"

namespace {

using Access = app_QuelvixTestAccess;
using connectedwindow::ConnectedWindow;
using connectedwindow::waitFor;

// The private server, then an empty working folder for what the window writes beside it, then
// the widget application on the server, started as Quelvix4's main starts it; they go in the
// opposite order.
std::unique_ptr<testsupport::TempDir> workingFolder;

const auto* const x11 = ::testing::AddGlobalTestEnvironment(new testsupport::X11WidgetApplication(
    "window_look_connected_x11_test", {[] {
                                           workingFolder = std::make_unique<testsupport::TempDir>();
                                           ASSERT_EQ(chdir(workingFolder->path().c_str()), 0);
                                           QApplication::setAttribute(
                                               Qt::AA_UseStyleSheetPropagationInWidgetStyles);
                                       },
                                       [] {
                                           initQuelvixResources();
                                           applyApplicationLook();
                                       },
                                       [] {
                                           (void)chdir("/");
                                           workingFolder.reset();
                                       }}));

const char* const kGerman = "de";

std::vector<std::string> everyLanguage() {
    std::vector<std::string> languages = {kGerman};
    for (const auto& completed : translations::completedLanguages()) {
        languages.emplace_back(completed.code);
    }
    return languages;
}

// The window connected to the simulated wrench of the fixture's family, in the language of the
// parameter (stored as the program's setting before the window starts), read to the end.
class ConnectedLook : public ConnectedWindow, public ::testing::WithParamInterface<std::string> {
protected:
    explicit ConnectedLook(const connectedwindow::WrenchSpec& spec) {
        wrench = spec;
        language = GetParam();
    }

    void SetUp() override {
        ConnectedWindow::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(waitForReads()) << connectedwindow::allBoxes(boxes);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), connectedwindow::kHangGuardMs));
        folder = QStringLiteral(QUELVIX_LOOK_DIR "/") + QString::fromStdString(GetParam());
        QDir().mkpath(folder);
        windowlook::settle();
    }

    void TearDown() override {
        // Enabled texts keep the colours their forms give, even where those stand out less: listed
        // for whoever looks at the pictures, not failed.
        for (const auto& kept : formColours) {
            std::cout << "form colour kept: " << kept.first.toStdString() << ": \""
                      << kept.second.toStdString() << "\"\n";
        }
        for (const auto& problem : problems) {
            ADD_FAILURE() << problem.first.toStdString() << ": \"" << problem.second.toStdString() << "\"";
        }
        ConnectedWindow::TearDown();
    }

    // The top-level window as it is shown now: its picture, its texts' fit and their contrast,
    // noted under `name` (which also names the picture).
    void look(QWidget* top, const QString& name) {
        windowlook::settle();
        const QImage picture = windowlook::picture(top);
        // Little compression: the pictures are for looking at, and many are written.
        EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG", 80))
            << name.toStdString();
        for (const windowlook::TextProblem& problem : windowlook::textProblems(top)) {
            problems[name + QLatin1Char(' ') + problem.object + QLatin1Char(' ') + problem.what] =
                problem.text;
        }
        for (const windowcontrast::ContrastProblem& problem :
             windowcontrast::contrastProblems(top, picture)) {
            const QString what =
                QStringLiteral("%1 contrast %2:1").arg(problem.object).arg(problem.ratio, 0, 'f', 2);
            if (problem.formColour) {
                formColours[what] = problem.text;
            } else {
                problems[name + QLatin1Char(' ') + what] = problem.text;
            }
        }
    }

    void clickTab(const char* button) {
        QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton);
        windowlook::settle();
    }

    // The wrench tab in each measurement mode of `modes` (none: as the read left it), each of
    // its tabs shown.
    void lookAtWrenchPages(const QString& family, const char* modes) {
        clickTab("btn_WrenchTab");
        auto* tabs = widget<QTabWidget>("tbw_Wrench");
        QComboBox* mode = modes == nullptr ? nullptr : widget<QComboBox>(modes);
        ASSERT_TRUE(tabs != nullptr && (modes == nullptr || mode != nullptr));
        const int modeCount = mode == nullptr ? 1 : mode->count();
        for (int index = 0; index < modeCount; ++index) {
            QString shown = family;
            if (mode != nullptr) {
                mode->setCurrentIndex(index);
                shown += QStringLiteral("-mode%1").arg(index);
            }
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (!tabs->isTabVisible(tab) || !tabs->isTabEnabled(tab)) {
                    continue;
                }
                tabs->setCurrentIndex(tab);
                look(window.get(),
                     QStringLiteral("connected-%1-%2").arg(shown, tabs->widget(tab)->objectName()));
            }
        }
        tabs->setCurrentIndex(0);
    }

    QString folder;
    // What is wrong, by view, widget and fault, with the text concerned.
    std::map<QString, QString> problems;
    std::map<QString, QString> formColours;
};

// ---- the 847: its pages in each measurement mode, the start tab, the data tab after a read ----

class With847 : public ConnectedLook {
protected:
    With847() : ConnectedLook(connectedwindow::WrenchSpec{}) {}
};

TEST_P(With847, WrenchPagesStartTabAndResults) {
    // The window on the screen is drawn through its backing store, not as a grab is: in torque
    // mode the angle groups' disabled titles stand out there too, where the screen shows them.
    clickTab("btn_WrenchTab");
    widget<QComboBox>("cmb_MeasurementMode")->setCurrentIndex(0);
    windowlook::settle();
    window->repaint();
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    for (const char* name : {"grp_AngleSettings", "grp_AngleEvaluation"}) {
        auto* group = widget<QWidget>(name);
        ASSERT_FALSE(group->isEnabled()) << name;
        const QRect title(group->mapToGlobal(QPoint(0, 0)),
                          QSize(group->width(), group->fontMetrics().height()));
        ASSERT_TRUE(screen.rect().contains(title)) << name;
        EXPECT_GE(windowcontrast::textContrast(screen, title), windowcontrast::kReadable) << name;
    }
    lookAtWrenchPages(QStringLiteral("847"), "cmb_MeasurementMode");
    clickTab("btn_StartTab");
    look(window.get(), QStringLiteral("connected-847-start"));
    clickTab("btn_DataTab");
    look(window.get(), QStringLiteral("connected-847-data"));
}

INSTANTIATE_TEST_SUITE_P(Language, With847, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// ---- the 846: its pages and the start tab ----

class With846 : public ConnectedLook {
protected:
    With846() : ConnectedLook(connectedwindow::wrench846()) {}
};

TEST_P(With846, WrenchPagesAndStartTab) {
    lookAtWrenchPages(QStringLiteral("846"), nullptr);
    clickTab("btn_StartTab");
    look(window.get(), QStringLiteral("connected-846-start"));
}

INSTANTIATE_TEST_SUITE_P(Language, With846, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// ---- the 874: its pages in each measurement mode, and the editors ----

class With874 : public ConnectedLook {
protected:
    With874() : ConnectedLook(connectedwindow::wrench874()) {}
};

TEST_P(With874, WrenchPagesAndEditors) {
    lookAtWrenchPages(QStringLiteral("874"), "cmb_MeasurementMode874");

    QWidget& sequences = Access::sequenceEditor(*window);
    sequences.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sequences, connectedwindow::kHangGuardMs));
    look(&sequences, QStringLiteral("connected-sequence-editor"));
    sequences.hide();

    // The joint editor with each wrench family's page (the device types in its list), each in
    // every measurement mode the page offers.
    QWidget& joints = Access::jointEditor(*window);
    joints.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&joints, connectedwindow::kHangGuardMs));
    auto* deviceType = joints.findChild<QComboBox*>(QStringLiteral("cmb_DeviceType"));
    auto* pages = joints.findChild<QStackedWidget*>(QStringLiteral("stk_DevicePages"));
    ASSERT_TRUE(deviceType != nullptr && pages != nullptr);
    for (int device = 1; device < deviceType->count(); ++device) {
        deviceType->setCurrentIndex(device);
        windowlook::settle();
        const QString name = QStringLiteral("connected-joint-editor-") + deviceType->itemText(device);
        QComboBox* mode = nullptr;
        for (auto* combo : pages->currentWidget()->findChildren<QComboBox*>()) {
            if (combo->objectName().startsWith(QLatin1String("cmb_MeasurementMode"))) {
                mode = combo;
            }
        }
        if (mode == nullptr) {
            look(&joints, name);
            continue;
        }
        for (int index = 0; index < mode->count(); ++index) {
            mode->setCurrentIndex(index);
            look(&joints, name + QStringLiteral("-mode%1").arg(index));
        }
        mode->setCurrentIndex(0);
    }
    deviceType->setCurrentIndex(0);
    joints.hide();
}

INSTANTIATE_TEST_SUITE_P(Language, With874, ::testing::ValuesIn(everyLanguage()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// ---- a disabled text drawn where nothing is behind it yet ----

// A widget drawn into a transparent picture (to be put on something else later) shows nothing
// of its later background: its disabled text keeps the palette's colour, here a dark grey that
// some forms give (one that would not stand out from black).
TEST(DisabledTextOnATransparentPicture, KeepsThePalettesColour) {
    QLabel label(QStringLiteral("Drehwinkeleinstellungen"));
    QPalette palette = label.palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(60, 60, 60));
    label.setPalette(palette);
    label.setEnabled(false);
    label.resize(label.sizeHint());
    QPixmap pixmap(label.size());
    pixmap.fill(Qt::transparent);
    label.render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor expected = label.palette().color(QPalette::Disabled, label.foregroundRole());
    // The glyphs' most covered pixel, its colour without its transparency.
    QRgb glyph = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > qAlpha(glyph)) {
                glyph = image.pixel(x, y);
            }
        }
    }
    ASSERT_GT(qAlpha(glyph), 128);
    constexpr int kRounding = 3;
    EXPECT_NEAR(qRed(glyph), expected.red(), kRounding);
    EXPECT_NEAR(qGreen(glyph), expected.green(), kRounding);
    EXPECT_NEAR(qBlue(glyph), expected.blue(), kRounding);
}

// ---- what a disabled text is drawn against ----

// The picture behind a disabled text is read where the text goes, and only there: a text whose
// room lies partly outside the picture reads the part inside, one wholly outside (a group title
// scrolled above the window's top) or of no size reads nothing. The picture is white with a dark
// band where the rooms are; the palette's light grey does not stand out from the band, so a text
// over it is drawn in the colour the band gives.
TEST(DisabledTextSampling, ReadsThePictureOnlyWhereTheTextGoes) {
    ApplicationStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QRect band(0, 20, 240, 40);
    const QColor bandColour(70, 70, 70);
    QPalette palette = style.standardPalette();
    palette.setCurrentColorGroup(QPalette::Disabled);
    const QColor drawn = palette.color(QPalette::WindowText);
    const QColor expected = ApplicationStyle::readableDisabledColour(
        drawn, palette.color(QPalette::Active, QPalette::WindowText), bandColour);
    ASSERT_NE(expected.rgb(), drawn.rgb()) << "the palette's grey stands out from the band by itself";
    struct Room {
        const char* what;
        QRect rect;
        bool textInside;
    };
    const Room rooms[] = {
        {"inside", QRect(10, 20, 120, 40), true},
        {"partly inside, past the right edge", QRect(160, 20, 160, 40), true},
        {"wholly outside, right of the picture", QRect(300, 20, 120, 40), false},
        {"wholly outside, above the top", QRect(10, -60, 120, 40), false},
        {"of no size", QRect(10, 20, 0, 0), false},
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.what);
        QImage picture(240, 80, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        QImage before;
        {
            QPainter painter(&picture);
            painter.fillRect(band, bandColour);
            before = picture.copy();
            QFont font = painter.font();
            font.setPixelSize(30);
            font.setBold(true);
            painter.setFont(font);
            const qint64 sampledBefore = style.sampledPixels();
            style.drawItemText(&painter, room.rect, Qt::AlignLeft | Qt::AlignVCenter, palette, false,
                               QStringLiteral("Il"), QPalette::WindowText);
            const QRect inside = room.rect.intersected(picture.rect());
            EXPECT_EQ(style.sampledPixels() - sampledBefore,
                      static_cast<qint64>(inside.width()) * inside.height());
        }
        if (!room.textInside) {
            EXPECT_EQ(picture, before);
            continue;
        }
        // The glyphs' most covered pixel: the one standing out most from the band.
        QRgb glyph = bandColour.rgb();
        int farthest = 0;
        const QRect inside = room.rect.intersected(picture.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                const int distance = std::abs(qGray(pixel) - bandColour.lightness());
                if (distance > farthest) {
                    farthest = distance;
                    glyph = pixel;
                }
            }
        }
        constexpr int kRounding = 3;
        EXPECT_NEAR(qRed(glyph), expected.red(), kRounding);
        EXPECT_NEAR(qGreen(glyph), expected.green(), kRounding);
        EXPECT_NEAR(qBlue(glyph), expected.blue(), kRounding);
    }
}

}  // namespace
