#pragma once
// The named objects of the main window form and their classes, typed from the form's
// description: one table per piece of the window (frame, left column, each page), so a test
// can check a piece's exact set of objects. The window itself is not listed; its class is the
// one the caller passes to setupUi.

#include <vector>

namespace testsupport {

struct FormObject {
    const char* name;
    const char* className;
};

namespace mainwindow {

// Central widget, title row, tab-button row with the tool bar, and the page stack.
const std::vector<FormObject>& frameObjects();
// The wrench data column at the left, with its standard and live views.
const std::vector<FormObject>& leftColumnObjects();
// Pages of stk_QuelvixTabs, each with everything on it (the page first).
const std::vector<FormObject>& startPageObjects();
const std::vector<FormObject>& wrenchTabObjects();
const std::vector<FormObject>& processPageObjects();
const std::vector<FormObject>& dataPageObjects();
const std::vector<FormObject>& testPageObjects();
const std::vector<FormObject>& liveModePageObjects();
const std::vector<FormObject>& lastPageObjects();

// All tables above, in form order.
std::vector<FormObject> allObjects();

}  // namespace mainwindow
}  // namespace testsupport
