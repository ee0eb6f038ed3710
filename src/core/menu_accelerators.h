// Keyboard accelerators ("&" before a letter) for a set of menu or bar captions, chosen so that
// no two items share a letter: existing accelerators are kept, then the short-cut's letter, the
// first letter, the first letter of a later word and finally any letter are tried in turn.
#pragma once

#include <QChar>
#include <QString>

#include <vector>

namespace qarn::core {

struct TAcceleratorItem {
    QString Caption;
    // The letter key of the item's short-cut (A to Z), or a null character when it has none.
    QChar ShortCutLetter;
};

// The character after a single "&" ("&&" is a literal ampersand); null when there is none.
QChar CaptionAccelerator(const QString& caption);
// Rewrites the captions in place; items that find no free character keep their caption.
void AssignAccelerators(std::vector<TAcceleratorItem>& items);

} // namespace qarn::core
