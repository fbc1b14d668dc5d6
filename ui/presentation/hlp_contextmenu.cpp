#include "presentation/hlp_contextmenu.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QTreeView>
#include <QtDebug>

namespace {

// The file named in the diagnostic line: its name only, not where it was built.
const char* const kSourceFileName = "hlp_contextmenu.cpp";

// Header texts break long words with "-\n" and put words on two lines with "\n"; a menu entry
// shows them on one line.
QString oneLine(QString headerText) {
    headerText.remove(QStringLiteral("-\n"));
    headerText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return headerText;
}

}  // namespace

hlp_ContextMenu::hlp_ContextMenu(const QString& name) : QMenu(nullptr), name(name) {}

void hlp_ContextMenu::clearMenu() {
    clear();
    stayOpenActions.clear();
}

QAction* hlp_ContextMenu::addMenuAction(const QString& text, bool plain, bool checkable,
                                        const QVariant& data) {
    QAction* action = addAction(text);
    if (!plain) {
        stayOpenActions.insert(action);
    }
    action->setCheckable(checkable);
    action->setData(data.isValid() ? data : QVariant(name));
    return action;
}

void hlp_ContextMenu::addSubMenu(const QString& title, const QStringList& entries) {
    QMenu* subMenu = addMenu(title);
    for (const QString& entry : entries) {
        subMenu->addAction(entry)->setData(name);
    }
}

void hlp_ContextMenu::createActionsFromView(QTableView* view) {
    addColumnActions(view != nullptr ? view->model() : nullptr,
                     view != nullptr ? view->horizontalHeader() : nullptr, Q_FUNC_INFO, __LINE__);
}

void hlp_ContextMenu::createActionsFromView(QTreeView* view) {
    addColumnActions(view != nullptr ? view->model() : nullptr, view != nullptr ? view->header() : nullptr,
                     Q_FUNC_INFO, __LINE__);
}

// One checkable entry per column but the last, checked while the view shows that column. A view
// without a model is reported with the caller's own function and line.
void hlp_ContextMenu::addColumnActions(const QAbstractItemModel* model, const QHeaderView* header,
                                       const char* caller, int line) {
    if (model == nullptr) {
        qDebug() << "The provided view has no model in function:" << caller << "File:" << kSourceFileName
                 << "Line:" << line;
        return;
    }
    for (int column = 0; column < model->columnCount() - 1; ++column) {
        QAction* action = addMenuAction(oneLine(model->headerData(column, Qt::Horizontal).toString()), false,
                                        true, QVariant(column));
        action->setChecked(!header->isSectionHidden(column));
    }
}

void hlp_ContextMenu::setActionEnabled(QWidget* menu, const QString& text, bool enabled) {
    if (menu == nullptr) {
        return;
    }
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            action->setEnabled(enabled);
        }
    }
}

void hlp_ContextMenu::setVisible(bool visible) {
    // The hide request that follows a click on a column entry is dropped once.
    if (keepOpen) {
        keepOpen = false;
        return;
    }
    QMenu::setVisible(visible);
}

void hlp_ContextMenu::mouseReleaseEvent(QMouseEvent* event) {
    // Only an entry that the release triggers asks the menu to hide; a disabled one does not.
    QAction* action = actionAt(event->localPos().toPoint());
    if (action != nullptr && action->isEnabled() && stayOpenActions.contains(action)) {
        keepOpen = true;
    }
    QMenu::mouseReleaseEvent(event);
    // The hide request of a triggered entry came within the call. A release that QMenu took for
    // no click (the release of the button that opened the menu) asked for none: the flag must
    // not outlive it and swallow the next close (Escape, a command entry).
    keepOpen = false;
}
