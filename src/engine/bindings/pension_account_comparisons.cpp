// "PensionAccountClass", the rows a plan script publishes for the reports.
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/pension_account_parts.h"
#include "engine/pension/pension_account.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

using Row = TPensionComparison;
using Rows = TPensionComparisons;

} // namespace

void RegisterPensionComparisons(TatClass& item, TatClass& list)
{
    Constructor<Row, int, QString, QString, QString>(item, "aID: integer; aCategory: string; aTitle: string; aValue: string");
    Method<&Row::UpdateValues>(item, "UpdateValues", "aCategory: string; aTitle: string; aValue: string");
    Method<&Row::Assign>(item, "Assign", "aItem: TPensionComparison");
    Property<&Row::ID>(item, "ID");
    Property<&Row::Category>(item, "Category");
    Property<&Row::Title>(item, "Title");
    Property<&Row::Value>(item, "Value");

    Method<&Rows::Assign>(list, "Assign", "aItems: TPensionComparisons");
    Method<&Rows::Add>(list, "Add", "aID: integer; aCategory: string; aTitle: string; aValue: string");
    Method<&Rows::ByID>(list, "ByID", "aID: integer");
    Method<&Rows::Sort>(list, "Sort");
    Property<&Rows::CategoryCount>(list, "CategoryCount");
    Property<&Rows::Category>(list, "Category");
    // Indexed by the row object itself.
    Property<&Rows::CategoryIdx>(list, "CategoryIdx");
}

} // namespace qarn::engine::bindings
