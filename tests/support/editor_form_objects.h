#pragma once
// The named objects of the two editor forms and their classes, typed from the forms'
// description. The joint editor's tables go piece by piece (frame, each family page), so a test
// can check a page's exact set of widgets; the sequence editor's table holds its widgets and
// its named layouts. The windows themselves are not listed.

#include <vector>

#include "support/main_window_objects.h"

namespace testsupport {
namespace jointeditor {

// Central widget, header, page stack and button row.
const std::vector<FormObject>& frameObjects();
// Pages of stk_DevicePages, each with everything on it (the page first).
const std::vector<FormObject>& page847Objects();
const std::vector<FormObject>& page35QK2Objects();
const std::vector<FormObject>& page846Objects();
const std::vector<FormObject>& page874Objects();
const std::vector<FormObject>& pageRavenquillObjects();
const std::vector<FormObject>& pageBlankObjects();

// All tables above, in form order.
std::vector<FormObject> allObjects();

}  // namespace jointeditor

namespace sequenceeditor {

const std::vector<FormObject>& objects();

}  // namespace sequenceeditor
}  // namespace testsupport
