// The platform classes every engine has (registered by System): TStrings and TStringList, TList,
// TStream, TMemoryStream and TStringStream. Index errors are the list errors scripts expect
// (EStringListError, EListError); what a script adds is checked against its limits.
#include "core/string_list.h"
#include "platform/script/script_binding.h"
#include "platform/script/script_classes.h"

#include <QBuffer>

namespace qarn::script {

// A script's string lists are its own (the engine frees them); the lists the model hands over are
// members of reporting model objects, or arguments of one call (aStrs), whose handles end with
// the call (TStrings' ArgumentsEndWithTheCall).
template <> struct HostLifetimeReported<core::StringList> : std::true_type {};

using bind::Method;
using bind::Property;
using core::StringList;

namespace {

StringList& list(TatVirtualMachine& vm) { return *static_cast<StringList*>(vm.CurrentObject()); }
int arg(TatVirtualMachine& vm, int i) { return static_cast<int>(vm.GetInputArg(i).toInt()); }
int index(TatVirtualMachine& vm, int i) { return static_cast<int>(vm.GetArrayIndex(i).toInt()); }

// A script's list grows no further than its engine's element limit, nor past its memory.
void checkGrowth(TatVirtualMachine& vm, qsizetype count, qsizetype chars)
{
    if (count > vm.Scripter().MaxArrayElements)
        throw EScriptLimit(QStringLiteral("The list would hold more than %1 items").arg(vm.Scripter().MaxArrayElements));
    RequireScriptMemory(static_cast<std::int64_t>(chars) * 2);
}

// The list's own errors (an index outside it, a duplicate refused) as EStringListError.
template <class F> void listCall(F f)
{
    try {
        f();
    } catch (const EScriptRuntime&) {
        throw;
    } catch (const core::EQARNError& e) {
        throw EScriptRuntime(e.message(), "EStringListError");
    }
}

// The reference a list holds as the script knows it (the handle it was given), else nil.
Value objectValue(TatVirtualMachine& vm, void* p) { return vm.Scripter().ObjectValueOfKnown(p); }
void* objectPointer(TatVirtualMachine& vm, const Value& v) { return vm.Scripter().Resolve(v).ptr; }

std::int64_t textChars(const StringList& l)
{
    std::int64_t n = 0;
    for (int i = 0; i < l.Count(); ++i)
        n += l[i].size() + 2;
    return n;
}

// Texts of a stream: ANSI, or UTF-8 after its byte-order mark, as the program stores them.
QString streamText(QIODevice& s)
{
    const QByteArray bytes = s.readAll();
    return bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : QString::fromLatin1(bytes);
}

void registerStrings(TatPascalScripter& s)
{
    TatClass& strings = s.DefineClass(QStringLiteral("TStrings"));
    strings.ArgumentsEndWithTheCall = true;
    TatClass& sl = s.DefineClass<StringList>(QStringLiteral("TStringList"), QStringLiteral("TStrings"));
    bind::Constructor<StringList>(sl);
    // Members on TStrings: what bound model methods declare as TStrings takes a TStringList.
    strings.DefineProp(
        QStringLiteral("Count"), TatTypeKind::tkInteger, [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(list(vm).Count())); },
        nullptr);
    TatProperty& items = strings.DefineProp(
        QStringLiteral("Strings"), TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) { listCall([&] { vm.ReturnOutputArg(Value(list(vm)[index(vm, 0)])); }); },
        [](TatVirtualMachine& vm) {
            const QString t = vm.GetInputArg(0).toString();
            checkGrowth(vm, 0, t.size());
            listCall([&] { list(vm).SetString(index(vm, 0), t); });
        },
        nullptr, false, 1);
    strings.SetDefaultProperty(items);
    strings.DefineProp(
        QStringLiteral("Objects"), TatTypeKind::tkClass,
        [](TatVirtualMachine& vm) { listCall([&] { vm.ReturnOutputArg(objectValue(vm, list(vm).Objects(index(vm, 0)))); }); },
        [](TatVirtualMachine& vm) { listCall([&] { list(vm).SetObject(index(vm, 0), objectPointer(vm, vm.GetInputArg(0))); }); }, nullptr,
        false, 1);
    auto textProp = [&](const char* name, QString (StringList::*get)() const, void (StringList::*set)(const QString&)) {
        strings.DefineProp(
            QLatin1String(name), TatTypeKind::tkVariant,
            [get](TatVirtualMachine& vm) {
                RequireScriptMemory(textChars(list(vm)) * 2);
                vm.ReturnOutputArg(Value((list(vm).*get)()));
            },
            [set](TatVirtualMachine& vm) {
                const QString t = vm.GetInputArg(0).toString();
                checkGrowth(vm, t.count(QLatin1Char('\n')) + t.count(QLatin1Char(',')) + 1, t.size());
                listCall([&] { (list(vm).*set)(t); });
            });
    };
    textProp("Text", &StringList::Text, &StringList::SetText);
    textProp("CommaText", &StringList::CommaText, &StringList::SetCommaText);
    textProp("DelimitedText", &StringList::DelimitedText, &StringList::SetDelimitedText);
    auto charProp = [&](const char* name, QChar (StringList::*get)() const, void (StringList::*set)(QChar)) {
        strings.DefineProp(
            QLatin1String(name), TatTypeKind::tkVariant,
            [get](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(QString((list(vm).*get)()))); },
            [set](TatVirtualMachine& vm) {
                const QString t = vm.GetInputArg(0).toString();
                if (t.size() != 1)
                    throw EScriptRuntime(QStringLiteral("A single character is expected"), "EConvertError");
                (list(vm).*set)(t[0]);
            });
    };
    charProp("Delimiter", &StringList::Delimiter, &StringList::SetDelimiter);
    charProp("QuoteChar", &StringList::QuoteChar, &StringList::SetQuoteChar);
    charProp("NameValueSeparator", &StringList::NameValueSeparator, &StringList::SetNameValueSeparator);
    Property<&StringList::StrictDelimiter, &StringList::SetStrictDelimiter>(strings, QStringLiteral("StrictDelimiter"));
    Property<&StringList::Sorted, &StringList::SetSorted>(strings, QStringLiteral("Sorted"));
    Property<&StringList::CaseSensitive, &StringList::SetCaseSensitive>(strings, QStringLiteral("CaseSensitive"));
    Property<&StringList::DuplicatesMode, &StringList::SetDuplicates>(strings, QStringLiteral("Duplicates"));
    strings.DefineProp(
        QStringLiteral("Names"), TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) { listCall([&] { vm.ReturnOutputArg(Value(list(vm).Names(index(vm, 0)))); }); }, nullptr, nullptr, false,
        1);
    strings.DefineProp(
        QStringLiteral("ValueFromIndex"), TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) { listCall([&] { vm.ReturnOutputArg(Value(list(vm).ValueFromIndex(index(vm, 0)))); }); }, nullptr,
        nullptr, false, 1);
    strings.DefineProp(
        QStringLiteral("Values"), TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(list(vm).Values(vm.GetArrayIndex(0).toString()))); },
        [](TatVirtualMachine& vm) {
            const QString v = vm.GetInputArg(0).toString(), name = vm.GetArrayIndex(0).toString();
            checkGrowth(vm, list(vm).Count() + 1, v.size() + name.size());
            listCall([&] { list(vm).SetValue(name, v); });
        },
        nullptr, false, 1);
    auto add = [](TatVirtualMachine& vm, void* object) {
        const QString t = vm.GetInputArg(0).toString();
        checkGrowth(vm, list(vm).Count() + 1, t.size());
        listCall([&] { vm.ReturnOutputArg(Value(list(vm).AddObject(t, object))); });
    };
    strings.DefineMethod(
        QStringLiteral("Add"), 1, TatTypeKind::tkInteger, nullptr, [add](TatVirtualMachine& vm) { add(vm, nullptr); }, false, 0,
        QStringLiteral("S: string"));
    strings.DefineMethod(
        QStringLiteral("AddObject"), 2, TatTypeKind::tkInteger, nullptr,
        [add](TatVirtualMachine& vm) { add(vm, objectPointer(vm, vm.GetInputArg(1))); }, false, 0,
        QStringLiteral("S: string; AObject: TObject"));
    strings.DefineMethod(
        QStringLiteral("Insert"), 2, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            const QString t = vm.GetInputArg(1).toString();
            checkGrowth(vm, list(vm).Count() + 1, t.size());
            listCall([&] { list(vm).Insert(arg(vm, 0), t); });
        },
        false, 0, QStringLiteral("Index: integer; S: string"));
    strings.DefineMethod(
        QStringLiteral("Delete"), 1, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) { listCall([&] { list(vm).Delete(arg(vm, 0)); }); }, false, 0, QStringLiteral("Index: integer"));
    strings.DefineMethod(QStringLiteral("Clear"), 0, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine& vm) { list(vm).Clear(); });
    strings.DefineMethod(QStringLiteral("BeginUpdate"), 0, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine&) {});
    strings.DefineMethod(QStringLiteral("EndUpdate"), 0, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine&) {});
    Method<&StringList::IndexOf>(strings, QStringLiteral("IndexOf"), QStringLiteral("S: string"));
    Method<&StringList::IndexOfName>(strings, QStringLiteral("IndexOfName"), QStringLiteral("Name: string"));
    strings.DefineMethod(
        QStringLiteral("IndexOfObject"), 1, TatTypeKind::tkInteger, nullptr,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(list(vm).IndexOfObject(objectPointer(vm, vm.GetInputArg(0))))); }, false, 0,
        QStringLiteral("AObject: TObject"));
    strings.DefineMethod(
        QStringLiteral("Exchange"), 2, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) { listCall([&] { list(vm).Exchange(arg(vm, 0), arg(vm, 1)); }); }, false, 0,
        QStringLiteral("Index1: integer; Index2: integer"));
    strings.DefineMethod(
        QStringLiteral("Move"), 2, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) { listCall([&] { list(vm).Move(arg(vm, 0), arg(vm, 1)); }); }, false, 0,
        QStringLiteral("CurIndex: integer; NewIndex: integer"));
    strings.DefineMethod(QStringLiteral("Sort"), 0, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine& vm) { list(vm).Sort(); });
    Method<&StringList::Find>(strings, QStringLiteral("Find"), QStringLiteral("S: string; var Index: integer"));
    strings.DefineMethod(
        QStringLiteral("AddStrings"), 1, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            const StringList* other = vm.Scripter().ObjectArg<StringList>(vm.GetInputArg(0));
            if (!other)
                return;
            checkGrowth(vm, list(vm).Count() + other->Count(), textChars(*other));
            listCall([&] { list(vm).AddStrings(*other); });
        },
        false, 0, QStringLiteral("Strings: TStrings"));
    strings.DefineMethod(
        QStringLiteral("Assign"), 1, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            const StringList* other = vm.Scripter().ObjectArg<StringList>(vm.GetInputArg(0));
            if (other == &list(vm))
                return;
            list(vm).Clear();
            if (other)
                listCall([&] { list(vm).AddStrings(*other); });
        },
        false, 0, QStringLiteral("Source: TPersistent"));
    strings.DefineMethod(
        QStringLiteral("LoadFromStream"), 1, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            QIODevice* st = vm.Scripter().ObjectArg<QIODevice>(vm.GetInputArg(0));
            if (!st)
                throw EScriptRuntime(QStringLiteral("Stream expected"));
            RequireScriptMemory((st->size() - st->pos()) * 2);
            list(vm).SetText(streamText(*st));
        },
        false, 0, QStringLiteral("Stream: TStream"));
    strings.DefineMethod(
        QStringLiteral("SaveToStream"), 1, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            QIODevice* st = vm.Scripter().ObjectArg<QIODevice>(vm.GetInputArg(0));
            if (!st)
                throw EScriptRuntime(QStringLiteral("Stream expected"));
            RequireScriptMemory(textChars(list(vm)));
            st->write(list(vm).Text().toLatin1());
        },
        false, 0, QStringLiteral("Stream: TStream"));
    TatClass& lib = s.LibraryClass(QStringLiteral("System"));
    lib.AddConstant(QStringLiteral("dupIgnore"), Value(std::int64_t(0)));
    lib.AddConstant(QStringLiteral("dupAccept"), Value(std::int64_t(1)));
    lib.AddConstant(QStringLiteral("dupError"), Value(std::int64_t(2)));
}

