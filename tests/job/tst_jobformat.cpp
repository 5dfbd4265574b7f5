#include "jobfile.h"
#include "jobformat.h"
#include "jobvalue.h"
#include "outputtarget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The job file format without windows: field texts in either number
// format, writing and reading back, and every way a file can fail to be a
// job.
class TestJobFormat : public QObject
{
    Q_OBJECT

private slots:
    void fieldText_data();
    void fieldText();
    void writtenJobReadsBack();
    void refusedBytes_data();
    void refusedBytes();
    void olderProgramsKeysAreIgnored();
    void refusedFiles_data();
    void refusedFiles();
    void savingLeavesTheEarlierFileWhenItFails();
    void savingGoesOnlyToAFile_data();
    void savingGoesOnlyToAFile();
    void versionOfTheJob_data();
    void versionOfTheJob();
    void jobOfTheEarlierProgramOpens();
    void jobWithoutTheDeliveryOpens_data();
    void jobWithoutTheDeliveryOpens();


private:
    static Job fullJob();
    // The program of c4f9926 on the file: its output, and whether it opened it.
    static bool earlierProgramOpens(const QString &file, QString *output);
    static QJsonObject fullJobObject() { return QJsonDocument::fromJson(JobFormat::write(fullJob())).object(); }
};

Q_DECLARE_METATYPE(NumberFormat)

Job TestJobFormat::fullJob()
{
    Job job;
    int i = 0;
    for (const QString &field : Job::fields())
        job.texts.insert(field, JobValue{true, QString::number(++i) + QStringLiteral(".25")});
    job.texts[QStringLiteral("txtabzug")] = JobValue{false, QStringLiteral("abc")};
    job.texts[QStringLiteral("rl")] = JobValue{false, QString()};
    for (const QString &element : Job::elements())
        job.shown.insert(element, element.size() % 2 == 0);
    job.correctionRed = true;
    job.measuredIsSegmentHeight = true;
    job.order = QStringLiteral("K-2024-0815");
    job.spiral.emplace();
    for (const QString &input : Job::spiralInputs())
        job.spiral->insert(input, JobValue{true, QStringLiteral("1,000.5")});
    return job;
}

void TestJobFormat::fieldText_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<NumberFormat>("savedIn");
    QTest::addColumn<bool>("number");
    QTest::addColumn<QString>("inFile");
    QTest::addColumn<NumberFormat>("openedIn");
    QTest::addColumn<QString>("opened");

    const NumberFormat point = NumberFormat::point();
    const NumberFormat comma = NumberFormat::comma();
    QTest::newRow("comma: 12,50 keeps its zero in a point format") << "12,50" << comma << true << "12.50" << point << "12.50";
    QTest::newRow("point: 12.5 opens as 12,5") << "12.5" << point << true << "12.5" << comma << "12,5";
    QTest::newRow("comma: 12,5 opens as 12,5") << "12,5" << comma << true << "12.5" << comma << "12,5";
    QTest::newRow("comma: grouped 1.234,5") << "1.234,5" << comma << true << "1,234.5" << point << "1,234.5";
    QTest::newRow("point: grouped 1,234.5 in comma") << "1,234.5" << point << true << "1,234.5" << comma << "1.234,5";
    QTest::newRow("point: exponent 1E+15") << "1E+15" << point << true << "1E+15" << comma << "1E+15";
    QTest::newRow("comma: negative -0,0001") << "-0,0001" << comma << true << "-0.0001" << point << "-0.0001";
    QTest::newRow("point: integer 400") << "400" << point << true << "400" << comma << "400";
    QTest::newRow("empty stays empty") << "" << point << false << "" << comma << "";
    QTest::newRow("a word stays as typed") << "abc" << comma << false << "abc" << point << "abc";
    QTest::newRow("point: 1,5 is no number there") << "1,5" << point << false << "1,5" << comma << "1,5";
    QTest::newRow("comma: 1.5 is no number there") << "1.5" << comma << false << "1.5" << point << "1.5";
    QTest::newRow("point: past the double range is a text") << "1E400" << point << false << "1E400" << comma << "1E400";
    QTest::newRow("no group separator: 1234,5") << "1234,5" << NumberFormat{u',', QChar()} << true << "1234.5"
                                                << point << "1234.5";
    QTest::newRow("opened without group separator: groups go") << "1,234.5" << point << true << "1,234.5"
                                                                << NumberFormat{u',', QChar()} << "1234,5";
}

