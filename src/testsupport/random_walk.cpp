#include "testsupport/random_walk.h"

#include "testsupport/modal_answerer.h"
#include "testsupport/test_environment.h"
#include "testsupport/typing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>

#include <cstdio>

namespace qarn::testsupport {
namespace {

// The pause between steps: long enough that what a step queued (a zero timer, a posted call)
// runs before the next step looks at the windows.
constexpr int kStepGapMs = 1;
// The pause after a step that waits (for a run's progress, say).
constexpr int kWaitMs = 20;
// Steps taken inside one modal dialog before the walk closes it.
constexpr int kStepsInModal = 8;
// The time the walk's end takes to close what it left open before it gives up on a window that
// keeps asking.
constexpr int kClosingMs = 20000;

QString strip(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

QString windowName(const QWidget* w)
{
    const QWidget* window = w ? w->window() : nullptr;
    if (!window)
        return QStringLiteral("?");
    const QString title = window->windowTitle();
    return title.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : title.left(40);
}

// A press and release at the point, as the mouse does it; the widget may go with the press.
void clickAt(QWidget* target, QPoint pos, bool twice = false)
{
    QPointer<QWidget> guard(target);
    const QPointF local(pos), global(target->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (!guard)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    if (!twice || !guard)
        return;
    QMouseEvent dbl(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dbl);
    if (!guard)
        return;
    QApplication::sendEvent(target, &release);
}

void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (target)
        PressKey(target, key, modifiers);
}

// Parts of a compound widget the walk reaches through the whole (a spin box's editor, a tab
// bar's scroll arrows, a scroll bar).
bool innerPart(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return false;
    if (qobject_cast<const QLineEdit*>(w) && (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent)))
        return true;
    if (qobject_cast<const QAbstractButton*>(w) && (qobject_cast<const QTabBar*>(parent) || qobject_cast<const QMdiSubWindow*>(parent)))
        return true;
    if (qobject_cast<const QScrollBar*>(w))
        return true;
    // An item view's open editor belongs to the view's own steps.
    for (const QWidget* p = parent; p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) && w != p)
            return !qobject_cast<const QAbstractButton*>(w); // a button placed in a cell is pressed like any other
    return false;
}

enum class Kind { None, Button, Choice, SpinBox, LineEdit, Combo, TabBar, ItemView };

Kind kindOf(const QWidget* w)
{
    if (innerPart(w))
        return Kind::None;
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return Kind::Choice;
    if (qobject_cast<const QAbstractButton*>(w))
        return Kind::Button;
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->isReadOnly() ? Kind::None : Kind::SpinBox;
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly() ? Kind::None : Kind::LineEdit;
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->count() > 0 ? Kind::Combo : Kind::None;
    if (auto* t = qobject_cast<const QTabBar*>(w))
        return t->count() > 1 ? Kind::TabBar : Kind::None;
    if (auto* v = qobject_cast<const QAbstractItemView*>(w))
        return v->model() ? Kind::ItemView : Kind::None;
    return Kind::None;
}

int kindWeight(Kind k)
{
    switch (k) {
    case Kind::Button: return 30;
    case Kind::Choice: return 8;
    case Kind::SpinBox: return 18;
    case Kind::LineEdit: return 10;
    case Kind::Combo: return 14;
    case Kind::TabBar: return 22;
    case Kind::ItemView: return 16;
    case Kind::None: break;
    }
    return 0;
}

QString numberText(double v, int decimals)
{
    return decimals > 0 ? QString::number(v, 'f', std::min(decimals, 2)) : QString::number(static_cast<long long>(v));
}

} // namespace

// ---- WalkRandom ---------------------------------------------------------------------------

