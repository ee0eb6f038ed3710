#include "quickgap/ui/contrib_layout_editor.h"

#include "core/ui/fitted_columns.h"
#include "core/ui/layout_looks.h"
#include "engine/accounts/savings_act.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "quickgap/contrib_change_model.h"
#include "quickgap/ui/qg_editors.h"
#include "settings/ui/setup_page_widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace qarn::quickgap {

namespace {

using plans::TRetireActDepMethod;
using plans::TSavingsActDepIncMethod;

TRetireActDepMethod contribMethodOf(const QComboBox* c, bool aAllowMaximum)
{
    const auto m = static_cast<TRetireActDepMethod>(std::max(0, ListValue(c, 0)));
    return m == TRetireActDepMethod::radmMaximum && !aAllowMaximum ? TRetireActDepMethod::radmPercentOfPay : m;
}

// Shows the maximum's zero as the error look.
void contribErrorLook(QWidget* aEditor, bool aError)
{
    aEditor->setStyleSheet(aError ? QStringLiteral("background-color: #ffd6d6") : QString());
}

} // namespace

TSavingsActContribLayoutEditor::TSavingsActContribLayoutEditor(QWidget* aGroup, engine::TSavingsActs& aAccounts)
    : QObject(aGroup), FAccounts(aAccounts), FEvents(nullptr)
{
    ++FLoading;
    FChangeRows = new TRetireContribChangeDataSource(&FEvents.Events(), this);
    createControls(aGroup);
    loadChoices();
    --FLoading;
}

TSavingsActContribLayoutEditor::~TSavingsActContribLayoutEditor() = default;

