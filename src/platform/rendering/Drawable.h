#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace Halvesk {

class DrawList;

/// A component that is seen while it is enabled. A subclass that overrides Enabled or Disabled calls these too.
class Drawable : public Component {
public:
    /// The enabled ones that have something to show, in no particular order.
    static std::span<Drawable* const> All();

    virtual void Draw(DrawList& list) const = 0;

protected:
    void Enabled() override;
    void Disabled() override;

    /// A kind that is idle most of the time says when, and is not asked to draw then.
    void SetIdle(bool idle);

private:
    void UpdateListing();

    bool isIdle = false;
    bool isShown = false;
    /// Among All.
    std::optional<std::size_t> place;
};

} // namespace Halvesk
