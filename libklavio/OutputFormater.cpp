/*
 * Renders a wrench reading through an output template. scanTemplate splits the template into its
 * non-empty lines and hands each one to scanLine, which walks the line once and reports
 * placeholders, escapes and plain characters to a TemplateSink. formatPreview pairs that walk with
 * a PreviewSink that appends every piece to one string. A value the reading lacks shows as n/a.
 */
#include "OutputFormater.h"

#include <QLocale>
#include <QStringList>

#include "TemplateScanner.h"

namespace VirtualKeyboard {

namespace {

// Shown for every value the reading does not carry.
const char* const NA = "n/a";

const QChar kPercent = QLatin1Char('%');
const QChar kAsterisk = QLatin1Char('*');
const QChar kLineFeed = QLatin1Char('\n');

QString missing() {
    return QString::fromLatin1(NA);
}

// The user's regional number format, fixed point with four decimals and group separators.
QString toQString(const std::optional<float>& value) {
    if (!value)
        return missing();
    // A torque of 8.56f reads back as 8.5600 in an English locale; the float passes through double
    // first, and rounding to four places hides the extra digits that brings.
    return QLocale::system().toString(static_cast<double>(*value), 'f', 4);
}

QString toQString(const std::optional<QString>& text) {
    return text ? *text : missing();
}

// The counter is written the same way in every locale: base 10, no grouping.
QString toQString(const std::optional<qint32>& counter) {
    return counter ? QString::number(*counter) : missing();
}

void scanLine(const WrenchData& data, const QString& line, TemplateSink& sink) {
    const int length = line.size();
    int i = 0;
    while (i < length) {
        const QChar c = line.at(i);
        if (c == kPercent) {
            if (i + 1 == length) {
                sink.character(kPercent);
                break;
            }
            const QChar n = line.at(i + 1);
            // A null QChar stands in past the end of the line, so a "%t" that closes a line falls
            // to the plain torque branch.
            const QChar after = i + 2 < length ? line.at(i + 2) : QChar();
            if (n == QLatin1Char('t')) {
                if (after == QLatin1Char('t')) {
                    sink.valueText(toQString(data.targetTorque));
                    // Three characters are consumed for %tt and %ta; for "%tx" only two, so the x
                    // is scanned again as ordinary text.
                    i += 3;
                } else if (after == QLatin1Char('a')) {
                    sink.valueText(toQString(data.targetAngle));
                    i += 3;
                } else {
                    sink.valueText(toQString(data.torque));
                    i += 2;
                }
                continue;
            }
            if (n == QLatin1Char('a'))
                sink.valueText(toQString(data.angle));
            else if (n == QLatin1Char('u'))
                sink.valueText(toQString(data.unit));
            else if (n == QLatin1Char('r'))
                sink.valueText(toQString(data.result));
            else if (n == QLatin1Char('c'))
                sink.valueText(toQString(data.counter));
            else
                sink.character(kPercent);  // the character after it is dropped
            // The percent sign and its follower are consumed together, so "%%" gives a single
            // percent sign.
            i += 2;
        } else if (c == kAsterisk) {
            if (i + 1 == length) {
                sink.loneAsterisk();
                break;
            }
            sink.escape(line.at(i + 1));
            i += 2;
        } else {
            sink.character(c);
            i += 1;
        }
    }
    // Called once per scanned line, and scanned lines are never empty, so a template with n
    // non-empty lines gets n line ends.
    sink.lineEnd();
}

class PreviewSink : public TemplateSink {
public:
    // Three characters per template character is only a starting size; a longer result simply
    // grows the string.
    explicit PreviewSink(int templateLength) { text_.reserve(3 * templateLength); }
    void valueText(const QString& text) override { text_ += text; }
    void character(QChar c) override { text_ += c; }
    void escape(QChar) override { text_ += kAsterisk; }
    void loneAsterisk() override { text_ += kAsterisk; }
    void lineEnd() override { text_ += kLineFeed; }
    QString take() { return std::move(text_); }

private:
    QString text_;
};

}  // namespace

void scanTemplate(const WrenchData& data, const QString& formatTemplate, TemplateSink& sink) {
    const QStringList lines = formatTemplate.split(kLineFeed, Qt::SkipEmptyParts);
    for (const QString& line : lines) scanLine(data, line, sink);
}

QString formatPreview(const WrenchData& data, const QString& formatTemplate) {
    PreviewSink sink(formatTemplate.size());
    scanTemplate(data, formatTemplate, sink);
    return sink.take();
}

}  // namespace VirtualKeyboard
