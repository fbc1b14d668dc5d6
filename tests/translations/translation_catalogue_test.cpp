// The translation catalogues as files: the nine exist, the empty ones are empty, the German one
// compiles to the four unit keys only, each completed language translates every message and keeps
// what the code and the parsers rely on, and the catalogues hold exactly the texts of the code.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "QuelvixResources.h"
#include "completed_languages.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

namespace {

using translations::CompletedLanguage;
using translations::completedLanguages;

// Directory of the Qt Linguist source catalogues (.ts), set at build time. The compiled .qm files
// are loaded from the resource bundle instead.
const QString kCatalogueDir = QStringLiteral(QUELVIX_TRANSLATIONS_DIR);

// One message of a .ts file, with the name of its enclosing context copied in. The tests compare
// messages by (context, source, comment); the translation and its type are what gets checked.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished translation
};

// `read` stays false unless the whole file opened and parsed without an XML error, and `error`
// then says why. `contexts` gathers every context name, including contexts whose messages are
// never recorded.
struct Catalogue {
    bool read = false;
    QString error;
    std::vector<Message> messages;
    std::set<QString> contexts;
};

// Walks the start elements in a flat loop and relies on the .ts order: a context's name comes
// before its messages, and a message's source and comment come before its translation. For
// <message><source>Drucken</source><translation>Print</translation></message>, the source fills
// `message`, and the translation completes it and appends it. A message without a translation
// element is never appended.
Catalogue readCatalogue(const QString& path) {
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = QStringLiteral("cannot open ") + path;
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const QStringRef name = xml.name();
        if (name == QLatin1String("context")) {
            // Cleared on each new context, so a context whose name element is missing gives its
            // messages an empty context rather than the previous context's name.
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
            catalogue.contexts.insert(context);
        } else if (name == QLatin1String("message")) {
            // Resets every field, so a comment or source of the previous message cannot carry over
            // into this one.
            message = Message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute is read before readElementText, because attributes belong to the
            // current start token and readElementText moves the reader past the element.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            catalogue.messages.push_back(message);
        }
    }
    // On an XML error, `messages` may already hold the entries read before it. Callers check
    // `read` first and ignore them.
    if (xml.hasError()) {
        catalogue.error = path + QStringLiteral(": ") + xml.errorString();
        return catalogue;
    }
    catalogue.read = true;
    return catalogue;
}

// For example, dir "/x" and code "pl" give "/x/quelvix_pl.ts".
QString cataloguePath(const QString& dir, const QString& code) {
    return dir + QStringLiteral("/quelvix_") + code + QStringLiteral(".ts");
}

Catalogue catalogueOf(const char* code) {
    return readCatalogue(cataloguePath(kCatalogueDir, QString::fromLatin1(code)));
}

// Labels a message in failure output as context / "source", for example app_Quelvix / "Nm". The
// German test also uses this form as its map key.
std::string where(const Message& m) {
    return (m.context + QStringLiteral(" / \"") + m.source + QStringLiteral("\"")).toStdString();
}

// The translation of (context, source) in the catalogue; a null string when it has no such message.
QString translationOf(const Catalogue& catalogue, const char* context, const char* source) {
    // The first message with that context and source wins, and its comment is not compared. A
    // catalogue holding the same source twice with different comments returns the earlier
    // translation.
    for (const Message& m : catalogue.messages) {
        if (m.context == QLatin1String(context) && m.source == QString::fromUtf8(source)) {
            return m.translation;
        }
    }
    return QString();
}

