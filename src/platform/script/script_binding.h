// Declarative binding of host classes: wrappers generated from member pointers, with the value
// conversions of the binding frame (rounding integers, exact money, checked object handles).
// A model library lists its members in a table of these calls; no wrapper is written by hand.
#pragma once

#include "platform/script/script_engine.h"

#include <tuple>
#include <type_traits>
#include <utility>

namespace qarn::script::bind {

// ---- conversions ----

template <class T, class Enable = void> struct Conv;

template <class T> struct Conv<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr TatTypeKind kind = TatTypeKind::tkInteger;
    // Stored in the host type's width without a range check, as the model expects.
    static T from(TatVirtualMachine&, const Value& v) { return static_cast<T>(v.toInt()); }
    static Value to(TatVirtualMachine&, T x) { return Value(static_cast<std::int64_t>(x)); }
};

template <class T> struct Conv<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr TatTypeKind kind = TatTypeKind::tkEnumeration;
    static T from(TatVirtualMachine&, const Value& v) { return static_cast<T>(v.toInt()); }
    static Value to(TatVirtualMachine&, T x) { return Value(static_cast<std::int64_t>(x)); }
};

template <> struct Conv<bool> {
    static constexpr TatTypeKind kind = TatTypeKind::tkVariant;
    static bool from(TatVirtualMachine&, const Value& v) { return v.toBool(); }
    static Value to(TatVirtualMachine&, bool x) { return Value(x); }
};

template <class T> struct Conv<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr TatTypeKind kind = TatTypeKind::tkVariant;
    static T from(TatVirtualMachine&, const Value& v) { return static_cast<T>(v.toDouble()); }
    static Value to(TatVirtualMachine&, T x) { return Value(static_cast<double>(x)); }
};

template <> struct Conv<core::Money> {
    static constexpr TatTypeKind kind = TatTypeKind::tkVariant;
    static core::Money from(TatVirtualMachine&, const Value& v) { return v.toCurrency(); }
    static Value to(TatVirtualMachine&, core::Money x) { return Value(x); }
};

// TDateTime: a date value.
template <> struct Conv<core::DateTime> {
    static constexpr TatTypeKind kind = TatTypeKind::tkVariant;
    static core::DateTime from(TatVirtualMachine&, const Value& v) { return core::DateTime(v.toDouble()); }
    static Value to(TatVirtualMachine&, core::DateTime x) { return Value(x); }
};

// TDate: the same day count handed over as a plain floating value.
struct TDate {
    core::DateTime date;
    TDate() = default;
    TDate(core::DateTime d) : date(d) {}
    operator core::DateTime() const { return date; }
};
template <> struct Conv<TDate> {
    static constexpr TatTypeKind kind = TatTypeKind::tkVariant;
    static TDate from(TatVirtualMachine&, const Value& v) { return TDate(core::DateTime(v.toDouble())); }
    static Value to(TatVirtualMachine&, TDate x) { return Value(x.date.serial()); }
};

template <> struct Conv<QString> {
    static constexpr TatTypeKind kind = TatTypeKind::tkVariant;
    static QString from(TatVirtualMachine&, const Value& v) { return v.toString(); }
    static Value to(TatVirtualMachine&, const QString& x) { return Value(x); }
};

template <> struct Conv<core::Variant> {
    static constexpr TatTypeKind kind = TatTypeKind::tkVariant;
    static core::Variant from(TatVirtualMachine&, const Value& v) { return v.toVariant(); }
    static Value to(TatVirtualMachine&, const core::Variant& x) { return Value::fromVariant(x); }
};

template <> struct Conv<Value> {
    static constexpr TatTypeKind kind = TatTypeKind::tkVariant;
    static Value from(TatVirtualMachine&, const Value& v) { return v; }
    static Value to(TatVirtualMachine&, const Value& x) { return x; }
};

