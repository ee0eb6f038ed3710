// An owning list of floating values with a duplicate rule, optional sorting, tolerant search
// and the comma texts that settings store.
#pragma once

#include "core/owned_value_list.h"

#include <QString>

#include <span>

namespace qarn::core {

class TIntegerList;

class TDoubleClass {
public:
    explicit TDoubleClass(double aValue = 0.0) : FValue(aValue) {}
    double Value() const { return FValue; }
    void SetValue(double aValue) { FValue = aValue; }

private:
    double FValue;
};

inline double DoubleNumber(double v) { return v; }

class TDoubleList : public OwnedValueList<TDoubleClass, double, &TDoubleClass::Value, &DoubleNumber> {
public:
    explicit TDoubleList(bool aSorted = false) : OwnedValueList(aSorted) {}

    void Clear() { FItems.clear(); }
    // The duplicate rule applies: ignore returns the present index, error raises EListError.
    int Add(std::unique_ptr<TDoubleClass> aValue);
    int Add(double aValue);
    // A new item of value 0 (or the present one when ignored as a duplicate).
    TDoubleClass* Add();
    void Add(std::span<const double> aValues);
    void Insert(int aIdx, double aValue);
    void Assign(const TDoubleList& aList);
    void Assign(const TIntegerList& aList);
    void AssignFromArray(std::span<const double> aArray);
    double Sum() const;
    double Total() const { return Sum(); }
    // Comma text of the string list (quotes respected); a bad part raises EConvertError.
    void SetCommaText(const QString& aValue);
    // Empty format: TrimmedValue(value, 4) each; joined by ",".
    QString GetCommaText(const QString& aFormat = QString()) const;
    QString TrimmedCommaText(int aDecimalCount) const;
};

} // namespace qarn::core
