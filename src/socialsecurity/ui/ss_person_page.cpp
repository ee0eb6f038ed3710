#include "socialsecurity/ui/ss_person_page.h"

#include "clients/client_data_store.h"
#include "clients/ui/calculate_form.h"
#include "core/date_time.h"
#include "core/format.h"
#include "core/ss_yearly_constants.h"
#include "core/text_literal.h"
#include "core/ui/edit_validate.h"
#include "core/ui/nullable_date_edit.h"
#include "db/db_dataset.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/social_security_setup.h"
#include "socialsecurity/ss_data_store.h"
#include "socialsecurity/ss_page_logic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace qarn::socialsecurity {

using core::Money;

namespace {
using qarn::core::S;
const QDate kMinDOB(1920, 1, 1), kMaxDOB(2009, 1, 1);
// One day before the first valid date stands for an empty date editor (shown blank).
const QDate kEmptyDOB = kMinDOB.addDays(-1);
constexpr int kProjectedRole = Qt::UserRole + 1;
// A blank shown at an editor's lowest value: that value stands for an empty field.
const QString kBlank = QStringLiteral(" ");

QDoubleSpinBox* number(double min, double max, int decimals, const QString& prefix = {}, const QString& suffix = {})
{
    auto* e = new QDoubleSpinBox;
    e->setRange(min, max);
    e->setDecimals(decimals);
    e->setPrefix(prefix);
    e->setSuffix(suffix);
    e->setGroupSeparatorShown(true);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(false);
    return e;
}
QSpinBox* integer(int min, int max)
{
    auto* e = new QSpinBox;
    e->setRange(min, max);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(false);
    return e;
}
// A whole-number editor that can be empty: one below the range is the empty value.
QSpinBox* nullableInteger(int min, int max)
{
    QSpinBox* e = integer(min - 1, max);
    e->setSpecialValueText(kBlank);
    core::SetBlankMinimum(e, min);
    return e;
}
QDoubleSpinBox* nullableNumber(double min, double max, int decimals)
{
    QDoubleSpinBox* e = number(min - 1, max, decimals);
    e->setSpecialValueText(kBlank);
    core::SetBlankMinimum(e, min);
    return e;
}
bool isEmpty(const QAbstractSpinBox* e)
{
    if (e->specialValueText().isEmpty())
        return false;
    if (auto* i = qobject_cast<const QSpinBox*>(e))
        return i->value() == i->minimum();
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(e))
        return d->value() == d->minimum();
    if (auto* de = qobject_cast<const QDateEdit*>(e))
        return de->date() == de->minimumDate();
    return false;
}
QString money0(Money m) { return core::Format(S("%0.0m"), {m}); }
QString S0(double v) { return core::FormatFloat(S("$,0;($,0)"), v); }

// The model's reading of a date nobody entered ("DOB is not entered").
const core::DateTime kNoDOB(-1);

double defaultRaise()
{
    if (settings::TConfig* c = settings::Config())
        if (auto* d = c->GetAs<settings::TDefaultSetup>(S("Default")))
            return d->Raises;
    return 3.0;
}
} // namespace