void TSavingsActContribLayoutEditor::createControls(QWidget* aGroup)
{
    FForm = new QFormLayout(aGroup);
    FForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto pct = [&](const char* aName, double aMax, int aDecimals = 4) {
        return MakeNumberEdit(aGroup, QString::fromLatin1(aName), aDecimals, 0, aMax, {}, QStringLiteral("%"), 90);
    };
    auto dollars = [&](const char* aName, double aMax) {
        return MakeNumberEdit(aGroup, QString::fromLatin1(aName), 0, 0, aMax, QStringLiteral("$"), {}, 100);
    };
    icbContribLimitType = MakeListEdit(aGroup, QStringLiteral("icbContribLimitType"), {});
    FForm->addRow(QStringLiteral("Account Type for Contribution Limits"), icbContribLimitType);
    icbSavingsActTaxType = MakeListEdit(aGroup, QStringLiteral("icbSavingsActTaxType"),
                                        settings::CaptionList(plans::TDCRetireActTaxTypeTexts));
    FForm->addRow(QStringLiteral("Account Type"), icbSavingsActTaxType);
    icbAssociatedAct = MakeListEdit(aGroup, QStringLiteral("icbAssociatedAct"), {});
    FForm->addRow(QStringLiteral("Associated Roth Account"), icbAssociatedAct);
    lblAssociatedPreTaxName = new QLabel(QStringLiteral("unassigned"), aGroup);
    lblAssociatedPreTaxName->setObjectName(QStringLiteral("lblAssociatedPreTaxName"));
    FForm->addRow(QStringLiteral("Associated Pre-Tax Account"), lblAssociatedPreTaxName);
    icbContribMethod = MakeListEdit(aGroup, QStringLiteral("icbContribMethod"), {});
    FForm->addRow(QStringLiteral("Contribution Method"), icbContribMethod);
    spnContribPerYear = MakeSpinEdit(aGroup, QStringLiteral("spnContribPerYear"), 1, 52, 60);
    FForm->addRow(QStringLiteral("Contribution(s) per Year"), spnContribPerYear);
    lblPreTaxContribPerYear = new QLabel(QStringLiteral("unassigned"), aGroup);
    lblPreTaxContribPerYear->setObjectName(QStringLiteral("lblPreTaxContribPerYear"));
    FForm->addRow(QStringLiteral("Contributions(s) Per Year"), lblPreTaxContribPerYear);
    curContribPercent = pct("curContribPercent", 90);
    FForm->addRow(QStringLiteral("Contribution Value"), curContribPercent);
    curContribDollar = dollars("curContribDollar", 999999);
    FForm->addRow(QStringLiteral("Contribution Value"), curContribDollar);
    chkFutureChangeContrib = new QCheckBox(QStringLiteral("Change Future Contributions"), aGroup);
    chkFutureChangeContrib->setObjectName(QStringLiteral("chkFutureChangeContrib"));
    FForm->addRow(chkFutureChangeContrib);
    curYearsBeforeContribChange = MakeNumberEdit(aGroup, QStringLiteral("curYearsBeforeContribChange"), 1, 0, 99, {}, {}, 60);
    FForm->addRow(QStringLiteral("# of Years Before Changing Contrib"), curYearsBeforeContribChange);
    icbFutureContribMethod = MakeListEdit(aGroup, QStringLiteral("icbFutureContribMethod"), {});
    FForm->addRow(QStringLiteral("Future Contribution Method"), icbFutureContribMethod);
    curFutureContribPercent = pct("curFutureContribPercent", 90);
    FForm->addRow(QStringLiteral("Contribution Value"), curFutureContribPercent);
    curFutureContribDollar = dollars("curFutureContribDollar", 999999);
    FForm->addRow(QStringLiteral("Contribution Value"), curFutureContribDollar);
    icbAnnualIncMethod = MakeListEdit(aGroup, QStringLiteral("icbAnnualIncMethod"),
                                      settings::CaptionList(plans::TSavingsActDepIncMethodTexts));
    FForm->addRow(QStringLiteral("Annual Increase Method"), icbAnnualIncMethod);
    curAnnualIncPercentage = pct("curAnnualIncPercentage", 25);
    FForm->addRow(QStringLiteral("Annual Percentage Increase"), curAnnualIncPercentage);
    curAnnualIncDollar = dollars("curAnnualIncDollar", 999999999);
    FForm->addRow(QStringLiteral("Annual Dollar Increase in Each Deposit"), curAnnualIncDollar);
    curAnnualIncPercent = pct("curAnnualIncPercent", 10);
    FForm->addRow(QStringLiteral("Annual Increase in Percent"), curAnnualIncPercent);
    icbContribIncLimitMethod = MakeListEdit(aGroup, QStringLiteral("icbContribIncLimitMethod"),
                                            settings::CaptionList(plans::TSavingsActIncLimiitMethodTexts));
    FForm->addRow(QStringLiteral("Increase Limit Method"), icbContribIncLimitMethod);
    spnDepIncYears = MakeSpinEdit(aGroup, QStringLiteral("spnDepIncYears"), 1, 99, 60);
    FForm->addRow(QStringLiteral("Number of Years to Increase the Contribution"), spnDepIncYears);
    curDepIncMaxPercent = pct("curDepIncMaxPercent", 90, 2);
    FForm->addRow(QStringLiteral("Max. Increase"), curDepIncMaxPercent);
    curDepIncMaxDollar = dollars("curDepIncMaxDollar", 999999);
    FForm->addRow(QStringLiteral("Max. Increase"), curDepIncMaxDollar);
    chkHasMaxContrib = new QCheckBox(QStringLiteral("Has Maximum Contribution"), aGroup);
    chkHasMaxContrib->setObjectName(QStringLiteral("chkHasMaxContrib"));
    FForm->addRow(chkHasMaxContrib);
    curMaxContribPercent = pct("curMaxContribPercent", 90, 2);
    FForm->addRow(QStringLiteral("Max. Contribution"), curMaxContribPercent);
    curMaxContribDollar = dollars("curMaxContribDollar", 999999);
    FForm->addRow(QStringLiteral("Max. Contribution"), curMaxContribDollar);

    lgDetail = new QWidget(aGroup);
    lgDetail->setObjectName(QStringLiteral("lgDetail"));
    auto* detail = new QVBoxLayout(lgDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Detail Customized Changes in Contribution"), lgDetail);
    title->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinBold));
    detail->addWidget(title);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(QStringLiteral("Event Types for Changes in Contributions"), lgDetail));
    icbChangesEventType = MakeListEdit(lgDetail, QStringLiteral("icbChangesEventType"), settings::CaptionList(plans::ccetAgeTexts));
    typeRow->addWidget(icbChangesEventType);
    typeRow->addStretch();
    detail->addLayout(typeRow);
    // The grid's one band, over its column headers.
    auto* band = new QLabel(QStringLiteral("Future Changes in Contributions"), lgDetail);
    band->setObjectName(QStringLiteral("lblContribChangesBand"));
    band->setAlignment(Qt::AlignCenter);
    band->setFrameShape(QFrame::StyledPanel);
    detail->addWidget(band);
    grdContribChanges = new QTableView(lgDetail);
    grdContribChanges->setObjectName(QStringLiteral("grdContribChanges"));
    grdContribChanges->setModel(FChangeRows);
    core::ui::KeepColumnsFitted(grdContribChanges); // six captions cannot share 330 px evenly: it scrolls instead
    grdContribChanges->verticalHeader()->hide();
    grdContribChanges->setMinimumSize(330, 130);
    detail->addWidget(grdContribChanges);
    auto* nav = new QHBoxLayout;
    // Insert and Append both add the new change at the end: the grid keeps the events' order.
    auto* insert = new QToolButton(lgDetail);
    insert->setObjectName(QStringLiteral("btnInsertChange"));
    insert->setText(QStringLiteral("Insert"));
    insert->setToolTip(QStringLiteral("Insert"));
    auto* append = new QToolButton(lgDetail);
    append->setObjectName(QStringLiteral("btnAppendChange"));
    append->setText(QStringLiteral("+"));
    append->setToolTip(QStringLiteral("Append"));
    auto* remove = new QToolButton(lgDetail);
    remove->setObjectName(QStringLiteral("btnDeleteChange"));
    remove->setText(QStringLiteral("-"));
    remove->setToolTip(QStringLiteral("Delete"));
    nav->addWidget(insert);
    nav->addWidget(append);
    nav->addWidget(remove);
    nav->addStretch();
    detail->addLayout(nav);
    FForm->addRow(lgDetail);
    for (QToolButton* add : {insert, append})
        connect(add, &QToolButton::clicked, this, [this] {
            const int row = FChangeRows->AppendRecord();
            grdContribChanges->setCurrentIndex(FChangeRows->index(row, 0));
        });
    connect(remove, &QToolButton::clicked, this, [this] { FChangeRows->DeleteRecord(grdContribChanges->currentIndex().row()); });
    connect(FChangeRows, &QAbstractItemModel::modelReset, this, [this] { changed(); });

    for (QComboBox* c : {icbContribLimitType, icbSavingsActTaxType, icbAssociatedAct, icbContribMethod, icbFutureContribMethod,
                         icbAnnualIncMethod, icbContribIncLimitMethod, icbChangesEventType})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { changed(); });
    for (QCheckBox* c : {chkFutureChangeContrib, chkHasMaxContrib})
        connect(c, &QCheckBox::toggled, this, [this] { changed(); });
    for (QSpinBox* s : {spnContribPerYear, spnDepIncYears})
        connect(s, &QSpinBox::valueChanged, this, [this] { changed(); });
    for (QDoubleSpinBox* d : {curContribPercent, curContribDollar, curYearsBeforeContribChange, curFutureContribPercent,
                              curFutureContribDollar, curAnnualIncPercentage, curAnnualIncDollar, curAnnualIncPercent, curDepIncMaxPercent,
                              curDepIncMaxDollar, curMaxContribPercent, curMaxContribDollar})
        connect(d, &QDoubleSpinBox::editingFinished, this, [this] { changed(); });
}

