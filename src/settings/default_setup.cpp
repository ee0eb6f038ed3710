#include "settings/default_setup.h"

#include "settings/config_registry.h"
#include "settings/pension_config.h"

#include <cmath>

namespace qarn::settings {

namespace {
using namespace qarn::plans;
const QString kDefault = QStringLiteral("Default");

// Keys stored with a trailing blank are matched exactly: a key without the blank is not theirs.
bool exactKeyExists(const core::MemIni& ini, const QString& key)
{
    for (const QString& k : ini.ReadSection(kDefault))
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TRetirePayoutMethodSet activePayoutMethods()
{
    TConfig* config = Config();
    TBaseConfig* pension = config ? config->GetBaseConfigByClass(TPensionConfig::ClassInfo()) : nullptr;
    return pension ? static_cast<TPensionConfig*>(pension)->ActivePayoutMethods : TRetirePayoutMethodSet::All();
}
} // namespace

TDefaultSetup::TDefaultSetup(core::MemIni* aINIFile) : TBaseConfig(aINIFile)
{
    auto& b = FBindings;
    const QString d = kDefault;
    b.Bool(d, "UseNullDOB", UseNullDOB, true);
    b.add([this] { DOB = core::EncodeDate(1980, 1, 1); },
          [this](const core::MemIni& ini) { DOB = ini.ReadDate(kDefault, "DOB", core::EncodeDate(1980, 1, 1)); },
          [this](core::MemIni& ini) { ini.WriteDate(kDefault, "DOB", DOB); });
    b.Float(d, "Inflation", Inflation, 3.0);
    b.Int(d, "RetireAge", RetireAge, 65);
    b.add([this] { RetireMonth = 6; },
          [this](const core::MemIni& ini) {
              const int m = ini.ReadInteger(kDefault, "RetireMonth", 6);
              RetireMonth = (m >= 1 && m <= 12) ? m : 6;
          },
          [this](core::MemIni& ini) { ini.WriteInteger(kDefault, "RetireMonth", RetireMonth); });
    b.add([this] { ChildDOB = core::EncodeDate(2000, 1, 1); },
          [this](const core::MemIni& ini) { ChildDOB = ini.ReadDate(kDefault, "ChildDOB", core::EncodeDate(2000, 1, 1)); },
          [this](core::MemIni& ini) { ini.WriteDate(kDefault, "ChildDOB", ChildDOB); });
    b.Enum(d, "Gender", Gender, TGender::geFemale, 2, TGender::geFemale);
    b.Bool(d, "FedMultipleJobs", FedMultipleJobs, true);
    b.Bool(d, "FedUSePre2020W4", FedUsePre2020W4, true);
    b.Text(d, "FedStatus", FedStatus, "Married");
    b.Enum(d, "LifeExpectMethod", LifeExpectMethod, TLifeExpectMethod::lemIRSTables, 4, TLifeExpectMethod::lemIRSTables);
    b.Float(d, "LifeExpectAge", LifeExpectAge, 95.0);
    b.Float(d, "LifeExpectAddYears", LifeExpectAddYears, 10.0);
    b.Float(d, "LifeExpectPercent", LifeExpectPercent, 60.0);
    b.add({},
          [this](const core::MemIni& ini) {
              // The older single value belongs to whichever method used it.
              if (!ini.ValueExists(kDefault, "LifeExpectValue"))
                  return;
              if (LifeExpectMethod == TLifeExpectMethod::lemIRSTablesPlusYears)
                  LifeExpectAddYears = ini.ReadFloat(kDefault, "LifeExpectValue", 10.0);
              else if (LifeExpectMethod == TLifeExpectMethod::lemAge)
                  LifeExpectAge = ini.ReadFloat(kDefault, "LifeExpectValue", 95.0);
          },
          {});
    b.Int(d, "PayPerYear", PayPerYear, 12);
    b.Float(d, "Raises", Raises, 3.0);
    b.Float(d, "PercentOfIncome", PercentOfIncome, 80.0);
    b.add([this] { Fed1040Deduct = core::Money(); },
          [this](const core::MemIni& ini) {
              Fed1040Deduct = core::Money::fromDouble(std::round(ini.ReadFloat(kDefault, "Fed1040Deduct", 0) * 10000.0) / 10000.0);
          },
          [this](core::MemIni& ini) { ini.WriteFloat(kDefault, "Fed1040Deduct", Fed1040Deduct.toDouble()); });
    b.Enum(d, "SSStartMethod", SSStartMethod, TSocialSecurityStartMethod::sssmRetireAge, 5, TSocialSecurityStartMethod::sssmRetireAge);
    b.add([this] { SSStartAge = 67.0; },
          [this](const core::MemIni& ini) {
              const double age = ini.ReadFloat(kDefault, "SSStartAge", 67.0);
              SSStartAge = (age >= 62 && age <= 70) ? age : 67.0;
          },
          [this](core::MemIni& ini) { ini.WriteFloat(kDefault, "SSStartAge", SSStartAge); });
    b.Enum(d, "SSValueMethod", SSValueMethod, TSocialSecurityValueMethod::ssvmCalculate, 4, TSocialSecurityValueMethod::ssvmCalculate);
    b.Float(d, "SSPercentOfCalc", SSPercentOfCalc, 100.0);
    b.Bool(d, "SSUseHistoricalMinRaises", SSUseHistoricalMinRaises, true);
    b.Float(d, "SSHistoricalMinRaises", SSHistoricalMinRaises, 2.5);
    b.Enum(d, "GapPayoutMethod", FGapPayoutMethod, TRetirePayoutMethod::rpmAsNeeded, EnumCount<TRetirePayoutMethod>(),
           TRetirePayoutMethod::rpmAsNeeded);
    b.Enum(d, "DBFASMethod", DBFASMethod, TDBFASMethod::fasmExact, 3, TDBFASMethod::fasmExact);
    b.Bool(d, "QuickGapUsesFlatTax", QuickGapUsesFlatTax, false);
    b.Float(d, "GapFlatTax", GapFlatTax, 20.0);
    b.Enum(d, "GapAnalysisTaxMethod", GapAnalysisTaxMethod, TRetireTaxMethod::rtmNone, 3, TRetireTaxMethod::rtmNone);
    b.Bool(d, "AnnualIncAddSavigns", AnnuallyIncAddSavings, true);
    b.Float(d, "PreRetireRate", PreRetireRate, 6.0);
    b.Float(d, "AfterRetireRate", RetireRate, 4.0);
    b.Float(d, "PayoutPercent", PayoutPercent, 4.0);
    b.Float(d, "LifeInsRothROR", LifeInsRothROR, 6.0);
    b.Float(d, "LifeInsRothFee", LifeInsRothFee, 1.0);
    b.add([this] { TSPContribMethod = TRetireActDepMethod::radmPercentOfPay; },
          [this](core::MemIni& ini) {
              int v = 0;
              if (ini.ValueExists(kDefault, "TSPContribMethod")) {
                  // The older list had one more method before "Maximum".
                  v = ini.ReadInteger(kDefault, "TSPContribMethod", 0);
                  ini.DeleteKey(kDefault, "TSPContribMethod");
                  if (v > 1)
                      --v;
              } else {
                  v = ini.ReadInteger(kDefault, "TSPContributionMethod", 0);
              }
              TSPContribMethod = EnumFromOrdinal(v, TRetireActDepMethod::radmPercentOfPay);
          },
          [this](core::MemIni& ini) { ini.WriteInteger(kDefault, "TSPContributionMethod", Ord(TSPContribMethod)); });
    b.Float(d, "TSP_G", FTSP_G, 4.497);
    b.Float(d, "TSP_F", FTSP_F, 5.247);
    b.Float(d, "TSP_C", FTSP_C, 9.66);
    b.Float(d, "TSP_S", FTSP_S, 10.543);
    b.Float(d, "TSP_I", FTSP_I, 6.398);
    b.Bool(d, "UseDefaultAccumROR", UseDefaultAccumRate, false);
    b.add([this] { DefaultAccumRate = PreRetireRate; },
          [this](const core::MemIni& ini) { DefaultAccumRate = ini.ReadFloat(kDefault, "DefaultAccumROR", PreRetireRate); },
          [this](core::MemIni& ini) { ini.WriteFloat(kDefault, "DefaultAccumROR", DefaultAccumRate); });
    b.Bool(d, "UseSlushFund", UseSlushFund, false);
    for (auto [key, field] : {std::pair{"SlushFundThreshhold ", &SlushFundThreshhold}, std::pair{"SlushFundROR ", &SlushFundROR}}) {
        const QString k = QString::fromLatin1(key);
        b.add([field] { *field = 2.0; },
              [k, field](const core::MemIni& ini) { *field = exactKeyExists(ini, k) ? ini.ReadFloat(kDefault, k, 2.0) : 2.0; },
              [k, field](core::MemIni& ini) { ini.WriteFloat(kDefault, k, *field); });
    }
    b.Float(d, "TaxWiseBracketTreshold", TaxWiseBracketTreshold, 20.0);
    b.SetDefaults();
}

void TDefaultSetup::LoadSettings(core::MemIni& aINIFile) { FBindings.Load(aINIFile); }

void TDefaultSetup::SaveSettings(core::MemIni& aINIFile)
{
    aINIFile.EraseSection(kDefault);
    FBindings.Save(aINIFile);
}

TRetirePayoutMethod TDefaultSetup::GapPayoutMethod(TRetirePayoutMethodSet aExcludeMethods)
{
    const TRetirePayoutMethodSet active = activePayoutMethods();
    if (!aExcludeMethods.Contains(FGapPayoutMethod) && active.Contains(FGapPayoutMethod))
        return FGapPayoutMethod;
    for (TRetirePayoutMethod m : PAYOUT_METHOD_PREFERENCE_ORDER)
        if (active.Contains(m) && !aExcludeMethods.Contains(m)) {
            FGapPayoutMethod = m;
            return m;
        }
    return FGapPayoutMethod;
}

void TDefaultSetup::SetGapPayoutMethod(TRetirePayoutMethodSet aExcludeMethods, TRetirePayoutMethod aMethod)
{
    if (!aExcludeMethods.Contains(aMethod)) {
        FGapPayoutMethod = aMethod;
        return;
    }
    for (TRetirePayoutMethod m : PAYOUT_METHOD_PREFERENCE_ORDER)
        if (!aExcludeMethods.Contains(m)) {
            FGapPayoutMethod = m;
            return;
        }
}

double TDefaultSetup::DefaultTSPFund(TGFCSIFundType aIndex) const
{
    switch (aIndex) {
    case TGFCSIFundType::tspF: return FTSP_F;
    case TGFCSIFundType::tspC: return FTSP_C;
    case TGFCSIFundType::tspS: return FTSP_S;
    case TGFCSIFundType::tspI: return FTSP_I;
    default: return FTSP_G;
    }
}

} // namespace qarn::settings
