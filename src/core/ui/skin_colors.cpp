#include "core/ui/skin_colors.h"

#include "core/ui/program_style.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace qarn::core {

TSkinColorMgr::TSkinColorMgr()
{
    skinName_ = ChooseSkinName(QStringLiteral("Fusion"), InstalledSkins());
    UpdateColors();
}

QStringList TSkinColorMgr::InstalledSkins() { return QStyleFactory::keys(); }

QString TSkinColorMgr::ChooseSkinName(const QString& wanted, const QStringList& installed)
{
    for (const auto& name : installed)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    // A skin not installed here falls back to the program's own look, never to whichever style
    // the list happens to start with (the grey Windows one on a plain desktop).
    for (const char* fallback : {"TheBezier", "Fusion"})
        for (const auto& name : installed)
            if (name.compare(QLatin1String(fallback), Qt::CaseInsensitive) == 0)
                return name;
    return installed.isEmpty() ? QString() : installed.first();
}

QStringList TSkinColorMgr::SkinPalettes(const QString& skin)
{
    if (skin.compare(QLatin1String("Fusion"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Default"), QStringLiteral("Dark")};
    return {QStringLiteral("Default")};
}

void TSkinColorMgr::SetUseSkins(bool value)
{
    if (value == useSkins_)
        return;
    useSkins_ = value;
    UpdateColors();
}

void TSkinColorMgr::SetSkinName(const QString& wanted)
{
    const QString name = ChooseSkinName(wanted, InstalledSkins());
    // The same name may still not be the application's style (at start the desktop's own is,
    // without the program's corrections).
    const bool applied = !qobject_cast<QApplication*>(QCoreApplication::instance()) || !useSkins_ ||
                         (dynamic_cast<TProgramStyle*>(QApplication::style()) && AppliedSkinName().compare(name, Qt::CaseInsensitive) == 0);
    if (name.compare(skinName_, Qt::CaseInsensitive) == 0 && applied)
        return;
    skinName_ = name;
    applyStyle();
    UpdateColors();
}

void TSkinColorMgr::SetSkinPaletteName(const QString& name)
{
    if (name.compare(paletteName_, Qt::CaseInsensitive) == 0)
        return;
    paletteName_ = name;
    applyPalette();
    UpdateColors();
}

void TSkinColorMgr::applyStyle()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && useSkins_ && !skinName_.isEmpty())
        QApplication::setStyle(new TProgramStyle(skinName_));
    applyPalette();
}

void TSkinColorMgr::applyPalette()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !useSkins_)
        return;
    if (paletteName_.compare(QLatin1String("Dark"), Qt::CaseInsensitive) != 0) {
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(dark);
}

void TSkinColorMgr::UpdateColors()
{
    editorText_ = QColor(0, 0, 0);
    editorBackground_ = QColor(0xFF, 0xFF, 0xFF);
    disabledText_ = QColor(0x80, 0x80, 0x80);
    disabledBackground_ = QColor(0xFF, 0xFF, 0xFF);
    readOnlyText_ = QColor(0x80, 0x80, 0x80);
    readOnlyBackground_ = QColor(0xFF, 0xFF, 0xFF);
    contentText_ = QColor(0, 0, 0);
    content_ = QColor(0xFF, 0xFF, 0xFF);
    formContent_ = QColor(0xC0, 0xC0, 0xC0);
    gridLine_ = QColor(0, 0, 0);
    gridHeaderText_ = QColor(0, 0, 0);
    if (!useSkins_ || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const QPalette p = QApplication::palette();
    disabledText_ = p.color(QPalette::Disabled, QPalette::Text);
    disabledBackground_ = p.color(QPalette::Disabled, QPalette::Base);
    editorText_ = p.color(QPalette::Active, QPalette::Text);
    editorBackground_ = p.color(QPalette::Active, QPalette::Base);
    readOnlyText_ = p.color(QPalette::Disabled, QPalette::WindowText);
    readOnlyBackground_ = p.color(QPalette::Active, QPalette::Window);
    contentText_ = p.color(QPalette::Active, QPalette::Text);
    content_ = p.color(QPalette::Active, QPalette::Base);
    formContent_ = p.color(QPalette::Active, QPalette::Window);
    gridLine_ = p.color(QPalette::Active, QPalette::Mid);
    gridHeaderText_ = p.color(QPalette::Active, QPalette::ButtonText);
}

TSkinColorMgr& SkinColorMgr()
{
    static TSkinColorMgr instance;
    return instance;
}

TdmDEStyles::TdmDEStyles()
{
    const int size = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::font().pointSize() : 9;
    for (auto& s : styles_)
        s.pointSize = size;
    styles_[styContentError].color = QColor(0xD9, 0xEA, 0xF7);
    styles_[styContentError].bold = true;
    styles_[styContentError].textColor = QColor(0xFF, 0, 0);
    styles_[styContentDisabled].textColor = QColor(0x80, 0x80, 0x80);
    styles_[styContentDisabled].italic = true;
    styles_[styContentEditableError].textColor = QColor(0xFF, 0, 0);
    styles_[styContentReadOnlyBold].bold = true;
    styles_[styHeaderDisabled].color = QColor(0x31, 0x6A, 0xC5);
    styles_[styContentEditableBold] = styles_[styContentEditable];
    styles_[styContentEditableBold].bold = true;
    UpdateBackgroundImage();
}

void TdmDEStyles::SkinChanged()
{
    const auto& c = SkinColorMgr();
    for (auto id : {styBackground, styContentError, styHeader}) {
        styles_[id].color = c.ContentColor();
        styles_[id].textColor = c.ContentTextColor();
    }
    for (auto id : {styContentDisabled, styHeaderDisabled}) {
        styles_[id].color = c.DisabledTextBackgroundColor();
        styles_[id].textColor = c.DisabledTextColor();
    }
    for (auto id : {styContentEditable, styContentEditableBold, styContentEditableError}) {
        styles_[id].color = c.EditorBackgroundColor();
        styles_[id].textColor = c.EditorTextColor();
    }
    styles_[styContentEditable].underline = true;
}

TdmDEStyles& dmDEStyles()
{
    static TdmDEStyles instance;
    return instance;
}

} // namespace qarn::core
