#include "paycheck/ui/pay_proj_calc_page.h"

#include "paycheck/paycheck_print.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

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

void TframePayProjBaseCalc::PopupUnderConfig(QMenu* aMenu)
{
    const QPoint bottomRight = btnConfig->mapToGlobal(QPoint(btnConfig->width(), btnConfig->height()));
    const int left = bottomRight.x() - aMenu->sizeHint().width();
    aMenu->popup(QPoint(left > 0 ? left : bottomRight.x(), bottomRight.y()));
}

TframePayProjBaseCalcClass TframePayProjBaseCalcClassList::ByTitle(const QString& aTitle) const
{
    for (TframePayProjBaseCalcClass c : items_)
        if (c->PageTitle.compare(aTitle, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

TframePayProjBaseCalcClassList& PayProjCalcFrameClasses()
{
    static TframePayProjBaseCalcClassList list;
    return list;
}

void RegisterPayProjCalcFrame(TframePayProjBaseCalcClass aClass) { PayProjCalcFrameClasses().Add(aClass); }

} // namespace qarn::paycheck::ui
