// Reads a date as advisers type it into a date field: the field's own display form, or its
// short forms with one- or two-digit parts ("1/15/62", "011562").
#pragma once

#include <QDate>
#include <QString>

namespace qarn::core {

// The date typed, or an invalid date when the text is no date in any of the forms. A two-digit
// year falls within 80 years before today's year and 19 after it, unless only another century
// puts the date within [min, max].
QDate ParseTypedDate(const QString& text, const QString& displayFormat, const QDate& min, const QDate& max, const QDate& today);

// The short form a date field reads besides its display form, for messages ("M/D/YY").
QString ShortTypedForm(const QString& displayFormat);

} // namespace qarn::core
