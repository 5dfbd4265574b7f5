#include "pictures.h"

namespace Pictures {

QString path(const QString &name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QIcon icon(const QString &name)
{
    return QIcon(path(name));
}

} // namespace Pictures
