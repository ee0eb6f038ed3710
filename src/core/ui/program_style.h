// The program's widget style: the adviser's skin with the few corrections the program makes to
// it, so that every window gets them without a rule of its own.
#pragma once

#include <QProxyStyle>

namespace qarn::core {

class TProgramStyle : public QProxyStyle {
public:
    // aSkin names a style of QStyleFactory ("Fusion", "Windows").
    explicit TProgramStyle(const QString& aSkin);

    QSize sizeFromContents(ContentsType aType, const QStyleOption* aOption, const QSize& aContents, const QWidget* aWidget) const override;
    void drawControl(ControlElement aElement, const QStyleOption* aOption, QPainter* aPainter, const QWidget* aWidget) const override;
    int styleHint(StyleHint aHint, const QStyleOption* aOption, const QWidget* aWidget, QStyleHintReturn* aReturn) const override;
    QPixmap generatedIconPixmap(QIcon::Mode aMode, const QPixmap& aPixmap, const QStyleOption* aOption) const override;
    using QProxyStyle::polish;
    void polish(QWidget* aWidget) override;

private:
    // Whether the skin itself draws a menu's section heading (some show only a line).
    bool skinDrawsSections() const;
};

// The name of the skin the application draws with, seen through the program's own style.
QString AppliedSkinName();

} // namespace qarn::core
