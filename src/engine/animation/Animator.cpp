/*
 * Advances a clip by the frame's time, poses it and fires its events as their moments pass. An
 * event may itself start a state or disable the animator, so `run` rises at each start and stop,
 * and `Advance` drops the old clip once that number has moved.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/time/Time.h"

namespace Engine {

void Animator::ResetBones() {
    const Ref<Transform> hips = GetBone(HumanBone::Hips);
    // The hips stand for the full set: the loop below uses every bone without a check.
    if (!hips) return;
    hips->setLocalPosition(RestPosition(HumanBone::Hips));
    for (const Ref<Transform>& bone : bones) bone->setLocalRotation({});
}

void Animator::Play(std::string_view stateName) {
    current = stateName;
    elapsed = 0.f;
    nextEvent = 0;
    ++run;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (const auto found = triggers.find(trigger); found != triggers.end()) Play(found->second);
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0.f : found->second;
}

void Animator::OnEnable() {
    Play(defaultState);
    AnimationSystem::Get().animators.Add(*this);
}

void Animator::OnDisable() {
    ++run;
    AnimationSystem::Get().animators.Remove(*this);
}

void Animator::Advance() {
    const auto found = states.find(current);
    if (found == states.end()) return;
    const AnimationClip& clip = found->second;

    elapsed += useRealTime ? Time::realDelta() : Time::delta();
    if (clip.loop && clip.length > 0.f && elapsed >= clip.length) {
        // Events near the end must fire before the wrap. With a length of 1, an elapsed 1.05
        // becomes 0.05, and events up to 0.05 follow after the pose.
        if (!FireEventsDue(clip)) return;
        elapsed = Repeat(elapsed, clip.length);
        nextEvent = 0;
    }
    if (clip.pose) clip.pose(std::min(elapsed, clip.length));
    if (FireEventsDue(clip) && elapsed >= clip.length && !clip.next.empty()) Play(clip.next);
}

/// False when an event has left the state or disabled the animator.
bool Animator::FireEventsDue(const AnimationClip& clip) {
    const unsigned thisRun = run;
    // `nextEvent` moves on before the action runs, so a `Play` inside the action can reset it to
    // 0.
    while (run == thisRun && nextEvent < clip.events.size() && clip.events[nextEvent].time <= elapsed)
        clip.events[nextEvent++].action();
    return run == thisRun;
}

}  // namespace Engine
