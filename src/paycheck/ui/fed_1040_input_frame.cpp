#include "paycheck/ui/fed_1040_input_frame.h"

#include "core/format.h"
#include "paycheck/paycheck_ytd_values.h"
#include "paycheck/ui/fed_1040_entry_dialogs.h"
#include "paycheck/ytd_paycheck_calculator.h"
#include "tax/tax_calc_class.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::paycheck::ui {

using IT = TPaycheckIllustrationType;
using CS = TClientSpouse;

namespace {

// A loss (negative additional income) reads in parentheses, in the totals and in the pop-up lists.
const QString kDollarFormat = QStringLiteral("$,0;($,0)");
QString fed1040InputDollars(Money v) { return core::FormatCurr(kDollarFormat, v); }

// The statuses of the 1040 table's default year (its last year when none is marked).
tax::TTaxYear* fed1040InputTaxYear()
{
    tax::TTaxTable* t = tax::TaxTables().GetTaxTableByID(tax::kFederal1040TaxTableID);
    if (!t)
        return nullptr;
    tax::TTaxYear* y = t->DefaultYear();
    if (!y && t->Years().Count() > 0)
        y = t->Years().Items(t->Years().Count() - 1);
    return y;
}

} // namespace

Tframe1040Input::Tframe1040Input(QWidget* aOwner) : QWidget(aOwner)
{
    ++FLoading;
    setWindowTitle(QStringLiteral("1040 Input"));
    auto* lay = new QHBoxLayout(this);
    auto* ytd = new QGroupBox(QStringLiteral("Paycheck Year to Date Values"), this);
    auto* ytdGrid = new QGridLayout(ytd);
    buildYTDGroup(ytdGrid);
    lay->addWidget(ytd, 0, Qt::AlignTop);
    auto* annual = new QGroupBox(QStringLiteral("Annual Values"), this);
    buildAnnualGroup(annual);
    lay->addWidget(annual, 0, Qt::AlignTop);
    auto* fed = new QGroupBox(QStringLiteral("Federal 1040 Information"), this);
    buildFederalGroup(fed);
    lay->addWidget(fed, 0, Qt::AlignTop);
    lay->addStretch();
    --FLoading;
}

Tframe1040Input::~Tframe1040Input() = default;

QDoubleSpinBox* Tframe1040Input::moneyEdit(QWidget* aParent, double aMax)
{
    auto* e = new QDoubleSpinBox(aParent);
    e->setRange(0, aMax);
    e->setDecimals(2);
    e->setPrefix(QStringLiteral("$"));
    e->setGroupSeparatorShown(true);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(false);
    e->setMinimumWidth(100);
    connect(e, &QDoubleSpinBox::valueChanged, this, [this] {
        if (FLoading == 0)
            storeAndReport();
    });
    return e;
}

void Tframe1040Input::buildYTDGroup(QGridLayout* g)
{
    QWidget* parent = g->parentWidget();
    g->addWidget(new QLabel(QStringLiteral("<b>Client's</b>"), parent), 0, 1, Qt::AlignCenter);
    FSpouseHead = new QLabel(QStringLiteral("<b>Spouse's</b>"), parent);
    g->addWidget(FSpouseHead, 0, 2, Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("Through Check #"), parent), 1, 0);
    static const char* kCaptions[] = {"Gross Income", "Additional Income", "Section 125",   "403(b)",
                                      "457",          "Pension",           "Federal Taxes", "State Taxes"};
    for (int i = 0; i < 8; ++i) {
        FYTDCaptions[static_cast<std::size_t>(i)] = new QLabel(QString::fromLatin1(kCaptions[i]), parent);
        g->addWidget(FYTDCaptions[static_cast<std::size_t>(i)], 3 + i, 0);
    }
    for (int c = 0; c < 2; ++c) {
        const CS cs = c == 0 ? CS::csClient : CS::csSpouse;
        TPersonEditors& p = person(cs);
        p.CheckNo = new QSpinBox(parent);
        p.CheckNo->setRange(0, 51);
        p.CheckNo->setKeyboardTracking(false);
        g->addWidget(p.CheckNo, 1, 1 + c);
        p.Manual = new QCheckBox(QStringLiteral(" Manual Year-To-Date Data"), parent);
        g->addWidget(p.Manual, 2, 1 + c);
        for (int i = 0; i < 8; ++i) {
            p.Values[static_cast<std::size_t>(i)] = moneyEdit(parent, kMaxValue);
            g->addWidget(p.Values[static_cast<std::size_t>(i)], 3 + i, 1 + c);
        }
        p.Reset = new QPushButton(QStringLiteral("&Reset"), parent);
        g->addWidget(p.Reset, 11, 1 + c);
        connect(p.CheckNo, &QSpinBox::valueChanged, this, [this, cs] {
            if (FLoading > 0)
                return;
            if (!person(cs).Manual->isChecked())
                ResetYTDValues(cs);
            UpdateControls();
            storeAndReport();
        });
        connect(p.Manual, &QCheckBox::clicked, this, [this, cs](bool aOn) {
            if (FLoading > 0)
                return;
            UpdateControls();
            storeAndReport();
            if (!aOn) {
                ResetYTDValues(cs);
                storeAndReport();
            }
        });
        // The spouse's button recalculates as the client's does.
        connect(p.Reset, &QPushButton::clicked, this, [this, cs] {
            ResetYTDValues(cs);
            storeAndReport();
        });
    }
}