void TSavingsActContribLayoutEditor::loadChoices()
{
    ++FLoading;
    // Every fund type the adviser can pick a limit from, by name.
    std::vector<std::pair<QString, int>> funds;
    for (int i = 0; i < plans::RetireFunds().Count(); ++i) {
        plans::TBaseRetireFundTypeClass f = plans::RetireFunds().Items(i);
        if (!f->Custom() && f->FundType() != plans::TDCFundType::dcftTSP)
            funds.emplace_back(f->FundName(), f->ID());
    }
    std::sort(funds.begin(), funds.end());
    icbContribLimitType->clear();
    for (const auto& [name, id] : funds)
        icbContribLimitType->addItem(name, id);
    setMethodChoices();
    --FLoading;
}

void TSavingsActContribLayoutEditor::setMethodChoices()
{
    const bool allow = AllowMaximumMethod();
    for (QComboBox* c : {icbContribMethod, icbFutureContribMethod}) {
        if (c->count() == 0) {
            c->addItem(QStringLiteral("Percent of Pay"), 0);
            c->addItem(QStringLiteral("Dollars per Deposit"), 1);
        }
        const int maxAt = c->findData(2);
        if (allow && maxAt < 0)
            c->addItem(QStringLiteral("Maximum"), 2);
        else if (!allow && maxAt >= 0)
            c->removeItem(maxAt);
    }
}

