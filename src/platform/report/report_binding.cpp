// Putting evaluated binding values into objects, bands and reports.
#include "platform/report/report_binding.h"

#include "platform/report/report.h"
#include "platform/report/report_expression.h"
#include "platform/report/report_generator.h"

namespace qarn::report {

namespace {

double number(const core::Variant& v)
{
    if (v.isNull() || v.isEmpty())
        return 0.0;
    return v.toDouble(); // a text that is no number raises EConvertError, reported with the binding
}

PenStyle penStyleFromText(const QString& text)
{
    static const std::pair<const char*, PenStyle> names[] = {
        {"solid", PenStyle::Solid},     {"single", PenStyle::Solid},          {"dash", PenStyle::Dash},    {"dot", PenStyle::Dot},
        {"dashdot", PenStyle::DashDot}, {"dashdotdot", PenStyle::DashDotDot}, {"double", PenStyle::Double}};
    for (const auto& [name, style] : names)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return style;
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 0 && n <= static_cast<int>(PenStyle::Double) ? static_cast<PenStyle>(n) : PenStyle::Solid;
}

TextAlignment alignmentFromText(const QString& text)
{
    static const char* const names[] = {"left", "center", "right", "justify"};
    for (int i = 0; i < 4; ++i)
        if (text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return static_cast<TextAlignment>(i);
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 0 && n < 4 ? static_cast<TextAlignment>(n) : TextAlignment::Left;
}

void setColor(QColor& target, const core::Variant& v)
{
    QColor c;
    if (ColorFromValue(v, c))
        target = c;
}

void applyToComponent(ReportComponent& c, const QString& p, const core::Variant& v)
{
    const Report* r = c.band() ? c.band()->report() : nullptr;
    auto length = [&](const core::Variant& value) { return r ? r->fromUnits(number(value)) : number(value); };
    if (p == QLatin1String("visible"))
        c.visible = IsTruthy(v);
    else if (p == QLatin1String("text")) {
        const QString text = v.toString();
        if (c.componentClass() == ComponentClass::Memo || c.componentClass() == ComponentClass::DBMemo)
            c.lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
        else if (c.componentClass() == ComponentClass::RichText || c.componentClass() == ComponentClass::DBRichText)
            c.richText = text;
        else
            c.caption = text;
    } else if (p == QLatin1String("field"))
        c.fieldName = v.toString();
    else if (p == QLatin1String("format"))
        c.displayFormat = v.toString();
    else if (p == QLatin1String("left"))
        c.left = length(v);
    else if (p == QLatin1String("top"))
        c.top = length(v);
    else if (p == QLatin1String("width"))
        c.width = std::max(0.0, length(v));
    else if (p == QLatin1String("height"))
        c.height = std::max(0.0, length(v));
    else if (p == QLatin1String("font.name"))
        c.font.name = v.toString();
    else if (p == QLatin1String("font.size")) {
        const double s = number(v);
        if (s > 0)
            c.font.size = s;
    } else if (p == QLatin1String("font.color"))
        setColor(c.font.color, v);
    else if (p == QLatin1String("font.bold"))
        c.font.bold = IsTruthy(v);
    else if (p == QLatin1String("font.italic"))
        c.font.italic = IsTruthy(v);
    else if (p == QLatin1String("font.underline"))
        c.font.underline = IsTruthy(v);
    else if (p == QLatin1String("backcolor")) {
        QColor color;
        c.transparent = !ColorFromValue(v, color);
        if (!c.transparent)
            c.backColor = color;
    } else if (p == QLatin1String("pencolor"))
        setColor(c.penColor, v);
    else if (p == QLatin1String("penwidth"))
        c.penWidth = std::max(0.0, number(v));
    else if (p == QLatin1String("linestyle"))
        c.penStyle = penStyleFromText(v.toString());
    else if (p == QLatin1String("brushcolor"))
        setColor(c.brushColor, v);
    else if (p == QLatin1String("align"))
        c.alignment = alignmentFromText(v.toString());
    else if (p == QLatin1String("picture"))
        c.pictureSource = v.toString();
}

QString describe(const ReportComponent& c) { return c.userName.isEmpty() ? c.className() : c.userName; }

template <typename Apply> void applyAll(const PropertyBindings& bindings, const ExpressionScope& scope, const QString& owner, Apply apply)
{
    for (const PropertyBinding& b : bindings) {
        try {
            const ReportValue value = b.expression->evaluate(scope);
            if (value.isObject())
                throw EReportError(QStringLiteral("the expression \"%1\" gives a report object, not a value").arg(b.expression->text()));
            apply(b.property, value.value());
        } catch (const EReportError& e) {
            throw EReportError(QStringLiteral("%1, property \"%2\": %3").arg(owner, b.property, e.message()));
        } catch (const core::EQARNError& e) {
            throw EReportError(
                QStringLiteral("%1, property \"%2\" (\"%3\"): %4").arg(owner, b.property, b.expression->text(), e.message()));
        }
    }
}

} // namespace

const QStringList& BindableProperties(BindingTarget target)
{
    static const QStringList component{QStringLiteral("visible"),     QStringLiteral("text"),           QStringLiteral("field"),
                                       QStringLiteral("format"),      QStringLiteral("left"),           QStringLiteral("top"),
                                       QStringLiteral("width"),       QStringLiteral("height"),         QStringLiteral("font.name"),
                                       QStringLiteral("font.size"),   QStringLiteral("font.color"),     QStringLiteral("font.bold"),
                                       QStringLiteral("font.italic"), QStringLiteral("font.underline"), QStringLiteral("backcolor"),
                                       QStringLiteral("pencolor"),    QStringLiteral("penwidth"),       QStringLiteral("linestyle"),
                                       QStringLiteral("brushcolor"),  QStringLiteral("align"),          QStringLiteral("picture")};
    static const QStringList band{QStringLiteral("visible"), QStringLiteral("height")};
    static const QStringList report{QStringLiteral("columns"), QStringLiteral("columnwidth"), QStringLiteral("columnpositions")};
    switch (target) {
    case BindingTarget::Component: return component;
    case BindingTarget::Band: return band;
    case BindingTarget::Report: return report;
    }
    return component;
}

bool IsBindableProperty(BindingTarget target, const QString& property) { return BindableProperties(target).contains(property.toLower()); }

bool ColorFromValue(const core::Variant& value, QColor& color)
{
    if (value.isNull() || value.isEmpty())
        return false;
    if (value.type() == core::VariantType::String) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const qlonglong n = text.toLongLong(&ok);
        if (!ok) {
            const QColor named = QColor::fromString(text);
            if (!named.isValid())
                return false;
            color = named;
            return true;
        }
        return ColorFromValue(core::Variant(static_cast<std::int64_t>(n)), color);
    }
    if (!value.isNumeric())
        return false;
    const std::int64_t n = value.toInt64();
    if (n < 0 || n > 0xFFFFFF)
        return false;
    color = QColor(static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF));
    return true;
}

