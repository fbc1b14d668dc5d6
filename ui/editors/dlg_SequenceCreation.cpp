/*
 * Edits one sequence per run: the left table lists the joint settings through a proxy and model
 * that setModels hands in, and the right table shows the steps held in fastenersInSequence through
 * a column-hiding proxy. loadSequence fills the form from a stored sequence and appends its steps
 * by id. exec shows the window and spins a local event loop until aboutToClose quits it, then
 * returns result. A saving button runs nameAccepted, builds a sequence with readForm, emits it,
 * resets the form and calls endRun; a frame close goes through closeEvent instead. editMode,
 * workingSequence, result and closingByButton are shared by these paths, so setModels and
 * setEditMode must come before loadSequence and exec.
 */
#include "editors/dlg_SequenceCreation.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "editors/dlg_FastenerSettingCreation.h"
#include "models/FastenerSettingsProxy.h"
#include "models/mdl_FastenerSettings.h"
#include "presentation/hlp_contextmenu.h"
#include "store/QXlib_StoreAdapter.h"
#include "ui_dlg_SequenceCreation.h"

namespace {

// Column of the joint table and of the step list that holds the joint setting's name.
constexpr int kNameColumn = 1;
// Column of the step list that holds the joint setting's database id; the step table hides it.
constexpr int kStepIdColumn = 9;
// The name field starts yellow and on_lne_SeqName_textChanged turns it white while it holds text
// and yellow again when it is emptied.
const char* const kYellowName = "QLineEdit {background-color: yellow}";
const char* const kWhiteName = "QLineEdit {background-color: white}";

// One pair of resource pictures per arrow or remove button; setToolButtonEnabled picks the pair by
// comparing button pointers.
struct ToolButtonPictures {
    const char* enabled;
    const char* disabled;
};
const ToolButtonPictures kFastenerToSeq = {":/picture/Pictures/Pfeil-Rechts.svg",
                                           ":/picture/Pictures/Pfeil-Rechts-hellgrau.svg"};
const ToolButtonPictures kMoveDown = {":/picture/Pictures/Pfeil-unten.svg",
                                      ":/picture/Pictures/Pfeil-unten-hellgrau.svg"};
const ToolButtonPictures kMoveUp = {":/picture/Pictures/Pfeil-Oben.svg",
                                    ":/picture/Pictures/Pfeil-Oben-hellgrau.svg"};
const ToolButtonPictures kRemove = {":/picture/Pictures/Muelleimer.svg",
                                    ":/picture/Pictures/Muelleimer-Hellgrau.svg"};

}  // namespace

dlg_SequenceCreation::dlg_SequenceCreation(QWidget* parent)
    : QMainWindow(parent), ui(new Ui_dlg_SequenceCreation) {
    ui->setupUi(this);
    ui->lne_SeqName->setStyleSheet(kYellowName);
    // The menu gets no parent, so the destructor deletes it.
    fastenersInSequenceContextMenu = new hlp_ContextMenu(QString());
    connect(fastenersInSequenceContextMenu, &QMenu::triggered, this,
            &dlg_SequenceCreation::fastenersInSequenceContextMenuHandler);
    // Qt calls slots in the order they were connected, so the header state is back on the step
    // table before stepsChanged goes out; this connection must stay ahead of the next.
    connect(&fastenersInSequence, &mdl_FastenerSettingsInSequence::contentsChanged, this,
            &dlg_SequenceCreation::reloadTableHeader);
    connect(&fastenersInSequence, &mdl_FastenerSettingsInSequence::contentsChanged, this,
            &dlg_SequenceCreation::stepsChanged);
    // Quitting this loop is what makes exec return.
    connect(this, &dlg_SequenceCreation::aboutToClose, &eventLoop, &QEventLoop::quit);
}

dlg_SequenceCreation::~dlg_SequenceCreation() {
    // The views go with the form, before the models they show.
    delete ui;
    delete fastenersInSequenceContextMenu;
}

// ---- what the main window calls -----------------------------------------------------------------

