#include "quickgap/ui/accum_grids_window.h"

#include "core/mem_ini.h"
#include "core/ui/layout_looks.h"
#include "core/ui/ui_queue.h"
#include "engine/retire_account.h"
#include "quickgap/ui/act_accumulation_frame.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::quickgap {

namespace {

const QString kAccumGridsSection = QStringLiteral("TfrmRetireAccumGrids");
const QString kExportSection = QStringLiteral("ExportData");

core::MemIni* accumGridsIni()
{
    settings::TConfig* c = settings::Config();
    return c ? &c->INIFile() : nullptr;
}

QCheckBox* accumOption(QWidget* aParent, const char* aName, const char* aCaption)
{
    auto* c = new QCheckBox(QString::fromLatin1(aCaption), aParent);
    c->setObjectName(QString::fromLatin1(aName));
    return c;
}

} // namespace

TfrmRetireAccumGrids::TfrmRetireAccumGrids(QWidget* aOwner)
    : core::TQARNBaseForm(aOwner), FPensionCfg(settings::Config()->Get<settings::TPensionConfig>())
{
    setObjectName(QStringLiteral("TfrmRetireAccumGrids"));
    ++FLoading;
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lgGrids = new QTabWidget(this);
    lgGrids->setObjectName(QStringLiteral("lgGrids"));
    lay->addWidget(lgGrids, 1);
    btnDisplayOptions = new QToolButton(this);
    btnDisplayOptions->setObjectName(QStringLiteral("btnDisplayOptions"));
    btnDisplayOptions->setText(QStringLiteral("Display Options"));
    btnDisplayOptions->setCheckable(true);
    lay->addWidget(btnDisplayOptions, 0, Qt::AlignTop);

    dpnlDisplayOptions = new QWidget(this);
    dpnlDisplayOptions->setObjectName(QStringLiteral("dpnlDisplayOptions"));
    dpnlDisplayOptions->setFixedWidth(ScaleByPPI(300));
    auto* opts = new QVBoxLayout(dpnlDisplayOptions);
    auto* values = new QGroupBox(QStringLiteral("Grid Values"), dpnlDisplayOptions);
    auto* valuesLay = new QVBoxLayout(values);
    lrbAnnualValues = new QRadioButton(QStringLiteral("Annual Values"), values);
    lrbAnnualValues->setObjectName(QStringLiteral("lrbAnnualValues"));
    lrbItemizedValues = new QRadioButton(QStringLiteral("Itemized Values"), values);
    lrbItemizedValues->setObjectName(QStringLiteral("lrbItemizedValues"));
    valuesLay->addWidget(lrbAnnualValues);
    valuesLay->addWidget(lrbItemizedValues);
    opts->addWidget(values);
    lgWarning = new QWidget(dpnlDisplayOptions);
    lgWarning->setObjectName(QStringLiteral("lgWarning"));
    auto* warnLay = new QHBoxLayout(lgWarning);
    warnLay->setContentsMargins(0, 0, 0, 0);
    auto* warn = new QLabel(QStringLiteral("Warning:"), lgWarning);
    warn->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinBold));
    warnLay->addWidget(warn, 0, Qt::AlignTop);
    auto* warnText = new QLabel(QStringLiteral("Selecting \"Itemized Values\" for \"Grid Values\" also changes the values in the "
                                               "corresponding report, which  significantly increase length of the reports, and the time "
                                               "required to print related reports."),
                                lgWarning);
    warnText->setWordWrap(true);
    warnText->setFixedWidth(ScaleByPPI(215));
    warnText->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinError));
    warnLay->addWidget(warnText);
    opts->addWidget(lgWarning);
    lcbShowDetailBalances = accumOption(dpnlDisplayOptions, "lcbShowDetailBalances", "Show Detail Account Balance Columns");
    lcbShowDecimals = accumOption(dpnlDisplayOptions, "lcbShowDecimals", "Show Decimals");
    lcbShowYearClm = accumOption(dpnlDisplayOptions, "lcbShowYearClm", "Show Year Column");
    lcbAllowColumnFiltering = accumOption(dpnlDisplayOptions, "lcbAllowColumnFiltering", "Allow Column Filtering");
    for (QCheckBox* c : {lcbShowDetailBalances, lcbShowDecimals, lcbShowYearClm, lcbAllowColumnFiltering})
        opts->addWidget(c);
    const bool debug = core::TQARNBaseForm::DebugMode();
    for (QCheckBox* c : {lcbShowDecimals, lcbShowYearClm, lcbAllowColumnFiltering})
        c->setVisible(debug);
    auto* debugGroup = new QGroupBox(QStringLiteral("Debug"), dpnlDisplayOptions);
    auto* debugLay = new QVBoxLayout(debugGroup);
    lcbShowInterestColumns = accumOption(debugGroup, "lcbShowInterestColumns", "Show Interest Column(s)");
    debugLay->addWidget(lcbShowInterestColumns);
    // Reads the selected account's grid again, for checking it against a changed projection.
    auto* cxButton1 = new QPushButton(QStringLiteral("Update Active Grid"), debugGroup);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    connect(cxButton1, &QPushButton::clicked, this, [this] { UpdateActiveGrid(); });
    debugLay->addWidget(cxButton1);
    debugGroup->setVisible(debug);
    opts->addWidget(debugGroup);
    auto* exportRow = new QWidget(dpnlDisplayOptions);
    auto* exportLay = new QVBoxLayout(exportRow);
    exportLay->setContentsMargins(0, 0, 0, 0);
    auto* actionRow = new QHBoxLayout;
    actionRow->addWidget(new QLabel(QStringLiteral("Action After Exporting Grid"), exportRow));
    icbAfterExportFileAction = new QComboBox(exportRow);
    icbAfterExportFileAction->setObjectName(QStringLiteral("icbAfterExportFileAction"));
    icbAfterExportFileAction->addItems({QStringLiteral("None"), QStringLiteral("Open File"), QStringLiteral("Open Folder")});
    actionRow->addWidget(icbAfterExportFileAction);
    exportLay->addLayout(actionRow);
    auto* buttons = new QHBoxLayout;
    auto* btnSaveToFile = new QPushButton(QStringLiteral("Export Grid..."), exportRow);
    btnSaveToFile->setObjectName(QStringLiteral("btnSaveToFile"));
    auto* btnCopyToClipboard = new QPushButton(QStringLiteral("Copy to Clipboard"), exportRow);
    btnCopyToClipboard->setObjectName(QStringLiteral("btnCopyToClipboard"));
    buttons->addWidget(btnSaveToFile);
    buttons->addWidget(btnCopyToClipboard);
    exportLay->addLayout(buttons);
    opts->addWidget(exportRow);
    opts->addStretch();
    lay->addWidget(dpnlDisplayOptions);
    dpnlDisplayOptions->hide();
    connect(btnDisplayOptions, &QToolButton::toggled, dpnlDisplayOptions, &QWidget::setVisible);

    lcbShowDetailBalances->setChecked(FPensionCfg.ShowDetailAccum);
    lrbAnnualValues->setChecked(true);
    lrbItemizedValues->setChecked(FPensionCfg.AccumPreRetireValueType == TAccumPreRetireValueType::aprvtItemized);
    lcbShowInterestColumns->setChecked(FPensionCfg.ShowInterestClms);
    if (core::MemIni* ini = accumGridsIni()) {
        for (QCheckBox* c : {lcbShowDecimals, lcbShowYearClm, lcbAllowColumnFiltering})
            c->setChecked(ini->ReadBool(kAccumGridsSection, c->objectName(), false));
        const int after = ini->ReadInteger(kExportSection, QStringLiteral("AfterExportData"), 0);
        icbAfterExportFileAction->setCurrentIndex(after >= 0 && after <= 2 ? after : 0);
    }
    for (QRadioButton* r : {lrbAnnualValues, lrbItemizedValues})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && FLoading == 0)
                OptionsChanged();
        });
    for (QCheckBox* c : {lcbShowDetailBalances, lcbShowDecimals, lcbShowYearClm, lcbAllowColumnFiltering, lcbShowInterestColumns})
        connect(c, &QCheckBox::toggled, this, [this] {
            if (FLoading == 0)
                OptionsChanged();
        });
    connect(lgGrids, &QTabWidget::currentChanged, this, [this] { UpdateActiveGrid(); });
    connect(btnCopyToClipboard, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
    connect(btnSaveToFile, &QPushButton::clicked, this, [this] { ExportActiveGrid(); });
    lgWarning->setVisible(lrbItemizedValues->isChecked());
    --FLoading;
}

