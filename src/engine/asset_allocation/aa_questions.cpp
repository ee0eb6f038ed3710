#include "engine/asset_allocation/aa_questions.h"

#include "core/invariant_text.h"

namespace qarn::engine::asset_allocation {

namespace {

// Appends, sorts and answers the item's new position.
template <typename List, typename T> int appendSorted(List& aList, std::unique_ptr<T> aItem, std::vector<std::unique_ptr<T>>& aItems)
{
    T* added = aItem.get();
    aItems.push_back(std::move(aItem));
    aList.SortList();
    return aList.IndexOf(added);
}

// An integer text, -1 for anything else.
int idOf(const QString& aText)
{
    bool ok = false;
    const int value = aText.trimmed().toInt(&ok);
    return ok ? value : -1;
}

} // namespace

QString TrimBlanksAndControls(const QString& aText)
{
    qsizetype start = 0;
    qsizetype end = aText.size();
    while (start < end && aText[start].unicode() <= 32)
        ++start;
    while (end > start && aText[end - 1].unicode() <= 32)
        --end;
    return aText.mid(start, end - start);
}

int TAAAnswers::Add(std::unique_ptr<TAAAnswer> aAnswer) { return appendSorted(*this, std::move(aAnswer), FItems); }

TAAAnswer* TAAAnswers::Add()
{
    auto a = std::make_unique<TAAAnswer>();
    TAAAnswer* added = a.get();
    Add(std::move(a));
    return added;
}

TAAAnswer* TAAAnswers::Add(int aID, const QString& aText, double aValue1, double aValue2, int aSortOrder)
{
    auto a = std::make_unique<TAAAnswer>(aID, aText, aValue1, aValue2, aSortOrder);
    TAAAnswer* added = a.get();
    Add(std::move(a));
    return added;
}

TAAAnswer* TAAAnswers::GetByID(int aID) const
{
    for (const auto& a : FItems)
        if (a->ID == aID)
            return a.get();
    return nullptr;
}

double TAAAnswers::MaxScore1() const
{
    double best = 0;
    for (const auto& a : FItems)
        best = std::max(best, a->Value1);
    return best;
}

double TAAAnswers::MaxScore2() const
{
    double best = 0;
    for (const auto& a : FItems)
        best = std::max(best, a->Value2);
    return best;
}

int TAAQuestions::Add(std::unique_ptr<TAAQuestion> aQuestion) { return appendSorted(*this, std::move(aQuestion), FItems); }

TAAQuestion* TAAQuestions::Add()
{
    auto q = std::make_unique<TAAQuestion>();
    TAAQuestion* added = q.get();
    Add(std::move(q));
    return added;
}

TAAQuestion* TAAQuestions::Add(int aID, const QString& aNumber, const QString& aText, int aSortOrder)
{
    auto q = std::make_unique<TAAQuestion>(aID, aNumber, aText, aSortOrder);
    TAAQuestion* added = q.get();
    Add(std::move(q));
    return added;
}

TAAQuestion* TAAQuestions::GetByID(int aID) const
{
    for (const auto& q : FItems)
        if (q->ID == aID)
            return q.get();
    return nullptr;
}

// Lines without "=" and unknown or negative question IDs are skipped; an unreadable or
// negative answer ID ends the scoring with the sums so far.
void TAAQuestions::GetScore(const core::StringList& aData, double& aScore1, double& aScore2) const
{
    aScore1 = 0;
    aScore2 = 0;
    for (int i = 0; i < aData.Count(); ++i) {
        const QString& line = aData[i];
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const int questionID = idOf(line.left(eq));
        const TAAQuestion* question = questionID < 0 ? nullptr : GetByID(questionID);
        if (!question)
            continue;
        const int answerID = idOf(line.mid(eq + 1));
        if (answerID < 0)
            return;
        if (const TAAAnswer* answer = question->Answers.GetByID(answerID)) {
            aScore1 += answer->Value1;
            aScore2 += answer->Value2;
        }
    }
}

void TAAQuestions::MaxScore(double& aMax1, double& aMax2) const
{
    aMax1 = 0;
    aMax2 = 0;
    for (const auto& q : FItems) {
        aMax1 += q->Answers.MaxScore1();
        aMax2 += q->Answers.MaxScore2();
    }
}

int TAAQuestions::TotalAnswerCount() const
{
    int count = 0;
    for (const auto& q : FItems)
        count += q->Answers.Count();
    return count;
}

void TAAQuestions::GetAnswerByIdx(int aIdx, TAAQuestion*& aQuestion, TAAAnswer*& aAnswer) const
{
    aQuestion = nullptr;
    aAnswer = nullptr;
    if (aIdx < 0)
        return;
    int idx = aIdx;
    for (const auto& q : FItems) {
        if (idx < q->Answers.Count()) {
            aQuestion = q.get();
            aAnswer = q->Answers[idx];
            return;
        }
        idx -= q->Answers.Count();
    }
}

int TAAFootnotes::Add(std::unique_ptr<TAAFootnote> aFootnote) { return appendSorted(*this, std::move(aFootnote), FItems); }

TAAFootnote* TAAFootnotes::Add()
{
    auto f = std::make_unique<TAAFootnote>();
    TAAFootnote* added = f.get();
    Add(std::move(f));
    return added;
}

TAAFootnote* TAAFootnotes::Add(int aID, int aSortOrder, const QString& aNoteNumber, const QString& aNote)
{
    auto f = std::make_unique<TAAFootnote>(aID, aSortOrder, aNoteNumber, aNote);
    TAAFootnote* added = f.get();
    Add(std::move(f));
    return added;
}

bool TAAReportData::HasHeader() const { return !TrimBlanksAndControls(Header.join(QStringLiteral("\r\n"))).isEmpty(); }

} // namespace qarn::engine::asset_allocation
