#include "shell/ui/splash_screen.h"

#include "core/ui/layout_looks.h"
#include "shell/splash_fade.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

namespace qarn::shell {
namespace {

QPointer<TfrmSplashScreen> instance;

} // namespace

TfrmSplashScreen::TfrmSplashScreen(QWidget* parent)
    : TQARNBaseForm(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    instance = this;
    setObjectName(QStringLiteral("frmSplashScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("background: white;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 3);
    layout->setSpacing(3);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("imgSplash"));
    const QPixmap pm(QStringLiteral(":/images/SPLASH_QARN_BLANK"));
    if (!pm.isNull())
        picture_->setPixmap(pm);
    picture_->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture_);
    auto* statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(6, 0, 6, 0);
    auto* statusCaption = new QLabel(QStringLiteral("Status"), this);
    statusCaption->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinBold));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lliStatus"));
    statusRow->addWidget(statusCaption);
    statusRow->addWidget(status_, 1);
    layout->addLayout(statusRow);
    auto* notices = new QHBoxLayout;
    notices->setContentsMargins(6, 0, 6, 0);
    auto* copyright = new QLabel(QStringLiteral("Copyright \u00A9 Kestrel Forge, Inc. All rights reserved."), this);
    copyright->setObjectName(QStringLiteral("lliCopyright"));
    auto* maker = new QLabel(QStringLiteral("Ambleforth Solutions\u00AE"), this);
    maker->setObjectName(QStringLiteral("lliAFS"));
    notices->addWidget(copyright);
    notices->addStretch();
    notices->addWidget(maker);
    layout->addLayout(notices);
    SetStatus(QStringLiteral("Loading..."));
    fadeTimer_.setInterval(kSplashFadeInterval);
    connect(&fadeTimer_, &QTimer::timeout, this, &TfrmSplashScreen::fadeTick);
    adjustSize();
}

TfrmSplashScreen::~TfrmSplashScreen()
{
    if (instance == this)
        instance = nullptr;
}

TfrmSplashScreen* TfrmSplashScreen::Instance() { return instance; }

void TfrmSplashScreen::SetStatus(const QString& text)
{
    status_->setText(text);
    if (isVisible())
        repaint();
}

QString TfrmSplashScreen::Status() const { return status_->text(); }

void TfrmSplashScreen::AlphaBlendClose()
{
    alpha_ = 255;
    setWindowOpacity(1.0);
    fadeTimer_.start();
}

void TfrmSplashScreen::fadeTick()
{
    alpha_ = NextSplashAlpha(alpha_);
    setWindowOpacity(alpha_ / 255.0);
    if (alpha_ == 0) {
        fadeTimer_.stop();
        close();
    }
}

void TfrmSplashScreen::mousePressEvent(QMouseEvent*) { close(); }

void TfrmSplashScreen::closeEvent(QCloseEvent* event)
{
    fadeTimer_.stop();
    if (instance == this)
        instance = nullptr;
    TQARNBaseForm::closeEvent(event);
    if (OnClose) {
        auto handler = std::move(OnClose);
        OnClose = nullptr;
        handler();
    }
}

} // namespace qarn::shell
