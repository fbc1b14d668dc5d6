// The sequence editor form: object names and classes, sizes, the two tables, pictures, tool
// tips, the starting state, Esc, retranslation and the connection of the window's slots by name.

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include "editor_fixture.h"
#include "support/recording_translator.h"
#include "ui_dlg_SequenceCreation.h"

namespace {

using testsupport::FormObject;

using SequenceEditorFormTest = EditorFormTest<testsupport::SequenceEditorHarness, Ui_dlg_SequenceCreation>;

// Each golden entry must match exactly one object found by name anywhere under the window, and
// that object's meta-object class name must equal the expected one. The ASSERT stops at a
// duplicated or missing name before the class check. Afterwards, the named objects under the
// central widget are compared with the golden names, so an added or a renamed widget fails the
// test from either side.
TEST_F(SequenceEditorFormTest, EveryObjectUnderItsNameWithItsClass) {
    for (const FormObject& object : testsupport::sequenceeditor::objects()) {
        // findChildren searches the whole tree, not only direct children, so a second object with
        // the same name on any level makes the size 2.
        const QList<QObject*> found = window.findChildren<QObject*>(QString::fromLatin1(object.name));
        ASSERT_EQ(found.size(), 1) << object.name;
        EXPECT_STREQ(found.front()->metaObject()->className(), object.className) << object.name;
    }
    // The third argument only labels the failure output of the fixture's helper.
    expectSameNames(namedObjectsUnder(ui.centralwidget, false),
                    namesOf(testsupport::sequenceeditor::objects()), QStringLiteral("window"));
}

// A plain TEST rather than the fixture, because each case needs a window on which setupUi has not
// yet run. setupUi gives the form's name only to a window whose objectName is still empty, so the
// second window keeps "sequenceEditor". The warning guard covers both setups.
TEST(SequenceEditorFormWindow, ANamelessWindowTakesTheFormNameANamedOneKeepsItsName) {
    testsupport::FormWarningGuard warnings;
    testsupport::SequenceEditorHarness nameless;
    Ui_dlg_SequenceCreation first;
    first.setupUi(&nameless);
    EXPECT_EQ(nameless.objectName(), QStringLiteral("dlg_SequenceCreation"));

    testsupport::SequenceEditorHarness named;
    named.setObjectName(QStringLiteral("sequenceEditor"));
    Ui_dlg_SequenceCreation second;
    second.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("sequenceEditor"));
}

// The minimum equals the starting size, so resize(800, 480) is clamped back to 1024×640. 1280×800
// lies above the minimum and is taken as it is.
TEST_F(SequenceEditorFormTest, WindowCannotBeMadeSmallerThan1024By640) {
    EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("MainWindow"));
    EXPECT_EQ(window.size(), QSize(1024, 640));
    EXPECT_EQ(window.minimumSize(), QSize(1024, 640));
    window.resize(800, 480);
    EXPECT_EQ(window.size(), QSize(1024, 640));
    window.resize(1280, 800);
    EXPECT_EQ(window.size(), QSize(1280, 800));
}

// Of the nine listed buttons, only btn_Reject and tbtn_NewFastenerSetting start enabled. The four
// push buttons are fixed at 89×23 because their minimum and maximum sizes are the same.
TEST_F(SequenceEditorFormTest, StartState) {
    const struct {
        const char* name;
        bool enabled;
    } cases[] = {
        {"btn_OkAndCopy", false},
        {"btn_OkAndNew", false},
        {"btn_Accept", false},
        {"btn_Reject", true},
        {"tbtn_NewFastenerSetting", true},
        {"tbtn_FastenerToSeq", false},
        {"tbtn_MoveDown", false},
        {"tbtn_MoveUp", false},
        {"tbtn_RemoveFastenerFromSeq", false},
    };
    for (const auto& c : cases) {
        // QAbstractButton is the common base of the push and tool buttons, so one table serves
        // both kinds. The ASSERT keeps a missing widget from being dereferenced.
        auto* button = find<QAbstractButton>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), c.enabled) << c.name;
    }
    EXPECT_EQ(ui.btn_OkAndCopy->text(), u("Ok and Copy"));
    EXPECT_EQ(ui.btn_OkAndNew->text(), u("Ok und Neu"));
    EXPECT_EQ(ui.btn_Accept->text(), u("Ok"));
    EXPECT_EQ(ui.btn_Reject->text(), u("Abbrechen"));
    // The version label starts with no text at all.
    EXPECT_TRUE(ui.lbl_Version->text().isEmpty());
    for (QPushButton* button : {ui.btn_OkAndCopy, ui.btn_OkAndNew, ui.btn_Accept, ui.btn_Reject}) {
        EXPECT_EQ(button->minimumSize(), QSize(89, 23)) << button->objectName().toStdString();
        EXPECT_EQ(button->maximumSize(), QSize(89, 23)) << button->objectName().toStdString();
    }
}

