// The statistics window: the table, the figures and the row-click difference. The histogram
// lives in dlg_Statistik_histogram.cpp.

#include "dlg_Statistik.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStandardItem>

#include <algorithm>
#include <cmath>

#include "ui_dlg_Statistik.h"

namespace {

// Stored hundredths and thousandths back to values: the historic doubles, not 0.01 and 0.001.
const double k2 = 0.1 * 0.1;
// Stored torque is in thousandths; x = thousandths * k3, so 12600 becomes about 12.6.
const double k3 = 0.1 * 0.1 * 0.1;
// The evaluation of an OK result.
constexpr int kResultOk = 1;
// Torque tolerance functions.
constexpr int kToleranceRelative = 1;
// Absolute and window tolerances share one formula in setFastenerData.
constexpr int kToleranceAbsolute = 2;
constexpr int kToleranceWindow = 3;
// Where min starts, above any torque a wrench measures.
constexpr double kMinStart = 100000;

// Two decimals, rounded: 12.3456 gives "12.35".
QString fixed2(double value) {
    return QString::number(value, 'f', 2);
}

// The target torque of a result, as the wrench software has always computed it.
double targetOf(const QXlib::QXlib_Fastenerdata& result) {
    // joint.torque is in hundredths and passes through float, so 1250 gives 12.5 at float
    // precision; on_tbl_FastenerData_clicked uses the same formula.
    return static_cast<float>(result.joint.torque * k2);
}

}  // namespace

// The table shows the proxy, not the model, so any index taken from the table must be mapped to
// the source before the model is read.
dlg_Statistik::dlg_Statistik(QWidget* parent) : QMainWindow(parent), ui(new Ui_dlg_Statistik) {
    ui->setupUi(this);
    screenFit.takeContent(this);
    fastenerDataProxy.setSourceModel(&fastenerDataModel);
    ui->tbl_FastenerData->setModel(&fastenerDataProxy);
    setCaptions();
    ui->btn_Print->hide();
}

dlg_Statistik::~dlg_Statistik() {
    delete ui;
}

void dlg_Statistik::retranslate() {
    ui->retranslateUi(this);
    // Reset drops the rows shown. setCaptions runs after retranslateUi so that its rich-text
    // captions are the texts that stay.
    fastenerDataModel.Reset();
    setCaptions();
}

void dlg_Statistik::setCaptions() {
    ui->lbl_AverageCaption->setText(tr("Mittelwert (µ):"));
    ui->lbl_MaxValueCaption->setText(tr("Maximalwert") + QStringLiteral(" (X<sub>max</sub>):"));
    ui->lbl_MinValueCaption->setText(tr("Minimalwert") + QStringLiteral("(X<sub>min</sub>):"));
    ui->lbl_RangeCaption->setText(QStringLiteral("X<sub>max</sub> - X<sub>min</sub>:"));
    ui->lbl_CPKValueCaption->setText(QStringLiteral("C<sub>pK</sub> :"));
    ui->lbl_CPValueCaption->setText(QStringLiteral("C<sub>p</sub> :"));
    ui->lbl_CPValueLowerCaption->setText(QStringLiteral("C<sub>pu</sub> :"));
    ui->lbl_CPValueUpperCaption->setText(QStringLiteral("C<sub>po</sub> :"));
    ui->lbl_StandardDeviationCaption->setText(tr("Standardabweichung") +
                                              QString::fromUtf8("(σ<sub>X</sub>):"));
}

void dlg_Statistik::fitToScreen() {
    screenFit.fit();
}

