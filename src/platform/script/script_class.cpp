// Registration of script classes and their members; argument texts are parsed for defaults
// and by-reference positions so declarative tables need no hand-written checks.
#include "platform/script/script_class.h"

#include "platform/script/script_engine.h"
#include "platform/script/script_errors.h"

#include <QRegularExpression>

namespace qarn::script {

namespace {

struct ArgInfo {
    bool byRef = false;
    bool hasDefault = false;
    Value def;
};

Value parseDefault(QString text)
{
    text = text.trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return Value(true);
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return Value(false);
    if (text.compare(QLatin1String("nil"), Qt::CaseInsensitive) == 0)
        return Value::nil();
    if (text.size() >= 2 && text.startsWith('\'') && text.endsWith('\''))
        return Value(text.mid(1, text.size() - 2).replace(QLatin1String("''"), QLatin1String("'")));
    bool ok = false;
    qint64 i = text.toLongLong(&ok);
    if (ok)
        return Value(static_cast<std::int64_t>(i));
    double d = text.toDouble(&ok);
    if (ok)
        return Value(d);
    return Value(text);
}

// "aX: integer; var aY: double; aZ: boolean = false" -> one entry per argument.
std::vector<ArgInfo> parseArgText(const QString& text)
{
    std::vector<ArgInfo> out;
    if (text.trimmed().isEmpty())
        return out;
    for (const QString& group : text.split(QLatin1Char(';'))) {
        QString g = group.trimmed();
        if (g.isEmpty())
            continue;
        ArgInfo info;
        int eq = g.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            info.hasDefault = true;
            info.def = parseDefault(g.mid(eq + 1));
            g = g.left(eq).trimmed();
        }
        static const QRegularExpression mod(QStringLiteral("^(var|out|const)\\s+"), QRegularExpression::CaseInsensitiveOption);
        auto m = mod.match(g);
        if (m.hasMatch()) {
            info.byRef = m.captured(1).compare(QLatin1String("const"), Qt::CaseInsensitive) != 0;
            g = g.mid(m.capturedLength());
        }
        int colon = g.indexOf(QLatin1Char(':'));
        QString names = colon >= 0 ? g.left(colon) : g;
        for (const QString& n : names.split(QLatin1Char(','))) {
            (void)n;
            out.push_back(info);
        }
    }
    return out;
}

} // namespace

TatMethod& TatMethod::SetVarArgs(std::initializer_list<int> positions)
{
    // The flags exist per position once a method has any by-reference argument.
    if (VarArgs.size() < static_cast<std::size_t>(ArgCount))
        VarArgs.resize(static_cast<std::size_t>(ArgCount), false);
    for (int p : positions) {
        if (p < 0 || p >= ArgCount)
            throw EScriptRuntime(QStringLiteral("Invalid argument index %1 for '%2'").arg(p).arg(Name));
        VarArgs[static_cast<std::size_t>(p)] = true;
    }
    return *this;
}

TatMethod& TatMethod::Adopts(std::initializer_list<int> positions)
{
    AdoptedArgs.insert(AdoptedArgs.end(), positions.begin(), positions.end());
    return *this;
}

static void fillArgs(TatMethod& m)
{
    auto infos = parseArgText(m.ArgText);
    m.VarArgs.assign(static_cast<std::size_t>(m.ArgCount), false);
    m.Defaults.assign(static_cast<std::size_t>(m.ArgCount), Value());
    bool anyVar = false;
    for (int i = 0; i < m.ArgCount && i < static_cast<int>(infos.size()); ++i) {
        if (infos[static_cast<std::size_t>(i)].byRef) {
            m.VarArgs[static_cast<std::size_t>(i)] = true;
            anyVar = true;
        }
        if (infos[static_cast<std::size_t>(i)].hasDefault)
            m.Defaults[static_cast<std::size_t>(i)] = infos[static_cast<std::size_t>(i)].def;
    }
    if (!anyVar)
        m.VarArgs.clear();
}

