// The column layouts of the main window's views, kept in the database so that every start shows
// the tables as the user left them, with a second layout per view that the user saved as default.
//
// A layout is what QHeaderView::saveState captures (order, widths, hidden sections, sort
// indicator), stored as lowercase hexadecimal text. Six layouts are kept, each under three keys:
// the current layout, the default layout and the hidden-column list of the view's proxy (written
// for other tools; the program never reads it back). All keys belong to the program "QXlib" and
// user id 0: one layout set per database, shared by every account.

#include <QByteArray>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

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

}  // namespace

void app_Quelvix::saveTableHeaderData() {
    if (headerLayoutsPending) {
        return;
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
    try {
        BusyCursor busy;
        KeptSortIndicator sorting(ui->tbl_FastenerDataView->horizontalHeader());
        if (load(key(kDataTable, kCurrent)).empty()) {
            // First start on this database: the columns fit their contents, and that layout is
            // the current one and the default.
            ui->tbl_FastenerDataView->resizeColumnsToContents();
            ui->tbl_FastenerSettings->resizeColumnsToContents();
            for (QTreeView* tree : {ui->tre_SequencesAndFastenersInDB, ui->tre_SequencesDB,
                                    ui->tre_WrenchSequencesAndFasteners}) {
                const int columns = tree->model()->columnCount();
                for (int column = 0; column < columns; ++column) {
                    tree->resizeColumnToContents(column);
                }
            }
            sequenceDialog.resizeColumnsToContents();
            saveTableHeaderData();
            saveTableHeaderDefaults();
        } else {
            applyStoredLayouts(kCurrent);
        }
        expandBranchRows();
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
            applyStoredLayouts(kDefaults);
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
// is left alone.
void app_Quelvix::applyStoredLayouts(const char* suffix) {
    applyLayout(ui->tbl_FastenerDataView->horizontalHeader(), decode(load(key(kDataTable, suffix))));

    const QByteArray joints = decode(load(key(kJointTable, suffix)));
    applyLayout(ui->tbl_FastenerSettings->horizontalHeader(), joints);
    fastenerSettingHistoryDialog.setHeaderState(joints);
    sequenceDialog.setFastenerSettingsHeaderState(joints);

    const QByteArray sequences = decode(load(key(kSequenceTree, suffix)));
    applyLayout(ui->tre_SequencesDB->header(), sequences);
    sequenceHistoryDialog.setHeaderState(sequences);

    applyLayout(ui->tre_SequencesAndFastenersInDB->header(), decode(load(key(kStartTabDbTree, suffix))));
    applyLayout(ui->tre_WrenchSequencesAndFasteners->header(),
                decode(load(key(kStartTabWrenchTree, suffix))));
    sequenceDialog.setFastenersInSeqHeaderState(decode(load(key(kJointsInSequence, suffix))));
}

void app_Quelvix::expandBranchRows() {
    // "Ablaufpläne" and "Schraubfälle" are always the first two rows of the database tree.
    for (int row = 0; row < 2; ++row) {
        ui->tre_SequencesAndFastenersInDB->expand(
            startTabDbTreeProxy.mapFromSource(startTabDbModel.index(row, 0)));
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
        ui->tre_WrenchSequencesAndFasteners->expand(
            startTabWrenchTreeProxy.mapFromSource(startTabWrenchModel.index(row, 0)));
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
    if (headerLayoutsPending) {
        return;
    }
    SaveColumnSize(QByteArray::fromStdString(key(kDataTable, kCurrent)),
                   encode(ui->tbl_FastenerDataView->horizontalHeader()));
}

void app_Quelvix::SaveFastenerSettingsColumnSize() {
    if (headerLayoutsPending) {
        return;
    }
    SaveColumnSize(QByteArray::fromStdString(key(kJointTable, kCurrent)),
                   encode(ui->tbl_FastenerSettings->horizontalHeader()));
}

void app_Quelvix::SaveSequencesAndFastenersInDbColumnSize() {
    if (headerLayoutsPending) {
        return;
    }
    SaveColumnSize(QByteArray::fromStdString(key(kStartTabDbTree, kCurrent)),
                   encode(ui->tre_SequencesAndFastenersInDB->header()));
}

void app_Quelvix::SaveSequencesInDbColumnSize() {
    if (headerLayoutsPending) {
        return;
    }
    SaveColumnSize(QByteArray::fromStdString(key(kSequenceTree, kCurrent)),
                   encode(ui->tre_SequencesDB->header()));
}

void app_Quelvix::SaveWrenchSequencesAndFastenersColumnSize() {
    if (headerLayoutsPending) {
        return;
    }
    SaveColumnSize(QByteArray::fromStdString(key(kStartTabWrenchTree, kCurrent)),
                   encode(ui->tre_WrenchSequencesAndFasteners->header()));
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
