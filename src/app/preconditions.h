#pragma once

#include <initializer_list>

class JobSheet;

// What a command of the main window needs on the job sheet before it runs:
// each check names a field that must hold a positive number, and the notice
// (a text of the context "Eingang") shown when it does not.
class Preconditions
{
public:
    struct Check
    {
        const char *field;
        const char *notice;
    };

    // True when every check holds; else shows the notice of the first that
    // fails and is false.
    static bool hold(JobSheet &sheet, std::initializer_list<Check> checks);
};
