/*
 * Measures how the window's widgets draw, for the look tests. Pixel helpers count dark, differing
 * or contrasting pixels in a grabbed picture, and style helpers ask the widget's own style where
 * it puts indicators, spin buttons, combo fields and group box contents. textProblems works out
 * where each label, push button, check box and radio button lays its text, then flags text wider
 * than its box, glyphs cut by the widget or any widget around it, and texts that overlap.
 * forEachPage shows every reachable stacked page in turn and calls settle before each visit, so
 * the checks see finished layouts.
 */
#include "window_look.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace windowlook {

namespace {

// Integer luma with weights of 299, 587 and 114 per thousand, giving 0 to 255; pure red gives
// 299*255/1000 = 76.
int luminance(QRgb rgb) {
    return (299 * qRed(rgb) + 587 * qGreen(rgb) + 114 * qBlue(rgb)) / 1000;
}

// A pixel counts as dark below this, so pure red (76) is dark and pure green (149) is not.
constexpr int kDark = 80;

// An option with what the styles' rectangles depend on: the widget's rectangle, direction,
// font metrics and state.
template <typename Option>
Option optionOf(QWidget* widget) {
    // initFrom copies the widget's rectangle, direction, font metrics, palette and state, which
    // the style's rectangle queries read.
    Option option;
    option.initFrom(widget);
    return option;
}

// What the styles' rectangles of a button depend on.
QStyleOptionButton buttonOption(QAbstractButton* button) {
    // Text, icon and icon size go in because a style's contents and indicator rectangles can
    // depend on them.
    auto option = optionOf<QStyleOptionButton>(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

}  // namespace

// Converting to one format makes pixel() return comparable values, so differingPixels can compare
// two pictures value for value.
QImage picture(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

double darkShare(const QImage& image, const QRect& rect) {
    const QRect area = rect.intersected(image.rect());
    // A rectangle wholly outside the picture counts as entirely dark.
    if (area.isEmpty()) {
        return 1.0;
    }
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (luminance(image.pixel(x, y)) < kDark) {
                ++dark;
            }
        }
    }
    // The share of dark pixels in the clipped area; 5 dark pixels in a 10x2 area give 0.25.
    return static_cast<double>(dark) / (area.width() * area.height());
}

int differingPixels(const QImage& a, const QImage& b, const QRect& rect) {
    // Only the overlap of both pictures is compared; if they do not overlap, the loops do not run
    // and the result is 0.
    const QRect area = rect.intersected(a.rect()).intersected(b.rect());
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++differing;
            }
        }
    }
    return differing;
}

int contrastOnField(const QImage& image, const QRect& rect) {
    const QRect area = rect.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    if (counts.isEmpty()) {
        // An empty area has no field colour and reports no contrast.
        return 0;
    }
    // The most frequent colour is taken as the field; among equal counts, whichever comes first in
    // the hash's order stays.
    QRgb field = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > counts.value(field)) {
            field = it.key();
        }
    }
    int contrast = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        // The contrast is the largest luma distance of any colour from the field; black text on a
        // white field gives 255.
        contrast = std::max(contrast, std::abs(luminance(it.key()) - luminance(field)));
    }
    return contrast;
}

QRect indicatorRect(QAbstractButton* button) {
    const QStyleOptionButton option = buttonOption(button);
    // Radio buttons and check boxes ask for different indicator elements, which a style may size
    // differently.
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    return button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
}

std::vector<QRect> stepButtonRects(QAbstractSpinBox* box) {
    auto* dateEdit = qobject_cast<QDateTimeEdit*>(box);
    // A date edit with a calendar popup draws a combo arrow instead of step buttons, so that arrow
    // is returned twice to keep the result at two rectangles.
    if (dateEdit != nullptr && dateEdit->calendarPopup()) {
        auto option = optionOf<QStyleOptionComboBox>(box);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QRect arrow =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
        return {arrow, arrow};
    }
    auto option = optionOf<QStyleOptionSpinBox>(box);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    // Both steps are enabled so the style lays out both buttons, whatever the current value is.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return {box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box),
            box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, box)};
}

