#include "plans/db_plan_options.h"

#include "core/format.h"
#include "core/number_text.h"
#include "plans/pension_plan.h"
#include "plans/vocabulary/vocabulary.h"
#include "platform/script/script_engine.h"
#include "scripting/tms_scripted_units.h"

#include <algorithm>

namespace qarn::plans {

namespace {
constexpr const char* kRoutineNames[kOptionRoutineCount] = {"",
                                                            "CalcPercentOfPrimary",
                                                            "CalcMonthlyDollar",
                                                            "AfterCalcMonthly",
                                                            "CalcClientPercent",
                                                            "CalcClientDollar",
                                                            "CalcSpousePercent",
                                                            "CalcSpouseDollar",
                                                            "GetOptionVisible",
                                                            "CalcMinActDist",
                                                            "AfterCalcOption",
                                                            "LastParticipantRequest",
                                                            "LastRequest"};

// Keeps a nesting counter and the active routine right however a run ends.
struct RunGuard {
    int& counter;
    RunGuard(int& c) : counter(c) { ++counter; }
    ~RunGuard() { --counter; }
};
} // namespace

QString OptionRoutineName(int aProc)
{
    return aProc > 0 && aProc < kOptionRoutineCount ? QString::fromLatin1(kRoutineNames[aProc]) : QString();
}

TDBPlanBaseOption::TDBPlanBaseOption(TDBPlan* aDBPlan) : FPlan(aDBPlan) {}

TDBPlanBaseOption::~TDBPlanBaseOption() { ResetScripter(); }

void TDBPlanBaseOption::ResetScripter()
{
    if (FScripter)
        script::HostObjectDestroyed(FScripter.get(), sizeof(script::TatPascalScripter));
    FScripter.reset();
}

QIODevice* TDBPlanBaseOption::DescriptionStream()
{
    if (!FDescriptionStream) {
        FDescriptionStream = std::make_unique<QBuffer>(&FDescription);
        FDescriptionStream->open(QIODevice::ReadWrite);
    }
    return FDescriptionStream.get();
}

void TDBPlanBaseOption::AssignTo(TDBPlanBaseOption& t) const
{
    if (&t == this)
        return;
    t.FRunning = 0;
    t.FScriptLineAdjs.Assign(FScriptLineAdjs);
    t.FDescription = FDescription;
    t.Name = Name;
    t.SpousePercent = SpousePercent;
    t.FScriptErrorMsg = FScriptErrorMsg;
    t.FScriptErrorOccurred = FScriptErrorOccurred;
    t.Scripted = Scripted;
    t.TMSScript = TMSScript;
    t.ShortName = ShortName;
    t.FullName = FullName;
    t.GuaranteeCount = GuaranteeCount;
    t.FActiveProc = FActiveProc;
    t.FScriptedCalc = FScriptedCalc;
    t.ListIndex = ListIndex;
    t.CalcOrder = CalcOrder;
    t.ResetScripter();
}

QString TDBPlanBaseOption::TMSScripterText() const { return FScripter ? FScripter->SourceCode() : QString(); }

bool TDBPlanBaseOption::ScriptContains(const QString& aSearchStr) const
{
    return Scripted && TMSScript.toUpper().contains(aSearchStr.toUpper());
}

script::TatPascalScripter& TDBPlanBaseOption::GetScripter(bool aCompile)
{
    if (!FScripter) {
        FScripter = std::make_unique<script::TatPascalScripter>();
        FScripter->OnCompileError = [this](script::TatPascalScripter&, QString& msg, int line, int col, bool& show) {
            handleScriptError(true, msg, line, col, show);
        };
        FScripter->OnRuntimeError = [this](script::TatPascalScripter&, QString& msg, int line, int col, bool& show) {
            handleScriptError(false, msg, line, col, show);
        };
        FScripter->OptionExplicit = true;
        FScripter->SetSourceCode(TMSScript);
        scripting::AddScriptLibraries(*FScripter, 0);
    }
    if (aCompile && !FScripter->Compiled()) {
        if (OnBeforeCompile)
            OnBeforeCompile(*this, *FScripter);
        Compile();
    }
    return *FScripter;
}

void TDBPlanBaseOption::Compile()
{
    script::TatPascalScripter& s = GetScripter(false);
    if (s.Compiled())
        return;
    s.Compile();
    for (int p = 1; p < kOptionRoutineCount; ++p)
        FScriptedCalc[p] = s.RoutineIndex(OptionRoutineName(p)) >= 0;
    FSharedGlobals.clear();
    for (int i = 0; i < s.GlobalCount(); ++i)
        if (!s.GlobalIsConstant(i) && s.GlobalName(i).startsWith(QLatin1String("gv_"), Qt::CaseInsensitive))
            FSharedGlobals << s.GlobalName(i);
}

void TDBPlanBaseOption::loadShared()
{
    if (FSharedGlobals.isEmpty() || !FPlan)
        return;
    for (const QString& name : FSharedGlobals)
        if (const auto* v = FPlan->CustomPensionCalcs().GlobalVars().ByName(name))
            FScripter->SetGlobalVariant(name, v->Value);
}

void TDBPlanBaseOption::storeShared()
{
    if (FSharedGlobals.isEmpty() || !FPlan)
        return;
    for (const QString& name : FSharedGlobals)
        FPlan->CustomPensionCalcs().GlobalVars().SetValue(name, FScripter->GetGlobalVariant(name));
}

void TDBPlanBaseOption::ExecScriptMethod(int aProc, scripting::TScriptedVariables& aVariables)
{
    FScriptErrorMsg.clear();
    const int previous = FActiveProc;
    FActiveProc = aProc;
    struct Restore {
        int& active;
        int value;
        ~Restore() { active = value; }
    } restore{FActiveProc, previous};
    RunGuard outer(FRunning);
    script::TatPascalScripter& s = GetScripter(true);
    for (const auto& v : aVariables)
        if (s.GlobalIndex(v.Name) >= 0)
            s.SetGlobalVariant(v.Name, v.Value);
    loadShared();
    {
        RunGuard inner(FRunning);
        s.ExecuteSubroutine(OptionRoutineName(aProc));
    }
    for (auto& v : aVariables)
        if (s.GlobalIndex(v.Name) >= 0)
            v.Value = s.GetGlobalVariant(v.Name);
    storeShared();
}

bool TDBPlanBaseOption::HasScriptedSpousePercent()
{
    if (!Scripted)
        return false;
    GetScripter(true);
    return FScriptedCalc[dboscCalcSpousePercent];
}

bool TDBPlanBaseOption::HasScriptedSpouseDollar()
{
    if (!Scripted)
        return false;
    GetScripter(true);
    return FScriptedCalc[dboscCalcSpouseDollar];
}

void TDBPlanBaseOption::handleScriptError(bool aCompile, QString& aMessage, int aLine, int aColumn, bool& aShow)
{
    FScriptErrorOccurred = true;
    const scripting::TScriptPosAdj mapped = FScriptLineAdjs.GetPosAdj(scripting::TScriptPos{aColumn, aLine});
    const QString B = QStringLiteral("[B]"), EB = QStringLiteral("[/B]");
    QString word, where;
    if (mapped.IncludeName.isEmpty()) {
        word = QStringLiteral("script");
        where = B + Name + EB;
    } else {
        word = QStringLiteral("include file");
        where = QStringLiteral("%1%2%3 (used in %4%5%6)").arg(B, mapped.IncludeName, EB, B, Name, EB);
    }
    const QString prefix = QStringLiteral("A %1 Exception in the survivor benefit option %2 (%3 [%4]) %5. ")
                               .arg(aCompile ? QStringLiteral("Compile Time") : QStringLiteral("Runtime"), word,
                                    FPlan ? FPlan->PlanName : QStringLiteral("<unassigned>"))
                               .arg(FPlan ? FPlan->PlanID : -1)
                               .arg(where);
    QString cleaned = aMessage;
    const int cut = cleaned.indexOf(QLatin1String("Source position"));
    if (cut >= 0)
        cleaned = cleaned.left(cut);
    else
        cleaned = cleaned.trimmed() + QLatin1Char('.');
    FScriptErrorMsg = QStringLiteral("%1 Exception: %2 Calculation cancelled.\rLine %3, column %4.")
                          .arg(prefix, cleaned.trimmed())
                          .arg(mapped.Pos.Y)
                          .arg(mapped.Pos.X);
    aMessage = FScriptErrorMsg;
    aShow = true;
    if (OnScriptError)
        OnScriptError(*this, FScriptErrorMsg, aShow);
}

void TDBPlanPrimaryOption::AssignTo(TDBPlanBaseOption& aTarget) const
{
    TDBPlanBaseOption::AssignTo(aTarget);
    if (auto* t = dynamic_cast<TDBPlanPrimaryOption*>(&aTarget); t && t != this) {
        t->SpouseBenefitLoss = SpouseBenefitLoss;
        t->SpouseBenefitLossNotes.SetText(SpouseBenefitLossNotes.Text());
    }
}

TDBPlanOption::TDBPlanOption(TDBPlan* aDBPlan, TDBPlanOptions* aOptions, int aOptionID, int aOrder, const QString& aOptionName,
                             const QByteArray* aDescrip, double aClientPercent, double aSpousePercent,
                             TDBSpousePercentMethod aSpousePercentMethod, int aGuaranteeCount, bool aScripted)
    : TDBPlanBaseOption(aDBPlan), OptionID(aOptionID), Order(aOrder), ClientPercent(aClientPercent),
      SpousePercentMethod(aSpousePercentMethod), FOptions(aOptions), FTable(this)
{
    Name = aOptionName;
    if (aDescrip)
        SetDescription(QString::fromLatin1(*aDescrip));
    GuaranteeCount = aGuaranteeCount;
    SpousePercent = aSpousePercent;
    Scripted = aScripted;
}

QString TDBPlanOption::Info() const
{
    const QString client = ClientPercent < 1 && FOptions ? FOptions->PopupText() : core::TrimmedPercent(ClientPercent, 4);
    QString t = QStringLiteral("Client Perent: %1; Spouse %2").arg(client, core::TrimmedPercent(SpousePercent, 4));
    if (GuaranteeCount > 0)
        t += QStringLiteral("; Guaranteed Payments: %1").arg(GuaranteeCount);
    if (SpousePercentMethod == TDBSpousePercentMethod::dbspmUmodifiedOption)
        t += QStringLiteral("; Percent of Primary");
    return t;
}

QString TDBPlanOption::PercentOfOptionText() const
{
    switch (PercentOfOptionDisplay) {
    case 1: return NA_STR;
    case 2: return DBPercentOfOptionCustomText;
    default: return QString();
    }
}

bool TDBPlanOption::Visible()
{
    if (ScriptErrorOccurred() || !Scripted)
        return StoredVisible;
    try {
        GetScripter(true);
    } catch (const std::exception&) {
        return StoredVisible;
    }
    if (!ScriptedCalc(dboscGetOptionVisible))
        return StoredVisible;
    loadShared();
    bool result;
    {
        RunGuard guard(FRunning);
        result = FScripter->ExecuteSubroutine(OptionRoutineName(dboscGetOptionVisible)).toVariant().toBool();
    }
    storeShared();
    return result;
}

void TDBPlanOption::AssignTo(TDBPlanBaseOption& aTarget) const
{
    TDBPlanBaseOption::AssignTo(aTarget);
    auto* t = dynamic_cast<TDBPlanOption*>(&aTarget);
    if (!t || t == this)
        return;
    t->SpousePercentMethod = SpousePercentMethod;
    t->OptionID = OptionID;
    t->FTable.Assign(FTable);
    t->ClientPercent = ClientPercent;
    t->Order = Order;
    t->MaxCustomSpousePercent = MaxCustomSpousePercent;
    t->EditPrimaryPercent = EditPrimaryPercent, t->EditClientPercent = EditClientPercent;
    t->EditSpousePercent = EditSpousePercent, t->EditSpouseDollar = EditSpouseDollar;
    t->MinCustomSpousePercent = MinCustomSpousePercent;
    t->PercentOfOptionCalcMethod = PercentOfOptionCalcMethod;
    t->CalcPercentOfAltOptionName = CalcPercentOfAltOptionName;
    t->PercentOfOptionDisplay = PercentOfOptionDisplay;
    t->DBPercentOfOptionCustomText = DBPercentOfOptionCustomText;
    t->StoredVisible = StoredVisible;
}

QString TDBPlanOptions::PopupText() const
{
    return PopupTextMethod == 1 && !CustomPopupText.isEmpty() ? CustomPopupText : QStringLiteral("Pop-Up");
}

bool TDBPlanOptions::VisibilityScripted() const
{
    for (const auto& o : items_)
        if (o->Scripted && o->ScriptContains(QStringLiteral("GetOptionVisible")))
            return true;
    return false;
}

bool TDBPlanOptions::HasCustomCalcs() const
{
    return std::any_of(items_.begin(), items_.end(), [](const auto& o) { return o->Scripted; });
}

int TDBPlanOptions::Add(std::unique_ptr<TDBPlanOption> aItem)
{
    aItem->ListIndex = Count();
    const int at = Count();
    items_.push_back(std::move(aItem));
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    return at;
}

TDBPlanOption* TDBPlanOptions::AddWithValues(int aOptionID, int aOrder, const QString& aOptionName, const QByteArray* aDescrip,
                                             double aClientPercent, double aSpousePercent, TDBSpousePercentMethod aSpousePercentMethod,
                                             int aGuaranteeCount, bool aScripted)
{
    auto option = std::make_unique<TDBPlanOption>(FPlan, this, aOptionID, aOrder, aOptionName, aDescrip, aClientPercent, aSpousePercent,
                                                  aSpousePercentMethod, aGuaranteeCount, aScripted);
    TDBPlanOption* added = option.get();
    if (FPlan)
        added->OnScriptError = [plan = FPlan](TDBPlanBaseOption& sender, const QString& msg, bool& show) {
            plan->HandleScriptError(&sender, msg, show);
        };
    Add(std::move(option));
    return added;
}

TDBPlanOption* TDBPlanOptions::ByName(const QString& aName) const
{
    for (const auto& o : items_)
        if (o->Name.compare(aName, Qt::CaseInsensitive) == 0 || o->ShortName.compare(aName, Qt::CaseInsensitive) == 0)
            return o.get();
    return nullptr;
}

TDBPlanOption* TDBPlanOptions::ByID(int aID) const
{
    for (const auto& o : items_)
        if (o->OptionID == aID)
            return o.get();
    return nullptr;
}

int TDBPlanOptions::IndexByFullName(const QString& aFullName) const
{
    for (int i = 0; i < Count(); ++i)
        if (items_[i]->FullName.compare(aFullName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TDBPlanOptions::ScriptContains(const QString& aSearchStr) const
{
    return std::any_of(items_.begin(), items_.end(), [&](const auto& o) { return o->ScriptContains(aSearchStr); });
}

void TDBPlanOptions::Assign(const TDBPlanOptions& o)
{
    if (&o == this)
        return;
    PopupTextMethod = o.PopupTextMethod;
    CustomPopupText = o.CustomPopupText;
    InterpolateAgeMethod = o.InterpolateAgeMethod;
    NumDecSurvivorPercent = o.NumDecSurvivorPercent;
    NumDecOptionGrid = o.NumDecOptionGrid;
    CalcsUsePercentOfPrimary = o.CalcsUsePercentOfPrimary;
    while (Count() > o.Count())
        items_.pop_back();
    while (Count() < o.Count())
        AddWithValues(0, 0, QString(), nullptr, 0, 0, TDBSpousePercentMethod::dbspmReducedOption, 0, false);
    for (int i = 0; i < Count(); ++i)
        items_[i]->Assign(*o.items_[i]);
}

} // namespace qarn::plans
