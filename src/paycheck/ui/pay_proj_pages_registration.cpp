// The account projection's result pages in their tab order.
#include "paycheck/ui/pay_proj_calc_page.h"
#include "paycheck/ui/pay_proj_grids_page.h"

namespace qarn::paycheck::ui {

void RegisterPayProjCalcFrames()
{
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPayProjCalcFrame(PayProjGridsPageClass());
}

} // namespace qarn::paycheck::ui
