#pragma once

// The output template language, read once for the preview and once for typing. A template is
// split at line feeds (empty lines dropped) and each line is scanned left to right:
//   %tt %ta %t %a %u %r %c   the value texts of a reading (longest placeholder wins)
//   % + anything else        a percent sign, the next character dropped
//   * + a character          an escape (a special key when typing)
// Every other character, carriage return and tab included, is ordinary text. What escapes and
// line ends become is up to the sink: the preview shows an asterisk and a line feed, typing
// sends keys and nothing at a line end.

#include <QChar>
#include <QString>

#include "VirtualKeyboardDialog.h"

namespace VirtualKeyboard {

class TemplateSink {
public:
    virtual ~TemplateSink() = default;
    // The value text of a placeholder; it is never scanned again.
    virtual void valueText(const QString& text) = 0;
    // One ordinary character of the template (also the percent sign of "%%", "%x" or a lone "%").
    virtual void character(QChar c) = 0;
    // An asterisk followed by another character of the same line.
    virtual void escape(QChar follower) = 0;
    // An asterisk that ends its line.
    virtual void loneAsterisk() = 0;
    // The end of one non-empty template line.
    virtual void lineEnd() = 0;
};

// Feeds the sink with the pieces of the template, line by line.
void scanTemplate(const WrenchData& data, const QString& formatTemplate, TemplateSink& sink);

}  // namespace VirtualKeyboard
