// Pipelines over row lists.
#include "reports/report_row_pipelines.h"

namespace qarn::reports {

using report::FieldKind;
using report::JitPipeline;

namespace {
template <typename List> std::unique_ptr<JitPipeline> openPipeline(const QString& name, const List& items)
{
    auto pipeline = std::make_unique<JitPipeline>(name);
    pipeline->setOpenCount([&items](int recordNo) { return recordNo >= items.Count(); });
    return pipeline;
}

template <typename List, typename Getter> void addText(JitPipeline& p, const List& items, const char* field, Getter get)
{
    p.addField(QLatin1String(field), FieldKind::Text, [&items, get](int rec) { return core::Variant(get(*items.Items(rec))); });
}
} // namespace

std::unique_ptr<JitPipeline> MakePromptItemsPipeline(const QString& aName, const TPromptItems& aItems)
{
    auto p = openPipeline(aName, aItems);
    p->addField(QStringLiteral("RecType"), FieldKind::Number,
                [&aItems](int rec) { return core::Variant(static_cast<int>(aItems.Items(rec)->RecType)); });
    addText(*p, aItems, "Prompt", [](const TPromptItem& i) { return i.Prompt; });
    addText(*p, aItems, "Value", [](const TPromptItem& i) { return i.Value; });
    return p;
}

std::unique_ptr<JitPipeline> MakeGrid4ColumnPipeline(const QString& aName, const TGrid4ColumnItems& aItems)
{
    auto p = openPipeline(aName, aItems);
    p->addField(QStringLiteral("RecType"), FieldKind::Number,
                [&aItems](int rec) { return core::Variant(static_cast<int>(aItems.Items(rec)->RecType)); });
    addText(*p, aItems, "Caption", [](const TGrid4ColumnItem& i) { return i.Caption; });
    addText(*p, aItems, "Value1", [](const TGrid4ColumnItem& i) { return i.Value1; });
    addText(*p, aItems, "Value2", [](const TGrid4ColumnItem& i) { return i.Value2; });
    addText(*p, aItems, "Value3", [](const TGrid4ColumnItem& i) { return i.Value3; });
    addText(*p, aItems, "Value4", [](const TGrid4ColumnItem& i) { return i.Value4; });
    addText(*p, aItems, "Left2ClmHeader", [](const TGrid4ColumnItem& i) { return i.Left2ClmHeader; });
    addText(*p, aItems, "Right2ClmHeader", [](const TGrid4ColumnItem& i) { return i.Right2ClmHeader; });
    return p;
}

std::unique_ptr<JitPipeline> MakeTwoDataColumnPipeline(const QString& aName, const TTwoDataColumnItems& aItems)
{
    auto p = openPipeline(aName, aItems);
    p->addField(QStringLiteral("RecType"), FieldKind::Number,
                [&aItems](int rec) { return core::Variant(static_cast<int>(aItems.Items(rec)->RecType)); });
    addText(*p, aItems, "Prompt", [](const TTwoDataColumnItem& i) { return i.Prompt; });
    addText(*p, aItems, "Value1", [](const TTwoDataColumnItem& i) { return i.Value1; });
    addText(*p, aItems, "Value2", [](const TTwoDataColumnItem& i) { return i.Value2; });
    return p;
}

} // namespace qarn::reports
