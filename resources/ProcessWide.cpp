/*
 * Defines the shared connection-display constants, the unit and column name maps, and the main
 * window pointer. clearProcessWideObjects empties the toolbar icons and both maps and resets the
 * pointer.
 */
#include "ProcessWide.h"

const QString connectionColourDisconnected = QStringLiteral("red");
const QString connectionColourConnected = QStringLiteral("green");
const QString connectionPictureDisconnected = QStringLiteral("pc_01");
const QString connectionPictureDongle = QStringLiteral("pc_02");
const QString connectionPictureConnected = QStringLiteral("pc_04");

QMap<int, QString> unitNames;
QMap<int, QString> fastenerDataColumnNames;
app_Quelvix* mainWindowInstance = nullptr;

void clearProcessWideObjects() {
    clearToolbarIcons();
    unitNames.clear();
    fastenerDataColumnNames.clear();
    mainWindowInstance = nullptr;
}
