// The 356 direct-settings and 35QK2 wrench-parameter pages of the wrench tab (not built yet: each page is an
// empty widget).

#include "support/wrench_family_pages.h"

namespace testsupport {
namespace wrenchpages {

const FamilyPage& directSettings356() {
    static const FamilyPage page = makePage("wdt_DirectSettingsDisplay356");
    return page;
}

const FamilyPage& wrenchParameters35QK2() {
    static const FamilyPage page = makePage("wdt_WrenchParametersDisplay35QK2");
    return page;
}

}  // namespace wrenchpages
}  // namespace testsupport
