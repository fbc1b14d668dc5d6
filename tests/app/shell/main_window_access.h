/*
 * Gives tests direct reach into a main window's members through static functions, each taking the
 * window and returning one of its models, proxies, editors, history and settings dialogs,
 * change-tracking flags, context menus or its file access. Most return references, so a test that
 * calls into a model or assigns to a flag acts on the window's own object, not on a copy; the
 * menus come back as the pointers the window stores.
 */
#pragma once
// What the main window tests reach of the window beyond its widgets: the models, editors,
// history windows, menus and the file access that no widget of the window shows.

#include "app_Quelvix.h"

struct app_QuelvixTestAccess {
    // Each accessor keeps no state and takes the window on every call, so one struct serves any
    // number of windows in a test.
    static dlg_FastenerSettingCreation& jointEditor(app_Quelvix& w) { return w.fastenerSettingDialog; }
    static mdl_FastenerSettings& joints(app_Quelvix& w) { return w.fastenerSettingsModel; }
    static mdl_Sequences& sequences(app_Quelvix& w) { return w.sequencesModel; }
    static mdl_FastenerData& results(app_Quelvix& w) { return w.fastenerDataModel; }
    static mdl_StartTabDbView& startTabDb(app_Quelvix& w) { return w.startTabDbModel; }
    static mdl_StartTabWrenchView& startTabWrench(app_Quelvix& w) { return w.startTabWrenchModel; }
    static dlg_SequenceCreation& sequenceEditor(app_Quelvix& w) { return w.sequenceDialog; }
    static mdl_TreeViewFilterProxy& startTabWrenchProxy(app_Quelvix& w) { return w.startTabWrenchTreeProxy; }
    static FastenerDataProxy& resultsProxy(app_Quelvix& w) { return w.fastenerDataProxy; }
    static FastenerSettingsProxy& jointsProxy(app_Quelvix& w) { return w.fastenerSettingsProxy; }
    static mdl_TreeViewFilterProxy& sequencesProxy(app_Quelvix& w) { return w.sequencesTreeProxy; }
    static mdl_TreeViewFilterProxy& startTabDbProxy(app_Quelvix& w) { return w.startTabDbTreeProxy; }
    static FileIO& fileIO(app_Quelvix& w) { return w.fileIO; }

    static dlg_QuelvixSettings& settings(app_Quelvix& w) { return w.settingsDialog; }
    static dlg_Statistik& statistics(app_Quelvix& w) { return w.statisticsDialog; }
    static dlg_AssemblyObject& assemblyObject(app_Quelvix& w) { return w.assemblyObjectDialog; }
    static dlg_SequenceHistory& sequenceHistory(app_Quelvix& w) { return w.sequenceHistoryDialog; }
    static dlg_FastenerSettingHistory& jointHistory(app_Quelvix& w) { return w.fastenerSettingHistoryDialog; }
    // Both flags come back as writable references: assigning to them in a test changes what the
    // window's change tracking and its Save and Reload states read next.
    static bool& suppressChangeTracking(app_Quelvix& w) { return w.suppressChangeTracking; }
    static bool& wrenchSettingsModified(app_Quelvix& w) { return w.wrenchSettingsModified; }
    // Menus come back as the pointers the window holds, so a caller checks them against null
    // before using them.
    static hlp_ContextMenu* resultsMenu(app_Quelvix& w) { return w.fastenerDataViewContextMenu; }
    static hlp_ContextMenu* jointsMenu(app_Quelvix& w) { return w.fastenerSettingsViewContextMenu; }
    static hlp_ContextMenu* sequencesMenu(app_Quelvix& w) { return w.sequencesViewContextMenu; }
    static hlp_ContextMenu* startTabDbMenu(app_Quelvix& w) { return w.startTabDbViewContextMenu; }
    static hlp_ContextMenu* startTabWrenchMenu(app_Quelvix& w) { return w.startTabWrenchViewContextMenu; }
};
