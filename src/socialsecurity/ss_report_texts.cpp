// Wording paraphrased from the public glossary and earnings-test pages of the Social Security
// Administration (ssa.gov/glossary, ssa.gov/benefits/retirement/planner/whileworking.html,
// ssa.gov/benefits/retirement/planner/taxes.html); the limits come from the yearly table.
#include "socialsecurity/ss_report_texts.h"

#include "core/format.h"
#include "core/ss_yearly_constants.h"

namespace qarn::socialsecurity {

namespace {
constexpr std::array<TSocialSecurityDef, SSDefinitionCount> kDefs = {{
    {"Average Indexed Monthly Earnings", "AIME",
     "The amount used to calculate a benefit when a worker reaches 62 or becomes disabled. Past earnings are adjusted "
     "with the national average wage index so that they reflect the general rise of wages."},
    {"Average Monthly Earnings", "AME",
     "The amount used to calculate a benefit for a worker who reached 62, became disabled or died before 1978: the "
     "total earnings of the computation years divided by the number of months in those years."},
    {"Base Years", "",
     "The years after 1950 up to the year of entitlement to retirement or disability benefits; for survivors they "
     "include the year of the worker's death."},
    {"Cost of Living Adjustment", "COLA",
     "The yearly automatic increase of Social Security benefits and SSI payments that keeps them in step with "
     "inflation."},
    {"Computation Years", "",
     "The base years with the highest earnings that are used to figure the average monthly earnings; a retirement "
     "benefit uses 35 years."},
    {"Credits (Social Security Credits)", "",
     "Units of work coverage earned with covered earnings, at most four a year. Most people need 40 credits to "
     "qualify for retirement benefits. Credits were formerly called quarters of coverage."},
    {"Delayed Retirement Credits", "DRC",
     "The increase of the benefit of a worker who starts it after full retirement age. The rate depends on the date "
     "of birth; no credits are earned after age 70."},
    {"Early Retirement", "",
     "Benefits taken from age 62, before full retirement age; they are lower than the benefit at full retirement "
     "age."},
    {"Federal Insurance Contributions Act Tax", "FICA Tax",
     "The tax withheld from pay, or paid on self-employment income, that funds Social Security and Medicare."},
    {"Full Retirement Age", "FRA",
     "The age at which unreduced retirement benefits are payable. It rises gradually from 65 to 67 for people born "
     "from 1938 on (for widows and widowers from 1940 on)."},
    {"Lifetime Earnings \xe2\x80\x9c"
     "Earnings Record\xe2\x80\x9d",
     "", "The year-by-year history of a worker's covered earnings. Credits once earned stay on the record."},
    {"Maximum Earnings", "",
     "The highest yearly earnings that are taxed and counted for the benefit; earnings above it do not raise the "
     "benefit."},
    {"Medicaid", "", "A joint federal and state program that helps people with low income and few resources pay medical costs."},
    {"Medicare", "",
     "The federal health insurance for people 65 or older, for some people with disabilities and for people with "
     "permanent kidney failure."},
    {"Normal Retirement Age", "", "See Full Retirement Age."},
    {"Old Age Survivors and Disability Insurance", "OASDI",
     "The programs that pay monthly cash benefits to workers and their families when the worker retires, dies or "
     "becomes disabled."},
    {"Primary Insurance Amount", "PIA",
     "The monthly benefit payable to a worker who starts benefits at full retirement age or becomes disabled."},
    {"Reduction Months", "", "The months from the first month of a reduced benefit up to the month of full retirement age."},
    {"Retirement Age \xe2\x80\x93 Full Benefits", "", "The age of full benefits was 65 for many years and rises gradually to 67."},
    {"Retirement Age \xe2\x80\x93 Minimum", "", "The earliest age of retirement benefits: 62 for workers and 60 for widows and widowers."},
    {"Retirement Earnings Test", "", "Before full retirement age, earnings above a yearly limit reduce the benefits paid."},
    {"Retroactive Benefits (Back Pay)", "", "Benefits paid for months before the month in which the application was filed."},
    {"Retirement Benefit", "", "The monthly amount payable in retirement to a worker with enough credits."},
    {"Supplemental Security Income", "SSI",
     "A program funded by general tax revenues that pays monthly amounts to aged, blind and disabled people with "
     "limited income and resources."},
    {"Survivors Benefits", "",
     "Benefits paid on a deceased worker's record to the widow or widower, children and dependent parents; a "
     "divorced spouse may also qualify."},
    {"Wage Earner", "", "A person who earns Social Security credits through work; also called the number holder or the worker."},
    {"Wages", "", "All pay for services, in cash or in another form, unless the Social Security Act excludes it."},
    {"Widow", "",
     "A surviving spouse who meets the conditions of the marriage; benefits start at 60 at the earliest, or at 50 "
     "when disabled."},
}};

QString wholeDollars(core::Money m) { return core::Format(QStringLiteral("%.0m"), {m}); }

// Headings 9 point bold, body 8 point, Symbol bullets.
const char* kReduceLimits =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Segoe UI;}{\\f1\\fnil\\fcharset2 Symbol;}}"
    "\\pard\\sa60\\b\\fs18 Pre-Retirement Deduction\\b0\\par"
    "\\fs16 Benefits received before full retirement age (FRA) while working are reduced when earned income "
    "exceeds the annual limit (for %SSIReduceLimitYear%, the annual limit is %SSIReduceLimitBeforeFRA%).\\par"
    "\\pard\\li360\\fi-200\\sa40{\\pntext\\bullet\\tab}Before the year of FRA, $1 of benefits is deducted for every "
    "$2 earned above the limit.\\par"
    "{\\pntext\\bullet\\tab}In the year FRA is reached, $1 is deducted for every $3 earned above a different limit, "
    "counting only the months before FRA (For %SSIReduceLimitYear%, the annual limit is %SSIReduceLimitFRA%).\\par"
    "{\\pntext\\bullet\\tab}From the month of FRA on, earnings no longer reduce benefits.\\par"
    "\\pard\\sa60 Higher earnings may lead the Social Security Administration to recalculate the benefit. The rules "
    "differ for work outside the United States. Other restrictions may apply.\\par"
    "\\b\\fs18 Taxation\\b0\\par"
    "\\fs16 Whether benefits are taxed depends on the \"combined income\" and the marital status.\\par"
    "\\pard\\li360\\fi-200\\sa40{\\pntext\\bullet\\tab}Joint federal return: with a combined income below $32,000 "
    "there may be no tax; from $32,000 to $44,000 up to 50% of the benefits may be taxable; above $44,000 up to 85%."
    "\\par"
    "{\\pntext\\bullet\\tab}Individual federal return: with a combined income below $25,000 there is likely no tax; "
    "from $25,000 to $34,000 up to 50% of the benefits may be taxable; above $34,000 up to 85%.\\par"
    "{\\pntext\\bullet\\tab}Married filing a separate return: the benefits are likely taxed.\\par}";

