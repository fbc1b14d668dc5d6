// The data tab's filters over the results table, on the real window: the search-column combo,
// only OK or only not-OK results, a day range, the connected wrench's results (a simulated
// wrench on a pseudo-terminal) and the text search.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

#include <string>
#include <vector>

#include "ToolbarIcons.h"
#include "app/shell/results_table_fixture.h"
#include "presentation/EnumTranslator.h"
#include "records/QXlib_BaseDevAdapter.h"
#include "support/recording_translator.h"

namespace {

using Access = app_QuelvixTestAccess;
using resultstable::sorted;
using resultstable::StoredResult;

// Result-table column numbers; they match the positions of "S/N", "Ergebnis", "Schraubfall" and
// "Zeit" in `kColumnNames`.
constexpr int kSerialColumn = 1;
constexpr int kResultColumn = 3;
constexpr int kJointColumn = 6;
constexpr int kTimeColumn = 16;

// The 22 search-combo texts in German, indexed by column number.
const char* const kColumnNames[] = {
    "ID",
    "S/N",
    "Montageobjekt",
    "Ergebnis",
    "Direktschraubfall",
    "Ablaufplan",
    "Schraubfall",
    "Moment Soll",
    "Moment Ist",
    "Moment Toleranz",
    "Winkel Soll",
    "Winkel Ist",
    "Winkel Toleranz",
    "Winkelstartmoment",
    "Einheit",
    "Methode",
    "Zeit",
    "Schlüsseltyp",
    "Zielwert",
    "Toleranzen",
    "Kraftmultiplizierer",
    "Festschraubenerkennung",
};

// The window without a wrench: results come from the database file only.
class DataFilters : public resultstable::ResultsWindow {
protected:
    DataFilters() {
        // Set before the fixture's `SetUp` builds the window, so it starts without a wrench and
        // the results come from the file.
        plugged = false;
        controlled = false;
    }
    void TearDown() override {
        // No filter change may leave the busy cursor behind.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        ResultsWindow::TearDown();
    }
    QComboBox* search() const { return widget<QComboBox>("cmbSearch"); }
    // Stores the language index in the settings, then lets the window apply it. The result cases
    // use 0 for "de" and 1 for "en".
    void switchLanguage(int index) {
        Access::settings(*window).setProgramLanguage(index);
        window->applyLanguage();
    }
};

TEST_F(DataFilters, TheSearchComboNamesTheResultColumnsAndStartsOnTheJointSetting) {
    QComboBox* combo = search();
    // One entry per result column, and each item's data is its column number.
    ASSERT_EQ(combo->count(), 22);
    for (int column = 0; column < 22; ++column) {
        EXPECT_EQ(combo->itemText(column), QString::fromUtf8(kColumnNames[column])) << column;
        EXPECT_EQ(combo->itemData(column), QVariant(column)) << column;
    }
    // The combo starts on column 6, the joint column.
    EXPECT_EQ(combo->currentIndex(), 6);
    EXPECT_EQ(combo->currentText(), "Schraubfall");
    EXPECT_EQ(Access::searchColumn(*window), 6);
    // Both ends of the day range start on today.
    EXPECT_EQ(widget<QDateEdit>("det_DateFilterStartDate")->date(), QDate::currentDate());
    EXPECT_EQ(widget<QDateEdit>("det_DateFilterEndDate")->date(), QDate::currentDate());
}

TEST_F(DataFilters, ALanguageSwitchKeepsTheSearchColumnAndShowsTheNamesInTheNewLanguage) {
    search()->setCurrentIndex(3);
    switchLanguage(1);
    EXPECT_EQ(search()->count(), 22);
    // The chosen index survives the rebuild of the combo's texts.
    EXPECT_EQ(search()->currentIndex(), 3);
    EXPECT_EQ(Access::searchColumn(*window), 3);

    // Installed after the window's own translator, so it is asked first.
    testsupport::RecordingTranslator names;
    // Context "app_Quelvix" and the German source text as the key; the translation replaces the
    // text in the combo.
    names.setTranslation("app_Quelvix", "Montageobjekt", "Assembly object");
    names.setTranslation("app_Quelvix", "Zeit", "Time of day");
    switchLanguage(0);
    EXPECT_EQ(search()->itemText(2), "Assembly object");
    EXPECT_EQ(search()->itemText(16), "Time of day");
    // A text without a translation keeps its German source.
    EXPECT_EQ(search()->itemText(6), "Schraubfall");
    EXPECT_EQ(search()->currentIndex(), 3);
}

// ---- OK and not OK -----------------------------------------------------------------------------

struct ResultCase {
    const char* language;
    int index;
    const char* ok;
    const char* notOk;
};

// gtest prints a case by its language code.
void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << c.language;
}

