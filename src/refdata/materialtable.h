#pragma once

#include "section.h"
#include "tablelocation.h"

#include <QString>

#include <optional>

// The materials table (werkstoff) read for one material, where the tables
// live: the file werkstoff.mdb in the working folder or the table on the
// server. Only read: a missing table is not created, nothing is written.
class MaterialTable
{
public:
    explicit MaterialTable(const TableLocation &location = TableLocation::current());

    // The material of this name (the same but for case and outer blanks)
    // whose section height is this material size to the ten-thousandth of a
    // millimetre; the first such record in the table's order that is whole,
    // else the first one that is not (no E or yield strength, sizes the
    // section cannot have: the advice says what is wrong with it). Nothing
    // when there is none, when its section word is one the program does not
    // know, or when the table is missing, locked, no table of the program,
    // or on a server that cannot be reached (one whose connect failed is not
    // tried again for a minute: ServerConnection::takeWithoutWaiting).
    // A table of an older version without Rm, n and the curve gives them as
    // NaN and the plateau; so does a rounded curve without both Rm and n,
    // or with one no metal has.
    std::optional<Material> find(const QString &name, double height) const;

private:
    std::optional<Material> findInFile(const QString &name, double height) const;
    std::optional<Material> findOnServer(const QString &name, double height) const;

    TableLocation m_location;
};
