#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Humanoid.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A motion as a function of time, with calls at set moments.
struct AnimationClip {
    struct TimedEvent {
        float time = 0.f;
        Action action;
    };

    float length = 0.f;  ///< seconds; a clip that does not loop then holds its last pose
    bool loop = false;
    std::function<void(float time)> pose;  ///< optional
    std::vector<TimedEvent> events;        ///< in rising time
    std::string next;                      ///< the state that follows the clip's end, if any
};

/// Plays one of its named states at a time, starting over with `defaultState` whenever it is enabled.
/// On a humanoid it also knows the bones.
class Animator : public Component {
public:
    std::map<std::string, AnimationClip, std::less<>> states;
    std::map<std::string, std::string, std::less<>> triggers;  ///< the state that each trigger leads to
    std::string defaultState;
    bool useRealTime = false;  ///< keep going in slow motion and while the game is paused
    std::array<Ref<Transform>, HumanBoneCount> bones;

    /// Empty on anything but a humanoid.
    Ref<Transform> GetBone(HumanBone bone) const { return bones[size_t(bone)]; }
    /// Puts a humanoid's bones back to rest.
    void ResetBones();

    /// Starts a state from its beginning. A name without a clip is a state too, in which nothing moves.
    void Play(std::string_view stateName);
    /// An unknown trigger does nothing.
    void SetTrigger(std::string_view trigger);
    const std::string& state() const { return current; }
    /// Seconds since the state, or its last loop, began.
    float time() const { return elapsed; }

    /// Parameters for the clips to read; 0 and false until set.
    void SetFloat(std::string_view parameter, float value) { parameters[std::string(parameter)] = value; }
    float GetFloat(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }

private:
    friend class AnimationSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    bool FireEventsDue(const AnimationClip& clip);

    std::map<std::string, float, std::less<>> parameters;
    std::string current;
    float elapsed = 0.f;
    size_t nextEvent = 0;
    unsigned run = 0;  ///< counts starts and stops, to notice one made by an event
};

}  // namespace Engine
