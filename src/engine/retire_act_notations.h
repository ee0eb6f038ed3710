// An account's report notations: lines of report text, each with a notation ID so that the
// producer of a line can replace it later.
#pragma once

#include <QString>

#include <vector>

namespace qarn::engine {

class TRetireActNotations {
public:
    void Clear() { lines_.clear(); }
    void Assign(const TRetireActNotations& aNotations) { lines_ = aNotations.lines_; }
    int Count() const { return static_cast<int>(lines_.size()); }
    const QString& Text(int aIndex) const { return lines_.at(aIndex).text; }
    int ID(int aIndex) const { return lines_.at(aIndex).id; }
    QString AllText() const;
    // A negative ID adds nothing outside debug mode (answers 0); an existing ID's line is replaced
    // and moves to the end.
    int Add(int aID, const QString& aText);
    void Remove(int aID);
    void DeleteRange(int aLowID, int aHighID);

private:
    struct Line {
        int id;
        QString text;
    };
    std::vector<Line> lines_;
};

} // namespace qarn::engine
