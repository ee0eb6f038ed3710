// The description of an account list's configuration menu, with the signature a page compares to
// decide whether its menu must be rebuilt.
#pragma once

#include <QString>

#include <vector>

namespace qarn::engine {

class TActsPopupMenuItem {
public:
    // 1 separator, 2 check item, 3 check item of a radio group, other values a plain command.
    unsigned char Kind = 0;
    int GroupIndex = 0;
    int Tag = 0;
    QString Caption;
    bool Checked = false;
    QString ToString() const;
};

class TActsPopupMenuItems {
public:
    TActsPopupMenuItem& Add(unsigned char aKind, int aTag, const QString& aCaption, int aGroupIndex = 0, bool aChecked = false);
    int Count() const { return static_cast<int>(items_.size()); }
    const TActsPopupMenuItem& Items(int i) const { return items_.at(i); }
    void Clear() { items_.clear(); }
    QString ToString() const;

private:
    std::vector<TActsPopupMenuItem> items_;
};

} // namespace qarn::engine
