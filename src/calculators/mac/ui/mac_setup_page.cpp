// The setup page "MAC".
#include "calculators/mac/ui/mac_setup_page.h"

#include "calculators/mac/mea_setup.h"
#include "core/ui/help_context.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace qarn::calculators::mac {

TfrmSetupMEA::TfrmSetupMEA(QWidget* owner) : TfrmSetupBase(owner)
{
    setWindowTitle(QStringLiteral("MAC"));
    core::SetHelpContext(this, 1149);
    auto* layout = new QVBoxLayout(this);
    FIncludeSignatureBlocks = new QCheckBox(QStringLiteral("Include Signature Blocks in Reports"));
    layout->addWidget(FIncludeSignatureBlocks);
    layout->addStretch(1);
}

void TfrmSetupMEA::LoadSettings() { FIncludeSignatureBlocks->setChecked(MEASetup().IncludeSignatureBlocks); }

void TfrmSetupMEA::SaveSettings() { MEASetup().IncludeSignatureBlocks = FIncludeSignatureBlocks->isChecked(); }

} // namespace qarn::calculators::mac
