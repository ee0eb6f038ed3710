// The setup page of the agent's own report colours: a switch, one colour box per colour of the
// report definition, the three offsets, and a menu that copies a built-in look into the boxes.
// The setup window does not list it; it is opened by name.
#pragma once

#include "settings/report_defs.h"
#include "settings/ui/setup_base.h"

#include <QColor>

#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QToolButton;

namespace qarn::settings {
class TReportsSetup;
}

namespace qarn::reports {

// A box that shows a colour and lets the user pick another.
class TColorBox : public QWidget {
    Q_OBJECT
public:
    TColorBox(const QString& caption, QWidget* parent);
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

private:
    QColor color_;
    QToolButton* swatch_;
};

class TfrmSetupCustomThemeColor : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupCustomThemeColor)
    static QString ClassCalculatorName() { return QStringLiteral("Printing:Custom Color Theme"); }
    static bool ClassRequiresDB() { return false; }
    static bool ClassSetupVisible() { return false; }
    explicit TfrmSetupCustomThemeColor(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;

    QCheckBox* ActiveBox() const { return active_; }
    QGroupBox* ColorGroup() const { return group_; }
    TColorBox* Box(const QString& caption) const;
    QDoubleSpinBox* Offset(const QString& caption) const;
    // "Assign from Theme": fills the boxes from a built-in look.
    void AssignFromTheme(settings::TReportDefType type);

private:
    void showDef(const settings::TReportDef& def);
    struct ColorField {
        TColorBox* box;
        settings::TColor settings::TReportDef::*member;
    };
    struct OffsetField {
        QString caption;
        QDoubleSpinBox* box;
        float settings::TReportDef::*member;
    };
    settings::TReportsSetup* FSetup;
    QCheckBox* active_;
    QGroupBox* group_;
    std::vector<ColorField> colors_;
    std::vector<OffsetField> offsets_;
    int FLoading = 0;
};

} // namespace qarn::reports
