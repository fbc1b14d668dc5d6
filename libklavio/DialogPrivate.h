#pragma once

// The private part of the transfer dialog: the view, window discovery and the profiles
// presenter, held by value and destroyed in reverse order (presenter, discovery, view) before
// the dialog's QObject part releases its children.

#include "ProcessExplorer.h"
#include "ProfilesManager.h"
#include "View.h"
#include "VirtualKeyboardDialog.h"

namespace VirtualKeyboard {

class DialogPrivate {
public:
    DialogPrivate(Dialog* dialog, QWidget* parent, ProfilesPersistanceInterface& store);

    // Types one reading into the selected window, or drops it.
    void processData(const WrenchData& data);
    // Renders the view's test reading by the editor's template into the preview.
    void refreshPreview();

    Dialog* q;
    View view;
    ProcessExplorer explorer;
    ProfilesManager profilesManager;
};

}  // namespace VirtualKeyboard
