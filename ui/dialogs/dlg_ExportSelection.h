#pragma once
// The chooser of exported columns: the user picks which columns of the measured-results table
// the automatic export writes, and in which order. Columns are named by their header texts; a
// column's position is the index of its name in the list last given to setAvailableColumns.
//
// What the chooser hands out is always the state of the last Accept (Ok, setExportedColumns,
// or one of the two result getters, which apply the list as it stands): every way of leaving
// it without Ok (Abbrechen, Esc, a close of the window) puts the accepted list back, so a
// cancelled edit is never exported or stored.

#include <QDialog>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QToolButton;
class Ui_dlg_ExportSelection;

class dlg_ExportSelection : public QDialog {
    Q_OBJECT

public:
    explicit dlg_ExportSelection(QWidget* parent = nullptr);
    ~dlg_ExportSelection() override;
    dlg_ExportSelection(const dlg_ExportSelection&) = delete;
    dlg_ExportSelection& operator=(const dlg_ExportSelection&) = delete;

    // The column names in column order; they fill the left list.
    void setAvailableColumns(const QStringList& names);
    // Fills the right list with the names and applies it, without closing the dialog.
    void setExportedColumns(const QStringList& names);
    // The right list as it stands now, edits not yet accepted included.
    QStringList exportedColumns() const;
    // Applies the right list, then: export position -> column position (-1 for a name that is
    // not among the available ones). An empty list exports every column in column order.
    const std::map<int, int>& exportedColumnMap();
    // Applies the right list, then: the column positions the export leaves out, ascending.
    const std::vector<int>& exportedColumnIndices();
    void retranslate();

private slots:
    void on_lst_AvailableColumns_clicked(const QModelIndex& index);
    void on_lst_ExportedColumns_clicked(const QModelIndex& index);
    void on_tbtn_CopyToExportedColumns_clicked();
    void on_lst_AvailableColumns_doubleClicked(const QModelIndex& index);
    void on_tbtn_RemoveFromExportedColumns_clicked();
    void on_lst_ExportedColumns_doubleClicked(const QModelIndex& index);
    void on_tbtn_MoveUp_clicked();
    void on_tbtn_MoveDown_clicked();
    void on_btn_Accept_clicked();
    void on_btn_Abort_clicked();

private:
    void copySelected();
    void removeSelected();
    // Rebuilds the map, the left-out positions and the accepted list from the right list.
    void applyExportedList();
    // Refills the right list with the accepted list.
    void restoreAcceptedList();
    // Enables or disables a tool button together with its picture or grey twin.
    void setToolButtonEnabled(QToolButton* button, bool enabled);
    void setExportedButtonsEnabled(bool enabled);

    Ui_dlg_ExportSelection* ui;
    QStringList acceptedColumns;
    QStringList availableColumns;
    std::map<int, int> exportedColumnPositions;
    std::vector<int> leftOutPositions;
};
