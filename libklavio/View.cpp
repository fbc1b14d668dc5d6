/*
 * Drives the transfer dialog built from the generated form. The constructor configures the tables,
 * swaps the form's placeholder for a SwitchButton and wires buttons and selections to handlers
 * that emit the View's signals. The profile table keeps each id in a hidden column under the user
 * role and the window table keeps each handle the same way, so rows are matched to records by
 * scanning those columns. Save, Copy and Delete disable the three profile buttons before emitting,
 * and they stay disabled until enableProfileButtons is called.
 */
#include "View.h"

#include <QDebug>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTableWidgetItem>
#include <QTimer>

#include <iterator>

#include "SwitchButton.h"

namespace VirtualKeyboard {

namespace {

// Columns of the profile table: the name shown, the id hidden under the user role.
constexpr int kProfileName = 0;
// Hidden in the constructor; findProfileRow and profileIdAtRow read the id from this column.
constexpr int kProfileId = 1;

// Columns of the window table; the handle column is hidden and keeps the number under the user role.
constexpr int kProcessName = 0;
constexpr int kWindowTitle = 1;
constexpr int kProcessId = 2;
// Hidden column whose item holds the window handle as a qulonglong; processItemAt reads it back.
constexpr int kWindowId = 3;
constexpr int kWindowIdItemType = QTableWidgetItem::UserType;  // 1000

// How long a status text stays before onStatusTimerExpired empties the line.
constexpr int kStatusDisplayMs = 3500;

// The reading the test button renders.
constexpr float kTestTargetTorque = 10.0f;
constexpr float kTestTorque = 8.56f;
constexpr float kTestTargetAngle = 0.0f;
constexpr float kTestAngle = 2.0f;
constexpr qint32 kTestCounter = 42;
const char16_t kTestUnit[] = u"N\u00B7m";
const char kTestResult[] = "i.O.";

// The empty fields that Save refuses, in the order they are checked.
struct RequiredField {
    const char* message;
};
// Indexed in step with the field texts and focus targets in onSaveProfileClicked, so the order
// must match there.
constexpr RequiredField kRequired[] = {
    {"Specify profile name."},
    {"Specify application window name."},
    {"Specify process name."},
    {"Enter format template content."},
};

// A single-selection view whose current row is removed makes a neighbour current and selects
// it. A removed profile or window must leave nothing selected instead: otherwise Save would
// overwrite, and a reading would be typed into, whatever row happened to sit next to it.
void removeRowLeavingNothingSelected(QTableWidget* table, int row) {
    QItemSelectionModel* selection = table->selectionModel();
    // The selection is dropped first so the removal cannot hand it to a neighbour; the table then
    // reports a selection change with nothing selected.
    if (selection->rowIntersectsSelection(row, QModelIndex()))
        selection->clearSelection();
    // The current index is reset without selecting anything, so removing the current row leaves no
    // current row to promote.
    if (selection->currentIndex().row() == row)
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    table->removeRow(row);
}

}  // namespace

// The View has no QObject parent; dialog_ is a member whose parent is the given widget, so the
// dialog goes when the View does.
View::View(QWidget* parent) : QObject(nullptr), dialog_(parent) {
    // Asking for the handle gives the window its native window from now on.
    qDebug().noquote() << "WinId:" << QString::number(static_cast<quint64>(dialog_.winId()), 16);
    ui_.setupUi(&dialog_);

    ui_.tblKeyCodes->hideColumn(0);
    ui_.tblKeyCodes->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui_.tblKeyCodes->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui_.tblKeyCodes->resizeRowsToContents();

    ui_.tblValueCodes->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui_.tblValueCodes->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui_.tblValueCodes->resizeRowsToContents();

    ui_.tblActiveApps->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui_.tblActiveApps->setDragEnabled(false);
    ui_.tblActiveApps->hideColumn(kWindowId);
    // With sorting on, a row can move as soon as one of its cells is set, so every fill below
    // switches sorting off first.
    ui_.tblActiveApps->setSortingEnabled(true);
    ui_.tblActiveApps->sortByColumn(kProcessName, Qt::AscendingOrder);
    connect(ui_.tblActiveApps, &QTableWidget::itemSelectionChanged, this, &View::onSelectedAppChanged);

    ui_.tblTestValues->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui_.tblTestValues->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui_.tblTestValues->resizeRowsToContents();

    connect(ui_.pbTestToApp, &QPushButton::clicked, this, &View::onTestToAppClicked);

    // The form holds an empty placeholder where the switch goes; deleting it takes it out of its layout.
    delete ui_.sbTransfer;
    auto* transferSwitch = new SwitchButton(&dialog_, SwitchButton::Round);
    ui_.sbTransfer = transferSwitch;
    ui_.sbTransfer->setObjectName(QStringLiteral("sbTransfer"));
    ui_.horizontalLayout_4->addWidget(ui_.sbTransfer);

    ui_.tblTransferProfiles->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui_.tblTransferProfiles->setDragEnabled(false);
    ui_.tblTransferProfiles->hideColumn(kProfileId);
    ui_.tblTransferProfiles->setSortingEnabled(true);
    ui_.tblTransferProfiles->sortByColumn(kProfileName, Qt::AscendingOrder);
    connect(ui_.tblTransferProfiles, &QTableWidget::itemSelectionChanged, this,
            &View::onSelectedProfileChanged);

    // The form's sample texts go.
    ui_.leProfileName->clear();
    ui_.lbProfileName->clear();
    ui_.leAppWindowName->clear();
    ui_.leProcessName->clear();

    connect(ui_.pbNew, &QPushButton::clicked, this, &View::clearInputFields);
    connect(ui_.pbSave, &QPushButton::clicked, this, &View::onSaveProfileClicked);
    connect(ui_.pbCopy, &QPushButton::clicked, this, &View::onCopyProfileClicked);
    connect(ui_.pbDelete, &QPushButton::clicked, this, &View::onDeleteProfileClicked);

    // The status line keeps its height when it is empty.
    ui_.lbStatusLine->setMinimumHeight(ui_.leProcessName->height());
    ui_.lbStatusLine->clear();

    // The cast succeeds because sbTransfer was just set to a SwitchButton.
    auto* sw = qobject_cast<SwitchButton*>(ui_.sbTransfer);
    // Set before the connection is made, so the initial value reaches no transferStatusToggled
    // receiver.
    sw->setValue(false);
    connect(sw, &SwitchButton::valueChanged, this, &View::transferStatusToggled);

    connect(ui_.pbClose, &QPushButton::clicked, &dialog_, &QDialog::close);
}

View::~View() = default;

void View::show() {
    // exec runs the dialog modally and returns only once it is closed, for example by the Close
    // button.
    dialog_.exec();
}

void View::addTransferProfile(const TransferProfileInfo& info, int row) {
    QTableWidget* table = ui_.tblTransferProfiles;
    // Fills a row that already exists; the caller must have switched sorting off, or the row could
    // move between the two setItem calls.
    table->setItem(row, kProfileName, new QTableWidgetItem(info.name));
    auto* idItem = new QTableWidgetItem();
    idItem->setData(Qt::UserRole, info.id);
    table->setItem(row, kProfileId, idItem);
}

void View::addTransferProfile(const TransferProfileInfo& info) {
    QTableWidget* table = ui_.tblTransferProfiles;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setSortingEnabled(false);
    addTransferProfile(info, row);
    table->setSortingEnabled(true);
}

void View::setTransferProfiles(const TransferProfileInfoList& profiles) {
    QTableWidget* table = ui_.tblTransferProfiles;
    {
        // A new list leaves no row selected but is no change of selection by the user: the
        // active profile stays what it was.
        const QSignalBlocker quiet(table);
        table->clearContents();
        table->setRowCount(0);
    }
    // All rows are created first and filled in list order; switching sorting back on then orders
    // them by name.
    table->setRowCount(static_cast<int>(profiles.size()));
    table->setSortingEnabled(false);
    int row = 0;
    for (const TransferProfileInfo& info : profiles) addTransferProfile(info, row++);
    table->setSortingEnabled(true);
}

int View::findProfileRow(const QVariant& id) const {
    const QTableWidget* table = ui_.tblTransferProfiles;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, kProfileId);
        // Items are compared by their QVariant ids; a row whose id item is missing is passed over.
        if (item && item->data(Qt::UserRole) == id)
            return row;
    }
    return -1;
}

