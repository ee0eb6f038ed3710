// Runs every script of the corpus in tests/data: "// expect: text" compares Test's result as
// text; "// error: compile|runtime: message @ line,col" expects that error at that position.
#include "support/engine_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qarn::script;
using namespace qarn::script::testing;

namespace {

QStringList corpusFiles()
{
    QDir dir(QStringLiteral(QARN_TEST_DATA_DIR));
    return dir.entryList({QStringLiteral("*.pas")}, QDir::Files, QDir::Name);
}

class Corpus : public ::testing::TestWithParam<QString> {};

TEST_P(Corpus, RunsAsExpected)
{
    QFile f(QStringLiteral(QARN_TEST_DATA_DIR "/") + GetParam());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const QString head = text.section(QLatin1Char('\n'), 0, 0);
    EngineFixture fx;
    fx.engine->OptionExplicit = true;
    fx.engine->StepBudget = 100000;
    fx.engine->SetSourceCode(text);
    static const QRegularExpression expectRe(QStringLiteral("^// expect: (.*)$"));
    static const QRegularExpression errorRe(QStringLiteral("^// error: (compile|runtime): (.*) @ (\\d+),(\\d+)$"));
    if (auto m = expectRe.match(head); m.hasMatch()) {
        try {
            Value r = fx.engine->ExecuteSubroutine(QStringLiteral("Test"));
            EXPECT_EQ(r.toString().toStdString(), m.captured(1).toStdString());
        } catch (const EScriptError& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        return;
    }
    auto m = errorRe.match(head);
    ASSERT_TRUE(m.hasMatch()) << "corpus file without expectation";
    bool compile = m.captured(1) == QLatin1String("compile");
    try {
        fx.engine->ExecuteSubroutine(QStringLiteral("Test"));
        ADD_FAILURE() << "no error raised";
    } catch (const EScriptError& e) {
        EXPECT_EQ(e.isCompileError(), compile);
        EXPECT_EQ(fx.lastError.toStdString(), m.captured(2).toStdString());
        EXPECT_EQ(e.line(), m.captured(3).toInt());
        EXPECT_EQ(e.column(), m.captured(4).toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, Corpus, ::testing::ValuesIn(corpusFiles()), [](const ::testing::TestParamInfo<QString>& info) {
    return info.param.section(QLatin1Char('.'), 0, 0).toStdString();
});

} // namespace
