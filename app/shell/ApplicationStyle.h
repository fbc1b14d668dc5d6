#pragma once

// The style Quelvix4 draws with: the style the application would use anyway (the desktop's, or
// Qt's default, Fusion), with one thing mended.
//
// The forms give their group boxes a style sheet with a gradient background. Qt's style sheets
// put that gradient into the group box's palette (Base, Button and Window), and from there it
// reaches every check box, radio button, spin box and combo box inside. Styles such as Fusion
// take plain colours from those roles (`brush.color()`), and a gradient brush answers black: the
// indicators, arrows and combo boxes came out as solid black blocks. The group box's own
// background is painted by the style sheet, not by this style; what this style is asked to draw
// gets, in place of such a brush, the application palette's colour of the same role, which is
// what the control would have shown had the style sheet not reached it. Plain colours that the
// forms give stay as they are.
//
// Layouts whose form gives no margins or spacing get slightly tighter ones than Qt's styles
// give (see pixelMetric), so that the framed groups of a fixed-size window fit into it.
//
// A header text wider than its column ends in "…" on each line that does not fit, where Qt's
// headers would centre it and cut it at both ends.
//
// A disabled text keeps a contrast of at least kDisabledTextContrast against what is drawn behind
// it. The styles' disabled text colour is a light grey meant for their own light window colour;
// the forms put many groups on darker greys, where that grey all but vanishes. Where the grey does
// not reach the contrast against the pixels already drawn where the text goes, the text is drawn
// in the colour between that grey and the enabled text colour that just reaches it. Enabled texts
// and disabled texts that are readable as they are keep their colours.
//
// The item under the pointer of an open drop-down list (the current item when the list opens) is
// drawn in the selection colours. A combo box's style sheet that gives it a background colour
// gives that colour to the selection of its list as well, under the white selected text: the item
// vanishes. Where the selected text does not stand out from its selection by 3:1, the item is
// drawn in the selection colours of the application palette, as every other list draws it.

#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <QString>

class QFont;
class QStyleOptionHeader;

// The contrast (relative-luminance ratio, from 1 to 21) a disabled text's colour keeps against what
// is behind it. Small and thin glyphs (an 11-pixel text, "°") are drawn anti-aliased, paler than
// their colour: with this colour they still stand out by 3:1.
constexpr double kDisabledTextContrast = 5.5;

class ApplicationStyle : public QProxyStyle {
public:
    // Takes ownership of base.
    explicit ApplicationStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // The disabled colour, or the colour on the way from it towards the enabled one nearest to it
    // that keeps kDisabledTextContrast against the background.
    static QColor readableDisabledColour(const QColor& disabled, const QColor& enabled,
                                         const QColor& background);

    // The pixels read so far from the pictures behind disabled texts, to choose their colours.
    qint64 sampledPixels() const { return sampledPixels_; }

private:
    // Whether the palette's selected text stands out from its selection.
    static bool selectionReadable(const QPalette& palette);
    // The header text as the section shows it: each line elided at its end to the section's
    // room, at the font the label is drawn with.
    QString headerLabelText(const QStyleOptionHeader& header, const QFont& font) const;
    // The palette with each gradient or picture brush replaced by the colour of the same group and
    // role in `plain`; the palette itself when it holds none.
    static QPalette withPlainBrushes(const QPalette& palette, const QPalette& plain);
    // withPlainBrushes against the application palette for the widget, remembered per pair of
    // palettes: styles cache their pictures by the palette's key, so one palette must keep one key.
    QPalette plainPaletteFor(const QPalette& palette, const QWidget* widget) const;
    // Calls draw with the option, or with a copy of it that carries the plain palette.
    template <typename Draw>
    void drawPlain(const QStyleOption* option, const QWidget* widget, const Draw& draw) const;

    mutable QHash<QPair<qint64, qint64>, QPalette> plainPalettes_;
    mutable qint64 sampledPixels_ = 0;
};
