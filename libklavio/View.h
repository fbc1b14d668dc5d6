#pragma once

// The passive view of the transfer dialog: it owns the dialog window and its form, turns the
// user's actions into signals, and offers the operations by which the profiles presenter and the
// dialog fill and query the widgets. It keeps no data of its own: the profile table (the profile
// id in a hidden column) and the window table (the window handle in a hidden column) are the only
// store of what is shown, and every lookup reads them back.

#include <QDialog>
#include <QObject>
#include <QVariant>

#include <optional>

#include "Common.h"
#include "VirtualKeyboardDialog.h"
#include "WindowHandle.h"
#include "ui_VirtualKeyboardDialog.h"

namespace VirtualKeyboard {

class View : public QObject {
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr);
    ~View() override;

    // Runs the dialog window modally; returns when it is closed.
    void show();

    void setTransferProfiles(const TransferProfileInfoList& profiles);
    void addTransferProfile(const TransferProfileInfo& info);
    void addTransferProfile(const TransferProfileInfo& info, int row);
    void updateTransferProfile(const TransferProfileInfo& info);
    void deleteTransferProfile(const TransferProfileInfo& info);
    void setActiveProfile(const TransferProfileInfo& info);
    QVariant selectedProfileId() const;
    QVariant profileIdAtRow(int row) const;

    void showProfile(const TransferProfileInfo& info);
    void enableProfileButtons();
    void disableProfileButtons();
    void setTestToAppEnabled(bool on);

    void setFormatTemplate(const QString& text);
    QString currentFormatTemplate() const;
    void showFormatingPreview(const QString& text);
    // The reading the preview renders: fixed values, whatever the test-value table shows.
    WrenchData wrenchDataForTest() const;

    ProcessInfo processItemAt(int row) const;
    // Row of the first window of that process name (exact, case matters), or null.
    QVariant findProcessItem(const QString& processName) const;
    void setActiveApp(const QString& processName);
    std::optional<ProcessInfo> selectedProcess() const;

    // Native handle of the dialog window.
    WinHelpers::WindowHandle myHWND() const;

    // The dialog window and its form, for the dialog's tests.
    QDialog& window() { return dialog_; }
    const Ui_VirtualKeyboardDialog& form() const { return ui_; }

Q_SIGNALS:
    void testToAppClicked();
    void saveProfileClicked(const TransferProfileInfo& info);
    void selectedProfileChanged(QVariant id);
    void copyProfileClicked(QVariant id);
    void deleteProfileClicked(QVariant id);
    void transferStatusToggled(bool on);

public Q_SLOTS:
    // The discovery lists arrive by non-const reference, as the explorer emits them; only read.
    void appsAdded(ProcessInfoList& infos);
    void appsRemoved(ProcessInfoList& infos);
    void appsUpdated(ProcessInfoList& infos);
    void clearInputFields();
    void showStatus(const QString& status);

private Q_SLOTS:
    void onTestToAppClicked(bool);
    void onSaveProfileClicked();
    void onCopyProfileClicked();
    void onDeleteProfileClicked();
    void onSelectedProfileChanged();
    void onSelectedAppChanged();
    void onStatusTimerExpired();

private:
    int findProfileRow(const QVariant& id) const;
    int findProcessRow(const ProcessInfo& info) const;
    void fitWindowColumns();

    QDialog dialog_;
    Ui_VirtualKeyboardDialog ui_;
};

}  // namespace VirtualKeyboard