std::uint64_t WalkRandom::Next()
{
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int WalkRandom::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

int WalkRandom::Weighted(const std::vector<int>& weights)
{
    long long total = 0;
    for (int w : weights)
        total += std::max(w, 0);
    if (total <= 0)
        return -1;
    long long at = static_cast<long long>(Next() % static_cast<std::uint64_t>(total));
    for (size_t i = 0; i < weights.size(); ++i) {
        at -= std::max(weights[i], 0);
        if (at < 0)
            return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

// ---- the walk -----------------------------------------------------------------------------

RandomWalk::RandomWalk(std::uint64_t seed, int steps) : seed_(seed), steps_(steps), random_(seed) {}

void RandomWalk::Run()
{
    std::fprintf(stderr, "walk: seed %llu, %d steps\n", static_cast<unsigned long long>(seed_), steps_);
    std::fflush(stderr);
    QEventLoop loop;
    connect(this, &RandomWalk::Finished, &loop, &QEventLoop::quit);
    // Should the chain of steps ever break (a step's timer lost in a loop that ended), the walk
    // goes on instead of waiting for the watchdog.
    QTimer keepAlive;
    keepAlive.setInterval(1000);
    connect(&keepAlive, &QTimer::timeout, this, [this] {
        if (!finished_ && lastStep_.elapsed() > 3000) {
            std::fprintf(stderr, "walk %llu: no step for 3 s; going on\n", static_cast<unsigned long long>(seed_));
            stepLater(kStepGapMs);
        }
    });
    lastStep_.start();
    keepAlive.start();
    stepLater(kStepGapMs);
    loop.exec();
}

void RandomWalk::stepLater(int ms)
{
    // A timer of the walk's own (a child of it): what holds the timers of a window back can tell
    // the walk's apart.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        timer->deleteLater();
        step();
    });
    timer->start(ms);
}

QString RandomWalk::Report() const
{
    QString text = QStringLiteral("walk with seed %1 (QARN_WALK_SEED=%1 QARN_WALK_STEPS=%2), %3 steps taken:\n")
                       .arg(seed_)
                       .arg(steps_)
                       .arg(log_.size());
    for (qsizetype i = 0; i < log_.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(log_[i]);
    if (!fault_.isEmpty())
        text += QStringLiteral("fault: ") + fault_;
    return text;
}

void RandomWalk::step()
{
    if (finished_)
        return;
    lastStep_.restart();
    TestMovesOn();
    if (fault_.isEmpty() && FaultCheck) {
        fault_ = FaultCheck();
        if (!fault_.isEmpty()) {
            std::fprintf(stderr, "walk %llu: fault after step %lld: %s\n", static_cast<unsigned long long>(seed_),
                         static_cast<long long>(log_.size()), qPrintable(fault_));
            done_ = true;
        }
    }
    if (fault_.isEmpty()) {
        fault_ = checkLeftProgress();
        if (!fault_.isEmpty())
            done_ = true;
    }
    if (!done_ && log_.size() >= steps_)
        done_ = true;
    if (done_) {
        finish();
        return;
    }
    const WalkMove move = planStep();
    log_ << move.Text;
    std::fprintf(stderr, "walk %llu: %lld. %s\n", static_cast<unsigned long long>(seed_), static_cast<long long>(log_.size()),
                 qPrintable(move.Text));
    std::fflush(stderr);
    // The next step is due before this one is done: a step that opens a modal dialog or a menu
    // waits in the dialog's own event loop, where the walk goes on.
    stepLater(move.Perform ? kStepGapMs : kWaitMs);
    if (move.Perform) {
        ++performing_;
        move.Perform();
        --performing_;
    }
}

void RandomWalk::finish()
{
    QWidget* open = QApplication::activePopupWidget();
    if (!open)
        open = QApplication::activeModalWidget();
    if (!closingTime_.isValid())
        closingTime_.start();
    // Something still open, or a step still under way (it may open a dialog yet): the walk ends
    // once it is back where it began.
    if (((open && open->isVisible()) || performing_ > 0) && closingTime_.elapsed() < kClosingMs) {
        // A run in progress closes its own window once it has stopped: the next look is a
        // moment later.
        stepLater(kWaitMs);
        if (open && open->isVisible())
            closeWhatIsOpen();
        return;
    }
    if (open && open->isVisible() && fault_.isEmpty())
        fault_ = QStringLiteral("%1 \"%2\" does not close").arg(QString::fromLatin1(open->metaObject()->className()), open->windowTitle());
    finished_ = true;
    Q_EMIT Finished();
}

void RandomWalk::closeWhatIsOpen()
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A question is answered No (nothing kept, nothing more asked), else its Cancel.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            for (QMessageBox::ButtonRole role :
                 {QMessageBox::NoRole, QMessageBox::DestructiveRole, QMessageBox::RejectRole, QMessageBox::AcceptRole})
                for (QAbstractButton* b : box->buttons())
                    if (box->buttonRole(b) == role) {
                        b->click();
                        return;
                    }
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

WalkMove RandomWalk::planStep()
{
    // A pop-up or a modal dialog takes every click while it is open.
    const WalkMove wait{QStringLiteral("wait"), {}};
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->isVisible()) {
        WalkMove m = planInPopup(popup);
        return m.Valid() ? m : wait;
    }
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
        WalkMove m = planInModal(modal);
        return m.Valid() ? m : wait;
    }
    modal_ = nullptr;
    stepsInModal_ = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        WalkMove m;
        if (!actions_.empty() && random_.Chance(others().isEmpty() ? 30 : 15))
            m = planProgramAction();
        else if (QWidget* surface = chooseWindow())
            m = planOnSurface(surface);
        if (m.Valid())
            return m;
    }
    return wait;
}

