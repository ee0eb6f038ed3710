// The template format: indented JSON (diff-friendly), geometry in the report's units. Besides
// positioned objects a template carries bound properties (expressions over pipelines and the
// report-language functions), named styles, groups, a table shorthand and pictures named by
// resource or pipeline field. Templates are kept as blobs in the reports database or as files;
// the format is described in src/reports/TEMPLATE_FORMAT.md.
#pragma once

#include "core/errors.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace qarn::report {

class Report;

QARN_DECLARE_ERROR(ETemplateError, core::EQARNError);

QByteArray SaveTemplate(const Report& report);
// Replaces the report's bands and settings with the template's; events set by the program
// stay. Throws ETemplateError on text that is not a template (or a binding that does not
// parse); an empty text gives an empty report.
void LoadTemplate(Report& report, const QByteArray& text);
std::unique_ptr<Report> LoadTemplate(const QByteArray& text);
// Template files larger than this are refused unread (the largest shipped one is some tens of kilobytes).
constexpr qint64 kMaxTemplateFileSize = 16LL * 1024 * 1024;
void LoadTemplateFile(Report& report, const QString& fileName);

// The template with the styles of a shared style sheet ({"styles": {...}}) added; styles the
// template names itself win. Throws ETemplateError when either text is not JSON of that form.
QByteArray MergeTemplateStyles(const QByteArray& templateText, const QByteArray& styleSheet);

} // namespace qarn::report