void TSavingsActContribLayoutEditor::SetLoading(bool aValue)
{
    if (aValue) {
        ++FLoading;
        return;
    }
    if (FLoading == 1)
        FChangeRows->DataChanged();
    FLoading = std::max(0, FLoading - 1);
    if (FLoading == 0) {
        UpdateControls();
        FEvents.UpdateValues();
    }
}

void TSavingsActContribLayoutEditor::changed()
{
    if (FLoading > 0)
        return;
    if (OnChange)
        OnChange();
    UpdateControls();
}

TRetireActDepMethod TSavingsActContribLayoutEditor::ContribMethod() const
{
    return contribMethodOf(icbContribMethod, AllowMaximumMethod());
}

void TSavingsActContribLayoutEditor::SetContribMethod(TRetireActDepMethod aValue)
{
    SetListValue(icbContribMethod, aValue == TRetireActDepMethod::radmMaximum && !AllowMaximumMethod() ? 0 : static_cast<int>(aValue));
}

double TSavingsActContribLayoutEditor::ContribValue() const
{
    switch (ContribMethod()) {
    case TRetireActDepMethod::radmPercentOfPay: return curContribPercent->value();
    case TRetireActDepMethod::radmDollar: return curContribDollar->value();
    default: return 0;
    }
}

void TSavingsActContribLayoutEditor::SetContribValue(double aValue)
{
    if (ContribMethod() == TRetireActDepMethod::radmPercentOfPay)
        curContribPercent->setValue(aValue);
    else if (ContribMethod() == TRetireActDepMethod::radmDollar)
        curContribDollar->setValue(aValue);
}

bool TSavingsActContribLayoutEditor::FutureChange() const { return chkFutureChangeContrib->isChecked(); }

TRetireActDepMethod TSavingsActContribLayoutEditor::FutureContribMethod() const
{
    return contribMethodOf(icbFutureContribMethod, AllowMaximumMethod());
}

double TSavingsActContribLayoutEditor::FutureContribValue() const
{
    switch (FutureContribMethod()) {
    case TRetireActDepMethod::radmPercentOfPay: return curFutureContribPercent->value();
    case TRetireActDepMethod::radmDollar: return curFutureContribDollar->value();
    default: return 0;
    }
}

TSavingsActDepIncMethod TSavingsActContribLayoutEditor::AnnualIncMethod() const
{
    return static_cast<TSavingsActDepIncMethod>(std::max(0, ListValue(icbAnnualIncMethod, 0)));
}

int TSavingsActContribLayoutEditor::ContribLimitClassID() const { return ListValue(icbContribLimitType, 0); }

void TSavingsActContribLayoutEditor::SetContribLimitClassID(int aValue)
{
    if (aValue == -100 && icbContribLimitType->findData(-100) < 0)
        icbContribLimitType->insertItem(0, QStringLiteral("(None)"), -100);
    if (icbContribLimitType->findData(aValue) >= 0)
        SetListValue(icbContribLimitType, aValue);
    else if (icbContribLimitType->findData(-100) >= 0)
        SetListValue(icbContribLimitType, -100);
    else
        SetListValue(icbContribLimitType, 2);
}

