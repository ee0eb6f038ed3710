#include "quickgap/ui/qg_side_fund_frame.h"

#include "core/ui/layout_looks.h"
#include "core/ui/wrapped_label.h"
#include "db/db_dataset.h"
#include "db/field_setters.h"
#include "engine/projection/retire_calcs.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/ui/qg_editors.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::quickgap {

namespace {

QString sideFundColumn(const char* aName) { return QString::fromLatin1(aName); }

double sideFundRate(db::TDBDataset& ds, const char* aColumn)
{
    const db::TDBField f = ds.FieldByName(sideFundColumn(aColumn));
    return f.IsNull() ? 0.0 : f.AsFloat();
}

} // namespace

TframeQGSideFund::TframeQGSideFund(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aData)
    : core::TQARNBaseFrame(aOwner), FRetireCalcs(aRetireCalcs), FdmData(aData)
{
    setObjectName(QStringLiteral("TframeQGSideFund"));
    ++FLoading;
    auto* lay = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("Side Fund/Additional Savings"), this);
    caption->setObjectName(QStringLiteral("lliCaption"));
    caption->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinHeader));
    lay->addWidget(caption);
    auto* group = new QGroupBox(QStringLiteral("Side Fund / Additional Savings"), this);
    group->setMaximumWidth(ScaleByPPI(560));
    auto* groupLay = new QVBoxLayout(group);
    // Kept to its line width when the box grows wider for the check box below.
    lliDescrip = new core::ui::TWrappedLabel(QString(), group);
    lliDescrip->setObjectName(QStringLiteral("lliDescrip"));
    lliDescrip->setMaximumWidth(ScaleByPPI(520));
    groupLay->addWidget(lliDescrip);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    groupLay->addLayout(form);
    dbcurSideFundPreRetireInt = MakeNumberEdit(group, QStringLiteral("dbcurSideFundPreRetireInt"), 4, 0, 12, {}, QStringLiteral("%"), 90);
    form->addRow(QStringLiteral("Pre-Retirement Rate of Return"), dbcurSideFundPreRetireInt);
    dbcurSideFundRetireInt = MakeNumberEdit(group, QStringLiteral("dbcurSideFundRetireInt"), 4, 0, 12, {}, QStringLiteral("%"), 90);
    form->addRow(QStringLiteral("Rate of Return During Retirement"), dbcurSideFundRetireInt);
    dbchkSavingsRaises = new QCheckBox(QStringLiteral("Annually Increase Additional Monthly Savings with Client's Raises"), group);
    dbchkSavingsRaises->setObjectName(QStringLiteral("dbchkSavingsRaises"));
    form->addRow(dbchkSavingsRaises);
    // A check box cannot wrap its caption: at a larger font the box grows past its usual width
    // rather than cutting the caption off.
    group->setMaximumWidth(std::max(group->maximumWidth(), group->minimumSizeHint().width()));
    lay->addWidget(group);
    auto* excess = new QWidget(this);
    auto* excessLay = new QVBoxLayout(excess);
    excessLay->addWidget(new QLabel(QStringLiteral("Handling Excess Income"), excess));
    const char* texts[3] = {"Deposit into Side Fund", "Deposit into Side Fund Until the End of the Year (then Ignore)",
                            "Ignore Excess Income"};
    const char* names[3] = {"lrbExcessIncomeDeposit", "lrbExcessIncomeCalendarYear", "lrbExcessIncomeIgnore"};
    for (int i = 0; i < 3; ++i) {
        FExcess[i] = new QRadioButton(QString::fromLatin1(texts[i]), excess);
        FExcess[i]->setObjectName(QString::fromLatin1(names[i]));
        FExcess[i]->setStyleSheet(QStringLiteral("margin-left: 20px"));
        excessLay->addWidget(FExcess[i]);
        connect(FExcess[i], &QRadioButton::clicked, this, [this, i] { excessIncomeClicked(i); });
    }
    FExcess[0]->setChecked(true);
    lay->addWidget(excess);
    lay->addStretch();

    for (QDoubleSpinBox* e : {dbcurSideFundPreRetireInt, dbcurSideFundRetireInt})
        connect(e, &QDoubleSpinBox::editingFinished, this, [this, e] {
            if (FLoading > 0)
                return;
            db::TDBDataset& ds = FdmData.dsqPension();
            const char* column = e == dbcurSideFundPreRetireInt ? "PreRetSideFundInt" : "PostRetSideFundInt";
            if (ds.Active() && db::SetFieldFloat(ds, sideFundColumn(column), e->value()))
                doDataChanged();
        });
    connect(dbchkSavingsRaises, &QCheckBox::toggled, this, [this](bool on) {
        if (FLoading > 0)
            return;
        db::TDBDataset& ds = FdmData.dsqPension();
        if (ds.Active())
            db::SetFieldBoolean(ds, sideFundColumn("IncMonthlySavings"), on);
        doDataChanged();
    });
    UpdateControls();
    --FLoading;
}