const char* kStrategy = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Segoe UI;}}"
                        "{\\colortbl ;\\red%HEADING_R%\\green%HEADING_G%\\blue%HEADING_B%;}"
                        "\\pard\\sa80\\cf1\\b\\fs24 Deciding on a Social Security Strategy\\cf0\\b0\\par"
                        "\\cf1\\b\\fs18 Creating an Ideal Social Security Outcome Requires More Than Timing\\cf0\\b0\\par"
                        "\\fs16 Benefits can start as early as 62, yet each month claimed before full retirement age lowers them for "
                        "life. Waiting until full retirement age (FRA, age %FullRetireAge%) pays the full benefit, and waiting beyond it "
                        "up to 70 raises the benefit further.\\par"
                        "\\cf1\\b\\fs18 Know Your Scenarios to Know Your Outcome\\cf0\\b0\\par"
                        "\\fs16 Every claiming date of the client and of the spouse leads to a different lifetime income. This analysis "
                        "works through the possible combinations and compares what each one pays over both lifetimes.\\par"
                        "\\cf1\\b\\fs18 Common Factors to Consider to Help You Decide When to File\\cf0\\b0\\par"
                        "\\pard\\li360\\fi-200\\sa20\\fs16{\\pntext\\bullet\\tab}Your planned retirement age\\par"
                        "{\\pntext\\bullet\\tab}Your marital status\\par"
                        "{\\pntext\\bullet\\tab}Benefits as a divorcee or survivor\\par"
                        "{\\pntext\\bullet\\tab}Your life expectancy\\par"
                        "{\\pntext\\bullet\\tab}Your earning power until retirement\\par"
                        "{\\pntext\\bullet\\tab}Your anticipated income needs\\par"
                        "{\\pntext\\bullet\\tab}The benefits paid year by year\\par"
                        "{\\pntext\\bullet\\tab}Your tax liabilities\\par"
                        "{\\pntext\\bullet\\tab}Spousal or child benefits\\par"
                        "{\\pntext\\bullet\\tab}Changing regulations\\par"
                        "\\pard\\sa80\\cf1\\b\\fs18 Consider Spousal Benefits as Well\\cf0\\b0\\par"
                        "\\fs16 A spouse may receive up to half of the other spouse's full benefit, and a surviving spouse may keep the "
                        "larger of the two benefits. The claiming dates of both spouses therefore work together.\\par"
                        "\\cf1\\b\\fs18 One Piece of Your Retirement Puzzle\\cf0\\b0\\par"
                        "\\fs16 Social Security is one source of retirement income among pensions, savings and other assets; the best "
                        "claiming date fits the whole plan.\\par"
                        "\\cf1\\b\\fs18 Highest Income Scenarios for Social Security Benefits\\cf0\\b0\\par"
                        "\\pard\\li360\\fi-200\\sa40\\fs16{\\pntext\\bullet\\tab}\\b Highest Lifetime Income\\b0: the scenario that pays "
                        "the most over both lifetimes, without regard to when the money is paid.\\par"
                        "{\\pntext\\bullet\\tab}\\b Highest Present Value\\b0: With a %PresentValueCOLA% cost of living adjustment, the "
                        "scenario whose payments are worth the most in today's dollars.\\par"
                        "{\\pntext\\bullet\\tab}\\b Highest Lump-Sum Investment\\b0: the scenario for which the largest sum, invested "
                        "today with the investment earning %PresentValueROR%, would be required to pay the same income.\\par"
                        "\\pard\\sa80 This analysis uses %HightestIncomeMethod% to estimate the highest benefit you may receive from "
                        "Social Security.\\par}";

