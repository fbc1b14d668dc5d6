// Loads and draws the 38 toolbar icons, then ends as Quelvix4's main does: the process-wide
// objects are emptied before the application object goes.

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

#include "ProcessWide.h"
#include "QuelvixResources.h"

int main(int argc, char** argv) {
    // The resources are registered before the application object exists.
    initQuelvixResources();
    int drawn = 0;
    {
        // The inner scope makes the application be destroyed only after clearProcessWideObjects
        // has run.
        QGuiApplication app(argc, argv);
        loadToolbarIcons();
        for (const QIcon* icon : {&iconWrench,     &iconWrenchGrey,     &iconTrash,     &iconTrashGrey,
                                  &iconEdit,       &iconEditGrey,       &iconCopy,      &iconCopyGrey,
                                  &iconHistory,    &iconHistoryGrey,    &iconUpdate,    &iconUpdateGrey,
                                  &iconReload,     &iconReloadGrey,     &iconSave,      &iconSaveGrey,
                                  &iconSettings,   &iconSettingsGrey,   &iconDate,      &iconDateGrey,
                                  &iconPrint,      &iconPrintGrey,      &iconOds,       &iconOdsGrey,
                                  &iconXls,        &iconXlsGrey,        &iconCsv,       &iconCsvGrey,
                                  &iconStatistics, &iconStatisticsGrey, &iconArrowLeft, &iconArrowLeftGrey,
                                  &iconArrowDown,  &iconArrowDownGrey,  &iconArrowUp,   &iconArrowUpGrey,
                                  &iconArrowRight, &iconArrowRightGrey}) {
            // An icon counts as drawn when it yields a non-null 32 by 32 pixmap.
            if (!icon->pixmap(32, 32).isNull()) {
                ++drawn;
            }
        }
        clearProcessWideObjects();
    }
    // Printed only after the application is gone, so this output shows that the teardown finished.
    std::printf("%d icons drawn\n", drawn);
    return 0;
}