template <class T> struct Conv<T*, std::enable_if_t<std::is_class_v<T>>> {
    static constexpr TatTypeKind kind = TatTypeKind::tkClass;
    static T* from(TatVirtualMachine& vm, const Value& v) { return vm.Scripter().template ObjectArg<T>(v); }
    static Value to(TatVirtualMachine& vm, T* x) { return vm.Scripter().ObjectValue(x); }
};

// A window's control: typed by its Controls class, its handles ending when it is freed.
template <> struct Conv<QObject*> {
    static constexpr TatTypeKind kind = TatTypeKind::tkClass;
    static QObject* from(TatVirtualMachine& vm, const Value& v) { return vm.Scripter().ObjectArg<QObject>(v); }
    static Value to(TatVirtualMachine& vm, QObject* x) { return vm.Scripter().ComponentValue(x); }
};

template <class T> using Plain = std::remove_cv_t<std::remove_reference_t<T>>;

// A Pascal set of an enumeration on the host side: a type with Bits() and a static FromBits(bits)
// (bit n for ordinal n). Scripts see the same bit pattern their set values convert to.
template <class T, class = void> struct IsBitSet : std::false_type {};
template <class T>
struct IsBitSet<T, std::void_t<decltype(T::FromBits(std::uint64_t{})), decltype(std::declval<const T&>().Bits())>> : std::true_type {};

template <class T> struct Conv<T, std::enable_if_t<IsBitSet<T>::value>> {
    static constexpr TatTypeKind kind = TatTypeKind::tkInteger;
    static T from(TatVirtualMachine&, const Value& v) { return T::FromBits(static_cast<std::uint64_t>(v.toInt())); }
    static Value to(TatVirtualMachine&, const T& x) { return Value(static_cast<std::int64_t>(x.Bits())); }
};

// ---- per-member conversion policies ----
// A member may hand one host type over in another script form than the type's own conversion:
// a policy names the host type (Host) and converts it (kind, from, to). Members list theirs in
// Policy<...>; every argument, result or property value of a listed host type takes it.

// core::DateTime as TDate: the plain day count, as the member's script declaration says.
struct AsDate {
    using Host = core::DateTime;
    static constexpr TatTypeKind kind = TatTypeKind::tkVariant;
    static core::DateTime from(TatVirtualMachine&, const Value& v) { return core::DateTime(v.toDouble()); }
    static Value to(TatVirtualMachine&, core::DateTime x) { return Value(x.serial()); }
};

// Money as Double: the amount as a floating value; stored back rounded to the money's precision.
struct AsDouble {
    using Host = core::Money;
    static constexpr TatTypeKind kind = TatTypeKind::tkVariant;
    static core::Money from(TatVirtualMachine&, const Value& v) { return core::Money::fromDouble(v.toDouble()); }
    static Value to(TatVirtualMachine&, core::Money x) { return Value(x.toDouble()); }
};

template <class... Ps> struct Policy {
    template <class T> using conv = Conv<T>;
};
template <class P, class... Ps> struct Policy<P, Ps...> {
    template <class T> using conv = std::conditional_t<std::is_same_v<T, typename P::Host>, P, typename Policy<Ps...>::template conv<T>>;
};
using DefaultPolicy = Policy<>;

template <class T> constexpr bool isOutRef = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;

template <class R, class P = DefaultPolicy> constexpr TatTypeKind resultKind()
{
    if constexpr (std::is_void_v<R>)
        return TatTypeKind::tkNone;
    else
        return P::template conv<Plain<R>>::kind;
}

// ---- callable traits ----