void View::updateTransferProfile(const TransferProfileInfo& info) {
    const int row = findProfileRow(info.id);
    if (row < 0)
        return;
    // The name cell is taken as present, since every row gets both cells when it is added.
    ui_.tblTransferProfiles->item(row, kProfileName)->setText(info.name);
}

void View::deleteTransferProfile(const TransferProfileInfo& info) {
    const int row = findProfileRow(info.id);
    if (row < 0)
        return;
    removeRowLeavingNothingSelected(ui_.tblTransferProfiles, row);
}

void View::setActiveProfile(const TransferProfileInfo& info) {
    // Any old selection is cleared first; setCurrentCell then selects the row, and the resulting
    // selection change reaches the presenter, which activates the profile.
    ui_.tblTransferProfiles->clearSelection();
    const int row = findProfileRow(info.id);
    if (row < 0)
        return;
    ui_.tblTransferProfiles->setCurrentCell(row, kProfileName);
}

QVariant View::selectedProfileId() const {
    const QList<QTableWidgetItem*> selected = ui_.tblTransferProfiles->selectedItems();
    if (selected.isEmpty())
        return {};
    // The first selected item decides; its row leads to the id in the hidden column, whichever
    // column was clicked.
    return profileIdAtRow(selected.first()->row());
}

QVariant View::profileIdAtRow(int row) const {
    const QTableWidgetItem* item = ui_.tblTransferProfiles->item(row, kProfileId);
    // A row without an id item yields a null QVariant, the same as no selection.
    return item ? item->data(Qt::UserRole) : QVariant();
}