class ResultFilters : public DataFilters, public ::testing::WithParamInterface<ResultCase> {
protected:
    // Set in the constructor, so `SetUp` builds the window in that language.
    ResultFilters() { language = GetParam().language; }
};

TEST_P(ResultFilters, ShowOnlyTheOkOrOnlyTheNotOkRows) {
    const ResultCase& c = GetParam();
    // Each row is serial 12, no time, result code 1 or 2, and a joint name. Code 1 is the OK text,
    // asserted below.
    store({{12, {}, 1, "A"}, {12, {}, 2, "B"}, {12, {}, 1, "C"}});
    const QString ok = QString::fromUtf8(c.ok);
    const QString notOk = QString::fromUtf8(c.notOk);
    ASSERT_EQ(EnumTranslator::resultText(1), ok);
    ASSERT_EQ(shown(kResultColumn), (sorted({ok, notOk, ok})));

    auto* onlyOk = widget<QCheckBox>("chk_ShowOnlyIO");
    auto* onlyNotOk = widget<QCheckBox>("chk_ShowOnlyNIO");
    onlyOk->click();
    EXPECT_EQ(shown(kResultColumn), (sorted({ok, ok})));

    // The spy starts while the OK box is on, to see whether unchecking it emits `toggled`.
    QSignalSpy okToggles(onlyOk, &QCheckBox::toggled);
    onlyNotOk->click();
    EXPECT_FALSE(onlyOk->isChecked());
    EXPECT_EQ(okToggles.count(), 0) << "the OK box is switched off without its slot";
    EXPECT_EQ(shown(kResultColumn), (sorted({notOk})));

    // A second click turns the not-OK filter off and all three rows return.
    onlyNotOk->click();
    EXPECT_EQ(shown(kResultColumn), (sorted({ok, notOk, ok})));

    // After a language switch the box that is on filters in the new language's texts.
    onlyNotOk->setChecked(true);
    switchLanguage(c.index == 0 ? 1 : 0);
    EXPECT_TRUE(onlyNotOk->isChecked());
    // After the switch the box still filters, now by the new language's text for code 2.
    EXPECT_EQ(shown(kResultColumn), (sorted({EnumTranslator::resultText(2)})));
}

// An empty prefix; the name generator below names each case by its language.
INSTANTIATE_TEST_SUITE_P(, ResultFilters,
                         ::testing::Values(ResultCase{"de", 0, "i.O.", "n.i.O."},
                                           ResultCase{"en", 1, "OK", "NOK"}),
                         [](const ::testing::TestParamInfo<ResultCase>& info) {
                             return std::string(info.param.language);
                         });

// ---- day range -----------------------------------------------------------------------------------

TEST_F(DataFilters, TheDayRangeHoldsItsLastDayWhole) {
    // Around 3 April 2024: that day's last second, one second into the next day, and the previous
    // day's last second.
    store({{12, QDateTime(QDate(2024, 4, 3), QTime(23, 59, 59)), 1, "Last second"},
           {12, QDateTime(QDate(2024, 4, 4), QTime(0, 0, 1)), 1, "Next day"},
           {12, QDateTime(QDate(2024, 4, 2), QTime(23, 59, 59)), 1, "Day before"}});
    auto* start = widget<QDateEdit>("det_DateFilterStartDate");
    auto* end = widget<QDateEdit>("det_DateFilterEndDate");
    auto* filter = widget<QToolButton>("tbtn_ActivateDateFilter");
    ASSERT_TRUE(filter->isEnabled());

    start->setDate(QDate(2024, 4, 3));
    end->setDate(QDate(2024, 4, 3));
    // Off: the dates only move each other's limits.
    EXPECT_EQ(shown(kJointColumn).size(), 3);
    // With the filter off, the start date only becomes the end's lower limit and the end date the
    // start's upper limit.
    EXPECT_EQ(end->minimumDate(), QDate(2024, 4, 3));
    EXPECT_EQ(start->maximumDate(), QDate(2024, 4, 3));

    filter->click();
    // The range runs through 23:59:59 of its last day but leaves out 00:00:01 of the next day and
    // the day before.
    EXPECT_EQ(shown(kJointColumn), (sorted({"Last second"})));
    // The time column shows dd.MM.yyyy HH:mm:ss.
    EXPECT_EQ(shown(kTimeColumn), (sorted({"03.04.2024 23:59:59"})));

    // A later end date takes the next day in at once.
    end->setDate(QDate(2024, 4, 4));
    // With the filter on, a new end date is applied at once.
    EXPECT_EQ(shown(kJointColumn), (sorted({"Last second", "Next day"})));

    filter->click();
    EXPECT_FALSE(filter->isChecked());
    // Turning the button off shows all three rows again.
    EXPECT_EQ(shown(kJointColumn).size(), 3);
}