QList<QWidget*> RandomWalk::others() const
{
    QWidget* main = MainSurface ? MainSurface() : nullptr;
    QList<QWidget*> others;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == MainWindow || (main && w == main->window()))
            continue;
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
            continue;
        if (w->width() < 20 || w->height() < 20)
            continue;
        others << w;
    }
    return others;
}

QWidget* RandomWalk::chooseWindow()
{
    QWidget* main = MainSurface ? MainSurface() : nullptr;
    const QList<QWidget*> others = this->others();
    // A window of its own beside the main window (a non-modal dialog, a tool window) is in
    // front three times in four; otherwise the click goes elsewhere, into the main window.
    if (!others.isEmpty() && (!main || random_.Chance(75)))
        return others[random_.Below(static_cast<int>(others.size()))];
    return main;
}

WalkMove RandomWalk::planProgramAction()
{
    std::vector<int> weights;
    for (const ProgramAction& a : actions_)
        weights.push_back(a.Weight);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int i = random_.Weighted(weights);
        if (i < 0)
            break;
        WalkMove m = actions_[i].Plan(*this);
        if (m.Valid()) {
            m.Text = actions_[i].Name + QStringLiteral(": ") + m.Text;
            return m;
        }
    }
    return {};
}

WalkMove RandomWalk::planInPopup(QWidget* popup)
{
    const QString where = QStringLiteral("[popup %1] ").arg(QString::fromLatin1(popup->metaObject()->className()));
    QPointer<QWidget> p(popup);
    const auto leave = [&]() -> WalkMove {
        if (random_.Chance(50))
            return {where + QStringLiteral("Escape"), [p] { pressKey(p, Qt::Key_Escape); }};
        return {where + QStringLiteral("click elsewhere"), [p] {
                    if (p)
                        p->close();
                }};
    };
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
        QList<QAction*> items;
        for (QAction* a : menu->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !(DeniedMenuItem && DeniedMenuItem(strip(a->text()))))
                items << a;
        if (items.isEmpty() || random_.Chance(20))
            return leave();
        QAction* a = items[random_.Below(static_cast<int>(items.size()))];
        QPointer<QMenu> m(menu);
        QPointer<QAction> action(a);
        return {where + QStringLiteral("choose \"%1\"").arg(strip(a->text())), [m, action] {
                    if (!m || !action)
                        return;
                    m->setActiveAction(action);
                    pressKey(m, Qt::Key_Return);
                }};
    }
    // A drop-down's list: a row taken with Enter, or the list left.
    if (auto* view = popup->findChild<QAbstractItemView*>(); view && view->model() && view->isVisible() && !random_.Chance(25)) {
        const int rows = view->model()->rowCount(view->rootIndex());
        if (rows > 0) {
            const int row = random_.Below(rows);
            QPointer<QAbstractItemView> v(view);
            return {where + QStringLiteral("take row %1").arg(row), [v, row] {
                        if (!v)
                            return;
                        v->setCurrentIndex(v->model()->index(row, 0, v->rootIndex()));
                        pressKey(v, Qt::Key_Return);
                    }};
        }
    }
    return leave();
}

