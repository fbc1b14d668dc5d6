/*
 * Describes the wrench family pages as tables and checks built page widgets against them with
 * gtest. The WidgetRow builder calls fill in one widget's expected class, layout place, sizes,
 * policy, font, style sheet, text, alignment and button flags. makePage gathers these rows and the
 * layout rows into a FamilyPage and derives its object list. The expect functions find each named
 * object under a page and compare it with its row; places are compared as the text describe
 * produces, so grid and box positions print readably on failure. captureState, overwriteEverything
 * and expectTextsRestored let a test take a snapshot of a page, write over every named widget, and
 * then check that texts and combo items match the tables again.
 */
#include "support/wrench_family_pages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>

#include "support/qt_print.h"

namespace testsupport {
namespace wrenchpages {

namespace styles {
// Shared head of the group box sheets; expectWidgetRows compares style sheets as exact strings, so
// every space and newline here counts.
#define QUELVIX_GROUP_BOX_HEAD                                                   \
    "QGroupBox {\n"                                                              \
    "    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"        \
    "                                      stop: 0 #E0E0E0, stop: 1 #FFFFFF);\n" \
    "    border: 1px solid gray;\n"                                              \
    "    border-radius: 5px;\n"                                                  \
    "    margin-top: 3ex; /* leave space at the top for the title */\n"          \
    "}\n\n"

const char* const kTab =
    "QTabWidget{\nbackground-color: rgb(176, 176, 176);\n}\n\nQTabBar::tab { height: 25px; width: 180px; "
    "}\n\n" QUELVIX_GROUP_BOX_HEAD
    "QGroupBox::title {\n    subcontrol-origin: margin;\n    left: 10px;\n    padding: 0 3px 0 3px;\n}\n";
// kG28 and kG24 differ only in the title's left offset; kGtl places the title with
// subcontrol-position instead.
const char* const kG28 = QUELVIX_GROUP_BOX_HEAD
    "QGroupBox::title {\n    subcontrol-origin: margin;\n    left: 28px;\n    padding: 0 3px 0 3px;\n}";
const char* const kG24 = QUELVIX_GROUP_BOX_HEAD
    "QGroupBox::title {\n    subcontrol-origin: margin;\n    left: 24px;\n    padding: 0 3px 0 3px;\n}";
const char* const kGtl = QUELVIX_GROUP_BOX_HEAD
    "QGroupBox::title {\n    subcontrol-origin: margin;\n"
    "    subcontrol-position: top left; /* position at the top center */\n    padding: 0 3px;\n}";
// kHover1 and kHover2, like kBlack1 to kBlack3, differ only in spacing; each must match some
// widget's sheet character for character.
const char* const kHover1 =
    "QToolButton:hover {\nbackground-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "                                      stop: 0 #E0E0E0, stop: 1 #FFFFFF);\nborder-radius: 5px\n}";
const char* const kHover2 =
    "QToolButton:hover{\nbackground-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,\n"
    "                                      stop: 0 #E0E0E0, stop: 1 #FFFFFF);\nborder-radius: 5px\n}";
const char* const kBlack1 = "color: rgb(0, 0, 0);";
const char* const kBlack2 = "color:rgb(0, 0, 0)";
const char* const kBlack3 = "color:rgb(0,0,0)";
#undef QUELVIX_GROUP_BOX_HEAD
}  // namespace styles

// --- Rows ------------------------------------------------------------------------------------

WidgetRow::WidgetRow(const char* objectName, const char* classNameOf)
    : name(QString::fromLatin1(objectName)),
      className(QString::fromLatin1(classNameOf)),
      objectName(objectName),
      classNameLatin1(classNameOf) {}

// The arguments give the column span before the row span, while Place stores rowSpan before
// columnSpan; boxIndex -1 tells describe to print the grid form.
WidgetRow& WidgetRow::grid(const char* layout, int row, int column, int columnSpan, int rowSpan) {
    place = Place{QString::fromLatin1(layout), row, column, rowSpan, columnSpan, -1};
    return *this;
}
// Row and column are -1 and both spans are 1, so describe prints only the layout name and the
// index.
WidgetRow& WidgetRow::box(const char* layout, int index) {
    place = Place{QString::fromLatin1(layout), -1, -1, 1, 1, index};
    return *this;
}
// Equal minimum and maximum sizes, which expectWidgetRows compares exactly.
WidgetRow& WidgetRow::fixed(int w, int h) {
    return size(w, h, w, h);
}
WidgetRow& WidgetRow::size(int minW, int minH, int maxW, int maxH) {
    minimum = QSize(minW, minH);
    maximum = QSize(maxW, maxH);
    return *this;
}
WidgetRow& WidgetRow::policy(QSizePolicy::Policy h, QSizePolicy::Policy v, int hStretch, int vStretch) {
    QSizePolicy p(h, v);
    p.setHorizontalStretch(hStretch);
    p.setVerticalStretch(vStretch);
    sizePolicy = p;
    return *this;
}
WidgetRow& WidgetRow::bold() {
    isBold = true;
    return *this;
}
// This is not the same as never calling bold(): once isBold holds a value, the check runs and
// requires point size 10 and a non-bold font.
WidgetRow& WidgetRow::normal() {
    isBold = false;
    return *this;
}
// Sheets and texts are read as UTF-8, while object and class names are read as Latin-1.
WidgetRow& WidgetRow::style(const char* sheet) {
    styleSheet = QString::fromUtf8(sheet);
    return *this;
}
WidgetRow& WidgetRow::text(const char* value) {
    textValue = QString::fromUtf8(value);
    return *this;
}
WidgetRow& WidgetRow::align(Qt::Alignment value) {
    alignment = value;
    return *this;
}
// expectWidgetRows compares the widget's isEnabled with this flag, and expectRangeRows requires
// that setting values leaves it unchanged.
WidgetRow& WidgetRow::disabled() {
    enabled = false;
    return *this;
}
WidgetRow& WidgetRow::checkable() {
    isCheckable = true;
    return *this;
}
WidgetRow& WidgetRow::autoRaise() {
    isAutoRaise = true;
    return *this;
}
// The picture is a file name under the ":/picture/Pictures/" resource prefix; the size is checked
// both as the button's icon size and as the size at which the pixmaps are compared.
WidgetRow& WidgetRow::icon(const char* picture, int w, int h) {
    iconPicture = QString::fromLatin1(picture);
    iconSize = QSize(w, h);
    return *this;
}

// Five direct settings pages; allFamilyPages puts these first and the five wrench parameter pages
// after them, ten in all.
std::vector<const FamilyPage*> directSettingsPages() {
    return {&directSettings847(), &directSettings356(), &directSettings846(), &directSettings874(),
            &directSettingsRavenquill()};
}

std::vector<const FamilyPage*> wrenchParameterPages() {
    return {&wrenchParameters847(), &wrenchParameters35QK2(), &wrenchParameters846(), &wrenchParameters874(),
            &wrenchParametersRavenquill()};
}

std::vector<const FamilyPage*> allFamilyPages() {
    std::vector<const FamilyPage*> pages = directSettingsPages();
    for (const FamilyPage* page : wrenchParameterPages()) {
        pages.push_back(page);
    }
    return pages;
}

// objects starts with the page itself as a QWidget, followed by the widget rows and then the
// layout rows, each as a name and class pair; combos, ranges, spacers and otherTexts are not set
// here.
FamilyPage makePage(const char* pageName, std::vector<WidgetRow> widgets, std::vector<LayoutRow> layouts) {
    FamilyPage page;
    page.pageName = pageName;
    page.objects.push_back({pageName, "QWidget"});
    for (const WidgetRow& row : widgets) {
        page.objects.push_back({row.objectName, row.classNameLatin1});
    }
    for (const LayoutRow& row : layouts) {
        page.objects.push_back({row.name, row.className});
    }
    // The loops above read the argument vectors, so they must run before these moves empty them.
    page.widgets = std::move(widgets);
    page.layouts = std::move(layouts);
    return page;
}

// Collects non-empty widget texts in table order, then every combo item, then otherTexts; empty
// texts are skipped, duplicates are kept.
QStringList translatableTexts(const FamilyPage& page) {
    QStringList texts;
    for (const WidgetRow& row : page.widgets) {
        if (row.textValue && !row.textValue->isEmpty()) {
            texts << *row.textValue;
        }
    }
    for (const ComboRow& combo : page.combos) {
        texts << combo.items;
    }
    texts << page.otherTexts;
    return texts;
}

// --- Checks ----------------------------------------------------------------------------------

namespace {

// Searches recursively and expects exactly one match: with none it records a failure and returns
// nullptr, and with several it records a failure and returns the first.
template <typename T = QObject>
T* findUnder(QWidget* page, const QString& name) {
    const QList<T*> found = page->findChildren<T*>(name);
    EXPECT_EQ(found.size(), 1) << name;
    return found.isEmpty() ? nullptr : found.front();
}

QLayout* findLayout(QWidget* page, const QString& name) {
    return findUnder<QLayout>(page, name);
}

// The place of item number index in layout, in the form the tables give it.
Place placeOf(QLayout* layout, int index) {
    Place place;
    place.layout = layout->objectName();
    // A grid reports the row, column and spans of the item; any other layout records only the item
    // index, matching what box() stores.
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->getItemPosition(index, &place.row, &place.column, &place.rowSpan, &place.columnSpan);
    } else {
        place.boxIndex = index;
    }
    return place;
}

// A box place in layout v at index 2 reads "v #2"; row 1, column 0 of grid g, one row high and two
// columns wide, reads "g (1,0) span 1x2".
QString describe(const Place& place) {
    if (place.boxIndex >= 0) {
        return QStringLiteral("%1 #%2").arg(place.layout).arg(place.boxIndex);
    }
    return QStringLiteral("%1 (%2,%3) span %4x%5")
        .arg(place.layout)
        .arg(place.row)
        .arg(place.column)
        .arg(place.rowSpan)
        .arg(place.columnSpan);
}

// The layout item that holds widget, with its layout.
Place placeOfWidget(QWidget* page, QWidget* widget) {
    // The first layout under the page that holds the widget wins; a widget outside every layout
    // gets a default Place, which compares equal only to a row whose place was never set.
    for (QLayout* layout : page->findChildren<QLayout*>()) {
        const int index = layout->indexOf(widget);
        if (index >= 0) {
            return placeOf(layout, index);
        }
    }
    return Place{};
}

}  // namespace

// Labels and all buttons (check boxes and tool buttons included) give their text, group boxes
// their title; any other class gives an empty string, so a text row on such a widget only matches
// an empty text.
QString widgetText(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return group->title();
    }
    return QString();
}

