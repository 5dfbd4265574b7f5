#include "tabledefinitions.h"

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
