// Pictures templates name instead of holding them ("resource:REPORTPAGESTYLE"): the program
// registers its pictures by name; the render tool and tests load a folder of them.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <map>

class QPainter;

namespace qarn::report {

class ReportPictures {
public:
    static ReportPictures& global();
    void add(const QString& name, const QByteArray& picture);
    void remove(const QString& name);
    // Empty when there is no picture of that name (case ignored).
    QByteArray find(const QString& name) const;
    // Every picture file of the folder (.png, .jpg, .jpeg, .qpic) under its base name; the count added.
    int loadFolder(const QString& folder);
    void clear() { pictures_.clear(); }

private:
    std::map<QString, QByteArray> pictures_; // upper-case names
};

// A recorded vector picture (a chart drawn onto a QPicture) carries this mark at its start;
// it is drawn as vectors, never as a raster.
bool IsVectorPicture(const QByteArray& picture);
// Records a drawing (a chart rendered onto the painter) as a vector picture whose frame is
// 0, 0 to size (pixels at screen resolution); the bytes go into an image object.
QByteArray RecordVectorPicture(const QSize& size, const std::function<void(QPainter&)>& draw);

} // namespace qarn::report
