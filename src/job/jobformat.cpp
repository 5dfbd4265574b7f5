#include "jobformat.h"

#include "fieldtext.h"
#include "numbertext.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

const QString FormatName = QStringLiteral("arcovan-job");
const QString Red = QStringLiteral("red");
const QString Normal = QStringLiteral("normal");

// --- writing -------------------------------------------------------------------

QJsonObject valueObject(const JobValue &value)
{
    return QJsonObject{{value.number ? QStringLiteral("number") : QStringLiteral("text"), value.text}};
}

QJsonObject valuesObject(const QMap<QString, JobValue> &values)
{
    QJsonObject object;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        object.insert(it.key(), valueObject(it.value()));
    return object;
}

// --- reading -------------------------------------------------------------------

// A value of the file that is not as it must be: the reading stops with the
// operator's reason.
struct Refusal
{
    QString reason;
};

[[noreturn]] void refuse(const QString &reason)
{
    throw Refusal{reason};
}

QJsonValue member(const QJsonObject &object, const QString &key, const QString &path)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        refuse(QCoreApplication::translate("JobFormat", "the value %1 is missing.").arg(path));
    return *it;
}

QJsonObject objectAt(const QJsonObject &object, const QString &key, const QString &path)
{
    const QJsonValue value = member(object, key, path);
    if (!value.isObject())
        refuse(QCoreApplication::translate("JobFormat", "the value %1 is not a group of values.").arg(path));
    return value.toObject();
}

QString stringAt(const QJsonObject &object, const QString &key, const QString &path, int maxLength)
{
    const QJsonValue value = member(object, key, path);
    if (!value.isString())
        refuse(QCoreApplication::translate("JobFormat", "the value %1 is not a text.").arg(path));
    const QString text = value.toString();
    if (text.size() > maxLength)
        refuse(QCoreApplication::translate("JobFormat", "the text %1 is longer than %2 characters.")
                   .arg(path)
                   .arg(maxLength));
    return text;
}

bool boolAt(const QJsonObject &object, const QString &key, const QString &path)
{
    const QJsonValue value = member(object, key, path);
    if (!value.isBool())
        refuse(QCoreApplication::translate("JobFormat", "the value %1 is neither true nor false.").arg(path));
    return value.toBool();
}

JobValue readValue(const QJsonObject &values, const QString &key, const QString &path)
{
    const QJsonObject value = objectAt(values, key, path);
    const bool number = value.contains(QStringLiteral("number"));
    if (number == value.contains(QStringLiteral("text")))
        refuse(QCoreApplication::translate("JobFormat", "the value %1 holds neither a number nor a text.").arg(path));
    const QString kind = number ? QStringLiteral("number") : QStringLiteral("text");
    const QString text = stringAt(value, kind, path + u'.' + kind, Job::MaxTextLength);
    if (number && !parseDouble(text, NumberFormat::point())) {
        if (DecimalText::parse(text, NumberFormat::point()))
            refuse(QCoreApplication::translate("JobFormat", "the number %1 in %2 is out of range.")
                       .arg(text.left(40), path));
        refuse(QCoreApplication::translate("JobFormat", "the value %1 is no number.").arg(path));
    }
    return {number, text};
}

bool mayLack(int version, const QString &name)
{
    return (version == 1 && Job::addedLater().contains(name)) || Job::addedWithinVersion().contains(name);
}

// Files of version 1 may be of the first program, which lacked the values
// added later; a later version holds them all.
QMap<QString, JobValue> readValues(const QJsonObject &values, const QStringList &names, const QString &path,
                                   int version)
{
    QMap<QString, JobValue> read;
    for (const QString &name : names) {
        if (!values.contains(name) && mayLack(version, name))
            read.insert(name, {false, QString()});
        else
            read.insert(name, readValue(values, name, path + u'.' + name));
    }
    return read;
}