void expectWidgetRows(QWidget* page, const FamilyPage& table) {
    for (const WidgetRow& row : table.widgets) {
        SCOPED_TRACE(row.name.toStdString());
        // A missing widget has already failed inside findUnder; skipping it keeps the checks below
        // from dereferencing null.
        auto* widget = findUnder<QWidget>(page, row.name);
        if (widget == nullptr) {
            continue;
        }
        // The exact meta class name is compared, so a subclass of the expected class fails.
        EXPECT_EQ(QString::fromLatin1(widget->metaObject()->className()), row.className);
        EXPECT_EQ(describe(placeOfWidget(page, widget)), describe(row.place));
        EXPECT_EQ(widget->minimumSize(), row.minimum);
        EXPECT_EQ(widget->maximumSize(), row.maximum);
        if (row.sizePolicy) {
            EXPECT_EQ(widget->sizePolicy(), *row.sizePolicy);
        }
        // The point size is checked only for rows that state boldness.
        if (row.isBold) {
            EXPECT_EQ(widget->font().pointSize(), 10);
            EXPECT_EQ(widget->font().bold(), *row.isBold);
        }
        EXPECT_EQ(widget->styleSheet(), row.styleSheet);
        if (row.textValue) {
            EXPECT_EQ(widgetText(widget), *row.textValue);
        }
        // Alignment: the table's flags, or the class default where it gives none.
        std::optional<Qt::Alignment> shown;
        // The default comes from a freshly built widget of the class, for example
        // QLabel().alignment() for a label row without align(); every spin box class uses
        // QSpinBox's default.
        Qt::Alignment classDefault;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            shown = label->alignment();
            classDefault = QLabel().alignment();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            shown = edit->alignment();
            classDefault = QLineEdit().alignment();
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            shown = spin->alignment();
            classDefault = QSpinBox().alignment();
        }
        if (shown) {
            EXPECT_EQ(int(*shown), int(row.alignment.value_or(classDefault)));
        } else {
            // A widget class without an alignment property must not be given one in the table.
            EXPECT_FALSE(row.alignment.has_value()) << "no alignment to compare";
        }
        EXPECT_EQ(widget->isEnabled(), row.enabled);
        // isVisibleTo ignores whether the page itself is shown, so this holds before the page is
        // displayed.
        EXPECT_TRUE(widget->isVisibleTo(page));
        EXPECT_TRUE(widget->toolTip().isEmpty());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A check box is checkable by its class; the flag matters for the other buttons.
            if (qobject_cast<QCheckBox*>(button) == nullptr) {
                EXPECT_EQ(button->isCheckable(), row.isCheckable);
            }
            // Every button, check boxes included, must start unchecked.
            EXPECT_FALSE(button->isChecked());
        } else {
            EXPECT_FALSE(row.isCheckable);
        }
        if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            EXPECT_EQ(tool->autoRaise(), row.isAutoRaise);
        } else {
            EXPECT_FALSE(row.isAutoRaise);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (row.iconPicture.isEmpty()) {
                EXPECT_TRUE(button->icon().isNull());
            } else {
                EXPECT_EQ(button->iconSize(), row.iconSize);
                // The expected image is drawn from the resource at the row's size; a null image
                // means the resource file is missing.
                const QImage want = QIcon(QStringLiteral(":/picture/Pictures/") + row.iconPicture)
                                        .pixmap(row.iconSize)
                                        .toImage();
                EXPECT_FALSE(want.isNull()) << row.iconPicture.toStdString();
                EXPECT_EQ(button->icon().pixmap(row.iconSize).toImage(), want)
                    << row.iconPicture.toStdString();
            }
        }
    }
}

