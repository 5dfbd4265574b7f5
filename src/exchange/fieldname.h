#pragma once

#include <QString>

// A reference table's field as the import window shows it: in the
// program's language (the names are listed for translation beside the
// tables' definitions), the table's own name in English.
namespace FieldName {

QString shown(const QString &field);

} // namespace FieldName