TfrmRetireAccumGrids::~TfrmRetireAccumGrids() = default;

TframeRetireActAccumulation* TfrmRetireAccumGrids::ActiveGrid() const
{
    const int i = lgGrids->currentIndex();
    return i >= 0 && i < AccountCount() ? FAccumGrids[static_cast<std::size_t>(i)] : nullptr;
}

TAccumPreRetireValueType TfrmRetireAccumGrids::PreRetireValueType() const
{
    return lrbItemizedValues->isChecked() ? TAccumPreRetireValueType::aprvtItemized : TAccumPreRetireValueType::aprvtAnnualized;
}

void TfrmRetireAccumGrids::SetPreRetireValueType(TAccumPreRetireValueType aValue)
{
    if (aValue == PreRetireValueType() && (!FPersistSettings || aValue == FPensionCfg.AccumPreRetireValueType))
        return;
    ++FLoading;
    (aValue == TAccumPreRetireValueType::aprvtItemized ? lrbItemizedValues : lrbAnnualValues)->setChecked(true);
    if (FPersistSettings)
        FPensionCfg.AccumPreRetireValueType = aValue;
    OptionsChanged();
    --FLoading;
}

void TfrmRetireAccumGrids::applyOptions(TframeRetireActAccumulation& g)
{
    const bool debug = core::TQARNBaseForm::DebugMode();
    g.SetShowDetailBalances(lcbShowDetailBalances->isChecked());
    g.SetValueType(PreRetireValueType());
    g.SetShowInterestClms(lcbShowInterestColumns->isChecked());
    g.SetShowDecimals(debug && lcbShowDecimals->isChecked());
    g.SetShowYearClm(debug && lcbShowYearClm->isChecked());
    g.SetAllowColumnFiltering(debug && lcbAllowColumnFiltering->isChecked());
}

