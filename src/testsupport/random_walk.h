// A seeded random walk through a program's windows, as an adviser who tries everything would
// go: pages and tabs switched, buttons and menu items pressed, valid, empty and out-of-range
// values typed, pop-ups and dialogs opened and left by clicking elsewhere, windows resized and
// closed. Modal boxes are answered with a random choice and file dialogs with Cancel or a file
// in the test's private folder. Each step is written to standard error before it is taken, so
// a crash still shows the seed and the steps that led to it; the same seed takes the same steps.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QAbstractSpinBox;
class QComboBox;
class QLineEdit;
class QTabBar;
class QWidget;

namespace qarn::testsupport {

// Choices drawn from a seed, the same on every machine and library (no standard distributions).
class WalkRandom {
public:
    explicit WalkRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // 0 .. n-1 (0 when n is 0).
    int Below(int n);
    bool Chance(int percent) { return Below(100) < percent; }
    // An index into the weights, in proportion to them (-1 when all are 0).
    int Weighted(const std::vector<int>& weights);

private:
    std::uint64_t state_;
};

// One step: what it does, said before it is done, and the doing.
struct WalkMove {
    QString Text;
    std::function<void()> Perform;
    bool Valid() const { return !Text.isEmpty(); }
};

class RandomWalk : public QObject {
    Q_OBJECT
public:
    // A step of the program's own (open a program, print, change the client): the move, or an
    // empty one when it has nothing to do now (another kind of step is drawn).
    struct ProgramAction {
        QString Name;
        int Weight;
        std::function<WalkMove(RandomWalk&)> Plan;
    };

    // A step of the program's own inside a modal window (the restore window given a backup, the
    // working window closed behind a progress box): the move, or an empty one when it has nothing
    // to do in this window. Drawn in Percent of the steps there.
    struct ModalAction {
        QString Name;
        int Percent;
        std::function<WalkMove(RandomWalk&, QWidget* aModal)> Plan;
    };

    RandomWalk(std::uint64_t seed, int steps);

    // The program's steps, drawn beside the steps on the window in front.
    void AddAction(ProgramAction aAction) { actions_.push_back(std::move(aAction)); }
    void AddModalAction(ModalAction aAction) { modalActions_.push_back(std::move(aAction)); }
    // The program's main window: never clicked at random as a whole (its frame's commands come
    // as program actions).
    QPointer<QWidget> MainWindow;
    // Where the main window's steps go: the part the adviser works in (a working window, the
    // print page), never the frame's own commands, which come as program actions.
    std::function<QWidget*()> MainSurface;
    // Widgets the walk never presses or types into (printing to a printer, the network).
    std::function<bool(const QWidget*)> Denied;
    // Menu items it never chooses.
    std::function<bool(const QString& aText)> DeniedMenuItem;
    // A weight factor per widget (100: as any other): the program's way to lead the walk to
    // the windows worth reaching (the buttons that open a dialog, say).
    std::function<int(const QWidget*)> Interest;
    // Looked at after every step: a fault found (an exception that escaped, say), or empty.
    std::function<QString()> FaultCheck;

    // Walks every step from the event loop (a step that opens a modal dialog goes on inside
    // it) and answers once the walk is done and every dialog it left open is closed.
    void Run();
    bool Failed() const { return !fault_.isEmpty(); }
    const QString& Fault() const { return fault_; }
    // The seed and every step taken, for a failure message.
    QString Report() const;
    const QStringList& Steps() const { return log_; }
    std::uint64_t Seed() const { return seed_; }
    int StepCount() const { return static_cast<int>(log_.size()); }
    WalkRandom& Random() { return random_; }

    // --- pieces for the program's actions ---
    // The widgets of the surface the walk may touch: shown, enabled, in the surface's window.
    QList<QWidget*> Touchable(QWidget* aSurface) const;
    // A widget's name for the log: its class, object name and text.
    static QString Describe(const QWidget* aWidget);
    // A box that shows the progress of work running meanwhile (its own or the program's).
    static bool IsProgressBox(const QWidget* aWidget);
    // Brings the widget's window to the front, as a click into it does.
    static void Activate(QWidget* aWidget);
    // A choice in a drop-down as the adviser makes it (the list opened, the item taken with Enter).
    static void ChooseInCombo(QComboBox* aCombo, int aIndex);

Q_SIGNALS:
    void Finished();

private:
    void step();
    void stepLater(int ms);
    void finish();
    void closeWhatIsOpen();
    WalkMove planStep();
    WalkMove planInPopup(QWidget* aPopup);
    WalkMove planInModal(QWidget* aModal);
    WalkMove planOnSurface(QWidget* aSurface);
    WalkMove planProgramAction();
    WalkMove planModalAction(QWidget* aModal);
    WalkMove planInProgress(QWidget* aBox);
    // A progress box left with Escape or its close box must stop its work, not hide while the
    // work goes on: the fault, or empty.
    QString checkLeftProgress();
    WalkMove planOnWidget(QWidget* aSurface, QWidget* aWidget);
    WalkMove planButton(QAbstractButton* aButton);
    WalkMove planSpinBox(QAbstractSpinBox* aBox);
    WalkMove planLineEdit(QWidget* aSurface, QLineEdit* aEdit);
    WalkMove planCombo(QComboBox* aCombo);
    WalkMove planTabBar(QTabBar* aBar);
    WalkMove planItemView(QAbstractItemView* aView);
    WalkMove planKey(QWidget* aSurface);
    WalkMove planResize(QWidget* aSurface);
    WalkMove planClose(QWidget* aSurface);
    // Another text for an editor: a number in or out of its range, nothing, a word, or a copy
    // of a neighbour's text (a name already in use).
    QString valueFor(QWidget* aEditor, const QStringList& aNeighbours);
    QString dateText();
    // Adds how the entry ends (Enter, Tab, Escape or nothing) to the step's text.
    void finishEditing(QString& ioText, bool aInGrid = false);
    QWidget* chooseWindow();
    // The windows beside the main window (non-modal dialogs, tool windows) that are shown.
    QList<QWidget*> others() const;
    int interest(const QWidget* w) const { return Interest ? Interest(w) : 100; }

    const std::uint64_t seed_;
    const int steps_;
    WalkRandom random_;
    std::vector<ProgramAction> actions_;
    std::vector<ModalAction> modalActions_;
    QPointer<QWidget> leftProgress_; // the progress box last left with Escape or its close box
    QString leftProgressHow_;
    QStringList log_;
    QString fault_;
    QPointer<QWidget> modal_;
    int stepsInModal_ = 0;
    QElapsedTimer closingTime_;
    QElapsedTimer lastStep_;
    int performing_ = 0; // steps under way (one inside another's modal dialog)
    bool done_ = false;
    bool finished_ = false;
};

// The walk's length from the environment: QARN_WALK_SEED (one seed for every case) and
// QARN_WALK_STEPS, else the given defaults.
std::uint64_t WalkSeed(std::uint64_t aDefault);
int WalkSteps(int aDefault);

} // namespace qarn::testsupport