TfrmSSPersonBase::TfrmSSPersonBase(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs, TClientSpouse aCS)
    : TfrmBaseSS(owner, aData, aCalcs), cs_(aCS), FSSEarnings(&aData->GetPerson(aCS))
{
    ++FLoading;
    core::SetHelpContext(this, 79225);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* body = new QWidget;
    scroll->setWidget(body);
    auto* bodyLayout = new QVBoxLayout(body);
    // The groups sit in two columns that share a wide screen, each no wider than its forms can
    // use, with the earnings record beside them.
    columns_ = new QHBoxLayout;
    const int columnMax = static_cast<int>(460 * logicalDpiX() / 96.0);
    left_ = new QWidget;
    left_->setMaximumWidth(columnMax);
    main_ = new QVBoxLayout(left_);
    main_->setContentsMargins(0, 0, 0, 0);
    right_ = new QWidget;
    right_->setMaximumWidth(columnMax);
    side_ = new QVBoxLayout(right_);
    side_->setContentsMargins(0, 0, 0, 0);
    columns_->addWidget(left_, 1);
    columns_->addWidget(right_, 1);

    grpErrors_ = new QGroupBox(S("Error:"));
    grpErrors_->setStyleSheet(S("QGroupBox { color: #b00000; font-weight: bold; }"));
    auto* el = new QVBoxLayout(grpErrors_);
    lblErrors_ = new QLabel;
    lblErrors_->setWordWrap(true);
    lblErrors_->setStyleSheet(S("font-weight: bold; color: #b00000;"));
    el->addWidget(lblErrors_);
    grpErrors_->hide();
    bodyLayout->addWidget(grpErrors_);
    bodyLayout->addLayout(columns_, 1);

    auto* personal = new QGroupBox(S("Personal Information"));
    auto* pl = new QFormLayout(personal);
    auto* dob = new core::ui::TNullableDateEdit;
    dob->setCalendarPopup(true);
    dob->setDisplayFormat(S("MM/dd/yyyy")); // as the client's other windows read it
    dob->SetEditRange(kMinDOB, kMaxDOB);    // kEmptyDOB, the day before, is the blank
    dteDOB_ = dob;
    AddEditor(pl, S("DOB"), S("Date of Birth"), dteDOB_, true);
    AddEditor(pl, SSField("LifeExpectAge"), S("Life Expectancy Age"), nullableNumber(62, 110, 2), false);
    AddEditor(pl, S("PayPerYear"), S("# of Pay Periods per Year"), nullableInteger(1, 52), true);
    AddEditor(pl, S("PaycheckValue"), S("Income per Paycheck"), number(0, 999999.99, 0, S("$")), true);
    AddEditor(pl, S("Raises"), S("Annual Raises"), number(0, 10, 4, {}, S("%")), true);
    AddEditor(pl, S("RetireAge"), S("Retirement Age"), nullableInteger(40, 85), true);
    auto* month = new QComboBox;
    for (int m = 1; m <= 12; ++m)
        month->addItem(QLocale::c().monthName(m), m);
    AddEditor(pl, S("RetireMonth"), S("Retirement Month"), month, true);
    main_->addWidget(personal);

    auto* benefit = new QGroupBox(S("Social Security Benefit"));
    auto* bl = new QFormLayout(benefit);
    auto* method = new QComboBox;
    for (int i = 0; i < 4; ++i)
        method->addItem(S(SSBenefitMethodNames[static_cast<std::size_t>(i)]), i);
    AddEditor(bl, SSField("BenefitStatus_ID"), S("Benefit Method"), method, false);
    AddEditor(bl, SSField("MonthlyBenefit"), S("Current Monthly Benefits"), number(0, 9999, 0, S("$")), false);
    AddEditor(bl, SSField("SSFRA"), S("Estimate Monthly Primary Insurance Amount (PIA) at the Member's FRA"), number(0, 10000, 0, S("$")),
              false);
    main_->addWidget(benefit);

    grpCalculated_ = new QGroupBox(S("Calculated Benefits"));
    auto* cl = new QFormLayout(grpCalculated_);
    lblFRA_ = new QLabel(S("N/A"));
    lblPIA_ = new QLabel(S("N/A"));
    lbl62_ = new QLabel(S("N/A"));
    lbl70_ = new QLabel(S("N/A"));
    auto row = [&](const char* caption, QLabel* value, const char* key) {
        auto* l = new QLabel(S(caption));
        l->setWordWrap(true);
        l->setMinimumWidth(150);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setStyleSheet(S("font-weight: bold;"));
        // As wide as an editor, so that a wide page keeps each amount beside its caption.
        value->setMaximumWidth(static_cast<int>(220 * logicalDpiX() / 96.0));
        cl->addRow(l, value);
        rows_[S(key)] = l;
    };
    row("Full Retirement Age (FRA)", lblFRA_, "lblFRA");
    row("Calculated Monthly Primary Insurance Amount (PIA) at Member's FRA", lblPIA_, "lblPIA");
    row("Calculated Age 62 Income", lbl62_, "lbl62");
    row("Calculated Age 70 Income", lbl70_, "lbl70");
    auto* link = new QLabel(S("<a href=\"ssa\">Social Security Website</a>"));
    connect(link, &QLabel::linkActivated, this, [] { QDesktopServices::openUrl(QUrl(S("https://secure.ssa.gov/RIL/SiView.do"))); });
    cl->addRow(link);
    side_->addWidget(grpCalculated_);
    main_->addStretch(1);
    side_->addStretch(1);

    grpEarnings_ = new QGroupBox(S("Earnings History"));
    auto* gl = new QVBoxLayout(grpEarnings_);
    auto* years = new QFormLayout;
    AddEditor(years, SSField("EarningsStartYear"), S("Income Start Year"), integer(1900, 2199), false);
    AddEditor(years, SSField("EarningsEndYear"), S("Income End Year"), integer(1900, 2199), false);
    AddEditor(years, SSField("EarningsInc"), S("Annual Increase"), number(0, 10, 2, {}, S("%")), false);
    gl->addLayout(years);
    grdEarnings_ = new QTableWidget(0, 4);
    // Two-line captions: the columns are only 70 pixels wide.
    grdEarnings_->setHorizontalHeaderLabels({S("Year"), S("Max.\nEarnings"), S("Substantial\nEarnings"), S("Earnings")});
    grdEarnings_->verticalHeader()->hide();
    grdEarnings_->setColumnHidden(2, true);
    grdEarnings_->setContextMenuPolicy(Qt::CustomContextMenu);
    gl->addWidget(grdEarnings_, 1);
    lblMaxNote_ = new QLabel;
    lblMaxNote_->setWordWrap(true);
    gl->addWidget(lblMaxNote_);
    // Substantial earnings mattered only for the windfall elimination provision; the setting is
    // kept with the client, so the column still shows for it, with why it changes nothing now.
    lblWEPNote_ = new QLabel(S("Substantial earnings counted only for the Windfall Elimination Provision, which the "
                               "Social Security Fairness Act repealed from January 2024."));
    lblWEPNote_->setWordWrap(true);
    lblWEPNote_->setVisible(false);
    gl->addWidget(lblWEPNote_);
    columns_->addWidget(grpEarnings_);
    columns_->addStretch(0);
    lblMaxNote_->setText(core::Format(S("Max Earnings are projected past %d at %.2f%% per year."), {core::SSConstsLastYear, 3.418271}));

    tmrEarningsDataChanged_ = new QTimer(this);
    tmrEarningsDataChanged_->setSingleShot(true);
    tmrEarningsDataChanged_->setInterval(200);
    connect(tmrEarningsDataChanged_, &QTimer::timeout, this, [this] {
        ReadEarningsGrid();
        UpdateFRAValues();
        DoDataChanged();
    });
    connect(grdEarnings_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (FLoading > 0 || item->column() != 3)
            return;
        item->setData(kProjectedRole, false);
        tmrEarningsDataChanged_->start();
    });
    connect(grdEarnings_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        QAction* maxCol = menu.addAction(S("Show Max. Earnings Column"));
        QAction* subCol = menu.addAction(S("Show Substantial Earnings Column"));
        maxCol->setCheckable(true);
        subCol->setCheckable(true);
        maxCol->setChecked(Config().ShowGridMaxEarnings);
        subCol->setChecked(Config().ShowGridSubstantialEarnings && WEPTicked());
        if (menu.exec(grdEarnings_->viewport()->mapToGlobal(at)))
            EarningsColumnsChosen(maxCol->isChecked(), subCol->isChecked());
    });
    UpdateEarningsColumns();
    --FLoading;
}

