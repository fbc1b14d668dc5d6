#include "CloseSplashScreen.h"

#include <memory>
#include <vector>

#include "namedevent/named_event.h"

namespace {
constexpr const char* kSplashEventName = "CloseSplashScreenEvent";
}  // namespace

void closeSplashScreen() {
    // Kept until exit: an event we created lives only as long as we hold it.
    static std::vector<std::unique_ptr<namedevent::NamedEvent>> heldEvents;
    auto event =
        namedevent::NamedEvent::open_or_create(kSplashEventName, namedevent::NamedEvent::Reset::Automatic);
    if (!event)
        return;
    event->set();
    heldEvents.push_back(std::move(event));
}
