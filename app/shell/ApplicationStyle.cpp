#include "ApplicationStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Calls draw with a copy of the option that carries `palette`, for the option classes Qt's
// styles draw. Most derived classes first: a complex option also casts to QStyleOptionComplex,
// and every option to QStyleOption. An option of a class not listed (a custom one) is passed on
// as it is, since a copy of its base part would lose what the style looks for.
// g++ 12 at -O2 follows a header option made on the stack into the cast to the larger slider
// option that its type rules out, and warns that the slider's fields lie beyond it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
template <typename Draw, typename Option, typename... Rest>
void drawWithPaletteOf(const QStyleOption* option, const QPalette& palette, const Draw& draw) {
    if (const auto* typed = qstyleoption_cast<const Option*>(option)) {
        if (typed->type == Option::Type) {
            Option copy(*typed);
            copy.palette = palette;
            draw(&copy);
            return;
        }
    }
    if constexpr (sizeof...(Rest) > 0) {
        drawWithPaletteOf<Draw, Rest...>(option, palette, draw);
    } else {
        draw(option);
    }
}
#pragma GCC diagnostic pop

template <typename Draw>
void drawWithPalette(const QStyleOption* option, const QPalette& palette, const Draw& draw) {
    if (palette.cacheKey() == option->palette.cacheKey()) {
        draw(option);
        return;
    }
    drawWithPaletteOf<Draw, QStyleOptionButton, QStyleOptionComboBox, QStyleOptionSpinBox, QStyleOptionSlider,
                      QStyleOptionToolButton, QStyleOptionTitleBar, QStyleOptionGroupBox, QStyleOptionSizeGrip,
                      QStyleOptionComplex, QStyleOptionFocusRect, QStyleOptionTab, QStyleOptionMenuItem,
                      QStyleOptionFrame, QStyleOptionProgressBar, QStyleOptionToolBox, QStyleOptionHeader,
                      QStyleOptionDockWidget, QStyleOptionViewItem, QStyleOptionTabWidgetFrame,
                      QStyleOptionTabBarBase, QStyleOptionRubberBand, QStyleOptionToolBar,
                      QStyleOptionGraphicsItem, QStyleOption>(option, palette, draw);
}

bool isPlainColour(const QBrush& brush) {
    return brush.gradient() == nullptr && brush.style() != Qt::TexturePattern;
}

// The palettes remembered at most; a window's controls use a few dozen.
constexpr int kRememberedPalettes = 512;

// Margins and spacing of the layouts that the forms leave to the style. The program settings
// window stacks seven framed groups into a window of fixed size; at the usual 9 and 6 pixels
// they need more height than the window has, and the layouts squeeze the option rows into
// each other.
constexpr int kChildLayoutMargin = 6;
constexpr int kLayoutSpacing = 4;

// ---- readable disabled texts ----

// The relative luminance of a colour (sRGB), from 0 (black) to 1 (white).
double relativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrastRatio(double luminance, double otherLuminance) {
    return (std::max(luminance, otherLuminance) + 0.05) / (std::min(luminance, otherLuminance) + 0.05);
}

// What is drawn behind a text about to be drawn into `rect`: the relative luminances of the
// darkest and the lightest tenth of the pixels there (leaving out lines and specks that cross
// the room), read from the picture the painter draws into. Nothing where that picture cannot be
// read (other than Qt's raster pictures: printers, OpenGL) or is still transparent there.
struct Behind {
    double dark;
    double light;
};

