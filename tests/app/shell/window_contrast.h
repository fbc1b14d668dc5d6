#pragma once
// How well a window's texts stand out from what is behind them, measured in the picture the
// window draws: the contrast ratio of relative luminances (from 1, none, to 21, black on white)
// between a text's glyphs and the background around them.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>

#include <vector>

class QComboBox;
class QWidget;

namespace windowcontrast {

// The least contrast a text, enabled or disabled, may have against its background.
constexpr double kReadable = 3.0;

// (L1 + 0.05) / (L2 + 0.05) of the colours' relative luminances, the lighter one's above.
double contrastRatio(QRgb a, QRgb b);

// The contrast of what is drawn in `rect` of the picture: its most frequent colour is the
// background, and the pixel standing out most from it is taken for the text's glyphs. 1 for an
// empty rectangle or one of a single colour.
double textContrast(const QImage& picture, const QRect& rect);

struct ContrastProblem {
    QString object;  // the widget's object name (its class when it has none), with the cell or section
    QString text;
    double ratio;
    // An enabled text in a colour its form gives (by palette or style sheet, on the widget or one
    // around it): such colours stay as the forms give them.
    bool formColour;
};

// Every text the window shows, measured in `picture` (the window's grab, in its coordinates):
// labels, group box titles, the texts of check boxes, radio buttons and push buttons, combo
// boxes' current texts, the texts of line edits (the values of spin boxes and date edits), and
// the header and cell texts of item views (the rows in sight). Those below kReadable, once per
// widget and text.
std::vector<ContrastProblem> contrastProblems(QWidget* window, const QImage& picture);

// The combo box's list opened as a user opens it, and closed again: its picture, and the
// contrast of its current item's text (the item the list marks when it opens) against the
// selection behind it, measured in that picture.
struct OpenList {
    QImage picture;
    double currentItemContrast;
};
OpenList openList(QComboBox* combo);

}  // namespace windowcontrast
