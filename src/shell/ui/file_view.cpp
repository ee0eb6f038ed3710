#include "shell/ui/file_view.h"

#include "core/ui/layout_looks.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::shell {

TFileView::TFileView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FileView"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* nav = new QWidget(this);
    nav->setStyleSheet(QStringLiteral("background: #1f4e79; color: white;"));
    nav->setFixedWidth(190);
    auto* navLayout = new QVBoxLayout(nav);
    auto* back = new QPushButton(QStringLiteral("\u2190  Back"), nav);
    back->setObjectName(QStringLiteral("btnBack"));
    back->setFlat(true);
    back->setStyleSheet(QStringLiteral("text-align: left; color: white; padding: 6px;"));
    navLayout->addWidget(back);
    pages_ = new QVBoxLayout;
    navLayout->addLayout(pages_);
    commands_ = new QVBoxLayout;
    commands_->setContentsMargins(12, 0, 0, 8);
    navLayout->addLayout(commands_);
    extraPages_ = new QVBoxLayout;
    navLayout->addLayout(extraPages_);
    navLayout->addStretch();
    bottom_ = new QVBoxLayout;
    navLayout->addLayout(bottom_);
    layout->addWidget(nav);

    stack_ = new QStackedWidget(this);
    auto* content = new QWidget(stack_);
    auto* contentLayout = new QVBoxLayout(content);
    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Client Management"), content);
    title->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinLargeFont));
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    // How many recent clients show, and whether any do, is set on the setup's ribbon page.
    auto* configure = new QToolButton(content);
    configure->setObjectName(QStringLiteral("btnConfigureRecentClients"));
    configure->setIcon(QIcon(QStringLiteral(":/images/CONFIG_24")));
    configure->setToolTip(QStringLiteral("Configure the recent-client list"));
    configure->setAutoRaise(true);
    titleRow->addWidget(configure, 0, Qt::AlignTop);
    contentLayout->addLayout(titleRow);
    auto* activeCaption = new QLabel(QStringLiteral("Active Client"), content);
    activeCaption->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinSubHeader));
    contentLayout->addWidget(activeCaption);
    // The active client's entry only takes the adviser back to the client's windows.
    active_ = new QToolButton(content);
    active_->setObjectName(QStringLiteral("btnActiveClient"));
    active_->setAutoRaise(true);
    active_->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinMediumBoldFont));
    contentLayout->addWidget(active_, 0, Qt::AlignLeft);
    recentCaption_ = new QLabel(QStringLiteral("Recent Clients"), content);
    recentCaption_->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinSubHeader));
    contentLayout->addWidget(recentCaption_);
    recent_ = new QListWidget(content);
    recent_->setObjectName(QStringLiteral("lstRecentClients"));
    recent_->setMaximumWidth(520);
    contentLayout->addWidget(recent_, 1);
    // Without the recent-client list the page's lines stay at its top.
    recentGap_ = new QWidget(content);
    contentLayout->addWidget(recentGap_, 1);
    layout->addWidget(stack_, 1);
    AddPage(QStringLiteral("Client Management"), content);

    connect(back, &QPushButton::clicked, this, &TFileView::closeRequested);
    connect(active_, &QToolButton::clicked, this, &TFileView::closeRequested);
    connect(configure, &QToolButton::clicked, this, &TFileView::configureRecentRequested);
    connect(recent_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { ChooseRecent(recent_->row(item)); });
    connect(recent_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseRecent(recent_->row(item)); });
}

// A text-only tool button shows an action's short text, which drops the "..." that says a
// dialog follows; the File view's items keep it (and a caption of their own where given).
static void showFullText(QToolButton* b, QAction* action, const QString& caption = QString())
{
    const auto apply = [b, action, caption] { b->setText(caption.isEmpty() ? action->text() : caption); };
    apply();
    QObject::connect(action, &QAction::changed, b, apply);
}

static QToolButton* commandButton(QWidget* parent, QAction* action)
{
    auto* b = new QToolButton(parent);
    b->setDefaultAction(action);
    showFullText(b, action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setStyleSheet(QStringLiteral("QToolButton { color: white; text-align: left; padding: 5px 10px; }"
                                    "QToolButton:disabled { color: #9fb7cf; }"));
    return b;
}

int TFileView::AddPage(const QString& caption, QWidget* page)
{
    const int index = stack_->addWidget(page);
    auto* b = new QToolButton(this);
    b->setText(caption);
    b->setObjectName(QStringLiteral("btnPage") + QString(caption).remove(QLatin1Char(' ')).remove(QLatin1Char('&')));
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setStyleSheet(QStringLiteral("QToolButton { color: white; font-weight: bold; text-align: left; padding: 6px; }"
                                    "QToolButton:checked { background: #3b7dbf; }"));
    (index == 0 ? pages_ : extraPages_)->addWidget(b);
    pageButtons_.push_back(b);
    connect(b, &QToolButton::clicked, this, [this, index] { ShowPage(index); });
    if (index == 0)
        b->setChecked(true);
    return index;
}

QToolButton* TFileView::AddPageAction(QAction* action, const QString& caption)
{
    auto* b = new QToolButton(this);
    b->setDefaultAction(action);
    showFullText(b, action, caption);
    b->setObjectName(QStringLiteral("btnPage") + action->objectName());
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setStyleSheet(QStringLiteral("QToolButton { color: white; font-weight: bold; text-align: left; padding: 6px; }"
                                    "QToolButton:disabled { color: #9fb7cf; }"));
    extraPages_->addWidget(b);
    return b;
}

void TFileView::ShowPage(int index)
{
    if (index < 0 || index >= stack_->count())
        return;
    stack_->setCurrentIndex(index);
    for (std::size_t i = 0; i < pageButtons_.size(); ++i)
        pageButtons_[i]->setChecked(static_cast<int>(i) == index);
    emit pageShown(index);
}

int TFileView::CurrentPage() const { return stack_->currentIndex(); }
QWidget* TFileView::Page(int index) const { return stack_->widget(index); }

void TFileView::AddClientAction(QAction* action) { commands_->addWidget(commandButton(this, action)); }

void TFileView::AddBottomAction(QAction* action) { bottom_->addWidget(commandButton(this, action)); }

void TFileView::SetClients(const QString& activeName, const std::vector<std::pair<int, QString>>& recent, bool enabled)
{
    // A couple's name reads "John & Mary": no mnemonic in it.
    active_->setText(QString(activeName).replace(QLatin1Char('&'), QStringLiteral("&&")));
    recent_->clear();
    recentCaption_->setVisible(enabled);
    recent_->setVisible(enabled);
    recentGap_->setVisible(!enabled);
    if (!enabled)
        return;
    if (recent.empty()) {
        auto* item = new QListWidgetItem(QStringLiteral("No recent clients found."), recent_);
        item->setFlags(Qt::NoItemFlags);
        return;
    }
    int n = 0;
    for (const auto& [id, name] : recent) {
        ++n;
        auto* item = new QListWidgetItem(n <= 9 ? QStringLiteral("%1  %2").arg(n).arg(name) : name, recent_);
        item->setData(Qt::UserRole, id);
    }
}

int TFileView::RecentCount() const { return recent_->count(); }

QString TFileView::ActiveText() const { return active_->text().replace(QStringLiteral("&&"), QStringLiteral("&")); }

QString TFileView::RecentText(int row) const { return recent_->item(row) ? recent_->item(row)->text() : QString(); }

void TFileView::ChooseRecent(int row)
{
    auto* item = recent_->item(row);
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    emit recentClientChosen(item->data(Qt::UserRole).toInt());
}

} // namespace qarn::shell
