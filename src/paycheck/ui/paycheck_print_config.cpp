#include "paycheck/ui/paycheck_print_config.h"

#include "paycheck/paycheck_print.h"
#include "settings/pay_setup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QVBoxLayout>

namespace qarn::paycheck::ui {

TPayPrintConfig::TPayPrintConfig(QObject* aOwner) : QObject(aOwner) { build(); }

void TPayPrintConfig::build()
{
    FGroup = new QGroupBox(QStringLiteral("Federal 1040 Report"));
    auto* lay = new QVBoxLayout(FGroup);
    settings::TPaySetup& s = PaySetup();
    FData = new QCheckBox(QStringLiteral("Print 1040 Data"), FGroup);
    FData->setChecked(s.Fed1040PrintData);
    FOverview = new QCheckBox(QStringLiteral("Print 1040 Overview"), FGroup);
    FOverview->setChecked(s.Fed1040PrintOverview);
    FBrackets = new QCheckBox(QStringLiteral("Print 1040 Brackets"), FGroup);
    FBrackets->setChecked(s.Fed1040PrintBrackets);
    for (QCheckBox* b : {FData, FOverview, FBrackets}) {
        lay->addWidget(b);
        connect(b, &QCheckBox::clicked, this, [this] { store(); });
    }
}

TPayPrintConfig::~TPayPrintConfig()
{
    if (FGroup && !FGroup->parent())
        delete FGroup.data();
}

void TPayPrintConfig::store()
{
    settings::TPaySetup& s = PaySetup();
    s.Fed1040PrintData = FData->isChecked();
    s.Fed1040PrintOverview = FOverview->isChecked();
    s.Fed1040PrintBrackets = FBrackets->isChecked();
}

void TPayPrintConfig::PrepareLayout(QGroupBox* aParentGroup, bool aInclude1040)
{
    if (!FGroup)
        build();
    if (aInclude1040 && aParentGroup) {
        if (!aParentGroup->layout())
            new QVBoxLayout(aParentGroup);
        FGroup->setParent(aParentGroup);
        aParentGroup->layout()->addWidget(FGroup);
        FGroup->show();
        return;
    }
    FGroup->setParent(nullptr);
}

} // namespace qarn::paycheck::ui
