#include "job.h"

const QStringList &Job::fields()
{
    static const QStringList names{
        QStringLiteral("txtmat"), QStringLiteral("txtmas"), QStringLiteral("txtrolle"),
        QStringLiteral("txtbruecke"), QStringLiteral("txtabzug"), QStringLiteral("txtradius"),
        QStringLiteral("txtdz"), QStringLiteral("txts"), QStringLiteral("txtar"), QStringLiteral("txtmw"),
        QStringLiteral("txtzuko"), QStringLiteral("KWG"), QStringLiteral("kwl"), QStringLiteral("rl"),
    };
    return names;
}

const QStringList &Job::elements()
{
    static const QStringList names = fields() + QStringList{
        QStringLiteral("lbmat"), QStringLiteral("lbmas"), QStringLiteral("lbrolle"), QStringLiteral("lbbruecke"),
        QStringLiteral("lbabzug"), QStringLiteral("lbradius"), QStringLiteral("lbdz"), QStringLiteral("lbs"),
        QStringLiteral("LBAR"), QStringLiteral("LBMW"), QStringLiteral("lbzuko"), QStringLiteral("lbkwg"),
        QStringLiteral("lbkwl"), QStringLiteral("lbrl"),
    };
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
