#pragma once

#include <QString>

class QFile;

// What a path names, and a file opened for reading only when it is a
// regular file: a named pipe would make reading wait for a writer that
// never comes, a device could give bytes without end, a folder has none.
class RegularFile
{
public:
    enum class Kind { Regular, Missing, Folder, Pipe, Device, Other };

    static Kind kindOf(const QString &path);
    // Why a path of this kind is not read, for the operator ("it is a
    // named pipe, not a file"); empty for a regular file.
    static QString refusal(Kind kind);

    // Opens file (its name set) for reading when it is a regular file, not
    // waiting on a pipe even where one was put in the file's place just
    // now. False with refusal set when it is no regular file, false with
    // refusal empty and file.errorString() telling why when it cannot be
    // opened.
    static bool open(QFile &file, QString *refusal);
};
