// The phrases from which employer-contribution sentences are built, behind a small phrase-book
// interface; English and Spanish are code-built books, a database-backed book can replace them.
#pragma once

#include <QString>

namespace qarn::core {

enum class TERPhrase {
    PercentOfPay,
    FreqPerPaycheck,
    FreqPerMonth,
    FreqLastOfQuarter,
    FreqLastOfYear,
    FreqUnknown,
    DollarContrib,
    Conditional,
    ProfitSharing,
    ProfitSharingSSWB,
    ProfitSharingMax,
    SSWB,
    Subject,
    RothWithPreTaxLead,
    RothWithPreTaxTail,
    RothSubject,
    AggregateLimit,
    AnnualLimit,
    DepositLastOfYear,
    DepositLastOfQuarter,
    AYear,
    Years,
    PlanWait,
    JoinLast,
    JoinNext,
    JoinFirst,
    JoinNumber,
    JoinEnd,
    MatchPrefix,
    Match,
    MatchLimit,
    ClassOne,
    ClassMany,
    ClassAnd,
    ClassComma,
    ClassItem,
    TierMatches,
    TierContributes,
    TierLabel,
    SalaryFirst,
    SalaryMiddle,
    SalaryLastOpen,
    SalaryLastClosed,
    AgeFirst,
    AgeMiddle,
    AgeLastOpen,
    AgeLastClosed,
    YOSFirstOneYear,
    YOSFirst,
    YOSMiddle,
    YOSLastOpen,
    YOSLastClosed,
    MatchingFirst,
    MatchingMiddle,
    MatchingLastClosed,
    GroupFirstYear,
    GroupFirstYears,
    GroupMiddle,
    GroupLast,
    GroupForLower,
    GroupForUpper,
    GroupEmployerMatches,
    GroupNone,
    GroupNoneUpTo,
    GroupTierFirst,
    GroupAnd,
    GroupComma,
    GroupNext,
    YearsOfEmployment,
    YearsOfEmploymentOne,
    NoContribution,
    ResultLabel,
    Count
};

class TERContribPhraseBook {
public:
    virtual ~TERContribPhraseBook() = default;
    virtual QString Phrase(TERPhrase key) const = 0;
    // Whether the book words profit-sharing rates by employee class.
    virtual bool HasClassPhrases() const = 0;
};

const TERContribPhraseBook& EnglishERContribPhrases();
const TERContribPhraseBook& SpanishERContribPhrases();

} // namespace qarn::core
