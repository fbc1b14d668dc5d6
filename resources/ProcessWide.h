#pragma once
// The process-wide objects that the main window and its pages share. They exist from program
// start and are emptied in one place, clearProcessWideObjects(), which main calls before the
// application object goes (the icons must not outlive it) and tests call to start clean.
//
// The shared option tables are not copied here: they are the constants of
// ui/presentation/OptionTables.h, one definition that every reader shares.

#include <QMap>
#include <QString>

#include "ToolbarIcons.h"

class app_Quelvix;

// Colours and picture names of the connection-state display ("pc_02" belongs to an adapter
// without a wrench; its colour is a literal of the display).
extern const QString connectionColourDisconnected;   // "red"
extern const QString connectionColourConnected;      // "green"
extern const QString connectionPictureDisconnected;  // "pc_01"
extern const QString connectionPictureDongle;        // "pc_02"
extern const QString connectionPictureConnected;     // "pc_04"

// Unit code -> unit name, filled once while the main window is built; read when unit combo
// boxes are filled.
extern QMap<int, QString> unitNames;

// Results table column -> translated column name of the data tab; rebuilt on a language switch.
extern QMap<int, QString> fastenerDataColumnNames;

// The main window, set by its constructor and reset by its destructor; plain callbacks from
// the wrench library reach the window through it.
extern app_Quelvix* mainWindowInstance;

// Empties the icons and the two maps and resets mainWindowInstance.
void clearProcessWideObjects();
