#include "completed_languages.h"

namespace translations {

const std::vector<CompletedLanguage>& completedLanguages() {
    static const std::vector<CompletedLanguage> languages = {};
    return languages;
}

}  // namespace translations
