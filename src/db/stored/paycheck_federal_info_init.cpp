// Default values of the federal (1040) data of a new paycheck.
#include "db/stored/paycheck_federal_info_init.h"

namespace qarn::db::stored {

namespace paycheck_federal_info_columns {

const char* const kValueColumns = "FEDERALEXEMPTIONS,FEDSTATUSABBR";
const char* const kFalseColumns = "INCLUDESPOUSEANNUAL,INCLUDECLIENTANNUAL,USEYTDVALUES";
const char* const kZeroFloatColumns =
    "TAXCREDIT,TAXCREDIT_UNLIMITED,QUARTERLYPAYMENTS,SCHA_MEDICAL,SCHA_STATETAX,SCHA_REALESTATETAXES,"
    "SCHA_OTHERTAXES,SCHA_MORTGAGE,SCHA_OTHERMORTGAGE,SCHA_POINTS,SCHA_INTEREST,SCHA_OTHERINTEREST,SCHA_CHARITY,"
    "SCHA_THEFT,SCHA_JOB,SCHA_MISC,ADJ_IRA,ADJ_STUDENTLOAN,ADJ_MSA,ADJ_MOVINGEXPENSE,ADJ_SELFEMPLOYMENTTAX,"
    "ADJ_SELFEMPLOYMENTINS,ADJ_QUALIFIEDPLANS,ADJ_EARLYWITHDRAWL,ADJ_ALIMONY,ADDINC_INTEREST,ADDINC_DIVIDEND,"
    "ADDINC_REFUNDS,ADDINC_ALIMONY,ADDINC_BUSINESS,ADDINC_CAPITALGAINS,ADDINC_UNREPORTED,ADDINC_IRADIST,"
    "ADDINC_PENSIONDIST,ADDINC_RENTS,ADDINC_OTHER,ADJ_TEACHERJOBEXP,SPOUSEANNUALINCOME,SPOUSEANNUALFEDTAXES,"
    "SPOUSEANNUALSTATETAXES,CLIENTANNUALINCOME,CLIENTANNUALFEDTAXES,CLIENTANNUALSTATETAXES";

} // namespace paycheck_federal_info_columns

QString TPaycheckFederalInfoInit::Fields()
{
    using namespace paycheck_federal_info_columns;
    return JoinFields({kValueColumns, kFalseColumns, kZeroFloatColumns});
}

// No settings are read; the caller prepares the statement.
void TPaycheckFederalInfoInit::Initialize(const TParamTarget& aTarget)
{
    using namespace paycheck_federal_info_columns;
    auto setter = GetSetter(aTarget);
    if (!setter)
        return;
    IParamSet& s = *setter;
    s.SetParam(QStringLiteral("FEDERALEXEMPTIONS"), 0);
    s.SetParam(QStringLiteral("FEDSTATUSABBR"), QStringLiteral("S"));
    WriteText(s, kFalseColumns, DBBooleanText(false));
    WriteFloat(s, kZeroFloatColumns, 0.0);
}

} // namespace qarn::db::stored
