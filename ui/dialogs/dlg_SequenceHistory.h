#pragma once
// The earlier versions of one sequence, read-only, under the caption "Vorgängerversionen von"
// and the sequence's name; each version shows its joint settings as child rows. The main
// window fills the window (addVersion once per version), applies its own tree's column layout
// and shows it; Ok, and any other close of the window, empties it again, so the next filling
// never shows rows of two sequences.

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include "models/mdl_Sequences.h"
#include "records/QXlib_Seq.h"

class QCloseEvent;
class mdl_FastenerSettings;
class Ui_dlg_SequenceHistory;

class dlg_SequenceHistory : public QMainWindow {
    Q_OBJECT

public:
    explicit dlg_SequenceHistory(QWidget* parent = nullptr);
    ~dlg_SequenceHistory() override;
    dlg_SequenceHistory(const dlg_SequenceHistory&) = delete;
    dlg_SequenceHistory& operator=(const dlg_SequenceHistory&) = delete;

    // The joint settings model in which the steps of a version are looked up; given before
    // each filling.
    void setFastenerSettingsModel(mdl_FastenerSettings* model);
    // Completes the caption with the name (once per filling) and adds the version as a row,
    // even when another row shows the same name.
    void addVersion(const QString& name, QXlib::QXlib_Seq& version);
    // Applies a column layout saved from another view of the same model; the user cannot
    // re-sort the list afterwards.
    void setHeaderState(const QByteArray& state);
    // Texts in the current language; empties the window.
    void retranslate();

private slots:
    void on_btn_Ok_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void empty();

    Ui_dlg_SequenceHistory* ui;
    mdl_Sequences model;
    QString baseCaption;
};
