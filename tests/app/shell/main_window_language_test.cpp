// The language switch on the real window: texts, lists, headers, sorting and menus after a switch
// to English and back to German; and the unit texts of the catalogues.

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

#include <set>
#include <string>

#include "presentation/hlp_contextmenu.h"
#include "settings_window_fixture.h"
#include "support/recording_translator.h"

namespace {

using namespace settingswindow;

using LanguageSwitch = SettingsWindow;

// The column of the model whose header is `text`; -1 when none is.
int columnOf(const QAbstractItemModel& model, const QString& text) {
    // Matches on the header text in the language shown at the time, so a caller looks a column up
    // before any switch and keeps the index; for example "Kraftvervielfältiger" is found in
    // German, and after the switch to English the same index shows "Torque \nmultiplier".
    for (int column = 0; column < model.columnCount(); ++column) {
        if (model.headerData(column, Qt::Horizontal).toString() == text) {
            return column;
        }
    }
    return -1;
}

// Collects the hidden sections by index so that two calls, one before and one after a menu entry
// is triggered, can be compared as sets.
std::set<int> hiddenSections(const QHeaderView& header) {
    std::set<int> hidden;
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section)) {
            hidden.insert(section);
        }
    }
    return hidden;
}

// The English case runs first and the German one second, so the second pass proves that switching
// back reapplies everything too, not only the first switch.
TEST_F(LanguageSwitch, EnglishAndBackToGermanReapplyTheWholeWindow) {
    // Looked up once while the window still shows German; the window title is kept to check that
    // no switch changes it.
    const int multiplierColumn = columnOf(Access::joints(*window), QStringLiteral("Kraftvervielfältiger"));
    ASSERT_GE(multiplierColumn, 0);
    const QString title = window->windowTitle();

    struct Case {
        int language;
        const char* wrenchTab;
        const char* multiplier;
        const char* parametersItem;
        const char* nameItem;
    };
    // Language 1 expects the English texts and 0 the German ones, which the start shows.
    const Case cases[] = {
        {1, "Wrench", "Torque \nmultiplier", "Parameters of the joint setting", "Name of the joint setting"},
        {0, "Schlüssel", "Kraftvervielfältiger", "Parameter des Schraubfalls", "Name des Schraubfalls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Put everything the switch sets back out of place first.
        const QList<QComboBox*> combos = {widget<QComboBox>("cmb_SwitchHeaderRow"),
                                          widget<QComboBox>("cmb_SwitchHeaderRowRavenquill")};
        // Three entries with the third selected: a switch that did not refill the lists would
        // leave a count of 3 and an index of 2, and the checks below would catch both.
        for (QComboBox* combo : combos) {
            combo->clear();
            combo->addItems({"a", "b", "c"});
            combo->setCurrentIndex(2);
        }
        // The title label, the hidden buttons and fields, and both sort indicators are moved away
        // from what the switch sets, so each check below can only pass if the switch set that
        // value again.
        widget<QLabel>("lbl_ProgramTitle")->setText(QStringLiteral("elsewhere"));
        widget<QToolButton>("tbtn_RadioConfig")->show();
        widget<QLineEdit>("lne_PasswortWorker846")->show();
        widget<QLabel>("lbl_PasswordWorker846")->show();
        auto* joints = widget<QTableView>("tbl_FastenerSettings");
        auto* sequences = widget<QTreeView>("tre_SequencesDB");
        joints->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
        sequences->header()->setSortIndicator(2, Qt::AscendingOrder);
        // Kept only to compare pointers after the switch, which builds a new menu; it is never
        // used through this pointer again.
        hlp_ContextMenu* oldMenu = Access::jointMenu(*window);

        // The language is stored in the settings first, because applyLanguage takes it from there
        // and not from an argument.
        settings().setProgramLanguage(c.language);
        window->applyLanguage();

        EXPECT_EQ(Access::languageIndex(*window), c.language);
        EXPECT_FALSE(Access::languageSwitchInProgress(*window));
        EXPECT_EQ(widget<QPushButton>("btn_WrenchTab")->text(), QString::fromUtf8(c.wrenchTab));
        EXPECT_EQ(Access::joints(*window).headerData(multiplierColumn, Qt::Horizontal).toString(),
                  QString::fromUtf8(c.multiplier));
        // Both lists are rebuilt with two entries, data 1 for the parameters and 0 for the name,
        // and go back to the first entry.
        for (QComboBox* combo : combos) {
            ASSERT_EQ(combo->count(), 2) << combo->objectName().toStdString();
            EXPECT_EQ(combo->itemText(0), QString::fromUtf8(c.parametersItem));
            EXPECT_EQ(combo->itemData(0).toInt(), 1);
            EXPECT_EQ(combo->itemText(1), QString::fromUtf8(c.nameItem));
            EXPECT_EQ(combo->itemData(1).toInt(), 0);
            EXPECT_EQ(combo->currentIndex(), 0);
        }
        EXPECT_EQ(widget<QLabel>("lbl_ProgramTitle")->text(), QStringLiteral("Quelvix"));
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_TRUE(widget<QToolButton>("tbtn_RadioConfig")->isHidden());
        EXPECT_TRUE(widget<QLineEdit>("lne_PasswortWorker846")->isHidden());
        EXPECT_TRUE(widget<QLabel>("lbl_PasswordWorker846")->isHidden());
        // Newest first, by the creation time.
        EXPECT_EQ(joints->horizontalHeader()->sortIndicatorSection(), 16);
        EXPECT_EQ(joints->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        EXPECT_EQ(sequences->header()->sortIndicatorSection(), 7);
        EXPECT_EQ(sequences->header()->sortIndicatorOrder(), Qt::DescendingOrder);

        // The menus are new, and their column entries still hide and show columns.
        hlp_ContextMenu* menu = Access::jointMenu(*window);
        ASSERT_NE(menu, nullptr);
        EXPECT_NE(menu, oldMenu);
        QAction* columnEntry = nullptr;
        // The first checkable entry that is checked stands for a column that is shown; triggering
        // it twice must hide that column and then bring it back, which proves the new menu still
        // drives the header.
        for (QAction* action : menu->actions()) {
            if (action->isCheckable() && action->isChecked()) {
                columnEntry = action;
                break;
            }
        }
        ASSERT_NE(columnEntry, nullptr);
        const std::set<int> before = hiddenSections(*joints->horizontalHeader());
        columnEntry->trigger();
        EXPECT_NE(hiddenSections(*joints->horizontalHeader()), before);
        columnEntry->trigger();
        EXPECT_EQ(hiddenSections(*joints->horizontalHeader()), before);
    }
}

TEST_F(LanguageSwitch, TheCreationTimeSortFollowsHiddenIdColumns) {
    // With the id columns hidden, the creation-time sort lands one section lower in each view: 15
    // instead of 16 for the joints and 6 instead of 7 for the sequences.
    window->applyHideIdColumns(true, false);
    settings().setProgramLanguage(1);
    window->applyLanguage();
    auto* joints = widget<QTableView>("tbl_FastenerSettings");
    auto* sequences = widget<QTreeView>("tre_SequencesDB");
    EXPECT_EQ(joints->horizontalHeader()->sortIndicatorSection(), 15);
    EXPECT_EQ(joints->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(sequences->header()->sortIndicatorSection(), 6);
    EXPECT_EQ(sequences->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(LanguageSwitch, TheResultsHeadersFollowTheCatalogue) {
    const int column = columnOf(Access::results(*window), QStringLiteral("Montageobjekt"));
    ASSERT_GE(column, 0);
    {
        // While the recording catalogue exists, even language 0 shows its text, so the results
        // headers go through translation. Once it goes out of scope, a second applyLanguage must
        // bring the source text back.
        testsupport::RecordingTranslator catalogue;
        catalogue.setTranslation(QStringLiteral("mdl_FastenerData"), QStringLiteral("Montageobjekt"),
                                 QStringLiteral("Assembly object"));
        settings().setProgramLanguage(0);
        window->applyLanguage();
        EXPECT_EQ(Access::results(*window).headerData(column, Qt::Horizontal).toString(),
                  QStringLiteral("Assembly object"));
    }
    window->applyLanguage();
    EXPECT_EQ(Access::results(*window).headerData(column, Qt::Horizontal).toString(),
              QStringLiteral("Montageobjekt"));
}

TEST_F(LanguageSwitch, TheSwitchLoadsTheStoredSettingsAgain) {
    // The stored value is 0 and the value in memory is true; after the switch the stored value
    // wins, so the switch reads the settings table again.
    store("confirm_delete", "0");
    settings().setConfirmDelete(true);
    settings().setProgramLanguage(1);
    window->applyLanguage();
    EXPECT_FALSE(settings().isConfirmDelete());
}

TEST_F(LanguageSwitch, FillingANullComboDoesNothing) {
    // The two header-row lists as the start filled them, one moved off its first entry.
    auto* headerRow = widget<QComboBox>("cmb_SwitchHeaderRow");
    auto* headerRowRavenquill = widget<QComboBox>("cmb_SwitchHeaderRowRavenquill");
    // Only the first list leaves its first entry, so the checks below also show that a null
    // argument changes the index of neither list.
    headerRow->setCurrentIndex(1);
    const auto entries = [](const QComboBox* combo) {
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) {
            shown << combo->itemText(i) + "=" + combo->itemData(i).toString();
        }
        return shown;
    };
    const QStringList expected = {"Parameter des Schraubfalls=1", "Name des Schraubfalls=0"};
    ASSERT_EQ(entries(headerRow), expected);
    ASSERT_EQ(entries(headerRowRavenquill), expected);

    // A null combo must be ignored; neither list may be cleared or refilled as a side effect.
    window->fillHeaderRowCombo(nullptr);

    EXPECT_EQ(entries(headerRow), expected);
    EXPECT_EQ(entries(headerRowRavenquill), expected);
    EXPECT_EQ(headerRow->currentIndex(), 1);
    EXPECT_EQ(headerRowRavenquill->currentIndex(), 0);
}

// No window is involved; the resources are registered so that the catalogues under :/Translations
// can be loaded.
TEST(Catalogues, TheUnitTextsOfEveryLanguage) {
    initQuelvixResources();
    struct Case {
        const char* code;
        const char* nm;
        const char* cnm;
        const char* inlb;
        const char* ftlb;
    };
    // Five languages use the middle dot and Spanish and Italian keep the plain source texts, so
    // each catalogue is checked against its own expected strings.
    const Case cases[] = {
        {"de", "N·m", "cN·m", "in·lb", "ft·lb"}, {"en", "N·m", "cN·m", "in·lb", "ft·lb"},
        {"fr", "N·m", "cN·m", "in·lb", "ft·lb"}, {"nl", "N·m", "cN·m", "in·lb", "ft·lb"},
        {"pl", "N·m", "cN·m", "in·lb", "ft·lb"}, {"es", "Nm", "cNm", "inlb", "ftlb"},
        {"it", "Nm", "cNm", "inlb", "ftlb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh translator is created for each language, so no text from an earlier catalogue
        // can answer a lookup.
        QTranslator catalogue;
        ASSERT_TRUE(
            catalogue.load(QStringLiteral(":/Translations/quelvix_%1.qm").arg(QLatin1String(c.code))));
        // Kept texts are finished translations too, so a lookup never comes back empty.
        EXPECT_EQ(catalogue.translate("app_Quelvix", "Nm"), QString::fromUtf8(c.nm));
        EXPECT_EQ(catalogue.translate("app_Quelvix", "cNm"), QString::fromUtf8(c.cnm));
        EXPECT_EQ(catalogue.translate("app_Quelvix", "inlb"), QString::fromUtf8(c.inlb));
        EXPECT_EQ(catalogue.translate("app_Quelvix", "ftlb"), QString::fromUtf8(c.ftlb));
    }
}

}  // namespace
