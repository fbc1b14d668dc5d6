// The error boxes of the main window: every error that the wrench, record and database layers
// report ends here, one box per error.

#include <QMessageBox>

#include <array>

#include "app_Quelvix.h"

namespace {

// Pairs one error code with the untranslated title and text of its box. The strings are only
// marked by QT_TRANSLATE_NOOP under the context app_Quelvix. tr() inside app_Quelvix uses that
// same context, so it finds their translations when a box is built.
struct ErrorBoxText {
    // Compared with QXlib_error::get_Code(). The last entry, -1, is the fallback that errorBoxText
    // returns for any code not listed.
    int code;
    // An empty title here gives the box no title; see qxlibErrorHandling.
    const char* title;
    const char* text;
};

// Title and text by error code; codes not listed are unknown errors. Code 5 has neither: its
// box shows only the internal lines.
const std::array<ErrorBoxText, 24> kErrorBoxTexts{{
    {QXLIB_ERR_UNKNOWN_DEVICE, QT_TRANSLATE_NOOP("app_Quelvix", "Unbekanntes Gerät"),
     QT_TRANSLATE_NOOP("app_Quelvix", "Das angeschlossene Gerät ist nicht bekannt.")},
    {QXLIB_ERR_PROTOCOL, QT_TRANSLATE_NOOP("app_Quelvix", "Protokollfehler"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Beim Lesen oder Schreiben der Daten ist ein Fehler aufgetreten. Der Vorgang "
                       "wurde abgebrochen. Eventuell muss der Schlüssel neu verbunden werden.")},
    {QXLIB_ERR_RETCODE, "", ""},
    {QXLIB_ERR_VALUE_RANGE, QT_TRANSLATE_NOOP("app_Quelvix", "Falsches Stichmaß"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Das eingestellte Stichmaß wird vom angeschlossenen Schlüssel nicht "
                       "unterstützt. Bitte geben Sie ein anderes Stichmaß an.")},
    {QXLIB_ERR_DEVICE_DATA_EXCEEDED, QT_TRANSLATE_NOOP("app_Quelvix", "Ablaufplan fehlerhaft"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Der Ablaufplan enthält zu viele Schraubfälle, oder der gewählte Schlüssel "
                       "unterstützt keine Ablaufpläne.")},
    {QXLIB_ERR_UNKNOWN_MEM_CHUNK, QT_TRANSLATE_NOOP("app_Quelvix", "Unbekannter Speicherblock"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Beim Auslesen des Schlüssels wurde ein unbekannter Speicherblock gefunden. "
                       "Die darin enthaltenen Daten wurden verworfen.")},
    {QXLIB_ERR_DGM_INVALID_LENGTH, QT_TRANSLATE_NOOP("app_Quelvix", "Falsche Strukturlänge"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Das zuletzt empfangene Telegram enthält eine Struktur mit falscher Länge. "
                       "Der Lesevorgang wird abgebrochen.")},
    {QXLIB_ERR_READ_ABORT, QT_TRANSLATE_NOOP("app_Quelvix", "Lesevorgang abgebrochen"),
     QT_TRANSLATE_NOOP("app_Quelvix", "Der Lesevorgang wurde abgebrochen.")},
    {QXLIB_ERR_DATA_CONSISTENCY, QT_TRANSLATE_NOOP("app_Quelvix", "Dateninkonsistenz"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Die Zuordnung von Schraubfällen und Ablaufplänen zu den Schraubdaten ist "
                       "fehlerhaft. Die Schraubdaten werden verworfen.")},
    {QXLIB_ERR_INVALID_DEVICE_STRUCT, QT_TRANSLATE_NOOP("app_Quelvix", "Defekte Datenstruktur"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Der vom Gerät gelesene Ablaufplan oder Schraubfall weist eine defekte "
                       "Struktur auf.")},
    {QXLIB_ASSERT_JSETTINGS_NOTFOUND, QT_TRANSLATE_NOOP("app_Quelvix", "Fehlerhafte Daten gefunden"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Es wurden fehlerhafte Daten im Schlüssel gefunden. Bitte setzen Sie den "
                       "Schlüssel auf Werkseinstellungen zurück.")},
    {15, QT_TRANSLATE_NOOP("app_Quelvix", "Ablaufplan nicht gefunden"),
     QT_TRANSLATE_NOOP("app_Quelvix", "Der Ablaufplan wurde nicht im Gerät gefunden.")},
    {16, QT_TRANSLATE_NOOP("app_Quelvix", "Fehler"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Beim Umsortieren der Schraubprogramme im Schlüssel ist ein Fehler "
                       "aufgetreten.")},
    {17, QT_TRANSLATE_NOOP("app_Quelvix", "Unbekannte Operation"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Die gewünschte Operation ist für das gewählte Schraubprogramm nicht "
                       "verfügbar.")},
    {QXLIB_DB_NOINIT, QT_TRANSLATE_NOOP("app_Quelvix", "Datenbankverbindung nicht initialisiert"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Die Datenbankverbindung wurde nicht initialisiert. Operation nicht möglich.")},
    {QXLIB_DB_MIGRATION_ERR, QT_TRANSLATE_NOOP("app_Quelvix", "Datenbankmigration fehlgeschlagen"),
     QT_TRANSLATE_NOOP("app_Quelvix", "Die Migration der Datenbank ist fehlgeschlagen.")},
    {QXLIB_DB_DBNOTFOUND, QT_TRANSLATE_NOOP("app_Quelvix", "Keine Datenbank gefunden"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Es wurde keine Datenbank gefunden. Eine leere Datenbank wird erstellt.")},
    {QXLIB_DB_UNKNOWN_SCHEME, QT_TRANSLATE_NOOP("app_Quelvix", "Unbekanntes Datenbankschema"),
     QT_TRANSLATE_NOOP("app_Quelvix", "Das Schema der vebundenen Datenbank ist nicht bekannt.")},
    {QXLIB_DB_NAME_NOT_UNIQUE, QT_TRANSLATE_NOOP("app_Quelvix", "Name vergeben"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Dieser Name wird bereits von einem anderen Schraubprogramm verwendet. "
                       "Bitte wählen Sie einen anderen Namen")},
    {QXLIB_DB_INVALID_OBJ_ID, QT_TRANSLATE_NOOP("app_Quelvix", "Id ungültig"),
     QT_TRANSLATE_NOOP("app_Quelvix", "Die Datenbank ID des Objektes ist ungültig")},
    {QXLIB_DB_UNIQUE_VIOLATION, QT_TRANSLATE_NOOP("app_Quelvix", "Schraubfall nicht eindeutig"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Die vorgenommen Änderungen am Schraubfall verletzen seine Eindeutigkeit "
                       "in der Datenbank. Bitte ändern Sie die Werte entsprechend.")},
    {QXLIB_UNSUPPORTED, QT_TRANSLATE_NOOP("app_Quelvix", "Schraubprogramm passt nicht zum Gerät"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Das ausgewählte Schraubprogramm passt nicht zum angeschlossenen Gerät. "
                       "Bitte wählen Sie ein anderes Schraubprogramm.")},
    {QXLIB_FUNCTION_NOT_IMPLEMENTED, QT_TRANSLATE_NOOP("app_Quelvix", "Funktion nicht implementiert"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Die ausgewählte Funktion ist noch nicht implementiert und steht derzeit "
                       "nicht zur Verfügung")},
    {-1, QT_TRANSLATE_NOOP("app_Quelvix", "Unbekannter Fehler"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Ein unbekannter Fehler ist aufgetreten. Bitte kontaktieren Sie den Support.")},
}};

// Searches the 24 entries linearly in table order, so if a code were listed twice the first entry
// would win. A code not found, such as 99, falls through to back(), the "Unbekannter Fehler"
// entry. The returned reference points into the static table, so it stays valid for the whole run.
const ErrorBoxText& errorBoxText(int code) {
    for (const ErrorBoxText& entry : kErrorBoxTexts) {
        if (entry.code == code) {
            return entry;
        }
    }
    return kErrorBoxTexts.back();
}

// Works like ErrorBoxText but is keyed by how an operation ended. It also carries the icon of the
// box, because these ends range from Information to Critical.
struct OperationEndText {
    QXlib::OperationEnd end;
    QMessageBox::Icon icon;
    const char* title;
    const char* text;
};

// What the user is told when an operation on the wrench ends without its complete result.
const OperationEndText kOperationEndTexts[] = {
    {QXlib::OperationEnd::ReadLimit, QMessageBox::Warning,
     QT_TRANSLATE_NOOP("app_Quelvix", "Lesevorgang abgebrochen"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Der Schlüssel enthält mehr Daten, als ein Lesevorgang erreichen kann. Es wurden "
                       "keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.")},
    {QXlib::OperationEnd::ReadBrokenRecord, QMessageBox::Warning,
     QT_TRANSLATE_NOOP("app_Quelvix", "Lesevorgang abgebrochen"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Der Schlüssel hat einen Datensatz gesendet, der nicht gelesen werden kann. Es "
                       "wurden keine Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.")},
    {QXlib::OperationEnd::ReadProtocolFault, QMessageBox::Warning,
     QT_TRANSLATE_NOOP("app_Quelvix", "Lesevorgang abgebrochen"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Der Schlüssel hat beim Auslesen nicht wie erwartet geantwortet. Es wurden keine "
                       "Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht. Eventuell muss "
                       "der Schlüssel neu verbunden werden.")},
    {QXlib::OperationEnd::ReadDatabaseError, QMessageBox::Critical,
     QT_TRANSLATE_NOOP("app_Quelvix", "Lesevorgang abgebrochen"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Die Schraubdaten konnten nicht in der Datenbank gespeichert werden. Im Schlüssel "
                       "wurde nichts gelöscht.")},
    {QXlib::OperationEnd::UnsupportedDevice, QMessageBox::Information,
     QT_TRANSLATE_NOOP("app_Quelvix", "Nicht unterstützter Schlüssel"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Dieser Schlüssel wird vom Programm nicht vollständig unterstützt. Seine Schraubdaten "
                       "werden ausgelesen und gespeichert, seine Einstellungen können hier aber weder "
                       "angezeigt noch geändert werden.")},
    {QXlib::OperationEnd::WriteRefused, QMessageBox::Warning,
     QT_TRANSLATE_NOOP("app_Quelvix", "Schreiben abgelehnt"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Die Einstellungen können so nicht in den Schlüssel geschrieben werden. Es wurde "
                       "nichts geschrieben; der Schlüssel ist unverändert und Ihre Änderungen bleiben "
                       "erhalten.")},
    {QXlib::OperationEnd::ReadStoredNotErased, QMessageBox::Warning,
     QT_TRANSLATE_NOOP("app_Quelvix", "Schlüssel nicht gelöscht"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Die Schraubdaten wurden in der Datenbank gespeichert, im Schlüssel aber nicht "
                       "gelöscht, weil seine Einstellungen so nicht zurückgeschrieben werden können.")},
    {QXlib::OperationEnd::WriteCutOff, QMessageBox::Warning,
     QT_TRANSLATE_NOOP("app_Quelvix", "Schreiben unterbrochen"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Die Verbindung zum Schlüssel ist abgebrochen, bevor alle Einstellungen geschrieben "
                       "waren. Die Einstellungen werden geschrieben, sobald der Schlüssel wieder verbunden "
                       "ist.")},
    {QXlib::OperationEnd::ReadCutOff, QMessageBox::Warning,
     QT_TRANSLATE_NOOP("app_Quelvix", "Lesevorgang abgebrochen"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Die Verbindung zum Schlüssel ist während des Lesens abgebrochen. Es wurden keine "
                       "Schraubdaten gespeichert und im Schlüssel wurde nichts gelöscht.")},
    {QXlib::OperationEnd::AnotherWrench, QMessageBox::Information,
     QT_TRANSLATE_NOOP("app_Quelvix", "Anderer Schlüssel"),
     QT_TRANSLATE_NOOP("app_Quelvix",
                       "Am Anschluss ist ein anderer Schlüssel als der angezeigte. Der Befehl wurde nicht "
                       "ausgeführt. Der Schlüssel wird jetzt ausgelesen und seine Schraubdaten unter seiner "
                       "eigenen Seriennummer gespeichert.")},
};

}  // namespace

// Builds two labelled lines: first the name that QXlib_error::CodeToString gives for the code,
// then the error's own message. Both labels are translated through tr.
QString app_Quelvix::internalErrorLines(const QXlib_error& error) {
    // The result has no trailing newline, so both callers append it last, after a blank line.
    return tr("Interne Fehlerbezeichnung:") + QLatin1Char(' ') +
           QString::fromStdString(QXlib_error::CodeToString(error.get_Code())) + QLatin1Char('\n') +
           tr("Interne Fehlerbeschreibung:") + QLatin1Char(' ') + QString::fromStdString(error.get_Message());
}

// Closes the progress dialog before the modal box opens. It then picks the text for end, and
// appends the internal lines only when detail carries something.
void app_Quelvix::reportOperationEnd(QXlib::OperationEnd end, const QXlib_error& detail) {
    closeProgressDialog();
    // Starts from the first entry (ReadLimit) so entry is never null. An end value that is absent
    // from the table therefore shows the read-limit text.
    const OperationEndText* entry = &kOperationEndTexts[0];
    // There is no break, so every entry is checked and the last match wins; for example,
    // ReadCutOff selects the ninth entry.
    for (const OperationEndText& candidate : kOperationEndTexts) {
        if (candidate.end == end) {
            entry = &candidate;
        }
    }
    // The table holds only source strings, so translation happens here at display time.
    QString text = tr(entry->text);
    // A detail with code QXLIB_ERR_NOTSET and an empty message adds nothing. Either a set code or
    // a non-empty message adds a blank line followed by the two internal lines.
    if (detail.get_Code() != QXLIB_ERR_NOTSET || !detail.get_Message().empty()) {
        text += QStringLiteral("\n\n") + internalErrorLines(detail);
    }
    // Parented to the main window, unlike the boxes in qxlibErrorHandling, which have no parent.
    QMessageBox box(entry->icon, tr(entry->title), text, QMessageBox::Ok, this);
    // The detail comes from the wrench or the database: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    // exec blocks until the user presses Ok, so the method returns only after the box is closed.
    box.exec();
}

// Slot for ConnectionsController::operationEnded. It receives the detail by value, as the signal
// delivers it, and passes it on unchanged. In connectDeviceController it is connected after the
// lambda that shows the device identity.
void app_Quelvix::handleOperationEnded(QXlib::OperationEnd end, QXlib_error detail) {
    reportOperationEnd(end, detail);
}

// Slot for ConnectionsController::qxlibErrorOccured. Each call shows one modal box, built from the
// table entry for the error's code, and returns once the user closes it.
void app_Quelvix::qxlibErrorHandling(QXlib_error error) {
    const ErrorBoxText& entry = errorBoxText(error.get_Code());
    // An entry with an empty title or text, as code 5 has, yields an empty QString instead of
    // passing an empty string through tr. For that code the box then holds only the internal lines
    // after the blank line.
    const QString title = *entry.title != '\0' ? tr(entry.title) : QString();
    QString text = *entry.text != '\0' ? tr(entry.text) : QString();
    // Fixed-size dialog flags. With a null parent, the boxes below open as top-level windows
    // rather than over the main window.
    const Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

    // A missing database is only reported as information, since its text says an empty one is
    // created. Unlike every other code, its box uses the Information icon and leaves out the
    // internal lines.
    if (error.get_Code() == QXLIB_DB_DBNOTFOUND) {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, nullptr, flags);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }

    // Every other code, including unknown ones, gets the internal name and message appended and a
    // Critical icon. The table text comes first, so the user sees the explanation before the
    // internal lines.
    text += QStringLiteral("\n\n") + internalErrorLines(error);
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, nullptr, flags);
    // The message comes from the wrench or the database: shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    // Blocks until Ok, so a burst of errors is shown one box after another.
    box.exec();
}