TfrmSSPersonBase::~TfrmSSPersonBase() = default;

bool TfrmSSPersonBase::WEPTicked() const
{
    db::TDBDataset* ss = SSRow();
    const QString f = SSField("HasWEP");
    return ss && ss->HasField(f) && ss->FieldByName(f).AsString() == QLatin1String("T");
}

void TfrmSSPersonBase::EarningsColumnsChosen(bool aMaxEarnings, bool aSubstantialEarnings)
{
    Config().ShowGridMaxEarnings = aMaxEarnings;
    Config().ShowGridSubstantialEarnings = aSubstantialEarnings;
    UpdateEarningsColumns();
}

void TfrmSSPersonBase::UpdateEarningsColumns()
{
    const bool maxCol = Config().ShowGridMaxEarnings;
    const bool subCol = Config().ShowGridSubstantialEarnings && WEPTicked();
    grdEarnings_->setColumnHidden(1, !maxCol);
    grdEarnings_->setColumnHidden(2, !subCol);
    lblWEPNote_->setVisible(subCol);
    // The columns take 70 pixels each at the screen's scale, less 5; the frame and the vertical
    // scroll bar come on top, so that no column is cut off.
    const int visible = 2 + (maxCol ? 1 : 0) + (subCol ? 1 : 0);
    const double scale = logicalDpiX() / 96.0;
    const int w = static_cast<int>(70 * visible * scale - 5);
    grdEarnings_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdEarnings_->setFixedWidth(w + 2 * grdEarnings_->frameWidth() + grdEarnings_->verticalScrollBar()->sizeHint().width());
    const int column = w / visible;
    for (int c = 0; c < grdEarnings_->columnCount(); ++c)
        if (!grdEarnings_->isColumnHidden(c))
            grdEarnings_->setColumnWidth(c, column);
}

void TfrmSSPersonBase::showEvent(QShowEvent* event)
{
    TfrmBaseSS::showEvent(event);
    UpdateEarningsColumns();
}

QString TfrmSSPersonBase::Prefix() const { return cs_ == TClientSpouse::csSpouse ? S("Spouse") : S("Client"); }
QString TfrmSSPersonBase::SSField(const char* aName) const { return Prefix() + S(aName); }

db::TDBDataset* TfrmSSPersonBase::PersonRow() const
{
    if (!clients::dmMasterExists())
        return nullptr;
    db::TDBDataset& ds = clients::dmMaster().GetCSDataset(cs_);
    return ds.Active() && !ds.IsEmpty() ? &ds : nullptr;
}

db::TDBDataset* TfrmSSPersonBase::SSRow() const
{
    TdmSocialSecData* store = dmSocialSecData();
    db::TDBDataset* ds = store ? store->dsqSocialSect() : nullptr;
    return ds && ds->Active() && !ds->IsEmpty() ? ds : nullptr;
}

