// Report thumbnails, from the reports database or from picture files beside file templates;
// the list is kept sorted by report id (ordinal, case kept).
#pragma once

#include "platform/report/page_setup.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace qarn::reports {

enum class TQARNReportIconSource { trisDB, trisFile };

class TQARNReportIcon {
public:
    QString ReportID;
    QString ReportFileName;
    QString IconFileName;
    TQARNReportIconSource IconSource = TQARNReportIconSource::trisDB;
    report::PageOrientation Orientation = report::PageOrientation::Portrait;

    QByteArray& IconStream() { return stream_; }
    const QByteArray& IconStream() const { return stream_; }
    bool HasIcon() const { return !stream_.isEmpty(); }
    void ClearIcon() { stream_.clear(); }

private:
    QByteArray stream_;
};

class TQARNReportIcons {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TQARNReportIcon* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }

    int Add(std::unique_ptr<TQARNReportIcon> aItem);
    // aStream null: the picture is emptied.
    TQARNReportIcon* Add(const QString& aID, const QByteArray* aStream, report::PageOrientation aOrientation);
    TQARNReportIcon* Add2(const QString& aID, const QString& aReportFileName, const QString& aIconFileName, const QByteArray* aStream,
                          report::PageOrientation aOrientation);
    TQARNReportIcon* GetByID(const QString& aID) const;
    bool GetHasReportID(const QString& aID) const { return IndexByID(aID) >= 0; }
    int IndexByID(const QString& aID) const;

private:
    std::vector<std::unique_ptr<TQARNReportIcon>> items_;
};

} // namespace qarn::reports
