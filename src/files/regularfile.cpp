#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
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
    QFileInfo target(path);
    for (int links = 0; target.isSymLink(); ++links) {
        if (links == MaxLinks) {
            *refusal = RegularFile::refusal(Kind::Other);
            return QString();
        }
        target.setFile(target.symLinkTarget());
    }
    const QString file = target.filePath();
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
