#pragma once
// The named objects of the program settings form and their classes, typed from the form's
// description: one table for the window's frame (page-button row, stack, button row, the log
// button group) and one per page of the stack, the page first. The window itself is not
// listed. The pages whose groups carry no behaviour name only their widgets; their inner
// layouts are free.

#include <vector>

#include "support/main_window_objects.h"

namespace testsupport {
namespace settingsform {

const std::vector<FormObject>& frameObjects();
const std::vector<FormObject>& generalPageObjects();
const std::vector<FormObject>& page2Objects();
const std::vector<FormObject>& page3Objects();
const std::vector<FormObject>& page4Objects();
const std::vector<FormObject>& page5Objects();
const std::vector<FormObject>& page6Objects();

// All tables above, in form order.
std::vector<FormObject> allObjects();

}  // namespace settingsform
}  // namespace testsupport
