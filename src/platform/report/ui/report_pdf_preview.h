// The preview of a finished report: a PDF view over the published document, which it keeps
// in memory, with the commands of a PDF viewer: the zoom menu, page navigation and go to page,
// find, the text and hand tools, select all and copy, on the keys Linux PDF viewers use.
#pragma once

#include <QByteArray>
#include <QPdfLink>
#include <QWidget>

#include <vector>

class QAction;
class QActionGroup;
class QBuffer;
class QLabel;
class QLineEdit;
class QMenu;
class QPdfDocument;
class QPdfSearchModel;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace qarn::report {

class ReportPdfView;

class ReportPdfPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPdfPreview(QWidget* parent = nullptr);
    ~ReportPdfPreview() override;

    // False when the bytes are not a readable PDF; the view is then empty.
    bool loadPdf(const QByteArray& pdf);
    void clear();
    const QByteArray& pdf() const { return pdf_; }
    int pageCount() const;
    int currentPage() const;
    void goToPage(int page);
    void setZoomFactor(double factor);
    void fitToWidth();

    // The zoom menu's choices.
    static const QList<int>& ZoomPercents();
    void zoomToPercent(int percent);
    void actualSize();
    void zoomToPage();
    void zoomIn();
    void zoomOut();
    double zoomFactor() const;
    bool fitsWidth() const;
    bool fitsPage() const;

    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();

    // Finds the text from the present result on (a new text starts at the first); false when the
    // document does not hold it. The result's page is shown and the text highlighted.
    bool find(const QString& text, bool forward = true);
    int findResultCount() const;
    int findResultIndex() const { return findIndex_; }

    enum class Tool { Hand, SelectText };
    void setTool(Tool tool);
    Tool tool() const;
    void selectAll();
    QString selectedText() const;
    void copy();

    ReportPdfView* View() const { return view_; }
    QToolBar* ToolBar() const { return bar_; }
    QMenu* ZoomMenu() const { return zoomMenu_; }
    QLineEdit* FindEdit() const { return findEdit_; }
    QSpinBox* PageEdit() const { return pageEdit_; }

    // The number of the publication shown, so that the caller can tell whether it is current.
    int publication = 0;

private:
    void buildCommands();
    void updateCommands();
    QAction* addCommand(const QString& text, const QString& name, const QList<QKeySequence>& keys);

    QByteArray pdf_;
    QBuffer* buffer_;
    QPdfDocument* document_;
    QPdfSearchModel* search_;
    ReportPdfView* view_;
    QToolBar* bar_ = nullptr;
    QMenu* zoomMenu_ = nullptr;
    QToolButton* zoomButton_ = nullptr;
    QLineEdit* findEdit_ = nullptr;
    QLabel* findStatus_ = nullptr;
    QSpinBox* pageEdit_ = nullptr;
    QLabel* pageTotal_ = nullptr;
    QAction* first_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* last_ = nullptr;
    QAction* hand_ = nullptr;
    QAction* select_ = nullptr;
    QString findText_;
    std::vector<QPdfLink> results_;
    int findIndex_ = -1;
};

} // namespace qarn::report
