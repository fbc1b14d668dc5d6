// The data tab's filters over the measured results: only OK or only not-OK results, a day
// range, only the connected wrench's results, and a text search in one chosen column. Each is a
// filter of fastenerDataProxy; the proxy keeps them while the results model reloads.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "ProcessWide.h"
#include "app_Quelvix.h"
#include "presentation/EnumTranslator.h"
#include "ui_MainWindow.h"

namespace {

// Columns of the results model that the filters read.
constexpr int kSerialColumn = 1;
// Column 3 holds the text the proxy compares with a result name, and column 1 holds the serial
// number, matching "Ergebnis" and "S/N" in createFastenerDataColumnNames.
constexpr int kResultColumn = 3;
constexpr int kTimeColumn = mdl_TableViewFilterProxy::kTimeColumn;
// Result codes as EnumTranslator names them.
constexpr unsigned kResultOk = 1;
constexpr unsigned kResultNotOk = 2;

// The busy cursor for as long as a filter changes, restored on every way out.
class BusyCursor {
public:
    // Qt stacks override cursors, so each construction pushes one busy cursor and its destruction
    // pops exactly that one, also when a filter call leaves early.
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Copying is forbidden so that no second destructor pops a cursor the copy never pushed.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The column an item of the search combo stands for: its item data, 0 without a number.
int searchColumnOf(const QVariant& data) {
    // An item without a number falls back to column 0. An empty combo's currentData is an invalid
    // variant and also gives 0; item data 6 gives 6.
    bool isNumber = false;
    const int column = data.toInt(&isNumber);
    return isNumber ? column : 0;
}

}  // namespace

void createFastenerDataColumnNames() {
    // Cleared first, so a call after a change of language replaces every name instead of keeping
    // stale ones. The keys are the results model's column numbers and become the search combo's
    // item data.
    fastenerDataColumnNames.clear();
    fastenerDataColumnNames.insert(0, app_Quelvix::tr("ID"));
    fastenerDataColumnNames.insert(1, app_Quelvix::tr("S/N"));
    fastenerDataColumnNames.insert(2, app_Quelvix::tr("Montageobjekt"));
    fastenerDataColumnNames.insert(3, app_Quelvix::tr("Ergebnis"));
    fastenerDataColumnNames.insert(4, app_Quelvix::tr("Direktschraubfall"));
    fastenerDataColumnNames.insert(5, app_Quelvix::tr("Ablaufplan"));
    fastenerDataColumnNames.insert(6, app_Quelvix::tr("Schraubfall"));
    fastenerDataColumnNames.insert(7, app_Quelvix::tr("Moment Soll"));
    fastenerDataColumnNames.insert(8, app_Quelvix::tr("Moment Ist"));
    fastenerDataColumnNames.insert(9, app_Quelvix::tr("Moment Toleranz"));
    fastenerDataColumnNames.insert(10, app_Quelvix::tr("Winkel Soll"));
    fastenerDataColumnNames.insert(11, app_Quelvix::tr("Winkel Ist"));
    fastenerDataColumnNames.insert(12, app_Quelvix::tr("Winkel Toleranz"));
    fastenerDataColumnNames.insert(13, app_Quelvix::tr("Winkelstartmoment"));
    fastenerDataColumnNames.insert(14, app_Quelvix::tr("Einheit"));
    fastenerDataColumnNames.insert(15, app_Quelvix::tr("Methode"));
    fastenerDataColumnNames.insert(16, app_Quelvix::tr("Zeit"));
    fastenerDataColumnNames.insert(17, app_Quelvix::tr("Schlüsseltyp"));
    fastenerDataColumnNames.insert(18, app_Quelvix::tr("Zielwert"));
    fastenerDataColumnNames.insert(19, app_Quelvix::tr("Toleranzen"));
    fastenerDataColumnNames.insert(20, app_Quelvix::tr("Kraftmultiplizierer"));
    fastenerDataColumnNames.insert(21, app_Quelvix::tr("Festschraubenerkennung"));
}

void app_Quelvix::fillSearchColumnCombo(QComboBox* combo) {
    if (combo == nullptr) {
        return;
    }
    combo->clear();
    for (auto entry = fastenerDataColumnNames.cbegin(); entry != fastenerDataColumnNames.cend(); ++entry) {
        combo->addItem(entry.value(), entry.key());
    }
    // searchColumn is a combo index, not a model column. After construction the combo keeps the
    // entry the user had chosen.
    if (constructionComplete) {
        combo->setCurrentIndex(searchColumn);
        return;
    }
    // This is found by its translated text, which only matches while the names were built in the
    // current language. If it is not found, the first entry is used.
    const int joint = combo->findText(tr("Schraubfall"), Qt::MatchExactly);
    combo->setCurrentIndex(joint >= 0 ? joint : 0);
    searchColumn = combo->currentIndex();
}

void app_Quelvix::finishDataFilterChange() {
    // Every filter slot ends here: the proxy filters again, then the header data is read anew.
    fastenerDataProxy.invalidate();
    readTableHeaderData();
}

void app_Quelvix::on_chk_ShowOnlyIO_toggled(bool checked) {
    const BusyCursor busy;
    if (checked) {
        // The two result filters exclude each other. Blocking the other box's signals keeps its
        // slot from removing the result-column filter and refreshing a second time.
        const QSignalBlocker quiet(ui->chk_ShowOnlyNIO);
        ui->chk_ShowOnlyNIO->setChecked(false);
        // This compares with the translated result text, as the results column shows it.
        fastenerDataProxy.setColumnFilter(kResultColumn, EnumTranslator::resultText(kResultOk));
    } else {
        fastenerDataProxy.removeColumnFilter(kResultColumn);
    }
    finishDataFilterChange();
}

void app_Quelvix::on_chk_ShowOnlyNIO_toggled(bool checked) {
    const BusyCursor busy;
    if (checked) {
        const QSignalBlocker quiet(ui->chk_ShowOnlyIO);
        ui->chk_ShowOnlyIO->setChecked(false);
        fastenerDataProxy.setColumnFilter(kResultColumn, EnumTranslator::resultText(kResultNotOk));
    } else {
        fastenerDataProxy.removeColumnFilter(kResultColumn);
    }
    finishDataFilterChange();
}

void app_Quelvix::on_tbtn_ActivateDateFilter_clicked(bool checked) {
    // While suppressChangeTracking is set the button changes nothing, and the date handlers below
    // stay silent too.
    if (suppressChangeTracking) {
        return;
    }
    const BusyCursor busy;
    if (checked) {
        fastenerDataProxy.setDateFilter(ui->det_DateFilterStartDate->date(),
                                        ui->det_DateFilterEndDate->date());
    } else {
        fastenerDataProxy.removeColumnFilter(kTimeColumn);
    }
    finishDataFilterChange();
}

void app_Quelvix::on_det_DateFilterStartDate_dateChanged() {
    if (suppressChangeTracking) {
        return;
    }
    // A start after the end moves the end along (and its own slot runs).
    ui->det_DateFilterEndDate->setMinimumDate(ui->det_DateFilterStartDate->date());
    const BusyCursor busy;
    // Moving a date refreshes the view even while the date filter is off; the range is only
    // applied when the button is checked.
    if (ui->tbtn_ActivateDateFilter->isChecked()) {
        fastenerDataProxy.setDateFilter(ui->det_DateFilterStartDate->date(),
                                        ui->det_DateFilterEndDate->date());
    }
    finishDataFilterChange();
}

void app_Quelvix::on_det_DateFilterEndDate_dateChanged() {
    if (suppressChangeTracking) {
        return;
    }
    // This mirrors the start slot: the end date becomes the upper bound of the start date.
    ui->det_DateFilterStartDate->setMaximumDate(ui->det_DateFilterEndDate->date());
    const BusyCursor busy;
    if (ui->tbtn_ActivateDateFilter->isChecked()) {
        fastenerDataProxy.setDateFilter(ui->det_DateFilterStartDate->date(),
                                        ui->det_DateFilterEndDate->date());
    }
    finishDataFilterChange();
}

void app_Quelvix::on_tbtn_ShowOnlyConnectedFastenerData_clicked(bool checked) {
    const BusyCursor busy;
    if (checked) {
        quint32 serial = 0;
        {
            // The guard's scope closes before filtering, so the content lock is not held while the
            // proxy refilters.
            QXlib::QuelvStateMachine::ContentGuard content = stateMachine.LockContent();
            serial = stateMachine.get_Device().get_SerialNumber();
        }
        // The whole serial number: wrench 12 must not bring in the results of wrench 123.
        fastenerDataProxy.setExactColumnFilter(kSerialColumn, QString::number(serial));
    } else {
        fastenerDataProxy.removeColumnFilter(kSerialColumn);
    }
    finishDataFilterChange();
}

void app_Quelvix::on_lne_Search_textChanged(const QString& text) {
    {
        // The inner block restores the busy cursor before reapplyDataFilters, whose slots set
        // their own.
        const BusyCursor busy;
        const int column = searchColumnOf(ui->cmbSearch->currentData(Qt::UserRole));
        // An empty search removes the filter of the column now chosen in the combo.
        if (text.isEmpty()) {
            fastenerDataProxy.removeColumnFilter(column);
        } else {
            fastenerDataProxy.setColumnFilter(column, text);
        }
        finishDataFilterChange();
    }
    // Removing the search filter of a column removes the other filters of that column too.
    reapplyDataFilters();
}

void app_Quelvix::on_cmbSearch_currentIndexChanged(int index) {
    // While the language switch refills the combo, the search text, the filter and searchColumn
    // stay as they were.
    if (languageSwitchInProgress) {
        return;
    }
    // If the field held text, clearing it runs on_lne_Search_textChanged for the newly chosen
    // column. Next, the old column is found through searchColumn, which still holds the previous
    // index. For example, going from Schraubfall (data 6) to S/N (data 1) removes any filter on 6,
    // then reapply sets the serial filter again if its button is checked.
    ui->lne_Search->clear();
    if (constructionComplete) {
        {
            const BusyCursor busy;
            fastenerDataProxy.removeColumnFilter(searchColumnOf(ui->cmbSearch->itemData(searchColumn)));
            finishDataFilterChange();
        }
        reapplyDataFilters();
    }
    searchColumn = index;
}

void app_Quelvix::reapplyDataFilters() {
    // Each checked filter is set again by calling its own slot, so every one refilters on its own.
    // The date slot does nothing while suppressChangeTracking is set.
    if (ui->tbtn_ShowOnlyConnectedFastenerData->isChecked()) {
        on_tbtn_ShowOnlyConnectedFastenerData_clicked(true);
    }
    if (ui->tbtn_ActivateDateFilter->isChecked()) {
        on_tbtn_ActivateDateFilter_clicked(true);
    }
    if (ui->chk_ShowOnlyIO->isChecked()) {
        on_chk_ShowOnlyIO_toggled(true);
    }
    if (ui->chk_ShowOnlyNIO->isChecked()) {
        on_chk_ShowOnlyNIO_toggled(true);
    }
}
