#include "core/ui/except_msg_form.h"

#include "core/ui/modal_background.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qarn::core {

TfrmQARNExceptMsg::TfrmQARNExceptMsg(QWidget* parent) : TQARNBaseForm(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmQARNExceptMsg"));
    imgError_ = new QLabel(this);
    imgError_->setObjectName(QStringLiteral("imgError"));
    QPixmap picture(QStringLiteral(":/images/ERROR_48"));
    hasPicture_ = !picture.isNull();
    if (!hasPicture_)
        picture = style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48);
    if (!picture.isNull() && picture.size() != QSize(48, 48))
        picture = picture.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgError_->setPixmap(picture);
    imgError_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setWordWrap(true);
    lblMessage_->setFixedWidth(300);
    lblMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblMessage_->setTextFormat(Qt::PlainText);

    btnOkay_ = new QPushButton(QStringLiteral("&Okay"), this);
    btnOkay_->setObjectName(QStringLiteral("btnOkay"));
    btnOkay_->setDefault(true);
    btnOkay_->setAutoDefault(true);
    connect(btnOkay_, &QPushButton::clicked, this, [this] {
        SetModalResult(mrOk);
        close();
    });

    auto* top = new QHBoxLayout;
    top->addWidget(imgError_);
    top->addWidget(lblMessage_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOkay_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // Sized to its content.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TfrmQARNExceptMsg::ExceptionMsg() const { return lblMessage_->text(); }

void TfrmQARNExceptMsg::SetExceptionMsg(const QString& value) { lblMessage_->setText(value); }

void TfrmQARNExceptMsg::DoShow()
{
    // Centred on the main window when there is one.
    adjustSize();
    if (QWidget* host = ModalBackdropHost(); host && host->isVisible())
        move(host->frameGeometry().center() - rect().center());
    btnOkay_->setFocus();
}

void TfrmQARNExceptMsg::ShowExceptMsg(const QString& caption, const QString& message)
{
    TfrmQARNExceptMsg form(ModalBackdropHost());
    form.setWindowTitle(caption);
    form.SetExceptionMsg(message);
    ShowModalWithBackground(&form);
}

} // namespace qarn::core