TEST_F(DataFilters, AStartAfterTheEndMovesTheEnd) {
    auto* start = widget<QDateEdit>("det_DateFilterStartDate");
    auto* end = widget<QDateEdit>("det_DateFilterEndDate");
    const QDate later = QDate::currentDate().addDays(5);
    // Five days past the end's default of today, so the start would pass the end.
    start->setDate(later);
    EXPECT_EQ(start->date(), later);
    EXPECT_EQ(end->date(), later);
    EXPECT_EQ(start->maximumDate(), later) << "the end's slot ran for the moved end";
}

// ---- search --------------------------------------------------------------------------------------

TEST_F(DataFilters, TheSearchComparesCaseAndAnotherColumnDropsTheOldSearch) {
    // "ABC1" is OK and "abc1" not OK, both serial 12; "xyz" is OK with serial 13.
    store({{12, {}, 1, "ABC1"}, {12, {}, 2, "abc1"}, {13, {}, 1, "xyz"}});
    auto* text = widget<QLineEdit>("lne_Search");
    ASSERT_EQ(search()->currentIndex(), kJointColumn);

    // The search is case-sensitive: "abc" keeps "abc1" but not "ABC1".
    QTest::keyClicks(text, "abc");
    EXPECT_EQ(shown(kJointColumn), (sorted({"abc1"})));

    // Another filter on, then another search column: the search goes, the filter stays.
    widget<QCheckBox>("chk_ShowOnlyIO")->setChecked(true);
    // The only "abc" row is not OK, so the OK filter together with the search leaves nothing.
    EXPECT_TRUE(shown(kJointColumn).isEmpty());
    widget<QCheckBox>("chk_ShowOnlyIO")->setChecked(false);
    widget<QCheckBox>("chk_ShowOnlyNIO")->setChecked(true);
    EXPECT_EQ(shown(kJointColumn), (sorted({"abc1"})));

    // A new search column empties the text and drops its filter; the not-OK box stays on.
    search()->setCurrentIndex(kSerialColumn);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_EQ(Access::searchColumn(*window), kSerialColumn);
    EXPECT_EQ(shown(kJointColumn), (sorted({"abc1"}))) << "only the not-OK filter is left";

    // Serials 12 contain "1", so the not-OK "abc1" alone remains.
    QTest::keyClicks(text, "1");
    EXPECT_EQ(shown(kJointColumn), (sorted({"abc1"})));
    widget<QCheckBox>("chk_ShowOnlyNIO")->setChecked(false);
    EXPECT_EQ(shown(kJointColumn), (sorted({"ABC1", "abc1", "xyz"})));
    // "12" keeps the two rows of serial 12 and drops "xyz" with serial 13.
    QTest::keyClicks(text, "2");
    EXPECT_EQ(shown(kJointColumn), (sorted({"ABC1", "abc1"})));

    // A refresh of the results keeps the filters.
    store({{123, {}, 1, "later"}, {7, {}, 1, "other"}});
    EXPECT_EQ(shown(kJointColumn), (sorted({"ABC1", "abc1", "later"})));

    // An empty text removes its own filter only.
    widget<QCheckBox>("chk_ShowOnlyIO")->setChecked(true);
    text->clear();
    // Only the OK filter is left: every OK row of the four shows, and "abc1" stays out.
    EXPECT_EQ(shown(kJointColumn), (sorted({"ABC1", "xyz", "later", "other"})));
}

