#include "platform/ui/UIScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIRect.h"

namespace lanehop {

namespace {
// The velocity of a release is measured over this much of the drag's end; a pointer held still
// longer than kStillTime before letting go flings nothing.
constexpr double kVelocityWindow = 0.1;
constexpr double kStillTime = 0.1;
constexpr float kMaxSpeed = 12000.0f;  // reference units per second
// Below this speed a coasting list stops where it would have come to rest anyway.
constexpr float kRestSpeed = 4.0f;
// A press on a list moving faster than this stops it rather than pressing what is under it.
constexpr float kCatchSpeed = 60.0f;
// How far a stretch past an end shows (0.55 of it at first, never more than the view's length).
constexpr float kRubber = 0.55f;
constexpr float kSeekTime = 0.08f;  // seconds: the time constant of a wheel or focus ease
constexpr float kSettle = 0.25f;    // reference units close enough to a target to snap onto it
}  // namespace

UIRect* UIScrollList::ContentRect() const {
    if (UIRect* r = content.get()) return r;
    const Transform& t = transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        if (auto* r = t.GetChild(i)->gameObject().GetComponent<UIRect>()) return r;
    }
    return nullptr;
}

float UIScrollList::PixelsPerUnit() const {
    const UIRect* r = rect();
    return r && r->unitScale() > 0.0f ? r->unitScale() : 1.0f;
}

float UIScrollList::ViewLength() const {
    const UIRect* r = rect();
    if (!r || !r->laidOut()) return 0.0f;
    return Axis(Vector2(r->screenRect().width, r->screenRect().height)) / PixelsPerUnit();
}

float UIScrollList::maxScroll() const {
    const UIRect* c = ContentRect();
    if (!c) return 0.0f;
    return std::max(0.0f, Axis(c->size) - ViewLength());
}

float UIScrollList::Friction() const {
    return -std::log(std::clamp(decelerationRate, 1e-4f, 0.999f));
}

bool UIScrollList::moving() const {
    return seeking_ || velocity_ != 0.0f || position_ < 0.0f || position_ > maxScroll();
}

void UIScrollList::SetScrollPosition(float position) {
    position_ = std::clamp(position, 0.0f, maxScroll());
    velocity_ = 0.0f;
    seeking_ = false;
    ApplyToContent();
}

void UIScrollList::ScrollIntoView(const UIRect& child) {
    const UIRect* view = rect();
    if (!view || !view->laidOut() || !child.laidOut() || dragging_) return;
    const ScreenRect& v = view->screenRect();
    const ScreenRect& c = child.screenRect();
    const float m = revealMargin * PixelsPerUnit();
    // Pixels the child sticks out before the start and past the end of the view, along the axis.
    const float before = horizontal ? v.x - (c.x - m) : (c.y + c.height + m) - (v.y + v.height);
    const float after = horizontal ? (c.x + c.width + m) - (v.x + v.width) : v.y - (c.y - m);
    float delta = 0.0f;
    if (before > 0.0f) {
        delta = -before;
    } else if (after > 0.0f) {
        delta = std::min(after, -before);  // a child longer than the view keeps its start in sight
    }
    if (delta == 0.0f) return;
    target_ = std::clamp(position_ + delta / PixelsPerUnit(), 0.0f, maxScroll());
    seeking_ = true;
    velocity_ = 0.0f;
}

void UIScrollList::Scroll(const Vector2& notches) {
    const float amount = horizontal ? notches.x - notches.y : -notches.y;
    if (amount == 0.0f || dragging_) return;
    const float from = seeking_ ? target_ : std::clamp(position_, 0.0f, maxScroll());
    target_ = std::clamp(from + amount * wheelStep, 0.0f, maxScroll());
    seeking_ = true;
    velocity_ = 0.0f;
}

bool UIScrollList::BeginPress(const Vector2& position) {
    const bool caught = seeking_ || std::abs(velocity_) > kCatchSpeed;
    pressing_ = true;
    dragging_ = false;
    pressPoint_ = position;
    pressTime_ = Time::unscaledTimeAsDouble;
    velocity_ = 0.0f;
    seeking_ = false;
    return caught;
}

bool UIScrollList::PassedThreshold(const Vector2& position) const {
    return pressing_ && std::abs(Axis(position - pressPoint_)) / PixelsPerUnit() > dragThreshold;
}

void UIScrollList::BeginDrag() {
    if (!pressing_) return;
    dragging_ = true;
    rawStart_ = Unrubber(position_);
    // The content stood still from the press until now, so the first sample is the press.
    sampleCount_ = sampleNext_ = 0;
    Record(pressTime_, position_);
}

void UIScrollList::DragTo(const Vector2& position) {
    if (!dragging_) return;
    // Content follows the finger: up (or left) moves it towards its end.
    const float moved = Axis(position - pressPoint_) / PixelsPerUnit();
    const float shown = Rubber(rawStart_ + (horizontal ? -moved : moved));
    if (shown != position_) Record(Time::unscaledTimeAsDouble, shown);
    position_ = shown;
    ApplyToContent();
}

