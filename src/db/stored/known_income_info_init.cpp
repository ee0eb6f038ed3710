// Default values of a new known-income source.
#include "db/stored/known_income_info_init.h"

namespace qarn::db::stored {

namespace known_income_info_columns {

const char* const kValueColumns = "KNOWNSAVIGNS_NAME,PAYPERYEAR,COMPOUNDGROWTH,SAVEPERCENT";
const char* const kZeroFloatColumns = "PAYVALUE,GROWTHPRERETIRE,GROWTHPOSTRETIRE,STARTING_VALUE,ENDING_VALUE,TAXCOSTBASIS";
const char* const kZeroColumns = "STARTING_ID,ENDING_ID,PRERETIREINCOME_ID,ACTOWNER_ID,TAXMETHOD_ID,TAXMODEL_ID,TAXTIERPRIORITYMETHOD_ID,"
                                 "DISTASSETTYPE_ID,ReduceEvent_ID,REDUCEPERCENT";

} // namespace known_income_info_columns

QString TKnownIncomeInfoInit::Fields()
{
    using namespace known_income_info_columns;
    return JoinFields({kValueColumns, kZeroFloatColumns, kZeroColumns});
}

// No settings are read; the caller prepares the statement.
void TKnownIncomeInfoInit::Initialize(const TParamTarget& aTarget)
{
    using namespace known_income_info_columns;
    auto setter = GetSetter(aTarget);
    if (!setter)
        return;
    IParamSet& s = *setter;
    s.SetParam(QStringLiteral("KNOWNSAVIGNS_NAME"), QStringLiteral("Unassigned"));
    s.SetParam(QStringLiteral("PAYPERYEAR"), 12);
    s.SetParam(QStringLiteral("COMPOUNDGROWTH"), DBBooleanText(true));
    s.SetParam(QStringLiteral("SAVEPERCENT"), 100.0);
    WriteFloat(s, kZeroFloatColumns, 0.0);
    WriteInt(s, kZeroColumns, 0);
}

} // namespace qarn::db::stored
