#include "SwitchButton.h"

#include <QPainter>
#include <QPainterPath>

SwitchButton::SwitchButton(QWidget* parent, Style style) : QAbstractButton(parent), style_(style) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // clicked() comes only from the user (mouse or keyboard), never from setChecked().
    connect(this, &QAbstractButton::clicked, this, &SwitchButton::valueChanged);
}

SwitchButton::~SwitchButton() = default;

void SwitchButton::setValue(bool on) {
    setChecked(on);
}

QSize SwitchButton::sizeHint() const {
    return {52, 26};
}

QSize SwitchButton::minimumSizeHint() const {
    return sizeHint();
}

void SwitchButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = style_ == Round ? track.height() / 2 : 3;

    QColor trackColor = isChecked() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid);
    if (!isEnabled())
        trackColor = pal.color(QPalette::Disabled, QPalette::Mid);
    p.setPen(Qt::NoPen);
    p.setBrush(trackColor);
    p.drawRoundedRect(track, radius, radius);

    const qreal knobSize = track.height() - 4;
    const qreal knobX = isChecked() ? track.right() - 2 - knobSize : track.left() + 2;
    const QRectF knob(knobX, track.top() + 2, knobSize, knobSize);
    p.setBrush(pal.color(QPalette::Base));
    const qreal knobRadius = style_ == Round ? knobSize / 2 : 2;
    p.drawRoundedRect(knob, knobRadius, knobRadius);

    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(pal.color(QPalette::Highlight).darker(), 1, Qt::DotLine));
        p.drawRoundedRect(track.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
}
