// A money editor that reads in a display format (such as "$,0;($,0)": whole dollars, a loss in
// parentheses) while it is not being edited, and takes the usual "$" entry with cents while it
// has the focus. The value keeps its cents either way; only the text differs.
#pragma once

#include <QDoubleSpinBox>

namespace qarn::core::ui {

class TDollarDisplayEdit : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TDollarDisplayEdit(QWidget* aParent);

    // An empty format shows the entry text at all times.
    void SetDisplayFormat(const QString& aFormat);
    const QString& DisplayFormat() const { return FDisplayFormat; }

    QString textFromValue(double aValue) const override;
    double valueFromText(const QString& aText) const override;
    QValidator::State validate(QString& aInput, int& aPos) const override;

protected:
    void focusInEvent(QFocusEvent* aEvent) override;
    void focusOutEvent(QFocusEvent* aEvent) override;

private:
    bool showsDisplay() const { return !FEditing && !FDisplayFormat.isEmpty(); }
    void setEditing(bool aEditing);

    QString FDisplayFormat;
    bool FEditing = false;
};

} // namespace qarn::core::ui