// ---- TList ----

TatObjectList& objects(TatVirtualMachine& vm) { return *static_cast<TatObjectList*>(vm.CurrentObject()); }

std::size_t checkedIndex(TatVirtualMachine& vm, const Value& v, std::size_t limit)
{
    const std::int64_t i = v.toInt();
    if (i < 0 || static_cast<std::size_t>(i) >= limit)
        throw EScriptRuntime(QStringLiteral("List index out of bounds (%1)").arg(i), "EListError");
    return static_cast<std::size_t>(i);
}

// An item is an object reference or nil; it is kept as the handle the script passed.
Value item(TatVirtualMachine& vm, int i)
{
    const Value& v = vm.GetInputArg(i);
    if (!vm.Scripter().Resolve(v).ptr)
        return Value::nil();
    return v.isObject() ? v : Value::object(v.rawInt());
}

std::int64_t indexOfItem(const TatObjectList& l, const Value& v)
{
    const std::int64_t h = v.isObject() || v.isInt() ? v.rawInt() : 0;
    for (std::size_t i = 0; i < l.Items.size(); ++i)
        if (l.Items[i].rawInt() == h)
            return static_cast<std::int64_t>(i);
    return -1;
}

void registerList(TatPascalScripter& s)
{
    TatClass& c = s.DefineClass<TatObjectList>(QStringLiteral("TList"));
    bind::Constructor<TatObjectList>(c);
    auto grow = [](TatVirtualMachine& vm, std::size_t count) {
        if (static_cast<std::int64_t>(count) > vm.Scripter().MaxArrayElements)
            throw EScriptLimit(QStringLiteral("The list would hold more than %1 items").arg(vm.Scripter().MaxArrayElements));
        RequireScriptMemory(16);
    };
    c.DefineProp(
        QStringLiteral("Count"), TatTypeKind::tkInteger,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(static_cast<std::int64_t>(objects(vm).Items.size()))); },
        [grow](TatVirtualMachine& vm) {
            const std::int64_t n = vm.GetInputArg(0).toInt();
            if (n < 0)
                throw EScriptRuntime(QStringLiteral("List count out of bounds (%1)").arg(n), "EListError");
            grow(vm, static_cast<std::size_t>(n));
            objects(vm).Items.resize(static_cast<std::size_t>(n), Value::nil());
        });
    TatProperty& items = c.DefineProp(
        QStringLiteral("Items"), TatTypeKind::tkClass,
        [](TatVirtualMachine& vm) {
            vm.ReturnOutputArg(objects(vm).Items[checkedIndex(vm, vm.GetArrayIndex(0), objects(vm).Items.size())]);
        },
        [](TatVirtualMachine& vm) { objects(vm).Items[checkedIndex(vm, vm.GetArrayIndex(0), objects(vm).Items.size())] = item(vm, 0); },
        nullptr, false, 1);
    c.SetDefaultProperty(items);
    c.DefineMethod(
        QStringLiteral("Add"), 1, TatTypeKind::tkInteger, nullptr,
        [grow](TatVirtualMachine& vm) {
            auto& l = objects(vm).Items;
            grow(vm, l.size() + 1);
            l.push_back(item(vm, 0));
            vm.ReturnOutputArg(Value(static_cast<std::int64_t>(l.size() - 1)));
        },
        false, 0, QStringLiteral("Item: TObject"));
    c.DefineMethod(
        QStringLiteral("Insert"), 2, TatTypeKind::tkNone, nullptr,
        [grow](TatVirtualMachine& vm) {
            auto& l = objects(vm).Items;
            const std::size_t at = checkedIndex(vm, vm.GetInputArg(0), l.size() + 1);
            grow(vm, l.size() + 1);
            l.insert(l.begin() + static_cast<std::ptrdiff_t>(at), item(vm, 1));
        },
        false, 0, QStringLiteral("Index: integer; Item: TObject"));
    c.DefineMethod(
        QStringLiteral("Delete"), 1, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            auto& l = objects(vm).Items;
            l.erase(l.begin() + static_cast<std::ptrdiff_t>(checkedIndex(vm, vm.GetInputArg(0), l.size())));
        },
        false, 0, QStringLiteral("Index: integer"));
    c.DefineMethod(
        QStringLiteral("Remove"), 1, TatTypeKind::tkInteger, nullptr,
        [](TatVirtualMachine& vm) {
            auto& l = objects(vm);
            const std::int64_t i = indexOfItem(l, vm.GetInputArg(0));
            if (i >= 0)
                l.Items.erase(l.Items.begin() + static_cast<std::ptrdiff_t>(i));
            vm.ReturnOutputArg(Value(i));
        },
        false, 0, QStringLiteral("Item: TObject"));
    c.DefineMethod(
        QStringLiteral("IndexOf"), 1, TatTypeKind::tkInteger, nullptr,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(indexOfItem(objects(vm), vm.GetInputArg(0)))); }, false, 0,
        QStringLiteral("Item: TObject"));
    c.DefineMethod(QStringLiteral("Clear"), 0, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine& vm) { objects(vm).Items.clear(); });
    c.DefineMethod(
        QStringLiteral("Exchange"), 2, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            auto& l = objects(vm).Items;
            std::swap(l[checkedIndex(vm, vm.GetInputArg(0), l.size())], l[checkedIndex(vm, vm.GetInputArg(1), l.size())]);
        },
        false, 0, QStringLiteral("Index1: integer; Index2: integer"));
    auto end = [](bool last) {
        return [last](TatVirtualMachine& vm) {
            auto& l = objects(vm).Items;
            if (l.empty())
                throw EScriptRuntime(QStringLiteral("List index out of bounds (0)"), "EListError");
            vm.ReturnOutputArg(last ? l.back() : l.front());
        };
    };
    c.DefineMethod(QStringLiteral("First"), 0, TatTypeKind::tkClass, nullptr, end(false));
    c.DefineMethod(QStringLiteral("Last"), 0, TatTypeKind::tkClass, nullptr, end(true));
    c.DefineMethod(QStringLiteral("Pack"), 0, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine& vm) {
        auto& l = objects(vm).Items;
        l.erase(std::remove_if(l.begin(), l.end(), [](const Value& v) { return v.rawInt() == 0; }), l.end());
    });
}

