#include "quickgap/ui/retire_act_list_frame.h"

#include "core/ui/layout_looks.h"
#include "quickgap/act_list_footer.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {
constexpr int kActIDRole = Qt::UserRole + 1;
}

TframeRetireActList::TframeRetireActList(QWidget* aOwner, TOtherActsListAccess& aActs) : core::TQARNBaseForm(aOwner), FActs(aActs)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnAdd = new QPushButton(QStringLiteral("Add"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnDelete = new QPushButton(QStringLiteral("Delete"), this);
    btnDelete->setObjectName(QStringLiteral("btnDelete"));
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnDelete);
    buttons->addStretch();
    lay->addLayout(buttons);
    grdActs = new QListWidget(this);
    grdActs->setObjectName(QStringLiteral("grdActs"));
    grdActs->setSortingEnabled(true);
    grdActs->setSelectionMode(QAbstractItemView::SingleSelection);
    grdActs->installEventFilter(this);
    lay->addWidget(grdActs, 1);
    lliEmpty = new QLabel(QStringLiteral("There are no accounts.\n\nTo add an account,\nclick the \"Add\" button."), this);
    lliEmpty->setObjectName(QStringLiteral("lliEmpty"));
    lliEmpty->setAlignment(Qt::AlignCenter);
    lliEmpty->setAutoFillBackground(true);
    lay->addWidget(lliEmpty, 1);
    lgFooter = new QWidget(this);
    lgFooter->setObjectName(QStringLiteral("lgFooter"));
    FFooterLayout = new QGridLayout(lgFooter);
    FFooterLayout->setContentsMargins(4, 2, 4, 2);
    FFooterLayout->setVerticalSpacing(1);
    lay->addWidget(lgFooter);
    lgFooter->hide();
    connect(btnAdd, &QPushButton::clicked, this, [this] { AddClicked(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteClicked(); });
    connect(grdActs, &QListWidget::currentItemChanged, this, [this] { focusChanged(); });
    updateButtons();
}

int TframeRetireActList::rowOfID(int aActID) const
{
    for (int i = 0; i < grdActs->count(); ++i)
        if (grdActs->item(i)->data(kActIDRole).toInt() == aActID)
            return i;
    return -1;
}

int TframeRetireActList::LoadAccounts(int aFocusedActID)
{
    FLoading = true;
    const int was = FocusedActID();
    grdActs->clear();
    for (int i = 0; i < FActs.Count(); ++i) {
        auto* item = new QListWidgetItem(FActs.Name(i));
        item->setData(kActIDRole, FActs.ActID(i));
        grdActs->addItem(item);
    }
    grdActs->setCurrentRow(-1);
    FLoading = false;
    int row = aFocusedActID != 0 ? rowOfID(aFocusedActID) : -1;
    if (row < 0 && was != 0)
        row = rowOfID(was);
    if (row < 0 && grdActs->count() > 0)
        row = 0;
    lliEmpty->setVisible(grdActs->count() == 0);
    grdActs->setVisible(grdActs->count() > 0);
    if (row >= 0 && row != grdActs->currentRow())
        grdActs->setCurrentRow(row);
    else
        focusChanged();
    updateButtons();
    return FocusedActID();
}

void TframeRetireActList::RenameAccount(int aActID, const QString& aNewName)
{
    const int row = rowOfID(aActID);
    if (row < 0)
        return;
    FLoading = true;
    grdActs->item(row)->setText(aNewName);
    grdActs->sortItems();
    FLoading = false;
}

int TframeRetireActList::FocusedActID() const
{
    QListWidgetItem* item = grdActs->currentItem();
    return item ? item->data(kActIDRole).toInt() : 0;
}

void TframeRetireActList::SetFocusedActID(int aActID)
{
    if (grdActs->count() > 0)
        grdActs->setCurrentRow(rowOfID(aActID));
}

bool TframeRetireActList::HasData() const { return grdActs->count() > 0; }

void TframeRetireActList::updateButtons() { btnDelete->setEnabled(grdActs->currentItem() != nullptr); }

void TframeRetireActList::focusChanged()
{
    updateButtons();
    if (!FLoading && OnFocusedAccountChanged)
        OnFocusedAccountChanged(this);
}

void TframeRetireActList::AddClicked()
{
    if (OnAddAccount)
        OnAddAccount(this);
}

void TframeRetireActList::DeleteClicked()
{
    QListWidgetItem* item = grdActs->currentItem();
    if (!item)
        return;
    const QString text = QStringLiteral("Do you want to delete \"%1\"?").arg(item->text());
    const bool ok = AskDelete ? AskDelete(text) : ConfirmDelete(this, text);
    if (ok && OnDeleteAccount)
        OnDeleteAccount(this);
}

bool TframeRetireActList::ConfirmDelete(QWidget* aParent, const QString& aText)
{
    return QMessageBox::question(aParent, QStringLiteral("Delete Account?"), aText, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

void TframeRetireActList::UpdateFooter()
{
    lgFooter->setVisible(FActs.ShowsFooter());
    if (!FActs.ShowsFooter())
        return;
    const std::vector<TActFooterLine> lines = SplitActFooter(FActs.FooterText());
    while (QLayoutItem* item = FFooterLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* caption = new QLabel(lines[i].Caption, lgFooter);
        caption->setObjectName(QStringLiteral("lliFooterCaption%1").arg(i));
        if (lines[i].Heading)
            caption->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinBold));
        caption->setContentsMargins(lines[i].Indent, 0, 0, 0);
        auto* value = new QLabel(lines[i].Value, lgFooter);
        value->setObjectName(QStringLiteral("lliFooterValue%1").arg(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FFooterLayout->addWidget(caption, static_cast<int>(i), 0);
        FFooterLayout->addWidget(value, static_cast<int>(i), 1);
    }
}

QStringList TframeRetireActList::FooterLines() const
{
    QStringList out;
    for (int r = 0; r < FFooterLayout->rowCount(); ++r) {
        QLayoutItem* c = FFooterLayout->itemAtPosition(r, 0);
        QLayoutItem* v = FFooterLayout->itemAtPosition(r, 1);
        if (c && v)
            out << static_cast<QLabel*>(c->widget())->text() + QLatin1Char('\t') + static_cast<QLabel*>(v->widget())->text();
    }
    return out;
}

bool TframeRetireActList::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched == grdActs && aEvent->type() == QEvent::FocusIn && !FLoading) {
        if (OnActivate)
            OnActivate(this);
    }
    return core::TQARNBaseForm::eventFilter(aWatched, aEvent);
}

} // namespace qarn::quickgap
