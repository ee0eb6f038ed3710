#include "quickgap/ui/ss_details_page.h"

#include "core/format.h"
#include "engine/accounts/social_security_act.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "quickgap/ui/gap_side_panels.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "socialsecurity/ss_earnings.h"
#include "socialsecurity/ss_estimator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {

QLabel* ssDetailsLabel(QWidget* aParent, const QString& aName, const QString& aText = {}, int aLook = 0)
{
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(aName);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    if (aLook > 0) {
        QFont f = l->font();
        f.setBold(true);
        if (aLook == 2)
            f.setPointSizeF(f.pointSizeF() * 1.2);
        l->setFont(f);
    }
    return l;
}

} // namespace

TfrmSSDetails::TfrmSSDetails(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                             TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs)
{
    setObjectName(QStringLiteral("TfrmSSDetails"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* lcMain = new QWidget(scroll);
    lcMain->setObjectName(QStringLiteral("lcMain"));
    scroll->setWidget(lcMain);
    auto* lay = new QVBoxLayout(lcMain);

    liNoCalcs = ssDetailsLabel(
        lcMain, QStringLiteral("liNoCalcs"),
        QStringLiteral("Social Security is either not active or using a method other than calculate. No details to show."), 2);
    lay->addWidget(liNoCalcs);
    lgSimpleDisplay = new QWidget(lcMain);
    lgSimpleDisplay->setObjectName(QStringLiteral("lgSimpleDisplay"));
    auto* simple = new QVBoxLayout(lgSimpleDisplay);
    simple->setContentsMargins(0, 0, 0, 0);
    simple->addWidget(ssDetailsLabel(lgSimpleDisplay, QStringLiteral("lliSSCalcDetailsHeader"),
                                     QStringLiteral("<b>Social Security Calculation Details</b>"), 2));
    liBenefit = ssDetailsLabel(lgSimpleDisplay, QStringLiteral("liBenefit"));
    liBenefitNote = ssDetailsLabel(lgSimpleDisplay, QStringLiteral("liBenefitNote"));
    simple->addWidget(liBenefit);
    simple->addWidget(liBenefitNote);
    auto* ages = new QGridLayout;
    liFRAHeader = ssDetailsLabel(lgSimpleDisplay, QStringLiteral("liFRAHeader"), {}, 1);
    liAge62Value = ssDetailsLabel(lgSimpleDisplay, QStringLiteral("liAge62Value"));
    liFRAValue = ssDetailsLabel(lgSimpleDisplay, QStringLiteral("liFRAValue"));
    liAge70Value = ssDetailsLabel(lgSimpleDisplay, QStringLiteral("liAge70Value"));
    QLabel* heads[] = {ssDetailsLabel(lgSimpleDisplay, QStringLiteral("liAge62Header"), QStringLiteral("Age 62"), 1), liFRAHeader,
                       ssDetailsLabel(lgSimpleDisplay, QStringLiteral("liAge70Header"), QStringLiteral("Age 70"), 1)};
    QLabel* values[] = {liAge62Value, liFRAValue, liAge70Value};
    for (int c = 0; c < 3; ++c) {
        heads[c]->setAlignment(Qt::AlignHCenter);
        values[c]->setAlignment(Qt::AlignHCenter);
        ages->addWidget(heads[c], 0, c);
        ages->addWidget(values[c], 1, c);
    }
    simple->addLayout(ages);
    liCOLA = ssDetailsLabel(lgSimpleDisplay, QStringLiteral("liCOLA"));
    simple->addWidget(liCOLA);
    auto* history = new QGroupBox(QStringLiteral("Work History"), lgSimpleDisplay);
    auto* historyLay = new QVBoxLayout(history);
    historyLay->addWidget(ssDetailsLabel(history, QStringLiteral("liWorkHistory"), QStringLiteral("Estimated Earnings History"), 1));
    gtvWorkHistory = new QTableWidget(0, 2, history);
    gtvWorkHistory->setObjectName(QStringLiteral("gtvWorkHistory"));
    gtvWorkHistory->setHorizontalHeaderLabels({QStringLiteral("Year"), QStringLiteral("Earnings")});
    gtvWorkHistory->verticalHeader()->hide();
    gtvWorkHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gtvWorkHistory->setSelectionMode(QAbstractItemView::NoSelection);
    gtvWorkHistory->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    gtvWorkHistory->horizontalHeader()->setSectionsClickable(false);
    gtvWorkHistory->setMinimumHeight(220);
    historyLay->addWidget(gtvWorkHistory);
    historyLay->addWidget(ssDetailsLabel(history, QStringLiteral("lliCalculations"), QStringLiteral("Calculations"), 1));
    liAIMEValue = ssDetailsLabel(history, QStringLiteral("liAIMEValue"));
    liAIMENote = ssDetailsLabel(history, QStringLiteral("liAIMENote"));
    liPIAValue = ssDetailsLabel(history, QStringLiteral("liPIAValue"));
    liPIANote = ssDetailsLabel(history, QStringLiteral("liPIANote"));
    for (QLabel* l : {liAIMEValue, liAIMENote, liPIAValue, liPIANote})
        historyLay->addWidget(l);
    simple->addWidget(history);
    lay->addWidget(lgSimpleDisplay);

    lay->addStretch();

    // The print option sits beside the page, like the other pages' options.
    auto* lcConfig = new QWidget;
    lcConfig->setObjectName(QStringLiteral("lcConfig"));
    auto* printLay = new QVBoxLayout(lcConfig);
    lcbIncludeInReport = new QCheckBox(QStringLiteral("Include Social Security Details in the Data and Calculation Overview Report"),
                                       lcConfig);
    lcbIncludeInReport->setObjectName(QStringLiteral("lcbIncludeInReport"));
    lcbIncludeInReport->setChecked(settings::Config()->Get<settings::TPensionConfig>().SSCalcDetailsIncludeInReport);
    printLay->addWidget(lcbIncludeInReport);
    printLay->addStretch(1);
    FPanels = new TGapSidePanels(this, scroll);
    FPanels->AddPanel(QStringLiteral("dpnlPrintOptions"), QStringLiteral("Print Options"), lcConfig);
}

TfrmDBCalcBaseFrameClass TfrmSSDetails::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TfrmSSDetails");
        c.PageOrder = 9002;
        c.PageName = QStringLiteral("Social Security Details");
        c.Descrip = c.PageName;
        c.ImageBase = QStringLiteral("OVERVIEW");
        c.PageType = TGapPageType::gptSSDetails;
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* { return new TfrmSSDetails(owner, calcs, data, advanced, dbCalcs); };
        return c;
    }();
    return &info;
}