void Tframe1040Input::buildAnnualGroup(QWidget* aGroup)
{
    auto* lay = new QVBoxLayout(aGroup);
    for (int c = 0; c < 2; ++c) {
        const CS cs = c == 0 ? CS::csClient : CS::csSpouse;
        TPersonEditors& p = person(cs);
        auto* box = new QGroupBox(c == 0 ? QStringLiteral("Client") : QStringLiteral("Spouse"), aGroup);
        if (c == 1)
            FSpouseAnnualGroup = box;
        auto* boxLay = new QVBoxLayout(box);
        p.IncludeAnnual = new QCheckBox(c == 0 ? QStringLiteral("Include Additional Annual Values for Client Income")
                                               : QStringLiteral("Include Additional Annual Values for Spouse Income"),
                                        box);
        boxLay->addWidget(p.IncludeAnnual);
        p.AnnualInputs = new QWidget(box);
        auto* g = new QGridLayout(p.AnnualInputs);
        g->setContentsMargins(16, 0, 0, 0);
        static const char* kCaptions[] = {"Net Taxable Income", "Federal Taxes", "State Taxes"};
        for (int i = 0; i < 3; ++i) {
            g->addWidget(new QLabel(QString::fromLatin1(kCaptions[i]), p.AnnualInputs), i, 0);
            p.Annual[static_cast<std::size_t>(i)] = moneyEdit(p.AnnualInputs, kMaxValue);
            g->addWidget(p.Annual[static_cast<std::size_t>(i)], i, 1);
        }
        boxLay->addWidget(p.AnnualInputs);
        lay->addWidget(box);
        connect(p.IncludeAnnual, &QCheckBox::clicked, this, [this] {
            if (FLoading > 0)
                return;
            UpdateControls();
            storeAndReport();
        });
    }
    lay->addStretch();
}

void Tframe1040Input::buildFederalGroup(QWidget* aGroup)
{
    auto* g = new QGridLayout(aGroup);
    g->addWidget(new QLabel(QStringLiteral("Federal Status"), aGroup), 0, 0);
    FFedStatus = new QComboBox(aGroup);
    g->addWidget(FFedStatus, 0, 1, 1, 2);
    if (tax::TTaxYear* y = fed1040InputTaxYear())
        for (int i = 0; i < y->Statuses().Count(); ++i)
            FFedStatus->addItem(y->Statuses().Items(i)->StatusName, y->Statuses().Items(i)->StatusAbbr);
    connect(FFedStatus, &QComboBox::activated, this, [this] {
        if (FLoading > 0)
            return;
        UpdateTotals();
        storeAndReport();
    });
    static const char* kLines[] = {"Additional Income", "Adjustments to Income", "Schedule A"};
    static const char* kHints[] = {"Edit additional income", "Edit adjustments to income", "Edit Schedule A deductions"};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(QString::fromLatin1(kLines[i]), aGroup), 1 + i, 0);
        FTotals[static_cast<std::size_t>(i)] = new QLabel(aGroup);
        QFont bold = FTotals[static_cast<std::size_t>(i)]->font();
        bold.setBold(true);
        FTotals[static_cast<std::size_t>(i)]->setFont(bold);
        FTotals[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(FTotals[static_cast<std::size_t>(i)], 1 + i, 1);
        auto* b = new QToolButton(aGroup);
        b->setText(QStringLiteral("..."));
        b->setToolTip(QString::fromLatin1(kHints[i]));
        g->addWidget(b, 1 + i, 2);
        FDialogButtons[static_cast<std::size_t>(i)] = b;
        connect(b, &QToolButton::clicked, this, [this, i] { showDialog(i); });
    }
    auto* credits = new QLabel(QStringLiteral("<b>Federal Tax Credits</b>"), aGroup);
    g->addWidget(credits, 4, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Limited by Taxation"), aGroup), 5, 0);
    FCreditLimited = moneyEdit(aGroup, kMaxValue);
    g->addWidget(FCreditLimited, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Not Limited by Taxation"), aGroup), 6, 0);
    FCreditUnlimited = moneyEdit(aGroup, kMaxValue);
    g->addWidget(FCreditUnlimited, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("Total Quarterly Payments"), aGroup), 7, 0);
    FQuarterly = moneyEdit(aGroup, kMaxValue);
    g->addWidget(FQuarterly, 7, 1);
    g->setRowStretch(8, 1);
}

