#pragma once
// The sequence editor: a window in which the user builds a sequence from the joint settings of
// the database, orders its steps, names it and hands it over with sequenceCreated or
// sequenceEdited; the main window's sequences model stores it. The editor never writes the
// database itself; it only asks the store whether a name is in use.
//
// The joint table shows the main window's own joint proxy, so the editor's search filters the
// main window's joint table too. The window runs modally on an event loop of its own (exec); a
// close through the window frame ends the run like Abbrechen.

#include <QByteArray>
#include <QEventLoop>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QPoint>
#include <QString>

#include "models/mdl_FastenerSettingsInSequence.h"
#include "models/mdl_TableViewFilterProxy.h"
#include "records/QXlib_Seq.h"
#include "records/QXlib_error.h"

class QAction;
class QCloseEvent;
class QHeaderView;
class QToolButton;
class FastenerSettingsProxy;
class dlg_FastenerSettingCreation;
class hlp_ContextMenu;
class mdl_FastenerSettings;
class Ui_dlg_SequenceCreation;

class dlg_SequenceCreation : public QMainWindow {
    Q_OBJECT

public:
    // The codes with which a run ends.
    enum Result { Rejected = 0, Accepted = 1, AcceptedAndNew = 2, AcceptedAndCopy = 3 };

    explicit dlg_SequenceCreation(QWidget* parent = nullptr);
    ~dlg_SequenceCreation() override;

    void retranslate();
    void focusNameField();
    void setModels(dlg_FastenerSettingCreation* jointEditor, FastenerSettingsProxy* jointProxy,
                   mdl_FastenerSettings* jointModel);
    void setEditMode(bool on);
    void loadSequence(QXlib::QXlib_Seq& Sequence);
    // Shows the window and returns the code of the button that ended the run.
    int exec();
    void setFastenersInSeqHeaderState(const QByteArray& state);
    void setFastenerSettingsHeaderState(const QByteArray& state);
    void resizeColumnsToContents();
    // Fits the columns of the step table alone to its header and rows.
    void resizeStepColumnsToContents();
    QByteArray fastenersInSeqHeaderState() const;
    // The header of the step table, whose layout the main window keeps.
    QHeaderView* fastenersInSeqHeader() const;
    QString fastenerSettingsHiddenColumns() const;
    void readForm(QXlib::QXlib_Seq& Sequence);
    void resetForm();
    void addFastenerSettingsById(const QList<uint>& ids);

signals:
    void sequenceCreated(QXlib::QXlib_Seq& Sequence);
    void sequenceEdited(QXlib::QXlib_Seq& Sequence);
    void aboutToClose();
    void qxlibErrorOccured(QXlib_error err);
    // The steps changed (added, removed, moved, emptied), after the editor put the step header
    // state back on the table.
    void stepsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_btn_Accept_clicked();
    void on_btn_Reject_clicked();
    void on_btn_OkAndNew_clicked();
    void on_btn_OkAndCopy_clicked();
    void on_tbtn_MoveUp_clicked();
    void on_tbtn_MoveDown_clicked();
    void on_tbtn_FastenerToSeq_clicked();
    void on_tbl_FastenerSettings_doubleClicked();
    void on_tbtn_RemoveFastenerFromSeq_clicked();
    void on_tbtn_NewFastenerSetting_clicked();
    void on_lne_Search_textChanged(const QString& text);
    void on_lne_SeqName_textChanged(const QString& text);
    void on_tbl_FastenersInSeq_clicked(const QModelIndex& index);
    void on_tbl_FastenerSettings_clicked();
    void on_tbl_FastenersInSeq_customContextMenuRequested(const QPoint& pos);
    void on_tbl_FastenerSettings_customContextMenuRequested(const QPoint& pos);

public slots:
    void disableButtons();
    void reloadTableHeader();
    void fastenersInSequenceContextMenuHandler(QAction* action);

private:
    // The name checks of the three saving buttons; false keeps the window open.
    bool nameAccepted();
    // Emits aboutToClose (which ends the run) and closes the window.
    void endRun(int code);
    void showLibraryError(const QXlib_error& error);
    // The step rows selected in the step table, in the selection model's order.
    QList<int> selectedStepRows() const;
    void selectStepRow(int row);
    // The three saving buttons follow the name and the step count.
    void updateSavingButtons();
    void setSavingButtonsEnabled(bool enabled);
    // Enables or disables a tool button with the picture of its state.
    void setToolButtonEnabled(QToolButton* button, bool enabled);

    Ui_dlg_SequenceCreation* ui;
    mdl_FastenerSettings* fastenerSettingsModel = nullptr;
    mdl_FastenerSettingsInSequence fastenersInSequence;
    FastenerSettingsProxy* fastenerSettingsProxy = nullptr;
    mdl_TableViewFilterProxy fastenersInSequenceProxy;

public:
    // The main window's joint-table menu; null until the main window sets it.
    hlp_ContextMenu* fastenerSettingsContextMenu = nullptr;

private:
    hlp_ContextMenu* fastenersInSequenceContextMenu = nullptr;
    dlg_FastenerSettingCreation* fastenerSettingCreation = nullptr;
    QEventLoop eventLoop;

public:
    // The connected wrench's Device_Type (-1 none), written by the main window before each run;
    // the joint editor is opened with it.
    int deviceType = -1;

private:
    QXlib::QXlib_Seq workingSequence;
    int result = -1;
    bool editMode = false;
    QByteArray fastenersInSeqHeaderConfig;
    // Set while one of the four buttons closes the window.
    bool closingByButton = false;
};
