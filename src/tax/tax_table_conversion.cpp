// Conversion of stored tax tables into the calculation model.
#include "tax/tax_table_conversion.h"

#include "core/mem_ini.h"
#include "scripting/prompt_custom_define.h"

#include <algorithm>

namespace qarn::tax {

namespace {

bool isBlank(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 32)
            return false;
    return true;
}

} // namespace

void TTaxTableItemHelper::AssignTo(const TTaxTableItem& aItem, TTaxTable& aTable)
{
    aTable.TableName = aItem.TableName;
    aTable.TableAbbr = aItem.TableAbbr;
    aTable.IsState = aItem.IsState;
    aTable.StateID = aItem.StateId;
    aTable.Visible = aItem.Visible;
    aTable.RetirectID = aItem.RedirectId;
    aTable.DefaultYearID = aItem.DefaultYearID;
    TTaxYears& years = aTable.Years();
    for (const auto& stored : aItem.Years) {
        TTaxYear* y = years.Add(stored->YearId, stored->Description);
        if (stored->YearId == aItem.DefaultYearID)
            years.SetDefaultYear(y);
        TTaxYearItemHelper::AssignTo(*stored, *y);
    }
    years.SortByModified();
}

void TTaxYearItemHelper::AssignTo(const TTaxYearItem& aItem, TTaxYear& aYear)
{
    aYear.AfterDeduction = aItem.AfterTaxDeduction;
    aYear.AfterCredit = aItem.AfterTaxCredit;
    aYear.SetStatusPrompt(aItem.StatusPrompt);
    aYear.SetAllowPrompt(aItem.AllowPrompt);
    aYear.SetAddAllowPrompt(aItem.AddAllowPrompt);
    aYear.SetStatusAllowPrompt(aItem.StatusAllowPrompt);
    aYear.SetStatusHeader(aItem.StatusHeader);
    aYear.AddAllow = aItem.HasAddAllow;
    aYear.HasCalcs = aItem.HasCalcs;
    aYear.ShowStatusPrompt = aItem.ShowStatusPrompt;
    aYear.ShowAllowPrompt = aItem.ShowAllowPrompt;
    if (!isBlank(aItem.TMSScript))
        aYear.SetTMSScript(aItem.TMSScript);
    aYear.LastModified = aItem.LastModified;
    for (const auto& stored : aItem.Statuses) {
        TTaxStatus* s = aYear.Statuses().Add(stored->StatusId);
        const TTaxBracketItems* brackets = &stored->TaxBrackets;
        if (stored->UseOtherBracket)
            if (const TTaxStatusItem* other = aItem.Statuses.ByName(stored->OtherBracket))
                brackets = &other->TaxBrackets;
        TTaxStatusItemHelper::AssignTo(*stored, *s, *brackets);
    }
    aYear.CustomPromptsActive = aItem.CustomPromptsActive;
    if (aItem.CustomPromptsActive) {
        core::MemIni ini;
        ini.SetText(aItem.CustomPromptsData);
        aYear.CustomPrompts()->LoadFromINIFile(ini);
    } else {
        aYear.CustomPrompts()->Clear();
    }
}

void TTaxStatusItemHelper::AssignTo(const TTaxStatusItem& aItem, TTaxStatus& aStatus, const TTaxBracketItems& aBrackets)
{
    aStatus.StatusAbbr = aItem.Abbr;
    aStatus.StatusName = aItem.Name;
    aStatus.Deduction = aItem.Deduction;
    aStatus.Allowance = aItem.Allowance;
    aStatus.AddAllow = aItem.AddAllow;
    aStatus.Visible = aItem.Visible;
    if (!isBlank(aItem.TMSScript))
        aStatus.SetTMSScript(aItem.TMSScript);
    std::vector<const TTaxBracketItem*> order;
    for (const auto& b : aBrackets)
        order.push_back(b.get());
    std::stable_sort(order.begin(), order.end(), [](const TTaxBracketItem* a, const TTaxBracketItem* b) {
        const bool aOpen = a->HighIncome.raw() < 0, bOpen = b->HighIncome.raw() < 0;
        if (aOpen != bOpen)
            return bOpen;
        return a->HighIncome < b->HighIncome;
    });
    Money low;
    for (const TTaxBracketItem* b : order) {
        aStatus.TaxBrackets().Add(b->BracketId, low, b->HighIncome, b->SubtractIncome, b->Percent, b->BaseTax);
        low = b->HighIncome;
    }
}

} // namespace qarn::tax
