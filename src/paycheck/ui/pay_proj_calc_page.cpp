#include "paycheck/ui/pay_proj_calc_page.h"

#include "paycheck/paycheck_print.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qarn::paycheck::ui {

TframePayProjBaseCalc::TframePayProjBaseCalc(QWidget* aOwner, TdmPayProjPrint& aPrint, TdmPayCalc& aDMPayCalc)
    : TframePayProjBase(aOwner, aDMPayCalc), FdmProjData(aPrint), FPayConfig(PaySetup())
{
    btnConfig = new QToolButton(this);
    btnConfig->setFixedSize(26, 26);
    btnConfig->setIcon(QIcon(QStringLiteral(":/images/CONFIG_24")));
    btnConfig->setToolTip(QStringLiteral("Options"));
    btnConfig->setAutoRaise(true);
    btnConfig->setFocusPolicy(Qt::NoFocus);
    connect(btnConfig, &QToolButton::clicked, this, [this] { ShowConfigMenu(); });
}

bool TframePayProjBaseCalc::GetGraphic(core::TQARNReportGraphic&) { return false; }

TPaycheck& TframePayProjBaseCalc::ScenarioPaycheck(int i)
{
    return FdmPayCalcs.Paycheck(ActivePerson, static_cast<TPaycheckIllustrationType>(std::clamp(i, 0, kIllustrationCount - 1)));
}

QVBoxLayout* TframePayProjBaseCalc::LayoutUnderConfigButton()
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    auto* head = new QHBoxLayout;
    head->addStretch();
    head->addWidget(btnConfig);
    lay->addLayout(head);
    return lay;
}

void TframePayProjBaseCalc::PopupUnderConfig(QMenu* aMenu)
{
    const QPoint bottomRight = btnConfig->mapToGlobal(QPoint(btnConfig->width(), btnConfig->height()));
    const int left = bottomRight.x() - aMenu->sizeHint().width();
    aMenu->popup(QPoint(left > 0 ? left : bottomRight.x(), bottomRight.y()));
}

double PayProjNiceStep(double aMax)
{
    if (aMax <= 0)
        return 1;
    const double raw = aMax / 5;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * p)
            return m * p;
    return 10 * p;
}

TframePayProjBaseCalcClass TframePayProjBaseCalcClassList::ByTitle(const QString& aTitle) const
{
    for (TframePayProjBaseCalcClass c : items_)
        if (c->PageTitle.compare(aTitle, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

TframePayProjBaseCalcClassList& PayProjCalcFrameClasses()
{
    static TframePayProjBaseCalcClassList list;
    return list;
}

void RegisterPayProjCalcFrame(TframePayProjBaseCalcClass aClass) { PayProjCalcFrameClasses().Add(aClass); }

} // namespace qarn::paycheck::ui
