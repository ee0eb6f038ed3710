#include "settings/ui/setup_system_page.h"

#include "core/errors.h"
#include "core/startup_hooks.h"
#include "settings/appearance_settings.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace qarn::settings {
namespace {

std::function<QStringList()>& archivedProvider()
{
    static std::function<QStringList()> provider;
    return provider;
}

QGroupBox* addGroup(QWidget* page, QVBoxLayout* layout, const QString& title, const char* name)
{
    auto* group = new QGroupBox(title, page);
    group->setObjectName(QString::fromLatin1(name));
    new QVBoxLayout(group);
    layout->addWidget(group);
    return group;
}

} // namespace

void SetArchivedCalculatorNamesProvider(std::function<QStringList()> provider)
{
    core::NoteStartupHook("settings::SetArchivedCalculatorNamesProvider", bool(provider));
    archivedProvider() = std::move(provider);
}

QStringList ArchivedCalculatorNames() { return archivedProvider() ? archivedProvider()() : QStringList(); }

TfrmSetupSystem::TfrmSetupSystem(QWidget* owner) : TfrmSetupBase(owner)
{
    setObjectName(QStringLiteral("frmSetupSystem"));
    SetHelpContext(kHelpContext);
    if (TConfig* config = Config())
        FSystemSetup = config->GetAs<TSystemSetup>(QStringLiteral("System"));

    auto* layout = new QVBoxLayout(this);
    QGroupBox* status = addGroup(this, layout, QStringLiteral("Status Bar"), "grpStatusBar");
    FStatusBar = addBox(status, QStringLiteral("Show Status Bar"), &TSystemSetup::StatusVisible);
    FStatusDate = addBox(status, QStringLiteral("Show Date in Status Bar"), &TSystemSetup::ShowDateInStatusBar);
    FStatusTime = addBox(status, QStringLiteral("Show Time in Status Bar"), &TSystemSetup::ShowTimeInStatusBar);

    QGroupBox* misc = addGroup(this, layout, QStringLiteral("Miscellaneous"), "grpMiscellaneous");
    addBox(misc, QStringLiteral("Show Social Security Number Editor Field in New && Modify Client Dialogs"),
           &TSystemSetup::ShowSSNInNewClientDlg);
    addBox(misc, QStringLiteral("Allow Use of Gender Pronouns in Reports"), &TSystemSetup::AllowGenderPronouns);
    addBox(misc, QStringLiteral("Print Pie Charts in 2D (Maintains Aspect Ratio)"), &TSystemSetup::PieChartsIn2D);
    addBox(misc, QStringLiteral("Turn on NumLock Key when Program Starts"), &TSystemSetup::TurnNumLocksOn);
    addBox(misc, QStringLiteral("Show Fractional Months when Displaying Descriptive Age or Years of Service"),
           &TSystemSetup::ShowFractionalMonthsInYearDescrip);
    addBox(misc, QStringLiteral("Disable Date Editor Animation"), &TSystemSetup::DisableDateEditorAnnimation);

    QGroupBox* modal = addGroup(this, layout, QStringLiteral("Modal Dialogs"), "grpModalDialogs");
    addBox(modal, QStringLiteral("Dim Background when Showing Modal Dialogs"), &TSystemSetup::DimBackgroundForModals);
    FLatestDialogs = addBox(modal, QStringLiteral("Use Latest Common Dialog Themes"), nullptr);
    addBox(modal, QStringLiteral("Explicitly Set Pop-up Mode for Modal Forms "), &TSystemSetup::SetPopupMode);
    auto* noteRow = new QHBoxLayout;
    auto* noteCaption = new QLabel(QStringLiteral("Note"), modal);
    QFont bold = noteCaption->font();
    bold.setBold(true);
    noteCaption->setFont(bold);
    auto* note = new QLabel(QStringLiteral("Some systems lock up when using the latest dialog themes.  This setting is "
                                           "automatically turned off if a lockup ever occurs."),
                            modal);
    note->setWordWrap(true);
    noteRow->addWidget(noteCaption, 0, Qt::AlignTop);
    noteRow->addWidget(note, 1);
    static_cast<QVBoxLayout*>(modal->layout())->addLayout(noteRow);

    FArchivedGroup = addGroup(this, layout, QStringLiteral("Archived Calculators"), "grpArchivedCalculators");
    FShowArchived = addBox(FArchivedGroup, QStringLiteral("Show Archived Calculators"), &TSystemSetup::ShowArchivedCalculators);
    FArchivedGroup->layout()->addWidget(new QLabel(QStringLiteral("The Following Calculator(s) are Archived"), FArchivedGroup));
    FArchivedList = new QListWidget(FArchivedGroup);
    FArchivedList->setObjectName(QStringLiteral("lstArchived"));
    FArchivedList->setSelectionMode(QAbstractItemView::NoSelection);
    FArchivedGroup->layout()->addWidget(FArchivedList);
    const QStringList archived = ArchivedCalculatorNames();
    FArchivedList->addItems(archived);
    FArchivedGroup->setVisible(!archived.isEmpty());
    layout->addStretch(1);

    connect(FStatusBar, &QCheckBox::toggled, this, [this] {
        if (!FLoading)
            updateStatusBarBoxes();
    });
}

QCheckBox* TfrmSetupSystem::addBox(QWidget* group, const QString& caption, bool TSystemSetup::*field)
{
    auto* box = new QCheckBox(caption, group);
    group->layout()->addWidget(box);
    FBindings.push_back({box, field, false});
    return box;
}

QCheckBox* TfrmSetupSystem::CheckBox(const QString& caption) const
{
    for (const Binding& b : FBindings)
        if (b.box->text() == caption)
            return b.box;
    return nullptr;
}

TSystemSetup& TfrmSetupSystem::systemSetup() const
{
    if (!FSystemSetup)
        throw core::EQARNError(QStringLiteral("The system settings are not available."));
    return *FSystemSetup;
}

void TfrmSetupSystem::updateStatusBarBoxes()
{
    FStatusDate->setEnabled(FStatusBar->isChecked());
    FStatusTime->setEnabled(FStatusBar->isChecked());
}

void TfrmSetupSystem::LoadSettings()
{
    TSystemSetup& setup = systemSetup();
    FLoading = true;
    for (Binding& b : FBindings) {
        b.loaded = b.field ? setup.*(b.field) : setup.UseLatestCommonDialogs();
        b.box->setChecked(b.loaded);
    }
    FLoading = false;
    updateStatusBarBoxes();
}

void TfrmSetupSystem::SaveSettings()
{
    TSystemSetup& setup = systemSetup();
    // Compared before storing: the program list is rebuilt only when this choice changed.
    const bool programListChanged = FShowArchived->isChecked() != setup.ShowArchivedCalculators;
    // Only what was changed here is stored: the Ribbon page edits the status bar too, and the
    // page saved later must not put back the value it showed.
    for (const Binding& b : FBindings) {
        if (b.box->isChecked() == b.loaded)
            continue;
        if (b.field)
            setup.*(b.field) = b.box->isChecked();
        else
            setup.SetUseLatestCommonDialogs(b.box->isChecked());
    }
    if (programListChanged)
        SetupDataChanged(core::TSetupChangedData::scdProgramList);
    if (auto* showDialogs = Config()->GetAs<TShowDialogs>(QStringLiteral("ShowDialogs")))
        showDialogs->Reset();
}

} // namespace qarn::settings
