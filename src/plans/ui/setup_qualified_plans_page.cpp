#include "plans/ui/setup_qualified_plans_page.h"

#include "plans/vocabulary/retire_fund_types.h"
#include "settings/config_registry.h"
#include "settings/qualified_plans_setup.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace qarn::plans {

TfrmSetupQualifiedPlans::TfrmSetupQualifiedPlans(QWidget* owner) : TfrmSetupBase(owner), chkHiddenQualifiedPlans(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmSetupQualifiedPlans"));
    chkHiddenQualifiedPlans->setObjectName(QStringLiteral("chkHiddenQualifiedPlans"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Select which type of qualified plans to HIDE in QARN (they will not be selectable)"), this);
    caption->setWordWrap(true);
    layout->addWidget(caption);
    layout->addWidget(chkHiddenQualifiedPlans, 1);
    const TRetireFundTypeClasses& funds = RetireFunds();
    for (int i = 0; i < funds.Count(); ++i) {
        const TBaseRetireFundTypeClass f = funds.Items(i);
        if (f->Custom() || !f->AllowedAsERAct())
            continue;
        auto* item = new QListWidgetItem(f->FundName(), chkHiddenQualifiedPlans);
        item->setData(Qt::UserRole, f->ID());
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    connect(chkHiddenQualifiedPlans, &QListWidget::itemChanged, this, [this] {
        if (!FLoading)
            applyLastVisibleRule();
    });
}

settings::TQualifiedPlansSetup* TfrmSetupQualifiedPlans::setup() const
{
    settings::TConfig* config = settings::Config();
    return config ? config->GetAs<settings::TQualifiedPlansSetup>(QStringLiteral("QualifedPlans")) : nullptr;
}

void TfrmSetupQualifiedPlans::LoadSettings()
{
    settings::TQualifiedPlansSetup* s = setup();
    ++FLoading;
    for (int i = 0; i < chkHiddenQualifiedPlans->count(); ++i) {
        QListWidgetItem* item = chkHiddenQualifiedPlans->item(i);
        const bool hidden = s && s->HiddenPlanIDs().ValueExists(item->data(Qt::UserRole).toInt());
        item->setCheckState(hidden ? Qt::Checked : Qt::Unchecked);
    }
    --FLoading;
    applyLastVisibleRule();
}

void TfrmSetupQualifiedPlans::SaveSettings()
{
    settings::TQualifiedPlansSetup* s = setup();
    if (!s)
        return;
    s->HiddenPlanIDs().Clear();
    for (int i = 0; i < chkHiddenQualifiedPlans->count(); ++i)
        if (chkHiddenQualifiedPlans->item(i)->checkState() == Qt::Checked)
            s->HiddenPlanIDs().Add(chkHiddenQualifiedPlans->item(i)->data(Qt::UserRole).toInt());
}

// At least one type stays selectable: with all hidden the first comes back, with all but one
// hidden the last visible one cannot be hidden.
void TfrmSetupQualifiedPlans::applyLastVisibleRule()
{
    const int count = chkHiddenQualifiedPlans->count();
    if (count == 0)
        return;
    ++FLoading;
    int checked = 0;
    for (int i = 0; i < count; ++i) {
        QListWidgetItem* item = chkHiddenQualifiedPlans->item(i);
        item->setFlags(item->flags() | Qt::ItemIsEnabled);
        checked += item->checkState() == Qt::Checked;
    }
    if (checked == count) {
        QListWidgetItem* first = chkHiddenQualifiedPlans->item(0);
        first->setCheckState(Qt::Unchecked);
        first->setFlags(first->flags() & ~Qt::ItemIsEnabled);
    } else if (checked == count - 1) {
        for (int i = 0; i < count; ++i)
            if (QListWidgetItem* item = chkHiddenQualifiedPlans->item(i); item->checkState() != Qt::Checked)
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    --FLoading;
}

} // namespace qarn::plans