plans::TDCRetireActTaxType TSavingsActContribLayoutEditor::TaxType() const
{
    plans::TBaseRetireFundTypeClass f = plans::RetireFunds().GetByID(ContribLimitClassID());
    if (!f || !f->SupportsRoth())
        return plans::TDCRetireActTaxType::rattPreTax;
    return static_cast<plans::TDCRetireActTaxType>(std::max(0, ListValue(icbSavingsActTaxType, 0)));
}

QString TSavingsActContribLayoutEditor::AssociatedRothAct() const
{
    return icbAssociatedAct->currentIndex() < 0 ? QString() : icbAssociatedAct->currentData().toString();
}

int TSavingsActContribLayoutEditor::ChangeEventType() const { return std::max(0, ListValue(icbChangesEventType, 0)); }

plans::TDCFundType TSavingsActContribLayoutEditor::fundType() const
{
    plans::TBaseRetireFundTypeClass f = plans::RetireFunds().GetByID(ContribLimitClassID());
    return f ? f->FundType() : plans::TDCFundType::dcftNone;
}

engine::TSavingsAct* TSavingsActContribLayoutEditor::associatedPreTaxAct() const
{
    for (engine::TSavingsAct* a : FAccounts)
        if (a->Active() && a->SavingsActType() == plans::TDCRetireActTaxType::rattPreTax && a->FundType() == fundType() &&
            a->AssociatedRothAct().compare(ActUniqueName, Qt::CaseInsensitive) == 0 && !ActUniqueName.isEmpty())
            return a;
    return nullptr;
}

void TSavingsActContribLayoutEditor::fillAssociatableRothActs()
{
    const QString current = AssociatedRothAct();
    QStringList taken;
    for (engine::TSavingsAct* a : FAccounts)
        if (a->Active() && a->SavingsActType() == plans::TDCRetireActTaxType::rattPreTax && a->FundType() == fundType() &&
            !a->AssociatedRothAct().isEmpty() && a->AssociatedRothAct().compare(current, Qt::CaseInsensitive) != 0 &&
            a->UniqueName() != ActUniqueName)
            taken << a->AssociatedRothAct().toUpper();
    icbAssociatedAct->clear();
    icbAssociatedAct->addItem(QStringLiteral("N/A"), QString());
    for (engine::TSavingsAct* a : FAccounts)
        if (a->Active() && a->SavingsActType() == plans::TDCRetireActTaxType::rattRoth && a->FundType() == fundType() &&
            !taken.contains(a->UniqueName().toUpper()))
            icbAssociatedAct->addItem(a->Name(), a->UniqueName());
    const int at = icbAssociatedAct->findData(current);
    icbAssociatedAct->setCurrentIndex(at < 0 ? 0 : at);
}

bool TSavingsActContribLayoutEditor::Shown(QWidget* aEditor) const
{
    return FForm->indexOf(aEditor) >= 0 ? FForm->isRowVisible(aEditor) : !aEditor->isHidden();
}

