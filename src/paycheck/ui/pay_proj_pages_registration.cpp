// The account projection's result pages in their tab order.
#include "paycheck/ui/pay_proj_calc_page.h"
#include "paycheck/ui/pay_proj_charts_page.h"
#include "paycheck/ui/pay_proj_ctw_page.h"
#include "paycheck/ui/pay_proj_grids_page.h"

namespace qarn::paycheck::ui {

void RegisterPayProjCalcFrames()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterPayProjCalcFrame(PayProjChartsPageClass());
    RegisterPayProjCalcFrame(PayProjGridsPageClass());
    RegisterPayProjCalcFrame(PayProjCTWPageClass());
}

} // namespace qarn::paycheck::ui
