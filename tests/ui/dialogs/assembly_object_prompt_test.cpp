// The assembly-object prompt on its own: its form, how each way of answering ends `exec`, and
// what it keeps from one prompt to the next.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

#include "dlg_AssemblyObject.h"
#include "support/recording_translator.h"

namespace {

class AssemblyObjectPrompt : public ::testing::Test {
public:  // the answering lambdas reach the prompt through the fixture
    // Looks a child up by object name and records a failure naming it when it is absent. It
    // returns whatever was found.
    template <typename T>
    T* find(const char* name) {
        T* found = prompt.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* field() { return find<QLineEdit>("lne_AssemblyObjectIdentifier"); }

    // Runs exec; once the prompt is shown and active, `answer` acts as the user would.
    int ask(const std::function<void(AssemblyObjectPrompt&)>& answer) {
        bool done = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (done || !prompt.isVisible()) {
                return;
            }
            QApplication::setActiveWindow(&prompt);
            // Acting before activation could send keys to a window without focus, so the poll
            // waits for the next tick.
            if (!prompt.isActiveWindow()) {
                return;
            }
            done = true;
            answer(*this);
        });
        poll.start();
        // A prompt that never ends its loop fails the test instead of hanging it.
        bool stuck = false;
        QTimer deadline;
        deadline.setSingleShot(true);
        // After 60 seconds the deadline emits the prompt's aboutToClose signal, which ends exec
        // here. `stuck` records that the answer alone did not end it.
        QObject::connect(&deadline, &QTimer::timeout, [&] {
            stuck = true;
            emit prompt.aboutToClose();
        });
        deadline.start(60000);
        const int code = prompt.exec();
        // A passing call means exec ended by the answer, the answer ran, and the prompt is hidden
        // again.
        EXPECT_FALSE(stuck) << "exec did not end";
        EXPECT_TRUE(done);
        EXPECT_FALSE(prompt.isVisible());
        return code;
    }

    dlg_AssemblyObject prompt;
};

TEST_F(AssemblyObjectPrompt, Form) {
    EXPECT_EQ(prompt.objectName(), "dlg_AssemblyObject");
    EXPECT_EQ(prompt.windowModality(), Qt::ApplicationModal);
    // Equal minimum and maximum sizes fix the prompt at 400 by 150.
    EXPECT_EQ(prompt.minimumSize(), QSize(400, 150));
    EXPECT_EQ(prompt.maximumSize(), QSize(400, 150));
    EXPECT_EQ(prompt.windowTitle(), "");
    EXPECT_EQ(find<QLabel>("lbl_Caption")->text(),
              QString::fromUtf8("Geben Sie eine Bezeichnung f\u00fcr das Montageobjekt ein:"));
    EXPECT_EQ(find<QLabel>("lbl_Caption")->font().pointSize(), 10);
    EXPECT_EQ(find<QLabel>("lbl_Caption")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(find<QLabel>("label_2")->text(), "(z.B. Seriennummer, Identnummer,...)");
    EXPECT_EQ(find<QLabel>("label_2")->alignment(), Qt::AlignCenter);
    QPushButton* ok = find<QPushButton>("btn_Ok");
    EXPECT_EQ(ok->text(), "Ok");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());
    QPushButton* abort = find<QPushButton>("btn_Abort");
    EXPECT_EQ(abort->text(), "Abbrechen");
    EXPECT_EQ(abort->shortcut(), QKeySequence(Qt::Key_Escape));
    // QLineEdit's default maximum length and no input mask: the field puts no limit on what is
    // typed beyond that default.
    EXPECT_EQ(field()->maxLength(), 32767);
    EXPECT_EQ(field()->inputMask(), "");
}

