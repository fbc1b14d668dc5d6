#pragma once
// Installs one translation catalogue of the resource bundle (":/Translations/quelvix_<code>.qm")
// in the application for the lifetime of this object, and removes it again. A catalogue that
// does not load fails the running test.

#include <QString>
#include <QTranslator>

namespace testsupport {

class ScopedCatalogue {
public:
    explicit ScopedCatalogue(const QString& languageCode);
    ~ScopedCatalogue();
    ScopedCatalogue(const ScopedCatalogue&) = delete;
    ScopedCatalogue& operator=(const ScopedCatalogue&) = delete;

    bool installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

}  // namespace testsupport
