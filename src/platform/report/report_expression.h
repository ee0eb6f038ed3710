// Expressions of template bindings: a property bound to a pipeline field, a report-language
// function call with arguments, or a small combination of them ("not plCover.ShowTitle",
// "FormatMoney(plRows.Income, False)", "Page.Continues and plReportDef.FooterShowContinue").
// Parsed once when a template is loaded; evaluated every time the object prints.
#pragma once

#include "core/errors.h"
#include "platform/report/report_function_registry.h"

#include <QString>

#include <memory>

namespace qarn::report {

class DataPipeline;
class Report;
class ReportBand;
class ReportComponent;

QARN_DECLARE_ERROR(EReportExpressionError, core::EQARNError);

// What names in an expression refer to while it is evaluated.
class ExpressionScope {
public:
    virtual ~ExpressionScope() = default;
    virtual DataPipeline* findPipeline(const QString& name) const = 0;
    // The pipeline of the report being printed, for field names without a pipeline.
    virtual DataPipeline* defaultPipeline() const = 0;
    virtual Report* report() const = 0;
    virtual ReportBand* band() const = 0;
    virtual ReportComponent* self() const = 0;
    // "Page.<name>": false when the name is not a page value.
    virtual bool pageValue(const QString& name, core::Variant& value) const = 0;
    virtual const ReportFunctionRegistry& functions() const { return ReportFunctionRegistry::global(); }
};

class ReportExpression {
public:
    // Throws EReportExpressionError naming the position of a syntax error.
    static std::shared_ptr<const ReportExpression> Parse(const QString& text);
    ~ReportExpression();

    const QString& text() const { return text_; }
    // Throws EReportError for unknown names and failing functions.
    ReportValue evaluate(const ExpressionScope& scope) const;

    struct Node;

private:
    ReportExpression(QString text, std::unique_ptr<Node> root);
    QString text_;
    std::unique_ptr<Node> root_;
};

// Truth of an evaluated value: Null, Empty, 0, "" and "False" are false; objects are true
// when they exist.
bool IsTruthy(const ReportValue& value);

} // namespace qarn::report
