#pragma once

#include <stdexcept>

namespace Engine {

/// The graphics driver will not make a shader or a framebuffer. Asking again does not help.
class DriverRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
