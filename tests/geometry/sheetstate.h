#pragma once

#include "jobsheet.h"

#include <QColor>
#include <QMap>
#include <QString>

// Everything a job sheet shows: the texts and colours of its fields and the
// visibility of its fields and labels, to check that a command left it as
// it was.
struct SheetState
{
    QMap<QString, QString> texts;
    QMap<QString, QString> colours;
    QMap<QString, bool> shown;

    static SheetState of(const JobSheet &sheet)
    {
        static const char *const Fields[] = {"txtmat", "txtmas", "txtrolle", "txtbruecke", "txtabzug",
                                             "txtradius", "txtdz", "txts", "txtar", "txtmw", "txtzuko",
                                             "KWG", "kwl", "rl"};
        static const char *const Labels[] = {"lbmat", "lbmas", "lbrolle", "lbbruecke", "lbabzug", "lbradius",
                                             "lbdz", "lbs", "LBAR", "LBMW", "lbzuko", "lbkwg", "lbkwl", "lbrl"};
        SheetState state;
        for (const char *field : Fields) {
            const QString name = QString::fromLatin1(field);
            state.texts.insert(name, sheet.text(name));
            state.colours.insert(name, sheet.textColor(name).name());
            state.shown.insert(name, sheet.isShown(name));
        }
        for (const char *label : Labels)
            state.shown.insert(QString::fromLatin1(label), sheet.isShown(QString::fromLatin1(label)));
        return state;
    }
};
