#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
RegularFile::Kind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return RegularFile::Kind::Regular;
    if (S_ISDIR(mode))
        return RegularFile::Kind::Folder;
    if (S_ISFIFO(mode))
        return RegularFile::Kind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return RegularFile::Kind::Device;
    return RegularFile::Kind::Other;
}
#endif

} // namespace

RegularFile::Kind RegularFile::kindOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return Kind::Missing;
    return kindOfMode(status.st_mode);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return Kind::Missing;
    return info.isDir() ? Kind::Folder : info.isFile() ? Kind::Regular : Kind::Other;
#endif
}

QString RegularFile::refusal(Kind kind)
{
    switch (kind) {
    case Kind::Regular:
    case Kind::Missing:
        break;
    case Kind::Folder:
        return QCoreApplication::translate("RegularFile", "it is a folder, not a file");
    case Kind::Pipe:
        return QCoreApplication::translate("RegularFile", "it is a named pipe, not a file");
    case Kind::Device:
        return QCoreApplication::translate("RegularFile", "it is a device, not a file");
    case Kind::Other:
        return QCoreApplication::translate("RegularFile", "it is not a regular file");
    }
    return QString();
}

bool RegularFile::open(QFile &file, QString *refusal)
{
    refusal->clear();
#ifdef Q_OS_UNIX
    // Opened without waiting, looked at through the opened handle, then
    // read as any file.
    const int handle = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return file.open(QIODevice::ReadOnly); // fails again, and says why
    struct stat status = {};
    const Kind kind = ::fstat(handle, &status) == 0 ? kindOfMode(status.st_mode) : Kind::Other;
    if (kind != Kind::Regular) {
        ::close(handle);
        *refusal = RegularFile::refusal(kind);
        return false;
    }
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return false;
    }
    return true;
#else
    *refusal = RegularFile::refusal(kindOf(file.fileName()));
    return refusal->isEmpty() && file.open(QIODevice::ReadOnly);
#endif
}
