// The histogram of the statistics window: the torques of the result list in classes between
// the lower and the upper specification limit, one class below and one above them.

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPen>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <cmath>

#include "dlg_Statistik.h"
#include "qcustomplot.h"
#include "ui_dlg_Statistik.h"

namespace {

// Class bounds between the limits: this many, the upper limit counted twice.
constexpr int kBoundCount = 10;
// Value ticks stay one per count up to this many results in the fullest class.
constexpr int kDenseTickLimit = 9;
// Limits closer to zero than this are taken as not set.
constexpr double kNoLimit = 0.001;

const QColor kBarColour(0, 142, 92);
constexpr int kBarAlpha = 200;
const QColor kGridColour(140, 140, 140);
const QColor kSubGridColour(80, 80, 80);
const QColor kBackgroundColour(220, 220, 220);

QString fixed2(double value) {
    return QString::number(value, 'f', 2);
}

void styleAxis(QCPAxis* axis) {
    const QPen black(Qt::black, 1);
    axis->setBasePen(black);
    axis->setTickPen(black);
    axis->setSubTickPen(black);
    axis->setTickLabelColor(Qt::black);
    axis->setUpperEnding(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
    QCPGrid* grid = axis->grid();
    grid->setPen(QPen(kGridColour, 1, Qt::DotLine));
    grid->setSubGridPen(QPen(kSubGridColour, 1, Qt::DotLine));
    grid->setSubGridVisible(true);
    grid->setZeroLinePen(Qt::NoPen);
}

// Fixed ticks with their own labels and no sub-ticks.
void setTicks(QCPAxis* axis, const QVector<double>& positions, const QVector<QString>& labels) {
    QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
    ticker->setTicks(positions, labels);
    ticker->setSubTickCount(0);
    axis->setTicker(ticker);
}

// The class bounds from lower to upper in nine equal steps, the steps added up one by one, and
// upper once more at the end. Equal limits give lower once: a step of 0 would never reach past
// upper.
QVector<double> classBounds(double lower, double upper) {
    QVector<double> bounds;
    const double step = (upper - lower) / (kBoundCount - 1);
    double v = lower;
    while (v <= upper) {
        bounds.append(v);
        const double next = v + step;
        if (!(next > v)) {
            break;
        }
        v = next;
    }
    bounds.append(upper);
    return bounds;
}

}  // namespace

void dlg_Statistik::drawHistogram(double upper, double lower) {
    QCustomPlot* plot = ui->plt_Statistics;
    styleAxis(plot->xAxis);
    styleAxis(plot->yAxis);
    QLinearGradient background(0, 0, 0, 350);
    background.setColorAt(0, kBackgroundColour);
    background.setColorAt(1, kBackgroundColour);
    plot->setBackground(QBrush(background));
    plot->axisRect()->setBackground(QBrush(background));

    if (-kNoLimit < upper && upper < kNoLimit && -kNoLimit < lower && lower < kNoLimit) {
        QMessageBox::critical(this, tr("Keine Spezifikationsgrenzen"),
                              tr("Für den gewählten Datensatz konnten keine Spezifikationsgrenzen erzeugt "
                                 "werden (möglicherweise Schraubfallbewertung nicht aktiviert). Das "
                                 "Balkendiagramm kann nicht angezeigt werden."),
                              QMessageBox::Ok);
        return;
    }

    const QVector<double> bounds = classBounds(lower, upper);
    const int m = bounds.size();
    const int classCount = m + 2;

    QVector<double> keys;
    for (int k = 1; k <= classCount; ++k) {
        keys.append(k);
    }
    QVector<QString> keyLabels;
    keyLabels.append(QStringLiteral("< ") + fixed2(lower));
    keyLabels.append(QStringLiteral(">= ") + fixed2(bounds[0]));
    for (int j = 1; j <= m - 2; ++j) {
        keyLabels.append(QStringLiteral("< ") + fixed2(bounds[j]));
    }
    if (m >= 2) {
        keyLabels.append(QStringLiteral("<= ") + fixed2(bounds[m - 1]));
    }
    keyLabels.append(QStringLiteral("> ") + fixed2(upper));

    QVector<double> counts(classCount, 0);
    int maxCount = 0;
    for (const QXlib::QXlib_Fastenerdata& result : qAsConst(fastenerData)) {
        const double a = std::fabs(result.get_Torque() / 1000.0);
        int cls = 0;
        if (a < bounds[0]) {
            cls = 0;
        } else if (a > bounds[m - 1]) {
            cls = m + 1;
        } else {
            int j = 0;
            while (bounds[j] < a) {
                ++j;
            }
            cls = j + 1;
        }
        counts[cls] += 1;
        if (counts[cls] > maxCount) {
            maxCount = static_cast<int>(counts[cls]);
        }
    }

    int step = 1;
    int top = maxCount + 1;
    if (maxCount > kDenseTickLimit) {
        step = maxCount / 5;
        top = maxCount + step;
    }
    QVector<double> valueTicks;
    QVector<QString> valueLabels;
    for (int tick = 1; tick <= top; tick += step) {
        valueTicks.append(tick);
        valueLabels.append(QString::number(tick));
    }

    setTicks(plot->xAxis, keys, keyLabels);
    setTicks(plot->yAxis, valueTicks, valueLabels);

    auto* bars = new QCPBars(plot->xAxis, plot->yAxis);
    bars->setWidth(9.0 / classCount);
    bars->setData(keys, counts, true);
    bars->setPen(QPen(kBarColour));
    QColor fill = kBarColour;
    fill.setAlpha(kBarAlpha);
    bars->setBrush(QBrush(fill, Qt::SolidPattern));

    plot->rescaleAxes();
    plot->yAxis->setRange(0, top);
    plot->xAxis->setRange(0, classCount + 12.0 / classCount);
    plot->replot();
}
