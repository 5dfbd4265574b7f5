#include "accesskind.h"

#include "regularfile.h"

#include <QByteArray>
#include <QFile>

namespace {

// The first page of every Access file: a page type, then the format's name
// at offset 4, and its version at offset 0x14.
constexpr qsizetype VersionOffset = 0x14;

} // namespace

AccessKind accessKindOf(const QString &path)
{
    QFile file(path);
    QString refusal;
    if (!RegularFile::open(file, &refusal))
        return AccessKind::None;
    const QByteArray head = file.read(VersionOffset + 1);
    if (head.size() <= VersionOffset || !head.startsWith(QByteArray("\x00\x01\x00\x00", 4)))
        return AccessKind::None;
    const QByteArray name = head.mid(4, 15);
    if (name == "Standard ACE DB")
        return AccessKind::Ace;
    if (name != "Standard Jet DB")
        return AccessKind::None;
    return head[VersionOffset] == 0 ? AccessKind::Jet3 : AccessKind::Jet4;
}

QString accessKindName(AccessKind kind)
{
    switch (kind) {
    case AccessKind::Jet3:
        return QStringLiteral("Jet 3");
    case AccessKind::Jet4:
        return QStringLiteral("Jet 4");
    case AccessKind::Ace:
        return QStringLiteral("ACE");
    case AccessKind::None:
        break;
    }
    return QString();
}
