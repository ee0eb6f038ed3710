#include "settings/ui/setup_base.h"

#include "core/diagnostic_log.h"

#include <algorithm>

namespace qarn::settings {
namespace {

std::vector<TSetupFormClass>& registry()
{
    static std::vector<TSetupFormClass> classes;
    return classes;
}

} // namespace

TfrmSetupBase::TfrmSetupBase(QWidget* owner) : core::TQARNBaseForm(owner) {}

TfrmSetupBase::~TfrmSetupBase() = default;

void TfrmSetupBase::SetupDataChanged(core::TSetupChangedData aSetupData)
{
    if (OnSetupDataChanged)
        OnSetupDataChanged(this, aSetupData);
}

void TfrmSetupBase::NotifyEmployerChanged()
{
    if (OnEmployerChanged)
        OnEmployerChanged(this);
}

TfrmSetupBase* TfrmSetupBase::FindSetupScreen(TSetupFormClass aClass) const
{
    if (!FSetupScreens || !aClass || !aClass->IsInstance)
        return nullptr;
    for (TfrmSetupBase* page : *FSetupScreens)
        if (page && aClass->IsInstance(page))
            return page;
    return nullptr;
}

void RegisterSetupForm(TSetupFormClass aClass)
{
    if (!aClass)
        return;
    auto& classes = registry();
    if (std::find(classes.begin(), classes.end(), aClass) != classes.end())
        return;
    classes.push_back(aClass);
    auto& log = core::DiagnosticLogger::instance();
    if (log.enabled())
        log.send(QStringLiteral("RegisterSetupForm: ") + aClass->ClassName);
}

std::vector<TSetupFormClass> RegisteredSetupForms() { return registry(); }

TSetupFormClass FindSetupFormClass(const QString& aClassName)
{
    for (TSetupFormClass cls : registry())
        if (cls->ClassName.compare(aClassName, Qt::CaseInsensitive) == 0)
            return cls;
    return nullptr;
}

} // namespace qarn::settings
