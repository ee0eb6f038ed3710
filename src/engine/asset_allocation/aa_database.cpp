#include "engine/asset_allocation/aa_database.h"

#include "core/program_folders.h"
#include "core/reporter.h"
#include "core/text_literal.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "db/support_connection.h"
#include "db/support_database_file.h"
#include "engine/asset_allocation/aa_questionnaire_ini.h"
#include "settings/asset_alloc_config.h"
#include "settings/ini_file_config.h"

#include <QDir>

#include <cmath>

namespace qarn::engine::asset_allocation {

namespace {

using db::TDBCursor;
using db::TDBTransaction;

using qarn::core::S;

QStringList linesOf(const TDBCursor& aQuery, const char* aField) { return SplitToLines(aQuery.FieldByName(S(aField)).AsString()); }

// The graphic classes the windows can show a stored picture with.
const QStringList& databaseGraphicClasses()
{
    static const QStringList names{S("TBitmap"), S("TIcon"), S("TMetafile"), S("TdxPNGImage"), S("TdxSmartImage"), S("TJPEGImage")};
    return names;
}

// A class outside the list leaves the picture as it was.
void LoadGraphicFromField(const TDBCursor& aQuery, const char* aField, const QString& aClassName, TAAPicture& aPicture)
{
    for (const QString& name : databaseGraphicClasses())
        if (name.compare(aClassName.trimmed(), Qt::CaseInsensitive) == 0) {
            aPicture.GraphicClass = name;
            aPicture.Data = aQuery.FieldByName(S(aField)).AsBytes();
            return;
        }
}

// A cursor on one questionnaire's rows, opened on its first row.
struct TQuestionnaireQuery {
    TQuestionnaireQuery(db::TDBConnection& aConn, TDBTransaction& aTx, const QString& aSQL, const QString& aParam, int aID)
        : q(aConn, &aTx, aSQL)
    {
        q.ParamByName(aParam).SetAsInteger(aID);
        q.First();
    }
    TDBCursor q;
};

void loadQuestions(db::TDBConnection& aConn, TDBTransaction& aTx, int aID, TAAQuestions& aQuestions)
{
    aQuestions.Clear();
    TQuestionnaireQuery questions(aConn, aTx,
                                  S("select * from QuestionInfo\nwhere Questionnaire_ID = :Questionnaire_ID\norder by Sort_Order"),
                                  S("Questionnaire_ID"), aID);
    for (TDBCursor& q = questions.q; !q.Eof(); q.Next()) {
        TAAQuestion* question = aQuestions.Add(q.FieldByName(S("QUESTION_ID")).AsInteger(), q.FieldByName(S("QUESTION_NUMBER")).AsString(),
                                               q.FieldByName(S("QUESTION")).AsString(), q.FieldByName(S("SORT_ORDER")).AsInteger());
        question->Header = q.FieldByName(S("HEADER")).AsString().trimmed();
        question->HeaderText = q.FieldByName(S("HEADERDESCRIP")).AsString().trimmed();
        LoadGraphicFromField(q, "IMAGE", q.FieldByName(S("GRAPHICCLASSNAME")).AsString(), question->Picture);
        if (!question->Picture.Empty()) {
            question->ImageMaxHeight = q.FieldByName(S("MAXSCREENHEIGHT")).AsInteger();
            question->PrintHeight = q.FieldByName(S("PRINTHEIGHT")).AsDouble();
        }
    }
    TQuestionnaireQuery answers(
        aConn, aTx,
        S("select * from AnswerInfo where Question_ID in (select Question_ID from QuestionInfo where Questionnaire_ID = :ID)\n"
          "order by Question_ID, Sort_Order"),
        S("ID"), aID);
    for (TDBCursor& q = answers.q; !q.Eof(); q.Next()) {
        TAAQuestion* question = aQuestions.GetByID(q.FieldByName(S("QUESTION_ID")).AsInteger());
        if (!question)
            continue;
        // The second score is whole points; a half goes to the even number.
        question->Answers.Add(q.FieldByName(S("ANSWER_ID")).AsInteger(), q.FieldByName(S("ANSWER")).AsString(),
                              q.FieldByName(S("ANSWER_VALUE")).AsDouble(), std::nearbyint(q.FieldByName(S("ANSWER_VALUE2")).AsDouble()),
                              q.FieldByName(S("SORT_ORDER")).AsInteger());
    }
}

void addFund(const TDBCursor& q, TAAFunds& aFunds)
{
    aFunds.Add(q.FieldByName(S("FUND_ID")).AsInteger(), q.FieldByName(S("FUND_NAME")).AsString(), q.FieldByName(S("WEIGHT")).AsDouble(),
               linesOf(q, "NOTES"), q.FieldByName(S("MEAN")).AsDouble(), q.FieldByName(S("STDDEV")).AsDouble());
}

void loadPortfolios(db::TDBConnection& aConn, TDBTransaction& aTx, int aID, TAAPortfolios& aPortfolios, const TAAIniReader& aConfig)
{
    aPortfolios.Clear();
    TQuestionnaireQuery portfolios(aConn, aTx,
                                   S("select * from PortfolioInfo\nwhere Questionnaire_ID = :Questionnaire_ID\norder by Portfolio_ID"),
                                   S("Questionnaire_ID"), aID);
    for (TDBCursor& q = portfolios.q; !q.Eof(); q.Next()) {
        TAAPortfolio* p = aPortfolios.Add(
            q.FieldByName(S("PORTFOLIO_ID")).AsInteger(), q.FieldByName(S("PORTFOLIO_NAME")).AsString(),
            q.FieldByName(S("DESCRIPTION")).AsString(), q.FieldByName(S("LO_RANGE")).AsDouble(), q.FieldByName(S("HI_RANGE")).AsDouble(),
            q.FieldByName(S("LO_RANGE2")).AsDouble(), q.FieldByName(S("HI_RANGE2")).AsDouble(), q.FieldByName(S("MEAN")).AsDouble(),
            q.FieldByName(S("STDDEV")).AsDouble(), q.FieldByName(S("RATEOFRETURN")).AsDouble(), q.FieldByName(S("SORT_ORDER")).AsInteger());
        p->Notes = linesOf(q, "NOTES");
    }
    if (aPortfolios.ModelType == TAAPortfolioType::aapmtFamilyFunds) {
        TQuestionnaireQuery families(aConn, aTx,
                                     S("select * from FamilyFundInfo\n"
                                       "where (PORTFOLIO_ID in (Select Portfolio_ID from PortfolioInfo where Questionnaire_ID = :ID))\n"
                                       "Order by  Portfolio_ID, SORT_ORDER"),
                                     S("ID"), aID);
        for (TDBCursor& q = families.q; !q.Eof(); q.Next()) {
            TAAPortfolio* p = aPortfolios.GetByID(q.FieldByName(S("PORTFOLIO_ID")).AsInteger());
            if (!p)
                continue;
            const TAAFamilyFundType type = q.FieldByName(S("ISRECOMMENDED")).AsBoolean()   ? TAAFamilyFundType::aafftRecommended
                                           : q.FieldByName(S("DEFAULTFAMILY")).AsBoolean() ? TAAFamilyFundType::aafftDefault
                                                                                           : TAAFamilyFundType::aafftNone;
            p->Families.Add(q.FieldByName(S("FAMILYFUND_ID")).AsInteger(), q.FieldByName(S("FAMILYFUND_NAME")).AsString(),
                            linesOf(q, "NOTES"), q.FieldByName(S("MEAN")).AsDouble(), q.FieldByName(S("STDDEV")).AsDouble(),
                            q.FieldByName(S("SORT_ORDER")).AsInteger(), type);
        }
        TQuestionnaireQuery funds(
            aConn, aTx,
            S("select * from FundInfo \n"
              "where FamilyFund_ID in (select FamilyFund_ID from FamilyFundInfo where Portfolio_ID in (Select Portfolio_ID from "
              "PortfolioInfo where Questionnaire_ID = :Questionnaire_ID))\n"
              "  and Weight > 0\n"
              "Order by Portfolio_ID, FamilyFund_ID, Sort_order"),
            S("Questionnaire_ID"), aID);
        for (TDBCursor& q = funds.q; !q.Eof(); q.Next())
            if (TAAFamilyFund* f = aPortfolios.GetFamilyByID(q.FieldByName(S("FAMILYFUND_ID")).AsInteger()))
                addFund(q, f->Funds);
    } else {
        TQuestionnaireQuery funds(
            aConn, aTx,
            S("select * from FundInfo\n"
              "where Portfolio_ID in (Select Portfolio_ID from PortfolioInfo where Questionnaire_ID = :Questionnaire_ID)\n"
              "  and Weight > 0\n"
              "Order by Portfolio_ID"),
            S("Questionnaire_ID"), aID);
        for (TDBCursor& q = funds.q; !q.Eof(); q.Next())
            if (TAAPortfolio* p = aPortfolios.GetByID(q.FieldByName(S("PORTFOLIO_ID")).AsInteger()))
                addFund(q, p->Funds);
    }
    const QString portfolio = S("Portfolio");
    aPortfolios.UseDescrpAsPortName = aConfig.ReadBool(portfolio, S("UseDescripAsPlanName"), false);
    aPortfolios.UseCustomSortOrder = aConfig.ReadBool(portfolio, S("UseCustomSortOrder"), false);
    aPortfolios.ScoreModel = aConfig.ReadOrdinal(portfolio, S("ScoreModel"), TAAPortfolioScoreModel::aapsmTraditional, 2);
    if (aPortfolios.ScoreModel == TAAPortfolioScoreModel::aapsmGrid)
        ReadScoreGrid(aConfig, aPortfolios.GridData);
}

void loadReportData(db::TDBConnection& aConn, TDBTransaction& aTx, int aID, const TDBCursor& aRow, const TAAIniReader& aConfig,
                    TAAReportData& aData)
{
    aData.Footers.Clear();
    TQuestionnaireQuery footnotes(aConn, aTx, S("select * from FootnoteInfo where Questionnaire_ID=:Questionnaire_ID\nOrder by SORT_ORDER"),
                                  S("Questionnaire_ID"), aID);
    for (TDBCursor& q = footnotes.q; !q.Eof(); q.Next())
        aData.Footers.Add(q.FieldByName(S("FOOTNOTE_ID")).AsInteger(), q.FieldByName(S("SORT_ORDER")).AsInteger(),
                          q.FieldByName(S("FOOTNOTE_NUMBER")).AsString(), q.FieldByName(S("FOOTNOTE")).AsString());
    aData.HeaderDisplayOption = aConfig.ReadOrdinal(S("Main"), S("HeaderDisplayOption"), TAAHeaderDisplayOption::aahdoInLine, 2);
    aData.HeaderReportQsStartOnNextPage = aConfig.ReadBool(S("Main"), S("HeaderQsStartOnNextPage"), false);
    aData.Header = linesOf(aRow, "QUESTIONNAIREHEADERNOTES");
    aData.BeforeFooter = linesOf(aRow, "QUESTIONNAIREFOOTERNOTES1");
    aData.AfterFooter = linesOf(aRow, "QUESTIONNAIREFOOTERNOTES2");
    aData.PortfolioHeader = linesOf(aRow, "PORTFOLIOHEADER");
    aData.PortfolioFooter = linesOf(aRow, "PORTFOLIOFOOTER");
    LoadGraphicFromField(aRow, "HEADERGRAPHIC", aRow.FieldByName(S("HEADERGRAPHICCLASS")).AsString(), aData.HeaderPic);
    LoadGraphicFromField(aRow, "FOOTERGRAPHIC", aRow.FieldByName(S("FOOTERGRAPHICCLASS")).AsString(), aData.FooterPic);
}

} // namespace

TQuestionnaireName* TQuestionnaireNames::Add()
{
    FItems.push_back(std::make_unique<TQuestionnaireName>());
    return FItems.back().get();
}

TQuestionnaireName* TQuestionnaireNames::Add(TAAQuestionnaireType aType, int aID, const QString& aName, const QString& aFileName,
                                             bool aHasQuestionnaire)
{
    FItems.push_back(std::make_unique<TQuestionnaireName>(aType, aID, aName, aFileName, aHasQuestionnaire));
    return FItems.back().get();
}

TQuestionnaireName* TQuestionnaireNames::ByID(int aID) const
{
    for (const auto& n : FItems)
        if (n->ID() == aID)
            return n.get();
    return nullptr;
}

void TQuestionnaireNames::SortByName()
{
    std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a->Name().toLower(), b->Name().toLower()) < 0;
    });
}

