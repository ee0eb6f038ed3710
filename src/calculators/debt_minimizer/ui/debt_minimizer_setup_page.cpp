// The setup page "Debt Minimizer".
#include "calculators/debt_minimizer/ui/debt_minimizer_setup_page.h"

#include "calculators/debt_minimizer/loan_minimizer_config.h"
#include "plans/vocabulary/retire_fund_types.h"

#include <QComboBox>
#include <QFormLayout>

namespace qarn::calculators::debt_minimizer {

TTSetupDebtMinimizer::TTSetupDebtMinimizer(QWidget* owner) : TfrmSetupBase(owner)
{
    setWindowTitle(QStringLiteral("Debt Minimizer"));
    SetHelpContext(kHelpContext);
    auto* form = new QFormLayout(this);
    FPlanType = new QComboBox;
    const plans::TRetireFundTypeClasses& funds = plans::RetireFunds();
    for (int i = 0; i < funds.Count(); ++i)
        if (!funds.Items(i)->Custom() && funds.Items(i)->SupportsLoans())
            FPlanType->addItem(funds.Items(i)->FundName(), funds.Items(i)->ID());
    form->addRow(QStringLiteral("Qualified Plan Type"), FPlanType);
}

void TTSetupDebtMinimizer::LoadSettings()
{
    const int i = FPlanType->findData(LoanMinimizerConfig().PlanTypeID());
    FPlanType->setCurrentIndex(i >= 0 ? i : 0);
}

void TTSetupDebtMinimizer::SaveSettings()
{
    if (FPlanType->currentIndex() >= 0)
        LoanMinimizerConfig().SetPlanTypeID(FPlanType->currentData().toInt());
}

} // namespace qarn::calculators::debt_minimizer
