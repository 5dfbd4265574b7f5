#include "tabledefinitions.h"

#include <QtGlobal>

namespace {

// The fields as the windows show them in the program's language; the
// tables keep their own names (FieldName::shown reads these).
[[maybe_unused]] constexpr const char *ShownFields[] = {
    QT_TRANSLATE_NOOP("FieldName", "shaft distance"),
    QT_TRANSLATE_NOOP("FieldName", "radius"),
    QT_TRANSLATE_NOOP("FieldName", "brigde length"),
    QT_TRANSLATE_NOOP("FieldName", "bridge thickn"),
};

} // namespace

namespace TableDefinitions {

TableDefinition machines()
{
    return {QStringLiteral("maschine.mdb"), QStringLiteral("maschine"), {QStringLiteral("shaft distance")}};
}

TableDefinition rolls()
{
    return {QStringLiteral("walzen.mdb"), QStringLiteral("walzen"), {QStringLiteral("radius")}};
}

TableDefinition gauges()
{
    return {QStringLiteral("test.mdb"), QStringLiteral("Tabelle1"),
            {QStringLiteral("brigde length"), QStringLiteral("bridge thickn")}};
}

QList<TableDefinition> all()
{
    return {machines(), rolls(), gauges()};
}

} // namespace TableDefinitions
