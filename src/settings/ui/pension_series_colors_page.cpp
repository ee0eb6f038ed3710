#include "settings/ui/pension_series_colors_page.h"

#include "core/ui/colour_button.h"
#include "core/ui/menu_alignment.h"
#include "settings/gap_chart_config.h"
#include "settings/ui/setup_page_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::settings {

using core::TColor;
using core::TColorButton;
using ColorSrc = TGapColorSource;
using GapFund = TGapFund;

namespace {

struct SourceRow {
    const char* caption;
    ColorSrc client;
    int spouse; // -1: the row has one colour
};
const SourceRow kSourceRows[] = {
    {"Retirement Plan", ColorSrc::ClientPension, static_cast<int>(ColorSrc::SpousePension)},
    {"DB Rollover/TSP Account ", ColorSrc::ClientRollover, static_cast<int>(ColorSrc::SpouseRollover)},
    {"Roth Account", ColorSrc::ClientRoth, static_cast<int>(ColorSrc::SpouseRoth)},
    {"Social Security Account", ColorSrc::ClientSS, static_cast<int>(ColorSrc::SpouseSS)},
    {"Federal Supplement Income", ColorSrc::ClientFedSupp, static_cast<int>(ColorSrc::SpouseFedSupp)},
    {"Income Needed", ColorSrc::IncomeNeed, -1},
    {"Shortfall", ColorSrc::Shortfall, -1},
};
const SourceRow kSourceRowsAfterTransparency[] = {
    {"Side Fund", ColorSrc::SideFund, -1},
    {"Grouped Income/Balances", ColorSrc::GroupedIncome, -1},
};

struct FundEntry {
    const char* caption;
    GapFund fund;
    bool reports;
};
const FundEntry kTSPFunds[] = {{"G Fund", GapFund::G, true},
                               {"F Fund", GapFund::F, true},
                               {"C Fund", GapFund::C, true},
                               {"S Fund", GapFund::S, true},
                               {"I Fund", GapFund::I, true}};
const FundEntry kLifeCycleFunds[] = {
    {"2020 Fund", GapFund::L2020, true},  {"2025 Fund", GapFund::L2025, true},  {"2030 Fund", GapFund::L2030, true},
    {"2035 Fund", GapFund::L2035, false}, {"2040 Fund", GapFund::L2040, true},  {"2045 Fund", GapFund::L2045, false},
    {"2050 Fund", GapFund::L2050, true},  {"2055 Fund", GapFund::L2055, false}, {"2060 Fund", GapFund::L2060, false},
    {"2065 Fund", GapFund::L2065, false}, {"2070 Fund", GapFund::L2070, false}, {"Income Fund", GapFund::Income, true},
};

QTableWidget* colorGrid(const QStringList& headers)
{
    auto* grid = new QTableWidget(0, headers.size());
    grid->setHorizontalHeaderLabels(headers);
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    for (int c = 1; c < headers.size(); ++c)
        grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
    grid->setMinimumHeight(160);
    grid->verticalHeader()->setDefaultSectionSize(26);
    return grid;
}

QToolButton* themeButton(QWidget* owner, QMenu*& menu)
{
    auto* button = new QToolButton(owner);
    button->setText(QStringLiteral("Assign Colors from Theme"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    menu = new QMenu(button);
    button->setMenu(menu);
    core::AlignMenuRightUnder(button, menu);
    return button;
}

} // namespace

TfrmPensionSeriesColors::TfrmPensionSeriesColors(QWidget* owner)
    : TfrmSetupBase(owner), FChartConfig(RegisteredSettings<TGapChartConfig>(QStringLiteral("PensionSeriesClrs")))
{
    setObjectName(QStringLiteral("frmPensionSeriesColors"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);

    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("Account Color Method")));
    icbColorMethod = CaptionCombo(CaptionList(TRetireActColorMethodTexts));
    header->addWidget(icbColorMethod);
    header->addStretch(1);
    layout->addLayout(header);

    FArrayPart = new QWidget;
    buildArrayPart(FArrayPart);
    layout->addWidget(FArrayPart);
    FActPart = new QWidget;
    buildActPart(FActPart);
    layout->addWidget(FActPart);
    FFundGroup = new QGroupBox(QStringLiteral("TSP && Life Cycle Funds"));
    buildFunds(FFundGroup);
    layout->addWidget(FFundGroup);
    layout->addStretch(1);

    connect(icbColorMethod, &QComboBox::currentIndexChanged, this, [this] {
        if (!FLoaded)
            return;
        changed();
        updateControls();
    });
    // A new palette or theme shows its colours; the other part keeps what the adviser edited.
    connect(icbColorArrayTheme, &QComboBox::currentIndexChanged, this, [this] {
        if (!FLoaded)
            return;
        changed();
        showArrayPart(*viewOf(TRetireActColorMethod::racmArray, static_cast<TRetireActArrayColorTheme>(ComboValue(icbColorArrayTheme)),
                              FChartConfig.ActColorTheme()));
        updateControls();
    });
    connect(icbActColorTheme, &QComboBox::currentIndexChanged, this, [this] {
        if (!FLoaded)
            return;
        changed();
        const auto theme = static_cast<TRetireActColorTheme>(ComboValue(icbActColorTheme));
        showActPart(*viewOf(TRetireActColorMethod::racmPerAct, FChartConfig.ColorArrayTheme, theme),
                    theme == TRetireActColorTheme::pctCustom);
        updateControls();
    });
    connect(spnColorArrayCount, &QSpinBox::valueChanged, this, [this](int value) {
        if (FLoaded && tvwColorArray->rowCount() != value) {
            changed();
            setGridRows(tvwColorArray, value);
        }
    });
    auto rangesCount = [this] {
        if (FLoaded && tblvwActColors->rowCount() != spnActColorArrayCount->value()) {
            changed();
            setGridRows(tblvwActColors, spnActColorArrayCount->value());
        }
    };
    connect(spnActColorArrayCount, &QSpinBox::valueChanged, this, rangesCount);
    connect(spnColorsPerArray, &QSpinBox::valueChanged, this, rangesCount);
}

TfrmPensionSeriesColors::~TfrmPensionSeriesColors() = default;

TColorButton* TfrmPensionSeriesColors::colorBox(const QString& aHint, bool aReports)
{
    auto* box = new TColorButton;
    box->setToolTip(aHint);
    if (aReports)
        connect(box, &TColorButton::ColorChanged, this, [this] { changed(); });
    return box;
}

void TfrmPensionSeriesColors::buildArrayPart(QWidget* part)
{
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* themeRow = new QHBoxLayout;
    themeRow->addWidget(new QLabel(QStringLiteral("Color Theme")));
    icbColorArrayTheme = CaptionCombo(CaptionList(TRetireActArrayColorThemeTexts));
    themeRow->addWidget(icbColorArrayTheme);
    QMenu* menu = nullptr;
    btnAssigArrayColors = themeButton(this, menu);
    for (int i = 0; i < static_cast<int>(TRetireActArrayColorTheme::raactCustom); ++i)
        menu->addAction(QString::fromLatin1(TRetireActArrayColorThemeTexts[static_cast<std::size_t>(i)]), this,
                        [this, i] { AssignArrayTheme(static_cast<TRetireActArrayColorTheme>(i)); });
    themeRow->addWidget(btnAssigArrayColors);
    themeRow->addStretch(1);
    layout->addLayout(themeRow);

    auto* tabs = new QTabWidget;
    auto* tab = new QWidget;
    auto* tl = new QHBoxLayout(tab);
    auto* gridSide = new QVBoxLayout;
    auto* countRow = new QFormLayout;
    spnColorArrayCount = WholeNumberEdit(4, 30);
    countRow->addRow(QStringLiteral("Number of Colors in Array"), spnColorArrayCount);
    gridSide->addLayout(countRow);
    tvwColorArray = colorGrid({QStringLiteral("#"), QStringLiteral("Colors")});
    tvwColorArray->setObjectName(QStringLiteral("tvwColorArray"));
    gridSide->addWidget(tvwColorArray, 1);
    chkColorArrayUseOffsets = new QCheckBox(QStringLiteral("Offset Colors above Array Size"));
    gridSide->addWidget(chkColorArrayUseOffsets);
    tl->addLayout(gridSide, 1);
    auto* boxes = new QFormLayout;
    ccomIncomeNeed1 = colorBox(QStringLiteral("Income Needed Color"), false);
    ccomGroupedIncome1 = colorBox(QStringLiteral("Grouped Income"), false);
    ccomShortfall1 = colorBox(QStringLiteral("Shortfall Color"), false);
    spnShortfallTransparency1 = WholeNumberEdit(0, 90, QStringLiteral("%"));
    boxes->addRow(QStringLiteral("Income Needed Color"), ccomIncomeNeed1);
    boxes->addRow(QStringLiteral("Grouped Income"), ccomGroupedIncome1);
    boxes->addRow(QStringLiteral("Shortfall Color"), ccomShortfall1);
    boxes->addRow(QStringLiteral("Shortfall Transparency"), spnShortfallTransparency1);
    auto* boxSide = new QVBoxLayout;
    boxSide->addLayout(boxes);
    boxSide->addStretch(1);
    tl->addLayout(boxSide);
    tabs->addTab(tab, QStringLiteral("Color Array"));
    layout->addWidget(tabs);
}

void TfrmPensionSeriesColors::buildActPart(QWidget* part)
{
    auto* layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* themeRow = new QHBoxLayout;
    themeRow->addWidget(new QLabel(QStringLiteral("Color Theme")));
    icbActColorTheme = CaptionCombo(CaptionList(TRetireActColorThemeTexts));
    themeRow->addWidget(icbActColorTheme);
    QMenu* menu = nullptr;
    btnAssignActThemeColors = themeButton(this, menu);
    for (int i = 0; i < static_cast<int>(TRetireActColorTheme::pctCustom); ++i)
        menu->addAction(QString::fromLatin1(TRetireActColorThemeTexts[static_cast<std::size_t>(i)]), this,
                        [this, i] { AssignActTheme(static_cast<TRetireActColorTheme>(i)); });
    themeRow->addWidget(btnAssignActThemeColors);
    themeRow->addStretch(1);
    layout->addLayout(themeRow);

    FActTabs = new QTabWidget;
    auto* standard = new QWidget;
    auto* sl = new QVBoxLayout(standard);
    auto* note = new QLabel(QStringLiteral("Colors below are used in the charts for the Gap Analysis and Quick Gap calculators."));
    note->setWordWrap(true);
    sl->addWidget(note);
    auto* grid = new QGridLayout;
    grid->addWidget(BoldLabel(QStringLiteral("Client")), 0, 1);
    grid->addWidget(BoldLabel(QStringLiteral("Spouse")), 0, 2);
    int row = 1;
    auto addRows = [&](const auto& rows) {
        for (const SourceRow& r : rows) {
            auto* label = new QLabel(QString::fromLatin1(r.caption));
            FActRowLabels << label;
            grid->addWidget(label, row, 0);
            TColorButton* client = colorBox(QString::fromLatin1(r.caption), r.client == ColorSrc::ClientPension);
            FSourceBoxes[static_cast<int>(r.client)] = client;
            grid->addWidget(client, row, 1);
            if (r.spouse >= 0) {
                TColorButton* spouse = colorBox(QString::fromLatin1(r.caption), false);
                FSourceBoxes[r.spouse] = spouse;
                grid->addWidget(spouse, row, 2);
            }
            ++row;
        }
    };
    addRows(kSourceRows);
    grid->addWidget(new QLabel(QStringLiteral("Shortfall Transparency")), row, 0);
    spnShortfallTransparency2 = WholeNumberEdit(0, 90, QStringLiteral("%"));
    grid->addWidget(spnShortfallTransparency2, row++, 1);
    addRows(kSourceRowsAfterTransparency);
    grid->setColumnStretch(3, 1);
    sl->addLayout(grid);
    sl->addStretch(1);
    FActTabs->addTab(standard, QStringLiteral("Standard Accounts"));

    auto* accounts = new QWidget;
    auto* al = new QVBoxLayout(accounts);
    auto* accountsNote = new QLabel(QStringLiteral("The color arrays below will be used in charts for 'Other Accounts'."));
    accountsNote->setWordWrap(true);
    al->addWidget(accountsNote);
    auto* counts = new QFormLayout;
    spnActColorArrayCount = WholeNumberEdit(1, 10);
    spnColorsPerArray = WholeNumberEdit(1, 10);
    counts->addRow(QStringLiteral("Number of Color Arrays"), spnActColorArrayCount);
    counts->addRow(QStringLiteral("Number of Colors in Each Array (including selected colors)"), spnColorsPerArray);
    al->addLayout(counts);
    al->addWidget(BoldLabel(QStringLiteral("Colors Arrays for Accounts")));
    tblvwActColors = colorGrid({QStringLiteral("#"), QStringLiteral("Color 1"), QStringLiteral("Color 2")});
    tblvwActColors->setObjectName(QStringLiteral("tblvwActColors"));
    al->addWidget(tblvwActColors, 1);
    FActTabs->addTab(accounts, QStringLiteral("Accounts"));
    layout->addWidget(FActTabs);
}

void TfrmPensionSeriesColors::buildFunds(QGroupBox* group)
{
    auto* layout = new QHBoxLayout(group);
    auto addFunds = [this, layout](const QString& title, const auto& funds, int perColumn) {
        auto* box = new QGroupBox(title);
        auto* grid = new QGridLayout(box);
        int i = 0;
        for (const FundEntry& f : funds) {
            TColorButton* button = colorBox(QString::fromLatin1(f.caption), f.reports);
            FFundBoxes[static_cast<int>(f.fund)] = button;
            grid->addWidget(new QLabel(QString::fromLatin1(f.caption)), i % perColumn, (i / perColumn) * 2);
            grid->addWidget(button, i % perColumn, (i / perColumn) * 2 + 1);
            ++i;
        }
        layout->addWidget(box);
    };
    addFunds(QStringLiteral("TSP Fund Colors"), kTSPFunds, 6);
    addFunds(QStringLiteral("Life Cycle Fund Colors"), kLifeCycleFunds, 6);
}

std::unique_ptr<TGapChartConfig> TfrmPensionSeriesColors::viewOf(TRetireActColorMethod aMethod, TRetireActArrayColorTheme aPalette,
                                                                 TRetireActColorTheme aTheme) const
{
    auto view = std::make_unique<TGapChartConfig>(nullptr);
    view->Assign(FChartConfig);
    // Assign leaves the colours per range alone; the view shows the stored theme's own.
    view->AccountColors().SetColorsPerArray(FChartConfig.AccountColors().ColorsPerArray());
    view->ColorMethod = aMethod;
    view->ColorArrayTheme = aPalette;
    view->ColorArrayCustomColors = FChartConfig.ColorArrayCustomColors;
    view->ColorArrayUsesOffsets = FChartConfig.ColorArrayUsesOffsets;
    if (aTheme != view->ActColorTheme()) {
        // Choosing a theme brings its built-in ranges; the custom theme keeps the stored ones.
        const TAccountColorItems stored = FChartConfig.AccountColors();
        view->SetActColorTheme(aTheme);
        if (aTheme == TRetireActColorTheme::pctCustom)
            view->AccountColors() = stored;
    }
    return view;
}

void TfrmPensionSeriesColors::showArrayPart(const TGapChartConfig& aConfig)
{
    const bool loaded = FLoaded;
    FLoaded = false;
    TColorList colors;
    aConfig.AssignColorArray(colors);
    chkColorArrayUseOffsets->setChecked(aConfig.ColorArrayTheme == TRetireActArrayColorTheme::raactCustom && aConfig.ColorArrayUsesOffsets);
    tvwColorArray->setRowCount(0);
    setGridRows(tvwColorArray, static_cast<int>(colors.size()));
    for (int r = 0; r < colors.size(); ++r)
        SetGridColor(tvwColorArray, r, 1, colors[r]);
    spnColorArrayCount->setValue(static_cast<int>(colors.size()));
    ccomIncomeNeed1->SetColor(aConfig.IncomeNeed());
    ccomGroupedIncome1->SetColor(aConfig.GroupedIncome());
    ccomShortfall1->SetColor(aConfig.Shortfall());
    spnShortfallTransparency1->setValue(aConfig.ShortfallTransparency);
    FLoaded = loaded;
}

void TfrmPensionSeriesColors::showActPart(const TGapChartConfig& aConfig, bool aStoredRanges)
{
    const bool loaded = FLoaded;
    FLoaded = false;
    for (const auto& [source, box] : FSourceBoxes)
        box->SetColor(aConfig.SourceColor(static_cast<TGapColorSource>(source)));
    spnShortfallTransparency2->setValue(aConfig.ShortfallTransparency);
    const TAccountColorItems& ranges = aStoredRanges ? FChartConfig.AccountColors() : aConfig.AccountColors();
    tblvwActColors->setRowCount(0);
    setGridRows(tblvwActColors, static_cast<int>(ranges.size()));
    for (int r = 0; r < ranges.size(); ++r) {
        SetGridColor(tblvwActColors, r, 1, ranges[r].Color1);
        SetGridColor(tblvwActColors, r, 2, ranges[r].Color2);
    }
    spnActColorArrayCount->setValue(std::max(1, static_cast<int>(ranges.size())));
    spnColorsPerArray->setValue(ranges.ColorsPerArray());
    for (const auto& [fund, box] : FFundBoxes)
        box->SetColor(aConfig.FundColor(static_cast<TGapFund>(fund)));
    FLoaded = loaded;
}

void TfrmPensionSeriesColors::setGridRows(QTableWidget* aGrid, int aRows)
{
    const int old = aGrid->rowCount();
    aGrid->setRowCount(aRows);
    for (int r = old; r < aRows; ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        number->setTextAlignment(Qt::AlignCenter);
        aGrid->setItem(r, 0, number);
        for (int c = 1; c < aGrid->columnCount(); ++c) {
            auto* box = colorBox(aGrid->horizontalHeaderItem(c)->text(), true);
            box->setMinimumWidth(90);
            box->setMaximumWidth(QWIDGETSIZE_MAX);
            // A row added by the adviser starts with the colour of the row it repeats.
            box->SetColor(old > 0 ? GridColor(aGrid, r % old, c) : 0);
            aGrid->setCellWidget(r, c, box);
        }
    }
}

TColor TfrmPensionSeriesColors::GridColor(QTableWidget* aGrid, int aRow, int aColumn) const
{
    auto* box = qobject_cast<TColorButton*>(aGrid->cellWidget(aRow, aColumn));
    return box ? box->Color() : 0;
}

void TfrmPensionSeriesColors::SetGridColor(QTableWidget* aGrid, int aRow, int aColumn, TColor aColor)
{
    if (auto* box = qobject_cast<TColorButton*>(aGrid->cellWidget(aRow, aColumn)))
        box->SetColor(aColor);
}

TColorButton* TfrmPensionSeriesColors::SourceBox(TGapColorSource aSource) const
{
    const auto it = FSourceBoxes.find(static_cast<int>(aSource));
    return it == FSourceBoxes.end() ? nullptr : it->second;
}

TColorButton* TfrmPensionSeriesColors::FundBox(TGapFund aFund) const
{
    const auto it = FFundBoxes.find(static_cast<int>(aFund));
    return it == FFundBoxes.end() ? nullptr : it->second;
}

void TfrmPensionSeriesColors::LoadSettings()
{
    FLoaded = false;
    SelectComboValue(icbColorMethod, static_cast<int>(FChartConfig.ColorMethod));
    SelectComboValue(icbColorArrayTheme, static_cast<int>(FChartConfig.ColorArrayTheme));
    showArrayPart(*viewOf(TRetireActColorMethod::racmArray, FChartConfig.ColorArrayTheme, FChartConfig.ActColorTheme()));
    SelectComboValue(icbActColorTheme, static_cast<int>(FChartConfig.ActColorTheme()));
    showActPart(*viewOf(TRetireActColorMethod::racmPerAct, FChartConfig.ColorArrayTheme, FChartConfig.ActColorTheme()),
                FChartConfig.ActColorTheme() == TRetireActColorTheme::pctCustom);
    updateControls();
    FLoaded = true;
}

void TfrmPensionSeriesColors::AssignArrayTheme(TRetireActArrayColorTheme aTheme)
{
    showArrayPart(*viewOf(TRetireActColorMethod::racmArray, aTheme, FChartConfig.ActColorTheme()));
    changed();
}

void TfrmPensionSeriesColors::AssignActTheme(TRetireActColorTheme aTheme)
{
    showActPart(*viewOf(TRetireActColorMethod::racmPerAct, FChartConfig.ColorArrayTheme, aTheme), false);
    changed();
}

void TfrmPensionSeriesColors::updateControls()
{
    const bool array = static_cast<TRetireActColorMethod>(ComboValue(icbColorMethod)) == TRetireActColorMethod::racmArray;
    FArrayPart->setVisible(array);
    FActPart->setVisible(!array);
    if (array) {
        const bool custom = static_cast<TRetireActArrayColorTheme>(ComboValue(icbColorArrayTheme)) ==
                            TRetireActArrayColorTheme::raactCustom;
        for (QWidget* w : std::initializer_list<QWidget*>{btnAssigArrayColors, chkColorArrayUseOffsets, ccomIncomeNeed1, ccomGroupedIncome1,
                                                          ccomShortfall1, tvwColorArray, spnColorArrayCount, FFundGroup})
            w->setEnabled(custom);
        spnShortfallTransparency1->setEnabled(true);
    } else {
        const bool custom = static_cast<TRetireActColorTheme>(ComboValue(icbActColorTheme)) == TRetireActColorTheme::pctCustom;
        btnAssignActThemeColors->setEnabled(custom);
        for (QLabel* label : FActRowLabels)
            label->setEnabled(custom);
        for (const auto& [source, box] : FSourceBoxes)
            box->setEnabled(custom);
        FActTabs->widget(1)->setEnabled(custom);
        FFundGroup->setEnabled(custom);
        spnShortfallTransparency2->setEnabled(true);
    }
}

void TfrmPensionSeriesColors::SaveSettings()
{
    TGapChartConfig& c = FChartConfig;
    c.ColorMethod = static_cast<TRetireActColorMethod>(ComboValue(icbColorMethod));
    if (c.ColorMethod == TRetireActColorMethod::racmPerAct) {
        const auto theme = static_cast<TRetireActColorTheme>(ComboValue(icbActColorTheme));
        c.SetActColorTheme(theme);
        c.ShortfallTransparency = spnShortfallTransparency2->value();
        if (theme == TRetireActColorTheme::pctCustom) {
            for (const auto& [source, box] : FSourceBoxes)
                c.SetSourceColor(static_cast<TGapColorSource>(source), box->Color());
            TAccountColorItems& ranges = c.AccountColors();
            ranges.clear();
            for (int r = 0; r < tblvwActColors->rowCount(); ++r)
                ranges.Add(GridColor(tblvwActColors, r, 1), GridColor(tblvwActColors, r, 2));
            ranges.SetColorsPerArray(spnColorsPerArray->value());
            for (const auto& [fund, box] : FFundBoxes)
                c.SetFundColor(static_cast<TGapFund>(fund), box->Color());
        }
    } else {
        c.ColorArrayTheme = static_cast<TRetireActArrayColorTheme>(ComboValue(icbColorArrayTheme));
        c.ShortfallTransparency = spnShortfallTransparency1->value();
        if (c.ColorArrayTheme == TRetireActArrayColorTheme::raactCustom) {
            c.SetSourceColor(ColorSrc::Shortfall, ccomShortfall1->Color());
            c.SetSourceColor(ColorSrc::IncomeNeed, ccomIncomeNeed1->Color());
            c.SetSourceColor(ColorSrc::GroupedIncome, ccomGroupedIncome1->Color());
            c.ColorArrayCustomColors.clear();
            for (int r = 0; r < tvwColorArray->rowCount(); ++r)
                c.ColorArrayCustomColors << GridColor(tvwColorArray, r, 1);
        }
    }
}

void TfrmPensionSeriesColors::changed()
{
    if (FLoaded)
        SetupDataChanged(core::TSetupChangedData::scdPensionChartCfg);
}

} // namespace qarn::settings
