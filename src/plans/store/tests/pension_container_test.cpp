// The plan data container as the build writes it from the repository's sources and as the
// reader takes it apart, including damaged and hostile containers.
#include "core/errors.h"
#include "core/record_codec.h"
#include "core/string_list.h"
#include "plans/store/pension_data_sources.h"
#include "plans/store/pension_data_writer.h"
#include "plans/store/pension_stream_reader.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;

namespace {

QByteArray sampleContainer(int aMode = 1)
{
    TPensionDataWriter w;
    LoadPensionDataSources(QStringLiteral(QARN_PLAN_SOURCES_DIR), w);
    return w.Write(aMode);
}

qint32 le32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<qint32>(b.constData() + at); }

TEST(PensionContainer, EverySourcePlanRoundTripsThroughWriterAndReader)
{
    TPensionDataWriter w;
    LoadPensionDataSources(QStringLiteral(QARN_PLAN_SOURCES_DIR), w);
    ASSERT_GE(w.PlanCount(), 14);
    for (int mode : {0, 1}) {
        TPensionMemoryReader sequential(w.Write(mode));
        const auto all = sequential.ReadPensions();
        ASSERT_EQ(static_cast<int>(all.size()), w.PlanCount());
        TPensionMemoryReader reader(w.Write(mode));
        for (const auto& p : all) {
            const auto byId = reader.ReadPension(p->PlanID);
            ASSERT_TRUE(byId) << p->PlanID;
            EXPECT_EQ(byId->PlanName, p->PlanName);
            EXPECT_EQ(byId->Data, p->Data);
            EXPECT_TRUE(byId->PlanName.contains(QLatin1String("ample")) || byId->PlanID == 212) << byId->PlanName.toStdString();
            EXPECT_EQ(reader.Encoding(), mode);
        }
    }
}

TEST(PensionContainer, LayoutPutsSectionsFirstAndLocatesRecordsBehindTheDirectory)
{
    const QByteArray c = sampleContainer();
    ASSERT_EQ(c.left(4), QByteArray("PDir"));
    TPensionMemoryReader reader(c);
    const QList<int> dir = reader.Directory();
    ASSERT_FALSE(dir.isEmpty());
    EXPECT_TRUE(std::is_sorted(dir.begin(), dir.end()));
    // Entries: section ids first (ascending), then plans; the first plan sits at Location 8.
    const int count = le32(c, 4);
    int firstPlan = -1;
    for (int i = 0; i < count; ++i)
        if (le32(c, 8 + 8 * i) > 0) {
            firstPlan = i;
            break;
        }
    ASSERT_GT(firstPlan, 0);
    EXPECT_EQ(le32(c, 8 + 8 * firstPlan + 4), 8);
    EXPECT_EQ(c.mid(8 + 8 * count, 4), QByteArray("PPln"));
}

TEST(PensionContainer, LookupsFollowOneRenumberingStepOnly)
{
    TPensionMemoryReader reader(sampleContainer());
    struct Case {
        int id;
        int expected;
    } cases[] = {{183, 183}, {9001, 183}, {9002, 0}, {9010, 440}, {0, 0}, {-3, 0}, {777777, 0}};
    for (const auto& c : cases) {
        const auto p = reader.ReadPension(c.id);
        EXPECT_EQ(p ? p->PlanID : 0, c.expected) << c.id;
    }
    ASSERT_TRUE(reader.PlanMap());
    EXPECT_EQ(reader.PlanMap()->size(), 3u);
    ASSERT_TRUE(reader.DefaultPlans());
    EXPECT_EQ(reader.DefaultPlans()->front().StateId, 35);
    ASSERT_TRUE(reader.Templates());
    EXPECT_EQ(reader.Templates()->Count(), 1);
    ASSERT_TRUE(reader.ScriptConsts());
    EXPECT_EQ(reader.ScriptConsts()->Items(0).Name, QStringLiteral("BaseMultiplier"));
    EXPECT_EQ(reader.States(), nullptr); // absent section
    core::StringList names;
    reader.ReadPensionNames(names);
    EXPECT_EQ(names.Count(), reader.Directory().size());
}

