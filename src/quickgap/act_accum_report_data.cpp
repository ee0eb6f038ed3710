#include "quickgap/act_accum_report_data.h"

#include "core/format.h"
#include "engine/pre_retire_values.h"
#include "engine/retire_account.h"
#include "platform/report/data_pipeline.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"

namespace qarn::quickgap {

using core::Variant;
using report::JitPipeline;

namespace {

settings::TPensionConfig* accumPensionConfig()
{
    settings::TConfig* c = settings::Config();
    return c ? c->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG")) : nullptr;
}

QString accumMoney(core::Money aValue) { return core::Format(QStringLiteral("%.0m"), {aValue}); }

// The kinds of cell a column holds, in the order the columns appear.
enum class TAccumClm {
    Date,
    Loan,
    EEContrib,
    ERContrib,
    Contrib,
    TotalContrib,
    RMD,
    EEBalance,
    ERBalance,
    ContribBalance,
    BalanceAccum,
    Total
};

std::vector<TAccumClm> accumColumns(const engine::TPreRetireValues& v, bool aDetail)
{
    std::vector<TAccumClm> c{TAccumClm::Date};
    if (v.HasLoanPayment())
        c.push_back(TAccumClm::Loan);
    if (v.HasEEContrib())
        c.push_back(TAccumClm::EEContrib);
    if (v.HasERContrib())
        c.push_back(TAccumClm::ERContrib);
    if (v.HasContrib)
        c.push_back(TAccumClm::Contrib);
    if (v.HasTotalContrib())
        c.push_back(TAccumClm::TotalContrib);
    if (v.HasRMD())
        c.push_back(TAccumClm::RMD);
    if (aDetail) {
        if (v.HasLoanPayment() || v.HasEEContrib())
            c.push_back(TAccumClm::EEBalance);
        if (v.HasERContrib())
            c.push_back(TAccumClm::ERBalance);
        if (v.ShowContribBalance && v.HasContrib)
            c.push_back(TAccumClm::ContribBalance);
        if (v.ShowBalanceAccum)
            c.push_back(TAccumClm::BalanceAccum);
    }
    c.push_back(TAccumClm::Total);
    return c;
}

bool isContribClm(TAccumClm c) { return c >= TAccumClm::Loan && c <= TAccumClm::TotalContrib; }
bool isDetailBalanceClm(TAccumClm c) { return c >= TAccumClm::EEBalance && c <= TAccumClm::BalanceAccum; }

// A column's heavy left line: the first of the contributions, the RMD, the first balance.
bool accumHeavyLeft(const std::vector<TAccumClm>& aClms, std::size_t i)
{
    const TAccumClm c = aClms[i];
    if (c == TAccumClm::Date || c == TAccumClm::Loan || c == TAccumClm::RMD)
        return true;
    const TAccumClm prev = aClms[i - 1];
    if (isContribClm(c))
        return !isContribClm(prev);
    return !isDetailBalanceClm(prev);
}

} // namespace

TdmRetireAccumActs::TdmRetireAccumActs()
{
    auto acts = std::make_unique<JitPipeline>(QStringLiteral("plAccumActs"), 0);
    acts->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        if (i < 0 || i >= static_cast<int>(Acts.size()))
            return Variant(Variant::Null);
        engine::TRetireAccount* a = Acts[static_cast<std::size_t>(i)];
        const QString f = field.toLower();
        if (f == QLatin1String("act_id"))
            return i;
        if (f == QLatin1String("actname"))
            return a->Name();
        if (f == QLatin1String("depclmcount"))
            return DepClmCount(a);
        if (f == QLatin1String("rmdclmcount"))
            return RMDClmCount(a);
        if (f == QLatin1String("balanceclmcount"))
            return BalanceClmCount(a);
        if (f == QLatin1String("columncount"))
            return ColumnCount(a);
        if (f == QLatin1String("footnote"))
            return a->Footnote;
        return Variant(Variant::Null);
    };
    JitPipeline* master = acts.get();
    FPipelines.push_back(std::move(acts));

