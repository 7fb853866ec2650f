#pragma once

namespace Game {

/// A component on the root of a pooled object that wants to know when the object is taken and returned.
class IInitable {
public:
    /// The object has been placed and activated.
    virtual void Init() = 0;
    /// The object has been deactivated on its way back.
    virtual void DeInit() = 0;

protected:
    virtual ~IInitable() = default;
};

}
