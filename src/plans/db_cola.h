// After the benefit starts: the cost-of-living adjustment of a defined-benefit plan with its
// eligibility requirements, the plan's own words for standard terms, and its report settings.
#pragma once

#include "core/money.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace qarn::plans {

class TDBPlan;

inline const QString STR_DB_PLAN_COLA_NOTE = QStringLiteral(
    "Each defined benefit plan has been pre-configured to calculate the COLA per the plan document. Overriding these "
    "settings may result in significantly different values and dramatically alter the savings required.");

struct TCOLARequirement : public script::TatHostObject<TCOLARequirement> {
    TCOLARequirement(double aAgeAtRetirement = 0, double aAgeInRetirement = 0, double aRetireYOS = 0, double aRetireYears = 0)
        : AgeAtRetirement(aAgeAtRetirement), AgeInRetirement(aAgeInRetirement), RetireYOS(aRetireYOS), RetireYears(aRetireYears)
    {}
    double AgeAtRetirement = 0, AgeInRetirement = 0, RetireYOS = 0, RetireYears = 0;
};

class TCOLARequirements : public script::TatHostObject<TCOLARequirements> {
public:
    int Add(const TCOLARequirement& aItem);
    TCOLARequirement* Add(double aAgeAtRetirement, double aAgeInRetirement, double aRetireYOS, double aRetireYears);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TCOLARequirement& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    void Assign(const TCOLARequirements& o);
    bool QualifiesForCOLA(double aAgeAtRetirement, double aAgeInRetirement, double aRetireYOS, double aRetireYears) const;

private:
    std::vector<std::unique_ptr<TCOLARequirement>> items_;
};

class TDBCOLA : public script::TatHostObject<TDBCOLA> {
public:
    explicit TDBCOLA(TDBPlan* aDBPlan) : FPlan(aDBPlan) {}
    TDBCOLA(const TDBCOLA&) = delete;
    TDBCOLA& operator=(const TDBCOLA&) = delete;

    int Method = comUndefined;
    double Rate() const { return FRate; }
    void SetRate(double aValue);
    double EffectiveRate() const { return FEffectiveRate; }
    int Month = dbcmAnniversary;
    bool Prorate = false;
    double CILPercent() const { return FCILPercent; }
    void SetCILPercent(double v) { FCILPercent = v, FEffectiveCILPercent = v * 0.01; }
    double EffectiveCILPercent() const { return FEffectiveCILPercent; }
    double MinPercent() const { return FMinPercent; }
    void SetMinPercent(double v) { FMinPercent = v, FEffectiveMinPercent = v * 0.01; }
    double EffectiveMinPercent() const { return FEffectiveMinPercent; }
    double MaxPercent() const { return FMaxPercent; }
    void SetMaxPercent(double v) { FMaxPercent = v, FEffectiveMaxPercent = v * 0.01; }
    double EffectiveMaxPercent() const { return FEffectiveMaxPercent; }
    double MaxTotalRetireCOLA() const { return FMaxTotalRetireCOLA; }
    void SetMaxTotalRetireCOLA(double v) { FMaxTotalRetireCOLA = v, FEffectiveMaxTotalRetireCOLA = v * 0.01 + 1; }
    double EffectiveMaxTotalRetireCOLA() const { return FEffectiveMaxTotalRetireCOLA; }
    core::Money MaxAnnualBenefitForCOLA() const { return FMaxAnnualBenefitForCOLA; }
    void SetMaxAnnualBenefitForCOLA(core::Money v);
    core::Money MaxMonthlyBenefitForCOLA() const { return FMaxMonthlyBenefitForCOLA; }
    core::Money MaxAnnualIncrease() const { return FMaxAnnualIncrease; }
    void SetMaxAnnualIncrease(core::Money v);
    core::Money MaxMonthlyIncrease() const { return FMaxMonthlyIncrease; }
    bool HasMaxCOLAReduction = false;
    double MaxCOLAReduction = 0;
    bool AllowOverride = false;
    bool ScriptHasCOLA = false;
    int COLAArrayCount() const { return static_cast<int>(FCOLAArray.size()); }
    void SetCOLAArrayCount(int aCount) { FCOLAArray.assign(static_cast<std::size_t>(std::max(aCount, 0)), 1.0); }
    double COLAArrayItem(int aIndex) const;
    void SetCOLAArrayItem(int aIndex, double aValue);
    TCOLARequirements Requirements;
    QString Descrip() const;
    void Assign(const TDBCOLA& o);

private:
    TDBPlan* FPlan;
    double FRate = 0, FEffectiveRate = 1;
    double FCILPercent = 0, FEffectiveCILPercent = 0;
    double FMinPercent = 0, FEffectiveMinPercent = 0;
    double FMaxPercent = 0, FEffectiveMaxPercent = 0;
    double FMaxTotalRetireCOLA = 0, FEffectiveMaxTotalRetireCOLA = 1;
    core::Money FMaxAnnualBenefitForCOLA, FMaxMonthlyBenefitForCOLA, FMaxAnnualIncrease, FMaxMonthlyIncrease;
    std::vector<double> FCOLAArray;
};

