// The report catalogue: lists, case-blind lookups, ordering and orientation vote.
#include "reports/report_catalogue.h"

#include <algorithm>

namespace qarn::reports {

namespace {
bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Trims blanks and control characters from both ends.
QString trimControls(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && text[start].unicode() <= 32)
        ++start;
    while (end > start && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(start, end - start);
}
} // namespace

QString CleanReportCaption(const QString& aCaption)
{
    const qsizetype open = aCaption.indexOf(QLatin1Char('{'));
    if (open < 0)
        return aCaption;
    const qsizetype close = aCaption.indexOf(QLatin1Char('}'), open + 1);
    if (close < 0)
        return aCaption;
    QString result = aCaption;
    result.remove(open, close - open + 1);
    return trimControls(result);
}

void TCalculatorReport::SetValues(const QString& aReportID, const QString& aProperties, const QString& aCaption, const QString& aParams,
                                  core::DateTime aRevisedDate, bool aRequired, bool aPrintStandalone, const QString& aRadioGroup,
                                  TQARNReportSource aReportSource, bool aVisible, bool aClearParentMargins, bool aIsParentReport,
                                  const QString& aParentReportID, bool aFixedOrientation, PageOrientation aOrientation, bool aAllowTOC)
{
    ReportID = aReportID;
    Properties = aProperties;
    if (!aCaption.isEmpty())
        Caption = CleanReportCaption(aCaption);
    Params = aParams;
    RevisedDate = aRevisedDate;
    Required = aRequired;
    PrintStandalone = aPrintStandalone;
    RadioGroup = aRadioGroup;
    ReportSource = aReportSource;
    Visible = aVisible;
    ClearParentMargins = aClearParentMargins;
    IsParentReport = aIsParentReport;
    ParentReportID = aParentReportID;
    FixedOrientation = aFixedOrientation;
    Orientation = aOrientation;
    AllowTOC = aAllowTOC;
}

int TQARNReports::Add(std::unique_ptr<TCalculatorReport> AItem)
{
    items_.push_back(std::move(AItem));
    return Count() - 1;
}

TCalculatorReport* TQARNReports::Add()
{
    items_.push_back(std::make_unique<TCalculatorReport>());
    return items_.back().get();
}

TCalculatorReport* TQARNReports::Insert(int Index)
{
    Insert(Index, std::make_unique<TCalculatorReport>());
    return items_[static_cast<size_t>(std::clamp(Index, 0, Count() - 1))].get();
}

void TQARNReports::Insert(int Index, std::unique_ptr<TCalculatorReport> aReport)
{
    items_.insert(items_.begin() + std::clamp(Index, 0, Count()), std::move(aReport));
}

int TQARNReports::GetReportIdxByID(const QString& aID) const
{
    for (int i = 0; i < Count(); ++i)
        if (sameText(items_[static_cast<size_t>(i)]->ReportID, aID))
            return i;
    return -1;
}

TCalculatorReport* TQARNReports::GetReportByID(const QString& aID) const
{
    const int i = GetReportIdxByID(aID);
    return i < 0 ? nullptr : Items(i);
}

bool TQARNReports::RemoveByID(const QString& aReportID)
{
    const int i = GetReportIdxByID(aReportID);
    if (i < 0)
        return false;
    items_.erase(items_.begin() + i);
    return true;
}

bool TQARNReports::GetHasStandaloneReports() const
{
    return std::any_of(items_.begin(), items_.end(), [](const auto& r) { return r->PrintStandalone; });
}

void TQARNReports::Move(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count())
        return;
    auto item = std::move(items_[static_cast<size_t>(from)]);
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, std::move(item));
}

bool TQARNReportCategory::OnlyRequiedReports() const
{
    for (int i = 0; i < reports_.Count(); ++i)
        if (!reports_.Items(i)->Required)
            return false;
    return true;
}

void TQARNReportCategory::SortReportList(const QStringList& aReportIDs)
{
    int n = 0;
    for (const QString& id : aReportIDs) {
        const int i = reports_.GetReportIdxByID(id);
        // An id already placed earlier in this pass stays where it is.
        if (i < 0 || i < n)
            continue;
        reports_.Move(i, n);
        ++n;
    }
}

void TQARNReportCategory::GetRadioGroupNames(QStringList& aStrs) const
{
    for (int i = 0; i < reports_.Count(); ++i)
        if (!reports_.Items(i)->RadioGroup.isEmpty())
            aStrs << reports_.Items(i)->RadioGroup;
}

