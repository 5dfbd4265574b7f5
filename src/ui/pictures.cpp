#include "pictures.h"

#include "svgpictureengine.h"

namespace Pictures {

QString path(const QString &name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

QIcon icon(const QString &name)
{
    return QIcon(new SvgPictureEngine(path(name)));
}

} // namespace Pictures