TatMethod& TatClass::DefineMethod(const QString& name, int argCount, TatTypeKind resultKind, const TatClass* resultClass,
                                  TatWrapper wrapper, bool isClassMethod, int defaultCount, const QString& argText)
{
    auto m = std::make_shared<TatMethod>();
    m->Name = name;
    m->ArgCount = argCount;
    m->DefaultCount = defaultCount;
    m->ArgText = argText;
    m->IsClassMethod = isClassMethod;
    m->IsConstructor = isClassMethod && name.compare(QLatin1String("Create"), Qt::CaseInsensitive) == 0;
    m->ResultKind = resultKind;
    m->ResultClass = resultClass;
    m->Wrapper = std::move(wrapper);
    fillArgs(*m);
    methods_.insert(name.toLower(), m);
    if (isLibraryClass)
        owner_.registerLibraryMember(name, m, nullptr);
    return *m;
}

TatProperty& TatClass::DefineProp(const QString& name, TatTypeKind kind, TatWrapper getter, TatWrapper setter, const TatClass* propClass,
                                  bool isClassProp, int indexCount)
{
    auto p = std::make_shared<TatProperty>();
    p->Name = name;
    p->Kind = kind;
    p->Getter = std::move(getter);
    p->Setter = std::move(setter);
    p->PropClass = propClass;
    p->IsClassProp = isClassProp;
    p->IndexCount = indexCount;
    props_.insert(name.toLower(), p);
    if (isLibraryClass)
        owner_.registerLibraryMember(name, nullptr, p);
    return *p;
}

void TatClass::AddConstant(const QString& name, const Value& value) { owner_.AddConstant(name, value); }

const TatMethod* TatClass::FindMethod(const QString& lowerName, int* depth) const
{
    int d = 0;
    for (const TatClass* c = this; c; c = c->parent_, ++d) {
        auto it = c->methods_.constFind(lowerName);
        if (it != c->methods_.constEnd()) {
            if (depth)
                *depth = d;
            return it.value().get();
        }
    }
    return nullptr;
}

const TatProperty* TatClass::FindProp(const QString& lowerName, int* depth) const
{
    int d = 0;
    for (const TatClass* c = this; c; c = c->parent_, ++d) {
        auto it = c->props_.constFind(lowerName);
        if (it != c->props_.constEnd()) {
            if (depth)
                *depth = d;
            return it.value().get();
        }
    }
    if (FindMethod(lowerName) || lowerName == QLatin1String("free") || lowerName == QLatin1String("destroy") ||
        lowerName == QLatin1String("classname"))
        return nullptr;
    d = 0;
    for (const TatClass* c = this; c; c = c->parent_, ++d) {
        if (!c->PropertyFallback)
            continue;
        auto& made = c->fallbackProps_[lowerName];
        if (!made)
            made = c->PropertyFallback(lowerName);
        if (!made)
            continue;
        if (depth)
            *depth = d;
        return made.get();
    }
    return nullptr;
}

const TatProperty* TatClass::DefaultProperty(int* depth) const
{
    int d = 0;
    for (const TatClass* c = this; c; c = c->parent_, ++d) {
        if (c->defaultProp_) {
            if (depth)
                *depth = d;
            return c->defaultProp_;
        }
    }
    return nullptr;
}

bool TatClass::InheritsFrom(const TatClass* other) const
{
    for (const TatClass* c = this; c; c = c->parent_)
        if (c == other)
            return true;
    return false;
}

void TatClass::setHostType(std::type_index, void* (*up)(void*), void (*del)(void*))
{
    upcastToParent = up;
    destroy = del;
    hostTyped_ = true;
}

void* TatClass::upcast(void* p, int depth) const
{
    const TatClass* c = this;
    for (int i = 0; i < depth && c; ++i) {
        if (c->upcastToParent)
            p = c->upcastToParent(p);
        c = c->parent_;
    }
    return p;
}

const Value& TatVirtualMachine::GetInputArg(int i) const
{
    if (i < 0 || i >= argCount_)
        throw EScriptRuntime(QStringLiteral("Argument %1 is out of range").arg(i));
    return args_[i];
}

const Value& TatVirtualMachine::GetArrayIndex(int i) const
{
    if (i < 0 || i >= indexCount_)
        throw EScriptRuntime(QStringLiteral("Index %1 is out of range").arg(i));
    return indexes_[i];
}

void TatVirtualMachine::SetInputArg(int i, Value v)
{
    if (!varArgs_ || i < 0 || i >= static_cast<int>(varArgs_->size()) || !(*varArgs_)[static_cast<std::size_t>(i)])
        throw EScriptRuntime(QStringLiteral("Method expects argument %1 as variable reference").arg(i));
    args_[i] = std::move(v);
}

} // namespace qarn::script
