// The 846 family's pages of the wrench tab (not built yet: each page is an empty widget).

#include "support/wrench_family_pages.h"

namespace testsupport {
namespace wrenchpages {

const FamilyPage& directSettings846() {
    static const FamilyPage page = makePage("wdt_DirectSettingsDisplay846");
    return page;
}

const FamilyPage& wrenchParameters846() {
    static const FamilyPage page = makePage("wdt_WrenchParametersDisplay846");
    return page;
}

}  // namespace wrenchpages
}  // namespace testsupport