TdmAssetAllocate::TdmAssetAllocate()
{
    FParams.databasePath = QDir(core::GetProgramDataDir()).filePath(S(AssetAllocationDatabaseFileName));
    FParams.sqlDialect = 3;
}

TdmAssetAllocate::~TdmAssetAllocate() = default;

void TdmAssetAllocate::SetConnection(const settings::ConnectionParams& aParams)
{
    CloseConnection();
    FParams = aParams;
    FParams.sqlDialect = 3;
}

void TdmAssetAllocate::OpenConnection(bool aReopen)
{
    if (FConnection.Connected() && !aReopen)
        return;
    FConnection.Disconnect();
    db::ConnectSupportDatabase(FConnection, FParams, S("asset-allocation database"));
    InitValues();
}

void TdmAssetAllocate::CloseConnection() { FConnection.Disconnect(); }

int TdmAssetAllocate::DefaultQuestionnaireID()
{
    try {
        ensureConnected();
    } catch (const core::EQARNError&) {
        // Reads report the failed connection; the default stays unknown.
    }
    return FDefaultQuestionnaire;
}

void TdmAssetAllocate::ensureConnected() { OpenConnection(false); }

// Every read runs in a read-only transaction of its own; leaving by an exception rolls it back.
void TdmAssetAllocate::InitValues()
{
    TDBTransaction tx(FConnection, true);
    TDBCursor q(FConnection, &tx,
                S("Select First 1 RELEASE_ID, DEFAULT_QUESTIONNAIRE_ID from ReleaseInfo where Release_Name = :ReleaseName"));
    q.ParamByName(S("ReleaseName")).SetAsString(S(ReleaseName));
    q.First();
    if (!q.Eof()) {
        FReleaseID = q.FieldByName(S("RELEASE_ID")).AsInteger();
        FDefaultQuestionnaire = q.FieldByName(S("DEFAULT_QUESTIONNAIRE_ID")).AsInteger();
    }
    q.Close();
    tx.Commit();
}