struct TDBTerm : public script::TatHostObject<TDBTerm> {
    TDBTerm(TDBPlanTerminology aTermType = TDBPlanTerminology::dbptPrimaryOption, const QString& aTerm = {}, const QString& aAbbr = {})
        : TermType(aTermType), NewTerm(aTerm), NewAbbr(aAbbr)
    {}
    TDBPlanTerminology TermType = TDBPlanTerminology::dbptPrimaryOption;
    QString NewTerm, NewAbbr;
    QString DefaultName() const;
    QString DefaultAbbr() const;
    bool HasAbbr() const { return !DefaultAbbr().isEmpty(); }
};

class TDBTerms : public script::TatHostObject<TDBTerms> {
public:
    explicit TDBTerms(TDBPlan* aDBPlan) : FPlan(aDBPlan) {}
    TDBTerm* Add(TDBPlanTerminology aTermType, const QString& aTerm, const QString& aAbbr);
    void Assign(const TDBTerms& o);
    int Count() const { return static_cast<int>(items_.size()); }
    const TDBTerm& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    QString GetByType(TDBPlanTerminology aTermType) const;
    QString Term(TDBPlanTerminology aTermType) const;
    QString TermAbbr(TDBPlanTerminology aTermType) const;

private:
    const TDBTerm* first(TDBPlanTerminology aTermType) const;
    TDBPlan* FPlan;
    std::vector<std::unique_ptr<TDBTerm>> items_;
};

struct TDBPrintItemCfg : public script::TatHostObject<TDBPrintItemCfg> {
    int PrintOption = prioAutoGeneratedText;
    QString CustomText;
};

struct TDBPrintingCustomItem : public script::TatHostObject<TDBPrintingCustomItem> {
    TDBPrintingCustomItem() = default;
    TDBPrintingCustomItem(int aItemType, int aIndent, const QString& aText) : ItemType(aItemType), Indent(aIndent), Text(aText) {}
    int ID = 0;
    int ItemType = pcitHeader;
    int Indent = 0;
    QString Text;
};

class TDBPrintingCustomItems : public script::TatHostObject<TDBPrintingCustomItems> {
public:
    TDBPrintingCustomItem* Add(int aItemType, int aIndent, const QString& aText);
    void Assign(const TDBPrintingCustomItems& o);
    TDBPrintingCustomItem* ByID(int aID) const;
    bool ItemExists(int aItemType, const QString& aText) const;
    int Count() const { return static_cast<int>(items_.size()); }
    const TDBPrintingCustomItem& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::unique_ptr<TDBPrintingCustomItem>> items_;
};

inline constexpr int kPrintItemCount = 15;

class TDBPrintingCfg : public script::TatHostObject<TDBPrintingCfg> {
public:
    bool Active = false;
    TDBPrintItemCfg& Items(int aItem) { return FItems.at(static_cast<std::size_t>(aItem)); }
    const TDBPrintItemCfg& Items(int aItem) const { return FItems.at(static_cast<std::size_t>(aItem)); }
    TDBPrintingCustomItems CustomItems;
    void Assign(const TDBPrintingCfg& o);

private:
    std::array<TDBPrintItemCfg, kPrintItemCount> FItems;
};

} // namespace qarn::plans
