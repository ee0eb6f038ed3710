#include "core/ui/progress_dialog.h"

#include "core/ui/layout_looks.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarn::core {

TfrmProgressDlg::TfrmProgressDlg(QWidget* parent, bool allowCancel)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Progress"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lliStatus"));
    status_->setFont(dmLayoutLAF().ItemFont(TdmLayoutLAF::Look::Skin));
    status_->setMinimumWidth(320);
    bar1_ = new QProgressBar(this);
    bar1_->setObjectName(QStringLiteral("cxProgressBar1"));
    bar1_->setRange(0, 100);
    bar2_ = new QProgressBar(this);
    bar2_->setObjectName(QStringLiteral("cxProgressBar2"));
    bar2_->setRange(0, 100);
    bar2_->setVisible(false);
    layout->addWidget(status_);
    layout->addWidget(bar1_);
    layout->addWidget(bar2_);
    if (allowCancel) {
        cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
        connect(cancel_, &QPushButton::clicked, this, &TfrmProgressDlg::cancel);
        layout->addWidget(cancel_, 0, Qt::AlignRight);
    }
}

void TfrmProgressDlg::cancel()
{
    cancelled_ = true;
    cancel_->setEnabled(false);
}

void TfrmProgressDlg::reject()
{
    if (cancel_)
        cancel();
}

void TfrmProgressDlg::SetTitle(const QString& title)
{
    setWindowTitle(title);
    repaintNow();
}

void TfrmProgressDlg::SetStatus(const QString& status)
{
    status_->setText(status);
    repaintNow();
}

void TfrmProgressDlg::SetProgress(int percent)
{
    bar1_->setValue(std::clamp(percent, 0, 100));
    repaintNow();
}

void TfrmProgressDlg::SetProgress2(int percent)
{
    bar2_->setValue(std::clamp(percent, 0, 100));
    bar2_->setVisible(percent > 0);
    repaintNow();
}

QString TfrmProgressDlg::Status() const { return status_->text(); }
int TfrmProgressDlg::Progress() const { return bar1_->value(); }
int TfrmProgressDlg::Progress2() const { return bar2_->value(); }
bool TfrmProgressDlg::Progress2Visible() const { return !bar2_->isHidden(); }

void TfrmProgressDlg::repaintNow()
{
    if (isVisible()) {
        repaint();
        // Lets the Cancel button be pressed while the work runs on this thread.
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    }
}

} // namespace qarn::core
