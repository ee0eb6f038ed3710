#include "core/menu_accelerators.h"

#include <QSet>

namespace qarn::core {

namespace {

const QChar kAmp = QLatin1Char('&');

// Blanks and ampersands never carry an accelerator.
bool usable(QChar c, const QSet<QChar>& used) { return !c.isSpace() && c != kAmp && !used.contains(c.toUpper()); }

void mark(TAcceleratorItem& item, int position, QSet<QChar>& used)
{
    used.insert(item.Caption.at(position).toUpper());
    item.Caption.insert(position, kAmp);
}

} // namespace

QChar CaptionAccelerator(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != kAmp)
            continue;
        if (caption.at(i + 1) == kAmp) {
            ++i;
            continue;
        }
        return caption.at(i + 1);
    }
    return QChar();
}

void AssignAccelerators(std::vector<TAcceleratorItem>& items)
{
    QSet<QChar> used;
    std::vector<TAcceleratorItem*> pending;
    for (TAcceleratorItem& item : items) {
        const QChar existing = CaptionAccelerator(item.Caption);
        if (existing.isNull())
            pending.push_back(&item);
        else
            used.insert(existing.toUpper());
    }

    // Each pass gives some pending items their letter; those drop out before the next pass.
    auto pass = [&](auto&& choose) {
        std::vector<TAcceleratorItem*> rest;
        for (TAcceleratorItem* item : pending) {
            const int position = choose(*item);
            if (position >= 0)
                mark(*item, position, used);
            else
                rest.push_back(item);
        }
        pending.swap(rest);
    };

    pass([&](const TAcceleratorItem& item) {
        const QChar letter = item.ShortCutLetter.toUpper();
        if (letter < QLatin1Char('A') || letter > QLatin1Char('Z') || used.contains(letter))
            return -1;
        return static_cast<int>(item.Caption.indexOf(letter, 0, Qt::CaseInsensitive));
    });
    pass([&](const TAcceleratorItem& item) { return !item.Caption.isEmpty() && usable(item.Caption.at(0), used) ? 0 : -1; });
    pass([&](const TAcceleratorItem& item) {
        for (int i = 1; i < item.Caption.size(); ++i)
            if (item.Caption.at(i - 1) == QLatin1Char(' ') && usable(item.Caption.at(i), used))
                return i;
        return -1;
    });
    pass([&](const TAcceleratorItem& item) {
        for (int i = 1; i < item.Caption.size(); ++i)
            if (usable(item.Caption.at(i), used))
                return i;
        return -1;
    });
}

} // namespace qarn::core
