// Every class the program's libraries bind: its objects report their destruction, and a script
// still holding one after it is gone gets the engine's error, never the freed object.
#include "platform/script/script_engine.h"
#include "scripting/tms_scripted_units.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;

namespace {

// An engine with every library of the start-up list attached.
std::unique_ptr<TatPascalScripter> engineWithAllLibraries()
{
    scripting::RegisterScriptLibraries();
    auto e = std::make_unique<TatPascalScripter>();
    for (const auto& entry : TatLibraryList::Instance().Entries()) e->AddLibrary(entry.lib);
    return e;
}

TEST(HostObjectLifetime, EveryBoundClassReportsItsDestruction)
{
    auto e = engineWithAllLibraries();
    QStringList unreported;
    int bound = 0;
    for (const TatClass* cls : e->Classes()) {
        if (!cls->HasHostType() || cls->isLibraryClass) continue;
        ++bound;
        if (!cls->ReportsDestruction) unreported << QStringLiteral("[%1]").arg(cls->Name());
    }
    EXPECT_GT(bound, 20);
    EXPECT_TRUE(unreported.isEmpty()) << unreported.join(QStringLiteral(", ")).toStdString();
}

TEST(HostObjectLifetime, AScriptHoldingAnObjectAfterItIsGoneGetsAnError)
{
    auto e = engineWithAllLibraries();
    QString lastError;
    e->OnRuntimeError = [&](TatPascalScripter&, QString& msg, int, int, bool&) { lastError = msg; };
    e->SetSourceCode(QStringLiteral("var Kept: TObject;\nprocedure Keep(o: TObject);\nbegin\n  Kept := o;\nend;\n"
                                    "function Use: string;\nbegin\n  Result := Kept.ClassName;\nend;"));
    int probed = 0;
    for (const TatClass* cls : e->Classes()) {
        if (!cls->LifetimeProbe) continue;
        ++probed;
        auto [handle, object] = cls->LifetimeProbe(*e);
        std::vector<Value> args{handle};
        e->ExecuteSubroutine(QStringLiteral("Keep"), args);
        EXPECT_EQ(e->ExecuteSubroutine(QStringLiteral("Use")).toString(), cls->Name());
        cls->destroy(object);
        lastError.clear();
        EXPECT_THROW(e->ExecuteSubroutine(QStringLiteral("Use")), EScriptError) << cls->Name().toStdString();
        EXPECT_TRUE(lastError.startsWith(QStringLiteral("Invalid object reference"))) << cls->Name().toStdString() << ": "
                                                                                       << lastError.toStdString();
    }
    EXPECT_GT(probed, 10);
}

} // namespace
