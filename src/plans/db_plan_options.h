// The payout options of a defined-benefit plan: the primary (single-life) option and the survivor
// options with their percentages, wording, option tables and optional scripts of known routines.
#pragma once

#include "core/string_list.h"
#include "plans/db_option_table.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "platform/script/script_host_objects.h"
#include "scripting/custom_pension_calc.h"
#include "scripting/script_includes.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace qarn::script {
class TatPascalScripter;
}

namespace qarn::plans {

class TDBPlan;
class TDBPlanOptions;

inline constexpr int kOptionRoutineCount = 13; // dboscNone .. dboscLastRequest
// The name of an option routine, empty for dboscNone.
QString OptionRoutineName(int aProc);

enum class TDBSpousePercentMethod { dbspmReducedOption, dbspmUmodifiedOption };

class TDBPlanBaseOption : public script::TatHostObject<TDBPlanBaseOption> {
public:
    using TOptionScriptError = std::function<void(TDBPlanBaseOption& sender, const QString& aErrorMsg, bool& aShowError)>;

    explicit TDBPlanBaseOption(TDBPlan* aDBPlan);
    virtual ~TDBPlanBaseOption();
    TDBPlanBaseOption(const TDBPlanBaseOption&) = delete;
    TDBPlanBaseOption& operator=(const TDBPlanBaseOption&) = delete;

    virtual void AssignTo(TDBPlanBaseOption& aTarget) const;
    void Assign(const TDBPlanBaseOption& aOption) { aOption.AssignTo(*this); }

    QString Name = QStringLiteral("Unassigned");
    QString ShortName;
    QString FullName;
    const QByteArray& Description() const { return FDescription; }
    QString DescriptionTxt() const { return QString::fromLatin1(FDescription); }
    void SetDescription(const QString& aDescript) { FDescription = aDescript.toLatin1(); }
    // The description as a stream over the same text; the option owns it (scripts read and write it).
    QIODevice* DescriptionStream();
    double SpousePercent = 0;
    int GuaranteeCount = 0;
    bool Guarantee() const { return GuaranteeCount > 0; }
    bool Scripted = false;
    QString TMSScript;
    scripting::TScriptLineAdjs& ScriptLineAdjs() { return FScriptLineAdjs; }
    bool ScripterInitialized() const { return FScripter != nullptr; }
    // The option's own engine; nullptr until it is set up.
    script::TatPascalScripter* TMSScripter() const { return FScripter.get(); }
    bool ScriptedCalc(int aProc) const { return aProc > 0 && aProc < kOptionRoutineCount && FScriptedCalc[aProc]; }
    int ActiveProc() const { return FActiveProc; }
    bool RunningScript() const { return FRunning > 0; }
    bool ScriptErrorOccurred() const { return FScriptErrorOccurred; }
    const QString& ScriptErrorMsg() const { return FScriptErrorMsg; }
    QString TMSScripterText() const;
    int ListIndex = 0;
    int CalcOrder = 0;
    const QStringList& SharedGlobals() const { return FSharedGlobals; }
    TDBPlan* Plan() const { return FPlan; }

    std::function<void(TDBPlanBaseOption& sender, script::TatPascalScripter& aScripter)> OnBeforeCompile;
    TOptionScriptError OnScriptError;

    bool ScriptContains(const QString& aSearchStr) const;
    script::TatPascalScripter& GetScripter(bool aCompile);
    void Compile();
    void ExecScriptMethod(int aProc, scripting::TScriptedVariables& aVariables);
    bool HasScriptedSpousePercent();
    bool HasScriptedSpouseDollar();

protected:
    void loadShared();
    void storeShared();
    void handleScriptError(bool aCompile, QString& aMessage, int aLine, int aColumn, bool& aShow);
    // Ends the option's engine; scripts that were handed it see it gone.
    void ResetScripter();
    TDBPlan* FPlan;
    std::unique_ptr<script::TatPascalScripter> FScripter;
    int FRunning = 0;

private:
    QByteArray FDescription;
    std::unique_ptr<QBuffer> FDescriptionStream;
    scripting::TScriptLineAdjs FScriptLineAdjs;
    std::array<bool, kOptionRoutineCount> FScriptedCalc{};
    int FActiveProc = dboscNone;
    bool FScriptErrorOccurred = false;
    QString FScriptErrorMsg;
    QStringList FSharedGlobals;
};

class TDBPlanPrimaryOption : public TDBPlanBaseOption {
public:
    using TDBPlanBaseOption::TDBPlanBaseOption;
    // The notes held by value are reported with the option.
    ~TDBPlanPrimaryOption() override { script::HostObjectDestroyed(this, sizeof(TDBPlanPrimaryOption)); }
    TDBSpouseBenefitLostMethod SpouseBenefitLoss = TDBSpouseBenefitLostMethod::dbsblUnassigned;
    core::StringList SpouseBenefitLossNotes;
    bool SpouseHasPercent() const { return SpousePercent > 0; }
    void Clear() { SetDescription(QString()); }
    void AssignTo(TDBPlanBaseOption& aTarget) const override;
};

class TDBPlanOption : public TDBPlanBaseOption {
public:
    TDBPlanOption(TDBPlan* aDBPlan, TDBPlanOptions* aOptions, int aOptionID, int aOrder, const QString& aOptionName,
                  const QByteArray* aDescrip, double aClientPercent, double aSpousePercent, TDBSpousePercentMethod aSpousePercentMethod,
                  int aGuaranteeCount, bool aScripted);