WalkMove RandomWalk::planInModal(QWidget* modal)
{
    if (modal != modal_) {
        modal_ = modal;
        stepsInModal_ = 0;
    }
    ++stepsInModal_;
    const QString where = QStringLiteral("[%1] ").arg(windowName(modal));
    QPointer<QWidget> m(modal);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : box->buttons())
            if (b->isVisible() && b->isEnabled() && !(Denied && Denied(b)))
                buttons << b;
        if (buttons.isEmpty() || random_.Chance(10))
            return {where + QStringLiteral("Escape on \"%1\"").arg(strip(box->text()).left(80)), [m] { pressKey(m, Qt::Key_Escape); }};
        QPointer<QAbstractButton> b(buttons[random_.Below(static_cast<int>(buttons.size()))]);
        return {where + QStringLiteral("answer \"%1\" to \"%2\"").arg(strip(b->text()), strip(box->text()).left(100)), [b] {
                    if (b)
                        b->click();
                }};
    }
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        const bool save = files->acceptMode() == QFileDialog::AcceptSave;
        const QString file = save && random_.Chance(60) ? TempPath(QStringLiteral("walk/file%1").arg(random_.Below(1000))) : QString();
        return {where + (file.isEmpty() ? QStringLiteral("cancel the file dialog") : QStringLiteral("save as ") + file), [m, file] {
                    if (m)
                        AnswerFileDialog(m, file);
                }};
    }
    if (WalkMove m = planModalAction(modal); m.Valid())
        return m;
    if (IsProgressBox(modal))
        return planInProgress(modal);
    const QString cls = QString::fromLatin1(modal->metaObject()->className());
    const bool printerDialog = cls.startsWith(QLatin1String("QPrint")) || cls.startsWith(QLatin1String("QPageSetup"));
    if (printerDialog || stepsInModal_ > kStepsInModal || random_.Chance(12)) {
        // A window without a frame (a backdrop, a progress note) has no close button.
        const bool frameless = modal->windowFlags() & Qt::FramelessWindowHint;
        int how = printerDialog ? 0 : random_.Below(3);
        if (frameless && how == 1)
            how = 0;
        switch (how) {
        case 0:
            return {where + QStringLiteral("Escape"), [m] {
                        if (!m)
                            return;
                        QWidget* focus = QApplication::focusWidget();
                        pressKey(focus && m->isAncestorOf(focus) ? focus : m.data(), Qt::Key_Escape);
                        // A dialog whose field keeps Escape to itself is left by its Cancel.
                        if (auto* d = qobject_cast<QDialog*>(m.data()); d && d->isVisible() && !QApplication::activePopupWidget())
                            d->reject();
                    }};
        case 1:
            return {where + QStringLiteral("close button"), [m] {
                        if (m)
                            m->close();
                    }};
        default:
            return {where + QStringLiteral("Enter"), [m] {
                        if (!m)
                            return;
                        QWidget* focus = QApplication::focusWidget();
                        pressKey(focus && m->isAncestorOf(focus) ? focus : m.data(), Qt::Key_Return);
                    }};
        }
    }
    return planOnSurface(modal);
}

WalkMove RandomWalk::planModalAction(QWidget* modal)
{
    for (const ModalAction& a : modalActions_) {
        if (!random_.Chance(a.Percent))
            continue;
        if (WalkMove m = a.Plan(*this, modal); m.Valid()) {
            m.Text = QStringLiteral("[%1] %2: %3").arg(windowName(modal), a.Name, m.Text);
            return m;
        }
    }
    return {};
}

bool RandomWalk::IsProgressBox(const QWidget* w)
{
    if (qobject_cast<const QProgressDialog*>(w))
        return true;
    if (!w->isWindow())
        return false;
    // The program's own boxes say what they are in their names ("progress", "cancel dialog");
    // else a dialog that shows a bar and nothing to fill in (a window whose entries are put away
    // while it runs, too).
    const QString name = QString::fromLatin1(w->metaObject()->className());
    if (name.contains(QLatin1String("Progress")) || name.contains(QLatin1String("CancelDialog")))
        return true;
    bool bar = false;
    for (const QWidget* child : w->findChildren<QWidget*>()) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (qobject_cast<const QProgressBar*>(child))
            bar = true;
        else if (kindOf(child) != Kind::None && kindOf(child) != Kind::Button)
            return false;
    }
    return bar;
}

WalkMove RandomWalk::planInProgress(QWidget* box)
{
    const QString where = QStringLiteral("[%1] ").arg(windowName(box));
    QPointer<QWidget> p(box);
    // While its work runs, the adviser waits, or stops it by each of the ways a box offers.
    switch (random_.Weighted({55, 15, 15, 15})) {
    case 0: return {where + QStringLiteral("wait for the progress"), {}};
    case 1:
        return {where + QStringLiteral("cancel the progress"), [p] {
                    if (auto* dialog = qobject_cast<QProgressDialog*>(p.data())) {
                        dialog->cancel();
                        return;
                    }
                    if (p)
                        for (QAbstractButton* b : p->findChildren<QAbstractButton*>())
                            if (strip(b->text()) == QLatin1String("Cancel") && b->isVisible() && b->isEnabled()) {
                                b->click();
                                return;
                            }
                }};
    case 2:
        return {where + QStringLiteral("Escape on the progress"), [this, p] {
                    leftProgress_ = p;
                    leftProgressHow_ = QStringLiteral("Escape");
                    if (p)
                        pressKey(QApplication::focusWidget() && p->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget()
                                                                                                             : p.data(),
                                 Qt::Key_Escape);
                }};
    default:
        return {where + QStringLiteral("close box of the progress"), [this, p] {
                    leftProgress_ = p;
                    leftProgressHow_ = QStringLiteral("its close box");
                    if (p)
                        p->close();
                }};
    }
}

