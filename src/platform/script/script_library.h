// Script libraries: the base every library derives from, the class reference the engine attaches
// by, and the process-wide start-up list that `uses` clauses resolve against.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::script {

class TatPascalScripter;

class TatScripterLibrary {
public:
    explicit TatScripterLibrary(TatPascalScripter& scripter) : scripter_(scripter) {}
    virtual ~TatScripterLibrary() = default;
    // Registers the library's classes, members, constants and global functions.
    virtual void Init() = 0;
    TatPascalScripter& Scripter() const { return scripter_; }

private:
    TatPascalScripter& scripter_;
};

// The "class reference" of a library: its name and how to make an instance for an engine.
struct TatLibraryClass {
    QString name;
    std::function<std::unique_ptr<TatScripterLibrary>(TatPascalScripter&)> create;
};

// One static descriptor per library type L (L provides static QString LibraryName()).
template <class L> const TatLibraryClass* LibraryClassOf()
{
    static const TatLibraryClass c{L::LibraryName(), [](TatPascalScripter& s) { return std::make_unique<L>(s); }};
    return &c;
}

// The start-up registry of library classes, each with its explicit-load flag.
class TatLibraryList {
public:
    static TatLibraryList& Instance();
    // Registering a class twice keeps one entry; a class of a name already listed takes the
    // earlier one's place (a model library replacing its placeholder).
    void Register(const TatLibraryClass* lib, bool explicitLoad = true);
    // Registers only when no library of that name is listed yet.
    void RegisterIfAbsent(const TatLibraryClass* lib, bool explicitLoad = true);
    const TatLibraryClass* Find(const QString& name) const;
    struct Entry {
        const TatLibraryClass* lib;
        bool explicitLoad;
    };
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace qarn::script
