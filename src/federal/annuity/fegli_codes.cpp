#include "federal/annuity/fegli_codes.h"

#include <QStringList>

namespace qarn::federal {

namespace {

TFEGLICode fegliCodeOf(const QString& aCode, bool aOptionA, int aBMulti, int aCMulti)
{
    TFEGLICode c;
    c.FEGLICode = aCode;
    c.Basic = true;
    c.OptionA = aOptionA;
    c.OptionB = aBMulti > 0;
    c.OptionBMulti = aBMulti;
    c.OptionC = aCMulti > 0;
    c.OptionCMulti = aCMulti;
    QStringList parts{QStringLiteral("Basic")};
    if (c.OptionB)
        parts << QStringLiteral("Option B (%1x)").arg(aBMulti);
    if (aOptionA)
        parts << QStringLiteral("Option A");
    if (c.OptionC)
        parts << QStringLiteral("Option C (%1x)").arg(aCMulti);
    c.Descrip = parts.size() == 1 ? QStringLiteral("Basic only") : parts.join(QStringLiteral(" + "));
    return c;
}

std::vector<TFEGLICode> buildFEGLICodes()
{
    std::vector<TFEGLICode> codes;
    TFEGLICode none;
    none.FEGLICode = QStringLiteral("A0");
    none.Descrip = QStringLiteral("An employee in a position excluded from FEGLI coverage by law or regulation.");
    codes.push_back(none);
    none.FEGLICode = QStringLiteral("A1");
    none.Descrip = QStringLiteral("FEGLI coverage as an employee ended due to completion of 12 months in nonpay status.");
    codes.push_back(none);
    none.FEGLICode = QStringLiteral("B0");
    none.Descrip = QStringLiteral("Waived");
    codes.push_back(none);
    // From C on, each Option B multiple (none, then 1x to 5x) takes four letters: without Option C
    // (without, with Option A: C0 and D0 for no Option B), then with Option C 1x to 5x (without,
    // with Option A: E1..E5 and F1..F5 for no Option B).
    char letter = 'C';
    for (int b = 0; b <= 5; ++b) {
        const char noC = letter, noCWithA = char(letter + 1), withC = char(letter + 2), withCWithA = char(letter + 3);
        codes.push_back(fegliCodeOf(QString(QLatin1Char(noC)) + QLatin1Char('0'), false, b, 0));
        codes.push_back(fegliCodeOf(QString(QLatin1Char(noCWithA)) + QLatin1Char('0'), true, b, 0));
        for (const char l : {withC, withCWithA})
            for (int c = 1; c <= 5; ++c)
                codes.push_back(fegliCodeOf(QString(QLatin1Char(l)) + QString::number(c), l == withCWithA, b, c));
        letter = char(letter + 4);
    }
    return codes;
}

} // namespace

const std::vector<TFEGLICode>& FEGLICodes()
{
    static const std::vector<TFEGLICode> codes = buildFEGLICodes();
    return codes;
}

const TFEGLICode* FEGLICodeByName(const QString& aCode)
{
    for (const TFEGLICode& c : FEGLICodes())
        if (c.FEGLICode.compare(aCode.trimmed(), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

} // namespace qarn::federal
