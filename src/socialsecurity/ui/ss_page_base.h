// The base of the Social Security window's pages (their protocol with the window, the optional
// dock site whose side panels remember their visibility per agent), the registry of page
// classes kept in page order, and one window's list of pages.
#pragma once

#include "core/mem_ini.h"
#include "core/ui/base_form.h"
#include "core/ui/help_context.h"
#include "socialsecurity/ss_calcs_async.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QDockWidget;
class QToolBar;
class QMainWindow;
QT_BEGIN_NAMESPACE
class QChart;
class QCategoryAxis;
QT_END_NAMESPACE

namespace qarn::clients {
class TCaptureList;
}
namespace qarn::settings {
class TSetupSocialSecurity;
}

namespace qarn::socialsecurity {

class TfrmBaseSS;

struct TfrmBaseSSClassInfo {
    QString ClassName;
    std::function<QString()> PageTitle;
    int PageOrder = 0;
    std::function<bool(const TSocialSecurityData&)> PageVisible = [](const TSocialSecurityData&) { return true; };
    std::function<TfrmBaseSS*(QWidget* owner, TSocialSecurityData* data, TSSCalcsAsync* calcs)> Create;
    std::function<bool(const TfrmBaseSS* page)> IsInstance;
};
using TfrmBaseSSClass = const TfrmBaseSSClassInfo*;

class TfrmBaseSS : public core::TQARNBaseForm {
    Q_OBJECT
public:
    TfrmBaseSS(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs);
    ~TfrmBaseSS() override;

    virtual TfrmBaseSSClass PageClass() const = 0;
    virtual bool HasDataChanged() const { return false; }
    virtual bool PageEnabled() const { return true; }
    // Draws the named report picture of scenario aIndex of aList; false when the page has none.
    virtual bool GetGraphic(const QString& aImageName, const QSize& aSize, const std::vector<TSSScenario*>& aList, int aIndex,
                            QByteArray& aPicture)
    {
        return false;
    }
    virtual void UpdateControls() {}
    virtual void LoadClient(core::MemIni& aIni) {}
    virtual void SaveClient(core::MemIni& aIni) {}
    virtual void ActivatePage() {}
    virtual void DeactivatePage() {}
    virtual void FlagCalcChanged() {}
    virtual void FlagSavedScenariosChanged() {}
    virtual void AssignDataToCalcs() {}
    virtual bool HasCapture() const { return false; }
    virtual void GetCapture(clients::TCaptureList& aCapture) {}
    virtual void SkinChanged() {}

    std::function<void(QObject*)> OnDataChanged;
    std::function<void(QObject*)> OnSavedScenariosChanged;
    void DoDataChanged();
    void DoSavedScenariosChanged();
    QString GetAxisCaption(TBottomAxisType aAxis) const;

    TSocialSecurityData* Data() const { return FData; }
    TSSCalcsAsync* Calcs() const { return FCalcs; }
    settings::TSetupSocialSecurity& Config() const { return *FConfig; }
    bool UsesDockSite() const { return dstMain_ != nullptr; }
    QMainWindow* DockSite() const { return dstMain_; }

protected:
    // Makes the page a dock site: the returned widget takes the page's main content, side panels
    // come from CreateDockPanel. Call once from the constructor.
    QWidget* UseDockSite();
    // A side panel docked on the right that only hides (no floating, no other side). A hidden
    // panel leaves a button with its caption at the site's right edge that brings it back, unless
    // aPageShowsIt: the page shows and hides that panel itself.
    QDockWidget* CreateDockPanel(const QString& aName, const QString& aCaption, QWidget* aContent, bool aPageShowsIt = false);
    void LoadDockLayout();
    void SaveDockLayout();
    void showEvent(QShowEvent* event) override;
    // The agent settings section of the page's layout options.
    QString SettingsSection() const { return PageClass()->ClassName; }
    static core::MemIni* AgentIni();

private:
    TSocialSecurityData* FData;
    TSSCalcsAsync* FCalcs;
    settings::TSetupSocialSecurity* FConfig;
    QMainWindow* dstMain_ = nullptr;
    std::vector<QDockWidget*> panels_;
    QToolBar* hiddenPanels_ = nullptr;
    void offerWayBack(QDockWidget* aPanel);
    bool FPageAlreadyShown = false;
    bool dockLayoutLoaded_ = false;
    QString className_;
};

// The registered page classes in ascending page order.
class TfrmBaseSSClasses {
public:
    void Add(TfrmBaseSSClass aClass);
    void Sort();
    int Count() const { return static_cast<int>(items_.size()); }
    TfrmBaseSSClass operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    TfrmBaseSSClass GetByPageName(const QString& aPageName) const;

private:
    std::vector<TfrmBaseSSClass> items_;
};
TfrmBaseSSClasses& SSPageClasses();
void RegisterSSPage(TfrmBaseSSClass aClass);

// One window's pages, in page order; owns them.
class TBaseSSForms {
public:
    TBaseSSForms() = default;
    ~TBaseSSForms() { Clear(); }
    TBaseSSForms(const TBaseSSForms&) = delete;
    TBaseSSForms& operator=(const TBaseSSForms&) = delete;
    void Add(TfrmBaseSS* aPage) { items_.push_back(aPage); }
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }
    TfrmBaseSS* operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    // The first page of the class or of a class derived from it.
    TfrmBaseSS* GetByClass(TfrmBaseSSClass aClass) const;
    template <typename T> T* Get() const
    {
        for (TfrmBaseSS* p : items_)
            if (auto* t = dynamic_cast<T*>(p))
                return t;
        return nullptr;
    }

private:
    std::vector<TfrmBaseSS*> items_;
};

// A value axis from aLow to about aHigh with round steps labelled as whole dollars ($1,250,000).
QCategoryAxis* SSMoneyAxis(double aLow, double aHigh);
// A chart drawn at the given size as vector picture bytes for a report image.
QByteArray SSChartPicture(QChart* aChart, const QSize& aSize);

// The class entry of a page class T with the given title function and order.
#define QARN_SS_PAGE(T)                                                                                                                    \
    static TfrmBaseSSClass ClassInfo();                                                                                                    \
    TfrmBaseSSClass PageClass() const override { return ClassInfo(); }

} // namespace qarn::socialsecurity
