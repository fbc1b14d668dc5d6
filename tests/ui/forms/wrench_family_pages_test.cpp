// The checks every family page of the wrench tab runs over its own tables: objects, widget
// rows, layouts and spacers, ranges, combo items, focus order, and a language switch that
// restores the texts and keeps everything else.

#include <QStackedWidget>

#include "form_fixture.h"
#include "support/wrench_family_pages.h"

namespace {

namespace pages = testsupport::wrenchpages;

class FamilyPageTest : public MainWindowFormTest,
                       public ::testing::WithParamInterface<const pages::FamilyPage*> {
protected:
    QWidget* page() { return find<QWidget>(GetParam()->pageName); }
};

TEST_P(FamilyPageTest, HoldsExactlyItsObjects) {
    ASSERT_NE(page(), nullptr);
    expectSameNames(namedObjectsUnder(page()), namesOf(GetParam()->objects), page()->objectName());
    for (const auto& object : GetParam()->objects) {
        const QList<QObject*> found =
            page()->window()->findChildren<QObject*>(QString::fromLatin1(object.name));
        ASSERT_EQ(found.size(), 1) << object.name;
        EXPECT_STREQ(found.front()->metaObject()->className(), object.className) << object.name;
    }
}

TEST_P(FamilyPageTest, WidgetsAsTheTableGivesThem) {
    ASSERT_NE(page(), nullptr);
    pages::expectWidgetRows(page(), *GetParam());
}

TEST_P(FamilyPageTest, LayoutsAndSpacersAsTheTableGivesThem) {
    ASSERT_NE(page(), nullptr);
    pages::expectLayoutRows(page(), *GetParam());
    pages::expectSpacerRows(page(), *GetParam());
}

TEST_P(FamilyPageTest, RangesClampAndCombosHoldTheirItems) {
    ASSERT_NE(page(), nullptr);
    pages::expectRangeRows(page(), *GetParam());
    pages::expectComboRows(page(), *GetParam());
}

TEST_P(FamilyPageTest, FocusFollowsTheTableOrder) {
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(pages::focusOrder(page()), GetParam()->focusOrder);
}

TEST_P(FamilyPageTest, NoToolTipAnywhere) {
    ASSERT_NE(page(), nullptr);
    for (QWidget* widget : page()->findChildren<QWidget*>()) {
        EXPECT_TRUE(widget->toolTip().isEmpty()) << widget->objectName();
    }
}

// A language switch: whatever the main window wrote into a text is replaced by the form's
// text; item counts, current indexes, values, typed texts, enabled and checked states stay.
TEST_P(FamilyPageTest, RetranslateRestoresTextsAndKeepsEverythingElse) {
    ASSERT_NE(page(), nullptr);
    pages::overwriteEverything(page());
    const pages::PageState before = pages::captureState(page());
    window.reset();
    for (int round = 0; round < 2; ++round) {
        retranslateMainWindowForm(ui, &window);
        pages::expectTextsRestored(page(), *GetParam());
        EXPECT_EQ(pages::captureState(page()).lines, before.lines);
    }
    EXPECT_EQ(window.totalCalls(), 0);
}

std::string pageName(const ::testing::TestParamInfo<const pages::FamilyPage*>& info) {
    return info.param->pageName;
}

INSTANTIATE_TEST_SUITE_P(WrenchTab, FamilyPageTest, ::testing::ValuesIn(pages::allFamilyPages()), pageName);

// The family stacks hold the pages in family order.
TEST_F(MainWindowFormTest, FamilyStacksHoldThePagesInFamilyOrder) {
    const struct {
        QStackedWidget* stack;
        std::vector<const pages::FamilyPage*> pages;
    } stacks[] = {
        {ui.stk_DirectSettingsDisplay, pages::directSettingsPages()},
        {ui.stk_WrenchParametersDisplay, pages::wrenchParameterPages()},
    };
    for (const auto& s : stacks) {
        ASSERT_EQ(s.stack->count(), int(s.pages.size()));
        for (int i = 0; i < s.stack->count(); ++i) {
            EXPECT_EQ(s.stack->widget(i)->objectName(), QString::fromLatin1(s.pages[i]->pageName));
        }
    }
}

}  // namespace
