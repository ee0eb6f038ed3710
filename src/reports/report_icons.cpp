// Report thumbnails.
#include "reports/report_icons.h"

#include <algorithm>

namespace qarn::reports {

int TQARNReportIcons::Add(std::unique_ptr<TQARNReportIcon> aItem)
{
    items_.push_back(std::move(aItem));
    const int index = Count() - 1;
    std::stable_sort(items_.begin(), items_.end(),
                     [](const auto& a, const auto& b) { return QString::compare(a->ReportID, b->ReportID) < 0; });
    return index;
}

TQARNReportIcon* TQARNReportIcons::Add(const QString& aID, const QByteArray* aStream, report::PageOrientation aOrientation)
{
    if (TQARNReportIcon* existing = GetByID(aID)) {
        existing->IconStream() = aStream ? *aStream : QByteArray();
        return existing;
    }
    auto icon = std::make_unique<TQARNReportIcon>();
    icon->ReportID = aID;
    icon->IconSource = TQARNReportIconSource::trisDB;
    icon->Orientation = aOrientation;
    icon->IconStream() = aStream ? *aStream : QByteArray();
    TQARNReportIcon* result = icon.get();
    Add(std::move(icon));
    return result;
}

TQARNReportIcon* TQARNReportIcons::Add2(const QString& aID, const QString& aReportFileName, const QString& aIconFileName,
                                        const QByteArray* aStream, report::PageOrientation aOrientation)
{
    const bool existed = GetByID(aID) != nullptr;
    TQARNReportIcon* icon = Add(aID, aStream, aOrientation);
    if (!existed)
        icon->IconSource = TQARNReportIconSource::trisFile;
    icon->ReportFileName = aReportFileName;
    icon->IconFileName = aIconFileName;
    return icon;
}

TQARNReportIcon* TQARNReportIcons::GetByID(const QString& aID) const
{
    const int i = IndexByID(aID);
    return i < 0 ? nullptr : Items(i);
}

int TQARNReportIcons::IndexByID(const QString& aID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->ReportID == aID)
            return i;
    return -1;
}

} // namespace qarn::reports