void TSavingsActContribLayoutEditor::UpdateControls()
{
    ++FLoading;
    setMethodChoices();
    TContribLayoutInput in;
    in.Method = ContribMethod();
    in.IncMethod = AnnualIncMethod();
    in.FutureChange = FutureChange();
    in.FutureMethod = FutureContribMethod();
    in.IncLimitMethod = static_cast<plans::TSavingsActIncLimiitMethod>(std::max(0, ListValue(icbContribIncLimitMethod, 0)));
    in.HasMaxContrib = chkHasMaxContrib->isChecked();
    in.ChangeEventType = ChangeEventType();
    in.EventsUseMaximum = FEvents.Events().UsesContribMethod(TRetireActDepMethod::radmMaximum);
    plans::TBaseRetireFundTypeClass ft = plans::RetireFunds().GetByID(ContribLimitClassID());
    in.HasFundType = ft != nullptr;
    in.SupportsRoth = ft && ft->HighIncomeLimitsPreTaxContribToBasic();
    in.TaxType = TaxType();
    engine::TSavingsAct* pa = in.HasFundType && in.SupportsRoth && in.TaxType == plans::TDCRetireActTaxType::rattRoth
                                  ? associatedPreTaxAct()
                                  : nullptr;
    in.HasAssociatedPreTax = pa != nullptr;
    const bool mi = in.FutureChange ? in.FutureMethod == TRetireActDepMethod::radmDollar : in.Method == TRetireActDepMethod::radmDollar;
    in.MaxIncrease = mi ? curDepIncMaxDollar->value() : curDepIncMaxPercent->value();
    in.MaxContrib = mi ? curMaxContribDollar->value() : curMaxContribPercent->value();
    FView = ContribLayoutFor(in);
    const TContribLayoutView& v = FView;

    if (!in.FutureChange)
        SetListValue(icbFutureContribMethod, static_cast<int>(in.Method));
    // "Detail Customization" is offered only while no future change is planned.
    const int customAt = icbAnnualIncMethod->findData(3);
    if (!v.OfferCustomize && customAt >= 0) {
        const bool was = icbAnnualIncMethod->currentIndex() == customAt;
        icbAnnualIncMethod->removeItem(customAt);
        if (was)
            SetListValue(icbAnnualIncMethod, 0);
    } else if (v.OfferCustomize && customAt < 0) {
        icbAnnualIncMethod->addItem(QStringLiteral("Detail Customization"), 3);
    }
    const int noneAt = icbContribLimitType->findData(-100);
    if (v.OfferNoLimitType && noneAt < 0) {
        icbContribLimitType->insertItem(0, QStringLiteral("(None)"), -100);
    } else if (!v.OfferNoLimitType && noneAt >= 0) {
        const bool was = icbContribLimitType->currentIndex() == noneAt;
        icbContribLimitType->removeItem(noneAt);
        if (was)
            SetListValue(icbContribLimitType, 2);
    }

    const std::pair<QWidget*, bool> rows[] = {
        {icbSavingsActTaxType, v.TaxType},
        {icbAssociatedAct, v.AssociatedRothAct},
        {lblAssociatedPreTaxName, v.AssociatedPreTaxGroup},
        {spnContribPerYear, v.ContribPerYear},
        {lblPreTaxContribPerYear, v.PreTaxContribPerYearGroup},
        {curContribPercent, v.ContribPercent},
        {curContribDollar, v.ContribDollar},
        {chkFutureChangeContrib, v.FutureChangeBox},
        {curYearsBeforeContribChange, v.YearsBeforeChange},
        {icbFutureContribMethod, v.FutureMethod},
        {curFutureContribPercent, v.FuturePercent},
        {curFutureContribDollar, v.FutureDollar},
        {icbAnnualIncMethod, v.IncMethod},
        {curAnnualIncPercent, v.IncPercent},
        {curAnnualIncDollar, v.IncDollar},
        {curAnnualIncPercentage, v.IncPercentage},
        {icbContribIncLimitMethod, v.IncLimitMethod},
        {spnDepIncYears, v.IncYears},
        {curDepIncMaxDollar, v.MaxIncDollar},
        {curDepIncMaxPercent, v.MaxIncPercent},
        {chkHasMaxContrib, v.HasMaxContribBox},
        {curMaxContribDollar, v.MaxContribDollar},
        {curMaxContribPercent, v.MaxContribPercent},
        {lgDetail, v.DetailGroup},
    };
    for (const auto& [w, shown] : rows)
        FForm->setRowVisible(w, shown);
    contribErrorLook(curDepIncMaxDollar, v.MaxIncError && v.MaxIncDollar);
    contribErrorLook(curDepIncMaxPercent, v.MaxIncError && v.MaxIncPercent);
    contribErrorLook(curMaxContribDollar, v.MaxContribError && v.MaxContribDollar);
    contribErrorLook(curMaxContribPercent, v.MaxContribError && v.MaxContribPercent);
    lblAssociatedPreTaxName->setText(pa ? pa->Name() : QStringLiteral("N/A"));
    if (pa)
        lblPreTaxContribPerYear->setText(QString::number(pa->DepPerYear()));
    if (ft && in.TaxType == plans::TDCRetireActTaxType::rattPreTax)
        fillAssociatableRothActs();
    for (int c = cccAge; c <= cccYears; ++c)
        grdContribChanges->setColumnHidden(c, c != v.TimeColumn);
    --FLoading;
}

