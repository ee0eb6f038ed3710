// PDF preview of published reports with the viewer's commands.
#include "platform/report/ui/report_pdf_preview.h"

#include "platform/report/ui/report_pdf_view.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPdfDocument>
#include <QPdfLink>
#include <QPdfPageNavigator>
#include <QPdfSearchModel>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::report {

namespace {
constexpr double kMinZoom = 0.1, kMaxZoom = 5.0;
}

ReportPdfPreview::ReportPdfPreview(QWidget* parent)
    : QWidget(parent), buffer_(new QBuffer(this)), document_(new QPdfDocument(this)), search_(new QPdfSearchModel(this)),
      view_(new ReportPdfView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    view_->setDocument(document_);
    search_->setDocument(document_);
    buildCommands();
    layout->addWidget(bar_);
    layout->addWidget(view_, 1);
    connect(view_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this, [this] { updateCommands(); });
    updateCommands();
}

ReportPdfPreview::~ReportPdfPreview()
{
    // The view renders pages on a thread of its own: it must stop before the document it reads
    // goes, and children go in the order they were made (the document first).
    delete view_;
    view_ = nullptr;
    search_->setDocument(nullptr);
}

const QList<int>& ReportPdfPreview::ZoomPercents()
{
    static const QList<int> percents{10, 25, 50, 75, 100, 125, 150, 200, 400, 500};
    return percents;
}

QAction* ReportPdfPreview::addCommand(const QString& text, const QString& name, const QList<QKeySequence>& keys)
{
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    a->setShortcuts(keys);
    // Two previews can be open (print centre and archive): each answers only inside itself.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    return a;
}