void ApplyBindings(ReportComponent& component, const ExpressionScope& scope)
{
    applyAll(component.bindings, scope, QStringLiteral("Report object \"%1\"").arg(describe(component)),
             [&](const QString& p, const core::Variant& v) { applyToComponent(component, p, v); });
}

void ApplyBindings(ReportBand& band, const ExpressionScope& scope)
{
    const Report& r = *band.report();
    applyAll(band.bindings, scope, QStringLiteral("Band \"%1\"").arg(BandKindName(band.kind())),
             [&](const QString& p, const core::Variant& v) {
                 if (p == QLatin1String("visible"))
                     band.visible = IsTruthy(v);
                 else if (p == QLatin1String("height"))
                     band.height = std::max(0.0, r.fromUnits(number(v)));
             });
}

void ApplyBindings(Report& report, const ExpressionScope& scope)
{
    applyAll(report.bindings, scope, QStringLiteral("Report \"%1\"").arg(report.name), [&](const QString& p, const core::Variant& v) {
        if (p == QLatin1String("columns"))
            report.columns = std::max(1, static_cast<int>(number(v)));
        else if (p == QLatin1String("columnwidth"))
            report.columnWidth = number(v);
        else if (p == QLatin1String("columnpositions")) {
            report.columnPositions.clear();
            for (const QString& item : v.toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
                report.columnPositions << item.trimmed();
        }
    });
}

void RunCalls(const EventCalls& calls, const ExpressionScope& scope, const QString& owner)
{
    for (const auto& call : calls) {
        try {
            call->evaluate(scope);
        } catch (const core::EQARNError& e) {
            throw EReportError(QStringLiteral("%1: %2").arg(owner, e.message()));
        }
    }
}

} // namespace qarn::report
