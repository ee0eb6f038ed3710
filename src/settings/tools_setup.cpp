#include "settings/tools_setup.h"

#include "core/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace qarn::settings {

namespace {

QString withoutTrailingDelimiter(QString path)
{
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}

QString appDir() { return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath(); }

// Moves values under the program's own Documents folder to the common documents folder.
QString relocateDocuments(QString value)
{
    const QString programDocs = appDir() + QStringLiteral("/Documents");
    const QString commonDocs = withoutTrailingDelimiter(core::GetCommonDocumentsDir());
    if (programDocs.compare(commonDocs, Qt::CaseInsensitive) != 0 && QDir(commonDocs).exists() &&
        value.contains(programDocs, Qt::CaseInsensitive)) {
        const qsizetype at = value.indexOf(programDocs, 0, Qt::CaseInsensitive);
        value = commonDocs + value.mid(at + programDocs.size());
    }
    return value;
}

void loadFolder(const QString& prefix, TToolFolder& folder, int count, const core::MemIni& ini)
{
    for (int i = 1; i <= count; ++i) {
        const QString s = prefix + QString::number(i);
        const QString title = ini.ReadString(s, "Title", QString());
        if (title.trimmed().isEmpty())
            continue;
        const int type = ini.ReadInteger(s, "Type", 0);
        if (type == 1) {
            TToolFolder* sub = folder.ByName(title);
            if (!sub)
                sub = folder.AddFolder(title);
            loadFolder(s + QLatin1Char('.'), *sub, ini.ReadInteger(s, "Count", 0), ini);
        } else if (type == 2) {
            const QString dir = TToolsSetup::ExpandMacros(ini.ReadString(s, "SysDir", QString()));
            if (folder.SysDirIndex(title) < 0)
                folder.AddSysDir(title, dir);
        } else if (type == 0) {
            QString program = relocateDocuments(ini.ReadString(s, "Program", QString()));
            QString workingDir = relocateDocuments(ini.ReadString(s, "WorkingDir", QString()));
            const qsizetype docs = workingDir.indexOf(QStringLiteral("\\\\Documents"), 0, Qt::CaseInsensitive);
            if (docs >= 0 && !QDir(workingDir).exists())
                workingDir.remove(docs, 11);
            program = TToolsSetup::ExpandMacros(program);
            if (program.trimmed().isEmpty())
                continue;
            program = QFileInfo(program).absoluteFilePath();
            if (!QFileInfo::exists(program))
                continue; // a tool whose program is gone is dropped
            if (!workingDir.isEmpty())
                workingDir = TToolsSetup::ExpandMacros(workingDir);
            const int at = folder.ProgramIndex(program);
            if (at < 0) {
                folder.AddProgram(title, program, workingDir);
            } else {
                auto* existing = static_cast<TToolProgram*>(folder.Items(at));
                existing->SetTitle(title);
                existing->WorkingDir = workingDir;
            }
        }
    }
}

void saveFolder(const QString& prefix, const TToolFolder& folder, core::MemIni& ini)
{
    for (int i = 0; i < folder.Count(); ++i) {
        const TToolItem* item = folder.Items(i);
        const QString s = prefix + QString::number(i + 1);
        ini.WriteString(s, "Title", item->Title());
        ini.WriteInteger(s, "Type", static_cast<int>(item->ItemType()));
        if (auto* p = dynamic_cast<const TToolProgram*>(item)) {
            ini.WriteString(s, "Program", p->ProgramName);
            ini.WriteString(s, "WorkingDir", p->WorkingDir);
        } else if (auto* d = dynamic_cast<const TToolSysDir*>(item)) {
            ini.WriteString(s, "SysDir", d->SysDir);
        } else if (auto* f = dynamic_cast<const TToolFolder*>(item)) {
            ini.WriteInteger(s, "Count", f->Count());
            saveFolder(s + QLatin1Char('.'), *f, ini);
        }
    }
}

// Depth first, each folder's items from the last to the first.
void removeMatching(TToolFolder& folder, const QString& value, bool contains)
{
    for (int i = folder.Count() - 1; i >= 0; --i) {
        TToolItem* item = folder.Items(i);
        if (auto* sub = dynamic_cast<TToolFolder*>(item))
            removeMatching(*sub, value, contains);
        const bool match = contains ? item->Title().contains(value, Qt::CaseInsensitive)
                                    : item->Title().compare(value, Qt::CaseInsensitive) == 0;
        if (match)
            folder.Delete(i);
    }
}

} // namespace

void TToolProgram::Assign(const TToolItem& aItem)
{
    TToolItem::Assign(aItem);
    if (auto* p = dynamic_cast<const TToolProgram*>(&aItem)) {
        ProgramName = p->ProgramName;
        WorkingDir = p->WorkingDir;
    }
}

void TToolSysDir::Assign(const TToolItem& aItem)
{
    TToolItem::Assign(aItem);
    if (auto* d = dynamic_cast<const TToolSysDir*>(&aItem))
        SysDir = d->SysDir;
}

TToolProgram* TToolFolder::AddProgram(const QString& aTitle, const QString& aProgram, const QString& aWorkingDir)
{
    FItems.push_back(std::make_unique<TToolProgram>(this, aTitle, aProgram, aWorkingDir));
    return static_cast<TToolProgram*>(FItems.back().get());
}

TToolFolder* TToolFolder::AddFolder(const QString& aTitle)
{
    FItems.push_back(std::make_unique<TToolFolder>(this, aTitle));
    return static_cast<TToolFolder*>(FItems.back().get());
}

TToolSysDir* TToolFolder::AddSysDir(const QString& aTitle, const QString& aSysDir)
{
    FItems.push_back(std::make_unique<TToolSysDir>(this, aTitle, aSysDir));
    return static_cast<TToolSysDir*>(FItems.back().get());
}

