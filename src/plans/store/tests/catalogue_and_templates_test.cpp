// Catalogue entries, plan groups and data templates: their streams and list operations.
#include "core/mem_ini.h"
#include "core/string_list.h"
#include "plans/store/data_templates.h"
#include "plans/store/plan_catalogue.h"
#include "plans/store/plan_stream.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;

namespace {

TEST(PlanCatalogue, StreamRoundTripsAndStopsAtAnUnknownTag)
{
    TPensionPlanAbstract a(42, QStringLiteral("Plan Ä"), true, TPensionPlanCountry::ppcCanada, TPensionPlanCategory::ppcPrivate, 7,
                           TPensionPlanType::pptDC, 0, 0, 0, QString());
    a.OptionsPensionPlanId = 3;
    a.PensionCalcPensionPlanId = 4;
    a.UpdateDateTime = core::DateTime(46000.5);
    a.CustomPensionForm = true;
    a.Data = QStringLiteral("[Main]\r\nPlanName=x\r\n");
    TPensionPlanAbstract b;
    b.LoadFromStream(a.SaveToStream());
    EXPECT_EQ(b.PlanID, 42);
    EXPECT_EQ(b.PlanName, a.PlanName);
    EXPECT_EQ(b.Country, TPensionPlanCountry::ppcCanada);
    EXPECT_EQ(b.Category, TPensionPlanCategory::ppcPrivate);
    EXPECT_EQ(b.PlanType, TPensionPlanType::pptDC);
    EXPECT_EQ(b.OptionsPensionPlanId, 3);
    EXPECT_EQ(b.PensionCalcPensionPlanId, 4);
    EXPECT_DOUBLE_EQ(b.UpdateDateTime.serial(), 46000.5);
    EXPECT_TRUE(b.CustomPensionForm && b.Visible);
    EXPECT_EQ(b.Data, a.Data);

    TPlanStreamWriter w;
    w.WriteByte(1), w.WriteInt32(9), w.WriteByte(2), w.WriteString(QStringLiteral("Kept")), w.WriteByte(77);
    w.WriteByte(3), w.WriteInt32(2);
    TPensionPlanAbstract c;
    c.LoadFromStream(w.Data());
    EXPECT_EQ(c.PlanID, 9);
    EXPECT_EQ(c.PlanName, QStringLiteral("Kept"));
    EXPECT_EQ(c.PlanType, TPensionPlanType::pptNone);

    // A text length running past the stream is refused.
    QByteArray cut = a.SaveToStream().left(10);
    EXPECT_THROW(TPensionPlanAbstract().LoadFromStream(cut), core::EDataRecordError);
}

TEST(PlanCatalogue, LoadFromDataReadsIdentityAndClampsEnumerations)
{
    TPensionPlanAbstract p;
    p.Data = QStringLiteral("[Main]\r\nPlanName=N\r\nStateID=35\r\nPlanType=7\r\nPlanCountry=1\r\nPlanCategory=9\r\n"
                            "Visible=1\r\nUpdatedDateTime=2026-06-30\r\n[Options]\r\nRedirectID=439\r\n"
                            "[PlanGroup]\r\nPrimaryID=0\r\nSecondaryID=5\r\n");
    p.LoadFromData();
    EXPECT_EQ(p.PlanName, QStringLiteral("N"));
    EXPECT_EQ(p.StateID, 35);
    EXPECT_EQ(p.PlanType, TPensionPlanType::pptNone);
    EXPECT_EQ(p.Country, TPensionPlanCountry::ppcCanada);
    EXPECT_EQ(p.Category, TPensionPlanCategory::ppcState);
    EXPECT_EQ(p.OptionsPensionPlanId, 439);
    EXPECT_EQ(p.SecondaryGroupID, 0); // group keys only behind a primary group
    EXPECT_EQ(core::DateToInvariantString(p.UpdateDateTime), QStringLiteral("2026-06-30"));
}

TEST(PlanCatalogue, ListOperations)
{
    TPensionPlanAbstracts list;
    EXPECT_EQ(list.GetNextPlanID(), 100000001);
    EXPECT_EQ(list.GetCommaText(true), QString());
    list.Add(12, QStringLiteral("beta"), true, {}, {}, 100, TPensionPlanType::pptDB, 0, 0, 0, {});
    list.Add(11, QStringLiteral("Alpha"), true, {}, {}, 101, TPensionPlanType::pptDB, 0, 0, 0, {});
    list.Add(10, QStringLiteral("gamma"), true, {}, {}, 35, TPensionPlanType::pptDB, 0, 0, 0, {});
    list.Add(13, QStringLiteral("Delta"), true, {}, {}, 35, TPensionPlanType::pptDB, 0, 0, 0, {});
    EXPECT_EQ(list.GetNextPlanID(), 100000001);
    list.SortByState(); // Federal, Generic Plans, Ohio (by name inside a state)
    EXPECT_EQ(list.GetCommaText(false), QStringLiteral("beta, Alpha, Delta, gamma"));
    list.SortByName();
    EXPECT_EQ(list.GetCommaText(true), QStringLiteral("Alpha [11], beta [12], Delta [13], gamma [10]"));
    EXPECT_EQ(list.GetText(false), QStringLiteral("Alpha\rbeta\rDelta\rgamma"));
    core::StringList ohio;
    list.PlansByStateID(35, ohio);
    EXPECT_EQ(ohio.Count(), 2);
    EXPECT_EQ(PlanIdFromObject(ohio.Objects(0)), 13);
    list.PlansByStateID(2, ohio);
    EXPECT_EQ(ohio.Count(), 2);
    list.Add(100000007, QStringLiteral("custom"), true, {}, {}, 0, TPensionPlanType::pptDC, 0, 0, 0, {});
    EXPECT_EQ(list.GetNextPlanID(), 100000008);
    EXPECT_TRUE(list.DeleteByID(12));
    EXPECT_FALSE(list.IDExists(12));
    EXPECT_FALSE(list.DeleteByID(12));
}

TEST(PlanCatalogue, GroupChildrenAndStreams)
{
    TPensionPlanGroups groups;
    groups.Add(TGroupItemType::gitGroup, 1, 0, 0, QStringLiteral("Top"), {});
    groups.Add(TGroupItemType::gitGroup, 2, 0, -1, QStringLiteral("Top too"), {});
    groups.Add(TGroupItemType::gitGroup, 3, 0, 1, QStringLiteral("Child"), {});
    groups.Add(TGroupItemType::gitGroup, 4, 35, 0, QStringLiteral("Ohio top"), {});
    core::StringList names;
    groups.GetChildren(0, 0, names);
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names[0], QStringLiteral("Top too")); // walked from the last group
    TPensionPlanGroup copy;
    copy.LoadFromStream(groups.Items(2)->SaveToStream());
    EXPECT_EQ(copy.PensionGroupID, 3);
    EXPECT_EQ(copy.ParentGroupID, 1);
    EXPECT_EQ(copy.Name, QStringLiteral("Child"));
}

