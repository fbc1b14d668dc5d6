// The views of the main window on their proxies and models, and the models wired to each other,
// so that a change made in one place reaches every view that shows the same data.
//
// All senders and receivers live on the GUI thread: each slot runs inside the emission, in the
// order in which the connections are made below. Nothing here is ever disconnected.

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTreeView>

#include "app_Quelvix.h"
#include "ui_MainWindow.h"

void app_Quelvix::connectModels() {
    // Results table.
    fastenerDataModel.setResultColourMode(2);
    fastenerDataProxy.setSourceModel(&fastenerDataModel);
    fastenerDataProxy.setSortLocaleAware(true);
    ui->tbl_FastenerDataView->setModel(&fastenerDataProxy);
    ui->tbl_FastenerDataView->horizontalHeader()->setSectionsMovable(true);
    fastenerDataProxy.invalidate();

    // A model that changes its contents rebuilds its header; the stored layouts go back on.
    connect(&fastenerDataModel, &mdl_FastenerData::contentsChanged, this, &app_Quelvix::readTableHeaderData);
    // Clearing the results rebuilds the model's columns and takes the layout off the header: it
    // goes back on while the table is empty, so that the rows that follow are sorted once.
    connect(&fastenerDataModel, &mdl_FastenerData::contentsReset, this, &app_Quelvix::readTableHeaderData);

    // Joint-settings table; columns 21 to 23 are never shown.
    fastenerSettingsProxy.setSourceModel(&fastenerSettingsModel);
    fastenerSettingsProxy.setSortLocaleAware(true);
    fastenerSettingsProxy.hideColumn(23);
    fastenerSettingsProxy.hideColumn(22);
    fastenerSettingsProxy.hideColumn(21);
    ui->tbl_FastenerSettings->setModel(&fastenerSettingsProxy);
    ui->tbl_FastenerSettings->horizontalHeader()->setSectionsMovable(true);
    ui->tbl_FastenerSettings->setSortingEnabled(true);
    fastenerSettingsProxy.invalidate();

    // A setting created or edited in the editor is stored by the model; an edit replaces the
    // stored version, after which every view that shows joint settings is rebuilt.
    connect(&fastenerSettingDialog, &dlg_FastenerSettingCreation::fastenerSettingCreated,
            &fastenerSettingsModel,
            QOverload<QXlib::QXlib_Joint&>::of(&mdl_FastenerSettings::AddFastenerSetting));
    connect(&fastenerSettingDialog, &dlg_FastenerSettingCreation::fastenerSettingEdited,
            &fastenerSettingsModel, &mdl_FastenerSettings::updateFastenerSetting);
    connect(&fastenerSettingsModel, &mdl_FastenerSettings::fastenerSettingUpdated, &startTabDbModel,
            &mdl_StartTabDbView::reset);
    connect(&fastenerSettingsModel, &mdl_FastenerSettings::fastenerSettingUpdated, &fastenerSettingsModel,
            &mdl_FastenerSettings::Reload);
    connect(&fastenerSettingsModel, &mdl_FastenerSettings::fastenerSettingUpdated, &sequencesModel,
            &mdl_Sequences::reload);
    connect(&fastenerSettingsModel, &mdl_FastenerSettings::contentsChanged, this,
            &app_Quelvix::readTableHeaderData);
    connect(this, &app_Quelvix::deleteFastenerSettingsClicked, &fastenerSettingsModel,
            QOverload<QModelIndexList>::of(&mdl_FastenerSettings::RemoveFastenerSetting));
    connect(&fastenerSettingsModel, &mdl_FastenerSettings::fastenerSettingDeleted, &startTabDbModel,
            &mdl_StartTabDbView::removeFastenerSetting);
    connect(&fastenerSettingsModel, &mdl_FastenerSettings::fastenerSettingDeleted, &startTabWrenchModel,
            &mdl_StartTabWrenchView::reload);
    connect(&fastenerSettingDialog, &dlg_FastenerSettingCreation::fastenerSettingEdited, &startTabWrenchModel,
            &mdl_StartTabWrenchView::reload);

    // Sequences tree; its step rows show the joint settings of the joint model.
    sequencesModel.setFastenerSettingsModel(&fastenerSettingsModel);
    sequencesTreeProxy.setSourceModel(&sequencesModel);
    sequencesTreeProxy.setSortLocaleAware(true);
    ui->tre_SequencesDB->setModel(&sequencesTreeProxy);
    ui->tre_SequencesDB->header()->setSectionsMovable(true);
    ui->tre_SequencesDB->setSortingEnabled(true);
    sequenceDialog.setModels(&fastenerSettingDialog, &fastenerSettingsProxy, &fastenerSettingsModel);
    sequencesTreeProxy.invalidate();

    connect(&sequenceDialog, &dlg_SequenceCreation::sequenceCreated, &sequencesModel,
            &mdl_Sequences::addSequence);
    connect(&sequenceDialog, &dlg_SequenceCreation::sequenceEdited, &sequencesModel,
            &mdl_Sequences::updateSequence);
    connect(&sequencesModel, &mdl_Sequences::contentsChanged, this, &app_Quelvix::readTableHeaderData);
    connect(this, &app_Quelvix::deleteSequenceClicked, &sequencesModel,
            QOverload<QModelIndexList>::of(&mdl_Sequences::removeSequences));
    connect(&sequencesModel, &mdl_Sequences::sequenceDeleted, &startTabDbModel,
            &mdl_StartTabDbView::removeSequence);
    connect(&sequencesModel, &mdl_Sequences::sequenceDeleted, &startTabWrenchModel,
            &mdl_StartTabWrenchView::reload);
    connect(&sequenceDialog, &dlg_SequenceCreation::sequenceEdited, &startTabWrenchModel,
            &mdl_StartTabWrenchView::reload);

    // Start tab, database side: it mirrors what the two record models announce, sorted by the
    // connected wrench, so it reads the wrench through the state machine.
    startTabDbModel.stateMachine = &stateMachine;
    startTabDbTreeProxy.setSourceModel(&startTabDbModel);
    ui->tre_SequencesAndFastenersInDB->setModel(&startTabDbTreeProxy);
    ui->tre_SequencesAndFastenersInDB->header()->setSectionsMovable(true);
    startTabDbTreeProxy.invalidate();

    connect(&startTabDbModel, &mdl_StartTabDbView::contentsChanged, this, &app_Quelvix::readTableHeaderData);
    connect(&sequencesModel, &mdl_Sequences::sequenceAdded, &startTabDbModel,
            &mdl_StartTabDbView::addSequence);
    connect(&fastenerSettingsModel, &mdl_FastenerSettings::fastenerSettingAdded, &startTabDbModel,
            &mdl_StartTabDbView::addFastenerSetting);
    connect(this, &app_Quelvix::readingFromWrenchComplete, &startTabDbModel, &mdl_StartTabDbView::refresh);
    connect(this, &app_Quelvix::deviceDisconnected, &startTabDbModel, &mdl_StartTabDbView::refresh);

    // Start tab, wrench side: the program lists of the connected wrench.
    startTabWrenchModel.stateMachine = &stateMachine;
    startTabWrenchTreeProxy.setSourceModel(&startTabWrenchModel);
    ui->tre_WrenchSequencesAndFasteners->setModel(&startTabWrenchTreeProxy);
    ui->tre_WrenchSequencesAndFasteners->header()->setSectionsMovable(true);
    startTabWrenchTreeProxy.invalidate();

    // The view made a new selection model when it got its model: that one reports the selection.
    connect(ui->tre_WrenchSequencesAndFasteners->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &app_Quelvix::tre_WrenchSequencesAndFasteners_selectionChanged);
    connect(this, &app_Quelvix::readingFromWrenchComplete, &startTabWrenchModel,
            &mdl_StartTabWrenchView::reload);
    connect(this, &app_Quelvix::deviceDisconnected, &startTabWrenchModel, &mdl_StartTabWrenchView::reset);
    connect(&startTabWrenchModel, &mdl_StartTabWrenchView::contentsChanged, this,
            &app_Quelvix::readTableHeaderData);
    // What is copied from the wrench into the database: a single joint setting joins the joint
    // model only; a sequence brings its joint settings along, so every database view follows.
    connect(&startTabWrenchModel, &mdl_StartTabWrenchView::copiedFastenerSettingToDb, &fastenerSettingsModel,
            QOverload<QXlib::QXlib_Joint&>::of(&mdl_FastenerSettings::addFastenerSettingToModelOnly));
    connect(&startTabWrenchModel, &mdl_StartTabWrenchView::copiedSequenceToDb, &startTabDbModel,
            &mdl_StartTabDbView::onCopiedSequenceToDb);
    connect(&startTabWrenchModel, &mdl_StartTabWrenchView::copiedSequenceToDb, &fastenerSettingsModel,
            &mdl_FastenerSettings::onCopiedSequenceToDb);
    connect(&startTabWrenchModel, &mdl_StartTabWrenchView::copiedSequenceToDb, &sequencesModel,
            &mdl_Sequences::onCopiedSequenceToDb);
    connect(&startTabWrenchModel, &mdl_StartTabWrenchView::copiedSequenceToDb, &startTabWrenchModel,
            &mdl_StartTabWrenchView::onCopiedSequenceToDb);

    // The views as the user left them.
    readTableHeaderData();
}
