#include "paycheck/ui/pay_proj_setup_page.h"

#include "core/ui/colour_button.h"
#include "paycheck/paycheck_print.h"
#include "settings/pay_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qarn::paycheck::ui {

namespace {

const char* const kKindRows[5] = {"Primary Account", "Primary Roth Account", "Secondary Account", "Secondary Roth Account",
                                  "Grouped Distribution"};

QString payProjColorRowName(int aRow)
{
    return aRow < 5 ? QString::fromLatin1(kKindRows[aRow]) : QStringLiteral("Other Account #%1").arg(aRow - 4);
}

} // namespace

TfrmSetupPayProj::TfrmSetupPayProj(QWidget* owner) : TfrmSetupBase(owner), FSetup(PaySetup().Projection)
{
    SetHelpContext(67800);
    auto* lay = new QVBoxLayout(this);
    lcbProjectRetirePercent = new QCheckBox(
        QStringLiteral("Show Annotation in Chart Displaying the Percent of Income the Retirement Savings will Produce During Retirement"),
        this);
    lay->addWidget(lcbProjectRetirePercent);

    auto* colours = new QGroupBox(QStringLiteral("Account Colors"), this);
    auto* cl = new QVBoxLayout(colours);
    lrbUseColorArray = new QRadioButton(QStringLiteral("Use Array of Colors for Accounts"), colours);
    lrbCustomizeColors = new QRadioButton(QStringLiteral("Use Custom Colors for each Account"), colours);
    cl->addWidget(lrbUseColorArray);
    cl->addWidget(lrbCustomizeColors);

    grpArray = new QGroupBox(QStringLiteral("Color Array"), colours);
    auto* ah = new QHBoxLayout(grpArray);
    // The colours are one block beside the button, so that Tab goes through them before it.
    auto* arrayFields = new QWidget(grpArray);
    auto* af = new QFormLayout(arrayFields);
    af->setContentsMargins(0, 0, 0, 0);
    ccbColorArrayLo = new core::TColorButton(arrayFields);
    ccbColorArrayHi = new core::TColorButton(arrayFields);
    icbHighlightOption = new QComboBox(arrayFields);
    icbHighlightOption->addItems({QStringLiteral("Do not highlight"), QStringLiteral("Highlight Primary Account")});
    ccbColorArrayHighlight = new core::TColorButton(arrayFields);
    af->addRow(QStringLiteral("Starting Color"), ccbColorArrayLo);
    af->addRow(QStringLiteral("Ending Color"), ccbColorArrayHi);
    af->addRow(QStringLiteral("Account Highlight Option"), icbHighlightOption);
    af->addRow(QStringLiteral("Account Highlight Color"), ccbColorArrayHighlight);
    ah->addWidget(arrayFields);
    btnAssignArrayDefaults = new QPushButton(QStringLiteral("Assigned\nDefaults"), grpArray);
    ah->addWidget(btnAssignArrayDefaults, 0, Qt::AlignTop);
    ah->addStretch();
    grpArray->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    cl->addWidget(grpArray, 0, Qt::AlignTop);

    grpCustom = new QGroupBox(QStringLiteral("Customized Colors for Charts"), colours);
    auto* cv = new QVBoxLayout(grpCustom);
    auto* top = new QHBoxLayout;
    lcbUseDefaultCustomColors = new QCheckBox(QStringLiteral("Use Default Colors"), grpCustom);
    top->addWidget(lcbUseDefaultCustomColors);
    top->addSpacing(20);
    top->addWidget(new QLabel(QStringLiteral("Number of Colors for Other Accounts"), grpCustom));
    spnOtherActColorCount = new QSpinBox(grpCustom);
    spnOtherActColorCount->setRange(3, 29);
    top->addWidget(spnOtherActColorCount);
    top->addStretch();
    cv->addLayout(top);
    auto* gh = new QHBoxLayout;
    tvwCustomColors = new QTableWidget(0, 2, grpCustom);
    tvwCustomColors->setHorizontalHeaderLabels({QStringLiteral("Account"), QStringLiteral("Color")});
    tvwCustomColors->verticalHeader()->hide();
    tvwCustomColors->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tvwCustomColors->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    tvwCustomColors->setColumnWidth(1, 140);
    tvwCustomColors->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvwCustomColors->setSelectionMode(QAbstractItemView::NoSelection);
    tvwCustomColors->setMinimumHeight(200);
    gh->addWidget(tvwCustomColors, 1);
    btnAssignCustomDefaults = new QPushButton(QStringLiteral("Assigned\nDefaults"), grpCustom);
    gh->addWidget(btnAssignCustomDefaults, 0, Qt::AlignTop);
    cv->addLayout(gh, 1);
    cl->addWidget(grpCustom, 1);
    lay->addWidget(colours, 1);

    auto* ctw = new QGroupBox(QStringLiteral("Cost of Waiting"), this);
    auto* tf = new QFormLayout(ctw);
    lcbUseCustomCTWColor = new QCheckBox(QStringLiteral("Customize Cost-to-Wait Series Color"), ctw);
    tf->addRow(lcbUseCustomCTWColor);
    ccbCTWSeries = new core::TColorButton(ctw);
    tf->addRow(QStringLiteral("Color for Series in the Cost-to-Wait Chart"), ccbCTWSeries);
    lay->addWidget(ctw);

    auto enabling = [this] {
        if (FLoading == 0)
            UpdateEnabling();
    };
    connect(lrbUseColorArray, &QRadioButton::clicked, this, enabling);
    connect(lrbCustomizeColors, &QRadioButton::clicked, this, enabling);
    connect(lcbUseCustomCTWColor, &QCheckBox::clicked, this, enabling);
    connect(icbHighlightOption, &QComboBox::activated, this, enabling);
    connect(lcbUseDefaultCustomColors, &QCheckBox::clicked, this, [this] {
        if (FLoading > 0)
            return;
        LoadCustomColors();
        UpdateEnabling();
    });
    connect(spnOtherActColorCount, &QSpinBox::valueChanged, this, [this](int n) {
        if (FLoading > 0)
            return;
        SetRowCount(5 + std::clamp(n, 3, 29));
    });
    connect(btnAssignArrayDefaults, &QPushButton::clicked, this, [this] {
        FSetup.AssignDefaultArrayColors();
        LoadArrayColors();
    });
    connect(btnAssignCustomDefaults, &QPushButton::clicked, this, [this] {
        FSetup.AssignDefaultCustomColors();
        LoadCustomColors();
    });
}

