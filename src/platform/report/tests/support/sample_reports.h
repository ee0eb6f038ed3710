// Small report templates built in code for the engine tests and the benchmark.
#pragma once

#include "platform/report/display_list.h"
#include "platform/report/report.h"

#include <QStringList>

#include <memory>
#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace qarn::report::testing {

ReportComponent& AddLabel(ReportBand& band, const QString& name, const QString& caption, double leftIn, double topIn, double widthIn = 3.0,
                          double heightIn = 0.2);
ReportComponent& AddDBText(ReportBand& band, const QString& name, const QString& field, double leftIn, double topIn, double widthIn = 1.5);
ReportComponent& AddPageSetDesc(ReportBand& band, double leftIn, double topIn);
// A section of the given orientation whose detail prints the pipeline's rows (or once).
ReportComponent& AddSection(Report& root, const QString& caption, PageOrientation orientation);
QByteArray SamplePng(int width, int height, QColor color);
// A PNG that does not compress away (a photograph-like background).
QByteArray NoisePng(int width, int height);

// The texts a page draws, in drawing order; and the first text item showing a text.
QStringList PageTexts(const ArchivePage& page);
const DisplayItem* FindText(const ArchivePage& page, const QString& text);
// A template from JSON written without the format and version keys.
std::unique_ptr<Report> TemplateFromJson(const QByteArray& json);

} // namespace qarn::report::testing