namespace {

QStyleOptionComboBox comboOption(QComboBox* combo) {
    auto option = optionOf<QStyleOptionComboBox>(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.subControls = QStyle::SC_All;
    return option;
}

}  // namespace

// window_frame uses this field rectangle to check that a combo box's current text fits.
QRect comboTextRect(QComboBox* combo) {
    const QStyleOptionComboBox option = comboOption(combo);
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
}

QRect comboArrowRect(QComboBox* combo) {
    const QStyleOptionComboBox option = comboOption(combo);
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
}

// ---- texts ----

namespace {

// Unnamed widgets are reported by class name, so every message still names something.
QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Where a widget draws its text: the rectangle it lays the text into, and the text's ink.
struct Placement {
    QString text;
    int advance = 0;  // the width the text takes in its line(s)
    QRect box;        // where the widget lays the text out
    QRect ink;        // where the glyphs land
    QRect mark;       // the indicator of a check box or radio button, else empty
};

// Where plain text (one or more lines) lands when laid into box with the alignment, as
// QStyle::drawItemText lays it.
QRect inkOf(const QFontMetrics& metrics, const QString& text, const QRect& box, Qt::Alignment alignment,
            int& advance) {
    // The block is one full line height plus line spacing for each further line; two lines with
    // spacing 17 and height 16 take 33 pixels, centred in a 40-pixel box at top + 3.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int blockHeight = metrics.lineSpacing() * (lines.size() - 1) + metrics.height();
    int top = box.top() + (box.height() - blockHeight) / 2;
    if (alignment & Qt::AlignTop) {
        top = box.top();
    } else if (alignment & Qt::AlignBottom) {
        top = box.bottom() + 1 - blockHeight;
    }
    QRect ink;
    advance = 0;
    for (int line = 0; line < lines.size(); ++line) {
        // All ampersands are removed before measuring, since the mnemonic marker is not drawn.
        const QString shown = QString(lines[line]).remove(QLatin1Char('&'));
        const int width = metrics.horizontalAdvance(shown);
        advance = std::max(advance, width);
        // Centred by default, with integer halving; a 60-pixel line in a 100-pixel box starts 20
        // pixels in.
        int left = box.left() + (box.width() - width) / 2;
        if (alignment & Qt::AlignLeft) {
            left = box.left();
        } else if (alignment & Qt::AlignRight) {
            left = box.right() + 1 - width;
        }
        // Across, the text takes its advance (glyph outlines may overhang it by a pixel without
        // being cut); upwards and downwards, what its glyphs cover.
        const int baseline = top + metrics.lineSpacing() * line + metrics.ascent();
        const QRect glyphs = metrics.tightBoundingRect(shown);
        // A line with no glyphs, such as an empty or all-space line, adds nothing, so text with no
        // glyphs leaves the ink empty.
        if (!glyphs.isEmpty()) {
            ink |= QRect(left, baseline + glyphs.top(), width, glyphs.height());
        }
    }
    return ink;
}

bool placeLabel(QLabel* label, Placement& placement) {
    placement.text = label->text();
    // A label showing a picture, or with no text, is not checked.
    if (placement.text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull()) {
        return false;
    }
    const int margin = label->margin();
    QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    // A negative indent on a framed label becomes half the width of an 'x', as QLabel does when it
    // draws.
    if (indent < 0 && label->frameWidth() > 0) {
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    }
    // visualAlignment turns leading and trailing into left and right for the layout direction, so
    // the Left and Right tests below hold in both directions.
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (indent > 0) {
        if (alignment & Qt::AlignLeft) {
            box.setLeft(box.left() + indent);
        } else if (alignment & Qt::AlignRight) {
            box.setRight(box.right() - indent);
        }
        if (alignment & Qt::AlignTop) {
            box.setTop(box.top() + indent);
        } else if (alignment & Qt::AlignBottom) {
            box.setBottom(box.bottom() - indent);
        }
    }
    placement.box = box;
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(placement.text));
    if (rich || label->wordWrap()) {
        // Laid out by a text document (as the label does), so the ink is the document's extent.
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        if (rich) {
            document.setHtml(placement.text);
        } else {
            document.setPlainText(placement.text);
        }
        if (label->wordWrap()) {
            // Only wrapped text gets a width; otherwise the document is as wide as its longest
            // line.
            document.setTextWidth(box.width());
        }
        const QSize size = document.size().toSize();
        // Wrapped text's advance is capped at the box, so a word-wrapped label is never reported
        // as too wide, only as cut by what is around it.
        placement.advance = label->wordWrap() ? std::min(size.width(), box.width()) : size.width();
        // The document's whole size is aligned in the box, so the ink may reach beyond the box and
        // is then caught by the cut check.
        placement.ink = QStyle::alignedRect(label->layoutDirection(), alignment, size, box);
        return true;
    }
    placement.ink = inkOf(label->fontMetrics(), placement.text, box, alignment, placement.advance);
    return true;
}

// Check boxes and radio buttons draw their text left and vertically centred in the style's
// contents rectangle, beside the indicator.
bool placeIndicatorButton(QAbstractButton* button, bool radio, Placement& placement) {
    placement.text = button->text();
    if (placement.text.isEmpty()) {
        return false;
    }
    const QStyleOptionButton option = buttonOption(button);
    placement.box = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    placement.mark = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    const Qt::Alignment alignment =
        QStyle::visualAlignment(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    placement.ink = inkOf(button->fontMetrics(), placement.text, placement.box, alignment, placement.advance);
    return true;
}

// Push buttons centre their text (beside the icon) in the style's contents rectangle.
bool placePushButton(QPushButton* button, Placement& placement) {
    placement.text = button->text();
    if (placement.text.isEmpty()) {
        return false;
    }
    QStyleOptionButton option = buttonOption(button);
    // Flat and default are set as the button paints with them, since the style's contents
    // rectangle may depend on them.
    if (button->isFlat()) {
        option.features |= QStyleOptionButton::Flat;
    }
    if (button->isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    QRect box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (!button->icon().isNull()) {
        // The icon and a 4-pixel gap are taken off the left, the same gap iconRect in window_frame
        // assumes.
        box.setLeft(box.left() + button->iconSize().width() + 4);
    }
    placement.box = box;
    placement.ink = inkOf(button->fontMetrics(), placement.text, box, Qt::AlignCenter, placement.advance);
    return true;
}

// Only these four kinds are measured; tool buttons, combo boxes and any other widget return false
// and are skipped.
bool placeText(QWidget* widget, Placement& placement) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return placeLabel(label, placement);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return placePushButton(button, placement);
    }
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        return placeIndicatorButton(box, false, placement);
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        return placeIndicatorButton(radio, true, placement);
    }
    return false;
}