void TestJobFormat::fieldText()
{
    QFETCH(QString, saved);
    QFETCH(NumberFormat, savedIn);
    QFETCH(bool, number);
    QFETCH(QString, inFile);
    QFETCH(NumberFormat, openedIn);
    QFETCH(QString, opened);

    const JobValue value = JobValue::fromFieldText(saved, savedIn);
    QCOMPARE(value.number, number);
    QCOMPARE(value.text, inFile);
    QCOMPARE(value.fieldText(openedIn), opened);
}

void TestJobFormat::writtenJobReadsBack()
{
    const Job job = fullJob();
    const QByteArray bytes = JobFormat::write(job);
    const JobFormat::Reading reading = JobFormat::read(bytes);
    QVERIFY2(reading.job, qPrintable(reading.fault));
    QVERIFY(*reading.job == job);

    Job withoutSpiral = job;
    withoutSpiral.spiral.reset();
    withoutSpiral.order.clear();
    const JobFormat::Reading again = JobFormat::read(JobFormat::write(withoutSpiral));
    QVERIFY(again.job && *again.job == withoutSpiral);

    // A person can read it: numbers with a point, one value a line.
    QVERIFY(bytes.contains("\"format\": \"arcovan-job\""));
    QVERIFY(bytes.contains("\"version\": 2")); // it holds a radius to set
    QVERIFY(bytes.contains("\"number\": \"7.25\""));
    QVERIFY(bytes.count('\n') > 50);
}

