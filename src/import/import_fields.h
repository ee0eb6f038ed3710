// The fields an import can fill: the client file (ClientInfo), the client's and the spouse's
// person rows (PersonInfo) and the client's paycheck under the employer file (PaycheckInfo),
// each with its caption, column, kind of value and limits, and the conversion of a file's text
// into the stored value with the reason when it cannot be converted.
#pragma once

#include "core/variant.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::import {

enum class TImportTarget { itClientFile, itClient, itSpouse, itPaycheck };
enum class TImportValueKind { ivkText, ivkDate, ivkInteger, ivkMoney, ivkPercent, ivkGender, ivkState };

struct TImportField {
    QString Key;     // stable name used by saved mappings
    QString Caption; // what the wizard shows
    TImportTarget Target;
    QString Column; // the table's column
    TImportValueKind Kind;
    int MaxLength = 0;       // texts: the column's width
    double Min = 0, Max = 0; // numbers: the accepted range (Min == Max: none)
    bool Required = false;
    QStringList Aliases; // other headings that map to it automatically
};

const std::vector<TImportField>& ImportFields();
// -1 when no field has the key.
int ImportFieldIndex(const QString& aKey);
QString ImportTargetCaption(TImportTarget aTarget);

// Converts the file's text for a field; an empty text gives Null. On failure answers false
// with the reason (such as "\"13/45/1990\" is not a date").
bool ConvertImportValue(const TImportField& aField, const QString& aText, core::Variant& aValue, QString& aReason);

// A date in one of the forms import files use: yyyy-mm-dd, m/d/yyyy, m/d/yy (years below 30
// are 20xx), yyyymmdd, or a spreadsheet's day serial.
bool ParseImportDate(const QString& aText, core::DateTime& aDate);

} // namespace qarn::import
