// The engine: libraries, classes, host objects and handles, compile and run with the error
// events, script information.
#include "platform/script/script_engine.h"

#include "platform/script/platform_libraries.h"
#include "platform/script/script_compiler.h"
#include "platform/script/script_host_objects.h"
#include "platform/script/script_stack.h"

#include <QVariant>

#include <algorithm>
#include <map>

namespace qarn::script {

namespace detail {
void registerExceptionClass(TatPascalScripter& e);

// The class and member tables of an engine. Tables made for a sequence of libraries are shared
// by every engine of this thread with that sequence; an engine that registers anything of its
// own has tables of its own.
struct Tables {
    QHash<QString, std::shared_ptr<TatClass>> classes;
    QHash<std::type_index, TatClass*> classByType;
    QHash<QString, TatGlobalEntry> globals;
    QHash<QString, QString> eventAdapters;
    std::vector<TatDuplicateGlobal> duplicates;
    std::vector<std::unique_ptr<TatScripterLibrary>> instances;
    bool shared = false;
};
} // namespace detail

using namespace detail;

namespace {
std::map<std::vector<const TatLibraryClass*>, std::shared_ptr<Tables>>& sharedTables()
{
    thread_local std::map<std::vector<const TatLibraryClass*>, std::shared_ptr<Tables>> tables;
    return tables;
}

// The engines alive on this thread: the ones a host object's destruction is reported to. The
// list is reached through a plain pointer that is null once the thread's objects are torn down,
// so model objects freed later (statics at exit) find no list instead of a destroyed one.
thread_local std::vector<TatPascalScripter*>* engines = nullptr;

struct LiveEnginesEnd {
    ~LiveEnginesEnd()
    {
        delete engines;
        engines = nullptr;
    }
};

std::vector<TatPascalScripter*>& liveEngines()
{
    thread_local LiveEnginesEnd end;
    if (!engines)
        engines = new std::vector<TatPascalScripter*>;
    return *engines;
}
} // namespace

void HostObjectDestroyed(const void* object, std::size_t size) noexcept
{
    if (!engines)
        return;
    for (TatPascalScripter* e : *engines)
        e->ObjectsDestroyed(object, size);
}

void WatchHostQObject(QObject* object)
{
    if (!object || object->property("qarnScriptWatched").toBool())
        return;
    object->setProperty("qarnScriptWatched", true);
    QObject::connect(object, &QObject::destroyed, [](QObject* gone) { HostObjectDestroyed(gone, 1); });
}

TatLibraryList& TatLibraryList::Instance()
{
    static TatLibraryList list;
    return list;
}

void TatLibraryList::Register(const TatLibraryClass* lib, bool explicitLoad)
{
    for (auto& e : entries_)
        if (e.lib == lib || e.lib->name.compare(lib->name, Qt::CaseInsensitive) == 0) {
            e.lib = lib;
            e.explicitLoad = explicitLoad;
            return;
        }
    entries_.push_back(Entry{lib, explicitLoad});
}

void TatLibraryList::RegisterIfAbsent(const TatLibraryClass* lib, bool explicitLoad)
{
    if (!Find(lib->name))
        entries_.push_back(Entry{lib, explicitLoad});
}

const TatLibraryClass* TatLibraryList::Find(const QString& name) const
{
    for (const auto& e : entries_)
        if (e.lib->name.compare(name, Qt::CaseInsensitive) == 0)
            return e.lib;
    return nullptr;
}

namespace {
thread_local TatScriptCancelScope* cancelScope = nullptr;

QString describeException(const std::exception& e)
{
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QStringLiteral("Out of memory");
    return QString::fromUtf8(e.what());
}
} // namespace

TatScriptCancelScope::TatScriptCancelScope(std::function<bool()> query) : query_(std::move(query)), outer_(cancelScope)
{
    cancelScope = this;
}

TatScriptCancelScope::~TatScriptCancelScope() { cancelScope = outer_; }

bool TatScriptCancelScope::Requested() { return cancelScope && cancelScope->query_ && cancelScope->query_(); }

bool TatPascalScripter::CancelRequested() const { return OnCancelQuery ? OnCancelQuery() : TatScriptCancelScope::Requested(); }

std::int64_t TatPascalScripter::MemoryHeld() const { return meter_->held; }

TatScriptLimits& TatPascalScripter::DefaultLimits()
{
    static TatScriptLimits limits;
    return limits;
}

TatPascalScripter::TatPascalScripter()
    : StepBudget(DefaultLimits().StepBudget), MaxCallDepth(DefaultLimits().MaxCallDepth),
      MaxArrayElements(DefaultLimits().MaxArrayElements), MemoryLimit(DefaultLimits().MemoryLimit), TimeoutMs(DefaultLimits().TimeoutMs),
      meter_(new MemoryMeter)
{
    handles_.push_back(HandleEntry{}); // index 0 is nil
    liveEngines().push_back(this);
    // System is the engine's own unit: every engine has it, whenever the libraries were registered.
    AddLibrary(LibraryClassOf<TatSystemLibrary>(), true);
    // Libraries registered without explicit load come with every engine.
    for (const auto& e : TatLibraryList::Instance().Entries())
        if (!e.explicitLoad)
            AddLibrary(e.lib, true);
}

TatPascalScripter::~TatPascalScripter()
{
    // Objects freed from here on concern only the other engines.
    if (engines)
        engines->erase(std::remove(engines->begin(), engines->end(), this), engines->end());
    program_.reset();
    hostSlots_.clear();
    for (auto& h : handles_)
        if (h.owned && h.ptr && h.cls && h.cls->destroy)
            h.cls->destroy(h.ptr);
    ReleaseMemoryMeter(meter_); // values still counted on it keep it until they go
}

void TatPascalScripter::registerBuiltinClasses() { registerExceptionClass(*this); }

void TatPascalScripter::clearProgram() { program_.reset(); }

void TatPascalScripter::SetSourceCode(const QString& text)
{
    if (running_)
        throw EScriptRuntime(QStringLiteral("The script source cannot change while the script runs"));
    source_ = text;
    stale_ = false;
    clearProgram();
}

// ---- libraries and registrations ----

void TatPascalScripter::AddLibrary(const TatLibraryClass* lib, bool)
{
    if (!lib || HasLibrary(lib))
        return;
    libraries_.push_back(lib);
    if (building_ || !tables_)
        return; // the tables being made, or made on first need, take it

    if (tables_->shared) {
        // Nothing refers to the shared tables yet: take those of the longer sequence later.
        if (handles_.size() == 1 && !program_) {
            tables_.reset();
            return;
        }
        ownTables(); // made with the new library
        return;
    }
    // A library's Init may attach others: each is initialised once, in order.
    for (std::size_t i = libraries_.size() - 1; i < libraries_.size(); ++i)
        initLibrary(*tables_, libraries_[i]);
}

void TatPascalScripter::initLibrary(Tables& t, const TatLibraryClass* lib)
{
    Tables* outerTables = building_;
    building_ = &t;
    TatGlobalEntry e;
    e.kind = TatGlobalEntry::LibraryName;
    e.library = lib;
    insertGlobal(lib->name, e);
    auto inst = lib->create(*this);
    TatScripterLibrary* raw = inst.get();
    t.instances.push_back(std::move(inst));
    const TatLibraryClass* outer = registering_;
    registering_ = lib;
    try {
        raw->Init();
    } catch (...) {
        registering_ = outer;
        building_ = outerTables;
        throw;
    }
    registering_ = outer;
    building_ = outerTables;
}

void TatPascalScripter::buildTables(Tables& t)
{
    Tables* outer = building_;
    building_ = &t;
    try {
        registerBuiltinClasses();
        for (std::size_t i = 0; i < libraries_.size(); ++i)
            initLibrary(t, libraries_[i]);
    } catch (...) {
        building_ = outer;
        throw;
    }
    building_ = outer;
}

Tables& TatPascalScripter::tables() const
{
    if (building_)
        return *building_;
    if (tables_)
        return *tables_;
    auto* self = const_cast<TatPascalScripter*>(this);
    auto& cache = sharedTables();
    auto it = cache.find(libraries_);
    if (it != cache.end()) {
        tables_ = it->second;
    } else {
        auto t = std::make_shared<Tables>();
        self->buildTables(*t);
        t->shared = true;
        cache.emplace(libraries_, t);
        tables_ = t;
    }
    auto pending = std::move(self->deferred_);
    self->deferred_.clear();
    for (auto& d : pending)
        self->AddObjectValue(d.name, d.make(*self));
    return *tables_;
}

Tables& TatPascalScripter::ownTables()
{
    if (building_)
        return *building_;
    if (tables_ && !tables_->shared)
        return *tables_;
    auto t = std::make_shared<Tables>();
    buildTables(*t);
    if (tables_) {
        // The objects handed out keep their classes, now this engine's own; the compiled code
        // refers to the shared ones and is made again.
        for (auto& h : handles_)
            if (h.cls)
                if (TatClass* same = t->classes.value(h.cls->Name().toLower()).get())
                    h.cls = same;
        if (program_)
            stale_ = true;
    }
    tables_ = t;
    auto pending = std::move(deferred_);
    deferred_.clear();
    for (auto& d : pending)
        AddObjectValue(d.name, d.make(*this));
    return *tables_;
}

bool TatPascalScripter::SharesTables() const { return tables().shared; }

const std::vector<TatDuplicateGlobal>& TatPascalScripter::DuplicateGlobals() const { return tables().duplicates; }

void TatPascalScripter::deferObject(const QString& name, const void* object, std::function<Value(TatPascalScripter&)> make)
{
    deferred_.push_back(Deferred{name, object, std::move(make)});
}

void TatPascalScripter::registerHostType(TatClass& c, std::type_index t) { ownTables().classByType.insert(t, &c); }

namespace {
// A constant two libraries both publish with one value of one type keeps its one meaning.
bool sameConstantOfOtherLibrary(const TatGlobalEntry& a, const TatGlobalEntry& b)
{
    if (a.kind != TatGlobalEntry::Constant || b.kind != TatGlobalEntry::Constant || a.library == b.library)
        return false;
    const Value &x = a.constant, &y = b.constant;
    if (x.type() != y.type())
        return false;
    switch (x.type()) {
    case ValueType::Boolean:
    case ValueType::Integer:
    case ValueType::Currency: return x.rawInt() == y.rawInt();
    case ValueType::Double:
    case ValueType::Date: return x.rawDouble() == y.rawDouble();
    case ValueType::String: return x.rawString() == y.rawString();
    default: return false;
    }
}
} // namespace

// One global name, one meaning: a second registration of a name (by another library or twice
// by one) replaces the first and is recorded, so a test over all libraries finds it. A constant
// another library publishes with the same value is no second meaning and is not recorded.
void TatPascalScripter::insertGlobal(const QString& name, TatGlobalEntry e)
{
    e.library = e.kind == TatGlobalEntry::LibraryName ? e.library : registering_;
    const QString lower = name.toLower();
    Tables& t = ownTables();
    auto it = t.globals.constFind(lower);
    if (it != t.globals.constEnd() && !sameConstantOfOtherLibrary(*it, e)) {
        const QString first = it->library ? it->library->name : QStringLiteral("the engine");
        const QString second = e.library ? e.library->name : QStringLiteral("the engine");
        t.duplicates.push_back(TatDuplicateGlobal{name, first, second});
        qWarning("Script global %s of %s is registered again by %s", qPrintable(name), qPrintable(first), qPrintable(second));
    }
    t.globals.insert(lower, e);
}

bool TatPascalScripter::HasLibrary(const TatLibraryClass* lib) const
{
    return std::find(libraries_.begin(), libraries_.end(), lib) != libraries_.end();
}

bool TatPascalScripter::HasLibrary(const QString& name) const
{
    for (auto* l : libraries_)
        if (l->name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList TatPascalScripter::LibraryNames() const
{
    QStringList out;
    for (auto* l : libraries_)
        out << l->name;
    return out;
}

TatClass& TatPascalScripter::DefineClass(const QString& name, const QString& parentName)
{
    QString lower = name.toLower();
    Tables& t = ownTables();
    auto it = t.classes.find(lower);
    TatClass* c;
    if (it == t.classes.end()) {
        auto cls = std::make_shared<TatClass>(*this, name);
        c = cls.get();
        t.classes.insert(lower, cls);
    } else {
        c = it.value().get();
    }
    if (!parentName.isEmpty() && !c->Parent()) {
        TatClass& p = DefineClass(parentName);
        if (p.InheritsFrom(c))
            throw EScriptRuntime(QStringLiteral("Class %1 cannot descend from itself").arg(name));
        c->setParent(&p);
    } else if (parentName.isEmpty() && !c->Parent() && lower != QLatin1String("tobject")) {
        c->setParent(&DefineClass(QStringLiteral("TObject")));
    }
    return *c;
}

std::vector<const TatClass*> TatPascalScripter::Classes() const
{
    std::vector<const TatClass*> out;
    const Tables& t = tables();
    out.reserve(static_cast<std::size_t>(t.classes.size()));
    for (const auto& c : t.classes)
        out.push_back(c.get());
    return out;
}

TatClass* TatPascalScripter::FindClass(const QString& name) const
{
    const Tables& t = tables();
    auto it = t.classes.constFind(name.toLower());
    return it == t.classes.constEnd() ? nullptr : it.value().get();
}

TatClass* TatPascalScripter::ClassOfType(std::type_index t) const { return tables().classByType.value(t, nullptr); }

TatClass& TatPascalScripter::LibraryClass(const QString& libraryName)
{
    QString clsName = QStringLiteral("Tat%1Library").arg(libraryName);
    TatClass& c = DefineClass(clsName);
    c.isLibraryClass = true;
    return c;
}

void TatPascalScripter::registerLibraryMember(const QString& name, std::shared_ptr<TatMethod> m, std::shared_ptr<TatProperty> p)
{
    TatGlobalEntry e;
    if (m) {
        e.kind = TatGlobalEntry::Function;
        e.method = std::move(m);
    } else {
        e.kind = TatGlobalEntry::Property;
        e.prop = std::move(p);
    }
    insertGlobal(name, e);
}

TatMethod& TatPascalScripter::DefineGlobalFunction(const QString& name, int argCount, TatTypeKind resultKind, TatWrapper wrapper,
                                                   int defaultCount, const QString& argText)
{
    TatClass& g = LibraryClass(QStringLiteral("Globals"));
    return g.DefineMethod(name, argCount, resultKind, nullptr, std::move(wrapper), false, defaultCount, argText);
}

TatProperty& TatPascalScripter::DefineGlobalProperty(const QString& name, TatTypeKind kind, TatWrapper getter)
{
    TatClass& g = LibraryClass(QStringLiteral("Globals"));
    return g.DefineProp(name, kind, std::move(getter), nullptr);
}

void TatPascalScripter::AddConstant(const QString& name, const Value& value)
{
    TatGlobalEntry e;
    e.kind = TatGlobalEntry::Constant;
    e.constant = value;
    insertGlobal(name, e);
}

const TatGlobalEntry* TatPascalScripter::FindGlobal(const QString& lowerName) const
{
    const Tables& t = tables();
    auto it = t.globals.constFind(lowerName);
    return it == t.globals.constEnd() ? nullptr : &it.value();
}

void TatPascalScripter::AddObjectValue(const QString& name, const Value& value)
{
    // After objects that wait for the tables, in the order given.
    if (!tables_ && !deferred_.empty()) {
        deferObject(name, nullptr, [value](TatPascalScripter&) { return value; });
        return;
    }
    QString lower = name.toLower();
    auto it = hostSlotIndex_.constFind(lower);
    if (it != hostSlotIndex_.constEnd()) {
        hostSlots_[static_cast<std::size_t>(it.value())] = value;
        return;
    }
    // A new name after compiling: the compiled code cannot know it, so the script is compiled
    // again before its next run, keeping its globals' values.
    if (program_)
        stale_ = true;
    hostSlotIndex_.insert(lower, static_cast<int>(hostSlots_.size()));
    hostSlots_.push_back(value);
    hostSlotNames_ << name;
}

Value TatPascalScripter::HostObject(const QString& name) const
{
    tables();
    auto it = hostSlotIndex_.constFind(name.toLower());
    return it == hostSlotIndex_.constEnd() ? Value() : hostSlots_[static_cast<std::size_t>(it.value())];
}

void TatPascalScripter::DefineEventAdapter(const QString& eventType, const QString& dispatcherClass, const void* routine, bool replace)
{
    if (eventType.isEmpty())
        throw EScriptRuntime(QStringLiteral("Invalid procedure type information on DefineEventAdapter"));
    if (dispatcherClass.isEmpty())
        throw EScriptRuntime(QStringLiteral("Invalid class reference on DefineEventAdapter"));
    if (!routine)
        throw EScriptRuntime(QStringLiteral("Invalid method pointer on DefineEventAdapter"));
    Tables& t = ownTables();
    if (!replace && t.eventAdapters.contains(eventType.toLower()))
        return;
    t.eventAdapters.insert(eventType.toLower(), dispatcherClass);
}

bool TatPascalScripter::HasEventAdapter(const QString& eventType) const { return tables().eventAdapters.contains(eventType.toLower()); }

// ---- handles ----

Value TatPascalScripter::ObjectValueOf(void* object, const TatClass* cls, bool scriptOwned)
{
    if (!object)
        return Value::nil();
    // An object and its first member share an address: one handle per address and class family.
    for (auto [it, end] = handleByPtr_.equal_range(object); it != end; ++it) {
        std::int64_t h = it->second;
        HandleEntry& e = handles_[static_cast<std::size_t>(h & 0xffffffff)];
        if (cls && e.cls && e.cls != cls && !cls->InheritsFrom(e.cls) && !e.cls->InheritsFrom(cls))
            continue;
        // The same object handed out under a more derived class keeps the richer class.
        if (cls && e.cls != cls && cls->InheritsFrom(e.cls))
            e.cls = const_cast<TatClass*>(cls);
        if (scriptOwned && !e.owned) {
            chargeOwned(e);
            e.owned = true;
        }
        return Value::object(h);
    }
    std::uint32_t index;
    if (!freeHandles_.empty()) {
        index = freeHandles_.back();
        freeHandles_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(handles_.size());
        handles_.push_back(HandleEntry{});
    }
    HandleEntry& e = handles_[index];
    e.ptr = object;
    e.cls = const_cast<TatClass*>(cls);
    e.gen += 1;
    e.owned = false;
    e.charge = 0;
    if (scriptOwned) {
        try {
            chargeOwned(e);
        } catch (...) {
            e.ptr = nullptr;
            e.cls = nullptr;
            freeHandles_.push_back(index);
            if (cls && cls->destroy)
                cls->destroy(object);
            throw;
        }
        e.owned = true;
    }
    std::int64_t h = (static_cast<std::int64_t>(e.gen) << 32) | index;
    handleByPtr_.emplace(object, h);
    return Value::object(h);
}

void TatPascalScripter::chargeOwned(HandleEntry& e)
{
    if (running_ == 0)
        return; // the host's own objects count on nothing
    const std::int64_t bytes = std::int64_t(sizeof(HandleEntry)) + 64 + std::int64_t(e.cls ? e.cls->hostSize : 0);
    if (bytes > meter_->limit - meter_->held)
        throw EScriptLimit(QStringLiteral("The script exceeded its memory limit of %1 MB and was stopped").arg(meter_->limit >> 20));
    meter_->held += bytes;
    e.charge = static_cast<std::uint32_t>(bytes);
}

void TatPascalScripter::refundOwned(HandleEntry& e)
{
    meter_->held -= e.charge;
    e.charge = 0;
}

Value TatPascalScripter::ObjectValueOfKnown(void* object)
{
    if (!object)
        return Value::nil();
    const TatClass* best = nullptr;
    std::int64_t handle = 0;
    for (auto [it, end] = handleByPtr_.equal_range(object); it != end; ++it) {
        const HandleEntry& e = handles_[static_cast<std::size_t>(it->second & 0xffffffff)];
        if (!best || (e.cls && e.cls->InheritsFrom(best))) {
            best = e.cls;
            handle = it->second;
        }
    }
    if (best)
        return Value::object(handle);
    return ObjectValueOf(object, FindClass(QStringLiteral("TObject")));
}

TatPascalScripter::Resolved TatPascalScripter::ResolveSlow(const Value& v) const
{
    if (v.isEmpty() || v.isNull())
        return {nullptr, nullptr};
    if (!v.isObject() && !v.isInt())
        throw EScriptRuntime(QStringLiteral("Object expected, found %1").arg(v.typeName()));
    std::int64_t h = v.rawInt();
    if (h == 0)
        return {nullptr, nullptr};
    std::uint64_t index = static_cast<std::uint64_t>(h) & 0xffffffffu;
    std::uint32_t gen = static_cast<std::uint32_t>(static_cast<std::uint64_t>(h) >> 32);
    if (index >= handles_.size() || handles_[index].gen != gen || !handles_[index].ptr) {
        // A handle the engine once gave out whose object has been freed since.
        if (index != 0 && index < handles_.size() && gen != 0 && gen <= handles_[index].gen)
            throw EScriptRuntime(QStringLiteral("Invalid object reference (%1): the object no longer exists").arg(h));
        throw EScriptRuntime(QStringLiteral("Invalid object reference (%1)").arg(h));
    }
    const HandleEntry& e = handles_[index];
    return {e.ptr, e.cls};
}

void* TatPascalScripter::ObjectArg(const Value& v, const TatClass* target) const
{
    Resolved r = Resolve(v);
    if (!r.ptr)
        return nullptr;
    int depth = 0;
    for (const TatClass* c = r.cls; c; c = c->Parent(), ++depth)
        if (c == target)
            return r.cls->upcast(r.ptr, depth);
    throw EScriptRuntime(QStringLiteral("Incompatible types: %1 is not %2").arg(r.cls->Name(), target->Name()));
}

void TatPascalScripter::ObjectDestroyed(void* object) { ObjectsDestroyed(object, 1); }

void TatPascalScripter::ObjectsDestroyed(const void* object, std::size_t size)
{
    const void* end = static_cast<const char*>(object) + std::max<std::size_t>(size, 1);
    // An object that waits for the tables and is gone before them reaches the script as nil.
    for (Deferred& d : deferred_)
        if (d.object && !std::less<const void*>()(d.object, object) && std::less<const void*>()(d.object, end)) {
            d.object = nullptr;
            d.make = [](TatPascalScripter&) { return Value::nil(); };
        }
    if (handleByPtr_.empty())
        return;
    for (auto it = handleByPtr_.lower_bound(object); it != handleByPtr_.end() && std::less<const void*>()(it->first, end);) {
        std::size_t index = static_cast<std::size_t>(it->second & 0xffffffff);
        refundOwned(handles_[index]);
        handles_[index].ptr = nullptr;
        handles_[index].cls = nullptr;
        handles_[index].owned = false;
        freeHandles_.push_back(static_cast<std::uint32_t>(index));
        it = handleByPtr_.erase(it);
    }
}

void TatPascalScripter::FreeObject(const Value& v)
{
    Resolved r = Resolve(v);
    if (!r.ptr)
        return; // freeing nil does nothing
    std::size_t index = static_cast<std::size_t>(v.rawInt() & 0xffffffff);
    HandleEntry& e = handles_[index];
    if (!e.owned)
        throw EScriptRuntime(QStringLiteral("The script cannot free an object of class %1 that it does not own").arg(e.cls->Name()));
    void* p = e.ptr;
    TatClass* cls = e.cls;
    // Handles to the object's members die with it.
    ObjectsDestroyed(p, cls->hostSize);
    if (cls->destroy)
        cls->destroy(p);
}

std::vector<std::int64_t> TatPascalScripter::callScopedHandles(const std::vector<Value>& args) const
{
    std::vector<std::int64_t> out;
    for (const Value& a : args) {
        if (!a.isObject() || a.handle() == 0)
            continue;
        const auto index = static_cast<std::size_t>(a.handle() & 0xffffffff);
        if (index >= handles_.size())
            continue;
        const HandleEntry& e = handles_[index];
        if (!e.ptr || e.owned || e.gen != static_cast<std::uint32_t>(static_cast<std::uint64_t>(a.handle()) >> 32))
            continue;
        for (const TatClass* k = e.cls; k; k = k->Parent())
            if (k->ArgumentsEndWithTheCall) {
                out.push_back(a.handle());
                break;
            }
    }
    return out;
}

void TatPascalScripter::endHandle(std::int64_t handle)
{
    const auto index = static_cast<std::size_t>(handle & 0xffffffff);
    HandleEntry& e = handles_[index];
    // Gone already (the object reported its end) or taken over by the script meanwhile.
    if (!e.ptr || e.owned || e.gen != static_cast<std::uint32_t>(static_cast<std::uint64_t>(handle) >> 32))
        return;
    for (auto [it, end] = handleByPtr_.equal_range(e.ptr); it != end; ++it)
        if (it->second == handle) {
            handleByPtr_.erase(it);
            break;
        }
    e.ptr = nullptr;
    e.cls = nullptr;
    freeHandles_.push_back(static_cast<std::uint32_t>(index));
}

void TatPascalScripter::Disown(const Value& v)
{
    if (!v.isObject() && !v.isInt())
        return;
    Resolved r = Resolve(v);
    if (!r.ptr)
        return;
    HandleEntry& e = handles_[static_cast<std::size_t>(v.rawInt() & 0xffffffff)];
    refundOwned(e);
    e.owned = false;
}

bool TatPascalScripter::IsScriptOwned(const Value& v) const
{
    Resolved r = Resolve(v);
    return r.ptr && handles_[static_cast<std::size_t>(v.rawInt() & 0xffffffff)].owned;
}

// ---- compile and run ----

void TatPascalScripter::raiseError(const QString& message, int line, int column, bool compile)
{
    QString msg = message;
    bool show = true;
    if (compile && OnCompileError)
        OnCompileError(*this, msg, line, column, show);
    if (!compile && OnRuntimeError)
        OnRuntimeError(*this, msg, line, column, show);
    if (!show)
        throw EScriptAbort(QStringLiteral("Operation aborted"));
    if (compile)
        msg += QStringLiteral(" Source position: %1,%2").arg(line).arg(column);
    throw EScriptError(msg, line, column, compile);
}

void TatPascalScripter::Compile()
{
    if (running_)
        throw EScriptRuntime(QStringLiteral("The script cannot be compiled while it runs"));
    // Compiling the same source again (for names added since) keeps what the globals hold.
    std::unique_ptr<detail::Program> previous = stale_ ? std::move(program_) : nullptr;
    stale_ = false;
    clearProgram();
    // The libraries the script names are attached before anything is looked up, so the tables
    // stay the same while the compile goes on.
    for (const QString& name : Compiler::UsedLibraries(source_))
        if (!HasLibrary(name))
            if (const TatLibraryClass* lib = TatLibraryList::Instance().Find(name))
                AddLibrary(lib, false);
    tables();
    meter_->limit = MemoryLimit;
    MemoryMeterScope counted(meter_);
    try {
        Compiler comp(*this, source_);
        program_ = comp.compile();
        if (previous)
            carryGlobals(*previous, *program_);
    } catch (const CompileProblem& p) {
        program_.reset();
        raiseError(p.message, p.line, p.col, true);
    } catch (const core::EQARNError& e) {
        program_.reset();
        raiseError(e.message(), 0, 0, true);
    } catch (const std::exception& e) {
        // Whatever else fails while compiling (memory) is the script's error, never the host's.
        program_.reset();
        raiseError(describeException(e), 0, 0, true);
    }
    if (!ctx_) {
        ctx_ = std::make_unique<ExecContext>(*this);
        ctx_->stack.resize(8192); // values for all frames of a run; one engine exists per hook, so keep it modest
    }
}

bool TatPascalScripter::Compiled() const { return program_ != nullptr && !stale_; }

void TatPascalScripter::ensureCompiled()
{
    // A run inside a run goes on with the program it started with.
    if (!program_ || (stale_ && running_ == 0))
        Compile();
}

void TatPascalScripter::carryGlobals(const detail::Program& from, detail::Program& to)
{
    for (std::size_t i = 0; i < to.globals.size(); ++i) {
        if (to.globals[i].isConst)
            continue;
        auto it = from.globalIndex.constFind(to.globals[i].name.toLower());
        if (it == from.globalIndex.constEnd() || from.globals[static_cast<std::size_t>(it.value())].isConst)
            continue;
        to.globalValues[i] = from.globalValues[static_cast<std::size_t>(it.value())];
    }
}

namespace {
struct RunGuard {
    int& running;
    RunGuard(int& r) : running(r) { ++running; }
    ~RunGuard() { --running; }
};
} // namespace

// The outermost run starts with a fresh budget and stack; nested runs continue the current one.
ExecContext& TatPascalScripter::beginRun()
{
    ExecContext& c = *ctx_;
    c.globals = program_->globalValues.data();
    c.stackFloor = StackFloor();
    if (running_ == 0) {
        c.startRun(StepBudget, TimeoutMs);
        meter_->limit = MemoryLimit;
        c.depth = 0;
        c.sp = 0;
        c.frame = nullptr;
        c.handling.clear();
    }
    return c;
}

Value TatPascalScripter::ExecuteSubroutine(const QString& name, std::vector<Value>& args)
{
    ensureCompiled();
    auto it = program_->routineIndex.constFind(name.toLower());
    if (it == program_->routineIndex.constEnd())
        raiseError(QStringLiteral("Subroutine '%1' does not exist in script").arg(name), 0, 0, false);
    Routine& r = *program_->routines[static_cast<std::size_t>(it.value())];
    int n = static_cast<int>(args.size());
    if (n > static_cast<int>(r.params.size()))
        raiseError(QStringLiteral("Too many actual parameters for '%1'").arg(r.name), r.line, r.col, false);
    if (n < r.requiredArgs())
        raiseError(QStringLiteral("Not enough actual parameters for '%1'").arg(r.name), r.line, r.col, false);
    ExecContext& c = beginRun();
    Value* savedFrame = c.frame;
    int savedLine = c.line, savedCol = c.col;
    struct EndWithTheCall {
        TatPascalScripter& e;
        std::vector<std::int64_t> handles;
        ~EndWithTheCall()
        {
            for (std::int64_t h : handles)
                e.endHandle(h);
        }
    } scoped{*this, callScopedHandles(args)};
    RunGuard guard(running_);
    MemoryMeterScope counted(meter_);
    try {
        Value result = callRoutine(c, r, args.data(), n);
        c.frame = savedFrame;
        return result;
    } catch (const EScriptAbort&) {
        c.frame = savedFrame;
        throw;
    } catch (const EScriptError& e) {
        c.frame = savedFrame;
        if (running_ > 1)
            throw; // reported by the innermost run already
        raiseError(e.message(), c.line, c.col, false);
    } catch (const core::EQARNError& e) {
        c.frame = savedFrame;
        int line = c.line, col = c.col;
        c.line = savedLine;
        c.col = savedCol;
        raiseError(e.message(), line, col, false);
    } catch (const std::exception& e) {
        c.frame = savedFrame;
        raiseError(describeException(e), c.line, c.col, false);
    }
    return {};
}

Value TatPascalScripter::ExecuteSubroutine(const QString& name)
{
    std::vector<Value> none;
    return ExecuteSubroutine(name, none);
}

core::Variant TatPascalScripter::ExecuteSubroutineV(const QString& name, std::vector<core::Variant>& args)
{
    std::vector<Value> vals;
    vals.reserve(args.size());
    for (const auto& a : args)
        vals.push_back(Value::fromVariant(a));
    Value r = ExecuteSubroutine(name, vals);
    for (std::size_t i = 0; i < args.size(); ++i)
        args[i] = vals[i].toVariant();
    return r.toVariant();
}

void TatPascalScripter::Execute()
{
    ensureCompiled();
    if (!program_->hasMain)
        return;
    program_->main->frameSize = static_cast<int>(program_->main->localTypes.size());
    ExecContext& c = beginRun();
    RunGuard guard(running_);
    MemoryMeterScope counted(meter_);
    try {
        callRoutine(c, *program_->main, nullptr, 0);
    } catch (const EScriptAbort&) {
        throw;
    } catch (const EScriptError& e) {
        if (running_ > 1)
            throw;
        raiseError(e.message(), c.line, c.col, false);
    } catch (const core::EQARNError& e) {
        raiseError(e.message(), c.line, c.col, false);
    } catch (const std::exception& e) {
        raiseError(describeException(e), c.line, c.col, false);
    }
}

int TatPascalScripter::GlobalCount() const { return program_ ? static_cast<int>(program_->globals.size()) : 0; }

QString TatPascalScripter::GlobalName(int index) const
{
    return program_ ? program_->globals.at(static_cast<std::size_t>(index)).name : QString();
}

bool TatPascalScripter::GlobalIsConstant(int index) const
{
    return program_ && program_->globals.at(static_cast<std::size_t>(index)).isConst;
}

int TatPascalScripter::GlobalIndex(const QString& name) const { return program_ ? program_->globalIndex.value(name.toLower(), -1) : -1; }

Value TatPascalScripter::GetGlobal(const QString& name) const
{
    int i = GlobalIndex(name);
    if (i < 0)
        throw EScriptRuntime(QStringLiteral("Unknown global variable '%1'").arg(name));
    return program_->globalValues[static_cast<std::size_t>(i)];
}

// A value the owner cannot store (unknown name, a constant, a value the declared type does not
// take) is a run-time error of the script, reported through the error event like any other.
void TatPascalScripter::SetGlobal(const QString& name, const Value& value)
{
    try {
        int i = GlobalIndex(name);
        if (i < 0)
            throw EScriptRuntime(QStringLiteral("Unknown global variable '%1'").arg(name));
        const GlobalVar& g = program_->globals[static_cast<std::size_t>(i)];
        if (g.isConst)
            throw EScriptRuntime(QStringLiteral("'%1' is a constant").arg(name));
        MemoryMeterScope counted(meter_);
        storeTyped(program_->globalValues[static_cast<std::size_t>(i)], g.type.code, value);
    } catch (const core::EQARNError& e) {
        raiseError(QStringLiteral("%1 (global variable '%2')").arg(e.message(), name), 0, 0, false);
    }
}

int TatPascalScripter::RoutineIndex(const QString& name) const
{
    if (!program_)
        return -1;
    int i = program_->routineIndex.value(name.toLower(), -1);
    return i >= 0 && program_->routines[static_cast<std::size_t>(i)]->defined ? i : -1;
}

QStringList TatPascalScripter::RoutineNames() const
{
    QStringList out;
    if (program_)
        for (const auto& r : program_->routines)
            if (r->defined && r->level == 1)
                out << r->name; // nested routines are their enclosing routine's
    return out;
}

} // namespace qarn::script