// owner names the parent layout for a nested layout, or otherwise the widget on which the layout
// is installed.
void expectLayoutRows(QWidget* page, const FamilyPage& table) {
    for (const LayoutRow& row : table.layouts) {
        SCOPED_TRACE(row.name);
        QLayout* layout = findLayout(page, QString::fromLatin1(row.name));
        if (layout == nullptr) {
            continue;
        }
        EXPECT_STREQ(layout->metaObject()->className(), row.className);
        const QString owner = QString::fromLatin1(row.owner);
        if (auto* parentLayout = qobject_cast<QLayout*>(layout->parent())) {
            EXPECT_EQ(parentLayout->objectName(), owner);
            EXPECT_EQ(describe(placeOf(parentLayout, parentLayout->indexOf(layout))), describe(row.place));
        } else {
            // ASSERT returns from the whole function, so the remaining layout rows go unchecked
            // after this fails.
            ASSERT_NE(layout->parentWidget(), nullptr);
            EXPECT_EQ(layout->parentWidget()->objectName(), owner);
            EXPECT_EQ(layout->parentWidget()->layout(), layout);
        }
        // A negative horizontalSpacing means the same as spacing: with spacing 6 and
        // horizontalSpacing -1, both grid spacings must be 6.
        const int horizontal = row.horizontalSpacing < 0 ? row.spacing : row.horizontalSpacing;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            EXPECT_EQ(grid->verticalSpacing(), row.spacing);
            EXPECT_EQ(grid->horizontalSpacing(), horizontal);
        } else {
            EXPECT_EQ(layout->spacing(), row.spacing);
        }
        EXPECT_EQ(layout->contentsMargins(), row.margins);
    }
}

