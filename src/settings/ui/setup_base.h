// The base of the setup pages shown in the configuration editor, and the registry of page
// classes the editor builds its navigation tree from.
#pragma once

#include "core/shared_enums.h"
#include "core/ui/base_form.h"
#include "core/ui/help_context.h"

#include <QString>

#include <functional>
#include <vector>

namespace qarn::settings {

class TfrmSetupBase;

// The editor's pages created so far, in creation order (not owned).
using TfrmSetupBaseList = std::vector<TfrmSetupBase*>;
using TSetupDataChangedEvent = std::function<void(QObject* sender, core::TSetupChangedData aSetupData)>;
using TSetupNotifyEvent = std::function<void(QObject* sender)>;

// The class-level answers of one page class, asked without an instance, and its factory.
struct TSetupFormClassInfo {
    QString ClassName;
    // Category names and the page's name joined by ":" ("Gap Analysis:Calculator").
    std::function<QString()> ClassCalculatorName;
    std::function<bool()> ClassRequiresDB;
    // False keeps the page out of the tree.
    std::function<bool()> ClassSetupVisible;
    // True marks the page shown first when none was asked for.
    std::function<bool()> ClassDefault;
    std::function<TfrmSetupBase*(QWidget* owner)> Create;
    // The page is of this class or a descendant.
    std::function<bool(const TfrmSetupBase* page)> IsInstance;
};
using TSetupFormClass = const TSetupFormClassInfo*;

class TfrmSetupBase : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmSetupBase(QWidget* owner = nullptr);
    ~TfrmSetupBase() override;

    // Class-level defaults; a page hides the ones it answers differently (ClassCalculatorName
    // it must give) and QARN_SETUP_FORM picks them up.
    static bool ClassRequiresDB() { return true; }
    static bool ClassSetupVisible() { return true; }
    static bool ClassDefault() { return false; }
    virtual TSetupFormClass SetupClass() const = 0;
    QString ClassCalculatorName() const { return SetupClass()->ClassCalculatorName(); }

    // Details text from the opener; a page may act on it.
    virtual void SetInitDetails(const QString& value) { FInitDetails = value; }
    const QString& InitDetails() const { return FInitDetails; }
    // Text handed to the page the editor was opened on; its meaning is the page's own.
    const QString& InitialSettings() const { return FInitialSettings; }
    void SetInitialSettings(const QString& value) { FInitialSettings = value; }
    const TfrmSetupBaseList* SetupScreens() const { return FSetupScreens; }
    void SetSetupScreens(const TfrmSetupBaseList* value) { FSetupScreens = value; }
    // Help topic of the page (0: none).
    int HelpContext() const { return core::HelpContextOf(this); }
    void SetHelpContext(int value) { core::SetHelpContext(this, value); }

    // Fill the controls from the settings objects / write them back.
    virtual void LoadSettings() = 0;
    virtual void SaveSettings() = 0;
    // Each time the page is shown in the editor.
    virtual void ActivatePage() {}

    // Reports one kind of changed shared data; a page that changed several calls it per kind.
    void SetupDataChanged(core::TSetupChangedData aSetupData);
    void NotifyEmployerChanged();
    // The first created page of the class or a descendant; null when absent.
    TfrmSetupBase* FindSetupScreen(TSetupFormClass aClass) const;
    template <typename T> T* FindSetupScreen() const
    {
        if (FSetupScreens)
            for (TfrmSetupBase* page : *FSetupScreens)
                if (auto* found = dynamic_cast<T*>(page))
                    return found;
        return nullptr;
    }

    TSetupNotifyEvent OnEmployerChanged;
    TSetupDataChangedEvent OnSetupDataChanged;

private:
    QString FInitialSettings;
    const TfrmSetupBaseList* FSetupScreens = nullptr;
    QString FInitDetails;
};

// Adds a page class to the registry (a class registered twice is kept once).
void RegisterSetupForm(TSetupFormClass aClass);
// The registered page classes in registration order.
std::vector<TSetupFormClass> RegisteredSetupForms();
// By class name without regard to case; null when absent.
TSetupFormClass FindSetupFormClass(const QString& aClassName);

} // namespace qarn::settings

// Gives a page class its descriptor; put it in the public part of the class, which declares
// `static QString ClassCalculatorName()` and may hide the other class-level answers.
#define QARN_SETUP_FORM(T)                                                                                                                 \
    static ::qarn::settings::TSetupFormClass ClassInfo()                                                                                   \
    {                                                                                                                                      \
        static const ::qarn::settings::TSetupFormClassInfo info{                                                                           \
            QStringLiteral(#T),                                                                                                            \
            [] { return T::ClassCalculatorName(); },                                                                                       \
            [] { return T::ClassRequiresDB(); },                                                                                           \
            [] { return T::ClassSetupVisible(); },                                                                                         \
            [] { return T::ClassDefault(); },                                                                                              \
            [](QWidget* owner) -> ::qarn::settings::TfrmSetupBase* { return new T(owner); },                                               \
            [](const ::qarn::settings::TfrmSetupBase* page) { return dynamic_cast<const T*>(page) != nullptr; }};                          \
        return &info;                                                                                                                      \
    }                                                                                                                                      \
    ::qarn::settings::TSetupFormClass SetupClass() const override { return ClassInfo(); }
