// A risk questionnaire: its questions, model portfolios, risk profiles and report data, the
// scoring that picks portfolios, and the list of questionnaires.
#pragma once

#include "core/integer_list.h"
#include "engine/asset_allocation/aa_questions.h"
#include "engine/asset_allocation/aa_risk_profiles.h"

namespace qarn::engine::asset_allocation {

class TAAQuestionnaire {
public:
    TAAQuestionnaire();
    TAAQuestionnaire(int aID, const QString& aName, TAAPortfolioType aPortfolioMethod, TAAStatisticsMethod aStatsMethod,
                     TAAScoringMethod aScoringMethod, const QString& aScore1Prefix, const QString& aScore2Prefix, bool aHasQuestionnaire);
    TAAQuestionnaire(const TAAQuestionnaire&) = delete;
    TAAQuestionnaire& operator=(const TAAQuestionnaire&) = delete;

    bool FullyLoaded() const { return PartsLoaded.Empty() || PartsLoaded.All(); }
    // Appends the IDs of the portfolios whose ranges hold the scores.
    void GetIDsInRange(core::TIntegerList& aIDs, double aScore1, double aScore2) const;
    QString FormattedScore(double aScore1, double aScore2) const;

    // The questionnaire file (an INI text). Loading is meant for a new questionnaire and throws
    // EAAQuestionnaireFileError for a damaged file, naming the line; saving keeps what the file
    // held beyond its own sections and throws EQARNError when the file cannot be written.
    void LoadFromFile(const QString& aFileName);
    void SaveToFile(const QString& aFileName);
    void LoadFromText(const QString& aText, const QString& aSource);
    QString SaveToText(const QString& aExistingText = {});

    int ID = 0;
    QString Name;
    TAAPortfolioType PortfolioMethod = TAAPortfolioType::aapmtNormal;
    TAAScoringMethod ScoringMethod = TAAScoringMethod::aasmStandard;
    TAAStatisticsMethod StatsMethod = TAAStatisticsMethod::aasmNone;
    QString Score1Prefix;
    QString Score2Prefix;
    bool HasQuestionnaire = true;
    TAssetAllocPartsLoaded PartsLoaded;

    TAAPortfolios Models;
    TAAQuestions Questions;
    TAAReportData ReportData;
    TAARiskProfiles RiskProfiles{&Models};
};

class TAAQuestionnaires {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TAAQuestionnaire* operator[](int aIdx) const { return FItems.at(static_cast<std::size_t>(aIdx)).get(); }
    int Add(std::unique_ptr<TAAQuestionnaire> aItem);
    TAAQuestionnaire* Add();
    TAAQuestionnaire* Add(int aID, const QString& aName, TAAPortfolioType aPortfolioMethod, TAAStatisticsMethod aStatsMethod,
                          TAAScoringMethod aScoringMethod, const QString& aScore1Prefix, const QString& aScore2Prefix,
                          bool aHasQuestionnaire);
    TAAQuestionnaire* GetByID(int aID) const;
    bool GetIDExists(int aID) const { return GetByID(aID) != nullptr; }
    void DeleteByID(int aID);
    // Removes the first questionnaire with that ID and hands it over; null when absent.
    std::unique_ptr<TAAQuestionnaire> TakeByID(int aID);
    TAAQuestionnaire* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
    void Clear() { FItems.clear(); }

    // ID (default 0) and name (default empty) of a questionnaire file's section "Main"; throws
    // EAAQuestionnaireFileError for a damaged or unreadable file.
    static void GetIDAndNameFromINIFile(const QString& aFileName, int& aID, QString& aQuestionnaireName);

private:
    std::vector<std::unique_ptr<TAAQuestionnaire>> FItems;
};

} // namespace qarn::engine::asset_allocation
