#include "settings/ui/setup_reports_page.h"

#include "settings/reports_setup.h"
#include "settings/ui/setup_page_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qarn::settings {

namespace {
QGroupBox* group(QBoxLayout* into, const QString& title)
{
    auto* box = new QGroupBox(title);
    new QVBoxLayout(box);
    into->addWidget(box);
    return box;
}

QHBoxLayout* captionRow(QWidget* group, const QString& caption, QComboBox* combo)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption));
    row->addWidget(combo);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
    return row;
}
} // namespace

TfrmSetupReports::TfrmSetupReports(QWidget* owner)
    : TfrmSetupBase(owner), FReportSetup(RegisteredSettings<TReportsSetup>(QStringLiteral("Reports")))
{
    setObjectName(QStringLiteral("frmSetupReports"));
    SetHelpContext(kHelpContext);
    // Each column is a block of its own, so that Tab goes down the left column before the right.
    auto* columns = new QHBoxLayout(this);
    auto* leftColumn = new QWidget(this);
    auto* rightColumn = new QWidget(this);
    auto* left = new QVBoxLayout(leftColumn);
    auto* right = new QVBoxLayout(rightColumn);
    for (QBoxLayout* column : {left, right})
        column->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(leftColumn, 1);
    columns->addWidget(rightColumn, 1);

    QGroupBox* general = group(left, QStringLiteral("General Settings"));
    addBox(general, QStringLiteral("Allow Saving Archive Report to File"), &TReportsSetup::AllowArchiveToFile);
    addBox(general, QStringLiteral("Automatically Select Default Reports"), &TReportsSetup::AutoSelectDefaultReports);

    QGroupBox* cover = group(left, QStringLiteral("Cover Page"));
    addBox(cover, QStringLiteral("Show Report Title on Cover Page"), &TReportsSetup::ShowReportTitleOnCover);
    addBox(cover, QStringLiteral("Include Agent's Fax Number on Cover"), &TReportsSetup::CoverHasFaxNumber);
    addBox(cover, QStringLiteral("Always Select Cover Page when Print Window Opens"), &TReportsSetup::AlwaysSelectCoverPage);
    icbCoverPageLayout = CaptionCombo({QStringLiteral("Auto"), QStringLiteral("Landscape"), QStringLiteral("Portrait")});
    captionRow(cover, QStringLiteral("Cover Page Layout"), icbCoverPageLayout);

    QGroupBox* preview = group(left, QStringLiteral("Preview Options"));
    FPreview = addBox(preview, QStringLiteral("Preview Report"), &TReportsSetup::ShowReportPreview);
    icbPreviewTime = CaptionCombo({QStringLiteral("Slow"), QStringLiteral("Medium"), QStringLiteral("Fast"), QStringLiteral("Instant")});
    captionRow(preview, QStringLiteral("Preview Display Time"), icbPreviewTime);
    left->addStretch(1);

    QGroupBox* images = group(right, QStringLiteral("Printing Images"));
    addBox(images, QStringLiteral("Force Direct Draw Images to Printer"), &TReportsSetup::ForceDirectDraw,
           QStringLiteral("Printing images directly to the printer may fix problems with images, but will slow down printing."));
    addBox(images, QStringLiteral("Allow Images to be Transparent"), &TReportsSetup::AllowTransparentImages,
           QStringLiteral("Some printers do not support transparent images, and images may appear very dark."));

    QGroupBox* footer = group(right, QStringLiteral("Footer Option"));
    FFooter = addBox(footer, QStringLiteral("Show \"Continue...\" in Footer when Report Spans Multiple Pages"),
                     &TReportsSetup::FooterShowContinue);
    icbFooterContinueLocation = CaptionCombo({QStringLiteral("Left of Branding"), QStringLiteral("Right of Branding")});
    auto* location = new QLabel(QStringLiteral("Location of \"Continue...\" when Report Footer Includes Branding:"));
    location->setWordWrap(true);
    static_cast<QVBoxLayout*>(footer->layout())->addWidget(location);
    static_cast<QVBoxLayout*>(footer->layout())->addWidget(icbFooterContinueLocation, 0, Qt::AlignLeft);
    right->addStretch(1);

    for (QCheckBox* box : {FPreview, FFooter})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (FLoading == 0)
                updateEnabled();
        });
}

QCheckBox* TfrmSetupReports::addBox(QWidget* group, const QString& caption, bool TReportsSetup::*field, const QString& note)
{
    auto* box = new QCheckBox(caption, group);
    auto* layout = static_cast<QVBoxLayout*>(group->layout());
    layout->addWidget(box);
    if (!note.isEmpty()) {
        auto* label = new QLabel(note, group);
        label->setWordWrap(true);
        label->setIndent(20);
        layout->addWidget(label);
    }
    FBindings.push_back({box, field});
    return box;
}

QCheckBox* TfrmSetupReports::CheckBox(const QString& aCaption) const
{
    for (const Binding& b : FBindings)
        if (b.box->text() == aCaption)
            return b.box;
    return nullptr;
}

void TfrmSetupReports::LoadSettings()
{
    ++FLoading;
    for (const Binding& b : FBindings)
        b.box->setChecked(FReportSetup.*(b.field));
    SelectComboValue(icbCoverPageLayout, static_cast<int>(FReportSetup.CoverPageLayout));
    SelectComboValue(icbPreviewTime, static_cast<int>(FReportSetup.PreviewTime));
    SelectComboValue(icbFooterContinueLocation, static_cast<int>(FReportSetup.FooterContinueLocation));
    --FLoading;
    updateEnabled();
}

void TfrmSetupReports::SaveSettings()
{
    for (const Binding& b : FBindings)
        FReportSetup.*(b.field) = b.box->isChecked();
    FReportSetup.CoverPageLayout = static_cast<TReportCoverPageLayout>(ComboValue(icbCoverPageLayout, 0));
    FReportSetup.PreviewTime = static_cast<TReportPreviewTime>(ComboValue(icbPreviewTime, 2));
    FReportSetup.FooterContinueLocation = static_cast<TReportFooterContinuePos>(ComboValue(icbFooterContinueLocation, 0));
}

void TfrmSetupReports::updateEnabled()
{
    icbPreviewTime->setEnabled(FPreview->isChecked());
    icbFooterContinueLocation->setEnabled(FFooter->isChecked());
}

} // namespace qarn::settings
