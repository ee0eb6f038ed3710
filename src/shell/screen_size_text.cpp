#include "shell/screen_size_text.h"

namespace qarn::shell {
namespace {

int screenSizePart(const QString& aText)
{
    bool ok = false;
    const int value = aText.trimmed().toInt(&ok);
    return ok ? value : -1;
}

} // namespace

TScreenSizeEntry ParseScreenSizeText(const QString& aText)
{
    TScreenSizeEntry entry;
    const qsizetype x = aText.indexOf(QLatin1Char('x'));
    if (x < 1) {
        entry.Error = QStringLiteral("Screen size must be entered as : [width] x [height]");
        return entry;
    }
    entry.Width = screenSizePart(aText.left(x));
    entry.Height = screenSizePart(aText.mid(x + 1));
    if (entry.Width < 0 || entry.Height < 0) {
        entry.Error = QStringLiteral("Invalid input for screen size.  Screen size must be entered as : [width] x [height].  "
                                     "Size read was (%1x%2)")
                          .arg(entry.Width)
                          .arg(entry.Height);
        return entry;
    }
    entry.Valid = true;
    return entry;
}

} // namespace qarn::shell
