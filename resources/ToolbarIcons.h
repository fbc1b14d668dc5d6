#pragma once
// The 38 process-wide icons of the main window's tool buttons: one normal and one light-grey
// picture per button kind. A button shows the normal icon while enabled and the grey one while
// disabled; whoever changes its enabled state sets the matching icon in the same step.
//
// The icons exist empty from program start. loadToolbarIcons() gives them their pictures once
// the application object exists; clearToolbarIcons() empties them again before the application
// object goes, because an icon that still holds a picture must not outlive it.

#include <QIcon>

extern QIcon iconWrench;
extern QIcon iconWrenchGrey;
extern QIcon iconTrash;
extern QIcon iconTrashGrey;
extern QIcon iconEdit;
extern QIcon iconEditGrey;
extern QIcon iconCopy;
extern QIcon iconCopyGrey;
extern QIcon iconHistory;
extern QIcon iconHistoryGrey;
extern QIcon iconUpdate;
extern QIcon iconUpdateGrey;
extern QIcon iconReload;
extern QIcon iconReloadGrey;
extern QIcon iconSave;
extern QIcon iconSaveGrey;
extern QIcon iconSettings;
extern QIcon iconSettingsGrey;
extern QIcon iconDate;
extern QIcon iconDateGrey;
extern QIcon iconPrint;
extern QIcon iconPrintGrey;
extern QIcon iconOds;
extern QIcon iconOdsGrey;
extern QIcon iconXls;
extern QIcon iconXlsGrey;
extern QIcon iconCsv;
extern QIcon iconCsvGrey;
extern QIcon iconStatistics;
extern QIcon iconStatisticsGrey;
extern QIcon iconArrowLeft;
extern QIcon iconArrowLeftGrey;
extern QIcon iconArrowDown;
extern QIcon iconArrowDownGrey;
extern QIcon iconArrowUp;
extern QIcon iconArrowUpGrey;
extern QIcon iconArrowRight;
extern QIcon iconArrowRightGrey;

// Gives each of the 38 icons the picture of its resource path. Needs the application object.
void loadToolbarIcons();

// Empties the 38 icons.
void clearToolbarIcons();
