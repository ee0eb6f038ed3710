#include "shell/ui/setup_updates_page.h"

#include "remote/setup_updates.h"
#include "settings/config_registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qarn::shell {

TfrmSetupUpdates::TfrmSetupUpdates(QWidget* owner) : TfrmSetupBase(owner)
{
    setObjectName(QStringLiteral("frmSetupUpdates"));
    if (settings::TConfig* config = settings::Config())
        FUpdates = config->GetAs<remote::TSetupUpdates>(QString::fromLatin1(remote::TSetupUpdates::kName));
    auto* layout = new QVBoxLayout(this);
    chkCheckForUpdate = new QCheckBox(QStringLiteral("Check for Program Updates when the Program Starts"), this);
    chkCheckForUpdate->setObjectName(QStringLiteral("chkCheckForUpdate"));
    layout->addWidget(chkCheckForUpdate);
    auto* note = new QLabel(QStringLiteral("The check runs once, in the background, a little while after the program "
                                           "has started. \"Check for Update\" on the Setup tab looks at any time."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
}

void TfrmSetupUpdates::LoadSettings()
{
    if (FUpdates)
        chkCheckForUpdate->setChecked(FUpdates->CheckForUpdate);
}

void TfrmSetupUpdates::SaveSettings()
{
    if (FUpdates)
        FUpdates->CheckForUpdate = chkCheckForUpdate->isChecked();
}

void RegisterUpdatesSetupPage() { settings::RegisterSetupForm(TfrmSetupUpdates::ClassInfo()); }

} // namespace qarn::shell
