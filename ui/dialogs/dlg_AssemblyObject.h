#pragma once
// The prompt for the identifier of an assembled part (a serial or ident number) that the
// results of one read from the wrench are linked to. The main window keeps one for the whole
// program run; `exec` shows it and waits in a private event loop until Ok or Abbrechen, then
// answers 0 (Ok) or 1 (Abbrechen). The field keeps its text, so the next prompt offers the
// identifier entered last.

#include <QEventLoop>
#include <QMainWindow>
#include <QString>

class QCloseEvent;
class Ui_dlg_AssemblyObject;

class dlg_AssemblyObject : public QMainWindow {
    Q_OBJECT

public:
    explicit dlg_AssemblyObject(QWidget* parent = nullptr);
    ~dlg_AssemblyObject() override;
    dlg_AssemblyObject(const dlg_AssemblyObject&) = delete;
    dlg_AssemblyObject& operator=(const dlg_AssemblyObject&) = delete;

    // Shows the prompt and returns once it was answered: 0 after Ok, 1 after Abbrechen.
    int exec();
    // The text of the field as typed (not trimmed).
    QString identifier() const;
    // The form's texts in the current language; the title stays as the owner set it.
    void retranslate();

signals:
    void aboutToClose();

public slots:
    void on_btn_Ok_clicked();
    void on_btn_Abort_clicked();

protected:
    // A close that none of the two buttons made (the window manager's) counts as Abbrechen,
    // so the waiting exec always ends.
    void closeEvent(QCloseEvent* event) override;

private:
    void finish(int code);

    Ui_dlg_AssemblyObject* ui;
    int resultCode = 1;
    QEventLoop loop;
    bool answered = false;
};