// Compares spacers as sorted strings, so the order in which layouts and items are scanned does not
// matter, but any extra or missing spacer fails; policies print as enum integers.
void expectSpacerRows(QWidget* page, const FamilyPage& table) {
    QStringList found;
    for (QLayout* layout : page->findChildren<QLayout*>()) {
        if (layout->objectName().isEmpty()) {
            continue;  // inner layouts of Qt's own widgets
        }
        for (int i = 0; i < layout->count(); ++i) {
            if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem()) {
                found << QStringLiteral("%1 %2x%3 %4/%5")
                             .arg(describe(placeOf(layout, i)))
                             .arg(spacer->sizeHint().width())
                             .arg(spacer->sizeHint().height())
                             .arg(spacer->sizePolicy().horizontalPolicy())
                             .arg(spacer->sizePolicy().verticalPolicy());
            }
        }
    }
    QStringList expected;
    for (const SpacerRow& row : table.spacers) {
        expected << QStringLiteral("%1 %2x%3 %4/%5")
                        .arg(describe(row.place))
                        .arg(row.width)
                        .arg(row.height)
                        .arg(row.horizontal)
                        .arg(row.vertical);
    }
    found.sort();
    expected.sort();
    EXPECT_EQ(found, expected) << table.pageName;
}

// Each box is clamped from both sides and then set back to its table value, so later checks and
// snapshots still see the original state.
void expectRangeRows(QWidget* page, const FamilyPage& table) {
    for (const RangeRow& row : table.ranges) {
        SCOPED_TRACE(row.name);
        auto* box = findUnder<QAbstractSpinBox>(page, QString::fromLatin1(row.name));
        if (box == nullptr) {
            continue;
        }
        const bool wasEnabled = box->isEnabled();
        if (auto* spin = qobject_cast<QSpinBox*>(box)) {
            // An integer spin box has no decimals, so its row must carry -1 there; the row's
            // double values are cast to int.
            EXPECT_EQ(row.decimals, -1);
            EXPECT_EQ(spin->suffix(), QString::fromUtf8(row.suffix));
            EXPECT_EQ(spin->minimum(), int(row.minimum));
            EXPECT_EQ(spin->maximum(), int(row.maximum));
            EXPECT_EQ(spin->singleStep(), int(row.singleStep));
            EXPECT_EQ(spin->value(), int(row.value));
            // The shown text is the number with the suffix attached directly, for example value 5
            // and suffix " s" give "5 s".
            EXPECT_EQ(spin->text(), QString::number(int(row.value)) + QString::fromUtf8(row.suffix));
            spin->setValue(int(row.minimum) - 1000);
            EXPECT_EQ(spin->value(), int(row.minimum));
            spin->setValue(int(row.maximum) + 1000);
            EXPECT_EQ(spin->value(), int(row.maximum));
            spin->setValue(int(row.value));
        } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(box)) {
            EXPECT_EQ(dspin->decimals(), row.decimals);
            EXPECT_EQ(dspin->suffix(), QString::fromUtf8(row.suffix));
            EXPECT_DOUBLE_EQ(dspin->minimum(), row.minimum);
            EXPECT_DOUBLE_EQ(dspin->maximum(), row.maximum);
            EXPECT_DOUBLE_EQ(dspin->singleStep(), row.singleStep);
            EXPECT_DOUBLE_EQ(dspin->value(), row.value);
            dspin->setValue(row.minimum - 1000.0);
            EXPECT_DOUBLE_EQ(dspin->value(), row.minimum);
            dspin->setValue(row.maximum + 1000.0);
            EXPECT_DOUBLE_EQ(dspin->value(), row.maximum);
            // A value inside the range is held at the box's decimals.
            if (row.minimum <= 12.34 && 12.34 <= row.maximum) {
                dspin->setValue(12.34);
                // With 1 decimal, 12.34 is held as 12.3, which is QString::number(12.34, 'f', 1)
                // read back as a double.
                EXPECT_DOUBLE_EQ(dspin->value(), QString::number(12.34, 'f', row.decimals).toDouble());
            }
            dspin->setValue(row.value);
        } else {
            ADD_FAILURE() << "not a spin box";
        }
        EXPECT_EQ(box->isEnabled(), wasEnabled);
    }
}