void dlg_Statistik::setFastenerData(const QVector<QXlib::QXlib_Fastenerdata>& data) {
    if (data.isEmpty()) {
        // Nothing to evaluate: no first result gives limits, and n - 1 would be -1.
        fastenerData.clear();
        fastenerDataModel.Reset();
        clearValueLabels();
        return;
    }

    for (const QXlib::QXlib_Fastenerdata& result : data) {
        // Rows are appended to whatever the table already holds. Only Reset empties it, which runs
        // on empty input, Ok, a close and retranslate.
        fastenerDataModel.AddFastenerDataToTable(QXlib::QXlib_Fastenerdata(result));
    }
    // The whole vector is replaced. The statistics below and the lookups by id read only this
    // copy.
    fastenerData = data;

    const int n = fastenerData.size();
    int okCount = 0;
    int tooHighCount = 0;
    int tooLowCount = 0;
    double sum = 0;
    double max = 0;
    double min = kMinStart;
    for (const QXlib::QXlib_Fastenerdata& result : qAsConst(fastenerData)) {
        const int thousandths = result.get_Torque();
        const double x = thousandths * k3;
        // A result that is not OK counts as too high only when its torque is above its own target;
        // an equal or lower torque counts as too low. For example, a target of 12.5 and 12600
        // thousandths gives 12.6 > 12.5, which counts as too high.
        if (result.result == kResultOk) {
            ++okCount;
        } else if (thousandths / 1000.0 > targetOf(result)) {
            ++tooHighCount;
        } else {
            ++tooLowCount;
        }
        sum += x;
        if (x > max) {
            max = std::fabs(x);
        }
        if (x < min) {
            min = std::fabs(x);
        }
    }
    const double mean = sum / n;

    // The first result's joint alone sets target and limits for every result in the set.
    const QXlib::QXlib_Joint& joint = fastenerData.first().joint;
    const double target = targetOf(fastenerData.first());
    double upper = 0;
    double lower = 0;
    switch (joint.tolerance_fun) {
        case kToleranceRelative:
            // Relative tolerances are in tenths of a percent. tol_upper 100 gives 10 %, so with
            // target 12.5 the upper limit is 1.25 + 12.5 = 13.75.
            upper = ((joint.tol_upper * 0.1) / 100) * target + target;
            lower = target - ((joint.tol_lower * 0.1) / 100) * target;
            break;
        case kToleranceAbsolute:
        case kToleranceWindow:
            // Absolute tolerances are in tenths of the torque unit. tol_upper 5 with target 12.5
            // gives an upper limit of 13.0.
            upper = joint.tol_upper * 0.1 + target;
            lower = target - joint.tol_lower * 0.1;
            break;
        // Any other tolerance function leaves both limits at 0, and the capability figures are
        // then computed against 0.
        default:
            break;
    }

    const double sigma = standardDeviation(mean);
    // The nearer limit decides. With mean 12.6, limits 11.25 and 13.75 and sigma 0.1, this gives
    // min(1.35, 1.15) / 0.3, which shows as "3.83".
    const double cpk = std::min(mean - lower, upper - mean) / (3 * sigma);
    const double cpLower = (mean - lower) / (3 * sigma);
    const double cpUpper = (upper - mean) / (3 * sigma);
    const double cp = (upper - lower) / (6 * sigma);
    // The distance from the first result's target, as a percentage of that target. A mean of 12.6
    // against 12.5 gives 0.80.
    auto deviation = [target](double value) { return std::fabs(value - target) / target * 100; };

    ui->lbl_OkFastenersCount->setText(QString::number(okCount));
    ui->lbl_TooHighCount->setText(QString::number(tooHighCount));
    ui->lbl_TooLowCount->setText(QString::number(tooLowCount));
    ui->lbl_OverallCount->setText(QString::number(n));
    // The cast avoids integer division: 3 OK results out of 4 show as 75.00.
    ui->lbl_OkFastenersCountPercentage->setText(fixed2(okCount * 100 / static_cast<double>(n)));
    ui->lbl_TooHighPercentage->setText(fixed2(tooHighCount * 100 / static_cast<double>(n)));
    ui->lbl_TooLowPercentage->setText(fixed2(tooLowCount * 100 / static_cast<double>(n)));
    ui->lbl_OverallPercentage->setText(fixed2(100));
    ui->lbl_AverageValue->setText(fixed2(mean));
    ui->lbl_AveragePercentage->setText(fixed2(deviation(mean)));
    ui->lbl_MaxValue->setText(fixed2(max));
    ui->lbl_MaxValuePercentage->setText(fixed2(deviation(max)));
    ui->lbl_MinValue->setText(fixed2(min));
    ui->lbl_MinValuePercentage->setText(fixed2(deviation(min)));
    ui->lbl_RangeValue->setText(fixed2(max - min));
    ui->lbl_StandardDeviation->setText(fixed2(sigma));
    ui->lbl_CPKValue->setText(fixed2(cpk));
    ui->lbl_CPValueLower->setText(fixed2(cpLower));
    ui->lbl_CPValueUpper->setText(fixed2(cpUpper));
    ui->lbl_CPValue->setText(fixed2(cp));

    // Selecting row 0 shows that row's difference at once. If nothing ends up selected, the
    // invalid index only clears the difference label.
    ui->tbl_FastenerData->selectRow(0);
    const QModelIndexList selected = ui->tbl_FastenerData->selectionModel()->selectedRows();
    on_tbl_FastenerData_clicked(selected.isEmpty() ? QModelIndex() : selected.first());

    // The histogram gets the same limits that the capability figures used.
    drawHistogram(upper, lower);
}

