/*
 * Holds the observer interface's one function body, that of its destructor.
 */
#include "correctionobserver.h"

CorrectionObserver::~CorrectionObserver() = default;