void TframeQGSideFund::LoadData()
{
    ++FLoading;
    db::TDBDataset& ds = FdmData.dsqPension();
    if (ds.Active()) {
        dbcurSideFundPreRetireInt->setValue(sideFundRate(ds, "PreRetSideFundInt"));
        dbcurSideFundRetireInt->setValue(sideFundRate(ds, "PostRetSideFundInt"));
        const db::TDBField inc = ds.FieldByName(sideFundColumn("IncMonthlySavings"));
        dbchkSavingsRaises->setChecked(!inc.IsNull() && inc.AsBoolean());
        const db::TDBField h = ds.FieldByName(sideFundColumn("HandleExcessIncome_ID"));
        int v = h.IsNull() ? 0 : h.AsInteger();
        if (v < 0 || v > 2)
            v = 0;
        FExcess[v]->setChecked(true);
    }
    --FLoading;
}

int TframeQGSideFund::ExcessIncomeValue() const
{
    for (int i = 0; i < 3; ++i)
        if (FExcess[i]->isChecked())
            return i;
    return 0;
}

void TframeQGSideFund::excessIncomeClicked(int aValue)
{
    if (FLoading > 0)
        return;
    db::TDBDataset& ds = FdmData.dsqPension();
    if (ds.Active())
        db::SetFieldInteger(ds, sideFundColumn("HandleExcessIncome_ID"), aValue);
    doDataChanged();
}

void TframeQGSideFund::doDataChanged()
{
    UpdateControls();
    if (OnDataChanged)
        OnDataChanged(this);
}

void TframeQGSideFund::UpdateControls()
{
    lliDescrip->setText(QStringLiteral("%1 will calculate the additional savings that is needed to meet the client's retirement goals. "
                                       "Enter the rates of return for the specified time periods for calculating the additional savings "
                                       "and select whether estimated additional monthly savings increases each year corresponding to "
                                       "the client's raise.")
                            .arg(QStringLiteral("LIN")));
}

void TframeQGSideFund::AssignFromEditors()
{
    engine::TRetireSavingValues& v = FRetireCalcs.RetireValues();
    v.SetPreRetireROR(dbcurSideFundPreRetireInt->value());
    v.SetRetireROR(dbcurSideFundRetireInt->value());
    v.SetIncreaseMonthlySavings(dbchkSavingsRaises->isChecked());
    FRetireCalcs.Settings().SetHandleExcessIncome(static_cast<plans::TRetireHandleExcessIncome>(ExcessIncomeValue()));
}

void TframeQGSideFund::AssignToEditors(bool aAssignAll, plans::EnumSet<plans::TRetireSavingsSolution> aDataTypes, const QString&)
{
    ++FLoading;
    engine::TRetireSavingValues& v = FRetireCalcs.RetireValues();
    db::TDBDataset& ds = FdmData.dsqPension();
    if (ds.Active()) {
        if (aAssignAll || aDataTypes.Contains(plans::TRetireSavingsSolution::cvAddSavingsPreRetireROR)) {
            db::SetFieldFloat(ds, sideFundColumn("PreRetSideFundInt"), v.PreRetireROR());
            dbcurSideFundPreRetireInt->setValue(v.PreRetireROR());
        }
        if (aAssignAll || aDataTypes.Contains(plans::TRetireSavingsSolution::cvAddSavingsRetireROR)) {
            db::SetFieldFloat(ds, sideFundColumn("PostRetSideFundInt"), v.RetireROR());
            dbcurSideFundRetireInt->setValue(v.RetireROR());
        }
    }
    const int h = static_cast<int>(FRetireCalcs.Settings().HandleExcessIncome());
    FExcess[h >= 0 && h <= 2 ? h : 0]->setChecked(true);
    --FLoading;
}

} // namespace qarn::quickgap