void TfrmSetupPayProj::LoadSettings()
{
    ++FLoading;
    lcbProjectRetirePercent->setChecked(FSetup.ShowProjRetireIncomePercent);
    lrbUseColorArray->setChecked(true);
    if (FSetup.ColorMethod == settings::TPayProjColorMethod::ppcmCustomize)
        lrbCustomizeColors->setChecked(true);
    LoadArrayColors();
    lcbUseDefaultCustomColors->setChecked(FSetup.UseDefaultCustomColors);
    LoadCustomColors();
    lcbUseCustomCTWColor->setChecked(FSetup.UseCustomCTWColor);
    ccbCTWSeries->SetColor(FSetup.CTWCustomColor);
    --FLoading;
    UpdateEnabling();
}

void TfrmSetupPayProj::LoadArrayColors()
{
    ccbColorArrayLo->SetColor(FSetup.ColorArrayLo);
    ccbColorArrayHi->SetColor(FSetup.ColorArrayHi);
    icbHighlightOption->setCurrentIndex(FSetup.HighlightOption == settings::TPayProjHighlightOption::pphoPrimaryAct ? 1 : 0);
    ccbColorArrayHighlight->SetColor(FSetup.HighlightColor);
}

void TfrmSetupPayProj::LoadCustomColors()
{
    ++FLoading;
    // The grid shows the stored colours, whatever the defaults switch says.
    const bool defaults = FSetup.UseDefaultCustomColors;
    FSetup.UseDefaultCustomColors = false;
    const int others = FSetup.OtherActCount();
    tvwCustomColors->setRowCount(0);
    tvwCustomColors->setRowCount(5 + others);
    const int kinds[5] = {FSetup.PrimaryClr(), FSetup.PrimaryRothClr(), FSetup.SecondaryClr(), FSetup.SecondaryRothClr(),
                          FSetup.GroupedDistClr()};
    for (int r = 0; r < 5; ++r)
        setRow(r, kinds[r]);
    for (int i = 0; i < others; ++i)
        setRow(5 + i, FSetup.OtherActClrs(i));
    spnOtherActColorCount->setValue(others);
    FSetup.UseDefaultCustomColors = defaults;
    --FLoading;
}

