#include "reports/print/ui/report_thumbnail.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::reports {

TfrmReportPreview::TfrmReportPreview(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmReportPreview"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    picPreview_ = new QLabel(this);
    picPreview_->setObjectName(QStringLiteral("picPreview"));
    layout->addWidget(picPreview_);
    tmrShow_ = new QTimer(this);
    tmrShow_->setInterval(10);
    connect(tmrShow_, &QTimer::timeout, this, &TfrmReportPreview::tmrShowTimer);
}

void TfrmReportPreview::ShowImage(const QByteArray& aIconStream, int aLeft, int aVertMid)
{
    QPixmap picture;
    if (aIconStream.isEmpty() || !picture.loadFromData(aIconStream))
        return;
    picPreview_->setPixmap(picture);
    adjustSize();
    move(aLeft, std::max(FMinTop, aVertMid - picture.height() / 5));
    blend_ = 25;
    setWindowOpacity(blend_ / 255.0);
    tmrShow_->start();
    show();
}

void TfrmReportPreview::tmrShowTimer()
{
    // 25 to 250 in steps of 5, then full opacity: 46 ticks.
    if (blend_ > 249)
        blend_ = 255;
    else
        blend_ += 5;
    setWindowOpacity(blend_ / 255.0);
    if (blend_ == 255)
        tmrShow_->stop();
}

void TfrmReportPreview::HidePreview()
{
    hide();
    tmrShow_->stop();
}

} // namespace qarn::reports
