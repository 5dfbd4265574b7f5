#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// What a path names, and a file opened for reading only when it is a
// regular file: a named pipe would make reading wait for a writer that
// never comes, a device could give bytes without end, a folder has none.
// Output goes only to a regular file or a new one: written in its place,
// a pipe, a device or a socket would be replaced by a file, and what reads
// from it or writes through it would never see the bytes.
class RegularFile
{
public:
    enum class Kind { Regular, Missing, Folder, Pipe, Device, Socket, Other };

    static Kind kindOf(const QString &path);
    // What an open handle reads from (standard input: a folder given with
    // "<" reads as nothing).
    static Kind kindOfHandle(int handle);
    // Why a path of this kind is not read, for the operator ("it is a
    // named pipe, not a file"); empty for a regular file.
    static QString refusal(Kind kind);

    // Opens file (its name set) for reading when it is a regular file, not
    // waiting on a pipe even where one was put in the file's place just
    // now. False with refusal set when it is no regular file, false with
    // refusal empty and file.errorString() telling why when it cannot be
    // opened.
    static bool open(QFile &file, QString *refusal);

    // The file an output named path goes to: path itself where it names a
    // regular file or nothing yet, the file at the end of a symbolic link
    // where it is one (so that the link stays a link). A link's target is
    // taken from the folder the link really stands in, as the system
    // follows it ("../x" after a linked folder leads beside the folder it
    // links to). Empty with refusal set where that is no regular file or
    // the links go round in a loop.
    static QString outputPath(const QString &path, QString *refusal);
    // Writes bytes to the file path names (outputPath), whole or not at
    // all: a new file beside it takes its place only once written. False
    // with refusal set where the path names no file, with why set (refusal
    // empty) where writing fails; the target is unchanged then.
    static bool write(const QString &path, const QByteArray &bytes, QString *refusal, QString *why);
};
