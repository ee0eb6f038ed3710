// The claiming engine: generates every distinct claiming scenario of a client and spouse on a
// grid of claiming dates (with divorced-spouse and widow(er) scenarios), calculates them, finds the
// highest-income one, runs the quick-select strategies and keeps the scenarios chosen for saving.
#pragma once

#include "socialsecurity/ss_quick_select.h"
#include "socialsecurity/ss_scenarios.h"

#include <atomic>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace qarn::socialsecurity {

class TSocialSecurityCalcs {
public:
    explicit TSocialSecurityCalcs(TSocialSecurityData* aData);
    virtual ~TSocialSecurityCalcs();
    TSocialSecurityCalcs(const TSocialSecurityCalcs&) = delete;
    TSocialSecurityCalcs& operator=(const TSocialSecurityCalcs&) = delete;

    // Generates and calculates everything on the calling thread.
    virtual void Calculate();
    void SaveGeneratedScenarios();
    void UpdateScenarioAnalysis();
    void UpdateQuickSelectScenarios();
    void ApplySavedIDs();

    TSSQuickSelectManager& QuickSelectManager() { return quickSelect_; }
    TSSGenScenarios& GeneratedScenarios() { return *generated_; }
    TSSScenarios& SavedScenarios1() { return *saved_; }
    TSocialSecurityData* Data() const { return data_; }
    TCalculatingState CalcState() const { return calcState_.load(); }
    int CurrentYear() const { return currentYear_; }

    // Called on several pool threads at once while a couple's grid is made: it only makes the
    // scenario and changes nothing else.
    virtual std::unique_ptr<TSSScenario> CreateScenario(DateTime aOrigClientDate, DateTime aOrigSpouseDate);

protected:
    // Factories the background variant replaces; call Init() from the most derived constructor.
    virtual std::unique_ptr<TSSGenScenarios> CreateGenScenarios();
    virtual std::unique_ptr<TSSScenarios> CreateScenarios();
    void Init();

    void DoGenerateScenarios();
    void GenerateScenarios(DateTime aClientStart, DateTime aClientEnd, DateTime aSpouseStart, DateTime aSpouseEnd);
    DateTime NextScenarioDate(DateTime aDate, DateTime aLast) const;
    DateTime LastScenarioDate(const TSSPerson& aPerson, DateTime aEnd) const;

    std::atomic<TCalculatingState> calcState_{TCalculatingState::csNoCalculations};
    std::atomic<bool> stoppingCalculations_{false};
    TSocialSecurityData* data_;
    std::unique_ptr<TSSGenScenarios> generated_;
    std::unique_ptr<TSSScenarios> saved_;

private:
    // A scenario made and checked apart from the list (on any thread), kept by KeepScenario.
    struct PreparedScenario {
        std::unique_ptr<TSSScenario> scenario;
        bool hasErrors = false;
        std::size_t matchKey = 0; // its ScenarioMatchKey
    };
    PreparedScenario Prepare(std::unique_ptr<TSSScenario> aScenario) const;
    // The scenario checked, without the survivor action (which Prepare adds first).
    PreparedScenario Checked(std::unique_ptr<TSSScenario> aScenario) const;
    // Adds it unless it has errors or the list holds its match (in the order of the calls).
    void KeepScenario(PreparedScenario aPrepared);
    void GenerateCoupleGrid(DateTime aClientFirst, DateTime aClientLast, DateTime aSpouseFirst, DateTime aSpouseLast);
    // The couple's scenario of the two claiming dates (NoClaim: that person claims nothing), and
    // the one in which the survivor claims the survivor benefit later, where that pays more.
    void PrepareCoupleScenario(TClientSpouse aP1, TClientSpouse aP2, DateTime aD1, DateTime aD2, std::vector<PreparedScenario>& aOut) const;
    static constexpr int NoClaim = -1; // as the day number of a claiming date
    static bool IsNoClaim(DateTime aDate) { return aDate.dayNumber() == NoClaim; }
    // Whether the person dies before the last claiming date, so that claiming nothing is a choice.
    bool MayClaimNothing(const TSSPerson& aPerson, DateTime aLast) const;
    void AddCoupleScenario(TClientSpouse aP1, TClientSpouse aP2, DateTime aD1, DateTime aD2);
    void AddPersonActions(TSSScenario& aScenario, TClientSpouse aOther, DateTime aOtherDate, TClientSpouse aPerson, DateTime aDate) const;
    // What claiming on a date gives a person, with the note of its reduction.
    struct OwnClaim {
        double amount = 0;
        int monthsAdj = 0;
        QString note;
    };
    struct SpousalClaim {
        double spousal = 0;
        double reduction = 0;
        int monthsEarly = 0;
        double displayIncome = 0;
        QString note;
    };
    OwnClaim OwnClaimAt(const TSSPerson& aPerson, DateTime aDate) const;
    SpousalClaim SpousalClaimAt(const TSSPerson& aPerson, DateTime aDate, double aSpousal) const;
    // Remembers the own benefit of the date; the const form only reads what is remembered.
    std::unique_ptr<TSSAction> CreateOwnAction(const TSSPerson& aPerson, DateTime aDate);
    std::unique_ptr<TSSAction> CreateOwnAction(const TSSPerson& aPerson, DateTime aDate) const;
    void rememberOwnBenefit(const TSSPerson& aPerson, DateTime aDate);
    void rememberSpousalClaim(const TSSPerson& aPerson, DateTime aDate, double aSpousal);
    std::unique_ptr<TSSAction> CreateSpousalAction(const TSSPerson& aPerson, DateTime aDate, double aSpousal, double aOwn) const;
    void AddSingleScenario(DateTime aDate);
    void AddSurvivorScenarios(DateTime aDate, DateTime aLast, DateTime aFirstOwn);
    void AddExSpouseScenario(DateTime aDate);
    void AddWidowScenario(DateTime aDate, DateTime aOwnDate);
    void AddScenario(std::unique_ptr<TSSScenario> aScenario);
    // The survivor's claim on the deceased's record: at the death (or 60) when aClaim is 0, else at
    // aClaim. Says whether it was added and, for a claim at the death, the later claiming date
    // worth a scenario of its own (0 when none).
    struct SurvivorClaim {
        bool added = false;
        DateTime later;
    };
    SurvivorClaim AddSurvivorAction(TSSScenario& aScenario, DateTime aClaim = DateTime()) const;
    // A PIA, and a benefit payable (in whole dollars), grown by the cost of living to the year of aDate.
    double Grown(double aValue, DateTime aDate) const;
    double GrownBenefit(double aBenefit, DateTime aDate) const;

    int currentYear_;
    DateTime generationMoment_;
    TSSQuickSelectManager quickSelect_;
    // Claims by person and claiming date within one generation, worked out before the grid's
    // rows run and only read by them.
    std::map<std::pair<int, int>, OwnClaim> ownClaims_;
    std::map<std::pair<int, int>, SpousalClaim> spousalClaims_;
};

} // namespace qarn::socialsecurity
