// The tax deferral calculator's stored inputs.
#include "calculators/tax_deferral/tax_deferral_data.h"

#include "db/db_access.h"
#include "db/db_dataset.h"

namespace qarn::calculators::tax_deferral {

namespace {
const char* const kNumericColumns[] = {"DepositType_ID", "Deposits_Per_Year", "Deposit_Amount",    "Percent_Inc",  "Dollar_Inc",
                                       "Income",         "PayPerYear",        "Percent_Of_Income", "Raises",       "Number_Of_Years",
                                       "Interest_Rate",  "Marginal_Tax_Rate", "DistTaxRate",       "PRESENT_VALUE"};
}

TdmTaxDefer::TdmTaxDefer(db::TDBAccess& aAccess) : access_(aAccess)
{
    dsq_ = access_.CreateDataset(nullptr, QStringLiteral("TaxDeferralInfo"), QString());
    dsq_->Name = QStringLiteral("dsqTaxDeferral");
    dsq_->AutoCommit = true;
    dsq_->OnNewRecord = [this](db::TDBDataset& ds) { newRecord(ds); };
}

TdmTaxDefer::~TdmTaxDefer() = default;

void TdmTaxDefer::OpenTables()
{
    if (!dsq_->Active())
        dsq_->Open();
}

void TdmTaxDefer::LoadClient(int aClientID)
{
    OpenTables();
    if (!dsq_->Locate(QStringLiteral("Client_Id"), {core::Variant(aClientID)})) {
        loadingClientID_ = aClientID;
        dsq_->Append();
        dsq_->Post();
    }
    bool editing = false;
    for (const char* name : kNumericColumns) {
        db::TDBField f = dsq_->FieldByName(QString::fromLatin1(name));
        if (!f.IsNull())
            continue;
        if (!editing) {
            dsq_->Edit();
            editing = true;
        }
        f.SetAsFloat(0);
    }
    if (editing)
        dsq_->Post();
}

void TdmTaxDefer::SaveClient()
{
    if (DataChanged())
        dsq_->Post();
}

bool TdmTaxDefer::DataChanged() const
{
    const db::TDataSetState st = dsq_->State();
    return st == db::TDataSetState::dsEdit || st == db::TDataSetState::dsInsert;
}

void TdmTaxDefer::newRecord(db::TDBDataset& ds)
{
    auto setInt = [&ds](const char* n, int v) { ds.FieldByName(QString::fromLatin1(n)).SetAsInteger(v); };
    auto setFloat = [&ds](const char* n, double v) { ds.FieldByName(QString::fromLatin1(n)).SetAsFloat(v); };
    setInt("TaxDeferral_Id", static_cast<int>(access_.GeneratorValue(QStringLiteral("GEN_TAXDEFERRAL_ID"), 1)));
    setInt("Client_Id", loadingClientID_);
    setInt("DepositType_ID", 0);
    setInt("Deposits_Per_Year", 12);
    setFloat("Deposit_Amount", 250);
    setFloat("Percent_Inc", 3);
    setFloat("Dollar_Inc", 50);
    setFloat("Income", 5000);
    setInt("PayPerYear", 12);
    setFloat("Percent_Of_Income", 5);
    setFloat("Raises", 3);
    setFloat("Number_Of_Years", 25);
    setFloat("Interest_Rate", 6);
    setFloat("Marginal_Tax_Rate", 25);
    setFloat("DistTaxRate", 25);
    setFloat("PRESENT_VALUE", 0);
}

} // namespace qarn::calculators::tax_deferral
