// The debt minimizer's stored inputs and result tables.
#include "calculators/debt_minimizer/debt_minimizer_data.h"

#include "core/format.h"
#include "core/text_literal.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "platform/report/db_pipeline.h"
#include "platform/report/row_source.h"

#include <algorithm>

namespace qarn::calculators::debt_minimizer {

using db::TDataSetState;
using db::TDBDataset;

namespace {
using qarn::core::S;
bool editing(const TDBDataset& ds) { return ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert; }
} // namespace

TdmDebtMinimizer::TdmDebtMinimizer(db::TDBAccess& aAccess, TDebtMinimizer& aDM)
    : FAccess(aAccess), FDM(aDM), FScratch(false, TDebtAccountType::datOther, 0, 0, 0)
{
    FLoan = FAccess.CreateDataset(nullptr, S("LoanInfo"), S("Client_Id=:Client_Id"));
    FLoan->Name = S("dsLoan");
    FLoan->AutoCommit = true;
    FLoan->OnNewRecord = [this](TDBDataset& ds) { loanNewRecord(ds); };

    FAccounts = FAccess.CreateDataset(nullptr, S("LoanActInfo"), S("Client_Id=:Client_Id"));
    FAccounts->Name = S("dsAccounts");
    FAccounts->AutoCommit = true;
    FAccounts->OnNewRecord = [this](TDBDataset& ds) { accountNewRecord(ds); };
    using db::TDBFieldType;
    FAccess.CreateCalculatedField(*FAccounts, TDBFieldType::ftString, S("ActType_Lkp"), S("Type of Account"), 30);
    FAccess.CreateCalculatedField(*FAccounts, TDBFieldType::ftString, S("NumPeriodsCalc"), S("# of Monthly Payments Left"), 20);
    FAccess.CreateCalculatedField(*FAccounts, TDBFieldType::ftFloat, S("InterestPaidCalc"), S("Interest Paid"), 0);
    FAccess.CreateCalculatedField(*FAccounts, TDBFieldType::ftBoolean, S("DataOkayCalc"), S("DataOkayCalc"), 0);
    FAccounts->OnCalcFields = [this](TDBDataset& ds) { accountCalcFields(ds); };

    for (int i = 0; i <= static_cast<int>(TDebtAccountType::datStudentLoan); ++i)
        FActTypes.push_back({i, DebtAccountTypeName(static_cast<TDebtAccountType>(i))});
    std::sort(FActTypes.begin(), FActTypes.end(), [](const TActTypeRow& a, const TActTypeRow& b) { return a.NAME < b.NAME; });

    FDisclaimers = {
        {S("Circular 230 Disclosure"),
         S("To ensure compliance with requirements imposed by the IRS, we inform you that any Federal income tax information "
           "contained in this communication (including any attachments) is not intended to (and cannot) be used by anyone to "
           "avoid IRS penalties.")},
        {S("Hypothetical Illustrative for Illustrative Purposes Only."),
         S("This hypothetical illustration shows how high-interest consumer debt (credit card debt) may be consolidated and "
           "paid off through one loan or a series of loans from a qualified account that allows loans against its existing "
           "balance. Illustrated rates of return are compounded annually. Loans, loan repayments and plan contributions are "
           "assumed to be permitted by current tax law and by the plan. No additional debt is assumed to accumulate on the "
           "credit cards. The maximum loan is 50% of the account balance or a loan balance of $50,000, whichever is less; debt "
           "consolidation loans run for at most 5 years, and the minimum repayment schedule set by the IRS is quarterly.\r\n\r\n"
           "This illustration may be used to support the sale of insurance products, mutual funds or variable annuities; it "
           "does not reflect any specific product, and actual results will differ. Balances in a 401k, a Tax Sheltered Annuity "
           "or a 457 plan are before tax. Withdrawals before age 59 \u00bd are generally not allowed and, where they are "
           "allowed, carry a 10% federal tax penalty unless an exception applies; withdrawals are subject to ordinary income "
           "tax. Withdrawal charges, annual fees and expenses may apply and reduce performance. A security must be preceded or "
           "accompanied by a prospectus. The performance of mutual funds and variable annuities fluctuates and is subject to "
           "market risk, including the loss of principal.")},
        {S("Taxation Discussion"),
         S("Any discussion of taxes included in or related to this module is for general informational purposes only. Such "
           "discussion does not purport to be complete or to cover every situation. Tax results and the appropriateness of any "
           "product for any specific taxpayer may vary depending on the particular set of facts and circumstances. You should "
           "consult withand rely on your own legal and tax advisors.")},
        {S("IRS Loan Requirements - IRS section 72(p)"),
         S("A loan that is not repaid as scheduled is declared a taxable distribution and reported to the IRS: the lender "
           "sends a form 1099-R in January of the following year, the amount is income on your federal tax return, and below "
           "age 59\u00bd a 10% early-distribution tax applies.\r\n\r\n"
           "Because nothing is withheld on a defaulted loan, you may need to make an estimated tax payment.\r\n\r\n"
           "Payments resumed after a default are posted as already-taxed contributions. A deemed distribution cannot be "
           "cancelled by resuming payments or by repaying the loan in full before the end of that tax year, and it cannot be "
           "rolled over to an IRA or to another qualified plan. A borrower who fails to remit payments may be subject to "
           "further IRS rules.")},
    };
    createPipelines();
}

TdmDebtMinimizer::~TdmDebtMinimizer() = default;

void TdmDebtMinimizer::LoadClient(int aClientID)
{
    FClientID = aClientID;
    FLoan->Close();
    FAccounts->Close();
    FLoan->ParamByName(S("Client_Id")).SetAsInteger(aClientID);
    FLoan->Open();
    if (FLoan->IsEmpty()) {
        FLoan->Append();
        FLoan->Post();
    }
    FAccounts->ParamByName(S("Client_Id")).SetAsInteger(aClientID);
    FAccounts->Open();
}

void TdmDebtMinimizer::SaveClient()
{
    for (TDBDataset* ds : {FLoan.get(), FAccounts.get()})
        if (editing(*ds))
            ds->Post();
}

bool TdmDebtMinimizer::DataChanged() const { return editing(*FLoan) || editing(*FAccounts); }

void TdmDebtMinimizer::AppendDebt() { FAccounts->Append(); }

void TdmDebtMinimizer::loanNewRecord(TDBDataset& ds)
{
    auto f = [&ds](const char* name) { return ds.FieldByName(QString::fromLatin1(name)); };
    f("Loan_ID").SetAsInteger(FAccess.GeneratorValue(S("GEN_LOAN_ID"), 1));
    f("CLIENT_ID").SetAsInteger(FClientID);
    f("ACT_BALANCE").SetAsFloat(0);
    f("PAYPERYEAR").SetAsInteger(12);
    f("DEPPERYEAR").SetAsInteger(12);
    f("DEPOSIT").SetAsFloat(200);
    f("GROWTH").SetAsFloat(3);
    f("RATEOFRETURN").SetAsFloat(6);
    f("TAXBACKET").SetAsFloat(28);
    f("LOANRATE").SetAsFloat(4);
    f("LOANABLEPERCENT").SetAsFloat(50);
    f("CURRENT_LOAN").SetAsString(S("F"));
    f("LOANBALANCE").SetAsFloat(0);
    f("LOANPAYMENT").SetAsFloat(0);
    f("INCREASE_TO_TSA").SetAsFloat(100);
    f("BASE_RATE").SetAsFloat(2);
}

void TdmDebtMinimizer::accountNewRecord(TDBDataset& ds)
{
    auto f = [&ds](const char* name) { return ds.FieldByName(QString::fromLatin1(name)); };
    f("LoanAct_ID").SetAsInteger(FAccess.GeneratorValue(S("GEN_LOANACT_ID"), 1));
    f("CLIENT_ID").SetAsInteger(FClientID);
    f("ACTTYPE_ID").SetAsInteger(0);
    f("BALANCE").SetAsFloat(0);
    f("PAYMENT").SetAsFloat(0);
    f("APR").SetAsFloat(12);
}

TDebtRowCalc TdmDebtMinimizer::CalcDebtRow(double aBalance, double aAPR, double aPayment)
{
    TDebtRowCalc r;
    FScratch.AssignValues(TDebtAccountType::datOther, aBalance, aAPR, aPayment, 12);
    r.DataOkayCalc = FScratch.NumPayments > -1;
    r.InterestPaidCalc = FScratch.InterestPaid;
    if (aBalance <= 0)
        r.NumPeriodsCalc = S("No balance");
    else if (!r.DataOkayCalc)
        r.NumPeriodsCalc = S("Payment too low");
    else
        r.NumPeriodsCalc = core::FormatFloat(S(",0.00"), FScratch.NumPayments);
    return r;
}

void TdmDebtMinimizer::accountCalcFields(TDBDataset& ds)
{
    const int type = ds.FieldByName(S("ACTTYPE_ID")).AsInteger();
    ds.FieldByName(S("ActType_Lkp"))
        .SetAsString(type >= 0 && type <= static_cast<int>(TDebtAccountType::datStudentLoan)
                         ? DebtAccountTypeName(static_cast<TDebtAccountType>(type))
                         : QString());
    const TDebtRowCalc c = CalcDebtRow(ds.FieldByName(S("BALANCE")).AsFloat(), ds.FieldByName(S("APR")).AsFloat(),
                                       ds.FieldByName(S("PAYMENT")).AsFloat());
    ds.FieldByName(S("NumPeriodsCalc")).SetAsString(c.NumPeriodsCalc);
    ds.FieldByName(S("InterestPaidCalc")).SetAsFloat(c.InterestPaidCalc);
    ds.FieldByName(S("DataOkayCalc")).SetAsBoolean(c.DataOkayCalc);
}

void TdmDebtMinimizer::UpdateCalculations()
{
    FDM.BeginUpdate();
    const int keep = FAccounts->RecNo();
    struct Restore {
        TdmDebtMinimizer* self;
        int keep;
        ~Restore()
        {
            if (keep >= 0 && keep < self->FAccounts->RecordCount())
                self->FAccounts->MoveTo(keep);
        }
    };
    {
        Restore restore{this, keep};
        auto f = [this](const char* name) { return FLoan->FieldByName(QString::fromLatin1(name)); };
        FDM.SetTSABalance(f("ACT_BALANCE").AsFloat());
        FDM.SetPayPerYear(f("PAYPERYEAR").AsInteger());
        FDM.SetDepPerYear(f("DEPPERYEAR").AsInteger());
        FDM.SetTSAMonthlyDeposit(f("DEPOSIT").AsFloat());
        FDM.SetDepGrowth(f("GROWTH").AsFloat());
        FDM.SetTSARate(f("RATEOFRETURN").AsFloat());
        FDM.CurrentLoan = f("CURRENT_LOAN").AsString() == QLatin1String("T");
        FDM.LoanBalance = f("LOANBALANCE").AsFloat();
        FDM.LoanPayment = f("LOANPAYMENT").AsFloat();
        FDM.SetLoanBaseRate(f("BASE_RATE").AsFloat());
        FDM.SetLoanRate(f("LOANRATE").AsFloat());
        FDM.SetLoanablePercent(f("LOANABLEPERCENT").AsFloat());
        FDM.SetTaxBracket(f("TAXBACKET").AsFloat());
        FDM.SetPercentIncreaseToTSA(f("INCREASE_TO_TSA").AsFloat());
        FDM.Debts.Clear();
        for (int i = 0; i < FAccounts->RecordCount(); ++i) {
            FAccounts->MoveTo(i);
            const int type = std::clamp(FAccounts->FieldByName(S("ACTTYPE_ID")).AsInteger(), 0,
                                        static_cast<int>(TDebtAccountType::datStudentLoan));
            FDM.Debts.Add(static_cast<TDebtAccountType>(type), FAccounts->FieldByName(S("BALANCE")).AsFloat(),
                          FAccounts->FieldByName(S("APR")).AsFloat(), FAccounts->FieldByName(S("PAYMENT")).AsFloat());
        }
        FDM.Changed();
    }
    FDM.EndUpdate();

    TDMCalcs c;
    c.TotalDebt = FDM.Debts.TotalDebt();
    c.CurrTtlPayment = FDM.Debts.TotalPayment();
    c.CurrTimeFrame = FDM.Debts.MaxDate();
    c.CurrTtlInterest = FDM.Debts.TotalInterest();
    if (FDM.Current.TSAAccount.Count() > 0)
        c.CurrFutureTSABalance = FDM.Current.TSAAccount[FDM.Current.TSAAccount.Count() - 1].Balance;
    c.PropTimeFrame = FDM.Proposed.MaxDate();
    c.PropTtlInterest = FDM.Proposed.TotalInterest();
    if (FDM.Proposed.TSAAccount.Count() > 0)
        c.PropFutureTSABalance = FDM.Proposed.TSAAccount[FDM.Proposed.TSAAccount.Count() - 1].Balance;
    c.ActBalanceLbl = EstFutureActBalanceLbl();
    c.CurrEndingLoanBalance = FDM.Current.EndingLoanBalance();
    c.PropEndingLoanBalance = FDM.Proposed.EndingLoanBalance();
    FCalcs = c;
    FActions.clear();
    for (int i = 0; i < FDM.Proposed.Actions.Count(); ++i)
        FActions.push_back({FDM.Proposed.Actions[i].TimePeriod, FDM.Proposed.Actions[i].Description});
}

QString TdmDebtMinimizer::EstFutureActBalanceLbl() const
{
    return core::Format(S("Estimated %s Account Balance in %s:"),
                        {FDM.AccountType(), core::FormatDateTime(S("mmmm, yyyy"), FDM.Proposed.MaxDate())});
}

QString TdmDebtMinimizer::GetPercentCaption() const
{
    const QString n = FDM.AccountType();
    return core::Format(S("Consolidating consumer debt with a loan from your %s account may result in additional cash being available to "
                          "you because of reduced loan payments. Usually the additional cash is used to increase your current %s "
                          "contribution.\r\nTaking a loan against your %s account may impact the loans performance.\r\n\r\nWhat percentage "
                          "of the additional cash should be contributed to your %s account?"),
                        {n, n, n, n});
}

} // namespace qarn::calculators::debt_minimizer
