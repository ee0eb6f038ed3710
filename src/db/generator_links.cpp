// Generator links of the client database, names as the schema spells them.
#include "db/generator_links.h"

namespace qarn::db {

const std::vector<GeneratorLink>& GeneratorLinks()
{
    static const std::vector<GeneratorLink> links = {
        {"ACTINFO", "ACT_ID", "GEN_ACT_ID"},
        {"AGENTINFO", "AGENT_ID", "GEN_AGENT_ID"},
        {"ALTPAYCHECKINFO", "ALTPAYCHECK_ID", "GEN_ALTPAYCHECK_ID"},
        {"AnnuityActInfo", "AnnuityAct_Id", "GEN_ANNUITYACT_ID"},
        {"ANNUITYCOMPINFO", "ANNUITYCOMP_ID", "GEN_ANNUITYCOMP_ID"},
        {"ASSETALLOCINFO", "ASSETALLOC_ID", "GEN_ASSETALLOC_ID"},
        {"CalculatorUseLog", "CalculatorUse_Id", "GEN_CALCULATORUSE_ID"},
        {"CASHINFUSIONINFO", "CASHINFUSION_ID", "GEN_CASHINFUSION_ID"},
        {"CLIENTINFO", "CLIENT_ID", "GEN_CLIENT_ID"},
        {"CLIENTNOTES", "CLIENTNOTE_ID", "GEN_CLIENTNOTE_ID"},
        {"COLLEGEINFO", "COLLEGE_ID", "GEN_COLLEGE_ID"},
        {"COLLEGETYPES", "COLLEGETYPE_ID", "GEN_COLLEGETYPE_ID"},
        {"ConfigInfo", "Config_Id", "GEN_CONFIG_ID"},
        {"CustomPlanInfo", "CustomPlan_ID", "GEN_CUSTOMPLAN_ID"},
        {"DBYOSCOSTINFO", "DBYOSCOST_ID", "GEN_DBYOSCOST_ID"},
        {"EMPLOYERINFO", "EMPLOYER_ID", "GEN_EMPLOYER_ID"},
        {"EMPLOYMENTHISTORYINFO", "EMPLOYMENTHISTORY_ID", "GEN_EMPLOYMENTHISTORY_ID"},
        {"FEGLIDEPENDENTINFO", "FEGLIDEPENDENT_ID", "GEN_FEGLIDEPENDENT_ID"},
        {"FEGLIINFO", "FEGLI_ID", "GEN_FEGLI_ID"},
        {"GroupHist", "GroupHist_Id", "GEN_GROUPHIST_ID"},
        {"GroupInfo", "Group_ID", "GEN_GROUP_ID"},
        {"IMPORTSETTINGSINFO", "IMPORTSETTINGS_ID", "GEN_IMPORTSETTINGS_ID"},
        {"IncomeChangeInfo", "INCOMECHANGE_ID", "GEN_INCOMECHANGE_ID"},
        {"INTERESTCALCINFO", "INTERESTCALC_ID", "GEN_INTERESTCALC_ID"},
        {"KNOWNINCOMEINFO", "KNOWNINCOME_ID", "GEN_KNOWNINCOME_ID"},
        {"LifeInsNeedInfo", "LifeInsNeed_Id", "GEN_LIFEINSNEED_ID"},
        {"LOANACTINFO", "LOANACT_ID", "GEN_LOANACT_ID"},
        {"LOANINFO", "LOAN_ID", "GEN_LOAN_ID"},
        {"MEAINFO", "MEA_ID", "GEN_MEA_ID"},
        {"NTierAnnuityInfo", "NTier_ID", "GEN_NTIER_ID"},
        {"PAPERTRAILINFO", "PaperTrail_ID", "GEN_PAPERTRAIL_ID"},
        {"PAYCHECKFEDERALINFO", "PAYCHECKFEDERAL_ID", "GEN_PAYCHECKFEDERAL_ID"},
        {"PAYCHECKINFO", "PAYCHECK_ID", "GEN_PAYCHECK_ID"},
        {"PENSIONINFO", "PENSION_ID", "GEN_PENSION_ID"},
        {"VodoredEduInfo", "VodoredEdu_Id", "GEN_VODOREDEDU_ID"},
        {"PERSONINFO", "PERSON_ID", "GEN_PERSON_ID"},
        {"PrintEventLog", "PrintEvent_Id", "GEN_PRINTEVENT_ID"},
        {"PRODUCTCOMPAREINFO", "PRODUCTCOMPARE_ID", "GEN_PRODUCTCOMPARE_ID"},
        {"RATEOFRETURNINFO", "ROR_ID", "GEN_ROR_ID"},
        {"REPORTARCHIVE", "REPORTARCHIVE_ID", "GEN_REPORTARCHIVE_ID"},
        {"ReportLogInfo", "ReportLog_Id", "GEN_REPORTLOG_ID"},
        {"RETIREDISTINFO", "RetireDist_ID", "GEN_RETIREDIST_ID"},
        {"RETIREINCOMEINFO", "RETIREINCOME_ID", "GEN_RETIREINCOME_ID"},
        {"RetireTaxTableInfo", "RetireTaxTable_ID", "GEN_RetireTaxTable_ID"},
        {"RMDINFO", "RMD_ID", "GEN_RMD_ID"},
        {"ROLLOVERINFO", "ROLLOVER_ID", "GEN_ROLLOVER_ID"},
        {"RothConversionInfo", "RothConversion_Id", "GEN_ROTHCONVERSION_ID"},
        {"ROTHIRAINFO", "RothIRA_ID", "GEN_ROTHIRA_ID"},
        {"SAVINGSINFO", "SAVINGS_ID", "GEN_SAVINGS_ID"},
        {"SEVENTY2TINFO", "SEVENTY2T_ID", "GEN_SEVENTY2T_ID"},
        {"SocialSecurityInfo", "SocialSecurity_ID", "GEN_SOCIALSECURITY_ID"},
        {"STRETCHIRABENEINFO", "STRETCHIRABENE_ID", "GEN_STRETCHIRABENE_ID"},
        {"STRETCHIRAESTATEINFO", "STRETCHIRA_ESTATEITEM_ID", "GEN_STRETCHIRA_ESTATEITEM_ID"},
        {"STRETCHIRAINFO", "STRETCHIRA_ID", "GEN_STRETCHIRA_ID"},
        {"TAXDEFERRALINFO", "TAXDEFERRAL_ID", "GEN_TAXDEFERRAL_ID"},
        {"TSPALLOCINFO", "TSPALLOC_ID", "GEN_TSPALLOC_ID"},
        {"TSPCUSTOMALLOCINFO", "TSPCUSTOMALLOC_ID", "GEN_TSPCUSTOMALLOC_ID"},
    };
    return links;
}

const GeneratorLink* FindGeneratorLink(const QString& table)
{
    for (const auto& link : GeneratorLinks())
        if (table.compare(QLatin1String(link.table), Qt::CaseInsensitive) == 0)
            return &link;
    return nullptr;
}

} // namespace qarn::db
