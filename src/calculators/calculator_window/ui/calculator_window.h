// The frame the stand-alone calculator windows share: their entry in the print catalogue, which
// reports they offer, their screen capture, how a chart becomes a report picture, and the grid,
// editor and settings set-up they have in common. A change to how calculators print is made here.
#pragma once

#include "clients/ui/calculate_form.h"
#include "core/variant.h"
#include "reports/print/report_data_provider.h"
#include "settings/config_registry.h"

#include <QSize>

class QDoubleSpinBox;
class QTableWidget;
QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace qarn::db {
class TDBDataset;
}

namespace qarn::calculators {

class TCalculatorWindow : public clients::TCalculateForm, public reports::TReportDataProvider {
    Q_OBJECT
public:
    explicit TCalculatorWindow(clients::TCalculateFormClass aClass, QWidget* owner = nullptr);

    bool HasCapture() const override { return true; }
    void GetCapture(clients::TCaptureList& capture) override;
    // One catalogue entry of the window's report type.
    void GetReportInfo(reports::TQARNCalculatorReports& aReports) override;
    // The templates of the window's report type, each named as NameReport says.
    core::TQARNReportEnabled GetEnableReport(const QString& aReportType, const QString& aCategory, QString& aReportName,
                                             const QStringList& aProperties) override;
    void RequestPrint(QObject*) override {}

protected:
    virtual QString CaptureCaption() const = 0;
    virtual QString CatalogueDescription() const = 0;
    // A window may call a report after what it shows; the stored name stands otherwise.
    virtual void NameReport(QString& aReportName) const {}
    // The named report picture drawn by GetReportGraphics at the size, as a vector picture.
    QByteArray ReportPicture(const QString& aName, const QSize& aSize);
};

// A chart drawn for a report takes the printing colours while this lives and the display colours
// again afterwards, also when drawing fails.
class TPrintingColours {
public:
    explicit TPrintingColours(QChart* aChart);
    ~TPrintingColours();
    TPrintingColours(const TPrintingColours&) = delete;
    TPrintingColours& operator=(const TPrintingColours&) = delete;

private:
    QChart* chart_;
};

// A right-aligned number editor that reports its value when it is left, not at every key.
QDoubleSpinBox* NumberEditor(double aMax, int aDecimals, const QString& aPrefix = {}, const QString& aSuffix = {});
// A read-only year grid without row numbers, its rows shaded in turn.
void SetUpYearGrid(QTableWidget* aGrid);
// Writes a column of the window's stored row only when the value differs, putting the row in edit.
void SetRowField(db::TDBDataset& aDataset, const char* aName, const core::Variant& aValue);

// The registered settings object of the name; a private default one when the registry has none.
template <class T, class... Args> T& CalculatorSettings(const QString& aName, Args&&... aDefaults)
{
    if (settings::TConfig* config = settings::Config())
        if (auto* setup = config->GetAs<T>(aName))
            return *setup;
    static T fallback(std::forward<Args>(aDefaults)...);
    return fallback;
}

} // namespace qarn::calculators
