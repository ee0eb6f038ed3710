// Base of every working window: the client header, the class-level answers through its
// registry entry, and the client-binding and notification operations the main window calls.
#pragma once

#include "clients/ui/calculate_form_class_list.h"
#include "core/ui/printable_form.h"

#include <QColor>
#include <QPointer>

#include <functional>

class QLabel;
class QWidget;

namespace qarn::clients {

class TCaptureList;

class TCalculateForm : public core::TfrmQARNPrintable {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;
    using TOnEditSetupEvent = std::function<void(QObject* sender, const QString& setupName, const QString& initDetails)>;
    using TEditAccountEvent = std::function<void(QObject* sender, int actID)>;
    using TNotifySetupChanged = std::function<void(QObject* sender, const core::TSetupChangedDataSet& changed)>;
    using TOnFileChanged = std::function<void(QObject* sender, int employerID)>;
    using TCloseQueryEvent = std::function<bool(TCalculateForm* sender)>;

    TCalculateForm(TCalculateFormClass cls, QWidget* parent = nullptr);
    ~TCalculateForm() override;

    TCalculateFormClass Class() const { return class_; }

    // Instance accessors and hooks.
    virtual void DoRenameClient();
    virtual int ActiveEmployerFileID() const { return 0; }
    virtual void SetShowDebug(bool value) { showDebug_ = value; }
    bool ShowDebug() const { return showDebug_; }
    virtual bool DataChanged() const { return false; }
    virtual bool ShowClientHeader() const { return true; }
    virtual bool AllowMinimizeHeader() const { return true; }
    virtual QString DefaultSetup() const { return {}; }
    virtual bool IgnoreDataChanges() const { return false; }
    virtual int PensionPlanID() const { return -1; }
    virtual QColor ContextColor() const { return QColor(0, 0x80, 0); }
    virtual void DoViewChange(QObject* sender);
    virtual void EnablePrinting();
    virtual QString GetReportCaption() const { return {}; }
    virtual bool AllowPensionReload() const { return false; }

    // Client binding and notifications.
    virtual void EmployerFileChanged(int employerID) {}
    // Binds the window to the active client; clearing aContinue keeps it from being shown.
    virtual void LoadClient(bool& aContinue) = 0;
    virtual void BeforeSave() {}
    virtual void AfterSave() {}
    virtual void SaveClient() {}
    virtual void CancelDataChanges() {}
    virtual void CustomPlansChanged() {}
    virtual void SetupDataChanged(const core::TSetupChangedDataSet& changed) {}
    virtual void ReloadPension() {}
    virtual void PensionPlanListChanged() {}
    virtual void ClearDataChangeFlag() {}
    virtual bool HasCapture() const { return false; }
    virtual void GetCapture(TCaptureList& capture) {}
    virtual void SkinChanged() {}

    // While the window runs a modal loop of its own (a progress), its code is on the call stack
    // under that loop: deleting it from inside the loop (another client chosen, the windows closed
    // in the same turn) would free it under that code. A scope marks such a loop.
    class TOwnModalLoop {
    public:
        explicit TOwnModalLoop(TCalculateForm& form);
        ~TOwnModalLoop();
        TOwnModalLoop(const TOwnModalLoop&) = delete;
        TOwnModalLoop& operator=(const TOwnModalLoop&) = delete;

    private:
        QPointer<TCalculateForm> form_;
    };
    bool InOwnModalLoop() const { return ownModalLoops_ > 0; }
    // Deletes aHolder (the frame the window lives in, or the window itself) at once, or, inside the
    // window's own modal loop, hides it and deletes it once that loop has ended.
    void DeleteWhenIdle(QWidget* aHolder);
    // Closed while its own modal loop ran: what the loop was for is not to go on.
    bool ClosedMeanwhile() const { return closedMeanwhile_; }

    // Leaves the focused editor of the window, which takes what was typed into it as it does
    // when the adviser moves on: the window's changes then include it.
    void FinishEditing();
    void NotifySetupChanged(const core::TSetupChangedDataSet& changed);
    void RequestPrintDlg();
    bool MinimizedHeader() const { return minimizeHeader_; }
    void SetMinimizedHeader(bool value);
    bool HeaderVisible() const;
    // Refreshes the client name in the header.
    void UpdateClientHeader();

    void AfterCreate() override;
    void BeforePrint(QObject* sender, core::TPrintSetStatus setStatus, core::TPrintGetCancel getCancelled,
                     core::TQARNReportInfoProc getReportInfo) override;

    TOnFileChanged OnEmployerFileChanged;
    TNotifyEvent OnRenameClient;
    TOnEditSetupEvent OnEditSetup;
    TNotifyEvent OnRequestPrintDlg;
    TNotifyEvent OnViewChange;
    TEditAccountEvent OnEditCustomRetirePlan;
    TNotifySetupChanged OnNotifySetupChanged;
    TCloseQueryEvent OnCloseQuery;
    // Runs what the window stores by itself, outside the adviser's saves (inputs stored as they
    // change), as a save of the client, a refusal told as every save's; answers whether it was
    // stored. Unset (no main window), the writes run as they are.
    std::function<bool(TCalculateForm* sender, const std::function<void()>& writes)> OnStoreOwnInputs;

    // Where the header reads the active client's name and the report caption goes; the client
    // data store is wired in by the application.
    static void SetClientNameProvider(std::function<QString()> provider);
    static void SetReportCaptionSink(std::function<void(const QString&)> sink);

protected:
    // The area below the header where a descendant lays out its content.
    QWidget* ClientArea() const { return clientArea_; }
    void DoShow() override;
    void closeEvent(QCloseEvent* event) override;

private:
    TCalculateFormClass class_;
    QWidget* header_ = nullptr;
    QLabel* clientName_ = nullptr;
    QWidget* clientArea_ = nullptr;
    bool showDebug_ = false;
    bool minimizeHeader_ = false;
    bool printingEnabledOnce_ = false;
    int ownModalLoops_ = 0;
    bool closedMeanwhile_ = false;
    QPointer<QWidget> deleteWhenIdle_;
};

// Pairs of a widget and a description that a window offers for a screen capture.
class TCaptureList {
public:
    struct TCaptureInfo {
        QWidget* Handle = nullptr;
        QString Description;
    };
    int Add(QWidget* handle, const QString& description);
    int Count() const { return static_cast<int>(items_.size()); }
    const TCaptureInfo& operator[](int i) const { return items_.at(i); }

private:
    std::vector<TCaptureInfo> items_;
};

} // namespace qarn::clients