// Each tool button is fixed at 35×35 with an icon of the same size, is raised on hover, has no
// arrow, and has the listed text: empty for the first two, "..." for the rest. The expected image
// is rendered from the resource at 35×35, so a swapped picture changes the compared pixels.
TEST_F(SequenceEditorFormTest, ToolButtonsShowTheirPicturesAt35By35) {
    const struct {
        const char* button;
        const char* picture;
        const char* text;
    } cases[] = {
        {"tbtn_NewFastenerSetting", "neu2.svg", ""},
        {"tbtn_FastenerToSeq", "Pfeil-Rechts.svg", ""},
        {"tbtn_MoveDown", "Pfeil-unten.svg", "..."},
        {"tbtn_MoveUp", "Pfeil-Oben.svg", "..."},
        {"tbtn_RemoveFastenerFromSeq", "Muelleimer.svg", "..."},
    };
    const QSize size(35, 35);
    for (const auto& c : cases) {
        auto* button = find<QToolButton>(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->minimumSize(), size) << c.button;
        EXPECT_EQ(button->maximumSize(), size) << c.button;
        EXPECT_EQ(button->iconSize(), size) << c.button;
        EXPECT_TRUE(button->autoRaise()) << c.button;
        EXPECT_EQ(button->arrowType(), Qt::NoArrow) << c.button;
        EXPECT_EQ(button->text(), u(c.text)) << c.button;
        const QImage want = QIcon(QStringLiteral(":/picture/Pictures/") + QString::fromLatin1(c.picture))
                                .pixmap(size)
                                .toImage();
        // A missing resource gives a null image, and the ASSERT stops here instead of comparing
        // against it.
        ASSERT_FALSE(want.isNull()) << c.picture;
        EXPECT_EQ(button->icon().pixmap(size, QIcon::Normal).toImage(), want) << c.button;
    }
    // The fixture's warning guard must have recorded no failures while the icons were loaded.
    EXPECT_EQ(warnings.failures(), 0);
}

