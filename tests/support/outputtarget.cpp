#include "outputtarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const dev_t NullDevice = makedev(1, 3);

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool statOf(const QString &path, struct stat *status)
{
    return ::lstat(encoded(path).constData(), status) == 0;
}

bool isFifo(const QString &path)
{
    struct stat status = {};
    return statOf(path, &status) && S_ISFIFO(status.st_mode);
}

// A link's target as it was written, not cleaned.
QString writtenTarget(const QString &link)
{
    char bytes[4096];
    const ssize_t size = ::readlink(encoded(link).constData(), bytes, sizeof bytes);
    return size > 0 ? QFile::decodeName(QByteArray(bytes, qsizetype(size))) : QString();
}

} // namespace

QList<std::pair<const char *, OutputTarget::Kind>> OutputTarget::kinds()
{
    return {{"a named pipe", Kind::Pipe},        {"a device", Kind::Device},
            {"a folder", Kind::Folder},          {"a socket", Kind::Socket},
            {"a link to a pipe", Kind::LinkToPipe}, {"a link to a file", Kind::LinkToFile},
            {"a link to nothing yet", Kind::LinkToNothing},
            {"a link going up from a linked folder", Kind::LinkUpFromLinkedFolder},
            {"a loop of links", Kind::LinkLoop}};
}

