// Texts that report templates shortened with "..." to fit their labels, so that report data
// modules can print a legend of the full names; one plain list and named sets.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace qarn::reports {

struct TTruncatedName {
    QString NewName;
    QString OriginalName;
};

class TTruncatedNames {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TTruncatedName* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    // Appends unless an entry with both texts equal (case ignored) exists.
    void Add(const QString& aOriginalName, const QString& aNewName);
    int IndexOfNames(const QString& aOriginalName, const QString& aNewName) const;
    TTruncatedName* FindByOriginalName(const QString& aOriginalName) const;
    void Delete(const TTruncatedName* aItem);
    bool AltTextExists(const QString& aAltText) const;
    void Clear() { items_.clear(); }
    QString Text() const;

private:
    std::vector<std::unique_ptr<TTruncatedName>> items_;
};

class TNamedTruncatedNames {
public:
    explicit TNamedTruncatedNames(const QString& aName) : Name(aName) {}
    QString Name;
    TTruncatedNames& TruncatedNames() { return names_; }
    const TTruncatedNames& TruncatedNames() const { return names_; }
    QString Text() const;

private:
    TTruncatedNames names_;
};

class TNamedTruncatedNamesList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TNamedTruncatedNames* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    TNamedTruncatedNames* Add(const QString& aName);
    TNamedTruncatedNames* GetByName(const QString& aName) const;
    void Clear() { items_.clear(); }
    QString Text() const;

private:
    std::vector<std::unique_ptr<TNamedTruncatedNames>> items_;
};

TTruncatedNames& TruncatedNames();
TNamedTruncatedNamesList& NamedTruncatedNames();

} // namespace qarn::reports
