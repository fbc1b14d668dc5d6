// The automatic export: after a read that stored results, those results (and only those) go
// into a file of the export folder, named by the file-name template of the program settings,
// with the columns and the column order chosen there. Each export builds its own file access,
// view and model and drops them again; nothing stays from one export to the next.

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableView>

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app_Quelvix.h"
#include "dlg_ExportSelection.h"
#include "presentation/ExportFileNameTemplate.h"

void app_Quelvix::handleAutomaticExport(const QXlib::CompletedRead& read) {
    quint32 serial = 0;
    {
        QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
        serial = stateMachine.get_Device().get_SerialNumber();
    }
    if (!settingsDialog.isAutoExportEnabled() || read.newRows.empty()) {
        return;
    }

    const QString directory = settingsDialog.getAutoExportPath();
    // An empty path would mean the program's working folder, which nobody chose.
    if (directory.isEmpty() || !QFileInfo(directory).isDir()) {
        QMessageBox::warning(
            this, tr("Verzeichnis nicht gefunden"),
            tr("Das von Ihnen angegebene Exportverzeichnis existiert nicht oder konnte nicht "
               "gefunden werden.") +
                tr("Die Daten konnten nicht exportiert werden."),
            QMessageBox::Ok);
        return;
    }

    FileIO exporter;
    connect(&exporter, &FileIO::dataSetsExported, this, &app_Quelvix::showMsgExport);
    connect(&exporter, &FileIO::exportFailed, this, &app_Quelvix::showMsgExportFailed);

    // Folder separators in the template become '_': the file stays inside the folder. A
    // template that gives no usable name is reported by the name function.
    const QString fileName = automaticExportFileName(settingsDialog.getExportFileNameTemplate(), serial,
                                                     QDateTime::currentDateTime());
    if (fileName.isEmpty()) {
        return;
    }
    // An existing file of that name is replaced only once the new one is complete. A name the
    // file access refuses has been reported by its exportFailed.
    if (!exporter.open(directory, fileName)) {
        return;
    }

    // The rows this read stored, and only those: by the time its report is handled, a next
    // read may have stored more, which the results model holds as well.
    const std::unordered_set<int32_t> stored(read.newRows.begin(), read.newRows.end());
    std::vector<QXlib::QXlib_Fastenerdata> rows;
    rows.reserve(stored.size());
    for (const QXlib::QXlib_Fastenerdata& result : fastenerDataModel.records()) {
        if (stored.count(result.get_StoreAdapter().id) != 0) {
            rows.push_back(result);
        }
    }

    // The model outlives the view that shows it.
    mdl_FastenerData model;
    QTableView view;
    view.setModel(&model);
    model.AddFastenerDataToTable(std::move(rows), 0);

    // The chosen columns first, in the chosen order; the others hidden. The chooser offers
    // columns 0 to 21, so the blank last column is never hidden.
    QHeaderView* header = view.horizontalHeader();
    dlg_ExportSelection* chooser = settingsDialog.getExportSelection();
    for (const auto& [position, column] : chooser->exportedColumnMap()) {
        if (column < 0 || column >= model.columnCount() || position < 0 || position >= model.columnCount()) {
            continue;
        }
        header->moveSection(header->visualIndex(column), position);
    }
    for (int column : chooser->exportedColumnIndices()) {
        header->hideSection(column);
    }

    exporter.exportTable(&view, header, true, false);
    exporter.close();
}
