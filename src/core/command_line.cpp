// Command-line switches and the process environment.
#include "core/command_line.h"

#include "core/string_list.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <optional>

namespace qarn::core {

namespace {

struct CmdLineState {
    std::optional<QStringList> params;
    std::optional<bool> debugMode;
    std::optional<bool> showStartMsgs;
};

CmdLineState& state()
{
    static CmdLineState s;
    return s;
}

QString dequoted(const QString& param)
{
    QString text = param;
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return text.trimmed();
}

struct SwitchParts {
    QString name;
    QString value;
};

SwitchParts splitSwitch(const QString& param)
{
    const QString text = dequoted(param);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {text.trimmed(), QString()};
    return {text.left(colon).trimmed(), text.mid(colon + 1).trimmed()};
}

QString environmentValue(const QString& name)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.contains(name))
        return env.value(name);
    const QStringList keys = env.keys();
    for (const QString& key : keys)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return env.value(key);
    return QString();
}

QString expandFirstVariable(const QString& value)
{
    const qsizetype first = value.indexOf(QLatin1Char('%'));
    if (first < 0)
        return value;
    const qsizetype second = value.indexOf(QLatin1Char('%'), first + 1);
    if (second < 0)
        return value;
    return value.left(first) + environmentValue(value.mid(first + 1, second - first - 1)) + value.mid(second + 1);
}

} // namespace

QStringList CmdLineParams()
{
    if (state().params)
        return *state().params;
    if (QCoreApplication::instance())
        return QCoreApplication::arguments().mid(1);
    return {};
}

void SetCmdLineParams(const QStringList& params)
{
    CmdLineState& s = state();
    s.params = params;
    s.debugMode.reset();
    s.showStartMsgs.reset();
}

bool FindCmdLineSwitchName(const QString& name)
{
    const QStringList params = CmdLineParams();
    for (const QString& param : params)
        if (splitSwitch(param).name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString GetCmdLineSwitchValue(const QString& name)
{
    const QStringList params = CmdLineParams();
    for (const QString& param : params) {
        const SwitchParts parts = splitSwitch(param);
        if (parts.name.compare(name, Qt::CaseInsensitive) == 0)
            return expandFirstVariable(parts.value).trimmed();
    }
    return QString();
}

bool HasCmdLineSwitch(const QString& text)
{
    const QStringList params = CmdLineParams();
    for (const QString& param : params)
        if (param.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IsDebugMode()
{
    CmdLineState& s = state();
    if (!s.debugMode)
        s.debugMode = HasCmdLineSwitch(QStringLiteral("/debug"));
    return *s.debugMode;
}

void SetDebugMode(bool flag)
{
    // Only an already computed flag is overridden: the first IsDebugMode reads the command line.
    CmdLineState& s = state();
    if (s.debugMode)
        s.debugMode = flag;
}

bool ShowStartMsgs()
{
    CmdLineState& s = state();
    if (!s.showStartMsgs)
        s.showStartMsgs = HasCmdLineSwitch(QStringLiteral("/ShowStartMsgs"));
    return *s.showStartMsgs;
}

bool ShowStartDetails() { return ShowStartMsgs() && HasCmdLineSwitch(QStringLiteral("/Details")); }

bool UseSkins() { return !HasCmdLineSwitch(QStringLiteral("/NoSkin")); }

int GetEnvironmentList(StringList* list)
{
    if (list)
        list->Clear();
    const QStringList lines = QProcessEnvironment::systemEnvironment().toStringList();
    int size = 1; // the block's final terminator
    for (const QString& line : lines) {
        if (list)
            list->Add(line);
        size += static_cast<int>(line.size()) + 1;
    }
    return size;
}

} // namespace qarn::core
