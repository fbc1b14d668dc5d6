#pragma once
// Every text a user can read in a widget tree, a menu or an item model, each with the place it
// was found, and the check that none of them is a German source text of the catalogues unless
// the language rightly keeps it.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QString>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBox>
#include <QWidget>
#include <QXmlStreamReader>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace textwalk {

struct ShownText {
    QString where;
    QString text;
};

class TextWalk {
public:
    // The root and every widget below it; `name` heads the place of each text.
    void widgets(QWidget& root, const QString& name) {
        visitWidget(root, name);
        for (QWidget* widget : root.findChildren<QWidget*>()) {
            visitWidget(*widget, name);
        }
    }
    void menu(const QMenu& menu, const QString& where) {
        if (!menu.title().isEmpty()) {
            add(where + QStringLiteral(" title"), menu.title());
        }
        for (QAction* action : menu.actions()) {
            action_(*action, where);
            if (action->menu() != nullptr) {
                this->menu(*action->menu(), where + QStringLiteral(" > ") + action->text());
            }
        }
    }
    // The model's column headers and the texts and tool tips of all its cells.
    void model(const QAbstractItemModel& model, const QString& where) {
        for (int column = 0; column < model.columnCount(); ++column) {
            add(where + QStringLiteral(" header %1").arg(column),
                model.headerData(column, Qt::Horizontal).toString());
        }
        cells(model, QModelIndex(), where);
    }
    // A text shown somewhere else (a box, a title set at opening).
    void add(const QString& where, const QString& text) {
        if (!text.isEmpty()) {
            texts_.push_back({where, text});
        }
    }

    const std::vector<ShownText>& texts() const { return texts_; }
    // The places whose text begins with this name.
    bool saw(const QString& name) const {
        for (const ShownText& shown : texts_) {
            if (shown.where.startsWith(name)) {
                return true;
            }
        }
        return false;
    }

private:
    static QString placeOf(const QWidget& widget, const QString& root) {
        const QString name = widget.objectName().isEmpty()
                                 ? QStringLiteral("<%1>").arg(QLatin1String(widget.metaObject()->className()))
                                 : widget.objectName();
        return root + QLatin1Char('/') + name;
    }
    static bool insideComboBox(const QWidget& widget) {
        for (const QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (qobject_cast<const QComboBox*>(up) != nullptr) {
                return true;
            }
        }
        return false;
    }

    void visitWidget(QWidget& widget, const QString& root) {
        const QString where = placeOf(widget, root);
        add(where + QStringLiteral(" window title"), widget.windowTitle());
        add(where + QStringLiteral(" tool tip"), widget.toolTip());
        if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            add(where, button->text());
        }
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            add(where, label->text());
        }
        if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
            add(where, group->title());
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(where + QStringLiteral(" tab %1").arg(i), tabs->tabText(i));
                add(where + QStringLiteral(" tab %1 tool tip").arg(i), tabs->tabToolTip(i));
            }
        }
        if (auto* box = qobject_cast<QToolBox*>(&widget)) {
            for (int i = 0; i < box->count(); ++i) {
                add(where + QStringLiteral(" item %1").arg(i), box->itemText(i));
                add(where + QStringLiteral(" item %1 tool tip").arg(i), box->itemToolTip(i));
            }
        }
        if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                add(where + QStringLiteral(" item %1").arg(i), combo->itemText(i));
            }
        }
        if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
            add(where + QStringLiteral(" placeholder"), edit->placeholderText());
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
            add(where + QStringLiteral(" placeholder"), edit->placeholderText());
        }
        if (auto* edit = qobject_cast<QTextEdit*>(&widget)) {
            add(where + QStringLiteral(" placeholder"), edit->placeholderText());
        }
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget)) {
            add(where + QStringLiteral(" special value"), spin->specialValueText());
        }
        if (auto* spin = qobject_cast<QSpinBox*>(&widget)) {
            add(where + QStringLiteral(" prefix"), spin->prefix());
            add(where + QStringLiteral(" suffix"), spin->suffix());
        }
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(&widget)) {
            add(where + QStringLiteral(" prefix"), spin->prefix());
            add(where + QStringLiteral(" suffix"), spin->suffix());
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
            // A header shows its view's model, a combo box's list the combo's items.
            if (qobject_cast<QHeaderView*>(view) == nullptr && !insideComboBox(*view) &&
                view->model() != nullptr) {
                model(*view->model(), where);
            }
        }
        if (auto* menu = qobject_cast<QMenu*>(&widget)) {
            this->menu(*menu, where);
        } else {
            for (QAction* action : widget.actions()) {
                action_(*action, where);
            }
        }
    }
    void action_(const QAction& action, const QString& where) {
        if (action.isSeparator()) {
            return;
        }
        add(where + QStringLiteral(" entry"), action.text());
        if (action.toolTip() != QString(action.text()).remove(QLatin1Char('&'))) {
            add(where + QStringLiteral(" entry tool tip"), action.toolTip());
        }
    }
    void cells(const QAbstractItemModel& model, const QModelIndex& parent, const QString& where) {
        for (int row = 0; row < model.rowCount(parent); ++row) {
            for (int column = 0; column < model.columnCount(parent); ++column) {
                const QModelIndex index = model.index(row, column, parent);
                const QString place = where + QStringLiteral(" cell %1,%2").arg(row).arg(column);
                add(place, index.data(Qt::DisplayRole).toString());
                add(place + QStringLiteral(" tool tip"), index.data(Qt::ToolTipRole).toString());
                if (column == 0) {
                    cells(model, index, place);
                }
            }
        }
    }

    std::vector<ShownText> texts_;
};

