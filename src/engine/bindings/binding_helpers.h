// Registration helpers the engine's libraries share on top of the binding frame: members the
// model hands out by reference, Destroy, and integer constants in a table.
#pragma once

#include "engine/retire_account.h"
#include "platform/script/script_binding.h"

#include <initializer_list>
#include <optional>
#include <unordered_map>
#include <utility>

namespace qarn::engine::bindings {

// Engine dates are TDate to scripts: plain day counts.
using Dates = script::bind::Policy<script::bind::AsDate>;

template <class T> using BareT = std::remove_cv_t<std::remove_reference_t<T>>;

// A model object as a script value; a class no library registers still reaches the script, as a
// plain object reference.
template <class T> script::Value AnyObjectValue(script::TatPascalScripter& s, T* p)
{
    if (!p)
        return script::Value::nil();
    // An account of a class of its own answers as the nearest registered account class.
    if constexpr (std::is_base_of_v<TRetireAccount, T>)
        return s.ObjectValue(static_cast<TRetireAccount*>(p));
    else if (s.ClassOfType(std::type_index(typeid(*p))) || s.ClassOfType(std::type_index(typeid(T))))
        return s.ObjectValue(p);
    else
        return s.ObjectValueOfKnown(p);
}

// RetireAccountType is class-level: on an object it answers for the object's own class; called on
// a class it gives that class's kind, or the abstract-member error for a class that has none.
template <class T> void AccountTypeMethod(script::TatClass& c, script::TatTypeKind kind, std::optional<TRetireAccountType> classKind)
{
    c.DefineMethod(
        QStringLiteral("RetireAccountType"), 0, kind, nullptr,
        [classKind](script::TatVirtualMachine& vm) {
            std::optional<TRetireAccountType> answer = classKind;
            if (auto* act = static_cast<T*>(vm.CurrentObject()))
                answer = act->RetireAccountType();
            if (!answer)
                throw script::EScriptRuntime(QStringLiteral("Abstract Error"));
            vm.ReturnOutputArg(script::Value(std::int64_t(static_cast<int>(*answer))));
        },
        true);
}

// A getter that returns a part of the object (a reference) hands it out as an object.
template <auto G> void partGet(script::TatVirtualMachine& vm)
{
    using F = script::bind::Fn<decltype(G)>;
    auto* obj = static_cast<typename F::Cls*>(vm.CurrentObject());
    auto& part = (obj->*G)();
    vm.ReturnOutputArg(AnyObjectValue(vm.Scripter(), const_cast<BareT<decltype(part)>*>(&part)));
}

template <auto G> script::TatProperty& PartProperty(script::TatClass& cls, const QString& name)
{
    using R = BareT<typename script::bind::Fn<decltype(G)>::Ret>;
    return cls.DefineProp(name, script::TatTypeKind::tkClass, &partGet<G>, nullptr, cls.Scripter().ClassOfType(std::type_index(typeid(R))));
}

// A reference handed out without a declared class: scripts see the object value alone.
template <auto G> script::TatProperty& UntypedPartProperty(script::TatClass& cls, const QString& name)
{
    return cls.DefineProp(name, script::TatTypeKind::tkVariant, &partGet<G>, nullptr);
}

// Assign of an account: it copies from another account of its kind; any other source is the
// model's own refusal.
template <class T> void AssignAccountFrom(script::TatVirtualMachine& vm)
{
    TRetireAccount* from = vm.Scripter().ObjectArg<TRetireAccount>(vm.GetInputArg(0));
    if (!from)
        throw script::EScriptRuntime(QStringLiteral("An object is expected, nil given"));
    static_cast<T*>(vm.CurrentObject())->Assign(*from);
}

// Destroy frees an object the script made; the engine refuses to free the model's own.
inline void DestroyMethod(script::TatClass& cls)
{
    cls.DefineMethod(QStringLiteral("Destroy"), 0, script::TatTypeKind::tkNone, nullptr, [](script::TatVirtualMachine& vm) {
        script::TatPascalScripter& s = vm.Scripter();
        s.FreeObject(s.ObjectValueOf(vm.CurrentObject(), vm.CurrentClass()));
    });
}

// Parts a script makes for an owner it does not own (an early-retirement part for an account):
// the part keeps a plain pointer to the owner, which may end first, so every member of the part's
// class checks that the owner of a part made so still exists. The owner holds a HostLife `Life`.
template <class Owner> class ScriptMadeParts {
public:
    static void Add(const void* aPart, Owner* aOwner) { parts()[aPart] = script::HostWatch<Owner>(aOwner); }
    static void Remove(const void* aPart) { parts().erase(aPart); }
    static void Check(const void* aPart)
    {
        auto& all = parts();
        if (auto it = all.find(aPart); it != all.end() && !it->second)
            throw script::EScriptRuntime(QStringLiteral("The object this part was made for no longer exists"));
    }

private:
    static std::unordered_map<const void*, script::HostWatch<Owner>>& parts()
    {
        thread_local std::unordered_map<const void*, script::HostWatch<Owner>> all;
        return all;
    }
};

template <class Part, class Owner> class ScriptMadePart : public Part {
public:
    explicit ScriptMadePart(Owner* aOwner) : Part(aOwner) { ScriptMadeParts<Owner>::Add(static_cast<Part*>(this), aOwner); }
    ~ScriptMadePart() { ScriptMadeParts<Owner>::Remove(static_cast<Part*>(this)); }
};

// Constructor `Create` of such a part: the script names the owner (nil is refused), and owns
// the part it gets.
template <class Part, class Owner> script::TatMethod& OwnedPartConstructor(script::TatClass& cls, const QString& argText)
{
    using Made = ScriptMadePart<Part, Owner>;
    script::TatMethod& m = script::bind::Constructor<Part, Owner*>(cls, argText);
    cls.factories.insert(1, [](script::TatVirtualMachine& vm) -> void* {
        Owner* owner = vm.Scripter().ObjectArg<Owner>(vm.GetInputArg(0));
        if (!owner)
            throw script::EScriptRuntime(QStringLiteral("An object is expected, nil given"));
        return static_cast<Part*>(new Made(owner));
    });
    cls.destroy = [](void* p) { delete static_cast<Made*>(static_cast<Part*>(p)); };
    cls.LifetimeProbe = [](script::TatPascalScripter& s) -> std::pair<script::Value, void*> {
        Part* p = new Made(nullptr);
        return {s.ObjectValueOf(p, s.ClassOfType(std::type_index(typeid(Part)))), p};
    };
    return m;
}

// The members of a class whose parts a script may make: each first checks the part's owner.
template <class Owner> script::TatMethod& OwnerChecked(script::TatMethod& m)
{
    m.Wrapper = [w = std::move(m.Wrapper)](script::TatVirtualMachine& vm) {
        ScriptMadeParts<Owner>::Check(vm.CurrentObject());
        w(vm);
    };
    return m;
}
template <class Owner> script::TatProperty& OwnerChecked(script::TatProperty& p)
{
    for (script::TatWrapper* f : {&p.Getter, &p.Setter})
        if (*f)
            *f = [w = std::move(*f)](script::TatVirtualMachine& vm) {
                ScriptMadeParts<Owner>::Check(vm.CurrentObject());
                w(vm);
            };
    return p;
}

// The ordinals of an enumeration, or any named integers, as library constants.
inline void IntegerConstants(script::TatClass& own, std::initializer_list<std::pair<const char*, int>> items)
{
    for (const auto& [name, value] : items)
        own.AddConstant(QString::fromLatin1(name), script::Value(std::int64_t(value)));
}

// Names value..value+n-1 as prefix+number (sswep20 .. sswep30).
inline void NumberedConstants(script::TatClass& own, const char* prefix, int first, int last)
{
    for (int i = first; i <= last; ++i)
        own.AddConstant(QString::fromLatin1(prefix) + QString::number(i), script::Value(std::int64_t(i)));
}

} // namespace qarn::engine::bindings
