/*
 * Finds the texts a window shows whose contrast with their background is too low, measured in a
 * grab of that window. contrastProblems walks the window's visible children and hands each one to
 * a helper for its kind. The helper gives back the texts the widget draws and their rectangles in
 * the widget's own coordinates. Each rectangle is then clipped to what the enclosing widgets leave
 * in sight, moved into window coordinates, and its pixels are measured with textContrast. openList
 * opens a combo box's popup, grabs and measures it, then closes it, with windowlook::settle run
 * after each step.
 */
#include "window_contrast.h"

#include "window_look.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace windowcontrast {

namespace {

// Each channel is linearised with the sRGB curve and then weighted. White gives 1.0 and black
// gives 0.0, so black on white gives contrastRatio (1 + 0.05) / (0 + 0.05) = 21.
double relativeLuminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// Falls back to the class name so that unnamed widgets still get a readable key in the report.
QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// A text and where it is drawn, in the coordinates of the widget that draws it.
struct Placed {
    QString name;
    QString text;
    QRect rect;
};

// Texts made only of whitespace are skipped, because nothing is drawn that could be measured.
bool shownText(const QString& text) {
    return !text.trimmed().isEmpty();
}

QStyleOptionButton buttonOption(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

// A label that shows a pixmap or an inline image is skipped, because the image's pixels would be
// taken for glyphs. The measured area is the contents rectangle less the label's margin on every
// side.
void placeLabel(QLabel* label, std::vector<Placed>& placed) {
    const QString text = label->text();
    if (!shownText(text) || !label->pixmap(Qt::ReturnByValue).isNull() ||
        text.contains(QLatin1String("<img"), Qt::CaseInsensitive)) {
        return;
    }
    const int margin = label->margin();
    placed.push_back({nameOf(label), text, label->contentsRect().adjusted(margin, margin, -margin, -margin)});
}

// Only check boxes, radio buttons and push buttons are measured; any other QAbstractButton, such
// as a tool button, adds nothing.
void placeButton(QAbstractButton* button, std::vector<Placed>& placed) {
    if (!shownText(button->text())) {
        return;
    }
    const QStyleOptionButton option = buttonOption(button);
    QRect rect;
    if (qobject_cast<QCheckBox*>(button) != nullptr) {
        rect = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    } else if (qobject_cast<QRadioButton*>(button) != nullptr) {
        rect = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    } else if (qobject_cast<QPushButton*>(button) != nullptr) {
        rect = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (!button->icon().isNull()) {
            // Moves the left edge past the icon plus 4 pixels, so the icon's colours are not taken
            // for the text's glyphs.
            rect.setLeft(rect.left() + button->iconSize().width() + 4);
        }
    } else {
        return;
    }
    placed.push_back({nameOf(button), button->text(), rect});
}

void placeGroupTitle(QGroupBox* group, std::vector<Placed>& placed) {
    if (!shownText(group->title())) {
        return;
    }
    // The title's rectangle comes from the style's group box label subcontrol, using the option
    // that windowlook builds for the group.
    const QStyleOptionGroupBox option = windowlook::groupBoxOption(group);
    const QRect rect =
        group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    placed.push_back({nameOf(group) + QStringLiteral(" (title)"), group->title(), rect});
}

void placeCombo(QComboBox* combo, std::vector<Placed>& placed) {
    // A current item with an icon is skipped, because the icon would sit inside the measured edit
    // field.
    if (!shownText(combo->currentText()) || !combo->itemIcon(combo->currentIndex()).isNull()) {
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    // The option is filled like a painted combo box, so the style places the edit field the same
    // way it draws it.
    option.subControls = QStyle::SC_All;
    const QRect rect =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    placed.push_back({nameOf(combo), combo->currentText(), rect});
}

// The header's sections in sight, in the header's coordinates.
void placeHeader(QHeaderView* header, std::vector<Placed>& placed) {
    const QAbstractItemModel* model = header->model();
    if (model == nullptr) {
        return;
    }
    // Section positions are relative to the viewport, so each section is shifted by the viewport's
    // top-left and clipped to it. For example, a section at position -20 with size 100 in a
    // 300-wide viewport at (0,0) keeps x from 0 to 79.
    const QRect room = header->viewport()->geometry();
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical)) {
            continue;
        }
        const QString text = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
        if (!shownText(text)) {
            continue;
        }
        const int position = header->sectionViewportPosition(logical);
        const int size = header->sectionSize(logical);
        const QRect section = header->orientation() == Qt::Horizontal
                                  ? QRect(position, 0, size, room.height())
                                  : QRect(0, position, room.width(), size);
        const QRect shown = section.translated(room.topLeft()).intersected(room);
        if (!shown.isEmpty()) {
            placed.push_back(
                {nameOf(header) + QStringLiteral(" section ") + QString::number(logical), text, shown});
        }
    }
}