QString RandomWalk::checkLeftProgress()
{
    // Looked at in the step right after: later the work may have ended and hidden the box.
    const QPointer<QWidget> box = leftProgress_;
    leftProgress_ = nullptr;
    if (!box || box->isVisible())
        return {};
    // Qt's own box hides once it is cancelled; the work sees that it was.
    if (auto* dialog = qobject_cast<QProgressDialog*>(box.data()); dialog && dialog->wasCanceled())
        return {};
    return QStringLiteral("%1 hid the progress box \"%2\" while its work went on (it was not cancelled)")
        .arg(leftProgressHow_, box->windowTitle());
}

WalkMove RandomWalk::planOnSurface(QWidget* surface)
{
    if (!surface)
        return {};
    const bool mainWindow = MainSurface && surface == MainSurface();
    const int what = random_.Weighted({80, 8, 3, mainWindow ? 0 : 5});
    switch (what) {
    case 1: return planKey(surface);
    case 2: return planResize(surface);
    case 3: return planClose(surface);
    default: break;
    }
    const QList<QWidget*> widgets = Touchable(surface);
    if (widgets.isEmpty())
        return {};
    std::vector<int> weights;
    for (QWidget* w : widgets)
        weights.push_back(kindWeight(kindOf(w)) * interest(w) / 100);
    const int i = random_.Weighted(weights);
    if (i < 0)
        return {};
    WalkMove m = planOnWidget(surface, widgets[i]);
    if (m.Valid())
        m.Text = QStringLiteral("[%1] ").arg(windowName(surface)) + m.Text;
    return m;
}

QList<QWidget*> RandomWalk::Touchable(QWidget* surface) const
{
    QList<QWidget*> list;
    if (!surface)
        return list;
    QWidget* window = surface->window();
    for (QWidget* w : surface->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != window || w->width() <= 0 || w->height() <= 0)
            continue;
        if (kindOf(w) == Kind::None || (Denied && Denied(w)))
            continue;
        list << w;
    }
    return list;
}

WalkMove RandomWalk::planOnWidget(QWidget* surface, QWidget* w)
{
    // A widget with a menu of its own (a grid's pop-up menu) is sometimes asked for it.
    const Qt::ContextMenuPolicy policy = w->contextMenuPolicy();
    if ((policy == Qt::CustomContextMenu || policy == Qt::ActionsContextMenu) && random_.Chance(12)) {
        QPointer<QWidget> target(qobject_cast<QAbstractItemView*>(w) ? static_cast<QAbstractItemView*>(w)->viewport() : w);
        return {QStringLiteral("pop-up menu of ") + Describe(w), [target] {
                    if (!target)
                        return;
                    RandomWalk::Activate(target);
                    const QPoint at(target->width() / 2, target->height() / 2);
                    QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
                    QApplication::sendEvent(target, &e);
                }};
    }
    switch (kindOf(w)) {
    case Kind::Button:
    case Kind::Choice: return planButton(static_cast<QAbstractButton*>(w));
    case Kind::SpinBox: return planSpinBox(static_cast<QAbstractSpinBox*>(w));
    case Kind::LineEdit: return planLineEdit(surface, static_cast<QLineEdit*>(w));
    case Kind::Combo: return planCombo(static_cast<QComboBox*>(w));
    case Kind::TabBar: return planTabBar(static_cast<QTabBar*>(w));
    case Kind::ItemView: return planItemView(static_cast<QAbstractItemView*>(w));
    case Kind::None: break;
    }
    return {};
}

QString RandomWalk::Describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(nothing)");
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QLatin1Char(' ') + w->objectName();
    QString caption;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        caption = strip(b->text()).isEmpty() ? b->toolTip() : strip(b->text());
    if (!caption.isEmpty())
        text += QStringLiteral(" \"%1\"").arg(caption.left(60));
    return text;
}

void RandomWalk::Activate(QWidget* w)
{
    if (!w)
        return;
    QWidget* window = w->window();
    if (QApplication::activeWindow() != window && !QApplication::activeModalWidget())
        QApplication::setActiveWindow(window);
}

void RandomWalk::ChooseInCombo(QComboBox* c, int index)
{
    QPointer<QComboBox> combo(c);
    Activate(c);
    c->setFocus(Qt::MouseFocusReason);
    c->showPopup();
    QAbstractItemView* view = c->view();
    if (combo && view && view->isVisible()) {
        view->setCurrentIndex(c->model()->index(index, c->modelColumn(), c->rootModelIndex()));
        pressKey(view, Qt::Key_Return);
        return;
    }
    if (!combo)
        return;
    c->hidePopup();
    c->setCurrentIndex(index);
    Q_EMIT c->activated(index);
}

