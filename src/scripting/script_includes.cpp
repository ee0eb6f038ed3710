// Include expansion and the mapping of positions back into includes.
#include "scripting/script_includes.h"

#include "core/diagnostic_log.h"
#include "core/ini_text_escape.h"

namespace qarn::scripting {

QString ScriptConstDomainIncludeName(TScriptConstDomain d)
{
    return d == TScriptConstDomain::scdState ? QStringLiteral("StateConst") : QStringLiteral("PlanConst");
}

TScriptLineAdj* TScriptLineAdjs::Add(const QString& aIncludeName, TScriptPos aStart, TScriptPos aEnd)
{
    items_.push_back(std::make_unique<TScriptLineAdj>(aIncludeName, aStart, aEnd));
    return items_.back().get();
}

TScriptLineAdj* TScriptLineAdjs::Add()
{
    items_.push_back(std::make_unique<TScriptLineAdj>());
    return items_.back().get();
}

void TScriptLineAdjs::Assign(const TScriptLineAdjs& other)
{
    items_.clear();
    for (const auto& a : other.items_)
        items_.push_back(std::make_unique<TScriptLineAdj>(*a));
}

TScriptPosAdj TScriptLineAdjs::GetPosAdj(TScriptPos aPos) const
{
    TScriptPosAdj result{aPos, {}};
    const int a = aPos.X, b = aPos.Y;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const TScriptLineAdj& adj = **it;
        const TScriptPos& S = adj.StartPos;
        const TScriptPos& E = adj.EndPos;
        const int n = adj.LineCount();
        if (E.Y < b) {
            result.Pos.Y -= n - 1;
        } else if (E.Y == b && a > E.X) {
            result.Pos.Y -= n - 1;
            result.Pos.X = adj.IncludeLength() + S.X + a - E.X;
        } else if (b > S.Y || (b == S.Y && a >= S.X)) {
            result.IncludeName = adj.IncludeName;
            result.Pos = TScriptPos{b == S.Y ? a - S.X + 1 : a, b - S.Y + 1};
            break;
        }
    }
    return result;
}

void TCustomCalctIncludces::LoadFromINIFile(const core::MemIni& ini)
{
    items_.clear();
    const int count = ini.ReadItemCount(section_, QStringLiteral("Count"));
    for (int i = 0; i < count; ++i) {
        const QString sec = section_ + QLatin1Char('_') + QString::number(i);
        const QString name = ini.ReadString(sec, QStringLiteral("Name"), {});
        if (!name.isEmpty())
            Add(name, core::URLDecodeText(ini.ReadString(sec, QStringLiteral("Script"), {})));
    }
    hasIncludes_ = !items_.empty();
}

static QString trimControls(const QString& s)
{
    int a = 0, b = s.size();
    while (a < b && s[a] <= QChar(' '))
        ++a;
    while (b > a && s[b - 1] <= QChar(' '))
        --b;
    return s.mid(a, b - a);
}

TCustomCalctIncludce* TCustomCalctIncludces::Add(const QString& aName, const QString& aScript)
{
    TCustomCalctIncludce* inc = ByName(aName);
    if (!inc) {
        items_.push_back(std::make_unique<TCustomCalctIncludce>());
        inc = items_.back().get();
        inc->Name = aName;
    }
    inc->Script = trimControls(aScript);
    return inc;
}

TCustomCalctIncludce* TCustomCalctIncludces::ByName(const QString& aName)
{
    for (TScriptConstDomain d : {TScriptConstDomain::scdState, TScriptConstDomain::scdPlan}) {
        int k = static_cast<int>(d);
        if (!loaded_[k] && aName.compare(ScriptConstDomainIncludeName(d), Qt::CaseInsensitive) == 0) {
            loaded_[k] = true;
            if (OnLoadScriptConst)
                OnLoadScriptConst(*this, d, d == TScriptConstDomain::scdState ? StateID : PlanID);
        }
    }
    for (const auto& i : items_)
        if (i->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return i.get();
    return nullptr;
}

namespace {

// One more than the count of non-control characters right before p.
int columnAt(const QString& s, int p)
{
    int n = 0;
    for (int i = p - 1; i >= 0 && s[i] >= QChar(' '); --i)
        ++n;
    return n + 1;
}

// Line breaks in [from, to) as the script lexer counts them: LF, CRLF and a lone CR each end a line.
int lineBreaksIn(const QString& s, int from, int to)
{
    int n = 0;
    for (int i = from; i < to; ++i)
        if (s[i] == QLatin1Char('\n') || (s[i] == QLatin1Char('\r') && (i + 1 >= s.size() || s[i + 1] != QLatin1Char('\n'))))
            ++n;
    return n;
}

struct Active {
    QString lowerName;
    int end; // offset just past the inserted text
};

} // namespace

bool TCustomCalctIncludces::ParseScript(QString& aScript, TScriptLineAdjs* aAdjs)
{
    if (aAdjs)
        aAdjs->Clear();
    bool result = false;
    std::vector<Active> active;
    int from = 0;
    while (true) {
        const int p = aScript.indexOf(QLatin1String("{#"), from);
        if (p < 0)
            break;
        const int close = aScript.indexOf(QLatin1Char('}'), p + 2);
        if (close < 0)
            break;
        while (!active.empty() && active.back().end <= p)
            active.pop_back();
        const QString D = aScript.mid(p + 2, close - p - 2);
        const TScriptPos start{columnAt(aScript, p), 1 + lineBreaksIn(aScript, 0, p)};
        QString name = D;
        QString constLine;
        const bool constDomain = D.left(10).compare(QLatin1String("StateConst"), Qt::CaseInsensitive) == 0 ||
                                 D.left(9).compare(QLatin1String("PlanConst"), Qt::CaseInsensitive) == 0;
        if (constDomain) {
            const int z = D.indexOf(QLatin1String(",0"));
            if (z >= 0)
                name = D.left(z).trimmed();
            if (!D.endsWith(QLatin1String(",0")))
                constLine = QStringLiteral("const\r\n");
        }
        TScriptPos end = start;
        TCustomCalctIncludce* inc = ByName(name);
        if (inc) {
            const QString lower = inc->Name.toLower();
            for (const auto& a : active)
                if (a.lowerName == lower)
                    throw EScriptIncludeCycle(QStringLiteral("The include script \"%1\" includes itself.").arg(inc->Name));
            const QString inserted = constLine + inc->Script;
            const int directiveLength = close - p + 1;
            aScript.replace(p, directiveLength, inserted);
            const int delta = static_cast<int>(inserted.size()) - directiveLength;
            for (auto& a : active)
                a.end += delta;
            active.push_back(Active{lower, p + static_cast<int>(inserted.size())});
            if (!inserted.isEmpty()) {
                const int last = p + static_cast<int>(inserted.size()) - 1;
                end = TScriptPos{columnAt(aScript, last), start.Y + lineBreaksIn(aScript, p, last + 1)};
            }
            from = p;
        } else {
            from = p + 2;
        }
        if (aAdjs)
            aAdjs->Add(D, start, end);
        result = true;
    }
    if (result && core::CodeSiteLoggingOn())
        core::DebugMessage(QStringLiteral("parsed Script"), 0x1FFFFFFF, aScript);
    return result;
}

} // namespace qarn::scripting
