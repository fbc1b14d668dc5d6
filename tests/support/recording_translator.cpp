/*
 * Answers translation lookups from a hash and a prefix while recording each lookup. The translator
 * installs itself on construction and removes itself on destruction.
 */
#include "support/recording_translator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace testsupport {
namespace {

QString key(const QString& context, const QString& sourceText) {
    // The NUL separator keeps pairs such as ("ab","c") and ("a","bc") from sharing a key.
    return context + QChar(0) + sourceText;
}

}  // namespace

RecordingTranslator::RecordingTranslator() {
    if (!QCoreApplication::installTranslator(this)) {
        ADD_FAILURE() << "the recording translator cannot be installed";
    }
}

RecordingTranslator::~RecordingTranslator() {
    QCoreApplication::removeTranslator(this);
}

void RecordingTranslator::setTranslation(const QString& context, const QString& sourceText,
                                         const QString& translation) {
    translations_.insert(key(context, sourceText), translation);
}

void RecordingTranslator::setPrefix(const QString& prefix) {
    prefix_ = prefix;
}

QString RecordingTranslator::translate(const char* context, const char* sourceText,
                                       const char* disambiguation, int) const {
    const QString contextText = QString::fromUtf8(context);
    const QString source = QString::fromUtf8(sourceText);
    // Every call is recorded, whether a translation is found or not; lookups_ is mutable because
    // translate is const.
    lookups_.append({contextText, source, disambiguation != nullptr && *disambiguation != '\0'});
    const auto found = translations_.constFind(key(contextText, source));
    if (found != translations_.constEnd()) {
        return *found;
    }
    if (!prefix_.isEmpty()) {
        return prefix_ + source;
    }
    // An empty answer lets Qt try the other translators and otherwise show the source text.
    return QString();
}

}  // namespace testsupport
