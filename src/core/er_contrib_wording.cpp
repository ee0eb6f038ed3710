// Employer-contribution sentences.
#include "core/er_contrib_wording.h"

#include "core/diagnostic_log.h"
#include "core/format.h"
#include "core/number_text.h"

#include <cmath>

namespace qarn::core {

namespace {

QString P(double x) { return TrimmedPercent(x, 4); }

QString N(double x) { return TrimmedValue(x, 4); }

QString Z(double x) { return TrimTrailingZeros(Format(QStringLiteral("%.4f"), {x})); }

QString M(double x) { return Format(QStringLiteral("%.0m"), {x}); }

bool sameTierHigh(double a, double b) { return std::fabs(a - b) <= 0.0001; }

} // namespace

QString TERContribWording::YearsOfEmploymentPhrase(double aYears) const
{
    if (aYears == 1.0)
        return Format(phrase(TERPhrase::YearsOfEmployment), {phrase(TERPhrase::YearsOfEmploymentOne), QString()});
    return Format(phrase(TERPhrase::YearsOfEmployment), {N(aYears), QStringLiteral("s")});
}

QString TERContribWording::MatchPhrase(double aMatchPercent, double aMaxMatchPercent, double aMaxMatchDollar) const
{
    const QString prefix = aMatchPercent > 0 && aMaxMatchPercent > 0 ? Format(phrase(TERPhrase::MatchPrefix), {P(aMaxMatchPercent)})
                                                                     : QString();
    QString text = Format(phrase(TERPhrase::Match), {P(aMatchPercent), prefix});
    if (aMaxMatchDollar > 0)
        text = Format(phrase(TERPhrase::MatchLimit), {text, aMaxMatchDollar});
    return text;
}

QString TERContribWording::JoinClauses(const QStringList& clauses) const
{
    if (clauses.isEmpty())
        return QString();
    const qsizetype n = clauses.size();
    QString text = n > 2 ? phrase(TERPhrase::JoinFirst) : QString();
    text += clauses.front();
    for (qsizetype i = 1; i < n; ++i) {
        text += i == n - 1 ? phrase(TERPhrase::JoinLast) : phrase(TERPhrase::JoinNext);
        if (n > 2)
            text = Format(phrase(TERPhrase::JoinNumber), {text, static_cast<int>(i + 1)});
        text += clauses[i];
    }
    return text + phrase(TERPhrase::JoinEnd);
}

QString TERContribWording::NoERContrib() const { return phrase(TERPhrase::NoContribution); }

QString TERContribWording::classPhrase(const std::vector<TERProfitSharingClass>& classes) const
{
    if (classes.empty() || !book_.HasClassPhrases())
        return QString();
    if (classes.size() == 1)
        return Format(phrase(TERPhrase::ClassOne), {classes.front().Percent, classes.front().Name});
    QString text = phrase(TERPhrase::ClassMany);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (i == classes.size() - 1)
            text += phrase(TERPhrase::ClassAnd);
        else if (i > 0)
            text += phrase(TERPhrase::ClassComma);
        text += Format(phrase(TERPhrase::ClassItem), {classes[i].Percent, classes[i].Name});
    }
    return text;
}

QString TERContribWording::bandPhrase(const TContribTiers& tiers, TEmployerTierMethod method) const
{
    QString text = phrase(method == TEmployerTierMethod::etmPercentMatching ? TERPhrase::TierMatches : TERPhrase::TierContributes);
    const int count = tiers.Count();
    const auto highText = [&](const TContribTier& tier) {
        switch (method) {
        case TEmployerTierMethod::etmSalary: return M(tier.High());
        case TEmployerTierMethod::etmAge: return TrimTrailingZeros(Format(QStringLiteral("%.2f"), {tier.High()}));
        case TEmployerTierMethod::etmYOS: return Z(tier.High());
        default: return Z(100.0 * tier.High());
        }
    };
    struct Forms {
        TERPhrase first, middle, lastOpen, lastClosed;
    };
    Forms forms{};
    switch (method) {
    case TEmployerTierMethod::etmSalary:
        forms = {TERPhrase::SalaryFirst, TERPhrase::SalaryMiddle, TERPhrase::SalaryLastOpen, TERPhrase::SalaryLastClosed};
        break;
    case TEmployerTierMethod::etmAge:
        forms = {TERPhrase::AgeFirst, TERPhrase::AgeMiddle, TERPhrase::AgeLastOpen, TERPhrase::AgeLastClosed};
        break;
    case TEmployerTierMethod::etmYOS:
        forms = {TERPhrase::YOSFirst, TERPhrase::YOSMiddle, TERPhrase::YOSLastOpen, TERPhrase::YOSLastClosed};
        break;
    default:
        forms = {TERPhrase::MatchingFirst, TERPhrase::MatchingMiddle, TERPhrase::MatchingLastClosed, TERPhrase::MatchingLastClosed};
        break;
    }
    for (int i = 0; i < count; ++i) {
        const TContribTier& tier = *tiers.Items(i);
        const QString rate = Z(100.0 * tier.Percent());
        const QString label = count >= 3 ? Format(phrase(TERPhrase::TierLabel), {QString(QChar(char16_t(u'a' + i)))}) : QString();
        const QString high = highText(tier);
        const QString previousHigh = i > 0 ? highText(*tiers.Items(i - 1)) : QString();
        if (i == 0) {
            if (method == TEmployerTierMethod::etmYOS && tier.High() == 1.0)
                text += Format(phrase(TERPhrase::YOSFirstOneYear), {label, rate});
            else
                text += Format(phrase(forms.first), {label, rate, high});
        } else if (i < count - 1) {
            text += Format(phrase(forms.middle), {label, rate, previousHigh, high});
        } else {
            const bool open = method == TEmployerTierMethod::etmYOS               ? tier.High() > 75 || tier.High() < 0
                              : method == TEmployerTierMethod::etmPercentMatching ? false
                                                                                  : tier.High() < 0;
            if (open)
                text += Format(phrase(forms.lastOpen), {label, rate, previousHigh});
            else
                text += Format(phrase(forms.lastClosed), {label, rate, previousHigh, high});
        }
    }
    return text;
}

