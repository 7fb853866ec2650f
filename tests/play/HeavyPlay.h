#pragma once

#include "RidePlay.h"

/// The heavy machines: on the streets, or on the bare slab high above them.
class HeavyPlay : public RidePlay {};