TEST_F(DataFilters, ASearchItemWithoutAColumnNumberSearchesColumnZero) {
    store({{12, {}, 1, "A"}, {12, {}, 1, "B"}});
    const QStringList ids = shown(0);
    ASSERT_EQ(ids.size(), 2);
    // The item's data is text, not a number, so its column number comes out as 0, the ID column.
    search()->addItem("no number", QStringLiteral("abc"));
    search()->setCurrentIndex(search()->count() - 1);
    // Types the second row's ID, so only that row, joint "B", remains.
    QTest::keyClicks(widget<QLineEdit>("lne_Search"), ids.at(1));
    EXPECT_EQ(shown(0), (sorted({ids.at(1)})));
    EXPECT_EQ(shown(kJointColumn), (sorted({"B"})));
}

TEST_F(DataFilters, TheTimeSearchGivesTheDayRangeBackWhenItIsEmptied) {
    store({{12, QDateTime(QDate(2024, 4, 3), QTime(10, 0, 0)), 1, "in"},
           {12, QDateTime(QDate(2024, 4, 5), QTime(10, 0, 0)), 1, "out"}});
    widget<QDateEdit>("det_DateFilterEndDate")->setDate(QDate(2024, 4, 3));
    widget<QDateEdit>("det_DateFilterStartDate")->setDate(QDate(2024, 4, 3));
    widget<QToolButton>("tbtn_ActivateDateFilter")->click();
    ASSERT_EQ(shown(kJointColumn), (sorted({"in"})));

    // Searching in the time column first, then clearing the text, must hand the rows back to the
    // day range that was set before.
    search()->setCurrentIndex(kTimeColumn);
    auto* text = widget<QLineEdit>("lne_Search");
    QTest::keyClicks(text, "03");
    text->clear();
    EXPECT_EQ(shown(kJointColumn), (sorted({"in"})));
}

// ---- the connected wrench ------------------------------------------------------------------------

class ConnectedWrenchFilter : public resultstable::ResultsWindow {
protected:
    // The simulated wrench reports serial 12, the serial the fixture's stored rows carry three
    // times.
    ConnectedWrenchFilter() { wrench.serial = 12; }
    // The device record takes another serial number, as a new identification would give it.
    void connectSerial(std::uint32_t serial) {
        // The content lock is held while the serial is written into the main information and the
        // device is registered.
        QXlib::QuelvStateMachine& machine = window->machine();
        auto content = machine.LockContent();
        // A 32-bit little-endian value at byte offset 4 of the main information; the `ASSERT`
        // below confirms that the device record reads it back as its serial.
        QXlib::PutLE32(machine.get_MainInformation() + 4, serial);
        machine.get_Device().RegisterConnected();
        ASSERT_EQ(machine.get_Device().get_SerialNumber(), serial);
    }
};

TEST_F(ConnectedWrenchFilter, ShowsOnlyTheWholeSerialNumberAndGoesWithTheWrench) {
    // Waits for the first read of the connected wrench before any rows are compared.
    ASSERT_TRUE(waitForReads(1));
    store({{123, {}, 1, "of 123"}});
    const QStringList all = shown(kSerialColumn);
    // Three rows have serial 12 and one has 123, so a prefix match on "12" would let 123 through.
    ASSERT_EQ(all.count("12"), 3) << all.join(',').toStdString();
    ASSERT_EQ(all.count("123"), 1);

    auto* button = widget<QToolButton>("tbtn_ShowOnlyConnectedFastenerData");
    ASSERT_TRUE(button->isEnabled());
    button->click();
    ASSERT_TRUE(button->isChecked());
    // Only the whole serial 12 is kept; 123 is filtered out.
    EXPECT_EQ(shown(kSerialColumn), (sorted({"12", "12", "12"})));

    // A search change takes the serial number of the wrench connected then.
    connectSerial(123);
    // The search change re-applies the wrench filter with serial 123, which only "of 123" carries.
    QTest::keyClicks(widget<QLineEdit>("lne_Search"), "o");
    EXPECT_EQ(shown(kJointColumn), (sorted({"of 123"})));
    connectSerial(12);
    widget<QLineEdit>("lne_Search")->clear();
    EXPECT_EQ(shown(kSerialColumn), (sorted({"12", "12", "12"})));

    const int disconnectsBefore = disconnects->count();
    unplug();
    ASSERT_TRUE(waitForDisconnect(disconnectsBefore + 1));
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->icon().cacheKey(), iconWrenchGrey.cacheKey());
    // Unplugging unchecks and disables the button, greys its icon and brings back all 4 rows.
    EXPECT_EQ(shown(kSerialColumn).size(), 4);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
