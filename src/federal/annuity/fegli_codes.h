// The FEGLI enrollment codes of a federal employee's pay records: which parts of the insurance
// the code stands for, with the Option B and Option C multiples, and its description.
#pragma once

#include <QString>

#include <vector>

namespace qarn::federal {

struct TFEGLICode {
    QString FEGLICode;
    bool Basic = false, OptionA = false, OptionB = false;
    int OptionBMulti = 0;
    bool OptionC = false;
    int OptionCMulti = 0;
    QString Descrip;
};

// All 75 codes, A0 to Z5.
const std::vector<TFEGLICode>& FEGLICodes();
// The code with that name (case-insensitive), or none.
const TFEGLICode* FEGLICodeByName(const QString& aCode);

} // namespace qarn::federal