template <class F> struct Fn;
template <class R, class C, class... A> struct Fn<R (C::*)(A...)> {
    using Ret = R;
    using Cls = C;
    using Args = std::tuple<A...>;
    static constexpr bool member = true;
};
template <class R, class C, class... A> struct Fn<R (C::*)(A...) const> {
    using Ret = R;
    using Cls = C;
    using Args = std::tuple<A...>;
    static constexpr bool member = true;
};
template <class R, class C, class... A> struct Fn<R (C::*)(A...) noexcept> : Fn<R (C::*)(A...)> {};
template <class R, class C, class... A> struct Fn<R (C::*)(A...) const noexcept> : Fn<R (C::*)(A...) const> {};
template <class R, class... A> struct Fn<R (*)(A...)> {
    using Ret = R;
    using Cls = void;
    using Args = std::tuple<A...>;
    static constexpr bool member = false;
};
template <class R, class... A> struct Fn<R (*)(A...) noexcept> : Fn<R (*)(A...)> {};

// A model object taken by reference (const T& or T&) travels as an object value; the callee
// works on the object itself, so nothing is written back. nil raises.
template <class T, class = void> struct HasConv : std::false_type {};
template <class T> struct HasConv<T, std::void_t<decltype(Conv<T>::kind)>> : std::true_type {};
template <class A> constexpr bool isObjectRef = std::is_reference_v<A> && std::is_class_v<Plain<A>> && !HasConv<Plain<A>>::value;

template <class T> struct ObjRef {
    T* ptr;
    operator T&() const { return *ptr; }
    ~ObjRef() {} // not a record: keeps the record conversion away
};
template <class T> struct Conv<ObjRef<T>> {
    static constexpr TatTypeKind kind = TatTypeKind::tkClass;
    static ObjRef<T> from(TatVirtualMachine& vm, const Value& v)
    {
        T* p = vm.Scripter().template ObjectArg<T>(v);
        if (!p)
            throw EScriptRuntime(QStringLiteral("An object is expected, nil given"));
        return ObjRef<T>{p};
    }
};
template <class A> using Local = std::conditional_t<isObjectRef<A>, ObjRef<Plain<A>>, Plain<A>>;

template <class Tuple> struct ArgInfo;
template <class... A> struct ArgInfo<std::tuple<A...>> {
    static constexpr int count = sizeof...(A);
    static std::vector<int> refs()
    {
        std::vector<int> out;
        int i = 0;
        ((isOutRef<A> && !isObjectRef<A> ? out.push_back(i++) : void(i++)), ...);
        return out;
    }
};

// Stores a by-reference argument back; only those need the conversion back to a script value
// (a const object argument has none).
template <class A, class P> void writeBack(TatVirtualMachine& vm, int pos, Local<A>& local)
{
    if constexpr (isOutRef<A> && !isObjectRef<A>)
        vm.SetInputArg(pos, P::template conv<Plain<A>>::to(vm, local));
    else
        (void)vm, (void)pos, (void)local;
}

// Calls F with arguments [first, first + n) of the call converted to their host types; by-
// reference arguments are written back.
template <auto F, class P, class Obj, class... A, std::size_t... I>
void invoke(TatVirtualMachine& vm, Obj* obj, std::tuple<A...>*, std::index_sequence<I...>, int first, bool fromIndexes)
{
    auto get = [&](int i) -> const Value& { return fromIndexes ? vm.GetArrayIndex(i) : vm.GetInputArg(i); };
    (void)get;
    std::tuple<Local<A>...> locals{P::template conv<Local<A>>::from(vm, get(first + static_cast<int>(I)))...};
    using R = typename Fn<decltype(F)>::Ret;
    using RC = typename P::template conv<Plain<R>>;
    if constexpr (std::is_void_v<R>) {
        if constexpr (Fn<decltype(F)>::member)
            (obj->*F)(std::get<I>(locals)...);
        else
            F(std::get<I>(locals)...);
    } else {
        if constexpr (Fn<decltype(F)>::member)
            vm.ReturnOutputArg(RC::to(vm, (obj->*F)(std::get<I>(locals)...)));
        else
            vm.ReturnOutputArg(RC::to(vm, F(std::get<I>(locals)...)));
    }
    (writeBack<A, P>(vm, first + static_cast<int>(I), std::get<I>(locals)), ...);
}

