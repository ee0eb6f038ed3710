// What the tax deferral reports read.
#include "calculators/tax_deferral/tax_deferral_print.h"

#include "core/format.h"
#include "core/number_text.h"
#include "db/db_dataset.h"
#include "platform/report/data_pipeline.h"

namespace qarn::calculators::tax_deferral {

using core::Variant;
using report::FieldKind;
using report::JitPipeline;
using A = TTaxDeferralAccount;

QString AccountCaption(TTaxDeferralAccount aAccount)
{
    switch (aAccount) {
    case A::tdaAfterTax: return QStringLiteral("After-Tax Investment");
    case A::tdaTaxDeferredGrowth: return QStringLiteral("After-Tax Investment & Tax Deferred Growth");
    case A::tdaTaxFreeGrowth: return QStringLiteral("After-Tax Investment & Tax Free Growth");
    case A::tdaTaxDeferred: return QStringLiteral("Pre-Tax Investment & Tax Deferred Growth");
    }
    return {};
}

QString AccountTwoLineCaption(TTaxDeferralAccount aAccount)
{
    switch (aAccount) {
    case A::tdaAfterTax: return QStringLiteral("After-Tax\rInvestment");
    case A::tdaTaxDeferredGrowth: return QStringLiteral("After-Tax Investment &\r Tax Deferred Growth");
    case A::tdaTaxFreeGrowth: return QStringLiteral("After-Tax Investment &\r Tax Free Growth");
    case A::tdaTaxDeferred: return QStringLiteral("Pre-Tax Investment &\r Tax Deferred Growth");
    }
    return {};
}

bool AccountShown(const TTaxDeferralSetup& aSetup, TTaxDeferralAccount aAccount)
{
    switch (aAccount) {
    case A::tdaAfterTax: return aSetup.ShowAfterTaxAct;
    case A::tdaTaxDeferredGrowth: return aSetup.ShowTaxDeferredGrowthAct;
    case A::tdaTaxFreeGrowth: return aSetup.ShowTaxFreeGrowthAct;
    case A::tdaTaxDeferred: return aSetup.ShowTaxDeferred;
    }
    return false;
}

const TTaxProductAct& AccountOf(const TTaxProductYear& aYear, TTaxDeferralAccount aAccount)
{
    switch (aAccount) {
    case A::tdaAfterTax: return aYear.AfterTax;
    case A::tdaTaxDeferredGrowth: return aYear.TaxDeferredGrowth;
    case A::tdaTaxFreeGrowth: return aYear.TaxFreeGrowth;
    case A::tdaTaxDeferred: break;
    }
    return aYear.TaxDeferred;
}

double FinalValueOf(const TTaxProductFinalYearValues& aFinal, TTaxDeferralAccount aAccount)
{
    switch (aAccount) {
    case A::tdaAfterTax: return aFinal.AfterTax;
    case A::tdaTaxDeferredGrowth: return aFinal.TaxDeferredGrowth;
    case A::tdaTaxFreeGrowth: return aFinal.TaxFreeGrowth;
    case A::tdaTaxDeferred: break;
    }
    return aFinal.TaxDeferred;
}

QString TaxDeferralPercent(double aValue)
{
    return core::TrimTrailingZeros(core::FormatFloat(QStringLiteral("0.00"), aValue)) + QLatin1Char('%');
}

namespace {
QString money(double v) { return core::Format(QStringLiteral("%.0m"), {core::Money::fromDouble(v)}); }

template <class T, class F> std::unique_ptr<JitPipeline> listPipeline(const QString& name, const std::vector<T>& list, F field)
{
    auto p = std::make_unique<JitPipeline>(name);
    p->onGetFieldValue = [&list, field](const QString& f, int i) -> Variant {
        if (i < 0 || i >= static_cast<int>(list.size()))
            return Variant(Variant::Null);
        return field(list[static_cast<size_t>(i)], f.toLower(), i);
    };
    return p;
}
} // namespace

TdmTaxDeferralPrint::TdmTaxDeferralPrint(TTaxProductComparison& aCalcs, TTaxDeferralSetup& aSetup, db::TDBDataset* aRow)
    : calcs_(aCalcs), setup_(aSetup), row_(aRow)
{
    pipelines_.push_back(report::MakeFieldPipeline(QStringLiteral("plTaxDeferral"), [this](const QString& field) {
        return row_ && row_->HasField(field) ? row_->FieldByName(field).AsVariant() : Variant(Variant::Null);
    }));
    pipelines_.push_back(report::MakeFieldPipeline(QStringLiteral("plFundTypes"), [](const QString& field) -> Variant {
        if (field.compare(QLatin1String("AllAfterTax"), Qt::CaseInsensitive) == 0)
            return AccountCaption(A::tdaAfterTax);
        if (field.compare(QLatin1String("TaxDeferredGrowth"), Qt::CaseInsensitive) == 0)
            return AccountCaption(A::tdaTaxDeferredGrowth);
        if (field.compare(QLatin1String("TaxDeferredDepositAndGrowth"), Qt::CaseInsensitive) == 0)
            return AccountCaption(A::tdaTaxDeferred);
        return QStringLiteral("Field Name not Defined: ") + field;
    }));
    pipelines_.push_back(
        listPipeline(QStringLiteral("plTDPrompts"), prompts_, [](const TTaxDeferralPrompt& p, const QString& f, int) -> Variant {
            if (f == QLatin1String("issubheader"))
                return p.IsSubHeader;
            if (f == QLatin1String("caption"))
                return p.Caption;
            if (f == QLatin1String("value"))
                return p.Value;
            return Variant(Variant::Null);
        }));
    auto headers = std::make_unique<JitPipeline>(QStringLiteral("plTDClmHeaders"));
    headers->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i < 0 || i >= headers_.size() || f.compare(QLatin1String("Header"), Qt::CaseInsensitive) != 0)
            return Variant(Variant::Null);
        return headers_[i];
    };
    pipelines_.push_back(std::move(headers));
    auto sub = std::make_unique<JitPipeline>(QStringLiteral("plTDClmSubHeaders"));
    sub->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        if (i < 0 || i >= dataColumns_)
            return Variant(Variant::Null);
        const QString f = field.toLower();
        if (f == QLatin1String("subheader"))
            return i % 2 == 0 ? depositSubHeader_ : QStringLiteral("Balance");
        if (f == QLatin1String("showsolidline"))
            return i % 2 == 1;
        if (f == QLatin1String("showline"))
            return (i + 1) % dataColumns_ != 0;
        return Variant(Variant::Null);
    };
    pipelines_.push_back(std::move(sub));
    auto years = std::make_unique<JitPipeline>(QStringLiteral("plTDYears"));
    years->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i < 0 || i >= calcs_.NumYears() || f.compare(QLatin1String("Year"), Qt::CaseInsensitive) != 0)
            return Variant(Variant::Null);
        return i + 1;
    };
    pipelines_.push_back(std::move(years));
    auto recs = listPipeline(QStringLiteral("plTDYearRecs"), cells_, [](const TGridDataValue& c, const QString& f, int) -> Variant {
        if (f == QLatin1String("year"))
            return c.Year;
        if (f == QLatin1String("value"))
            return c.Value;
        if (f == QLatin1String("showline"))
            return c.ShowLine;
        if (f == QLatin1String("solidline"))
            return c.SolidLine;
        return Variant(Variant::Null);
    });
    recs->setMasterLink(Pipeline(QStringLiteral("plTDYears")), QStringLiteral("Year"), QStringLiteral("Year"));
    pipelines_.push_back(std::move(recs));
    pipelines_.push_back(report::MakeFieldPipeline(QStringLiteral("plTDConfig"), [this](const QString& f) -> Variant {
        return f.compare(QLatin1String("DataColumnCount"), Qt::CaseInsensitive) == 0 ? Variant(dataColumns_) : Variant(Variant::Null);
    }));
    pipelines_.push_back(listPipeline(QStringLiteral("plTDAfterTaxValues"), afterTax_,
                                      [](const TTaxDeferralAfterTaxValue& v, const QString& f, int) -> Variant {
                                          if (f == QLatin1String("caption"))
                                              return v.Caption;
                                          if (f == QLatin1String("value"))
                                              return core::Money::fromDouble(v.Value);
                                          return Variant(Variant::Null);
                                      }));
    auto pictures = std::make_unique<JitPipeline>(QStringLiteral("plTDPictures"), 1);
    for (const char* name : {"imgTaxDeferralBarChart", "imgTaxDeferralYearsChart"}) {
        const QString n = QString::fromLatin1(name);
        pictures->addPictureField(n, [this, n](int) { return DrawPicture ? DrawPicture(n) : QByteArray(); });
    }
    pipelines_.push_back(std::move(pictures));
}

