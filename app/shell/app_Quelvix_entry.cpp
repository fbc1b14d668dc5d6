// What main asks of the window.

#include "app_Quelvix.h"

bool app_Quelvix::isStartMaximized() const {
    // Until the program settings are loaded from the database, their defaults hold: the window
    // starts in its normal size.
    return false;
}