void dlg_SequenceCreation::retranslate() {
    ui->retranslateUi(this);
    ui->lbl_Version->clear();
    // Rebuilds the step model's header texts after the language change.
    fastenersInSequence.createTableHeaders();
}

void dlg_SequenceCreation::focusNameField() {
    ui->lne_SeqName->setFocus(Qt::OtherFocusReason);
}

// The three pointers are not owned. Until they are set, addFastenerSettingsById adds nothing and
// the joint buttons and filters do nothing.
void dlg_SequenceCreation::setModels(dlg_FastenerSettingCreation* jointEditor,
                                     FastenerSettingsProxy* jointProxy, mdl_FastenerSettings* jointModel) {
    fastenerSettingCreation = jointEditor;
    fastenerSettingsProxy = jointProxy;
    fastenerSettingsModel = jointModel;
    ui->tbl_FastenerSettings->setModel(jointProxy);
    fastenersInSequenceProxy.setSourceModel(&fastenersInSequence);
    fastenersInSequenceProxy.hideColumn(kStepIdColumn);
    ui->tbl_FastenersInSeq->setModel(&fastenersInSequenceProxy);
    // Reapplies a header state stored by setFastenersInSeqHeaderState, if there is one.
    reloadTableHeader();

    fastenersInSequenceContextMenu->clearMenu();
    fastenersInSequenceContextMenu->addMenuAction(tr("Spaltenbreiten an Inhalt anpassen"), true, false,
                                                  QVariant());
    fastenersInSequenceContextMenu->addSeparator();
    fastenersInSequenceContextMenu->createActionsFromView(ui->tbl_FastenersInSeq);

    // Runs disableButtons later from the event loop, after 100 ms, and only while this window
    // exists.
    QTimer::singleShot(100, this, &dlg_SequenceCreation::disableButtons);
}

// loadSequence, readForm, nameAccepted and the name handler all read editMode, so it must be set
// before a sequence is loaded.
void dlg_SequenceCreation::setEditMode(bool on) {
    editMode = on;
    ui->lne_SeqName->setEnabled(!on);
    ui->btn_OkAndCopy->setVisible(!on);
    ui->btn_OkAndNew->setVisible(!on);
}

// Steps are appended to those already in the step model, so the form should be reset before a new
// load.
void dlg_SequenceCreation::loadSequence(QXlib::QXlib_Seq& Sequence) {
    // Kept so that readForm can reuse the edited sequence's identity in edit mode, and so the name
    // handler can fit names with it.
    workingSequence = Sequence;
    if (!editMode) {
        focusNameField();
    }
    // setText runs the name handler while the step model is still empty, so that handler cannot
    // enable the saving buttons here.
    ui->lne_SeqName->setText(QString::fromStdString(Sequence.seq_name));
    const QXlib::QXlib_SeqStoreAdapter& store = Sequence.get_StoreAdapter();
    ui->lne_SeqAuthor->setText(QString::fromStdString(store.created_by));
    ui->lne_SeqRemark->setText(QString::fromStdString(store.created_hint));
    ui->lbl_Version->setText(QString::number(store.version_count));
    QList<uint> ids;
    for (int32_t id : store.joint_ids) {
        ids << static_cast<uint>(id);
    }
    addFastenerSettingsById(ids);
    // A loaded sequence with a name and steps can be saved at once (an edit run cannot change
    // the name, which would otherwise be the only way to enable the buttons).
    updateSavingButtons();
}

// show does not block; the local loop does, until aboutToClose. result stays -1 if nothing set it
// before the loop ends.
int dlg_SequenceCreation::exec() {
    show();
    eventLoop.exec();
    return result;
}

// Stored so that reloadTableHeader can put it back after each change of the steps.
void dlg_SequenceCreation::setFastenersInSeqHeaderState(const QByteArray& state) {
    fastenersInSeqHeaderConfig = state;
    reloadTableHeader();
}

