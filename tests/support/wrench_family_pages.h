#pragma once
// The family pages of the wrench tab, typed from their description as tables: one FamilyPage
// per page of the two family stacks, and the checks that every family page runs over its
// tables (widget rows, layout rows, range rows, combo rows, the focus order and the
// "overwrite, retranslate, compare" round). Each family keeps its tables in its own source
// file (wrench_pages_<family>.cpp); a page not built yet has only its page row.

#include <QMargins>
#include <QSize>
#include <QSizePolicy>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

#include "support/main_window_objects.h"

class QWidget;

namespace testsupport {
namespace wrenchpages {

// The quoted style sheets of the wrench pages, byte for byte.
namespace styles {
extern const char* const kTab;
extern const char* const kG28;
extern const char* const kG24;
extern const char* const kGtl;
extern const char* const kHover1;
extern const char* const kHover2;
extern const char* const kBlack1;  // "color: rgb(0, 0, 0);"
extern const char* const kBlack2;  // "color:rgb(0, 0, 0)"
extern const char* const kBlack3;  // "color:rgb(0,0,0)"
}  // namespace styles

// Where a widget or a layout stands in its layout: a grid cell with its span, or a position
// among the items of a box layout (spacers count).
struct Place {
    QString layout;
    int row = -1;
    int column = -1;
    int rowSpan = 1;
    int columnSpan = 1;
    int boxIndex = -1;
};

// One widget of a page. Unset optionals are not checked; min/max default to Qt's own limits.
struct WidgetRow {
    WidgetRow(const char* name, const char* className);

    WidgetRow& grid(const char* layout, int row, int column, int columnSpan = 1, int rowSpan = 1);
    WidgetRow& box(const char* layout, int index);
    WidgetRow& fixed(int w, int h);
    WidgetRow& size(int minW, int minH, int maxW, int maxH);
    WidgetRow& policy(QSizePolicy::Policy h, QSizePolicy::Policy v, int hStretch = 0, int vStretch = 0);
    // Effective font: point size 10, bold or not.
    WidgetRow& bold();
    WidgetRow& normal();
    WidgetRow& style(const char* sheet);
    WidgetRow& text(const char* text);
    WidgetRow& align(Qt::Alignment alignment);
    WidgetRow& disabled();
    WidgetRow& checkable();
    WidgetRow& autoRaise();
    // A picture under ":/picture/Pictures/" at the icon size.
    WidgetRow& icon(const char* picture, int w, int h);

    QString name;
    QString className;
    const char* objectName;
    const char* classNameLatin1;
    Place place;
    QSize minimum{0, 0};
    QSize maximum{16777215, 16777215};
    std::optional<QSizePolicy> sizePolicy;
    std::optional<bool> isBold;
    QString styleSheet;
    std::optional<QString> textValue;
    std::optional<Qt::Alignment> alignment;
    bool enabled = true;
    bool isCheckable = false;
    bool isAutoRaise = false;
    QString iconPicture;
    QSize iconSize;
};

struct SpacerRow {
    Place place;  // layout and cell or box position
    int width;
    int height;
    QSizePolicy::Policy horizontal;
    QSizePolicy::Policy vertical;
};

// One layout of a page: its owner is the widget it is set on, or the layout it is nested in.
struct LayoutRow {
    const char* name;
    const char* className;
    const char* owner;
    int spacing;                 // vertical spacing of a grid
    int horizontalSpacing = -1;  // a grid's horizontal spacing; -1: same as spacing
    QMargins margins;
    Place place = {};  // for a nested layout: its place in the owner
};

// A spin box's or double spin box's range; decimals -1 for a QSpinBox.
struct RangeRow {
    const char* name;
    double minimum;
    double maximum;
    double singleStep;
    int decimals;
    double value;
    const char* suffix = "";
};

struct ComboRow {
    const char* name;
    QStringList items;
};

struct FamilyPage {
    const char* pageName;
    std::vector<FormObject> objects;  // the page first, then every named widget and layout
    std::vector<WidgetRow> widgets;   // creation order
    std::vector<LayoutRow> layouts;
    std::vector<SpacerRow> spacers;
    std::vector<RangeRow> ranges;
    std::vector<ComboRow> combos;
    QStringList focusOrder;
    QStringList otherTexts;  // translatable texts that are neither widget texts nor combo items
};

// A page with its widget and layout rows; its objects are the page, the widgets and the
// layouts. The other tables are filled in afterwards.
FamilyPage makePage(const char* pageName, std::vector<WidgetRow> widgets = {},
                    std::vector<LayoutRow> layouts = {});

// The pages of stk_DirectSettingsDisplay and of stk_WrenchParametersDisplay, in stack order.
const FamilyPage& directSettings847();
const FamilyPage& directSettings356();
const FamilyPage& directSettings846();
const FamilyPage& directSettings874();
const FamilyPage& directSettingsRavenquill();
const FamilyPage& wrenchParameters847();
const FamilyPage& wrenchParameters35QK2();
const FamilyPage& wrenchParameters846();
const FamilyPage& wrenchParameters874();
const FamilyPage& wrenchParametersRavenquill();

std::vector<const FamilyPage*> directSettingsPages();
std::vector<const FamilyPage*> wrenchParameterPages();
std::vector<const FamilyPage*> allFamilyPages();

// Every translatable text of a page: the non-empty widget texts, the combo items and the
// other texts, once per occurrence.
QStringList translatableTexts(const FamilyPage& page);

// --- Checks (each reports through GoogleTest) ------------------------------------------------

void expectWidgetRows(QWidget* page, const FamilyPage& table);
void expectLayoutRows(QWidget* page, const FamilyPage& table);
void expectSpacerRows(QWidget* page, const FamilyPage& table);
void expectRangeRows(QWidget* page, const FamilyPage& table);
void expectComboRows(QWidget* page, const FamilyPage& table);
// Object names along the focus chain from the page while the widget is a descendant of it,
// keeping widgets that take Tab focus and have no focus proxy.
QStringList focusOrder(QWidget* page);
// The text a row compares: a label's or button's text, a group box's title; null otherwise.
QString widgetText(const QWidget* widget);

// Everything a language switch must keep: item counts, items with their data, current
// indexes, values, typed texts, enabled and checked states.
struct PageState {
    QStringList lines;
};
PageState captureState(QWidget* page);
// Writes "x" into every text of the page (labels, buttons, group titles) and moves every box
// off its value.
void overwriteEverything(QWidget* page);
// After a retranslation: every row's text is the table's again, and what captureState saw is kept.
void expectTextsRestored(QWidget* page, const FamilyPage& table);

}  // namespace wrenchpages
}  // namespace testsupport