bool Tframe1040Input::spouseShown() const { return FdmPayCalcs && FdmPayCalcs->SpouseVisible(); }

void Tframe1040Input::SetdmPayCalcs(TdmPayCalc* aValue)
{
    FdmPayCalcs = aValue;
    if (!FdmPayCalcs)
        return;
    FdmPayCalcs->FollowHouseholdFilingStatus();
    UpdateVisibleControls();
    AssignFromEditors();
}

void Tframe1040Input::UpdateVisibleControls()
{
    if (!FdmPayCalcs)
        return;
    ++FLoading;
    const bool spouse = spouseShown();
    for (CS cs : {CS::csClient, CS::csSpouse}) {
        TPersonEditors& p = person(cs);
        const bool shown = cs == CS::csClient || spouse;
        TPaycheck& P = FdmPayCalcs->Paycheck(cs, IT::pitCurrent);
        const TEmployer* er = P.Employer();
        p.CheckNo->setMaximum(std::max(0, P.ActualPayPerYear() - 1)); // lowers a larger value too
        p.CheckNo->setVisible(shown);
        p.Manual->setVisible(shown);
        p.Reset->setVisible(shown);
        for (int i = 0; i < 8; ++i) {
            bool hidden = false;
            if (er) {
                const clients::TERHiddenFields& h = er->HiddenFields();
                switch (i) {
                case ylAddIncome: hidden = h.HideAddIncome(); break;
                case ylSec125: hidden = h.HideSec125(); break;
                case yl457: hidden = h.Hide457(); break;
                case ylPension: hidden = h.HidePension(); break;
                case ylState: hidden = h.HideStateTaxes(); break;
                default: break;
                }
            }
            p.Values[static_cast<std::size_t>(i)]->setVisible(shown && !hidden);
        }
    }
    FSpouseHead->setVisible(spouse);
    FSpouseAnnualGroup->setVisible(spouse);
    // Captions follow the client's employer; a line shows while someone's editor shows.
    if (const TEmployer* er = FdmPayCalcs->Paycheck(CS::csClient, IT::pitCurrent).Employer()) {
        FYTDCaptions[ylTSA]->setText(er->TSA().FundName());
        FYTDCaptions[yl457]->setText(er->Four57().FundName());
        FYTDCaptions[ylPension]->setText(er->UsedPensionPrompt());
    }
    for (int i = 0; i < 8; ++i)
        FYTDCaptions[static_cast<std::size_t>(i)]->setVisible(!FPersons[0].Values[static_cast<std::size_t>(i)]->isHidden() ||
                                                              !FPersons[1].Values[static_cast<std::size_t>(i)]->isHidden());
    --FLoading;
    LoadFromCalcs();
}

void Tframe1040Input::ResetYTDValues(TClientSpouse aCS)
{
    if (!FdmPayCalcs)
        return;
    TPersonEditors& p = person(aCS);
    const TYTDPaycheckCalculator y(FdmPayCalcs->Paycheck(aCS, IT::pitCurrent), p.CheckNo->value());
    const Money values[8] = {y.Income(), y.AddIncome(), y.Sec125(), y.TSA(), y.Four57(), y.Pension(), y.FederalTaxes(), y.StateTaxes()};
    ++FLoading;
    for (int i = 0; i < 8; ++i)
        p.Values[static_cast<std::size_t>(i)]->setValue(values[i].toDouble());
    --FLoading;
    TPaycheckYTDValues& Y = FdmPayCalcs->Federal().GetYTDValues(aCS);
    Y.SetIncome(values[ylIncome]);
    Y.SetAddIncome(values[ylAddIncome]);
    Y.SetSec125(values[ylSec125]);
    Y.SetTSA(values[ylTSA]);
    Y.SetFour57(values[yl457]);
    Y.SetPension(values[ylPension]);
    Y.SetFederalTaxes(values[ylFederal]);
    Y.SetStateTaxes(values[ylState]);
}

