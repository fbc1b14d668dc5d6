#pragma once

// An on/off switch: a checkable button painted as a track with a sliding knob. The program sets
// its state with setValue(), which tells nobody; every toggle by the user (mouse, or Space when
// it has the focus) is announced by valueChanged() with the new state.

#include <QAbstractButton>

class SwitchButton : public QAbstractButton {
    Q_OBJECT
public:
    // Square: a rectangular track and knob; Round: a pill-shaped track with a round knob.
    enum Style { Square = 0, Round = 1 };
    Q_ENUM(Style)

    explicit SwitchButton(QWidget* parent = nullptr, Style style = Round);
    ~SwitchButton() override;

    Style switchStyle() const { return style_; }
    bool value() const { return isChecked(); }
    // Sets the state without emitting valueChanged().
    void setValue(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void valueChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
};
