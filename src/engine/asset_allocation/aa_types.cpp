#include "engine/asset_allocation/aa_types.h"

namespace qarn::engine::asset_allocation {

const QStringList& AAGraphicClassNames()
{
    static const QStringList names{QStringLiteral("TBitmap"), QStringLiteral("TJPEGImage"), QStringLiteral("TMetafile")};
    return names;
}

QString FindAAGraphicClass(const QString& aClassName)
{
    for (const QString& name : AAGraphicClassNames())
        if (name.compare(aClassName, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

} // namespace qarn::engine::asset_allocation
