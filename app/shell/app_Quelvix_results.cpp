// The data tab's work on the measured results the table shows: export to a file, printing, the
// statistics of one joint-setting version, deleting results from the database, and the table's
// context menu. Every action works on what the table shows through the results proxy: the
// visible columns in their visual order, the rows the filters let through in the table's sort
// order, or only the selected ones. Also the notice that reports an import of joint settings.
//
// A row of the table is resolved to its result by the database id in column 0 of the results
// model, whether or not the view shows that column.

#include <QAbstractItemView>
#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QTableView>
#include <QToolButton>
#include <QVector>

#include <algorithm>

#include "ToolbarIcons.h"
#include "app_Quelvix.h"
#include "ui_MainWindow.h"

namespace {

void setToolButton(QToolButton* button, bool enabled, const QIcon& normal, const QIcon& grey) {
    button->setEnabled(enabled);
    button->setIcon(enabled ? normal : grey);
}

// Writes the table to a file of the chosen type, the visible columns in their visual order.
// selectedOnly: only the selected rows; otherwise every row the table shows.
void exportTable(FileIO& fileIO, QTableView* table, bool selectedOnly) {
    fileIO.exportTable(table, table->horizontalHeader(), true, selectedOnly);
    fileIO.close();
}

}  // namespace

// The database id of the result in a row of the table; 0 for a row outside the table.
uint app_Quelvix::fastenerDataIdAtViewRow(int row) const {
    const QModelIndex source = fastenerDataProxy.mapToSource(fastenerDataProxy.index(row, 0));
    if (!source.isValid()) {
        return 0;
    }
    return fastenerDataModel.index(source.row(), 0).data(Qt::EditRole).toUInt();
}

void app_Quelvix::exportFastenerData(int fileType) {
    if (!fileIO.selectFile(fileType, FileIO::SaveMode)) {
        return;
    }
    const QItemSelectionModel* selection = ui->tbl_FastenerDataView->selectionModel();
    const bool selectedOnly =
        fileType == FileIO::Csv ? selection->hasSelection() : !selection->selectedRows().isEmpty();
    exportTable(fileIO, ui->tbl_FastenerDataView, selectedOnly);
}

void app_Quelvix::on_tbtn_ExportToCSV_clicked() {
    exportFastenerData(FileIO::Csv);
}

void app_Quelvix::on_tbtn_ExportToXLS_clicked() {
    exportFastenerData(FileIO::Xls);
}

void app_Quelvix::on_tbtn_ExportToODT_clicked() {
    exportFastenerData(FileIO::Ods);
}

void app_Quelvix::on_tbtn_PrintFastenerData_clicked() {
    QTableView* table = ui->tbl_FastenerDataView;
    QVector<int> rows;
    for (const QModelIndex& selected : table->selectionModel()->selectedRows()) {
        rows << fastenerDataProxy.mapToSource(selected).row();
    }
    if (rows.isEmpty()) {
        // Nothing selected: every row the filters let through, as the table orders them.
        for (int row = 0; row < fastenerDataProxy.rowCount(); ++row) {
            rows << fastenerDataProxy.mapToSource(fastenerDataProxy.index(row, 0)).row();
        }
    }
    printer.print(table, &fastenerDataModel, rows, settingsDialog.isHideIdColumnsData());
}

void app_Quelvix::on_tbl_FastenerDataView_clicked() {
    setToolButton(ui->tbtn_DeleteFastenerData, true, iconTrash, iconTrashGrey);
    ui->tbl_FastenerDataView->setFocus();
    // The statistics belong to the joint setting of one result.
    const bool single = ui->tbl_FastenerDataView->selectionModel()->selectedRows().size() == 1;
    setToolButton(ui->tbtn_ColumnConfig, single, iconStatistics, iconStatisticsGrey);
}

