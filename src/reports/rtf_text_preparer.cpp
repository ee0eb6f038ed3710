// Variables replaced, then tags applied one tag name at a time onto a hidden rich-text document.
#include "reports/rtf_text_preparer.h"

#include "platform/report/rtf_writer.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <cmath>

namespace qarn::reports {

using report::kRtfLineSpacingProperty;
using report::kRtfRaiseProperty;

void TStringReplacer::Set(const QString& aName, const QString& aValue)
{
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i].compare(aName, CaseSensative ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0) {
            values_[i] = aValue;
            return;
        }
    names_.push_back(aName);
    values_.push_back(aValue);
}

QString TStringReplacer::Value(const QString& aName) const
{
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i].compare(aName, CaseSensative ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
            return values_[i];
    return {};
}

QString TStringReplacer::Replace(const QString& aText) const
{
    QString text = aText;
    for (size_t i = 0; i < names_.size(); ++i)
        if (!names_[i].isEmpty())
            text.replace(names_[i], values_[i], CaseSensative ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return text;
}

void TRTFFormatter::Add(const QString& aTag, TRTFFormatObj aObj) { tags_.emplace_back(aTag, std::move(aObj)); }

namespace {

QColor colorFromValue(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// The parameter's whole number, or fallback when missing or not a number.
int intParam(const QString& text, int fallback)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : fallback;
}

QString firstParam(const core::StringList& params) { return params.Count() > 0 ? params[0] : QString(); }

void setStyle(QTextCursor& c, bool bold, bool underline)
{
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontUnderline(underline);
    f.setFontItalic(false);
    f.setFontStrikeOut(false);
    c.mergeCharFormat(f);
}

void setColor(QTextCursor& c, int value)
{
    QTextCharFormat f;
    f.setForeground(colorFromValue(value));
    c.mergeCharFormat(f);
}

int colorParam(const core::StringList& params) { return intParam(firstParam(params), TRTFTextPreparrer::kDefaultTagColor); }

bool fontInstalled(const QString& name) { return QFontDatabase::families().contains(name, Qt::CaseInsensitive); }

bool inRange(int v, int low, int high) { return v >= low && v <= high; }

double selectionPointSize(const QTextCursor& c)
{
    QTextCursor start(c.document());
    start.setPosition(c.selectionStart() + 1 <= c.document()->characterCount() ? c.selectionStart() + 1 : c.selectionStart());
    const double size = start.charFormat().fontPointSize();
    return size > 0 ? size : c.document()->defaultFont().pointSizeF();
}

} // namespace

TRTFTextPreparrer::TRTFTextPreparrer() { buildFormatter(); }
TRTFTextPreparrer::~TRTFTextPreparrer() = default;

void TRTFTextPreparrer::buildFormatter()
{
    formatter_.Add(QStringLiteral("BoldUnderline"), {[](QTextCursor& c, const core::StringList& p) {
                                                         setStyle(c, true, true);
                                                         setColor(c, intParam(p.Values(QStringLiteral("COLOR")), kDefaultTagColor));
                                                     },
                                                     true});
    formatter_.Add(QStringLiteral("Font"), {[](QTextCursor& c, const core::StringList& p) {
                                                QTextCharFormat f;
                                                const QString name = p.Values(QStringLiteral("Name"));
                                                if (!name.isEmpty() && fontInstalled(name))
                                                    f.setFontFamilies({name});
                                                const QString sizeText = p.Values(QStringLiteral("Size")).trimmed();
                                                if (!sizeText.isEmpty()) {
                                                    const int size = intParam(sizeText, -999);
                                                    if (!sizeText.startsWith(QLatin1Char('+')) && size >= 0) {
                                                        if (inRange(size, 8, 30))
                                                            f.setFontPointSize(size);
                                                    } else if (inRange(size, -5, 22) && size != 0) {
                                                        // A negative or zero point size cannot be drawn; 1 is the least.
                                                        const double base = c.document()->defaultFont().pointSizeF();
                                                        f.setFontPointSize(std::clamp(base + size, 1.0, 22.0));
                                                    }
                                                }
                                                const int color = intParam(p.Values(QStringLiteral("Color")), -1);
                                                if (inRange(color, 0, 0xFFFFFF))
                                                    f.setForeground(colorFromValue(color));
                                                c.mergeCharFormat(f);
                                            },
                                            true});
    formatter_.Add(QStringLiteral("Indent"), {[](QTextCursor& c, const core::StringList& p) {
                                                  QTextBlockFormat b = c.blockFormat();
                                                  const int first = intParam(p.Values(QStringLiteral("FirstLine")), 1000);
                                                  const int left = intParam(p.Values(QStringLiteral("Left")), 1000);
                                                  const int right = intParam(p.Values(QStringLiteral("Right")), 1000);
                                                  // Following lines are indented relative to the first line. The tag speaks
                                                  // points; the document lays out in screen pixels.
                                                  const double px = report::kRtfPixelsPerPoint;
                                                  const double firstLine = inRange(first, -100, 100) ? first * px
                                                                                                     : b.leftMargin() + b.textIndent();
                                                  const double offset = inRange(left, -100, 100) ? left * px : -b.textIndent();
                                                  b.setLeftMargin(firstLine + offset);
                                                  b.setTextIndent(-offset);
                                                  if (inRange(right, -100, 100))
                                                      b.setRightMargin(right * px);
                                                  c.setBlockFormat(b);
                                              },
                                              false});
    formatter_.Add(QStringLiteral("LineSpacing"), {[](QTextCursor& c, const core::StringList& p) {
                                                       bool ok = false;
                                                       double value = p.Values(QStringLiteral("Value")).trimmed().toDouble(&ok);
                                                       if (!ok || value < 0)
                                                           value = 1.0;
                                                       const int twentieths = static_cast<int>(std::lround(value * 20.0));
                                                       QTextBlockFormat b = c.blockFormat();
                                                       b.setProperty(kRtfLineSpacingProperty, twentieths);
                                                       b.setLineHeight(twentieths * 5.0, QTextBlockFormat::ProportionalHeight);
                                                       c.setBlockFormat(b);
                                                   },
                                                   false});
    formatter_.Add(QStringLiteral("Underline"), {[](QTextCursor& c, const core::StringList& p) {
                                                     setStyle(c, false, true);
                                                     if (p.Count() > 0)
                                                         setColor(c, colorParam(p));
                                                 },
                                                 true});
    formatter_.Add(QStringLiteral("Sup"), {[](QTextCursor& c, const core::StringList&) {
                                               const int s = static_cast<int>(std::lround(selectionPointSize(c)));
                                               QTextCharFormat f;
                                               f.setFontPointSize((s * 40 / 3) / 20.0);
                                               f.setProperty(kRtfRaiseProperty, s * 20 / 3);
                                               f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                                               c.mergeCharFormat(f);
                                           },
                                           true});
    formatter_.Add(QStringLiteral("DefaultFont"), {[this](QTextCursor& c, const core::StringList& p) {
                                                       QFont base = c.document()->defaultFont();
                                                       const QString name = p.Values(QStringLiteral("Name"));
                                                       if (!name.isEmpty() && fontInstalled(name))
                                                           base.setFamily(name);
                                                       const int size = intParam(p.Values(QStringLiteral("Size")), -1);
                                                       if (inRange(size, 8, 30))
                                                           base.setPointSizeF(size);
                                                       c.document()->setDefaultFont(base);
                                                       const int color = intParam(p.Values(QStringLiteral("Color")), -1);
                                                       if (inRange(color, 0, 0xFFFFFF))
                                                           defaultColor_ = color;
                                                   },
                                                   false});
    formatter_.Add(QStringLiteral("Bold"), {[](QTextCursor& c, const core::StringList&) { setStyle(c, true, false); }, true});
    formatter_.Add(QStringLiteral("Color"), {[](QTextCursor& c, const core::StringList& p) { setColor(c, colorParam(p)); }, true});
    formatter_.Add(QStringLiteral("Bullet"), {[](QTextCursor& c, const core::StringList&) {
                                                  QTextCursor cursor(c);
                                                  const int end = c.selectionEnd();
                                                  cursor.setPosition(c.selectionStart());
                                                  QTextList* list = nullptr;
                                                  for (QTextBlock block = cursor.block(); block.isValid() && block.position() <= end;
                                                       block = block.next()) {
                                                      if (block.textList())
                                                          continue;
                                                      if (!list) {
                                                          QTextCursor at(block);
                                                          list = at.createList(QTextListFormat::ListDisc);
                                                      } else {
                                                          list->add(block);
                                                      }
                                                  }
                                              },
                                              true});
    formatter_.Add(QStringLiteral("Highlight"), {[](QTextCursor& c, const core::StringList& p) {
                                                     setStyle(c, true, false);
                                                     setColor(c, colorParam(p));
                                                 },
                                                 true});
}

bool TRTFTextPreparrer::applyTag(const QString& tag, const TRTFFormatObj& obj)
{
    const QString open = formatter_.OpenDelimitStart + tag;
    const QString close = formatter_.CloseDelimitStart + tag + formatter_.CloseDelimitEnd;
    const QString& end = formatter_.OpenDelimitEnd;
    bool changed = false;
    qsizetype next = 0;
    for (;;) {
        const QString text = document_->toPlainText();
        const qsizetype pos = text.indexOf(open, next, Qt::CaseInsensitive);
        if (pos < 0)
            break;
        const qsizetype gt = text.indexOf(end, pos + open.size(), Qt::CaseInsensitive);
        if (gt < 0) {
            next = pos + open.size() + 1;
            continue;
        }
        core::StringList params;
        const qsizetype paramStart = pos + open.size() + 1;
        if (gt > paramStart)
            params.SetCommaText(text.mid(paramStart, gt - paramStart).trimmed());
        const qsizetype openLength = gt + end.size() - pos;
        QTextCursor cursor(document_.get());
        if (!obj.HasCloseParam) {
            cursor.setPosition(static_cast<int>(pos));
            cursor.setPosition(static_cast<int>(pos + openLength), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            obj.Exec(cursor, params);
            next = pos;
            changed = true;
            continue;
        }
        const qsizetype afterOpen = gt + end.size();
        const qsizetype firstClose = text.indexOf(close, afterOpen, Qt::CaseInsensitive);
        if (firstClose < 0) {
            next = pos + open.size() + 1;
            continue;
        }
        int nested = 0;
        for (qsizetype at = text.indexOf(open, afterOpen, Qt::CaseInsensitive); at >= 0 && at < firstClose + close.size();
             at = text.indexOf(open, at + open.size(), Qt::CaseInsensitive))
            ++nested;
        qsizetype matching = firstClose;
        for (int i = 0; i < nested; ++i) {
            const qsizetype further = text.indexOf(close, matching + close.size(), Qt::CaseInsensitive);
            if (further < 0) {
                matching = firstClose;
                break;
            }
            matching = further;
        }
        cursor.setPosition(static_cast<int>(pos));
        cursor.setPosition(static_cast<int>(pos + openLength), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        const qsizetype closeAt = matching - openLength;
        cursor.setPosition(static_cast<int>(closeAt));
        cursor.setPosition(static_cast<int>(closeAt + close.size()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.setPosition(static_cast<int>(pos));
        cursor.setPosition(static_cast<int>(closeAt), QTextCursor::KeepAnchor);
        obj.Exec(cursor, params);
        changed = true;
    }
    return changed;
}

QString TRTFTextPreparrer::Process(const QString& aText, bool aPrepareRTF)
{
    const QString working = vars_.IsEmpty() ? aText : ProcessVars(aText);
    if (!aPrepareRTF)
        return working;
    if (!document_) {
        document_ = std::make_unique<QTextDocument>();
        document_->setDefaultFont(QFont(QStringLiteral("Segoe UI"), static_cast<int>(kBaseFontSize)));
    }
    document_->setPlainText(QString(working).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    bool changed = false;
    for (const auto& [tag, obj] : formatter_.Tags())
        changed = applyTag(tag, obj) || changed;
    if (!changed)
        return working;
    if (defaultColor_ >= 0) {
        // The default colour holds for text that no tag coloured.
        std::vector<std::pair<int, int>> uncoloured;
        for (QTextBlock block = document_->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (!it.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush))
                    uncoloured.emplace_back(it.fragment().position(), it.fragment().length());
        for (const auto& [start, length] : uncoloured) {
            QTextCursor c(document_.get());
            c.setPosition(start);
            c.setPosition(start + length, QTextCursor::KeepAnchor);
            setColor(c, defaultColor_);
        }
    }
    return report::RtfFromDocument(*document_);
}

QString TRTFTextPreparrer::ProcessRTFText(const QString& aText)
{
    TRTFTextPreparrer preparer;
    return preparer.Process(aText, true);
}

} // namespace qarn::reports
