// The field groups of an employer file that the paycheck windows offer or hide; a hidden group's
// amounts count as zero in every paycheck under the file.
#pragma once

#include "core/errors.h"
#include "core/integer_list.h"

#include <QString>

#include <array>

namespace qarn::clients {

class TEmployer;

struct TERHiddenField {
    int ID;
    const char* MenuName;
    int DependentID;
    bool Inverse;    // hidden unless listed
    bool SimpleMode; // the group exists in the simple editor mode
};

inline constexpr std::array<TERHiddenField, 12> ERHiddenFieldTable = {{
    {1, "&Additional Pay", 0, false, false},
    {2, "&Summer Pay", 0, false, false},
    {3, "Section &125", 0, false, true},
    {9, "&FICA", 0, false, true},
    {4, "<secondary> &Qualified Plan", 0, false, false},
    {5, "&Pension Plan", 0, false, false},
    {6, "State &Taxes", 0, false, true},
    {7, "&Local Taxes", 0, false, true},
    {8, "After Tax &Deductions", 0, false, true},
    {10, "Primary <primary> &Roth", 0, false, true},
    {11, "<secondary> Q&ualified Roth", 4, false, false},
    {12, "Non-Taxable Income", 0, true, false},
}};

int HiddenFieldDependentID(int aFieldID);

class TERHiddenFields {
public:
    explicit TERHiddenFields(TEmployer* aEmployer) : employer_(aEmployer) {}
    void Assign(const TERHiddenFields& aHiddenFields) { FieldsCfg = aHiddenFields.FieldsCfg; }

    core::TIntegerList FieldsCfg;

    static const TERHiddenField& FindField(int aFieldID);
    bool IsFieldHidden(int aFieldID) const;
    void SetFieldHidden(int aFieldID, bool aHide);
    bool GetAllowField(int aFieldID) const;
    QString GetMenuText(const QString& aMenuText) const;

    bool HideAddIncome() const { return IsFieldHidden(1); }
    void SetHideAddIncome(bool v) { SetFieldHidden(1, v); }
    bool HideSummerPay() const { return IsFieldHidden(2); }
    void SetHideSummerPay(bool v) { SetFieldHidden(2, v); }
    bool HideSec125() const { return IsFieldHidden(3); }
    void SetHideSec125(bool v) { SetFieldHidden(3, v); }
    bool Hide457() const { return IsFieldHidden(4); }
    void SetHide457(bool v) { SetFieldHidden(4, v); }
    bool HidePension() const { return IsFieldHidden(5); }
    void SetHidePension(bool v) { SetFieldHidden(5, v); }
    bool HideStateTaxes() const { return IsFieldHidden(6); }
    void SetHideStateTaxes(bool v) { SetFieldHidden(6, v); }
    bool HideLocalTaxes() const { return IsFieldHidden(7); }
    void SetHideLocalTaxes(bool v) { SetFieldHidden(7, v); }
    bool HideAfterTax() const { return IsFieldHidden(8); }
    void SetHideAfterTax(bool v) { SetFieldHidden(8, v); }
    bool HideFICA() const;
    void SetHideFICA(bool v) { SetFieldHidden(9, v); }
    bool HideTSARoth() const;
    void SetHideTSARoth(bool v) { SetFieldHidden(10, v); }
    bool Hide457Roth() const;
    void SetHide457Roth(bool v) { SetFieldHidden(11, v); }
    bool HideNonTaxableIncome() const { return IsFieldHidden(12); }
    void SetHideNonTaxableIncome(bool v) { SetFieldHidden(12, v); }

private:
    TEmployer* employer_;
};

} // namespace qarn::clients
