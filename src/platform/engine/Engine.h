// Engine: the whole engine core in one include, for game components.
#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace lanehop {
inline void DontDestroyOnLoad(GameObject& go) {
    World::DontDestroyOnLoad(go);
}
}  // namespace lanehop
