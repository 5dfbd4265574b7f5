/*
 * Translates a field's name, falling back to the name itself.
 */
#include "fieldname.h"

#include <QCoreApplication>

namespace FieldName {

QString shown(const QString &field)
{
    return QCoreApplication::translate("FieldName", field.toUtf8().constData());
}

} // namespace FieldName
