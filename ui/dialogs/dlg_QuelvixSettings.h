#pragma once
// The program settings window, and at the same time the place where the running program keeps
// its program settings: every setting lives in one widget of the form, and the main window
// reads it through the getters below (also while the window is open, from its handlers).
// The main window loads the stored texts through the setters, runs exec, and stores every
// getter's value after Übernehmen (result 0).
//
// Leaving the window without Übernehmen (Abbrechen, Esc, a close of the window) puts every
// stored setting back as it stood when exec began and ends exec with 1: a cancelled change
// must not take effect, e.g. deleting without confirmation after the box was unchecked. Only
// the log output level, which is never stored, keeps what the user chose.
//
// Stored text forms: flags "1"/"0" (any whole number but 0 reads as on), the two radio
// switches "yes"/"no" (only exactly "yes" is on), numbers in decimal, and two composite
// settings as items joined with ";" (see getImportDialogSettings, getAutomaticExportSettings).

#include <QEventLoop>
#include <QMainWindow>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

#include "dlg_ExportSelection.h"
#include "presentation/ExportFileNameTemplate.h"

class QCheckBox;
class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class QToolButton;
class Ui_dlg_QuelvixSettings;

// How much the program writes to its log output; chosen in the window, never stored.
enum class OutputLogLevel : int { None = 0, Communication = 1, Full = 2 };
Q_DECLARE_METATYPE(OutputLogLevel)

class dlg_QuelvixSettings : public QMainWindow {
    Q_OBJECT

public:
    explicit dlg_QuelvixSettings(QWidget* parent = nullptr);
    ~dlg_QuelvixSettings() override;
    dlg_QuelvixSettings(const dlg_QuelvixSettings&) = delete;
    dlg_QuelvixSettings& operator=(const dlg_QuelvixSettings&) = delete;

    // Shows the window and returns once it is closed: 0 after Übernehmen, 1 otherwise.
    int exec();

    // "radio_enabled", "connect_on_start": the stored "yes"/"no" text itself.
    void setRadioEnabled(const QString& storedText);
    bool isRadioEnabled() const;
    void setConnectOnStart(const QString& storedText);
    bool isConnectOnStart() const;

    // Spin boxes: a value outside the box's range is pulled to the nearest bound.
    void setRadioComPort(int port);
    int getRadioComPort() const;
    void setRadioResponseTimeout(int milliseconds);
    int getRadioResponseTimeout() const;
    void setRadioNodeTimeout(int milliseconds);
    int getRadioNodeTimeout() const;
    void setRadioBaseTimeout(int milliseconds);
    int getRadioBaseTimeout() const;
    void setDefaultUpperToleranceTorque(int percent);
    int getDefaultUpperToleranceTorque() const;
    void setDefaultLowerToleranceTorque(int percent);
    int getDefaultLowerToleranceTorque() const;
    void setDefaultUpperToleranceAngle(int percent);
    int getDefaultUpperToleranceAngle() const;
    void setDefaultLowerToleranceAngle(int percent);
    int getDefaultLowerToleranceAngle() const;
    void setBtComPort(int port);
    int getBtComPort() const;

    // Flags.
    void setStartMaximized(bool on);
    bool isStartMaximized() const;
    void setHideIdColumnsData(bool on);
    bool isHideIdColumnsData() const;
    void setHideIdColumnsStart(bool on);
    bool isHideIdColumnsStart() const;
    void setConfirmDelete(bool on);
    bool isConfirmDelete() const;
    void setAssemblyObjectDialogEnabled(bool on);
    // Safe to call from any thread: reads a copy the window keeps in step with its check box.
    bool isAssemblyObjectDialogEnabled() const;
    void setImportUnusedFastenerSettings(bool on);
    bool isImportUnusedFastenerSettings() const;
    void setDeleteDataOnWrench(bool on);
    bool isDeleteDataOnWrench() const;

    // 0 German, 1 English, 2 French, 3 Spanish, 4 Italian, 5 Polish, 6 Dutch; any other code
    // changes nothing.
    void setProgramLanguage(int code);
    int getProgramLanguage() const;

    // "import_dialog_settings": 17 items, the show flag, then per row the use flag, label text,
    // edit flag and user text.
    QString getImportDialogSettings() const;
    void setImportDialogSettings(const QStringList& items);
    bool isImportDialogShown() const;

    // "automatic_export_settings": the export flag, the csv/ods/xls/xlsx flags, the folder, the
    // file-name pattern, then the exported column names.
    QString getAutomaticExportSettings() const;
    void setAutomaticExportSettings(const QStringList& items);
    bool isAutoExportEnabled() const;
    QString getAutoExportPath() const;
    QString getExportFileNameTemplate() const;
    dlg_ExportSelection* getExportSelection();

    void setProgramVersionInfo(const QString& version, const QString& revision);
    void setDatabaseInfo(const QString& revision, const QString& path);
    void retranslate();
    void hideExtendedSettings();

signals:
    void aboutToClose();
    void outputLogLevelChanged(OutputLogLevel level);

private slots:
    void on_btn_Accept_clicked();
    void on_btn_Reject_clicked();
    void on_tbtn_OpenDatabasePath_clicked();

