// Registration of the test host library as a declarative table.
#include "support/test_host_library.h"

#include "platform/script/script_binding.h"

namespace qarn::script::testing {

int TPerson::destroyed = 0;

namespace {
double Twice(double v) { return v * 2; }
bind::TDate HireDay() { return bind::TDate(core::DateTime(45000.0)); }
QString Greeting(const QString& name, const QString& greeting) { return greeting + QStringLiteral(", ") + name; }
} // namespace

void TatTestPeopleLibrary::Init()
{
    using namespace bind;
    auto& s = Scripter();
    TatClass& person = s.DefineClass<TPerson>(QStringLiteral("TPerson"));
    Constructor<TPerson>(person);
    Method<&TPerson::RaiseBy>(person, QStringLiteral("RaiseBy"), QStringLiteral("aPct: double; aRound: boolean = false"));
    Method<&TPerson::GetAgeParts>(person, QStringLiteral("GetAgeParts"), QStringLiteral("var aYears: integer; var aMonths: integer"));
    Method<&TPerson::AddAll>(person, QStringLiteral("AddAll"), QStringLiteral("a: integer; b: integer"));
    Method<&TPerson::Describe>(person, QStringLiteral("Describe"));
    Method<&TPerson::Kind>(person, QStringLiteral("Kind"));
    Property<&TPerson::Name, &TPerson::SetName>(person, QStringLiteral("Name"));
    Property<&TPerson::Age>(person, QStringLiteral("Age"));
    Property<&TPerson::Salary, &TPerson::SetSalary>(person, QStringLiteral("Salary"));
    Property<&TPerson::BirthDate, &TPerson::SetBirthDate>(person, QStringLiteral("BirthDate"));
    Property<&TPerson::Spouse, &TPerson::SetSpouse>(person, QStringLiteral("Spouse"));
    Property<&TPerson::Level, &TPerson::SetLevel>(person, QStringLiteral("Level"));
    WriteOnlyProperty<&TPerson::SetLevel>(person, QStringLiteral("SecretLevel"));
    TatProperty& kids = Property<&TPerson::Children, &TPerson::SetChildren>(person, QStringLiteral("Children"));
    Default(person, kids);
    Property<&TPerson::Grid>(person, QStringLiteral("Grid"));
    Property<&TPerson::WorkDays, &TPerson::SetWorkDays>(person, QStringLiteral("WorkDays"));
    Method<&TPerson::WorksOn>(person, QStringLiteral("WorksOn"), QStringLiteral("aDays: TWorkDays"));
    // One host type, two script forms: the birth day as a TDate, the salary as a Double.
    Property<&TPerson::BirthDate, &TPerson::SetBirthDate, Policy<AsDate>>(person, QStringLiteral("BirthDay"));
    Property<&TPerson::Salary, &TPerson::SetSalary, Policy<AsDouble>>(person, QStringLiteral("SalaryAmount"));
    Method<&TPerson::RaiseSalary, Policy<AsDouble>>(person, QStringLiteral("RaiseSalary"), QStringLiteral("aBy: double"));

    TatClass& emp = s.DefineClass<TEmployee, TPerson>(QStringLiteral("TEmployee"), QStringLiteral("TPerson"));
    Constructible<TEmployee>(emp);
    Constructor<TEmployee, QString>(emp, QStringLiteral("aName: string"));
    Property<&TEmployee::Employer>(emp, QStringLiteral("Employer"));

    TatClass& contractor = s.DefineClass<TContractor, TPerson>(QStringLiteral("TContractor"), QStringLiteral("TPerson"));
    Constructible<TContractor>(contractor);

    TatClass& list = s.DefineClass<TPersonList>(QStringLiteral("TPersonList"));
    Property<&TPersonList::Count>(list, QStringLiteral("Count"));
    Default(list, Property<&TPersonList::Item>(list, QStringLiteral("Items")));
    Method<&TPersonList::Add>(list, QStringLiteral("Add"), QStringLiteral("aPerson: TPerson")).Adopts({0});

    Function<&Twice>(s, LibraryName(), QStringLiteral("Twice"), QStringLiteral("aValue: double"));
    Function<&HireDay>(s, LibraryName(), QStringLiteral("HireDay"));
    Function<&Greeting>(s, LibraryName(), QStringLiteral("Greeting"), QStringLiteral("aName: string; aGreeting: string = 'Hello'"));
    s.LibraryClass(LibraryName()).AddConstant(QStringLiteral("tpMaxAge"), Value(std::int64_t(120)));
    s.LibraryClass(LibraryName()).AddConstant(QStringLiteral("tpTitle"), Value(QStringLiteral("People")));
}

void RegisterTestPeopleLibrary() { TatLibraryList::Instance().Register(LibraryClassOf<TatTestPeopleLibrary>()); }

} // namespace qarn::script::testing