QString TERContribWording::yosMatchingPhrase(bool otherClauses, bool& capitalStart, const TContribTiers& tiers) const
{
    const int groups = tiers.GetHighCount();
    QString text;
    int index = 0;
    double previousGroupHigh = 0.0;
    for (int group = 0; group < groups; ++group) {
        const double groupHigh = tiers.Items(index)->High();
        const QString years = N(groupHigh);
        const QString previousYears = N(previousGroupHigh);
        if (groups > 1) {
            if (group == 0) {
                QString lead;
                if (otherClauses) {
                    lead = phrase(TERPhrase::GroupForLower);
                } else {
                    lead = phrase(TERPhrase::GroupForUpper);
                    capitalStart = true;
                }
                text = groupHigh == 1.0 ? Format(phrase(TERPhrase::GroupFirstYear), {lead})
                                        : Format(phrase(TERPhrase::GroupFirstYears), {lead, years});
            } else if (group < groups - 1) {
                text = Format(phrase(TERPhrase::GroupMiddle), {text, previousYears, years});
            } else {
                text = Format(phrase(TERPhrase::GroupLast), {text, previousYears});
            }
        }
        text += groups == 1 ? phrase(TERPhrase::TierMatches) : phrase(TERPhrase::GroupEmployerMatches);

        int end = index;
        while (end < tiers.Count() && sameTierHigh(tiers.Items(end)->High(), groupHigh))
            ++end;
        for (int k = index; k < end; ++k) {
            const TContribTier& tier = *tiers.Items(k);
            const QString rate = P(100.0 * tier.Percent());
            if (k == index) {
                if (tier.Percent() > 0) {
                    text = Format(phrase(TERPhrase::GroupTierFirst), {text, rate, P(100.0 * tier.MaxPercent())});
                } else {
                    QString none = phrase(TERPhrase::GroupNone);
                    const bool lastOfList = k == tiers.Count() - 1;
                    if (tier.MaxPercent() > 0 && (lastOfList || sameTierHigh(tiers.Items(k + 1)->High(), tier.High())))
                        none = Format(phrase(TERPhrase::GroupNoneUpTo), {none, P(100.0 * tier.MaxPercent())});
                    text += none;
                }
            } else {
                text += k == end - 1 ? phrase(TERPhrase::GroupAnd) : phrase(TERPhrase::GroupComma);
                const double step = tier.MaxPercent() - tiers.Items(k - 1)->MaxPercent();
                text = Format(phrase(TERPhrase::GroupNext), {text, rate, P(100.0 * step)});
            }
        }
        previousGroupHigh = groupHigh;
        index = end;
    }
    return text;
}

QString TERContribWording::TierPhrase(bool otherClauses, bool& capitalStart, const TContribTiers* aTiers,
                                      TEmployerTierMethod aTierMethod) const
{
    if (aTierMethod == TEmployerTierMethod::etmNone || !aTiers || aTiers->IsEmpty())
        return QString();
    if (aTierMethod == TEmployerTierMethod::etmYOSPercentMatching)
        return yosMatchingPhrase(otherClauses, capitalStart, *aTiers);
    return bandPhrase(*aTiers, aTierMethod);
}