QWidget* TfrmSSPersonBase::AddEditor(QLayout* aLayout, const QString& aKey, const QString& aCaption, QWidget* aEditor, bool aPersonRow)
{
    editors_[aKey] = aEditor;
    personField_[aKey] = aPersonRow;
    auto* form = qobject_cast<QFormLayout*>(aLayout);
    if (aCaption.isEmpty() && qobject_cast<QCheckBox*>(aEditor)) {
        // A check box carries its own caption: it spans the row at the group's left edge,
        // wherever the captions of the rows shown beside it put their editors.
        if (form)
            form->addRow(aEditor);
        BindChange(aEditor, aKey);
        return aEditor;
    }
    auto* label = new QLabel(aCaption);
    label->setWordWrap(true);
    const double scale = logicalDpiX() / 96.0;
    label->setMinimumWidth(static_cast<int>(150 * scale));
    label->setMaximumWidth(static_cast<int>(280 * scale));
    // Editors grow with the page up to a width that still reads as one value.
    aEditor->setMinimumWidth(static_cast<int>(90 * scale));
    aEditor->setMaximumWidth(static_cast<int>(220 * scale));
    if (form)
        form->addRow(label, aEditor);
    rows_[aKey] = label;
    BindChange(aEditor, aKey);
    return aEditor;
}

QWidget* TfrmSSPersonBase::Editor(const QString& aField) const
{
    auto it = editors_.find(aField);
    return it == editors_.end() ? nullptr : it->second;
}

void TfrmSSPersonBase::BindChange(QWidget* aEditor, const QString& aKey)
{
    // Leaving a changed editor, or picking from a list or check box, reports the change.
    auto changed = [this, aKey] {
        if (FLoading > 0)
            return;
        WriteField(aKey);
        // The earnings years, and what their editors take, follow the date of birth at once.
        if (aKey == QLatin1String("DOB") || aKey.endsWith(QLatin1String("EarningsStartYear")) ||
            aKey.endsWith(QLatin1String("EarningsEndYear")))
            RebuildEarningsGrid();
        else if (aKey.endsWith(QLatin1String("EarningsInc")))
            grdEarnings_->viewport()->update();
        DoDataChanged();
    };
    if (auto* d = qobject_cast<QDoubleSpinBox*>(aEditor))
        connect(d, &QDoubleSpinBox::editingFinished, this, changed);
    else if (auto* i = qobject_cast<QSpinBox*>(aEditor))
        connect(i, &QSpinBox::editingFinished, this, changed);
    else if (auto* de = qobject_cast<QDateEdit*>(aEditor))
        connect(de, &QDateEdit::editingFinished, this, changed);
    else if (auto* c = qobject_cast<QComboBox*>(aEditor))
        connect(c, &QComboBox::activated, this, changed);
    else if (auto* b = qobject_cast<QCheckBox*>(aEditor))
        connect(b, &QCheckBox::clicked, this, changed);
}

void TfrmSSPersonBase::WriteField(const QString& aKey)
{
    // A spouse included here for a client without one gets the person row its fields belong to
    // (else what is typed for the spouse goes nowhere and comes back blank).
    if (personField_[aKey] && cs_ == TClientSpouse::csSpouse && Data() && Data()->IncludeSpouse && !PersonRow() &&
        clients::dmMasterExists())
        clients::dmMaster().SetHasSpouse(true);
    db::TDBDataset* ds = personField_[aKey] ? PersonRow() : SSRow();
    QWidget* e = Editor(aKey);
    if (!ds || !e || !ds->HasField(aKey))
        return;
    db::TDBField f = ds->FieldByName(aKey);
    core::Variant value;
    if (auto* sb = qobject_cast<QAbstractSpinBox*>(e); sb && isEmpty(sb)) {
        if (f.IsNull())
            return;
        if (ds->State() == db::TDataSetState::dsBrowse)
            ds->Edit();
        f.Clear();
        return;
    }
    if (auto* d = qobject_cast<QDoubleSpinBox*>(e))
        value = d->value();
    else if (auto* i = qobject_cast<QSpinBox*>(e))
        value = i->value();
    else if (auto* de = qobject_cast<QDateEdit*>(e))
        value = core::DateTime::fromQDate(de->date());
    else if (auto* c = qobject_cast<QComboBox*>(e))
        value = c->currentData().toInt();
    else if (auto* b = qobject_cast<QCheckBox*>(e))
        value = b->isChecked() ? S("T") : S("F");
    if (!f.IsNull() && f.AsVariant().toString() == value.toString())
        return;
    if (ds->State() == db::TDataSetState::dsBrowse)
        ds->Edit();
    f.SetAsVariant(value);
}

void TfrmSSPersonBase::CommitEditors()
{
    for (const auto& [key, e] : editors_)
        WriteField(key);
}

