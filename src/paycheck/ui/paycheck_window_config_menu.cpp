// The Paycheck window's configuration menu: withholding years and the state table of the active
// person's paychecks, the employer file's fund types and shown field groups (saved to the file at
// once, so they reach every client of that employer), the paychecks per year and two display
// options.
#include "clients/employer_store.h"
#include "core/format.h"
#include "core/ui/menu_alignment.h"
#include "paycheck/ui/paycheck_comparison_frame.h"
#include "paycheck/ui/paycheck_data_frame.h"
#include "paycheck/ui/paycheck_window.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "settings/config_registry.h"
#include "settings/pay_setup.h"
#include "settings/qualified_plans_setup.h"
#include "tax/store/tax_table_reader.h"
#include "tax/tax_calc_class.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace qarn::paycheck::ui {

using IT = TPaycheckIllustrationType;

namespace {

// A caption over a drop-down list, as one item of a menu.
QComboBox* addListItem(QMenu* aMenu, const QString& aCaption, const QString& aName)
{
    auto* host = new QWidget(aMenu);
    auto* lay = new QVBoxLayout(host);
    lay->setContentsMargins(24, 2, 8, 2);
    lay->addWidget(new QLabel(aCaption, host));
    auto* box = new QComboBox(host);
    box->setObjectName(aName);
    box->setMaxVisibleItems(15);
    lay->addWidget(box);
    auto* act = new QWidgetAction(aMenu);
    act->setDefaultWidget(host);
    aMenu->addAction(act);
    return box;
}

settings::TQualifiedPlansSetup* qualifiedPlans()
{
    settings::TConfig* c = settings::Config();
    return c ? c->GetAs<settings::TQualifiedPlansSetup>(QStringLiteral("QualifedPlans")) : nullptr;
}

} // namespace

QList<QPair<QString, int>> StateTableChoices()
{
    core::StringList names;
    tax::TaxTables().GetTaxTableNames(true, true, &names);
    QList<QPair<QString, int>> out;
    for (int i = 0; i < names.Count(); ++i)
        out.append({names[i], tax::TableIdOf(names.Objects(i))});
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    return out;
}

QMenu* TfrmPayCalc::ConfigMenu()
{
    emit FConfigMenu->aboutToShow();
    return FConfigMenu;
}

TEmployer* TfrmPayCalc::activeEmployer() const { return FdmPayCalc->Paycheck(ActivePerson(), IT::pitCurrent).Employer(); }

void TfrmPayCalc::saveEmployerFile(TEmployer& aEmployer, bool aHiddenFieldsOnly)
{
    if (aHiddenFieldsOnly)
        clients::dmEmployer().SaveHiddenFields(aEmployer.EmployerID, aEmployer.HiddenFields().FieldsCfg);
    else
        clients::dmEmployer().SaveEmployer(aEmployer);
    FdmPayCalc->InvalidatePaychecks();
    employerSettingsChanged();
    // Other open windows of clients of this employer read the file again.
    if (OnEmployerFileChanged)
        OnEmployerFileChanged(this, aEmployer.EmployerID);
}

void TfrmPayCalc::SetStateTableMethod(TStateMethod aMethod, int aTableID)
{
    TPaycheck& p = FdmPayCalc->Paycheck(ActivePerson(), IT::pitCurrent);
    if (aMethod == p.StateMethod() && (aTableID == -1 || aTableID == p.UsedStateTaxTableID()))
        return;
    // The person's proposals are compared under the same state table as the Current paycheck.
    for (int k = 0; k < kIllustrationCount; ++k) {
        TPaycheck& each = FdmPayCalc->Paycheck(ActivePerson(), static_cast<IT>(k));
        each.SetStateMethod(aMethod);
        if (aTableID != -1 && aMethod == TStateMethod::smUseCustomState)
            each.SetStateTaxTableID(aTableID);
    }
    if (aTableID != -1 && aMethod == TStateMethod::smERState)
        if (TEmployer* er = p.Employer()) {
            er->SetStateTaxTableID(aTableID);
            saveEmployerFile(*er, false);
        }
    FdmPayCalc->InvalidatePaychecks();
    FframeData->UpdateStatePrompts();
    FframeCalcs->UpdateStatePrompts();
    FframeData->AssignToEditors();
    FframeCalcs->AssignToEditors();
    FDataChanged = true;
    RefreshCharts(false);
}

