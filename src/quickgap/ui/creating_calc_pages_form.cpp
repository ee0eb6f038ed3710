#include "quickgap/ui/creating_calc_pages_form.h"

#include "core/ui/layout_looks.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qarn::quickgap {

TfrmCreatingCalcPages::TfrmCreatingCalcPages(QWidget* aOwner) : core::TQARNBaseForm(aOwner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmCreatingCalcPages"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 20, 20, 20);
    auto* caption = new QLabel(QStringLiteral("Creating Calculation Pages... "), this);
    caption->setObjectName(QStringLiteral("lblCaption"));
    caption->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinLargeFont));
    caption->setAlignment(Qt::AlignCenter);
    lay->addWidget(caption);
    lblMsg_ = new QLabel(QStringLiteral("Please Wait"), this);
    lblMsg_->setObjectName(QStringLiteral("lblMsg"));
    lblMsg_->setAlignment(Qt::AlignCenter);
    lay->addWidget(lblMsg_);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

QString TfrmCreatingCalcPages::Msg() const { return lblMsg_->text(); }

void TfrmCreatingCalcPages::SetMsg(const QString& aMsg) { lblMsg_->setText(aMsg); }

} // namespace qarn::quickgap
