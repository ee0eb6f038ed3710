// Include scripts of a plan: "{#Name}" directives expanded into a script, with a record of
// where each piece landed so an error position in the expanded text maps back into the piece.
#pragma once

#include "core/errors.h"
#include "core/mem_ini.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::scripting {

QARN_DECLARE_ERROR(EScriptIncludeCycle, core::EQARNError);

struct TScriptPos {
    int X = 0; // column from 1
    int Y = 0; // line from 1
    bool operator==(const TScriptPos&) const = default;
};

class TScriptLineAdj {
public:
    TScriptLineAdj() = default;
    TScriptLineAdj(const QString& aIncludeName, TScriptPos aStart, TScriptPos aEnd)
        : IncludeName(aIncludeName), StartPos(aStart), EndPos(aEnd)
    {}
    void Assign(const TScriptLineAdj& other) { *this = other; }
    int LineCount() const { return EndPos.Y - StartPos.Y + 1; }
    int IncludeLength() const { return static_cast<int>(IncludeName.size()) + 3; }

    QString IncludeName;
    TScriptPos StartPos;
    TScriptPos EndPos;
};

struct TScriptPosAdj {
    TScriptPos Pos;
    QString IncludeName; // empty: the position lies in the script's own text
};

class TScriptLineAdjs : public script::TatHostObject<TScriptLineAdjs> {
public:
    TScriptLineAdj* Add(const QString& aIncludeName, TScriptPos aStart, TScriptPos aEnd);
    TScriptLineAdj* Add();
    void Assign(const TScriptLineAdjs& other);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TScriptLineAdj& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }
    // Maps a position of the expanded script back to the include (or unexpanded script) it is in.
    TScriptPosAdj GetPosAdj(TScriptPos aPos) const;

private:
    std::vector<std::unique_ptr<TScriptLineAdj>> items_;
};

enum class TScriptConstDomain { scdState = 0, scdPlan = 1 };

struct TCustomCalctIncludce {
    QString Name;
    QString Script;
};

class TCustomCalctIncludces;
using TStateConstLoadEvent = std::function<void(TCustomCalctIncludces& sender, TScriptConstDomain domain, int id)>;

class TCustomCalctIncludces {
public:
    explicit TCustomCalctIncludces(const QString& aSection) : section_(aSection) {}

    const QString& Section() const { return section_; }
    bool HasIncludes() const { return hasIncludes_; }
    int Count() const { return static_cast<int>(items_.size()); }
    const TCustomCalctIncludce& Items(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

    void LoadFromINIFile(const core::MemIni& ini);
    TCustomCalctIncludce* Add(const QString& aName, const QString& aScript);
    // Loads a constant domain on first request of its name.
    TCustomCalctIncludce* ByName(const QString& aName);
    // Expands the directives in place; true when at least one complete directive was met.
    // Raises EScriptIncludeCycle when an include contains itself, directly or through others.
    bool ParseScript(QString& aScript, TScriptLineAdjs* aAdjs);

    TStateConstLoadEvent OnLoadScriptConst;
    int StateID = 0;
    int PlanID = 0;

private:
    QString section_;
    bool hasIncludes_ = false;
    bool loaded_[2] = {false, false};
    std::vector<std::unique_ptr<TCustomCalctIncludce>> items_;
};

QString ScriptConstDomainIncludeName(TScriptConstDomain d);

} // namespace qarn::scripting
