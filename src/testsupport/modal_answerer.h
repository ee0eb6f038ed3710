// Answers the modal dialogs a window test opens: every few milliseconds the innermost open modal
// widget is handed to the answer, for as long as the answerer lives. An answer that came too
// early (a dialog not yet holding its selection, a question that follows) is simply given again,
// so the test never depends on one lucky tick.
#pragma once

#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

namespace qarn::testsupport {

class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(QWidget* modal)> answer, int intervalMs = 10);
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

private:
    QTimer timer_;
};

// For an answer: when the modal is a file dialog, chooses the name filter (when given) and the
// file and accepts it, or cancels it when the file is empty. Answers whether it was a file dialog.
bool AnswerFileDialog(QWidget* modal, const QString& file, const QString& filter = {});

} // namespace qarn::testsupport
