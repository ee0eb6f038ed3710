#include "quickgap/ui/db_plan_value_page.h"

#include "core/number_text.h"
#include "core/ui/wrapped_label.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_account_options.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/db_plan_value_data.h"
#include "quickgap/gap_report_data.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {

// How a label of the page looks. Text and headers wrap; a table's captions and values stay on
// one line, so that their rows are never made lower than their font.
enum class TPlanValueLook { Text, Caption, Header, Total, Value };

QLabel* planValueLabel(QWidget* aParent, const QString& aName, const QString& aText = {}, TPlanValueLook aLook = TPlanValueLook::Text)
{
    const bool wraps = aLook == TPlanValueLook::Text || aLook == TPlanValueLook::Header;
    QLabel* l = wraps ? new core::ui::TWrappedLabel(aText, aParent) : new QLabel(aText, aParent);
    l->setObjectName(aName);
    if (aLook == TPlanValueLook::Caption || aLook == TPlanValueLook::Header || aLook == TPlanValueLook::Total) {
        QFont f = l->font();
        f.setBold(true);
        if (aLook == TPlanValueLook::Header)
            f.setPointSizeF(f.pointSizeF() * 1.25);
        else if (aLook == TPlanValueLook::Total)
            f.setPointSizeF(f.pointSizeF() * 2.0);
        l->setFont(f);
    }
    return l;
}

// A paragraph is kept to a readable line length of the page's font.
void limitToReadableWidth(QLabel* aLabel) { aLabel->setMaximumWidth(aLabel->fontMetrics().averageCharWidth() * 90); }

bool planValueHasIncome(engine::TRetirePerson& aPerson)
{
    engine::TDBAccount* act = aPerson.PensionActType() == 1 ? aPerson.DBAct() : nullptr;
    return act && act->ActiveOption() && act->ActiveOption()->MonthlyValue() > core::Money();
}

} // namespace

