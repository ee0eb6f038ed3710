// RTF writer for the subset report rich texts use.
#include "platform/report/rtf_writer.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

namespace qarn::report {

namespace {
int twips(double pixels) { return static_cast<int>(std::lround(pixels * kRtfTwipsPerPixel)); }

QString escapeText(const QString& text)
{
    QString out;
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\tab ");
        else if (u == QChar::LineSeparator || c == QLatin1Char('\n'))
            out += QLatin1String("\\line ");
        else if (u < 0x80)
            out += c;
        else if (u < 0x100)
            out += QStringLiteral("\\'%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1?").arg(static_cast<short>(u));
    }
    return out;
}

int indexOf(QStringList& table, const QString& entry)
{
    int i = table.indexOf(entry);
    if (i < 0) {
        table << entry;
        i = static_cast<int>(table.size()) - 1;
    }
    return i;
}
} // namespace

QString RtfFromDocument(const QTextDocument& document)
{
    QStringList fonts;
    QStringList colors; // "\redR\greenG\blueB"
    const QString baseFamily = document.defaultFont().family();
    indexOf(fonts, baseFamily);
    QString body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        body += QLatin1String("\\pard");
        if (block.textList())
            body += QLatin1String("{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'B7}}");
        if (bf.textIndent() != 0)
            body += QStringLiteral("\\fi%1").arg(twips(bf.textIndent()));
        if (bf.leftMargin() != 0)
            body += QStringLiteral("\\li%1").arg(twips(bf.leftMargin()));
        if (bf.rightMargin() != 0)
            body += QStringLiteral("\\ri%1").arg(twips(bf.rightMargin()));
        if (bf.topMargin() != 0)
            body += QStringLiteral("\\sb%1").arg(twips(bf.topMargin()));
        if (bf.bottomMargin() != 0)
            body += QStringLiteral("\\sa%1").arg(twips(bf.bottomMargin()));
        for (const QTextOption::Tab& tab : bf.tabPositions()) {
            switch (tab.type) {
            case QTextOption::RightTab: body += QLatin1String("\\tqr"); break;
            case QTextOption::CenterTab: body += QLatin1String("\\tqc"); break;
            case QTextOption::DelimiterTab: body += QLatin1String("\\tqdec"); break;
            default: break;
            }
            body += QStringLiteral("\\tx%1").arg(twips(tab.position));
        }
        if (bf.hasProperty(kRtfLineSpacingProperty))
            body += QStringLiteral("\\sl%1\\slmult1").arg(bf.intProperty(kRtfLineSpacingProperty) * 12);
        if (bf.alignment() & Qt::AlignHCenter)
            body += QLatin1String("\\qc");
        else if (bf.alignment() & Qt::AlignRight)
            body += QLatin1String("\\qr");
        else if (bf.alignment() & Qt::AlignJustify)
            body += QLatin1String("\\qj");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat cf = fragment.charFormat();
            const QFont font = cf.font();
            const QStringList families = cf.fontFamilies().toStringList();
            const QString family = families.isEmpty() ? font.family() : families.first();
            const double size = font.pointSizeF() > 0 ? font.pointSizeF() : document.defaultFont().pointSizeF();
            QString run = QStringLiteral("{\\f%1\\fs%2").arg(indexOf(fonts, family)).arg(std::lround(size * 2));
            if (cf.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor c = cf.foreground().color();
                run += QStringLiteral("\\cf%1").arg(
                    indexOf(colors, QStringLiteral("\\red%1\\green%2\\blue%3").arg(c.red()).arg(c.green()).arg(c.blue())) + 1);
            }
            if (font.bold())
                run += QLatin1String("\\b");
            if (font.italic())
                run += QLatin1String("\\i");
            if (font.underline())
                run += QLatin1String("\\ul");
            if (font.strikeOut())
                run += QLatin1String("\\strike");
            if (cf.hasProperty(kRtfRaiseProperty)) {
                const int raise = cf.intProperty(kRtfRaiseProperty);
                run += raise >= 0 ? QStringLiteral("\\up%1").arg(std::lround(raise / 10.0))
                                  : QStringLiteral("\\dn%1").arg(std::lround(-raise / 10.0));
            }
            body += run + QLatin1Char(' ') + escapeText(fragment.text()) + QLatin1Char('}');
        }
        if (block.next().isValid())
            body += QLatin1String("\\par\n");
    }
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl");
    for (int i = 0; i < fonts.size(); ++i)
        rtf += QStringLiteral("{\\f%1\\fnil\\fcharset0 %2;}").arg(i).arg(fonts[i]);
    rtf += QLatin1String("}\n{\\colortbl ;");
    for (const QString& c : colors)
        rtf += c + QLatin1Char(';');
    rtf += QStringLiteral("}\n\\viewkind4\\uc1\\f0\\fs%1 ").arg(std::lround(document.defaultFont().pointSizeF() * 2));
    return rtf + body + QLatin1String("\\par\n}\n");
}

} // namespace qarn::report
