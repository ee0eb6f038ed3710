// A report font setting kept in INI settings: defaults from a record, current values read from
// and written to keys named after the record's prefix.
#pragma once

#include "core/mem_ini.h"

#include <QString>

namespace qarn::reports {

struct TQARNReportFontInfo {
    QString Indent; // key prefix, such as "Font_Header"
    QString Name;
    int Size = 0;
    int Color = 0; // colour value, red in the low byte
    bool Bold = false;
};

class TQARNReportFont {
public:
    TQARNReportFont(const QString& aSection, const TQARNReportFontInfo& aFontInfo) : Section(aSection), FontInfo(aFontInfo) {}

    QString Section;
    TQARNReportFontInfo FontInfo;
    QString Name;
    int Color = 0;
    int Size = 0;
    bool Bold = false;

    void LoadFromINIFile(const core::MemIni& aIF);
    void SaveToINIFile(core::MemIni& aIF) const;
};

} // namespace qarn::reports
