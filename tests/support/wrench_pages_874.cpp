// The 874 family's pages of the wrench tab (not built yet: each page is an empty widget).

#include "support/wrench_family_pages.h"

namespace testsupport {
namespace wrenchpages {

const FamilyPage& directSettings874() {
    static const FamilyPage page = makePage("wdt_DirectSettingsDisplay874");
    return page;
}

const FamilyPage& wrenchParameters874() {
    static const FamilyPage page = makePage("wdt_WrenchParametersDisplay874");
    return page;
}

}  // namespace wrenchpages
}  // namespace testsupport
