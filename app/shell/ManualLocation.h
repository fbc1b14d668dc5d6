#pragma once

// Where the help button finds the manual: beside the program first (a build folder, or a copy of
// the programs with their manuals in one folder), then in the data folder of an installation
// (<prefix>/share/quelvix4 beside <prefix>/bin), reached relative to the program so an installed
// tree still works when it is moved or unpacked elsewhere.

#include <QString>

namespace QuelvixManual {

// The manual fileName for the program in programDir: the first of the two folders that holds it,
// or an empty string when neither does.
QString locate(const QString& programDir, const QString& fileName);

}  // namespace QuelvixManual
