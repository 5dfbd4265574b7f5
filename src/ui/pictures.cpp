#include "pictures.h"

#include "pictureengine.h"

namespace Pictures {

QString path(const QString &name)
{
    return QStringLiteral(":/pictures/%1.pic").arg(name);
}

QIcon icon(const QString &name)
{
    return QIcon(new PictureEngine(path(name)));
}

} // namespace Pictures
