#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Links followed at most, as the system follows them.
constexpr int MaxLinks = 40;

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
    if (S_ISSOCK(mode))
        return RegularFile::Kind::Socket;
    return RegularFile::Kind::Other;
}
#endif

// The path with its folder as the system finds it (every link and ".."
// in it resolved), its own name kept: the name may be a link, or not be
// there yet. The path as it is where the folder is not there.
QString inRealFolder(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
    const QString name = path.mid(slash + 1);
#ifdef Q_OS_UNIX
    char *real = ::realpath(QFile::encodeName(folder).constData(), nullptr);
    if (!real)
        return path;
    QString resolved = QFile::decodeName(real);
    std::free(real);
#else
    QString resolved = QFileInfo(folder).canonicalFilePath();
    if (resolved.isEmpty())
        return path;
#endif
    return resolved.endsWith(u'/') ? resolved + name : resolved + u'/' + name;
}

// Where a link leads: its target as written, taken from the folder the
// link really stands in. QFileInfo::symLinkTarget() would clean "a/../b"
// as text, where the system goes up from the folder a links to.
QString linkTarget(const QString &link)
{
#ifdef Q_OS_UNIX
    QByteArray bytes(4096, Qt::Uninitialized);
    const ssize_t size = ::readlink(QFile::encodeName(link).constData(), bytes.data(), size_t(bytes.size()));
    if (size <= 0)
        return QFileInfo(link).symLinkTarget();
    bytes.truncate(qsizetype(size));
    const QString written = QFile::decodeName(bytes);
#else
    const QString written = QFileInfo(link).symLinkTarget();
#endif
    const QString real = inRealFolder(link);
    if (QDir::isAbsolutePath(written))
        return inRealFolder(written);
    return inRealFolder(real.left(real.lastIndexOf(u'/') + 1) + written);
}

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

RegularFile::Kind RegularFile::kindOfHandle(int handle)
{
#ifdef Q_OS_UNIX
    struct stat status = {};
    if (::fstat(handle, &status) != 0)
        return Kind::Missing;
    return kindOfMode(status.st_mode);
#else
    Q_UNUSED(handle);
    return Kind::Other;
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
    case Kind::Socket:
        return QCoreApplication::translate("RegularFile", "it is a socket, not a file");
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

QString RegularFile::outputPath(const QString &path, QString *refusal)
{
    refusal->clear();
    // What the system reaches through every link: a pipe behind
    // /dev/stdout names no file a link could lead to.
    if (const Kind reached = kindOf(path); reached != Kind::Regular && reached != Kind::Missing) {
        *refusal = RegularFile::refusal(reached);
        return QString();
    }
    QString file = path;
    for (int links = 0; QFileInfo(file).isSymLink(); ++links) {
        if (links == MaxLinks) {
            *refusal = QCoreApplication::translate("RegularFile", "its links go round in a loop");
            return QString();
        }
        file = linkTarget(file);
    }
    const Kind kind = kindOf(file);
    if (kind != Kind::Regular && kind != Kind::Missing) {
        *refusal = RegularFile::refusal(kind);
        return QString();
    }
    return file;
}

bool RegularFile::write(const QString &path, const QByteArray &bytes, QString *refusal, QString *why)
{
    why->clear();
    const QString target = outputPath(path, refusal);
    if (target.isEmpty())
        return false;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        *why = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *why = file.errorString();
        file.cancelWriting();
        return false;
    }
    // What was put in the file's place while it was written stays.
    if (const Kind kind = kindOf(target); kind != Kind::Regular && kind != Kind::Missing) {
        file.cancelWriting();
        *refusal = RegularFile::refusal(kind);
        return false;
    }
    if (!file.commit()) {
        *why = file.errorString();
        return false;
    }
    return true;
}