    auto bands = std::make_unique<JitPipeline>(QStringLiteral("plAccumActBandHeaders"), 0);
    bands->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        if (i < 0 || i >= static_cast<int>(FBandHeaders.size()))
            return Variant(Variant::Null);
        const TActAccumBandHeader& b = FBandHeaders[static_cast<std::size_t>(i)];
        const int act = static_cast<int>(std::find(Acts.begin(), Acts.end(), b.Act) - Acts.begin());
        const QString f = field.toLower();
        if (f == QLatin1String("band_id"))
            return i;
        if (f == QLatin1String("act_id"))
            return act;
        if (f == QLatin1String("caption"))
            return b.Caption;
        if (f == QLatin1String("leftline"))
            return b.LeftLine;
        if (f == QLatin1String("rightline"))
            return b.RightLine;
        if (f == QLatin1String("columncount")) {
            // By the band's place among its account's bands.
            int first = i;
            while (first > 0 && FBandHeaders[static_cast<std::size_t>(first - 1)].Act == b.Act)
                --first;
            const int pos = i - first;
            const bool rmd = RMDClmCount(b.Act) > 0;
            if (pos == 0)
                return 1;
            if (pos == 1)
                return DepClmCount(b.Act);
            if (pos == 2)
                return rmd ? 1 : BalanceClmCount(b.Act);
            return BalanceClmCount(b.Act);
        }
        return Variant(Variant::Null);
    };
    bands->setMasterLink(master, QStringLiteral("Act_ID"), QStringLiteral("Act_ID"));
    FPipelines.push_back(std::move(bands));

    auto headers = std::make_unique<JitPipeline>(QStringLiteral("plAccumActClmHeader"), 0);
    headers->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        int within = 0;
        const int act = accountOf(i, &TdmRetireAccumActs::ColumnCount, within);
        if (act < 0)
            return Variant(Variant::Null);
        const TActColumnHeaders& h = FClmHeaders[static_cast<std::size_t>(act)];
        const QString f = field.toLower();
        if (f == QLatin1String("header_id"))
            return i;
        if (f == QLatin1String("act_id"))
            return act;
        if (f == QLatin1String("caption"))
            return within < h.Captions.size() ? h.Captions[within] : QString();
        if (f == QLatin1String("heavyleftline"))
            return within < static_cast<int>(h.HeavyLeft.size()) && h.HeavyLeft[static_cast<std::size_t>(within)];
        if (f == QLatin1String("rightline"))
            return within == ColumnCount(Acts[static_cast<std::size_t>(act)]) - 1;
        return Variant(Variant::Null);
    };
    headers->setMasterLink(master, QStringLiteral("Act_ID"), QStringLiteral("Act_ID"));
    FPipelines.push_back(std::move(headers));

    auto records = std::make_unique<JitPipeline>(QStringLiteral("plAccumActRecords"), 0);
    records->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        int within = 0;
        const int act = accountOf(i, &TdmRetireAccumActs::rowCount, within);
        if (act < 0)
            return Variant(Variant::Null);
        const QString f = field.toLower();
        if (f == QLatin1String("actrec_id"))
            return i;
        if (f == QLatin1String("act_id"))
            return act;
        return Variant(Variant::Null);
    };
    records->setMasterLink(master, QStringLiteral("Act_ID"), QStringLiteral("Act_ID"));
    JitPipeline* recordMaster = records.get();
    FPipelines.push_back(std::move(records));

    auto cells = std::make_unique<JitPipeline>(QStringLiteral("plAccumActRecClms"), 0);
    cells->onGetFieldValue = [this](const QString& field, int k) -> Variant {
        int within = 0;
        const int act = accountOf(k, &TdmRetireAccumActs::cellCount, within);
        if (act < 0)
            return Variant(Variant::Null);
        engine::TRetireAccount* a = Acts[static_cast<std::size_t>(act)];
        const QString f = field.toLower();
        if (f == QLatin1String("actclm_id") || f == QLatin1String("recid"))
            return k;
        if (f == QLatin1String("actrec_id")) {
            int start = 0;
            for (int j = 0; j < act; ++j)
                start += rowCount(Acts[static_cast<std::size_t>(j)]);
            return start + within / ColumnCount(a);
        }
        bool last = false, right = false, heavy = false;
        const QString value = CellValue(k, &last, &right, &heavy);
        if (f == QLatin1String("value"))
            return value;
        if (f == QLatin1String("lineright"))
            return right;
        if (f == QLatin1String("heavyleftline"))
            return heavy;
        if (f == QLatin1String("islastline"))
            return last;
        return Variant(Variant::Null);
    };
    cells->setMasterLink(recordMaster, QStringLiteral("ActRec_ID"), QStringLiteral("ActRec_ID"));
    FPipelines.push_back(std::move(cells));

    auto pictures = std::make_unique<JitPipeline>(QStringLiteral("plAccumPictures"), 1);
    pictures->addPictureField(QStringLiteral("Gap_Accumulation"),
                              [this](int) { return DrawPicture ? DrawPicture(QStringLiteral("Gap_Accumulation")) : QByteArray(); });
    FPipelines.push_back(std::move(pictures));
}

