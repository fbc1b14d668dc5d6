#include "ApplicationLook.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

#include "ApplicationStyle.h"

const char kApplicationFontFamily[] = "Liberation Sans Narrow";

namespace {

// Qt's own style, when the one the application runs with cannot be built a second time.
const char kFallbackStyle[] = "Fusion";

// The family some widgets of the forms name: on Windows the dialog font.
const char kWindowsDialogFamily[] = "MS Shell Dlg 2";

void applyStyle() {
    if (dynamic_cast<ApplicationStyle*>(QApplication::style()) == nullptr) {
        // Styles made by the style factory carry their key as object name.
        QStyle* base = QStyleFactory::create(QApplication::style()->objectName());
        if (base == nullptr) {
            base = QStyleFactory::create(QLatin1String(kFallbackStyle));
        }
        QApplication::setStyle(new ApplicationStyle(base));
    }
    // The forms draw light backgrounds and black texts of their own: a desktop's dark colours
    // would put light texts on them.
    QPalette palette = QApplication::style()->standardPalette();
    // Fields (line edits, spin boxes, date edits) draw their text in the palette's colour, past
    // the style: disabled, on the disabled field colour, it stays readable.
    palette.setColor(
        QPalette::Disabled, QPalette::Text,
        ApplicationStyle::readableDisabledColour(palette.color(QPalette::Disabled, QPalette::Text),
                                                 palette.color(QPalette::Active, QPalette::Text),
                                                 palette.color(QPalette::Disabled, QPalette::Base)));
    QApplication::setPalette(palette);
}

void applyFont() {
    QFont font = QApplication::font();
    const QString family = QLatin1String(kApplicationFontFamily);
    if (QFontDatabase().families().contains(family)) {
        font.setFamily(family);
        QFont::insertSubstitution(QLatin1String(kWindowsDialogFamily), family);
    }
    font.setPixelSize(kApplicationFontPixelSize);
    QApplication::setFont(font);
}

}  // namespace

void applyApplicationLook() {
    applyStyle();
    applyFont();
}