WalkMove RandomWalk::planButton(QAbstractButton* b)
{
    QPointer<QAbstractButton> button(b);
    return {QStringLiteral("click ") + Describe(b), [button] {
                if (!button)
                    return;
                Activate(button);
                clickAt(button, button->rect().center());
            }};
}

QString RandomWalk::dateText()
{
    switch (random_.Weighted({60, 15, 10, 15})) {
    case 0: // a date of the century, month and day first
        return QStringLiteral("%1%2%3")
            .arg(1 + random_.Below(12), 2, 10, QLatin1Char('0'))
            .arg(1 + random_.Below(28), 2, 10, QLatin1Char('0'))
            .arg(1930 + random_.Below(140));
    case 1: return QStringLiteral("13451999");
    case 2: return QStringLiteral("02309999");
    default: return QString();
    }
}

QString RandomWalk::valueFor(QWidget* editor, const QStringList& neighbours)
{
    if (qobject_cast<QDateTimeEdit*>(editor))
        return dateText();
    double lo = 0, hi = 1000000;
    int decimals = 0;
    if (auto* s = qobject_cast<QSpinBox*>(editor)) {
        lo = s->minimum();
        hi = s->maximum();
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(editor)) {
        lo = d->minimum();
        hi = d->maximum();
        decimals = d->decimals();
    }
    const bool number = qobject_cast<QAbstractSpinBox*>(editor) != nullptr;
    std::vector<int> weights = number ? std::vector<int>{45, 20, 15, 12, 8, 0} : std::vector<int>{15, 5, 15, 12, 8, 45};
    if (neighbours.isEmpty())
        weights[5] = 0;
    switch (random_.Weighted(weights)) {
    case 0: { // in range
        const double span = std::min(hi - lo, 2.0e6);
        return numberText(lo + span * random_.Below(10001) / 10000.0, decimals);
    }
    case 1: // out of range, above or below
        return random_.Chance(60) ? numberText(std::min(hi * 10 + 1, 9.0e12), 0) : QStringLiteral("-%1").arg(1 + random_.Below(500));
    case 2: return QString();                                                                                  // nothing
    case 3: return random_.Chance(50) ? numberText(lo, decimals) : numberText(std::min(hi, 9.0e12), decimals); // an edge
    case 4: // not a number, or a long text
        return random_.Chance(50) ? QStringLiteral("abc") : QString(70, QLatin1Char('W'));
    default: return neighbours[random_.Below(static_cast<int>(neighbours.size()))]; // one already in use
    }
}

void RandomWalk::finishEditing(QString& text, bool inGrid)
{
    // A grid's cell is mostly left with Enter.
    switch (random_.Weighted(inGrid ? std::vector<int>{55, 20, 15, 10} : std::vector<int>{35, 35, 20, 10})) {
    case 0: text += QStringLiteral(", Enter"); break;
    case 1: text += QStringLiteral(", Tab"); break;
    case 2: text += QStringLiteral(", left as it is"); break;
    default: text += QStringLiteral(", Escape"); break;
    }
}

namespace {

// The key that ends an entry, from the step's text.
void endEntry(QWidget* editor, const QString& text)
{
    if (!editor)
        return;
    if (text.endsWith(QLatin1String(", Enter")))
        pressKey(editor, Qt::Key_Return);
    else if (text.endsWith(QLatin1String(", Tab")))
        pressKey(editor, Qt::Key_Tab);
    else if (text.endsWith(QLatin1String(", Escape")))
        pressKey(editor, Qt::Key_Escape);
}

// Types the text over the editor's entry; an empty text clears it.
void typeOver(QWidget* editor, const QString& value)
{
    QPointer<QWidget> e(editor);
    RandomWalk::Activate(editor);
    editor->setFocus(Qt::MouseFocusReason);
    if (!e)
        return;
    if (auto* box = qobject_cast<QAbstractSpinBox*>(editor)) {
        if (value.isEmpty()) {
            box->selectAll();
            pressKey(box, Qt::Key_Backspace);
        } else
            TypeOver(box, value);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->selectAll();
        if (value.isEmpty())
            pressKey(line, Qt::Key_Backspace);
        else
            TypeKeys(line, value);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        pressKey(combo, value.isEmpty() ? Qt::Key_Home : Qt::Key_Down);
    }
}

} // namespace

