#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A path that an export or a saved job is pointed at, made in a folder of
// the test's own: what no output may replace (a named pipe, a device, a
// folder, a socket, a link to a pipe), and the links an output writes
// through, the link staying a link. The device is a null device made with
// mknod where the test runs as root (nothing of the system's is at stake
// then); otherwise /dev/null itself, which only root could replace. A
// link whose target goes up ("../common/out.csv") from a folder reached
// through a linked folder leads beside the folder linked to, as the system
// follows it, never to the file of that name beside the link's folder; two
// links naming each other are no file.
class OutputTarget
{
public:
    enum class Kind { Pipe, Device, Folder, Socket, LinkToPipe, LinkToFile, LinkToNothing, LinkUpFromLinkedFolder, LinkLoop };

    // Every kind with its name, for a test's rows.
    static QList<std::pair<const char *, Kind>> kinds();

    OutputTarget(Kind kind, const QString &folder);
    ~OutputTarget();
    OutputTarget(const OutputTarget &) = delete;
    OutputTarget &operator=(const OutputTarget &) = delete;

    // The path to write to.
    QString path() const { return m_path; }
    // Why it could not be made here, or empty.
    QString problem() const { return m_problem; }
    // What the output must say instead of writing, or empty where it
    // writes through a link.
    QString refusal() const;
    // Whether the thing is as it was made (a pipe still a pipe, the link
    // still the same link) and nothing else was left in the folder; what
    // differs in why.
    bool unchanged(QString *why) const;
    // The bytes of the file a link names, once written through it.
    QByteArray written() const;

private:
    void makeDevice();
    void makeSocket();
    void makeLinkUpFromLinkedFolder();
    bool bystanderUnchanged() const;
    bool isLinkTo(const QString &target) const;
    QString extraFiles() const;

    Kind m_kind;
    QString m_folder;
    QString m_path;
    QString m_target; // what a link names
    QString m_written; // a link's target as written, where the link is made apart
    QStringList m_made; // what was made in the folder
    QString m_problem;
    int m_socket = -1;
};
