#include "tablecommand.h"

#include "accessfile.h"
#include "csvformat.h"
#include "csvreader.h"
#include "csvwriter.h"
#include "decimalmark.h"
#include "importpreview.h"
#include "referencetable.h"
#include "regularfile.h"
#include "tabledefinitions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

constexpr int Done = 0;
constexpr int Refused = 1;
constexpr int Usage = 2;

int say(int code, const QString &text)
{
    std::fprintf(code == Done ? stdout : stderr, "%s\n", text.toLocal8Bit().constData());
    return code;
}

NumberFormat operatorFormat()
{
    return NumberFormat::fromLocale(QLocale());
}

// "-" as the file: standard input for an import, standard output for an
// export, as for any tool of a script.
bool isStandardStream(const QString &file)
{
    return file == u"-";
}

// A path the system gives for one of the program's own streams; a script
// writing through it to a pipe means "-".
bool namesAStandardStream(const QString &file)
{
    return file.startsWith(u"/dev/std") || file.startsWith(u"/dev/fd/") || file.startsWith(u"/proc/self/fd/");
}

QString shownName(const QString &file, const char *stream)
{
    return isStandardStream(file) ? QCoreApplication::translate("TableCommand", stream) : QFileInfo(file).fileName();
}

QString inputName(const QString &file)
{
    return shownName(file, QT_TRANSLATE_NOOP("TableCommand", "standard input"));
}

QString outputName(const QString &file)
{
    return shownName(file, QT_TRANSLATE_NOOP("TableCommand", "standard output"));
}

