// The report thumbnail: a borderless pop-up that fades in beside the report tree with the
// picture of the report under the pointer.
#pragma once

#include <QByteArray>
#include <QWidget>

class QLabel;
class QTimer;

namespace qarn::reports {

class TfrmReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit TfrmReportPreview(QWidget* parent = nullptr);
    // Nothing for an empty or unreadable picture.
    void ShowImage(const QByteArray& aIconStream, int aLeft, int aVertMid);
    void HidePreview();
    int FMinTop = 0;
    int Blend() const { return blend_; }
    void tmrShowTimer();

private:
    QLabel* picPreview_;
    QTimer* tmrShow_;
    int blend_ = 255;
};

} // namespace qarn::reports