TdmRetireAccumActs::~TdmRetireAccumActs() = default;

bool TdmRetireAccumActs::itemized() const
{
    settings::TPensionConfig* c = accumPensionConfig();
    return c && c->AccumPreRetireValueType == plans::TAccumPreRetireValueType::aprvtItemized;
}

bool TdmRetireAccumActs::detail() const
{
    settings::TPensionConfig* c = accumPensionConfig();
    return c && c->ShowDetailAccum;
}

const engine::TPreRetireBalances& TdmRetireAccumActs::rows(engine::TRetireAccount* aAct) const
{
    engine::TPreRetireValues& v = aAct->PreRetireValues();
    return itemized() ? v.ItemizedValues() : v.AnnualValues();
}

int TdmRetireAccumActs::rowCount(engine::TRetireAccount* aAct) const { return rows(aAct).Count(); }

int TdmRetireAccumActs::DepClmCount(engine::TRetireAccount* aAct) const
{
    const engine::TPreRetireValues& v = aAct->PreRetireValues();
    return int(v.HasLoanPayment()) + int(v.HasEEContrib()) + int(v.HasERContrib()) + int(v.HasContrib) + int(v.HasTotalContrib());
}

int TdmRetireAccumActs::RMDClmCount(engine::TRetireAccount* aAct) const { return aAct->PreRetireValues().HasRMD() ? 1 : 0; }

int TdmRetireAccumActs::BalanceClmCount(engine::TRetireAccount* aAct) const
{
    if (!detail())
        return 1;
    const engine::TPreRetireValues& v = aAct->PreRetireValues();
    return int(v.HasEEContrib() || v.HasLoanPayment()) + int(v.HasERContrib()) + int(v.ShowContribBalance && v.HasContrib) +
           int(v.ShowBalanceAccum) + 1;
}

int TdmRetireAccumActs::ColumnCount(engine::TRetireAccount* aAct) const
{
    return 1 + DepClmCount(aAct) + RMDClmCount(aAct) + BalanceClmCount(aAct);
}

int TdmRetireAccumActs::accountOf(int aIndex, int (TdmRetireAccumActs::*aCount)(engine::TRetireAccount*) const, int& aWithin) const
{
    if (aIndex < 0)
        return -1;
    int start = 0;
    for (std::size_t j = 0; j < Acts.size(); ++j) {
        const int n = (this->*aCount)(Acts[j]);
        if (aIndex < start + n) {
            aWithin = aIndex - start;
            return static_cast<int>(j);
        }
        start += n;
    }
    return -1;
}

void TdmRetireAccumActs::buildBandHeaders()
{
    FBandHeaders.clear();
    for (engine::TRetireAccount* a : Acts) {
        const engine::TPreRetireValues& v = a->PreRetireValues();
        FBandHeaders.push_back({a, QString(), false, false});
        QString contrib = itemized() ? v.ContribGroupItemizedHeader : v.ContribGroupAnnualHeader;
        if (contrib.isEmpty())
            contrib = itemized() ? QStringLiteral("Contributions") : QStringLiteral("Annual Contributions");
        FBandHeaders.push_back({a, contrib, true, true});
        if (v.HasRMD())
            FBandHeaders.push_back({a, QStringLiteral("Distributions"), false, true});
        const QString balances = v.BalanceGroupHeader.trimmed();
        FBandHeaders.push_back({a, balances.isEmpty() ? QStringLiteral("Balances") : balances, false, true});
    }
}

