#pragma once
// The statistics window over the measured results of one joint setting: the counts of OK, too
// high and too low results, mean, extremes, range and standard deviation of the torques, the
// capability indices against the joint setting's tolerance limits, and a histogram of the
// torques in classes between the two limits. The table lists the results; a row click shows
// that result's difference from its target.
//
// Torques come as integer thousandths and targets as integer hundredths; they are scaled with
// the doubles 0.1 × 0.1 × 0.1 and 0.1 × 0.1 (one unit in the last place above 0.001 and 0.01)
// and targets narrowed to single precision, so that the shown figures are those the wrench
// software has always shown. Only the too-high/too-low decision and the histogram classes
// compare the exact thousandths (get_Torque / 1000.0), so that a torque equal to a limit or a
// target falls on the side a user expects.
//
// Closing the window in any way empties its table and its plot for the next run.

#include <QMainWindow>
#include <QModelIndex>
#include <QVector>

#include "ScreenFit.h"
#include "models/mdl_FastenerData.h"
#include "models/mdl_TableViewFilterProxy.h"
#include "records/QXlib_Fastenerdata.h"

class QCloseEvent;
class Ui_dlg_Statistik;

class dlg_Statistik : public QMainWindow {
    Q_OBJECT

public:
    explicit dlg_Statistik(QWidget* parent = nullptr);
    ~dlg_Statistik() override;
    dlg_Statistik(const dlg_Statistik&) = delete;
    dlg_Statistik& operator=(const dlg_Statistik&) = delete;

    // Texts of the form again in the current language; empties the table and the value labels,
    // keeps the result list and the histogram.
    void retranslate();
    // The rich-text captions of the statistics and capability rows.
    void setCaptions();
    // Fits the window into the available area of its screen before it is shown: on a screen
    // smaller than the form's least size its content scrolls.
    void fitToScreen();
    // Fills table, labels and histogram from the results of one joint setting version.
    void setFastenerData(const QVector<QXlib::QXlib_Fastenerdata>& data);
    // Sample standard deviation of the result list's torques around mean.
    double standardDeviation(double mean);
    // The histogram of the result list between the two specification limits.
    void drawHistogram(double upper, double lower);
    // The result of the result list with this database id; null when it holds none.
    QXlib::QXlib_Fastenerdata* fastenerDataById(int id);

public slots:
    void on_tbl_FastenerData_clicked(const QModelIndex& index);
    void on_btn_Ok_clicked();

protected:
    // The window manager's close empties the window as Ok does.
    void closeEvent(QCloseEvent* event) override;

private:
    // Empties the table and removes the bars from the plot.
    void clearContent();
    // Empties every label that setFastenerData writes.
    void clearValueLabels();

    QVector<QXlib::QXlib_Fastenerdata> fastenerData;
    mdl_FastenerData fastenerDataModel;
    mdl_TableViewFilterProxy fastenerDataProxy;
    Ui_dlg_Statistik* ui;
    ScreenFit screenFit;
};