// Placeholders ("%1", "%n") and markup tags of a text, as sorted lists.
QStringList placeholders(const QString& text) {
    // Matches % followed by digits or by n. "%2 von %1" yields ["%1", "%2"] after sorting, so a
    // translation may reorder the placeholders but must keep each one, repeats included.
    static const QRegularExpression pattern(QStringLiteral("%(?:\\d+|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    found.sort();
    return found;
}

QStringList tags(const QString& text) {
    // Any <...> without nested angle brackets counts as a tag, attributes included. Lower-casing
    // lets <B> match <b>, and sorting lets tags move within the sentence.
    static const QRegularExpression pattern(QStringLiteral("<[^<>]+>"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        found << it.next().captured().toLower();
    }
    found.sort();
    return found;
}

// Every catalogue file expected on disk. The second list holds those that carry messages, and the
// update test pairs it by index with its copies.
const char* const kAllLanguages[] = {"de", "en", "fr", "es", "it", "pl", "nl", "cn", "ru"};
const char* const kTranslatedLanguages[] = {"de", "en", "fr", "es", "it", "pl", "nl"};

// Same order as `written` in TheUnitKeysReadAsTheLanguageWritesThem, which pairs the two lists by
// index.
const char* const kUnitKeys[] = {"Nm", "cNm", "inlb", "ftlb"};

// True when `code` is among the completed languages, compared as a string.
bool isCompleted(const char* code) {
    const auto& languages = completedLanguages();
    return std::any_of(languages.begin(), languages.end(),
                       [code](const CompletedLanguage& l) { return std::string(l.code) == code; });
}

TEST(Catalogues, TheNineExistAndChineseAndRussianHoldNoMessage) {
    for (const char* code : kAllLanguages) {
        SCOPED_TRACE(code);
        const Catalogue catalogue = catalogueOf(code);
        ASSERT_TRUE(catalogue.read) << catalogue.error.toStdString();
        // Empty must hold exactly for cn and ru: a message in either fails, and so does an empty
        // catalogue of any other language.
        const bool empty = std::string(code) == "cn" || std::string(code) == "ru";
        EXPECT_EQ(catalogue.messages.empty(), empty) << catalogue.messages.size() << " messages";
    }
}

TEST(Catalogues, TheKeystrokeDialogKeepsItsOwnTextsOutOfEveryCatalogue) {
    for (const char* code : kAllLanguages) {
        SCOPED_TRACE(code);
        const Catalogue catalogue = catalogueOf(code);
        ASSERT_TRUE(catalogue.read) << catalogue.error.toStdString();
        // Counts context names, so even a context with no recorded message fails this test.
        EXPECT_EQ(catalogue.contexts.count(QStringLiteral("VirtualKeyboardDialog")), 0u);
    }
}

// The seven catalogues carry the same texts; they differ only in their translations.
TEST(Catalogues, TheSevenTranslatedCataloguesHoldTheSameMessages) {
    using Key = std::tuple<QString, QString, QString>;
    // Key set of the first catalogue read, which is the reference for the rest. If that catalogue
    // had no messages, the next one becomes the reference instead.
    std::set<Key> first;
    for (const char* code : kTranslatedLanguages) {
        SCOPED_TRACE(code);
        const Catalogue catalogue = catalogueOf(code);
        ASSERT_TRUE(catalogue.read) << catalogue.error.toStdString();
        std::set<Key> keys;
        for (const Message& m : catalogue.messages) {
            // insert reports false for a key already present, so each duplicated (context, source,
            // comment) is named.
            EXPECT_TRUE(keys.insert({m.context, m.source, m.comment}).second) << "twice: " << where(m);
        }
        if (first.empty()) {
            first = keys;
        } else {
            EXPECT_TRUE(keys == first);
        }
    }
}

TEST(Catalogues, TheCompiledGermanCatalogueTranslatesExactlyTheFourUnitKeys) {
    initQuelvixResources();
    QTranslator german;
    // The German catalogue as compiled into the resource bundle. Its answers are compared with the
    // message list of the .ts file.
    ASSERT_TRUE(german.load(QStringLiteral(":/Translations/quelvix_de.qm")));
    const Catalogue catalogue = catalogueOf("de");
    ASSERT_TRUE(catalogue.read) << catalogue.error.toStdString();

    std::map<std::string, std::string> translated;
    for (const Message& m : catalogue.messages) {
        // The comment serves as the disambiguation and is passed as null when empty, so messages
        // without a comment are looked up plainly. QTranslator returns an empty string for a text
        // it does not translate, so only real translations are collected.
        const QString text = german.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                              m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
        if (!text.isEmpty()) {
            translated[where(m)] = text.toStdString();
        }
    }
    const std::map<std::string, std::string> expected = {
        {"app_Quelvix / \"Nm\"", "N·m"},
        {"app_Quelvix / \"cNm\"", "cN·m"},
        {"app_Quelvix / \"inlb\"", "in·lb"},
        {"app_Quelvix / \"ftlb\"", "ft·lb"},
    };
    // Map equality fails both on a translated text beyond the four keys and on a missing or
    // different unit translation.
    EXPECT_EQ(translated, expected);
}

// Runs once per completed language. SetUp reads that language's catalogue and stops the test when
// the file is unreadable or has no messages.
class CompletedCatalogue : public ::testing::TestWithParam<CompletedLanguage> {
protected:
    void SetUp() override {
        catalogue = catalogueOf(GetParam().code);
        ASSERT_TRUE(catalogue.read) << catalogue.error.toStdString();
        ASSERT_FALSE(catalogue.messages.empty());
    }
    QString translation(const char* context, const char* source) const {
        return translationOf(catalogue, context, source);
    }
    Catalogue catalogue;
};

TEST_P(CompletedCatalogue, EveryMessageHasAFinishedTranslation) {
    for (const Message& m : catalogue.messages) {
        // An empty type marks a finished translation. Trimming makes a translation of only spaces
        // count as missing.
        EXPECT_TRUE(m.type.isEmpty()) << where(m) << " is " << m.type.toStdString();
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where(m);
    }
}

// A translation equal to its source is German left standing, unless the text is rightly the
// same in the language; and the list of such texts names no text the catalogue no longer has or
// translates differently by now.
TEST_P(CompletedCatalogue, OnlyTheAllowedTextsStayAsTheirSource) {
    // Sources kept unchanged in this catalogue. The check runs in both directions: an unchanged
    // text must be allowed, and an allowed text must still be unchanged.
    std::set<std::string> identical;
    for (const Message& m : catalogue.messages) {
        if (m.translation == m.source) {
            identical.insert(m.source.toStdString());
            EXPECT_EQ(GetParam().identical.count(m.source.toStdString()), 1u)
                << where(m) << " is not translated";
        }
    }
    // Fails for an allowed text that the catalogue no longer holds or now translates, so the
    // allowed list cannot grow stale.
    for (const std::string& allowed : GetParam().identical) {
        EXPECT_EQ(identical.count(allowed), 1u) << "\"" << allowed << "\" is allowed but not kept as its source";
    }
}

TEST_P(CompletedCatalogue, TranslationsKeepThePlaceholdersAndTheMarkup) {
    for (const Message& m : catalogue.messages) {
        // "%1 von %2" translated as "%2 of %1" passes, while dropping %2 or adding a tag fails.
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where(m);
        EXPECT_EQ(tags(m.translation), tags(m.source)) << where(m);
    }
}

// The import reads modes back by comparing texts: a mode text two modes share would read wrong.
TEST_P(CompletedCatalogue, ModeTextsAndTheInvalidTextAreDistinct) {
    // Sources looked up in the EnumTranslator context. A missing one stops the test before the
    // comparison.
    const char* const texts[] = {"Ungültig",
                                 "Drehmoment",
                                 "Drehwinkel",
                                 "Drehmoment (+ Drehwinkel)",
                                 "Drehwinkel (+ Drehmoment)",
                                 "Track",
                                 "Peak",
                                 "Auslösend"};
    std::map<QString, const char*> seen;
    for (const char* source : texts) {
        const QString text = translation("EnumTranslator", source);
        ASSERT_FALSE(text.isEmpty()) << source;
        // emplace keeps the first source for a text and returns it when the text repeats, so the
        // failure names both sources.
        const auto [it, fresh] = seen.emplace(text, source);
        EXPECT_TRUE(fresh) << "\"" << source << "\" and \"" << it->second << "\" both read "
                           << text.toStdString();
    }
}

// A menu's handler tells its plain entries apart by their texts.
TEST_P(CompletedCatalogue, ThePlainEntriesOfEachContextMenuAreDistinct) {
    struct Menu {
        const char* name;
        const char* context;
        std::vector<const char*> entries;
    };
    // The three layout entries that every menu starts with. `with` takes its list by value and
    // puts them in front, so the results menu checks six entries.
    const std::vector<const char*> layout = {"Aktuelle Einstellungen als Vorgabe speichern",
                                             "Vorgabewerte wiederherstellen", "Spaltenbreiten an Inhalt anpassen"};
    auto with = [&layout](std::vector<const char*> more) {
        more.insert(more.begin(), layout.begin(), layout.end());
        return more;
    };
    const Menu menus[] = {
        {"results", "app_Quelvix", with({"Exportieren", "Nach .csv", "Drucken"})},
        {"joint settings", "app_Quelvix", with({"Exportieren", "Nach .csv", "Importieren", "Von .csv"})},
        {"sequences and trees", "app_Quelvix", with({})},
    };
    // Texts are compared only within one menu. "Exportieren" appears in two menus and must be
    // unique in each.
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.name);
        std::map<QString, const char*> seen;
        for (const char* source : menu.entries) {
            const QString text = translation(menu.context, source);
            ASSERT_FALSE(text.isEmpty()) << source;
            const auto [it, fresh] = seen.emplace(text, source);
            EXPECT_TRUE(fresh) << "\"" << source << "\" and \"" << it->second << "\" both read "
                               << text.toStdString();
        }
    }
}

// The 35QK2 page finds its unit by the translated keys; Spanish and Italian keep them as written.
TEST_P(CompletedCatalogue, TheUnitKeysReadAsTheLanguageWritesThem) {
    const std::string code = GetParam().code;
    // Spanish and Italian must translate each key to itself. Every other completed language must
    // give the middle-dot form at the same index, for example "cNm" to "cN·m".
    const bool plain = code == "es" || code == "it";
    const char* const written[] = {"N·m", "cN·m", "in·lb", "ft·lb"};
    for (size_t i = 0; i < std::size(kUnitKeys); ++i) {
        EXPECT_EQ(translation("app_Quelvix", kUnitKeys[i]),
                  QString::fromUtf8(plain ? kUnitKeys[i] : written[i]))
            << kUnitKeys[i];
    }
}

// What lrelease compiles into the bundle is what the catalogue says.
TEST_P(CompletedCatalogue, TheCompiledCatalogueGivesEveryTranslation) {
    initQuelvixResources();
    QTranslator compiled;
    // Loads the compiled file named after the language code, for example
    // ":/Translations/quelvix_fr.qm" for "fr".
    ASSERT_TRUE(compiled.load(QStringLiteral(":/Translations/quelvix_%1.qm").arg(QLatin1String(GetParam().code))));
    for (const Message& m : catalogue.messages) {
        EXPECT_EQ(compiled.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                     m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData()),
                  m.translation)
            << where(m);
    }
}