TQARNReportCategory* TQARNReportCategories::Add(const QString& aName)
{
    if (TQARNReportCategory* existing = ByName(aName))
        return existing;
    items_.push_back(std::make_unique<TQARNReportCategory>(aName));
    return items_.back().get();
}

TQARNReportCategory* TQARNReportCategories::Insert(int aIdx, const QString& aName)
{
    const int at = std::clamp(aIdx, 0, Count());
    items_.insert(items_.begin() + at, std::make_unique<TQARNReportCategory>(aName));
    return items_[static_cast<size_t>(at)].get();
}

TQARNReportCategory* TQARNReportCategories::ByName(const QString& aName) const
{
    const int i = IndexByName(aName);
    return i < 0 ? nullptr : Items(i);
}

int TQARNReportCategories::IndexByName(const QString& aName) const
{
    for (int i = 0; i < Count(); ++i)
        if (sameText(items_[static_cast<size_t>(i)]->Name, aName))
            return i;
    return -1;
}

bool TQARNCalculatorReport::HasReports() const { return ReportCount() > 0; }

int TQARNCalculatorReport::ReportCount() const
{
    int count = 0;
    for (int i = 0; i < categories_.Count(); ++i)
        count += categories_.Items(i)->Reports().Count();
    return count;
}

PageOrientation TQARNCalculatorReport::PrimaryOrientation() const
{
    int portrait = 0, landscape = 0;
    for (int c = 0; c < categories_.Count(); ++c) {
        const TQARNReports& reports = categories_.Items(c)->Reports();
        for (int r = 0; r < reports.Count(); ++r)
            (reports.Items(r)->Orientation == PageOrientation::Portrait ? portrait : landscape) += 1;
    }
    return portrait > landscape ? PageOrientation::Portrait : PageOrientation::Landscape;
}

TCalculatorReport* TQARNCalculatorReport::GetReportByID(const QString& aReportID) const
{
    for (int c = 0; c < categories_.Count(); ++c)
        if (TCalculatorReport* r = categories_.Items(c)->Reports().GetReportByID(aReportID))
            return r;
    return nullptr;
}

bool TQARNCalculatorReport::RemoveReportByID(const QString& aReportID)
{
    for (int c = 0; c < categories_.Count(); ++c)
        if (categories_.Items(c)->Reports().RemoveByID(aReportID))
            return true;
    return false;
}

int TQARNCalculatorReports::Add(std::unique_ptr<TQARNCalculatorReport> AItem)
{
    items_.push_back(std::move(AItem));
    return Count() - 1;
}

TQARNCalculatorReport* TQARNCalculatorReports::Add(QObject* aCalculator, const QString& aReportType, const QString& aDescription)
{
    items_.push_back(std::make_unique<TQARNCalculatorReport>(aCalculator, aReportType, aDescription));
    return items_.back().get();
}

TCalculatorReport* TQARNCalculatorReports::FindReportByID(const QString& aReportID) const
{
    for (const auto& entry : items_)
        if (TCalculatorReport* r = entry->GetReportByID(aReportID))
            return r;
    return nullptr;
}

TQARNCalculatorReport* TQARNCalculatorReports::GetCalculatorByID(const QString& aReportID) const
{
    for (const auto& entry : items_)
        if (entry->GetReportByID(aReportID))
            return entry.get();
    return nullptr;
}

TQARNReportCategory* TQARNCalculatorReports::GetRptCategoryByID(const QString& aReportID) const
{
    for (const auto& entry : items_)
        for (int c = 0; c < entry->Categories().Count(); ++c)
            if (entry->Categories().Items(c)->Reports().GetReportByID(aReportID))
                return entry->Categories().Items(c);
    return nullptr;
}

bool TQARNCalculatorReports::HasRadioGroups() const
{
    for (const auto& entry : items_)
        for (int c = 0; c < entry->Categories().Count(); ++c) {
            QStringList names;
            entry->Categories().Items(c)->GetRadioGroupNames(names);
            if (!names.isEmpty())
                return true;
        }
    return false;
}

TSelectedReport::TSelectedReport(const core::Variant& aReportID, bool aSelected)
    : ReportID(aReportID), ReportIDVarType(aReportID.type()), Selected(aSelected)
{}

bool TSelectedReport::SameReportID(const core::Variant& aReportID) const
{
    if (aReportID.isNull())
        return ReportID.isNull();
    return sameText(ReportID.toString(), aReportID.toString());
}

TSelectedReport* TSelectedReports::Add(const core::Variant& aReportID, bool aSelected)
{
    items_.push_back(std::make_unique<TSelectedReport>(aReportID, aSelected));
    return items_.back().get();
}

} // namespace qarn::reports
