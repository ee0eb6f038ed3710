// RTF reader: a small tokenizer with a group stack of character and paragraph state.
#include "platform/report/rtf_reader.h"

#include "platform/report/rtf_writer.h"

#include <QColor>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <map>
#include <vector>

namespace qarn::report {

namespace {

constexpr int kMaxRtfParam = 32767;

struct CharState {
    int font = 0;
    double size = 0; // points; 0 = document default
    int color = 0;   // 0 = automatic
    bool bold = false, italic = false, underline = false, strike = false;
    int raise = 0;     // twips
    bool skip = false; // inside a destination that prints nothing
};

struct ParaState {
    int firstIndent = 0, left = 0, right = 0; // twips
    int before = 0, after = 0;                // twips
    int spacing = 0;                          // twentieths of a line, 0 = not set
    QList<QTextOption::Tab> tabs;             // positions in twips
    QTextOption::TabType nextTab = QTextOption::LeftTab;
    Qt::Alignment align = Qt::AlignLeft;
    bool bullet = false;
};

class Reader {
public:
    Reader(const QString& rtf, QTextDocument& doc) : rtf_(rtf), doc_(doc), cursor_(&doc) {}

    void run()
    {
        doc_.clear();
        cursor_ = QTextCursor(&doc_);
        std::vector<CharState> stack;
        CharState cs;
        const int n = static_cast<int>(rtf_.size());
        int i = 0;
        while (i < n) {
            const QChar c = rtf_[i];
            if (c == QLatin1Char('{')) {
                stack.push_back(cs);
                ++i;
                groupStart_ = true;
                continue;
            }
            if (c == QLatin1Char('}')) {
                if (!stack.empty()) {
                    if (stack.back().skip != cs.skip || destination_ == stack.size())
                        endDestination(stack.size());
                    cs = stack.back();
                    stack.pop_back();
                }
                ++i;
                groupStart_ = false;
                continue;
            }
            if (c == QLatin1Char('\\')) {
                i = controlWord(i, cs, stack.size());
                groupStart_ = false;
                continue;
            }
            groupStart_ = false;
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                ++i;
                continue;
            }
            text(QString(c), cs);
            ++i;
        }
        flushBreaks(true);
    }

private:
    int controlWord(int i, CharState& cs, size_t depth)
    {
        const int n = static_cast<int>(rtf_.size());
        ++i;
        if (i >= n)
            return i;
        const QChar c = rtf_[i];
        if (!c.isLetter()) {
            if (c == QLatin1Char('\'') && i + 2 < n) {
                bool ok = false;
                const int code = rtf_.mid(i + 1, 2).toInt(&ok, 16);
                if (ok)
                    text(cp1252(code), cs);
                return i + 3;
            }
            if (c == QLatin1Char('*')) {
                starred_ = true;
                return i + 1;
            }
            if (c == QLatin1Char('~'))
                text(QString(QChar(0xA0)), cs);
            else if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
                text(QString(c), cs);
            return i + 1;
        }
        int j = i;
        while (j < n && rtf_[j].isLetter())
            ++j;
        const QString word = rtf_.mid(i, j - i);
        bool hasParam = false;
        int param = 0;
        int k = j;
        if (k < n && (rtf_[k] == QLatin1Char('-') || rtf_[k].isDigit())) {
            ++k;
            while (k < n && rtf_[k].isDigit())
                ++k;
            param = rtf_.mid(j, k - j).toInt(&hasParam);
        }
        if (k < n && rtf_[k] == QLatin1Char(' '))
            ++k;
        apply(word, hasParam, param, cs, depth, k);
        return unicodeSkip_ > 0 ? skipAfterUnicode(k) : k;
    }

    int skipAfterUnicode(int k)
    {
        int left = unicodeSkip_;
        unicodeSkip_ = 0;
        while (left-- > 0 && k < rtf_.size()) {
            if (rtf_[k] == QLatin1Char('\\') && k + 1 < rtf_.size() && rtf_[k + 1] == QLatin1Char('\''))
                k += 4;
            else if (rtf_[k] == QLatin1Char('{') || rtf_[k] == QLatin1Char('}'))
                break;
            else
                ++k;
        }
        return k;
    }