template <auto F, class P = DefaultPolicy> void callAll(TatVirtualMachine& vm)
{
    using T = Fn<decltype(F)>;
    using Args = typename T::Args;
    constexpr std::size_t n = std::tuple_size_v<Args>;
    if constexpr (T::member) {
        auto* obj = static_cast<typename T::Cls*>(vm.CurrentObject());
        invoke<F, P>(vm, obj, static_cast<Args*>(nullptr), std::make_index_sequence<n>{}, 0, false);
    } else {
        invoke<F, P>(vm, static_cast<int*>(nullptr), static_cast<Args*>(nullptr), std::make_index_sequence<n>{}, 0, false);
    }
}

inline int countDefaults(const QString& argText) { return static_cast<int>(argText.count(QLatin1Char('='))); }

template <class Ret> const TatClass* resultClassOf(TatPascalScripter& s)
{
    if constexpr (std::is_pointer_v<Ret> && std::is_class_v<std::remove_pointer_t<Ret>>)
        return s.ClassOfType(std::type_index(typeid(std::remove_cv_t<std::remove_pointer_t<Ret>>)));
    else
        return nullptr;
}

// ---- registration helpers ----

// A method (member function) or a class method (static function) of a class.
template <auto F, class P = DefaultPolicy> TatMethod& Method(TatClass& cls, const QString& name, const QString& argText = {})
{
    using T = Fn<decltype(F)>;
    using Info = ArgInfo<typename T::Args>;
    TatMethod& m = cls.DefineMethod(name, Info::count, resultKind<typename T::Ret, P>(), resultClassOf<typename T::Ret>(cls.Scripter()),
                                    &callAll<F, P>, !T::member, countDefaults(argText), argText);
    auto refs = Info::refs();
    if (!refs.empty()) {
        m.VarArgs.assign(static_cast<std::size_t>(Info::count), false);
        for (int r : refs)
            m.VarArgs[static_cast<std::size_t>(r)] = true;
    }
    return m;
}

// A global function of a library.
template <auto F, class P = DefaultPolicy>
TatMethod& Function(TatPascalScripter& s, const QString& libraryName, const QString& name, const QString& argText = {})
{
    return Method<F, P>(s.LibraryClass(libraryName), name, argText);
}

// A property read through a getter (member function without arguments, or a data member) and
// optionally written through a setter (member function with one argument, or the data member).
template <class M> struct Field;
template <class C, class V> struct Field<V C::*> {
    using Cls = C;
    using Val = V;
};

template <auto G, class P = DefaultPolicy> void fieldGet(TatVirtualMachine& vm)
{
    using F = Field<decltype(G)>;
    auto* obj = static_cast<typename F::Cls*>(vm.CurrentObject());
    vm.ReturnOutputArg(P::template conv<Plain<typename F::Val>>::to(vm, obj->*G));
}

template <auto G, class P = DefaultPolicy> void fieldSet(TatVirtualMachine& vm)
{
    using F = Field<decltype(G)>;
    auto* obj = static_cast<typename F::Cls*>(vm.CurrentObject());
    obj->*G = P::template conv<Plain<typename F::Val>>::from(vm, vm.GetInputArg(0));
}

// Indexed getter: the member's arguments are the indexes.
template <auto F, class P, std::size_t... I, class... A>
void indexedGet(TatVirtualMachine& vm, std::tuple<A...>*, std::index_sequence<I...> seq)
{
    using T = Fn<decltype(F)>;
    auto* obj = static_cast<typename T::Cls*>(vm.CurrentObject());
    invoke<F, P>(vm, obj, static_cast<std::tuple<A...>*>(nullptr), seq, 0, true);
}

// Setter: the value is argument 0; indexes (if any) come first in the member's arguments.
template <auto F, class P, class... A, std::size_t... I>
void settingCall(TatVirtualMachine& vm, std::tuple<A...>*, std::index_sequence<I...>)
{
    using T = Fn<decltype(F)>;
    auto* obj = static_cast<typename T::Cls*>(vm.CurrentObject());
    constexpr std::size_t n = sizeof...(A);
    auto get = [&](std::size_t i) -> const Value& { return i + 1 == n ? vm.GetInputArg(0) : vm.GetArrayIndex(static_cast<int>(i)); };
    (void)get;
    std::tuple<Plain<A>...> locals{P::template conv<Plain<A>>::from(vm, get(I))...};
    (obj->*F)(std::get<I>(locals)...);
}

