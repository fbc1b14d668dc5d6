/*
 * Loads one catalogue from the program's resources into translator_ and installs it, failing the
 * test without throwing when either step fails; the destructor removes the catalogue only when it
 * was installed.
 */
#include "support/scoped_catalogue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "QuelvixResources.h"

namespace testsupport {

ScopedCatalogue::ScopedCatalogue(const QString& languageCode) {
    initQuelvixResources();
    const QString path = QStringLiteral(":/Translations/quelvix_%1.qm").arg(languageCode);
    if (!translator_.load(path)) {
        ADD_FAILURE() << "catalogue " << path.toStdString() << " does not load";
        // installed_ stays false, so the destructor removes nothing.
        return;
    }
    installed_ = QCoreApplication::installTranslator(&translator_);
    if (!installed_) {
        ADD_FAILURE() << "catalogue " << path.toStdString() << " cannot be installed";
    }
}

ScopedCatalogue::~ScopedCatalogue() {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
    }
}

}  // namespace testsupport