// How the prompt ends -> exec's answer and the identifier it leaves.
TEST_F(AssemblyObjectPrompt, EveryWayOfAnsweringEndsExec) {
    struct Case {
        const char* name;
        std::function<void(AssemblyObjectPrompt&)> answer;
        int code;
    };
    // exec answers 0 for Ok and for Return in the field, and 1 for every way of cancelling. The
    // same fixture prompt is reused across the cases.
    const std::vector<Case> cases = {
        {"Ok", [](AssemblyObjectPrompt& t) { t.find<QPushButton>("btn_Ok")->click(); }, 0},
        {"Return in the field",
         [](AssemblyObjectPrompt& t) {
             t.field()->setFocus();
             QTest::keyClick(t.field(), Qt::Key_Return);
         },
         0},
        {"Abbrechen", [](AssemblyObjectPrompt& t) { t.find<QPushButton>("btn_Abort")->click(); }, 1},
        {"Esc", [](AssemblyObjectPrompt& t) { QTest::keyClick(t.field(), Qt::Key_Escape); }, 1},
        {"close of the window", [](AssemblyObjectPrompt& t) { t.prompt.close(); }, 1},
    };
    for (const Case& c : cases) {
        const int code = ask([&](AssemblyObjectPrompt& t) {
            // The text has blanks at both ends and is typed before every answer, so each case
            // checks that the identifier keeps it unchanged.
            t.field()->setText(QStringLiteral(" A-17 "));
            c.answer(t);
        });
        EXPECT_EQ(code, c.code) << c.name;
        // The identifier holds the field text on every path, the cancelling ones included.
        EXPECT_EQ(prompt.identifier(), " A-17 ") << c.name << ": kept as typed, blanks included";
    }
}

TEST_F(AssemblyObjectPrompt, TheNextPromptOffersTheLastIdentifier) {
    ask([](AssemblyObjectPrompt& t) {
        // keyClicks types character by character, starting with a non-ASCII letter, so real key
        // input reaches the field.
        QTest::keyClicks(t.field(), QString::fromUtf8("\u00c412"));
        t.find<QPushButton>("btn_Ok")->click();
    });
    QString offered;
    const int code = ask([&](AssemblyObjectPrompt& t) {
        // The second prompt is read before it is answered: its field already shows the identifier
        // accepted last time.
        offered = t.field()->text();
        t.find<QPushButton>("btn_Abort")->click();
    });
    EXPECT_EQ(offered, QString::fromUtf8("\u00c412"));
    EXPECT_EQ(code, 1);
    // Cancelling that second prompt still leaves the identifier as offered.
    EXPECT_EQ(prompt.identifier(), QString::fromUtf8("\u00c412"));
}

TEST_F(AssemblyObjectPrompt, RetranslateLooksUpTheFormTextsAndKeepsTheTitle) {
    prompt.setWindowTitle(QStringLiteral("Montageobjekt-Bezeichner"));
    // The recording translator logs every lookup with its context and returns the source text with
    // the prefix in front.
    testsupport::RecordingTranslator translator;
    translator.setPrefix(QStringLiteral("T:"));
    prompt.retranslate();
    // "Esc" is among the looked-up texts alongside the four visible ones.
    const QStringList expected = {
        QString::fromUtf8("Geben Sie eine Bezeichnung f\u00fcr das Montageobjekt ein:"),
        "(z.B. Seriennummer, Identnummer,...)", "Ok", "Abbrechen", "Esc"};
    QStringList ours;
    for (const testsupport::TranslationLookup& lookup : translator.lookups()) {
        if (lookup.context == "dlg_AssemblyObject") {
            ours.append(lookup.sourceText);
        }
    }
    for (const QString& text : expected) {
        EXPECT_TRUE(ours.contains(text)) << text.toStdString();
    }
    // Equal sizes mean no further lookup in the prompt's context, so the window title is never
    // looked up and keeps the text set above.
    EXPECT_EQ(ours.size(), expected.size());
    // The prefix shows the translation is actually applied to the button, not only looked up.
    EXPECT_EQ(find<QPushButton>("btn_Abort")->text(), "T:Abbrechen");
    EXPECT_EQ(prompt.windowTitle(), "Montageobjekt-Bezeichner");
}

}  // namespace
