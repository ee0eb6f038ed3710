// The client banner above the working area: "Active Client File: " and the client's name in
// bold (or "Database not connected" in italics), with the client's number fading in while the
// pointer rests on it.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace qarn::shell {

class TClientBanner : public QWidget {
    Q_OBJECT
public:
    explicit TClientBanner(QWidget* parent = nullptr);

    // The name and number of the active client; an empty name means not connected.
    void SetClient(const QString& aName, int aClientID);
    QString ClientName() const { return name_; }
    // What the banner reads, as painted (the number aside).
    QString Text() const;
    double FadeLevel() const { return fade_; }
    bool FadeTimerActive() const { return fadeTimer_.isActive(); }
    // Whether the pointer is inside (tests may set this instead of moving a real pointer).
    std::function<bool()> PointerInside;
    // Ctrl+Shift+left click.
    std::function<void()> OnDebugToggle;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool showsClient() const;
    void fadeTick();

    QString name_;
    int clientID_ = 0;
    double fade_ = -1.0;
    QTimer fadeTimer_;
};

} // namespace qarn::shell
