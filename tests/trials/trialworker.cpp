// Writes trial bends into a trial log as fast as it can, until it is killed:
//
//   trialworker FILE ORDERBYTES
//
// After each record the log took it prints "N ID" on standard output, N
// counting from 1; the test kills it at a moment of its choosing and then
// looks for every record that was printed. An order text of ORDERBYTES
// characters makes each record span several pages of the file.

#include "triallog.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    TrialLog log(QString::fromLocal8Bit(argv[1]));
    const QString order(QString::fromLatin1(argv[2]).toInt(), u'x');
    for (qint64 n = 1;; ++n) {
        TrialRecord trial;
        trial.taken = QDateTime::currentDateTime();
        trial.order = order;
        trial.material = 40;
        trial.shaftDistance = 500;
        trial.rolls = 60;
        trial.radiusAsked = 1000;
        trial.reading = double(n);
        trial.radiusAchieved = 1040;
        if (!log.append(trial)) {
            std::cout << "fail " << log.problem().toStdString() << std::endl;
            return 1;
        }
        std::cout << n << ' ' << trial.id << std::endl;
    }
}
