// The Pascal-syntax script engine: source, libraries and host objects in; compiled once to a
// slot-resolved tree; routines run by name; globals read and written between runs.
#pragma once

#include "core/variant.h"
#include "platform/script/script_class.h"
#include "platform/script/script_errors.h"
#include "platform/script/script_host_objects.h"
#include "platform/script/script_library.h"
#include "platform/script/script_value.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace qarn::script {

namespace detail {
struct Tables;
struct Program;
class Compiler;
struct ExecContext;
class Runtime;
} // namespace detail

// Whether objects of a host type report their destruction: a TatHostObject, a QObject (its
// destroyed signal, watched when the object is handed out), or a type a library declares so
// (specialise this) because its objects are the script's own or their owners report them.
template <class T> struct HostLifetimeReported : std::false_type {};
template <class T>
constexpr bool ReportsDestructionOf = std::is_base_of_v<TatHostObjectBase, T> || std::is_base_of_v<QObject, T> ||
                                      HostLifetimeReported<T>::value;

// Ends the handles to a QObject when it is destroyed (once per object).
void WatchHostQObject(QObject* object);

// The limits a new engine starts from (see TatPascalScripter).
struct TatScriptLimits {
    std::int64_t StepBudget = 200'000'000;
    int MaxCallDepth = 400;
    std::int64_t MaxArrayElements = 1'000'000;
    std::int64_t MemoryLimit = std::int64_t(256) << 20;
    int TimeoutMs = 30'000;
};

// While it lives, the engines on this thread that have no OnCancelQuery of their own ask `query`
// now and then whether their run is to stop (the innermost scope asks). The window that starts
// long script work sets one up around it, answering from its progress dialog's Cancel.
class TatScriptCancelScope {
public:
    explicit TatScriptCancelScope(std::function<bool()> query);
    ~TatScriptCancelScope();
    TatScriptCancelScope(const TatScriptCancelScope&) = delete;
    TatScriptCancelScope& operator=(const TatScriptCancelScope&) = delete;
    static bool Requested();

private:
    std::function<bool()> query_;
    TatScriptCancelScope* outer_;
};

// Handler of compile and run-time errors: the message may be replaced, the flag cleared (then
// the call ends with a silent abort instead of EScriptError).
using TatScriptErrorEvent = std::function<void(TatPascalScripter& sender, QString& message, int line, int column, bool& showException)>;

// A host function registered on a library's own class, and global read-only values.
struct TatGlobalEntry {
    enum Kind { Function, Property, Constant, LibraryName } kind = Function;
    std::shared_ptr<TatMethod> method;
    std::shared_ptr<TatProperty> prop;
    Value constant;
    const TatLibraryClass* library = nullptr;
};

// A global name registered twice (a fault of the libraries: the later one wins).
struct TatDuplicateGlobal {
    QString name, first, second;
};

class TatPascalScripter {
public:
    TatPascalScripter();
    ~TatPascalScripter();
    TatPascalScripter(const TatPascalScripter&) = delete;
    TatPascalScripter& operator=(const TatPascalScripter&) = delete;

    // Hosts that keep something of the engine (a routine a script handed over) watch it.
    HostLife Life;

    // Options.
    bool OptionExplicit = false;
    bool SaveCompiledCode = true;

    // Limits of one run (the outermost ExecuteSubroutine or Execute), so that no script can
    // exhaust the program; reaching one is a run-time error the script cannot catch. A new engine
    // starts from DefaultLimits(), which the program may set from its settings.
    std::int64_t StepBudget;       // loop iterations and calls
    int MaxCallDepth;              // nested routine calls
    std::int64_t MaxArrayElements; // elements of one array (static types and SetLength)
    std::int64_t MemoryLimit;      // bytes the script's strings and arrays may hold at a time
    int TimeoutMs;                 // wall-clock time of a run; 0: none
    // Asked now and then while a run goes on (with the step and time checks); answering true
    // stops the run with the cancelled error. A window with a progress dialog installs one.
    std::function<bool()> OnCancelQuery;
    static TatScriptLimits& DefaultLimits();
    // Whether the running script is to stop: OnCancelQuery, else the thread's cancel scope.
    bool CancelRequested() const;
    // The memory this engine's scripts hold now (strings and arrays), in bytes.
    std::int64_t MemoryHeld() const;