struct Shown {
    QWidget* widget;
    QString text;
    QRect drawn;  // ink and indicator, in window coordinates
};

}  // namespace

std::vector<TextProblem> textProblems(QWidget* window) {
    std::vector<TextProblem> problems;
    std::vector<Shown> shown;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        Placement placement;
        if (!widget->isVisible() || !placeText(widget, placement)) {
            continue;
        }
        const QString name = nameOf(widget);
        // A 120-pixel text in a 100-pixel box gives "needs 120 pixels, has 100".
        if (placement.advance > placement.box.width()) {
            problems.push_back({name, placement.text,
                                QStringLiteral("needs %1 pixels, has %2")
                                    .arg(placement.advance)
                                    .arg(placement.box.width())});
        }
        const QPoint origin = widget->mapTo(window, QPoint(0, 0));
        const QRect ink = placement.ink.translated(origin);
        // The glyphs must land inside the widget and every widget around it.
        for (QWidget* around = widget; around != nullptr && around != window;
             around = around->parentWidget()) {
            const QRect aroundRect(around->mapTo(window, QPoint(0, 0)), around->size());
            if (!aroundRect.contains(ink)) {
                problems.push_back({name, placement.text,
                                    QStringLiteral("cut by %1 (glyphs %2,%3 %4x%5, room %6,%7 %8x%9)")
                                        .arg(nameOf(around))
                                        .arg(ink.x())
                                        .arg(ink.y())
                                        .arg(ink.width())
                                        .arg(ink.height())
                                        .arg(aroundRect.x())
                                        .arg(aroundRect.y())
                                        .arg(aroundRect.width())
                                        .arg(aroundRect.height())});
                // Only the innermost widget that cuts the glyphs is reported, once per widget.
                break;
            }
        }
        // The indicator joins the ink so that a check box's mark overlapping another text also
        // counts; an empty mark adds nothing.
        shown.push_back({widget, placement.text, ink | placement.mark.translated(origin)});
    }
    // Each pair is looked at once and reported under the widget found first; a widget and its
    // ancestor are not compared, since nested widgets always share area.
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& a = shown[i];
            const Shown& b = shown[j];
            if (a.drawn.intersects(b.drawn) && !a.widget->isAncestorOf(b.widget) &&
                !b.widget->isAncestorOf(a.widget)) {
                problems.push_back(
                    {nameOf(a.widget), a.text, QStringLiteral("overlaps ") + nameOf(b.widget)});
            }
        }
    }
    return problems;
}

