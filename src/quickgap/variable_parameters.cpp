#include "quickgap/variable_parameters.h"

#include "core/number_text.h"

namespace qarn::quickgap {

namespace {

const QChar kTagApostrophe(0x2019);

bool isVariableParamName(const TVariableParameter& p, const char* aName)
{
    return p.Param().compare(QLatin1String(aName), Qt::CaseInsensitive) == 0;
}

bool isPossessiveParam(const TVariableParameter& p)
{
    return isVariableParamName(p, "'s") || p.Param().compare(QString(kTagApostrophe) + QLatin1Char('s'), Qt::CaseInsensitive) == 0;
}

} // namespace

QString TVariableParameters::Parse(const QString& aText)
{
    Clear();
    QString name = aText;
    int from = 0;
    while (true) {
        const int open = name.indexOf(QLatin1Char('<'), from);
        if (open < 0)
            break;
        const int close = name.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            break;
        const QString param = name.mid(open + 1, close - open - 1);
        Add(open == 0 ? TVariablePos::vpBefore : TVariablePos::vpAfter, param);
        name.remove(open, close - open + 1);
        // Modifiers standing one after the other at the start all count as before the name.
        from = open;
    }
    return name;
}

TVariableParameter& TVariableParameters::Add(TVariablePos aPos, const QString& aParam)
{
    const int colon = aParam.indexOf(QLatin1Char(':'));
    QString name = aParam;
    int value = 0;
    if (colon >= 1) {
        name = aParam.left(colon);
        bool ok = false;
        value = aParam.mid(colon + 1).trimmed().toInt(&ok);
        if (!ok)
            value = -1;
    }
    items_.push_back(std::make_unique<TVariableParameter>(aPos, name, value));
    return *items_.back();
}

QString TVariableParameters::AddParams(const QString& aText) const
{
    QString result = aText;
    for (int i = Count() - 1; i >= 0; --i) {
        const TVariableParameter& p = Items(i);
        QString addition;
        if (isPossessiveParam(p)) {
            if (aText.isEmpty())
                continue;
            addition = aText.endsWith(QLatin1Char('s'), Qt::CaseInsensitive) ? QString(kTagApostrophe)
                                                                             : QString(kTagApostrophe) + QLatin1Char('s');
        } else if (isVariableParamName(p, "a")) {
            const QChar first = aText.isEmpty() ? QChar() : aText.at(0).toLower();
            addition = QStringLiteral("aeiouy").contains(first) && !first.isNull() ? QStringLiteral("an ") : QStringLiteral("a ");
        } else {
            continue;
        }
        result = p.Position() == TVariablePos::vpBefore ? addition + result : result + addition;
    }
    return result;
}

void TVariableParameters::FormattedPercent(int aNumDecimals, QString& aText, double aPercent)
{
    const int decimals = GetDecimals(aNumDecimals);
    // A decimals modifier that is not a whole number (or negative) falls back to the default.
    aText = core::TrimmedPercent(aPercent, decimals < 0 ? aNumDecimals : decimals);
    const int article = IndexOfParam(QStringLiteral("a"));
    if (article < 0)
        return;
    const bool an = (aPercent >= 11 && aPercent < 12) || (aPercent >= 18 && aPercent < 19) || aText.startsWith(QLatin1Char('8'));
    const QString addition = an ? QStringLiteral("an ") : QStringLiteral("a ");
    aText = addition + aText;
    items_.erase(items_.begin() + article);
}

int TVariableParameters::GetDecimals(int aDefault) const
{
    const int i = IndexOfParam(QStringLiteral("d"));
    return i < 0 ? aDefault : Items(i).Value();
}

int TVariableParameters::IndexOfParam(const QString& aName) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Items(i).Param().compare(aName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace qarn::quickgap
