// The column layouts of the main window's views, kept in the database so that every start shows
// the tables as the user left them, with a second layout per view that the user saved as default.
//
// A layout is what QHeaderView::saveState captures (order, widths, hidden sections, sort
// indicator), stored as lowercase hexadecimal text. Six layouts are kept, each under three keys:
// the current layout, the default layout and the hidden-column list of the view's proxy (written
// for other tools; the program never reads it back). All keys belong to the program "QXlib" and
// user id 0: one layout set per database, shared by every account.
//
// Until the user moves, resizes, hides or shows a column of a view, its layout is the program's:
// its columns are fitted to their headers and contents (in the language shown) whenever these
// change, so nothing is cut at first sight, and the program stores beside it, under a fourth key,
// the layout it fitted. The rows shown change too when the user opens or closes a branch of a
// tree, and when the sequence editor's steps change (it loads a sequence to edit or copy, or the
// user adds, removes or moves steps): the columns follow them as well. A stored layout that
// differs from the fitted one is the user's and is put back exactly as stored.

#include <QAbstractItemView>
#include <QByteArray>
#include <QGuiApplication>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <string>

#include "app_Quelvix.h"
#include "store/DeviceStore.h"
#include "ui_MainWindow.h"

namespace {

// Key stems of the six layouts.
constexpr char kDataTable[] = "fastener_data_table";
constexpr char kJointTable[] = "fastener_settings_table";
constexpr char kSequenceTree[] = "sequence_tree";
constexpr char kStartTabDbTree[] = "start_tab_db_tree";
constexpr char kStartTabWrenchTree[] = "start_tab_wrench_tree";
constexpr char kJointsInSequence[] = "fasteners_in_sequence";

// Key suffixes: current layout, default layout, hidden columns of the proxy.
constexpr char kCurrent[] = "_header_config";
constexpr char kDefaults[] = "_header_defaults";
constexpr char kHiddenColumns[] = "_hidden_columns";
// The layout the program fitted last; the current layout is the program's while it equals it.
constexpr char kFitted[] = "_fitted_layout";

// Key stems by app_Quelvix::ColumnLayout.
constexpr const char* kStems[] = {kDataTable,      kJointTable,         kSequenceTree,
                                  kStartTabDbTree, kStartTabWrenchTree, kJointsInSequence};

constexpr char kProgram[] = "QXlib";
constexpr int kAllUsers = 0;

// Only the 846 family's wrench tree opens with the two branch rows.
constexpr int kBranchRowFamily = 846;

std::string key(const char* stem, const char* suffix) {
    return std::string(stem) + suffix;
}

void store(const std::string& key, const QByteArray& value) {
    QXlib::SetSetting(key, value.toStdString(), kProgram, kAllUsers);
}

void store(const std::string& key, const QString& value) {
    QXlib::SetSetting(key, value.toStdString(), kProgram, kAllUsers);
}

// The stored text; empty for a key never stored.
std::string load(const std::string& key) {
    std::string value;
    QXlib::GetSetting(key, value, kProgram, kAllUsers);
    return value;
}

QByteArray encode(const QByteArray& headerState) {
    return headerState.toHex();
}

QByteArray encode(const QHeaderView* header) {
    return encode(header->saveState());
}

// Digits that are not hexadecimal decode to bytes no header accepts, so the header stays as it is.
QByteArray decode(const std::string& stored) {
    return QByteArray::fromHex(QString::fromStdString(stored).toLatin1());
}

// The application's busy cursor for the lifetime of the object; the override cursors form a
// stack, so nested guards stay balanced.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// True when the header shows the layout already: the same sections in the same order, with the
// same visibility, resize modes and widths. Applying it again would change nothing a user sees,
// yet a table that sorts re-sorts every row each time the layout sets its sort indicator, and the
// window puts the current sorting back right after. Left out: the sort indicator, the width of a
// stretched last section (it follows the view's width) and how Qt keeps the width of a hidden
// section. A layout that headers refuse would change nothing either.
bool showsLayout(const QHeaderView* header, const QByteArray& layout) {
    QHeaderView stored(header->orientation());
    stored.setModel(header->model());
    if (!stored.restoreState(layout)) {
        return true;
    }
    const int count = header->count();
    if (stored.count() != count) {
        return false;
    }
    int stretched = -1;
    if (header->stretchLastSection()) {
        for (int visual = count - 1; visual >= 0 && stretched < 0; --visual) {
            if (!header->isSectionHidden(header->logicalIndex(visual))) {
                stretched = header->logicalIndex(visual);
            }
        }
    }
    for (int section = 0; section < count; ++section) {
        if (stored.visualIndex(section) != header->visualIndex(section) ||
            stored.isSectionHidden(section) != header->isSectionHidden(section) ||
            stored.sectionResizeMode(section) != header->sectionResizeMode(section) ||
            (section != stretched && stored.sectionSize(section) != header->sectionSize(section))) {
            return false;
        }
    }
    return true;
}

void applyLayout(QHeaderView* header, const QByteArray& layout) {
    if (!showsLayout(header, layout)) {
        header->restoreState(layout);
    }
}

// The sort column and order of a header, put back after a layout was applied so that the user's
// current sorting of the results survives.
class KeptSortIndicator {
public:
    explicit KeptSortIndicator(QHeaderView* header)
        : header(header), section(header->sortIndicatorSection()), order(header->sortIndicatorOrder()) {}
    void putBack() { header->setSortIndicator(section, order); }

private:
    QHeaderView* header;
    int section;
    Qt::SortOrder order;
};

// Each shown column of a tree as wide as its header text and the widest of the rows the tree
// shows. (QTreeView::resizeColumnToContents leaves the header out while the tree was never
// shown, as at the start; rows that span the tree have no width of their own.)
void fitTreeColumns(QTreeView* tree) {
    tree->ensurePolished();
    QHeaderView* header = tree->header();
    QAbstractItemView* view = tree;
    for (int column = 0; column < header->count(); ++column) {
        if (!header->isSectionHidden(column)) {
            header->resizeSection(column,
                                  std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column)));
        }
    }
}

