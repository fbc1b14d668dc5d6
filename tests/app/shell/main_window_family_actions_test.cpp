// The actions every wrench family page shares, on the buttons and fields of each family's own
// page, on the real window offscreen with the device record in its real state machine: the
// factory-reset buttons, the length of the Ravenquill passwords, and the ident fields that take
// single-byte characters only.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <QtTest/QTest>

#include <string>
#include <vector>

#include "app/shell/direct_settings_window.h"
#include "support/modal_dialog_responder.h"
#include "support/qt_print.h"

namespace {

using directtest::Access;
using directtest::WindowTest;
using testsupport::DeviceRecord;

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Types the text as keys with that text, one character after the other.
void typeText(QLineEdit* field, const QString& text) {
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(field, &release);
    }
}

class FamilyActionsTest : public WindowTest {
protected:
    QXlib::QXlib_DevicePresets presets() {
        auto content = window->machine().LockContent();
        return window->machine().get_Device().get_Presets();
    }
    void prepare(int typeCode) {
        DeviceRecord record;
        record.typeCode = typeCode;
        record.modeVisible = 0x5;
        testsupport::putDeviceRecord(window->machine(), record);
        Access::factoryResetPending(*window) = false;
        window->setSaveButtonEnabled(true);
        window->setReloadButtonEnabled(true);
        Access::wrenchSettingsModified(*window) = true;
    }
};

// The factory button of each family page asks the question of every family; "Nein" leaves
// everything, "Ja" resets as the family wants it: Reload kept for the 846, the 874 waits for
// its restart with the reset pending, the others lose Reload until the wrench was read again.
TEST_F(FamilyActionsTest, EveryFamilysFactoryButtonAsksAndResets) {
    struct Case {
        const char* button;
        int typeCode;
        bool reloadAfter;
        bool pendingAfter;
    };
    const std::vector<Case> cases = {
        {"tbtn_FactoryDefaults846", 19, true, false},
        {"tbtn_FactoryDefaults35QK2", 24, false, false},
        {"tbtn_FactoryDefaults874", 3, true, true},
        {"tbtn_FactoryDefaultsRavenquill", 96, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = widget<QToolButton>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        button->setEnabled(true);

        prepare(c.typeCode);
        {
            testsupport::ModalDialogResponder boxes;
            boxes.setButtonText(QStringLiteral("Nein"));
            button->click();
            ASSERT_EQ(boxes.boxes().size(), 1u) << "the button asked nothing";
            EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Werkseinstellungen"));
            EXPECT_EQ(boxes.boxes()[0].icon, QMessageBox::Warning);
        }
        EXPECT_TRUE(widget<QToolButton>(QStringLiteral("tbtn_Save"))->isEnabled());
        EXPECT_TRUE(widget<QToolButton>(QStringLiteral("tbtn_Reload"))->isEnabled());
        EXPECT_TRUE(Access::wrenchSettingsModified(*window));
        EXPECT_FALSE(Access::factoryResetPending(*window));
        EXPECT_EQ(presets().mode_visibility_mask, 0x5u) << "reset without a yes";

        prepare(c.typeCode);
        {
            testsupport::ModalDialogResponder boxes;
            boxes.setButtonText(QStringLiteral("Ja"));
            button->click();
            // The record here has no write image; the reset may report that in a second box.
            ASSERT_GE(boxes.boxes().size(), 1u) << "the button asked nothing";
            EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Werkseinstellungen"));
        }
        EXPECT_FALSE(widget<QToolButton>(QStringLiteral("tbtn_Save"))->isEnabled());
        EXPECT_EQ(widget<QToolButton>(QStringLiteral("tbtn_Reload"))->isEnabled(), c.reloadAfter);
        EXPECT_FALSE(Access::wrenchSettingsModified(*window));
        EXPECT_EQ(Access::factoryResetPending(*window), c.pendingAfter);
    }
}

// The two Ravenquill passwords follow the length rule when the field is left: empty is taken
// without a mark, four characters mark, anything else is refused with the box, keeps its text
// and gets the focus back.
TEST_F(FamilyActionsTest, RavenquillPasswordsAreEmptyOrFourCharacters) {
    DeviceRecord record;
    record.typeCode = 96;
    show(record);
    auto* password = widget<QLineEdit>(QStringLiteral("lne_PasswordRavenquill"));
    auto* adjustment = widget<QLineEdit>(QStringLiteral("lne_Password_AdjRavenquill"));
    password->setEnabled(true);
    adjustment->setEnabled(true);
    struct Case {
        QLineEdit* field;
        const char* text;
        bool box;
        bool marked;
        bool typed = true;
    };
    const std::vector<Case> cases = {
        {password, "123", true, false}, {password, "", false, false},   {password, "1234", false, true},
        {adjustment, "1", true, false}, {adjustment, "", false, false}, {adjustment, "0042", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.field == password ? " password" : " adjustment"));
        {
            const QSignalBlocker quiet(c.field);
            c.field->setText(QString::fromLatin1(c.text));
            // As the user's typing leaves it.
            c.field->setModified(c.typed);
        }
        Access::wrenchSettingsModified(*window) = false;
        widget<QLineEdit>(QStringLiteral("lne_IdentNumberRavenquill"))->setFocus();
        testsupport::ModalDialogResponder boxes;
        // Return ends the editing as leaving the field does.
        QTest::keyClick(c.field, Qt::Key_Return);
        ASSERT_EQ(boxes.boxes().size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Passwort zu kurz"));
            EXPECT_EQ(boxes.boxes()[0].text,
                      QStringLiteral("Das eingegebene Passwort ist zu kurz. Ein Passwort muss aus genau 4 "
                                     "Zeichen bestehen."));
            EXPECT_EQ(boxes.boxes()[0].icon, QMessageBox::Critical);
            EXPECT_EQ(window->focusWidget(), c.field) << "the refused field did not get the focus back";
        }
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(Access::wrenchSettingsModified(*window), c.marked);
        EXPECT_FALSE(password->signalsBlocked() || adjustment->signalsBlocked());
    }
}

// The 847 and Ravenquill idents are single bytes on the wrench: a character above U+00FF is
// refused as it is typed, the text stays; Latin-1 characters reach the presets as their bytes.
TEST_F(FamilyActionsTest, IdentFieldsTakeSingleByteCharactersOnly) {
    struct Case {
        int typeCode;
        const char* field;
    };
    for (const Case& c : {Case{22, "lne_IdentNumber"}, Case{96, "lne_IdentNumberRavenquill"}}) {
        SCOPED_TRACE(c.field);
        DeviceRecord record;
        record.typeCode = c.typeCode;
        show(record);
        auto* field = widget<QLineEdit>(QString::fromLatin1(c.field));
        field->setEnabled(true);
        field->setText(QStringLiteral("M"));
        field->setCursorPosition(1);
        typeText(field, u("€"));
        EXPECT_EQ(field->text(), QStringLiteral("M"));
        typeText(field, u("üller"));
        typeText(field, u("€"));
        EXPECT_EQ(field->text(), u("Müller"));

        Access::writeBack(*window);
        EXPECT_EQ(presets().ident_number.substr(0, 6), std::string("M\xFC"
                                                                   "ller"));
    }
}

}  // namespace
