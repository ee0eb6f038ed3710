#include "federal/annuity/fegli_rates.h"

#include "core/errors.h"
#include "federal/fed_data_file.h"

#include <QStringList>

static void registerFEGLIResources() { Q_INIT_RESOURCE(federal_annuity_data); }

namespace qarn::federal {

TFEGLIRates TFEGLIRates::FromCSV(const QString& aText)
{
    TFEGLIRates r;
    for (const auto& row : FedDataRows(aText)) {
        const QStringList& f = row.Fields;
        bool ok1 = false, ok2 = false;
        const double under = f.size() == 3 ? f[1].toDouble(&ok1) : 0;
        const double rate = f.size() == 3 ? f[2].toDouble(&ok2) : 0;
        if (!ok1 || !ok2)
            throw core::EQARNError(QStringLiteral("FEGLI rate table, line %1: \"%2\" is not kind,under_age,rate.")
                                       .arg(row.Line)
                                       .arg(f.join(QLatin1Char(','))));
        r.table_[f[0].trimmed()].emplace_back(under, rate);
    }
    return r;
}

const TFEGLIRates& TFEGLIRates::Shipped()
{
    static const TFEGLIRates rates = [] {
        registerFEGLIResources();
        return FromCSV(FedResourceText(QStringLiteral(":/federal/fegli_rates.csv"), QStringLiteral("FEGLI rate table")));
    }();
    return rates;
}

double TFEGLIRates::Rate(const QString& aKind, double aAge) const
{
    const auto it = table_.find(aKind);
    if (it == table_.end())
        return 0;
    for (const auto& [under, rate] : it->second)
        if (aAge < under)
            return rate;
    return it->second.empty() ? 0 : it->second.back().second;
}

} // namespace qarn::federal