void dlg_SequenceCreation::setFastenerSettingsHeaderState(const QByteArray& state) {
    QHeaderView* header = ui->tbl_FastenerSettings->horizontalHeader();
    header->restoreState(state);
    // A restored state leaves the sections where they were until the view lays them out again.
    const int last = header->count() - 1;
    if (last >= 0) {
        const int width = header->sectionSize(last);
        // Growing the section by one pixel and shrinking it back forces the relayout without
        // changing the width, for example 80, then 81, then 80.
        header->resizeSection(last, width + 1);
        header->resizeSection(last, width);
    }
    ui->tbl_FastenerSettings->viewport()->repaint();
}

void dlg_SequenceCreation::resizeColumnsToContents() {
    ui->tbl_FastenerSettings->resizeColumnsToContents();
    ui->tbl_FastenersInSeq->resizeColumnsToContents();
}

void dlg_SequenceCreation::resizeStepColumnsToContents() {
    ui->tbl_FastenersInSeq->resizeColumnsToContents();
}

QByteArray dlg_SequenceCreation::fastenersInSeqHeaderState() const {
    return ui->tbl_FastenersInSeq->horizontalHeader()->saveState();
}

QHeaderView* dlg_SequenceCreation::fastenersInSeqHeader() const {
    return ui->tbl_FastenersInSeq->horizontalHeader();
}

QString dlg_SequenceCreation::fastenerSettingsHiddenColumns() const {
    return fastenersInSequenceProxy.hiddenColumnsString();
}

// In create mode only the fields set below are written, and the rest of Sequence stays as the
// caller passed it. created_at becomes the current time in seconds since the epoch.
void dlg_SequenceCreation::readForm(QXlib::QXlib_Seq& Sequence) {
    if (editMode) {
        // The new version keeps the identity of the edited sequence.
        Sequence = workingSequence;
    }
    Sequence.seq_name = ui->lne_SeqName->text().toStdString();
    QXlib::QXlib_SeqStoreAdapter& store = Sequence.get_StoreAdapter();
    store.created_by = ui->lne_SeqAuthor->text().toStdString();
    store.created_hint = ui->lne_SeqRemark->text().toStdString();
    store.created_at = QDateTime::currentSecsSinceEpoch();
    std::vector<int> ids;
    // The ids follow the step model's row order, so row 0 becomes the first step.
    for (int row = 0; row < fastenersInSequence.rowCount(); ++row) {
        ids.push_back(static_cast<int>(fastenersInSequence.fastenerSettingIdAt(static_cast<uint>(row))));
    }
    Sequence.set_JointIds(ids);
    // Undoes the lock that setEditMode(true) put on the name field.
    ui->lne_SeqName->setEnabled(true);
}

// The header state is saved first and restored after the model reset, so that the user's column
// layout survives it.
void dlg_SequenceCreation::resetForm() {
    const QByteArray layout = fastenersInSeqHeaderState();
    // Clearing a non-empty search field runs on_lne_Search_textChanged, which removes the name
    // filter from the shared joint proxy.
    ui->lne_Search->clear();
    ui->lne_SeqAuthor->clear();
    // Clearing the name runs the name handler, which disables the saving buttons and turns the
    // field yellow.
    ui->lne_SeqName->clear();
    ui->lne_SeqRemark->clear();
    ui->lbl_Version->clear();
    fastenersInSequence.reset();
    ui->tbl_FastenersInSeq->horizontalHeader()->restoreState(layout);
    workingSequence = QXlib::QXlib_Seq();
}

// Each id becomes one step, in the given order, and duplicates are added again. If the lookup
// fails or throws, the step is still added with only its id set; for example, id 42 not found
// gives a default joint whose id is 42.
void dlg_SequenceCreation::addFastenerSettingsById(const QList<uint>& ids) {
    if (fastenerSettingsModel == nullptr) {
        return;
    }
    for (uint id : ids) {
        QXlib::QXlib_Joint joint;
        try {
            // A throw leaves joint default-constructed, so the id check below then replaces it
            // with an id-only joint.
            joint = fastenerSettingsModel->fastenerSettingById(static_cast<int>(id));
        } catch (const QXlib_error& error) {
            emit qxlibErrorOccured(error);
        }
        // A step whose joint setting is not found keeps its id, so saving does not lose it.
        if (joint.get_StoreAdapter().id != static_cast<int32_t>(id)) {
            joint = QXlib::QXlib_Joint();
            joint.get_StoreAdapter().id = static_cast<int32_t>(id);
        }
        fastenersInSequence.addFastenerSetting(joint);
    }
}

