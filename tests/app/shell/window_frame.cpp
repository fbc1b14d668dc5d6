#include "window_frame.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>

#include "window_look.h"

#include <algorithm>
#include <iterator>

namespace windowlook {

namespace {

QString placeText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Widgets that Qt builds into its own controls (a combo box's list, a spin box's line edit, a
// calendar's buttons) are placed by their control, not by a form.
bool insideQtControl(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget->parentWidget(); w != nullptr && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QTabBar*>(w) || qobject_cast<const QCalendarWidget*>(w)) {
            return true;
        }
    }
    return false;
}

bool placedByForm(const QWidget* widget, const QWidget* window) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !insideQtControl(widget, window);
}

// What a scroll area shows scrolls: it may be larger than the viewport that shows it.
bool scrolledContent(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    const auto* area =
        parent != nullptr ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return area != nullptr && area->viewport() == parent;
}

QRect groupBoxContents(QGroupBox* box) {
    const QStyleOptionGroupBox option = groupBoxOption(box);
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
}

// A combo box draws its current text (after its icon) from the left of its field, a pixel in
// from each side; what is wider is cut at the field's end.
void checkComboText(QComboBox* combo, std::vector<FrameProblem>& problems) {
    const QString text = combo->currentText();
    if (combo->isEditable() || text.isEmpty()) {
        return;
    }
    int room = comboTextRect(combo).width() - 2;
    if (!combo->itemIcon(combo->currentIndex()).isNull()) {
        room -= combo->iconSize().width() + 4;
    }
    const int needed = combo->fontMetrics().horizontalAdvance(text);
    if (needed > room) {
        problems.push_back(
            {combo->objectName(),
             QStringLiteral("text \"%1\" needs %2 pixels, has %3").arg(text).arg(needed).arg(room)});
    }
}

// Where a button draws its icon: a tool button scales it into its frame and centres it; a push
// button draws it at its icon size, alone in the middle or before its text.
QRect iconRect(QAbstractButton* button) {
    const QIcon icon = button->icon();
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        const int frame = tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
        const QRect label = tool->rect().adjusted(frame, frame, -frame, -frame);
        const QSize size = icon.actualSize(tool->rect().size().boundedTo(tool->iconSize()));
        return QStyle::alignedRect(tool->layoutDirection(), Qt::AlignCenter, size, label);
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = icon;
    option.iconSize = button->iconSize();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize size = icon.actualSize(button->iconSize());
    if (button->text().isEmpty()) {
        return QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, size, contents);
    }
    const int block =
        size.width() + 4 +
        button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
    const QRect both = QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter,
                                           QSize(block, size.height()), contents);
    return QRect(both.topLeft(), size);
}

// Whether a widget draws anything that could hide what lies under it: a plain container does
// not, nor does a label without text or picture.
bool drawsSomething(const QWidget* widget) {
    if (widget->metaObject() == &QWidget::staticMetaObject) {
        return widget->autoFillBackground();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull();
    }
    return true;
}

QRect inWindow(const QWidget* widget, const QRect& rect, const QWidget* window) {
    return rect.translated(widget->mapTo(window, QPoint(0, 0)));
}

// The icon must be seen whole: inside what its parents leave of the button, and under no other
// control of the window (whichever is drawn last, one of them is cut).
void checkIcon(QAbstractButton* button, const std::vector<QWidget*>& controls, QWidget* window,
               std::vector<FrameProblem>& problems) {
    if (button->icon().isNull()) {
        return;
    }
    const QRect icon = iconRect(button);
    if (!QRegion(icon).subtracted(button->visibleRegion()).isEmpty()) {
        problems.push_back(
            {button->objectName(), QStringLiteral("icon %1 cut, seen %2")
                                       .arg(placeText(icon))
                                       .arg(placeText(button->visibleRegion().boundingRect()))});
    }
    const QRect iconInWindow = inWindow(button, icon, window);
    for (QWidget* other : controls) {
        if (other == button || other->isAncestorOf(button) || button->isAncestorOf(other)) {
            continue;
        }
        const QRect covered = inWindow(other, other->rect(), window).intersected(iconInWindow);
        if (!covered.isEmpty()) {
            problems.push_back({button->objectName(), QStringLiteral("icon %1 under %2 at %3")
                                                          .arg(placeText(iconInWindow))
                                                          .arg(other->objectName())
                                                          .arg(placeText(covered))});
        }
    }
}

}  // namespace

QRect roomOf(QWidget* parent) {
    if (auto* box = qobject_cast<QGroupBox*>(parent)) {
        return groupBoxContents(box);
    }
    return parent->contentsRect();
}

std::vector<FrameProblem> frameProblems(QWidget* window) {
    std::vector<FrameProblem> problems;
    std::vector<QWidget*> shown;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && !widget->isWindow() && placedByForm(widget, window)) {
            shown.push_back(widget);
        }
    }
    std::vector<QWidget*> controls;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(controls), drawsSomething);
    for (QWidget* widget : shown) {
        QWidget* parent = widget->parentWidget();
        const QRect room = roomOf(parent);
        if (!scrolledContent(widget) && !room.contains(widget->geometry())) {
            problems.push_back({widget->objectName(), QStringLiteral("lies at %1, outside %2's room %3")
                                                          .arg(placeText(widget->geometry()))
                                                          .arg(parent->objectName())
                                                          .arg(placeText(room))});
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            checkComboText(combo, problems);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            checkIcon(button, controls, window, problems);
        }
    }
    return problems;
}

std::vector<FrameProblem> cellProblems(QWidget* window) {
    std::vector<FrameProblem> problems;
    for (QGridLayout* grid : window->findChildren<QGridLayout*>()) {
        if (grid->parentWidget() == nullptr || !grid->parentWidget()->isVisible()) {
            continue;
        }
        for (int index = 0; index < grid->count(); ++index) {
            QWidget* widget = grid->itemAt(index)->widget();
            if (widget == nullptr || !widget->isVisible() || !placedByForm(widget, window)) {
                continue;
            }
            int row = 0;
            int column = 0;
            int rows = 0;
            int columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            const QRect cell =
                grid->cellRect(row, column) | grid->cellRect(row + rows - 1, column + columns - 1);
            if (!cell.contains(widget->geometry())) {
                problems.push_back({widget->objectName(), QStringLiteral("lies at %1, beyond its cell %2")
                                                              .arg(placeText(widget->geometry()))
                                                              .arg(placeText(cell))});
            }
        }
    }
    return problems;
}

}  // namespace windowlook