TfrmDBCalcDBPlanValue::TfrmDBCalcDBPlanValue(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                                             TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs),
      FdmCalcs(std::make_unique<TdmDBCalcDBPlanValue>(aRetireCalcs, aDBCalcs ? aDBCalcs->Master() : nullptr))
{
    setObjectName(QStringLiteral("TfrmDBCalcDBPlanValue"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* lctrlData = new QWidget(scroll);
    lctrlData->setObjectName(QStringLiteral("lctrlData"));
    scroll->setWidget(lctrlData);
    auto* lay = new QVBoxLayout(lctrlData);

    lgErrorMsg = planValueLabel(lctrlData, QStringLiteral("lgErrorMsg"), {}, TPlanValueLook::Header);
    lgErrorMsg->setAlignment(Qt::AlignCenter);
    lay->addWidget(lgErrorMsg);

    lgLifetimePayout = new QWidget(lctrlData);
    lgLifetimePayout->setObjectName(QStringLiteral("lgLifetimePayout"));
    auto* v = new QVBoxLayout(lgLifetimePayout);
    v->setContentsMargins(0, 0, 0, 0);
    lliTitle = planValueLabel(lgLifetimePayout, QStringLiteral("lliTitle"), {}, TPlanValueLook::Header);
    v->addWidget(lliTitle);
    v->addWidget(planValueLabel(lgLifetimePayout, QStringLiteral("lliTotalDistIntro"),
                                QStringLiteral("Your account is estimated to have a total distribution of")));
    lliTotalDist = planValueLabel(lgLifetimePayout, QStringLiteral("lliTotalDist"), {}, TPlanValueLook::Total);
    v->addWidget(lliTotalDist);
    lliTotalDistFootnote = planValueLabel(lgLifetimePayout, QStringLiteral("lliTotalDistFootnote"));
    v->addWidget(lliTotalDistFootnote);
    v->addSpacing(10);
    lliRetireDistCaption = planValueLabel(lgLifetimePayout, QStringLiteral("lliRetireDistCaption"), {}, TPlanValueLook::Header);
    v->addWidget(lliRetireDistCaption);
    lliRetireDistDescrip = planValueLabel(lgLifetimePayout, QStringLiteral("lliRetireDistDescrip"));
    limitToReadableWidth(lliRetireDistDescrip);
    v->addWidget(lliRetireDistDescrip);

    static const char* const letters[] = {"A", "B", "C"};
    auto* dist = new QGridLayout;
    dist->setHorizontalSpacing(24);
    dist->addWidget(
        planValueLabel(lgLifetimePayout, QStringLiteral("lliAgeLiveTo"), QStringLiteral("Age You Live To"), TPlanValueLook::Caption), 0, 0);
    dist->addWidget(planValueLabel(lgLifetimePayout, QStringLiteral("lliTotalLifetimeDist"), QStringLiteral("Total Lifetime Distribution"),
                                   TPlanValueLook::Caption),
                    0, 1);
    for (int s = 0; s < 3; ++s) {
        TValueLabels& val = FValues[static_cast<std::size_t>(s)];
        val.YearsBeyond = TdmDBCalcDBPlanValue::LifeSpans[static_cast<std::size_t>(s)];
        val.AgeA = planValueLabel(lgLifetimePayout, QStringLiteral("lliLifeAge%11").arg(QLatin1String(letters[s])), {},
                                  TPlanValueLook::Value);
        val.AgeB = planValueLabel(lgLifetimePayout, QStringLiteral("lliLifeAge%12").arg(QLatin1String(letters[s])), {},
                                  TPlanValueLook::Caption);
        val.Total = planValueLabel(lgLifetimePayout, QStringLiteral("lliDistColumn%1").arg(s + 1), {}, TPlanValueLook::Value);
        val.Total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        dist->addWidget(val.AgeA, s + 1, 0);
        dist->addWidget(val.Total, s + 1, 1);
    }
    dist->setColumnStretch(2, 1);
    v->addLayout(dist);
    v->addSpacing(10);

    v->addWidget(planValueLabel(lgLifetimePayout, QStringLiteral("lliBalancesHeader"),
                                QStringLiteral("Account Balances Needed at Retirement at Various Life Expectancies"),
                                TPlanValueLook::Header));
    liActBalancesNote = planValueLabel(lgLifetimePayout, QStringLiteral("liActBalancesNote"));
    limitToReadableWidth(liActBalancesNote);
    v->addWidget(liActBalancesNote);
    auto* bal = new QGridLayout;
    bal->setHorizontalSpacing(24);
    bal->addWidget(planValueLabel(lgLifetimePayout, QStringLiteral("lliRetireRORHeader"), QStringLiteral("Retirement Rates of Return"),
                                  TPlanValueLook::Caption),
                   0, 0);
    for (int s = 0; s < 3; ++s) {
        TValueLabels& val = FValues[static_cast<std::size_t>(s)];
        val.AgeB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bal->addWidget(val.AgeB, 0, s + 1);
    }
    for (int r = 0; r < 3; ++r) {
        FRORItems[static_cast<std::size_t>(r)] = planValueLabel(lgLifetimePayout, QStringLiteral("lliRetireROR%1").arg(r + 1), {},
                                                                TPlanValueLook::Value);
        bal->addWidget(FRORItems[static_cast<std::size_t>(r)], r + 1, 0);
        for (int s = 0; s < 3; ++s) {
            auto* l = planValueLabel(lgLifetimePayout, QStringLiteral("lliRetireBalance%1%2").arg(QLatin1String(letters[s])).arg(r + 1), {},
                                     TPlanValueLook::Value);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FValues[static_cast<std::size_t>(s)].Balance[static_cast<std::size_t>(r)] = l;
            bal->addWidget(l, r + 1, s + 1);
        }
    }
    bal->setColumnStretch(4, 1);
    v->addLayout(bal);
    v->addSpacing(10);
    v->addWidget(planValueLabel(lgLifetimePayout, QStringLiteral("lliCalcNotesHeader"), QStringLiteral("Calculation Notes"),
                                TPlanValueLook::Header));
    liCalcNotes = planValueLabel(lgLifetimePayout, QStringLiteral("liCalcNotes"));
    limitToReadableWidth(liCalcNotes);
    v->addWidget(liCalcNotes);
    lay->addWidget(lgLifetimePayout);
    lay->addStretch(1);
}

TfrmDBCalcDBPlanValue::~TfrmDBCalcDBPlanValue() = default;

TfrmDBCalcBaseFrameClass TfrmDBCalcDBPlanValue::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TfrmDBCalcDBPlanValue");
        c.PageOrder = 1400;
        c.PageName = QStringLiteral("DB Account Income");
        c.Descrip = QStringLiteral(
            "Displays the total distributions from a defined benefit plan and the investment that would be needed at retirement.");
        c.ImageBase = QStringLiteral("DB_PLAN_VALUE");
        c.PageType = TGapPageType::gptDBPlanValue;
        c.CalcReportPageName = QStringLiteral("Gap_DBValue");
        c.ShowPage = [](TClientSpouse aCS, TPensionActionState, engine::TRetireCalcs& aCalcs) {
            return aCalcs.Person(aCS).PensionActType() == 1;
        };
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* { return new TfrmDBCalcDBPlanValue(owner, calcs, data, advanced, dbCalcs); };
        return c;
    }();
    return &info;
}

