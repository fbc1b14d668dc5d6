#include "Global_Settings.h"

void Global_Settings_db_install(bool) {}
