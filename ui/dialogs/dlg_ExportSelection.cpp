/*
 * Two lists make up the chooser: the left one holds the available column names and the right one
 * holds the exported names in export order. Tool buttons and double clicks copy names over, remove
 * them or move them up and down. applyExportedList turns the right list into the position map and
 * the left-out positions, and records it as the accepted list. restoreAcceptedList puts that
 * accepted list back whenever the dialog is left without Ok.
 */
#include "dlg_ExportSelection.h"

#include <QIcon>
#include <QListWidgetItem>
#include <QToolButton>

#include <algorithm>

#include "ui_dlg_ExportSelection.h"

namespace {

// Each tool button shows its picture while enabled and the grey twin while disabled.
struct ButtonPictures {
    // Matched against a tool button's objectName to find its two pictures.
    const char* objectName;
    const char* enabled;
    const char* disabled;
};

const ButtonPictures kButtonPictures[] = {
    {"tbtn_CopyToExportedColumns", ":/picture/Pictures/Pfeil-Rechts.svg",
     ":/picture/Pictures/Pfeil-Rechts-hellgrau.svg"},
    {"tbtn_RemoveFromExportedColumns", ":/picture/Pictures/Pfeil-Links.svg",
     ":/picture/Pictures/Pfeil-Links-hellgrau.svg"},
    {"tbtn_MoveUp", ":/picture/Pictures/Pfeil-Oben.svg", ":/picture/Pictures/Pfeil-Oben-hellgrau.svg"},
    {"tbtn_MoveDown", ":/picture/Pictures/Pfeil-unten.svg", ":/picture/Pictures/Pfeil-unten-hellgrau.svg"},
};

// Collects the item texts top to bottom; an empty list gives an empty QStringList.
QStringList textsOf(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) {
        texts.append(list.item(row)->text());
    }
    return texts;
}

void refill(QListWidget& list, const QStringList& texts) {
    // Existing items are deleted before the new texts are added, so the list holds only the given
    // names.
    list.clear();
    list.addItems(texts);
}

}  // namespace

dlg_ExportSelection::dlg_ExportSelection(QWidget* parent) : QDialog(parent), ui(new Ui_dlg_ExportSelection) {
    ui->setupUi(this);
    // Esc and a close of the window reject the dialog without passing Abbrechen's slot; they
    // undo the edits all the same.
    connect(this, &QDialog::rejected, this, &dlg_ExportSelection::restoreAcceptedList);
}

dlg_ExportSelection::~dlg_ExportSelection() {
    delete ui;
}

void dlg_ExportSelection::setAvailableColumns(const QStringList& names) {
    refill(*ui->lst_AvailableColumns, names);
    // This copy, not the left widget, is the index base for every column position the chooser
    // hands out.
    availableColumns = names;
}

void dlg_ExportSelection::setExportedColumns(const QStringList& names) {
    refill(*ui->lst_ExportedColumns, names);
    // Applying here makes the given names the accepted list, so a later Abbrechen returns to them.
    applyExportedList();
}

QStringList dlg_ExportSelection::exportedColumns() const {
    return textsOf(*ui->lst_ExportedColumns);
}

// Non-const because it applies the right list first. The returned reference stays valid only until
// the next apply rebuilds the map.
const std::map<int, int>& dlg_ExportSelection::exportedColumnMap() {
    applyExportedList();
    return exportedColumnPositions;
}

// Applies the right list, then returns leftOutPositions, the columns the export skips.
const std::vector<int>& dlg_ExportSelection::exportedColumnIndices() {
    applyExportedList();
    return leftOutPositions;
}

void dlg_ExportSelection::retranslate() {
    ui->retranslateUi(this);
}

void dlg_ExportSelection::on_lst_AvailableColumns_clicked(const QModelIndex&) {
    // The copy button is enabled only while something is selected in the left list.
    setToolButtonEnabled(ui->tbtn_CopyToExportedColumns,
                         !ui->lst_AvailableColumns->selectedItems().isEmpty());
}

void dlg_ExportSelection::on_lst_ExportedColumns_clicked(const QModelIndex&) {
    // Remove, up and down are enabled together, only while something is selected in the right
    // list.
    setExportedButtonsEnabled(!ui->lst_ExportedColumns->selectedItems().isEmpty());
}

void dlg_ExportSelection::on_tbtn_CopyToExportedColumns_clicked() {
    copySelected();
}

void dlg_ExportSelection::on_lst_AvailableColumns_doubleClicked(const QModelIndex&) {
    copySelected();
}

void dlg_ExportSelection::on_tbtn_RemoveFromExportedColumns_clicked() {
    removeSelected();
}

