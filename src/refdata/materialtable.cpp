#include "materialtable.h"

#include "accesskind.h"
#include "curveword.h"
#include "decimal4.h"
#include "materialcheck.h"
#include "materialnote.h"
#include "regularfile.h"
#include "serverconnection.h"
#include "tablecolumns.h"
#include "tabledefinitions.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

int nextConnection()
{
    static int count = 0;
    return ++count;
}

// A number field's value: NaN where it holds none.
double number(const QVariant &value)
{
    bool ok = false;
    const double result = value.toDouble(&ok);
    return ok && !value.isNull() ? result : Section::None;
}

bool sameSize(double a, double b)
{
    const std::optional<Decimal4> x = Decimal4::tryFromDouble(a);
    const std::optional<Decimal4> y = Decimal4::tryFromDouble(b);
    return x && y && *x == *y;
}

// The curve of a record: Rm, n and the kind as stored. A rounded curve
// without both, or with an Rm or n no metal has (a table another program
// wrote), is read as the plateau.
void readCurve(Material &material, const QSqlQuery &query)
{
    const double tensile = number(query.value(7));
    const double exponent = number(query.value(8));
    const bool possible = MaterialNote::tensile(tensile, material.yield, material.modulus).isEmpty()
                          && MaterialNote::exponent(exponent).isEmpty();
    material.tensile = possible ? tensile : Section::None;
    material.exponent = possible ? exponent : Section::None;
    const bool whole = std::isfinite(material.tensile) && std::isfinite(material.exponent);
    material.curve = whole ? CurveWord::curveOf(query.value(9).toString()) : Material::Curve::Plateau;
}

// The records whose height lies about the size (the query's bound values),
// read in the table's order; the first of the name and size that is a
// whole material.
std::optional<Material> firstMatch(QSqlDatabase db, const QString &name, double height)
{
    const TableDefinition definition = TableDefinitions::materials();
    // A table of an older version has no curve: its fields read as empty.
    const QStringList columns = TableColumns::selected(db.record(definition.table), definition, db.driver());
    const QString heightColumn = db.driver()->escapeIdentifier(QStringLiteral("height"), QSqlDriver::FieldName);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 BETWEEN ? AND ?")
                           .arg(columns.join(u", "),
                                db.driver()->escapeIdentifier(definition.table, QSqlDriver::TableName), heightColumn)))
        return std::nullopt;
    query.addBindValue(height - 0.001);
    query.addBindValue(height + 0.001);
    if (!query.exec())
        return std::nullopt;
    const QString wanted = name.trimmed();
    std::optional<Material> incomplete;
    while (query.next()) {
        const std::optional<Section::Kind> kind = Section::kindOf(query.value(3).toString());
        Material material{query.value(0).toString().trimmed(), number(query.value(1)), number(query.value(2)),
                          Section{kind.value_or(Section::Kind::Tube), number(query.value(4)), number(query.value(5)),
                                  number(query.value(6))}};
        if (material.name.compare(wanted, Qt::CaseInsensitive) != 0 || !sameSize(material.section.height, height))
            continue;
        readCurve(material, query);
        const bool whole = kind && MaterialCheck::faultOf(material) == MaterialCheck::Fault::None;
        if (whole)
            return material;
        // A record whose figures or sizes cannot be a metal's is still the
        // operator's material: the advice names what is wrong with it
        // rather than knowing no material at all.
        if (kind && !incomplete)
            incomplete = material;
    }
    return incomplete;
}

} // namespace

MaterialTable::MaterialTable(const TableLocation &location) : m_location(location) { }

std::optional<Material> MaterialTable::find(const QString &name, double height) const
{
    if (name.trimmed().isEmpty() || !std::isfinite(height))
        return std::nullopt;
    return m_location.isServer() ? findOnServer(name, height) : findInFile(name, height);
}

std::optional<Material> MaterialTable::findInFile(const QString &name, double height) const
{
    const QString file = TableDefinitions::materials().file;
    if (RegularFile::kindOf(file) != RegularFile::Kind::Regular || accessKindOf(file) != AccessKind::None)
        return std::nullopt;
    const QString connection = QStringLiteral("material-lookup-%1").arg(nextConnection());
    std::optional<Material> found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        // Read-only: nothing is created or changed; a writer's lock is waited
        // for only briefly.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=200"));
        if (db.open())
            found = firstMatch(db, name, height);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return found;
}

std::optional<Material> MaterialTable::findOnServer(const QString &name, double height) const
{
    // The kept connection; a server that could not be reached a moment ago
    // is not waited for again at each opening of the bend radius dialog.
    QString connection;
    std::optional<Material> found;
    if (ServerConnection::takeWithoutWaiting(m_location, &connection).isEmpty())
        found = firstMatch(QSqlDatabase::database(connection, false), name, height);
    if (!connection.isEmpty())
        ServerConnection::giveBack(connection);
    return found;
}