    TatScriptErrorEvent OnCompileError;
    TatScriptErrorEvent OnRuntimeError;

    // Source.
    void SetSourceCode(const QString& text);
    QString SourceCode() const { return source_; }

    // Libraries: attaching one twice does nothing. asDefault is kept for the API's sake: an
    // attached library's names are visible to the script either way.
    void AddLibrary(const TatLibraryClass* lib, bool asDefault = true);
    bool HasLibrary(const TatLibraryClass* lib) const;
    bool HasLibrary(const QString& name) const;
    int LibraryCount() const { return static_cast<int>(libraries_.size()); }
    // Whether this engine's class and member tables are the ones every engine with the same
    // libraries shares (they are made once per set of libraries; an engine that registers
    // something of its own, or adds a library once it holds objects, gets tables of its own).
    bool SharesTables() const;
    QStringList LibraryNames() const;

    // Classes; DefineClass returns the existing class when already defined.
    TatClass& DefineClass(const QString& name, const QString& parentName = {});
    template <class T, class Parent = void> TatClass& DefineClass(const QString& name, const QString& parentName = {});
    TatClass* FindClass(const QString& name) const;
    std::vector<const TatClass*> Classes() const;
    TatClass* ClassOfType(std::type_index t) const;
    // The script class of a library's own globals; its methods are global functions.
    TatClass& LibraryClass(const QString& libraryName);

    // Global names.
    TatMethod& DefineGlobalFunction(const QString& name, int argCount, TatTypeKind resultKind, TatWrapper wrapper, int defaultCount = 0,
                                    const QString& argText = {});
    TatProperty& DefineGlobalProperty(const QString& name, TatTypeKind kind, TatWrapper getter);
    void AddConstant(const QString& name, const Value& value);
    const TatGlobalEntry* FindGlobal(const QString& lowerName) const;
    const std::vector<TatDuplicateGlobal>& DuplicateGlobals() const;

    // Host objects as named globals; replacing a name replaces the object.
    template <class T> void AddObject(const QString& name, T* object)
    {
        // Before the tables are needed the object waits, so that libraries attached after it
        // still find shared tables.
        if (!tables_)
            deferObject(name, object, [object](TatPascalScripter& s) { return s.ObjectValue(object); });
        else
            AddObjectValue(name, ObjectValue(object));
    }
    void AddObjectValue(const QString& name, const Value& value);
    Value HostObject(const QString& name) const;

    // Prompt-form scripts: the form becomes a global under its name and its named components
    // read-only properties of it (found by `finder`, else among the form's descendants), typed
    // by their classes of the Controls library, which the form attaches.
    using TatComponentFinder = std::function<QObject*(const QString& name)>;
    void AddForm(QObject* form, TatComponentFinder finder = {});
    QObject* FindComponent(QObject* owner, const QString& name) const;
    // The reference to a window's control; its handles end when the control is freed.
    Value ComponentValue(QObject* component);