// ---- ending a run -------------------------------------------------------------------------------

bool dlg_SequenceCreation::nameAccepted() {
    // The store is asked before the blank check, so a library error blocks saving even when the
    // name is blank.
    const QString name = ui->lne_SeqName->text();
    bool used = false;
    try {
        used = QXlib::NameUsedBySequence(name.toStdString());
    } catch (const QXlib_error& error) {
        showLibraryError(error);
        emit qxlibErrorOccured(error);
        return false;
    }
    // Only spaces are removed, so "   " counts as blank, while a name made only of tabs does not.
    if (QString(name).remove(QLatin1Char(' ')).isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("Name ungültig"),
                        tr("Dieser Name ist ungültig. Bitte wählen Sie einen anderen Namen"),
                        QMessageBox::Ok);
        box.exec();
        ui->lne_SeqName->setFocus();
        return false;
    }
    // In edit mode a used name is accepted, because the name field is locked to the edited
    // sequence's own name.
    if (used && !editMode) {
        QMessageBox box(
            QMessageBox::Warning, tr("Name vergeben"),
            tr("Dieser Name wird bereits von einem anderen Ablaufplan verwendet. Bitte wählen Sie "
               "einen anderen Namen"),
            QMessageBox::Ok);
        box.exec();
        ui->lne_SeqName->setFocus();
        return false;
    }
    return true;
}

