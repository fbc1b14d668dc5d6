#include "ApplicationStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace {

// Calls draw with a copy of the option that carries `palette`, for the option classes Qt's
// styles draw. Most derived classes first: a complex option also casts to QStyleOptionComplex,
// and every option to QStyleOption. An option of a class not listed (a custom one) is passed on
// as it is, since a copy of its base part would lose what the style looks for.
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

}  // namespace

ApplicationStyle::ApplicationStyle(QStyle* base) : QProxyStyle(base) {}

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
