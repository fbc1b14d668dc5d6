// The context menus of the main window's five views: the layout actions (save the layout as
// default, go back to the defaults), fitting the columns, the view's file actions and one entry
// per column with which the user shows or hides it. A right click into a view or onto its
// header opens the view's menu.
//
// Entry texts are translated when a menu is built; a handler recognises a plain entry by
// comparing its text with the translation of the same text when it is chosen. The menus are
// built anew after every change of language, so both are in one language.

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTreeView>

#include "app_Quelvix.h"
#include "ui_MainWindow.h"

namespace {

// The entries every menu opens with: the layout actions and fitting the columns.
void addLayoutEntries(hlp_ContextMenu& menu) {
    menu.addMenuAction(app_Quelvix::tr("Aktuelle Einstellungen als Vorgabe speichern"), true, false,
                       QVariant());
    menu.addMenuAction(app_Quelvix::tr("Vorgabewerte wiederherstellen"), true, false, QVariant());
    menu.addSeparator();
    menu.addMenuAction(app_Quelvix::tr("Spaltenbreiten an Inhalt anpassen"), true, false, QVariant());
    menu.addSeparator();
}

// A new, empty menu in place of the old one. A rebuild can start inside the old menu's own
// triggered signal (restoring the defaults), so the old menu is cut off from every receiver and
// deleted once that signal has been delivered.
void replaceMenu(hlp_ContextMenu*& menu) {
    if (menu != nullptr) {
        QObject::disconnect(menu, nullptr, nullptr, nullptr);
        menu->deleteLater();
    }
    menu = new hlp_ContextMenu(QString());
}

void popupAt(hlp_ContextMenu* menu, QAbstractScrollArea* view, const QPoint& pos) {
    // A request from the header carries header coordinates; it opens the menu as one from the
    // view's body at that point would.
    if (menu != nullptr) {
        menu->popup(view->viewport()->mapToGlobal(pos));
    }
}

// A column entry shows or hides its column in the header; false for any other entry. The header
// reports the change as a resize before it marks the section hidden, so the layout that report
// stores still shows the column; the caller stores the finished layout again.
bool toggleColumn(QHeaderView* header, const QAction* action) {
    if (!action->isCheckable()) {
        return false;
    }
    header->setSectionHidden(action->data().toInt(), !action->isChecked());
    return true;
}

// The trees' last column is a filler that takes the rest of the width and keeps it.
void fitTreeColumns(QTreeView* tree) {
    const int columns = tree->model()->columnCount();
    for (int column = 0; column < columns - 1; ++column) {
        tree->resizeColumnToContents(column);
    }
}

}  // namespace

void app_Quelvix::buildContextMenus() {
    replaceMenu(fastenerDataViewContextMenu);
    addLayoutEntries(*fastenerDataViewContextMenu);
    fastenerDataViewContextMenu->addSubMenu(tr("Exportieren"), {tr("Nach .csv")});
    fastenerDataViewContextMenu->addSeparator();
    fastenerDataViewContextMenu->addMenuAction(tr("Drucken"), true, false, QVariant());
    fastenerDataViewContextMenu->addSeparator();
    fastenerDataViewContextMenu->createActionsFromView(ui->tbl_FastenerDataView);

    replaceMenu(fastenerSettingsViewContextMenu);
    addLayoutEntries(*fastenerSettingsViewContextMenu);
    fastenerSettingsViewContextMenu->addSubMenu(tr("Exportieren"), {tr("Nach .csv")});
    fastenerSettingsViewContextMenu->addSeparator();
    fastenerSettingsViewContextMenu->addSubMenu(tr("Importieren"), {tr("Von .csv")});
    fastenerSettingsViewContextMenu->addSeparator();
    fastenerSettingsViewContextMenu->createActionsFromView(ui->tbl_FastenerSettings);

    replaceMenu(sequencesViewContextMenu);
    addLayoutEntries(*sequencesViewContextMenu);
    sequencesViewContextMenu->createActionsFromView(ui->tre_SequencesDB);

    replaceMenu(startTabDbViewContextMenu);
    addLayoutEntries(*startTabDbViewContextMenu);
    startTabDbViewContextMenu->createActionsFromView(ui->tre_SequencesAndFastenersInDB);

    replaceMenu(startTabWrenchViewContextMenu);
    addLayoutEntries(*startTabWrenchViewContextMenu);
    startTabWrenchViewContextMenu->createActionsFromView(ui->tre_WrenchSequencesAndFasteners);

    connect(fastenerDataViewContextMenu, &QMenu::triggered, this,
            &app_Quelvix::fastenerDataViewContextMenuHandler);
    connect(fastenerSettingsViewContextMenu, &QMenu::triggered, this,
            &app_Quelvix::fastenerSettingsViewContextMenuHandler);
    connect(startTabDbViewContextMenu, &QMenu::triggered, this,
            &app_Quelvix::startTabDbViewContextMenuHandler);
    connect(startTabWrenchViewContextMenu, &QMenu::triggered, this,
            &app_Quelvix::startTabWrenchViewContextMenuHandler);
    connect(sequencesViewContextMenu, &QMenu::triggered, this, &app_Quelvix::sequencesViewContextMenuHandler);

    // The sequence editor shows the joint table through the same proxy and opens this same menu
    // for it; what is chosen there is carried out here.
    sequenceDialog.setModels(&fastenerSettingDialog, &fastenerSettingsProxy, &fastenerSettingsModel);
    sequenceDialog.fastenerSettingsContextMenu = fastenerSettingsViewContextMenu;
}

