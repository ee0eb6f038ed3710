// Script classes as libraries register them: methods with their argument texts, properties
// (plain, indexed, default), and the call context every wrapper reads its arguments from.
#pragma once

#include "platform/script/script_value.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace qarn::script {

class TatPascalScripter;
class TatClass;

// What a registered result or property holds; the engine only uses it to know objects and
// "nothing"; the wrapper decides the representation.
enum class TatTypeKind { tkNone, tkInteger, tkEnumeration, tkClass, tkVariant, tkDynArray };

class TatVirtualMachine;
using TatWrapper = std::function<void(TatVirtualMachine&)>;

struct TatMethod {
    QString Name;
    int ArgCount = 0;
    int DefaultCount = 0;
    QString ArgText;
    bool IsClassMethod = false;
    bool IsConstructor = false; // a class method named Create: its result belongs to the script
    TatTypeKind ResultKind = TatTypeKind::tkNone;
    const TatClass* ResultClass = nullptr;
    TatWrapper Wrapper;
    std::vector<bool> VarArgs;    // per position: passed by reference
    std::vector<Value> Defaults;  // per position: parsed from the argument text (Empty when none)
    std::vector<int> AdoptedArgs; // object arguments the model takes over (no longer script-owned)

    // Marks the listed positions (from 0) as passed by reference.
    TatMethod& SetVarArgs(std::initializer_list<int> positions);
    // The model takes ownership of the object passed at these positions.
    TatMethod& Adopts(std::initializer_list<int> positions);
};

struct TatProperty {
    QString Name;
    TatTypeKind Kind = TatTypeKind::tkVariant;
    TatWrapper Getter;
    TatWrapper Setter;
    const TatClass* PropClass = nullptr;
    bool IsClassProp = false;
    int IndexCount = 0;
    bool IsEvent = false; // a published event: scripts assign routines (@Handler) to it
    // For a property a class finds by name at run time (a component's components): whether the
    // object has it, so that inside with a name it lacks keeps its other meaning.
    std::function<bool(TatPascalScripter&, void* object)> Exists;
};

// One script class; linked to the script class of its host parent so members of ancestors
// are reachable on descendants.
class TatClass {
public:
    TatClass(TatPascalScripter& owner, const QString& name) : owner_(owner), name_(name) {}

    const QString& Name() const { return name_; }
    TatClass* Parent() const { return parent_; }
    TatPascalScripter& Scripter() const { return owner_; }

    TatMethod& DefineMethod(const QString& name, int argCount, TatTypeKind resultKind, const TatClass* resultClass, TatWrapper wrapper,
                            bool isClassMethod = false, int defaultCount = 0, const QString& argText = {});
    TatProperty& DefineProp(const QString& name, TatTypeKind kind, TatWrapper getter, TatWrapper setter,
                            const TatClass* propClass = nullptr, bool isClassProp = false, int indexCount = 0);
    void SetDefaultProperty(TatProperty& prop) { defaultProp_ = &prop; }
    // Constants registered on a library's own class become global names of the engine.
    void AddConstant(const QString& name, const Value& value);

    // Lookups walk the ancestors; depth tells how many parent links were followed.
    const TatMethod* FindMethod(const QString& lowerName, int* depth = nullptr) const;
    const TatProperty* FindProp(const QString& lowerName, int* depth = nullptr) const;
    const TatProperty* DefaultProperty(int* depth = nullptr) const;
    bool InheritsFrom(const TatClass* other) const;

    // Host-side identity: the C++ type, conversion of an object pointer to the parent's type,
    // the destructor for objects the script owns, and constructors by argument count.
    void setHostType(std::type_index t, void* (*upcast)(void*), void (*destroy)(void*));
    void setParent(TatClass* parent) { parent_ = parent; }
    bool HasHostType() const { return hostTyped_; }
    // Objects of the host type report their destruction to the engines (see script_host_objects.h).
    bool ReportsDestruction = false;
    // Objects of this class (or a descendant) that the host passes as arguments into a script
    // call are valid for that call only: the host's string lists cannot report their end, so a
    // script that keeps one past the call gets the engine's error. The script's own stay valid.
    bool ArgumentsEndWithTheCall = false;
    // For a host type that reports its destruction and can be made with no arguments (or from
    // its script constructor's arguments at zero, empty or nil): makes an object and hands it to
    // the engine, so a test can end it while a script holds it (freed with `destroy`).
    std::function<std::pair<Value, void*>(TatPascalScripter&)> LifetimeProbe;
    void* (*upcastToParent)(void*) = nullptr;
    void (*destroy)(void*) = nullptr;
    std::size_t hostSize = 0; // of the C++ type; 0 when unknown
    bool isLibraryClass = false;
    QHash<int, std::function<void*(TatVirtualMachine&)>> factories;
    // Converts an object pointer of this class to the type of the ancestor `depth` links up.
    void* upcast(void* p, int depth) const;
    // Properties the class makes up for names it has no member of (asked once per name, after
    // the members of the class and its ancestors).
    std::function<std::shared_ptr<TatProperty>(const QString& lowerName)> PropertyFallback;

private:
    TatPascalScripter& owner_;
    QString name_;
    TatClass* parent_ = nullptr;
    bool hostTyped_ = false;
    QHash<QString, std::shared_ptr<TatMethod>> methods_;
    QHash<QString, std::shared_ptr<TatProperty>> props_;
    TatProperty* defaultProp_ = nullptr;
    mutable QHash<QString, std::shared_ptr<TatProperty>> fallbackProps_;
};

// The context of one wrapper call: arguments, indexes, result, the object and class called on.
class TatVirtualMachine {
public:
    TatVirtualMachine(TatPascalScripter& s, Value* args, int argCount, int passedCount, const Value* indexes, int indexCount, void* object,
                      const TatClass* cls, const std::vector<bool>* varArgs)
        : scripter_(s), args_(args), argCount_(argCount), passed_(passedCount), indexes_(indexes), indexCount_(indexCount), object_(object),
          class_(cls), varArgs_(varArgs)
    {}

    TatPascalScripter& Scripter() const { return scripter_; }
    const Value& GetInputArg(int i) const;
    int InputArgCount() const { return passed_; }
    const Value& GetArrayIndex(int i) const;
    int ArrayIndexCount() const { return indexCount_; }
    void ReturnOutputArg(Value v) { result_ = std::move(v); }
    void SetInputArg(int i, Value v);
    void* CurrentObject() const { return object_; }
    const TatClass* CurrentClass() const { return class_; }
    Value& result() { return result_; }

private:
    TatPascalScripter& scripter_;
    Value* args_;
    int argCount_;
    int passed_;
    const Value* indexes_;
    int indexCount_;
    void* object_;
    const TatClass* class_;
    const std::vector<bool>* varArgs_;
    Value result_;
};

} // namespace qarn::script