void TfrmRetireAccumGrids::OptionsChanged()
{
    if (FPersistSettings) {
        FPensionCfg.AccumPreRetireValueType = PreRetireValueType();
        FPensionCfg.ShowDetailAccum = lcbShowDetailBalances->isChecked();
        if (core::MemIni* ini = accumGridsIni())
            for (QCheckBox* c : {lcbShowDecimals, lcbShowYearClm, lcbAllowColumnFiltering})
                ini->WriteBool(kAccumGridsSection, c->objectName(), c->isChecked());
    }
    lgWarning->setVisible(lrbItemizedValues->isChecked());
    for (TframeRetireActAccumulation* g : FAccumGrids)
        applyOptions(*g);
}

void TfrmRetireAccumGrids::UpdateDisplay(const std::vector<engine::TRetireAccount*>& aAccounts)
{
    const int selected = lgGrids->currentIndex();
    const QString caption = selected >= 0 ? lgGrids->tabText(selected) : QString();
    lgGrids->blockSignals(true);
    for (std::size_t i = 0; i < aAccounts.size(); ++i) {
        engine::TRetireAccount* act = aAccounts[i];
        if (i >= FAccumGrids.size()) {
            auto* tab = new QWidget(lgGrids);
            auto* tabLay = new QVBoxLayout(tab);
            tabLay->setContentsMargins(2, 2, 2, 2);
            auto* grid = new TframeRetireActAccumulation(tab);
            grid->setObjectName(QStringLiteral("frameRetireActAccumulation%1").arg(i));
            tabLay->addWidget(grid, 1);
            auto* note = new QWidget(tab);
            note->setObjectName(QStringLiteral("lgFootnote%1").arg(i));
            auto* noteLay = new QHBoxLayout(note);
            noteLay->setContentsMargins(0, 0, 0, 0);
            auto* noteCaption = new QLabel(QStringLiteral("Note:"), note);
            noteCaption->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinBold));
            noteLay->addWidget(noteCaption, 0, Qt::AlignTop);
            auto* noteText = new QLabel(note);
            noteText->setObjectName(QStringLiteral("lliFootnote%1").arg(i));
            noteText->setWordWrap(true);
            noteLay->addWidget(noteText, 1);
            tabLay->addWidget(note);
            lgGrids->addTab(tab, act->Name());
            FAccumGrids.push_back(grid);
            FNotes.push_back(note);
            applyOptions(*grid);
        }
        lgGrids->setTabText(static_cast<int>(i), act->Name());
        QWidget* note = FNotes[i];
        note->setVisible(!act->Footnote.isEmpty());
        note->findChild<QLabel*>(QStringLiteral("lliFootnote%1").arg(i))->setText(act->Footnote);
        FAccumGrids[i]->SetAccount(act);
        applyOptions(*FAccumGrids[i]);
    }
    while (FAccumGrids.size() > aAccounts.size()) {
        const int last = static_cast<int>(FAccumGrids.size()) - 1;
        FAccumGrids.back()->SetAccount(nullptr);
        QWidget* tab = lgGrids->widget(last);
        lgGrids->removeTab(last);
        delete tab;
        FAccumGrids.pop_back();
        FNotes.pop_back();
    }
    for (TframeRetireActAccumulation* g : FAccumGrids)
        g->UpdateColumns();
    if (lgGrids->count() > 0) {
        int at = -1;
        for (int i = 0; i < lgGrids->count() && at < 0; ++i)
            if (!caption.isEmpty() && lgGrids->tabText(i).compare(caption, Qt::CaseInsensitive) == 0)
                at = i;
        if (at < 0)
            at = std::clamp(selected, 0, lgGrids->count() - 1);
        lgGrids->setCurrentIndex(at);
    }
    lgGrids->blockSignals(false);
    UpdateActiveGrid();
}

