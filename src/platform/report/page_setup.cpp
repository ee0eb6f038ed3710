// Page geometry of a report section.
#include "platform/report/page_setup.h"

#include <QPageSize>

namespace qarn::report {

double PageSetup::pageWidth() const { return orientation == PageOrientation::Portrait ? paperWidth : paperHeight; }
double PageSetup::pageHeight() const { return orientation == PageOrientation::Portrait ? paperHeight : paperWidth; }
double PageSetup::printableWidth() const { return pageWidth() - marginLeft - marginRight; }
double PageSetup::printableHeight() const { return pageHeight() - marginTop - marginBottom; }

QPageLayout PageSetup::toPageLayout() const
{
    const QPageSize size(QSizeF(paperWidth / 1000.0, paperHeight / 1000.0), QPageSize::Millimeter, paperName, QPageSize::ExactMatch);
    return QPageLayout(size, orientation == PageOrientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool ApplyPaperName(PageSetup& setup, const QString& name)
{
    struct Paper {
        const char* name;
        double w;
        double h;
    };
    static const Paper papers[] = {{"Letter", 215900, 279400}, {"Legal", 215900, 355600}, {"A4", 210000, 297000}};
    for (const Paper& p : papers)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
            setup.paperName = QLatin1String(p.name);
            setup.paperWidth = p.w;
            setup.paperHeight = p.h;
            return true;
        }
    return false;
}

} // namespace qarn::report