void app_Quelvix::applyHideIdColumns(bool hideData, bool hideStart) {
    if (hideData) {
        fastenerDataProxy.hideColumn(0);
        fastenerSettingsProxy.hideColumn(0);
    } else {
        fastenerDataProxy.showColumn(0);
        fastenerSettingsProxy.showColumn(0);
    }
    // The database tree of the start tab follows the tables; only the wrench tree has a setting
    // of its own.
    sequencesModel.setIdColumnHidden(hideData);
    startTabDbModel.setIdColumnHidden(hideData);
    startTabWrenchModel.setIdColumnHidden(hideStart);
    fastenerDataProxy.invalidate();
    fastenerSettingsProxy.invalidate();
    buildContextMenus();
}

void app_Quelvix::on_tbl_FastenerDataView_customContextMenuRequested(const QPoint& pos) {
    popupAt(fastenerDataViewContextMenu, ui->tbl_FastenerDataView, pos);
}

void app_Quelvix::on_tbl_FastenerSettings_customContextMenuRequested(const QPoint& pos) {
    popupAt(fastenerSettingsViewContextMenu, ui->tbl_FastenerSettings, pos);
}

void app_Quelvix::on_tre_SequencesDB_customContextMenuRequested(const QPoint& pos) {
    popupAt(sequencesViewContextMenu, ui->tre_SequencesDB, pos);
}

void app_Quelvix::on_tre_SequencesAndFastenersInDB_customContextMenuRequested(const QPoint& pos) {
    popupAt(startTabDbViewContextMenu, ui->tre_SequencesAndFastenersInDB, pos);
}

void app_Quelvix::on_tre_WrenchSequencesAndFasteners_customContextMenuRequested(const QPoint& pos) {
    popupAt(startTabWrenchViewContextMenu, ui->tre_WrenchSequencesAndFasteners, pos);
}

void app_Quelvix::fastenerSettingsViewContextMenuHandler(QAction* action) {
    QTableView* table = ui->tbl_FastenerSettings;
    if (toggleColumn(table->horizontalHeader(), action)) {
        SaveFastenerSettingsColumnSize();
        // The editor's joint table shows the same columns.
        sequenceDialog.setFastenerSettingsHeaderState(table->horizontalHeader()->saveState());
        return;
    }
    const QString text = action->text();
    if (text == tr("Nach .csv")) {
        if (fileIO.selectFile(FileIO::Csv, FileIO::SaveMode)) {
            // Every column of the model, the hidden ones too; only the selected rows when there
            // are any.
            const bool selectedOnly = !table->selectionModel()->selectedRows(0).isEmpty();
            fileIO.exportTable(table, table->horizontalHeader(), false, selectedOnly);
            fileIO.close();
        }
    }
    if (text == tr("Von .csv")) {
        if (fileIO.selectFile(FileIO::Csv, FileIO::OpenMode)) {
            fileIO.importFastenerSettings(&fastenerSettingsModel);
            fileIO.close();
            // The database tree placed the imported rows while the file's language was loaded,
            // and keeps them when the reload announces them again: their texts are made anew in
            // the user's language.
            startTabDbModel.refresh();
        }
    }
    if (text == tr("Spaltenbreiten an Inhalt anpassen")) {
        table->resizeColumnsToContents();
        sequenceDialog.resizeColumnsToContents();
    }
    if (text == tr("Aktuelle Einstellungen als Vorgabe speichern")) {
        saveTableHeaderDefaults();
    }
    if (text == tr("Vorgabewerte wiederherstellen")) {
        restoreTableHeaderDefaults();
    }
}

void app_Quelvix::sequencesViewContextMenuHandler(QAction* action) {
    treeViewContextMenuHandler(ui->tre_SequencesDB, &app_Quelvix::SaveSequencesInDbColumnSize, action);
}

void app_Quelvix::startTabDbViewContextMenuHandler(QAction* action) {
    treeViewContextMenuHandler(ui->tre_SequencesAndFastenersInDB,
                               &app_Quelvix::SaveSequencesAndFastenersInDbColumnSize, action);
}

void app_Quelvix::startTabWrenchViewContextMenuHandler(QAction* action) {
    treeViewContextMenuHandler(ui->tre_WrenchSequencesAndFasteners,
                               &app_Quelvix::SaveWrenchSequencesAndFastenersColumnSize, action);
}

void app_Quelvix::treeViewContextMenuHandler(QTreeView* tree, void (app_Quelvix::*saveLayout)(),
                                             QAction* action) {
    if (toggleColumn(tree->header(), action)) {
        (this->*saveLayout)();
        return;
    }
    const QString text = action->text();
    if (text == tr("Aktuelle Einstellungen als Vorgabe speichern")) {
        saveTableHeaderDefaults();
    }
    if (text == tr("Vorgabewerte wiederherstellen")) {
        restoreTableHeaderDefaults();
    }
    if (text == tr("Spaltenbreiten an Inhalt anpassen")) {
        fitTreeColumns(tree);
    }
}