double dlg_Statistik::standardDeviation(double mean) {
    // One result gives 1 / 0 = inf times 0, not a number: there is no spread of one value.
    const double factor = 1.0 / (fastenerData.size() - 1);
    double squares = 0;
    for (const QXlib::QXlib_Fastenerdata& result : qAsConst(fastenerData)) {
        const double x = result.get_Torque() * k3;
        squares += (x - mean) * (x - mean);
    }
    return std::sqrt(factor * squares);
}

// Linear search on the store adapter id. The pointer points into fastenerData and stays valid only
// until the next setFastenerData replaces the vector.
QXlib::QXlib_Fastenerdata* dlg_Statistik::fastenerDataById(int id) {
    for (QXlib::QXlib_Fastenerdata& result : fastenerData) {
        if (static_cast<int>(result.get_StoreAdapter().id) == id) {
            return &result;
        }
    }
    return nullptr;
}

void dlg_Statistik::on_tbl_FastenerData_clicked(const QModelIndex& index) {
    // Cleared first so that every early return below leaves the label empty.
    ui->lbl_Difference->setText(QString());
    if (!index.isValid()) {
        return;
    }
    const QModelIndex source = fastenerDataProxy.mapToSource(index);
    // Column 0 of the source row holds the result's id, which links the visible row back to its
    // record in fastenerData.
    const QStandardItem* idItem = fastenerDataModel.item(source.row(), 0);
    if (idItem == nullptr) {
        return;
    }
    const QXlib::QXlib_Fastenerdata* result = fastenerDataById(idItem->data(Qt::EditRole).toInt());
    if (result == nullptr) {
        return;
    }
    const float target = static_cast<float>(result->joint.torque * k2);
    const float torque = static_cast<float>(result->get_Torque() * k3);
    // The difference is computed in float, from the same float target that targetOf yields.
    const float difference = std::fabs(target - torque);
    const double percent = static_cast<double>(difference) / static_cast<double>(target) * 100;
    ui->lbl_Difference->setText(fixed2(difference) + QStringLiteral(" (") + fixed2(percent) +
                                QStringLiteral("%)"));
}

void dlg_Statistik::on_btn_Ok_clicked() {
    clearContent();
}

void dlg_Statistik::closeEvent(QCloseEvent* event) {
    clearContent();
    QMainWindow::closeEvent(event);
}

// Empties the table and the plot only. The value labels and fastenerData keep the last evaluation
// until the next setFastenerData.
void dlg_Statistik::clearContent() {
    fastenerDataModel.Reset();
    ui->plt_Statistics->clearPlottables();
    ui->plt_Statistics->clearGraphs();
    ui->plt_Statistics->clearItems();
    ui->plt_Statistics->replot();
}

void dlg_Statistik::clearValueLabels() {
    for (QLabel* label : {ui->lbl_OkFastenersCount,
                          ui->lbl_TooHighCount,
                          ui->lbl_TooLowCount,
                          ui->lbl_OverallCount,
                          ui->lbl_OkFastenersCountPercentage,
                          ui->lbl_TooHighPercentage,
                          ui->lbl_TooLowPercentage,
                          ui->lbl_OverallPercentage,
                          ui->lbl_AverageValue,
                          ui->lbl_AveragePercentage,
                          ui->lbl_MaxValue,
                          ui->lbl_MaxValuePercentage,
                          ui->lbl_MinValue,
                          ui->lbl_MinValuePercentage,
                          ui->lbl_RangeValue,
                          ui->lbl_StandardDeviation,
                          ui->lbl_CPKValue,
                          ui->lbl_CPValueLower,
                          ui->lbl_CPValueUpper,
                          ui->lbl_CPValue,
                          ui->lbl_Difference}) {
        // The difference label is included, so after empty input no figure from an earlier set
        // remains.
        label->setText(QString());
    }
}
