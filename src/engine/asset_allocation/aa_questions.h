// The questions of a risk questionnaire with their scored answers, the scoring of a set of
// answers, and the footnotes and texts of the printed questionnaire.
#pragma once

#include "core/string_list.h"
#include "engine/asset_allocation/aa_types.h"

namespace qarn::engine::asset_allocation {

class TAAAnswer : public TAASortable {
public:
    TAAAnswer() = default;
    TAAAnswer(int aID, const QString& aText, double aValue1, double aValue2, int aSortOrder)
        : ID(aID), Text(aText), Value1(aValue1), Value2(aValue2)
    {
        FSortOrder = aSortOrder;
    }
    int ID = 0;
    QString Text;
    double Value1 = 0;
    double Value2 = 0;
};

// Sorted by sort order after every append.
class TAAAnswers : public TASSortableList<TAAAnswer> {
public:
    int Add(std::unique_ptr<TAAAnswer> aAnswer);
    TAAAnswer* Add();
    TAAAnswer* Add(int aID, const QString& aText, double aValue1, double aValue2, int aSortOrder);
    TAAAnswer* GetByID(int aID) const;
    // The largest score of the answers, never below 0.
    double MaxScore1() const;
    double MaxScore2() const;
};

class TAAQuestion : public TAASortable {
public:
    TAAQuestion() = default;
    TAAQuestion(int aID, const QString& aNumber, const QString& aText, int aSortOrder) : ID(aID), Number(aNumber), Text(aText)
    {
        FSortOrder = aSortOrder;
    }
    QString ImageClassName() const { return Picture.GraphicClass; }

    int ID = 0;
    QString Number;
    QString Text;
    TAAAnswers Answers;
    bool HasImage = false;
    TAAPicture Picture;
    int ImageMaxHeight = 0;
    double PrintHeight = 0;
    QString Header;
    QString HeaderText;
};

// Sorted by sort order after every append.
class TAAQuestions : public TASSortableList<TAAQuestion> {
public:
    int Add(std::unique_ptr<TAAQuestion> aQuestion);
    TAAQuestion* Add();
    TAAQuestion* Add(int aID, const QString& aNumber, const QString& aText, int aSortOrder);
    TAAQuestion* GetByID(int aID) const;
    // Lines "question ID=answer ID"; see the scoring rules in the implementation.
    void GetScore(const core::StringList& aData, double& aScore1, double& aScore2) const;
    void MaxScore(double& aMax1, double& aMax2) const;
    int TotalAnswerCount() const;
    void GetAnswerByIdx(int aIdx, TAAQuestion*& aQuestion, TAAAnswer*& aAnswer) const;
};

class TAAFootnote : public TAASortable {
public:
    TAAFootnote() = default;
    TAAFootnote(int aID, int aSortOrder, const QString& aNumber, const QString& aText) : ID(aID), Number(aNumber), Text(aText)
    {
        FSortOrder = aSortOrder;
    }
    int ID = 0;
    QString Number;
    QString Text;
};

// Sorted by sort order after every append.
class TAAFootnotes : public TASSortableList<TAAFootnote> {
public:
    int Add(std::unique_ptr<TAAFootnote> aFootnote);
    TAAFootnote* Add();
    TAAFootnote* Add(int aID, int aSortOrder, const QString& aNoteNumber, const QString& aNote);
};

class TAAReportData {
public:
    // The header text holds more than blanks and control characters.
    bool HasHeader() const;

    TAAFootnotes Footers;
    QStringList BeforeFooter;
    QStringList Header;
    QStringList AfterFooter;
    TAAPicture HeaderPic;
    TAAPicture FooterPic;
    QStringList PortfolioFooter;
    QStringList PortfolioHeader;
    TAAHeaderDisplayOption HeaderDisplayOption = TAAHeaderDisplayOption::aahdoInLine;
    bool HeaderReportQsStartOnNextPage = false;
};

// Leading and trailing blanks and control characters removed.
QString TrimBlanksAndControls(const QString& aText);

} // namespace qarn::engine::asset_allocation