// Lets an empty list of completed languages leave this suite without instances instead of failing
// the run.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CompletedCatalogue);
INSTANTIATE_TEST_SUITE_P(Languages, CompletedCatalogue, ::testing::ValuesIn(completedLanguages()),
                         [](const ::testing::TestParamInfo<CompletedLanguage>& info) {
                             return std::string(info.param.code);
                         });

// A joint table exported under Polish must import again: its headers and the texts the importer
// parses stay German; the result texts are Polish.
TEST(PolishCatalogue, KeepsTheTextsTheImportReadsGerman) {
    // Runs only while "pl" is among the completed languages.
    if (!isCompleted("pl")) {
        GTEST_SKIP() << "the Polish catalogue is not complete yet";
    }
    const Catalogue polish = catalogueOf("pl");
    const Catalogue english = catalogueOf("en");
    ASSERT_TRUE(polish.read) << polish.error.toStdString();
    ASSERT_TRUE(english.read) << english.error.toStdString();
    // EnumTranslator sources the Polish catalogue must keep unchanged, while the three in the next
    // loop must differ from their German source.
    const char* const german[] = {"Ungültig",   "Drehmoment", "Drehwinkel", "Drehmoment (+ Drehwinkel)",
                                  "Drehwinkel (+ Drehmoment)", "Track", "Peak", "Auslösend", "Ja", "Nein"};
    for (const char* source : german) {
        EXPECT_EQ(translationOf(polish, "EnumTranslator", source), QString::fromUtf8(source));
    }
    for (const char* source : {"i.O.", "n.i.O.", "Kein"}) {
        const QString text = translationOf(polish, "EnumTranslator", source);
        EXPECT_FALSE(text.isEmpty()) << source;
        EXPECT_NE(text, QString::fromUtf8(source));
    }
    // Every header of the joint table, the current ones and those of older files the import still
    // recognises, stays German in Polish; only the cell texts "Ja" and "Nein" are Polish.
    int headers = 0;
    // English defines which joint-table texts are headers: every mdl_FastenerSettings message
    // English translates, apart from the cell texts Ja and Nein. Polish must give each of these
    // back unchanged.
    for (const Message& m : english.messages) {
        if (m.context == QLatin1String("mdl_FastenerSettings") && m.translation != m.source &&
            m.source != QLatin1String("Ja") && m.source != QLatin1String("Nein")) {
            ++headers;
            EXPECT_EQ(translationOf(polish, "mdl_FastenerSettings", m.source.toUtf8().constData()), m.source)
                << where(m);
        }
    }
    // Guards against a loop that checked nothing, as with an English catalogue lacking that
    // context or leaving it untranslated.
    EXPECT_GT(headers, 0);
}