std::optional<Behind> behindText(QPainter* painter, const QRect& rect, qint64& sampled) {
    QPaintEngine* engine = painter->paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr) {
        return std::nullopt;
    }
    QPaintDevice* device = engine->paintDevice();
    const QImage* image = device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
    const QPixmap* pixmap =
        device->devType() == QInternal::Pixmap ? static_cast<const QPixmap*>(device) : nullptr;
    if (image == nullptr && pixmap == nullptr) {
        return std::nullopt;
    }
    // Only the part of the text's room inside the picture is read. A room wholly outside it (a
    // group title scrolled above the window's top) reads nothing: a copy of an empty rectangle
    // would be a copy of the whole picture.
    const QRect inside = painter->deviceTransform()
                             .mapRect(QRectF(rect))
                             .toAlignedRect()
                             .intersected(image != nullptr ? image->rect() : pixmap->rect());
    if (inside.isEmpty()) {
        return std::nullopt;
    }
    QImage area = image != nullptr ? image->copy(inside) : pixmap->copy(inside).toImage();
    if (area.isNull()) {
        return std::nullopt;
    }
    sampled += static_cast<qint64>(area.width()) * area.height();
    area = area.convertToFormat(QImage::Format_ARGB32);
    // A luminance per grey level is enough for the choice; counted per level of 256. Pixels not
    // yet covered (a transparent picture that is put on something else later) show nothing of
    // what will be behind.
    std::vector<int> levels(256, 0);
    int pixels = 0;
    for (int y = 0; y < area.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(area.constScanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            if (qAlpha(line[x]) == 255) {
                ++levels[static_cast<size_t>(qGray(line[x]))];
                ++pixels;
            }
        }
    }
    if (pixels == 0) {
        return std::nullopt;
    }
    const auto level = [&](int share) {
        int seen = 0;
        for (int grey = 0; grey < 256; ++grey) {
            seen += levels[static_cast<size_t>(grey)];
            if (seen * 10 > pixels * share) {
                return grey;
            }
        }
        return 255;
    };
    return Behind{relativeLuminance(QColor(level(1), level(1), level(1))),
                  relativeLuminance(QColor(level(9), level(9), level(9)))};
}

// The contrast a selected item's text keeps against its selection.
constexpr double kSelectedTextContrast = 3.0;

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), from.alphaF());
}

// The disabled colour, or the colour on the way from it towards the enabled one (towards black or
// white where the enabled colour does not reach the contrast either) nearest to it that reaches
// kDisabledTextContrast against what is behind.
QColor readableAgainst(const QColor& disabled, const QColor& enabled, const Behind& behind) {
    const auto contrast = [&behind](const QColor& colour) {
        const double luminance = relativeLuminance(colour);
        // A darker text is measured against the darkest background, a lighter one against the lightest.
        const double against = luminance <= behind.light ? behind.dark : behind.light;
        return contrastRatio(luminance, against);
    };
    if (contrast(disabled) >= kDisabledTextContrast) {
        return disabled;
    }
    QColor towards = enabled;
    if (contrast(enabled) < kDisabledTextContrast) {
        const double middle = (behind.dark + behind.light) / 2;
        towards =
            contrastRatio(0.0, middle) >= contrastRatio(1.0, middle) ? QColor(Qt::black) : QColor(Qt::white);
    }
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 12; ++step) {
        const double share = (low + high) / 2;
        if (contrast(mixed(disabled, towards, share)) >= kDisabledTextContrast) {
            high = share;
        } else {
            low = share;
        }
    }
    return mixed(disabled, towards, high);
}

}  // namespace

ApplicationStyle::ApplicationStyle(QStyle* base) : QProxyStyle(base) {}

QColor ApplicationStyle::readableDisabledColour(const QColor& disabled, const QColor& enabled,
                                                const QColor& background) {
    const double luminance = relativeLuminance(background);
    return readableAgainst(disabled, enabled, Behind{luminance, luminance});
}

bool ApplicationStyle::selectionReadable(const QPalette& palette) {
    return contrastRatio(relativeLuminance(palette.color(QPalette::HighlightedText)),
                         relativeLuminance(palette.color(QPalette::Highlight))) >= kSelectedTextContrast;
}

QPalette ApplicationStyle::withPlainBrushes(const QPalette& palette, const QPalette& plain) {
    QPalette result = palette;
    bool replaced = false;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            if (!isPlainColour(palette.brush(colorGroup, colorRole))) {
                result.setBrush(colorGroup, colorRole, plain.brush(colorGroup, colorRole));
                replaced = true;
            }
        }
    }
    return replaced ? result : palette;
}

QPalette ApplicationStyle::plainPaletteFor(const QPalette& palette, const QWidget* widget) const {
    const QPalette plain = widget != nullptr ? QApplication::palette(widget) : QApplication::palette();
    // The key leaves out which colour group is current (enabled, disabled, inactive): that is
    // taken over from the palette asked about.
    const QPair<qint64, qint64> key(palette.cacheKey(), plain.cacheKey());
    auto found = plainPalettes_.constFind(key);
    if (found == plainPalettes_.constEnd()) {
        if (plainPalettes_.size() >= kRememberedPalettes) {
            plainPalettes_.clear();
        }
        found = plainPalettes_.insert(key, withPlainBrushes(palette, plain));
    }
    QPalette result = found.value();
    result.setCurrentColorGroup(palette.currentColorGroup());
    return result;
}

