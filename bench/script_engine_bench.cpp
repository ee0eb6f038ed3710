// Script engine against Lua 5.4 on the same work: a numeric loop of 10 million iterations,
// 1 million calls of a script function, 1 million calls of a bound host method with a property
// read, 1 million bracket-tax calls over a global array of records. The Lua figures come from
// the lua5.4 interpreter timing itself with os.clock.
#include "platform/script/platform_libraries.h"
#include "platform/script/script_binding.h"
#include "platform/script/script_engine.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace qarn::script;

namespace {

struct TCounter {
    std::int64_t total = 0;
    std::int64_t step = 3;
    void Add(std::int64_t v) { total += v; }
    std::int64_t Step() const { return step; }
};

class TatBenchLibrary : public TatScripterLibrary {
public:
    using TatScripterLibrary::TatScripterLibrary;
    static QString LibraryName() { return QStringLiteral("Bench"); }
    void Init() override
    {
        TatClass& c = Scripter().DefineClass<TCounter>(QStringLiteral("TCounter"));
        bind::Method<&TCounter::Add>(c, QStringLiteral("Add"), QStringLiteral("aValue: integer"));
        bind::Property<&TCounter::Step>(c, QStringLiteral("Step"));
    }
};

const char* kScript = R"(
function NumericLoop: integer;
var i, s: integer;
begin
  s := 0;
  for i := 1 to 10000000 do
    s := s + i mod 7;
  Result := s;
end;

function Inc1(a: integer): integer;
begin
  Result := a + 1;
end;

function ScriptCalls: integer;
var i, x: integer;
begin
  x := 0;
  for i := 1 to 1000000 do
    x := Inc1(x);
  Result := x;
end;

type
  TBracket = record
    Floor, Rate, Base: double;
  end;

var
  Brackets: array[0..6] of TBracket;

procedure SetBracket(i: integer; aFloor, aRate: double);
begin
  Brackets[i].Floor := aFloor;
  Brackets[i].Rate := aRate;
  if i = 0 then
    Brackets[i].Base := 0
  else
    Brackets[i].Base := Brackets[i - 1].Base + (aFloor - Brackets[i - 1].Floor) * Brackets[i - 1].Rate;
end;

function BracketTax(aIncome: double): double;
var i: integer;
begin
  i := 6;
  while (i > 0) and (aIncome < Brackets[i].Floor) do
    i := i - 1;
  Result := Brackets[i].Base + (aIncome - Brackets[i].Floor) * Brackets[i].Rate;
end;

function BracketTaxCalls: double;
var i: integer; t: double;
begin
  SetBracket(0, 0, 0.10);
  SetBracket(1, 11600, 0.12);
  SetBracket(2, 47150, 0.22);
  SetBracket(3, 100525, 0.24);
  SetBracket(4, 191950, 0.32);
  SetBracket(5, 243725, 0.35);
  SetBracket(6, 609350, 0.37);
  t := 0;
  for i := 1 to 1000000 do
    t := t + BracketTax((i mod 700) * 1000.0);
  Result := t;
end;

procedure HostCalls;
var i: integer;
begin
  for i := 1 to 1000000 do
    Counter.Add(Counter.Step);
end;
)";

void runOurs(benchmark::State& state, const char* routine)
{
    TatPascalScripter s;
    s.AddLibrary(LibraryClassOf<TatBenchLibrary>());
    TCounter counter;
    s.AddObject(QStringLiteral("Counter"), &counter);
    s.OptionExplicit = true;
    s.SetSourceCode(QString::fromUtf8(kScript));
    s.Compile();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.ExecuteSubroutine(QString::fromLatin1(routine)));
}

double luaSeconds(const std::string& body)
{
    std::string code = "local t0 = os.clock() " + body + " io.write(os.clock() - t0)";
    std::string cmd = "lua5.4 -e '" + code + "'";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return -1;
    char buf[64] = {};
    size_t n = fread(buf, 1, sizeof(buf) - 1, p);
    pclose(p);
    buf[n] = 0;
    return std::atof(buf);
}

void runLua(benchmark::State& state, const std::string& body)
{
    for (auto _ : state) {
        double secs = luaSeconds(body);
        if (secs < 0) {
            state.SkipWithError("lua5.4 not available");
            return;
        }
        state.SetIterationTime(secs);
    }
}

const std::string kLuaLoop = "local s = 0 for i = 1, 10000000 do s = s + i % 7 end";
const std::string kLuaCalls = "local function inc1(a) return a + 1 end local x = 0 for i = 1, 1000000 do x = inc1(x) end";
const std::string kLuaHost = "local C = {} C.__index = C function C:Add(v) self.total = self.total + v end "
                             "local c = setmetatable({total = 0, Step = 3}, C) for i = 1, 1000000 do c:Add(c.Step) end";

const std::string kLuaBrackets = "local B = {} "
                                 "local function set(i, floor, rate) local b = {Floor = floor, Rate = rate, Base = 0} "
                                 "  if i > 0 then local p = B[i - 1] b.Base = p.Base + (floor - p.Floor) * p.Rate end B[i] = b end "
                                 "local function tax(income) local i = 6 while i > 0 and income < B[i].Floor do i = i - 1 end "
                                 "  return B[i].Base + (income - B[i].Floor) * B[i].Rate end "
                                 "set(0, 0, 0.10) set(1, 11600, 0.12) set(2, 47150, 0.22) set(3, 100525, 0.24) "
                                 "set(4, 191950, 0.32) set(5, 243725, 0.35) set(6, 609350, 0.37) "
                                 "local t = 0 for i = 1, 1000000 do t = t + tax((i % 700) * 1000.0) end";

} // namespace

static void BM_Script_NumericLoop10M(benchmark::State& s) { runOurs(s, "NumericLoop"); }
static void BM_Lua_NumericLoop10M(benchmark::State& s) { runLua(s, kLuaLoop); }
static void BM_Script_FunctionCalls1M(benchmark::State& s) { runOurs(s, "ScriptCalls"); }
static void BM_Lua_FunctionCalls1M(benchmark::State& s) { runLua(s, kLuaCalls); }
static void BM_Script_HostMethodCalls1M(benchmark::State& s) { runOurs(s, "HostCalls"); }
static void BM_Lua_HostMethodCalls1M(benchmark::State& s) { runLua(s, kLuaHost); }
static void BM_Script_BracketTaxCalls1M(benchmark::State& s) { runOurs(s, "BracketTaxCalls"); }
static void BM_Lua_BracketTaxCalls1M(benchmark::State& s) { runLua(s, kLuaBrackets); }

BENCHMARK(BM_Script_NumericLoop10M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Lua_NumericLoop10M)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_Script_FunctionCalls1M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Lua_FunctionCalls1M)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_Script_HostMethodCalls1M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Lua_HostMethodCalls1M)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_Script_BracketTaxCalls1M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Lua_BracketTaxCalls1M)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
