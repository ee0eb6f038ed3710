// The modifiers of a text tag ("%<a>InflationRate<d:1>%"): the parsed list, the possessive and
// article additions, and the percentage text that honours the decimals and article modifiers.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace qarn::quickgap {

enum class TVariablePos { vpBefore, vpAfter };

class TVariableParameter {
public:
    TVariableParameter(TVariablePos aPos, const QString& aParam, int aValue) : FParam(aParam), FPosition(aPos), FValue(aValue) {}
    const QString& Param() const { return FParam; }
    TVariablePos Position() const { return FPosition; }
    int Value() const { return FValue; }

private:
    QString FParam;
    TVariablePos FPosition;
    int FValue;
};

class TVariableParameters {
public:
    // Clears the list, takes every "<...>" modifier out of the tag's inner text and answers the
    // bare tag name. An unclosed "<" ends the parsing and stays in the name.
    QString Parse(const QString& aText);
    // "d:2" gives Param "d" and Value 2 (-1 when the number is not whole); a text without a ":"
    // after its first character is a name with Value 0.
    TVariableParameter& Add(TVariablePos aPos, const QString& aParam);
    // The value with its possessive and article modifiers applied.
    QString AddParams(const QString& aText) const;
    // The percent (in percent units) trimmed to the "d" modifier's decimals (else aNumDecimals),
    // with "a "/"an " chosen by the number when an "a" modifier is present; that modifier is then
    // used up.
    void FormattedPercent(int aNumDecimals, QString& aText, double aPercent);
    int GetDecimals(int aDefault) const;
    int IndexOfParam(const QString& aName) const;

    int Count() const { return static_cast<int>(items_.size()); }
    const TVariableParameter& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TVariableParameter>> items_;
};

} // namespace qarn::quickgap
