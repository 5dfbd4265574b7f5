#include "step.h"

StepFailed::~StepFailed() = default;

void failStep(StepFault fault)
{
    throw StepFailed(fault);
}
