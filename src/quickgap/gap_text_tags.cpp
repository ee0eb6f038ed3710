#include "quickgap/gap_text_tags.h"

#include "core/format.h"
#include "core/number_text.h"
#include "engine/cash_value_account.h"
#include "engine/pension/dc_account.h"
#include "engine/pension/pension_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"

namespace qarn::quickgap {

namespace {

bool isGapTagName(const QString& aTag, const char* aName) { return aTag.compare(QLatin1String(aName), Qt::CaseInsensitive) == 0; }

bool isLettersOnly(const QString& aName)
{
    for (QChar c : aName)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            return false;
    return true;
}

QString defaultPersonLabel(core::TClientSpouse aCS)
{
    return aCS == core::TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse");
}

// A person word that is only the default label reads "the client" / "the spouse" in a sentence.
QString personWord(const TGapTagPerson& aPerson, const QString& aWord)
{
    for (const QString& label : {QStringLiteral("Client"), QStringLiteral("Spouse")})
        if (aWord.compare(label, Qt::CaseInsensitive) == 0)
            return QStringLiteral("the ") + label.toLower();
    Q_UNUSED(aPerson);
    return aWord;
}

QString firstNameOf(const TGapTagPerson& aPerson)
{
    return aPerson.FirstName.trimmed().isEmpty() ? defaultPersonLabel(aPerson.CS) : aPerson.FirstName.trimmed();
}

QString pronoun(const TGapTagPerson& aPerson, const char* aFemale, const char* aMale)
{
    if (aPerson.AllowGenderPronouns && aPerson.Gender)
        return QString::fromLatin1(*aPerson.Gender == core::TGender::geMale ? aMale : aFemale);
    return personWord(aPerson, firstNameOf(aPerson));
}

QString longYears(double aYears) { return core::GetYearsDescription(aYears, false, false, true); }

} // namespace

void GetGapTagValue(const TGapTagPerson& aPerson, const QString& aTag, QString& aValue, TVariableParameters& aParams)
{
    engine::TRetirePerson* person = aPerson.Calcs ? &aPerson.Calcs->Person(aPerson.CS) : nullptr;
    const plans::TPensionPlanType planType = person && person->Pension() ? person->Pension()->PlanType() : plans::TPensionPlanType::pptNone;
    engine::TDCAccount* dc = person && planType == plans::TPensionPlanType::pptDC ? person->DCAct() : nullptr;
    if (isGapTagName(aTag, "GenderHeShe"))
        aValue = pronoun(aPerson, "she", "he");
    else if (isGapTagName(aTag, "GenderHisHer"))
        aValue = pronoun(aPerson, "her", "his");
    else if (isGapTagName(aTag, "Person"))
        aValue = personWord(aPerson, firstNameOf(aPerson));
    else if (isGapTagName(aTag, "GenderHimHer"))
        aValue = pronoun(aPerson, "her", "him");
    else if (isGapTagName(aTag, "DCPreROR"))
        aValue = dc ? core::TrimmedPercent(dc->AccumROR(), 4) : QStringLiteral("Tag Error #1C");
    else if (isGapTagName(aTag, "DCRetireBalance"))
        aValue = dc ? core::Format(QStringLiteral("%.0m"), {dc->RetireActBalance()}) : QStringLiteral("Tag Error #1B");
    else if (isGapTagName(aTag, "DCRetireROR"))
        aValue = dc ? core::TrimmedPercent(dc->Payout().PayoutROR(), 4) : QStringLiteral("Tag Error #1A");
    else if (isGapTagName(aTag, "InflationRate"))
        aParams.FormattedPercent(2, aValue, aPerson.Calcs ? aPerson.Calcs->Settings().RetireCOLA() : 0.0);
    else if (isGapTagName(aTag, "PlanName"))
        aValue = planType != plans::TPensionPlanType::pptNone ? person->Pension()->PlanDisplayName(false) : QStringLiteral("Tag Error #2");
    else if (isGapTagName(aTag, "RetireAge"))
        aValue = person ? longYears(person->RetireAgeDbl()) : QString();
    else if (isGapTagName(aTag, "LifeExpectDate"))
        aValue = person ? core::FormatDateTime(QStringLiteral("mmmm, yyyy"), person->RetireLifeExpectDate()) : QString();
    else if (isGapTagName(aTag, "LifeExpectAge"))
        aValue = person ? longYears(person->RetireLifeExpectAgeCalc()) : QString();
    else
        aValue = QStringLiteral("Unknown Tag<%1>").arg(aTag);
}

QString ExpandGapTaggedText(const QString& aTemplate, const TGapTagPerson& aPerson, const TGapPageTagFn& aPageTags)
{
    QString result = aTemplate;
    TVariableParameters params;
    int p = result.indexOf(QLatin1Char('%'));
    while (p >= 0) {
        const int q = result.indexOf(QLatin1Char('%'), p + 1);
        if (q < 0)
            return QString();
        const QString inner = result.mid(p + 1, q - p - 1);
        const QString name = params.Parse(inner);
        if (!isLettersOnly(name))
            return QStringLiteral("Invalid Variable: ") + inner;
        QString value;
        if (!aPageTags || !aPageTags(name, value, params))
            GetGapTagValue(aPerson, name, value, params);
        value = params.AddParams(value);
        const QString tag = QLatin1Char('%') + inner + QLatin1Char('%');
        const int at = result.indexOf(tag, 0, Qt::CaseInsensitive);
        result.replace(at, tag.size(), value);
        // A "%" inside the value (a formatted percentage) never starts a tag.
        p = result.indexOf(QLatin1Char('%'), at + value.size());
    }
    return result;
}

} // namespace qarn::quickgap
