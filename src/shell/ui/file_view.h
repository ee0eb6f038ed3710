// The File view: a full-window page with the client commands and the recent-client list.
#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace qarn::shell {

class TFileView : public QWidget {
    Q_OBJECT
public:
    explicit TFileView(QWidget* parent = nullptr);

    // A command button of the Client Management page, bound to the action.
    void AddClientAction(QAction* action);
    void AddBottomAction(QAction* action);
    // The active client's name (its entry only closes the view) and the recent clients
    // (id, name), key tips 1 to 9 for the first nine. Hidden when not enabled.
    void SetClients(const QString& activeName, const std::vector<std::pair<int, QString>>& recent, bool enabled);
    int RecentCount() const;
    QString RecentText(int row) const;
    QString ActiveText() const;
    // Chooses a recent entry as a click would.
    void ChooseRecent(int row);
    // A further page ("About", "Other"): a navigation entry that shows it; returns its index.
    int AddPage(const QString& caption, QWidget* page);
    void ShowPage(int index);
    // A navigation entry that runs the command (a page the main window shows itself).
    QToolButton* AddPageAction(QAction* action, const QString& caption = QString());
    int CurrentPage() const;
    QWidget* Page(int index) const;

signals:
    void closeRequested();
    void recentClientChosen(int clientID);
    // The configure button of the Client Management page.
    void configureRecentRequested();
    void pageShown(int index);

private:
    QVBoxLayout* commands_;
    QVBoxLayout* pages_;
    QVBoxLayout* extraPages_;
    QStackedWidget* stack_;
    std::vector<QToolButton*> pageButtons_;
    QVBoxLayout* bottom_;
    QToolButton* active_;
    QLabel* recentCaption_;
    QListWidget* recent_;
    QWidget* recentGap_;
};

} // namespace qarn::shell
