// The Controls library: the visual controls a prompt-form script reaches through its form. The
// controls are the window's own objects; every member reads or writes one of their Qt properties
// by name, so any control class that declares the property serves:
//   Enabled enabled, Visible visible, Hint toolTip, Caption and Text text, Checked checked,
//   Value value, Date date, ItemIndex currentIndex, EditValue editValue, Tag tag,
//   Left Top Width Height the parts of geometry; a combo box's Text is currentText.
// A control names its script class in its property "scriptClass" (for example "TcxCheckBox");
// without one the class follows its Qt class (QCheckBox TCheckBox, QWidget TWinControl, ...).
// A component's named components are read-only properties of it, typed by their classes.
#include "platform/script/platform_libraries.h"
#include "platform/script/script_engine.h"
#include "platform/script/script_host_objects.h"

#include <QDate>
#include <QDateTime>
#include <QMetaProperty>
#include <QObject>
#include <QRect>

namespace qarn::script {

namespace {

QObject* self(TatVirtualMachine& vm)
{
    auto* o = static_cast<QObject*>(vm.CurrentObject());
    if (!o)
        throw EScriptRuntime(QStringLiteral("Control expected"));
    return o;
}

Value fromQt(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool: return Value(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return Value(static_cast<std::int64_t>(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float: return Value(v.toDouble());
    case QMetaType::QDate: return Value(core::DateTime::fromQDate(v.toDate()));
    case QMetaType::QDateTime: return Value(core::DateTime::fromQDateTime(v.toDateTime()));
    case QMetaType::UnknownType: return Value::null();
    default: return Value(v.toString());
    }
}

// The script value in the type the control's property holds.
QVariant toQt(const Value& v, QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int: return static_cast<int>(v.toInt());
    case QMetaType::UInt: return static_cast<uint>(v.toInt());
    case QMetaType::LongLong: return static_cast<qlonglong>(v.toInt());
    case QMetaType::Double: return v.toDouble();
    case QMetaType::QDate: return core::DateTime(v.toDouble()).toQDate();
    case QMetaType::QDateTime: return core::DateTime(v.toDouble()).toQDateTime();
    case QMetaType::QString: return v.toString();
    default: return v.toVariant().isNull() ? QVariant() : QVariant(v.toString());
    }
}

QString className(QObject* o)
{
    const QVariant named = o->property("scriptClass");
    return named.isValid() ? named.toString() : QString::fromLatin1(o->metaObject()->className());
}

[[noreturn]] void notAvailable(QObject* o, const QString& member)
{
    throw EScriptRuntime(QStringLiteral("Property '%1' is not available on %2 '%3'").arg(member, className(o), o->objectName()));
}

Value readQt(QObject* o, const char* prop, const QString& member)
{
    const QVariant v = o->property(prop);
    if (!v.isValid())
        notAvailable(o, member);
    return fromQt(v);
}

void writeQt(QObject* o, const char* prop, const QString& member, const Value& v)
{
    const QMetaObject* mo = o->metaObject();
    const int i = mo->indexOfProperty(prop);
    if (i >= 0) {
        const QMetaProperty mp = mo->property(i);
        if (!mp.isWritable() || !mp.write(o, toQt(v, mp.metaType())))
            throw EScriptRuntime(QStringLiteral("Property '%1' cannot be written on %2 '%3'").arg(member, className(o), o->objectName()));
        return;
    }
    // A property the control holds without declaring it keeps its type.
    const QVariant current = o->property(prop);
    if (!current.isValid())
        notAvailable(o, member);
    o->setProperty(prop, toQt(v, current.metaType()));
}

void qtProp(TatClass& cls, const QString& member, const char* prop, TatTypeKind kind = TatTypeKind::tkVariant)
{
    cls.DefineProp(
        member, kind, [member, prop](TatVirtualMachine& vm) { vm.ReturnOutputArg(readQt(self(vm), prop, member)); },
        [member, prop](TatVirtualMachine& vm) { writeQt(self(vm), prop, member, vm.GetInputArg(0)); });
}

// Left, Top, Width and Height: one side of the control's geometry.
enum GeometryPart { gpLeft, gpTop, gpWidth, gpHeight };

QRect geometry(QObject* o, const QString& member)
{
    const QVariant g = o->property("geometry");
    if (!g.isValid())
        notAvailable(o, member);
    return g.toRect();
}

void geometryProp(TatClass& cls, const QString& member, GeometryPart part)
{
    auto get = [member, part](TatVirtualMachine& vm) {
        const QRect r = geometry(self(vm), member);
        const int v = part == gpLeft ? r.x() : part == gpTop ? r.y() : part == gpWidth ? r.width() : r.height();
        vm.ReturnOutputArg(Value(static_cast<std::int64_t>(v)));
    };
    auto set = [member, part](TatVirtualMachine& vm) {
        QObject* o = self(vm);
        QRect r = geometry(o, member);
        const int v = static_cast<int>(vm.GetInputArg(0).toInt());
        if (part == gpLeft)
            r.moveLeft(v);
        else if (part == gpTop)
            r.moveTop(v);
        else if (part == gpWidth)
            r.setWidth(v);
        else
            r.setHeight(v);
        o->setProperty("geometry", r);
    };
    cls.DefineProp(member, TatTypeKind::tkInteger, get, set);
}

struct QtClassName {
    const char* qt;
    const char* script;
};
// The script class of a control without a "scriptClass" of its own, by its nearest Qt class.
constexpr QtClassName kByQtClass[] = {
    {"QLabel", "TLabel"},           {"QCheckBox", "TCheckBox"}, {"QRadioButton", "TRadioButton"},
    {"QAbstractButton", "TButton"}, {"QComboBox", "TComboBox"}, {"QLineEdit", "TEdit"},
    {"QDialog", "TForm"},           {"QMainWindow", "TForm"},   {"QWidget", "TWinControl"},
    {"QObject", "TComponent"},
};

// The class a control reaches scripts as; an engine without the Controls library knows only
// the component class some other library declared.
TatClass* ScriptClassOfComponent(TatPascalScripter& s, QObject* o)
{
    TatClass* component = s.ClassOfType(std::type_index(typeid(QObject)));
    if (TatClass* named = s.FindClass(className(o)); named && component && named->InheritsFrom(component))
        return named;
    for (const QMetaObject* mo = o->metaObject(); mo; mo = mo->superClass())
        for (const auto& m : kByQtClass)
            if (qstrcmp(mo->className(), m.qt) == 0)
                if (TatClass* c = s.FindClass(QString::fromLatin1(m.script)))
                    return c;
    return component;
}

} // namespace

Value TatPascalScripter::ComponentValue(QObject* component)
{
    if (!component)
        return Value::nil();
    // Controls are freed by their windows: the scripts' handles end with them.
    WatchHostQObject(component);
    TatClass* cls = ScriptClassOfComponent(*this, component);
    if (!cls)
        throw EScriptRuntime(QStringLiteral("Class TComponent is not registered"));
    return ObjectValueOf(component, cls);
}

void TatPascalScripter::AddForm(QObject* form, TatComponentFinder finder)
{
    AddLibrary(LibraryClassOf<TatControlsLibrary>());
    forms_.erase(std::remove_if(forms_.begin(), forms_.end(), [form](const FormEntry& e) { return !e.form || e.form == form; }),
                 forms_.end());
    forms_.push_back(FormEntry{form, std::move(finder)});
    AddObjectValue(form->objectName(), ComponentValue(form));
}

QObject* TatPascalScripter::FindComponent(QObject* owner, const QString& name) const
{
    for (const FormEntry& e : forms_)
        if (e.form == owner && e.finder)
            return e.finder(name);
    // Names compare as Pascal names do, without regard to case.
    for (QObject* child : owner->findChildren<QObject*>())
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    return nullptr;
}

void TatControlsLibrary::Init()
{
    auto& s = Scripter();
    TatClass& component = s.DefineClass<QObject>(QStringLiteral("TComponent"));
    component.DefineProp(
        QStringLiteral("Name"), TatTypeKind::tkVariant, [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(self(vm)->objectName())); },
        nullptr);
    qtProp(component, QStringLiteral("Tag"), "tag", TatTypeKind::tkInteger);
    // A component's named components, found when the script names one.
    component.PropertyFallback = [](const QString& lower) {
        auto p = std::make_shared<TatProperty>();
        p->Name = lower;
        p->Kind = TatTypeKind::tkClass;
        p->Getter = [lower](TatVirtualMachine& vm) {
            QObject* owner = self(vm);
            QObject* found = vm.Scripter().FindComponent(owner, lower);
            if (!found)
                throw EScriptRuntime(QStringLiteral("Unknown property or method: '%1'").arg(lower));
            vm.ReturnOutputArg(vm.Scripter().ComponentValue(found));
        };
        p->Exists = [lower](TatPascalScripter& s, void* object) {
            return object && s.FindComponent(static_cast<QObject*>(object), lower) != nullptr;
        };
        return p;
    };