void View::showProfile(const TransferProfileInfo& info) {
    ui_.leProfileName->setText(info.name);
    ui_.lbProfileName->setText(info.name);
    ui_.leAppWindowName->setText(info.appWindow);
    ui_.leProcessName->setText(info.process);
    ui_.pteEditFormatTemplate->setPlainText(info.formatTemplate);
}

void View::clearInputFields() {
    ui_.leAppWindowName->clear();
    ui_.leProfileName->clear();
    ui_.leProcessName->clear();
    ui_.pteEditFormatTemplate->clear();
    // When a row was selected, clearing it tells the presenter that no profile is active, so the
    // next Save stores a new profile instead of updating.
    ui_.tblTransferProfiles->clearSelection();
    // With nothing selected in the window table, onSelectedAppChanged returns early and the
    // cleared fields stay empty.
    ui_.tblActiveApps->clearSelection();
    ui_.leProfileName->setFocus();
}

void View::onSaveProfileClicked() {
    const QString fields[] = {
        ui_.leProfileName->text().trimmed(),
        ui_.leAppWindowName->text().trimmed(),
        ui_.leProcessName->text().trimmed(),
        ui_.pteEditFormatTemplate->toPlainText().trimmed(),
    };
    QWidget* const focusOf[] = {ui_.leProfileName, ui_.leAppWindowName, ui_.leProcessName,
                                ui_.pteEditFormatTemplate};
    // Checks run in field order and stop at the first empty one, which gets the message and the
    // focus; an empty name and an empty template report only the name.
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        if (!fields[i].isEmpty())
            continue;
        QMessageBox::information(&dialog_, QStringLiteral("Info"), QString::fromLatin1(kRequired[i].message),
                                 QMessageBox::Ok);
        focusOf[i]->setFocus();
        return;
    }
    // The id comes from the selected row or stays null; ProfilesManager decides between store and
    // update by its active profile, not by this id.
    TransferProfileInfo info{QVariant(), fields[0], fields[1], fields[2], fields[3]};
    const QList<QTableWidgetItem*> selected = ui_.tblTransferProfiles->selectedItems();
    if (!selected.isEmpty())
        info.id = profileIdAtRow(selected.first()->row());
    // The buttons stay disabled until the presenter answers with enableProfileButtons.
    disableProfileButtons();
    emit saveProfileClicked(info);
}

