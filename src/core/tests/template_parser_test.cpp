// The text template parser: statements, comparisons, variables, escapes and errors.
#include "core/template_parser.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace qarn::core;

namespace {

class TemplateParser : public ::testing::Test {
protected:
    TemplateParser()
    {
        parser.SetOnError([this](const QString& m) { errors << m; });
        parser.VariableService().AddVariable(QStringLiteral("Age"), Variant(60.0));
        parser.VariableService().AddVariable(QStringLiteral("Pi"), Variant(3.14159));
        parser.VariableService().AddVariable(QStringLiteral("Limit"), Variant(65.0));
        parser.VariableService().AddVariable(QStringLiteral("City"), Variant("Reno"));
        parser.VariableService().AddVariable(QStringLiteral("Start"), Variant(EncodeDate(2025, 3, 1)));
    }
    TParser parser;
    QStringList errors;
};

} // namespace

TEST_F(TemplateParser, ExpandsStatements)
{
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {"no braces ~41~zz", "no braces A~zz"},
        {"{<Age,65|young}", "young"},
        {"{>=Age,65|old}", ""},
        {"{&#Age,60,65|x}", ""},
        {"{&Age,60,65|x}", "x"},
        {"{<=age,60|edge}", "edge"},
        {"{=Age,60|sixty}{#Age,60|not}", "sixty"},
        {"{<Age,!Limit|below limit}", "below limit"},
        {"{!Pi:%.2f}", "3.14"},
        {"{!Pi:.3f}", "3.142"},
        {"{!Pi:0.00F}", "3.14"},
        {"{!Age:%d} years", "60 years"},
        {"{!City}", "Reno"},
        {"{!City:x}", "** unknown **"},
        {"{!Start:m/d/yyyyD}", "3/1/2025"},
        {"{>Start,2/1/2025|after}", "after"},
        {"{<Age,65|{=City,Reno|nested {!City}}}", "nested Reno"},
        {"{=City,Reno|~7B!City~7D}", "{!City}"},
        {"{?what}", "?what"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parser.Parse(QString::fromUtf8(c.text)), QString::fromUtf8(c.result)) << c.text;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('|')).toStdString();
}

TEST_F(TemplateParser, AssignsAndRemovesVariables)
{
    EXPECT_EQ(parser.Parse(QStringLiteral("{+Name,Ann}{!Name}")), QStringLiteral("Ann"));
    QString type;
    EXPECT_EQ(parser.VariableService().GetVariable(QStringLiteral("name"), type).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(type, QStringLiteral("s"));
    EXPECT_EQ(parser.Parse(QStringLiteral("{-Name}{!Name}")), QString());
    EXPECT_EQ(errors, QStringList{QStringLiteral("Unknown variable Name")});
    parser.Parse(QStringLiteral("{+Copy,!City}"));
    EXPECT_EQ(parser.Parse(QStringLiteral("{!Copy}")), QStringLiteral("Reno"));
}

TEST_F(TemplateParser, ReportsErrorsAndRaisesConversionErrors)
{
    QStringList handled;
    parser.SetErrorHandler([&](const QString& m) { handled << m; });
    EXPECT_EQ(parser.Parse(QStringLiteral("{<Age,65|young")), QString());
    EXPECT_EQ(parser.Parse(QStringLiteral("a}{b")), QStringLiteral("a}{b"));
    EXPECT_EQ(parser.Parse(QStringLiteral("{<Age,!City|x}")), QString());
    EXPECT_EQ(errors, (QStringList{QStringLiteral("bracket mismatch 1"), QStringLiteral("missing end bracket"),
                                   QStringLiteral("cannot compare different types")}));
    EXPECT_EQ(handled, errors);
    EXPECT_THROW(parser.Parse(QStringLiteral("{<Age,abc|x}")), EConvertError);
    EXPECT_THROW(parser.SetVariableService(nullptr, true), EQARNError);
}

TEST_F(TemplateParser, NestingHasALimit)
{
    const auto nested = [](int levels) {
        return QStringLiteral("{<Age,65|").repeated(levels) + QStringLiteral("x") + QStringLiteral("}").repeated(levels);
    };
    EXPECT_EQ(parser.Parse(nested(MaxTemplateNesting - 1)), QStringLiteral("x"));
    EXPECT_TRUE(errors.isEmpty());
    // Deeper texts (the deepest crashed the program) are reported once and leave the inner text out.
    for (int levels : {MaxTemplateNesting, 10000, 100000}) {
        errors.clear();
        EXPECT_EQ(parser.Parse(nested(levels)), QString()) << levels;
        EXPECT_EQ(errors, QStringList{QStringLiteral("statements nested deeper than 256 levels")}) << levels;
    }
    // A width from the text is refused before anything is allocated.
    EXPECT_THROW(parser.Parse(QStringLiteral("{!Pi:2000000000f}")), EConvertError);
    EXPECT_THROW(parser.Parse(QStringLiteral("{!Age:%.999999999d}")), EConvertError);
}

TEST_F(TemplateParser, ComponentParseAndCompose)
{
    const TStatement stm = parser.ComponentParse(QStringLiteral("&#Age,60,65|near {!Age}"));
    EXPECT_EQ(stm.Op, TOperation::opBetweenx);
    EXPECT_EQ(stm.Variable, QStringLiteral("Age"));
    EXPECT_EQ(stm.Args, (QStringList{QStringLiteral("60"), QStringLiteral("65")}));
    EXPECT_EQ(stm.Text, QStringLiteral("near {!Age}"));
    EXPECT_EQ(parser.Compose(stm), QStringLiteral("{&#Age,60,65|near {!Age}}"));

    const TStatement var = parser.ComponentParse(QStringLiteral("!Pi: %.2f "));
    EXPECT_EQ(var.Op, TOperation::opVariable);
    EXPECT_EQ(var.Variable, QStringLiteral("Pi"));
    EXPECT_EQ(var.Format, QStringLiteral("%.2f"));
    EXPECT_EQ(parser.Compose(var), QStringLiteral("{!Pi:%.2f}"));

    TStatement byName{TOperation::opLess, QStringLiteral("Age"), QString(), {QStringLiteral("Limit")}, QStringLiteral("x")};
    EXPECT_EQ(parser.Compose(byName), QStringLiteral("{<Age,!Limit|x}"));
    EXPECT_EQ(QString::fromLatin1(OperationInfo(TOperation::opRemove).Name), QStringLiteral("Remove"));
}

TEST(VariableService, TypesAndCopies)
{
    TVariableService service;
    service.AddVariable(QString(), Variant(1.0));
    service.AddVariable(QStringLiteral("Rate"), Variant(2.5));
    service.AddVariable(QStringLiteral("When"), Variant(EncodeDate(2025, 1, 1)));
    service.AddVariable(QStringLiteral("Code"), Variant("7"), QStringLiteral("f"));
    service.AddVariable(QStringLiteral("RATE"), Variant("text"));
    EXPECT_EQ(service.Count(), 3);
    QString type;
    EXPECT_EQ(service.GetVariable(QStringLiteral("rate"), type).toString(), QStringLiteral("text"));
    EXPECT_EQ(type, QStringLiteral("f"));
    service.GetVariable(QStringLiteral("When"), type);
    EXPECT_EQ(type, QStringLiteral("d"));
    EXPECT_TRUE(service.GetVariable(QStringLiteral("none"), type).isNull());
    EXPECT_EQ(type, QString());
    TVariableService copy(service);
    service.RemoveVariable(QStringLiteral("Code"));
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.GetName(2), QStringLiteral("Code"));
    EXPECT_FALSE(service.VariableExists(QStringLiteral("code")));
}