void TdmAssetAllocate::LoadQuestionnaireList()
{
    ensureConnected();
    FQuestionnaireNames.Clear();
    TDBTransaction tx(FConnection, true);
    TDBCursor q(
        FConnection, &tx,
        S("Select QI.Questionnaire_ID, QI.Questionnaire_Name, Config from QuestionnaireInfo QI\n"
          "where (QI.Visible = 'T')\n"
          "and (Questionnaire_ID in (Select Questionnaire_ID from QuestionnaireReleaseList QLD where (QLD.Release_ID = :ReleaseID)))\n"
          "Order by 2"));
    q.ParamByName(S("ReleaseID")).SetAsInteger(FReleaseID);
    for (q.First(); !q.Eof(); q.Next())
        FQuestionnaireNames.Add(TAAQuestionnaireType::aaqtDB, q.FieldByName(S("QUESTIONNAIRE_ID")).AsInteger(),
                                q.FieldByName(S("QUESTIONNAIRE_NAME")).AsString(), QString(), false);
    q.Close();
    tx.Commit();
    FQuestionnaireNames.SortByName();
    FListLoaded = true;
}

void TdmAssetAllocate::GetQuestionnaireList(TQuestionnaireNames& aNames)
{
    if (!FListLoaded)
        LoadQuestionnaireList();
    aNames.Clear();
    for (int i = 0; i < FQuestionnaireNames.Count(); ++i)
        aNames.Add()->Assign(*FQuestionnaireNames[i]);
}

