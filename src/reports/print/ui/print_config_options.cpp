#include "reports/print/ui/print_config_options.h"

#include "core/text_literal.h"
#include "core/ui/printable_form.h"
#include "reports/report_catalogue.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::reports {

namespace {
using qarn::core::S;
} // namespace

TPrintConfigSubGroup::TPrintConfigSubGroup(const QString& caption, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    expand_ = new QToolButton(this);
    expand_->setText(caption);
    expand_->setCheckable(true);
    expand_->setAutoRaise(true);
    expand_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont bold = expand_->font();
    bold.setBold(true);
    expand_->setFont(bold);
    layout->addWidget(expand_);
    body_ = new QGroupBox(this);
    layout->addWidget(body_);
    connect(expand_, &QToolButton::toggled, this, &TPrintConfigSubGroup::SetExpanded);
    SetExpanded(true);
}

bool TPrintConfigSubGroup::Expanded() const { return expand_->isChecked(); }

void TPrintConfigSubGroup::SetExpanded(bool expanded)
{
    expand_->setChecked(expanded);
    expand_->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    body_->setVisible(expanded);
}

bool TPrintConfigSubGroup::HasItems() const
{
    for (const QWidget* w : body_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            return true;
    return false;
}

TPrintConfigOptions::TPrintConfigOptions(QWidget* parent) : QGroupBox(S("Configuration Options"), parent)
{
    setObjectName(S("lgConfigOptions"));
    auto* layout = new QVBoxLayout(this);
    appConfig_ = new QGroupBox(S("App Config"), this);
    appConfig_->setObjectName(S("lgAppConfig"));
    appConfig_->setFlat(true);
    new QVBoxLayout(appConfig_);
    layout->addWidget(appConfig_);
    UpdateVisibility();
}

void TPrintConfigOptions::UpdateConfigOptions(const TQARNCalculatorReports& reports)
{
    setUpdatesEnabled(false);
    for (TPrintConfigSubGroup* g : subGroups_)
        delete g;
    subGroups_.clear();
    for (int i = 0; i < reports.Count(); ++i) {
        const TQARNCalculatorReport* entry = reports.Items(i);
        auto* window = qobject_cast<core::TfrmQARNPrintable*>(entry->Calculator.data());
        if (!window || !window->HasPrintConfig())
            continue;
        auto* group = new TPrintConfigSubGroup(entry->Description + S(" Options"), appConfig_);
        appConfig_->layout()->addWidget(group);
        subGroups_.push_back(group);
        window->ConfigPrintOptions(group->Body());
        group->setHidden(!group->HasItems());
    }
    setUpdatesEnabled(true);
    UpdateVisibility();
}

void TPrintConfigOptions::UpdateVisibility()
{
    bool any = false;
    for (const TPrintConfigSubGroup* g : subGroups_)
        any = any || (!g->isHidden() && g->HasItems());
    appConfig_->setHidden(!any);
    setHidden(!any);
}

} // namespace qarn::reports