OutputTarget::OutputTarget(Kind kind, const QString &folder)
    : m_kind(kind), m_folder(folder), m_path(QDir(folder).filePath(QStringLiteral("out.csv"))),
      m_made{QStringLiteral("out.csv")}
{
    switch (kind) {
    case Kind::Pipe:
        if (::mkfifo(encoded(m_path).constData(), 0600) != 0)
            m_problem = QStringLiteral("mkfifo: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        break;
    case Kind::Device:
        makeDevice();
        break;
    case Kind::Folder:
        if (!QDir(folder).mkdir(QStringLiteral("out.csv")))
            m_problem = QStringLiteral("no folder made");
        break;
    case Kind::Socket:
        makeSocket();
        break;
    case Kind::LinkToPipe:
        m_target = QDir(folder).filePath(QStringLiteral("pipe"));
        if (::mkfifo(encoded(m_target).constData(), 0600) != 0)
            m_problem = QStringLiteral("mkfifo failed");
        break;
    case Kind::LinkToFile: {
        m_target = QDir(folder).filePath(QStringLiteral("file.csv"));
        QFile file(m_target);
        if (!file.open(QIODevice::WriteOnly) || file.write("before\n") != 7)
            m_problem = QStringLiteral("no file made");
        break;
    }
    case Kind::LinkToNothing:
        m_target = QDir(folder).filePath(QStringLiteral("new.csv"));
        break;
    case Kind::LinkUpFromLinkedFolder:
        makeLinkUpFromLinkedFolder();
        return;
    case Kind::LinkLoop:
        // out.csv names loop.csv, which names out.csv.
        m_target = QDir(folder).filePath(QStringLiteral("loop.csv"));
        if (::symlink("out.csv", encoded(m_target).constData()) != 0)
            m_problem = QStringLiteral("symlink failed");
        break;
    }
    if (!m_target.isEmpty())
        m_made << QFileInfo(m_target).fileName();
    // A link naming its file by a relative path, as one made by hand does.
    if (!m_target.isEmpty() && m_problem.isEmpty()
        && ::symlink(encoded(QFileInfo(m_target).fileName()).constData(), encoded(m_path).constData()) != 0)
        m_problem = QStringLiteral("symlink failed");
}

OutputTarget::~OutputTarget()
{
    if (m_socket >= 0)
        ::close(m_socket);
}

// home/work links to mnt/work, where out.csv names ../common/out.csv:
// that is mnt/common/out.csv, and home/common/out.csv stands by.
void OutputTarget::makeLinkUpFromLinkedFolder()
{
    const QDir folder(m_folder);
    m_made = QStringList{QStringLiteral("home"), QStringLiteral("mnt")};
    m_path = folder.filePath(QStringLiteral("home/work/out.csv"));
    m_target = folder.filePath(QStringLiteral("mnt/common/out.csv"));
    m_written = QStringLiteral("../common/out.csv");
    const bool made = folder.mkpath(QStringLiteral("mnt/work")) && folder.mkpath(QStringLiteral("mnt/common"))
                      && folder.mkpath(QStringLiteral("home/common"))
                      && ::symlink("../mnt/work", encoded(folder.filePath(QStringLiteral("home/work"))).constData()) == 0
                      && ::symlink(encoded(m_written).constData(),
                                   encoded(folder.filePath(QStringLiteral("mnt/work/out.csv"))).constData()) == 0;
    QFile bystander(folder.filePath(QStringLiteral("home/common/out.csv")));
    if (!made || !bystander.open(QIODevice::WriteOnly) || bystander.write("bystander\n") != 10)
        m_problem = QStringLiteral("the linked folders were not made");
}

bool OutputTarget::bystanderUnchanged() const
{
    QFile bystander(QDir(m_folder).filePath(QStringLiteral("home/common/out.csv")));
    const QStringList common = QDir(QDir(m_folder).filePath(QStringLiteral("home/common"))).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    return bystander.open(QIODevice::ReadOnly) && bystander.readAll() == "bystander\n"
           && common == QStringList{QStringLiteral("out.csv")};
}

void OutputTarget::makeDevice()
{
    if (::geteuid() != 0) {
        m_path = QStringLiteral("/dev/null");
        return;
    }
    if (::mknod(encoded(m_path).constData(), S_IFCHR | 0666, NullDevice) != 0)
        m_problem = QStringLiteral("mknod: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

void OutputTarget::makeSocket()
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = encoded(m_path);
    if (size_t(name.size()) >= sizeof(address.sun_path)) {
        m_problem = QStringLiteral("the folder's path is too long for a socket");
        return;
    }
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
        m_problem = QStringLiteral("no socket made: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

QString OutputTarget::refusal() const
{
    switch (m_kind) {
    case Kind::Pipe:
    case Kind::LinkToPipe:
        return QStringLiteral("it is a named pipe, not a file");
    case Kind::Device:
        return QStringLiteral("it is a device, not a file");
    case Kind::Folder:
        return QStringLiteral("it is a folder, not a file");
    case Kind::Socket:
        return QStringLiteral("it is a socket, not a file");
    case Kind::LinkLoop:
        return QStringLiteral("its links go round in a loop");
    case Kind::LinkToFile:
    case Kind::LinkToNothing:
    case Kind::LinkUpFromLinkedFolder:
        break;
    }
    return QString();
}

bool OutputTarget::isLinkTo(const QString &target) const
{
    const QFileInfo link(m_path);
    return link.isSymLink() && link.symLinkTarget() == QFileInfo(target).absoluteFilePath();
}

// What the folder holds beyond what was made.
QString OutputTarget::extraFiles() const
{
    QStringList extra;
    for (const QString &name : QDir(m_folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!m_made.contains(name))
            extra << name;
    }
    return extra.join(QStringLiteral(", "));
}

bool OutputTarget::unchanged(QString *why) const
{
    struct stat status = {};
    const bool there = statOf(m_path, &status);
    switch (m_kind) {
    case Kind::Pipe:
        *why = there && S_ISFIFO(status.st_mode) ? QString() : QStringLiteral("the pipe is gone");
        break;
    case Kind::Device:
        *why = there && S_ISCHR(status.st_mode) && status.st_rdev == NullDevice ? QString()
                                                                                : QStringLiteral("the device is gone");
        break;
    case Kind::Folder:
        *why = there && S_ISDIR(status.st_mode) && QDir(m_path).isEmpty() ? QString()
                                                                         : QStringLiteral("the folder was changed");
        break;
    case Kind::Socket:
        *why = there && S_ISSOCK(status.st_mode) ? QString() : QStringLiteral("the socket is gone");
        break;
    case Kind::LinkToPipe:
        *why = isLinkTo(m_target) && isFifo(m_target) ? QString() : QStringLiteral("the link or its pipe is gone");
        break;
    case Kind::LinkToFile:
    case Kind::LinkToNothing:
        *why = isLinkTo(m_target) ? QString() : QStringLiteral("the link is no link to %1 now").arg(m_target);
        break;
    case Kind::LinkUpFromLinkedFolder:
        *why = QFileInfo(m_path).isSymLink() && writtenTarget(m_path) == m_written && bystanderUnchanged()
                   ? QString()
                   : QStringLiteral("the link or the file beside the linked folder was changed");
        break;
    case Kind::LinkLoop:
        *why = writtenTarget(m_path) == u"loop.csv" && writtenTarget(m_target) == u"out.csv"
                   ? QString()
                   : QStringLiteral("the loop of links was changed");
        break;
    }
    if (why->isEmpty() && m_path != u"/dev/null" && !extraFiles().isEmpty())
        *why = QStringLiteral("left in the folder: %1").arg(extraFiles());
    return why->isEmpty();
}

QByteArray OutputTarget::written() const
{
    QFile file(m_target);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