// Each row spoils one thing of a whole job.
void TestJobFormat::refusedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const auto spoiled = [](const std::function<void(QJsonObject &)> &spoil) {
        QJsonObject file = fullJobObject();
        spoil(file);
        return QJsonDocument(file).toJson();
    };
    const auto inGroup = [](const char *group, const char *key, const QJsonValue &value) {
        return [=](QJsonObject &file) {
            QJsonObject inner = file.value(QLatin1String(group)).toObject();
            if (value.isUndefined())
                inner.remove(QLatin1String(key));
            else
                inner.insert(QLatin1String(key), value);
            file.insert(QLatin1String(group), inner);
        };
    };
    const QJsonObject number{{QStringLiteral("number"), QStringLiteral("1e400")}};

    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 256);
    QTest::newRow("garbage bytes") << garbage << "it is not an Arcovan job.";
    QTest::newRow("empty file") << QByteArray() << "it is not an Arcovan job.";
    QTest::newRow("JSON cut short") << JobFormat::write(fullJob()).left(300) << "it is not an Arcovan job.";
    QTest::newRow("another program's JSON") << QByteArray(R"({"name": "x", "version": 1})") << "it is not an Arcovan job.";
    QTest::newRow("a JSON array") << QByteArray("[1, 2, 3]") << "it is not an Arcovan job.";
    QTest::newRow("newer version")
        << spoiled([](QJsonObject &f) { f.insert(QStringLiteral("version"), 3); })
        << "it was saved by a newer Arcovan (format version 3).";
    QTest::newRow("version 2 without the radius to set")
        << spoiled(inGroup("texts", "txtrset", QJsonValue::Undefined)) << "the value texts.txtrset is missing.";
    QTest::newRow("version 2 without the material kind's label")
        << spoiled(inGroup("shown", "lbwerkstoff", QJsonValue::Undefined)) << "the value shown.lbwerkstoff is missing.";
    QTest::newRow("a delivery longer than its box")
        << spoiled(inGroup("texts", "txtcharge", QJsonObject{{QStringLiteral("text"), QString(41, u'x')}}))
        << "the text texts.txtcharge.text is longer than 40 characters.";
    QTest::newRow("the delivery as a bare text")
        << spoiled(inGroup("texts", "txtcharge", QStringLiteral("B-2211")))
        << "the value texts.txtcharge is not a group of values.";
    QTest::newRow("version 0") << spoiled([](QJsonObject &f) { f.insert(QStringLiteral("version"), 0); })
                               << "its format version is not valid.";
    QTest::newRow("version 1.5") << spoiled([](QJsonObject &f) { f.insert(QStringLiteral("version"), 1.5); })
                                 << "its format version is not valid.";
    QTest::newRow("version past any whole number an int holds")
        << spoiled([](QJsonObject &f) { f.insert(QStringLiteral("version"), 8e69); })
        << "its format version is not valid.";
    QTest::newRow("version as a text") << spoiled([](QJsonObject &f) { f.insert(QStringLiteral("version"), QStringLiteral("1")); })
                                       << "its format version is not valid.";
    QTest::newRow("version missing") << spoiled([](QJsonObject &f) { f.remove(QStringLiteral("version")); })
                                     << "the value version is missing.";
    QTest::newRow("missing field text") << spoiled(inGroup("texts", "txtmat", QJsonValue::Undefined))
                                        << "the value texts.txtmat is missing.";
    QTest::newRow("missing texts") << spoiled([](QJsonObject &f) { f.remove(QStringLiteral("texts")); })
                                   << "the value texts is missing.";
    QTest::newRow("field text as a bare number") << spoiled(inGroup("texts", "txtdz", 15.4))
                                                 << "the value texts.txtdz is not a group of values.";
    QTest::newRow("number given as a JSON number")
        << spoiled(inGroup("texts", "txtdz", QJsonObject{{QStringLiteral("number"), 15.4}}))
        << "the value texts.txtdz.number is not a text.";
    QTest::newRow("neither number nor text") << spoiled(inGroup("texts", "txts", QJsonObject{}))
                                             << "the value texts.txts holds neither a number nor a text.";
    QTest::newRow("number and text at once")
        << spoiled(inGroup("texts", "txts", QJsonObject{{QStringLiteral("number"), QStringLiteral("1")},
                                                        {QStringLiteral("text"), QStringLiteral("1")}}))
        << "the value texts.txts holds neither a number nor a text.";
    QTest::newRow("number past range") << spoiled(inGroup("texts", "txtradius", number))
                                       << "the number 1e400 in texts.txtradius is out of range.";
    QTest::newRow("number with a comma as decimal")
        << spoiled(inGroup("texts", "txtmat", QJsonObject{{QStringLiteral("number"), QStringLiteral("12,5")}}))
        << "the value texts.txtmat is no number.";
    QTest::newRow("text longer than a field")
        << spoiled(inGroup("texts", "txtabzug", QJsonObject{{QStringLiteral("text"), QString(32768, u'x')}}))
        << "the text texts.txtabzug.text is longer than 32767 characters.";
    QTest::newRow("shown as a text") << spoiled(inGroup("shown", "lbmat", QStringLiteral("yes")))
                                     << "the value shown.lbmat is neither true nor false.";
    QTest::newRow("shown missing a label") << spoiled(inGroup("shown", "LBMW", QJsonValue::Undefined))
                                           << "the value shown.LBMW is missing.";
    QTest::newRow("colour blue") << spoiled([](QJsonObject &f) { f.insert(QStringLiteral("correctionColour"), QStringLiteral("blue")); })
                                 << "the value correctionColour is neither \"red\" nor \"normal\".";
    QTest::newRow("segment height as 1") << spoiled([](QJsonObject &f) { f.insert(QStringLiteral("measuredIsSegmentHeight"), 1); })
                                         << "the value measuredIsSegmentHeight is neither true nor false.";
    QTest::newRow("order of 13 characters") << spoiled([](QJsonObject &f) { f.insert(QStringLiteral("order"), QStringLiteral("1234567890123")); })
                                            << "the text order is longer than 12 characters.";
    QTest::newRow("order as a number") << spoiled([](QJsonObject &f) { f.insert(QStringLiteral("order"), 4711); })
                                       << "the value order is not a text.";
    QTest::newRow("spiral missing") << spoiled([](QJsonObject &f) { f.remove(QStringLiteral("spiral")); })
                                    << "the value spiral is missing.";
    QTest::newRow("spiral as a list") << spoiled([](QJsonObject &f) { f.insert(QStringLiteral("spiral"), QJsonArray()); })
                                      << "the value spiral is not a group of values.";
    QTest::newRow("spiral without its rotation") << spoiled(inGroup("spiral", "KWG", QJsonValue::Undefined))
                                                 << "the value spiral.KWG is missing.";
    QTest::newRow("spiral radius past range") << spoiled(inGroup("spiral", "R", number))
                                              << "the number 1e400 in spiral.R is out of range.";
}