WalkMove RandomWalk::planSpinBox(QAbstractSpinBox* box)
{
    const QString value = valueFor(box, {});
    QString text = QStringLiteral("type \"%1\" into %2").arg(value, Describe(box));
    finishEditing(text);
    QPointer<QAbstractSpinBox> b(box);
    return {text, [b, value, text] {
                if (!b)
                    return;
                typeOver(b, value);
                endEntry(b, text);
            }};
}

WalkMove RandomWalk::planLineEdit(QWidget* surface, QLineEdit* edit)
{
    QStringList neighbours;
    for (QLineEdit* other : surface->findChildren<QLineEdit*>())
        if (other != edit && other->isVisible() && !other->text().isEmpty() && !qobject_cast<QAbstractSpinBox*>(other->parentWidget()))
            neighbours << other->text();
    QString value = valueFor(edit, neighbours);
    if (value.isEmpty() && random_.Chance(50))
        value = QStringLiteral("Walk %1").arg(random_.Below(100));
    QString text = QStringLiteral("type \"%1\" into %2").arg(value.left(40), Describe(edit));
    finishEditing(text);
    QPointer<QLineEdit> e(edit);
    return {text, [e, value, text] {
                if (!e)
                    return;
                typeOver(e, value);
                endEntry(e, text);
            }};
}

WalkMove RandomWalk::planCombo(QComboBox* combo)
{
    QPointer<QComboBox> c(combo);
    const int count = combo->count();
    switch (random_.Weighted({65, 15, 20})) {
    case 0: {
        int index = random_.Below(count);
        if (random_.Chance(20))
            index = 0;
        const QString item = combo->itemText(index);
        return {QStringLiteral("choose \"%1\" in %2").arg(item.left(50), Describe(combo)), [c, index] {
                    if (c && index < c->count())
                        ChooseInCombo(c, index);
                }};
    }
    case 1: {
        const bool down = random_.Chance(60);
        return {QStringLiteral("%1 in %2").arg(down ? QStringLiteral("Down") : QStringLiteral("Up"), Describe(combo)), [c, down] {
                    if (!c)
                        return;
                    Activate(c);
                    c->setFocus(Qt::TabFocusReason);
                    pressKey(c, down ? Qt::Key_Down : Qt::Key_Up);
                }};
    }
    default:
        return {QStringLiteral("open the list of %1").arg(Describe(combo)), [c] {
                    if (!c)
                        return;
                    Activate(c);
                    c->setFocus(Qt::MouseFocusReason);
                    c->showPopup();
                }};
    }
}

WalkMove RandomWalk::planTabBar(QTabBar* bar)
{
    QList<int> others;
    for (int i = 0; i < bar->count(); ++i)
        if (i != bar->currentIndex() && bar->isTabEnabled(i) && bar->isTabVisible(i))
            others << i;
    if (others.isEmpty())
        return {};
    const int index = others[random_.Below(static_cast<int>(others.size()))];
    QPointer<QTabBar> b(bar);
    return {QStringLiteral("tab \"%1\"").arg(strip(bar->tabText(index))), [b, index] {
                if (!b || index >= b->count())
                    return;
                Activate(b);
                clickAt(b, b->tabRect(index).center());
            }};
}

