/*
 * Gathers input events as they arrive and applies them once a frame to the static state of Input.
 * The Queue methods only append; ReadInput first ages the last frame's state, then calls the feed,
 * applies events held over from earlier, applies the new ones and publishes the touches. The mouse
 * also appears as a touch, and one finger at a time can drive the primary mouse button. Live
 * touches fill the first `slotCount_` entries of `slots_` in the order they began.
 */
#include "platform/input/InputSystem.h"

#include <utility>

#include "platform/engine/Time.h"

namespace lanehop {

namespace {
bool HasEnded(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
bool ValidCode(int code) {
    return code >= 0 && code < kKeyCodeCount;
}

// A mouse move with no button down also becomes Moved; ApplyTouch ignores it because the mouse
// then has no slot.
TouchPhase PhaseOf(InputSystem::PointerAction action) {
    switch (action) {
        case InputSystem::PointerAction::Down:
            return TouchPhase::Began;
        case InputSystem::PointerAction::Up:
            return TouchPhase::Ended;
        case InputSystem::PointerAction::Move:
            break;
    }
    return TouchPhase::Moved;
}
}  // namespace

InputSystem::InputSystem() {
    queue_.reserve(kQueueReserve);
    deferred_.reserve(kQueueReserve);
    carry_.reserve(kQueueReserve);
}

void InputSystem::QueueKeyDown(int code) {
    // Bad codes are dropped here, so PressKey and ReleaseKey can index `keys_` without a check of
    // their own.
    if (ValidCode(code)) queue_.push_back(Event{EventKind::KeyDown, code});
}

void InputSystem::QueueKeyUp(int code) {
    if (ValidCode(code)) queue_.push_back(Event{EventKind::KeyUp, code});
}

void InputSystem::QueuePointer(PointerAction action, float x, float y) {
    Event e;
    e.kind = EventKind::Pointer;
    e.action = action;
    e.position = Vector2(x, y);
    queue_.push_back(e);
}

void InputSystem::QueueTouch(std::int64_t sourceId, TouchPhase phase, float x, float y) {
    // The two reserved ids would confuse a finger with the mouse or with having no primary finger.
    // Stationary brings no news, as BeginFrame sets that phase itself.
    if (sourceId == kMouseSource || sourceId == kNoSource || phase == TouchPhase::Stationary) return;
    Event e;
    e.kind = EventKind::Touch;
    e.phase = phase;
    e.source = sourceId;
    e.position = Vector2(x, y);
    queue_.push_back(e);
}

void InputSystem::QueueWheel(float x, float y) {
    Event e;
    e.kind = EventKind::Wheel;
    e.position = Vector2(x, y);
    queue_.push_back(e);
}

void InputSystem::SetFeed(std::function<void(InputSystem&)> feed) {
    feed_ = std::move(feed);
}

// Clears events, touches, keys and tap history, but leaves the feed and the pointer-over-UI test
// in place.
void InputSystem::Reset() {
    queue_.clear();
    deferred_.clear();
    carry_.clear();
    slots_.fill(Slot{});
    slotCount_ = 0;
    deferredSourceCount_ = 0;
    primarySource_ = kNoSource;
    lastTapTime_ = -1.0e9;
    lastTapPosition_ = Vector2(0.0f, 0.0f);
    lastTapCount_ = 0;
    Input::keys_.fill(0);
    Input::touches_.fill(Touch{});
    Input::touchCount = 0;
    Input::mousePosition = Vector3(0.0f);
    Input::mouseScrollDelta = Vector2(0.0f);
    Input::acceleration = Vector3(0.0f);
    Input::anyKey = false;
    Input::anyKeyDown = false;
}

void InputSystem::ReadInput() {
    // Read once, so all events applied in this frame share one time for tap counting.
    now_ = Time::unscaledTimeAsDouble;
    BeginFrame();
    if (feed_) feed_(*this);
    // Deferral is decided afresh each frame; a source left in this list would have its events held
    // back again and again.
    deferredSourceCount_ = 0;
    carry_.clear();
    // Held-over events go before new ones to keep each finger's order. An event deferred again
    // goes to `carry_`, not into the list being walked, and the swap makes `carry_` the next
    // frame's `deferred_`.
    ApplyQueued(deferred_);
    ApplyQueued(queue_);
    deferred_.swap(carry_);
    carry_.clear();
    Publish();
}

void InputSystem::ApplyQueued(std::vector<Event>& events) {
    for (const Event& e : events) Apply(e);
    events.clear();
}

void InputSystem::BeginFrame() {
    // Only the held bit survives, so the down and up marks last one frame.
    for (std::uint8_t& k : Input::keys_) k &= Input::kHeld;
    Input::mouseScrollDelta = Vector2(0.0f);
    int kept = 0;
    for (int i = 0; i < slotCount_; ++i) {
        Slot s = slots_[static_cast<std::size_t>(i)];
        // An ended touch was shown in the last frame and now gives up its slot; later ones move
        // down in order. With A, B and C where B ended, C is copied from slot 2 to slot 1 and the
        // count becomes 2.
        if (HasEnded(s.touch.phase)) continue;
        s.touch.phase = TouchPhase::Stationary;
        s.frameStart = s.touch.position;
        slots_[static_cast<std::size_t>(kept++)] = s;
    }
    slotCount_ = kept;
}

void InputSystem::Apply(const Event& e) {
    switch (e.kind) {
        case EventKind::KeyDown:
            PressKey(e.code);
            break;
        case EventKind::KeyUp:
            ReleaseKey(e.code);
            break;
        case EventKind::Pointer:
            ApplyPointer(e);
            break;
        case EventKind::Touch:
            ApplyTouch(e);
            break;
        case EventKind::Wheel:
            Input::mouseScrollDelta += e.position;
            break;
    }
}

void InputSystem::PressKey(int code) {
    std::uint8_t& k = Input::keys_[static_cast<std::size_t>(code)];
    if (k & Input::kHeld) return;  // key repeat and a second device on the same key add nothing
    k |= Input::kHeld | Input::kDown;
}

void InputSystem::ReleaseKey(int code) {
    std::uint8_t& k = Input::keys_[static_cast<std::size_t>(code)];
    if (!(k & Input::kHeld)) return;
    // The down mark is kept: a press and release in one frame go from 3 (held and down) to 6 (down
    // and up).
    k = static_cast<std::uint8_t>((k & ~Input::kHeld) | Input::kUp);
}

void InputSystem::ApplyPointer(const Event& e) {
    Input::mousePosition = Vector3(e.position, 0.0f);
    if (e.action == PointerAction::Down) PressKey(ToInt(KeyCode::Mouse0));
    if (e.action == PointerAction::Up) ReleaseKey(ToInt(KeyCode::Mouse0));
    Event touch = e;
    // As the copy is of kind Touch, replaying it after a deferral goes straight to ApplyTouch and
    // does not change the mouse button or position a second time.
    touch.kind = EventKind::Touch;
    touch.phase = PhaseOf(e.action);
    touch.source = kMouseSource;
    ApplyTouch(touch);
}

void InputSystem::ApplyTouch(const Event& e) {
    const int index = FindSlot(e.source);
    if (MustDefer(e, index)) {
        Defer(e);
        return;
    }
    bool applied = false;
    // Without a slot only Began has an effect, and only while a slot is free. Later events of a
    // finger turned away then find no slot and are ignored.
    if (index < 0) {
        if (e.phase == TouchPhase::Began) applied = slotCount_ < Input::kMaxTouches;
        if (applied) BeginTouch(e);
    } else if (!HasEnded(slots_[static_cast<std::size_t>(index)].touch.phase)) {
        Slot& slot = slots_[static_cast<std::size_t>(index)];
        applied = true;
        if (HasEnded(e.phase)) {
            EndTouch(slot, e.phase, e.position);
        } else {
            // A repeated Began for a touch still in progress also lands here and counts as a move.
            MoveTouch(slot, e.position);
        }
    }
    // Only events that took effect may drive the mouse; a deferred one does so when replayed.
    // Mouse events are left out because ApplyPointer has already set the button and position.
    if (applied && e.source != kMouseSource) FollowPrimary(e);
}

// A touch shows one phase a frame: an end that arrives in the frame the touch began, or a new press of a
// finger that ended in this frame, waits for the next frame so that game code sees every phase.
bool InputSystem::MustDefer(const Event& e, int slot) const {
    if (IsDeferred(e.source)) return true;  // keeps a finger's events in order
    if (slot < 0) return false;
    const TouchPhase current = slots_[static_cast<std::size_t>(slot)].touch.phase;
    // Take a tap that starts and ends in frame 1: its end meets Began and waits, so frame 2 shows
    // Ended. A new press arriving in frame 2 meets Ended and waits for frame 3, when BeginFrame
    // has freed the slot.
    if (e.phase == TouchPhase::Began) return HasEnded(current);
    return HasEnded(e.phase) && current == TouchPhase::Began;
}

void InputSystem::Defer(const Event& e) {
    carry_.push_back(e);
    // Each source is listed once, however many of its events are waiting.
    if (IsDeferred(e.source) || deferredSourceCount_ >= static_cast<int>(deferredSources_.size())) return;
    deferredSources_[static_cast<std::size_t>(deferredSourceCount_++)] = e.source;
}

bool InputSystem::IsDeferred(std::int64_t source) const {
    for (int i = 0; i < deferredSourceCount_; ++i) {
        if (deferredSources_[static_cast<std::size_t>(i)] == source) return true;
    }
    return false;
}

void InputSystem::BeginTouch(const Event& e) {
    Slot& s = slots_[static_cast<std::size_t>(slotCount_)];
    s.source = e.source;
    s.start = e.position;
    s.frameStart = e.position;
    // The new slot is counted only at the end of this method, so the search does not see the old
    // id left in it.
    s.touch.fingerId = LowestFreeFingerId();
    s.touch.position = e.position;
    s.touch.deltaPosition = Vector2(0.0f, 0.0f);
    s.touch.phase = TouchPhase::Began;
    s.touch.tapCount = TapCountAt(e.position);
    ++slotCount_;
}

void InputSystem::MoveTouch(Slot& slot, Vector2 position) {
    if (position == slot.touch.position) return;
    slot.touch.position = position;
    // A finger that moves in its first frame keeps Began, so the press is not hidden; the movement
    // still shows in its position and delta.
    if (slot.touch.phase != TouchPhase::Began) slot.touch.phase = TouchPhase::Moved;
}

void InputSystem::EndTouch(Slot& slot, TouchPhase phase, Vector2 position) {
    slot.touch.position = position;
    slot.touch.phase = phase;
    // Only a press that stayed put counts towards a double tap; a drag starts the count again.
    const bool tap = phase == TouchPhase::Ended && glm::length(position - slot.start) <= kTapRadius;
    // The time is that of the release, so the tap interval runs from the end of one tap to the
    // start of the next press.
    lastTapTime_ = tap ? now_ : -1.0e9;
    lastTapPosition_ = position;
    lastTapCount_ = tap ? slot.touch.tapCount : 0;
}

void InputSystem::FollowPrimary(const Event& e) {
    const int mouse0 = ToInt(KeyCode::Mouse0);
    if (primarySource_ == kNoSource) {
        // A finger takes the mouse button only with a new press and while the button is up, so it
        // never takes over a press made by the mouse. When the primary finger lifts, another
        // finger already resting does not inherit the role.
        if (e.phase != TouchPhase::Began || (Input::keys_[static_cast<std::size_t>(mouse0)] & Input::kHeld))
            return;
        primarySource_ = e.source;
        PressKey(mouse0);
    }
    if (e.source != primarySource_) return;
    Input::mousePosition = Vector3(e.position, 0.0f);
    if (!HasEnded(e.phase)) return;
    ReleaseKey(mouse0);
    primarySource_ = kNoSource;
}

int InputSystem::FindSlot(std::int64_t source) const {
    for (int i = 0; i < slotCount_; ++i) {
        if (slots_[static_cast<std::size_t>(i)].source == source) return i;
    }
    return -1;
}

int InputSystem::LowestFreeFingerId() const {
    // Ends after at most `slotCount_` + 1 tries, since each touch uses one id. With ids 0 and 2 in
    // use the result is 1.
    for (int id = 0;; ++id) {
        bool used = false;
        for (int i = 0; i < slotCount_ && !used; ++i)
            used = slots_[static_cast<std::size_t>(i)].touch.fingerId == id;
        if (!used) return id;
    }
}

int InputSystem::TapCountAt(Vector2 position) const {
    const bool quick = now_ - lastTapTime_ <= kTapInterval;
    const bool near = glm::length(position - lastTapPosition_) <= kTapRadius;
    // Quick taps on one spot count 1, 2, 3 and so on. After a drag or a cancelled touch
    // `lastTapCount_` is 0, so the next press starts at 1.
    return (lastTapCount_ > 0 && quick && near) ? lastTapCount_ + 1 : 1;
}

void InputSystem::Publish() {
    for (int i = 0; i < Input::kMaxTouches; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        if (i >= slotCount_) {
            // Entries past the count are reset, so a touch that has gone leaves nothing behind.
            Input::touches_[u] = Touch{};
            continue;
        }
        // The delta spans the whole frame, not the last event: moves from x 10 to 14 and then 20
        // give 10. A touch that began in this frame is measured from its first position.
        slots_[u].touch.deltaPosition = slots_[u].touch.position - slots_[u].frameStart;
        Input::touches_[u] = slots_[u].touch;
    }
    Input::touchCount = slotCount_;
    bool held = false;
    bool down = false;
    for (std::uint8_t k : Input::keys_) {
        held = held || (k & Input::kHeld);
        down = down || (k & Input::kDown);
    }
    Input::anyKey = held;
    Input::anyKeyDown = down;
}

}  // namespace lanehop
