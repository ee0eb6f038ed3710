// The print options of the gap reports laid into the print centre's option panel: the vertical
// spacing of the report bands, kept in the pension settings.
#pragma once

#include <QPointer>

class QComboBox;
class QGroupBox;
class QWidget;

namespace qarn::settings {
class TPensionConfig;
}

namespace qarn::quickgap {

class TBaseGapPrintConfig {
public:
    explicit TBaseGapPrintConfig(QWidget* aOwner);
    virtual ~TBaseGapPrintConfig();
    TBaseGapPrintConfig(const TBaseGapPrintConfig&) = delete;
    TBaseGapPrintConfig& operator=(const TBaseGapPrintConfig&) = delete;

    virtual void PrepareLayout(QGroupBox* aParentGroup) = 0;
    virtual void UpdateControls() {}

    // "Vertical Spacing"; made again when the panel that held it was freed.
    QComboBox* VertLayoutCombo();

protected:
    settings::TPensionConfig& FPensionConfig;

private:
    QWidget* FOwner;
    QPointer<QComboBox> FicbRptVertLayout;
};

class TQuickGapPrintConfig : public TBaseGapPrintConfig {
public:
    using TBaseGapPrintConfig::TBaseGapPrintConfig;
    void PrepareLayout(QGroupBox* aParentGroup) override;
};

} // namespace qarn::quickgap
