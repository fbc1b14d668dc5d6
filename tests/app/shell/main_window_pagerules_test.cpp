// Rules every wrench family page follows, on the real window offscreen with the device record
// put into its real state machine: the rounding of what the pages write, Save and Reload with
// their pictures, the factory-default question and the password length.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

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

// Whether a button shows the picture of that resource.
bool showsPicture(QToolButton* button, const char* resource) {
    const QSize size(32, 32);
    return button->icon().pixmap(size).toImage() ==
           QIcon(QString::fromLatin1(resource)).pixmap(size).toImage();
}

// Presses the button of that text in the next modal message box and notes the box; for boxes
// whose buttons are no standard buttons.
class ButtonPresser {
public:
    explicit ButtonPresser(const QString& buttonText) : text(buttonText) {
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start(10);
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString boxText;
    QStringList buttons;
    QStringList titles;
    int spacerWidth = -1;
    int boxes = 0;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        ++boxes;
        titles << box->windowTitle();
        icon = box->icon();
        title = box->windowTitle();
        boxText = box->text();
        buttons.clear();
        QAbstractButton* target = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
            if (button->text() == text) {
                target = button;
            }
        }
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
            QLayoutItem* last = grid->itemAtPosition(grid->rowCount() - 1, 0);
            if (last != nullptr && last->spacerItem() != nullptr) {
                spacerWidth = last->spacerItem()->sizeHint().width();
            }
        }
        if (target != nullptr) {
            target->click();
        } else {
            box->reject();
        }
    }
    QString text;
    QTimer timer;
};

TEST(WrenchPageValues, RoundHalfAwayFromZero) {
    struct Case {
        double value;
        int rounded;
    };
    const std::vector<Case> cases = {{1229.5, 1230}, {1229.4999, 1229}, {0.5, 1},    {0.0, 0},
                                     {-0.5, -1},     {-2.5, -3},        {-2.49, -2}, {550.0, 550}};
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfAwayFromZero(c.value), c.rounded) << c.value;
    }
}

TEST(WrenchPageValues, ToleranceTenthsByMode) {
    struct Case {
        int mode;
        double limit;
        double target;
        bool upper;
        int tenths;
    };
    const std::vector<Case> cases = {
        {3, 55.0, 50.0, true, 50},                              // window: limit minus target
        {3, 45.0, 50.0, false, 50},                             // window: target minus limit
        {3, 50.0, 50.0, true, 0},    {2, 4.5, 50.0, true, 45},  // absolute: the value itself
        {1, 10.0, 40.0, false, 100},                            // relative: the percentage
        {0, 7.25, 40.0, true, 73},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toleranceTenths(c.mode, c.limit, c.target, c.upper), c.tenths)
            << c.mode << " " << c.limit << " " << c.target << " " << c.upper;
    }
}

TEST(WrenchPageValues, ShownToleranceByMode) {
    EXPECT_DOUBLE_EQ(shownTolerance(1, 10.0, 40.0, true), 4.0);
    EXPECT_DOUBLE_EQ(shownTolerance(3, 44.0, 40.0, true), 4.0);
    EXPECT_DOUBLE_EQ(shownTolerance(3, 25.0, 30.0, false), 5.0);
    EXPECT_DOUBLE_EQ(shownTolerance(2, 3.5, 40.0, false), 3.5);
}

using PageRulesTest = WindowTest;

TEST_F(PageRulesTest, SaveAndReloadGoGreyAndBackWithTheirPictures) {
    auto* save = widget<QToolButton>(QStringLiteral("tbtn_Save"));
    auto* reload = widget<QToolButton>(QStringLiteral("tbtn_Reload"));
    window->setSaveButtonEnabled(true);
    window->setReloadButtonEnabled(true);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(showsPicture(save, ":/picture/Pictures/Save4.svg"));
    EXPECT_TRUE(reload->isEnabled());
    EXPECT_TRUE(showsPicture(reload, ":/picture/Pictures/Reload4.svg"));

    window->setSaveButtonEnabled(false);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(showsPicture(save, ":/picture/Pictures/Save4-Hellgrau.svg"));
    EXPECT_TRUE(reload->isEnabled()) << "Save's switch reached Reload";
    window->setReloadButtonEnabled(false);
    EXPECT_FALSE(reload->isEnabled());
    EXPECT_TRUE(showsPicture(reload, ":/picture/Pictures/Reload4-Hellgrau.svg"));
}

