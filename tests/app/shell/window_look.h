#pragma once
// What a user sees of a window, measured: whether a control's picture shows its state and text
// (grabbed as the window draws it), whether each text of a window fits its widget, and the
// pages of a window's stacks shown one after another.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyleOptionGroupBox>

#include <functional>
#include <vector>

class QAbstractButton;
class QAbstractSpinBox;
class QComboBox;
class QGroupBox;
class QWidget;

namespace windowlook {

// ---- pictures ----

// The widget as it is drawn now (its own grab, in device-independent pixels).
QImage picture(QWidget* widget);

// Share of the pixels in `rect` darker than mid-grey (luminance below 80 of 255).
double darkShare(const QImage& image, const QRect& rect);
// Pixels in `rect` whose colour differs between the two pictures.
int differingPixels(const QImage& a, const QImage& b, const QRect& rect);
// The largest difference in luminance between the most frequent colour in `rect` (the field)
// and any other pixel of it (what is drawn on the field).
int contrastOnField(const QImage& image, const QRect& rect);

// Where a check box's or radio button's indicator is drawn.
QRect indicatorRect(QAbstractButton* button);
// Where a spin box's (or date edit's) up and down buttons are drawn; for a date edit with a
// calendar pop-up, the arrow of its drop-down button (twice).
std::vector<QRect> stepButtonRects(QAbstractSpinBox* box);
// Where a combo box draws its current text, and its drop-down arrow.
QRect comboTextRect(QComboBox* combo);
QRect comboArrowRect(QComboBox* combo);

// A group box as it describes itself to its style (frame, title and check box where it has them).
QStyleOptionGroupBox groupBoxOption(QGroupBox* box);

// ---- texts ----

struct TextProblem {
    QString object;  // the widget's object name (its class when it has none)
    QString text;
    QString what;  // what is wrong, for the failure message
};

// The texts of the window's visible labels, check boxes, radio buttons and push buttons, at the
// font each widget uses: each must fit across the room its widget lays it into (for buttons, the
// style's contents rectangle), its glyphs must lie inside the widget and every widget around it,
// and no text (with its indicator) may overlap another.
std::vector<TextProblem> textProblems(QWidget* window);

// Shows every page of every stacked widget of the window in turn (and the pages around it),
// except the pages `reachable` turns down, lets the layouts settle and calls `visit` with a name
// for what is shown (the page's object name, else "<stack or tab widget>-<index>"; the first
// visit, "", shows the window as it was). The stacks are left on their last pages.
void forEachPage(QWidget* window, const std::function<bool(const QWidget* page)>& reachable,
                 const std::function<void(const QString& shown)>& visit);

// False for the pages of the main window that no user reaches: the program hides the workflow
// and live-mode buttons, nothing shows the main stack's last page, and the live view of the left
// column comes only with the live mode.
bool reachableInMainWindow(const QWidget* page);

// Lets posted layout and show events run, so geometries are those the user sees.
void settle();

}  // namespace windowlook