void TfrmPayCalc::SetEmployerFundType(bool aSecondary, int aFundID)
{
    TEmployer* er = activeEmployer();
    if (!er)
        return;
    clients::TERRetSysContrib& plan = aSecondary ? er->Four57() : er->TSA();
    if (plan.FundTypeID() == aFundID)
        return;
    plan.SetFundTypeID(aFundID);
    saveEmployerFile(*er, false);
    FframeData->UpdateRetireVisiblePrompts();
    FframeCalcs->UpdateRetireVisiblePrompts();
}

void TfrmPayCalc::SetEmployerPromptVisible(int aFieldID, bool aVisible)
{
    TEmployer* er = activeEmployer();
    if (!er || er->HiddenFields().IsFieldHidden(aFieldID) == !aVisible)
        return;
    er->HiddenFields().SetFieldHidden(aFieldID, !aVisible);
    saveEmployerFile(*er, true);
}

void TfrmPayCalc::buildConfigMenu()
{
    FConfigMenu = new QMenu(this);
    FConfigButton->setMenu(FConfigMenu);
    core::AlignMenuRightUnder(FConfigButton, FConfigMenu);
    connect(FConfigMenu, &QMenu::aboutToShow, this, [this] { fillConfigMenu(); });
}

void TfrmPayCalc::fillConfigMenu()
{
    FConfigMenu->clear();
    TPaycheck& active = FdmPayCalc->Paycheck(ActivePerson(), IT::pitCurrent);
    TEmployer* er = active.Employer();
    const bool stateShown = er && !er->HiddenFields().HideStateTaxes();

    // Withholding years: each choice sets all six paychecks of the person.
    auto yearList = [this, &active](tax::TTaxTable* aTable, bool aFederal) {
        QMenu* years = FConfigMenu->addMenu(aFederal ? QStringLiteral("&Federal Withholding Year")
                                                     : QStringLiteral("State &Withholding Year"));
        if (!aTable) {
            years->setEnabled(false);
            return;
        }
        auto* group = new QActionGroup(years);
        const int current = aFederal ? active.FederalTaxYearID() : active.StateTaxYearID();
        for (int i = 0; i < aTable->Years().Count(); ++i) {
            tax::TTaxYear* y = aTable->Years().Items(i);
            QAction* a = years->addAction(y->Description());
            a->setCheckable(true);
            a->setChecked(y->TaxYearID() == current || (current <= 0 && y == aTable->DefaultYear()));
            group->addAction(a);
            const int id = y->TaxYearID();
            connect(a, &QAction::triggered, this, [this, id, aFederal] {
                TPaycheck& cur = FdmPayCalc->Paycheck(ActivePerson(), IT::pitCurrent);
                if ((aFederal ? cur.FederalTaxYearID() : cur.StateTaxYearID()) == id)
                    return;
                for (int k = 0; k < kIllustrationCount; ++k) {
                    TPaycheck& p = FdmPayCalc->Paycheck(ActivePerson(), static_cast<IT>(k));
                    if (aFederal)
                        p.SetFederalTaxYearID(id);
                    else
                        p.SetStateTaxYearID(id);
                }
                FdmPayCalc->InvalidatePaychecks();
                if (aFederal)
                    FframeData->FederalConfigChanged(false);
                FframeData->UpdateVisiblePrompts();
                FframeCalcs->UpdateVisiblePrompts();
                FframeData->AssignToEditors();
                FframeCalcs->AssignToEditors();
                FDataChanged = true;
            });
        }
        years->setEnabled(aTable->Years().Count() > 1);
    };
    FConfigMenu->addSection(QStringLiteral("Federal Withholding Taxes"));
    yearList(tax::TaxTables().FederalTable(), true);

    tax::TTaxTable* state = active.UsedStateTaxTableID() > 0 ? tax::TaxTables().GetTaxTableByID(active.UsedStateTaxTableID()) : nullptr;
    FConfigMenu->addSection(stateShown && state ? core::Format(QStringLiteral("State Withholding Taxes: %s"), {state->TableName})
                                                : QStringLiteral("State Withholding Taxes"));
    // The state table: the employer's (changing it changes the employer file) or the client's own.
    QMenu* tables = FConfigMenu->addMenu(QStringLiteral("&State Withholding Tax Tables"));
    tables->setEnabled(stateShown);
    auto* methods = new QActionGroup(tables);
    QAction* useER = tables->addAction(QStringLiteral("Use &Employer's State"));
    QComboBox* erList = addListItem(tables, QStringLiteral("Update Employer State Withholding Table"), QStringLiteral("Employer States"));
    QAction* useCustom = tables->addAction(QStringLiteral("Use &Custom State for this Client Only"));
    QComboBox* customList = addListItem(tables, QStringLiteral("Client's Custom Withholding Table"),
                                        QStringLiteral("Custom Withholding Table"));
    for (QAction* a : {useER, useCustom}) {
        a->setCheckable(true);
        methods->addAction(a);
    }
    (active.StateMethod() == TStateMethod::smUseCustomState ? useCustom : useER)->setChecked(true);
    const auto choices = StateTableChoices();
    auto fill = [&choices](QComboBox* aBox, int aTableID) {
        for (const auto& c : choices)
            aBox->addItem(c.first, c.second);
        int at = aBox->findData(tax::TaxTables().ValidTaxTableID(aTableID));
        if (at < 0)
            at = aBox->findText(QStringLiteral("California"));
        aBox->setCurrentIndex(std::max(0, at));
    };
    fill(erList, er ? er->StateTaxTableID() : 0);
    fill(customList, active.StateTaxTableID());
    // An opened list shows its choice in the middle of the page.
    for (QComboBox* box : {erList, customList})
        box->view()->installEventFilter(this);
    connect(useER, &QAction::triggered, this, [this] { SetStateTableMethod(TStateMethod::smERState, -1); });
    connect(useCustom, &QAction::triggered, this, [this] { SetStateTableMethod(TStateMethod::smUseCustomState, -1); });
    connect(erList, &QComboBox::activated, this, [this, erList] {
        SetStateTableMethod(TStateMethod::smERState, erList->currentData().toInt());
        FConfigMenu->close();
    });
    connect(customList, &QComboBox::activated, this, [this, customList] {
        SetStateTableMethod(TStateMethod::smUseCustomState, customList->currentData().toInt());
        FConfigMenu->close();
    });
    yearList(stateShown ? state : nullptr, false);

    // The employer's fund types.
    FConfigMenu->addSection(QStringLiteral("Employer Settings"));
    settings::TQualifiedPlansSetup* qp = qualifiedPlans();
    auto fundList = [this, er, qp](const QString& aCaption, bool aSecondary) {
        QMenu* m = FConfigMenu->addMenu(aCaption);
        auto* group = new QActionGroup(m);
        const QString chosen = er ? (aSecondary ? er->Four57() : er->TSA()).FundName() : QString();
        const plans::TRetireFundTypeClasses& funds = plans::RetireFunds();
        for (int i = 0; i < funds.Count(); ++i) {
            plans::TBaseRetireFundTypeClass f = funds.Items(i);
            if (f->Custom() || !f->AllowedAsERAct() || (qp && qp->HiddenPlanIDs().IndexOf(f->ID()) >= 0))
                continue;
            QAction* a = m->addAction(f->FundName());
            a->setCheckable(true);
            a->setChecked(f->FundName() == chosen);
            group->addAction(a);
            const int id = f->ID();
            connect(a, &QAction::triggered, this, [this, aSecondary, id] { SetEmployerFundType(aSecondary, id); });
        }
        m->setEnabled(er != nullptr);
        return m;
    };
    fundList(QStringLiteral("Employer &Primary Retirement Fund Type"), false);
    fundList(QStringLiteral("Employer Secondary Retirement Fund &Type"), true)->setEnabled(er && !er->HiddenFields().Hide457());

    // The employer's shown field groups; the menu stays open while they are ticked.
    QMenu* prompts = FConfigMenu->addMenu(QStringLiteral("Visible &Employer Prompts"));
    prompts->setEnabled(er != nullptr);
    if (er) {
        std::vector<std::pair<int, QCheckBox*>> boxes;
        for (const clients::TERHiddenField& f : clients::ERHiddenFieldTable) {
            if (f.ID == 12)
                continue; // non-taxable income is set in the employer file only
            auto* box = new QCheckBox(er->HiddenFields().GetMenuText(QString::fromUtf8(f.MenuName)), prompts);
            box->setObjectName(QStringLiteral("EmployerPrompt%1").arg(f.ID));
            box->setContentsMargins(6, 2, 6, 2);
            auto* act = new QWidgetAction(prompts);
            act->setDefaultWidget(box);
            prompts->addAction(act);
            boxes.emplace_back(f.ID, box);
        }
        auto refresh = [this, boxes] {
            TEmployer* e = activeEmployer();
            if (!e)
                return;
            for (auto [id, box] : boxes) {
                const bool allowed = e->HiddenFields().GetAllowField(id);
                const QSignalBlocker block(box);
                box->setChecked(allowed && !e->HiddenFields().IsFieldHidden(id));
                bool enabled = allowed;
                if (const int parent = clients::HiddenFieldDependentID(id); parent > 0)
                    for (auto [pid, pbox] : boxes)
                        if (pid == parent)
                            enabled = enabled && pbox->isChecked();
                box->setEnabled(enabled);
            }
        };
        refresh();
        for (auto [id, box] : boxes)
            connect(box, &QCheckBox::toggled, this, [this, id, refresh](bool on) {
                SetEmployerPromptVisible(id, on);
                refresh();
            });
    }

    // Paychecks per year.
    QAction* overrideAct = FConfigMenu->addAction(QStringLiteral("Override Employer's Paychecks per &Year"));
    overrideAct->setCheckable(true);
    overrideAct->setChecked(active.OverrideERPayPerYear());
    auto* spin = new QSpinBox(FConfigMenu);
    spin->setRange(1, 52);
    spin->setValue(std::max(1, active.ActualPayPerYear()));
    spin->setEnabled(active.OverrideERPayPerYear());
    spin->setPrefix(QStringLiteral("# of Paychecks per Year: "));
    auto* spinAct = new QWidgetAction(FConfigMenu);
    spinAct->setDefaultWidget(spin);
    FConfigMenu->addAction(spinAct);
    auto applyPayPerYear = [this, overrideAct, spin] {
        TPaycheck& cur = FdmPayCalc->Paycheck(ActivePerson(), IT::pitCurrent);
        const bool changed = cur.OverrideERPayPerYear() != overrideAct->isChecked() ||
                             (overrideAct->isChecked() && cur.PayPerYear() != spin->value());
        cur.SetOverrideERPayPerYear(overrideAct->isChecked());
        if (overrideAct->isChecked())
            cur.SetPayPerYear(spin->value());
        spin->setEnabled(overrideAct->isChecked());
        if (changed)
            inputDataChanged();
    };
    connect(overrideAct, &QAction::triggered, this, applyPayPerYear);
    connect(spin, &QSpinBox::editingFinished, this, applyPayPerYear);

    // Display options.
    FConfigMenu->addSection(QStringLiteral("FICA & Medicare Config"));
    auto* fica = new QActionGroup(FConfigMenu);
    for (auto [text, method] : {std::pair{QStringLiteral("Show as &One Value"), settings::TFICAMedicareMethod::fmvOneValue},
                                std::pair{QStringLiteral("Show &Values Separately"), settings::TFICAMedicareMethod::fmvShowSeparately}}) {
        QAction* a = FConfigMenu->addAction(text);
        a->setCheckable(true);
        a->setChecked(PaySetup().FICAMedicareMethod == method);
        a->setEnabled(!(er && er->HiddenFields().HideFICA()));
        fica->addAction(a);
        connect(a, &QAction::triggered, this, [this, method] {
            if (PaySetup().FICAMedicareMethod == method)
                return;
            PaySetup().FICAMedicareMethod = method;
            FframeCalcs->UpdateTaxPrompts();
            FframeCalcs->UpdateCalcs();
        });
    }
    FConfigMenu->addSection(QStringLiteral("Display Option"));
    QAction* band = FConfigMenu->addAction(QStringLiteral("Band Editors"));
    band->setCheckable(true);
    band->setChecked(PaySetup().BandEditors);
    connect(band, &QAction::triggered, this, [this](bool on) {
        PaySetup().BandEditors = on;
        FframeData->UpdateBanding();
        FframeCalcs->UpdateBanding();
    });
}

bool TfrmPayCalc::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aEvent->type() == QEvent::Show)
        if (auto* view = qobject_cast<QAbstractItemView*>(aWatched)) {
            // Once shown, so that the page height is known.
            QTimer::singleShot(0, view, [view] { view->scrollTo(view->currentIndex(), QAbstractItemView::PositionAtCenter); });
        }
    return TCalculateForm::eventFilter(aWatched, aEvent);
}

} // namespace qarn::paycheck::ui
