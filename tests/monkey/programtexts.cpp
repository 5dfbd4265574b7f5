#include "programtexts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

QString unescape(QStringView literal)
{
    QString text;
    text.reserve(literal.size());
    for (qsizetype i = 0; i < literal.size(); ++i) {
        QChar c = literal[i];
        if (c == u'\\' && i + 1 < literal.size()) {
            c = literal[++i];
            if (c == u'n')
                c = u'\n';
            else if (c == u't')
                c = u'\t';
        }
        text.append(c);
    }
    return text;
}

} // namespace

namespace ProgramTexts {

QSet<QString> literalsOf(const QString &source)
{
    static const QRegularExpression run(QStringLiteral(R"re("(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*)re"));
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    QSet<QString> texts;
    for (auto runs = run.globalMatch(source); runs.hasNext();) {
        QString joined;
        const QString found = runs.next().captured(0);
        for (auto pieces = piece.globalMatch(found); pieces.hasNext();) {
            const QString text = unescape(pieces.next().capturedView(1));
            texts.insert(text);
            joined += text;
        }
        texts.insert(joined);
    }
    return texts;
}

QSet<QString> read(const QString &sourceDir)
{
    QSet<QString> texts;
    QDirIterator files(sourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            texts.unite(literalsOf(QString::fromUtf8(file.readAll())));
    }
    return texts;
}

} // namespace ProgramTexts
