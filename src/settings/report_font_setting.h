// One report font as a setting: name, size, colour and weight, kept in an INI section under a key
// prefix, with its defaults kept for missing keys.
#pragma once

#include "core/mem_ini.h"

#include <QString>

namespace qarn::settings {

struct TQARNReportFontRec {
    QString KeyPrefix;
    QString FontName;
    int Size = 10;
    int Color = 0; // 0x00BBGGRR
    bool Bold = false;
};

class TQARNReportFont {
public:
    TQARNReportFont(const QString& aSection, const TQARNReportFontRec& aDefault) : FSection(aSection), FDefault(aDefault), FFont(aDefault)
    {}
    // Keys: prefix + "_Name", "_Size", "_Color", "_Bold".
    void LoadFromINIFile(const core::MemIni& ini);
    void SaveToINIFile(core::MemIni& ini) const;
    void AssignDefault() { FFont = FDefault; }
    TQARNReportFontRec& Font() { return FFont; }
    const TQARNReportFontRec& Font() const { return FFont; }

private:
    QString FSection;
    TQARNReportFontRec FDefault;
    TQARNReportFontRec FFont;
};

} // namespace qarn::settings
