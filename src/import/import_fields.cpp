#include "import/import_fields.h"

#include "core/column_text.h"
#include "core/date_time.h"
#include "core/money.h"
#include "core/states.h"

#include <QRegularExpression>

namespace qarn::import {

namespace {

using K = TImportValueKind;
using T = TImportTarget;

std::vector<TImportField> makeFields()
{
    return {
        {"ImportID",
         "Employee ID",
         T::itClientFile,
         "IMPORTID",
         K::ivkText,
         20,
         0,
         0,
         false,
         {"EmployeeID", "Employee Number", "Emp ID", "ID"}},
        {"FirstName", "First name", T::itClientFile, "FIRSTNAME", K::ivkText, 200, 0, 0, true, {"First", "Given name"}},
        {"LastName", "Last name", T::itClientFile, "LASTNAME", K::ivkText, 200, 0, 0, true, {"Last", "Surname", "Family name"}},
        {"MiddleInitial", "Middle initial", T::itClient, "MIDDLE_INITIAL", K::ivkText, 50, 0, 0, false, {"MI", "Middle"}},
        {"SSN", "Social Security number", T::itClientFile, "SSN", K::ivkText, 200, 0, 0, false, {"Social Security", "SS Number"}},
        {"Address", "Address", T::itClientFile, "ADDRESS", K::ivkText, 200, 0, 0, false, {"Street", "Address 1"}},
        {"City", "City", T::itClientFile, "CITY", K::ivkText, 200, 0, 0, false, {}},
        {"State", "State", T::itClientFile, "STATE", K::ivkState, 200, 0, 0, false, {"ST"}},
        {"Zip", "ZIP code", T::itClientFile, "ZIP", K::ivkText, 200, 0, 0, false, {"Zip", "Postal code", "Zipcode"}},
        {"HomePhone", "Home phone", T::itClientFile, "HOMEPHONE", K::ivkText, 200, 0, 0, false, {"Phone"}},
        {"MobilePhone", "Mobile phone", T::itClientFile, "MOBILEPHONE", K::ivkText, 200, 0, 0, false, {"Cell phone", "Mobile"}},
        {"WorkPhone", "Work phone", T::itClientFile, "WORKPHONE", K::ivkText, 200, 0, 0, false, {}},
        {"ClientNumber", "Client number", T::itClientFile, "CLIENT_NUMBER", K::ivkText, 200, 0, 0, false, {}},
        {"Email", "E-mail", T::itClient, "EMAIL", K::ivkText, 200, 0, 0, false, {"Email address", "E-mail address"}},
        {"DOB", "Date of birth", T::itClient, "DOB", K::ivkDate, 0, 0, 0, false, {"Birth date", "Birthdate", "Date of birth"}},
        {"DOE", "Date of employment", T::itClient, "DOE", K::ivkDate, 0, 0, 0, false, {"Hire date", "Date hired", "Start date"}},
        {"Gender", "Gender", T::itClient, "GENDER_ID", K::ivkGender, 0, 0, 0, false, {"Sex"}},
        {"RetireAge", "Retirement age", T::itClient, "RETIREAGE", K::ivkInteger, 0, 40, 90, false, {}},
        {"RetireMonth", "Retirement month", T::itClient, "RETIREMONTH", K::ivkInteger, 0, 1, 12, false, {}},
        {"SpouseFirstName", "Spouse first name", T::itClientFile, "SPOUSENAME", K::ivkText, 200, 0, 0, false, {"Spouse name", "Spouse"}},
        {"SpouseLastName", "Spouse last name", T::itClientFile, "SPOUSE_LASTNAME", K::ivkText, 200, 0, 0, false, {}},
        {"SpouseSSN", "Spouse Social Security number", T::itClientFile, "SPOUSE_SSN", K::ivkText, 200, 0, 0, false, {}},
        {"SpouseDOB", "Spouse date of birth", T::itSpouse, "DOB", K::ivkDate, 0, 0, 0, false, {"Spouse birth date"}},
        {"SpouseGender", "Spouse gender", T::itSpouse, "GENDER_ID", K::ivkGender, 0, 0, 0, false, {}},
        {"SpouseEmail", "Spouse e-mail", T::itSpouse, "EMAIL", K::ivkText, 200, 0, 0, false, {}},
        {"SpouseRetireAge", "Spouse retirement age", T::itSpouse, "RETIREAGE", K::ivkInteger, 0, 40, 90, false, {}},
        {"PaycheckAmount",
         "Gross pay per paycheck",
         T::itPaycheck,
         "INCOME",
         K::ivkMoney,
         0,
         0,
         1e7,
         false,
         {"Gross pay", "Pay per paycheck", "Paycheck"}},
        {"AnnualPay", "Annual pay", T::itPaycheck, "INCOME", K::ivkMoney, 0, 0, 1e8, false, {"Salary", "Annual salary", "Annual income"}},
        {"FedStatus", "Federal filing status", T::itPaycheck, "FEDSTATUS", K::ivkText, 30, 0, 0, false, {"Filing status"}},
        {"FedAllow", "Federal allowances", T::itPaycheck, "FEDALLOW", K::ivkInteger, 0, 0, 99, false, {"Allowances"}},
        {"FedAddTax", "Extra federal withholding", T::itPaycheck, "FEDADDTAX", K::ivkMoney, 0, 0, 1e6, false, {}},
        {"StateStatus", "State filing status", T::itPaycheck, "STSTATUS", K::ivkText, 30, 0, 0, false, {}},
        {"StateAllow", "State allowances", T::itPaycheck, "STATEALLOW", K::ivkInteger, 0, 0, 99, false, {}},
        {"TSADollar", "TSA contribution (dollars)", T::itPaycheck, "TSA", K::ivkMoney, 0, 0, 1e6, false, {"403b", "403(b)"}},
        {"TSAPercent", "TSA contribution (percent)", T::itPaycheck, "TSAPERCENT", K::ivkPercent, 0, 0, 100, false, {"403b percent"}},
        {"RothTSADollar", "Roth TSA contribution (dollars)", T::itPaycheck, "ROTHTSADOLLAR", K::ivkMoney, 0, 0, 1e6, false, {}},
        {"Four57Dollar", "457 contribution (dollars)", T::itPaycheck, "FOUR57", K::ivkMoney, 0, 0, 1e6, false, {"457"}},
        {"Four57Percent", "457 contribution (percent)", T::itPaycheck, "FOUR57PERCENT", K::ivkPercent, 0, 0, 100, false, {"457 percent"}},
    };
}

QString normalised(const QString& text)
{
    QString s = text.trimmed();
    s.remove(QLatin1Char(','));
    s.remove(QLatin1Char('$'));
    s.remove(QLatin1Char(' '));
    return s;
}

bool parseNumber(const QString& text, double& value)
{
    QString s = normalised(text);
    bool negative = false;
    if (s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) { // accounting negatives
        negative = true;
        s = s.mid(1, s.size() - 2);
    }
    bool ok = false;
    value = s.toDouble(&ok);
    if (negative)
        value = -value;
    return ok && std::isfinite(value);
}

} // namespace

const std::vector<TImportField>& ImportFields()
{
    static const std::vector<TImportField> fields = makeFields();
    return fields;
}

int ImportFieldIndex(const QString& aKey)
{
    const auto& fields = ImportFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].Key.compare(aKey, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QString ImportTargetCaption(TImportTarget aTarget)
{
    switch (aTarget) {
    case TImportTarget::itClientFile: return QStringLiteral("Client file");
    case TImportTarget::itClient: return QStringLiteral("Client");
    case TImportTarget::itSpouse: return QStringLiteral("Spouse");
    case TImportTarget::itPaycheck: return QStringLiteral("Paycheck");
    }
    return {};
}

bool ParseImportDate(const QString& aText, core::DateTime& aDate)
{
    const QString t = aText.trimmed();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[T ].*)?$"));
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})$"));
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    static const QRegularExpression serial(QStringLiteral("^\\d{1,5}(\\.\\d+)?$"));
    int y = 0, m = 0, d = 0;
    QRegularExpressionMatch match;
    if ((match = iso.match(t)).hasMatch()) {
        y = match.captured(1).toInt(), m = match.captured(2).toInt(), d = match.captured(3).toInt();
    } else if ((match = us.match(t)).hasMatch()) {
        m = match.captured(1).toInt(), d = match.captured(2).toInt(), y = match.captured(3).toInt();
        if (match.captured(3).size() == 2)
            y += y < 30 ? 2000 : 1900;
    } else if ((match = compact.match(t)).hasMatch()) {
        y = match.captured(1).toInt(), m = match.captured(2).toInt(), d = match.captured(3).toInt();
    } else if (serial.match(t).hasMatch()) {
        // Spreadsheet day serials share the program's origin (30 December 1899).
        const double days = t.toDouble();
        if (days < 1 || days > 2958465)
            return false;
        aDate = core::DateTime(std::floor(days));
        return true;
    } else {
        return false;
    }
    if (y < 1800 || y > 9999)
        return false;
    return core::TryEncodeDate(y, m, d, aDate);
}

