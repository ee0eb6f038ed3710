// Questionnaire files come from outside: reading never crashes, a damaged file is a file
// error, and a questionnaire once read saves to a text that reads back to the same text.
#include "engine/asset_allocation/aa_ini_reader.h"
#include "engine/asset_allocation/aa_questionnaire.h"
#include "fuzz_support.h"

using namespace qarn::engine::asset_allocation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = TAAIniReader::DecodeFileBytes(qarn::fuzz::Bytes(data, size));
    TAAQuestionnaire q;
    try {
        q.LoadFromText(text, QStringLiteral("fuzz.ini"));
    } catch (const EAAQuestionnaireFileError&) {
        return 0;
    }
    // Scoring and the derived texts work on whatever was read.
    double s1 = 0, s2 = 0;
    q.Questions.GetScore(qarn::core::StringList(QStringList{QStringLiteral("1=1"), QStringLiteral("2=2")}), s1, s2);
    qarn::core::TIntegerList ids;
    q.GetIDsInRange(ids, s1, s2);
    (void)q.FormattedScore(s1, s2);
    for (const auto& profile : q.RiskProfiles) {
        (void)profile->PreRetireRORDescrip(12);
        (void)profile->RetireRORDescrip(0);
    }
    const QString saved = q.SaveToText();
    TAAQuestionnaire again;
    try {
        again.LoadFromText(saved, QStringLiteral("saved.ini"));
    } catch (const EAAQuestionnaireFileError&) {
        qarn::fuzz::Require(false, "a saved questionnaire does not read back");
    }
    qarn::fuzz::Require(again.SaveToText() == saved, "a saved questionnaire reads back differently");
    return 0;
}