void View::onCopyProfileClicked() {
    disableProfileButtons();
    // With no row selected the signal carries a null id.
    emit copyProfileClicked(selectedProfileId());
}

void View::onDeleteProfileClicked() {
    disableProfileButtons();
    emit deleteProfileClicked(selectedProfileId());
}

void View::onSelectedProfileChanged() {
    const QList<QTableWidgetItem*> selected = ui_.tblTransferProfiles->selectedItems();
    if (selected.isEmpty()) {
        // A null id tells the presenter to clear the fields and forget the active profile.
        emit selectedProfileChanged(QVariant());
        ui_.pbCopy->setEnabled(false);
        ui_.pbDelete->setEnabled(false);
        return;
    }
    emit selectedProfileChanged(profileIdAtRow(selected.first()->row()));
    ui_.pbCopy->setEnabled(true);
    ui_.pbDelete->setEnabled(true);
}

void View::enableProfileButtons() {
    ui_.pbSave->setEnabled(true);
    ui_.pbCopy->setEnabled(true);
    ui_.pbDelete->setEnabled(true);
}

void View::disableProfileButtons() {
    ui_.pbSave->setEnabled(false);
    ui_.pbCopy->setEnabled(false);
    ui_.pbDelete->setEnabled(false);
}

void View::setTestToAppEnabled(bool on) {
    ui_.pbTestToApp->setEnabled(on);
}

void View::setFormatTemplate(const QString& text) {
    ui_.pteEditFormatTemplate->setPlainText(text);
}

QString View::currentFormatTemplate() const {
    return ui_.pteEditFormatTemplate->toPlainText();
}

void View::showFormatingPreview(const QString& text) {
    ui_.pteShowFormatedOutput->setPlainText(text);
}

WrenchData View::wrenchDataForTest() const {
    WrenchData data;
    data.targetTorque = kTestTargetTorque;
    data.torque = kTestTorque;
    data.targetAngle = kTestTargetAngle;
    data.angle = kTestAngle;
    data.unit = QString::fromUtf16(kTestUnit);
    data.result = QString::fromLatin1(kTestResult);
    data.counter = kTestCounter;
    return data;
}

void View::appsAdded(ProcessInfoList& infos) {
    QTableWidget* table = ui_.tblActiveApps;
    const int first = table->rowCount();
    // The new rows are appended at the end while sorting is still on, then filled with sorting off
    // and sorted once sorting is back on.
    table->setRowCount(first + static_cast<int>(infos.size()));
    table->setSortingEnabled(false);
    int row = first;
    for (const ProcessInfo& info : infos) {
        table->setItem(row, kProcessName, new QTableWidgetItem(info.processName));
        table->setItem(row, kWindowTitle, new QTableWidgetItem(info.windowTitle));
        table->setItem(row, kProcessId, new QTableWidgetItem(QString::number(info.processId)));
        // The handle is kept as an unsigned 64-bit number: as hex text for display, 1a2b for
        // 0x1a2b, and as data under the user role for processItemAt.
        const auto handle = static_cast<qulonglong>(info.windowHandle);
        auto* handleItem = new QTableWidgetItem(QString::number(handle, 16), kWindowIdItemType);
        handleItem->setData(Qt::UserRole, handle);
        table->setItem(row, kWindowId, handleItem);
        ++row;
    }
    table->setSortingEnabled(true);
    fitWindowColumns();
}

int View::findProcessRow(const ProcessInfo& info) const {
    for (int row = 0; row < ui_.tblActiveApps->rowCount(); ++row) {
        // Each row is rebuilt into a record from its cells and compared with the given record's
        // operator==.
        if (processItemAt(row) == info)
            return row;
    }
    return -1;
}

