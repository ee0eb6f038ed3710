#include "reports/print/ui/custom_theme_page.h"

#include "core/errors.h"
#include "core/text_literal.h"
#include "reports/print/program_settings.h"
#include "settings/reports_setup.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::reports {

using settings::TColor;
using settings::TReportDef;
using settings::TReportDefType;

namespace {
using qarn::core::S;

// Stored colours are 0x00BBGGRR.
QColor toQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
TColor fromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
} // namespace

TColorBox::TColorBox(const QString& caption, QWidget* parent) : QWidget(parent)
{
    setObjectName(caption);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, this);
    label->setMinimumWidth(label->sizeHint().width());
    row->addWidget(label, 1);
    swatch_ = new QToolButton(this);
    swatch_->setFixedSize(130, 22);
    row->addWidget(swatch_);
    connect(swatch_, &QToolButton::clicked, this, [this, caption] {
        const QColor chosen = QColorDialog::getColor(color_, this, caption);
        if (chosen.isValid())
            SetColor(chosen);
    });
    SetColor(Qt::black);
}

void TColorBox::SetColor(const QColor& color)
{
    color_ = color;
    // The colour's name in a text colour that stays readable on it.
    const QString text = color.lightness() > 140 ? S("black") : S("white");
    swatch_->setStyleSheet(S("background-color: %1; color: %2; border: 1px solid #888;").arg(color.name(), text));
    swatch_->setText(color.name().toUpper());
}

TfrmSetupCustomThemeColor::TfrmSetupCustomThemeColor(QWidget* owner) : TfrmSetupBase(owner)
{
    FSetup = ProgramSettings<settings::TReportsSetup>();
    if (!FSetup)
        throw core::EQARNError(S("The settings are not available."));
    auto* layout = new QVBoxLayout(this);
    active_ = new QCheckBox(S("Custom Report Definition Active"), this);
    layout->addWidget(active_);
    group_ = new QGroupBox(this);
    auto* grid = new QGridLayout(group_);
    layout->addWidget(group_);

    auto* main = new QVBoxLayout;
    grid->addLayout(main, 0, 0);
    struct Entry {
        const char* caption;
        TColor TReportDef::*member;
    };
    const Entry mainColors[] = {
        {"Caption Font", &TReportDef::CaptionFontColor},      {"Title Font", &TReportDef::TitleFontColor},
        {"Title Line", &TReportDef::TitleLineColor},          {"Header Font", &TReportDef::HeaderFontColor},
        {"Sub Header Font", &TReportDef::SubHeaderFontColor}, {"Teriary Font", &TReportDef::TeriaryFontColor},
        {"Caption Line", &TReportDef::CaptionLineColor},      {"Footer Line", &TReportDef::FooterLineColor},
        {"Footer Font", &TReportDef::FooterFontColor},        {"Tertiary Gradient Start", &TReportDef::TeriaryGradiantStart},
    };
    for (const Entry& e : mainColors) {
        auto* box = new TColorBox(S(e.caption), group_);
        main->addWidget(box);
        colors_.push_back({box, e.member});
    }
    auto offsetBox = [this](const QString& caption, float TReportDef::*member, QWidget* parent, QGridLayout* into, int row) {
        auto* box = new QDoubleSpinBox(parent);
        box->setObjectName(caption);
        box->setRange(0.0, 0.5);
        box->setDecimals(4);
        box->setSingleStep(0.0025);
        into->addWidget(new QLabel(caption, parent), row, 0);
        into->addWidget(box, row, 1);
        offsets_.push_back({caption, box, member});
    };
    auto* titleRow = new QGridLayout;
    offsetBox(S("Title Bottom Offset"), &TReportDef::TitleBottomOffset, group_, titleRow, 0);
    main->addLayout(titleRow);
    main->addStretch();

    auto* right = new QVBoxLayout;
    grid->addLayout(right, 0, 1);
    auto* gridColors = new QGroupBox(S("Grid Colors"), group_);
    auto* gl = new QVBoxLayout(gridColors);
    const Entry gridEntries[] = {
        {"Vertical Line", &TReportDef::VertLineColor},
        {"Horzontal Line", &TReportDef::HorzLineColor},
        {"Shade Primary", &TReportDef::ShadePrimaryColor},
        {"Shade Secondary", &TReportDef::ShadeSecondaryColor},
        {"Group Header Font", &TReportDef::GridGroupHeaderFontColor},
        {"Header Font", &TReportDef::GridHeaderFontColor},
        {"Alt-Row Back", &TReportDef::GridAltRowBackColor},
    };
    for (const Entry& e : gridEntries) {
        auto* box = new TColorBox(S(e.caption), gridColors);
        box->setObjectName(S("Grid ") + S(e.caption));
        gl->addWidget(box);
        colors_.push_back({box, e.member});
    }
    right->addWidget(gridColors);
    auto* offsets = new QGroupBox(S("Offsets"), group_);
    auto* ol = new QGridLayout(offsets);
    offsetBox(S("Content Bottom"), &TReportDef::ContentBtmOffset, offsets, ol, 0);
    offsetBox(S("Horzontal Line Bottom"), &TReportDef::HorzLineBtmOffset, offsets, ol, 1);
    right->addWidget(offsets);
    auto* assign = new QToolButton(group_);
    assign->setObjectName(S("btnAssignFromTheme"));
    assign->setText(S("&Assign from Theme"));
    assign->setPopupMode(QToolButton::InstantPopup);
    auto* themes = new QMenu(assign);
    const std::pair<const char*, TReportDefType> looks[] = {{"Green (Default)", TReportDefType::rdtGreen},
                                                            {"Orange", TReportDefType::rdtOrange},
                                                            {"Blue", TReportDefType::rdtBlue},
                                                            {"Deep Blue", TReportDefType::rdbDeepBlue}};
    for (const auto& [caption, type] : looks)
        themes->addAction(S(caption), this, [this, type = type] { AssignFromTheme(type); });
    assign->setMenu(themes);
    right->addWidget(assign, 0, Qt::AlignRight);
    right->addStretch();
    layout->addStretch();

    connect(active_, &QCheckBox::toggled, this, [this](bool on) {
        if (FLoading == 0)
            group_->setEnabled(on);
    });
}