void TToolFolder::AddItem(std::unique_ptr<TToolItem> aItem)
{
    aItem->SetParent(this);
    FItems.push_back(std::move(aItem));
}

int TToolFolder::IndexOf(const TToolItem* aItem) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[i].get() == aItem)
            return i;
    return -1;
}

void TToolFolder::RemoveItem(TToolItem* aItem)
{
    const int i = IndexOf(aItem);
    if (i >= 0)
        Delete(i);
}

std::unique_ptr<TToolItem> TToolFolder::ExtractItem(TToolItem* aItem)
{
    const int i = IndexOf(aItem);
    if (i < 0)
        return nullptr;
    auto item = std::move(FItems[i]);
    FItems.erase(FItems.begin() + i);
    return item;
}

void TToolFolder::Delete(int aIdx) { FItems.erase(FItems.begin() + aIdx); }

void TToolFolder::MoveUp(TToolItem* aTI)
{
    const int i = IndexOf(aTI);
    if (i > 0)
        std::swap(FItems[i], FItems[i - 1]);
}

void TToolFolder::MoveDown(TToolItem* aTI)
{
    const int i = IndexOf(aTI);
    if (i >= 0 && i + 1 < Count())
        std::swap(FItems[i], FItems[i + 1]);
}

TToolFolder* TToolFolder::ByName(const QString& aName) const
{
    for (const auto& item : FItems)
        if (auto* f = dynamic_cast<TToolFolder*>(item.get()); f && f->Title().compare(aName, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

int TToolFolder::ProgramIndex(const QString& aName) const
{
    for (int i = 0; i < Count(); ++i)
        if (auto* p = dynamic_cast<TToolProgram*>(FItems[i].get()); p && p->ProgramName.compare(aName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TToolFolder::SysDirIndex(const QString& aName) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[i]->ItemType() == TToolsItemType::titSysDir && FItems[i]->Title().compare(aName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TToolFolder::Assign(const TToolItem& aItem)
{
    TToolItem::Assign(aItem);
    auto* source = dynamic_cast<const TToolFolder*>(&aItem);
    if (!source || source == this)
        return;
    Clear();
    for (const auto& item : source->FItems) {
        TToolItem* copy = nullptr;
        switch (item->ItemType()) {
        case TToolsItemType::titProgram: copy = AddProgram(QString(), QString(), QString()); break;
        case TToolsItemType::titSysDir: copy = AddSysDir(QString(), QString()); break;
        case TToolsItemType::titToolsDir: copy = AddFolder(QString()); break;
        }
        copy->Assign(*item);
    }
}

QString TToolsSetup::ToolsMacroFile() { return core::GetCommonAppDataDir() + QStringLiteral("ToolsMacro.INI"); }

QString TToolsSetup::ExpandMacros(const QString& text)
{
    QString out = text;
    const std::pair<QString, QString> macros[] = {
        {QStringLiteral("%APPDIR%"), withoutTrailingDelimiter(appDir())},
        {QStringLiteral("%DOCSDIR%"), withoutTrailingDelimiter(core::GetCommonDocumentsDir())},
        {QStringLiteral("%SAMPLEDIR%"), withoutTrailingDelimiter(core::GetSampleImportDataDir())}};
    for (const auto& [macro, value] : macros) {
        const qsizetype at = out.indexOf(macro, 0, Qt::CaseInsensitive);
        if (at >= 0)
            out.replace(at, macro.size(), value);
    }
    return out;
}

void TToolsSetup::SetShowToolsMenu(bool value)
{
    if (value == FShowToolsMenu)
        return;
    FShowToolsMenu = value;
    if (OnShowToolsMenuChanged)
        OnShowToolsMenuChanged();
}

void TToolsSetup::LoadSettings(core::MemIni& aINIFile)
{
    FToolsFolder.Clear();
    FShowToolsMenu = aINIFile.ReadBool("LIN_Tools", "Visible", true);
    const int count = aINIFile.ReadInteger("LIN_Tools", "Count", -1);
    if (count > 0)
        loadFolder(QStringLiteral("LIN_Tool"), FToolsFolder, count, aINIFile);

    const QString macroFile = ToolsMacroFile();
    if (!QFileInfo::exists(macroFile))
        return;
    core::MemIni macros;
    macros.LoadFromFile(macroFile);
    const int removeCount = macros.ReadInteger("RemoveTools", "Count", 0);
    for (int i = 0; i < removeCount; ++i) {
        const QString s = QStringLiteral("RemoveTools%1").arg(i);
        const int type = macros.ReadInteger(s, "Type", -1);
        if (type != 0 && type != 1)
            continue;
        const QString value = macros.ReadString(s, "Value", QString()).trimmed();
        if (!value.isEmpty())
            removeMatching(FToolsFolder, value, type == 0);
    }
    const int macroCount = macros.ReadInteger("LIN_Tools", "Count", -1);
    if (macroCount > 0)
        loadFolder(QStringLiteral("LIN_Tool"), FToolsFolder, macroCount, macros);
    QFile::remove(macroFile);
}

void TToolsSetup::SaveSettings(core::MemIni& aINIFile)
{
    for (const QString& section : aINIFile.ReadSections())
        if (section.left(8).compare(QLatin1String("LIN_Tool"), Qt::CaseInsensitive) == 0)
            aINIFile.EraseSection(section);
    aINIFile.WriteBool("LIN_Tools", "Visible", FShowToolsMenu);
    aINIFile.WriteInteger("LIN_Tools", "Count", FToolsFolder.Count());
    saveFolder(QStringLiteral("LIN_Tool"), FToolsFolder, aINIFile);
}

} // namespace qarn::settings
