/*
 * Decides by the variant's type id alone and converts nothing, so a text such as "12" is no
 * number.
 */
#include "numbervalue.h"

namespace NumberValue {

bool isNumberType(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace NumberValue