// A line edit's text (also the value of a spin box or date edit), inside its frame.
void placeLineEdit(QLineEdit* edit, std::vector<Placed>& placed) {
    // displayText is what the edit paints, which may differ from text(), so it is both checked and
    // reported.
    if (!shownText(edit->displayText())) {
        return;
    }
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect rect = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // A spin box's own line edit is named by Qt ("qt_spinbox_lineedit"): the spin box names it.
    QString name = nameOf(edit);
    // An unnamed edit, or one named by Qt, takes its parent's name so that the report points to a
    // widget the form names.
    if ((edit->objectName().isEmpty() || edit->objectName().startsWith(QLatin1String("qt_"))) &&
        edit->parentWidget() != nullptr) {
        name = nameOf(edit->parentWidget());
    }
    placed.push_back({name, edit->displayText(), rect});
}

// The views' cells in sight that show a plain text (no check mark, no icon).
constexpr int kCellsLooked = 40;

// indexAt(1,1) finds the first row in sight. Only the rows that share its parent are walked, so
// expanded children in a tree are not measured.
void placeCells(QAbstractItemView* view, std::vector<Placed>& placed) {
    const QAbstractItemModel* model = view->model();
    const QModelIndex top = view->indexAt(QPoint(1, 1));
    if (model == nullptr || !top.isValid()) {
        return;
    }
    const QRect room = view->viewport()->geometry();
    int looked = 0;
    // The top-level rows from the first in sight down to the view's end.
    for (int row = top.row(); row < model->rowCount(top.parent()) && looked < kCellsLooked; ++row) {
        const QModelIndex first = model->index(row, 0, top.parent());
        // Rows that start below the viewport's bottom are out of sight, and so are all rows after
        // them.
        if (view->visualRect(first).top() > view->viewport()->height()) {
            break;
        }
        for (int column = 0; column < model->columnCount(top.parent()); ++column) {
            const QModelIndex cell = model->index(row, column, top.parent());
            const QString text = cell.data(Qt::DisplayRole).toString();
            // Cells with an icon or a check mark are skipped, because those pixels would be taken
            // for the text.
            if (!shownText(text) || cell.data(Qt::DecorationRole).isValid() ||
                cell.data(Qt::CheckStateRole).isValid()) {
                continue;
            }
            // visualRect is in viewport coordinates, so the rectangle is moved into the view's
            // coordinates before it is clipped.
            const QRect shown = view->visualRect(cell).translated(room.topLeft()).intersected(room);
            if (!shown.isEmpty()) {
                placed.push_back(
                    {nameOf(view) + QStringLiteral(" cell %1,%2").arg(row).arg(column), text, shown});
                ++looked;
            }
        }
    }
}

// Whether the form gives the widget's text its colour: a palette with a text colour, or a style
// sheet with one ("color", not "background-color"), on the widget or one around it.
bool formGivesTextColour(const QWidget* widget) {
    // Requires the start of the sheet, or a character that is neither '-' nor a word character,
    // before "color". So "background-color: red" does not match, but "QLabel { color: red }" does.
    static const QRegularExpression colourRule(QStringLiteral("(^|[^-\\w])color\\s*:"));
    constexpr uint textRoles =
        (1u << QPalette::WindowText) | (1u << QPalette::ButtonText) | (1u << QPalette::Text);
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        // WA_SetPalette marks a palette set on the widget itself. The resolve mask shows whether
        // one of the three text roles was given. The walk stops at the first window, so an owning
        // window's palette does not count.
        if ((w->testAttribute(Qt::WA_SetPalette) && (w->palette().resolve() & textRoles) != 0) ||
            colourRule.match(w->styleSheet()).hasMatch()) {
            return true;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return false;
}

// The part of the widget's rectangle that every widget around it up to the window leaves in
// sight, in the window's coordinates.
QRect inSight(QWidget* widget, QWidget* window, const QRect& rect) {
    // Intersects with every ancestor's rectangle up to the window, but not the window itself; the
    // picture bounds the result later, in textContrast.
    QRect shown = QRect(widget->mapTo(window, rect.topLeft()), rect.size());
    for (QWidget* around = widget; around != nullptr && around != window; around = around->parentWidget()) {
        shown &= QRect(around->mapTo(window, QPoint(0, 0)), around->size());
    }
    return shown;
}

}  // namespace