void TestJobFormat::refusedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    const JobFormat::Reading reading = JobFormat::read(bytes);
    QVERIFY(!reading.job);
    QCOMPARE(reading.fault, reason);
}

// A key this version does not know is left alone: a later program may add
// one within the same version.
void TestJobFormat::olderProgramsKeysAreIgnored()
{
    QJsonObject file = fullJobObject();
    file.insert(QStringLiteral("comment"), QStringLiteral("repeat order"));
    const JobFormat::Reading reading = JobFormat::read(QJsonDocument(file).toJson());
    QVERIFY2(reading.job, qPrintable(reading.fault));
    QVERIFY(*reading.job == fullJob());
}

void TestJobFormat::refusedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("reason");

    QTest::newRow("100 MB file") << "big.arcovan" << qint64(100) * 1024 * 1024 << "it is too large for a job (100 MB).";
    QTest::newRow("just past the limit") << "over.arcovan" << JobFile::MaxSize + 1 << "it is too large for a job (4 MB).";
    QTest::newRow("missing file") << "gone.arcovan" << qint64(-1) << "it cannot be read (No such file or directory).";
    QTest::newRow("a folder") << "folder.arcovan" << qint64(-2) << "it is a folder.";
    QTest::newRow("non-Latin name, garbage") << QString::fromUtf8("заказ-訂單-Ω.arcovan") << qint64(100)
                                             << "it is not an Arcovan job.";
}

void TestJobFormat::refusedFiles()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (size == -2) {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sparse: the size is there without writing it; reading it all
        // would take its time and its memory.
        QVERIFY(file.resize(size));
    }
    QElapsedTimer timer;
    timer.start();
    const JobFile::Opening opening = JobFile::open(path);
    QVERIFY(!opening.job);
    QCOMPARE(opening.fault, reason);
    QVERIFY(timer.elapsed() < 2000);
}

// The file is written beside the old one and put in its place only when
// whole: a save that cannot finish leaves the earlier file as it was.
void TestJobFormat::savingLeavesTheEarlierFileWhenItFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("K-1.arcovan"));
    QCOMPARE(JobFile::save(fullJob(), path), QString());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    written.close();
    QVERIFY(JobFile::open(path).job == fullJob());

    // Into a folder that is not there, and onto a folder.
    QVERIFY(JobFile::save(fullJob(), dir.filePath(QStringLiteral("none/K-1.arcovan"))).startsWith(QStringLiteral("it cannot be written (")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.arcovan")));
    QCOMPARE(JobFile::save(fullJob(), dir.filePath(QStringLiteral("taken.arcovan"))), QStringLiteral("it is a folder, not a file."));

    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), before);
    // Nothing left behind beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("K-1.arcovan")});
}

