// The setup page "72(t)".
#include "calculators/t72/ui/t72_setup_page.h"

#include "calculators/t72/seventy2t_setup.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace qarn::calculators::t72 {

Tfrm72tSetup::Tfrm72tSetup(QWidget* owner) : TfrmSetupBase(owner)
{
    setWindowTitle(QStringLiteral("72(t)"));
    auto* layout = new QVBoxLayout(this);
    FShowCalcExplain = new QCheckBox(QStringLiteral("Include Description of Calculation Methods in Report"));
    layout->addWidget(FShowCalcExplain);
    layout->addStretch(1);
}

void Tfrm72tSetup::LoadSettings() { FShowCalcExplain->setChecked(Seventy2tSetup().ShowCalcExplainInReport); }

void Tfrm72tSetup::SaveSettings() { Seventy2tSetup().ShowCalcExplainInReport = FShowCalcExplain->isChecked(); }

} // namespace qarn::calculators::t72