// Each record is searched for afresh, as every removal shifts the rows below it.
void View::appsRemoved(ProcessInfoList& infos) {
    for (const ProcessInfo& info : infos) {
        const int row = findProcessRow(info);
        if (row >= 0)
            removeRowLeavingNothingSelected(ui_.tblActiveApps, row);
    }
    fitWindowColumns();
}

void View::appsUpdated(ProcessInfoList& infos) {
    // Read before any title changes, because a selected row is rebuilt from its cells, title
    // included.
    const std::optional<ProcessInfo> selected = selectedProcess();
    for (const ProcessInfo& info : infos) {
        const int row = findProcessRow(info);
        if (row < 0)
            continue;
        // Captured before its title is overwritten, so it can still equal the record read before
        // the loop.
        const ProcessInfo before = processItemAt(row);
        ui_.tblActiveApps->item(row, kWindowTitle)->setText(info.windowTitle);
        // Only the selected window's new title reaches the window-name field.
        if (selected && *selected == before)
            ui_.leAppWindowName->setText(info.windowTitle);
    }
}

void View::fitWindowColumns() {
    ui_.tblActiveApps->resizeColumnToContents(kProcessName);
    // The title column is left to the header's stretch mode.
    ui_.tblActiveApps->resizeColumnToContents(kProcessId);
}

ProcessInfo View::processItemAt(int row) const {
    const QTableWidget* table = ui_.tblActiveApps;
    ProcessInfo info;
    info.processName = table->item(row, kProcessName)->text();
    info.windowTitle = table->item(row, kWindowTitle)->text();
    bool ok = false;
    const uint pid = table->item(row, kProcessId)->text().toUInt(&ok, 10);
    // A process-id cell that is not a base-10 number reads as 0.
    info.processId = ok ? pid : 0;
    ok = false;
    const qulonglong handle = table->item(row, kWindowId)->data(Qt::UserRole).toULongLong(&ok);
    // A handle that fails to convert reads as 0.
    info.windowHandle = ok ? static_cast<WinHelpers::WindowHandle>(handle) : 0;
    return info;
}

QVariant View::findProcessItem(const QString& processName) const {
    const QTableWidget* table = ui_.tblActiveApps;
    for (int row = 0; row < table->rowCount(); ++row) {
        // The first row with that process name in the current sort order wins, even when the
        // process has several windows.
        if (table->item(row, kProcessName)->text() == processName)
            return QVariant(row);
    }
    return {};
}

void View::setActiveApp(const QString& processName) {
    ui_.tblActiveApps->clearSelection();
    const QVariant row = findProcessItem(processName);
    if (row.isNull())
        return;
    // Making that row current selects it, which runs onSelectedAppChanged and copies the row's
    // process name and window title into the fields.
    ui_.tblActiveApps->setCurrentCell(row.toInt(), kProcessName);
}

std::optional<ProcessInfo> View::selectedProcess() const {
    const QList<QTableWidgetItem*> selected = ui_.tblActiveApps->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return processItemAt(selected.first()->row());
}

void View::onSelectedAppChanged() {
    const std::optional<ProcessInfo> selected = selectedProcess();
    // An emptied selection leaves the fields as they are.
    if (!selected)
        return;
    ui_.leProcessName->setText(selected->processName);
    ui_.leAppWindowName->setText(selected->windowTitle);
}

void View::showStatus(const QString& status) {
    qDebug().noquote() << status;
    ui_.lbStatusLine->setText(status);
    // Earlier timers keep running: the line empties 3500 ms after the first of several texts.
    QTimer::singleShot(kStatusDisplayMs, Qt::CoarseTimer, this, &View::onStatusTimerExpired);
}

void View::onStatusTimerExpired() {
    ui_.lbStatusLine->clear();
}

// The checked state of the click is ignored.
void View::onTestToAppClicked(bool) {
    emit testToAppClicked();
}

WinHelpers::WindowHandle View::myHWND() const {
    // winId is converted to the platform's window handle type.
    return static_cast<WinHelpers::WindowHandle>(dialog_.winId());
}

}  // namespace VirtualKeyboard