void TestJobFormat::savingGoesOnlyToAFile_data()
{
    QTest::addColumn<int>("kind");
    for (const auto &[name, kind] : OutputTarget::kinds())
        QTest::newRow(name) << int(kind);
}

// Saved onto a pipe, a device, a folder or a socket, the job would reach
// no file: refused as opening refuses them, the thing left as it was. A
// link is saved through and stays a link.
void TestJobFormat::savingGoesOnlyToAFile()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    const OutputTarget target(OutputTarget::Kind(kind), dir.path());
    if (!target.problem().isEmpty())
        QSKIP(qPrintable(target.problem()));
    const QString fault = JobFile::save(fullJob(), target.path());
    QCOMPARE(fault, target.refusal().isEmpty() ? QString() : target.refusal() + u'.');
    QString changed;
    QVERIFY2(target.unchanged(&changed), qPrintable(changed));
    if (fault.isEmpty())
        QCOMPARE(target.written(), JobFormat::write(fullJob()));
}

bool TestJobFormat::earlierProgramOpens(const QString &file, QString *output)
{
    QProcess earlier;
    earlier.start(QStringLiteral(EARLIER_JOB_READER), {QStringLiteral("read"), file});
    if (!earlier.waitForFinished(30000))
        return false;
    *output = QString::fromUtf8(earlier.readAllStandardOutput());
    return earlier.exitStatus() == QProcess::NormalExit && earlier.exitCode() == 0;
}

void TestJobFormat::versionOfTheJob_data()
{
    QTest::addColumn<QString>("radiusToSet");  // txtrset
    QTest::addColumn<QString>("materialKind"); // txtwerkstoff
    QTest::addColumn<QString>("delivery");     // txtcharge
    QTest::addColumn<int>("version");
    QTest::newRow("a plain job") << "" << "" << "" << 1;
    QTest::newRow("a material kind, no radius to set") << "" << "S235 tube 40x3" << "" << 1;
    QTest::newRow("the radius to set of the advice") << "1102.15" << "S235 tube 40x3" << "" << 2;
    QTest::newRow("a radius to set without a material kind") << "1102.15" << "" << "" << 2;
    // A delivery changes nothing the earlier program would do with the
    // job: it opens it without the delivery.
    QTest::newRow("a delivery, no radius to set") << "" << "S235 tube 40x3" << "H 40-1187/2" << 1;
    QTest::newRow("a delivery that reads as a number") << "" << "" << "471100" << 1;
    QTest::newRow("a delivery of 40 characters") << "" << "" << QString(40, u'9') << 1;
    QTest::newRow("a delivery and a radius to set") << "1102.15" << "S235 tube 40x3" << "B-2211" << 2;
}

// A job whose descent belongs to the radius to set is refused by the
// program of c4f9926, which would correct it as the descent of the radius
// wanted; any other job it still opens. This program opens both.
void TestJobFormat::versionOfTheJob()
{
    QFETCH(QString, radiusToSet);
    QFETCH(QString, materialKind);
    QFETCH(QString, delivery);
    QFETCH(int, version);
    Job job = fullJob();
    job.texts[QStringLiteral("txtrset")] = JobValue{!radiusToSet.isEmpty(), radiusToSet};
    job.texts[QStringLiteral("txtwerkstoff")] = JobValue{false, materialKind};
    job.texts[QStringLiteral("txtcharge")] = JobValue{false, delivery};
    job.shown[QStringLiteral("lbcharge")] = !delivery.isEmpty();
    job.shown[QStringLiteral("txtrset")] = job.shown[QStringLiteral("lbrset")] = !radiusToSet.isEmpty();
    const QByteArray bytes = JobFormat::write(job);
    QCOMPARE(QJsonDocument::fromJson(bytes).object().value(QStringLiteral("version")).toInt(-1), version);
    const JobFormat::Reading reading = JobFormat::read(bytes);
    QVERIFY2(reading.job, qPrintable(reading.fault));
    QVERIFY(*reading.job == job);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("job.arcovan"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    out.close();
    QString output;
    const bool opened = earlierProgramOpens(file, &output);
    if (version == 1) {
        QVERIFY2(opened, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("\ntxtdz=") + job.texts.value(QStringLiteral("txtdz")).text + u'\n'),
                 qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("txtcharge")), qPrintable(output));
    } else {
        QVERIFY(!opened);
        QCOMPARE(output.trimmed(), QStringLiteral("refused: it was saved by a newer Arcovan (format version 2)."));
    }
}

