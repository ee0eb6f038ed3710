// The adviser's Tools menu: a tree of outside programs, folders and sub-menus kept in the agent's
// settings, merged once with an installer's ToolsMacro.INI.
#pragma once

#include "settings/base_config.h"

#include <functional>
#include <memory>
#include <vector>

namespace qarn::settings {

enum class TToolsItemType { titProgram, titToolsDir, titSysDir };

class TToolFolder;

class TToolItem {
public:
    TToolItem(TToolFolder* aParent, const QString& aTitle, TToolsItemType aType) : FTitle(aTitle), FToolParent(aParent), FItemType(aType) {}
    virtual ~TToolItem() = default;
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& v) { FTitle = v; }
    TToolsItemType ItemType() const { return FItemType; }
    TToolFolder* Parent() const { return FToolParent; }
    void SetParent(TToolFolder* p) { FToolParent = p; }
    virtual void Assign(const TToolItem& aItem) { FTitle = aItem.Title(); }

private:
    QString FTitle;
    TToolFolder* FToolParent;
    TToolsItemType FItemType;
};

class TToolProgram : public TToolItem {
public:
    TToolProgram(TToolFolder* aParent, const QString& aTitle, const QString& aProgram, const QString& aWorkingDir)
        : TToolItem(aParent, aTitle, TToolsItemType::titProgram), ProgramName(aProgram), WorkingDir(aWorkingDir)
    {}
    void Assign(const TToolItem& aItem) override;
    QString ProgramName;
    QString WorkingDir;
};

class TToolSysDir : public TToolItem {
public:
    TToolSysDir(TToolFolder* aParent, const QString& aTitle, const QString& aSysDir)
        : TToolItem(aParent, aTitle, TToolsItemType::titSysDir), SysDir(aSysDir)
    {}
    void Assign(const TToolItem& aItem) override;
    QString SysDir;
};

class TToolFolder : public TToolItem {
public:
    TToolFolder(TToolFolder* aParent, const QString& aTitle) : TToolItem(aParent, aTitle, TToolsItemType::titToolsDir) {}
    int Count() const { return static_cast<int>(FItems.size()); }
    TToolItem* Items(int i) const { return FItems[i].get(); }
    TToolProgram* AddProgram(const QString& aTitle, const QString& aProgram, const QString& aWorkingDir);
    TToolFolder* AddFolder(const QString& aTitle);
    TToolSysDir* AddSysDir(const QString& aTitle, const QString& aSysDir);
    void AddItem(std::unique_ptr<TToolItem> aItem);
    void RemoveItem(TToolItem* aItem);
    std::unique_ptr<TToolItem> ExtractItem(TToolItem* aItem);
    void Delete(int aIdx);
    void Clear() { FItems.clear(); }
    void MoveUp(TToolItem* aTI);
    void MoveDown(TToolItem* aTI);
    TToolFolder* ByName(const QString& aName) const;
    bool FolderExists(const QString& aName) const { return ByName(aName) != nullptr; }
    int ProgramIndex(const QString& aName) const;
    int SysDirIndex(const QString& aName) const;
    void Assign(const TToolItem& aItem) override;
    int IndexOf(const TToolItem* aItem) const;

private:
    std::vector<std::unique_ptr<TToolItem>> FItems;
};

class TToolsSetup : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TToolsSetup)
    explicit TToolsSetup(core::MemIni* aINIFile) : TBaseConfig(aINIFile), FToolsFolder(nullptr, QStringLiteral("Root")) {}
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    TToolFolder& Tools() { return FToolsFolder; }
    bool ShowToolsMenu() const { return FShowToolsMenu; }
    void SetShowToolsMenu(bool value);
    std::function<void()> OnShowToolsMenuChanged;

    // The installer's file merged once and then deleted.
    static QString ToolsMacroFile();
    // "%APPDIR%", "%DOCSDIR%" and "%SAMPLEDIR%", each replaced once.
    static QString ExpandMacros(const QString& text);

private:
    TToolFolder FToolsFolder;
    bool FShowToolsMenu = true;
};

} // namespace qarn::settings
