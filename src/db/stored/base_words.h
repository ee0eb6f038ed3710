// The common base of the user-defined word lists: each list lives in a two-column table
// (prefix_ID, prefix_Name) with keys from the generator GEN_prefix_ID, and is loaded and
// saved as a whole.
#pragma once

#include "db/stored/qarn_word.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::db::stored {

class TBaseWords;

// What stands in for a class reference of a word list: its description and its constructor.
struct TBaseWordsClass {
    QString Description;
    std::function<std::unique_ptr<TBaseWords>()> Create;
};

class TBaseWords {
public:
    TBaseWords() = default;
    virtual ~TBaseWords() = default;
    TBaseWords(const TBaseWords&) = delete;
    TBaseWords& operator=(const TBaseWords&) = delete;

    virtual QString FieldPrefix() const = 0;
    virtual QString TableName() const = 0;
    // The list's display name, also the key by which lists and classes are found.
    virtual QString Description() const = 0;
    virtual void LoadWords();
    virtual void SaveWords();

    int Count() const { return static_cast<int>(FItems.size()); }
    TQARNWord& Items(int aIndex) const { return *FItems.at(aIndex); }
    TQARNWord& Add(int aID, const QString& aWord);
    // At aIndex, or at the end when aIndex lies outside the list.
    TQARNWord& Insert(int aIndex, int aID, const QString& aWord);
    void Delete(int aIndex) { FItems.erase(FItems.begin() + aIndex); }
    void Clear() { FItems.clear(); }
    bool IDExists(int aID) const;
    // Copies IDs and words; the copies are unchanged.
    void Assign(const TBaseWords& aList);
    // 0, -1, -2, ...: keys no stored row has, for entries made in memory.
    int NextAvailableID() { return FNewWordID--; }

private:
    // The column and table names, checked before they are formatted into SQL.
    QString idField() const;
    QString nameField() const;
    QString table() const;
    QString selectSQL() const;

    std::vector<std::unique_ptr<TQARNWord>> FItems;
    int FNewWordID = 0;
};

// A descriptor for a word-list class T (which has a static Description()).
template <typename T> const TBaseWordsClass& WordsClassOf()
{
    static const TBaseWordsClass info{T::ClassDescription(), [] { return std::unique_ptr<TBaseWords>(new T()); }};
    return info;
}

} // namespace qarn::db::stored