// Standard input read to its end, up to a byte more than a table may
// have, so that the reader refuses a larger one. A pipe gives its bytes in
// pieces as the writer sends them: one read would take only the first.
// False with problem set where it cannot be read (a folder given as
// standard input, a fault on reading).
bool readStandardInput(QByteArray &bytes, QString *problem)
{
    if (RegularFile::kindOfHandle(STDIN_FILENO) == RegularFile::Kind::Folder) {
        *problem = RegularFile::refusal(RegularFile::Kind::Folder);
        return false;
    }
    char buffer[65536];
    while (bytes.size() <= CsvReader::MaxBytes) {
        const size_t wanted = size_t(std::min<qint64>(qint64(sizeof buffer), CsvReader::MaxBytes + 1 - bytes.size()));
        const size_t got = std::fread(buffer, 1, wanted, stdin);
        bytes.append(buffer, qsizetype(got));
        if (got < wanted)
            break; // the end, or a fault
    }
    if (std::ferror(stdin)) {
        *problem = QCoreApplication::translate("TableCommand", "cannot be read (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

// The CSV text on standard output; the summary goes to standard error then.
int writeStandardOutput(const QByteArray &csv, qsizetype records)
{
    const bool written = std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout) == size_t(csv.size())
                         && std::fflush(stdout) == 0;
    if (!written) {
        return say(Refused, QCoreApplication::translate("TableExchange", "%1: not written (%2)")
                                .arg(outputName(QStringLiteral("-")), QString::fromLocal8Bit(std::strerror(errno))));
    }
    std::fprintf(stderr, "%s\n", QCoreApplication::translate("TableExchange", "records written to %1: %2")
                                      .arg(outputName(QStringLiteral("-")))
                                      .arg(records)
                                      .toLocal8Bit()
                                      .constData());
    return Done;
}

// The table by the name of its file: maschine, walzen, test.
std::optional<TableDefinition> definitionNamed(const QString &name)
{
    for (const TableDefinition &definition : TableDefinitions::all()) {
        if (QFileInfo(definition.file).completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return definition;
    }
    return std::nullopt;
}

QString tableNames()
{
    QStringList names;
    for (const TableDefinition &definition : TableDefinitions::all())
        names << QFileInfo(definition.file).completeBaseName();
    return names.join(QStringLiteral(", "));
}

QString nameKey(const QString &name)
{
    return name.simplified().toCaseFolded();
}

qsizetype indexByName(const QStringList &names, const QString &name)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (nameKey(names[i]) == nameKey(name))
            return i;
    }
    return -1;
}

// The source read whole, or the code the command ends with.
struct Source
{
    std::unique_ptr<AccessFile> access;
    std::unique_ptr<SourceReader> reader;
};

int readSource(const TableImportRequest &request, Source &source)
{
    const QString name = inputName(request.file);
    const bool standardInput = isStandardStream(request.file);
    if (standardInput || accessKindOf(request.file) == AccessKind::None) {
        if (!request.sourceTable.isEmpty())
            return say(Usage, QCoreApplication::translate("TableCommand", "--source-table: %1 is no Access file").arg(name));
        if (standardInput) {
            QByteArray bytes;
            QString problem;
            if (!readStandardInput(bytes, &problem))
                return say(Refused, QStringLiteral("%1: %2").arg(name, problem));
            source.reader = std::make_unique<CsvReader>(bytes, operatorFormat());
        } else {
            source.reader = std::make_unique<CsvReader>(request.file, operatorFormat());
        }
    } else {
        if (request.sourceTable.isEmpty())
            return say(Usage, QCoreApplication::translate("TableCommand", "%1 is an Access file: name its table with --source-table").arg(name));
        source.access = std::make_unique<AccessFile>(request.file);
        if (!source.access->isOpen())
            return say(Refused, QStringLiteral("%1: %2").arg(name, source.access->problem()));
        if (!source.access->tables().contains(request.sourceTable))
            return say(Refused, QCoreApplication::translate("TableCommand", "%1: no table %2 (%3)")
                                    .arg(name, request.sourceTable, source.access->tables().join(QStringLiteral(", "))));
        source.reader = source.access->reader(request.sourceTable);
    }
    while (source.reader->readRows(5000)) { }
    if (!source.reader->problem().isEmpty())
        return say(Refused, QStringLiteral("%1: %2").arg(name, source.reader->problem()));
    return Done;
}

// The --column pairs with the field each names, or the usage error they
// make, before the file is read.
int namedColumns(const TableImportRequest &request, const QStringList &fields,
                 QList<std::pair<qsizetype, QString>> &pairs)
{
    for (const QString &pair : request.columns) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals <= 0)
            return say(Usage, QCoreApplication::translate("TableCommand", "--column %1: FIELD=SOURCE expected").arg(pair));
        const qsizetype field = indexByName(fields, pair.left(equals));
        if (field < 0)
            return say(Usage, QCoreApplication::translate("TableCommand", "--column %1: the table has no field %2 (%3)")
                                  .arg(pair, pair.left(equals), fields.join(QStringLiteral(", "))));
        if (pair.mid(equals + 1).trimmed().isEmpty())
            return say(Usage, QCoreApplication::translate("TableCommand", "--column %1: FIELD=SOURCE expected, the source is empty").arg(pair));
        for (const auto &[named, source] : std::as_const(pairs)) {
            if (named == field)
                return say(Usage, QCoreApplication::translate("TableCommand", "--column %1: the field %2 is named twice").arg(pair, fields[field]));
        }
        pairs.append({field, pair});
    }
    return Done;
}

// The columns named with --column, taken from the file read.
int chooseColumns(const QList<std::pair<qsizetype, QString>> &pairs, ImportPreview &preview, const SourceTable &table)
{
    for (const auto &[field, pair] : pairs) {
        const QString source = pair.mid(pair.indexOf(u'=') + 1);
        const qsizetype column = indexByName(table.columns, source);
        if (column < 0)
            return say(Refused, QCoreApplication::translate("TableCommand", "--column %1: the file has no column %2").arg(pair, source));
        preview.setSourceColumn(int(field), int(column));
    }
    return Done;
}

int chooseNumbers(const QString &decimalMark, ImportPreview &preview)
{
    const std::optional<NumberFormat> told = preview.told();
    const QString example = preview.undecided();
    if (decimalMark.isEmpty() && !told) {
        return say(Refused, QCoreApplication::translate("TableCommand", "the file does not show its decimal mark: %1 is %2 with a decimal point, %3 with a "
                               "decimal comma; name it with --decimal-mark point or --decimal-mark comma")
                                .arg(example, DecimalMarkEvidence::reading(example, u'.', operatorFormat()),
                                     DecimalMarkEvidence::reading(example, u',', operatorFormat())));
    }
    if (decimalMark.isEmpty())
        return Done;
    const QChar mark = decimalMark == u"comma" ? u',' : u'.';
    if (told && told->decimalPoint != mark)
        return say(Refused, QCoreApplication::translate("TableCommand", "--decimal-mark %1: the file's numbers show the other decimal mark").arg(decimalMark));
    if (!told)
        preview.setNumbers(DecimalMarkEvidence::chosen(mark));
    return Done;
}