// The source texts of a catalogue file (every message still in the code).
inline std::set<QString> sourceTexts(const QString& path) {
    std::set<QString> sources;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return sources;
    }
    QXmlStreamReader xml(&file);
    QString source;
    bool gone = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            source.clear();
            gone = false;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QStringLiteral("type"));
            gone = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !gone) {
            sources.insert(source);
        }
    }
    return sources;
}

// The finished translations of a catalogue file that differ from their source: texts of that
// language, even where one of them happens to be spelt like a German source of another message.
inline std::set<QString> translatedTexts(const QString& path) {
    std::set<QString> translations;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return translations;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            const QString translation = xml.readElementText();
            if (finished && translation != source) {
                translations.insert(translation);
            }
        }
    }
    return translations;
}

// A tool tip as the user reads it: without the bold and colour markup around the text.
inline QString withoutOuterMarkup(QString text) {
    static const QRegularExpression leading(QStringLiteral("^(\\s*<[^>]*>)+"));
    static const QRegularExpression trailing(QStringLiteral("(<[^>]*>\\s*)+$"));
    return text.remove(leading).remove(trailing);
}

// A column header as the column menus list it: on one line.
inline QString oneLine(QString text) {
    text.remove(QStringLiteral("-\n"));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// What a language rightly shows although a German source is spelt alike: the sources it keeps,
// their one-line forms (column menus), and its own translations of other sources.
struct KeptTexts {
    std::set<QString> kept;
    std::set<QString> translations;

    KeptTexts(const std::set<std::string>& allowed, std::set<QString> translated)
        : translations(std::move(translated)) {
        for (const std::string& text : allowed) {
            kept.insert(QString::fromStdString(text));
            kept.insert(oneLine(QString::fromStdString(text)));
        }
    }
    bool contains(const QString& text) const {
        return kept.count(text) != 0 || translations.count(text) != 0;
    }
};

// Every shown text that is a German source the language does not rightly show, as
// "place: «text»".
inline std::vector<std::string> germanSourcesShown(const std::vector<ShownText>& texts,
                                                   const std::set<QString>& sources, const KeptTexts& kept) {
    std::vector<std::string> found;
    for (const ShownText& shown : texts) {
        for (const QString& candidate : {shown.text, withoutOuterMarkup(shown.text)}) {
            if (sources.count(candidate) != 0 && !kept.contains(candidate)) {
                found.push_back(shown.where.toStdString() + ": \u00ab" + candidate.toStdString() + "\u00bb");
                break;
            }
        }
    }
    return found;
}

}  // namespace textwalk
