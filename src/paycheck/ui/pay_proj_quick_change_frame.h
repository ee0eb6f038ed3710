// The "Quick Change" bar under the pay projection: up to three sliders to try another
// contribution level (proposed scenarios only) and other accumulation and distribution rates of
// return. The host hears of a change once the sliders have rested for 25 ms, so dragging does not
// recalculate the projection at every step.
#pragma once

#include "core/ui/base_frame.h"
#include "paycheck/pay_projection_quick_change.h"

#include <functional>

class QLabel;
class QSlider;
class QTimer;

namespace qarn::paycheck::ui {

class TframePayProjQuickChange : public core::TQARNBaseFrame {
    Q_OBJECT
public:
    explicit TframePayProjQuickChange(QWidget* aOwner = nullptr);

    // The values changed (delayed until the sliders rest).
    std::function<void(QObject*)> OnDataChanged;

    void LoadData() { SetTrackPositions(); }
    void UpdateDisplay();
    int RequiredHeight() const;

    TPaycheckIllustrationType ActiveScenario() const { return FActiveScenario; }
    void SetActiveScenario(TPaycheckIllustrationType aValue);
    core::TClientSpouse ActivePerson = core::TClientSpouse::csClient;
    TPaycheck* Paycheck() const { return FPaycheck; }
    void SetPaycheck(TPaycheck* aValue);
    double AccumROR() const { return FAccumROR; }
    void SetAccumROR(double aValue);
    double PayoutROR() const { return FPayoutROR; }
    void SetPayoutROR(double aValue);
    bool ShowAccumROR() const { return FShowAccumROR; }
    void SetShowAccumROR(bool aValue);
    bool ShowPayoutROR() const { return FShowPayoutROR; }
    void SetShowPayoutROR(bool aValue);

    double ContribValue() const { return FContribValue; }
    TEEContribMethod ContribMethod() const;
    bool ContribVisible() const;
    bool IsVisible() const { return ContribVisible() || FShowAccumROR || FShowPayoutROR; }

    QSlider* ContribTrack() const { return trkbrQuickChangeContribLevel; }
    QSlider* GrowthRateTrack() const { return trkbrQuickChangeGrowthRate; }
    QSlider* PayoutRateTrack() const { return trkbrQuickChangePayoutRate; }
    QLabel* ContribCaption() const { return FContribCaption; }
    QLabel* GrowthRateCaption() const { return FGrowthCaption; }
    QLabel* PayoutRateCaption() const { return FPayoutCaption; }

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void ConfigureContribTrack();
    void SetTrackPositions();
    void TrackChanged(const QSlider* aMoved);
    void QuickUpdate();
    void UpdateCaptions();
    void ResizeTracks();
    QWidget* addItem(QLabel*& aCaption, QSlider*& aTrack, int aMaximum, int aPosition);

    bool FSettingPosition = false;
    payproj::TQuickChangeContribTrack FContribTrack;
    TPaycheckIllustrationType FActiveScenario = TPaycheckIllustrationType::pitCurrent;
    TPaycheck* FPaycheck = nullptr;
    double FAccumROR = 5, FPayoutROR = 5, FContribValue = 0;
    bool FShowAccumROR = true, FShowPayoutROR = true;
    QTimer* FQuickUpdate = nullptr;
    QLabel *FContribCaption = nullptr, *FGrowthCaption = nullptr, *FPayoutCaption = nullptr;
    QSlider *trkbrQuickChangeContribLevel = nullptr, *trkbrQuickChangeGrowthRate = nullptr, *trkbrQuickChangePayoutRate = nullptr;
    QWidget *FContribItem = nullptr, *FGrowthItem = nullptr, *FPayoutItem = nullptr;
};

} // namespace qarn::paycheck::ui
