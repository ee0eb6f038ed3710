// The 72(t) window's result pages: a registered set of frames shown on tabs below the inputs,
// the payout-options bar chart (also the report's chart) and the federal rate history.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QChartView;
class QCheckBox;
class QLabel;
class QSpinBox;

namespace qarn::core {
class TQARNReportGraphic;
}

namespace qarn::calculators::t72 {

class TSeventy2Calc;
class T72tSetup;

class Tframe72TBaseCalc : public QWidget {
    Q_OBJECT
public:
    Tframe72TBaseCalc(QWidget* aOwner, TSeventy2Calc& aCalcs);
    virtual bool PageEnabled() const { return true; }
    virtual QString PageName() const = 0;
    virtual int PageOrder() const = 0;
    virtual void UpdateDisplay() = 0;
    // Draws the named report picture when the page has it.
    virtual bool GetReportGraphic(core::TQARNReportGraphic& aGraphic) { return false; }
    virtual void SkinChanged() {}

protected:
    TSeventy2Calc& FCalcs;
    T72tSetup& F72Setup;
};

using Tframe72TBaseCalcClass = std::function<Tframe72TBaseCalc*(QWidget* aOwner, TSeventy2Calc& aCalcs)>;
// The registered page classes (the two pages of this unit register themselves on first use).
std::vector<Tframe72TBaseCalcClass>& Frame72tCalcClasses();
void Register72tCalcPage(Tframe72TBaseCalcClass aClass);
// One page of every registered class, in ascending page order.
std::vector<Tframe72TBaseCalc*> Create72tCalcPages(QWidget* aOwner, TSeventy2Calc& aCalcs);

class Tframe72tPayoutOptions : public Tframe72TBaseCalc {
    Q_OBJECT
public:
    Tframe72tPayoutOptions(QWidget* aOwner, TSeventy2Calc& aCalcs);
    QString PageName() const override { return QStringLiteral("Chart"); }
    int PageOrder() const override { return 100; }
    void UpdateDisplay() override;
    bool GetReportGraphic(core::TQARNReportGraphic& aGraphic) override;
    void SkinChanged() override;
    QChartView* Chart() const { return chrt72t_; }

private:
    QChartView* chrt72t_ = nullptr;
    bool FPrinting = false;
};

class Tframe72tRateHistory : public Tframe72TBaseCalc {
    Q_OBJECT
public:
    Tframe72tRateHistory(QWidget* aOwner, TSeventy2Calc& aCalcs);
    ~Tframe72tRateHistory() override;
    bool PageEnabled() const override;
    QString PageName() const override { return QStringLiteral("Historical Rates"); }
    int PageOrder() const override { return 200; }
    void UpdateDisplay() override;
    QChartView* Chart() const { return chr72tHistoricRates_; }
    QCheckBox* ShowAllYears() const { return chkShowAllYears_; }
    QSpinBox* LastXYears() const { return spnLastXYears_; }

private:
    QCheckBox* chkShowAllYears_ = nullptr;
    QSpinBox* spnLastXYears_ = nullptr;
    QLabel* lastXCaption_ = nullptr;
    QChartView* chr72tHistoricRates_ = nullptr;
};

} // namespace qarn::calculators::t72