    void on_tbtn_ResetTorqueTolUpperLimit_clicked();
    void on_tbtn_ResetTorqueTolLowerLimit_clicked();
    void on_tbtn_ResetAngleTolUpperLimit_clicked();
    void on_tbtn_ResetAngleTolLowerLimit_clicked();

    void on_tbtn_SetProgramLanguageGerman_clicked();
    void on_tbtn_SetProgramLanguageEnglish_clicked();
    void on_tbtn_SetProgramLanguageFrench_clicked();
    void on_tbtn_SetProgramLanguageSpanish_clicked();
    void on_tbtn_SetProgramLanguageItalian_clicked();
    void on_tbtn_SetProgramLanguagePolish_clicked();
    void on_tbtn_SetProgramLanguageDutch_clicked();

    void on_grp_LogOutput_toggled(bool on);
    void on_btn_grp_LogOutput_idToggled(int id, bool checked);

    void on_chk_AutoExport_toggled(bool checked);
    void on_rad_CreateCsv_toggled(bool checked);
    void on_rad_CreateOds_toggled(bool checked);
    void on_rad_CreateXls_toggled(bool checked);
    void on_rad_CreateXlsx_toggled(bool checked);
    void on_lne_AutoExportFileName_textChanged(const QString& text);
    void on_lne_AutoExportFileName_editingFinished();
    void on_tbtn_SetSN_clicked();
    void on_tbtn_SetTimestamp_clicked();
    void on_tbtn_SetUserInput1_clicked();
    void on_tbtn_SetUserInput2_clicked();
    void on_tbtn_SetUserInput3_clicked();
    void on_tbtn_SetUserInput4_clicked();
    void on_tbtn_FlexibleClearFileName_clicked();
    void on_tbtn_FlexibleOpenExportPath_clicked();
    void on_btn_Configure_clicked();

    void on_chk_ShowImportDialog_toggled(bool checked);
    void on_chk_UseLabel1_toggled(bool checked);
    void on_chk_UseLabel2_toggled(bool checked);
    void on_chk_UseLabel3_toggled(bool checked);
    void on_chk_UseLabel4_toggled(bool checked);
    void on_tbtn_EditUserText1_toggled(bool checked);
    void on_tbtn_EditUserText2_toggled(bool checked);
    void on_tbtn_EditUserText3_toggled(bool checked);
    void on_tbtn_EditUserText4_toggled(bool checked);
    void on_lne_UserText1_textChanged(const QString& text);
    void on_lne_UserText2_textChanged(const QString& text);
    void on_lne_UserText3_textChanged(const QString& text);
    void on_lne_UserText4_textChanged(const QString& text);

protected:
    // A close that neither Übernehmen nor Abbrechen made counts as Abbrechen.
    void closeEvent(QCloseEvent* event) override;
    // Esc counts as Abbrechen.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One row of the import-dialog group.
    struct ImportRow {
        QCheckBox* use;
        QLineEdit* label;
        QToolButton* edit;
        QLineEdit* userText;
        QToolButton* setUserInput;
        QString ExportFileNameTemplate::*templateText;
        void (*addPlaceholder)(QString&);
        const char* placeholder;
    };
    // Every stored setting as the getters gave it when exec began.
    struct StoredSettings {
        bool radioEnabled;
        bool connectOnStart;
        int radioComPort;
        int radioResponseTimeout;
        int radioNodeTimeout;
        int radioBaseTimeout;
        bool startMaximized;
        bool hideIdColumnsData;
        bool hideIdColumnsStart;
        bool confirmDelete;
        QString importDialogSettings;
        QString automaticExportSettings;
        QStringList exportedColumns;
        bool assemblyObjectDialogEnabled;
        bool importUnusedFastenerSettings;
        bool deleteDataOnWrench;
        int programLanguage;
        int defaultUpperToleranceTorque;
        int defaultLowerToleranceTorque;
        int defaultUpperToleranceAngle;
        int defaultLowerToleranceAngle;
        int btComPort;
    };

    void setToolTips();
    ImportRow importRow(int row) const;
    void useLabelToggled(int row, bool checked);
    void setUserInputClicked(int row);
    void userTextChanged(int row, const QString& text);
    void formatToggled(bool checked, const QString& extension);
    // The preview of the pattern in the file-name field; the field's text-change rule, which
    // reads typed text back into a pattern, leaves it alone.
    void showPreview();
    // The extension of the checked format; empty when none is checked.
    QString chosenExtension() const;
    bool createExportDirectoryIfWanted();
    void finish(int result);
    StoredSettings storedSettings() const;
    void restore(const StoredSettings& settings);
    void cancel();

    Ui_dlg_QuelvixSettings* ui;
    QString databasePath;
    QEventLoop eventLoop;
    int resultCode = 1;
    dlg_ExportSelection exportSelection;
    int programLanguage = 1;
    ExportFileNameTemplate fileNameTemplate;
    // Set while the field is given the pattern's preview.
    bool showingPreview = false;

    std::optional<StoredSettings> settingsAtExec;
    bool closingByButton = false;
    std::atomic<bool> assemblyObjectDialogEnabled{false};
};