void fitTableColumns(QTableView* table) {
    table->ensurePolished();
    table->resizeColumnsToContents();
}

// Sets a flag for the lifetime of the object.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = before_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace

void app_Quelvix::saveTableHeaderData() {
    if (headerLayoutsPending || programSetsColumns) {
        return;
    }
    for (int layout = 0; layout < kColumnLayoutCount; ++layout) {
        noteUserLayoutChange(layout);
    }
    try {
        BusyCursor busy;
        store(key(kJointTable, kCurrent), encode(ui->tbl_FastenerSettings->horizontalHeader()));
        store(key(kStartTabWrenchTree, kCurrent), encode(ui->tre_WrenchSequencesAndFasteners->header()));
        store(key(kJointsInSequence, kCurrent), encode(sequenceDialog.fastenersInSeqHeaderState()));
        store(key(kDataTable, kCurrent), encode(ui->tbl_FastenerDataView->horizontalHeader()));
        store(key(kStartTabDbTree, kCurrent), encode(ui->tre_SequencesAndFastenersInDB->header()));
        store(key(kSequenceTree, kCurrent), encode(ui->tre_SequencesDB->header()));

        store(key(kSequenceTree, kHiddenColumns), sequencesTreeProxy.hiddenColumnsString());
        store(key(kStartTabDbTree, kHiddenColumns), startTabDbTreeProxy.hiddenColumnsString());
        store(key(kDataTable, kHiddenColumns), fastenerDataProxy.hiddenColumnsString());
        store(key(kStartTabWrenchTree, kHiddenColumns), startTabWrenchTreeProxy.hiddenColumnsString());
        store(key(kJointTable, kHiddenColumns), fastenerSettingsProxy.hiddenColumnsString());
        store(key(kJointsInSequence, kHiddenColumns), sequenceDialog.fastenerSettingsHiddenColumns());

        // The program's own layouts: the current layout stored above is the one fitted.
        for (int layout = 0; layout < kColumnLayoutCount; ++layout) {
            if (!fittedLayouts[layout].isEmpty()) {
                store(key(kStems[layout], kFitted), encode(layoutHeader(layout)));
            }
        }
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::saveTableHeaderDefaults() {
    try {
        {
            BusyCursor busy;
            store(key(kDataTable, kDefaults), encode(ui->tbl_FastenerDataView->horizontalHeader()));
            store(key(kJointTable, kDefaults), encode(ui->tbl_FastenerSettings->horizontalHeader()));
            store(key(kSequenceTree, kDefaults), encode(ui->tre_SequencesDB->header()));
            store(key(kStartTabDbTree, kDefaults), encode(ui->tre_SequencesAndFastenersInDB->header()));
            store(key(kStartTabWrenchTree, kDefaults), encode(ui->tre_WrenchSequencesAndFasteners->header()));
            store(key(kJointsInSequence, kDefaults), encode(sequenceDialog.fastenersInSeqHeaderState()));
        }
        saveTableHeaderData();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::readTableHeaderData() {
    // Pages filled by the program (construction, language, settings, device data) keep their
    // layouts until they are done.
    if (suppressChangeTracking) {
        return;
    }
    headerLayoutsPending = false;
    // The results table's rows are measured again only when they are what changed: not when one
    // of the other four models announces new contents.
    const QObject* announcer = sender();
    const bool withResults = announcer != &fastenerSettingsModel && announcer != &sequencesModel &&
                             announcer != &startTabDbModel && announcer != &startTabWrenchModel;
    try {
        BusyCursor busy;
        KeptSortIndicator sorting(ui->tbl_FastenerDataView->horizontalHeader());
        if (load(key(kDataTable, kCurrent)).empty()) {
            // First start on this database: every layout is the program's; the columns fit
            // their headers and contents, and that layout is the current one and the default.
            for (int layout = 0; layout < kColumnLayoutCount; ++layout) {
                fittedLayouts[layout] = layoutHeader(layout)->saveState();
            }
            // The rows under the branches count too.
            expandBranchRows();
            fitColumnLayouts(true);
            saveTableHeaderData();
            saveTableHeaderDefaults();
        } else {
            for (int layout = 0; layout < kColumnLayoutCount; ++layout) {
                if (!storedLayoutIsFitted(layout, kCurrent)) {
                    fittedLayouts[layout].clear();
                } else if (fittedLayouts[layout].isEmpty()) {
                    fittedLayouts[layout] = decode(load(key(kStems[layout], kCurrent)));
                }
            }
            applyStoredLayouts(kCurrent);
            expandBranchRows();
            fitColumnLayouts(withResults);
        }
        sorting.putBack();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::restoreTableHeaderDefaults() {
    if (suppressChangeTracking) {
        return;
    }
    try {
        BusyCursor busy;
        KeptSortIndicator sorting(ui->tbl_FastenerDataView->horizontalHeader());
        if (load(key(kDataTable, kDefaults)).empty()) {
            // Nothing saved as default yet: what the user sees becomes the default.
            saveTableHeaderDefaults();
        } else {
            // Every default goes back on; one the program fitted is fitted again, to what the
            // views show now.
            std::array<bool, kColumnLayoutCount> programs{};
            for (int layout = 0; layout < kColumnLayoutCount; ++layout) {
                programs[layout] = storedLayoutIsFitted(layout, kDefaults);
                fittedLayouts[layout].clear();
            }
            applyStoredLayouts(kDefaults);
            for (int layout = 0; layout < kColumnLayoutCount; ++layout) {
                if (programs[layout]) {
                    fittedLayouts[layout] = layoutHeader(layout)->saveState();
                }
            }
            resultsFittedRows = -1;
            expandBranchRows();
            fitColumnLayouts(true);
        }
        expandBranchRows();
        sorting.putBack();
        // The column entries show the visibility the layouts brought back.
        buildContextMenus();
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

// A stored value that is no layout of this header (empty, foreign, another column count) is
// refused by restoreState and leaves the header as it was; a header that shows its layout already
// is left alone. The program's own layouts are fitted instead.
void app_Quelvix::applyStoredLayouts(const char* suffix) {
    if (fittedLayouts[kResultsLayout].isEmpty()) {
        applyLayout(ui->tbl_FastenerDataView->horizontalHeader(), decode(load(key(kDataTable, suffix))));
    }

    if (fittedLayouts[kJointsLayout].isEmpty()) {
        const QByteArray joints = decode(load(key(kJointTable, suffix)));
        applyLayout(ui->tbl_FastenerSettings->horizontalHeader(), joints);
        fastenerSettingHistoryDialog.setHeaderState(joints);
        sequenceDialog.setFastenerSettingsHeaderState(joints);
    }

    if (fittedLayouts[kSequencesLayout].isEmpty()) {
        const QByteArray sequences = decode(load(key(kSequenceTree, suffix)));
        applyLayout(ui->tre_SequencesDB->header(), sequences);
        sequenceHistoryDialog.setHeaderState(sequences);
    }

    if (fittedLayouts[kStartTabDbLayout].isEmpty()) {
        applyLayout(ui->tre_SequencesAndFastenersInDB->header(), decode(load(key(kStartTabDbTree, suffix))));
    }
    if (fittedLayouts[kStartTabWrenchLayout].isEmpty()) {
        applyLayout(ui->tre_WrenchSequencesAndFasteners->header(),
                    decode(load(key(kStartTabWrenchTree, suffix))));
    }
    if (fittedLayouts[kStepsLayout].isEmpty()) {
        sequenceDialog.setFastenersInSeqHeaderState(decode(load(key(kJointsInSequence, suffix))));
    }
}

QHeaderView* app_Quelvix::layoutHeader(int layout) const {
    switch (layout) {
        case kResultsLayout:
            return ui->tbl_FastenerDataView->horizontalHeader();
        case kJointsLayout:
            return ui->tbl_FastenerSettings->horizontalHeader();
        case kSequencesLayout:
            return ui->tre_SequencesDB->header();
        case kStartTabDbLayout:
            return ui->tre_SequencesAndFastenersInDB->header();
        case kStartTabWrenchLayout:
            return ui->tre_WrenchSequencesAndFasteners->header();
        default:
            return sequenceDialog.fastenersInSeqHeader();
    }
}

bool app_Quelvix::storedLayoutIsFitted(int layout, const char* suffix) const {
    const std::string fitted = load(key(kStems[layout], kFitted));
    return !fitted.empty() && load(key(kStems[layout], suffix)) == fitted;
}

void app_Quelvix::noteUserLayoutChange(int layout) {
    if (!fittedLayouts[layout].isEmpty() && !showsLayout(layoutHeader(layout), fittedLayouts[layout])) {
        fittedLayouts[layout].clear();
    }
}

void app_Quelvix::fitColumnLayouts(bool withResults) {
    std::array<bool, kColumnLayoutCount> fitted{};
    {
        const FlagScope programSets(programSetsColumns);
        for (int layout = 0; layout < kColumnLayoutCount; ++layout) {
            fitted[layout] = !fittedLayouts[layout].isEmpty() && (withResults || layout != kResultsLayout);
        }
        if (fitted[kResultsLayout]) {
            // Many results make a fit dear: it is done again only when the rows or the column
            // texts changed, or the header no longer shows the fitted widths (a model that rebuilt
            // its columns). A filter or a sort changes none of them.
            const QStringList headers = fastenerDataModel.columnHeaderTexts();
            const int rows = fastenerDataModel.rowCount();
            fitted[kResultsLayout] =
                rows != resultsFittedRows || headers != resultsFittedHeaders ||
                !showsLayout(ui->tbl_FastenerDataView->horizontalHeader(), fittedLayouts[kResultsLayout]);
            if (fitted[kResultsLayout]) {
                fitTableColumns(ui->tbl_FastenerDataView);
                resultsFittedRows = rows;
                resultsFittedHeaders = headers;
            }
        }
        if (fitted[kStepsLayout]) {
            // Fits both tables of the sequence editor; its joint table shows the main window's
            // joint layout, which is given back below.
            sequenceDialog.resizeColumnsToContents();
            sequenceDialog.setFastenersInSeqHeaderState(sequenceDialog.fastenersInSeqHeaderState());
            if (!fitted[kJointsLayout]) {
                sequenceDialog.setFastenerSettingsHeaderState(
                    ui->tbl_FastenerSettings->horizontalHeader()->saveState());
            }
        }
        if (fitted[kJointsLayout]) {
            fitTableColumns(ui->tbl_FastenerSettings);
            const QByteArray joints = ui->tbl_FastenerSettings->horizontalHeader()->saveState();
            fastenerSettingHistoryDialog.setHeaderState(joints);
            sequenceDialog.setFastenerSettingsHeaderState(joints);
        }
        if (fitted[kSequencesLayout]) {
            fitTreeColumns(ui->tre_SequencesDB);
            sequenceHistoryDialog.setHeaderState(ui->tre_SequencesDB->header()->saveState());
        }
        if (fitted[kStartTabDbLayout]) {
            fitTreeColumns(ui->tre_SequencesAndFastenersInDB);
        }
        if (fitted[kStartTabWrenchLayout]) {
            fitTreeColumns(ui->tre_WrenchSequencesAndFasteners);
        }
    }
    for (int layout = 0; layout < kColumnLayoutCount; ++layout) {
        if (fitted[layout]) {
            keepFittedLayout(layout);
        }
    }
}

void app_Quelvix::keepFittedLayout(int layout) {
    const QByteArray state = layoutHeader(layout)->saveState();
    if (state != fittedLayouts[layout]) {
        fittedLayouts[layout] = state;
        storeFittedLayout(layout);
    }
}

template <typename Fit>
void app_Quelvix::refitProgramLayout(int layout, const Fit& fit) {
    noteUserLayoutChange(layout);
    if (fittedLayouts[layout].isEmpty()) {
        return;
    }
    try {
        {
            const FlagScope programSets(programSetsColumns);
            fit();
        }
        keepFittedLayout(layout);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::fitOpenedRows(int layout) {
    if (programOpensRows || headerLayoutsPending || suppressChangeTracking) {
        return;
    }
    refitProgramLayout(layout, [this, layout] {
        QTreeView* tree = layout == kSequencesLayout    ? ui->tre_SequencesDB
                          : layout == kStartTabDbLayout ? ui->tre_SequencesAndFastenersInDB
                                                        : ui->tre_WrenchSequencesAndFasteners;
        fitTreeColumns(tree);
        if (layout == kSequencesLayout) {
            sequenceHistoryDialog.setHeaderState(tree->header()->saveState());
        }
    });
}

void app_Quelvix::requestStepColumnsFit() {
    // Loading a sequence adds its steps one by one, and the editor puts its kept layout back
    // after emptying the list: one fit once it is done.
    if (!stepColumnsFitPending) {
        stepColumnsFitPending = true;
        QTimer::singleShot(0, this, &app_Quelvix::fitStepColumns);
    }
}

void app_Quelvix::fitStepColumns() {
    stepColumnsFitPending = false;
    if (headerLayoutsPending || suppressChangeTracking) {
        return;
    }
    refitProgramLayout(kStepsLayout, [this] {
        sequenceDialog.resizeStepColumnsToContents();
        // The editor puts this layout back after each change of its steps.
        sequenceDialog.setFastenersInSeqHeaderState(sequenceDialog.fastenersInSeqHeaderState());
    });
}

void app_Quelvix::storeFittedLayout(int layout) {
    const char* stem = kStems[layout];
    const QByteArray encoded = encode(fittedLayouts[layout]);
    const std::string before = load(key(stem, kFitted));
    const bool programsDefault = !before.empty() && load(key(stem, kDefaults)) == before;
    store(key(stem, kCurrent), encoded);
    store(key(stem, kFitted), encoded);
    if (programsDefault) {
        store(key(stem, kDefaults), encoded);
    }
}

void app_Quelvix::expandBranchRows() {
    const FlagScope opening(programOpensRows);
    // "Ablaufpläne" and "Schraubfälle" are always the first two rows of the database tree. Their
    // captions have no cells beside them and span the row, whatever width the first column has.
    for (int row = 0; row < 2; ++row) {
        const QModelIndex branch = startTabDbTreeProxy.mapFromSource(startTabDbModel.index(row, 0));
        ui->tre_SequencesAndFastenersInDB->setFirstColumnSpanned(branch.row(), QModelIndex(), true);
        ui->tre_SequencesAndFastenersInDB->expand(branch);
    }
    if (!startTabWrenchModel.hasChildren()) {
        return;
    }
    int family = 0;
    {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        family = stateMachine.get_Device().get_ModelFamily();
    }
    if (family != kBranchRowFamily) {
        return;
    }
    for (int row = 0; row < 2; ++row) {
        const QModelIndex branch = startTabWrenchTreeProxy.mapFromSource(startTabWrenchModel.index(row, 0));
        ui->tre_WrenchSequencesAndFasteners->setFirstColumnSpanned(branch.row(), QModelIndex(), true);
        ui->tre_WrenchSequencesAndFasteners->expand(branch);
    }
}

void app_Quelvix::SaveColumnSize(const QByteArray& databaseKey, const QByteArray& header) {
    try {
        QXlib::SetSetting(databaseKey.toStdString(), header.toStdString(), kProgram, kAllUsers);
    } catch (const QXlib_error& error) {
        emit qxlibErrorOccured(error);
    }
}

void app_Quelvix::SaveFastenerDataColumnSize() {
    storeResizedLayout(kResultsLayout);
}

void app_Quelvix::SaveFastenerSettingsColumnSize() {
    storeResizedLayout(kJointsLayout);
}

void app_Quelvix::SaveSequencesAndFastenersInDbColumnSize() {
    storeResizedLayout(kStartTabDbLayout);
}

void app_Quelvix::SaveSequencesInDbColumnSize() {
    storeResizedLayout(kSequencesLayout);
}

void app_Quelvix::SaveWrenchSequencesAndFastenersColumnSize() {
    storeResizedLayout(kStartTabWrenchLayout);
}

void app_Quelvix::storeResizedLayout(int layout) {
    if (headerLayoutsPending || programSetsColumns) {
        return;
    }
    noteUserLayoutChange(layout);
    const QByteArray encoded = encode(layoutHeader(layout));
    SaveColumnSize(QByteArray::fromStdString(key(kStems[layout], kCurrent)), encoded);
    // A resize the user did not make (the stretched last column following the window) keeps
    // the layout the program's.
    if (!fittedLayouts[layout].isEmpty()) {
        SaveColumnSize(QByteArray::fromStdString(key(kStems[layout], kFitted)), encoded);
    }
}

void app_Quelvix::resizeTableColumns(int Table) {
    // The trees' last column is a filler that takes the rest of the width.
    const auto fitTree = [](QTreeView* tree) {
        const int columns = tree->model()->columnCount();
        for (int column = 0; column < columns - 1; ++column) {
            tree->resizeColumnToContents(column);
        }
    };
    switch (Table) {
        case 0:
            fitTree(ui->tre_SequencesAndFastenersInDB);
            break;
        case 1:
            fitTree(ui->tre_WrenchSequencesAndFasteners);
            break;
        case 2:
            ui->tbl_FastenerSettings->resizeColumnsToContents();
            break;
        case 4:
            fitTree(ui->tre_SequencesDB);
            break;
        case 5:
            ui->tbl_FastenerDataView->resizeColumnsToContents();
            break;
        default:
            break;
    }
}