TActColumnHeaders TdmRetireAccumActs::buildColumnHeaders(engine::TRetireAccount* aAct) const
{
    const engine::TPreRetireValues& v = aAct->PreRetireValues();
    const std::vector<TAccumClm> clms = accumColumns(v, detail());
    TActColumnHeaders h;
    int detailBalances = 0;
    for (std::size_t i = 0; i < clms.size(); ++i) {
        QString caption;
        switch (clms[i]) {
        case TAccumClm::Date: caption = QStringLiteral("Date"); break;
        case TAccumClm::Loan: caption = QStringLiteral("Loan Pmt."); break;
        case TAccumClm::EEContrib: caption = QStringLiteral("Employee"); break;
        case TAccumClm::ERContrib: caption = v.ERContribHeader.isEmpty() ? QStringLiteral("Employer") : v.ERContribHeader; break;
        case TAccumClm::Contrib: caption = v.ContribHeader.isEmpty() ? QStringLiteral("Contributions") : v.ContribHeader; break;
        case TAccumClm::TotalContrib: caption = QStringLiteral("Total"); break;
        case TAccumClm::RMD: caption = QStringLiteral("RMD"); break;
        case TAccumClm::EEBalance:
            caption = QStringLiteral("Employee");
            ++detailBalances;
            break;
        case TAccumClm::ERBalance:
            caption = QStringLiteral("Employer");
            ++detailBalances;
            break;
        case TAccumClm::ContribBalance:
            caption = QStringLiteral("Contrib. Balance");
            ++detailBalances;
            break;
        case TAccumClm::BalanceAccum:
            caption = QStringLiteral("Balance Accum.");
            ++detailBalances;
            break;
        case TAccumClm::Total:
            caption = !v.BalanceHeader.isEmpty() ? v.BalanceHeader
                      : detailBalances < 2       ? QStringLiteral("Balance")
                                                 : QStringLiteral("Total Balance");
            break;
        }
        h.Captions << caption;
        h.HeavyLeft.push_back(accumHeavyLeft(clms, i));
    }
    return h;
}

QString TdmRetireAccumActs::CellValue(int aRecord, bool* aIsLastLine, bool* aLineRight, bool* aHeavyLeft) const
{
    int within = 0;
    const int act = accountOf(aRecord, &TdmRetireAccumActs::cellCount, within);
    if (act < 0)
        return QStringLiteral("Inaccessible");
    engine::TRetireAccount* a = Acts[static_cast<std::size_t>(act)];
    const engine::TPreRetireValues& v = a->PreRetireValues();
    const std::vector<TAccumClm> clms = accumColumns(v, detail());
    const int columns = static_cast<int>(clms.size());
    const int row = within / columns, column = within % columns;
    const engine::TPreRetireBalances& list = rows(a);
    if (aIsLastLine)
        *aIsLastLine = row == list.Count() - 1;
    if (aLineRight)
        *aLineRight = column == columns - 1;
    if (aHeavyLeft)
        *aHeavyLeft = accumHeavyLeft(clms, static_cast<std::size_t>(column));
    if (row >= list.Count())
        return QStringLiteral("Inaccessible");
    const engine::TPreRetireBalance& r = list.Items(row);
    switch (clms[static_cast<std::size_t>(column)]) {
    case TAccumClm::Date: return core::DateToStr(r.Date());
    case TAccumClm::Loan: return accumMoney(r.LoanPayment());
    case TAccumClm::EEContrib: return accumMoney(r.EEContrib());
    case TAccumClm::ERContrib: return accumMoney(r.ERContrib());
    // Single-contribution accounts keep their amounts in the employee fields.
    case TAccumClm::Contrib: return accumMoney(r.EEContrib());
    case TAccumClm::TotalContrib: return accumMoney(r.TotalContrib());
    case TAccumClm::RMD: return r.RMD() > core::Money() ? accumMoney(r.RMD()) : QString();
    case TAccumClm::EEBalance: return accumMoney(r.EEBalance());
    case TAccumClm::ERBalance: return accumMoney(r.ERBalance());
    case TAccumClm::ContribBalance: return accumMoney(r.EEBalance());
    case TAccumClm::BalanceAccum: return accumMoney(r.Balance());
    case TAccumClm::Total: return accumMoney(r.TotalBalance());
    }
    return QString();
}

void TdmRetireAccumActs::PreparePrint()
{
    buildBandHeaders();
    int columns = 0, records = 0, cells = 0;
    FClmHeaders.clear();
    for (engine::TRetireAccount* a : Acts) {
        columns += ColumnCount(a);
        records += rowCount(a);
        cells += cellCount(a);
        FClmHeaders.push_back(buildColumnHeaders(a));
    }
    const int counts[] = {static_cast<int>(Acts.size()), static_cast<int>(FBandHeaders.size()), columns, records, cells};
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        FPipelines[i]->setRecordCount(counts[i]);
        FPipelines[i]->first();
    }
}

std::vector<report::DataPipeline*> TdmRetireAccumActs::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : FPipelines)
        out.push_back(p.get());
    return out;
}

report::JitPipeline* TdmRetireAccumActs::Pipeline(const QString& aName) const
{
    for (const auto& p : FPipelines)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

} // namespace qarn::quickgap
