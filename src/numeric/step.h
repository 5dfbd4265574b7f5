#pragma once

// Every command of the program is a list of steps. A step that cannot be
// carried out (a field that does not read as a number, a square root of a
// negative number, a value outside the Decimal4 range, a window that is not
// open) throws StepFailed; the guard below skips the rest of that step, so its
// target keeps what it had, and the command goes on with its next step.

enum class StepFault {
    NotANumber, // a text that does not read as a number
    Domain,     // an operation without a finite result: 0/0, sqrt(-1), x/0
    Overflow,   // a result outside the range of its number type
    Missing,    // a window or control that is not there
};

// Its type information and the throwing live once, in step.cpp.
struct StepFailed
{
    explicit StepFailed(StepFault why) : fault(why) {}
    virtual ~StepFailed();

    StepFault fault = StepFault::NotANumber;
};

[[noreturn]] void failStep(StepFault fault);

// Runs one step. Returns false when it failed; the failure is not reported.
template <typename Step>
bool step(Step &&body)
{
    try {
        body();
        return true;
    } catch (const StepFailed &) {
        return false;
    }
}

// Runs one step and records why it failed, for the few commands that tell
// the operator what went wrong instead of skipping silently.
template <typename Step>
bool step(Step &&body, StepFault *fault)
{
    try {
        body();
        return true;
    } catch (const StepFailed &failure) {
        if (fault)
            *fault = failure.fault;
        return false;
    }
}

// Evaluates the condition of a test. A test whose reading fails behaves as
// a test that holds: the steps it guards run.
template <typename Condition>
bool test(Condition &&condition)
{
    try {
        return condition();
    } catch (const StepFailed &) {
        return true;
    }
}