TEST_F(PageRulesTest, FactoryDefaultsNeinChangesNothing) {
    DeviceRecord record;
    record.modeVisible = 0x5;
    show(record);
    window->setSaveButtonEnabled(true);
    window->setReloadButtonEnabled(true);
    Access::wrenchSettingsModified(*window) = true;

    ButtonPresser presser(QStringLiteral("Nein"));
    window->on_tbtn_FactoryDefaults_clicked();

    EXPECT_EQ(presser.boxes, 1);
    EXPECT_EQ(presser.title, QStringLiteral("Werkseinstellungen"));
    EXPECT_EQ(presser.icon, QMessageBox::Warning);
    EXPECT_EQ(
        presser.boxText,
        u("Möchten Sie den Schlüssel wirklich auf Werkseinstellungen zurücksetzen? Diese Aktion löscht alle "
          "Daten und benutzerdefinierten Einstellungen im Schlüssel."));
    EXPECT_EQ(presser.buttons, QStringList({QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_EQ(presser.spacerWidth, 400);
    EXPECT_TRUE(widget<QToolButton>(QStringLiteral("tbtn_Save"))->isEnabled());
    EXPECT_TRUE(widget<QToolButton>(QStringLiteral("tbtn_Reload"))->isEnabled());
    EXPECT_TRUE(Access::wrenchSettingsModified(*window));
    EXPECT_FALSE(Access::factoryResetPending(*window));
    auto content = window->machine().LockContent();
    EXPECT_EQ(window->machine().get_Device().get_Presets().mode_visibility_mask, 0x5u)
        << "the presets were reset without a yes";
}

// "Ja" by family: Save always goes grey and the edits count as gone; the 874 wrench waits for
// its restart with the reset pending, the 846 keeps Reload, every other family loses it.
TEST_F(PageRulesTest, FactoryDefaultsJaByFamily) {
    struct Case {
        int typeCode;
        bool reloadAfter;
        bool pendingAfter;
    };
    const std::vector<Case> cases = {
        {22, false, false}, {20, false, false}, {18, true, false}, {3, true, true}};
    // The record of an 874 here has no write image; the reset's error box follows the question.
    const int kType874 = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeCode);
        DeviceRecord record;
        record.typeCode = c.typeCode;
        record.modeVisible = 0x5;
        testsupport::putDeviceRecord(window->machine(), record);
        Access::factoryResetPending(*window) = false;
        window->setSaveButtonEnabled(true);
        window->setReloadButtonEnabled(true);
        Access::wrenchSettingsModified(*window) = true;

        // An error box of the reset would be the second box the presser sees.
        ButtonPresser presser(QStringLiteral("Ja"));
        window->on_tbtn_FactoryDefaults_clicked();

        ASSERT_GE(presser.titles.size(), 1);
        EXPECT_EQ(presser.titles[0], QStringLiteral("Werkseinstellungen"));
        if (c.typeCode != kType874) {
            EXPECT_EQ(presser.boxes, 1) << presser.titles.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_FALSE(widget<QToolButton>(QStringLiteral("tbtn_Save"))->isEnabled());
        EXPECT_EQ(widget<QToolButton>(QStringLiteral("tbtn_Reload"))->isEnabled(), c.reloadAfter);
        EXPECT_FALSE(Access::wrenchSettingsModified(*window));
        EXPECT_EQ(Access::factoryResetPending(*window), c.pendingAfter);
    }
}

// A password is empty or exactly four characters; leaving the field with anything else shows
// the box, keeps the text and gives the field the focus back, and marks nothing.
TEST_F(PageRulesTest, PasswordLengthRule) {
    show(DeviceRecord{});
    auto* password = widget<QLineEdit>(QStringLiteral("lne_Password"));
    auto* adjustment = widget<QLineEdit>(QStringLiteral("lne_Password_Adj"));
    // Both fields in use, as with the password switched on.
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
        {password, "123", true, false},
        {password, "", false, false},
        {password, "1234", false, true},
        {adjustment, "1", true, false},
        {adjustment, "0042", false, true},
        // Text the page was filled with, not typed: leaving the field is no edit and asks nothing.
        {password, "123", false, false, false},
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
        window->findChild<QLineEdit*>(QStringLiteral("lne_IdentNumber"))->setFocus();
        testsupport::ModalDialogResponder boxes;
        if (c.field == password) {
            window->on_lne_Password_editingFinished();
        } else {
            window->on_lne_Password_Adj_editingFinished();
        }
        ASSERT_EQ(boxes.boxes().size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(boxes.boxes()[0].title, QStringLiteral("Passwort zu kurz"));
            EXPECT_EQ(boxes.boxes()[0].text,
                      QStringLiteral("Das eingegebene Passwort ist zu kurz. Ein Passwort muss aus genau 4 "
                                     "Zeichen bestehen."));
            EXPECT_EQ(boxes.boxes()[0].icon, QMessageBox::Critical);
            // The page is not on screen here, so the field is the window's focus widget
            // without holding the focus itself.
            EXPECT_EQ(window->focusWidget(), c.field) << "the refused field did not get the focus back";
        }
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(Access::wrenchSettingsModified(*window), c.marked);
        EXPECT_FALSE(c.field->signalsBlocked());
        EXPECT_FALSE(password->signalsBlocked() || adjustment->signalsBlocked());
    }
}

}  // namespace
