// The window with a wrench of each simulated family connected (a pseudo-terminal behind an FTDI
// adapter): its wrench pages, lists and trees filled by the first read in German, then the
// language switched through the program settings, which reads the wrench again. No text of the
// window is then a German source text of the catalogues unless the language rightly keeps it;
// under German the same walk finds the page texts the read filled in.

#include <QAbstractItemView>
#include <QLabel>

#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include "app/shell/connected_window_fixture.h"
#include "completed_languages.h"
#include "language_choice.h"
#include "text_walk.h"

namespace {

using connectedwindow::ConnectedWindow;
using connectedwindow::Family;
using textwalk::TextWalk;

const std::set<QString>& germanSources() {
    static const std::set<QString> sources =
        textwalk::sourceTexts(QStringLiteral(QUELVIX_TRANSLATIONS_DIR "/quelvix_de.ts"));
    return sources;
}

connectedwindow::WrenchSpec wrenchOf(Family family) {
    switch (family) {
        case Family::F846:
            return connectedwindow::wrench846();
        case Family::F874:
            return connectedwindow::wrench874();
        case Family::F847:
            break;
    }
    return connectedwindow::WrenchSpec();
}

const char* nameOf(Family family) {
    switch (family) {
        case Family::F846:
            return "846";
        case Family::F874:
            return "874";
        case Family::F847:
            break;
    }
    return "847";
}

std::string listed(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) {
        out << "\n  " << line;
    }
    return out.str();
}

class WrenchWalk : public ConnectedWindow,
                   public ::testing::WithParamInterface<std::tuple<translations::CompletedLanguage, Family>> {
protected:
    WrenchWalk() { wrench = wrenchOf(std::get<1>(GetParam())); }
};

// Every text of the window checked for German sources the language does not rightly show.
void expectNoGermanLeft(app_Quelvix& window, const translations::CompletedLanguage& language, Family family) {
    TextWalk walk;
    walk.widgets(window, QStringLiteral("window"));
    const textwalk::KeptTexts kept(
        language.identical, textwalk::translatedTexts(QStringLiteral(QUELVIX_TRANSLATIONS_DIR "/quelvix_") +
                                                      QLatin1String(language.code) + QStringLiteral(".ts")));
    const std::vector<std::string> left = textwalk::germanSourcesShown(walk.texts(), germanSources(), kept);
    EXPECT_TRUE(left.empty()) << left.size() << " German texts under " << language.code << " with an "
                              << nameOf(family) << ":" << listed(left);
}

TEST_P(WrenchWalk, AfterASwitchNoGermanSourceTextIsLeftOnTheWrenchPages) {
    const translations::CompletedLanguage& language = std::get<0>(GetParam());
    ASSERT_TRUE(waitForReads(1));
    ASSERT_EQ(widget<QLabel>("lbl_ConnectionState")->text(), QStringLiteral("Verbunden"));
    // The walk reads what the German read filled in.
    {
        TextWalk german;
        german.widgets(*window, QStringLiteral("window"));
        EXPECT_FALSE(
            textwalk::germanSourcesShown(german.texts(), germanSources(), textwalk::KeptTexts({}, {}))
                .empty());
    }

    chooseProgramLanguage(*window, language.index);
    // The switch reads the connected wrench again.
    ASSERT_TRUE(waitForReads(2));

    expectNoGermanLeft(*window, language, std::get<1>(GetParam()));
}

// The program started in the stored language, the wrench read once.
class WrenchWalkInStoredLanguage : public WrenchWalk {
protected:
    WrenchWalkInStoredLanguage() { this->language = std::get<0>(GetParam()).code; }
};

TEST_P(WrenchWalkInStoredLanguage, NoGermanSourceTextIsLeftOnTheWrenchPages) {
    ASSERT_TRUE(waitForReads(1));
    expectNoGermanLeft(*window, std::get<0>(GetParam()), std::get<1>(GetParam()));
}

const auto kLanguagesAndFamilies =
    ::testing::Combine(::testing::ValuesIn(translations::completedLanguages()),
                       ::testing::Values(Family::F847, Family::F846, Family::F874));
std::string caseName(
    const ::testing::TestParamInfo<std::tuple<translations::CompletedLanguage, Family>>& info) {
    return std::string(std::get<0>(info.param).code) + "_" + nameOf(std::get<1>(info.param));
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WrenchWalk);
INSTANTIATE_TEST_SUITE_P(CompletedLanguages, WrenchWalk, kLanguagesAndFamilies, caseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WrenchWalkInStoredLanguage);
INSTANTIATE_TEST_SUITE_P(CompletedLanguages, WrenchWalkInStoredLanguage, kLanguagesAndFamilies, caseName);

}  // namespace