void Tframe1040Input::storePerson(TClientSpouse aCS)
{
    TPersonEditors& p = person(aCS);
    TPaycheckYTDValues& Y = FdmPayCalcs->Federal().GetYTDValues(aCS);
    Y.SetCheckNo(p.CheckNo->value());
    Y.SetManual(p.Manual->isChecked());
    if (!Y.Manual())
        return; // the last recalculation's values stay
    const TEmployer* er = FdmPayCalcs->Paycheck(aCS, IT::pitCurrent).Employer();
    static const TEmployer kNoEmployer;
    const clients::TERHiddenFields& h = (er ? *er : kNoEmployer).HiddenFields();
    auto v = [&p](TYTDLine l) { return Money::fromDouble(p.Values[l]->value()); };
    Y.SetIncome(v(ylIncome));
    Y.SetAddIncome(h.HideAddIncome() ? Money() : v(ylAddIncome));
    Y.SetSec125(h.HideSec125() ? Money() : v(ylSec125));
    Y.SetTSA(v(ylTSA));
    Y.SetFour57(h.Hide457() ? Money() : v(yl457));
    Y.SetPension(h.HidePension() ? Money() : v(ylPension));
    Y.SetFederalTaxes(v(ylFederal));
    Y.SetStateTaxes(h.HideStateTaxes() ? Money() : v(ylState));
}

void Tframe1040Input::AssignFromEditors()
{
    if (!FdmPayCalcs)
        return;
    TFed1040Calcs& F = FdmPayCalcs->Federal();
    storePerson(CS::csClient);
    F.SetIncludeSpousePaycheck(spouseShown());
    if (F.IncludeSpousePaycheck())
        storePerson(CS::csSpouse);
    for (CS cs : {CS::csClient, CS::csSpouse}) {
        TPersonEditors& p = person(cs);
        TFederalAnnualValues& A = cs == CS::csClient ? F.ClientAnnual : F.SpouseAnnual;
        A.SetInclude(p.IncludeAnnual->isChecked());
        A.SetIncome(Money::fromDouble(p.Annual[0]->value()));
        A.SetFederalTaxes(Money::fromDouble(p.Annual[1]->value()));
        A.SetStateTaxes(Money::fromDouble(p.Annual[2]->value()));
    }
    if (FFedStatus->currentIndex() >= 0)
        F.SetFedStatusAbbr(FFedStatus->currentData().toString());
    UpdateTotals();
    F.SetTaxCreditLimited(Money::fromDouble(FCreditLimited->value()));
    F.SetTaxCreditUnLimited(Money::fromDouble(FCreditUnlimited->value()));
    F.SetQuarterlyPayments(Money::fromDouble(FQuarterly->value()));
}

void Tframe1040Input::loadPerson(TClientSpouse aCS)
{
    TPersonEditors& p = person(aCS);
    const TPaycheckYTDValues& Y = FdmPayCalcs->Federal().GetYTDValues(aCS);
    p.CheckNo->setValue(std::min(Y.CheckNo(), p.CheckNo->maximum()));
    p.Manual->setChecked(Y.Manual());
    if (!Y.Manual()) {
        ResetYTDValues(aCS);
        return;
    }
    const Money values[8] = {Y.Income(), Y.AddIncome(), Y.Sec125(), Y.TSA(), Y.Four57(), Y.Pension(), Y.FederalTaxes(), Y.StateTaxes()};
    for (int i = 0; i < 8; ++i)
        p.Values[static_cast<std::size_t>(i)]->setValue(values[i].toDouble());
}