bool TdmAssetAllocate::GetQuestionnaireExists(int aQuestionnaireID)
{
    if (!FListLoaded)
        LoadQuestionnaireList();
    return FQuestionnaireNames.IDExists(aQuestionnaireID);
}

TAAQuestionnaire* TdmAssetAllocate::GetQuestionnaire(int aQuestionnaireID)
{
    // Only a questionnaire with all its parts serves; one built partly is built again.
    if (TAAQuestionnaire* cached = FQuestionnaires.GetByID(aQuestionnaireID); cached && cached->FullyLoaded())
        return cached;
    if (!GetQuestionnaireExists(aQuestionnaireID))
        return nullptr;
    return LoadQuestionnaire(aQuestionnaireID, {});
}

TAAQuestionnaire* TdmAssetAllocate::LoadQuestionnaire(int aID, TAssetAllocPartsLoaded aParts)
{
    ensureConnected();
    TDBTransaction tx(FConnection, true);
    TQuestionnaireQuery row(FConnection, tx, S("select * from QuestionnaireInfo where Questionnaire_ID = :ID"), S("ID"), aID);
    const TDBCursor& q = row.q;
    if (q.Eof())
        return nullptr;
    const TAAIniReader config(q.FieldByName(S("CONFIG")).AsString(), QStringLiteral("configuration of questionnaire %1").arg(aID));
    auto questionnaire = std::make_unique<TAAQuestionnaire>(
        aID, q.FieldByName(S("QUESTIONNAIRE_NAME")).AsString(),
        q.FieldByName(S("USE_FUND_FAMILIES")).AsBoolean() ? TAAPortfolioType::aapmtFamilyFunds : TAAPortfolioType::aapmtNormal,
        OrdinalOr0<TAAStatisticsMethod>(q.FieldByName(S("STATISTICSMETHOD_ID")).AsInteger(), 4),
        OrdinalOr0<TAAScoringMethod>(q.FieldByName(S("SCORINGMODEL_ID")).AsInteger(), 3),
        q.FieldByName(S("SCORE1PREFIX")).AsString().trimmed(), q.FieldByName(S("SCORE2PREFIX")).AsString().trimmed(),
        config.ReadBool(S("Main"), S("HasQuestionnaire"), true));
    questionnaire->PartsLoaded = aParts;
    const bool all = aParts.Empty();
    using P = TAssetAllocPartLoaded;
    if (all || aParts.Contains(P::aapQanA))
        loadQuestions(FConnection, tx, aID, questionnaire->Questions);
    if (all || aParts.Contains(P::aaProfiles) || aParts.Contains(P::aapRiskProfile))
        loadPortfolios(FConnection, tx, aID, questionnaire->Models, config);
    if (all || aParts.Contains(P::aapReportData))
        loadReportData(FConnection, tx, aID, q, config, questionnaire->ReportData);
    if (all || aParts.Contains(P::aapRiskProfile))
        ReadRiskProfiles(config, questionnaire->RiskProfiles);
    tx.Commit();
    // Cached only when built without an error. One built before with fewer parts gives way, but
    // lives on until the cache is cleared, as a caller may still hold it.
    if (auto older = FQuestionnaires.TakeByID(aID))
        FReplaced.push_back(std::move(older));
    TAAQuestionnaire* built = questionnaire.get();
    FQuestionnaires.Add(std::move(questionnaire));
    return built;
}