void dlg_SequenceCreation::showLibraryError(const QXlib_error& error) {
    // The code text and the message are joined with nothing between them.
    QMessageBox box(QMessageBox::Critical, tr("Fehler"),
                    QString::fromStdString(QXlib_error::CodeToString(error.get_Code()) + error.get_Message()),
                    QMessageBox::Ok);
    // Plain text keeps characters in the library message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The loop's quit takes effect only when control returns to it, so close still runs first.
// closingByButton is true only for the duration of close.
void dlg_SequenceCreation::endRun(int code) {
    result = code;
    closingByButton = true;
    emit aboutToClose();
    close();
    closingByButton = false;
}

// A close started by endRun skips this block, because the button has already set result and reset
// or kept the form.
void dlg_SequenceCreation::closeEvent(QCloseEvent* event) {
    if (!closingByButton) {
        // Closed through the frame: the run ends as with Abbrechen, so exec returns.
        if (fastenerSettingsProxy != nullptr) {
            fastenerSettingsProxy->removeColumnFilter(kNameColumn);
        }
        resetForm();
        result = Rejected;
        emit aboutToClose();
    }
    QMainWindow::closeEvent(event);
}

// The order matters: readForm must run before resetForm clears the fields. The name filter is
// removed by hand because resetForm clears the search field only if it holds text.
void dlg_SequenceCreation::on_btn_Accept_clicked() {
    if (!nameAccepted()) {
        return;
    }
    if (fastenerSettingsProxy != nullptr) {
        fastenerSettingsProxy->removeColumnFilter(kNameColumn);
    }
    QXlib::QXlib_Seq sequence;
    readForm(sequence);
    result = Accepted;
    if (editMode) {
        emit sequenceEdited(sequence);
    } else {
        emit sequenceCreated(sequence);
    }
    resetForm();
    endRun(Accepted);
}

// No name check: rejecting discards the form.
void dlg_SequenceCreation::on_btn_Reject_clicked() {
    if (fastenerSettingsProxy != nullptr) {
        fastenerSettingsProxy->removeColumnFilter(kNameColumn);
    }
    result = Rejected;
    resetForm();
    endRun(Rejected);
}

// Unlike Accept, the name filter is left on the proxy unless clearing the search field in
// resetForm removes it.
void dlg_SequenceCreation::on_btn_OkAndNew_clicked() {
    if (!nameAccepted()) {
        return;
    }
    QXlib::QXlib_Seq sequence;
    readForm(sequence);
    result = AcceptedAndNew;
    emit sequenceCreated(sequence);
    resetForm();
    endRun(AcceptedAndNew);
}

// There is no resetForm, so the next run starts with the same name, author, remark and steps.
void dlg_SequenceCreation::on_btn_OkAndCopy_clicked() {
    if (!nameAccepted()) {
        return;
    }
    QXlib::QXlib_Seq sequence;
    readForm(sequence);
    result = AcceptedAndCopy;
    emit sequenceCreated(sequence);
    endRun(AcceptedAndCopy);
}

// ---- steps --------------------------------------------------------------------------------------

QList<int> dlg_SequenceCreation::selectedStepRows() const {
    // selectedRows lists only rows whose every shown column is selected. Each one is mapped
    // through the proxy to its row in the step model.
    QList<int> rows;
    const QItemSelectionModel* selection = ui->tbl_FastenersInSeq->selectionModel();
    if (selection == nullptr) {
        return rows;
    }
    for (const QModelIndex& index : selection->selectedRows()) {
        rows << fastenersInSequenceProxy.mapToSource(index).row();
    }
    return rows;
}

void dlg_SequenceCreation::selectStepRow(int row) {
    // Maps a step-model row to the row the step table displays.
    const QModelIndex shown = fastenersInSequenceProxy.mapFromSource(fastenersInSequence.index(row, 0));
    ui->tbl_FastenersInSeq->clearSelection();
    ui->tbl_FastenersInSeq->selectRow(shown.row());
}

// The model moves a step only when exactly one row is selected. With several rows, only the
// selection shifts to the row before the first. From row 0 the selection wraps to the last row;
// with 3 rows, it moves to row 2.
void dlg_SequenceCreation::on_tbtn_MoveUp_clicked() {
    const QList<int> rows = selectedStepRows();
    if (rows.isEmpty()) {
        return;
    }
    const int row = rows.first();
    if (rows.size() == 1) {
        fastenersInSequence.moveUp(row);
    }
    selectStepRow(row - 1 < 0 ? fastenersInSequence.rowCount() - 1 : row - 1);
}

// Wraps the other way: with 3 rows and row 2 selected, the selection goes to row 0.
void dlg_SequenceCreation::on_tbtn_MoveDown_clicked() {
    const QList<int> rows = selectedStepRows();
    if (rows.isEmpty()) {
        return;
    }
    const int row = rows.first();
    if (rows.size() == 1) {
        fastenersInSequence.moveDown(row);
    }
    selectStepRow(row + 1 == fastenersInSequence.rowCount() ? 0 : row + 1);
}

void dlg_SequenceCreation::on_tbtn_FastenerToSeq_clicked() {
    QList<uint> ids;
    const QItemSelectionModel* selection = ui->tbl_FastenerSettings->selectionModel();
    if (selection != nullptr && fastenerSettingsProxy != nullptr && fastenerSettingsModel != nullptr) {
        for (const QModelIndex& index : selection->selectedRows()) {
            const QModelIndex source = fastenerSettingsProxy->mapToSource(index);
            // Column 0 of the joint model's source row is read as the joint id.
            ids << fastenerSettingsModel->index(source.row(), 0).data().toUInt();
        }
    }
    addFastenerSettingsById(ids);
    updateSavingButtons();
    reloadTableHeader();
}

// Adds every selected joint row, not only the one that was double-clicked.
void dlg_SequenceCreation::on_tbl_FastenerSettings_doubleClicked() {
    on_tbtn_FastenerToSeq_clicked();
}

// Builds step-model indexes in column 0 for all fully selected rows and removes them in one call.
void dlg_SequenceCreation::on_tbtn_RemoveFastenerFromSeq_clicked() {
    const QList<int> rows = selectedStepRows();
    if (rows.isEmpty()) {
        return;
    }
    QModelIndexList indexes;
    for (int row : rows) {
        indexes << fastenersInSequence.index(row, 0);
    }
    fastenersInSequence.removeFastenerSettings(indexes);
    updateSavingButtons();
    reloadTableHeader();
}

// The joint editor is reopened while it ends with AcceptedAndNew, after choosing the wrench model
// again, or with AcceptedAndCopy, which keeps its form. Any other code ends the loop, and only a
// plain Accepted selects the new row.
void dlg_SequenceCreation::on_tbtn_NewFastenerSetting_clicked() {
    if (fastenerSettingCreation == nullptr) {
        return;
    }
    fastenerSettingCreation->setWindowTitle(tr("Schraubfall erstellen"));
    try {
        // A failure here shows a message box as well as emitting the error; the one inside the
        // loop only emits it.
        fastenerSettingCreation->selectWrenchModel(deviceType);
    } catch (const QXlib_error& error) {
        showLibraryError(error);
        emit qxlibErrorOccured(error);
        return;
    }
    int answer = 0;
    for (;;) {
        fastenerSettingCreation->focusNameField();
        answer = fastenerSettingCreation->exec();
        if (answer == AcceptedAndNew) {
            try {
                fastenerSettingCreation->selectWrenchModel(deviceType);
            } catch (const QXlib_error& error) {
                emit qxlibErrorOccured(error);
                return;
            }
            continue;
        }
        if (answer == AcceptedAndCopy) {
            continue;
        }
        break;
    }
    if (answer != Accepted || fastenerSettingsModel == nullptr || fastenerSettingsProxy == nullptr) {
        return;
    }
    // A created joint setting is appended to the joint model: its last row.
    ui->tbl_FastenerSettings->clearSelection();
    const QModelIndex created = fastenerSettingsProxy->mapFromSource(
        fastenerSettingsModel->index(fastenerSettingsModel->rowCount() - 1, 0));
    if (created.isValid()) {
        ui->tbl_FastenerSettings->selectRow(created.row());
        ui->tbl_FastenerSettings->scrollTo(created);
    }
}

// An empty text removes the name filter; any other text sets it on the name column. invalidate
// then filters the rows again.
void dlg_SequenceCreation::on_lne_Search_textChanged(const QString& text) {
    if (fastenerSettingsProxy == nullptr) {
        return;
    }
    if (text.isEmpty()) {
        fastenerSettingsProxy->removeColumnFilter(kNameColumn);
    } else {
        fastenerSettingsProxy->setColumnFilter(kNameColumn, text);
    }
    fastenerSettingsProxy->invalidate();
}

// Saving buttons are enabled only when there is a name and at least one step. A name with no steps
// leaves the buttons as they were.
void dlg_SequenceCreation::on_lne_SeqName_textChanged(const QString& text) {
    if (text.isEmpty()) {
        setSavingButtonsEnabled(false);
        ui->lne_SeqName->setStyleSheet(kYellowName);
    } else {
        if (fastenersInSequence.rowCount() > 0) {
            setSavingButtonsEnabled(true);
        }
        ui->lne_SeqName->setStyleSheet(kWhiteName);
    }
    // In edit mode the name is locked, so it is not fitted to the device again.
    if (editMode) {
        return;
    }
    const int cursor = ui->lne_SeqName->cursorPosition();
    std::string name = text.toStdString();
    workingSequence.FitNameToDevice(name);
    const QString fitted = QString::fromStdString(name);
    if (fitted != text) {
        // Runs this handler again with the fitted text.
        ui->lne_SeqName->setText(fitted);
    }
    // Clamped to the fitted length; for example, cursor 12 in a name fitted to 10 characters goes
    // to 10.
    ui->lne_SeqName->setCursorPosition(std::min(cursor, fitted.size()));
}

// ---- button states ------------------------------------------------------------------------------

void dlg_SequenceCreation::setToolButtonEnabled(QToolButton* button, bool enabled) {
    // For any other button, only the enabled state changes and the icon stays as it is.
    const ToolButtonPictures* pictures = nullptr;
    if (button == ui->tbtn_FastenerToSeq) {
        pictures = &kFastenerToSeq;
    } else if (button == ui->tbtn_MoveDown) {
        pictures = &kMoveDown;
    } else if (button == ui->tbtn_MoveUp) {
        pictures = &kMoveUp;
    } else if (button == ui->tbtn_RemoveFastenerFromSeq) {
        pictures = &kRemove;
    }
    button->setEnabled(enabled);
    if (pictures != nullptr) {
        // The picture of the state in every mode, so the style does not grey a grey picture again.
        const QString file = enabled ? pictures->enabled : pictures->disabled;
        QIcon icon;
        icon.addFile(file, QSize(), QIcon::Normal);
        icon.addFile(file, QSize(), QIcon::Disabled);
        button->setIcon(icon);
    }
}

void dlg_SequenceCreation::setSavingButtonsEnabled(bool enabled) {
    ui->btn_Accept->setEnabled(enabled);
    ui->btn_OkAndCopy->setEnabled(enabled);
    ui->btn_OkAndNew->setEnabled(enabled);
}

void dlg_SequenceCreation::updateSavingButtons() {
    // For example, name "A" with 0 steps gives disabled buttons; name "A" with 1 step gives
    // enabled ones.
    setSavingButtonsEnabled(!ui->lne_SeqName->text().isEmpty() && fastenersInSequence.rowCount() > 0);
}

// Runs only on a mouse click, so a selection changed by keyboard leaves the arrows as they were.
// Moving needs exactly one row; removing needs at least one.
void dlg_SequenceCreation::on_tbl_FastenersInSeq_clicked(const QModelIndex&) {
    const int selected = selectedStepRows().size();
    setToolButtonEnabled(ui->tbtn_MoveUp, selected == 1);
    setToolButtonEnabled(ui->tbtn_MoveDown, selected == 1);
    setToolButtonEnabled(ui->tbtn_RemoveFastenerFromSeq, selected >= 1);
}

// This only enables the button; disableButtons is what turns it off.
void dlg_SequenceCreation::on_tbl_FastenerSettings_clicked() {
    const QItemSelectionModel* selection = ui->tbl_FastenerSettings->selectionModel();
    if (selection != nullptr && selection->hasSelection()) {
        setToolButtonEnabled(ui->tbtn_FastenerToSeq, true);
    }
}

// This only disables buttons, each one only when its table has no selection, and leaves enabled
// states to the click handlers.
void dlg_SequenceCreation::disableButtons() {
    if (selectedStepRows().isEmpty()) {
        setToolButtonEnabled(ui->tbtn_MoveUp, false);
        setToolButtonEnabled(ui->tbtn_MoveDown, false);
        setToolButtonEnabled(ui->tbtn_RemoveFastenerFromSeq, false);
    }
    const QItemSelectionModel* selection = ui->tbl_FastenerSettings->selectionModel();
    if (selection == nullptr || !selection->hasSelection()) {
        setToolButtonEnabled(ui->tbtn_FastenerToSeq, false);
    }
}

// ---- layouts and menus --------------------------------------------------------------------------

void dlg_SequenceCreation::reloadTableHeader() {
    // An empty state means none has been stored yet, so the table's current layout is left alone.
    if (!fastenersInSeqHeaderConfig.isEmpty()) {
        ui->tbl_FastenersInSeq->horizontalHeader()->restoreState(fastenersInSeqHeaderConfig);
    }
}

void dlg_SequenceCreation::on_tbl_FastenersInSeq_customContextMenuRequested(const QPoint& pos) {
    // The position comes in viewport coordinates, and popup needs global ones.
    fastenersInSequenceContextMenu->popup(ui->tbl_FastenersInSeq->viewport()->mapToGlobal(pos));
}

void dlg_SequenceCreation::on_tbl_FastenerSettings_customContextMenuRequested(const QPoint& pos) {
    if (fastenerSettingsContextMenu != nullptr) {
        fastenerSettingsContextMenu->popup(ui->tbl_FastenerSettings->viewport()->mapToGlobal(pos));
    }
}

// A non-checkable action is taken as the command to fit the columns. A checkable one carries a
// column number in its data, and unchecking it hides that column.
void dlg_SequenceCreation::fastenersInSequenceContextMenuHandler(QAction* action) {
    if (!action->isCheckable()) {
        ui->tbl_FastenersInSeq->resizeColumnsToContents();
        return;
    }
    ui->tbl_FastenersInSeq->setColumnHidden(action->data().toInt(), !action->isChecked());
}
