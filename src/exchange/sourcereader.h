#pragma once

#include "sourcetable.h"

// Reads an import's source a piece at a time, so that the window can show
// its progress and the operator can cancel a large file between pieces.
class SourceReader
{
public:
    virtual ~SourceReader() = default;

    // Reads up to count further rows; false once everything is read (or
    // reading failed: problem() then says why).
    virtual bool readRows(int count) = 0;
    // How far reading has come, 0 to 100.
    virtual int percent() const = 0;
    // One line for the operator when the source cannot be read at all.
    virtual QString problem() const = 0;
    virtual const SourceTable &table() const = 0;
};
