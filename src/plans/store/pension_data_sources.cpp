#include "plans/store/pension_data_sources.h"

#include "core/errors.h"
#include "core/mem_ini.h"
#include "plans/store/pension_data_writer.h"

#include <QDir>
#include <QFile>

#include <set>

namespace qarn::plans {

namespace {
QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw core::EQARNError(QStringLiteral("Unable to read the plan source %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

QStringList sourceFiles(const QDir& dir) { return dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name); }

void loadPlans(const QDir& dir, TPensionDataWriter& aWriter)
{
    std::set<int> ids;
    for (const QString& name : sourceFiles(dir)) {
        const QString path = dir.filePath(name);
        TPensionPlanAbstract plan;
        plan.Data = readText(path);
        plan.LoadFromData();
        core::MemIni ini;
        ini.SetText(plan.Data);
        plan.PlanID = ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("FileBasedID"), 0);
        if (plan.PlanID <= 0 || plan.PlanID >= FIRST_CUSTOM_PLAN_ID)
            throw core::EQARNError(QStringLiteral("%1: [Main] FileBasedID must be a built-in plan id").arg(path));
        if (!ids.insert(plan.PlanID).second)
            throw core::EQARNError(QStringLiteral("%1: plan id %2 is given twice").arg(path).arg(plan.PlanID));
        if (plan.PlanName.trimmed().isEmpty())
            throw core::EQARNError(QStringLiteral("%1: [Main] PlanName is empty").arg(path));
        if (!ini.ValueExists(QStringLiteral("Main"), QStringLiteral("UpdatedDateTime")))
            throw core::EQARNError(QStringLiteral("%1: [Main] UpdatedDateTime is missing").arg(path));
        aWriter.AddPlan(plan);
    }
}

void loadTemplates(const QDir& dir, TPensionDataWriter& aWriter)
{
    for (const QString& name : sourceFiles(dir)) {
        const QString path = dir.filePath(name);
        core::MemIni ini;
        ini.SetText(readText(path));
        const QString info = QStringLiteral("TemplateInfo");
        const int id = ini.ReadInteger(info, QStringLiteral("ID"), 0);
        if (id <= 0)
            throw core::EQARNError(QStringLiteral("%1: [TemplateInfo] ID is missing").arg(path));
        const QString title = ini.ReadString(info, QStringLiteral("Name"), QString());
        const int type = ini.ReadInteger(info, QStringLiteral("TypeID"), 0);
        ini.EraseSection(info);
        aWriter.AddTemplate(TDataTemplate(id, ini.GetText(), type, title));
    }
}

void loadSet(const QString& path, TPensionDataWriter& aWriter)
{
    core::MemIni ini;
    ini.SetText(readText(path));
    auto pairs = [&](const QString& section, auto add) {
        for (const QString& key : ini.ReadSection(section)) {
            bool okKey = false, okValue = false;
            const int a = key.trimmed().toInt(&okKey);
            const int b = ini.ReadString(section, key, QString()).trimmed().toInt(&okValue);
            if (!okKey || !okValue)
                throw core::EQARNError(QStringLiteral("%1: [%2] %3 is not a pair of ids").arg(path, section, key));
            add(a, b);
        }
    };
    pairs(QStringLiteral("Map"), [&](int a, int b) { aWriter.AddMap(a, b); });
    pairs(QStringLiteral("Defaults"), [&](int a, int b) { aWriter.AddDefault(a, b); });
    const int consts = ini.ReadInteger(QStringLiteral("ScriptConsts"), QStringLiteral("Count"), 0);
    for (int i = 0; i < consts; ++i) {
        const QString s = QStringLiteral("ScriptConst%1").arg(i);
        TScriptConst c;
        c.ScriptConstID = i + 1;
        c.Domain = ini.ReadInteger(s, QStringLiteral("Domain"), 0) == 1 ? TScriptConstDomain::scdPlan : TScriptConstDomain::scdState;
        c.StateID = ini.ReadInteger(s, QStringLiteral("StateID"), -1);
        c.PlanID = ini.ReadInteger(s, QStringLiteral("PlanID"), -1);
        c.Name = ini.ReadString(s, QStringLiteral("Name"), QString());
        c.Descrip = ini.ReadString(s, QStringLiteral("Descrip"), QString());
        c.URL = ini.ReadString(s, QStringLiteral("URL"), QString());
        const int type = ini.ReadInteger(s, QStringLiteral("DataType"), 1);
        const QString value = ini.ReadString(s, QStringLiteral("Value"), QString());
        if (type == 0)
            c.Value = core::Variant(value.trimmed().toInt());
        else if (type == 2)
            c.Value = core::Variant(ini.ReadFloat(s, QStringLiteral("Value"), 0));
        else
            c.Value = core::Variant(value);
        c.SetDataType(type == 0   ? TScriptConstDataType::scdtInteger
                      : type == 2 ? TScriptConstDataType::scdtFloat
                                  : TScriptConstDataType::scdtString);
        aWriter.AddScriptConst(c);
    }
}
} // namespace

void LoadPensionDataSources(const QString& aFolder, TPensionDataWriter& aWriter)
{
    const QDir root(aFolder);
    loadPlans(QDir(root.filePath(QStringLiteral("plans"))), aWriter);
    loadTemplates(QDir(root.filePath(QStringLiteral("templates"))), aWriter);
    if (QFile::exists(root.filePath(QStringLiteral("plan_set.ini"))))
        loadSet(root.filePath(QStringLiteral("plan_set.ini")), aWriter);
}

} // namespace qarn::plans