void TfrmSetupPayProj::setRow(int aRow, int aColor)
{
    auto* name = new QTableWidgetItem(payProjColorRowName(aRow));
    tvwCustomColors->setItem(aRow, 0, name);
    auto* button = qobject_cast<core::TColorButton*>(tvwCustomColors->cellWidget(aRow, 1));
    if (!button) {
        button = new core::TColorButton(tvwCustomColors);
        tvwCustomColors->setCellWidget(aRow, 1, button);
    }
    button->SetColor(aColor);
}

int TfrmSetupPayProj::RowColor(int aRow) const
{
    auto* button = qobject_cast<core::TColorButton*>(tvwCustomColors->cellWidget(aRow, 1));
    return button ? button->Color() : 0;
}

void TfrmSetupPayProj::SetRowCount(int aRows)
{
    const int had = tvwCustomColors->rowCount();
    if (had == aRows)
        return;
    tvwCustomColors->setRowCount(aRows);
    for (int r = had; r < aRows; ++r)
        setRow(r, settings::TPayProjSetup::DefaultOtherActColor(r - 5));
}

void TfrmSetupPayProj::SaveSettings()
{
    FSetup.ShowProjRetireIncomePercent = lcbProjectRetirePercent->isChecked();
    FSetup.ColorMethod = lrbCustomizeColors->isChecked() ? settings::TPayProjColorMethod::ppcmCustomize
                                                         : settings::TPayProjColorMethod::ppcmArray;
    FSetup.ColorArrayLo = ccbColorArrayLo->Color();
    FSetup.ColorArrayHi = ccbColorArrayHi->Color();
    FSetup.HighlightOption = icbHighlightOption->currentIndex() == 1 ? settings::TPayProjHighlightOption::pphoPrimaryAct
                                                                     : settings::TPayProjHighlightOption::pphoNone;
    FSetup.HighlightColor = ccbColorArrayHighlight->Color();
    FSetup.UseDefaultCustomColors = lcbUseDefaultCustomColors->isChecked();
    if (!FSetup.UseDefaultCustomColors) {
        FSetup.SetPrimaryClr(RowColor(0));
        FSetup.SetPrimaryRothClr(RowColor(1));
        FSetup.SetSecondaryClr(RowColor(2));
        FSetup.SetSecondaryRothClr(RowColor(3));
        FSetup.SetGroupedDistClr(RowColor(4));
        const int others = std::max(tvwCustomColors->rowCount() - 5, 0);
        FSetup.SetOtherActCount(others);
        for (int i = 0; i < others; ++i)
            FSetup.SetOtherActClrs(i, RowColor(5 + i));
    }
    FSetup.UseCustomCTWColor = lcbUseCustomCTWColor->isChecked();
    FSetup.CTWCustomColor = ccbCTWSeries->Color();
}

void TfrmSetupPayProj::UpdateEnabling()
{
    const bool custom = lrbCustomizeColors->isChecked();
    grpCustom->setVisible(custom);
    grpArray->setVisible(!custom);
    ccbColorArrayHighlight->setEnabled(icbHighlightOption->currentIndex() == 1);
    const bool own = !lcbUseDefaultCustomColors->isChecked();
    spnOtherActColorCount->setEnabled(own);
    tvwCustomColors->setEnabled(own);
    btnAssignCustomDefaults->setEnabled(own);
    ccbCTWSeries->setEnabled(lcbUseCustomCTWColor->isChecked());
}

} // namespace qarn::paycheck::ui