template <auto F, class P = DefaultPolicy> void setAll(TatVirtualMachine& vm)
{
    using Args = typename Fn<decltype(F)>::Args;
    settingCall<F, P>(vm, static_cast<Args*>(nullptr), std::make_index_sequence<std::tuple_size_v<Args>>{});
}

template <auto F, class P = DefaultPolicy> void getAll(TatVirtualMachine& vm)
{
    using Args = typename Fn<decltype(F)>::Args;
    indexedGet<F, P>(vm, static_cast<Args*>(nullptr), std::make_index_sequence<std::tuple_size_v<Args>>{});
}

template <auto G, auto S = nullptr, class P = DefaultPolicy> TatProperty& Property(TatClass& cls, const QString& name)
{
    TatWrapper get, set;
    TatTypeKind kind;
    const TatClass* pcls = nullptr;
    int indexCount = 0;
    if constexpr (std::is_member_object_pointer_v<decltype(G)>) {
        using V = Plain<typename Field<decltype(G)>::Val>;
        get = &fieldGet<G, P>;
        kind = P::template conv<V>::kind;
        pcls = resultClassOf<V>(cls.Scripter());
    } else {
        using T = Fn<decltype(G)>;
        get = &getAll<G, P>;
        kind = resultKind<typename T::Ret, P>();
        pcls = resultClassOf<Plain<typename T::Ret>>(cls.Scripter());
        indexCount = static_cast<int>(std::tuple_size_v<typename T::Args>);
    }
    if constexpr (std::is_member_object_pointer_v<decltype(S)>)
        set = &fieldSet<S, P>;
    else if constexpr (!std::is_null_pointer_v<decltype(S)>)
        set = &setAll<S, P>;
    return cls.DefineProp(name, kind, get, set, pcls, false, indexCount);
}

// A write-only property.
template <auto S, class P = DefaultPolicy> TatProperty& WriteOnlyProperty(TatClass& cls, const QString& name)
{
    using T = Fn<decltype(S)>;
    int indexCount = static_cast<int>(std::tuple_size_v<typename T::Args>) - 1;
    return cls.DefineProp(name, TatTypeKind::tkVariant, nullptr, &setAll<S, P>, nullptr, false, indexCount);
}

// Makes an indexed property the default property of its class.
inline void Default(TatClass& cls, TatProperty& p) { cls.SetDefaultProperty(p); }

// Constructor `Create` with the given host arguments, building the class the script named.
template <class T, class... A> void Constructible(TatClass& cls)
{
    cls.factories.insert(static_cast<int>(sizeof...(A)), [](TatVirtualMachine& vm) -> void* {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return static_cast<void*>(new T(Conv<Plain<A>>::from(vm, vm.GetInputArg(static_cast<int>(I)))...));
        }(std::make_index_sequence<sizeof...(A)>{});
    });
    // A class made only from arguments gets its lifetime probe from them (zeros, empty texts, nil);
    // one that refuses those has none.
    if constexpr ((std::is_base_of_v<TatHostObjectBase, T> ||
                   std::is_base_of_v<QObject, T>)&&(std::is_default_constructible_v<Plain<A>> && ...))
        if (!cls.LifetimeProbe)
            cls.LifetimeProbe = [](TatPascalScripter& s) -> std::pair<Value, void*> {
                T* p = nullptr;
                try {
                    p = new T(Plain<A>{}...);
                } catch (const std::exception&) {
                    return {Value::nil(), nullptr};
                }
                return {s.ObjectValue(p), p};
            };
}

