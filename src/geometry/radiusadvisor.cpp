/*
 * Defines the class's only non-pure virtual function, its defaulted destructor.
 */
#include "radiusadvisor.h"

RadiusAdvisor::~RadiusAdvisor() = default;
