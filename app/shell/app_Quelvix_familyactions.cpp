// The actions every wrench family page shares, bound to the buttons and fields of the 846,
// 35QK2, 874 and Ravenquill pages: the factory reset, the length of the Ravenquill passwords,
// and the single-byte ident fields of the 847 and Ravenquill pages.

#include <QLineEdit>

#include "Latin1TextValidator.h"
#include "app_Quelvix.h"
#include "ui_MainWindow.h"

void app_Quelvix::initFamilyActions() {
    // The wrench keeps these idents as single bytes, so only characters up to U+00FF are taken.
    for (QLineEdit* field : {ui->lne_IdentNumber, ui->lne_IdentNumberRavenquill}) {
        field->setValidator(new Latin1TextValidator(field));
    }
}

void app_Quelvix::on_tbtn_FactoryDefaults846_clicked() {
    resetWrenchToFactoryDefaults();
}

void app_Quelvix::on_tbtn_FactoryDefaults35QK2_clicked() {
    resetWrenchToFactoryDefaults();
}

void app_Quelvix::on_tbtn_FactoryDefaults874_clicked() {
    resetWrenchToFactoryDefaults();
}

void app_Quelvix::on_tbtn_FactoryDefaultsRavenquill_clicked() {
    resetWrenchToFactoryDefaults();
}

void app_Quelvix::on_lne_PasswordRavenquill_editingFinished() {
    checkPasswordLength(ui->lne_PasswordRavenquill, ui->lne_Password_AdjRavenquill);
}

void app_Quelvix::on_lne_Password_AdjRavenquill_editingFinished() {
    checkPasswordLength(ui->lne_Password_AdjRavenquill, ui->lne_PasswordRavenquill);
}
