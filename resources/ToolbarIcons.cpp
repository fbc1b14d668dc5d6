/*
 * Defines the process-wide toolbar icons and fills or empties them all from one table that pairs
 * each icon's address with its resource path. loadToolbarIcons and clearToolbarIcons both walk
 * that table, so an icon listed there is loaded and cleared along with the rest, while an icon
 * defined here but left out of the table stays empty. The icons start as default-constructed,
 * empty QIcon objects. Loading has to wait until the application object exists, and clearing has
 * to happen before that object goes.
 */
#include "ToolbarIcons.h"

QIcon iconWrench;
QIcon iconWrenchGrey;
QIcon iconTrash;
QIcon iconTrashGrey;
QIcon iconEdit;
QIcon iconEditGrey;
QIcon iconCopy;
QIcon iconCopyGrey;
QIcon iconHistory;
QIcon iconHistoryGrey;
QIcon iconUpdate;
QIcon iconUpdateGrey;
QIcon iconReload;
QIcon iconReloadGrey;
QIcon iconSave;
QIcon iconSaveGrey;
QIcon iconSettings;
QIcon iconSettingsGrey;
QIcon iconDate;
QIcon iconDateGrey;
QIcon iconPrint;
QIcon iconPrintGrey;
QIcon iconOds;
QIcon iconOdsGrey;
QIcon iconXls;
QIcon iconXlsGrey;
QIcon iconCsv;
QIcon iconCsvGrey;
QIcon iconStatistics;
QIcon iconStatisticsGrey;
QIcon iconArrowLeft;
QIcon iconArrowLeftGrey;
QIcon iconArrowDown;
QIcon iconArrowDownGrey;
QIcon iconArrowUp;
QIcon iconArrowUpGrey;
QIcon iconArrowRight;
QIcon iconArrowRightGrey;

namespace {

// One table row: the global icon to fill and the Qt resource path to read its picture from. The
// pointers target globals with static storage, so they stay valid for as long as the table does.
struct IconPicture {
    QIcon* icon;
    const char* path;
};

// The resource names are case-sensitive: "hellgrau" in lower case for the arrows and the
// wrench, "Hellgrau" for the others, and "statistik2.svg" beside "statistik-Hellgrau.svg".
const IconPicture kIconPictures[] = {
    {&iconWrench, ":/picture/Pictures/schluessel.svg"},
    {&iconWrenchGrey, ":/picture/Pictures/schluessel_hellgrau.svg"},
    {&iconTrash, ":/picture/Pictures/Muelleimer.svg"},
    {&iconTrashGrey, ":/picture/Pictures/Muelleimer-Hellgrau.svg"},
    {&iconEdit, ":/picture/Pictures/Edit.svg"},
    {&iconEditGrey, ":/picture/Pictures/Edit-Hellgrau.svg"},
    {&iconCopy, ":/picture/Pictures/Copy.svg"},
    {&iconCopyGrey, ":/picture/Pictures/Copy-Hellgrau.svg"},
    {&iconHistory, ":/picture/Pictures/Historie.svg"},
    {&iconHistoryGrey, ":/picture/Pictures/Historie-Hellgrau.svg"},
    {&iconUpdate, ":/picture/Pictures/Update.svg"},
    {&iconUpdateGrey, ":/picture/Pictures/Update-Hellgrau.svg"},
    {&iconReload, ":/picture/Pictures/Reload4.svg"},
    {&iconReloadGrey, ":/picture/Pictures/Reload4-Hellgrau.svg"},
    {&iconSave, ":/picture/Pictures/Save4.svg"},
    {&iconSaveGrey, ":/picture/Pictures/Save4-Hellgrau.svg"},
    {&iconSettings, ":/picture/Pictures/Einstellungen-2.svg"},
    {&iconSettingsGrey, ":/picture/Pictures/Einstellungen-2-Hellgrau.svg"},
    {&iconDate, ":/picture/Pictures/Datum2.svg"},
    {&iconDateGrey, ":/picture/Pictures/Datum2-Hellgrau.svg"},
    {&iconPrint, ":/picture/Pictures/Drucker-02.svg"},
    {&iconPrintGrey, ":/picture/Pictures/Drucker-Hellgrau.svg"},
    {&iconOds, ":/picture/Pictures/ODS.svg"},
    {&iconOdsGrey, ":/picture/Pictures/ODS-Hellgrau.svg"},
    {&iconXls, ":/picture/Pictures/XLS.svg"},
    {&iconXlsGrey, ":/picture/Pictures/XLS-Hellgrau.svg"},
    {&iconCsv, ":/picture/Pictures/CSV.svg"},
    {&iconCsvGrey, ":/picture/Pictures/CSV-Hellgrau.svg"},
    {&iconStatistics, ":/picture/Pictures/statistik2.svg"},
    {&iconStatisticsGrey, ":/picture/Pictures/statistik-Hellgrau.svg"},
    {&iconArrowLeft, ":/picture/Pictures/Pfeil-Links.svg"},
    {&iconArrowLeftGrey, ":/picture/Pictures/Pfeil-Links-hellgrau.svg"},
    {&iconArrowDown, ":/picture/Pictures/Pfeil-unten.svg"},
    {&iconArrowDownGrey, ":/picture/Pictures/Pfeil-unten-hellgrau.svg"},
    {&iconArrowUp, ":/picture/Pictures/Pfeil-Oben.svg"},
    {&iconArrowUpGrey, ":/picture/Pictures/Pfeil-Oben-hellgrau.svg"},
    {&iconArrowRight, ":/picture/Pictures/Pfeil-Rechts.svg"},
    {&iconArrowRightGrey, ":/picture/Pictures/Pfeil-Rechts-hellgrau.svg"},
};

}  // namespace

// Builds a fresh QIcon from each row's path and assigns it to that row's global, in table order.
// Nothing here checks that a path resolves, so a misspelt resource name does not stop the loop; it
// only leaves that one icon without a picture. A second call reassigns the same pictures.
void loadToolbarIcons() {
    for (const IconPicture& entry : kIconPictures) {
        *entry.icon = QIcon(QString::fromLatin1(entry.path));
    }
}

// Assigns an empty, default-constructed QIcon to each row's global, dropping the picture it held.
// The globals themselves remain and can be loaded again afterwards.
void clearToolbarIcons() {
    for (const IconPicture& entry : kIconPictures) {
        *entry.icon = QIcon();
    }
}
