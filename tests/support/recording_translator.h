#pragma once
// A translator that records every lookup (context, source text, disambiguation) made while it
// is installed, and answers with the translations given to it; texts without one stay
// untranslated, so the source text is shown.

#include <QHash>
#include <QList>
#include <QString>
#include <QTranslator>

namespace testsupport {

struct TranslationLookup {
    QString context;
    QString sourceText;
    bool hasDisambiguation = false;
};

class RecordingTranslator : public QTranslator {
public:
    // Installs itself in the application; removed again by the destructor.
    RecordingTranslator();
    ~RecordingTranslator() override;

    // Makes the lookup of sourceText in context answer with translation.
    void setTranslation(const QString& context, const QString& sourceText, const QString& translation);
    // Answers every lookup with prefix + source text (unless setTranslation gave another).
    void setPrefix(const QString& prefix);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    const QList<TranslationLookup>& lookups() const { return lookups_; }
    void clear() { lookups_.clear(); }

private:
    QHash<QString, QString> translations_;
    QString prefix_;
    mutable QList<TranslationLookup> lookups_;
};

}  // namespace testsupport
