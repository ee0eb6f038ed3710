#include "shell/ui/support_backstage_page.h"

#include "core/program_folders.h"
#include "core/ui/layout_looks.h"
#include "shell/ui/help_viewer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::shell {

TframeQARNSupport::TframeQARNSupport(QWidget* parent) : TQARNBaseFrame(parent)
{
    setObjectName(QStringLiteral("frameQARNSupport"));
    Links = TSupportLinks::Program();
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Help & Support"), this);
    title->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinLargeFont));
    layout->addWidget(title);
    auto* gallery = new QHBoxLayout;
    const auto group = [this, gallery](const QString& caption) {
        auto* box = new QGroupBox(caption, this);
        new QHBoxLayout(box);
        gallery->addWidget(box);
        return box;
    };
    QGroupBox* help = group(QStringLiteral("%1's Help File").arg(QStringLiteral("LIN")));
    connect(addItem(help, QStringLiteral("Contents (Press \"F1\")"), QStringLiteral("HELP_INDEX_32")), &QToolButton::clicked, this,
            [] { ShowHelpContext(0); });
    connect(addItem(help, QStringLiteral("Index"), QStringLiteral("HELP_CONTENT_32")), &QToolButton::clicked, this, [] {
        if (TfrmHelpViewer* viewer = ShowHelpContext(0))
            viewer->ShowContents();
    });
    connect(addItem(help, QStringLiteral("Reset Menu to Default"), QStringLiteral("CONFIG_32")), &QToolButton::clicked, this, [this] {
        if (OnResetMenu)
            OnResetMenu();
    });
    QGroupBox* manual = group(QStringLiteral("User Manual"));
    QToolButton* manualItem = addItem(manual, QStringLiteral("%1 User Manual").arg(QStringLiteral("LIN")), QStringLiteral("PDF_32"));
    connect(manualItem, &QToolButton::clicked, this, [this] { open(QUrl::fromLocalFile(UserManualFile())); });
    manualItem->setEnabled(QFileInfo::exists(UserManualFile()));
    QGroupBox* support = group(QStringLiteral("Support"));
    const struct {
        const char* caption;
        const char* image;
        QUrl url;
    } links[] = {
        {"Email", "EMAIL_32", Links.Mail()},
        {"Training Schedule", "SCHEDULE_32", Links.Page(QStringLiteral("/support/training-schedule/"))},
        {"Online Videos", "VIDEO_32", Links.Page(QStringLiteral("/support/training-videos/"))},
    };
    for (const auto& link : links) {
        QToolButton* item = addItem(support, QString::fromLatin1(link.caption), QString::fromLatin1(link.image));
        const QUrl url = link.url;
        item->setEnabled(!url.isEmpty());
        if (url.isEmpty())
            item->setToolTip(QStringLiteral("No address is set: enter WebSite and EMail in section [Support] of the program's INI file."));
        connect(item, &QToolButton::clicked, this, [this, url] { open(url); });
    }
    gallery->addStretch();
    layout->addLayout(gallery);
    pdfGroup_ = new QGroupBox(QStringLiteral("Getting Started"), this);
    auto* pdfLayout = new QVBoxLayout(pdfGroup_);
    pdf_ = new QPdfDocument(this);
    pdfView_ = new QPdfView(pdfGroup_);
    pdfView_->setDocument(pdf_);
    pdfView_->setPageMode(QPdfView::PageMode::MultiPage);
    pdfView_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    pdfLayout->addWidget(pdfView_);
    pdfGroup_->hide();
    layout->addWidget(pdfGroup_, 1);
    layout->addStretch();
}

TframeQARNSupport::~TframeQARNSupport() = default;

QToolButton* TframeQARNSupport::addItem(QWidget* group, const QString& caption, const QString& image)
{
    auto* b = new QToolButton(group);
    b->setObjectName(QStringLiteral("item") + QString(caption).remove(QRegularExpression(QStringLiteral("[^A-Za-z]"))));
    b->setText(caption);
    b->setIcon(QIcon(QStringLiteral(":/images/") + image));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setMinimumWidth(96);
    group->layout()->addWidget(b);
    return b;
}

QToolButton* TframeQARNSupport::Item(const QString& caption) const
{
    for (QToolButton* b : findChildren<QToolButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

void TframeQARNSupport::open(const QUrl& url)
{
    if (url.isEmpty())
        return;
    if (OpenUrl)
        OpenUrl(url);
    else
        QDesktopServices::openUrl(url);
}

void TframeQARNSupport::AfterCreate() { LoadGettingStartedPage(); }

QString TframeQARNSupport::GettingStartedFile()
{
    return QDir(core::GetCommonDocumentsDir())
        .filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral("-Getting Started Page.PDF"));
}

QString TframeQARNSupport::UserManualFile()
{
    return QDir(core::GetCommonDocumentsDir()).filePath(QStringLiteral("Income Navigator Overview.pdf"));
}

void TframeQARNSupport::LoadGettingStartedPage()
{
    const QString file = GettingStartedFile();
    const bool shown = QFileInfo::exists(file) && pdf_->load(file) == QPdfDocument::Error::None;
    pdfGroup_->setVisible(shown);
}

} // namespace qarn::shell