void TdmAssetAllocate::LoadQuestionnaires(std::vector<TAAQuestionnaire*>& aQuestionnaires, TAssetAllocPartsLoaded aParts)
{
    ensureConnected();
    QList<int> ids;
    {
        TDBTransaction tx(FConnection, true);
        TDBCursor q(FConnection, &tx, S("Select Questionnaire_ID from QuestionnaireInfo"));
        for (q.First(); !q.Eof(); q.Next())
            ids << q.FieldByName(S("QUESTIONNAIRE_ID")).AsInteger();
        q.Close();
        tx.Commit();
    }
    try {
        for (int id : ids) {
            TAAQuestionnaire* questionnaire = FQuestionnaires.GetByID(id);
            // A questionnaire cached with every part serves any request and stays cached, as
            // callers of GetQuestionnaire may hold it.
            const bool build = !questionnaire || !questionnaire->FullyLoaded();
            if (build)
                questionnaire = LoadQuestionnaire(id, aParts);
            if (!questionnaire)
                continue;
            if (aParts.Contains(TAssetAllocPartLoaded::aapRiskProfile) && questionnaire->RiskProfiles.Active)
                aQuestionnaires.push_back(questionnaire);
            else if (build)
                FQuestionnaires.DeleteByID(id);
        }
    } catch (const core::EQARNError& e) {
        core::reportWarning(S("LIN"), e.message());
        throw;
    }
}