    TatClass& control = s.DefineClass(QStringLiteral("TControl"), QStringLiteral("TComponent"));
    qtProp(control, QStringLiteral("Enabled"), "enabled");
    qtProp(control, QStringLiteral("Visible"), "visible");
    qtProp(control, QStringLiteral("Hint"), "toolTip");
    qtProp(control, QStringLiteral("Caption"), "text");
    qtProp(control, QStringLiteral("Text"), "text");
    geometryProp(control, QStringLiteral("Left"), gpLeft);
    geometryProp(control, QStringLiteral("Top"), gpTop);
    geometryProp(control, QStringLiteral("Width"), gpWidth);
    geometryProp(control, QStringLiteral("Height"), gpHeight);

    s.DefineClass(QStringLiteral("TWinControl"), QStringLiteral("TControl"));
    TatClass& form = s.DefineClass(QStringLiteral("TForm"), QStringLiteral("TWinControl"));
    qtProp(form, QStringLiteral("Caption"), "windowTitle");
    s.DefineClass(QStringLiteral("TLabel"), QStringLiteral("TControl"));
    s.DefineClass(QStringLiteral("TButton"), QStringLiteral("TWinControl"));
    for (const char* name : {"TCheckBox", "TRadioButton"})
        qtProp(s.DefineClass(QString::fromLatin1(name), QStringLiteral("TWinControl")), QStringLiteral("Checked"), "checked");
    s.DefineClass(QStringLiteral("TEdit"), QStringLiteral("TWinControl"));
    TatClass& combo = s.DefineClass(QStringLiteral("TComboBox"), QStringLiteral("TWinControl"));
    qtProp(combo, QStringLiteral("Text"), "currentText");
    qtProp(combo, QStringLiteral("ItemIndex"), "currentIndex", TatTypeKind::tkInteger);

