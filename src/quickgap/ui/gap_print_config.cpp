#include "quickgap/ui/gap_print_config.h"

#include "settings/config_registry.h"
#include "settings/pension_config.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>

namespace qarn::quickgap {

TBaseGapPrintConfig::TBaseGapPrintConfig(QWidget* aOwner)
    : FPensionConfig(settings::Config()->Get<settings::TPensionConfig>()), FOwner(aOwner)
{
    VertLayoutCombo();
}

TBaseGapPrintConfig::~TBaseGapPrintConfig() = default;

QComboBox* TBaseGapPrintConfig::VertLayoutCombo()
{
    if (!FicbRptVertLayout) {
        auto* combo = new QComboBox(FOwner);
        combo->setObjectName(QStringLiteral("FicbRptVertLayout"));
        combo->setFixedWidth(120);
        combo->hide();
        for (int i = 0; i < static_cast<int>(settings::TGapReportVertLayoutTexts.size()); ++i)
            combo->addItem(QString::fromLatin1(settings::TGapReportVertLayoutTexts[static_cast<std::size_t>(i)]), i);
        QObject::connect(combo, &QComboBox::activated, combo, [this, combo] {
            FPensionConfig.ReportVerticalLayout = static_cast<settings::TGapReportVertLayout>(combo->currentData().toInt());
        });
        FicbRptVertLayout = combo;
    }
    FicbRptVertLayout->setCurrentIndex(FicbRptVertLayout->findData(static_cast<int>(FPensionConfig.ReportVerticalLayout)));
    return FicbRptVertLayout;
}

void TQuickGapPrintConfig::PrepareLayout(QGroupBox* aParentGroup)
{
    auto* form = qobject_cast<QFormLayout*>(aParentGroup->layout());
    if (!form && !aParentGroup->layout())
        form = new QFormLayout(aParentGroup);
    QComboBox* combo = VertLayoutCombo();
    if (form) {
        form->addRow(QStringLiteral("Vertical Spacing"), combo);
    } else {
        combo->setParent(aParentGroup);
        aParentGroup->layout()->addWidget(combo);
    }
    combo->show();
}

} // namespace qarn::quickgap
