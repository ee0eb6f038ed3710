// The print centre's tree of reports: one node per working window, its categories and reports,
// each with its check, and the rules by which checks change (required reports, radio groups,
// category checks, saved default selections and orders, the disclaimer check). The window
// shows this tree; every rule lives here so that it runs without a display.
#pragma once

#include "core/date_time.h"
#include "platform/report/page_setup.h"
#include "reports/report_catalogue.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::settings {
class TCalculatorReportConfigs;
class TReportsSetup;
} // namespace qarn::settings

namespace qarn::reports {

class TReportPrinterSettingsList;
class TPrintWindow;

inline const QString kGeneralReports = QStringLiteral("General Reports");

class TReportNode {
public:
    QString ReportID; // window and category nodes: negative numbers
    QString Selected; // "True", "False", "Gray"; empty for window nodes
    QString Name;
    TQARNReportSource Source = TQARNReportSource::trsDBReport;
    QPointer<QObject> Window; // window nodes
    QString ReportType;
    bool Visible = true;
    QString RadioGroup;
    bool Required = false;
    bool CustomPrinterCfg = false;
    bool HasPrinterSettings = false; // the printer-settings column is not null
    QString PrinterSettings;
    bool ClearParentMargins = false;
    QString Category;
    core::DateTime RevisedDate{};
    report::PageOrientation Orientation = report::PageOrientation::Portrait;

    TReportNode* Parent = nullptr;
    std::vector<std::unique_ptr<TReportNode>> Children;

    bool IsCalculatorNode() const { return Source == TQARNReportSource::trsReportCalculator; }
    bool IsCategoryNode() const { return Source == TQARNReportSource::trsReportGroup; }
    bool IsReportNode() const { return !IsCalculatorNode() && !IsCategoryNode(); }
    bool IsLeaf() const { return Children.empty(); }
    // Not a window node, and its check reads as true ("Gray" does not).
    bool IsSelectedNode() const;
    bool IsRequiredNode() const { return IsReportNode() && Required; }
    void SetChecked(bool value) { Selected = value ? QStringLiteral("True") : QStringLiteral("False"); }
    // The node's text as shown: a window node without a name shows "General Reports".
    QString DisplayName() const;
    int IndexInParent() const;
};

class TReportTree {
public:
    TReportTree();
    ~TReportTree();

    // Rebuilds the tree from the catalogue (whose entries are already filled).
    void Build(const TQARNCalculatorReports& aReports, const TReportPrinterSettingsList* aPrinters);
    void Clear();
    bool DottedLines() const { return FDottedLines; }

    const std::vector<std::unique_ptr<TReportNode>>& TopNodes() const { return FTop; }
    // Every node in tree order (depth first).
    std::vector<TReportNode*> Nodes() const;
    TReportNode* FindNodeByReportID(const QString& aID) const;
    // The catalogue entry of a report node, its printer columns copied into it.
    TCalculatorReport* GetNodeCalculatorReport(const TReportNode* aNode) const;
    TQARNCalculatorReport* GetNodeCalculator(const TReportNode* aNode) const;
    const TQARNCalculatorReports* Catalogue() const { return FReports; }

    // --- selection rules ---
    void TogglePrintReport(TReportNode* aNode);
    void SetChildrenSelection(TReportNode* aNode);
    void UpdateParentSelection(TReportNode* aNode);
    void ApplyRadioGroupAndChecks(TReportNode* aNode);
    void SelectAll();
    void ClearAllSelectedReports();
    void SelectDefaultReports(const settings::TCalculatorReportConfigs& aConfigs, bool aAutoSelectDefaultReports);
    // The window's own default selection, which a report type and category without a saved entry
    // gets when default reports are selected automatically; empty otherwise.
    QStringList WindowDefaultReportIDs(bool aAutoSelectDefaultReports) const;
    void SaveDefaultReportList(settings::TCalculatorReportConfigs& aConfigs) const;
    // A required node prints only when some sibling is selected and not required.
    bool GetPrintRequiredReport(const TReportNode* aNode) const;

    // --- orders ---
    void ReorderReportTree(const QString& aCategory, const QStringList& aIDs, bool aDisclaimerShown, bool aDisclaimerLast,
                           const QString& aDisclaimerID);

    // --- queries ---
    int GetSelectedCount() const;
    bool AnyReportSelected(bool aIncludeRequired) const;
    bool HasUnselectedReports() const;
    bool HasSelectedLeaves(bool aIncludeRequired) const;
    static QString GetReportCategoryName(const TReportNode* aNode, bool aDefaultGeneral);
    QString GetCalculatorName(const TReportNode* aNode) const;
    void GetSelectedReportNames(QStringList& aCalculators, QStringList& aReports) const;
    // The missing-disclaimer texts of every group; empty when each group has one.
    QStringList CheckDisclaimers() const;
    // The window of the first top node (the hooks of the active window).
    TPrintWindow* FirstWindow() const;

    // Called whenever checks changed.
    std::function<void()> OnChecksChanged;

private:
    TReportNode* addNode(TReportNode* parent, std::unique_ptr<TReportNode> node);
    void addReports(TReportNode* parent, const TQARNCalculatorReport& entry, const TQARNReportCategory& category,
                    const TReportPrinterSettingsList* printers);
    void configPair(const TReportNode* node, QString& type, QString& category) const;
    void changed();

    std::vector<std::unique_ptr<TReportNode>> FTop;
    const TQARNCalculatorReports* FReports = nullptr;
    bool FDottedLines = false;
};

} // namespace qarn::reports
