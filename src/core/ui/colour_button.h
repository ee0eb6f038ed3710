// A button showing a stored 0x00BBGGRR colour as a swatch with its name; a click opens the colour
// dialog and a chosen colour replaces it.
#pragma once

#include "core/colour_blend.h"

#include <QToolButton>

namespace qarn::core {

class TColorButton : public QToolButton {
    Q_OBJECT
public:
    explicit TColorButton(QWidget* parent = nullptr);
    TColor Color() const { return FColor; }
    // Shows the colour without reporting a change.
    void SetColor(TColor value);

signals:
    // The adviser chose a colour in the dialog.
    void ColorChanged(qarn::core::TColor value);

protected:
    void changeEvent(QEvent* event) override;

private:
    void choose();
    void paintSwatch();
    TColor FColor = 0;
};

QColor ToQColor(TColor value);
TColor FromQColor(const QColor& value);

} // namespace qarn::core