WalkMove RandomWalk::planItemView(QAbstractItemView* view)
{
    QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    const int rows = model->rowCount(root);
    QList<int> columns;
    for (int c = 0; c < model->columnCount(root); ++c) {
        if (auto* header = view->findChild<QHeaderView*>(); header && header->orientation() == Qt::Horizontal && header->isSectionHidden(c))
            continue;
        columns << c;
    }
    QPointer<QAbstractItemView> v(view);
    if (rows <= 0 || columns.isEmpty()) {
        return {QStringLiteral("click the empty ") + Describe(view), [v] {
                    if (!v)
                        return;
                    Activate(v);
                    clickAt(v->viewport(), QPoint(5, 5));
                }};
    }
    const int row = random_.Below(rows);
    // The first column (a row's name, mostly) half of the time.
    const int column = random_.Chance(50) ? columns.first() : columns[random_.Below(static_cast<int>(columns.size()))];
    const QModelIndex index = model->index(row, column, root);
    const QString where = QStringLiteral("%1 row %2 column %3").arg(Describe(view)).arg(row).arg(column);
    const bool editable = (model->flags(index) & Qt::ItemIsEditable) && view->editTriggers() != QAbstractItemView::NoEditTriggers;
    // In a small window of its own a grid is mostly there to be typed into.
    const bool tool = view->window()->windowType() == Qt::Tool;
    const int what = random_.Weighted({tool ? 20 : 35, tool ? 5 : 12, editable ? (tool ? 65 : 40) : 0, tool ? 10 : 13});
    const QPersistentModelIndex at(index);
    if (what == 0 || what == 1) {
        const bool twice = what == 1;
        return {QStringLiteral("%1 %2").arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"), where), [v, at, twice] {
                    if (!v || !at.isValid())
                        return;
                    Activate(v);
                    v->scrollTo(at);
                    clickAt(v->viewport(), v->visualRect(at).center(), twice);
                }};
    }
    if (what == 3) {
        static const int keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return, Qt::Key_Delete, Qt::Key_F2};
        static const char* names[] = {"Down", "Up", "Space", "Enter", "Delete", "F2"};
        const int k = random_.Below(6);
        return {QStringLiteral("%1 on %2").arg(QLatin1String(names[k]), where), [v, at, key = keys[k]] {
                    if (!v || !at.isValid())
                        return;
                    Activate(v);
                    v->setFocus(Qt::MouseFocusReason);
                    v->setCurrentIndex(at);
                    pressKey(v, key);
                }};
    }
    // An entry typed into the cell: the texts of the column's other rows are candidates, so a
    // name already in use is tried.
    QStringList neighbours;
    for (int r = 0; r < rows; ++r)
        if (r != row)
            if (const QString t = model->index(r, column, root).data().toString(); !t.isEmpty())
                neighbours << t;
    const QVariant current = index.data(Qt::EditRole);
    const bool number = current.typeId() == QMetaType::Double || current.typeId() == QMetaType::Int;
    QString value;
    if (number) {
        QDoubleSpinBox probe;
        probe.setRange(-1, 1.0e7);
        value = valueFor(&probe, {});
    } else {
        value = valueFor(view, neighbours);
    }
    QString text = QStringLiteral("edit %1 to \"%2\"").arg(where, value.left(40));
    finishEditing(text, true);
    return {text, [v, at, value, text] {
                if (!v || !at.isValid())
                    return;
                Activate(v);
                v->setFocus(Qt::MouseFocusReason);
                v->scrollTo(at);
                v->setCurrentIndex(at);
                v->edit(at);
                QWidget* editor = QApplication::focusWidget();
                if (!editor || editor == v || !v->isAncestorOf(editor))
                    return;
                QPointer<QWidget> e(editor);
                typeOver(editor, value);
                if (e)
                    endEntry(e, text);
            }};
}

WalkMove RandomWalk::planKey(QWidget* surface)
{
    static const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Delete};
    static const char* names[] = {"Escape", "Enter", "Tab", "Shift+Tab", "Delete"};
    const int k = random_.Weighted({30, 25, 25, 12, 8});
    QPointer<QWidget> s(surface);
    return {QStringLiteral("[%1] key %2").arg(windowName(surface), QLatin1String(names[k])), [s, key = keys[k]] {
                if (!s)
                    return;
                Activate(s);
                QWidget* focus = QApplication::focusWidget();
                QWidget* target = focus && (focus == s || s->isAncestorOf(focus)) ? focus : s.data();
                pressKey(target, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            }};
}

WalkMove RandomWalk::planResize(QWidget* surface)
{
    QWidget* window = surface->window();
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QSize size(500 + random_.Below(1200), 380 + random_.Below(680));
    QPointer<QWidget> w(window);
    return {QStringLiteral("[%1] resize to %2 x %3").arg(windowName(window)).arg(size.width()).arg(size.height()), [w, size] {
                if (w)
                    w->resize(size);
            }};
}

WalkMove RandomWalk::planClose(QWidget* surface)
{
    QWidget* window = surface->window();
    if (window == MainWindow || (MainSurface && MainSurface() && window == MainSurface()->window()) ||
        (window->windowFlags() & Qt::FramelessWindowHint))
        return {};
    QPointer<QWidget> w(window);
    if (random_.Chance(50))
        return {QStringLiteral("[%1] close button").arg(windowName(window)), [w] {
                    if (w)
                        w->close();
                }};
    return {QStringLiteral("[%1] Escape").arg(windowName(window)), [w] {
                if (!w)
                    return;
                QWidget* focus = QApplication::focusWidget();
                pressKey(focus && w->isAncestorOf(focus) ? focus : w.data(), Qt::Key_Escape);
            }};
}

std::uint64_t WalkSeed(std::uint64_t aDefault)
{
    bool ok = false;
    const qulonglong v = qEnvironmentVariable("QARN_WALK_SEED").toULongLong(&ok);
    return ok ? v : aDefault;
}

int WalkSteps(int aDefault)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue("QARN_WALK_STEPS", &ok);
    return ok && v > 0 ? v : aDefault;
}

} // namespace qarn::testsupport
