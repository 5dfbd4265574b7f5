#pragma once

#include <QString>

#include <functional>

// What storing an import's records came to. Either all records that were
// not yet in the table were stored, or none.
struct StoreOutcome
{
    bool stored = false;
    int added = 0;
    int skipped = 0;  // equal to a record already in the table
    QString problem;  // why nothing was stored; empty when cancelled
};

// Told how many records are done; false cancels the storing.
using StoreProgress = std::function<bool(qsizetype done)>;
