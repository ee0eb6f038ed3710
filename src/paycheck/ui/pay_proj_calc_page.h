// The base of the account projection's result pages and the list they register in at start-up:
// the view makes one tab per registered page, creates a page when its tab is first needed, and
// talks to every page through these operations.
#pragma once

#include "paycheck/ui/pay_proj_base_frame.h"

#include <QHeaderView>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QMenu;
class QToolButton;
class QVBoxLayout;

namespace qarn::settings {
class TPaySetup;
}
namespace qarn::core {
class TQARNReportGraphic;
}

namespace qarn::paycheck {
class TdmPayProjPrint;
}

namespace qarn::paycheck::ui {

class TframePayProjBaseCalc : public TframePayProjBase {
    Q_OBJECT
public:
    TframePayProjBaseCalc(QWidget* aOwner, TdmPayProjPrint& aPrint, TdmPayCalc& aDMPayCalc);

    virtual bool IsCTW() const { return false; }
    virtual void ShowConfigMenu() {}
    virtual void PreparePrint() {}
    virtual bool GetGraphic(core::TQARNReportGraphic& aRG);
    virtual void UpdateDisplay() = 0;
    virtual void SkinChanged() {}

    void DataChanged() { FDataChanged = true; }
    bool IsDataChanged() const { return FDataChanged; }
    QToolButton* ConfigButton() const { return btnConfig; }
    // The person's paycheck of scenario i.
    TPaycheck& ScenarioPaycheck(int i);

protected:
    // The page's layout with the config button on its first line, at the right.
    QVBoxLayout* LayoutUnderConfigButton();
    // Pops aMenu up under the config button, its right edge on the button's.
    void PopupUnderConfig(QMenu* aMenu);

    TdmPayProjPrint& FdmProjData;
    settings::TPaySetup& FPayConfig;
    bool FDataChanged = false;
    QToolButton* btnConfig = nullptr;
};

struct TframePayProjBaseCalcClassInfo {
    QString PageTitle;
    int DefaultDisplayOrder = 0;
    std::function<TframePayProjBaseCalc*(QWidget* aOwner, TdmPayProjPrint& aPrint, TdmPayCalc& aDMPayCalc)> Create;
};
using TframePayProjBaseCalcClass = const TframePayProjBaseCalcClassInfo*;

class TframePayProjBaseCalcClassList {
public:
    void Add(TframePayProjBaseCalcClass aClass) { items_.push_back(aClass); }
    int Count() const { return static_cast<int>(items_.size()); }
    TframePayProjBaseCalcClass Items(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    // The first class whose title matches without regard to case; none when none does.
    TframePayProjBaseCalcClass ByTitle(const QString& aTitle) const;

private:
    std::vector<TframePayProjBaseCalcClass> items_;
};

// A round step for about five gridlines from 0 up to aMax (1, 2, 2.5 or 5 times a power of ten).
double PayProjNiceStep(double aMax);

TframePayProjBaseCalcClassList& PayProjCalcFrameClasses();
void RegisterPayProjCalcFrame(TframePayProjBaseCalcClass aClass);
// The program's three pages, in tab order (once).
void RegisterPayProjCalcFrames();

} // namespace qarn::paycheck::ui
