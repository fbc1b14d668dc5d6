#include "ManualLocation.h"

#include <QDir>
#include <QFileInfo>

namespace QuelvixManual {

QString locate(const QString& programDir, const QString& fileName) {
    const QString beside = programDir + QStringLiteral("/") + fileName;
    if (QFileInfo::exists(beside)) {
        return beside;
    }
    // The installation's data folder as seen from its program folder, e.g. "../share/quelvix4".
    const QString installed = QDir::cleanPath(programDir + QStringLiteral("/") +
                                              QStringLiteral(QUELVIX_MANUAL_DIR_FROM_PROGRAM) +
                                              QStringLiteral("/") + fileName);
    if (QFileInfo::exists(installed)) {
        return installed;
    }
    return QString();
}

}  // namespace QuelvixManual
