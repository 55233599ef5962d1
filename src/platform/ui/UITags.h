// UITags: the widget kit's type tags on its components (Component::typeTags), so the layout walk
// and the paint loop, which look at every component of every shown object each frame, tell layout
// nodes, panels, widgets and selectables apart without a dynamic_cast.
#pragma once

#include "platform/engine/Component.h"

namespace lanehop::UITags {

inline constexpr unsigned char kRect = 1;
inline constexpr unsigned char kPanel = 2;
inline constexpr unsigned char kWidget = 4;
inline constexpr unsigned char kSelectable = 8;  // a UISelectable, so also a widget

// The component as T when it carries the tag, else nullptr.
template <class T>
T* As(Component* c, unsigned char tag) {
    return c && (c->typeTags() & tag) ? static_cast<T*>(c) : nullptr;
}

// The first live component of the object with the tag, as T, or nullptr.
template <class T>
T* Find(const GameObject& object, unsigned char tag) {
    for (const auto& c : object.components()) {
        if (T* t = As<T>(c.get(), tag); t && !t->IsDestroying()) return t;
    }
    return nullptr;
}

}  // namespace lanehop::UITags
