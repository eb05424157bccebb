/*
 * Builds a timeline through handles: a call looks up the live sequence behind the stored id, works
 * out a time and hands a tween, a gap or a callback to SequenceCore. Tweens go through TakeInto,
 * which moves their ownership from the manager into the sequence. When the id leads to no live
 * sequence, nothing changes and the handle is still returned, so chained calls keep working.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

#include <memory>

namespace Engine {
namespace {

// Gives null for a killed tween and for an id that leads to another kind of tween, so callers need
// one test only.
SequenceCore* AsSequence(TweenId id) {
    TweenCore* core = TweenManager::Get().Resolve(id);
    return core && !core->IsKilled() ? dynamic_cast<SequenceCore*>(core) : nullptr;
}

// Moves a top-level tween into the sequence at the time `place` picks (called once
// the tween is known to be taken), or leaves everything as it was.
template <class Place>
void TakeInto(TweenId sequenceId, const Tween& tween, Place&& place) {
    SequenceCore* sequence = AsSequence(sequenceId);
    TweenCore* core = TweenManager::Get().Resolve(tween.GetTweenId());
    if (!sequence || !core || core->IsKilled() || !sequence->CanTake(*core)) return;
    // Ownership moves only once the checks above have passed; a refused tween stays with the
    // manager.
    std::unique_ptr<TweenCore> owned = TweenManager::Get().Release(tween.GetTweenId());
    if (!owned) return;
    float at = place(*sequence, static_cast<float>(owned->GetFullDuration()));
    sequence->Insert(at, std::move(owned));
}

}  // namespace

Sequence Sequence::Create() { return Sequence(TweenManager::Get().Adopt(std::make_unique<SequenceCore>())); }

Sequence Sequence::Append(const Tween& tween) const {
    TakeInto(m_Id, tween, [](SequenceCore& s, float) {
        // Read before the insertion lengthens the timeline: with 3 seconds placed, the tween
        // starts at 3 and a later Join uses 3 too.
        float at = s.GetContentDuration();
        s.SetLastAppendStart(at);
        return at;
    });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    TakeInto(m_Id, tween, [](SequenceCore& s, float) { return s.GetLastAppendStart(); });
    return *this;
}

Sequence Sequence::Insert(float atTime, const Tween& tween) const {
    TakeInto(m_Id, tween, [atTime](SequenceCore&, float) { return atTime; });
    return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
    TakeInto(m_Id, tween, [](SequenceCore& s, float length) {
        // This shift also moves the last append start, so the reset to 0 has to follow it; in the
        // other order a Join would land at the new tween's end.
        s.Prepend(length);
        s.SetLastAppendStart(0.f);
        return 0.f;
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // ExtendTo does not test CanBuild itself, so the test is made here.
    if (SequenceCore* s = AsSequence(m_Id); s && s->CanBuild() && seconds > 0.f) {
        s->ExtendTo(s->GetContentDuration() + seconds);
    }
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (SequenceCore* s = AsSequence(m_Id)) s->Prepend(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    // A callback takes no time: an Append right after it starts at this same moment.
    if (SequenceCore* s = AsSequence(m_Id)) s->InsertCallback(s->GetContentDuration(), std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, TweenCallback callback) const {
    if (SequenceCore* s = AsSequence(m_Id)) s->InsertCallback(atTime, std::move(callback));
    return *this;
}

Sequence Sequence::JoinCallback(TweenCallback callback) const {
    if (SequenceCore* s = AsSequence(m_Id)) s->InsertCallback(s->GetLastAppendStart(), std::move(callback));
    return *this;
}

}  // namespace Engine