QString TERContribWording::GetERContribDescription(const TERContribParams& p) const
{
    QStringList clauses;
    if (p.aPercent > 0)
        clauses << Format(phrase(TERPhrase::PercentOfPay), {P(p.aPercent)});
    if (p.aDollarContrib > 0 && p.aDollarContribFreq != TEmployerDollarContribFreq::edcfNone) {
        TERPhrase freq = TERPhrase::FreqUnknown;
        switch (p.aDollarContribFreq) {
        case TEmployerDollarContribFreq::edcfAllChecks: freq = TERPhrase::FreqPerPaycheck; break;
        case TEmployerDollarContribFreq::edcfLastOfMonth: freq = TERPhrase::FreqPerMonth; break;
        case TEmployerDollarContribFreq::edcfLastOfQuarter: freq = TERPhrase::FreqLastOfQuarter; break;
        case TEmployerDollarContribFreq::edcfLastOfYear: freq = TERPhrase::FreqLastOfYear; break;
        default: break;
        }
        clauses << Format(phrase(TERPhrase::DollarContrib), {p.aDollarContrib, phrase(freq)});
    }
    if (p.aMatchPercent > 0)
        clauses << MatchPhrase(p.aMatchPercent, p.aMaxMatchPercent, p.aMaxMatchDollar);
    if (p.aConditionalEEMin > 0 && p.aConditionalERContrib > 0)
        clauses << Format(phrase(TERPhrase::Conditional), {P(p.aConditionalERContrib), P(p.aConditionalEEMin)});
    if (p.aProfitSharing > 0) {
        QString sharing = Format(phrase(TERPhrase::ProfitSharing), {Z(p.aProfitSharing)});
        if (p.aProfitSharingSSOption != TDCERProfitSharingSSIMethod::depsssimNone) {
            const double above = p.aProfitSharingSSOption == TDCERProfitSharingSSIMethod::depsssimDouble
                                     ? std::min(p.aProfitSharing + 5.7, 2.0 * p.aProfitSharing)
                                     : p.aProfitSharing + p.aProfitSharingSSCustom;
            sharing = Format(phrase(TERPhrase::ProfitSharingSSWB), {sharing, above});
        }
        if (p.aProfitSharingMaxDollar > 0)
            sharing = Format(phrase(TERPhrase::ProfitSharingMax), {sharing, p.aProfitSharingMaxDollar});
        clauses << sharing;
    }
    if (p.aSSWBActive)
        clauses << Format(phrase(TERPhrase::SSWB), {p.aSSWBPercentBelow, p.aSSWBPercentAbove});
    if (p.aProfitSharingClasses) {
        const QString classes = classPhrase(*p.aProfitSharingClasses);
        if (!classes.isEmpty())
            clauses << classes;
    }
    bool capitalStart = false;
    const QString tiers = TierPhrase(!clauses.isEmpty(), capitalStart, p.aTiers, p.aTierMethod);
    if (!tiers.isEmpty())
        clauses << tiers;

    QString description;
    if (!clauses.isEmpty())
        description = capitalStart ? JoinClauses(clauses) : phrase(TERPhrase::Subject) + JoinClauses(clauses);

    if (p.aHasRoth) {
        QStringList roth;
        if (p.aRothMatchPercent > 0)
            roth << MatchPhrase(p.aRothMatchPercent, p.aRothMaxPercent, p.aRothMaxDollar);
        if (p.aRothTieredMatching && p.aRothTiers && !p.aRothTiers->IsEmpty()) {
            bool unused = false;
            const QString rothTiers = TierPhrase(!roth.isEmpty(), unused, p.aRothTiers, TEmployerTierMethod::etmPercentMatching);
            if (!rothTiers.isEmpty())
                roth << rothTiers;
        }
        if (p.aRothMatchesWithPreTax)
            description = (description + phrase(TERPhrase::RothWithPreTaxLead) + phrase(TERPhrase::RothWithPreTaxTail)).trimmed();
        else if (!roth.isEmpty())
            description = (description + phrase(TERPhrase::RothSubject) + JoinClauses(roth)).trimmed();
        if ((p.aRothMatchesWithPreTax || !roth.isEmpty()) && p.aAggregateLimit > 0)
            description = Format(phrase(TERPhrase::AggregateLimit), {description, P(p.aAggregateLimit)});
    }
    if (p.aCustomERAnnualLimit > 0)
        description = Format(phrase(TERPhrase::AnnualLimit), {description, p.aCustomERAnnualLimit});
    if (p.aERDepositTiming == TDCERDepositTiming::dedtLastContribOfYear)
        description = Format(phrase(TERPhrase::DepositLastOfYear), {description});
    else if (p.aERDepositTiming == TDCERDepositTiming::dedtLastContribOfQuarter)
        description = Format(phrase(TERPhrase::DepositLastOfQuarter), {description});
    if (p.aPlanWaitYears > 0) {
        const QString years = p.aPlanWaitYears == 1.0 ? phrase(TERPhrase::AYear) : N(p.aPlanWaitYears) + phrase(TERPhrase::Years);
        description = Format(phrase(TERPhrase::PlanWait), {description, years});
    }
    DebugMessage(QStringLiteral("ERContribDescrip"), 0x1FFFFFFF, phrase(TERPhrase::ResultLabel) + QStringLiteral(": ") + description);
    return description;
}

const TERContribBase& TERContribBook::Wording() const
{
    if (Language() == SpanishLanguageID)
        return FSpanishER;
    return FEnglishER;
}

QString TERContribBook::GetERContribDescription(const TERContribParams& p) const { return Wording().GetERContribDescription(p); }

QString TERContribBook::NoERContrib() const { return Wording().NoERContrib(); }

} // namespace qarn::core
