/*
 * A read-only window that lists the earlier versions of one joint setting through its own
 * mdl_FastenerSettings model. The caption label is completed with the setting's name on the first
 * addVersion. Ok, a close and retranslate all empty the model and reset the caption to
 * baseCaption.
 */
#include "dlg_FastenerSettingHistory.h"

#include <QCloseEvent>
#include <QHeaderView>

#include "ui_dlg_FastenerSettingsHistory.h"

dlg_FastenerSettingHistory::dlg_FastenerSettingHistory(QWidget* parent)
    : QMainWindow(parent), ui(new Ui_dlg_FastenerSettingsHistory) {
    ui->setupUi(this);
    // Names come from wrenches: never read as markup.
    ui->lbl_NameCaption->setTextFormat(Qt::PlainText);
    ui->tbl_History->setModel(&model);
    // The caption as the form sets it, taken after setupUi; empty() and addVersion compare against
    // it.
    baseCaption = ui->lbl_NameCaption->text();
}

dlg_FastenerSettingHistory::~dlg_FastenerSettingHistory() {
    delete ui;
}

void dlg_FastenerSettingHistory::addVersion(const QString& name, QXlib::QXlib_Joint& version) {
    // The caption still equals the base only until the first version of a filling, so the name is
    // appended once.
    if (ui->lbl_NameCaption->text() == baseCaption) {
        ui->lbl_NameCaption->setText(baseCaption + QLatin1Char(' ') + name);
    }
    model.addFastenerSettingToModelOnly(version, false);
}

void dlg_FastenerSettingHistory::setHeaderState(const QByteArray& state) {
    QHeaderView* header = ui->tbl_History->horizontalHeader();
    header->restoreState(state);
    header->setSectionsClickable(false);
    header->setSortIndicatorShown(false);
}

void dlg_FastenerSettingHistory::retranslate() {
    ui->retranslateUi(this);
    // The base is taken again in the new language, then the window is emptied, so the caption is
    // the new base.
    baseCaption = ui->lbl_NameCaption->text();
    empty();
}

void dlg_FastenerSettingHistory::on_btn_Ok_clicked() {
    empty();
}

void dlg_FastenerSettingHistory::closeEvent(QCloseEvent* event) {
    // However the window is closed, the next filling starts empty.
    empty();
    QMainWindow::closeEvent(event);
}

void dlg_FastenerSettingHistory::empty() {
    // DeleteData and ClearModel are both called, in this order, every time the window is emptied.
    model.DeleteData();
    model.ClearModel();
    ui->lbl_NameCaption->setText(baseCaption);
}