void TfrmDBCalcDBPlanValue::UpdateDisplay(bool)
{
    engine::TRetirePerson& person = FRetireCalcs.Person(WorkingWith());
    FdmCalcs->UpdateCalcs(WorkingWith());
    const bool isDB = person.PensionActType() == 1;
    const bool shown = isDB && planValueHasIncome(person);
    lgLifetimePayout->setVisible(shown);
    lgErrorMsg->setVisible(!shown);
    if (!shown) {
        lgErrorMsg->setText(isDB ? QStringLiteral("This selected option for the defined benefit plan does not have a monthly income. "
                                                  "This analysis cannot be performed.")
                                 : QStringLiteral("This analysis is only available for defined benefit plans."));
        SetDirty(false);
        return;
    }
    const TDBValueCalcs c = FdmCalcs->GetCalcs();
    lliTitle->setText(c.Title);
    lliRetireDistCaption->setText(c.RetireDistCaption);
    liActBalancesNote->setText(c.ActBalanceNote);
    lliRetireDistDescrip->setText(c.RetireDistDescrip);
    for (std::size_t r = 0; r < 3; ++r)
        FRORItems[r]->setText(core::TrimmedPercent(TdmDBCalcDBPlanValue::Rates[r], 4));
    for (std::size_t s = 0; s < 3; ++s) {
        TValueLabels& val = FValues[s];
        val.AgeA->setText(c.LifeExpectCaption[s]);
        val.AgeB->setText(c.LifeExpectCaption[s]);
        val.Total->setText(c.TotalDistCaption[s]);
        for (std::size_t r = 0; r < 3; ++r)
            val.Balance[r]->setText(c.BalanceCaption[s * 3 + r]);
        if (s == 0) {
            lliTotalDist->setText(c.TotalDistCaption[0]);
            lliTotalDistFootnote->setText(QStringLiteral("over the life expectancy. ") + c.TotalDistFootnote);
        }
    }
    liCalcNotes->setText(c.Notes);
    SetDirty(false);
}

void TfrmDBCalcDBPlanValue::BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo)
{
    TfrmDBCalcBaseFrame::BeforePrint(aGetReportInfo);
    FdmCalcs->PreparePrint();
}

std::vector<report::DataPipeline*> TfrmDBCalcDBPlanValue::ReportPipelines() const { return {FdmCalcs->Pipeline()}; }

QString TfrmDBCalcDBPlanValue::Text(const QString& aItemName) const
{
    const auto* l = findChild<QLabel*>(aItemName);
    return l ? l->text() : QString();
}

} // namespace qarn::quickgap
