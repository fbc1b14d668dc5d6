// The languages whose catalogue is complete: every message of the window holds a finished
// translation, and a translation equals its German source only where the text is rightly the
// same in that language (shortcut texts, "Esc", names, texts kept German on purpose).
#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace translations {

struct CompletedLanguage {
    const char* code;  // the catalogue's file name part: quelvix_<code>.ts
    int index;         // the program language the settings dialog stores for it
    // Sources whose translation in this language is rightly the source itself.
    std::set<std::string> identical;
};

const std::vector<CompletedLanguage>& completedLanguages();

// Test names and messages name the language by its code.
inline void PrintTo(const CompletedLanguage& language, std::ostream* out) {
    *out << language.code;
}

}  // namespace translations