// The file's format version.
int checkFormat(const QJsonObject &file)
{
    if (file.value(QStringLiteral("format")).toString() != FormatName)
        refuse(QCoreApplication::translate("JobFormat", "it is not an Arcovan job."));
    const QJsonValue version = member(file, QStringLiteral("version"), QStringLiteral("version"));
    const double number = version.toDouble(-1);
    // A whole number from 1 on; one past an int's range is no version either,
    // and is not converted to an int to find out.
    if (!version.isDouble() || !(number >= 1 && number <= std::numeric_limits<int>::max())
        || number != std::floor(number))
        refuse(QCoreApplication::translate("JobFormat", "its format version is not valid."));
    if (number > JobFormat::Version)
        refuse(QCoreApplication::translate("JobFormat", "it was saved by a newer Arcovan (format version %1).")
                   .arg(int(number)));
    return int(number);
}

Job readJob(const QJsonObject &file)
{
    const int version = checkFormat(file);
    Job job;
    job.texts = readValues(objectAt(file, QStringLiteral("texts"), QStringLiteral("texts")), Job::fields(),
                           QStringLiteral("texts"), version);
    // The delivery box holds no more: a longer one would open cut short.
    if (job.texts.value(QStringLiteral("txtcharge")).text.size() > Job::MaxDeliveryLength)
        refuse(QCoreApplication::translate("JobFormat", "the text %1 is longer than %2 characters.")
                   .arg(QStringLiteral("texts.txtcharge.text"))
                   .arg(Job::MaxDeliveryLength));
    const QJsonObject shown = objectAt(file, QStringLiteral("shown"), QStringLiteral("shown"));
    for (const QString &element : Job::elements()) {
        const bool absent = !shown.contains(element) && mayLack(version, element);
        job.shown.insert(element, !absent && boolAt(shown, element, QStringLiteral("shown.") + element));
    }
    const QString colour = stringAt(file, QStringLiteral("correctionColour"), QStringLiteral("correctionColour"), 10);
    if (colour != Red && colour != Normal)
        refuse(QCoreApplication::translate("JobFormat",
                                           "the value correctionColour is neither \"red\" nor \"normal\"."));
    job.correctionRed = colour == Red;
    job.measuredIsSegmentHeight
        = boolAt(file, QStringLiteral("measuredIsSegmentHeight"), QStringLiteral("measuredIsSegmentHeight"));
    job.order = stringAt(file, QStringLiteral("order"), QStringLiteral("order"), Job::MaxOrderLength);
    const QJsonValue spiral = member(file, QStringLiteral("spiral"), QStringLiteral("spiral"));
    if (!spiral.isNull())
        job.spiral = readValues(objectAt(file, QStringLiteral("spiral"), QStringLiteral("spiral")),
                                Job::spiralInputs(), QStringLiteral("spiral"), version);
    return job;
}

} // namespace

namespace JobFormat {

int versionOf(const Job &job)
{
    return job.texts.value(QStringLiteral("txtrset")).text.trimmed().isEmpty() ? 1 : Version;
}

QByteArray write(const Job &job)
{
    QJsonObject shown;
    for (auto it = job.shown.cbegin(); it != job.shown.cend(); ++it)
        shown.insert(it.key(), it.value());
    QJsonObject file{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), versionOf(job)},
        {QStringLiteral("texts"), valuesObject(job.texts)},
        {QStringLiteral("shown"), shown},
        {QStringLiteral("correctionColour"), job.correctionRed ? Red : Normal},
        {QStringLiteral("measuredIsSegmentHeight"), job.measuredIsSegmentHeight},
        {QStringLiteral("order"), job.order},
        {QStringLiteral("spiral"), job.spiral ? QJsonValue(valuesObject(*job.spiral)) : QJsonValue()},
    };
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

Reading read(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {std::nullopt, QCoreApplication::translate("JobFormat", "it is not an Arcovan job.")};
    try {
        return {readJob(document.object()), QString()};
    } catch (const Refusal &refusal) {
        return {std::nullopt, refusal.reason};
    }
}

} // namespace JobFormat
