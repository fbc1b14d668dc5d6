// The output level of the settings dialog, turned into the switches of the program's
// diagnostics: the wrench link's serial dump and its two debug logs (which take over standard
// output and standard error), and the printing of SQL errors. The level is not stored; every
// start begins with the switches as the wrench link and the database set them up.

#include <QDebug>

#include "app_Quelvix.h"
#include "store/Database.h"
#include "wrenchlink/port/libserial_common.h"

void app_Quelvix::onOutputLogLevelChanged(OutputLogLevel level) {
    switch (level) {
        case OutputLogLevel::None:
            ls_enable_dump(0);
            ls_set_verbose(false);
            lsm_set_verbose(false);
            QXlib::SetSqlErrorOutput(false);
            // Written once standard output and error are back where they were.
            qDebug("OutputLogLevel::None");
            break;
        case OutputLogLevel::Communication:
            // Written before the switches, so it still reaches the logs that are about to close.
            qDebug("OutputLogLevel::Communication");
            ls_enable_dump(1);
            ls_set_verbose(false);
            lsm_set_verbose(false);
            QXlib::SetSqlErrorOutput(false);
            break;
        case OutputLogLevel::Full:
            qDebug("OutputLogLevel::Full");
            ls_enable_dump(1);
            ls_set_verbose(true);
            lsm_set_verbose(true);
            QXlib::SetSqlErrorOutput(true);
            break;
        default:
            // A value the dialog never sends changes nothing.
            break;
    }
}
