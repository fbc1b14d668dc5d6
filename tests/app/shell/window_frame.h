#pragma once
// Whether each control of a window is shown whole: a widget that sticks out of the room its
// parent gives it is cut where the parent ends (or is drawn over the parent's border), a combo
// box whose current text is wider than its field shows the text cut, and a button whose icon
// lies partly outside what is seen of the button, or under another control, shows half an icon. Only what the
// window's forms place is looked at, not the inner parts Qt builds into its own widgets.

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace windowlook {

struct FrameProblem {
    QString object;  // the widget's object name
    QString what;    // what is wrong, for the failure message
};

// The room a parent gives its children: its contents rectangle; for a group box, the inside of
// its frame (below the title, inside the border).
QRect roomOf(QWidget* parent);

// Every visible widget of the window lies in its parent's room, every combo box shows its
// current text whole and every button shows its icon whole (no other control lies over it).
std::vector<FrameProblem> frameProblems(QWidget* window);

// Every visible widget a form placed in a grid lies inside its cell (or the cells it spans): a
// grid given less room than it needs lets its widgets reach into the cells beside them.
std::vector<FrameProblem> cellProblems(QWidget* window);

}  // namespace windowlook
