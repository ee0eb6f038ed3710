#include "core/ui/printable_form.h"

namespace qarn::core {

TfrmQARNPrintable::TfrmQARNPrintable(QWidget* parent, Qt::WindowFlags flags) : TQARNBaseForm(parent, flags) {}

TfrmQARNPrintable::~TfrmQARNPrintable()
{
    // Lets the print centre drop its reference before the window goes.
    if (OnResetPrinter)
        OnResetPrinter(this, true);
}

const std::vector<int>& TfrmQARNPrintable::LanguageIDs()
{
    languageIDs_.clear();
    languageIDs_.push_back(16); // the default report language
    return languageIDs_;
}

void TfrmQARNPrintable::PrintStatusChanged()
{
    if (OnPrintStatusChanged)
        OnPrintStatusChanged(this);
}

QString TfrmQARNPrintable::PrintUnavailableText() const
{
    return QStringLiteral("%1 has nothing to print yet: complete what it asks for, then print again.").arg(windowTitle());
}

void TfrmQARNPrintable::DoPrint()
{
    if (OnPrint)
        OnPrint(this);
}

void TfrmQARNPrintable::DoCancelPrint()
{
    if (OnCancelPrint)
        OnCancelPrint(this);
}

bool TfrmQARNPrintables::GetSupportsAutoGenPreview() const
{
    if (empty())
        return false;
    for (auto* w : *this)
        if (!w->ClassSupportsAutoGenPreview())
            return false;
    return true;
}

} // namespace qarn::core