// The messages of a catalogue as a set of (context, source, comment).
std::set<std::tuple<QString, QString, QString>> keysOf(const Catalogue& catalogue) {
    std::set<std::tuple<QString, QString, QString>> keys;
    for (const Message& m : catalogue.messages) {
        keys.insert({m.context, m.source, m.comment});
    }
    return keys;
}

// lupdate run over the code into copies of the committed catalogues adds no text and drops none:
// a text of the code without a catalogue entry, or an entry without its text, fails here.
TEST(Catalogues, AreInStepWithTheCode) {
    // lupdate writes into copies in a temporary folder, so the committed catalogues stay as they
    // are.
    testsupport::TempDir dir;
    QStringList copies;
    for (const char* code : kTranslatedLanguages) {
        const QString copy = cataloguePath(QString::fromStdString(dir.path()), QString::fromLatin1(code));
        ASSERT_TRUE(QFile::copy(cataloguePath(kCatalogueDir, QString::fromLatin1(code)), copy)) << code;
        // Makes each copy readable and writable by its owner, so lupdate can rewrite it.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies << copy;
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Runs CMake in script mode (-P) on the update script, passing the lupdate tool, the source
    // tree, a list-file path, the comma-joined copies and the main-window form as -D values.
    lupdate.start(QStringLiteral(QUELVIX_CMAKE_COMMAND),
                  {QStringLiteral("-DLUPDATE=" QUELVIX_LUPDATE), QStringLiteral("-DSOURCE_DIR=" QUELVIX_SOURCE_DIR),
                   QStringLiteral("-DLIST_FILE=") + QString::fromStdString(dir.file("sources.lst")),
                   QStringLiteral("-DTS_FILES=") + copies.join(QLatin1Char(',')),
                   QStringLiteral("-DFORM=" QUELVIX_MAINWINDOW_FORM), QStringLiteral("-P"),
                   QStringLiteral(QUELVIX_RUN_LUPDATE)});
    // waitForFinished returns false after 120 seconds, which stops the test instead of waiting on.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    const QString output = QString::fromUtf8(lupdate.readAll());
    // A crash or non-zero exit fails here, printing lupdate's merged output.
    ASSERT_EQ(lupdate.exitStatus(), QProcess::NormalExit) << output.toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << output.toStdString();

    // Copies were made in the order of kTranslatedLanguages, so index i pairs each updated copy
    // with its committed catalogue.
    for (int i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(kTranslatedLanguages[i]);
        const Catalogue committed = catalogueOf(kTranslatedLanguages[i]);
        const Catalogue updated = readCatalogue(copies[i]);
        ASSERT_TRUE(updated.read) << updated.error.toStdString();
        const auto before = keysOf(committed);
        const auto after = keysOf(updated);
        // A key only in the updated copy is a text of the code the committed catalogue lacks.
        for (const auto& key : after) {
            EXPECT_EQ(before.count(key), 1u) << "not in the catalogue: " << std::get<0>(key).toStdString() << " / \""
                                             << std::get<1>(key).toStdString() << "\"";
        }
        // A key only in the committed catalogue belongs to a text the code no longer has.
        for (const auto& key : before) {
            EXPECT_EQ(after.count(key), 1u) << "no longer in the code: " << std::get<0>(key).toStdString()
                                            << " / \"" << std::get<1>(key).toStdString() << "\"";
        }
    }
}

}  // namespace