    // Handles: the only way objects cross into scripts.
    template <class T> Value ObjectValue(T* object);
    Value ObjectValueOf(void* object, const TatClass* cls, bool scriptOwned = false);
    // The reference to an address as the script was given it (the most derived class handed out),
    // or a plain TObject reference when the engine never handed it out (a list's attached object).
    Value ObjectValueOfKnown(void* object);
    // Checked conversion of a script value to a host pointer of the class `target`; nil gives
    // nullptr; a stale handle or an object of another class raises.
    void* ObjectArg(const Value& v, const TatClass* target) const;
    template <class T> T* ObjectArg(const Value& v) const;
    // The class and pointer behind a handle (nullptr for nil); raises for a stale handle.
    struct Resolved {
        void* ptr;
        TatClass* cls;
    };
    Resolved Resolve(const Value& v) const
    {
        if (v.isObject()) {
            std::uint64_t h = static_cast<std::uint64_t>(v.rawInt());
            std::uint64_t index = h & 0xffffffffu;
            if (index != 0 && index < handles_.size()) {
                const HandleEntry& e = handles_[index];
                if (e.gen == static_cast<std::uint32_t>(h >> 32) && e.ptr)
                    return {e.ptr, e.cls};
            }
        }
        return ResolveSlow(v);
    }
    Resolved ResolveSlow(const Value& v) const;
    // The host tells the engine an object it handed out is gone.
    void ObjectDestroyed(void* object);
    // The memory [object, object + size) is gone: handles to the object and to its members die.
    void ObjectsDestroyed(const void* object, std::size_t size);
    // Frees an object owned by the script; raises when the script does not own it.
    void FreeObject(const Value& v);
    void Disown(const Value& v);
    bool IsScriptOwned(const Value& v) const;

    // Compiling and running.
    void Compile();
    bool Compiled() const;
    // Runs a routine; args passed by reference come back changed. Compiles first when needed.
    Value ExecuteSubroutine(const QString& name, std::vector<Value>& args);
    Value ExecuteSubroutine(const QString& name);
    core::Variant ExecuteSubroutineV(const QString& name, std::vector<core::Variant>& args);
    // Runs the main begin..end block.
    void Execute();

    // Script information.
    int GlobalCount() const;
    QString GlobalName(int index) const;
    bool GlobalIsConstant(int index) const;
    int GlobalIndex(const QString& name) const;
    Value GetGlobal(const QString& name) const;
    void SetGlobal(const QString& name, const Value& value);
    core::Variant GetGlobalVariant(const QString& name) const { return GetGlobal(name).toVariant(); }
    void SetGlobalVariant(const QString& name, const core::Variant& v) { SetGlobal(name, Value::fromVariant(v)); }
    int RoutineIndex(const QString& name) const;
    QStringList RoutineNames() const;

    // Event adapters: an event type name bound to a dispatcher routine of a library.
    using TatDispatcherFactory = std::function<void*()>;
    void DefineEventAdapter(const QString& eventType, const QString& dispatcherClass, const void* routine, bool replace = true);
    bool HasEventAdapter(const QString& eventType) const;
    // Whether script events may run now (owners may switch it off around sensitive work).
    bool EventsEnabled = true;

private:
    friend class detail::Compiler;
    friend class detail::Runtime;
    friend struct detail::ExecContext;
    friend class TatClass;
    void registerLibraryMember(const QString& name, std::shared_ptr<TatMethod> m, std::shared_ptr<TatProperty> p);
    int running_ = 0;

    struct HandleEntry {
        void* ptr = nullptr;
        TatClass* cls = nullptr;
        std::uint32_t gen = 0;
        bool owned = false;
        std::uint32_t charge = 0; // bytes a script-owned object holds on the memory meter
    };
    // Objects a running script creates count on its memory limit like its strings and arrays
    // (thirty million exceptions once took 3.5 GB); a creation over the limit frees the object.
    void chargeOwned(HandleEntry& e);
    void refundOwned(HandleEntry& e);

