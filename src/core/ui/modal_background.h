// The dimmed backdrop shown behind modal dialogs over the main window, and the modal display
// routine that puts one behind each modal dialog.
#pragma once

#include <QWidget>

#include <functional>

class QDialog;

namespace qarn::core {

class TQARNBaseForm;

class TfrmModalBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAlphaBlendValue = 140;
    explicit TfrmModalBackground(QWidget* mainWindow);
    // 0..255; 0 makes the backdrop fully transparent.
    void SetAlphaBlendValue(int value);
    int AlphaBlendValue() const { return alpha_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* mainWindow_;
    int alpha_ = kAlphaBlendValue;
};

// The "System" choices the modal display reads (DimBackgroundForModals, SetPopupMode); the
// defaults are the settings' own.
struct ModalDisplayOptions {
    bool dimBackground = true;
    bool setPopupMode = true;
};
// The source asked at every modal display, so that a change on the setup page applies to the
// next dialog; without one, the defaults apply.
void SetModalDisplayOptionsSource(std::function<ModalDisplayOptions()> source);
ModalDisplayOptions GetModalDisplayOptions();

// True where a translucent window is see-through: on Wayland, on X11 while a compositing
// manager runs, and off screen. Elsewhere a translucent backdrop would be opaque black and hide
// what it dims, so dialogs are shown without one.
bool BackdropCanBeTranslucent();

// The window backdrops cover; the shell sets its main window here.
void SetModalBackdropHost(QWidget* mainWindow);
QWidget* ModalBackdropHost();

// Shows the form modally behind a fresh backdrop (where one can be translucent) and returns its
// modal result (1 = OK). With setPopupMode the backdrop becomes the form's transient parent while
// it is shown, so that the form stays above it; the backdrop is removed and the parent restored
// also when showing fails.
int ShowModalWithBackground(TQARNBaseForm* form);
int ShowModalWithBackground(QDialog* dialog);

} // namespace qarn::core
