// Explanatory sentences of the result pages are templates with tags ("%Person<'s>%",
// "%<a>InflationRate<d:1>%"): the expansion loop, and the tags every page knows about the
// person a sentence is about.
#pragma once

#include "core/shared_enums.h"
#include "quickgap/variable_parameters.h"

#include <QString>

#include <functional>
#include <optional>

namespace qarn::engine {
class TRetireCalcs;
}

namespace qarn::quickgap {

// The person a text is about, with what the client data store and the settings say of them.
struct TGapTagPerson {
    engine::TRetireCalcs* Calcs = nullptr;
    core::TClientSpouse CS = core::TClientSpouse::csClient;
    QString FirstName; // empty: "Client" or "Spouse"
    std::optional<core::TGender> Gender;
    bool AllowGenderPronouns = true;
};

// A page's own tags: true when it answered the name (the modifiers may be consulted and used up).
using TGapPageTagFn = std::function<bool(const QString& aTag, QString& aValue, TVariableParameters& aParams)>;

// The value of one of the tags common to every page; unknown names give "Unknown Tag<name>".
void GetGapTagValue(const TGapTagPerson& aPerson, const QString& aTag, QString& aValue, TVariableParameters& aParams);

// Replaces every tag of the template. An unpaired "%" empties the whole text; a tag name with
// anything but letters turns it into "Invalid Variable: " and the inner text.
QString ExpandGapTaggedText(const QString& aTemplate, const TGapTagPerson& aPerson, const TGapPageTagFn& aPageTags = {});

} // namespace qarn::quickgap