    void apply(const QString& w, bool hasParam, int p, CharState& cs, size_t depth, int)
    {
        const bool on = !hasParam || p != 0;
        const bool starred = starred_;
        starred_ = false;
        if (w == QLatin1String("fonttbl") || w == QLatin1String("colortbl")) {
            table_ = w == QLatin1String("fonttbl") ? Table::Fonts : Table::Colors;
            startDestination(cs, depth);
            if (table_ == Table::Colors)
                colors_.clear();
            return;
        }
        if (w == QLatin1String("pntext")) {
            para_.bullet = true;
            startDestination(cs, depth);
            return;
        }
        if (w == QLatin1String("pn") || w == QLatin1String("pnlvlblt")) {
            para_.bullet = true;
            if (w == QLatin1String("pn"))
                startDestination(cs, depth);
            return;
        }
        static const char* const skipped[] = {"stylesheet",        "info",      "pict",     "header", "footer", "object", "listtable",
                                              "listoverridetable", "generator", "themedata"};
        for (const char* s : skipped)
            if (w == QLatin1String(s)) {
                startDestination(cs, depth);
                return;
            }
        if (starred) {
            startDestination(cs, depth);
            return;
        }
        if (table_ == Table::Fonts && w == QLatin1String("f")) {
            tableFont_ = p;
            return;
        }
        if (table_ == Table::Colors) {
            if (w == QLatin1String("red"))
                pendingColor_.setRed(p);
            else if (w == QLatin1String("green"))
                pendingColor_.setGreen(p);
            else if (w == QLatin1String("blue"))
                pendingColor_.setBlue(p);
            return;
        }
        if (w == QLatin1String("par")) {
            ++breaks_;
            return;
        }
        if (w == QLatin1String("pard")) {
            para_ = ParaState{};
            return;
        }
        if (w == QLatin1String("plain")) {
            const bool skip = cs.skip;
            cs = CharState{};
            cs.skip = skip;
            return;
        }
        if (w == QLatin1String("line")) {
            text(QString(QChar(QChar::LineSeparator)), cs);
            return;
        }
        if (w == QLatin1String("tab")) {
            text(QStringLiteral("\t"), cs);
            return;
        }
        if (w == QLatin1String("bullet")) {
            text(QString(QChar(0x2022)), cs);
            return;
        }
        if (w == QLatin1String("u") && hasParam) {
            text(QString(QChar(static_cast<ushort>(static_cast<short>(p)))), cs);
            unicodeSkip_ = uc_;
            return;
        }
        if (w == QLatin1String("uc")) {
            uc_ = p;
            return;
        }
        if (w == QLatin1String("deff")) {
            defaultFontIndex_ = p;
            return;
        }
        if (w == QLatin1String("f")) {
            cs.font = p;
            return;
        }
        if (w == QLatin1String("fs")) {
            cs.size = p / 2.0;
            // A size before the first text at the top level is the document's base size.
            if (depth == 1 && !textSeen_ && p > 0) {
                QFont base = doc_.defaultFont();
                base.setPointSizeF(p / 2.0);
                doc_.setDefaultFont(base);
            }
            return;
        }
        if (w == QLatin1String("cf")) {
            cs.color = p;
            return;
        }
        if (w == QLatin1String("b")) {
            cs.bold = on;
            return;
        }
        if (w == QLatin1String("i")) {
            cs.italic = on;
            return;
        }
        if (w == QLatin1String("ul")) {
            cs.underline = on;
            return;
        }
        if (w == QLatin1String("ulnone")) {
            cs.underline = false;
            return;
        }
        if (w == QLatin1String("strike")) {
            cs.strike = on;
            return;
        }
        // Raising and line spacing are counted further in twips and twentieths: their parameters
        // are kept to the 16-bit range rich text gives them, so no outside text overflows them.
        if (w == QLatin1String("up")) {
            cs.raise = std::clamp(hasParam ? p : 6, -kMaxRtfParam, kMaxRtfParam) * 10;
            return;
        }
        if (w == QLatin1String("dn")) {
            cs.raise = -std::clamp(hasParam ? p : 6, -kMaxRtfParam, kMaxRtfParam) * 10;
            return;
        }
        if (w == QLatin1String("super")) {
            cs.raise = 60;
            return;
        }
        if (w == QLatin1String("sub")) {
            cs.raise = -60;
            return;
        }
        if (w == QLatin1String("nosupersub")) {
            cs.raise = 0;
            return;
        }
        if (w == QLatin1String("fi")) {
            para_.firstIndent = length(p);
            return;
        }
        if (w == QLatin1String("li")) {
            para_.left = length(p);
            return;
        }
        if (w == QLatin1String("ri")) {
            para_.right = length(p);
            return;
        }
        if (w == QLatin1String("sb")) {
            para_.before = std::max(0, length(p));
            return;
        }
        if (w == QLatin1String("sa")) {
            para_.after = std::max(0, length(p));
            return;
        }
        if (w == QLatin1String("tqr")) {
            para_.nextTab = QTextOption::RightTab;
            return;
        }
        if (w == QLatin1String("tqc")) {
            para_.nextTab = QTextOption::CenterTab;
            return;
        }
        if (w == QLatin1String("tqdec")) {
            para_.nextTab = QTextOption::DelimiterTab;
            return;
        }
        if (w == QLatin1String("tx")) {
            QTextOption::Tab tab(std::max(0, length(p)), para_.nextTab);
            if (tab.type == QTextOption::DelimiterTab)
                tab.delimiter = QLatin1Char('.');
            para_.tabs << tab;
            para_.nextTab = QTextOption::LeftTab;
            return;
        }
        if (w == QLatin1String("sl")) {
            para_.spacing = p > 0 ? (std::min(p, kMaxRtfParam) + 6) / 12 : 0;
            return;
        }
        if (w == QLatin1String("ql")) {
            para_.align = Qt::AlignLeft;
            return;
        }
        if (w == QLatin1String("qc")) {
            para_.align = Qt::AlignHCenter;
            return;
        }
        if (w == QLatin1String("qr")) {
            para_.align = Qt::AlignRight;
            return;
        }
        if (w == QLatin1String("qj")) {
            para_.align = Qt::AlignJustify;
            return;
        }
    }