void tellLeftOut(const QList<LeftOutRow> &rows)
{
    for (const LeftOutRow &row : rows)
        say(Refused, QCoreApplication::translate("TableCommand", "line %1: %2").arg(row.line).arg(row.reason));
}

int store(const TableDefinition &definition, const ImportPreview &preview)
{
    ReferenceTable table(definition);
    if (!table.model())
        return say(Refused, QCoreApplication::translate("TableCommand", "nothing stored: %1").arg(table.problem()));
    const StoreOutcome outcome = table.addRecords(preview.records(), [](qsizetype) { return true; });
    if (!outcome.stored)
        return say(Refused, QCoreApplication::translate("TableCommand", "nothing stored: %1").arg(outcome.problem));
    return say(Done, QCoreApplication::translate("TableCommand", "records stored: %1, already in the table: %2, rows left out: %3")
                         .arg(outcome.added)
                         .arg(outcome.skipped)
                         .arg(preview.leftOut().size()));
}

} // namespace

int TableCommand::importTable(const TableImportRequest &request)
{
    const std::optional<TableDefinition> definition = definitionNamed(request.table);
    if (!definition)
        return say(Usage, QCoreApplication::translate("TableCommand", "--import-table: no table %1 (%2)").arg(request.table, tableNames()));
    if (!request.decimalMark.isEmpty() && request.decimalMark != u"point" && request.decimalMark != u"comma")
        return say(Usage, QCoreApplication::translate("TableCommand", "--decimal-mark: point or comma, not %1").arg(request.decimalMark));
    QList<std::pair<qsizetype, QString>> pairs;
    if (const int code = namedColumns(request, definition->fields, pairs); code != Done)
        return code;
    Source source;
    if (const int code = readSource(request, source); code != Done)
        return code;
    const SourceTable &table = source.reader->table();
    ImportPreview preview(definition->fields, operatorFormat());
    preview.setTextFields(definition->textFields);
    preview.setSource(&table);
    if (const int code = chooseColumns(pairs, preview, table); code != Done)
        return code;
    if (const int code = chooseNumbers(request.decimalMark, preview); code != Done)
        return code;
    tellLeftOut(preview.leftOut());
    if (table.rows.isEmpty() && table.leftOut.isEmpty())
        return say(Done, QCoreApplication::translate("TableCommand", "records stored: 0, the file holds no rows"));
    if (const QString problem = preview.problem(); !problem.isEmpty())
        return say(Refused, QCoreApplication::translate("TableCommand", "nothing stored: %1").arg(problem));
    return store(*definition, preview);
}

int TableCommand::exportTable(const QString &name, const QString &file)
{
    const std::optional<TableDefinition> definition = definitionNamed(name);
    if (!definition)
        return say(Usage, QCoreApplication::translate("TableCommand", "--export-table: no table %1 (%2)").arg(name, tableNames()));
    if (file.isEmpty())
        return say(Usage, QCoreApplication::translate("TableCommand", "--export-table: the file's name is empty (name a file, or - for standard output)"));
    ReferenceTable table(*definition);
    if (!table.model())
        return say(Refused, QCoreApplication::translate("TableExchange", "nothing exported: %1").arg(table.problem()));
    const QList<QVariantList> records = table.records();
    const CsvWriter writer(CsvFormat::forNumbers(operatorFormat()));
    if (isStandardStream(file))
        return writeStandardOutput(writer.write(definition->fields, records), records.size());
    QString why;
    const QString fileName = outputName(file);
    if (!writer.writeFile(file, definition->fields, records, &why)) {
        say(Refused, QCoreApplication::translate("TableExchange", "%1: not written (%2)").arg(fileName, why));
        if (namesAStandardStream(file))
            say(Refused, QCoreApplication::translate("TableCommand", "write to - for standard output"));
        return Refused;
    }
    return say(Done, QCoreApplication::translate("TableExchange", "records written to %1: %2")
                         .arg(fileName)
                         .arg(records.size()));
}
