#include "reports/print/report_tree.h"

#include "reports/print/print_window.h"
#include "reports/report_printer_settings.h"
#include "settings/report_selections.h"

#include <algorithm>

namespace qarn::reports {

namespace {
bool sameTreeName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void collect(const std::vector<std::unique_ptr<TReportNode>>& nodes, std::vector<TReportNode*>& out)
{
    for (const auto& n : nodes) {
        out.push_back(n.get());
        collect(n->Children, out);
    }
}
} // namespace

bool TReportNode::IsSelectedNode() const
{
    return !IsCalculatorNode() && !Selected.isEmpty() && Selected.at(0).toUpper() == QLatin1Char('T');
}

QString TReportNode::DisplayName() const { return IsCalculatorNode() && Name.isEmpty() ? kGeneralReports : Name; }

int TReportNode::IndexInParent() const
{
    if (!Parent)
        return -1;
    for (size_t i = 0; i < Parent->Children.size(); ++i)
        if (Parent->Children[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

TReportTree::TReportTree() = default;
TReportTree::~TReportTree() = default;

void TReportTree::Clear()
{
    FTop.clear();
    FDottedLines = false;
}

TReportNode* TReportTree::addNode(TReportNode* parent, std::unique_ptr<TReportNode> node)
{
    node->Parent = parent;
    auto& list = parent ? parent->Children : FTop;
    list.push_back(std::move(node));
    return list.back().get();
}

void TReportTree::addReports(TReportNode* parent, const TQARNCalculatorReport& entry, const TQARNReportCategory& category,
                             const TReportPrinterSettingsList* printers)
{
    const TQARNReports& reports = category.Reports();
    for (int i = 0; i < reports.Count(); ++i) {
        const TCalculatorReport* r = reports.Items(i);
        auto n = std::make_unique<TReportNode>();
        n->ReportID = r->ReportID;
        n->SetChecked(r->Required);
        n->Name = r->Caption;
        n->Source = r->ReportSource;
        n->ReportType = entry.ReportType;
        n->Visible = r->Visible;
        n->RadioGroup = r->RadioGroup;
        n->Required = r->Required;
        if (printers)
            if (const TReportPrinterSettings* p = printers->ByID(r->ReportID)) {
                n->CustomPrinterCfg = p->Active;
                n->HasPrinterSettings = true;
                n->PrinterSettings = p->PrinterSettings;
            }
        n->ClearParentMargins = r->ClearParentMargins;
        n->Category = category.Name;
        n->RevisedDate = r->RevisedDate;
        n->Orientation = r->Orientation;
        addNode(parent, std::move(n));
    }
}

void TReportTree::Build(const TQARNCalculatorReports& aReports, const TReportPrinterSettingsList* aPrinters)
{
    Clear();
    FReports = &aReports;
    int id = -1000;
    for (int e = 0; e < aReports.Count(); ++e) {
        const TQARNCalculatorReport& entry = *aReports.Items(e);
        if (!entry.HasReports())
            continue;
        auto w = std::make_unique<TReportNode>();
        w->ReportID = QString::number(id--);
        w->Name = entry.Description;
        w->Source = TQARNReportSource::trsReportCalculator;
        w->Window = entry.Calculator;
        w->ReportType = entry.ReportType;
        TReportNode* window = addNode(nullptr, std::move(w));
        const TQARNReportCategories& cats = entry.Categories();
        if (cats.Count() < 2) {
            if (cats.Count() == 1)
                addReports(window, entry, *cats.Items(0), aPrinters);
            continue;
        }
        FDottedLines = true;
        for (int c = 0; c < cats.Count(); ++c) {
            const TQARNReportCategory& category = *cats.Items(c);
            if (category.OnlyRequiedReports())
                continue;
            auto g = std::make_unique<TReportNode>();
            g->ReportID = QString::number(id--);
            g->SetChecked(false);
            g->Name = category.Name.isEmpty() ? kGeneralReports : category.Name;
            g->Source = TQARNReportSource::trsReportGroup;
            g->ReportType = entry.ReportType;
            g->Category = category.Name;
            TReportNode* group = addNode(window, std::move(g));
            addReports(group, entry, category, aPrinters);
        }
    }
}

std::vector<TReportNode*> TReportTree::Nodes() const
{
    std::vector<TReportNode*> out;
    collect(FTop, out);
    return out;
}

TReportNode* TReportTree::FindNodeByReportID(const QString& aID) const
{
    for (TReportNode* n : Nodes())
        if (n->ReportID == aID)
            return n;
    return nullptr;
}

TQARNCalculatorReport* TReportTree::GetNodeCalculator(const TReportNode* aNode) const
{
    if (!FReports || !aNode)
        return nullptr;
    const TReportNode* top = aNode;
    while (top->Parent)
        top = top->Parent;
    for (int e = 0; e < FReports->Count(); ++e) {
        TQARNCalculatorReport* entry = FReports->Items(e);
        if (entry->Calculator == top->Window && entry->ReportType == top->ReportType &&
            (aNode->IsCalculatorNode() || entry->GetReportByID(aNode->ReportID)))
            return entry;
    }
    return aNode->IsReportNode() ? FReports->GetCalculatorByID(aNode->ReportID) : nullptr;
}

TCalculatorReport* TReportTree::GetNodeCalculatorReport(const TReportNode* aNode) const
{
    if (!aNode || !aNode->IsReportNode())
        return nullptr;
    TQARNCalculatorReport* entry = GetNodeCalculator(aNode);
    TCalculatorReport* r = entry ? entry->GetReportByID(aNode->ReportID) : nullptr;
    if (r) {
        r->CustomPrinterCfg = aNode->CustomPrinterCfg;
        r->CustomReportSettings = aNode->HasPrinterSettings ? aNode->PrinterSettings : QString();
    }
    return r;
}

TPrintWindow* TReportTree::FirstWindow() const { return FTop.empty() ? nullptr : PrintWindowOf(FTop.front()->Window.data()); }

void TReportTree::changed()
{
    if (OnChecksChanged)
        OnChecksChanged();
}

void TReportTree::TogglePrintReport(TReportNode* aNode)
{
    if (!aNode || aNode->IsCalculatorNode())
        return;
    if (aNode->IsReportNode()) {
        if (aNode->IsSelectedNode())
            aNode->SetChecked(aNode->Required);
        else
            aNode->SetChecked(true);
        ApplyRadioGroupAndChecks(aNode);
    } else {
        aNode->SetChecked(!aNode->IsSelectedNode());
    }
    if (!aNode->IsLeaf())
        SetChildrenSelection(aNode);
    if (aNode->Parent)
        UpdateParentSelection(aNode);
    changed();
}

void TReportTree::SetChildrenSelection(TReportNode* aNode)
{
    const bool on = aNode->IsSelectedNode();
    for (const auto& child : aNode->Children) {
        child->SetChecked(on || child->Required);
        ApplyRadioGroupAndChecks(child.get());
    }
}

void TReportTree::UpdateParentSelection(TReportNode* aNode)
{
    TReportNode* parent = aNode->Parent;
    if (!parent || parent->IsCalculatorNode())
        return;
    const bool first = parent->Children.front()->IsSelectedNode();
    for (const auto& child : parent->Children)
        if (child->IsSelectedNode() != first) {
            parent->Selected = QStringLiteral("Gray");
            return;
        }
    parent->SetChecked(first);
}

void TReportTree::ApplyRadioGroupAndChecks(TReportNode* aNode)
{
    if (!aNode || aNode->IsCalculatorNode())
        return;
    const TCalculatorReport* r = FReports ? FReports->FindReportByID(aNode->ReportID) : nullptr;
    const QString group = r ? r->RadioGroup : aNode->RadioGroup;
    if (!group.isEmpty() && aNode->Parent)
        for (const auto& sibling : aNode->Parent->Children)
            if (sibling.get() != aNode && sameTreeName(sibling->RadioGroup, group))
                sibling->SetChecked(false);
    if (TPrintWindow* window = FirstWindow()) {
        const TSelectedReport change(core::Variant(aNode->ReportID), aNode->IsSelectedNode());
        TSelectedReports answers;
        window->CheckSelectedReports(QString(), change, answers);
        for (int i = 0; i < answers.Count(); ++i)
            if (TReportNode* n = FindNodeByReportID(answers.Items(i)->ReportID.toString()))
                n->SetChecked(answers.Items(i)->Selected);
    }
}

void TReportTree::SelectAll()
{
    for (TReportNode* n : Nodes())
        if (!n->IsCalculatorNode())
            n->SetChecked(true);
    changed();
}

void TReportTree::ClearAllSelectedReports()
{
    for (TReportNode* n : Nodes())
        if ((n->IsReportNode() && !n->Required) || n->IsCategoryNode())
            n->SetChecked(false);
    changed();
}

void TReportTree::configPair(const TReportNode* node, QString& type, QString& category) const
{
    type = node->ReportType;
    category = GetReportCategoryName(node, false);
    if (TPrintWindow* window = FirstWindow())
        window->FindConfigAlias(type, category);
}

void TReportTree::SelectDefaultReports(const settings::TCalculatorReportConfigs& aConfigs, bool aAutoSelectDefaultReports)
{
    QString lastType = QStringLiteral("Unassigned!"), lastCategory = lastType;
    settings::TCalculatorReportConfig temp;
    const settings::TCalculatorReportConfig* config = nullptr;
    for (TReportNode* n : Nodes()) {
        if (!n->IsReportNode() || !n->IsLeaf())
            continue;
        if (n->Required) {
            n->SetChecked(true);
            continue;
        }
        QString type, category;
        configPair(n, type, category);
        if (!sameTreeName(type, lastType) || !sameTreeName(category, lastCategory)) {
            lastType = type;
            lastCategory = category;
            config = aConfigs.GetByTypeAndCat(type, category);
            if (!config) {
                temp.CheckedReportIDs = WindowDefaultReportIDs(aAutoSelectDefaultReports);
                if (!temp.CheckedReportIDs.isEmpty())
                    config = &temp;
            }
        }
        n->SetChecked(config && config->CheckedReportIDs.contains(n->ReportID, Qt::CaseInsensitive));
    }
    changed();
}

QStringList TReportTree::WindowDefaultReportIDs(bool aAutoSelectDefaultReports) const
{
    QStringList ids;
    if (TPrintWindow* window = aAutoSelectDefaultReports ? FirstWindow() : nullptr) {
        const QString text = window->DefaultReportIds();
        if (!text.isEmpty())
            for (const QString& id : text.split(QLatin1Char(',')))
                ids << id.trimmed();
    }
    return ids;
}

void TReportTree::SaveDefaultReportList(settings::TCalculatorReportConfigs& aConfigs) const
{
    QString lastType, lastCategory;
    bool first = true;
    settings::TCalculatorReportConfig* config = nullptr;
    for (TReportNode* n : Nodes()) {
        if (!n->IsReportNode() || !n->IsLeaf() || n->Required)
            continue;
        QString type, category;
        configPair(n, type, category);
        if (first || !sameTreeName(type, lastType) || !sameTreeName(category, lastCategory)) {
            first = false;
            lastType = type;
            lastCategory = category;
            config = &aConfigs.Add(type, category);
            config->CheckedReportIDs.clear();
        }
        if (n->IsSelectedNode())
            config->CheckedReportIDs << n->ReportID;
    }
}

bool TReportTree::GetPrintRequiredReport(const TReportNode* aNode) const
{
    if (!aNode->Parent)
        return false;
    for (const auto& sibling : aNode->Parent->Children)
        if (!sibling->Required && sibling->IsSelectedNode())
            return true;
    return false;
}

void TReportTree::ReorderReportTree(const QString& aCategory, const QStringList& aIDs, bool aDisclaimerShown, bool aDisclaimerLast,
                                    const QString& aDisclaimerID)
{
    if (FTop.empty())
        return;
    TReportNode* parent = FTop.front().get();
    if (!parent->Children.empty() && parent->Children.front()->IsCategoryNode()) {
        const QString wanted = aCategory.isEmpty() ? kGeneralReports : aCategory;
        TReportNode* found = nullptr;
        for (const auto& c : parent->Children)
            if (sameTreeName(GetReportCategoryName(c.get(), false), wanted)) {
                found = c.get();
                break;
            }
        if (!found)
            return;
        parent = found;
    }
    auto& kids = parent->Children;
    size_t front = 0;
    for (const QString& id : aIDs) {
        for (size_t i = front; i < kids.size(); ++i)
            if (sameTreeName(kids[i]->ReportID, id)) {
                std::rotate(kids.begin() + static_cast<long>(front), kids.begin() + static_cast<long>(i),
                            kids.begin() + static_cast<long>(i) + 1);
                ++front;
                break;
            }
    }
    if (aDisclaimerShown && !aDisclaimerID.isEmpty())
        for (size_t i = 0; i < kids.size(); ++i)
            if (kids[i]->ReportID == aDisclaimerID) {
                auto node = std::move(kids[i]);
                kids.erase(kids.begin() + static_cast<long>(i));
                if (aDisclaimerLast)
                    kids.push_back(std::move(node));
                else
                    kids.insert(kids.begin(), std::move(node));
                break;
            }
    changed();
}

int TReportTree::GetSelectedCount() const
{
    int n = 0;
    for (TReportNode* node : Nodes())
        n += node->IsReportNode() && node->IsSelectedNode() ? 1 : 0;
    return n;
}

bool TReportTree::AnyReportSelected(bool aIncludeRequired) const
{
    for (TReportNode* n : Nodes())
        if (n->IsReportNode() && n->IsSelectedNode() && (aIncludeRequired || !n->Required))
            return true;
    return false;
}

bool TReportTree::HasSelectedLeaves(bool aIncludeRequired) const
{
    for (TReportNode* n : Nodes())
        if (n->IsLeaf() && n->IsSelectedNode() && (aIncludeRequired || !n->IsRequiredNode()))
            return true;
    return false;
}

bool TReportTree::HasUnselectedReports() const
{
    for (TReportNode* n : Nodes())
        if (n->IsLeaf() && !n->IsCalculatorNode() && !n->IsSelectedNode())
            return true;
    return false;
}

QString TReportTree::GetReportCategoryName(const TReportNode* aNode, bool aDefaultGeneral)
{
    QString name;
    if (aNode->IsCategoryNode())
        name = aNode->Name;
    else if (aNode->IsReportNode())
        name = aNode->Category;
    else
        name = QStringLiteral("none");
    if (aDefaultGeneral && name.isEmpty())
        name = kGeneralReports;
    return name;
}

QString TReportTree::GetCalculatorName(const TReportNode* aNode) const
{
    TPrintWindow* window = nullptr;
    if (aNode->IsCalculatorNode())
        window = PrintWindowOf(aNode->Window.data());
    else if (const TQARNCalculatorReport* entry = GetNodeCalculator(aNode))
        window = PrintWindowOf(entry);
    return window ? window->CoverTitle() : QStringLiteral("Unassigned Calculator");
}

void TReportTree::GetSelectedReportNames(QStringList& aCalculators, QStringList& aReports) const
{
    for (TReportNode* n : Nodes()) {
        if (!n->IsLeaf() || !n->IsSelectedNode())
            continue;
        aReports << n->Name;
        const QString calc = GetCalculatorName(n);
        if (!aCalculators.contains(calc))
            aCalculators << calc;
    }
}

QStringList TReportTree::CheckDisclaimers() const
{
    QStringList errors;
    if (FTop.empty() || FTop.front()->Children.empty())
        return errors;
    const std::vector<TReportNode*> all = Nodes();
    const TReportNode* start = FTop.front()->Children.front().get();
    auto it = std::find(all.begin(), all.end(), start);
    QString group = GetReportCategoryName(start, true);
    bool passed = false;
    auto fail = [&] { errors << QStringLiteral("No disclaimer/disclosure report found for reports in %1.").arg(group); };
    for (; it != all.end(); ++it) {
        const TReportNode* n = *it;
        if (n->IsCategoryNode()) {
            if (n != start && !passed)
                fail();
            group = n->Name.isEmpty() ? kGeneralReports : n->Name;
            passed = false;
            continue;
        }
        if (!passed && (n->Name.contains(QLatin1String("Disclosure")) || n->Name.contains(QLatin1String("Disclaimer"))))
            passed = true;
    }
    if (!passed)
        fail();
    return errors;
}

} // namespace qarn::reports