    void raiseError(const QString& message, int line, int column, bool compile);
    // The handles among a call's arguments that end with the call (see ArgumentsEndWithTheCall).
    std::vector<std::int64_t> callScopedHandles(const std::vector<Value>& args) const;
    void endHandle(std::int64_t handle);
    void ensureCompiled();
    detail::ExecContext& beginRun();
    void registerBuiltinClasses();
    // The tables, made (or taken from the shared ones) on first need.
    detail::Tables& tables() const;
    // The tables for registering into: this engine's own (copied from the shared ones first).
    detail::Tables& ownTables();
    void buildTables(detail::Tables& t);
    void initLibrary(detail::Tables& t, const TatLibraryClass* lib);
    void deferObject(const QString& name, const void* object, std::function<Value(TatPascalScripter&)> make);
    void registerHostType(TatClass& c, std::type_index t);
    void clearProgram();
    void insertGlobal(const QString& name, TatGlobalEntry e);
    const TatLibraryClass* registering_ = nullptr; // the library whose Init runs
    static void carryGlobals(const detail::Program& from, detail::Program& to);
    bool stale_ = false; // compiled before host names were added: compile again before the next run

    QString source_;
    MemoryMeter* meter_;
    std::unique_ptr<detail::Program> program_;
    std::vector<const TatLibraryClass*> libraries_;
    mutable std::shared_ptr<detail::Tables> tables_;
    detail::Tables* building_ = nullptr; // the tables library registrations go into now
    struct Deferred {
        QString name;
        const void* object; // nullptr for a plain value
        std::function<Value(TatPascalScripter&)> make;
    };
    std::vector<Deferred> deferred_;
    QHash<QString, int> hostSlotIndex_;
    std::vector<Value> hostSlots_;
    QStringList hostSlotNames_;
    std::vector<HandleEntry> handles_;
    std::vector<std::uint32_t> freeHandles_;
    // Ordered by address, so the handles into one object's memory are found as a range.
    std::multimap<const void*, std::int64_t> handleByPtr_;
    std::unique_ptr<detail::ExecContext> ctx_;
    struct FormEntry {
        QPointer<QObject> form;
        TatComponentFinder finder;
    };
    std::vector<FormEntry> forms_;
};

// ---- templates ----

template <class T, class Parent> TatClass& TatPascalScripter::DefineClass(const QString& name, const QString& parentName)
{
    TatClass& c = DefineClass(name, parentName);
    void* (*up)(void*) = nullptr;
    if constexpr (!std::is_void_v<Parent>)
        up = [](void* p) -> void* { return static_cast<Parent*>(static_cast<T*>(p)); };
    void (*del)(void*) = nullptr;
    if constexpr (std::is_destructible_v<T>)
        del = [](void* p) { delete static_cast<T*>(p); };
    c.setHostType(std::type_index(typeid(T)), up, del);
    c.hostSize = sizeof(T);
    c.ReportsDestruction = ReportsDestructionOf<T>;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                  (std::is_base_of_v<TatHostObjectBase, T> || std::is_base_of_v<QObject, T>))
        c.LifetimeProbe = [](TatPascalScripter& s) -> std::pair<Value, void*> {
            T* p = new T();
            return {s.ObjectValue(p), p};
        };
    registerHostType(c, std::type_index(typeid(T)));
    return c;
}

template <class T> Value TatPascalScripter::ObjectValue(T* object)
{
    if (!object)
        return Value::nil();
    if constexpr (std::is_base_of_v<QObject, T>)
        WatchHostQObject(object);
    if constexpr (std::is_polymorphic_v<T>) {
        if (TatClass* dyn = ClassOfType(std::type_index(typeid(*object))))
            return ObjectValueOf(dynamic_cast<void*>(object), dyn);
    }
    TatClass* cls = ClassOfType(std::type_index(typeid(T)));
    if (!cls)
        throw EScriptRuntime(QStringLiteral("Class %1 is not registered").arg(QString::fromUtf8(typeid(T).name())));
    return ObjectValueOf(static_cast<void*>(object), cls);
}

template <class T> T* TatPascalScripter::ObjectArg(const Value& v) const
{
    TatClass* cls = ClassOfType(std::type_index(typeid(T)));
    if (!cls)
        throw EScriptRuntime(QStringLiteral("Class %1 is not registered").arg(QString::fromUtf8(typeid(T).name())));
    return static_cast<T*>(ObjectArg(v, cls));
}

} // namespace qarn::script
