#include "shell/ui/setup_bug_reporting_page.h"

#include "core/ui/help_context.h"
#include "core/ui/modal_background.h"
#include "settings/ini_file_config.h"
#include "shell/ui/bug_report_viewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qarn::shell {

TfrmSetupSystemBugReporting::TfrmSetupSystemBugReporting(QWidget* owner) : TfrmSetupBase(owner)
{
    setObjectName(QStringLiteral("frmSetupSystemBugReporting"));
    SetHelpContext(68300);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Bug Reports"), this);
    auto* form = new QFormLayout(group);
    auto* header = new QLabel(QStringLiteral("%1 will create a bug report when an unexpected exception occurs in %2. Select the "
                                             "appropriate action below for when this occurs.")
                                  .arg(QStringLiteral("LIN"), QStringLiteral("LIN")),
                              group);
    header->setWordWrap(true);
    form->addRow(header);
    save_ = new QCheckBox(QStringLiteral("Save Bug Reports to Log Files"), group);
    form->addRow(save_);
    days_ = new QSpinBox(group);
    days_->setRange(1, 999);
    daysLabel_ = new QLabel(QStringLiteral("Number of Days to Store Bug Reports"), group);
    form->addRow(daysLabel_, days_);
    action_ = new QComboBox(group);
    action_->addItems({QStringLiteral("Do Not Send"), QStringLiteral("Prompt Before Sending"), QStringLiteral("Send Automatically")});
    form->addRow(QStringLiteral("Action to Take When a Bug Report Occurs"), action_);
    view_ = new QPushButton(QStringLiteral("&View Bug Report Log"), group);
    form->addRow(QString(), view_);
    layout->addWidget(group);
    auto* notes = new QLabel(QStringLiteral("<b>Notes</b>"), this);
    layout->addWidget(notes);
    for (const char* text :
         {"Bug reports contain information about the system when the exception occurred. Specifically, it includes the active "
          "client file name, a screen image, the register user's information, an image of the screen, and system information.",
          "Sending bug reports requires an internet connection."}) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch();
    connect(save_, &QCheckBox::toggled, this, [this](bool on) {
        days_->setEnabled(on);
        daysLabel_->setEnabled(on);
    });
    connect(view_, &QPushButton::clicked, this, [this] {
        if (OnViewBugReports) {
            OnViewBugReports(this);
            return;
        }
        TfrmBugReports viewer(this);
        core::ShowModalWithBackground(&viewer);
    });
}

void TfrmSetupSystemBugReporting::LoadSettings()
{
    const auto& ini = settings::INIFileConfig();
    save_->setChecked(ini.SaveBugReports());
    days_->setValue(ini.BugReportDays());
    action_->setCurrentIndex(static_cast<int>(ini.BugReportAction()));
    days_->setEnabled(save_->isChecked());
    daysLabel_->setEnabled(save_->isChecked());
}

void TfrmSetupSystemBugReporting::SaveSettings()
{
    auto& ini = settings::INIFileConfig();
    ini.SetSaveBugReports(save_->isChecked());
    ini.SetBugReportDays(days_->value());
    ini.SetBugReportAction(static_cast<settings::TBugReportAction>(action_->currentIndex()));
}

void RegisterBugReportingSetupPage() { settings::RegisterSetupForm(TfrmSetupSystemBugReporting::ClassInfo()); }

} // namespace qarn::shell
