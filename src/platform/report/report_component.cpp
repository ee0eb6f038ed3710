// Report objects: class names and the text a text object shows.
#include "platform/report/report_component.h"

#include "platform/report/report.h"

namespace qarn::report {

namespace {
struct ClassName {
    ComponentClass cls;
    const char* name;
};
constexpr ClassName kClassNames[] = {
    {ComponentClass::Label, "Label"},
    {ComponentClass::Memo, "Memo"},
    {ComponentClass::RichText, "RichText"},
    {ComponentClass::DBText, "DBText"},
    {ComponentClass::DBMemo, "DBMemo"},
    {ComponentClass::DBRichText, "DBRichText"},
    {ComponentClass::Image, "Image"},
    {ComponentClass::DBImage, "DBImage"},
    {ComponentClass::Line, "Line"},
    {ComponentClass::Shape, "Shape"},
    {ComponentClass::SystemVariable, "SystemVariable"},
    {ComponentClass::SubReport, "SubReport"},
    {ComponentClass::PaintBox, "PaintBox"},
};
} // namespace

QString ComponentClassName(ComponentClass cls)
{
    for (const ClassName& c : kClassNames)
        if (c.cls == cls)
            return QLatin1String(c.name);
    return {};
}

bool ComponentClassFromName(const QString& name, ComponentClass& cls)
{
    for (const ClassName& c : kClassNames)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
            cls = c.cls;
            return true;
        }
    return false;
}

ReportComponent::ReportComponent(ComponentClass cls, const QString& name) : userName(name), class_(cls)
{
    wordWrap = cls == ComponentClass::Memo || cls == ComponentClass::DBMemo;
    if (cls == ComponentClass::SubReport)
        ensureSubReport();
}

ReportComponent::~ReportComponent() = default;

bool ReportComponent::isText() const
{
    return class_ == ComponentClass::Label || class_ == ComponentClass::DBText || class_ == ComponentClass::SystemVariable;
}

bool ReportComponent::isMemoLike() const
{
    return class_ == ComponentClass::Memo || class_ == ComponentClass::DBMemo || class_ == ComponentClass::RichText ||
           class_ == ComponentClass::DBRichText;
}

bool ReportComponent::isDataAware() const
{
    return class_ == ComponentClass::DBText || class_ == ComponentClass::DBMemo || class_ == ComponentClass::DBRichText ||
           class_ == ComponentClass::DBImage;
}

Report& ReportComponent::ensureSubReport()
{
    if (!subReport_) {
        subReport_ = std::make_unique<Report>();
        subReport_->owner_ = this;
    }
    return *subReport_;
}

QString ReportComponent::text() const
{
    if (class_ == ComponentClass::Memo || class_ == ComponentClass::DBMemo)
        return lines.join(QLatin1Char('\n'));
    return caption;
}

} // namespace qarn::report
