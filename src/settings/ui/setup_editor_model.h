// What the configuration editor does apart from drawing: the navigation tree built from the
// registered page classes, path lookup, the focus rules over categories, pages created on first
// visit, the collected change reports and saving on OK.
#pragma once

#include "settings/ui/setup_base.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace qarn::settings {

// One entry of the navigation tree; categories hold no class.
struct TSetupNode {
    QString Description;
    TSetupFormClass Class = nullptr;
    TfrmSetupBase* Page = nullptr;
    TSetupNode* Parent = nullptr;
    std::vector<std::unique_ptr<TSetupNode>> Children;
    bool Expanded = false;

    bool IsCategory() const { return Class == nullptr; }
};

class TSetupEditorModel {
public:
    // Pages are created as children of pageOwner (may be null); the model destroys them.
    explicit TSetupEditorModel(std::vector<TSetupFormClass> classes = RegisteredSetupForms(), QWidget* pageOwner = nullptr);
    void SetPageOwner(QWidget* owner) { FPageOwner = owner; }
    ~TSetupEditorModel();
    TSetupEditorModel(const TSetupEditorModel&) = delete;
    TSetupEditorModel& operator=(const TSetupEditorModel&) = delete;

    bool AllowDB = true;
    // Tree path of the page to show first, as FindNodeByCaption takes it.
    QString InitialSetup;
    // Details text for the first page shown.
    QString SetupDetails;
    // InitialSettings of the page whose ClassCalculatorName is InitialSetup.
    QString SetupScreenInfo;

    // Rebuilds the tree from the classes, sorted by path without regard to case, all collapsed.
    // A class whose answers fail is left out.
    void LoadSetupForms();
    // Focuses the initial, the default or the first page and clears the change reports.
    void Show();

    const TSetupNode& Root() const { return FRoot; }
    // All entries in tree order (parents before their children).
    std::vector<TSetupNode*> Entries() const;
    // The first entry whose NodePath equals the caption without regard to case; null otherwise.
    TSetupNode* FindNodeByCaption(const QString& aCaption) const;
    // The entry's description, preceded by its parent's description and ":" below the top level.
    static QString NodePath(const TSetupNode* node);

    TSetupNode* Focused() const { return FFocused; }
    // The tree's focus moved onto the node; answers the entry that ends up focused after the
    // category rules (moving down onto a category opens its first page, moving up from its first
    // page steps over it) and shows that entry's page.
    TSetupNode* FocusChanged(TSetupNode* node);
    // ActiveSetup: the focused entry's path; empty when nothing is focused.
    QString GetActiveSetup() const { return FFocused ? NodePath(FFocused) : QString(); }

    TfrmSetupBase* ActivePage() const { return FActivePage; }
    // The header over the page: its path with ": " between the parts.
    QString Header() const { return FHeader; }
    const TfrmSetupBaseList& SetupScreens() const { return FSetupScreens; }

    // OK: every created page saves, in tree order. Pages never visited are neither loaded nor saved.
    void SaveAll();

    const core::TSetupChangedDataSet& SetupChangedDataSet() const { return FSetupChangedDataSet; }
    bool EmployerChanged() const { return FEmployerChanged; }

private:
    void UpdateActiveSetupEditor();
    TSetupNode* childByDescription(TSetupNode& parent, const QString& description) const;

    std::vector<TSetupFormClass> FClasses;
    QWidget* FPageOwner;
    TSetupNode FRoot;
    TSetupNode* FFocused = nullptr;
    TfrmSetupBase* FActivePage = nullptr;
    QString FHeader;
    core::TSetupChangedDataSet FSetupChangedDataSet;
    bool FEmployerChanged = false;
    TfrmSetupBaseList FSetupScreens;
    std::vector<QPointer<TfrmSetupBase>> FOwnedPages;
    void destroyPages();
};

} // namespace qarn::settings