TdmTaxDeferralPrint::~TdmTaxDeferralPrint() = default;

void TdmTaxDeferralPrint::PreparePrint()
{
    prompts_.clear();
    headers_.clear();
    afterTax_.clear();
    cells_.clear();
    auto add = [this](const QString& c, const QString& v) { prompts_.push_back({false, c, v}); };
    auto subHeader = [this](const QString& c) { prompts_.push_back({true, c, QString()}); };
    add(QStringLiteral("Number of Years:"), QString::number(calcs_.NumYears()));
    add(QStringLiteral("Interest Rate:"), TaxDeferralPercent(calcs_.InterestRate()));
    const TTaxProductDepositsOccur config = calcs_.DepositConfig();
    if (config == TTaxProductDepositsOccur::fvdPercetOfPaycheck) {
        subHeader(QStringLiteral("Paycheck Information"));
        add(QStringLiteral("Income per Paycheck:"), money(calcs_.IncomePerPaycheck()));
        add(QStringLiteral("Paychecks per Year:"), QString::number(calcs_.DepPerYear()));
        add(QStringLiteral("% of Income to Deposit"), TaxDeferralPercent(calcs_.PercentOfIncome()));
        add(QStringLiteral("Average Annual Raises:"), TaxDeferralPercent(calcs_.DepIncPercent()));
    } else {
        subHeader(QStringLiteral("Deposit Information"));
        add(QStringLiteral("Deposits per Year:"), QString::number(calcs_.DepPerYear()));
        add(QStringLiteral("Amount of Pre-Tax Deposit Value:"), money(calcs_.DepValue()));
        if (config == TTaxProductDepositsOccur::fvdPercentIncrease)
            add(QStringLiteral("Annual Increase in Deposit:"), TaxDeferralPercent(calcs_.DepIncPercent()));
        else if (config == TTaxProductDepositsOccur::fvdDollarIncrease)
            add(QStringLiteral("Annual Increase in Deposit:"), money(calcs_.DepIncDollar()));
    }
    subHeader(QStringLiteral("Federal & State Marginal Tax Rates"));
    add(QStringLiteral("Rate During Accumulation:"), TaxDeferralPercent(calcs_.AccumTaxRate()));
    add(QStringLiteral("Rate During Distribution:"), TaxDeferralPercent(calcs_.DistTaxRate()));

    std::vector<A> shown;
    for (A a : kTaxDeferralAccounts)
        if (AccountShown(setup_, a)) {
            shown.push_back(a);
            headers_ << AccountCaption(a);
            afterTax_.push_back({AccountCaption(a), FinalValueOf(calcs_.FinalYear(), a)});
        }
    dataColumns_ = 2 * static_cast<int>(shown.size());
    depositSubHeader_ = setup_.DepositType == TTaxDeferralShowDepositType::tdsdtAccumDep ? QStringLiteral("Accum. Deposits")
                                                                                         : QStringLiteral("Annual Deposits");
    const std::vector<TTaxProductYear>& years = calcs_.Years();
    for (int y = 0; y < static_cast<int>(years.size()); ++y)
        for (size_t k = 0; k < shown.size(); ++k) {
            const TTaxProductAct& act = AccountOf(years[static_cast<size_t>(y)], shown[k]);
            const bool last = k + 1 == shown.size();
            cells_.push_back({y + 1, act.DepositValue(setup_.DepositType), true, false});
            cells_.push_back({y + 1, act.Balance, !last, true});
        }

    auto count = [this](const char* name, int n) { static_cast<JitPipeline*>(Pipeline(QString::fromLatin1(name)))->setRecordCount(n); };
    count("plTDPrompts", static_cast<int>(prompts_.size()));
    count("plTDClmHeaders", static_cast<int>(headers_.size()));
    count("plTDClmSubHeaders", dataColumns_);
    count("plTDYears", static_cast<int>(years.size()));
    count("plTDYearRecs", static_cast<int>(cells_.size()));
    count("plTDAfterTaxValues", static_cast<int>(afterTax_.size()));
}

std::vector<report::DataPipeline*> TdmTaxDeferralPrint::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : pipelines_)
        out.push_back(p.get());
    return out;
}

report::DataPipeline* TdmTaxDeferralPrint::Pipeline(const QString& aName) const
{
    for (const auto& p : pipelines_)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

} // namespace qarn::calculators::tax_deferral
