#include "job.h"

const QStringList &Job::fields()
{
    static const QStringList names{
        QStringLiteral("txtmat"), QStringLiteral("txtwerkstoff"), QStringLiteral("txtmas"), QStringLiteral("txtrolle"),
        QStringLiteral("txtbruecke"), QStringLiteral("txtabzug"), QStringLiteral("txtradius"), QStringLiteral("txtrset"),
        QStringLiteral("txtdz"), QStringLiteral("txts"), QStringLiteral("txtar"), QStringLiteral("txtmw"),
        QStringLiteral("txtzuko"), QStringLiteral("KWG"), QStringLiteral("kwl"), QStringLiteral("rl"),
        QStringLiteral("txtcharge"),
    };
    return names;
}

const QStringList &Job::labels()
{
    static const QStringList names{
        QStringLiteral("lbmat"), QStringLiteral("lbmas"), QStringLiteral("lbrolle"), QStringLiteral("lbbruecke"),
        QStringLiteral("lbabzug"), QStringLiteral("lbradius"), QStringLiteral("lbdz"), QStringLiteral("lbs"),
        QStringLiteral("LBAR"), QStringLiteral("LBMW"), QStringLiteral("lbzuko"), QStringLiteral("lbkwg"),
        QStringLiteral("lbkwl"), QStringLiteral("lbrl"), QStringLiteral("lbrset"), QStringLiteral("lbwerkstoff"),
        QStringLiteral("lbcharge"),
    };
    return names;
}

const QStringList &Job::elements()
{
    static const QStringList names = fields() + labels();
    return names;
}

const QStringList &Job::addedLater()
{
    static const QStringList names{QStringLiteral("txtrset"), QStringLiteral("lbrset"), QStringLiteral("txtwerkstoff"),
                                   QStringLiteral("lbwerkstoff"), QStringLiteral("txtcharge"),
                                   QStringLiteral("lbcharge")};
    return names;
}

const QStringList &Job::spiralInputs()
{
    static const QStringList names{
        QStringLiteral("R"), QStringLiteral("uw"), QStringLiteral("gh"), QStringLiteral("abr"),
        QStringLiteral("sh"), QStringLiteral("ast"), QStringLiteral("KWG"),
    };
    return names;
}

const QStringList &Job::addedWithinVersion()
{
    static const QStringList names{QStringLiteral("txtcharge"), QStringLiteral("lbcharge")};
    return names;
}

const QStringList &Job::names()
{
    static const QStringList names{QStringLiteral("txtcharge")};
    return names;
}
