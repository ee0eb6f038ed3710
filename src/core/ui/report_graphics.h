// The pictures a printing window offers to its reports (named bitmaps or metafiles of a given
// size), and the cache that keeps pictures already drawn for a client across a batch run.
#pragma once

#include <QImage>
#include <QPicture>
#include <QRect>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

class QPaintDevice;

namespace qarn::core {

// One picture the report templates know by name. A bitmap is a QImage, a metafile a QPicture;
// UseBitmap says which one the window draws into.
class TQARNReportGraphic {
public:
    explicit TQARNReportGraphic(const QString& aName);

    QString ChartName() const { return FName; }
    // The name up to the first "_" (the whole name without one).
    QString BaseName() const;
    // The text after the first "_" without its trailing digits: Chart_Savings12 gives Savings.
    QString SubName() const;

    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }
    QRect Rect() const { return FRect; }
    void SetRect(const QRect& value) { FRect = value; }
    QRect* PRect() { return &FRect; } // callers change the rectangle in place
    QImage& Bitmap() { return FBitmap; }
    QPicture& Metafile() { return FMetafile; }
    bool UseBitmap() const { return FUseBitmap; }
    void SetUseBitmap(bool value) { FUseBitmap = value; }
    // The bitmap when UseBitmap, else the metafile.
    QPaintDevice* Graphic();
    bool AllowTransparent() const { return FAllowTransparent; }
    void SetAllowTransparent(bool value) { FAllowTransparent = value; }

private:
    QRect FRect;
    QString FName;
    QImage FBitmap;
    QPicture FMetafile;
    bool FUseBitmap = false;
    bool FAllowTransparent = true;
    int FTag = 0;
};

class TQARNReportGraphics {
public:
    int Add(std::unique_ptr<TQARNReportGraphic> AItem);
    TQARNReportGraphic* Add(const QString& aImgName, const QRect& aRect);
    // The first graphic of that name, compared without regard to case; nullptr when absent.
    TQARNReportGraphic* ByName(const QString& aName) const;

    int Count() const { return static_cast<int>(FItems.size()); }
    TQARNReportGraphic* Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)).get(); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TQARNReportGraphic>> FItems;
};

// A copy of a picture drawn for a client, with what identifies it.
class TStoredReportImage {
public:
    // aGraphic must be a QImage or a QPicture; the image keeps its own copy of the same kind.
    TStoredReportImage(int aClientID, const QString& aReportName, const QRect& aRect, const QPaintDevice& aGraphic, int aTag);

    // Same client, name (without regard to case), all four coordinates and tag.
    bool Matches(int aClientID, const QString& aReportName, const QRect& aRect, int aTag) const;

    int ClientID() const { return FClientID; }
    QString ReportName() const { return FReportName; }
    QRect Rect() const { return FRect; }
    int Tag() const { return FTag; }
    bool IsBitmap() const { return std::holds_alternative<QImage>(FGraphic); }
    const QPaintDevice* Graphic() const;
    // Puts the stored picture into the graphic's picture of the same kind.
    void CopyTo(TQARNReportGraphic& aRG) const;

private:
    int FClientID;
    QString FReportName;
    QRect FRect;
    std::variant<QImage, QPicture> FGraphic;
    int FTag;
};

class TReportImageCache {
public:
    TStoredReportImage* Add(int aClientID, const QString& aReportName, const QRect& aRect, const QPaintDevice& aGraphic, int aTag);
    TStoredReportImage* Add(const QString& aReportName, const QRect& aRect, const QPaintDevice& aGraphic)
    {
        return Add(0, aReportName, aRect, aGraphic, 0);
    }
    // Index of the first image stored for the graphic's name and rectangle, -1 when none. When
    // found, the graphic's UseBitmap follows the stored picture's kind so that the caller draws
    // the stored picture into the right one.
    int IndexOf(int aClientID, TQARNReportGraphic& aRG, int aTag);
    int IndexOf(TQARNReportGraphic& aRG) { return IndexOf(0, aRG, 0); }
    // Drops every image stored for another client.
    void RetainClientImages(int aClientID);

    int Count() const { return static_cast<int>(FItems.size()); }
    TStoredReportImage* Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)).get(); }

private:
    std::vector<std::unique_ptr<TStoredReportImage>> FItems;
};

} // namespace qarn::core