TColorBox* TfrmSetupCustomThemeColor::Box(const QString& caption) const
{
    for (const ColorField& f : colors_)
        if (f.box->objectName() == caption)
            return f.box;
    return nullptr;
}

QDoubleSpinBox* TfrmSetupCustomThemeColor::Offset(const QString& caption) const
{
    for (const OffsetField& f : offsets_)
        if (f.caption == caption)
            return f.box;
    return nullptr;
}

void TfrmSetupCustomThemeColor::showDef(const TReportDef& def)
{
    for (const ColorField& f : colors_)
        f.box->SetColor(toQColor(def.*f.member));
    for (const OffsetField& f : offsets_)
        f.box->setValue(def.*f.member);
}

void TfrmSetupCustomThemeColor::AssignFromTheme(TReportDefType type) { showDef(FSetup->ReportDefs().ReportDefs(static_cast<int>(type))); }

void TfrmSetupCustomThemeColor::LoadSettings()
{
    ++FLoading;
    active_->setChecked(FSetup->ReportDefs().CustomReportDefActive);
    showDef(FSetup->ReportDefs().CustomReportDef());
    --FLoading;
    group_->setEnabled(active_->isChecked());
}

void TfrmSetupCustomThemeColor::SaveSettings()
{
    settings::TReportDefs& defs = FSetup->ReportDefs();
    defs.CustomReportDefActive = active_->isChecked();
    TReportDef def = defs.CustomReportDef(); // keeps the chart colour lists
    for (const ColorField& f : colors_)
        def.*f.member = fromQColor(f.box->Color());
    for (const OffsetField& f : offsets_)
        def.*f.member = static_cast<float>(f.box->value());
    defs.CustomReportDef() = def;
}

} // namespace qarn::reports
