#pragma once
// The resource bundle of Quelvix4: the pictures under ":/picture/Pictures/" and the translation
// catalogues under ":/Translations/quelvix_<language>.qm", compiled into every program that
// links quelvix_resources.
//
// The bundle registers itself when the program is loaded. A static library's object is only
// linked when something refers to it, so every program calls initQuelvixResources() once at
// the start of main; registering twice is harmless.

void initQuelvixResources();
