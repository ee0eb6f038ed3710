#include "core/ui/report_graphics.h"

#include "core/errors.h"

#include <QPaintDevice>

#include <algorithm>

namespace qarn::core {

TQARNReportGraphic::TQARNReportGraphic(const QString& aName) : FName(aName) {}

QString TQARNReportGraphic::BaseName() const
{
    const qsizetype p = FName.indexOf(QLatin1Char('_'));
    return p < 0 ? FName : FName.left(p);
}

QString TQARNReportGraphic::SubName() const
{
    const qsizetype p = FName.indexOf(QLatin1Char('_'));
    if (p < 0)
        return {};
    QString sub = FName.mid(p + 1);
    qsizetype end = sub.size();
    while (end > 0 && sub.at(end - 1).isDigit() && sub.at(end - 1).unicode() < 128)
        --end;
    sub.truncate(end);
    return sub;
}

QPaintDevice* TQARNReportGraphic::Graphic()
{
    if (FUseBitmap)
        return &FBitmap;
    return &FMetafile;
}

int TQARNReportGraphics::Add(std::unique_ptr<TQARNReportGraphic> AItem)
{
    FItems.push_back(std::move(AItem));
    return Count() - 1;
}

TQARNReportGraphic* TQARNReportGraphics::Add(const QString& aImgName, const QRect& aRect)
{
    auto item = std::make_unique<TQARNReportGraphic>(aImgName);
    item->SetRect(aRect);
    TQARNReportGraphic* result = item.get();
    Add(std::move(item));
    return result;
}

TQARNReportGraphic* TQARNReportGraphics::ByName(const QString& aName) const
{
    for (const auto& item : FItems)
        if (item->ChartName().compare(aName, Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}

namespace {

std::variant<QImage, QPicture> copyOfPicture(const QPaintDevice& aGraphic)
{
    if (const auto* image = dynamic_cast<const QImage*>(&aGraphic))
        return *image;
    if (const auto* picture = dynamic_cast<const QPicture*>(&aGraphic))
        return *picture;
    throw EQARNError(QStringLiteral("Only bitmaps and metafiles can be kept as report images."));
}

} // namespace

TStoredReportImage::TStoredReportImage(int aClientID, const QString& aReportName, const QRect& aRect, const QPaintDevice& aGraphic,
                                       int aTag)
    : FClientID(aClientID), FReportName(aReportName), FRect(aRect), FGraphic(copyOfPicture(aGraphic)), FTag(aTag)
{}

bool TStoredReportImage::Matches(int aClientID, const QString& aReportName, const QRect& aRect, int aTag) const
{
    return FClientID == aClientID && FReportName.compare(aReportName, Qt::CaseInsensitive) == 0 && FRect == aRect && FTag == aTag;
}

const QPaintDevice* TStoredReportImage::Graphic() const
{
    return std::visit([](const auto& g) -> const QPaintDevice* { return &g; }, FGraphic);
}

void TStoredReportImage::CopyTo(TQARNReportGraphic& aRG) const
{
    aRG.SetUseBitmap(IsBitmap());
    if (const auto* image = std::get_if<QImage>(&FGraphic))
        aRG.Bitmap() = *image;
    else
        aRG.Metafile() = std::get<QPicture>(FGraphic);
}

TStoredReportImage* TReportImageCache::Add(int aClientID, const QString& aReportName, const QRect& aRect, const QPaintDevice& aGraphic,
                                           int aTag)
{
    FItems.push_back(std::make_unique<TStoredReportImage>(aClientID, aReportName, aRect, aGraphic, aTag));
    return FItems.back().get();
}

int TReportImageCache::IndexOf(int aClientID, TQARNReportGraphic& aRG, int aTag)
{
    for (int i = 0; i < Count(); ++i) {
        const TStoredReportImage& stored = *FItems[static_cast<std::size_t>(i)];
        if (stored.Matches(aClientID, aRG.ChartName(), aRG.Rect(), aTag)) {
            aRG.SetUseBitmap(stored.IsBitmap());
            return i;
        }
    }
    return -1;
}

void TReportImageCache::RetainClientImages(int aClientID)
{
    std::erase_if(FItems, [aClientID](const auto& item) { return item->ClientID() != aClientID; });
}

} // namespace qarn::core
