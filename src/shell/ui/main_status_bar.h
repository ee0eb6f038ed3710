// The main window's status bar: the status text, a second text, the keyboard state (CAPS, NUM,
// SCRL, OVR/INS), a third text and the date and time, laid out so the status text takes what
// the other panels leave.
#pragma once

#include <QDateTime>
#include <QStatusBar>

#include <array>
#include <functional>

class QLabel;
class QTimer;

namespace qarn::shell {

class TMainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 5;
    static constexpr int kDateTimePanel = 4;

    explicit TMainStatusBar(QWidget* parent = nullptr);

    void SetStatusText(const QString& aText);
    QString StatusText() const;
    // Nothing when the text is the same (case ignored); else the panel takes the text and its
    // width plus 15 pixels, and with aRelayout the panels are laid out again.
    void SetStatusPanelText(int aPanel, const QString& aText, bool aRelayout);
    QString PanelText(int aPanel) const;
    int PanelWidth(int aPanel) const;
    bool PanelVisible(int aPanel) const;
    QLabel* Panel(int aPanel) const { return panels_[aPanel]; }
    // Panel 4 shows the date and/or the time; hidden with neither.
    void SetDateTimeShown(bool aDate, bool aTime);
    void UpdateStatusDateTime();
    void LayoutStatusPanels();
    // The keyboard panel: Caps Lock, Num Lock, Scroll Lock and the insert mode.
    void UpdateKeyboardState();
    // What "now" is for the clock (tests fix it).
    std::function<QDateTime()> Now;
    // The lock-key states (X11 reports them; tests and other platforms may set this).
    std::function<std::array<bool, 3>()> LockKeys;
    bool Overwrite = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A released key or the program coming to the front may have changed a lock key.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, kPanelCount> panels_{};
    bool showDate_ = true;
    bool showTime_ = true;
};

} // namespace qarn::shell
