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

TPayProjBandedHeader::TPayProjBandedHeader(const std::vector<int>& aBands, const QStringList& aBandCaptions, QWidget* aParent,
                                           int aCaptionLines)
    : QHeaderView(Qt::Horizontal, aParent), bands_(aBands), captions_(aBandCaptions), lines_(aCaptionLines)
{
    setDefaultAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    setSectionsClickable(false);
}

QSize TPayProjBandedHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    s.setHeight(fontMetrics().height() * (lines_ + 1) + 10);
    return s;
}

void TPayProjBandedHeader::paintEvent(QPaintEvent* aEvent)
{
    QHeaderView::paintEvent(aEvent);
    QPainter p(viewport());
    const int bandHeight = fontMetrics().height() + 4;
    const int nBands = static_cast<int>(bands_.size());
    auto bandOf = [&](int aLogical) { return aLogical < nBands ? bands_[static_cast<std::size_t>(aLogical)] : -1; };
    // One caption over each run of visible columns of a band.
    int c = 0;
    const int n = count();
    while (c < n) {
        const int band = bandOf(logicalIndex(c));
        int end = c;
        while (end + 1 < n && bandOf(logicalIndex(end + 1)) == band) ++end;
        int left = -1, right = -1;
        for (int k = c; k <= end; ++k) {
            const int l = logicalIndex(k);
            if (isSectionHidden(l)) continue;
            const int x = sectionViewportPosition(l);
            if (left < 0) left = x;
            right = x + sectionSize(l);
        }
        if (left >= 0 && band >= 0 && band < captions_.size()) {
            const QRect r(left, 0, right - left, bandHeight);
            p.fillRect(r.adjusted(0, 0, -1, -1), palette().button());
            p.setPen(palette().mid().color());
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(palette().buttonText().color());
            QFont f = font();
            f.setBold(true);
            p.setFont(f);
            p.drawText(r, Qt::AlignCenter, captions_[band]);
        }
        c = end + 1;
    }
}

double PayProjNiceStep(double aMax)
{
    if (aMax <= 0) return 1;
    const double raw = aMax / 5;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * p) return m * p;
    return 10 * p;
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
