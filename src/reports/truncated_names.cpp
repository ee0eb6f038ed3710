// Lists of shortened names.
#include "reports/truncated_names.h"

#include <algorithm>

namespace qarn::reports {

namespace {
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

void TTruncatedNames::Add(const QString& aOriginalName, const QString& aNewName)
{
    if (IndexOfNames(aOriginalName, aNewName) >= 0)
        return;
    items_.push_back(std::make_unique<TTruncatedName>(TTruncatedName{aNewName, aOriginalName}));
}

int TTruncatedNames::IndexOfNames(const QString& aOriginalName, const QString& aNewName) const
{
    for (int i = 0; i < Count(); ++i)
        if (same(Items(i)->OriginalName, aOriginalName) && same(Items(i)->NewName, aNewName))
            return i;
    return -1;
}

TTruncatedName* TTruncatedNames::FindByOriginalName(const QString& aOriginalName) const
{
    for (const auto& item : items_)
        if (same(item->OriginalName, aOriginalName))
            return item.get();
    return nullptr;
}

void TTruncatedNames::Delete(const TTruncatedName* aItem)
{
    items_.erase(std::remove_if(items_.begin(), items_.end(), [&](const auto& i) { return i.get() == aItem; }), items_.end());
}

bool TTruncatedNames::AltTextExists(const QString& aAltText) const
{
    return std::any_of(items_.begin(), items_.end(), [&](const auto& i) { return same(i->NewName, aAltText); });
}

QString TTruncatedNames::Text() const
{
    QString text;
    for (const auto& item : items_)
        text += QStringLiteral("  ") + item->OriginalName + QStringLiteral(": ") + item->NewName + QStringLiteral("\r\n");
    return text;
}

QString TNamedTruncatedNames::Text() const { return Name + QStringLiteral("\r\n---------------------------\r\n") + names_.Text(); }

TNamedTruncatedNames* TNamedTruncatedNamesList::Add(const QString& aName)
{
    if (TNamedTruncatedNames* existing = GetByName(aName))
        return existing;
    items_.push_back(std::make_unique<TNamedTruncatedNames>(aName));
    return items_.back().get();
}

TNamedTruncatedNames* TNamedTruncatedNamesList::GetByName(const QString& aName) const
{
    for (const auto& item : items_)
        if (same(item->Name, aName))
            return item.get();
    return nullptr;
}

QString TNamedTruncatedNamesList::Text() const
{
    QString text;
    for (const auto& item : items_)
        text += item->Text();
    return text;
}

TTruncatedNames& TruncatedNames()
{
    static TTruncatedNames names;
    return names;
}

TNamedTruncatedNamesList& NamedTruncatedNames()
{
    static TNamedTruncatedNamesList names;
    return names;
}

} // namespace qarn::reports
