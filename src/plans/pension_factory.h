// Builds plan objects from plan text: a defined-benefit, defined-contribution or bare plan, with
// its custom calculations, include scripts, lookup tables and prompt form; other plans' texts
// (for borrowed calculations, options and wording) come through the pension loader.
#pragma once

#include "plans/store/data_templates.h"

#include <QString>

#include <functional>
#include <memory>

namespace qarn::core {
class MemIni;
}
namespace qarn::scripting {
class TCustomCalcLookupTables;
class TCustomCalctIncludces;
} // namespace qarn::scripting

namespace qarn::plans {

class TPensionPlan;
class TDBPlan;
class TDCPlan;

using TPensionLoader = std::function<void(int aPlanID, core::MemIni& aIF)>;

class TPensionFactory {
public:
    TPensionFactory() = default;
    void SetPensionLoader(TPensionLoader aFunc) { FPensionLoader = std::move(aFunc); }
    TDataTemplates& Templates() { return FTemplates; }
    qint64 PensionLoadTics() const { return FPensionLoadTics; }

    std::unique_ptr<TPensionPlan> CreatePension(int aPlanId, const core::MemIni& aIF);
    std::unique_ptr<TPensionPlan> CreatePension(int aPlanId);
    static void LoadLookupTables(const core::MemIni& aIF, const QString& aSection, scripting::TCustomCalcLookupTables& aTables);

private:
    void LoadPlanText(int aPlanID, core::MemIni& aIF);
    void LoadCustomCalcs(TPensionPlan& aPlan, const core::MemIni& aIF);
    // Include list of a section, with the script-constant includes of the plan data.
    std::unique_ptr<scripting::TCustomCalctIncludces> CreateIncludes(const QString& aSection, const TPensionPlan& aPlan,
                                                                     const core::MemIni& aSource);
    void LoadDCPlan(TDCPlan& aPlan, const core::MemIni& aIF);
    void LoadDBPlan(TDBPlan& aPlan, const core::MemIni& aIF);
    void LoadDBContributions(TDBPlan& aPlan, const core::MemIni& aIF);
    void LoadDBCOLA(TDBPlan& aPlan, const core::MemIni& aIF);
    void LoadDBEligibility(TDBPlan& aPlan, const core::MemIni& aIF);
    void LoadCrediting(TDBPlan& aPlan, const core::MemIni& aIF);
    void LoadOptions(TDBPlan& aPlan, const core::MemIni& aOptionsIF);
    void LoadReportSettings(TDBPlan& aPlan, const core::MemIni& aIF);
    void LoadTerms(TDBPlan& aPlan, const core::MemIni& aTermsIF);

    qint64 FPensionLoadTics = 0;
    TPensionLoader FPensionLoader;
    TDataTemplates FTemplates;
};

} // namespace qarn::plans