bool TdmAssetAllocate::GetUseFamilyFunds(int aQuestionnaireID)
{
    ensureConnected();
    TDBTransaction tx(FConnection, true);
    TDBCursor q(FConnection, &tx, S("Select Use_Fund_Families from QuestionnaireInfo where Questionnaire_ID = :ID"));
    q.ParamByName(S("ID")).SetAsInteger(aQuestionnaireID);
    q.First();
    if (q.Eof())
        throw core::EQARNError(QStringLiteral("Questionnaire not found + [%1]").arg(aQuestionnaireID));
    const bool result = q.FieldByName(S("USE_FUND_FAMILIES")).AsBoolean();
    q.Close();
    tx.Commit();
    return result;
}

void TdmAssetAllocate::ClearQuestionnaires()
{
    FQuestionnaires.Clear();
    FReplaced.clear();
    FQuestionnaireNames.Clear();
    FListLoaded = false;
}

TdmAssetAllocate& dmAssetAllocate()
{
    static TdmAssetAllocate instance;
    static bool connected = false;
    if (!connected) {
        connected = true;
        try {
            instance.SetConnection(settings::INIFileConfig().ConfigSupportConn(settings::TQARNDBConnType::tdbctAssetAlloc,
                                                                               S(AssetAllocationDatabaseFileName)));
            instance.OpenConnection(true);
        } catch (const core::EQARNError& e) {
            core::reportError(S("LIN"), S("Exception occurred trying to open AssetAllocation.FDB: ") + e.message());
        }
    }
    return instance;
}

QString InstallAssetAllocationDatabase(const QString& aProgramDataDir)
{
#ifdef QARN_BUILT_ASSET_ALLOCATION_DATABASE
    const QString built = QStringLiteral(QARN_BUILT_ASSET_ALLOCATION_DATABASE);
#else
    const QString built;
#endif
    return db::InstallSupportDatabaseFile(aProgramDataDir, S(AssetAllocationDatabaseFileName), built, S("asset-allocation database"));
}

void RegisterAssetAllocation()
{
    settings::SetAAQuestionnaireSource({[] {
                                            TQuestionnaireNames names;
                                            dmAssetAllocate().GetQuestionnaireList(names);
                                            std::vector<settings::TAAQuestionnaireInfo> list;
                                            for (int i = 0; i < names.Count(); ++i)
                                                list.push_back({names[i]->Name(), names[i]->ID()});
                                            return list;
                                        },
                                        [] { return dmAssetAllocate().DefaultQuestionnaireID(); }});
}

} // namespace qarn::engine::asset_allocation