// ---- streams ----

QIODevice& stream(TatVirtualMachine& vm) { return *static_cast<QIODevice*>(vm.CurrentObject()); }

QBuffer* openBuffer(const QByteArray& bytes = {})
{
    auto* b = new QBuffer;
    b->setData(bytes);
    b->open(QIODevice::ReadWrite);
    return b;
}

void registerStreams(TatPascalScripter& s)
{
    TatClass& st = s.DefineClass<QIODevice>(QStringLiteral("TStream"));
    TatClass& mem = s.DefineClass<QBuffer, QIODevice>(QStringLiteral("TMemoryStream"), QStringLiteral("TStream"));
    TatClass& str = s.DefineClass(QStringLiteral("TStringStream"), QStringLiteral("TMemoryStream"));
    str.destroy = mem.destroy;
    str.hostSize = mem.hostSize;
    mem.DefineMethod(
        QStringLiteral("Create"), 0, TatTypeKind::tkClass, &mem,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(vm.Scripter().ObjectValueOf(openBuffer(), vm.CurrentClass(), true)); }, true);
    str.DefineMethod(
        QStringLiteral("Create"), 1, TatTypeKind::tkClass, &str,
        [](TatVirtualMachine& vm) {
            const QString t = vm.GetInputArg(0).toString();
            RequireScriptMemory(t.size());
            vm.ReturnOutputArg(vm.Scripter().ObjectValueOf(openBuffer(t.toLatin1()), vm.CurrentClass(), true));
        },
        true, 1, QStringLiteral("AString: string = ''"));
    st.DefineProp(
        QStringLiteral("Size"), TatTypeKind::tkInteger,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(static_cast<std::int64_t>(stream(vm).size()))); }, nullptr);
    st.DefineProp(
        QStringLiteral("Position"), TatTypeKind::tkInteger,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(static_cast<std::int64_t>(stream(vm).pos()))); },
        [](TatVirtualMachine& vm) { stream(vm).seek(std::clamp<qint64>(vm.GetInputArg(0).toInt(), 0, stream(vm).size())); });
    // Origin: soFromBeginning 0, soFromCurrent 1, soFromEnd 2.
    st.DefineMethod(
        QStringLiteral("Seek"), 2, TatTypeKind::tkInteger, nullptr,
        [](TatVirtualMachine& vm) {
            QIODevice& d = stream(vm);
            const qint64 offset = vm.GetInputArg(0).toInt(), origin = vm.GetInputArg(1).toInt();
            const qint64 base = origin == 1 ? d.pos() : origin == 2 ? d.size() : 0;
            d.seek(std::clamp<qint64>(base + offset, 0, d.size()));
            vm.ReturnOutputArg(Value(static_cast<std::int64_t>(d.pos())));
        },
        false, 0, QStringLiteral("Offset: int64; Origin: word"));
    st.DefineMethod(
        QStringLiteral("CopyFrom"), 2, TatTypeKind::tkInteger, nullptr,
        [](TatVirtualMachine& vm) {
            QIODevice* src = vm.Scripter().ObjectArg<QIODevice>(vm.GetInputArg(0));
            if (!src)
                throw EScriptRuntime(QStringLiteral("Stream expected"));
            qint64 n = vm.GetInputArg(1).toInt();
            if (n <= 0) {
                src->seek(0);
                n = src->size();
            }
            RequireScriptMemory(n);
            const QByteArray bytes = src->read(n);
            vm.ReturnOutputArg(Value(static_cast<std::int64_t>(stream(vm).write(bytes))));
        },
        false, 0, QStringLiteral("Source: TStream; Count: int64"));
    mem.DefineMethod(QStringLiteral("Clear"), 0, TatTypeKind::tkNone, nullptr, [](TatVirtualMachine& vm) {
        auto& b = static_cast<QBuffer&>(stream(vm));
        b.buffer().clear();
        b.seek(0);
    });
    mem.DefineMethod(
        QStringLiteral("LoadFromStream"), 1, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            QIODevice* src = vm.Scripter().ObjectArg<QIODevice>(vm.GetInputArg(0));
            if (!src)
                throw EScriptRuntime(QStringLiteral("Stream expected"));
            RequireScriptMemory(src->size());
            src->seek(0);
            auto& b = static_cast<QBuffer&>(stream(vm));
            b.buffer() = src->readAll();
            b.seek(0);
        },
        false, 0, QStringLiteral("Stream: TStream"));
    mem.DefineMethod(
        QStringLiteral("SaveToStream"), 1, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            QIODevice* dst = vm.Scripter().ObjectArg<QIODevice>(vm.GetInputArg(0));
            if (!dst)
                throw EScriptRuntime(QStringLiteral("Stream expected"));
            dst->write(static_cast<QBuffer&>(stream(vm)).data());
        },
        false, 0, QStringLiteral("Stream: TStream"));
    str.DefineProp(
        QStringLiteral("DataString"), TatTypeKind::tkVariant,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(QString::fromLatin1(static_cast<QBuffer&>(stream(vm)).data()))); }, nullptr);
    str.DefineMethod(
        QStringLiteral("WriteString"), 1, TatTypeKind::tkNone, nullptr,
        [](TatVirtualMachine& vm) {
            const QString t = vm.GetInputArg(0).toString();
            RequireScriptMemory(t.size());
            stream(vm).write(t.toLatin1());
        },
        false, 0, QStringLiteral("AString: string"));
    str.DefineMethod(
        QStringLiteral("ReadString"), 1, TatTypeKind::tkVariant, nullptr,
        [](TatVirtualMachine& vm) {
            const qint64 n = std::clamp<qint64>(vm.GetInputArg(0).toInt(), 0, stream(vm).size());
            vm.ReturnOutputArg(Value(QString::fromLatin1(stream(vm).read(n))));
        },
        false, 0, QStringLiteral("Count: integer"));
    TatClass& lib = s.LibraryClass(QStringLiteral("System"));
    lib.AddConstant(QStringLiteral("soFromBeginning"), Value(std::int64_t(0)));
    lib.AddConstant(QStringLiteral("soFromCurrent"), Value(std::int64_t(1)));
    lib.AddConstant(QStringLiteral("soFromEnd"), Value(std::int64_t(2)));
}

} // namespace

void registerScriptClasses(TatPascalScripter& s)
{
    registerStrings(s);
    registerList(s);
    registerStreams(s);
}

} // namespace qarn::script
