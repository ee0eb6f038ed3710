// Employer-contribution sentences for reports and plan screens, built from the contribution's
// parameters in English or Spanish, and the custom book "ERContribDescrip" that hands them out.
#pragma once

#include "core/contrib_tiers.h"
#include "core/er_contrib_phrases.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::core {

inline constexpr int DefaultLanguageID = 16;
inline constexpr int SpanishLanguageID = 13;

// A code-built book of computed wording; its language is set by whoever hands it out.
class TCustomBook {
public:
    virtual ~TCustomBook() = default;
    virtual QString Name() const = 0;
    int Language() const { return FLanguage; }
    void SetLanguage(int aLanguage) { FLanguage = aLanguage; }

private:
    int FLanguage = DefaultLanguageID;
};

// A profit-sharing rate (percent) of one employee class.
struct TERProfitSharingClass {
    QString Name;
    double Percent = 0.0;
};

// Amounts in dollars, rates in percent unless said otherwise; tiers are not owned.
struct TERContribParams {
    double aPercent = 0;
    double aDollarContrib = 0;
    double aMatchPercent = 0;
    double aMaxMatchPercent = 0;
    double aMaxMatchDollar = 0;
    double aConditionalEEMin = 0;
    double aConditionalERContrib = 0;
    double aProfitSharing = 0;
    double aProfitSharingMaxDollar = 0;
    TDCERProfitSharingSSIMethod aProfitSharingSSOption = TDCERProfitSharingSSIMethod::depsssimNone;
    double aProfitSharingSSCustom = 0;
    const std::vector<TERProfitSharingClass>* aProfitSharingClasses = nullptr;
    TEmployerDollarContribFreq aDollarContribFreq = TEmployerDollarContribFreq::edcfNone;
    TEmployerTierMethod aTierMethod = TEmployerTierMethod::etmNone;
    const TContribTiers* aTiers = nullptr;
    bool aHasRoth = false;
    double aRothMatchPercent = 0;
    double aRothMaxPercent = 0;
    double aRothMaxDollar = 0;
    double aAggregateLimit = 0;
    bool aRothTieredMatching = false;
    const TContribTiers* aRothTiers = nullptr;
    bool aRothMatchesWithPreTax = false;
    double aCustomERAnnualLimit = 0;
    double aPlanWaitYears = 0;
    TDCERDepositTiming aERDepositTiming = TDCERDepositTiming::dedtWithDeposit;
    bool aSSWBActive = false;
    double aSSWBPercentBelow = 0;
    double aSSWBPercentAbove = 0;
};

class TERContribBase {
public:
    virtual ~TERContribBase() = default;
    virtual QString YearsOfEmploymentPhrase(double aYears) const = 0;
    virtual QString MatchPhrase(double aMatchPercent, double aMaxMatchPercent, double aMaxMatchDollar) const = 0;
    // May set capitalStart when the phrase itself begins the sentence.
    virtual QString TierPhrase(bool otherClauses, bool& capitalStart, const TContribTiers* aTiers,
                               TEmployerTierMethod aTierMethod) const = 0;
    virtual QString JoinClauses(const QStringList& clauses) const = 0;
    virtual QString NoERContrib() const = 0;
    // Empty when there is no employer contribution (callers then show NoERContrib).
    virtual QString GetERContribDescription(const TERContribParams& p) const = 0;
};

// The wording over a phrase book; the English and Spanish classes choose their book.
class TERContribWording : public TERContribBase {
public:
    explicit TERContribWording(const TERContribPhraseBook& book) : book_(book) {}
    QString YearsOfEmploymentPhrase(double aYears) const override;
    QString MatchPhrase(double aMatchPercent, double aMaxMatchPercent, double aMaxMatchDollar) const override;
    QString TierPhrase(bool otherClauses, bool& capitalStart, const TContribTiers* aTiers, TEmployerTierMethod aTierMethod) const override;
    QString JoinClauses(const QStringList& clauses) const override;
    QString NoERContrib() const override;
    QString GetERContribDescription(const TERContribParams& p) const override;

private:
    QString phrase(TERPhrase key) const { return book_.Phrase(key); }
    QString bandPhrase(const TContribTiers& tiers, TEmployerTierMethod method) const;
    QString yosMatchingPhrase(bool otherClauses, bool& capitalStart, const TContribTiers& tiers) const;
    QString classPhrase(const std::vector<TERProfitSharingClass>& classes) const;

    const TERContribPhraseBook& book_;
};

class TERContribEnglish : public TERContribWording {
public:
    TERContribEnglish() : TERContribWording(EnglishERContribPhrases()) {}
};

class TERContribSpanish : public TERContribWording {
public:
    TERContribSpanish() : TERContribWording(SpanishERContribPhrases()) {}
};

// The custom book "ERContribDescrip": Spanish for language 13, English otherwise.
class TERContribBook : public TCustomBook {
public:
    QString Name() const override { return QStringLiteral("ERContribDescrip"); }
    QString GetERContribDescription(const TERContribParams& p) const;
    QString NoERContrib() const;
    const TERContribBase& Wording() const;

private:
    TERContribEnglish FEnglishER;
    TERContribSpanish FSpanishER;
};

} // namespace qarn::core