void TfrmSSPersonBase::LoadEditors()
{
    ++FLoading;
    for (const auto& [key, e] : editors_) {
        db::TDBDataset* ds = personField_[key] ? PersonRow() : SSRow();
        if (!ds || !ds->HasField(key))
            continue;
        db::TDBField f = ds->FieldByName(key);
        if (auto* d = qobject_cast<QDoubleSpinBox*>(e))
            d->setValue(f.IsNull() ? d->minimum() : f.AsFloat());
        else if (auto* i = qobject_cast<QSpinBox*>(e))
            i->setValue(f.IsNull() ? i->minimum() : f.AsInteger());
        else if (auto* de = qobject_cast<QDateEdit*>(e))
            de->setDate(f.IsNull() ? de->minimumDate() : std::max(de->minimumDate(), f.AsDateTime().toQDate()));
        else if (auto* c = qobject_cast<QComboBox*>(e))
            c->setCurrentIndex(std::max(0, c->findData(f.IsNull() ? 0 : f.AsInteger())));
        else if (auto* b = qobject_cast<QCheckBox*>(e))
            b->setChecked(f.AsString() == QLatin1String("T"));
    }
    --FLoading;
}

void TfrmSSPersonBase::LoadClient(core::MemIni& aIni)
{
    ++FLoading;
    FSSEarnings.BeginUpdate();
    FSSEarnings.Clear();
    LoadEarningsSection(aIni, cs_, FSSEarnings);
    FSSEarnings.EndUpdate();
    LoadEditors();
    AssignEarningsToPerson();
    RebuildEarningsGrid();
    --FLoading;
}

void TfrmSSPersonBase::SaveClient(core::MemIni& aIni)
{
    ReadEarningsGrid();
    if (FSSEarnings.Count() > 0)
        SaveEarningsSection(aIni, cs_, FSSEarnings);
}

int TfrmSSPersonBase::DefaultRetireAge() const
{
    if (settings::TConfig* c = settings::Config())
        if (auto* d = c->GetAs<settings::TDefaultSetup>(S("Default")))
            return d->RetireAge;
    return 65;
}

double TfrmSSPersonBase::DefaultLifeExpectAge() const
{
    // The age a new Social Security row gets.
    if (TdmSocialSecData* store = dmSocialSecData())
        return store->DefaultLifeExpectAge(cs_);
    return 90.0;
}

TSSBenefitMethod TfrmSSPersonBase::GetBenefitMethod() const
{
    auto* c = qobject_cast<QComboBox*>(Editor(SSField("BenefitStatus_ID")));
    const int m = c ? c->currentData().toInt() : 0;
    return static_cast<TSSBenefitMethod>(std::clamp(m, 0, 3));
}

void TfrmSSPersonBase::AssignEarningsToPerson()
{
    auto* start = qobject_cast<QSpinBox*>(Editor(SSField("EarningsStartYear")));
    auto* end = qobject_cast<QSpinBox*>(Editor(SSField("EarningsEndYear")));
    auto* inc = qobject_cast<QDoubleSpinBox*>(Editor(SSField("EarningsInc")));
    FSSEarnings.StartYear = start->value();
    FSSEarnings.EndYear = end->value();
    FSSEarnings.SetCOLA(inc->value());
    Data()->GetPerson(cs_).Earnings().Assign(FSSEarnings);
}

void TfrmSSPersonBase::AssignDataToCalcs()
{
    TSSPerson& p = Data()->GetPerson(cs_);
    if (isEmpty(dteDOB_)) {
        // Nobody entered a date: the model says so instead of analysing an invented age.
        p.SetDOB(kNoDOB);
    }
    const QDate dob = dteDOB_->date();
    if (dob >= kMinDOB && dob <= kMaxDOB) {
        p.SetDOB(core::DateTime::fromQDate(dob));
        auto* lifeExpect = qobject_cast<QDoubleSpinBox*>(Editor(SSField("LifeExpectAge")));
        auto* payPerYear = qobject_cast<QSpinBox*>(Editor(S("PayPerYear")));
        auto* retireAge = qobject_cast<QSpinBox*>(Editor(S("RetireAge")));
        p.RetireAge = isEmpty(retireAge) ? DefaultRetireAge() : retireAge->value();
        p.LifeExpectAge = isEmpty(lifeExpect) ? DefaultLifeExpectAge() : lifeExpect->value();
        p.Income.Income = Money::fromDouble(qobject_cast<QDoubleSpinBox*>(Editor(S("PaycheckValue")))->value());
        p.Income.PayPerYear = isEmpty(payPerYear) ? 12 : payPerYear->value();
        p.Income.SetRaises(qobject_cast<QDoubleSpinBox*>(Editor(S("Raises")))->value());
        p.RetireMonth = std::max(1, qobject_cast<QComboBox*>(Editor(S("RetireMonth")))->currentData().toInt());
        p.BenefitMethod = GetBenefitMethod();
        // An empty method reads as "Estimated Benefit" and is stored as such.
        if (db::TDBDataset* ss = SSRow();
            ss && ss->HasField(SSField("BenefitStatus_ID")) && ss->FieldByName(SSField("BenefitStatus_ID")).IsNull()) {
            if (ss->State() == db::TDataSetState::dsBrowse)
                ss->Edit();
            ss->FieldByName(SSField("BenefitStatus_ID")).SetAsInteger(0);
        }
        p.SSIncomeFRA = Money::fromDouble(qobject_cast<QDoubleSpinBox*>(Editor(SSField("SSFRA")))->value());
        p.CurrentBenefit = Money::fromDouble(qobject_cast<QDoubleSpinBox*>(Editor(SSField("MonthlyBenefit")))->value());
        if (p.BenefitMethod == TSSBenefitMethod::ssbmHistoricalIncome) {
            ReadEarningsGrid();
            AssignEarningsToPerson();
        }
    }
    // The WEP and GPO inputs are not offered: both stay off, the pension comes from the row.
    p.SubjectToWEP = false;
    p.Pension().SubjectToGPO = false;
    if (db::TDBDataset* ss = SSRow()) {
        auto num = [&](const char* name, double def) {
            const QString f = SSField(name);
            return ss->HasField(f) && !ss->FieldByName(f).IsNull() ? ss->FieldByName(f).AsFloat() : def;
        };
        if (ss->HasField(SSField("WEPYears")) && !ss->FieldByName(SSField("WEPYears")).IsNull())
            p.WEPYears = ss->FieldByName(SSField("WEPYears")).AsInteger();
        p.Pension().SetIncome(Money::fromDouble(num("Pension", 0)));
        p.Pension().StartAge = static_cast<int>(num("PensionStartAge", 60));
        p.Pension().StartMonth = static_cast<int>(num("PensionStartMonth", 6));
        p.Pension().AnnualIncrease = num("PensionAnnualInc", 0) * 0.01;
        p.Pension().IsCompounded = ss->HasField(SSField("PensionIncCompound")) &&
                                   ss->FieldByName(SSField("PensionIncCompound")).AsString() == QLatin1String("T");
    }
}