    // The editors of custom prompt forms.
    TatClass& edit = s.DefineClass(QStringLiteral("TcxCustomEdit"), QStringLiteral("TWinControl"));
    qtProp(edit, QStringLiteral("EditValue"), "editValue");
    qtProp(s.DefineClass(QStringLiteral("TcxCheckBox"), QStringLiteral("TcxCustomEdit")), QStringLiteral("Checked"), "checked");
    TatClass& cxCombo = s.DefineClass(QStringLiteral("TcxComboBox"), QStringLiteral("TcxCustomEdit"));
    qtProp(cxCombo, QStringLiteral("ItemIndex"), "currentIndex", TatTypeKind::tkInteger);
    TatClass& spin = s.DefineClass(QStringLiteral("TcxSpinEdit"), QStringLiteral("TcxCustomEdit"));
    qtProp(spin, QStringLiteral("Value"), "value");
    s.DefineClass(QStringLiteral("TSpinEditMaxValue"), QStringLiteral("TcxSpinEdit"));
    qtProp(s.DefineClass(QStringLiteral("TcxCurrencyEdit"), QStringLiteral("TcxCustomEdit")), QStringLiteral("Value"), "value");
    qtProp(s.DefineClass(QStringLiteral("TcxDateEdit"), QStringLiteral("TcxCustomEdit")), QStringLiteral("Date"), "date");
    s.DefineClass(QStringLiteral("TcxLabel"), QStringLiteral("TcxCustomEdit"));
    s.DefineClass(QStringLiteral("TcxCheckComboBox"), QStringLiteral("TcxCustomEdit"));
}

} // namespace qarn::script