const char* kFooter = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Segoe UI;}}"
                      "\\pard\\fs14\\b Combined Income\\b0  is defined as your adjusted gross income plus your non-taxable interest plus "
                      "half of your Social Security benefits.\\par}";
} // namespace

const std::array<TSocialSecurityDef, SSDefinitionCount>& SocialSecurityDefs() { return kDefs; }

QString SSDefinitionsSourceNote()
{
    return QStringLiteral("Definitions are from the Social Security Adminsitration website. Some definitions were slightly altered or "
                          "truncated for space, grammar or clarity. Definitions and rules may change without notice; the agency's "
                          "website gives the complete definitions: https://www.ssa.gov/glossary");
}

int SSReduceLimitYear() { return core::SSConstsLastYear; }
core::Money SSReduceLimitBeforeFRA() { return core::SSYearConsts(SSReduceLimitYear()).LoEarningsTest; }
core::Money SSReduceLimitFRA() { return core::SSYearConsts(SSReduceLimitYear()).HiEarningsTest; }

void ReplacePlaceholder(QString& aText, const QString& aName, const QString& aValue) { aText.replace(aName, aValue, Qt::CaseInsensitive); }

QString FillSSReduceLimits()
{
    QString text = QString::fromLatin1(kReduceLimits);
    ReplacePlaceholder(text, QStringLiteral("%SSIReduceLimitYear%"), QString::number(SSReduceLimitYear()));
    ReplacePlaceholder(text, QStringLiteral("%SSIReduceLimitBeforeFRA%"), wholeDollars(SSReduceLimitBeforeFRA()));
    ReplacePlaceholder(text, QStringLiteral("%SSIReduceLimitFRA%"), wholeDollars(SSReduceLimitFRA()));
    return text;
}

QString SSStrategyText() { return QString::fromLatin1(kStrategy); }
QString SSTaxationFooterText() { return QString::fromLatin1(kFooter); }

QString SSDisclaimerText()
{
    return QStringLiteral("The values shown are neither guaranteed nor approved by the maker of this program, the Social Security "
                          "Administration or any other party. They are an estimated projection from the data entered and the current "
                          "regulations, not a complete retirement plan. Regulations and their interpretation may differ from what is "
                          "assumed here, and only the Social Security Administration can give precise values and final answers. The "
                          "estimates may differ from actual values through errors in the program's code, in the interpretation of the "
                          "regulations or through changed regulations. No decision should be made without first consulting the Social "
                          "Security Administration.");
}

} // namespace qarn::socialsecurity
