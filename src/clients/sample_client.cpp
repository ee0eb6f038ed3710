#include "clients/sample_client.h"

#include "clients/client_data_store.h"
#include "core/clock.h"
#include "core/date_time.h"
#include "db/db_dataset.h"

#include <algorithm>

namespace qarn::clients {

namespace {

// A teacher's pay of the sample, a year's worth spread over her paychecks.
constexpr double kSampleAnnualPay = 78000;
// She started work at 24, at the start of a school year.
constexpr int kSampleEmploymentAge = 24;
constexpr int kSchoolYearMonth = 9;

} // namespace

void CompleteSampleClient(TdmMaster& aStore)
{
    db::TDBDataset& person = aStore.GetCSDataset(TClientSpouse::csClient);
    if (!person.Active() || person.IsEmpty())
        return;
    const core::DateTime today = core::Clock::today();
    db::TDBField dob = person.FieldByName(QStringLiteral("DOB"));
    const int birthYear = dob.IsNull() ? core::YearOf(today) - 45 : core::YearOf(dob.AsDateTime());
    const core::DateTime employed = std::min(core::EncodeDate(birthYear + kSampleEmploymentAge, kSchoolYearMonth, 1), today);
    const int paychecks = std::max(1, person.FieldByName(QStringLiteral("PayPerYear")).AsInteger());
    person.Edit();
    person.FieldByName(QStringLiteral("DOE")).SetAsDateTime(employed);
    person.FieldByName(QStringLiteral("EnteredPlanDate")).SetAsDateTime(employed);
    person.FieldByName(QStringLiteral("PayPerYear")).SetAsInteger(paychecks);
    person.FieldByName(QStringLiteral("PaycheckValue")).SetAsInteger(static_cast<int>(kSampleAnnualPay / paychecks + 0.5));
    // The gross income MAC reads, the same pay.
    person.FieldByName(QStringLiteral("AnnualIncome")).SetAsFloat(kSampleAnnualPay);
    person.Post();
}

} // namespace qarn::clients