void TfrmSSDetails::UpdateDisplay(bool aState)
{
    engine::TSocialSecurityAct& ss = FRetireCalcs.Person(WorkingWith()).SocialSecurity();
    const bool calculated = ss.StartMethod() != socialsecurity::TSocialSecurityStartMethod::sssmNone &&
                            ss.ValueMethod() == socialsecurity::TSocialSecurityValueMethod::ssvmCalculate;
    // Only a calculated estimate has details; its calculation hands the person to the estimator.
    if (calculated) {
        ss.Calculate();
        FillDetails();
    }
    liNoCalcs->setVisible(!calculated);
    lgSimpleDisplay->setVisible(calculated);
    SetDirty(false);
}

void TfrmSSDetails::FillDetails()
{
    engine::TSocialSecurityAct& ss = FRetireCalcs.Person(WorkingWith()).SocialSecurity();
    engine::TSSCalcDetails& details = ss.CalcDetails();
    details.Update();
    liBenefit->setText(details.CurrentBenefitNote);
    liBenefitNote->setText(details.BenefitAtAgesNote);
    liCOLA->setText(core::Format(QStringLiteral("COLA used prior to retirement: <b>%0.2f%%</b>"), {details.COLA}));
    liPIAValue->setText(core::Format(QStringLiteral("<b>PIA: %0.0m</b>"), {details.PIAValue}));
    liPIANote->setText(details.PIANote);
    liAge62Value->setText(details.Age62ValueFormatted);
    liFRAValue->setText(details.FRAValueFormatted);
    liAge70Value->setText(details.Age70ValueFormatted);
    liFRAHeader->setText(QStringLiteral("<b>%1</b>").arg(details.FRAShortDescrip));
    const socialsecurity::TSSAnnualEarnings& earnings = ss.Estimator().AIMECalc().Earnings();
    if (earnings.Count() == 0)
        return;
    gtvWorkHistory->setRowCount(earnings.Count());
    for (int i = 0; i < earnings.Count(); ++i) {
        auto* year = new QTableWidgetItem(QString::number(earnings[i].Year));
        year->setTextAlignment(Qt::AlignCenter);
        auto* pay = new QTableWidgetItem(
            core::FormatFloat(QStringLiteral("$,0;($,0)"), std::max(earnings[i].SSEarnings, core::Money()).toDouble()));
        pay->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gtvWorkHistory->setItem(i, 0, year);
        gtvWorkHistory->setItem(i, 1, pay);
    }
    liAIMEValue->setText(core::Format(QStringLiteral("<b>AIME: %.0m</b>"), {details.AIMEValue}));
    liAIMENote->setText(details.AIMENote);
}

void TfrmSSDetails::PreparePrint()
{
    settings::Config()->Get<settings::TPensionConfig>().SSCalcDetailsIncludeInReport = lcbIncludeInReport->isChecked();
}

QString TfrmSSDetails::Text(const QString& aItemName) const
{
    const auto* l = findChild<QLabel*>(aItemName);
    return l ? l->text() : QString();
}

} // namespace qarn::quickgap