TEST(PensionContainer, EmptySectionsGiveEmptyListsAndTheFirstEntryIsNeverAPlan)
{
    TPensionDataWriter w;
    TPensionPlanAbstract p;
    p.PlanID = 5;
    p.PlanName = QStringLiteral("Five");
    w.AddPlan(p);
    TPensionMemoryReader reader(w.Write());
    ASSERT_TRUE(reader.PlanMap());
    EXPECT_TRUE(reader.PlanMap()->empty());
    ASSERT_TRUE(reader.Templates());
    EXPECT_EQ(reader.Templates()->Count(), 0);
    EXPECT_TRUE(reader.ReadPension(5));

    // A container whose only directory entry is the plan itself.
    QByteArray record;
    {
        QBuffer b(&record);
        b.open(QIODevice::WriteOnly);
        core::WriteDataRecord(b, p.SaveToStream(), 1);
    }
    QByteArray c("PDir");
    c.append(QByteArray::fromHex("01000000"
                                 "05000000"
                                 "08000000"));
    c.append("PPln").append(QByteArray::fromHex("01000000")).append(record);
    TPensionMemoryReader bare(c);
    EXPECT_FALSE(bare.ReadPension(5));
    EXPECT_EQ(bare.ReadPensions().size(), 1u);
}

TEST(PensionContainer, ContainerWithoutDirectoryFindsNothing)
{
    TPensionMemoryReader reader(QByteArray("XXXXnothing here at all"));
    EXPECT_FALSE(reader.ReadPension(183));
    EXPECT_TRUE(reader.Directory().isEmpty());
    EXPECT_EQ(reader.PlanMap(), nullptr);
}

// Damaged and truncated containers end in the codec's error naming the plan, never a crash or a
// huge allocation.
TEST(PensionContainer, DamagedContainersRaiseRecordErrors)
{
    const QByteArray good = sampleContainer();
    TPensionMemoryReader probe(good);
    ASSERT_TRUE(probe.ReadPension(183));

    for (qsizetype cut = 0; cut < good.size(); cut += std::max<qsizetype>(1, good.size() / 97)) {
        TPensionMemoryReader reader(good.left(cut));
        try {
            for (int id : {183, 440, 426})
                (void)reader.ReadPension(id);
            (void)reader.ReadPensions();
        } catch (const core::EDataRecordError&) {}
    }

    // Flip bytes inside plan 183's compressed payload.
    const int count = le32(good, 4);
    qint64 loc = -1;
    for (int i = 0; i < count; ++i)
        if (le32(good, 8 + 8 * i) == 183)
            loc = 8 + 8 * count + le32(good, 8 + 8 * i + 4);
    ASSERT_GT(loc, 0);
    QByteArray bad = good;
    for (int i = 20; i < 60; ++i)
        bad[loc + i] = char(bad[loc + i] ^ 0x5A);
    TPensionMemoryReader damaged(bad);
    try {
        (void)damaged.ReadPension(183);
        FAIL() << "damage not noticed";
    } catch (const core::EDataRecordError& e) {
        EXPECT_TRUE(e.message().startsWith(QLatin1String("Plan 183"))) << e.message().toStdString();
    }
    EXPECT_TRUE(damaged.ReadPension(440)); // the other plans still read

    // A record size far beyond the container.
    QByteArray huge = good;
    qToLittleEndian<qint64>(qint64(1) << 40, huge.data() + loc + 4);
    EXPECT_THROW((void)TPensionMemoryReader(huge).ReadPension(183), core::EDataRecordError);
    // A directory count far beyond the container.
    QByteArray bigDir = good;
    qToLittleEndian<qint32>(0x7FFFFFF0, bigDir.data() + 4);
    EXPECT_THROW((void)TPensionMemoryReader(bigDir).ReadPension(183), core::EDataRecordError);
}

} // namespace
