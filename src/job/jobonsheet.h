#pragma once

#include "job.h"

class JobSheet;

// The job and the job sheet.
namespace JobOnSheet {

// The sheet's texts, visibilities and the correction's colour. What lives
// beside the sheet (the order number, the spiral window's inputs, what
// txtmw holds) the caller adds.
Job take(const JobSheet &sheet);

// Writes every text, then every visibility, then the correction's colour,
// each a step of its own. Writing txtdz runs its change reaction, which
// shows and fills txtar and txtmw; their own texts and visibilities, written
// after it, put them back as the job had them.
void put(const Job &job, JobSheet &sheet);

} // namespace JobOnSheet