void TfrmSSPersonBase::ReadEarningsGrid()
{
    for (int r = 0; r < grdEarnings_->rowCount(); ++r) {
        QTableWidgetItem* y = grdEarnings_->item(r, 0);
        QTableWidgetItem* e = grdEarnings_->item(r, 3);
        if (!y || !e)
            continue;
        const int year = y->text().toInt();
        const QString text = e->text().remove(QLatin1Char('$')).remove(QLatin1Char(',')).trimmed();
        if (e->data(kProjectedRole).toBool() || text.isEmpty()) {
            FSSEarnings.DeleteByYear(year);
            continue;
        }
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || value < 0)
            FSSEarnings.DeleteByYear(year);
        else if (TSSAnnualIncome* item = FSSEarnings.ByYear(year))
            item->SSEarnings = Money::fromDouble(value);
        else
            FSSEarnings.Add(year, Money::fromDouble(value));
    }
}

void TfrmSSPersonBase::RebuildEarningsGrid()
{
    const QDate dob = dteDOB_->date();
    if (dob < kMinDOB || dob > kMaxDOB)
        return;
    ++FLoading;
    ReadEarningsGrid();
    auto* start = qobject_cast<QSpinBox*>(Editor(SSField("EarningsStartYear")));
    auto* end = qobject_cast<QSpinBox*>(Editor(SSField("EarningsEndYear")));
    auto* inc = qobject_cast<QDoubleSpinBox*>(Editor(SSField("EarningsInc")));
    const TSSEarningsYears span = EarningsMinMaxYear(dob.year());
    const TSSEarningsYears fixed = FixEarningsYears({start->value(), end->value()}, span.Start, span.End);
    start->setRange(span.Start, span.End + 1);
    end->setRange(span.Start + 1, span.End);
    if (fixed.Start != start->value() || fixed.End != end->value() || start->value() != fixed.Start) {
        start->setValue(fixed.Start);
        end->setValue(fixed.End);
    }
    start->setValue(fixed.Start);
    end->setValue(fixed.End);
    WriteField(SSField("EarningsStartYear"));
    WriteField(SSField("EarningsEndYear"));
    if (db::TDBDataset* ss = SSRow(); ss && ss->HasField(SSField("EarningsInc")) && ss->FieldByName(SSField("EarningsInc")).IsNull()) {
        inc->setValue(defaultRaise());
        WriteField(SSField("EarningsInc"));
    }
    AssignEarningsToPerson();
    const int rows = std::max(0, fixed.End - fixed.Start + 1);
    grdEarnings_->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const int year = fixed.Start + r;
        auto* y = new QTableWidgetItem(QString::number(year));
        y->setFlags(Qt::ItemIsEnabled);
        grdEarnings_->setItem(r, 0, y);
        auto* m = new QTableWidgetItem(S0(core::GetSSILForYear(static_cast<std::uint16_t>(year)).toDouble()));
        m->setFlags(Qt::ItemIsEnabled);
        m->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdEarnings_->setItem(r, 1, m);
        grdEarnings_->setItem(r, 2, new QTableWidgetItem);
    }
    FillEarningsGridIncome();
    UpdateEarningsColumns();
    --FLoading;
}

