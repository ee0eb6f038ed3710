#include "paycheck/ui/pay_proj_quick_change_frame.h"

#include "core/diagnostic_log.h"
#include "paycheck/pay_projection_base.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace qarn::paycheck::ui {

namespace {
// How long the sliders must rest before the host recalculates.
constexpr int kQuickChangeRestMs = 25;
const QString kQuickChangeGrowthTitle = QStringLiteral("Accumulation Rate of Return: ");
const QString kQuickChangePayoutTitle = QStringLiteral("Distribution Rate of Return: ");
} // namespace

TframePayProjQuickChange::TframePayProjQuickChange(QWidget* aOwner) : core::TQARNBaseFrame(aOwner)
{
    setObjectName(QStringLiteral("QuickChange"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);
    auto* header = new QLabel(QStringLiteral("Quick Change"), this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    outer->addWidget(header);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    row->addWidget(FContribItem = addItem(FContribCaption, trkbrQuickChangeContribLevel, 100, 0));
    row->addWidget(FGrowthItem = addItem(FGrowthCaption, trkbrQuickChangeGrowthRate, 120, 5));
    row->addWidget(FPayoutItem = addItem(FPayoutCaption, trkbrQuickChangePayoutRate, 120, 5));
    row->addStretch(1);
    trkbrQuickChangeContribLevel->setObjectName(QStringLiteral("trkbrQuickChangeContribLevel"));
    trkbrQuickChangeGrowthRate->setObjectName(QStringLiteral("trkbrQuickChangeGrowthRate"));
    trkbrQuickChangePayoutRate->setObjectName(QStringLiteral("trkbrQuickChangePayoutRate"));
    FQuickUpdate = new QTimer(this);
    FQuickUpdate->setSingleShot(true);
    FQuickUpdate->setInterval(kQuickChangeRestMs);
    connect(FQuickUpdate, &QTimer::timeout, this, [this] { QuickUpdate(); });
    UpdateDisplay();
}

QWidget* TframePayProjQuickChange::addItem(QLabel*& aCaption, QSlider*& aTrack, int aMaximum, int aPosition)
{
    auto* item = new QWidget(this);
    auto* box = new QVBoxLayout(item);
    box->setContentsMargins(0, 0, 0, 0);
    aCaption = new QLabel(item);
    aTrack = new QSlider(Qt::Horizontal, item);
    aTrack->setRange(0, aMaximum);
    aTrack->setValue(aPosition);
    aTrack->setPageStep(1);
    aTrack->setSingleStep(1);
    aTrack->setTickPosition(QSlider::NoTicks);
    box->addWidget(aCaption);
    box->addWidget(aTrack);
    connect(aTrack, &QSlider::valueChanged, this, [this, aTrack] { TrackChanged(aTrack); });
    return item;
}

TEEContribMethod TframePayProjQuickChange::ContribMethod() const
{
    return FPaycheck ? FPaycheck->TSAContribMethod() : TEEContribMethod::ecmPercent;
}

bool TframePayProjQuickChange::ContribVisible() const { return FPaycheck && payproj::GetIsProposedScenario(FActiveScenario); }

void TframePayProjQuickChange::SetActiveScenario(TPaycheckIllustrationType aValue)
{
    if (aValue == FActiveScenario)
        return;
    FActiveScenario = aValue;
    SetTrackPositions();
    ResizeTracks();
}

void TframePayProjQuickChange::SetPaycheck(TPaycheck* aValue)
{
    if (aValue == FPaycheck)
        return;
    FPaycheck = aValue;
    ConfigureContribTrack();
}

void TframePayProjQuickChange::SetAccumROR(double aValue)
{
    if (std::fabs(aValue - FAccumROR) <= 0.0001)
        return;
    FAccumROR = aValue;
    SetTrackPositions();
}

void TframePayProjQuickChange::SetPayoutROR(double aValue)
{
    if (std::fabs(aValue - FPayoutROR) <= 0.0001)
        return;
    FPayoutROR = aValue;
    SetTrackPositions();
}

void TframePayProjQuickChange::SetShowAccumROR(bool aValue)
{
    if (aValue == FShowAccumROR)
        return;
    FShowAccumROR = aValue;
    UpdateDisplay();
}

void TframePayProjQuickChange::SetShowPayoutROR(bool aValue)
{
    if (aValue == FShowPayoutROR)
        return;
    FShowPayoutROR = aValue;
    UpdateDisplay();
}

void TframePayProjQuickChange::UpdateDisplay()
{
    ResizeTracks();
    SetTrackPositions();
}

int TframePayProjQuickChange::RequiredHeight() const { return layout()->sizeHint().height(); }

void TframePayProjQuickChange::ConfigureContribTrack()
{
    FContribTrack = FPaycheck ? payproj::QuickChangeContribTrack(*FPaycheck) : payproj::TQuickChangeContribTrack{};
    FSettingPosition = true;
    trkbrQuickChangeContribLevel->setMaximum(FContribTrack.Maximum);
    FSettingPosition = false;
    SetTrackPositions();
}

void TframePayProjQuickChange::SetTrackPositions()
{
    FSettingPosition = true;
    if (FPaycheck && payproj::GetIsProposedScenario(FActiveScenario)) {
        if (ContribMethod() == TEEContribMethod::ecmPercent) {
            trkbrQuickChangeContribLevel->setValue(static_cast<int>(std::trunc(10.0 * FPaycheck->TSAPercent())));
            FContribValue = FPaycheck->TSAPercentCalc();
        } else {
            trkbrQuickChangeContribLevel->setValue(static_cast<int>(std::trunc(FPaycheck->TSADollar().toDouble())));
            FContribValue = FPaycheck->TSADollar().toDouble();
        }
    }
    trkbrQuickChangeGrowthRate->setValue(static_cast<int>(std::trunc(10.0 * FAccumROR)));
    trkbrQuickChangePayoutRate->setValue(static_cast<int>(std::trunc(10.0 * FPayoutROR)));
    FSettingPosition = false;
    UpdateCaptions();
}

void TframePayProjQuickChange::TrackChanged(const QSlider* aMoved)
{
    if (FSettingPosition)
        return;
    // Only the bar that moved takes its position: the others keep the values typed for them,
    // which their positions show only to a tenth.
    bool changed = false;
    if (aMoved == trkbrQuickChangeContribLevel && ContribVisible()) {
        // Compared with the level last reported, so that moving back to the paycheck's own
        // value is reported too.
        const int position = trkbrQuickChangeContribLevel->value();
        const bool percent = ContribMethod() == TEEContribMethod::ecmPercent;
        const double value = percent ? position * 0.1 : position;
        if (std::fabs(value - FContribValue) > (percent ? 0.0001 : 0.01))
            FContribValue = value, changed = true;
    }
    auto rate = [&changed, aMoved](const QSlider* aTrack, double& aRate) {
        const double value = aTrack->value() * 0.1;
        if (aMoved == aTrack && std::fabs(value - aRate) > 0.0001)
            aRate = value, changed = true;
    };
    rate(trkbrQuickChangeGrowthRate, FAccumROR);
    rate(trkbrQuickChangePayoutRate, FPayoutROR);
    if (!changed)
        return;
    // Each move restarts the rest period; the host hears once the sliders have settled.
    FQuickUpdate->start();
    UpdateCaptions();
}

void TframePayProjQuickChange::QuickUpdate()
{
    core::DebugMessage(QStringLiteral("Warning"), 0, QStringLiteral("Called TSAValueChanged"));
    if (OnDataChanged)
        OnDataChanged(this);
}

void TframePayProjQuickChange::UpdateCaptions()
{
    FContribItem->setVisible(ContribVisible());
    if (ContribVisible())
        FContribCaption->setText(payproj::QuickChangeContribCaption(ContribMethod(), FContribValue));
    FGrowthItem->setVisible(FShowAccumROR);
    FGrowthCaption->setText(payproj::QuickChangeRateCaption(kQuickChangeGrowthTitle, FAccumROR));
    FPayoutItem->setVisible(FShowPayoutROR);
    FPayoutCaption->setText(payproj::QuickChangeRateCaption(kQuickChangePayoutTitle, FPayoutROR));
}

void TframePayProjQuickChange::ResizeTracks()
{
    const int k = (ContribVisible() ? 1 : 0) + (FShowAccumROR ? 1 : 0) + (FShowPayoutROR ? 1 : 0);
    if (k == 0)
        return;
    const int parentWidth = parentWidget() ? parentWidget()->width() : width();
    const int each = std::max((parentWidth - 80) / k, 100);
    for (QWidget* item : {FContribItem, FGrowthItem, FPayoutItem})
        item->setFixedWidth(each);
}

void TframePayProjQuickChange::resizeEvent(QResizeEvent* aEvent)
{
    core::TQARNBaseFrame::resizeEvent(aEvent);
    ResizeTracks();
}

} // namespace qarn::paycheck::ui
