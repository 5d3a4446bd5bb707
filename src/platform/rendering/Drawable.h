#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class DrawList;

/// A component that is seen while it is enabled. A subclass that overrides Enabled or Disabled calls these too.
class Drawable : public Component {
public:
    /// The enabled ones, in no particular order.
    static std::span<Drawable* const> All();

    virtual void Draw(DrawList& list) const = 0;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    std::size_t place = 0;
};

} // namespace Halvesk