    // Lengths beyond a page width of 22 inches are cut there.
    static int length(int twips) { return std::clamp(twips, -31680, 31680); }

    void startDestination(CharState& cs, size_t depth)
    {
        cs.skip = true;
        if (destination_ == 0)
            destination_ = depth;
    }

    void endDestination(size_t depth)
    {
        if (table_ == Table::Fonts && destination_ == depth) {
            auto it = fonts_.find(defaultFontIndex_);
            if (it != fonts_.end() && !it->second.isEmpty()) {
                QFont base = doc_.defaultFont();
                base.setFamily(it->second);
                doc_.setDefaultFont(base);
            }
        }
        if (table_ != Table::None && destination_ == depth)
            table_ = Table::None;
        if (destination_ == depth)
            destination_ = 0;
    }

    void text(const QString& t, const CharState& cs)
    {
        if (table_ == Table::Fonts) {
            if (t == QLatin1String(";")) {
                fonts_[tableFont_] = fontName_.trimmed();
                fontName_.clear();
            } else {
                fontName_ += t;
            }
            return;
        }
        if (table_ == Table::Colors) {
            if (t == QLatin1String(";")) {
                colors_.push_back(pendingColor_);
                pendingColor_ = QColor(0, 0, 0);
            }
            return;
        }
        if (cs.skip)
            return;
        textSeen_ = true;
        flushBreaks(false);
        if (!blockStarted_) {
            applyBlockFormat();
            blockStarted_ = true;
        }
        QTextCharFormat f;
        auto font = fonts_.find(cs.font);
        if (font != fonts_.end() && !font->second.isEmpty())
            f.setFontFamilies({font->second});
        if (cs.size > 0)
            f.setFontPointSize(cs.size);
        // Entry 0 of the colour table is the automatic colour.
        if (cs.color > 0 && cs.color < static_cast<int>(colors_.size()))
            f.setForeground(colors_[static_cast<size_t>(cs.color)]);
        f.setFontWeight(cs.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(cs.italic);
        f.setFontUnderline(cs.underline);
        f.setFontStrikeOut(cs.strike);
        if (cs.raise != 0) {
            f.setProperty(kRtfRaiseProperty, cs.raise);
            f.setVerticalAlignment(cs.raise > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
        }
        cursor_.insertText(t, f);
    }

    void flushBreaks(bool atEnd)
    {
        int count = atEnd ? breaks_ - 1 : breaks_;
        breaks_ = 0;
        while (count-- > 0) {
            if (!blockStarted_)
                applyBlockFormat();
            cursor_.insertBlock();
            blockStarted_ = false;
        }
    }

    void applyBlockFormat()
    {
        QTextBlockFormat bf;
        bf.setTextIndent(para_.firstIndent / kRtfTwipsPerPixel);
        bf.setLeftMargin(para_.left / kRtfTwipsPerPixel);
        bf.setRightMargin(para_.right / kRtfTwipsPerPixel);
        bf.setTopMargin(para_.before / kRtfTwipsPerPixel);
        bf.setBottomMargin(para_.after / kRtfTwipsPerPixel);
        if (!para_.tabs.isEmpty()) {
            QList<QTextOption::Tab> tabs;
            for (QTextOption::Tab tab : para_.tabs) {
                tab.position /= kRtfTwipsPerPixel;
                tabs << tab;
            }
            bf.setTabPositions(tabs);
        }
        bf.setAlignment(para_.align);
        if (para_.spacing > 0) {
            bf.setProperty(kRtfLineSpacingProperty, para_.spacing);
            bf.setLineHeight(para_.spacing * 5.0, QTextBlockFormat::ProportionalHeight);
        }
        cursor_.setBlockFormat(bf);
        if (para_.bullet) {
            if (QTextList* previous = cursor_.block().previous().textList())
                previous->add(cursor_.block());
            else
                cursor_.createList(QTextListFormat::ListDisc);
        }
    }

    static QString cp1252(int code)
    {
        const char byte = static_cast<char>(code);
        QStringDecoder decoder("windows-1252");
        if (decoder.isValid())
            return decoder(QByteArray(1, byte));
        return QString(QChar(code));
    }

    enum class Table { None, Fonts, Colors };
    const QString& rtf_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    std::map<int, QString> fonts_;
    std::vector<QColor> colors_;
    QColor pendingColor_{0, 0, 0};
    QString fontName_;
    int tableFont_ = 0;
    Table table_ = Table::None;
    size_t destination_ = 0;
    ParaState para_;
    int breaks_ = 0;
    bool blockStarted_ = false;
    bool starred_ = false;
    bool groupStart_ = false;
    int uc_ = 1;
    int defaultFontIndex_ = 0;
    bool textSeen_ = false;
    int unicodeSkip_ = 0;
};

} // namespace

bool IsRtf(const QString& text) { return text.trimmed().startsWith(QLatin1String("{\\rtf")); }

void RtfToDocument(const QString& rtf, QTextDocument& document)
{
    if (!IsRtf(rtf)) {
        document.setPlainText(rtf);
        return;
    }
    Reader(rtf, document).run();
}

QString RtfPlainText(const QString& rtf)
{
    QTextDocument document;
    RtfToDocument(rtf, document);
    return document.toPlainText().replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
}

} // namespace qarn::report