bool ConvertImportValue(const TImportField& aField, const QString& aText, core::Variant& aValue, QString& aReason)
{
    const QString text = aText.trimmed();
    aValue = core::Variant(core::Variant::Null);
    if (text.isEmpty())
        return true;
    auto range = [&](double v) {
        if (aField.Min != aField.Max && (v < aField.Min || v > aField.Max)) {
            aReason = QStringLiteral("%1 \"%2\" is outside %3 to %4.")
                          .arg(aField.Caption, text, QString::number(aField.Min, 'f', 0), QString::number(aField.Max, 'f', 0));
            return false;
        }
        return true;
    };
    switch (aField.Kind) {
    case K::ivkText:
        // The column counts bytes of UTF-8, so a letter beyond ASCII takes more than one place.
        if (aField.MaxLength > 0 && core::ColumnBytes(text) > aField.MaxLength) {
            aReason = QStringLiteral("%1 is longer than the %2 bytes its column holds (a letter beyond ASCII takes two or three "
                                     "bytes, an emoji four).")
                          .arg(aField.Caption)
                          .arg(aField.MaxLength);
            return false;
        }
        aValue = core::Variant(text);
        return true;
    case K::ivkDate: {
        core::DateTime date;
        if (!ParseImportDate(text, date)) {
            aReason = QStringLiteral("%1 \"%2\" is not a date.").arg(aField.Caption, text);
            return false;
        }
        aValue = core::Variant(date);
        return true;
    }
    case K::ivkInteger: {
        double v = 0;
        if (!parseNumber(text, v) || v != std::floor(v)) {
            aReason = QStringLiteral("%1 \"%2\" is not a whole number.").arg(aField.Caption, text);
            return false;
        }
        if (!range(v))
            return false;
        aValue = core::Variant(static_cast<int>(v));
        return true;
    }
    case K::ivkMoney:
    case K::ivkPercent: {
        QString s = text;
        if (aField.Kind == K::ivkPercent && s.endsWith(QLatin1Char('%')))
            s.chop(1);
        double v = 0;
        if (!parseNumber(s, v)) {
            aReason = QStringLiteral("%1 \"%2\" is not a number.").arg(aField.Caption, text);
            return false;
        }
        if (!range(v))
            return false;
        // Money is stored to the cent.
        aValue = core::Variant(aField.Kind == K::ivkMoney ? core::MoneyRoundCurrency(core::Money::fromDouble(v)).toDouble() : v);
        return true;
    }
    case K::ivkGender: {
        const QString g = text.toUpper();
        if (g == QLatin1String("F") || g == QLatin1String("FEMALE") || g == QLatin1String("0"))
            aValue = core::Variant(0);
        else if (g == QLatin1String("M") || g == QLatin1String("MALE") || g == QLatin1String("1"))
            aValue = core::Variant(1);
        else {
            aReason = QStringLiteral("%1 \"%2\" is not F, M, Female or Male.").arg(aField.Caption, text);
            return false;
        }
        return true;
    }
    case K::ivkState: {
        const int id = core::StateIDByText(text);
        if (id < 1 || id > 51) {
            aReason = QStringLiteral("%1 \"%2\" is not a state.").arg(aField.Caption, text);
            return false;
        }
        aValue = core::Variant(core::StateAbbrByID(id));
        return true;
    }
    }
    return false;
}

} // namespace qarn::import
