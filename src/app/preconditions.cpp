#include "preconditions.h"

#include "fieldtext.h"
#include "jobsheet.h"
#include "step.h"

#include <QCoreApplication>

bool Preconditions::hold(JobSheet &sheet, std::initializer_list<Check> checks)
{
    const NumberFormat format = sheet.numberFormat();
    for (const Check &check : checks) {
        // A value that does not read as a number counts as missing.
        const bool missing
            = test([&] { return readDouble(sheet.text(QString::fromLatin1(check.field)), format) <= 0; });
        if (missing) {
            sheet.showNotice(QCoreApplication::translate("Eingang", check.notice));
            return false;
        }
    }
    return true;
}
