/*
 * Gives components callbacks that can be called by name, at once or after a delay, and passes
 * coroutines on to Routines. RegisterMessage stores a function under the integer id of its name,
 * and ReceiveMessage finds and runs it. Invoke and InvokeRepeating hand that id to Timers, so a
 * name has to be registered before it can be scheduled; otherwise the request is logged and
 * dropped.
 */
#include "platform/engine/Component.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routines.h"
#include "platform/engine/Timers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace lanehop {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    // Set before World is told, so code that runs from the notification already sees the new
    // state.
    enabled_ = on;
    World::OnEnabledChanged(*this, on);
}

bool Component::isActiveAndEnabled() const {
    // The null test must precede activeInHierarchy, so a component without an object simply
    // reports false.
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !dead_;
}

void Component::RegisterMessage(std::string_view name, std::function<void()> fn) {
    const int id = MessageNames::Intern(name);
    if (!messages_) messages_ = std::make_unique<std::vector<Message>>();
    for (Message& m : *messages_) {
        if (m.nameId == id) {
            // Registering a name again replaces its function, which keeps one entry per id and
            // lets the dispatch stop at the first match.
            m.fn = std::move(fn);
            return;
        }
    }
    messages_->push_back({id, std::move(fn)});
}

bool Component::ReceiveMessageId(int nameId) {
    if (!messages_) return false;
    std::vector<Message>& messages = *messages_;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (messages[i].nameId == nameId) {
            // Operations must not re-register names while they run (registration happens at set-up).
            messages[i].fn();
            return true;
        }
    }
    return false;
}

bool Component::ReceiveMessage(std::string_view name) {
    const int id = MessageNames::Find(name);
    return id >= 0 && ReceiveMessageId(id);
}

bool Component::HasMessage(std::string_view name) const {
    if (!messages_) return false;
    const int id = MessageNames::Find(name);
    return std::any_of(messages_->begin(), messages_->end(),
                       [id](const Message& m) { return m.nameId == id; });
}

namespace {
void WarnMissing(const Component& c, std::string_view name) {
    std::string line = "Trying to Invoke method: ";
    line += c.gameObject().name;
    line += '.';
    line += name;
    line += " couldn't be called.";
    Debug::Log(line);
}
}  // namespace

void Component::Invoke(std::string_view name, float delay) {
    if (!HasMessage(name)) {
        WarnMissing(*this, name);
        return;
    }
    // The period of -1 marks a call that does not repeat.
    Timers::Add(*this, MessageNames::Intern(name), delay, -1.0);
}

void Component::InvokeRepeating(std::string_view name, float delay, float period) {
    if (!HasMessage(name)) {
        WarnMissing(*this, name);
        return;
    }
    // A zero or negative period is raised to 0.0001 s, so it can't be taken for the -1 of a single
    // call.
    Timers::Add(*this, MessageNames::Intern(name), delay, std::max(period, 1e-4f));
}

void Component::CancelInvoke(std::string_view name) {
    const int id = MessageNames::Find(name);
    // An unknown name gives a negative id, which must not get through: Cancel takes -1 to mean
    // every message of this component.
    if (id >= 0) Timers::Cancel(*this, id);
}

void Component::CancelInvoke() {
    Timers::Cancel(*this, -1);
}

bool Component::IsInvoking(std::string_view name) const {
    const int id = MessageNames::Find(name);
    return id >= 0 && Timers::IsScheduled(*this, id);
}

RoutineId Component::StartCoroutine(Routine routine) {
    // Only the object's state counts here, not enabled_, so a disabled component on an active
    // object can still start a routine. The component must already be attached, as gameObject_ is
    // used unchecked.
    if (!gameObject_->activeInHierarchy() || IsDestroying()) {
        return 0;  // an inactive object cannot run routines
    }
    return Routines::Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    Routines::Stop(id);
}
void Component::StopAllCoroutines() {
    Routines::StopAll(*this);
}

}  // namespace lanehop