template <class T, class... A> TatMethod& Constructor(TatClass& cls, const QString& argText = {})
{
    Constructible<T, A...>(cls);
    constexpr int n = static_cast<int>(sizeof...(A));
    return cls.DefineMethod(
        QStringLiteral("Create"), n, TatTypeKind::tkClass, &cls,
        [](TatVirtualMachine& vm) {
            const TatClass* k = vm.CurrentClass();
            constexpr int count = static_cast<int>(sizeof...(A));
            while (k && !k->factories.contains(count))
                k = k->Parent();
            if (!k)
                throw EScriptRuntime(QStringLiteral("Class cannot be created"));
            void* p = k->factories.value(count)(vm);
            vm.ReturnOutputArg(vm.Scripter().ObjectValueOf(p, k, true));
        },
        true, countDefaults(argText), argText);
}

} // namespace qarn::script::bind

namespace qarn::script::bind {

// A record handed to scripts as an object whose properties are the record's fields. The script
// owns a wrapper it receives; a wrapper passed back is copied into a record.
template <class R> class TatRecordWrapper {
public:
    explicit TatRecordWrapper(const R& rec = R{}) : Rec(rec) {}
    R ObjToRec() const { return Rec; }
    R Rec;
};

} // namespace qarn::script::bind

namespace qarn::script {
// A record reaches scripts as a copy the script owns; the engine ends its handles when it frees it.
template <class R> struct HostLifetimeReported<bind::TatRecordWrapper<R>> : std::true_type {};
} // namespace qarn::script

namespace qarn::script::bind {

template <class R>
struct Conv<R, std::enable_if_t<std::is_class_v<R> && std::is_trivially_copyable_v<R> && !std::is_same_v<R, core::Money> &&
                                !std::is_same_v<R, core::DateTime> && !std::is_same_v<R, TDate> && !IsBitSet<R>::value>> {
    static constexpr TatTypeKind kind = TatTypeKind::tkClass;
    // nil or an object of another class gives an empty record.
    static R from(TatVirtualMachine& vm, const Value& v)
    {
        auto r = vm.Scripter().Resolve(v);
        TatClass* cls = vm.Scripter().ClassOfType(std::type_index(typeid(TatRecordWrapper<R>)));
        if (!r.ptr || !cls || !r.cls->InheritsFrom(cls))
            return R{};
        return static_cast<TatRecordWrapper<R>*>(r.ptr)->ObjToRec();
    }
    static Value to(TatVirtualMachine& vm, const R& rec)
    {
        TatClass* cls = vm.Scripter().ClassOfType(std::type_index(typeid(TatRecordWrapper<R>)));
        if (!cls)
            throw EScriptRuntime(QStringLiteral("Record wrapper is not registered"));
        return vm.Scripter().ObjectValueOf(new TatRecordWrapper<R>(rec), cls, true);
    }
};

template <auto Field> struct RecordField;
template <class R, class V, V R::*F> struct RecordField<F> {
    static void get(TatVirtualMachine& vm)
    {
        auto* w = static_cast<TatRecordWrapper<R>*>(vm.CurrentObject());
        vm.ReturnOutputArg(Conv<Plain<V>>::to(vm, w->Rec.*F));
    }
    static void set(TatVirtualMachine& vm)
    {
        auto* w = static_cast<TatRecordWrapper<R>*>(vm.CurrentObject());
        w->Rec.*F = Conv<Plain<V>>::from(vm, vm.GetInputArg(0));
    }
};

// Declares the wrapper class of record R; add its fields with RecordFieldProp.
template <class R> TatClass& RecordWrapperClass(TatPascalScripter& s, const QString& name)
{
    return s.DefineClass<TatRecordWrapper<R>>(name);
}

template <auto F> TatProperty& RecordFieldProp(TatClass& cls, const QString& name)
{
    return cls.DefineProp(name, TatTypeKind::tkVariant, &RecordField<F>::get, &RecordField<F>::set);
}

} // namespace qarn::script::bind