// A job the program of c4f9926 saved opens here, without a radius to set
// or a material kind.
void TestJobFormat::jobOfTheEarlierProgramOpens()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("earlier.arcovan"));
    QProcess earlier;
    earlier.start(QStringLiteral(EARLIER_JOB_READER), {QStringLiteral("write"), file});
    QVERIFY(earlier.waitForFinished(30000) && earlier.exitCode() == 0);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.contains("\"version\": 1"));
    QVERIFY(!bytes.contains("txtrset"));
    const JobFile::Opening opening = JobFile::open(file);
    QVERIFY2(opening.job, qPrintable(opening.fault));
    QCOMPARE(opening.job->texts.value(QStringLiteral("txtdz")), (JobValue{true, QStringLiteral("15.4")}));
    QCOMPARE(opening.job->texts.value(QStringLiteral("txtradius")), (JobValue{true, QStringLiteral("1000")}));
    QCOMPARE(opening.job->texts.value(QStringLiteral("txtrset")), JobValue{});
    QVERIFY(!opening.job->shown.value(QStringLiteral("lbrset"), true));
    QCOMPARE(opening.job->order, QStringLiteral("K-1"));
    // Saved again here, it is a plain job: still version 1.
    QCOMPARE(JobFormat::versionOf(*opening.job), 1);
}

void TestJobFormat::jobWithoutTheDeliveryOpens_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 1, before the delivery") << 1;
    QTest::newRow("version 2, before the delivery") << 2;
}

// Files saved before the delivery came in lack txtcharge and lbcharge in
// either version: they open with the delivery empty and hidden, the rest as
// saved.
void TestJobFormat::jobWithoutTheDeliveryOpens()
{
    QFETCH(int, version);
    Job job = fullJob();
    if (version == 1) {
        job.texts[QStringLiteral("txtrset")] = JobValue{};
        job.shown[QStringLiteral("txtrset")] = job.shown[QStringLiteral("lbrset")] = false;
    }
    QJsonObject file = QJsonDocument::fromJson(JobFormat::write(job)).object();
    QCOMPARE(file.value(QStringLiteral("version")).toInt(), version);
    for (const char *group : {"texts", "shown"}) {
        QJsonObject inner = file.value(QLatin1String(group)).toObject();
        inner.remove(QStringLiteral("txtcharge"));
        inner.remove(QStringLiteral("lbcharge"));
        file.insert(QLatin1String(group), inner);
    }
    const JobFormat::Reading reading = JobFormat::read(QJsonDocument(file).toJson());
    QVERIFY2(reading.job, qPrintable(reading.fault));
    QCOMPARE(reading.job->texts.value(QStringLiteral("txtcharge")), JobValue{});
    QCOMPARE(reading.job->shown.value(QStringLiteral("lbcharge"), true), false);
    QCOMPARE(reading.job->shown.value(QStringLiteral("txtcharge"), true), false);
    Job expected = job;
    expected.texts[QStringLiteral("txtcharge")] = JobValue{};
    expected.shown[QStringLiteral("txtcharge")] = expected.shown[QStringLiteral("lbcharge")] = false;
    QVERIFY(*reading.job == expected);
}

QTEST_GUILESS_MAIN(TestJobFormat)
#include "tst_jobformat.moc"