double contrastRatio(QRgb a, QRgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double textContrast(const QImage& picture, const QRect& rect) {
    const QRect area = rect.intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Alpha is forced to opaque, so the same colour grabbed with different alpha is
            // counted once.
            ++counts[picture.pixel(x, y) | 0xff000000u];
        }
    }
    // An area that misses the picture entirely holds no pixels and gives the neutral ratio 1.
    if (counts.isEmpty()) {
        return 1.0;
    }
    QRgb background = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        // Only a strictly larger count replaces the background, so a tie keeps whichever colour
        // the hash iterates first. For example, 90 white and 10 black pixels give a white
        // background and a ratio of 21.
        if (it.value() > counts.value(background)) {
            background = it.key();
        }
    }
    double contrast = 1.0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        contrast = std::max(contrast, contrastRatio(background, it.key()));
    }
    return contrast;
}

std::vector<ContrastProblem> contrastProblems(QWidget* window, const QImage& picture) {
    // Keyed by name and text, so a text drawn more than once is reported once, with its lowest
    // ratio. The ordered map also sorts the result by name and then text.
    std::map<std::pair<QString, QString>, std::pair<double, bool>> worst;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisible is false when any ancestor is hidden, so texts on hidden tabs are not
        // measured.
        if (!widget->isVisible()) {
            continue;
        }
        std::vector<Placed> placed;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            placeLabel(label, placed);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            placeButton(button, placed);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            placeGroupTitle(group, placed);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            placeLineEdit(edit, placed);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            placeCombo(combo, placed);
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            placeHeader(header, placed);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            placeCells(view, placed);
        }
        for (const Placed& text : placed) {
            const QRect shown = inSight(widget, window, text.rect);
            if (shown.isEmpty()) {
                continue;
            }
            const double ratio = textContrast(picture, shown);
            if (ratio < kReadable) {
                const auto key = std::make_pair(text.name, text.text);
                const auto found = worst.find(key);
                // Disabled widgets are never marked with formColour. The flag comes from the last
                // occurrence stored, not from the worst one.
                const bool formColour = widget->isEnabled() && formGivesTextColour(widget);
                worst[key] = {found == worst.end() ? ratio : std::min(found->second.first, ratio),
                              formColour};
            }
        }
    }
    std::vector<ContrastProblem> problems;
    for (const auto& problem : worst) {
        problems.push_back(
            {problem.first.first, problem.first.second, problem.second.first, problem.second.second});
    }
    return problems;
}

OpenList openList(QComboBox* combo) {
    combo->showPopup();
    // Settling lets the popup open and paint before it is grabbed.
    windowlook::settle();
    QAbstractItemView* list = combo->view();
    QWidget* popup = list->window();
    OpenList open{windowlook::picture(popup), 1.0};
    // Built from the combo's model column and root index, so the index names the row that the list
    // actually shows.
    const QModelIndex current =
        combo->model()->index(combo->currentIndex(), combo->modelColumn(), combo->rootModelIndex());
    // The item's room in sight, less the line some styles draw around a selection.
    constexpr int kSelectionLine = 2;
    const QRect item = list->visualRect(current).intersected(list->viewport()->rect());
    const QRect shown(list->viewport()->mapTo(popup, item.topLeft()), item.size());
    // If the popup did not appear, or the current item is scrolled out of sight,
    // currentItemContrast stays 1.0.
    if (popup->isVisible() && !shown.isEmpty()) {
        // Shrinks by 2 pixels on each side, so a selection outline is not taken for text.
        open.currentItemContrast = textContrast(
            open.picture, shown.adjusted(kSelectionLine, kSelectionLine, -kSelectionLine, -kSelectionLine));
    }
    // Closing and settling keeps the list out of any later grab of the window.
    combo->hidePopup();
    windowlook::settle();
    return open;
}

}  // namespace windowcontrast
