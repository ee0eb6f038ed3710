// The small borderless window shown while every result page is made for printing.
#pragma once

#include "core/ui/base_form.h"

class QLabel;

namespace qarn::quickgap {

class TfrmCreatingCalcPages : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmCreatingCalcPages(QWidget* aOwner);
    QString Msg() const;
    void SetMsg(const QString& aMsg);

private:
    QLabel* lblMsg_ = nullptr;
};

} // namespace qarn::quickgap