template <typename Draw>
void ApplicationStyle::drawPlain(const QStyleOption* option, const QWidget* widget, const Draw& draw) const {
    if (option == nullptr) {
        draw(option);
        return;
    }
    drawWithPalette(option, plainPaletteFor(option->palette, widget), draw);
}

void ApplicationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    drawPlain(option, widget, [&](const QStyleOption* plain) {
        QProxyStyle::drawPrimitive(element, plain, painter, widget);
    });
}

void ApplicationStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item != nullptr && (item->state & State_Selected) &&
        !selectionReadable(item->palette)) {
        const QPalette plain = widget != nullptr ? QApplication::palette(widget) : QApplication::palette();
        drawPlain(option, widget, [&](const QStyleOption* plainOption) {
            QStyleOptionMenuItem readable(*qstyleoption_cast<const QStyleOptionMenuItem*>(plainOption));
            for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
                readable.palette.setBrush(role, plain.brush(readable.palette.currentColorGroup(), role));
            }
            QProxyStyle::drawControl(element, &readable, painter, widget);
        });
        return;
    }
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element == CE_HeaderLabel && header != nullptr && painter != nullptr) {
        QStyleOptionHeader fitted(*header);
        fitted.text = headerLabelText(*header, painter->font());
        drawPlain(&fitted, widget, [&](const QStyleOption* plain) {
            QProxyStyle::drawControl(element, plain, painter, widget);
        });
        return;
    }
    drawPlain(option, widget, [&](const QStyleOption* plain) {
        QProxyStyle::drawControl(element, plain, painter, widget);
    });
}

// Qt's headers elide nothing by default, and a centred text wider than its column is cut at both
// ends ("arget valu"); eliding the text as a whole would take a second line for part of the first.
// So each line that does not fit its column ends in "…", and a line that fits stays whole.
QString ApplicationStyle::headerLabelText(const QStyleOptionHeader& header, const QFont& font) const {
    int width = header.rect.width();
    if (!header.icon.isNull()) {
        width -= pixelMetric(PM_SmallIconSize, &header) + pixelMetric(PM_HeaderMargin, &header);
    }
    QFont drawn = font;
    // A highlighted section is drawn in bold.
    if (header.state & State_On) {
        drawn.setBold(true);
    }
    const QFontMetrics metrics(drawn);
    QStringList lines = header.text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = metrics.elidedText(line, Qt::ElideRight, std::max(width, 0));
    }
    return lines.join(QLatin1Char('\n'));
}

void ApplicationStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    drawPlain(option, widget, [&](const QStyleOption* plain) {
        // Every copy of a complex option is complex again.
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(plain), painter,
                                        widget);
    });
}

int ApplicationStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
            if (widget == nullptr || !widget->isWindow()) {
                return kChildLayoutMargin;
            }
            break;
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
            return kLayoutSpacing;
        default:
            break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ApplicationStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                    bool enabled, const QString& text, QPalette::ColorRole textRole) const {
    const auto drawWith = [&](const QPalette& textPalette) {
        QProxyStyle::drawItemText(painter, rect, flags, textPalette, enabled, text, textRole);
    };
    if (enabled || painter == nullptr || text.isEmpty()) {
        drawWith(palette);
        return;
    }
    const std::optional<Behind> behind = behindText(painter, rect, sampledPixels_);
    if (!behind) {
        drawWith(palette);
        return;
    }
    // Without a role the text takes the painter's pen, which the caller set.
    const bool penColour = textRole == QPalette::NoRole;
    const QColor drawn = penColour ? painter->pen().color() : palette.color(textRole);
    const QColor enabledColour = palette.color(QPalette::Active, penColour ? QPalette::WindowText : textRole);
    const QColor readable = readableAgainst(drawn, enabledColour, *behind);
    if (readable == drawn) {
        drawWith(palette);
    } else if (penColour) {
        const QPen pen = painter->pen();
        QPen readablePen = pen;
        readablePen.setColor(readable);
        painter->setPen(readablePen);
        drawWith(palette);
        painter->setPen(pen);
    } else {
        QPalette readablePalette = palette;
        readablePalette.setColor(palette.currentColorGroup(), textRole, readable);
        drawWith(readablePalette);
    }
}
