// Risk profiles: for each profile and each number of years to retirement, the model portfolio
// the client holds, the choice of profiles for a score, and the rate-of-return texts.
#pragma once

#include "core/integer_list.h"
#include "core/string_list.h"
#include "engine/asset_allocation/aa_portfolios.h"

namespace qarn::engine::asset_allocation {

// One grid cell of a profile; the portfolio belongs to the questionnaire.
class TAARiskPorfolioYearsOutPortfolio {
public:
    TAARiskPorfolioYearsOutPortfolio(int aYearsOut, TAAPortfolio* aPortfolio) : FYearsOut(aYearsOut), FPortfolio(aPortfolio) {}
    int YearsOut() const { return FYearsOut; }
    TAAPortfolio* Portfolio() const { return FPortfolio; }

private:
    int FYearsOut;
    TAAPortfolio* FPortfolio;
};

// The cells of a profile in the grid's column order (retirement column first, ascending).
class TAASRiskProfileYearsOutPortfolios {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TAARiskPorfolioYearsOutPortfolio* operator[](int aIdx) const { return FItems.at(static_cast<std::size_t>(aIdx)).get(); }
    int Add(std::unique_ptr<TAARiskPorfolioYearsOutPortfolio> aItem);
    TAARiskPorfolioYearsOutPortfolio* Add(int aYears, TAAPortfolio* aPortfolio);
    void Clear() { FItems.clear(); }

    TAAPortfolio* GetByYearsOut(int aYearsOut) const;
    QString GetPreRetireRORDescrip(double aYearsOut) const;
    QString GetRetireRORDesrip(double aYearsOut) const;

private:
    std::vector<std::unique_ptr<TAARiskPorfolioYearsOutPortfolio>> FItems;
};

class TAARiskProfile : public TAASortable {
public:
    TAARiskProfile() = default;
    TAARiskProfile(TAAPortfolios* aPortfolios, int aID, const QString& aName, bool aDefault)
        : ID(aID), Name(aName), FPortfolios(aPortfolios), FDefaultProfile(aDefault)
    {}

    // Also empties the portfolio list the profile refers to.
    void Clear();
    void Assign(const TAARiskProfile& aRP);
    QString PreRetireRORDescrip(double aYearsOut) const;
    QString RetireRORDescrip(double aYearsOut) const;

    TAAPortfolios* Portfolios() const { return FPortfolios; }
    TAASRiskProfileYearsOutPortfolios& Profiles() { return FProfiles; }
    const TAASRiskProfileYearsOutPortfolios& Profiles() const { return FProfiles; }
    bool DefaultProfile() const { return FDefaultProfile; }
    void SetDefaultProfile(bool aValue) { FDefaultProfile = aValue; }
    bool OwnsPortfolios() const { return FOwnedPortfolios != nullptr; }

    int ID = 0;
    QString Name;

private:
    TAAPortfolios* FPortfolios = nullptr;
    std::unique_ptr<TAAPortfolios> FOwnedPortfolios;
    TAASRiskProfileYearsOutPortfolios FProfiles;
    bool FDefaultProfile = false;
};

class TAARiskProfiles : public TASSortableList<TAARiskProfile> {
public:
    explicit TAARiskProfiles(TAAPortfolios* aPortfolios) : FPortfolios(aPortfolios) {}

    int Add(std::unique_ptr<TAARiskProfile> aProfile) { return append(std::move(aProfile)); }
    TAARiskProfile* Add(int aID, const QString& aName, int aSortOrder, bool aDefault);
    TAARiskProfile* GetByID(int aID) const;
    bool GetIDExists(int aID) const { return GetByID(aID) != nullptr; }
    int DefaultID() const;
    // Adds the names of the profiles that suit the first score at that many years out, each
    // with its ID as the line's object (see ProfileIDOfLine).
    void GetRiskProfiles(core::StringList& aStrs, int aYearsOut, double aScore1, double aScore2) const;

    TAAPortfolios* Portfolios() const { return FPortfolios; }
    bool Active = false;
    core::TIntegerList YearsOut;

private:
    TAAPortfolios* FPortfolios;
};

// The profile ID attached to a line of GetRiskProfiles.
int ProfileIDOfLine(const core::StringList& aStrs, int aIdx);

} // namespace qarn::engine::asset_allocation
