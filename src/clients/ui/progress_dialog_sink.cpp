#include "clients/ui/progress_dialog_sink.h"

#include "core/ui/progress_dialog.h"

#include <QApplication>

namespace qarn::clients {
namespace {

class ProgressDialogSink : public TProgressSink {
public:
    ProgressDialogSink() : dlg_(std::make_unique<core::TfrmProgressDlg>(QApplication::activeWindow()))
    {
        // The operation lets events through to paint its progress, inside its transaction: no
        // other window may take a command (open a client being deleted, close the program) then.
        dlg_->setWindowModality(Qt::ApplicationModal);
        dlg_->show();
    }
    void SetTitle(const QString& t) override { dlg_->SetTitle(t); }
    void SetStatus(const QString& s) override { dlg_->SetStatus(s); }
    void SetProgress(int p) override { dlg_->SetProgress(p); }
    void SetProgress2(int p) override { dlg_->SetProgress2(p); }

private:
    std::unique_ptr<core::TfrmProgressDlg> dlg_;
};

} // namespace

std::unique_ptr<TProgressSink> MakeProgressDialogSink() { return std::make_unique<ProgressDialogSink>(); }

} // namespace qarn::clients
