#pragma once
// The column menu of the item views: one checkable entry per column of the view, with which
// the user shows and hides columns, plus sub-menus and plain command entries. A click on a
// column entry toggles it and leaves the menu open, so several columns can be switched in one
// go; plain entries, sub-menu entries and the keyboard close it as usual. Every entry carries
// data for the owner's handler: a column number, or by default the menu's name.

#include <QMenu>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;
class QAction;
class QHeaderView;
class QMouseEvent;
class QTableView;
class QTreeView;

class hlp_ContextMenu : public QMenu {
    Q_OBJECT

public:
    explicit hlp_ContextMenu(const QString& name);

    // Removes every entry.
    void clearMenu();
    // Appends an entry. A non-plain entry keeps the menu open when clicked. Its data is the
    // given value, or the menu's name when the value is invalid.
    QAction* addMenuAction(const QString& text, bool plain, bool checkable, const QVariant& data);
    // Appends a sub-menu with one plain entry per text, each carrying the menu's name.
    void addSubMenu(const QString& title, const QStringList& entries);
    // One checkable column entry per model column but the last (a blank filler), checked
    // while the view shows the column; its data is the column number.
    void createActionsFromView(QTableView* view);
    void createActionsFromView(QTreeView* view);

    // Enables or disables every entry of the widget whose text equals the text.
    static void setActionEnabled(QWidget* menu, const QString& text, bool enabled);

    void setVisible(bool visible) override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void addColumnActions(const QAbstractItemModel* model, const QHeaderView* header, const char* caller,
                          int line);

    bool keepOpen = false;
    QSet<QAction*> stayOpenActions;
    QString name;
};
