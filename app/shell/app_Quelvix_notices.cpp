// The notices of the file access and the question asked before a deletion. Their texts carry
// file and record names from outside, so they are plain text, never markup.

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "app_Quelvix.h"

namespace {

// The delete question is at least this wide, so its text does not wrap into a narrow column.
constexpr int kConfirmDeleteWidth = 400;

}  // namespace

void app_Quelvix::showMsgExport(int count, QString fileName) {
    // One substitution for both: a "%1" in the file name stays as it is.
    QMessageBox box(
        QMessageBox::Information, tr("Daten exportiert"),
        tr("Es wurden %1 Datensätze in die Datei %2 exportiert").arg(QString::number(count), fileName),
        QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void app_Quelvix::showMsgInvalidFile(QString fileName) {
    QMessageBox box(
        QMessageBox::Information, tr("Ungültige Datei"),
        tr("Die Datei %1 enthält keine gültigen Daten zum importieren. Bitte wählen Sie eine andere Datei.")
            .arg(fileName),
        QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void app_Quelvix::showMsgExportFailed(QString path) {
    QMessageBox box(
        QMessageBox::Critical, tr("Export fehlgeschlagen"),
        tr("Die Datei %1 konnte nicht geschrieben werden. Es wurden keine Daten exportiert.").arg(path),
        QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool app_Quelvix::confirmDelete(QString what) {
    QMessageBox box;
    QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::YesRole);
    box.addButton(tr("Nein"), QMessageBox::NoRole);
    box.setWindowTitle(tr("Löschen"));
    box.setTextFormat(Qt::PlainText);
    box.setText(tr("Möchten Sie die ausgewählten %1 wirklich löschen?").arg(what));
    box.setIcon(QMessageBox::Warning);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(kConfirmDeleteWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
    return box.clickedButton() == yes;
}
