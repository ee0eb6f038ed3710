// Unit conversions of the report engine.
#include "platform/report/report_units.h"

namespace qarn::report {

namespace {
double micronsPerUnit(ReportUnits units)
{
    switch (units) {
    case ReportUnits::Inches: return kMicronsPerInch;
    case ReportUnits::Millimeters: return 1000.0;
    case ReportUnits::MMThousandths: return 1.0;
    case ReportUnits::ScreenPixels: return kMicronsPerInch / kScreenDpi;
    case ReportUnits::PrinterPixels: return kMicronsPerInch / kPrinterDpi;
    case ReportUnits::Points: return kMicronsPerInch / 72.0;
    }
    return kMicronsPerInch;
}
} // namespace

double ToMicrons(double value, ReportUnits units) { return value * micronsPerUnit(units); }
double FromMicrons(double microns, ReportUnits units) { return microns / micronsPerUnit(units); }
double MicronsToPixels(double microns, double dpi) { return microns / kMicronsPerInch * dpi; }
double PixelsToMicrons(double pixels, double dpi) { return dpi > 0 ? pixels / dpi * kMicronsPerInch : 0.0; }

QString UnitsName(ReportUnits units)
{
    switch (units) {
    case ReportUnits::Inches: return QStringLiteral("inches");
    case ReportUnits::Millimeters: return QStringLiteral("mm");
    case ReportUnits::MMThousandths: return QStringLiteral("microns");
    case ReportUnits::ScreenPixels: return QStringLiteral("screenpixels");
    case ReportUnits::PrinterPixels: return QStringLiteral("printerpixels");
    case ReportUnits::Points: return QStringLiteral("points");
    }
    return QStringLiteral("inches");
}

ReportUnits UnitsFromName(const QString& name)
{
    const QString n = name.trimmed().toLower();
    for (ReportUnits u : {ReportUnits::Inches, ReportUnits::Millimeters, ReportUnits::MMThousandths, ReportUnits::ScreenPixels,
                          ReportUnits::PrinterPixels, ReportUnits::Points})
        if (UnitsName(u) == n)
            return u;
    return ReportUnits::Inches;
}

} // namespace qarn::report