void dlg_ExportSelection::on_lst_ExportedColumns_doubleClicked(const QModelIndex&) {
    removeSelected();
}

void dlg_ExportSelection::on_tbtn_MoveUp_clicked() {
    QListWidget& list = *ui->lst_ExportedColumns;
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    // Only the first selected item moves.
    const int row = list.row(selected.first());
    QListWidgetItem* item = list.takeItem(row);
    // The top row stays where it is. Example: row 3 is taken out and put back at row 2, and row 0
    // goes back to row 0.
    const int target = std::max(row - 1, 0);
    list.insertItem(target, item);
    // Selecting the moved item keeps it selected, so repeated clicks keep moving the same item.
    list.setCurrentRow(target);
}

void dlg_ExportSelection::on_tbtn_MoveDown_clicked() {
    QListWidget& list = *ui->lst_ExportedColumns;
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const int row = list.row(selected.first());
    QListWidgetItem* item = list.takeItem(row);
    // The count is already one less after takeItem. Example with 4 items: row 1 gives count 3, and
    // 2 < 3, so it goes to row 2. Row 2 gives 3 < 3, which is false, so it is appended at row 3.
    // Row 3 is appended and stays last.
    if (row + 1 < list.count()) {
        list.insertItem(row + 1, item);
        list.setCurrentRow(row + 1);
    } else {
        list.addItem(item);
        list.setCurrentRow(list.count() - 1);
    }
}

void dlg_ExportSelection::on_btn_Accept_clicked() {
    // Ok only applies; the dialog's own accept wiring decides whether it closes.
    applyExportedList();
}

void dlg_ExportSelection::on_btn_Abort_clicked() {
    restoreAcceptedList();
}

void dlg_ExportSelection::copySelected() {
    QListWidget& exported = *ui->lst_ExportedColumns;
    for (const QListWidgetItem* item : ui->lst_AvailableColumns->selectedItems()) {
        // A column is exported at most once.
        if (!textsOf(exported).contains(item->text(), Qt::CaseSensitive)) {
            exported.addItem(item->text());
        }
    }
}

void dlg_ExportSelection::removeSelected() {
    QListWidget& list = *ui->lst_ExportedColumns;
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    // takeItem hands the item over to the caller, so it is deleted here. Only the first selected
    // item is removed.
    delete list.takeItem(list.row(selected.first()));
    // With nothing left to select, remove, up and down would have no target, so they are disabled.
    if (list.count() == 0) {
        setExportedButtonsEnabled(false);
    }
}

void dlg_ExportSelection::applyExportedList() {
    const QStringList shown = exportedColumns();
    // An empty choice exports every column in column order.
    const QStringList exported = shown.isEmpty() ? textsOf(*ui->lst_AvailableColumns) : shown;

    exportedColumnPositions.clear();
    for (int position = 0; position < exported.size(); ++position) {
        // Example: available [A,B,C] and exported [C,A] give the map {0:2, 1:0}; a name missing
        // from the available list gives -1.
        exportedColumnPositions[position] = static_cast<int>(availableColumns.indexOf(exported.at(position)));
    }
    leftOutPositions.clear();
    for (int column = 0; column < availableColumns.size(); ++column) {
        if (!exported.contains(availableColumns.at(column), Qt::CaseSensitive)) {
            // Filled in ascending column order. For the same example the result is [1].
            leftOutPositions.push_back(column);
        }
    }
    // The accepted list is the right list as shown, not the fallback, so an empty choice stays
    // empty after a restore.
    acceptedColumns = shown;
}

void dlg_ExportSelection::restoreAcceptedList() {
    // Also runs for Esc and for a close of the window, through the rejected connection.
    refill(*ui->lst_ExportedColumns, acceptedColumns);
}

void dlg_ExportSelection::setToolButtonEnabled(QToolButton* button, bool enabled) {
    button->setEnabled(enabled);
    // A button whose objectName is not in the table is only enabled or disabled, and its picture
    // stays as it was.
    for (const ButtonPictures& pictures : kButtonPictures) {
        if (button->objectName() == QLatin1String(pictures.objectName)) {
            button->setIcon(QIcon(QString::fromLatin1(enabled ? pictures.enabled : pictures.disabled)));
            return;
        }
    }
}

void dlg_ExportSelection::setExportedButtonsEnabled(bool enabled) {
    setToolButtonEnabled(ui->tbtn_RemoveFromExportedColumns, enabled);
    setToolButtonEnabled(ui->tbtn_MoveDown, enabled);
    setToolButtonEnabled(ui->tbtn_MoveUp, enabled);
}
