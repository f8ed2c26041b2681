#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

namespace Engine {

class Text;

/// One choice out of a list that opens on a click.
class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Ref<Text> caption;
    Ref<SceneObject> list;      ///< active while the dropdown is open
    Ref<Transform> itemParent;  ///< inside the list
    Template itemTemplate;      ///< a button with a text
    Event<int> onValueChanged;

    int value() const { return index; }
    /// Clamped to the options.
    void setValue(int newValue);
    void Open();
    void Close();

    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnEnable() override;
    void ShowCaption() const;

    int index = 0;
    std::vector<Ref<SceneObject>> items;
};

}  // namespace Engine
