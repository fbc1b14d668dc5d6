// The dialogs the main window owns: how their windows look.

#include "app_Quelvix.h"

void app_Quelvix::initDialogWindows() {
    // The dialogs end through their own buttons only.
    const Qt::WindowFlags titleOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    fastenerSettingDialog.setWindowFlags(titleOnly);
    fastenerSettingHistoryDialog.setWindowFlags(titleOnly);
    sequenceDialog.setWindowFlags(titleOnly);
    sequenceHistoryDialog.setWindowFlags(titleOnly);
    settingsDialog.setWindowFlags(titleOnly);
    statisticsDialog.setWindowFlags(titleOnly);
    assemblyObjectDialog.setWindowFlags(titleOnly);
    assemblyObjectDialog.setWindowTitle(tr("Montageobjekt-Bezeichner"));
}
