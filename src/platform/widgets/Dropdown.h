#pragma once

#include "platform/widgets/Text.h"

#include <string>
#include <vector>

namespace Halvesk {

/// One of several options, shown by its caption, with a list of them all that opens below it.
class Dropdown : public Component {
public:
    /// Raised by every change of the chosen option, also one by code.
    Event<int> OnValueChanged;

    std::vector<std::string> options;
    /// Shows the chosen option's caption.
    Ref<Text> captionText;
    /// Active while the list is open.
    Ref<SceneObject> list;

    int Value() const { return value; }
    /// Clamped to the options; the list closes.
    void SetValue(int index);
    bool IsExpanded() const { return list && list->IsActiveSelf(); }
    void Show();
    void Hide();

private:
    void Start() override;
    void ShowCaption();

    int value = 0;
};

} // namespace Halvesk
