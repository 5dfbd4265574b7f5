#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// The public sample Access files (MDB Tools' own test data) are never part
// of the project: they are read from the folder ARCOVAN_TESTDATA names, or
// from the shared test data beside the project. Empty when neither holds
// them.
inline QString accessTestData(const QString &file)
{
    const QString root = qEnvironmentVariableIsSet("ARCOVAN_TESTDATA")
                             ? qEnvironmentVariable("ARCOVAN_TESTDATA")
                             : QStringLiteral(ARCOVAN_SHARED_TESTDATA);
    const QString path = QDir(root).filePath(QStringLiteral("access/") + file);
    return QFileInfo::exists(path) ? QFileInfo(path).absoluteFilePath() : QString();
}

#define ACCESS_TEST_DATA(variable, file)                                                                    \
    const QString variable = accessTestData(QStringLiteral(file));                                          \
    if (variable.isEmpty())                                                                                 \
        QSKIP("the sample Access file " file " is not there: set ARCOVAN_TESTDATA to the folder holding "   \
              "access/" file " (MDB Tools' test data)")