    int OptionID = 0;
    int Order = 0;
    double ClientPercent = 0;
    TDBSpousePercentMethod SpousePercentMethod = TDBSpousePercentMethod::dbspmReducedOption;
    TDBPlanOptionTable& Table() { return FTable; }
    const TDBPlanOptionTable& Table() const { return FTable; }
    bool EditPrimaryPercent = false, EditClientPercent = false, EditSpousePercent = false, EditSpouseDollar = false;
    double MinCustomSpousePercent = 0, MaxCustomSpousePercent = 0;
    int PercentOfOptionCalcMethod = 0;
    QString CalcPercentOfAltOptionName;
    int PercentOfOptionDisplay = 0;
    QString DBPercentOfOptionCustomText;
    bool StoredVisible = true;
    TDBPlanOptions* Options() const { return FOptions; }

    bool Popup() const { return ClientPercent == -1 || SpousePercent == -1; }
    bool Editable() const { return EditPrimaryPercent || EditClientPercent || EditSpousePercent; }
    QString Info() const;
    QString PercentOfOptionText() const;
    bool Visible();
    float GetOptionTablePercent(float aClientAge, float aSpouseAge, int& aWarningType, int& aClientProblemAge, int& aSpouseProblemAge) const
    {
        return FTable.GetPercent(aClientAge, aSpouseAge, aWarningType, aClientProblemAge, aSpouseProblemAge);
    }
    void AssignTo(TDBPlanBaseOption& aTarget) const override;

private:
    TDBPlanOptions* FOptions;
    TDBPlanOptionTable FTable;
};

class TDBPlanOptions : public script::TatHostObject<TDBPlanOptions> {
public:
    explicit TDBPlanOptions(TDBPlan* aDBPlan) : FPlan(aDBPlan) {}
    TDBPlanOptions(const TDBPlanOptions&) = delete;
    TDBPlanOptions& operator=(const TDBPlanOptions&) = delete;

    int PopupTextMethod = 0; // dbpotPopup, dbpotCustom
    QString CustomPopupText;
    QString PopupText() const;
    bool CalcsUsePercentOfPrimary = true;
    TDBOptionTableInterpolateMethod InterpolateAgeMethod = TDBOptionTableInterpolateMethod::dbotimTruncateAges;
    int NumDecSurvivorPercent = 0;
    int NumDecOptionGrid = 0;
    bool VisibilityScripted() const;
    bool HasCustomCalcs() const;
    int Count() const { return static_cast<int>(items_.size()); }
    TDBPlanOption* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    TDBPlan* Plan() const { return FPlan; }

    int Add(std::unique_ptr<TDBPlanOption> aItem);
    TDBPlanOption* AddWithValues(int aOptionID, int aOrder, const QString& aOptionName, const QByteArray* aDescrip, double aClientPercent,
                                 double aSpousePercent, TDBSpousePercentMethod aSpousePercentMethod, int aGuaranteeCount, bool aScripted);
    TDBPlanOption* ByName(const QString& aName) const;
    TDBPlanOption* ByID(int aID) const;
    int IndexByFullName(const QString& aFullName) const;
    bool ScriptContains(const QString& aSearchStr) const;
    void Clear() { items_.clear(); }
    void Assign(const TDBPlanOptions& o);

private:
    TDBPlan* FPlan;
    std::vector<std::unique_ptr<TDBPlanOption>> items_;
};

} // namespace qarn::plans