void expectComboRows(QWidget* page, const FamilyPage& table) {
    for (const ComboRow& row : table.combos) {
        SCOPED_TRACE(row.name);
        auto* combo = findUnder<QComboBox>(page, QString::fromLatin1(row.name));
        if (combo == nullptr) {
            continue;
        }
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        EXPECT_EQ(items, row.items);
        // The first item must be current, or -1 when the table gives no items.
        EXPECT_EQ(combo->currentIndex(), row.items.isEmpty() ? -1 : 0);
    }
}

// Follows the focus chain from the page until it returns to the page or leaves the page's subtree;
// only widgets that take tab focus and have no focus proxy are listed, unnamed ones as empty
// strings.
QStringList focusOrder(QWidget* page) {
    QStringList names;
    for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->focusProxy() == nullptr) {
            names << w->objectName();
        }
    }
    return names;
}

// One line per named widget, with Qt's internal qt_ children skipped; sorting makes the result
// independent of findChildren order.
PageState captureState(QWidget* page) {
    PageState state;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
            continue;
        }
        QString line = name + QStringLiteral(" enabled=%1").arg(w->isEnabled());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            line += QStringLiteral(" checked=%1").arg(button->isChecked());
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            line += QStringLiteral(" index=%1 items=").arg(combo->currentIndex());
            for (int i = 0; i < combo->count(); ++i) {
                // Items are recorded by their data, not their text, so rewritten item texts leave
                // the snapshot unchanged while a change of index or item count does not.
                line += QStringLiteral("[%1]").arg(combo->itemData(i).toString());
            }
            line += QStringLiteral(" count=%1").arg(combo->count());
        }
        if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            line += QStringLiteral(" value=%1").arg(spin->value());
        }
        if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) {
            line += QStringLiteral(" value=%1").arg(dspin->value());
        }
        if (auto* date = qobject_cast<QDateEdit*>(w)) {
            line += QStringLiteral(" date=") + date->date().toString(Qt::ISODate);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // Line edits inside spin boxes are skipped, since the spin box's own value already
            // covers them.
            if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) == nullptr) {
                line += QStringLiteral(" text=") + edit->text();
            }
        }
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            line += QStringLiteral(" rows=%1").arg(list->count());
        }
        state.lines << line;
    }
    state.lines.sort();
    return state;
}

