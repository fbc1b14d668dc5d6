#pragma once

// Renders a reading by an output template into plain text for the preview field. Escapes show
// as one asterisk; every non-empty template line ends with a line feed.

#include <QString>

#include "VirtualKeyboardDialog.h"

namespace VirtualKeyboard {

QString formatPreview(const WrenchData& data, const QString& formatTemplate);

}  // namespace VirtualKeyboard
