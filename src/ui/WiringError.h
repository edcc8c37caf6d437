#pragma once

#include "core/AppError.h"

// A part of the program asked for something that nothing in the program serves: a fault of
// the way the program is put together, reported loudly instead of doing nothing.
class WiringError : public AppError {
public:
    using AppError::AppError;
};
