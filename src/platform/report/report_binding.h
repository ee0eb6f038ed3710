// Bound properties: which properties of objects, bands and reports an expression may give,
// and how an evaluated value is put into the property.
#pragma once

#include "platform/report/report_function_registry.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace qarn::report {

class Report;
class ReportBand;
class ReportComponent;
class ExpressionScope;
struct PropertyBinding;

enum class BindingTarget { Component, Band, Report };

// Property names in lower case; every name the target accepts.
const QStringList& BindableProperties(BindingTarget target);
bool IsBindableProperty(BindingTarget target, const QString& property);

// A colour given as a number in the platform's colour order (red in the low byte, as the
// report definition stores colours) or as a colour text ("#1f3864", "navy"). False for Null,
// empty texts and system colour numbers (negative or above 0xFFFFFF).
bool ColorFromValue(const core::Variant& value, QColor& color);

// Evaluate every binding and put the values in place. Throws EReportError naming the object.
void ApplyBindings(ReportComponent& component, const ExpressionScope& scope);
void ApplyBindings(ReportBand& band, const ExpressionScope& scope);
void ApplyBindings(Report& report, const ExpressionScope& scope);
// Runs procedure calls in order.
void RunCalls(const std::vector<std::shared_ptr<const class ReportExpression>>& calls, const ExpressionScope& scope, const QString& owner);

} // namespace qarn::report