// Handling one layout request can post further requests for parents or children, so posting and
// processing are repeated three times.
void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

namespace {

// Makes `page` the current page of its stack, and the page holding that stack current in its own
// stack, up to the window. A tab widget's stack is switched through its tabs.
void showPage(QWidget* page) {
    // Walks from the page up to the window, making each level current in the stack that holds it.
    for (QWidget* widget = page; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
        if (stack == nullptr) {
            continue;
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            // A tab widget is switched through itself so its tab bar follows the page.
            tabs->setCurrentWidget(widget);
        } else {
            stack->setCurrentWidget(widget);
        }
    }
}

}  // namespace

void forEachPage(QWidget* window, const std::function<bool(const QWidget* page)>& reachable,
                 const std::function<void(const QString& shown)>& visit) {
    // The window as it first appears is visited with an empty name before any page is changed.
    settle();
    visit(QString());
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        for (int index = 0; index < stack->count(); ++index) {
            bool shownToUsers = true;
            // A page is visited only if it and every widget above it, up to the window, pass
            // reachable.
            for (const QWidget* page = stack->widget(index); page != nullptr && page != window;
                 page = page->parentWidget()) {
                shownToUsers = shownToUsers && reachable(page);
            }
            if (!shownToUsers) {
                continue;
            }
            QWidget* page = stack->widget(index);
            showPage(page);
            settle();
            QString name = nameOf(stack);
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
                name = nameOf(tabs);
            }
            // Pages without an object name are called by their stack (or tab widget) and index,
            // such as "stk_Pages-2"; the last page shown stays current afterwards.
            visit(page->objectName().isEmpty() ? name + QLatin1Char('-') + QString::number(index)
                                               : page->objectName());
        }
    }
}

QStyleOptionGroupBox groupBoxOption(QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    // A one-pixel frame with no mid line, so the contents rectangle matches a plain group box
    // frame.
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (box->isFlat()) {
        option.features |= QStyleOptionFrame::Flat;
    }
    // A check box and a title each take room the style subtracts from the contents, so they are
    // added only when the box has them.
    if (box->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    if (!box->title().isEmpty()) {
        option.subControls |= QStyle::SC_GroupBoxLabel;
    }
    return option;
}

bool reachableInMainWindow(const QWidget* page) {
    const QString name = page->objectName();
    // TestPage, LiveModePage and page are skipped only directly under stk_QuelvixTabs; QXLiveView
    // is skipped wherever it lies.
    const bool mainPage = page->parentWidget() != nullptr &&
                          page->parentWidget()->objectName() == QLatin1String("stk_QuelvixTabs");
    const bool unreachableMainPage =
        mainPage && (name == QLatin1String("TestPage") || name == QLatin1String("LiveModePage") ||
                     name == QLatin1String("page"));
    return !unreachableMainPage && name != QLatin1String("QXLiveView");
}

}  // namespace windowlook
