#pragma once

/// An item of the stage's top or device layer that the back key closes, or steps back in, while it is the front one
/// that takes it: a device's screen, a help screen, a callout. These lie in front of whatever the application orders
/// the back key through, so a press goes to them first, and to one of them only.
class BackKeyTarget {
public:
    virtual bool takesBackKey() const = 0;
    virtual void backKey() = 0;

protected:
    ~BackKeyTarget() = default;
};
