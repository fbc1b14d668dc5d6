// The Ravenquill family's pages of the wrench tab (not built yet: each page is an empty widget).

#include "support/wrench_family_pages.h"

namespace testsupport {
namespace wrenchpages {

const FamilyPage& directSettingsRavenquill() {
    static const FamilyPage page = makePage("wdt_DirectSettingsDisplayRavenquill");
    return page;
}

const FamilyPage& wrenchParametersRavenquill() {
    static const FamilyPage page = makePage("wdt_WrenchParametersDisplayRavenquill");
    return page;
}

}  // namespace wrenchpages
}  // namespace testsupport
