// The asset-allocation database (AssetAllocation.FDB, read only): which questionnaires this
// edition offers, and questionnaires built from its tables on demand and kept in a cache.
#pragma once

#include "db/db_connection.h"
#include "engine/asset_allocation/aa_questionnaire.h"
#include "settings/connection_params.h"

namespace qarn::engine::asset_allocation {

enum class TAAQuestionnaireType { aaqtDB, aaqtCustom };

class TQuestionnaireName {
public:
    TQuestionnaireName() = default;
    TQuestionnaireName(TAAQuestionnaireType aType, int aID, const QString& aName, const QString& aFileName, bool aHasQuestionnaire)
        : FFileName(aFileName), FName(aName), FID(aID), FQType(aType), FHasQuestionnaire(aHasQuestionnaire)
    {}
    void Assign(const TQuestionnaireName& aName) { *this = aName; }
    const QString& FileName() const { return FFileName; }
    const QString& Name() const { return FName; }
    int ID() const { return FID; }
    TAAQuestionnaireType QType() const { return FQType; }
    bool HasQuestionnaire() const { return FHasQuestionnaire; }

private:
    QString FFileName;
    QString FName;
    int FID = 0;
    TAAQuestionnaireType FQType = TAAQuestionnaireType::aaqtDB;
    bool FHasQuestionnaire = false;
};

class TQuestionnaireNames {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TQuestionnaireName* operator[](int aIdx) const { return FItems.at(static_cast<std::size_t>(aIdx)).get(); }
    TQuestionnaireName* Add();
    TQuestionnaireName* Add(TAAQuestionnaireType aType, int aID, const QString& aName, const QString& aFileName, bool aHasQuestionnaire);
    TQuestionnaireName* ByID(int aID) const;
    bool IDExists(int aID) const { return ByID(aID) != nullptr; }
    void Clear() { FItems.clear(); }
    // By name, without regard to case, under the user's locale.
    void SortByName();

private:
    std::vector<std::unique_ptr<TQuestionnaireName>> FItems;
};

class TdmAssetAllocate {
public:
    // The edition whose questionnaires are offered.
    static constexpr const char* ReleaseName = "LKP";

    TdmAssetAllocate();
    ~TdmAssetAllocate();
    TdmAssetAllocate(const TdmAssetAllocate&) = delete;
    TdmAssetAllocate& operator=(const TdmAssetAllocate&) = delete;

    // Where the database is; the default is AssetAllocation.FDB in the program-data folder.
    void SetConnection(const settings::ConnectionParams& aParams);
    // Connects (again with aReopen) and reads the edition values; throws the engine's error.
    void OpenConnection(bool aReopen);
    void CloseConnection();
    bool Connected() const { return FConnection.Connected(); }

    // Connects first when needed; -1 while the edition is unknown (no connection, no edition row).
    int DefaultQuestionnaireID();
    int ReleaseID() const { return FReleaseID; }
    void GetQuestionnaireList(TQuestionnaireNames& aNames);
    bool GetQuestionnaireExists(int aQuestionnaireID);
    // The cached questionnaire, built with all its parts on first use; null when this edition
    // does not list it.
    TAAQuestionnaire* GetQuestionnaire(int aQuestionnaireID);
    // Builds every questionnaire of the database with aParts; those with active risk profiles
    // stay cached and are appended to aQuestionnaires when aParts asks for risk profiles.
    void LoadQuestionnaires(std::vector<TAAQuestionnaire*>& aQuestionnaires, TAssetAllocPartsLoaded aParts);
    // Throws EQARNError "Questionnaire not found + [ID]" for an unknown questionnaire.
    bool GetUseFamilyFunds(int aQuestionnaireID);
    bool QuestionsLoaded() const { return FQuestionnaires.Count() > 0; }
    void ClearQuestionnaire(int aID) { FQuestionnaires.DeleteByID(aID); }
    void ClearQuestionnaires();

private:
    void ensureConnected();
    void InitValues();
    void LoadQuestionnaireList();
    TAAQuestionnaire* LoadQuestionnaire(int aID, TAssetAllocPartsLoaded aParts);

    db::TDBConnection FConnection;
    settings::ConnectionParams FParams;
    int FReleaseID = -1;
    int FDefaultQuestionnaire = -1;
    TAAQuestionnaires FQuestionnaires;
    std::vector<std::unique_ptr<TAAQuestionnaire>> FReplaced;
    bool FListLoaded = false;
    TQuestionnaireNames FQuestionnaireNames;
};

// The program's data module, connected on first use with the support-database settings. A
// failed connection is reported once; the module then stays without connection.
TdmAssetAllocate& dmAssetAllocate();

inline constexpr const char* AssetAllocationDatabaseFileName = "AssetAllocation.FDB";

// Puts the shipped database into the program-data folder, or a newer build of it over an older
// copy (db::InstallSupportDatabaseFile); returns the installed path.
QString InstallAssetAllocationDatabase(const QString& aProgramDataDir);

// Lets the asset-allocation settings take their questionnaire list and default from the
// program's data module.
void RegisterAssetAllocation();

} // namespace qarn::engine::asset_allocation
