/*
 * Lists, per finished translation, its code, its program-language index and the set of source
 * texts it may leave unchanged. The list is built once on first call and returned by reference, so
 * callers may keep it for the whole program. Polish gets its own texts plus a fixed set of German
 * ones merged in by a helper. Each set is an ordered std::set, so any text written twice in one
 * language counts once.
 */
#include "completed_languages.h"

namespace translations {

namespace {

// Polish keeps the joint table's headers and the value texts the import parses German, so that a
// joint table exported under Polish imports again (it is read as a German file).
std::set<std::string> withPolishKeptGerman(std::set<std::string> identical) {
    // Texts that contain "\n" are single entries, line break included, and match only a text with
    // that exact break, e.g. "Drehmoment\nSoll".
    const std::set<std::string> keptGerman = {
        u8"Auslösend", "Autor", "Bemerkung", "Direktschraubfall", "Drehmoment", "Drehmoment\nSoll",
        "Drehmoment (+ Drehwinkel)", "Drehmoment-\ntoleranz", "Drehwinkel", "Drehwinkel\nSoll",
        "Drehwinkel (+ Drehmoment)", "Drehwinkel-\ntoleranz", "Einheit", "Einsteck-\nwerkzeug", "Erstelldatum",
        "Festschrauben-\nerkennung", "Festschrauben-\nerkennung\nDrehmoment",
        "Festschrauben-\nerkennung\nDrehwinkel", "Festschrauben-\nerkennung\nQuotient", u8"Geräte ID", "ID",
        "Ja", u8"Kraft-\nVervielfältiger", u8"Kraftvervielfältiger", "Methode", "Modus", "Moment\nSoll",
        "Moment\nToleranz", "Name", "Nein", "Peak", u8"Schlüssel-\nTyp", u8"Schlüsseltyp", "Toleranz", "Track",
        u8"Ungültig", "Vorwarnung", "Winkel\nSoll", "Winkel\nToleranz", "Winkelstartmoment", "Zielwert"
    };
    // The argument was taken by value, so the merge changes only the copy that is returned. Texts
    // already in the Polish list, such as "Peak", "Track", "Autor" or "ID", are not added twice.
    identical.insert(keptGerman.begin(), keptGerman.end());
    return identical;
}

}  // namespace

// A function-local static, built on the first call and kept until the program ends. The indexes
// run 1 to 6 in the order listed, from en to nl.
const std::vector<CompletedLanguage>& completedLanguages() {
    // Per language: its code, its program-language index and the texts it rightly keeps as
    // written: shortcut texts, numbers, symbols and units, names, and words that are the same.
    static const std::vector<CompletedLanguage> languages = {
        {"en", 1,
         {
          " %", " max. a:", " max. M:", " min", " sec", u8" °", "%", "...", "0", "0000", "1", "100",
          "1500", "2", "3", "3500", "356", "4", "5", "845", "846", "847", "847i",
          "874D", "a / t", "a+:", "a-:", "aT:", "Bluetooth Manager", "cNm", u8"cN·m", "Cpy", "Ctrl+H",
          "Ctrl+L", "Ctrl+M", "Ctrl+R", "Ctrl+S", "Ctrl+Shift+C", "DB", "Del", "Down", "Edit", "Esc", "Export",
          "Filter", "ft/lb", "Ftlb", u8"ft·lb", "Hist", "ID", "ID: ", "in/lb", "Info", "Information", "Inlb",
          u8"in·lb", u8"in·oz", "Label 1", "Label 2", "Label 3", "Label 4", "Live", "M / a", "M / t", "M+:",
          "M-:", "MainWindow", "mm", "MT:", "Name", "Name:", "Name: ", "Nm", "Num", u8"N·m", u8"N·m /", "Ok",
          "Ok and Copy", "Open file...", "Peak", "Position", "Quelvix 4.0", "RAVENQUILL", "RELOAD",
          "Response timeout [ms]", "Return", "S/N", "S/N:", "Save as...", "Start", "Terminal", "Test", "Track",
          "Up", "Version:", "VK", "Win Name", u8"°"
         }},
        {"fr", 2,
         {
          " %", " min", u8" °", "%", "...", "0", "0,0", "0000", "1", "100", "1500", "17,5", "2", "25,0", "3",
          "3500", "356", "4", "5", "55,0", "845", "846", "847", "847i", "874D", "a / t", "cNm", u8"cN·m",
          "Ctrl+H", "Ctrl+L", "Ctrl+M", "Ctrl+R", "Ctrl+S", "Ctrl+Shift+C", "Esc", "ft/lb", "Ftlb", u8"ft·lb",
          "ID", "in/lb", "Info", "Inlb", u8"in·lb", u8"in·oz", "M / a", "M / t", "Mf", "mm", "Nm", u8"N·m",
          u8"N·m /", "Position", "Quelvix 4.0", "RAVENQUILL", "Return", "S/N", "Terminal", "Test", u8"°"
         }},
        {"es", 3,
         {
          " %", " min", u8" °", "%", "...", "0", "0,0", "0000", "1", "100", "1500", "17,5", "2", "25,0", "3",
          "3500", "356", "4", "5", "55,0", "845", "846", "847", "847i", "874D", "a / t", "a+:", "a-:", "aT:",
          "Autor", "Autor:", "Autor: ", "cNm", u8"cN·m", "Ctrl+H", "Ctrl+L", "Ctrl+M", "Ctrl+R", "Ctrl+S",
          "Ctrl+Shift+C", "Esc", "ft/lb", "ftlb", u8"ft·lb", "ID", "ID: ", "in/lb", "Info", "inlb", u8"in·lb",
          u8"in·oz", "M / a", "M / t", "M+:", "M-:", "Mf", "mm", "MT:", "Nm", u8"N·m", u8"N·m /",
          "Quelvix 4.0", "RAVENQUILL", "Return", "S/N", "S/N:", "Terminal", u8"°"
         }},
        {"it", 4,
         {
          " %", " min", u8" °", "%", "...", "0", "0,0", "0000", "1", "100", "1500", "17,5", "2", "25,0", "3",
          "3500", "356", "4", "5", "55,0", "845", "846", "847", "847i", "874D", "a / t", "a+:", "a-:", "aT:",
          "cNm", u8"cN·m", "Ctrl+H", "Ctrl+L", "Ctrl+M", "Ctrl+R", "Ctrl+S", "Ctrl+Shift+C", "DB", "Esc",
          "ft/lb", "Ftlb", "ftlb", u8"ft·lb", "ID", "ID: ", "in/lb", "Info", "Inlb", "inlb", u8"in·lb",
          u8"in·oz", "Live", "M / a", "M / t", "M+:", "M-:", "Mb:", "Mf", "mm", "MT:", "Nm", u8"N·m",
          u8"N·m /", "Ok", "Quelvix 4.0", "RAVENQUILL", "Return", "S/N", "S/N:", u8"°"
         }},
        {"pl", 5, withPolishKeptGerman({
          " %", " min", u8" °", "%", "...", "0", "0,0", "0000", "1", "100", "1500", "17,5", "2", "25,0", "3",
          "3500", "356", "4", "5", "55,0", "845", "846", "847", "847i", "874D", "a / t", "a+:", "a-:", "aT:",
          "Autor", "Autor:", "Autor: ", "cNm", u8"cN·m", "Ctrl+H", "Ctrl+L", "Ctrl+M", "Ctrl+R", "Ctrl+S",
          "Ctrl+Shift+C", "Esc", "ft/lb", "Ftlb", u8"ft·lb", "ID", "ID: ", "in/lb", "Info", "Inlb", u8"in·lb",
          u8"in·oz", "M / a", "M / t", "M+:", "M-:", "Mf", "mm", "Moment", "MT:", "Nm", u8"N·m", u8"N·m /",
          "Peak", "Quelvix 4.0", "RAVENQUILL", "Return", "S/N", "S/N:", "Start", "Terminal", "Test", "Track",
          u8"°"
         })},
        {"nl", 6,
         {
          " %", " Datum:", " max. a:", " max. M:", " min", " sec", u8" °", "%", "...", "0", "0,0", "0000", "1",
          "100", "1500", "17,5", "2", "25,0", "3", "3500", "356", "4", "5", "55,0", "845", "846", "847",
          "847i", "874D", "a / t", "a+:", "a-:", "Alle", "aT:", "Automatisch", "cNm", u8"cN·m", "Ctrl+H",
          "Ctrl+L", "Ctrl+M", "Ctrl+R", "Ctrl+S", "Ctrl+Shift+C", "DB", "Esc", "Export", "Exportmethode",
          "Filter", "ft/lb", "Ftlb", u8"ft·lb", "Hist", "ID", "ID: ", "in/lb", "Info", "Inlb", u8"in·lb",
          u8"in·oz", "Ja", "Label 1", "Label 2", "Label 3", "Label 4", "Live", "M / a", "M / t", "M+:", "M-:",
          "MainWindow", "Mb:", "Methode", "Mf", "mm", "Modus", "MT:", "Nm", "Num", u8"N·m", u8"N·m /",
          "Quelvix 4.0", "RAVENQUILL", "Return", "S/N", "S/N:", "Start", "Terminal", "Test", "Verbinden",
          u8"°"
         }},
    };
    // Returns the same vector on every call, so its elements and their addresses do not change
    // between calls.
    return languages;
}

}  // namespace translations
