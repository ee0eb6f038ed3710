// Binding of model members through small lambdas over the model object, for members that the
// member-pointer tables cannot name (overloaded getters, sub-objects held by reference, lists
// addressed by position). Values cross with the binding frame's conversions; a call on a nil
// object or with a nil object where the model needs one ends in a run-time error of the script.
#pragma once

#include "core/contrib_tiers.h"
#include "core/integer_list.h"
#include "platform/script/script_binding.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>

// An integer list reaches scripts only as a member of a model object (an axis's values, the
// paychecks without a deposit), whose end reports it.
namespace qarn::script {
template <> struct HostLifetimeReported<core::TIntegerList> : std::true_type {};
// So is a list of contribution tiers (a matching contribution's).
template <> struct HostLifetimeReported<core::TContribTiers> : std::true_type {};
} // namespace qarn::script

namespace qarn::scripting::mb {

using script::TatClass;
using script::TatMethod;
using script::TatProperty;
using script::TatTypeKind;
using script::TatVirtualMachine;
using script::Value;
using script::bind::DefaultPolicy;
using script::bind::Plain;

template <class F> struct Traits : Traits<decltype(&F::operator())> {};
template <class L, class R, class... A> struct Traits<R (L::*)(A...) const> {
    using Ret = R;
    using Args = std::tuple<A...>;
};

template <class R, class... A> struct Traits<R (*)(A...)> {
    using Ret = R;
    using Args = std::tuple<A...>;
};

template <class T> constexpr bool isObjectPtr = std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>;

template <class T> using Bare = std::remove_cv_t<std::remove_pointer_t<T>>;

template <class R, class P> constexpr TatTypeKind kindOf()
{
    if constexpr (std::is_void_v<R>)
        return TatTypeKind::tkNone;
    else if constexpr (isObjectPtr<Plain<R>>)
        return TatTypeKind::tkClass;
    else
        return P::template conv<Plain<R>>::kind;
}

template <class R> const TatClass* classOf(TatClass& cls)
{
    if constexpr (isObjectPtr<Plain<R>>)
        return cls.Scripter().ClassOfType(std::type_index(typeid(Bare<Plain<R>>)));
    else
        return nullptr;
}

template <class P, class R> Value toScript(TatVirtualMachine& vm, R&& r)
{
    using V = Plain<R>;
    if constexpr (isObjectPtr<V>)
        return vm.Scripter().ObjectValue(const_cast<Bare<V>*>(r));
    else
        return P::template conv<V>::to(vm, r);
}

template <class P, class A> Plain<A> fromScript(TatVirtualMachine& vm, const Value& v)
{
    using V = Plain<A>;
    if constexpr (isObjectPtr<V>)
        return vm.Scripter().template ObjectArg<Bare<V>>(v);
    else
        return P::template conv<V>::from(vm, v);
}

template <class T> T* self(TatVirtualMachine& vm)
{
    auto* p = static_cast<T*>(vm.CurrentObject());
    if (!p)
        throw script::EScriptRuntime(QStringLiteral("Access violation: the object is nil"));
    return p;
}

// The object a model member needs, refused when the script passed nil.
template <class T> T& need(T* p)
{
    if (!p)
        throw script::EScriptRuntime(QStringLiteral("Access violation: the object is nil"));
    return *p;
}

// Calls f(self, args...) with the script's arguments (or indexes), answers its result and
// writes by-reference arguments back.
template <class T, class P, class F, class... A, std::size_t... I>
void callWith(TatVirtualMachine& vm, const F& f, std::tuple<T*, A...>*, std::index_sequence<I...>, bool fromIndexes)
{
    auto get = [&](int i) -> const Value& { return fromIndexes ? vm.GetArrayIndex(i) : vm.GetInputArg(i); };
    (void)get;
    std::tuple<Plain<A>...> locals{fromScript<P, A>(vm, get(static_cast<int>(I)))...};
    T* obj = self<T>(vm);
    using R = std::invoke_result_t<F, T*, A...>;
    if constexpr (std::is_void_v<R>)
        f(obj, std::get<I>(locals)...);
    else
        vm.ReturnOutputArg(toScript<P>(vm, f(obj, std::get<I>(locals)...)));
    auto back = [&](auto idx, auto& local) {
        using Arg = std::tuple_element_t<decltype(idx)::value, std::tuple<A...>>;
        if constexpr (script::bind::isOutRef<Arg>)
            vm.SetInputArg(static_cast<int>(decltype(idx)::value), toScript<P>(vm, local));
    };
    (back(std::integral_constant<std::size_t, I>{}, std::get<I>(locals)), ...);
    (void)back;
}

template <class P, class F, class... A, std::size_t... I>
void callStatic(TatVirtualMachine& vm, const F& f, std::tuple<A...>*, std::index_sequence<I...>)
{
    std::tuple<Plain<A>...> locals{fromScript<P, A>(vm, vm.GetInputArg(static_cast<int>(I)))...};
    using R = std::invoke_result_t<F, A...>;
    if constexpr (std::is_void_v<R>)
        f(std::get<I>(locals)...);
    else
        vm.ReturnOutputArg(toScript<P>(vm, f(std::get<I>(locals)...)));
}

template <class Tuple> struct ArgCount;
template <class T, class... A> struct ArgCount<std::tuple<T, A...>> {
    static constexpr int rest = sizeof...(A);
    static std::vector<int> refs()
    {
        std::vector<int> out;
        int i = 0;
        ((script::bind::isOutRef<A> ? out.push_back(i++) : void(i++)), ...);
        return out;
    }
};

// A method f(self, args...).
template <class T, class P = DefaultPolicy, class F> TatMethod& Meth(TatClass& cls, const QString& name, const QString& argText, F f)
{
    using Args = typename Traits<F>::Args;
    using R = typename Traits<F>::Ret;
    constexpr int n = ArgCount<Args>::rest;
    TatMethod& m = cls.DefineMethod(
        name, n, kindOf<R, P>(), classOf<R>(cls),
        [f](TatVirtualMachine& vm) { callWith<T, P>(vm, f, static_cast<Args*>(nullptr), std::make_index_sequence<n>{}, false); }, false,
        script::bind::countDefaults(argText), argText);
    auto refs = ArgCount<Args>::refs();
    if (!refs.empty()) {
        m.VarArgs.assign(static_cast<std::size_t>(n), false);
        for (int r : refs)
            m.VarArgs[static_cast<std::size_t>(r)] = true;
    }
    return m;
}

// A class method (or a library's global function) f(args...).
template <class P = DefaultPolicy, class F> TatMethod& ClassMeth(TatClass& cls, const QString& name, const QString& argText, F f)
{
    using Args = typename Traits<F>::Args;
    using R = typename Traits<F>::Ret;
    constexpr int n = static_cast<int>(std::tuple_size_v<Args>);
    return cls.DefineMethod(
        name, n, kindOf<R, P>(), classOf<R>(cls),
        [f](TatVirtualMachine& vm) { callStatic<P>(vm, f, static_cast<Args*>(nullptr), std::make_index_sequence<n>{}); }, true,
        script::bind::countDefaults(argText), argText);
}

// A property read by g(self, indexes...) and, when given, written by s(self, indexes..., value).
template <class T, class P = DefaultPolicy, class G> TatProperty& Get(TatClass& cls, const QString& name, G g)
{
    using Args = typename Traits<G>::Args;
    using R = typename Traits<G>::Ret;
    constexpr int n = ArgCount<Args>::rest;
    return cls.DefineProp(
        name, kindOf<R, P>(),
        [g](TatVirtualMachine& vm) { callWith<T, P>(vm, g, static_cast<Args*>(nullptr), std::make_index_sequence<n>{}, true); }, nullptr,
        classOf<R>(cls), false, n);
}

template <class P, class T, class S, class... A, std::size_t... I>
void setWith(TatVirtualMachine& vm, const S& s, std::tuple<T*, A...>*, std::index_sequence<I...>)
{
    constexpr std::size_t n = sizeof...(A);
    auto get = [&](std::size_t i) -> const Value& { return i + 1 == n ? vm.GetInputArg(0) : vm.GetArrayIndex(static_cast<int>(i)); };
    std::tuple<Plain<A>...> locals{fromScript<P, A>(vm, get(I))...};
    s(self<T>(vm), std::get<I>(locals)...);
}

template <class T, class P = DefaultPolicy, class G, class S> TatProperty& GetSet(TatClass& cls, const QString& name, G g, S s)
{
    TatProperty& p = Get<T, P>(cls, name, g);
    using SArgs = typename Traits<S>::Args;
    constexpr std::size_t n = std::tuple_size_v<SArgs> - 1;
    p.Setter = [s](TatVirtualMachine& vm) { setWith<P>(vm, s, static_cast<SArgs*>(nullptr), std::make_index_sequence<n>{}); };
    return p;
}

// A read-write property over a data member of the model object.
template <auto M, class P = DefaultPolicy> TatProperty& Field(TatClass& cls, const QString& name)
{
    return script::bind::Property<M, M, P>(cls, name);
}

// A read-only property over a data member.
template <auto M, class P = DefaultPolicy> TatProperty& ReadField(TatClass& cls, const QString& name)
{
    return script::bind::Property<M, nullptr, P>(cls, name);
}

// Copies another object of the class into this one (the model's Assign by reference).
template <class T> TatMethod& AssignFrom(TatClass& cls, const QString& argText)
{
    return Meth<T>(cls, QStringLiteral("Assign"), argText, [](T* o, T* other) { o->Assign(need(other)); });
}

// Frees an object the script made; the model's own objects are refused by the engine.
inline TatMethod& Destroy(TatClass& cls)
{
    return cls.DefineMethod("Destroy", 0, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine& vm) {
        auto& s = vm.Scripter();
        s.FreeObject(s.ObjectValueOf(vm.CurrentObject(), vm.CurrentClass()));
    });
}

// A class of another library that members here refer to (its library adds the members).
template <class T> TatClass& Known(script::TatPascalScripter& s, const QString& name) { return s.DefineClass<T>(name); }

} // namespace qarn::scripting::mb

namespace qarn::scripting::mb {

// Hands a new model object to the script, which owns it from then on; typed by its own class.
template <class T> Value Owned(script::TatPascalScripter& s, std::unique_ptr<T> p)
{
    if (!p)
        return Value::nil();
    const TatClass* cls = nullptr;
    void* raw = p.get();
    if constexpr (std::is_polymorphic_v<T>) {
        cls = s.ClassOfType(std::type_index(typeid(*p)));
        raw = dynamic_cast<void*>(p.get());
    }
    if (!cls)
        cls = s.ClassOfType(std::type_index(typeid(T)));
    if (!cls)
        throw script::EScriptRuntime(QStringLiteral("Class %1 is not registered").arg(QString::fromUtf8(typeid(T).name())));
    p.release();
    return s.ObjectValueOf(raw, cls, true);
}

} // namespace qarn::scripting::mb
