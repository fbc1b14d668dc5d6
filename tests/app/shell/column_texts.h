#pragma once
// Whether the columns of an item view show their texts whole: each header text and each cell
// text the view shows, measured at the font it is drawn with, against the room the style gives
// it in its column (the section's label rectangle; the cell's text rectangle less the text
// margins the style keeps on both sides). A text that needs more is drawn cut or elided.

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <string>
#include <vector>

namespace columntexts {

// The widest line of a text, blanks at a line's end left out as text layouts leave them out (item
// views break lines at the line separator their delegates put for a line feed).
inline int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    const QString lines = QString(text).replace(QChar::LineSeparator, QLatin1Char('\n'));
    for (QString line : lines.split(QLatin1Char('\n'))) {
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

inline QHeaderView* horizontalHeaderOf(QAbstractItemView* view) {
    if (auto* table = qobject_cast<QTableView*>(view)) {
        return table->horizontalHeader();
    }
    return qobject_cast<QTreeView*>(view)->header();
}

inline std::string shown(const QString& text) {
    return QString(text)
        .replace(QLatin1Char('\n'), QLatin1Char('|'))
        .replace(QChar::LineSeparator, QLatin1Char('|'))
        .toStdString();
}

// One line per header text that its section cannot hold.
inline std::vector<std::string> cutHeaderTexts(QHeaderView* header, const std::string& where) {
    std::vector<std::string> cuts;
    const QAbstractItemModel* model = header->model();
    for (int section = 0; section < header->count(); ++section) {
        const QString text = model->headerData(section, header->orientation()).toString();
        if (header->isSectionHidden(section) || text.trimmed().isEmpty()) {
            continue;
        }
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, header->sectionSize(section), header->height());
        option.section = section;
        option.text = text;
        option.orientation = header->orientation();
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section) {
            option.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                                       ? QStyleOptionHeader::SortUp
                                       : QStyleOptionHeader::SortDown;
        }
        const int room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
        const int needed = widestLine(header->fontMetrics(), text);
        if (needed > room) {
            cuts.push_back(where + " header \"" + shown(text) + "\" needs " + std::to_string(needed) +
                           " px, has " + std::to_string(room));
        }
    }
    return cuts;
}

// The delegate's own option of a cell, as the view draws it.
class CellOption : public QStyledItemDelegate {
public:
    QStyleOptionViewItem of(const QAbstractItemView* view, const QModelIndex& index) const {
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        option.fontMetrics = view->fontMetrics();
        // Views write numbers without group separators.
        option.locale = view->locale();
        option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
        option.rect = view->visualRect(index);
        const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
        initStyleOption(&option, index);
        return option;
    }
};

// One line per cell text (of every row the view shows: a tree's rows under expanded rows) that
// its column cannot hold on one line.
inline std::vector<std::string> cutCellTexts(QAbstractItemView* view, const std::string& where) {
    std::vector<std::string> cuts;
    const QAbstractItemModel* model = view->model();
    const QHeaderView* header = horizontalHeaderOf(view);
    auto* tree = qobject_cast<QTreeView*>(view);
    const CellOption cellOption;
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    std::vector<QModelIndex> parents = {QModelIndex()};
    while (!parents.empty()) {
        const QModelIndex parent = parents.back();
        parents.pop_back();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                if (header->isSectionHidden(column) || index.data().toString().isEmpty()) {
                    continue;
                }
                const QStyleOptionViewItem option = cellOption.of(view, index);
                const int room =
                    view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view).width() -
                    2 * margin;
                const int needed = widestLine(QFontMetrics(option.font), option.text);
                if (needed > room) {
                    cuts.push_back(where + " cell \"" + shown(option.text) + "\" needs " +
                                   std::to_string(needed) + " px, has " + std::to_string(room));
                }
            }
            const QModelIndex first = model->index(row, 0, parent);
            if (tree != nullptr && tree->isExpanded(first)) {
                parents.push_back(first);
            }
        }
    }
    return cuts;
}

// Both, under the view's object name.
inline std::vector<std::string> cutTexts(QAbstractItemView* view) {
    const std::string where = view->objectName().toStdString();
    std::vector<std::string> cuts = cutHeaderTexts(horizontalHeaderOf(view), where);
    for (std::string& cut : cutCellTexts(view, where)) {
        cuts.push_back(std::move(cut));
    }
    return cuts;
}

// What a user sees of a header: per section its place, visibility and width (the stretched
// last section's width follows the view), and with `withSorting` the sort indicator.
inline std::string shownLayout(const QHeaderView* header, bool withSorting = false) {
    std::string shown;
    for (int section = 0; section < header->count(); ++section) {
        shown += std::to_string(section) + "@" + std::to_string(header->visualIndex(section));
        if (header->isSectionHidden(section)) {
            shown += " hidden";
        } else if (header->visualIndex(section) != header->count() - 1) {
            shown += " " + std::to_string(header->sectionSize(section));
        }
        shown += "; ";
    }
    if (withSorting) {
        shown += "sorted by " + std::to_string(header->sortIndicatorSection()) +
                 (header->sortIndicatorOrder() == Qt::AscendingOrder ? " ascending" : " descending");
    }
    return shown;
}

}  // namespace columntexts
