#pragma once

#include <QString>

class WindowModule;

// Finds the windows that load on first use (windowmodule.h): linked in, as
// in the tests, or else the shared module installed beside the program
// (<bin>/../lib/arcovan), or the one in the build tree. Loads it once, at
// the first call, and keeps it for the rest of the run.
class WindowModuleLoader
{
public:
    // The windows, or nullptr when no module could be loaded; then
    // errorString() says why.
    static WindowModule *module();
    static QString errorString();

private:
    static QString &lastError();
};
