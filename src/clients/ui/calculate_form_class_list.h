// The registry of working-window classes: each class answers its name, order, group, short cut
// and icon without an instance, and builds its window through a factory.
#pragma once

#include "clients/ui/calc_types.h"

#include <QKeySequence>
#include <QPixmap>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace qarn::clients {

class TCalculateForm;

// The class-level answers of one working-window class.
struct TCalculateFormClassInfo {
    QString ClassName; // "TfrmQuickGap": stored in settings, compared without case
    QString Name;      // ClassGetName
    QString ShortName; // ClassGetShortName; empty means Name
    QString KeyTip;
    QString CalcDescription;
    QString ResourceName; // images "CALC_<ResourceName>_<size>"
    TQARNCalculatorGroup CalcGroup = TQARNCalculatorGroup::tcgIndividual;
    bool UsesClientID = true;
    QKeySequence ShortCut;
    int CalculatorOrder = 0;
    bool Exclusive = false;
    bool RefreshDataAfterClose = false;
    int GroupID = 0;
    bool ShowAsToolBtn = true;
    bool Archived = false;
    TQARNCalcType CalcType = TQARNCalcType::tctAnnCalc;
    std::function<TCalculateForm*(QWidget* owner)> Create;

    QString ClassGetName() const { return Name; }
    QString ClassGetShortName() const { return ShortName.isEmpty() ? Name : ShortName; }
    bool ClassVisibleOnRibbon() const { return true; }
    // The image of the given size (16, 32 or 128); a null pixmap when the resource is missing.
    QPixmap ClassGetBitmap(int size) const;
};

using TCalculateFormClass = const TCalculateFormClassInfo*;

class TCalculateFormClassList {
public:
    void Add(TCalculateFormClass cls) { items_.push_back(cls); }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TCalculateFormClass operator[](int i) const { return items_.at(i); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    int IndexOf(TCalculateFormClass cls) const;
    void Move(int from, int to);
    void Remove(TCalculateFormClass cls);

    // By CalculatorOrder ascending.
    void Sort();
    // By position in `order`; classes absent from it (index -1) come first.
    void CustomSort(const TCalculateFormClassList& order);
    TCalculateFormClass ByName(const QString& className) const;
    int IndexOfClassName(const QString& className) const;

private:
    std::vector<TCalculateFormClass> items_;
};

// The program-wide registry, created on first use. Working-window libraries register into it.
TCalculateFormClassList& CalculateFormClassList();

} // namespace qarn::clients