// The else-if chain gives each widget only the first matching change: labels, then any button,
// group boxes, combos, spin boxes, date edits and free line edits.
void overwriteEverything(QWidget* page) {
    const QString x = QStringLiteral("x");
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(x);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->setText(x);
            if (button->isCheckable()) {
                button->setChecked(true);
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            group->setTitle(x);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) {
                combo->setItemText(i, x);
            }
            // Selects the last item; on an empty combo this sets index -1.
            combo->setCurrentIndex(combo->count() - 1);
        } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            spin->setValue(spin->maximum());
        } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) {
            dspin->setValue(dspin->maximum());
        } else if (auto* date = qobject_cast<QDateEdit*>(w)) {
            date->setDate(QDate(2024, 2, 29));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) == nullptr) {
                edit->setText(QStringLiteral("12"));
            }
        }
    }
}

// Rows without text are skipped, and missing widgets have already failed in findUnder.
void expectTextsRestored(QWidget* page, const FamilyPage& table) {
    for (const WidgetRow& row : table.widgets) {
        if (!row.textValue) {
            continue;
        }
        auto* widget = findUnder<QWidget>(page, row.name);
        if (widget != nullptr) {
            EXPECT_EQ(widgetText(widget), *row.textValue) << row.name;
        }
    }
    // Combo items by index; items the main window appended stay as they are.
    for (const ComboRow& row : table.combos) {
        auto* combo = findUnder<QComboBox>(page, QString::fromLatin1(row.name));
        if (combo == nullptr) {
            continue;
        }
        // ASSERT stops the function here, so the combos after one with too few items go unchecked.
        ASSERT_GE(combo->count(), row.items.size()) << row.name;
        for (int i = 0; i < row.items.size(); ++i) {
            EXPECT_EQ(combo->itemText(i), row.items.at(i)) << row.name << " item " << i;
        }
    }
}

}  // namespace wrenchpages
}  // namespace testsupport