void TSavingsActContribLayoutEditor::LoadFromAct(engine::TSavingsAct& aAct, engine::TRetirePersonBase* aPerson)
{
    SetLoading(true);
    FEvents.SetPerson(aPerson);
    ActUniqueName = aAct.UniqueName();
    SetContribLimitClassID(aAct.ContribLimitClassID());
    SetListValue(icbSavingsActTaxType, static_cast<int>(aAct.SavingsActType()));
    icbAssociatedAct->clear();
    icbAssociatedAct->addItem(QStringLiteral("N/A"), QString());
    if (!aAct.AssociatedRothAct().isEmpty())
        icbAssociatedAct->addItem(aAct.AssociatedRothAct(), aAct.AssociatedRothAct());
    icbAssociatedAct->setCurrentIndex(icbAssociatedAct->count() - 1);
    spnContribPerYear->setValue(std::max(1, aAct.DepPerYear()));
    SetContribMethod(aAct.DepType());
    curContribPercent->setValue(aAct.DepPercent());
    curContribDollar->setValue(aAct.DepDollar().toDouble());
    chkFutureChangeContrib->setChecked(aAct.ChangeContrib());
    const engine::TCashContribDepositInc* inc = nullptr;
    engine::TCustomContribConfig& changes = aAct.CustomContribChanges();
    if (aAct.ChangeContrib()) {
        if (changes.Events().Count() == 1) {
            engine::TContribChangeEvent& e = changes.Events().Items(0);
            SetListValue(icbFutureContribMethod, static_cast<int>(e.ContribMethod()));
            curYearsBeforeContribChange->setValue(e.Years());
            if (e.ContribMethod() == TRetireActDepMethod::radmPercentOfPay)
                curFutureContribPercent->setValue(e.PercentContrib());
            else if (e.ContribMethod() == TRetireActDepMethod::radmDollar)
                curFutureContribDollar->setValue(e.DollarContrib().toDouble());
            inc = &e.IncInfo();
        }
        FEvents.Clear();
    } else {
        SetListValue(icbFutureContribMethod, static_cast<int>(aAct.DepType()));
        inc = &aAct.DepositInc();
        SetListValue(icbChangesEventType, changes.ChangeEventType());
        FEvents.SetChangeEventType(changes.ChangeEventType());
        FEvents.Events().Assign(changes.Events());
    }
    if (inc) {
        SetListValue(icbAnnualIncMethod, static_cast<int>(inc->Method()));
        curAnnualIncPercent->setValue(inc->IncPercent());
        curAnnualIncDollar->setValue(inc->IncDollar().toDouble());
        curAnnualIncPercentage->setValue(inc->IncPercentage());
        SetListValue(icbContribIncLimitMethod, static_cast<int>(inc->IncLimitMethod()));
        spnDepIncYears->setValue(inc->IncYears());
        curDepIncMaxPercent->setValue(inc->MaxIncValue());
        curDepIncMaxDollar->setValue(inc->MaxIncValue());
        chkHasMaxContrib->setChecked(inc->HasMaxContrib());
        curMaxContribPercent->setValue(inc->MaxContrib());
        curMaxContribDollar->setValue(inc->MaxContrib());
    } else {
        SetListValue(icbAnnualIncMethod, 0);
        for (QDoubleSpinBox* d : {curAnnualIncPercent, curAnnualIncDollar, curAnnualIncPercentage, curDepIncMaxPercent, curDepIncMaxDollar,
                                  curMaxContribPercent, curMaxContribDollar})
            d->setValue(0);
        SetListValue(icbContribIncLimitMethod, 0);
        spnDepIncYears->setValue(3);
        chkHasMaxContrib->setChecked(false);
    }
    FChangeRows->DataChanged();
    SetLoading(false);
}

