#pragma once

#include <QString>

// Which kind of Access database a file is, told by its first bytes: the
// page header of Jet 3 (Access 97), Jet 4 (Access 2000 to 2003) or ACE
// (Access 2007 on, .accdb).
enum class AccessKind { None, Jet3, Jet4, Ace };

AccessKind accessKindOf(const QString &path);
// "Jet 3", "Jet 4", "ACE", or empty.
QString accessKindName(AccessKind kind);
