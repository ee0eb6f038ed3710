// Defined-contribution fund types: each answers its limits without an instance (one constant object
// per type stands in for the class reference), and the registry of the types users pick from.
#pragma once

#include "core/money.h"
#include "core/string_list.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <vector>

namespace qarn::plans {

class TBaseRetireFundType;
using TBaseRetireFundTypeClass = const TBaseRetireFundType*;

class TBaseRetireFundType {
public:
    virtual ~TBaseRetireFundType() = default;
    virtual int ID() const = 0;
    virtual QString FundName() const = 0;
    virtual TDCFundType FundType() const = 0;
    virtual bool Custom() const { return false; }
    virtual bool SupportsRoth() const { return false; }
    virtual bool DefaultFundClass() const { return false; }
    virtual bool SupportsLoans() const { return false; }
    virtual bool AllowedAsERAct() const { return true; }
    virtual bool RequiresEOYAge() const { return false; }
    virtual quint16 ContribLimitYear() const { return 2026; }
    virtual bool EEContribBasedOnAge() const { return false; }
    virtual bool SupportsStrechIRA() const { return false; }
    virtual bool AllowEEContrib() const { return true; }
    virtual core::Money AnnualEEContribLimit() const;
    virtual core::Money AnnualEECatchup() const;
    virtual core::Money AnnualEEHigherCatchUpMinDollar() const;
    virtual double AnnualEEHigherCatchUpMinPercentOfBase() const { return 150; }
    // No standard type stops contributions at the RMD age: the age limit of traditional IRAs was
    // repealed from 2020 (SECURE Act s.107) and SEP and SIMPLE IRAs never had one; custom limits may.
    virtual bool ContribsStopAtRMDAge() const { return false; }
    virtual core::Money MaxActValue() const { return core::Money::fromUnits(-1); }
    virtual bool AllowERContrib() const { return true; }
    virtual core::Money ERContribLimit(int aEOYAge) const { return core::Money::fromUnits(-1); }
    virtual core::Money AnnualTotalContribLimit(int aEOYAge) const;
    // The catch-up of a participant 60 to 63 at the end of the year (IRC 414(v)(2)(E)); nothing
    // where the type has no catch-up or its limit year is before 2025.
    core::Money AnnualEEAge60To63Catchup() const;
    // The limits in a sentence; with the participant's age at the end of the year (-1: none known)
    // it names the catch-up that applies at that age, without one both catch-ups.
    QString Description(int aEOYAge = -1) const;
    static QString Description(bool aAllowEE, bool aEEAgeBased, bool aAllowER, int aContribLimitYear, core::Money aAnnualEELimit,
                               core::Money aAnnualEECatchup, core::Money aAnnualContribLimit, core::Money aAge60To63Catchup = {},
                               int aEOYAge = -1);
    // A high-income participant's catch-up must be Roth where the type offers Roth.
    bool HighIncomeLimitsPreTaxContribToBasic() const { return SupportsRoth(); }
};

#define QARN_FUND_TYPE_CLASS(T)                                                                                                            \
    static const T& Class()                                                                                                                \
    {                                                                                                                                      \
        static const T instance;                                                                                                           \
        return instance;                                                                                                                   \
    }

class T403bBaseFund : public TBaseRetireFundType {
public:
    bool SupportsRoth() const override { return true; }
    bool SupportsLoans() const override { return true; }
};

class TTSAFund : public T403bBaseFund {
public:
    QARN_FUND_TYPE_CLASS(TTSAFund)
    int ID() const override { return 0; }
    QString FundName() const override { return QStringLiteral("TSA"); }
    TDCFundType FundType() const override { return TDCFundType::dcftTSA; }
    bool DefaultFundClass() const override { return true; }
};

class T403bFund : public T403bBaseFund {
public:
    QARN_FUND_TYPE_CLASS(T403bFund)
    int ID() const override { return 0; }
    QString FundName() const override { return QStringLiteral("403(b)"); }
    TDCFundType FundType() const override { return TDCFundType::dcft403b; }
    bool SupportsStrechIRA() const override { return true; }
};

class T403b7Fund : public T403bBaseFund {
public:
    QARN_FUND_TYPE_CLASS(T403b7Fund)
    int ID() const override { return 5; }
    QString FundName() const override { return QStringLiteral("403(b)(7)"); }
    TDCFundType FundType() const override { return TDCFundType::dcft403b7; }
    bool SupportsLoans() const override { return false; }
};

class TTDAFund : public T403bBaseFund {
public:
    QARN_FUND_TYPE_CLASS(TTDAFund)
    int ID() const override { return 3; }
    QString FundName() const override { return QStringLiteral("Other"); }
    TDCFundType FundType() const override { return TDCFundType::dcftTDA; }
};

class T401kFund : public TBaseRetireFundType {
public:
    QARN_FUND_TYPE_CLASS(T401kFund)
    int ID() const override { return 2; }
    QString FundName() const override { return QStringLiteral("401(k)"); }
    TDCFundType FundType() const override { return TDCFundType::dcft401k; }
    bool SupportsRoth() const override { return true; }
    bool SupportsStrechIRA() const override { return true; }
    bool SupportsLoans() const override { return true; }
};

class T457Fund : public TBaseRetireFundType {
public:
    QARN_FUND_TYPE_CLASS(T457Fund)
    int ID() const override { return 1; }
    QString FundName() const override { return QStringLiteral("457(b)"); }
    TDCFundType FundType() const override { return TDCFundType::dcft457; }
    bool SupportsRoth() const override { return true; }
    bool SupportsStrechIRA() const override { return true; }
    bool SupportsLoans() const override { return true; }
};

class TSEPIRAFund : public TBaseRetireFundType {
public:
    QARN_FUND_TYPE_CLASS(TSEPIRAFund)
    int ID() const override { return 3; }
    QString FundName() const override { return QStringLiteral("SEP IRA"); }
    TDCFundType FundType() const override { return TDCFundType::dcftSEP_IRA; }
    bool SupportsRoth() const override { return true; }
    core::Money AnnualEEContribLimit() const override;
    core::Money AnnualTotalContribLimit(int aEOYAge) const override { return AnnualEEContribLimit(); }
    core::Money AnnualEECatchup() const override { return core::Money(); }
    core::Money AnnualEEHigherCatchUpMinDollar() const override { return core::Money(); }
    double AnnualEEHigherCatchUpMinPercentOfBase() const override { return 0; }
};

class TSimpleIRA : public TBaseRetireFundType {
public:
    QARN_FUND_TYPE_CLASS(TSimpleIRA)
    int ID() const override { return 8; }
    QString FundName() const override { return QStringLiteral("SIMPLE IRA"); }
    TDCFundType FundType() const override { return TDCFundType::dcftSimpleIRA; }
    bool SupportsRoth() const override { return true; }
    core::Money AnnualEEContribLimit() const override;
    core::Money AnnualEECatchup() const override;
    core::Money AnnualEEHigherCatchUpMinDollar() const override;
    core::Money AnnualTotalContribLimit(int aEOYAge) const override { return core::Money(); }
};

class TIRAFund : public TBaseRetireFundType {
public:
    QARN_FUND_TYPE_CLASS(TIRAFund)
    int ID() const override { return 9; }
    QString FundName() const override { return QStringLiteral("IRA"); }
    TDCFundType FundType() const override { return TDCFundType::dcftIRA; }
    bool SupportsRoth() const override { return true; }
    bool SupportsStrechIRA() const override { return true; }
    bool AllowedAsERAct() const override { return false; }
    bool AllowERContrib() const override { return false; }
    core::Money AnnualEEContribLimit() const override;
    core::Money AnnualEECatchup() const override;
    core::Money AnnualEEHigherCatchUpMinDollar() const override { return core::Money(); }
    double AnnualEEHigherCatchUpMinPercentOfBase() const override { return 0; }
    core::Money AnnualTotalContribLimit(int aEOYAge) const override { return core::Money(); }
};

class TTSPFundLimits : public TBaseRetireFundType {
public:
    QARN_FUND_TYPE_CLASS(TTSPFundLimits)
    int ID() const override { return 7; }
    QString FundName() const override { return QStringLiteral("TSP"); }
    TDCFundType FundType() const override { return TDCFundType::dcftTSP; }
    bool SupportsRoth() const override { return true; }
    bool SupportsStrechIRA() const override { return true; }
};

class TCustomFund : public TBaseRetireFundType {
public:
    QARN_FUND_TYPE_CLASS(TCustomFund)
    int ID() const override { return 10000; }
    QString FundName() const override { return QStringLiteral("Custom Plan"); }
    TDCFundType FundType() const override { return TDCFundType::dcftCustom; }
    bool Custom() const override { return true; }
};

class TRetireFundTypeClasses : public script::TatHostObject<TRetireFundTypeClasses> {
public:
    // Appends and sorts by FundName (ordinal, case-sensitive).
    void RegisterClasses(const std::vector<TBaseRetireFundTypeClass>& aFundClasses);
    int Count() const { return static_cast<int>(FItems.size()); }
    TBaseRetireFundTypeClass Items(int i) const { return FItems[i]; }
    TBaseRetireFundTypeClass GetByID(int aID) const;
    TBaseRetireFundTypeClass GetFundByID(int aID) const { return GetByID(aID); }
    int GetIdxByID(int aID) const;
    int GetIdxByName(const QString& aName) const;
    // The first class's ID when no name matches.
    int GetIDByName(const QString& aName) const;
    TBaseRetireFundTypeClass GetByType(TDCFundType aType) const;
    TBaseRetireFundTypeClass DefaultFundClass() const;
    void GetFundTypes(bool aIncludeCustom, core::StringList& aStrs, EnumSet<TDCFundType> aExcludeTypes = {}) const;

private:
    std::vector<TBaseRetireFundTypeClass> FItems;
};

// The program's registry: 403(b), 401(k), 457(b), Other, IRA and Custom Plan.
TRetireFundTypeClasses& RetireFunds();

} // namespace qarn::plans