void ReportPdfPreview::buildCommands()
{
    bar_ = new QToolBar(this);
    bar_->setObjectName(QStringLiteral("tbPreview"));
    bar_->setIconSize(QSize(16, 16));
    bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // Tools: the hand drags the pages, the text tool selects text.
    auto* tools = new QActionGroup(this);
    hand_ = addCommand(QStringLiteral("&Hand"), QStringLiteral("actHand"), {QKeySequence(Qt::CTRL | Qt::Key_1)});
    select_ = addCommand(QStringLiteral("&Select Text"), QStringLiteral("actSelectText"), {QKeySequence(Qt::CTRL | Qt::Key_4)});
    for (QAction* a : {hand_, select_}) {
        a->setCheckable(true);
        tools->addAction(a);
        bar_->addAction(a);
    }
    hand_->setChecked(true);
    connect(hand_, &QAction::triggered, this, [this] { setTool(Tool::Hand); });
    connect(select_, &QAction::triggered, this, [this] { setTool(Tool::SelectText); });
    QAction* all = addCommand(QStringLiteral("Select &All"), QStringLiteral("actSelectAll"), {QKeySequence::SelectAll});
    connect(all, &QAction::triggered, this, &ReportPdfPreview::selectAll);
    QAction* copyAct = addCommand(QStringLiteral("&Copy"), QStringLiteral("actCopy"), {QKeySequence::Copy});
    connect(copyAct, &QAction::triggered, this, &ReportPdfPreview::copy);
    bar_->addAction(all);
    bar_->addSeparator();

    // Pages.
    first_ = addCommand(QStringLiteral("First"), QStringLiteral("actFirstPage"),
                        {QKeySequence(Qt::CTRL | Qt::Key_Home), QKeySequence(Qt::Key_Home)});
    previous_ = addCommand(QStringLiteral("Previous"), QStringLiteral("actPreviousPage"),
                           {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::Key_P)});
    next_ = addCommand(QStringLiteral("Next"), QStringLiteral("actNextPage"),
                       {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::Key_N)});
    last_ = addCommand(QStringLiteral("Last"), QStringLiteral("actLastPage"),
                       {QKeySequence(Qt::CTRL | Qt::Key_End), QKeySequence(Qt::Key_End)});
    first_->setToolTip(QStringLiteral("First Page (Ctrl+Home)"));
    previous_->setToolTip(QStringLiteral("Previous Page (Ctrl+Page Up)"));
    next_->setToolTip(QStringLiteral("Next Page (Ctrl+Page Down)"));
    last_->setToolTip(QStringLiteral("Last Page (Ctrl+End)"));
    connect(first_, &QAction::triggered, this, &ReportPdfPreview::firstPage);
    connect(previous_, &QAction::triggered, this, &ReportPdfPreview::previousPage);
    connect(next_, &QAction::triggered, this, &ReportPdfPreview::nextPage);
    connect(last_, &QAction::triggered, this, &ReportPdfPreview::lastPage);
    bar_->addAction(first_);
    bar_->addAction(previous_);
    pageEdit_ = new QSpinBox(bar_);
    pageEdit_->setObjectName(QStringLiteral("edtPage"));
    pageEdit_->setToolTip(QStringLiteral("Go to Page (Ctrl+L)"));
    pageEdit_->setKeyboardTracking(false);
    pageEdit_->setRange(0, 0);
    bar_->addWidget(pageEdit_);
    pageTotal_ = new QLabel(bar_);
    bar_->addWidget(pageTotal_);
    connect(pageEdit_, &QSpinBox::valueChanged, this, [this](int v) {
        if (v >= 1 && v - 1 != currentPage())
            goToPage(v - 1);
    });
    QAction* goTo = addCommand(QStringLiteral("Go to Page"), QStringLiteral("actGoToPage"), {QKeySequence(Qt::CTRL | Qt::Key_L)});
    connect(goTo, &QAction::triggered, this, [this] {
        pageEdit_->setFocus();
        pageEdit_->selectAll();
    });
    bar_->addAction(next_);
    bar_->addAction(last_);
    bar_->addSeparator();

    // Zoom.
    zoomMenu_ = new QMenu(this);
    zoomMenu_->setObjectName(QStringLiteral("mnuZoom"));
    for (int percent : ZoomPercents()) {
        QAction* a = zoomMenu_->addAction(QStringLiteral("%1%").arg(percent));
        connect(a, &QAction::triggered, this, [this, percent] { zoomToPercent(percent); });
    }
    zoomMenu_->addSeparator();
    QAction* actual = addCommand(QStringLiteral("&Actual Size"), QStringLiteral("actActualSize"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    QAction* page = addCommand(QStringLiteral("&Zoom to Page Level"), QStringLiteral("actZoomToPage"), {QKeySequence(Qt::Key_F)});
    QAction* width = addCommand(QStringLiteral("&Fit Width"), QStringLiteral("actFitWidth"), {QKeySequence(Qt::Key_W)});
    connect(actual, &QAction::triggered, this, &ReportPdfPreview::actualSize);
    connect(page, &QAction::triggered, this, &ReportPdfPreview::zoomToPage);
    connect(width, &QAction::triggered, this, &ReportPdfPreview::fitToWidth);
    zoomMenu_->addAction(actual);
    zoomMenu_->addAction(page);
    zoomMenu_->addAction(width);
    QAction* in = addCommand(QStringLiteral("Zoom In"), QStringLiteral("actZoomIn"),
                             {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* out = addCommand(QStringLiteral("Zoom Out"), QStringLiteral("actZoomOut"), {QKeySequence::ZoomOut});
    connect(in, &QAction::triggered, this, &ReportPdfPreview::zoomIn);
    connect(out, &QAction::triggered, this, &ReportPdfPreview::zoomOut);
    zoomButton_ = new QToolButton(bar_);
    zoomButton_->setObjectName(QStringLiteral("btnZoom"));
    zoomButton_->setText(QStringLiteral("&Zoom"));
    zoomButton_->setToolTip(QStringLiteral("Zoom (Alt+Z)"));
    zoomButton_->setMenu(zoomMenu_);
    zoomButton_->setPopupMode(QToolButton::InstantPopup);
    bar_->addWidget(zoomButton_);
    bar_->addSeparator();

    // Find.
    findEdit_ = new QLineEdit(bar_);
    findEdit_->setObjectName(QStringLiteral("edtFind"));
    findEdit_->setPlaceholderText(QStringLiteral("Find"));
    findEdit_->setClearButtonEnabled(true);
    findEdit_->setMaximumWidth(140);
    bar_->addWidget(findEdit_);
    findStatus_ = new QLabel(bar_);
    findStatus_->setObjectName(QStringLiteral("lblFindStatus"));
    findStatus_->setContentsMargins(4, 0, 0, 0);
    QAction* focusFind = addCommand(QStringLiteral("Find"), QStringLiteral("actFind"), {QKeySequence::Find});
    connect(focusFind, &QAction::triggered, this, [this] {
        findEdit_->setFocus();
        findEdit_->selectAll();
    });
    QAction* findNext = addCommand(QStringLiteral("Find Next"), QStringLiteral("actFindNext"),
                                   {QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_G)});
    QAction* findPrevious = addCommand(QStringLiteral("Find Previous"), QStringLiteral("actFindPrevious"),
                                       {QKeySequence(Qt::SHIFT | Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)});
    connect(findNext, &QAction::triggered, this, [this] { find(findEdit_->text(), true); });
    connect(findPrevious, &QAction::triggered, this, [this] { find(findEdit_->text(), false); });
    connect(findEdit_, &QLineEdit::returnPressed, this, [this] { find(findEdit_->text(), true); });
    bar_->addAction(findPrevious);
    bar_->addAction(findNext);
    findPrevious->setText(QStringLiteral("<"));
    findPrevious->setToolTip(QStringLiteral("Find Previous (Shift+F3)"));
    findNext->setText(QStringLiteral(">"));
    findNext->setToolTip(QStringLiteral("Find Next (F3)"));
    bar_->addWidget(findStatus_);
}

void ReportPdfPreview::updateCommands()
{
    const int count = pageCount();
    const int page = currentPage();
    first_->setEnabled(count > 0 && page > 0);
    previous_->setEnabled(count > 0 && page > 0);
    next_->setEnabled(count > 0 && page < count - 1);
    last_->setEnabled(count > 0 && page < count - 1);
    const QSignalBlocker block(pageEdit_);
    pageEdit_->setRange(count > 0 ? 1 : 0, std::max(count, 0));
    pageEdit_->setValue(count > 0 ? page + 1 : 0);
    pageEdit_->setEnabled(count > 0);
    pageTotal_->setText(QStringLiteral(" of %1 ").arg(count));
    bar_->setEnabled(count > 0);
}

bool ReportPdfPreview::loadPdf(const QByteArray& pdf)
{
    clear();
    pdf_ = pdf;
    buffer_->setData(pdf_);
    buffer_->open(QIODevice::ReadOnly);
    document_->load(buffer_);
    if (document_->status() != QPdfDocument::Status::Ready) {
        clear();
        return false;
    }
    updateCommands();
    return true;
}

void ReportPdfPreview::clear()
{
    view_->clearSelection();
    view_->setHighlight(-1, {});
    search_->setSearchString(QString());
    findText_.clear();
    findIndex_ = -1;
    results_.clear();
    if (findStatus_)
        findStatus_->clear();
    document_->close();
    buffer_->close();
    buffer_->setData(QByteArray());
    pdf_.clear();
    if (bar_)
        updateCommands();
}

int ReportPdfPreview::pageCount() const { return document_->status() == QPdfDocument::Status::Ready ? document_->pageCount() : 0; }

int ReportPdfPreview::currentPage() const { return view_->pageNavigator()->currentPage(); }

void ReportPdfPreview::goToPage(int page)
{
    if (page >= 0 && page < pageCount())
        view_->pageNavigator()->jump(page, QPointF(), view_->pageNavigator()->currentZoom());
    updateCommands();
}

void ReportPdfPreview::firstPage() { goToPage(0); }
void ReportPdfPreview::previousPage() { goToPage(currentPage() - 1); }
void ReportPdfPreview::nextPage() { goToPage(currentPage() + 1); }
void ReportPdfPreview::lastPage() { goToPage(pageCount() - 1); }

void ReportPdfPreview::setZoomFactor(double factor)
{
    view_->setZoomMode(ReportPdfView::ZoomMode::Custom);
    view_->setZoomFactor(factor > 0 ? std::clamp(factor, kMinZoom, kMaxZoom) : 1.0);
}

void ReportPdfPreview::zoomToPercent(int percent) { setZoomFactor(percent / 100.0); }
void ReportPdfPreview::actualSize() { setZoomFactor(1.0); }
void ReportPdfPreview::zoomToPage() { view_->setZoomMode(ReportPdfView::ZoomMode::FitInView); }
void ReportPdfPreview::fitToWidth() { view_->setZoomMode(ReportPdfView::ZoomMode::FitToWidth); }

double ReportPdfPreview::zoomFactor() const { return view_->zoomMode() == ReportPdfView::ZoomMode::Custom ? view_->zoomFactor() : 0.0; }
bool ReportPdfPreview::fitsWidth() const { return view_->zoomMode() == ReportPdfView::ZoomMode::FitToWidth; }
bool ReportPdfPreview::fitsPage() const { return view_->zoomMode() == ReportPdfView::ZoomMode::FitInView; }

// Zooming in or out steps through the menu's percentages from the present size.
void ReportPdfPreview::zoomIn()
{
    const double now = view_->zoomMode() == ReportPdfView::ZoomMode::Custom ? view_->zoomFactor() * 100 : 100;
    for (int percent : ZoomPercents())
        if (percent > now + 0.5)
            return zoomToPercent(percent);
    zoomToPercent(ZoomPercents().last());
}

void ReportPdfPreview::zoomOut()
{
    const double now = view_->zoomMode() == ReportPdfView::ZoomMode::Custom ? view_->zoomFactor() * 100 : 100;
    for (auto it = ZoomPercents().rbegin(); it != ZoomPercents().rend(); ++it)
        if (*it < now - 0.5)
            return zoomToPercent(*it);
    zoomToPercent(ZoomPercents().first());
}

int ReportPdfPreview::findResultCount() const { return static_cast<int>(results_.size()); }

bool ReportPdfPreview::find(const QString& text, bool forward)
{
    if (text.isEmpty()) {
        findStatus_->clear();
        view_->setHighlight(-1, {});
        return false;
    }
    if (text.compare(findText_, Qt::CaseInsensitive) != 0) {
        findText_ = text;
        search_->setSearchString(text);
        findIndex_ = -1;
        // The model searches page by page on a timer; asking each page searches it now.
        results_.clear();
        for (int p = 0; p < pageCount(); ++p)
            for (const QPdfLink& l : search_->resultsOnPage(p))
                results_.push_back(l);
    }
    const int count = findResultCount();
    if (count == 0) {
        findStatus_->setText(QStringLiteral("Not found"));
        view_->setHighlight(-1, {});
        return false;
    }
    // Past the last result the search goes round to the first, and back from the first to the last.
    findIndex_ = findIndex_ < 0 ? (forward ? 0 : count - 1) : (findIndex_ + (forward ? 1 : count - 1)) % count;
    const QPdfLink& link = results_[static_cast<std::size_t>(findIndex_)];
    view_->pageNavigator()->jump(link);
    view_->setHighlight(link.page(), link.rectangles());
    findStatus_->setText(QStringLiteral("%1 of %2").arg(findIndex_ + 1).arg(count));
    updateCommands();
    return true;
}

void ReportPdfPreview::setTool(Tool tool)
{
    view_->setTool(tool == Tool::Hand ? ReportPdfView::Tool::Hand : ReportPdfView::Tool::SelectText);
    (tool == Tool::Hand ? hand_ : select_)->setChecked(true);
}

ReportPdfPreview::Tool ReportPdfPreview::tool() const { return view_->tool() == ReportPdfView::Tool::Hand ? Tool::Hand : Tool::SelectText; }

void ReportPdfPreview::selectAll() { view_->selectAll(); }
QString ReportPdfPreview::selectedText() const { return view_->selectedText(); }
void ReportPdfPreview::copy() { view_->copySelection(); }

} // namespace qarn::report