TEST(DataTemplates, ExpandReferencesIntoTheirTargetSections)
{
    TDataTemplates templates;
    templates.Add(46539, QStringLiteral("Lump"),
                  QStringLiteral("[Template]\r\nAnalysisActive=1\r\nAnalysisName=A+B\r\n"
                                 "[Template_CustomAssum_0]\r\nText=x\r\n[Template_Act_1]\r\nY=2\r\n[Plain]\r\nZ=3\r\n"),
                  0);
    templates.Add(55845, QStringLiteral("Empty"), QString(), 0);
    core::MemIni ini;
    ini.SetText(QStringLiteral("[Templates]\r\nCount=3\r\n[Template0]\r\nTemplateID=46539\r\nSectionName=CustomPrompts3\r\n"
                               "[Template1]\r\nTemplateID=55845\r\nSectionName=X\r\n[Template2]\r\nTemplateID=1\r\n"
                               "[CustomPrompts3]\r\nAnalysisActive=0\r\nOwn=keep\r\n"));
    templates.ProcessTemplates(ini);
    EXPECT_EQ(ini.ReadString("CustomPrompts3", "AnalysisActive", ""), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString("CustomPrompts3", "Own", ""), QStringLiteral("keep"));
    EXPECT_EQ(ini.ReadString("CustomPrompts3", "AnalysisName", ""), QStringLiteral("A+B"));
    EXPECT_EQ(ini.ReadString("CustomPrompts3_CustomAssum_0", "Text", ""), QStringLiteral("x"));
    EXPECT_EQ(ini.ReadString("CustomPrompts3_Act_1", "Y", ""), QStringLiteral("2"));
    EXPECT_EQ(ini.ReadString("Plain", "Z", ""), QStringLiteral("3"));
    EXPECT_FALSE(ini.SectionExists("X"));

    core::MemIni none;
    none.SetText(QStringLiteral("[Main]\r\nA=1\r\n"));
    const QString before = none.GetText();
    templates.ProcessTemplates(none);
    EXPECT_EQ(none.GetText(), before);
}

TEST(DataTemplates, StreamSkipsUnknownTagsAndTextRoundTrips)
{
    TDataTemplate t(7, QStringLiteral("[Template]\r\nA = 1\r\nB=2\r\nnoequals\r\n[Template_Act_0]\r\nC=3\r\n"), 4, QStringLiteral("T"));
    ASSERT_EQ(t.Sections().Count(), 2);
    EXPECT_EQ(t.Sections().Items(0).Values.Count(), 2);
    EXPECT_EQ(t.Sections().Items(0).Values.Items(0).Name, QStringLiteral("A"));
    TDataTemplate parsed(1, t.GetData(), 0, QString());
    EXPECT_EQ(parsed.GetData(), t.GetData());

    QByteArray s = t.SaveToStream();
    s.insert(0, char(9)); // an unknown tag before the fields
    TDataTemplate u;
    u.LoadFromStream(s);
    EXPECT_EQ(u.ID(), 7);
    EXPECT_EQ(u.Name(), QStringLiteral("T"));
    EXPECT_EQ(u.TemplateTypeID(), 4);
    EXPECT_EQ(u.GetData(), t.GetData());
}

} // namespace