void UIScrollList::EndPress() {
    if (dragging_) velocity_ = ReleaseSpeed();
    pressing_ = dragging_ = false;
}

void UIScrollList::Record(double time, float position) {
    samples_[sampleNext_] = Sample{time, position};
    sampleNext_ = (sampleNext_ + 1) % kSamples;
    sampleCount_ = std::min(sampleCount_ + 1, kSamples);
}

float UIScrollList::ReleaseSpeed() const {
    if (sampleCount_ < 2) return 0.0f;
    const Sample& last = samples_[(sampleNext_ + kSamples - 1) % kSamples];
    if (Time::unscaledTimeAsDouble - last.time > kStillTime) return 0.0f;
    Sample first = last;
    for (std::size_t i = 2; i <= sampleCount_; ++i) {
        const Sample& s = samples_[(sampleNext_ + kSamples - i) % kSamples];
        if (last.time - s.time > kVelocityWindow + 1e-6) break;
        first = s;
    }
    const double span = last.time - first.time;
    if (span <= 0.0) return 0.0f;
    const auto speed = static_cast<float>((last.position - first.position) / span);
    return std::clamp(speed, -kMaxSpeed, kMaxSpeed);
}

// Past an end a stretch shows less and less of itself, and never more than the view's length.
float UIScrollList::Rubber(float raw) const {
    const float end = maxScroll();
    const float over = raw < 0.0f ? -raw : raw - end;
    if (over <= 0.0f) return raw;
    const float length = std::max(ViewLength(), 1.0f);
    const float shown = (1.0f - 1.0f / (over * kRubber / length + 1.0f)) * length;
    return raw < 0.0f ? -shown : end + shown;
}

float UIScrollList::Unrubber(float shown) const {
    const float end = maxScroll();
    const float over = shown < 0.0f ? -shown : shown - end;
    if (over <= 0.0f) return shown;
    const float length = std::max(ViewLength(), 1.0f);
    const float f = std::min(over / length, 0.99f);
    const float raw = (1.0f / (1.0f - f) - 1.0f) * length / kRubber;
    return shown < 0.0f ? -raw : end + raw;
}

void UIScrollList::OnEnable() {
    ApplyToContent();
}

void UIScrollList::Update() {
    if (!pressing_) Step(Time::unscaledDeltaTime);
    ApplyToContent();
}

void UIScrollList::Step(float dt) {
    if (dt <= 0.0f) return;
    if (seeking_) {
        Seek(dt);
        return;
    }
    const float end = maxScroll();
    if (position_ < 0.0f) {
        SpringBack(dt, 0.0f);
    } else if (position_ > end) {
        SpringBack(dt, end);
    } else {
        Coast(dt);
    }
}

// Speed falls by the same factor each second; position and speed follow it exactly, whatever the
// frame length, and a stop lands where the glide would have ended (position + speed / friction).
void UIScrollList::Coast(float dt) {
    if (velocity_ == 0.0f) return;
    const float k = Friction();
    if (std::abs(velocity_) < kRestSpeed) {
        position_ = std::clamp(position_ + velocity_ / k, 0.0f, maxScroll());
        velocity_ = 0.0f;
        return;
    }
    const float decay = std::exp(-k * dt);
    position_ += velocity_ * (1.0f - decay) / k;
    velocity_ *= decay;
}

// A critically damped spring towards the end, solved exactly so that it never rings.
void UIScrollList::SpringBack(float dt, float end) {
    const float w = 1.0f / std::max(elasticity, 1e-3f);
    const float x0 = position_ - end;
    const float b = velocity_ + w * x0;
    const float decay = std::exp(-w * dt);
    const float x = (x0 + b * dt) * decay;
    velocity_ = (velocity_ - w * b * dt) * decay;
    position_ = end + x;
    // Crossing back inside hands over to coasting; close enough, it rests on the end.
    if (std::abs(x) < kSettle && std::abs(velocity_) < kRestSpeed * 10.0f) {
        position_ = end;
        velocity_ = 0.0f;
    }
}

void UIScrollList::Seek(float dt) {
    target_ = std::clamp(target_, 0.0f, maxScroll());
    position_ += (target_ - position_) * (1.0f - std::exp(-dt / kSeekTime));
    velocity_ = 0.0f;
    if (std::abs(target_ - position_) < kSettle) {
        position_ = target_;
        seeking_ = false;
    }
}

void UIScrollList::ApplyToContent() {
    UIRect* c = ContentRect();
    if (!c) return;
    if (horizontal) {
        c->anchorMin.x = c->anchorMax.x = c->pivot.x = 0.0f;
        c->offset.x = -position_;
    } else {
        c->anchorMin.y = c->anchorMax.y = c->pivot.y = 1.0f;
        c->offset.y = position_;
    }
}

}  // namespace lanehop
