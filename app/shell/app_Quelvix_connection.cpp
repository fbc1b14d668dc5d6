// Connection state and device data of the main window: what the window shows of the program
// and of the connected wrench.

#include "app_Quelvix.h"
#include "quelvix_version.h"

// The full commit identifier of the build (40 hexadecimal digits from a git checkout).
std::string sourceRevision = QUELVIX_SOURCE_REVISION;

namespace {

constexpr std::size_t kShortRevision = 8;
constexpr std::size_t kFullRevision = 40;

}  // namespace

bool app_Quelvix::isSupportedDeviceType(int typeCode) {
    switch (typeCode) {
        case 3:
        case 18:
        case 19:
        case 20:
        case 22:
        case 24:
        case 96:
            return true;
        default:
            return false;
    }
}

void app_Quelvix::updateWindowTitle() {
    // Shortened in place, so the next call (after a language switch) finds 8 characters.
    if (sourceRevision.size() >= kFullRevision) {
        sourceRevision.resize(kShortRevision);
    } else if (sourceRevision.size() != kShortRevision) {
        sourceRevision = "(not tracked)";
    }
    setWindowTitle(QStringLiteral("Quelvix ") + QStringLiteral(QUELVIX_PRODUCT_VERSION) +
                   QStringLiteral(" Rev. ") + QString::fromStdString(sourceRevision));
}
