// Stored program settings.
#pragma once

// true: settings are loaded from and saved to the default connection's database;
// false: the default callbacks, which only print.
void Global_Settings_db_install(bool on);
