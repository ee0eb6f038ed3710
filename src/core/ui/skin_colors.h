// The skin (a Qt widget style) and the colours read from it; one process-wide object reached
// through SkinColorMgr(). Without skins every colour has its fixed default.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace qarn::core {

class TSkinColorMgr {
public:
    TSkinColorMgr();

    bool UseSkins() const { return useSkins_; }
    void SetUseSkins(bool value);
    QString SkinName() const { return skinName_; }
    void SetSkinName(const QString& wanted);
    QString SkinPaletteName() const { return paletteName_; }
    void SetSkinPaletteName(const QString& name);

    // The installed name when wanted is installed, else "TheBezier" when installed, else the
    // first installed name; empty when none is installed.
    static QString ChooseSkinName(const QString& wanted, const QStringList& installed);
    static QStringList InstalledSkins();
    // The colour palettes a skin offers ("Default" first); only Fusion has a second one.
    static QStringList SkinPalettes(const QString& skin);

    void UpdateColors();

    QColor EditorTextColor() const { return editorText_; }
    QColor EditorBackgroundColor() const { return editorBackground_; }
    QColor DisabledTextColor() const { return disabledText_; }
    QColor DisabledTextBackgroundColor() const { return disabledBackground_; }
    QColor EditorTextReadOnlyColor() const { return readOnlyText_; }
    QColor EditorBackgroundReadOnlyColor() const { return readOnlyBackground_; }
    QColor ContentTextColor() const { return contentText_; }
    QColor ContentColor() const { return content_; }
    QColor FormContent() const { return formContent_; }
    QColor GridLine() const { return gridLine_; }
    QColor GridHeaderTextColor() const { return gridHeaderText_; }

private:
    void applyStyle();
    void applyPalette();

    bool useSkins_ = true;
    QString skinName_;
    QString paletteName_;
    QColor editorText_, editorBackground_, disabledText_, disabledBackground_, readOnlyText_, readOnlyBackground_, contentText_, content_,
        formContent_, gridLine_, gridHeaderText_;
};

TSkinColorMgr& SkinColorMgr();

// The shared grid and editor styles; colours follow the skin after SkinChanged.
class TdmDEStyles {
public:
    struct Style {
        QColor color;
        QColor textColor;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int pointSize = 0;
    };
    enum StyleId {
        styBackground,
        styContentEditable,
        styContentDisabled,
        styContentReadOnlyBold,
        styContentEditableBold,
        styContentError,
        styContentEditableError,
        styHeaderDisabled,
        styHeader,
        StyleCount
    };

    TdmDEStyles();
    const Style& Get(StyleId id) const { return styles_[id]; }
    void SkinChanged();
    // Grid backgrounds stay plain: the program carries no grid background picture.
    void UpdateBackgroundImage() {}

private:
    Style styles_[StyleCount];
};

TdmDEStyles& dmDEStyles();

} // namespace qarn::core