void Tframe1040Input::LoadFromCalcs()
{
    if (!FdmPayCalcs)
        return;
    ++FLoading;
    TFed1040Calcs& F = FdmPayCalcs->Federal();
    loadPerson(CS::csClient);
    if (spouseShown())
        loadPerson(CS::csSpouse);
    for (CS cs : {CS::csClient, CS::csSpouse}) {
        TPersonEditors& p = person(cs);
        const TFederalAnnualValues& A = cs == CS::csClient ? F.ClientAnnual : F.SpouseAnnual;
        p.IncludeAnnual->setChecked(A.Include());
        p.Annual[0]->setValue(A.Income().toDouble());
        p.Annual[1]->setValue(A.FederalTaxes().toDouble());
        p.Annual[2]->setValue(A.StateTaxes().toDouble());
    }
    const int status = FFedStatus->findData(F.FedStatusAbbr(), Qt::UserRole, Qt::MatchFixedString);
    FFedStatus->setCurrentIndex(status >= 0 ? status : 0);
    UpdateTotals();
    FCreditLimited->setValue(F.TaxCreditLimited().toDouble());
    FCreditUnlimited->setValue(F.TaxCreditUnLimited().toDouble());
    FQuarterly->setValue(F.QuarterlyPayments().toDouble());
    UpdateControls();
    --FLoading;
}

void Tframe1040Input::UpdateControls()
{
    for (TPersonEditors& p : FPersons) {
        const bool checks = p.CheckNo->value() > 0;
        p.Manual->setEnabled(checks);
        const bool manual = checks && p.Manual->isChecked();
        for (QDoubleSpinBox* e : p.Values)
            e->setEnabled(manual);
        p.Reset->setEnabled(manual);
        p.AnnualInputs->setVisible(p.IncludeAnnual->isChecked());
    }
}

void Tframe1040Input::UpdateTotals()
{
    if (!FdmPayCalcs)
        return;
    TFed1040Calcs& F = FdmPayCalcs->Federal();
    const QString status = FFedStatus->currentIndex() >= 0 ? FFedStatus->currentData().toString() : F.FedStatusAbbr();
    FTotals[0]->setText(fed1040InputDollars(F.AddIncome.Total()));
    FTotals[1]->setText(fed1040InputDollars(F.AdjIncome.Total()));
    FTotals[2]->setText(fed1040InputDollars(F.ScheduleA.GetTotalDeductions(status, Money())));
}

void Tframe1040Input::storeAndReport()
{
    if (!FdmPayCalcs)
        return;
    AssignFromEditors();
    if (OnDataChanged)
        OnDataChanged(this);
}

void Tframe1040Input::EditAddIncome() { showDialog(0); }
void Tframe1040Input::EditAdjIncome() { showDialog(1); }
void Tframe1040Input::EditScheduleA() { showDialog(2); }

void Tframe1040Input::showDialog(int aKind)
{
    if (!FdmPayCalcs)
        return;
    TFed1040Calcs& F = FdmPayCalcs->Federal();
    TfrmPayFed1040Entry* dialog = nullptr;
    bool first = false;
    switch (aKind) {
    case 0:
        first = !FfrmFedAddIncome;
        if (first)
            FfrmFedAddIncome = new TfrmPayFedAddIncome(this);
        FfrmFedAddIncome->LoadFrom(F.AddIncome);
        dialog = FfrmFedAddIncome;
        break;
    case 1:
        first = !FfrmFedAdjIncome;
        if (first)
            FfrmFedAdjIncome = new TfrmPayFedAdjIncome(this);
        FfrmFedAdjIncome->LoadFrom(F.AdjIncome);
        dialog = FfrmFedAdjIncome;
        break;
    default:
        first = !FfrmFedSchA;
        if (first)
            FfrmFedSchA = new TfrmPayFedSchA(this);
        FfrmFedSchA->LoadFrom(F.ScheduleA);
        dialog = FfrmFedSchA;
        break;
    }
    if (first) {
        dialog->SetDollarFormat(kDollarFormat);
        dialog->OnSaveData = [this, aKind](QObject*) { saveDialog(aKind); };
    }
    QToolButton* b = FDialogButtons[static_cast<std::size_t>(aKind)];
    dialog->Popup(b->mapToGlobal(QPoint(b->width(), b->height())));
    dialog->Prepare();
}

void Tframe1040Input::saveDialog(int aKind)
{
    TFed1040Calcs& F = FdmPayCalcs->Federal();
    switch (aKind) {
    case 0: FfrmFedAddIncome->SaveTo(F.AddIncome); break;
    case 1: FfrmFedAdjIncome->SaveTo(F.AdjIncome); break;
    default: FfrmFedSchA->SaveTo(F.ScheduleA); break;
    }
    UpdateTotals();
    storeAndReport();
}

int Tframe1040Input::RequiredHeight() const { return sizeHint().height(); }

} // namespace qarn::paycheck::ui