void TfrmSSPersonBase::FillEarningsGridIncome()
{
    ++FLoading;
    for (int r = 0; r < grdEarnings_->rowCount(); ++r) {
        const int year = grdEarnings_->item(r, 0)->text().toInt();
        const Money entered = FSSEarnings.IncomeByYear(year);
        auto* e = new QTableWidgetItem;
        e->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Money shown = entered;
        if (entered >= Money()) {
            e->setText(S0(entered.toDouble()));
        } else {
            // Years without an entry show the projected earnings in grey italics.
            shown = FSSEarnings.CalcIncomeByYear(year);
            e->setText(S0(shown.toDouble()));
            e->setData(kProjectedRole, true);
            e->setForeground(QColor(0x80, 0x80, 0x80));
            QFont f = e->font();
            f.setItalic(true);
            e->setFont(f);
        }
        grdEarnings_->setItem(r, 3, e);
        QFont bold = grdEarnings_->item(r, 1)->font();
        bold.setBold(shown > core::GetSSILForYear(static_cast<std::uint16_t>(year)));
        grdEarnings_->item(r, 1)->setFont(bold);
    }
    --FLoading;
}

void TfrmSSPersonBase::UpdateFRAValues()
{
    const QDate dob = dteDOB_->date();
    const TSSPerson& p = Data()->GetPerson(cs_);
    const bool valid = dob >= kMinDOB && dob <= kMaxDOB && p.DOBValid();
    lblFRA_->setText(valid ? p.FRADescrip() : S("N/A"));
    // The monthly benefit at full retirement age, in whole dollars as it is paid and printed.
    lblPIA_->setText(valid ? money0(p.BenefitAtFRA()) : S("N/A"));
    lbl62_->setText(valid ? money0(p.SSIncomeAge62()) : S("N/A"));
    lbl70_->setText(valid ? money0(p.SSIncomeAge70()) : S("N/A"));
}

namespace {
// Shows or hides a whole form row, so that a hidden one leaves no gap.
void showRow(QWidget* aField, QWidget* aLabel, bool aOn)
{
    if (auto* form = aField->parentWidget() ? qobject_cast<QFormLayout*>(aField->parentWidget()->layout()) : nullptr;
        form && form->indexOf(aField) >= 0) {
        form->setRowVisible(aField, aOn);
        return;
    }
    aField->setVisible(aOn);
    if (aLabel)
        aLabel->setVisible(aOn);
}
} // namespace

void TfrmSSPersonBase::UpdateControls()
{
    UpdateFRAValues();
    const TSSPersonPageParts parts = PersonPageParts(GetBenefitMethod(), false, false, 0);
    showRow(lblPIA_, rows_[S("lblPIA")], parts.CalculatedPIALine);
    showRow(Editor(SSField("SSFRA")), rows_[SSField("SSFRA")], parts.PIAEditor);
    grpCalculated_->setVisible(parts.CalculatedBenefits);
    showRow(Editor(SSField("MonthlyBenefit")), rows_[SSField("MonthlyBenefit")], parts.CurrentBenefit);
    grpEarnings_->setVisible(parts.Earnings);
    for (const char* k : {"PayPerYear", "PaycheckValue", "Raises"})
        showRow(Editor(S(k)), rows_[S(k)], parts.PayInputs);
    const TSSErrorText errors = PersonErrorText(Data()->Errors(), cs_);
    grpErrors_->setVisible(errors.Visible());
    grpErrors_->setTitle(errors.Header);
    lblErrors_->setText(errors.Text);
    if (parts.Earnings)
        FillEarningsGridIncome();
}

void TfrmSSPersonBase::SkinChanged() { grdEarnings_->viewport()->update(); }

void TfrmSSPersonBase::GetCapture(clients::TCaptureList& aCapture) { aCapture.Add(this, S("Corvane Social Security Input")); }

// --- the two pages ---------------------------------------------------------------------------

namespace {
QString firstName(TClientSpouse aCS, const char* aDefault)
{
    return clients::dmMasterExists() ? clients::dmMaster().PersonsFirstName(aCS, S(aDefault)) : S(aDefault);
}
} // namespace

