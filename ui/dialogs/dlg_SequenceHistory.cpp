/*
 * Lists the earlier versions of one sequence in a tree backed by the window's own mdl_Sequences.
 * addVersion adds the name to the caption only while the caption still equals baseCaption, so the
 * name appears once per filling. Ok, any close and retranslate all call empty, which clears the
 * model and puts the bare caption back.
 */
#include "dlg_SequenceHistory.h"

#include <QCloseEvent>
#include <QHeaderView>

#include "ui_dlg_SequenceHistory.h"

dlg_SequenceHistory::dlg_SequenceHistory(QWidget* parent)
    : QMainWindow(parent), ui(new Ui_dlg_SequenceHistory) {
    ui->setupUi(this);
    // Names come from wrenches: never read as markup.
    ui->lbl_NameCaption->setTextFormat(Qt::PlainText);
    ui->tre_SequenceHistory->setModel(&model);
    // Read after setupUi so that empty can restore the form's caption text; retranslate reads it
    // again because the translated form text replaces it.
    baseCaption = ui->lbl_NameCaption->text();
}

dlg_SequenceHistory::~dlg_SequenceHistory() {
    delete ui;
}

void dlg_SequenceHistory::setFastenerSettingsModel(mdl_FastenerSettings* fastenerSettings) {
    model.setFastenerSettingsModel(fastenerSettings);
}

void dlg_SequenceHistory::addVersion(const QString& name, QXlib::QXlib_Seq& version) {
    // Any earlier version of this filling has already changed the caption, so the comparison fails
    // and the name is not appended a second time.
    if (ui->lbl_NameCaption->text() == baseCaption) {
        ui->lbl_NameCaption->setText(baseCaption + QLatin1Char(' ') + name);
    }
    model.addSequenceToModelOnly(version, false);
}

void dlg_SequenceHistory::setHeaderState(const QByteArray& state) {
    QHeaderView* header = ui->tre_SequenceHistory->header();
    header->restoreState(state);
    header->setSectionsClickable(false);
    header->setSortIndicatorShown(false);
}

void dlg_SequenceHistory::retranslate() {
    ui->retranslateUi(this);
    baseCaption = ui->lbl_NameCaption->text();
    empty();
}

void dlg_SequenceHistory::on_btn_Ok_clicked() {
    empty();
}

void dlg_SequenceHistory::closeEvent(QCloseEvent* event) {
    // However the window is closed, the next filling starts empty.
    empty();
    QMainWindow::closeEvent(event);
}

void dlg_SequenceHistory::empty() {
    model.deleteData();
    model.clearModel();
    ui->lbl_NameCaption->setText(baseCaption);
}