// Both tables ask for a custom context menu, so the window receives customContextMenuRequested.
// Both select whole rows, stretch the last column, hide the vertical header and highlight no
// header sections. Their style sheets must start with the selected-item rule and set black text on
// the green background.
TEST_F(SequenceEditorFormTest, BothTablesSelectRowsAndAskForTheirMenu) {
    const QString selected = QStringLiteral("QTableView::item:selected");
    for (QTableView* table : {ui.tbl_FastenerSettings, ui.tbl_FastenersInSeq}) {
        const std::string name = table->objectName().toStdString();
        EXPECT_EQ(table->contextMenuPolicy(), Qt::CustomContextMenu) << name;
        EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows) << name;
        EXPECT_FALSE(table->horizontalHeader()->highlightSections()) << name;
        EXPECT_TRUE(table->horizontalHeader()->stretchLastSection()) << name;
        EXPECT_TRUE(table->verticalHeader()->isHidden()) << name;
        EXPECT_FALSE(table->verticalHeader()->highlightSections()) << name;
        // simplified() collapses line breaks and runs of spaces, so the layout of the sheet inside
        // the form does not affect the startsWith and contains checks.
        const QString style = table->styleSheet().simplified();
        EXPECT_TRUE(style.startsWith(selected)) << name;
        EXPECT_TRUE(style.contains(QStringLiteral("color: rgb(0, 0, 0);"))) << name;
        EXPECT_TRUE(style.contains(QStringLiteral("background-color: rgb(0, 142, 92);"))) << name;
    }
    // Only the joint-settings table sorts; the step table keeps the order the window gives it.
    EXPECT_TRUE(ui.tbl_FastenerSettings->isSortingEnabled());
    EXPECT_FALSE(ui.tbl_FastenersInSeq->isSortingEnabled());
    EXPECT_EQ(ui.tbl_FastenerSettings->minimumSize(), QSize(628, 0));
    EXPECT_EQ(ui.tbl_FastenersInSeq->minimumSize(), QSize(357, 302));
    // QWIDGETSIZE_MAX in both directions means the step table may grow without limit.
    EXPECT_EQ(ui.tbl_FastenersInSeq->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// A header click sorts the joint settings; the steps keep their order.
TEST_F(SequenceEditorFormTest, AHeaderClickSortsOnlyTheJointTable) {
    // Both models get the same two rows in the same order, with "M8 zweite" first. An ascending
    // sort on column 0 puts "M6 erste" first, because "M6" comes before "M8". So after the header
    // clicks, only the sortable table's first row changes.
    QStandardItemModel joints(0, 1);
    QStandardItemModel steps(0, 1);
    for (QStandardItemModel* model : {&joints, &steps}) {
        model->appendRow(new QStandardItem(QStringLiteral("M8 zweite")));
        model->appendRow(new QStandardItem(QStringLiteral("M6 erste")));
    }
    ui.tbl_FastenerSettings->setModel(&joints);
    ui.tbl_FastenersInSeq->setModel(&steps);
    // The window is shown so the headers have real sizes and positions for the mouse clicks.
    showActive();
    for (QTableView* table : {ui.tbl_FastenerSettings, ui.tbl_FastenersInSeq}) {
        QHeaderView* header = table->horizontalHeader();
        // This is the centre of section 0 in viewport coordinates: its left edge plus half its
        // width, at half the header height. For example, a section at 0 that is 100 wide in a
        // 30-high header gives (50, 15).
        const QPoint centre(header->sectionViewportPosition(0) + header->sectionSize(0) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    const auto firstRow = [](QTableView* table) { return table->model()->index(0, 0).data().toString(); };
    EXPECT_EQ(firstRow(ui.tbl_FastenerSettings), QStringLiteral("M6 erste"));
    EXPECT_EQ(firstRow(ui.tbl_FastenersInSeq), QStringLiteral("M8 zweite"));
    // The models live on this function's stack while the window outlives it, so both views are
    // detached before the models are destroyed.
    ui.tbl_FastenerSettings->setModel(nullptr);
    ui.tbl_FastenersInSeq->setModel(nullptr);
}

// The two titles are 12 pt bold; the header fields are 10 pt regular. lbl_TitleDatabase is fixed
// at 200×42, while the other title has a fixed height of 42 and a free width.
TEST_F(SequenceEditorFormTest, FontsAndSizesOfTheHeaderAndTitles) {
    for (QLabel* title : {ui.lbl_TitleDatabase, ui.lbl_TitleFastenerSetting}) {
        EXPECT_EQ(title->font().pointSize(), 12) << title->objectName().toStdString();
        EXPECT_TRUE(title->font().bold()) << title->objectName().toStdString();
    }
    EXPECT_EQ(ui.lbl_TitleDatabase->minimumSize(), QSize(200, 42));
    EXPECT_EQ(ui.lbl_TitleDatabase->maximumSize(), QSize(200, 42));
    EXPECT_EQ(ui.lbl_TitleFastenerSetting->minimumSize(), QSize(0, 42));
    EXPECT_EQ(ui.lbl_TitleFastenerSetting->maximumSize(), QSize(QWIDGETSIZE_MAX, 42));
    for (QWidget* field :
         std::initializer_list<QWidget*>{ui.lbl_SeqName, ui.lne_SeqName, ui.lbl_SeqAuthor, ui.lne_SeqAuthor,
                                         ui.lbl_VersionCaption, ui.lbl_SeqRemark, ui.lne_SeqRemark}) {
        EXPECT_EQ(field->font().pointSize(), 10) << field->objectName().toStdString();
        EXPECT_FALSE(field->font().bold()) << field->objectName().toStdString();
    }
    // No font is set on lbl_Version itself, so it takes the font of its parent.
    EXPECT_FALSE(ui.lbl_Version->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(ui.lbl_SeqName->minimumSize(), QSize(200, 20));
    EXPECT_EQ(ui.lne_SeqAuthor->minimumSize(), QSize(150, 0));
    EXPECT_EQ(ui.lne_SeqAuthor->maximumSize(), QSize(150, 20));
    EXPECT_EQ(ui.verticalLayout_6->spacing(), 0);
}

// The translator maps each German source tip, in the form's context, to "tip <widget>". After
// retranslateUi, every listed widget must show its mapped text, which proves that each of the
// eleven tips is set through a lookup with exactly that source text and context.
TEST_F(SequenceEditorFormTest, ElevenToolTipsLookedUpInTheFormContext) {
    const struct {
        const char* widget;
        const char* tip;
    } cases[] = {
        {"lne_SeqName", "Name des Ablaufplans"},
        {"lne_SeqAuthor", "Name des Erstellers"},
        {"lne_SeqRemark", "Bemerkungen des Erstellers"},
        {"lne_Search", "Namen eines Schraubfalles eingeben, um danach zu suchen"},
        {"tbtn_NewFastenerSetting", "Neuen Schraubfall erstellen"},
        {"tbtn_FastenerToSeq", "Ausgewählte Schraubfälle in Ablaufplan kopieren"},
        {"tbtn_MoveDown", "Ausgewählten Schraubfall eine Position nach unten verschieben"},
        {"tbtn_MoveUp", "Ausgewählten Schraubfall eine Position nach oben verschieben"},
        {"tbtn_RemoveFastenerFromSeq", "Ausgewählte Schraubfälle aus Ablaufplan entfernen"},
        {"btn_Accept", "Änderungen übernehmen und Ablaufplan speichern"},
        {"btn_Reject", "Bearbeiten des Ablaufplans abbrechen"},
    };
    testsupport::RecordingTranslator translator;
    for (const auto& c : cases) {
        translator.setTranslation(QStringLiteral("dlg_SequenceCreation"), u(c.tip),
                                  QStringLiteral("tip ") + c.widget);
    }
    ui.retranslateUi(&window);
    for (const auto& c : cases) {
        auto* widget = find<QWidget>(c.widget);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->toolTip(), QStringLiteral("tip ") + c.widget) << c.widget;
    }
}

// Run-time texts are set first: "7" on the version label and "x" on two tool buttons. The
// retranslation must look up only non-empty sources in the form's context, yet these three widgets
// end empty rather than as "EN " plus something. So retranslateUi empties them directly, without a
// lookup, while "..." becomes "EN ...".
TEST_F(SequenceEditorFormTest, RetranslationUsesTheFormContextAndEmptiesTheVersion) {
    ui.lbl_Version->setText(QStringLiteral("7"));
    ui.tbtn_NewFastenerSetting->setText(QStringLiteral("x"));
    ui.tbtn_FastenerToSeq->setText(QStringLiteral("x"));
    testsupport::RecordingTranslator translator;
    translator.setPrefix(QStringLiteral("EN "));
    translator.clear();  // what installing it looked up
    ui.retranslateUi(&window);
    for (const auto& lookup : translator.lookups()) {
        if (lookup.context == QLatin1String("QShortcut")) {
            continue;  // QKeySequence parsing the shortcut text
        }
        EXPECT_EQ(lookup.context, QStringLiteral("dlg_SequenceCreation")) << lookup.sourceText;
        EXPECT_FALSE(lookup.sourceText.isEmpty());
    }
    EXPECT_TRUE(ui.lbl_Version->text().isEmpty());
    EXPECT_TRUE(ui.tbtn_NewFastenerSetting->text().isEmpty());
    EXPECT_TRUE(ui.tbtn_FastenerToSeq->text().isEmpty());
    EXPECT_EQ(ui.tbtn_MoveUp->text(), u("EN ..."));
    EXPECT_EQ(ui.lbl_TitleDatabase->text(), u("EN Datenbank"));
    EXPECT_EQ(window.windowTitle(), u("EN MainWindow"));
}

// The focus sits in a line edit to show that Esc reaches btn_Reject's shortcut even while a text
// field has the focus. waitForCalls allows the slot call to arrive late. A total of 1 means no
// other slot fired, such as one for a text change.
TEST_F(SequenceEditorFormTest, EscClicksAbbrechen) {
    showActive();
    ui.lne_SeqName->setFocus();
    EXPECT_EQ(ui.btn_Reject->shortcut(), QKeySequence(Qt::Key_Escape));
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(waitForCalls("on_btn_Reject_clicked", 1));
    EXPECT_EQ(window.totalCalls(), 1);
}

// For each row, the counters are reset and the named signal is emitted on the named object with
// the row's argument. The slot that slotNameOf derives must then be called exactly once, no other
// slot may be called, and the slot must receive the argument. The model cell is row 1, column 0 of
// a 2×2 model and only needs to be a valid index.
TEST_F(SequenceEditorFormTest, EverySlotOfTheWindowIsReachedOnce) {
    QStandardItemModel model(2, 2);
    const QModelIndex cell = model.index(1, 0);
    const QVariant none;
    const SlotRow rows[] = {
        {"btn_Accept", "clicked()", none},
        {"btn_Reject", "clicked()", none},
        {"btn_OkAndNew", "clicked()", none},
        {"btn_OkAndCopy", "clicked()", none},
        {"tbtn_MoveUp", "clicked()", none},
        {"tbtn_MoveDown", "clicked()", none},
        {"tbtn_FastenerToSeq", "clicked()", none},
        {"tbtn_RemoveFastenerFromSeq", "clicked()", none},
        {"tbtn_NewFastenerSetting", "clicked()", none},
        {"lne_Search", "textChanged(QString)", QVariant(QStringLiteral("M"))},
        {"lne_SeqName", "textChanged(QString)", QVariant(QStringLiteral("Ablauf 1"))},
        {"tbl_FastenersInSeq", "clicked(QModelIndex)", QVariant::fromValue(cell)},
        {"tbl_FastenersInSeq", "customContextMenuRequested(QPoint)", QVariant(QPoint(3, 4))},
        {"tbl_FastenerSettings", "customContextMenuRequested(QPoint)", QVariant(QPoint(5, 6))},
    };
    for (const SlotRow& row : rows) {
        window.reset();
        QObject* object = find(row.object);
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(emitSignal(object, row)) << row.object << " " << row.signal;
        const QString slot = slotNameOf(row);
        EXPECT_EQ(window.calls(slot), 1) << slot;
        EXPECT_EQ(window.totalCalls(), 1) << slot;
        // none is an invalid QVariant, so rows without an argument expect an empty argument list.
        const QVariantList expected = row.argument.isValid() ? QVariantList{row.argument} : QVariantList{};
        EXPECT_EQ(window.lastArguments(slot), expected) << slot;
    }
    // The joint table's click and double click bind without their index.
    for (const char* signal : {"clicked(QModelIndex)", "doubleClicked(QModelIndex)"}) {
        // These rows carry an index, yet the slot must receive no arguments, so the settings
        // table's click slots take no parameter.
        window.reset();
        const SlotRow row{"tbl_FastenerSettings", signal, QVariant::fromValue(cell)};
        ASSERT_TRUE(emitSignal(ui.tbl_FastenerSettings, row)) << signal;
        EXPECT_EQ(window.calls(slotNameOf(row)), 1) << signal;
        EXPECT_TRUE(window.lastArguments(slotNameOf(row)).isEmpty()) << signal;
        EXPECT_EQ(window.totalCalls(), 1) << signal;
    }
    // No warning may have been raised while the slots were connected and reached.
    EXPECT_EQ(warnings.failures(), 0);
}

}  // namespace
