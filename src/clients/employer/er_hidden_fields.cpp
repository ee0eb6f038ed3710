#include "clients/employer/er_hidden_fields.h"

#include "clients/employer/employer.h"

namespace qarn::clients {

int HiddenFieldDependentID(int aFieldID)
{
    for (const TERHiddenField& f : ERHiddenFieldTable)
        if (f.ID == aFieldID)
            return f.DependentID;
    return -1;
}

const TERHiddenField& TERHiddenFields::FindField(int aFieldID)
{
    for (const TERHiddenField& f : ERHiddenFieldTable)
        if (f.ID == aFieldID)
            return f;
    throw core::EQARNError(QStringLiteral("Unable to locate employer file info form ID: %1").arg(aFieldID));
}

bool TERHiddenFields::IsFieldHidden(int aFieldID) const
{
    const TERHiddenField& f = FindField(aFieldID);
    if (employer_->EditorMode == TEmployerEditorMode::eemAdvanced || f.SimpleMode)
        return (FieldsCfg.IndexOf(aFieldID) >= 0) != f.Inverse;
    return true;
}

void TERHiddenFields::SetFieldHidden(int aFieldID, bool aHide)
{
    if (aHide == IsFieldHidden(aFieldID))
        return;
    if (aHide != FindField(aFieldID).Inverse)
        FieldsCfg.Add(aFieldID);
    else if (const int i = FieldsCfg.IndexOf(aFieldID); i >= 0)
        FieldsCfg.Delete(i);
}

bool TERHiddenFields::GetAllowField(int aFieldID) const
{
    const TERHiddenField& f = FindField(aFieldID);
    return employer_->EditorMode == TEmployerEditorMode::eemAdvanced || f.SimpleMode;
}

QString TERHiddenFields::GetMenuText(const QString& aMenuText) const
{
    QString s = aMenuText;
    if (const int i = s.indexOf(QStringLiteral("<primary>")); i >= 0)
        s.replace(i, 9, employer_->TSA().FundName());
    if (const int i = s.indexOf(QStringLiteral("<secondary>")); i >= 0)
        s.replace(i, 11, employer_->Four57().FundName());
    return s;
}

bool TERHiddenFields::HideFICA() const { return employer_->EditorMode == TEmployerEditorMode::eemAdvanced && IsFieldHidden(9); }

bool TERHiddenFields::HideTSARoth() const { return IsFieldHidden(10) || !employer_->TSA().SupportsRoth(); }

bool TERHiddenFields::Hide457Roth() const { return IsFieldHidden(4) || IsFieldHidden(11) || !employer_->Four57().SupportsRoth(); }

} // namespace qarn::clients
