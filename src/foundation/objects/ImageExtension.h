#pragma once

namespace Halvesk {

/// For any widget.
class ImageExtension {
public:
    /// Keeps the red, green and blue, and returns the widget.
    template <class T>
    static T& ChangeAlpha(T& graphic, float newAlpha) {
        graphic.color.a = newAlpha;
        return graphic;
    }
};

} // namespace Halvesk
