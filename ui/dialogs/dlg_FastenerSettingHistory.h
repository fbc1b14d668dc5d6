#pragma once
// The earlier versions of one joint setting, read-only, one row each, under the caption
// "Vorgängerversionen von" and the setting's name. The main window fills the window
// (addVersion once per version), applies its own joint-settings table's column layout and
// shows it; Ok, and any other close of the window, empties it again, so the next filling never
// shows rows of two joint settings.

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include "models/mdl_FastenerSettings.h"
#include "records/QXlib_Joint.h"

class QCloseEvent;
class Ui_dlg_FastenerSettingsHistory;

class dlg_FastenerSettingHistory : public QMainWindow {
    Q_OBJECT

public:
    explicit dlg_FastenerSettingHistory(QWidget* parent = nullptr);
    ~dlg_FastenerSettingHistory() override;
    dlg_FastenerSettingHistory(const dlg_FastenerSettingHistory&) = delete;
    dlg_FastenerSettingHistory& operator=(const dlg_FastenerSettingHistory&) = delete;

    // Completes the caption with the name (once per filling) and adds the version as a row,
    // even when another row shows the same name.
    void addVersion(const QString& name, QXlib::QXlib_Joint& version);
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

    Ui_dlg_FastenerSettingsHistory* ui;
    mdl_FastenerSettings model;
    QString baseCaption;
};
