// The 457 history of the maximum-allowable-contribution calculator: one row per prior year with
// its limit, compensation and contribution, summed into the unused deferrals of the double-up,
// and its stored text form.
#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

namespace qarn::calculators::mac {

class TMEA457HistoricComp {
public:
    TMEA457HistoricComp(int aYear, double aContrib, double aComp, double aLimit)
        : Year(aYear), Comp(aComp), Contrib(aContrib), limit_(aLimit)
    {}
    int Year;
    double Comp;
    double Contrib;
    double Limit() const { return limit_; }
    // The year's room (up to 2001 also 25 % of compensation) less the contribution, whole dollars.
    double Unused() const;

private:
    double limit_;
};

class TMEA457HistoricComps {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TMEA457HistoricComp& operator[](int aIndex) { return items_.at(aIndex); }
    const TMEA457HistoricComp& operator[](int aIndex) const { return items_.at(aIndex); }
    TMEA457HistoricComp& Add(int aYear, double aContrib, double aComp, double aLimit);
    int IndexOfYear(int aYear) const;
    void CheckYearList();
    void LoadFromStream(int aFirstYear, int aLastYear, const QByteArray& aStream);
    QByteArray SaveToStream() const;

    int Firstyear() const { return firstYear_; }
    // Raised to 1997 when set below it.
    void SetFirstyear(int aYear);
    int MEACalcyear() const { return calcYear_; }
    void SetMEACalcyear(int aYear);
    double TotalUnusedContrib() const;
    std::function<void(TMEA457HistoricComps&)> OnChanged;

private:
    void changed();
    int firstYear_ = 0;
    int calcYear_ = 0;
    std::vector<TMEA457HistoricComp> items_;
};

} // namespace qarn::calculators::mac