void TfrmRetireAccumGrids::ClearAccounts() { UpdateDisplay({}); }

void TfrmRetireAccumGrids::GridsActive(bool aValue)
{
    for (TframeRetireActAccumulation* g : FAccumGrids)
        g->SetGridActive(aValue);
}

void TfrmRetireAccumGrids::UpdateActiveGrid()
{
    core::QueueCall(this, [this] {
        if (TframeRetireActAccumulation* g = ActiveGrid())
            g->RefreshGrid();
    });
}

bool TfrmRetireAccumGrids::WarningShown() const { return !lgWarning->isHidden(); }

QString TfrmRetireAccumGrids::NoteText(int aIndex) const
{
    auto* l = FNotes.at(static_cast<std::size_t>(aIndex))->findChild<QLabel*>(QStringLiteral("lliFootnote%1").arg(aIndex));
    return l ? l->text() : QString();
}

bool TfrmRetireAccumGrids::NoteShown(int aIndex) const { return !FNotes.at(static_cast<std::size_t>(aIndex))->isHidden(); }

void TfrmRetireAccumGrids::CopyToClipboard()
{
    if (TframeRetireActAccumulation* g = ActiveGrid())
        g->CopyGridToClipboard();
}

bool TfrmRetireAccumGrids::ExportActiveGrid()
{
    TframeRetireActAccumulation* g = ActiveGrid();
    if (!g)
        return false;
    const auto action = static_cast<core::TAfterExportFileAction>(icbAfterExportFileAction->currentIndex());
    if (!g->ExportGrid(action))
        return false;
    if (core::MemIni* ini = accumGridsIni())
        ini->WriteInteger(kExportSection, QStringLiteral("AfterExportData"), icbAfterExportFileAction->currentIndex());
    return true;
}

TfrmActAccumGrid::TfrmActAccumGrid(QWidget* aOwner, engine::TRetireCalcs&)
    : core::TQARNBaseForm(aOwner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfrmActAccumGrid"));
    setWindowTitle(QStringLiteral("Account Accumulation Values"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(ScaleByPPI(635), ScaleByPPI(336));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    FframeGrids = new TfrmRetireAccumGrids(this);
    lay->addWidget(FframeGrids);
    // The options take their room from the window, not from the grid's columns.
    connect(FframeGrids->DisplayOptionsButton(), &QToolButton::toggled, this, [this](bool aShown) {
        QRect g = geometry();
        if (aShown) {
            FWidthWithoutOptions = g.width();
            g.setWidth(g.width() + FframeGrids->DisplayOptionsPanel()->width() + std::max(0, FframeGrids->layout()->spacing()));
        } else if (FWidthWithoutOptions > 0) {
            g.setWidth(FWidthWithoutOptions);
        }
        if (const QScreen* s = screen()) {
            const QRect desk = s->availableGeometry();
            g.setWidth(std::min(g.width(), desk.width()));
            if (g.right() > desk.right())
                g.moveRight(desk.right());
        }
        setGeometry(g);
    });
    // The one-account window starts itemized and keeps its choices to itself.
    FframeGrids->FPersistSettings = false;
    FframeGrids->SetPreRetireValueType(TAccumPreRetireValueType::aprvtItemized);
}

void TfrmActAccumGrid::UpdateAct(engine::TRetireAccount& aAct)
{
    FframeGrids->UpdateDisplay({&aAct});
    FframeGrids->GridsActive(true);
}

} // namespace qarn::quickgap