void app_Quelvix::on_tbtn_ColumnConfig_clicked() {
    QTableView* table = ui->tbl_FastenerDataView;
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return;
    }
    const QXlib::QXlib_Fastenerdata* chosen =
        fastenerDataModel.fastenerDataById(fastenerDataIdAtViewRow(selected.first().row()));
    if (chosen == nullptr) {
        return;
    }
    // Results of other versions of the joint setting were measured against other values; only
    // this version's results belong together.
    const int32_t version = chosen->joint.get_StoreAdapter().id;
    statisticsDialog.setWindowTitle(tr("Statistik von ") + QString::fromStdString(chosen->joint.name));

    // Multi-selection adds each selected row to the ones before it.
    const QAbstractItemView::SelectionMode mode = table->selectionMode();
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    table->clearSelection();
    QVector<QXlib::QXlib_Fastenerdata> sameVersion;
    for (int row = 0; row < fastenerDataProxy.rowCount(); ++row) {
        const QXlib::QXlib_Fastenerdata* result =
            fastenerDataModel.fastenerDataById(fastenerDataIdAtViewRow(row));
        if (result != nullptr && result->joint.get_StoreAdapter().id == version) {
            table->selectRow(row);
            sameVersion.append(*result);
        }
    }
    table->setSelectionMode(mode);

    statisticsDialog.setFastenerData(sameVersion);
    statisticsDialog.fitToScreen();
    statisticsDialog.show();
    setToolButton(ui->tbtn_ColumnConfig, false, iconStatistics, iconStatisticsGrey);
}

void app_Quelvix::on_tbtn_DeleteFastenerData_clicked() {
    QTableView* table = ui->tbl_FastenerDataView;
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    // The selection after the deletion starts from the first selected row.
    if (selected.isEmpty()) {
        return;
    }
    QList<int> ids;
    for (const QModelIndex& index : selected) {
        ids << static_cast<int>(fastenerDataIdAtViewRow(index.row()));
    }
    const int firstRow = selected.first().row();
    std::sort(ids.begin(), ids.end());

    if (!settingsDialog.isConfirmDelete() || confirmDelete(tr("Schraubdaten"))) {
        fastenerDataModel.RemoveFastenerData(ids);
    }

    readTableHeaderData();
    table->clearSelection();
    const int row = std::min(firstRow, fastenerDataProxy.rowCount() - 1);
    if (row >= 0) {
        table->selectRow(row);
        table->scrollTo(fastenerDataProxy.index(row, 0));
    }
}

void app_Quelvix::fastenerDataViewContextMenuHandler(QAction* action) {
    QTableView* table = ui->tbl_FastenerDataView;
    if (action->isCheckable()) {
        // The header's resize report stores the new layout.
        table->horizontalHeader()->setSectionHidden(action->data().toInt(), !action->isChecked());
        return;
    }
    const QString text = action->text();
    if (text == tr("Nach .csv")) {
        if (fileIO.selectFile(FileIO::Csv, FileIO::SaveMode)) {
            exportTable(fileIO, table, true);
        }
    }
    if (text == tr("Drucken")) {
        on_tbtn_PrintFastenerData_clicked();
    }
    if (text == tr("Spaltenbreiten an Inhalt anpassen")) {
        table->resizeColumnsToContents();
    }
    if (text == tr("Aktuelle Einstellungen als Vorgabe speichern")) {
        saveTableHeaderDefaults();
    }
    if (text == tr("Vorgabewerte wiederherstellen")) {
        restoreTableHeaderDefaults();
    }
}

void app_Quelvix::showMsgImport(int success, int failed, QString fileName) {
    // One substitution for both: a "%1" in the file name stays as it is.
    QString text =
        tr("Es wurden %1 Datensätze aus der Datei %2 importiert.").arg(QString::number(success), fileName);
    if (failed >= 1) {
        text += tr("%1 weitere Datensätze waren bereits in der in der Datenbank vorhanden oder ungültig und "
                   "wurden nicht importiert.")
                    .arg(failed);
    }
    QMessageBox box(this);
    box.setWindowTitle(tr("Daten importiert"));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}
