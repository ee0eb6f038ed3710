// A small host library for the engine tests: people with plain, read-only, money, date,
// indexed and default properties, a descendant class with constructors and a class method.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "platform/script/script_library.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace qarn::script::testing {

// Days of the week as a host bit set (bit n for day n, Monday first).
class TWorkDays {
public:
    static TWorkDays FromBits(std::uint64_t bits)
    {
        TWorkDays d;
        d.bits_ = bits & 0x7f;
        return d;
    }
    std::uint64_t Bits() const { return bits_; }

private:
    std::uint64_t bits_ = 0;
};

class TPerson {
public:
    TPerson() = default;
    explicit TPerson(const QString& name) : name_(name) {}
    virtual ~TPerson() { ++destroyed; }
    static int destroyed;

    QString Name() const { return name_; }
    void SetName(const QString& n) { name_ = n; }
    int Age() const { return age; }
    core::Money Salary() const { return salary; }
    void SetSalary(core::Money m) { salary = m; }
    core::DateTime BirthDate() const { return birth; }
    void SetBirthDate(core::DateTime d) { birth = d; }
    TPerson* Spouse() const { return spouse; }
    void SetSpouse(TPerson* p) { spouse = p; }
    int Children(int i) const { return i >= 0 && i < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(i)] : -1; }
    void SetChildren(int i, int v)
    {
        if (i >= 0 && i < static_cast<int>(children.size()))
            children[static_cast<std::size_t>(i)] = v;
    }
    double Grid(int x, int y) const { return x * 10.0 + y; }
    int Level() const { return level; }
    void SetLevel(int v) { level = v; }
    double RaiseBy(double pct, bool round)
    {
        double r = salary.toDouble() * (1 + pct / 100);
        return round ? static_cast<double>(static_cast<long long>(r + 0.5)) : r;
    }
    void GetAgeParts(int& years, int& months) const
    {
        years = age / 12;
        months = age % 12;
    }
    int AddAll(int a, int b) const { return a + b; }
    core::Money RaiseSalary(core::Money by)
    {
        salary = salary + by;
        return salary;
    }
    virtual QString Describe() const { return QStringLiteral("person ") + name_; }
    static QString Kind() { return QStringLiteral("person"); }

    TWorkDays WorkDays() const { return workDays; }
    void SetWorkDays(TWorkDays d) { workDays = d; }
    bool WorksOn(TWorkDays d) const { return (workDays.Bits() & d.Bits()) == d.Bits(); }
    int age = 0;
    int level = 0;
    TWorkDays workDays;
    core::Money salary;
    core::DateTime birth;
    TPerson* spouse = nullptr;
    std::vector<int> children;
    QString name_;
};

class TEmployee : public TPerson {
public:
    using TPerson::TPerson;
    QString Describe() const override { return QStringLiteral("employee ") + Name(); }
    QString Employer() const { return employer; }
    QString employer = QStringLiteral("Acme");
};

class TContractor : public TPerson {
public:
    QString Describe() const override { return QStringLiteral("contractor ") + Name(); }
};

class TPersonList {
public:
    std::vector<TPerson*> items;
    int Count() const { return static_cast<int>(items.size()); }
    TPerson* Item(int i) const { return items.at(static_cast<std::size_t>(i)); }
    void Add(TPerson* p)
    {
        items.push_back(p);
        owned.emplace_back(p);
    }
    std::vector<std::unique_ptr<TPerson>> owned;
};

class TatTestPeopleLibrary : public TatScripterLibrary {
public:
    using TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("TestPeople"); }
    void Init() override;
};

void RegisterTestPeopleLibrary();

} // namespace qarn::script::testing
