#pragma once

// How Quelvix4 looks wherever it runs: its style, palette and font, set once at the start,
// before the first window is built.
//
// The forms were laid out for a Windows dialog font, with many bold texts of 10 points in fixed
// geometries, and carry light backgrounds and black texts of their own. So the program takes a
// narrow font family, in which those texts fit their geometries in every language (installed
// with the program's packages; without it the desktop's family stays), the light standard
// palette of its style whatever colours the desktop prefers, and a style that draws controls
// correctly below the forms' gradient style sheets (ApplicationStyle.h).

// The family of the application font, when it is installed.
extern const char kApplicationFontFamily[];

// The application font's size in pixels; the forms give their own point sizes elsewhere.
constexpr int kApplicationFontPixelSize = 11;

// Wraps the style the application runs with (the desktop's, Qt's default or one chosen with
// -style) into ApplicationStyle, gives the application that style's standard palette and
// makes kApplicationFontPixelSize pixels of kApplicationFontFamily the font of every widget.
// "MS Shell Dlg 2", a Windows name for the dialog font that some widgets give, is drawn in the
// same family. Called again, it wraps a style that was set since and gives its palette again.
void applyApplicationLook();
