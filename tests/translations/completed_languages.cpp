#include "completed_languages.h"

namespace translations {

const std::vector<CompletedLanguage>& completedLanguages() {
    // Per language: its code, its program-language index and the texts it rightly keeps as
    // written: shortcut texts, numbers, symbols and units, names, and words that are the same.
    static const std::vector<CompletedLanguage> languages = {
        {"en", 1,
         {
          " %", " max. a:", " max. M:", " min", " sec", u8" °", "%", "...", "0", "0,0", "0000", "1", "100",
          "1500", "17,5", "2", "25,0", "3", "3500", "356", "4", "5", "55,0", "845", "846", "847", "847i",
          "874D", "a / t", "a+:", "a-:", "aT:", "Bluetooth Manager", "cNm", u8"cN·m", "Cpy", "Ctrl+H",
          "Ctrl+L", "Ctrl+M", "Ctrl+R", "Ctrl+S", "Ctrl+Shift+C", "DB", "Del", "Down", "Edit", "Esc", "Export",
          "Filter", "ft/lb", "Ftlb", u8"ft·lb", "Hist", "ID", "ID: ", "in/lb", "Info", "Information", "Inlb",
          u8"in·lb", u8"in·oz", "Label 1", "Label 2", "Label 3", "Label 4", "Live", "M / a", "M / t", "M+:",
          "M-:", "MainWindow", "mm", "MT:", "Name", "Name:", "Name: ", "Nm", "Num", u8"N·m", u8"N·m /", "Ok",
          "Ok and Copy", "Open file...", "Peak", "Position", "Quelvix 4.0", "RAVENQUILL", "RELOAD",
          "Response timeout [ms]", "Return", "S/N", "S/N:", "Save as...", "Start", "Terminal", "Test", "Track",
          "Up", "Version:", "VK", "Win Name", u8"°"
         }},
    };
    return languages;
}

}  // namespace translations
