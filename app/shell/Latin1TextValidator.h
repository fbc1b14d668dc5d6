#pragma once

// The wrench keeps some texts as single bytes (ident numbers, the 846 passwords): a line edit for
// such a text takes only characters up to U+00FF, so every character it shows is one byte on the
// wrench. Input with another character is refused and the text stays as it was.

#include <QValidator>

class Latin1TextValidator : public QValidator {
public:
    explicit Latin1TextValidator(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int& /*position*/) const override {
        for (const QChar character : input) {
            if (character.unicode() > 0xFF) {
                return Invalid;
            }
        }
        return Acceptable;
    }
};
