// Pluggable detail panels of the client-database window: frame classes register at start-up,
// the window makes one of each, hands it its data module and tells it when to refresh.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace qarn::clients {

class TdmDatabase;

class TCustomDatabaseFrame : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    TdmDatabase* dmDatabase() const { return FDmDatabase; }
    void SetDmDatabase(TdmDatabase* dm) { FDmDatabase = dm; }
    virtual bool DataChanged() const { return false; }
    // Shows the data module's current client.
    virtual void UpdateDisplay() {}
    // The tab the window placed the frame in, so it can disable and enable it.
    QWidget* Tab() const { return FTab; }
    void SetTab(QWidget* tab) { FTab = tab; }

private:
    TdmDatabase* FDmDatabase = nullptr;
    QWidget* FTab = nullptr;
};

// What stands in for a frame class: its class-level answers and its constructor.
struct TCustomDatabaseFrameClassInfo {
    QString Caption;
    int SortOrder = 0;
    std::function<TCustomDatabaseFrame*(QWidget* owner)> Create;
};
using TCustomDatabaseFrameClass = const TCustomDatabaseFrameClassInfo*;
using TCustomDatabaseFrameClassList = std::vector<TCustomDatabaseFrameClass>;

// Frames of one window (owned by the window as children).
class TCustomDatabaseFrames {
public:
    void Add(TCustomDatabaseFrame* frame) { FItems.push_back(frame); }
    int Count() const { return static_cast<int>(FItems.size()); }
    TCustomDatabaseFrame* operator[](int i) const { return FItems.at(static_cast<std::size_t>(i)); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    void Assign(const TCustomDatabaseFrames& other) { FItems = other.FItems; }
    template <typename T> T* FindFrameByClass() const
    {
        for (TCustomDatabaseFrame* f : FItems)
            if (auto* t = dynamic_cast<T*>(f))
                return t;
        return nullptr;
    }

private:
    std::vector<TCustomDatabaseFrame*> FItems;
};

// Appends the class (a class registered twice is kept once).
void RegisterCustomDatabaseFrame(TCustomDatabaseFrameClass aClass);
void UnregisterCustomDatabaseFrame(TCustomDatabaseFrameClass aClass);
// The registered classes, in registration order.
TCustomDatabaseFrameClassList GetCustomDatabaseFrameClasses();

} // namespace qarn::clients
