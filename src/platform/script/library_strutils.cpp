// The StrUtils library: parts of texts, searching and replacing.
#include "core/date_time.h"
#include "platform/script/platform_libraries.h"
#include "platform/script/platform_routines.h"
#include "platform/script/script_binding.h"

#include <cmath>
#include <limits>

namespace qarn::script {

using namespace routines;
using bind::Function;
using core::DateTime;

namespace {

QString LeftStr(const QString& s, std::int64_t n)
{
    return n <= 0 ? QString() : s.left(static_cast<int>(std::min<std::int64_t>(n, s.size())));
}
QString RightStr(const QString& s, std::int64_t n)
{
    return n <= 0 ? QString() : s.right(static_cast<int>(std::min<std::int64_t>(n, s.size())));
}
QString MidStr(const QString& s, std::int64_t start, std::int64_t n) { return Copy(s, start, n); }
bool ContainsText(const QString& s, const QString& sub) { return s.contains(sub, Qt::CaseInsensitive); }
bool ContainsStr(const QString& s, const QString& sub) { return s.contains(sub, Qt::CaseSensitive); }
bool StartsText(const QString& sub, const QString& s) { return s.startsWith(sub, Qt::CaseInsensitive); }
bool EndsText(const QString& sub, const QString& s) { return s.endsWith(sub, Qt::CaseInsensitive); }
bool StartsStr(const QString& sub, const QString& s) { return s.startsWith(sub); }
bool EndsStr(const QString& sub, const QString& s) { return s.endsWith(sub); }
QString ReplaceStr(const QString& s, const QString& from, const QString& to) { return ReplaceChecked(s, from, to, Qt::CaseSensitive); }
QString ReplaceText(const QString& s, const QString& from, const QString& to) { return ReplaceChecked(s, from, to, Qt::CaseInsensitive); }
QString DupeString(const QString& s, std::int64_t n)
{
    if (n <= 0 || s.isEmpty())
        return {};
    RequireScriptMemory(static_cast<std::int64_t>(s.size()) * 2 > (std::int64_t(1) << 62) / n ? std::int64_t(1) << 62 : n * s.size() * 2);
    return s.repeated(static_cast<qsizetype>(n));
}
QString ReverseString(const QString& s)
{
    QString r = s;
    std::reverse(r.begin(), r.end());
    return r;
}
std::int64_t PosEx(const QString& sub, const QString& s, std::int64_t offset)
{
    if (sub.isEmpty() || offset < 1)
        return 0;
    return s.indexOf(sub, static_cast<int>(offset - 1)) + 1;
}
Value IfThen(bool cond, const Value& a, const Value& b) { return cond ? a : b; }

} // namespace

void TatStrUtilsLibrary::Init()
{
    auto& s = Scripter();
    const QString lib = LibraryName();
    Function<&LeftStr>(s, lib, QStringLiteral("LeftStr"), QStringLiteral("AText: string; ACount: integer"));
    Function<&RightStr>(s, lib, QStringLiteral("RightStr"), QStringLiteral("AText: string; ACount: integer"));
    Function<&MidStr>(s, lib, QStringLiteral("MidStr"), QStringLiteral("AText: string; AStart: integer; ACount: integer"));
    Function<&ContainsText>(s, lib, QStringLiteral("ContainsText"), QStringLiteral("AText: string; ASubText: string"));
    Function<&ContainsText>(s, lib, QStringLiteral("AnsiContainsText"), QStringLiteral("AText: string; ASubText: string"));
    Function<&ContainsStr>(s, lib, QStringLiteral("ContainsStr"), QStringLiteral("AText: string; ASubText: string"));
    Function<&ContainsStr>(s, lib, QStringLiteral("AnsiContainsStr"), QStringLiteral("AText: string; ASubText: string"));
    Function<&StartsText>(s, lib, QStringLiteral("StartsText"), QStringLiteral("ASubText: string; AText: string"));
    Function<&StartsText>(s, lib, QStringLiteral("AnsiStartsText"), QStringLiteral("ASubText: string; AText: string"));
    Function<&EndsText>(s, lib, QStringLiteral("EndsText"), QStringLiteral("ASubText: string; AText: string"));
    Function<&EndsText>(s, lib, QStringLiteral("AnsiEndsText"), QStringLiteral("ASubText: string; AText: string"));
    Function<&StartsStr>(s, lib, QStringLiteral("StartsStr"), QStringLiteral("ASubText: string; AText: string"));
    Function<&EndsStr>(s, lib, QStringLiteral("EndsStr"), QStringLiteral("ASubText: string; AText: string"));
    Function<&ReplaceStr>(s, lib, QStringLiteral("ReplaceStr"), QStringLiteral("AText: string; AFromText: string; AToText: string"));
    Function<&ReplaceText>(s, lib, QStringLiteral("ReplaceText"), QStringLiteral("AText: string; AFromText: string; AToText: string"));
    Function<&ReplaceText>(s, lib, QStringLiteral("AnsiReplaceText"), QStringLiteral("AText: string; AFromText: string; AToText: string"));
    Function<&DupeString>(s, lib, QStringLiteral("DupeString"), QStringLiteral("AText: string; ACount: integer"));
    Function<&ReverseString>(s, lib, QStringLiteral("ReverseString"), QStringLiteral("AText: string"));
    Function<&PosEx>(s, lib, QStringLiteral("PosEx"), QStringLiteral("SubStr: string; S: string; Offset: integer = 1"));
    Function<&IfThen>(s, lib, QStringLiteral("IfThen"), QStringLiteral("AValue: boolean; ATrue: string; AFalse: string = ''"));
}

} // namespace qarn::script
