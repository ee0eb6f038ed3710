// A read-only table whose columns are grouped under band captions: a caption row drawn above the
// column headers, following the columns as they are resized, hidden or scrolled.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QStandardItemModel;
class QTableView;

namespace qarn::socialsecurity {

class TSSBandHeader;

class TSSBandedGrid : public QWidget {
    Q_OBJECT
public:
    struct Band {
        QString Caption;
        std::vector<int> Columns;
        bool Visible = true;
    };

    explicit TSSBandedGrid(QWidget* parent = nullptr);
    QTableView* View() const { return view_; }
    QStandardItemModel* Model() const { return model_; }
    std::vector<Band>& Bands() { return bands_; }
    const std::vector<Band>& Bands() const { return bands_; }
    // Band captions are drawn only while shown.
    void SetBandHeadersVisible(bool aVisible);
    bool BandHeadersVisible() const;
    // Hides the columns of invisible bands and redraws the captions.
    void UpdateBands();
    // The band caption over a column; empty when none.
    QString BandCaptionOf(int aColumn) const;

private:
    QTableView* view_;
    QStandardItemModel* model_;
    TSSBandHeader* header_;
    std::vector<Band> bands_;
};

} // namespace qarn::socialsecurity