void TSavingsActContribLayoutEditor::StoreToAct(engine::TSavingsAct& a)
{
    const TRetireActDepMethod m = ContribMethod();
    a.SetDepType(m);
    if (m != TRetireActDepMethod::radmPercentOfPay)
        a.SetDepPerYear(spnContribPerYear->value());
    a.SetDepPercent(curContribPercent->value());
    a.SetDepDollar(core::Money::fromDouble(curContribDollar->value()));
    a.SetChangeContrib(FutureChange());
    engine::TCustomContribConfig& changes = a.CustomContribChanges();
    engine::TCashContribDepositInc* target = nullptr;
    const bool mi = (FutureChange() ? FutureContribMethod() : m) == TRetireActDepMethod::radmDollar;
    if (FutureChange()) {
        a.DepositInc().SetMethod(TSavingsActDepIncMethod::sadimCustomize);
        changes.SetChangeEventType(plans::ccetYears);
        if (changes.Events().Count() != 1) {
            changes.Events().Clear();
            changes.Events().Add();
        }
        engine::TContribChangeEvent& e = changes.Events().Items(0);
        e.SetYears(curYearsBeforeContribChange->value());
        e.SetContribMethod(FutureContribMethod());
        if (FutureContribMethod() != TRetireActDepMethod::radmMaximum)
            e.SetContribValue(FutureContribValue());
        target = &e.IncInfo();
    } else if (AnnualIncMethod() != TSavingsActDepIncMethod::sadimCustomize) {
        target = &a.DepositInc();
    }
    if (AnnualIncMethod() == TSavingsActDepIncMethod::sadimCustomize && !FutureChange()) {
        a.DepositInc().SetMethod(TSavingsActDepIncMethod::sadimCustomize);
        changes.SetPerson(FEvents.Person());
        if (changes.Events().ListsDiffer(FEvents.Events()) || changes.ChangeEventType() != ChangeEventType()) {
            changes.SetChangeMethodID(ChangeEventType());
            changes.Events().Assign(FEvents.Events());
            changes.UpdateValues();
            changes.Events().Sort();
            a.Changed();
        }
    } else if (target) {
        target->SetMethod(AnnualIncMethod());
        target->SetIncPercent(curAnnualIncPercent->value());
        target->SetIncDollar(core::Money::fromDouble(curAnnualIncDollar->value()));
        target->SetIncPercentage(curAnnualIncPercentage->value());
        target->SetIncLimitMethod(static_cast<plans::TSavingsActIncLimiitMethod>(std::max(0, ListValue(icbContribIncLimitMethod, 0))));
        target->SetIncYears(spnDepIncYears->value());
        target->SetMaxIncValue(mi ? curDepIncMaxDollar->value() : curDepIncMaxPercent->value());
        target->SetHasMaxContrib(chkHasMaxContrib->isChecked());
        target->SetMaxContrib(mi ? curMaxContribDollar->value() : curMaxContribPercent->value());
    } else {
        a.DepositInc().SetMethod(TSavingsActDepIncMethod::sadimNone);
    }
    a.SetContribLimitClassID(ContribLimitClassID());
    a.SetSavingsActType(TaxType());
    a.SetAssociatedRothAct(AssociatedRothAct());
}

void TSavingsActContribLayoutEditor::ClearValues()
{
    ++FLoading;
    for (QDoubleSpinBox* d : {curContribPercent, curContribDollar, curYearsBeforeContribChange, curFutureContribPercent,
                              curFutureContribDollar, curAnnualIncPercentage, curAnnualIncDollar, curAnnualIncPercent, curDepIncMaxPercent,
                              curDepIncMaxDollar, curMaxContribPercent, curMaxContribDollar})
        d->setValue(0);
    FEvents.Clear();
    FChangeRows->DataChanged();
    spnContribPerYear->setValue(1);
    --FLoading;
}

void TSavingsActContribLayoutEditor::SetCaptionWidth(int aWidth)
{
    for (int r = 0; r < FForm->rowCount(); ++r)
        if (QLayoutItem* l = FForm->itemAt(r, QFormLayout::LabelRole))
            if (QWidget* w = l->widget())
                w->setMinimumWidth(aWidth);
}

void TSavingsActContribLayoutEditor::SkinChanged() { grdContribChanges->viewport()->update(); }

} // namespace qarn::quickgap