TfrmSSClient::TfrmSSClient(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs)
    : TfrmSSPersonBase(owner, aData, aCalcs, TClientSpouse::csClient)
{
    ++FLoading;
    auto* household = new QGroupBox(S("Household"));
    auto* hl = new QFormLayout(household);
    auto* include = new QCheckBox(S("Include Spouse"));
    AddEditor(hl, S("IncludeSpouse"), QString(), include, false);
    grpExSpouse_ = new QGroupBox(S("Divorce/Ex-Spouse Benefits"));
    auto* xl = new QFormLayout(grpExSpouse_);
    auto* ex = new QCheckBox(S("Has Benefits from Ex-Spouse"));
    AddEditor(xl, S("ClientHasExSpouseBenes"), QString(), ex, false);
    auto* exNote = new QLabel(
        S("To receive benefits from an ex-spouse an individual needs to have been married at least 10 years and "
          "must be unmarried. The ex-spouse must be entitled to Social Security benefits. Other requirements apply."));
    exNote->setWordWrap(true);
    xl->addRow(exNote);
    rows_[S("exNote")] = exNote;
    AddEditor(xl, S("ClientExSpousePIA"), S("Ex-Spouse FRA Income"), number(0, 10000, 0, S("$")), false);
    grpWidow_ = new QGroupBox(S("Widow's Benefits"));
    auto* wl = new QFormLayout(grpWidow_);
    auto* widow = new QCheckBox(S("Eligible for Widow's Benefits"));
    AddEditor(wl, S("ClientHasWidowBenes"), QString(), widow, false);
    auto* wNote = new QLabel(S("Widow benefits are available for those who have been married at least 9 months and do not remarry "
                               "before age 60, or a surviving ex-spouse who was married at least 10 years. Other restrictions apply."));
    wNote->setWordWrap(true);
    wl->addRow(wNote);
    rows_[S("widowNote")] = wNote;
    AddEditor(wl, S("ClientWidowPIA"), S("Deceased Spouse FRA Income"), number(0, 10000, 0, S("$")), false);
    for (QWidget* group : {static_cast<QWidget*>(household), static_cast<QWidget*>(grpExSpouse_), static_cast<QWidget*>(grpWidow_)})
        SideLayout()->insertWidget(SideLayout()->count() - 1, group);
    --FLoading;
}

void TfrmSSClient::AssignDataToCalcs()
{
    TfrmSSPersonBase::AssignDataToCalcs();
    auto checked = [this](const char* k) { return qobject_cast<QCheckBox*>(Editor(S(k)))->isChecked(); };
    auto amount = [this](const char* k) { return Money::fromDouble(qobject_cast<QDoubleSpinBox*>(Editor(S(k)))->value()); };
    TSSClient& c = Data()->Client();
    Data()->IncludeSpouse = checked("IncludeSpouse");
    c.HasExSpouseBenes = checked("ClientHasExSpouseBenes");
    c.ExSpousePIA = amount("ClientExSpousePIA");
    c.HasWidowBenes = checked("ClientHasWidowBenes");
    c.PredeceasedPIA = amount("ClientWidowPIA");
}

void TfrmSSClient::UpdateControls()
{
    TfrmSSPersonBase::UpdateControls();
    const bool single = !Data()->IncludeSpouse;
    grpExSpouse_->setVisible(single);
    grpWidow_->setVisible(single);
    const bool ex = Data()->Client().HasExSpouseBenes, widow = Data()->Client().HasWidowBenes;
    showRow(rows_[S("exNote")], nullptr, ex);
    showRow(Editor(S("ClientExSpousePIA")), rows_[S("ClientExSpousePIA")], ex);
    showRow(rows_[S("widowNote")], nullptr, widow);
    showRow(Editor(S("ClientWidowPIA")), rows_[S("ClientWidowPIA")], widow);
}

TfrmSSSpouse::TfrmSSSpouse(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs)
    : TfrmSSPersonBase(owner, aData, aCalcs, TClientSpouse::csSpouse)
{}

TfrmBaseSSClass TfrmSSClient::ClassInfo()
{
    static const TfrmBaseSSClassInfo info = [] {
        TfrmBaseSSClassInfo c;
        c.ClassName = S("TfrmSSClient");
        c.PageTitle = [] { return firstName(TClientSpouse::csClient, "Client"); };
        c.PageOrder = 30;
        c.Create = [](QWidget* o, TSocialSecurityData* d, TSSCalcsAsync* e) -> TfrmBaseSS* { return new TfrmSSClient(o, d, e); };
        c.IsInstance = [](const TfrmBaseSS* p) { return dynamic_cast<const TfrmSSClient*>(p) != nullptr; };
        return c;
    }();
    return &info;
}

TfrmBaseSSClass TfrmSSSpouse::ClassInfo()
{
    static const TfrmBaseSSClassInfo info = [] {
        TfrmBaseSSClassInfo c;
        c.ClassName = S("TfrmSSSpouse");
        c.PageTitle = [] { return firstName(TClientSpouse::csSpouse, "Spouse"); };
        c.PageOrder = 31;
        c.Create = [](QWidget* o, TSocialSecurityData* d, TSSCalcsAsync* e) -> TfrmBaseSS* { return new TfrmSSSpouse(o, d, e); };
        c.IsInstance = [](const TfrmBaseSS* p) { return dynamic_cast<const TfrmSSSpouse*>(p) != nullptr; };
        return c;
    }();
    return &info;
}

TfrmBaseSSClass SSPersonPageBaseClass()
{
    static const TfrmBaseSSClassInfo info = [] {
        TfrmBaseSSClassInfo c;
        c.ClassName = S("TfrmSSPersonBase");
        c.PageTitle = [] { return QString(); };
        c.IsInstance = [](const TfrmBaseSS* p) { return dynamic_cast<const TfrmSSPersonBase*>(p) != nullptr; };
        return c;
    }();
    return &info;
}

} // namespace qarn::socialsecurity
