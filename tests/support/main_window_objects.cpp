/*
 * Each table is a function-local static, filled on its first call and then shared by reference for
 * the rest of the program. Most tables are literal lists of name and class pairs. The wrench tab
 * table is assembled instead, by splicing the object lists of the wrench family pages into a fixed
 * set of containers. allObjects joins the nine tables into a fresh vector on each call. A
 * FormObject holds only two const char* pointers, so the tables point at string literals, or at
 * whatever the family pages point at, and own no text.
 */
#include "support/main_window_objects.h"

#include "support/wrench_family_pages.h"

namespace testsupport {
namespace mainwindow {

// There are 34 entries. Each tab button from btn_StartTab to btn_LiveMode is followed by its own
// QFrame line. stk_QuelvixTabs comes last, so in allObjects the left column and then the pages
// follow straight after it.
const std::vector<FormObject>& frameObjects() {
    // C++ runs this static's initialisation exactly once, on the first call, even across threads.
    // Later calls return the same vector, so a caller may keep the reference.
    static const std::vector<FormObject> objects = {
        {"centralWidget", "QWidget"},
        {"verticalLayout_12", "QVBoxLayout"},
        {"horizontalLayout_36", "QHBoxLayout"},
        {"verticalLayout", "QVBoxLayout"},
        {"wdt_TitleTextContainer", "QWidget"},
        {"horizontalLayout_22", "QHBoxLayout"},
        {"lbl_ProgramTitle", "QLabel"},
        {"lbl_TitleFiller", "QLabel"},
        {"lbl_Logo", "QLabel"},
        {"horizontalLayout_6", "QHBoxLayout"},
        {"line_16", "QFrame"},
        {"verticalLayout_4", "QVBoxLayout"},
        {"verticalLayout_3", "QVBoxLayout"},
        {"lin_TitleSeparator", "QFrame"},
        {"horizontalLayout_5", "QHBoxLayout"},
        {"btn_StartTab", "QPushButton"},
        {"line_12", "QFrame"},
        {"btn_WrenchTab", "QPushButton"},
        {"line_13", "QFrame"},
        {"btn_ProgramsTab", "QPushButton"},
        {"line_14", "QFrame"},
        {"btn_DataTab", "QPushButton"},
        {"line_31", "QFrame"},
        {"btn_Workflows", "QPushButton"},
        {"line_32", "QFrame"},
        {"btn_LiveMode", "QPushButton"},
        {"line_15", "QFrame"},
        {"wdt_ToolBar", "QWidget"},
        {"horizontalLayout_8", "QHBoxLayout"},
        {"tbtn_ProgramSettings", "QToolButton"},
        {"tbtn_RadioConfig", "QToolButton"},
        {"tbtn_Help", "QToolButton"},
        {"line_2", "QFrame"},
        {"stk_QuelvixTabs", "QStackedWidget"},
    };
    return objects;
}

// The wrench identity and direct-mode joint blocks come first. Then comes stk_QXLiveAndStandard
// with its StandardView page and its QXLiveView page, and each page is listed in full before the
// next one begins.
const std::vector<FormObject>& leftColumnObjects() {
    // Every block follows one pattern: its widget and layout, a QFrame line, a title container
    // with its layout and title label, a second line, then its contents. In a grid layout each
    // caption label comes just before the label showing its value; captions are named with a Text
    // suffix, except lbl_ConnectionStateCaption. A block's tool buttons, where it has any, follow
    // in their own horizontal layout.
    static const std::vector<FormObject> objects = {
        {"verticalLayout_11", "QVBoxLayout"},
        // Wrench identity.
        {"wdt_WrenchData", "QWidget"},
        {"verticalLayout_2", "QVBoxLayout"},
        {"line_23", "QFrame"},
        {"wdt_WrenchDataTextContainer", "QWidget"},
        {"horizontalLayout_21", "QHBoxLayout"},
        {"lbl_WrenchParamsText", "QLabel"},
        {"line_22", "QFrame"},
        {"gridLayout_16", "QGridLayout"},
        {"lbl_WrenchTypeText", "QLabel"},
        {"lbl_WrenchType", "QLabel"},
        {"lbl_MeasurementRangeText", "QLabel"},
        {"lbl_MeasurementRange", "QLabel"},
        {"lbl_SerialNumberText", "QLabel"},
        {"lbl_SerialNumber", "QLabel"},
        {"lbl_IdentiNumberText", "QLabel"},
        {"lbl_IdentiNumber", "QLabel"},
        {"lbl_ConnectionStateCaption", "QLabel"},
        {"lbl_ConnectionState", "QLabel"},
        {"horizontalLayout", "QHBoxLayout"},
        {"tbtn_EditWrenchParams", "QToolButton"},
        // Direct-mode joint.
        {"wdt_DirectSettings", "QWidget"},
        {"verticalLayout_5", "QVBoxLayout"},
        {"line_3", "QFrame"},
        {"wdt_DirectSettingsTextContainer", "QWidget"},
        {"horizontalLayout_20", "QHBoxLayout"},
        {"lbl_DirectSettingText", "QLabel"},
        {"line_4", "QFrame"},
        {"gridLayout_17", "QGridLayout"},
        {"lbl_MeasModeText", "QLabel"},
        {"lbl_MeasMode", "QLabel"},
        {"lbl_FuncModeText", "QLabel"},
        {"lbl_FuncMode", "QLabel"},
        {"lbl_TorqueLowerText", "QLabel"},
        {"lbl_TorqueLower", "QLabel"},
        {"lbl_TargetTorqueText", "QLabel"},
        {"lbl_TargetTorque", "QLabel"},
        {"lbl_TorqueUpperText", "QLabel"},
        {"lbl_TorqueUpper", "QLabel"},
        {"lbl_AngleLowerText", "QLabel"},
        {"lbl_AngleLower", "QLabel"},
        {"lbl_TargetAngleText", "QLabel"},
        {"lbl_TargetAngle", "QLabel"},
        {"lbl_AngleUpperText", "QLabel"},
        {"lbl_AngleUpper", "QLabel"},
        {"lbl_SnuckPointText", "QLabel"},
        {"lbl_SnugPoint", "QLabel"},
        {"horizontalLayout_2", "QHBoxLayout"},
        {"tbtn_EditDirectSettings", "QToolButton"},
        // The two views.
        {"stk_QXLiveAndStandard", "QStackedWidget"},
        {"StandardView", "QWidget"},
        {"verticalLayout_9", "QVBoxLayout"},
        {"wdt_CalibrationInfo", "QWidget"},
        {"verticalLayout_6", "QVBoxLayout"},
        {"line_5", "QFrame"},
        {"wdt_CalibInfoTextContainer", "QWidget"},
        {"horizontalLayout_19", "QHBoxLayout"},
        {"lbl_CalibInfoText", "QLabel"},
        {"line_6", "QFrame"},
        {"gridLayout_18", "QGridLayout"},
        {"lbl_CalibDateText", "QLabel"},
        {"lbl_CalibDate", "QLabel"},
        {"lbl_CalibLoadsText", "QLabel"},
        {"lbl_CalibLoads", "QLabel"},
        {"horizontalLayout_3", "QHBoxLayout"},
        {"tbtn_EditCalibration", "QToolButton"},
        {"wdt_Messages", "QWidget"},
        {"verticalLayout_7", "QVBoxLayout"},
        {"line_7", "QFrame"},
        {"wdt_MessagesTextContainer", "QWidget"},
        {"horizontalLayout_18", "QHBoxLayout"},
        {"lbl_MessagesText", "QLabel"},
        {"line_18", "QFrame"},
        {"horizontalLayout_10", "QHBoxLayout"},
        {"lbl_CurrentMessage", "QLabel"},
        {"horizontalLayout_13", "QHBoxLayout"},
        {"tbtn_EditMessages", "QToolButton"},
        {"wdt_Action", "QWidget"},
        {"verticalLayout_8", "QVBoxLayout"},
        {"line_17", "QFrame"},
        {"wdt_ActionTextContainer", "QWidget"},
        {"horizontalLayout_17", "QHBoxLayout"},
        {"lbl_ActionText", "QLabel"},
        {"line_8", "QFrame"},
        {"horizontalLayout_4", "QHBoxLayout"},
        {"tbtn_Reload", "QToolButton"},
        {"tbtn_Save", "QToolButton"},
        {"wdt_ConnectionState", "QWidget"},
        {"verticalLayout_10", "QVBoxLayout"},
        {"line_9", "QFrame"},
        {"wdt_ConnectionStateTextContainer", "QWidget"},
        {"horizontalLayout_12", "QHBoxLayout"},
        {"lbl_ConnectionStateText", "QLabel"},
        {"line_10", "QFrame"},
        {"lbl_ConnectionStatus", "QLabel"},
        {"QXLiveView", "QWidget"},
        {"verticalLayout_19", "QVBoxLayout"},
        {"wdt_CurrentValues", "QWidget"},
        {"verticalLayout_13", "QVBoxLayout"},
        {"line_24", "QFrame"},
        {"widget", "QWidget"},
        {"horizontalLayout_28", "QHBoxLayout"},
        {"lbl_CurrentValues", "QLabel"},
        {"line_11", "QFrame"},
        {"gridLayout_19", "QGridLayout"},
        {"lbl_CurrentTorqueValueText", "QLabel"},
        {"lbl_CurrentTorqueValue", "QLabel"},
        {"lbl_CurrentAngleValueText", "QLabel"},
        {"lbl_CurrentTorqueValue_2", "QLabel"},
        {"wdt_CurveInfo", "QWidget"},
        {"verticalLayout_14", "QVBoxLayout"},
        {"line_26", "QFrame"},
        {"wdt_LiveCurveInfoTextContainer", "QWidget"},
        {"horizontalLayout_27", "QHBoxLayout"},
        {"lbl_CurveInfo", "QLabel"},
        {"line_25", "QFrame"},
        {"gridLayout_20", "QGridLayout"},
        {"lbl_CurveInfoDateText", "QLabel"},
        {"lbl_CurveInfoDate", "QLabel"},
        {"lbl_CurveInfoTimeText", "QLabel"},
        {"lbl_CurveInfoTime", "QLabel"},
        {"lbl_CurveInfoMaxTorqueText", "QLabel"},
        {"lbl_CurveInfoMaxTorque", "QLabel"},
        {"lbl_CurveInfoMaxAngleText", "QLabel"},
        {"lbl_CurveInfoMaxAngle", "QLabel"},
        {"lbl_CurveInfoDurationText", "QLabel"},
        {"lbl_CurveInfoDuration", "QLabel"},
        {"wdt_LiveAction", "QWidget"},
        {"verticalLayout_15", "QVBoxLayout"},
        {"line_27", "QFrame"},
        {"wdt_LiveActionTextContainer", "QWidget"},
        {"horizontalLayout_24", "QHBoxLayout"},
        {"lbl_CurveInfo_2", "QLabel"},
        {"line_28", "QFrame"},
        {"horizontalLayout_7", "QHBoxLayout"},
        {"tbtn_LiveStop", "QToolButton"},
        {"tbtn_LiveResize", "QToolButton"},
        {"tbtn_LiveReload", "QToolButton"},
        {"wdt_LiveConnectionState", "QWidget"},
        {"verticalLayout_18", "QVBoxLayout"},
        {"line_30", "QFrame"},
        {"wdt_LiveConnectionStateTextContainer", "QWidget"},
        {"horizontalLayout_23", "QHBoxLayout"},
        {"lbl_ConnectionStateLiveText", "QLabel"},
        {"line_29", "QFrame"},
        {"lbl_ConnectionStatusLive", "QLabel"},
    };
    return objects;
}

// There are 20 entries: the page and its grid, then two QFrame panels, frame and frame_2. Each
// panel has a header label, tool buttons in horizontal layouts and a QTreeView last. frame_2 has
// two button rows, and the second row holds the move, update and delete buttons.
const std::vector<FormObject>& startPageObjects() {
    static const std::vector<FormObject> objects = {
        {"StartPage", "QWidget"},
        {"gridLayout_2", "QGridLayout"},
        {"frame", "QFrame"},
        {"verticalLayout_16", "QVBoxLayout"},
        {"lbl_HeaderStartTabDB", "QLabel"},
        {"horizontalLayout_15", "QHBoxLayout"},
        {"tbtn_CopyFromDBToWrench", "QToolButton"},
        {"tbtn_DeleteFastenerOrSequenceFromDB", "QToolButton"},
        {"tre_SequencesAndFastenersInDB", "QTreeView"},
        {"frame_2", "QFrame"},
        {"verticalLayout_17", "QVBoxLayout"},
        {"lbl_HeaderStartTabWrench", "QLabel"},
        {"horizontalLayout_16", "QHBoxLayout"},
        {"tbtn_CopyFromWrenchToDB", "QToolButton"},
        {"horizontalLayout_14", "QHBoxLayout"},
        {"tbtn_MoveUpInWrench", "QToolButton"},
        {"tbtn_MoveDownInWrench", "QToolButton"},
        {"tbtn_UpdateOldVersionsInWrench", "QToolButton"},
        {"tbtn_DeleteFromWrench", "QToolButton"},
        {"tre_WrenchSequencesAndFasteners", "QTreeView"},
    };
    return objects;
}

// The containers; the family pages fill their page widgets.
const std::vector<FormObject>& wrenchTabObjects() {
    // The containers, with each family stack followed by its pages' own tables.
    static const std::vector<FormObject> objects = [] {
        // The six fixed entries are the page and its grid, tbw_Wrench, the first tab with its
        // grid, and stk_DirectSettingsDisplay last. The direct-settings family pages appended next
        // therefore land right after that stack.
        std::vector<FormObject> all = {
            {"SettingsPage", "QWidget"},   {"gridLayout_3", "QGridLayout"},
            {"tbw_Wrench", "QTabWidget"},  {"tab_DirectSettings", "QWidget"},
            {"gridLayout", "QGridLayout"}, {"stk_DirectSettingsDisplay", "QStackedWidget"},
        };
        // Pages come in the order directSettingsPages yields them. An empty list adds nothing, and
        // a page yielded twice adds its objects twice, since nothing here removes duplicates.
        for (const wrenchpages::FamilyPage* page : wrenchpages::directSettingsPages()) {
            // Each FormObject copied here copies only its two pointers, so the strings a family
            // page points at must outlive this static table.
            all.insert(all.end(), page->objects.begin(), page->objects.end());
        }
        // The second tab's three containers are pushed only after every direct-settings page,
        // which keeps the first tab's contents whole before the second tab starts.
        all.push_back({"tab_WrenchParameters847Premium", "QWidget"});
        all.push_back({"gridLayout_30", "QGridLayout"});
        all.push_back({"stk_WrenchParametersDisplay", "QStackedWidget"});
        // The same splice is done for the wrench-parameter family pages, which follow
        // stk_WrenchParametersDisplay.
        for (const wrenchpages::FamilyPage* page : wrenchpages::wrenchParameterPages()) {
            all.insert(all.end(), page->objects.begin(), page->objects.end());
        }
        // The lambda runs only on the first call. Its returned vector initialises the static, and
        // later calls go straight to the return.
        return all;
    }();
    return objects;
}

// There are 28 entries over two tabs of tbw_Processes that are built alike: a row of new, edit,
// copy and history tool buttons, a search label and line edit, a delete button and the list view
// last. Only the fastener tab has chk_HideDirectJoints, and it shows a QTableView where the
// sequence tab shows a QTreeView.
const std::vector<FormObject>& processPageObjects() {
    static const std::vector<FormObject> objects = {
        {"ProcessPage", "QWidget"},
        {"horizontalLayout_35", "QHBoxLayout"},
        {"tbw_Processes", "QTabWidget"},
        {"tab_FastenerSettings", "QWidget"},
        {"verticalLayout_72", "QVBoxLayout"},
        {"horizontalLayout_33", "QHBoxLayout"},
        {"tbtn_NewFastenerSetting", "QToolButton"},
        {"tbtn_EditFastenerSetting", "QToolButton"},
        {"tbtn_CopyFastenerSetting", "QToolButton"},
        {"tbtn_ShowFastenerHistory", "QToolButton"},
        {"verticalLayout_57", "QVBoxLayout"},
        {"lbl_SearchFastenerSettings", "QLabel"},
        {"lne_SearchFastenerSettings", "QLineEdit"},
        {"chk_HideDirectJoints", "QCheckBox"},
        {"tbtn_DeleteFastenerSetting", "QToolButton"},
        {"tbl_FastenerSettings", "QTableView"},
        {"tab_Sequences", "QWidget"},
        {"verticalLayout_71", "QVBoxLayout"},
        {"horizontalLayout_34", "QHBoxLayout"},
        {"tbtn_NewSequence", "QToolButton"},
        {"tbtn_EditSequence", "QToolButton"},
        {"tbtn_CopySequence", "QToolButton"},
        {"tbtn_ShowSequenceHistory", "QToolButton"},
        {"verticalLayout_58", "QVBoxLayout"},
        {"lbl_SearchSequences", "QLabel"},
        {"lne_SearchSequences", "QLineEdit"},
        {"tbtn_DeleteSequence", "QToolButton"},
        {"tre_SequencesDB", "QTreeView"},
    };
    return objects;
}

// There are 33 entries. An export group of four tool buttons comes first. Then comes grp_Filter,
// followed in order by two tool buttons, the date captions with their QDateEdit fields, two
// checkboxes, and a combo box with a line edit. Three more tool buttons and tbl_FastenerDataView
// close the table.
const std::vector<FormObject>& dataPageObjects() {
    static const std::vector<FormObject> objects = {
        {"DataPage", "QWidget"},
        {"verticalLayout_56", "QVBoxLayout"},
        {"horizontalLayout_32", "QHBoxLayout"},
        {"grp_Export", "QGroupBox"},
        {"horizontalLayout_29", "QHBoxLayout"},
        {"tbtn_ExportToXLS", "QToolButton"},
        {"tbtn_ExportToCSV", "QToolButton"},
        {"tbtn_ExportToODT", "QToolButton"},
        {"tbtn_PrintFastenerData", "QToolButton"},
        {"grp_Filter", "QGroupBox"},
        {"horizontalLayout_31", "QHBoxLayout"},
        {"tbtn_ShowOnlyConnectedFastenerData", "QToolButton"},
        {"line_19", "QFrame"},
        {"tbtn_ActivateDateFilter", "QToolButton"},
        {"horizontalLayout_30", "QHBoxLayout"},
        {"verticalLayout_54", "QVBoxLayout"},
        {"lbl_DateFilterStartDateText", "QLabel"},
        {"lbl_DateFilterEndDateText", "QLabel"},
        {"verticalLayout_55", "QVBoxLayout"},
        {"det_DateFilterStartDate", "QDateEdit"},
        {"det_DateFilterEndDate", "QDateEdit"},
        {"line_20", "QFrame"},
        {"verticalLayout_67", "QVBoxLayout"},
        {"chk_ShowOnlyIO", "QCheckBox"},
        {"chk_ShowOnlyNIO", "QCheckBox"},
        {"line_21", "QFrame"},
        {"verticalLayout_68", "QVBoxLayout"},
        {"cmbSearch", "QComboBox"},
        {"lne_Search", "QLineEdit"},
        {"tbtn_ColumnConfig", "QToolButton"},
        {"tbtn_virtualKeyboard", "QToolButton"},
        {"tbtn_DeleteFastenerData", "QToolButton"},
        {"tbl_FastenerDataView", "QTableView"},
    };
    return objects;
}

// There are two entries, the page and its layout. Since the tables give a piece's exact set, any
// object later placed on this page needs its own entry here.
const std::vector<FormObject>& testPageObjects() {
    static const std::vector<FormObject> objects = {
        {"TestPage", "QWidget"},
        {"horizontalLayout_58", "QHBoxLayout"},
    };
    return objects;
}

// There are 16 entries. Three tabs each hold one QCustomPlot in its own grid layout, and
// tab_RawNumbers holds a QLCDNumber and a label. Class names are the ones the form writes, so
// QCustomPlot appears even though it is not a Qt class.
const std::vector<FormObject>& liveModePageObjects() {
    static const std::vector<FormObject> objects = {
        {"LiveModePage", "QWidget"},
        {"gridLayout_21", "QGridLayout"},
        {"tbw_LiveMode", "QTabWidget"},
        {"tab_MomentPerTime", "QWidget"},
        {"gridLayout_22", "QGridLayout"},
        {"plt_GraphMomentOverTime", "QCustomPlot"},
        {"tab_MomentPerDegree", "QWidget"},
        {"gridLayout_23", "QGridLayout"},
        {"plt_GraphMomentOverAngle", "QCustomPlot"},
        {"tab_DegreePerTime", "QWidget"},
        {"gridLayout_24", "QGridLayout"},
        {"plt_GraphAngleOverTime", "QCustomPlot"},
        {"tab_RawNumbers", "QWidget"},
        {"verticalLayout_20", "QVBoxLayout"},
        {"lcd_CurrentTorqueValue", "QLCDNumber"},
        {"label_2", "QLabel"},
    };
    return objects;
}

// There are two entries: the stack's final page, named page, and its one tool button,
// toolButton_2.
const std::vector<FormObject>& lastPageObjects() {
    static const std::vector<FormObject> objects = {
        {"page", "QWidget"},
        {"toolButton_2", "QToolButton"},
    };
    return objects;
}

// A new vector is built on each call, so the caller owns the result. The nine tables are read in
// the order of the braced list, and the first call also initialises any table not yet touched.
std::vector<FormObject> allObjects() {
    std::vector<FormObject> all;
    for (const auto* table : {&frameObjects(), &leftColumnObjects(), &startPageObjects(), &wrenchTabObjects(),
                              &processPageObjects(), &dataPageObjects(), &testPageObjects(),
                              &liveModePageObjects(), &lastPageObjects()}) {
        // Entries are appended unchanged, so the result's size is the sum of the table sizes, and
        // a name found in two tables would appear twice.
        all.insert(all.end(), table->begin(), table->end());
    }
    return all;
}

}  // namespace mainwindow
}  // namespace testsupport
